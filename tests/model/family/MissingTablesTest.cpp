// A family file that lacks a table of the family (an older or a damaged one) gets it at the save
// exactly as a new family file has it: the same statement, so the same columns in the same order,
// and nothing that the template's table keeps (a date's relation, a value's GEDCOM tag) is lost
// in a table made later.

#include "model/attachments/CMultimedia.h"
#include "model/attachments/CNotes.h"
#include "model/attachments/CSources.h"
#include "model/attachments/CSubmitters.h"
#include "model/attachments/CWitnesses.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/CDates.h"
#include "model/events/CEvents.h"
#include "model/persons/CIndividuals.h"
#include "model/persons/CNames.h"
#include "model/persons/CNamesPrefixSuffix.h"
#include "model/persons/CRelationships.h"
#include "model/places/CAddresses.h"
#include "tests/model/attachments/ScratchFamily.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The statement that made a table, as SQLite keeps it ("" when the table is missing).
std::string StatementOf(const ScratchDatabase& file, const std::string& table) {
    return file.QueryValue("SELECT sql FROM sqlite_master WHERE type='table' AND name='" + table + "'");
}

TEST(MissingTablesTest, EveryTableIsMadeAsTheTemplateMakesIt) {
    ScratchFolder folder;
    ScratchDatabase empty(folder, "empty.mdb");
    ScratchDatabase shipped(folder, "template.mdb");
    std::filesystem::copy_file(ScratchFamily::TemplatePath(), shipped.Path(),
                               std::filesystem::copy_options::overwrite_existing);
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(empty.WidePath(), false));

    // A save of a collection without any record still makes its missing table(s).
    struct Case {
        std::vector<std::string> tables;
        std::function<std::unique_ptr<IFamilyGroup>()> make;
    };
    const std::vector<Case> cases = {
        {{"Individuals"}, [] { return std::make_unique<CIndividuals>(); }},
        {{"INDIVIDUAL_NAMES"}, [] { return std::make_unique<CNames>(); }},
        {{"Names_Prefix_Suffix"}, [] { return std::make_unique<CNamesPrefixSuffix>(); }},
        {{"Relationships"}, [] { return std::make_unique<CRelationships>(); }},
        {{"Dates"}, [] { return std::make_unique<CDates>(); }},
        {{"Events"}, [] { return std::make_unique<CEvents>(); }},
        {{"Addresses", "Cities", "Countries"}, [] { return std::make_unique<CAddresses>(); }},
        {{"Attributes", "Attribute_Values"}, [] { return std::make_unique<CAttributes>(); }},
        {{"Sources"}, [] { return std::make_unique<CSources>(); }},
        {{"Multimedia"}, [] { return std::make_unique<CMultimedia>(); }},
        {{"Notes"}, [] { return std::make_unique<CNotes>(); }},
        {{"Submitters"}, [] { return std::make_unique<CSubmitters>(); }},
        {{"Witnesses"}, [] { return std::make_unique<CWitnesses>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tables.front());
        const std::unique_ptr<IFamilyGroup> group = c.make();
        EXPECT_TRUE(SaveCollection(*group, db));
        group->CloseRecordsets();
        for (const std::string& table : c.tables) {
            const std::string made = StatementOf(empty, table);
            EXPECT_FALSE(made.empty()) << table << " was not made";
            EXPECT_EQ(made, StatementOf(shipped, table)) << table;
        }
    }
}

// The table of dates made for a file that had none keeps the relation of a date ("from"), which
// a table of fewer columns lost at the next load.
TEST(MissingTablesTest, DatesWrittenIntoAMadeTableKeepTheirRelation) {
    ScratchFolder folder;
    ScratchDatabase empty(folder);
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(empty.WidePath(), false));
    CDates dates;
    auto* date = new CDate(1);
    date->ParseDateText(L"1.5.1900");
    date->m_nDateFormatID = DATE_FORMAT_FROM;
    date->ForceState(STATE_NEW);
    dates.Add(date);
    const int id = date->m_nID;
    ASSERT_TRUE(SaveCollection(dates, db));
    dates.CloseRecordsets();

    CDates loaded;
    ASSERT_TRUE(LoadCollection(loaded, db));
    const CDate* read = loaded.GetLiveByID(id);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetDateText(), L"01.05.1900");
    EXPECT_EQ(read->m_nDateFormatID, DATE_FORMAT_FROM);
}

} // namespace
