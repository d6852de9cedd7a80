/*
 * Checks the database that a new family starts from, first its bare schema and then its behaviour
 * under the model's own loading and saving. Both tests build a ScratchFamily and read the results
 * back as text through QueryValue of its database. The second test has to open the family before
 * collections can load through family.db, and it takes the schema text before the first load so
 * that it can be compared after the last save.
 */
#include "model/attachments/CMultimedia.h"
#include "model/attachments/CNotes.h"
#include "model/attachments/CSources.h"
#include "model/attachments/CSubmitters.h"
#include "model/attachments/CWitnesses.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/CDates.h"
#include "model/events/CEvents.h"
#include "model/family/CFamily.h"
#include "model/persons/CIndividuals.h"
#include "model/persons/CNames.h"
#include "model/persons/CRelationships.h"
#include "model/places/CAddresses.h"
#include "tests/model/attachments/ScratchFamily.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

// Every table of the template with its number of rows, "name:rows,..." in name order.
std::string RowCounts(const ScratchDatabase& database) {
    // The names are joined by blanks so that the extraction below can split them again, which
    // works as long as no table name contains a blank.
    std::istringstream names(
        database.QueryValue("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                            "WHERE type = 'table' ORDER BY name)"));
    std::string counts, name;
    // Double quotes make SQLite read the name as an identifier even where it is a keyword. A table
    // with three rows adds "Relationship_Types:3,", and the last entry gets its comma too, so an
    // expected string must end with one.
    while (names >> name)
        counts += name + ":" + database.QueryValue("SELECT count(*) FROM \"" + name + "\"") + ",";
    return counts;
}

TEST(TemplateDatabaseTest, EveryTableOfAFamilyEmptyWithTextColumns) {
    ScratchFamily family;
    // One comparison covers the set of tables and their rows, so an added, dropped or renamed
    // table fails as well as a stray row. SQLite sorts by byte value here: capitals come before
    // small letters, which puts DATE_TYPES before Dates, and the underscore comes before "s",
    // which puts Event_Types before Events.
    EXPECT_EQ(
        RowCounts(family.database),
        "Addresses:0,Attribute_Types:0,Attribute_Values:0,Attributes:0,Cities:0,Countries:0,DATE_FORMATS:0,"
        "DATE_TYPES:0,Dates:0,Event_Types:0,Events:0,INDIVIDUAL_NAMES:0,Individuals:0,Multimedia:0,"
        "NAME_TYPES:0,Names_Prefix_Suffix:0,Notes:0,Relationship_Types:3,Relationships:0,Sources:0,"
        "Submitters:0,Witnesses:0,");
    // Jet type names were mapped: "05.1900" stays a text in every text column.
    EXPECT_EQ(family.database.QueryValue("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%STRING%' "
                                         "OR sql LIKE '%MEMO%' OR sql LIKE '%DATETIME%'"),
              "0");
    // The newer columns are there from the start, so a new family never needs to add one.
    const struct {
        const char* table;
        const char* column;
        const char* type;
    } columns[] = {{"Dates", "date_format_id", "INTEGER"},
                   {"Dates", "date_text", "TEXT"},
                   {"Dates", "date_time", "TEXT"},
                   {"Events", "actual", "INTEGER"},
                   {"Event_Types", "variants", "TEXT"},
                   {"Event_Types", "referenced_object_subtype_id", "INTEGER"},
                   {"INDIVIDUAL_NAMES", "surname_prefix", "TEXT"},
                   {"INDIVIDUAL_NAMES", "actual", "INTEGER"},
                   {"Individuals", "number", "INTEGER"},
                   {"Relationships", "actual", "INTEGER"},
                   {"Multimedia", "multimedia_title", "TEXT"},
                   {"Multimedia", "multimedia_address", "INTEGER"},
                   {"Witnesses", "date2_id", "INTEGER"},
                   {"Attribute_Values", "attribute_value_ged", "TEXT"}};
    // The declared type is compared as exact text, so "INT" would not pass for "INTEGER". The
    // streamed table and column tell which of the entries failed.
    for (const auto& c : columns)
        EXPECT_EQ(family.database.QueryValue(std::string("SELECT type FROM pragma_table_info('") + c.table +
                                             "') WHERE name = '" + c.column + "'"),
                  c.type)
            << c.table << "." << c.column;
}

TEST(TemplateDatabaseTest, AFamilyMadeFromItLoadsNothingAndSavesWithoutChangingIt) {
    ScratchFamily family;
    ASSERT_TRUE(family.Open());
    // SQLite keeps each CREATE statement in sqlite_master and rewrites it when a column is added,
    // so comparing this text later reveals any change of the structure.
    const std::string schema = family.database.QueryValue("SELECT group_concat(sql, ';') FROM sqlite_master");

    // The order matters: the code below reaches notes, sources, multimedia, submitters and
    // witnesses by the indexes 7 to 11, so a collection inserted before them shifts all five.
    std::vector<std::unique_ptr<IFamilyGroup>> collections;
    collections.push_back(std::make_unique<CIndividuals>());
    collections.push_back(std::make_unique<CNames>());
    collections.push_back(std::make_unique<CRelationships>());
    collections.push_back(std::make_unique<CDates>());
    collections.push_back(std::make_unique<CEvents>());
    collections.push_back(std::make_unique<CAddresses>());
    collections.push_back(std::make_unique<CAttributes>());
    collections.push_back(std::make_unique<CNotes>());
    collections.push_back(std::make_unique<CSources>());
    collections.push_back(std::make_unique<CMultimedia>());
    collections.push_back(std::make_unique<CSubmitters>());
    collections.push_back(std::make_unique<CWitnesses>());
    for (auto& collection : collections) {
        // For a polymorphic object typeid gives the class it really has, so the trace names the
        // collection that failed although the loop sees only the base type.
        const IFamilyGroup& group = *collection;
        SCOPED_TRACE(typeid(group).name());
        EXPECT_TRUE(LoadCollection(*collection, family.db));
        EXPECT_EQ(collection->GetCount(), 0);
    }

    // The family object opens the same database by its path, apart from family.db, and is closed
    // again before the saves begin.
    CFamily aggregate;
    EXPECT_EQ(aggregate.OpenFamilyDatabase(family.database.WidePath(), 0, nullptr), 1);
    EXPECT_EQ(aggregate.m_Individuals.GetCount(), 0);
    aggregate.CloseDatabase();

    // One record of every kind of attachment goes in as it is.
    auto* note = new CNote(1);
    // The state is set before the record is handed over, and the count at the end expects each
    // such record to have become a row.
    note->SetState(STATE_NEW);
    collections[7]->Add(note);
    auto* source = new CSource(1);
    source->SetState(STATE_NEW);
    collections[8]->Add(source);
    auto* media = new CMedia(1);
    media->SetLink(family.PathOf("Media/a.jpg"));
    media->SetState(STATE_NEW);
    collections[9]->Add(media);
    auto* submitter = new CSubmitter(1);
    submitter->SetState(STATE_NEW);
    collections[10]->Add(submitter);
    auto* witness = new CWitness(1);
    witness->SetState(STATE_NEW);
    collections[11]->Add(witness);
    // Only the five collections that were given a record are saved, indexes 7 to 11.
    for (std::size_t i = 7; i < collections.size(); ++i)
        EXPECT_TRUE(SaveCollection(*collections[i], family.db));
    EXPECT_EQ(family.database.QueryValue("SELECT group_concat(sql, ';') FROM sqlite_master"), schema);
    // Five tables with one row each: 1 + 1 + 1 + 1 + 1.
    EXPECT_EQ(
        family.database.QueryValue("SELECT (SELECT count(*) FROM Notes) + (SELECT count(*) FROM Sources) + "
                                   "(SELECT count(*) FROM Multimedia) + (SELECT count(*) FROM Submitters) + "
                                   "(SELECT count(*) FROM Witnesses)"),
        "5");
}

} // namespace
