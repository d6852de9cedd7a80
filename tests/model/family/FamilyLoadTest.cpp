/*
 * Fills a scratch database by SQL, opens it as a family and checks that the loaded records, and
 * the links and texts made from them, match the stored rows. The fixture inserts numbered rows
 * into the inherited scratch file; Open loads them into the inherited family, and Compare renders
 * file and memory as the same kind of text, table by table. Tests that need other rows change the
 * file while no family is open, then call Open. To read the file afresh, a test releases the
 * family with reset and opens it again, and pointers into the old family must not be used after
 * that.
 */
#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CSubmitter.h"
#include "model/attachments/CWitness.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeType.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/CDate.h"
#include "model/events/CEventF.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/places/CAddress.h"
#include "platform/core/Utf8.h"
#include "tests/model/family/TemplateFamily.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The rows are numbered i = 0 to 1499, and the tests address records by numbers worked out from i.
// Event 4802, for instance, comes from i = 401, so fewer than 402 persons would take that event
// away.
constexpr int kPersons = 1500;

// The two overloads let the row writers below pass whatever a getter returns, a string object or a
// bare pointer, and get UTF-8 that compares directly with the text read from the database.
std::string Text(const std::wstring& text) {
    return ToUtf8(text);
}

// A null pointer gives an empty string, the same result that ifnull(column,'') gives on the stored
// side, so an absent text compares equal on both sides.
std::string Text(const wchar_t* text) {
    return text ? ToUtf8(text) : std::string();
}

// The rows of a collection as "field,field,...;" in collection order: the first rows records
// (those loaded; the linking pass may append records of its own after them).
template <class TGroup, class TRecord>
std::string Rows(TGroup& group, int rows, const std::function<void(std::ostream&, const TRecord&)>& fields) {
    // TGroup and TRecord are named by the caller because TRecord cannot be deduced from a lambda.
    // If the group holds fewer records than the file has rows, the loop stops early and the
    // shorter text fails the comparison.
    std::ostringstream out;
    for (int i = 0; i < rows && i < group.GetCount(); ++i) {
        // The separator goes before each row but the first, which gives the same text as
        // group_concat with ';' in Stored.
        if (i)
            out << ';';
        // The cast is not checked at run time: TRecord must be the record type this group really
        // holds.
        fields(out, *static_cast<const TRecord*>(group.GetAt(i)));
    }
    return out.str();
}

// A family with many rows in every table, texts beyond ASCII among them, owners and referenced
// records all present, so that the linking pass leaves the loaded values as they are.
class FamilyLoadTest : public TemplateFamilyTest {
protected:
    // Numbers tie the tables together: for a given i, person 1000 + i has name 1000 + i, date 3000
    // + i, event 4000 + 2 * i, source 5000 + i and note 6000 + i. Tests use these numbers
    // directly, so changing a formula here means recalculating them there.
    void SetUp() override {
        TemplateFamilyTest::SetUp();
        // The common prefix of the bulk inserts: a recursive query that yields i = 0, 1, ... up to
        // 1499. It stops there because 1498 is the last value for which i < 1499 still adds a
        // successor.
        const std::string rows = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                 std::to_string(kPersons - 1) + ") ";
        // Partnerships take even numbers and child links odd ones, so they never collide in their
        // one table: i = 6 makes partnership 2006 of persons 1006 and 1007, and link 2007 of child
        // 1008 to it. The remainders spread nulls and zero references over the rows, each optional
        // column at its own interval. A failed statement is a fatal failure, so the body of the
        // test does not run.
        ASSERT_TRUE(scratch.Execute({
            "INSERT INTO Countries (country_id, country) VALUES (1000, 'Österreich'), (1001, 'Deutschland')",
            "INSERT INTO Cities (city_id, city, country_id) VALUES (1000, 'Graz', 1000), (1001, 'Köln', "
            "1001)",
            "INSERT INTO Submitters (submitter_id, submitter) VALUES (1000, 'Anna Ärger'), (1001, 'Bo')",
            rows + "INSERT INTO Addresses (address_id, address_city_id, address_country_id, address_state, "
                   "address_district, address_postal_code, phone, email) "
                   "SELECT 1000 + i, 1000 + i % 2, 1000 + i % 2, 'Land ' || (i % 7), "
                   "CASE WHEN i % 3 = 0 THEN NULL ELSE 'Bezirk ' || i END, '80' || i, '+43 ' || i, "
                   "'a' || i || '@example.org' FROM n WHERE i < 200",
            rows +
                "INSERT INTO Individuals (individual_id, number, restriction_id, gender_id, submitter_id) "
                "SELECT 1000 + i, i + 1, i % 2, 1 + i % 3, CASE WHEN i % 5 = 0 THEN 1001 ELSE 0 END FROM n",
            rows +
                "INSERT INTO INDIVIDUAL_NAMES (name_id, individual_id, name_type_id, given_names, surname, "
                "nickname, prefix, suffix, alias, fathername) "
                "SELECT 1000 + i, 1000 + i, 1, 'Jörg ' || i, 'Straße' || (i % 50), "
                "CASE WHEN i % 4 = 0 THEN 'Jö' ELSE NULL END, CASE WHEN i % 9 = 0 THEN 'Dr.' END, "
                "CASE WHEN i % 11 = 0 THEN 'jr.' END, CASE WHEN i % 13 = 0 THEN 'Ω ' || i END, "
                "CASE WHEN i % 17 = 0 THEN 'Iwan' END FROM n",
            // Partnerships of pairs and a child link of every third person to the partnership before.
            rows +
                "INSERT INTO Relationships (relationship_id, relationship_type_id, individual_from_id, "
                "individual_to_id, relationship_to_id, actual, restriction_id) "
                "SELECT 2000 + i, 1, 1000 + i, 1001 + i, 0, i % 4 = 0, 0 FROM n WHERE i % 2 = 0 AND i + 1 "
                "< " +
                std::to_string(kPersons),
            rows +
                "INSERT INTO Relationships (relationship_id, relationship_type_id, individual_from_id, "
                "individual_to_id, relationship_to_id, actual, restriction_id) "
                "SELECT 2001 + i, 2, 1002 + i, 0, 2000 + i, 0, 0 FROM n WHERE i % 6 = 0 AND i + 2 < " +
                std::to_string(kPersons),
            rows + "INSERT INTO Dates (date_id, date_type_id, date_format_id, date_text, date_time, "
                   "calendar_type_id) SELECT 3000 + i, 1 + i % 3, 1 + i % 2, "
                   "printf('%02d.%02d.%d', 1 + i % 28, 1 + i % 12, 1700 + i % 300), "
                   "CASE WHEN i % 10 = 0 THEN '12:30' END, 1 FROM n",
            rows + "INSERT INTO Events (event_id, referenced_object_id, referenced_object_type_id, "
                   "event_type_id, date1_id, date2_id, address_id, submitter_id, actual) "
                   "SELECT 4000 + 2 * i, 1000 + i, 1, 2, 3000 + i, 0, CASE WHEN i % 3 = 0 THEN 0 ELSE "
                   "1000 + i % 200 END, 0, i % 2 FROM n",
            rows + "INSERT INTO Events (event_id, referenced_object_id, referenced_object_type_id, "
                   "event_type_id, date1_id, date2_id, address_id, submitter_id, actual) "
                   "SELECT 4001 + 2 * i, 1000 + i, 1, 13, 0, 0, 1000 + (i * 7) % 200, "
                   "CASE WHEN i % 8 = 1 THEN 1000 ELSE 0 END, 0 FROM n WHERE i % 2 = 1",
            rows +
                "INSERT INTO Sources (source_id, referenced_object_id, referenced_object_type_id, "
                "submitter_id, "
                "title, short_title, author, publisher, agency, text) "
                "SELECT 5000 + i, 1000 + i, 1, 0, 'Kirchenbuch ' || i || ' – Überlingen', 'KB ' || (i % 30), "
                "CASE WHEN i % 2 = 0 THEN 'Pfarramt' END, 'Archiv', CASE WHEN i % 5 = 0 THEN 'Amt' END, "
                "'Taufen ' || i || char(10) || 'zweite Zeile' FROM n",
            rows + "INSERT INTO Notes (note_id, note, referenced_object_id, referenced_object_type_id, "
                   "submitter_id) SELECT 6000 + i, 'Notiz ' || i || ' mit ümlauten und ' || "
                   "substr('ÄÖÜßéèêëçñ', 1 + i % 10) || char(10) || 'Ende', 1000 + i, 1, 0 FROM n",
            rows + "INSERT INTO Attributes (attribute_id, referenced_object_id, referenced_object_type_id, "
                   "attribute_type_id, attribute_value_id, attribute_value_user) "
                   "SELECT 7000 + i, 4000 + 2 * i, 3, 18, 0, 'Wert ' || i || ' ✓' FROM n",
            rows + "INSERT INTO Multimedia (multimedia_id, referenced_object_id, referenced_object_type_id, "
                   "multimedia_link, format, multimedia_title, actual) "
                   "SELECT 8000 + i, 1000 + i, 1, 'https://example.org/' || i || '.jpg', 'pic', "
                   "'Bild ' || i, i % 2 FROM n WHERE i < 40",
            "INSERT INTO Witnesses (witness_id, referenced_object_id, referenced_object_type_id, name_id, "
            "gender_id) VALUES (9000, 4000, 3, 1001, 2), (9001, 4002, 3, 1002, 1)",
        }));
    }

    // What the file holds, field by field, in the order of the rows.
    std::string Stored(const std::string& fields, const std::string& table) {
        // The inner query puts the rows in rowid order before the outer one joins them. In SQLite
        // a null operand makes a whole || expression null, and group_concat skips null rows, so a
        // nullable column must be wrapped in ifnull by the caller or its row would vanish. The
        // outer ifnull turns the null result of a table without rows into an empty text.
        return scratch.QueryValue("SELECT ifnull(group_concat(row, ';'), '') FROM (SELECT " + fields +
                                  " AS row FROM [" + table + "] ORDER BY rowid)");
    }
    // Compare passes this count to Rows as the limit, so records that exist only in memory behind
    // the loaded ones stay out of the comparison.
    int StoredRows(const std::string& table) {
        return std::stoi(scratch.QueryValue("SELECT count(*) FROM [" + table + "]"));
    }

    // Each table's stored fields beside the same fields of the records the family loaded.
    std::map<std::string, std::pair<std::string, std::string>> Compare() {
        // Each entry is keyed by table name; first is the stored text and second the loaded one.
        // The results are plain strings, so they stay valid after the family is released, but a
        // family must be open while they are made.
        std::map<std::string, std::pair<std::string, std::string>> tables;
        tables["Individuals"] = {
            Stored("individual_id||','||number||','||restriction_id||','||gender_id||','||submitter_id",
                   "Individuals"),
            Rows<CIndividuals, CPerson>(family->m_Individuals, StoredRows("Individuals"),
                                        [](std::ostream& out, const CPerson& p) {
                                            // The fields must be written in the same order as the
                                            // SQL expression above, here and in each writer below.
                                            // For i = 0 both sides read 1000,1,0,1,1001, the last
                                            // being the submitter that every fifth person has.
                                            out << p.m_nID << ',' << p.m_nNumber << ',' << p.m_nRestriction
                                                << ',' << p.m_nGender << ',' << p.m_nSubmitter;
                                        })};
        tables["INDIVIDUAL_NAMES"] = {
            Stored(
                "name_id||','||individual_id||','||name_type_id||','||given_names||','||surname||','||"
                "ifnull(nickname,'')||','||ifnull(prefix,'')||','||ifnull(suffix,'')||','||ifnull(alias,'')||"
                "','||ifnull(fathername,'')",
                "INDIVIDUAL_NAMES"),
            Rows<CNames, CPersonNames>(family->m_Names, StoredRows("INDIVIDUAL_NAMES"),
                                       [](std::ostream& out, const CPersonNames& n) {
                                           // The row for i = 0 has all five optional texts, since
                                           // 0 is divisible by 4, 9, 11, 13 and 17. The row for i
                                           // = 1 has none and ends in five commas after the
                                           // surname, which shows that a null is loaded as an
                                           // empty text and not as a neighbouring field.
                                           out << n.m_nID << ',' << n.m_nIndividualID << ','
                                               << n.m_nNameTypeID << ',' << Text(n.GetGivenNames()) << ','
                                               << Text(n.GetSurname()) << ',' << Text(n.GetNickname()) << ','
                                               << Text(n.GetPrefix()) << ',' << Text(n.GetSuffix()) << ','
                                               << Text(n.GetAlias()) << ',' << Text(n.GetFatherName());
                                       })};
        tables["Relationships"] = {
            Stored(
                "relationship_id||','||relationship_type_id||','||individual_from_id||','||individual_to_id||"
                "','||relationship_to_id||','||actual",
                "Relationships"),
            Rows<CRelationships, CRelationship>(family->m_Relationships, StoredRows("Relationships"),
                                                [](std::ostream& out, const CRelationship& r) {
                                                    // The row for i = 0 reads 2000,1,1000,1001,0,1 and
                                                    // its child link 2001,2,1002,0,2000,0. The
                                                    // restriction is inserted but compared on neither
                                                    // side.
                                                    out << r.m_nID << ',' << r.m_nRelationshipType << ','
                                                        << r.m_nIndividualFrom << ',' << r.m_nIndividualTo
                                                        << ',' << r.m_nRelationshipTo << ',' << r.m_bActual;
                                                })};
        tables["Dates"] = {
            Stored("date_id||','||date_type_id||','||date_format_id||','||date_text||','||"
                   "ifnull(date_time,'00:00')||','||calendar_type_id",
                   "Dates"),
            Rows<CDates, CDate>(family->m_Dates, StoredRows("Dates"), [](std::ostream& out, const CDate& d) {
                // A date stored without a time is expected to read 00:00, hence the different
                // default in the SQL above. For i = 1 the row is 3001,2,2,02.02.1701,00:00,1,
                // while i = 0 has the stored time 12:30.
                out << d.m_nID << ',' << d.m_nDateTypeID << ',' << d.m_nDateFormatID << ','
                    << Text(d.GetDateText()) << ',' << Text(d.GetTimeText()) << ',' << d.m_nCalendarTypeID;
            })};
        tables["Events"] = {
            Stored(
                "event_id||','||referenced_object_id||','||referenced_object_type_id||','||event_type_id||','"
                "||date1_id||','||date2_id||','||address_id||','||submitter_id||','||actual",
                "Events"),
            Rows<CEvents, CEventF>(
                family->m_Events, StoredRows("Events"), [](std::ostream& out, const CEventF& e) {
                    // Two inserts feed this table: even numbers from every person, odd ones from
                    // persons with odd i. For i = 1 they give 4002,1001,1,2,3001,0,1001,0,1 and
                    // 4003,1001,1,13,0,0,1007,1000,0, so both a dated event and an undated one
                    // with a submitter are covered.
                    out << e.m_nID << ',' << e.referenced_object_id << ',' << e.referenced_object_type_id
                        << ',' << e.event_type_id << ',' << e.date1_id << ',' << e.date2_id << ','
                        << e.address_id << ',' << e.submitter_id << ',' << e.m_bActual;
                })};
        tables["Addresses"] = {
            Stored("address_id||','||address_city_id||','||address_country_id||','||address_state||','||"
                   "ifnull(address_district,'')||','||address_postal_code||','||phone||','||email",
                   "Addresses"),
            Rows<CAddresses, CAddress>(
                family->m_Addresses, StoredRows("Addresses"), [](std::ostream& out, const CAddress& a) {
                    // City and country are compared by number only; their names are checked
                    // through the place texts in the tests. The district is null for every third
                    // row and must then be loaded as empty.
                    out << a.m_nID << ',' << a.GetCityID() << ',' << a.GetCountryID() << ','
                        << Text(a.GetStateName()) << ',' << Text(a.GetDistrict()) << ','
                        << Text(a.GetPostalCode()) << ',' << Text(a.GetPhone()) << ',' << Text(a.GetEmail());
                })};
        tables["Sources"] = {
            Stored("source_id||','||referenced_object_id||','||referenced_object_type_id||','||title||','||"
                   "short_title||','||ifnull(author,'')||','||publisher||','||ifnull(agency,'')||','||text",
                   "Sources"),
            Rows<CSources, CSource>(family->m_Sources, StoredRows("Sources"),
                                    [](std::ostream& out, const CSource& s) {
                                        // The source text holds a line feed, so this also checks
                                        // that a text of several lines is loaded whole. Author and
                                        // agency are null in some rows, and the submitter is left
                                        // out on both sides.
                                        out << s.m_nID << ',' << s.GetObjectID() << ',' << s.GetObjectType()
                                            << ',' << Text(s.GetTitle()) << ',' << Text(s.GetShortTitle())
                                            << ',' << Text(s.GetAuthor()) << ',' << Text(s.GetPublisher())
                                            << ',' << Text(s.GetAgency()) << ',' << Text(s.GetText());
                                    })};
        tables["Notes"] = {
            Stored("note_id||','||note||','||referenced_object_id||','||referenced_object_type_id", "Notes"),
            Rows<CNotes, CNote>(family->m_Notes, StoredRows("Notes"), [](std::ostream& out, const CNote& n) {
                // Each note contains a tail of a ten-letter string beyond ASCII, starting at
                // letter 1 + i % 10: i = 3 starts at the fourth letter, i = 9 leaves just the
                // last. A wrong length for multi-byte text would show up here.
                out << n.m_nID << ',' << Text(n.GetText()) << ',' << n.GetObjectID() << ','
                    << n.GetObjectType();
            })};
        tables["Attributes"] = {
            Stored("attribute_id||','||referenced_object_id||','||referenced_object_type_id||','||"
                   "attribute_type_id||','||attribute_value_id||','||attribute_value_user",
                   "Attributes"),
            Rows<CAttributes, CAttribute>(
                family->m_Attributes, StoredRows("Attributes"), [](std::ostream& out, const CAttribute& a) {
                    // These attributes belong to events, not persons: attribute 7000 + i refers to
                    // event 4000 + 2 * i with object type 3, so i = 1 gives 7001,4002,3,18,0 and
                    // the user text.
                    out << a.m_nID << ',' << a.GetObjectID() << ',' << a.GetObjectType() << ','
                        << a.m_nAttributeTypeID << ',' << a.m_nValueID << ',' << Text(a.GetUserText());
                })};
        tables["Multimedia"] = {
            Stored("multimedia_id||','||referenced_object_id||','||multimedia_link||','||format||','||"
                   "multimedia_title||','||actual",
                   "Multimedia"),
            Rows<CMultimedia, CMedia>(
                family->m_Multimedia, StoredRows("Multimedia"), [](std::ostream& out, const CMedia& m) {
                    // Only the first 40 persons have a medium. The object type is inserted but not
                    // compared here, unlike in the tables above.
                    out << m.m_nID << ',' << m.GetObjectID() << ',' << Text(m.GetLink()) << ','
                        << Text(m.GetFormat()) << ',' << Text(m.GetTitle()) << ',' << m.m_bActual;
                })};
        tables["Submitters"] = {Stored("submitter_id||','||submitter", "Submitters"),
                                Rows<CSubmitters, CSubmitter>(family->m_Submitters, StoredRows("Submitters"),
                                                              [](std::ostream& out, const CSubmitter& s) {
                                                                  // One of the submitter names begins a word with a
                                                                  // letter beyond ASCII, so the conversion is checked
                                                                  // here too.
                                                                  out << s.m_nID << ',' << Text(s.GetName());
                                                              })};
        tables["Witnesses"] = {
            Stored("witness_id||','||referenced_object_id||','||referenced_object_type_id||','||name_id",
                   "Witnesses"),
            Rows<CWitnesses, CWitness>(family->m_Witnesses, StoredRows("Witnesses"),
                                       [](std::ostream& out, const CWitness& w) {
                                           // The two witnesses stand at events 4000 and 4002 and
                                           // point to existing names, 1001 and 1002. Their gender
                                           // is inserted but not compared.
                                           out << w.m_nID << ',' << w.GetObjectID() << ','
                                               << w.GetObjectType() << ',' << w.m_nNameID;
                                       })};
        return tables;
    }

    // Needs an open family, as Compare reads its groups.
    void ExpectLoadedAsStored() {
        for (const auto& [table, sides] : Compare()) {
            // Without this check a table that was never filled would pass, since two empty texts
            // are equal.
            EXPECT_FALSE(sides.first.empty()) << table;
            EXPECT_EQ(sides.second, sides.first) << table;
        }
    }
};

// Goes from the raw fields to the texts built from them, then to the state of the groups, and
// saves last, because a save could change what the earlier checks look at.
TEST_F(FamilyLoadTest, EveryTableIsLoadedFieldByFieldInRowOrder) {
    ASSERT_EQ(Open(), 1);
    ExpectLoadedAsStored();
    // The texts the linking pass makes from the loaded records.
    CEventF* birth = family->m_Events.GetByID(4002, true);
    // Event 4002 is the one made from i = 1: its date 3001 is day 1 + 1, month 1 + 1, year 1700 +
    // 1, and its address 1001 lies in city 1001. The fatal check keeps a failed lookup from being
    // dereferenced below.
    ASSERT_NE(birth, nullptr);
    EXPECT_NE(Text(birth->m_pszDateText).find("02.02.1701"), std::string::npos);
    // Position 0 means that the place text has to start with the city; the rest of its layout is
    // left open.
    EXPECT_EQ(Text(birth->PlaceTextView()).find("Köln"), 0u);
    // Nothing of the loaded family waits to be written.
    for (IFamilyGroup* group : std::initializer_list<IFamilyGroup*>{
             &family->m_Individuals, &family->m_Names, &family->m_Dates, &family->m_Events,
             &family->m_Sources, &family->m_Notes, &family->m_Addresses, &family->m_Multimedia,
             &family->m_Submitters})
        EXPECT_FALSE(group->HasPendingRecords());
    // No cursor of the load is left on a connection that is gone: a save after the open works.
    EXPECT_EQ(family->Save(nullptr), 1);
}

// A round trip: load, mark as changed, save, release, load again. It fails if either the writing
// or the second reading alters a field that Compare covers.
TEST_F(FamilyLoadTest, AFamilyWrittenWholeOpensAsItWasStored) {
    ASSERT_EQ(Open(), 1);
    const auto before = Compare();
    // Freshly loaded records have nothing pending, so each record of all twelve compared groups is
    // marked by hand to make the save write it.
    for (IFamilyGroup* group : std::initializer_list<IFamilyGroup*>{
             &family->m_Individuals, &family->m_Names, &family->m_Relationships, &family->m_Dates,
             &family->m_Events, &family->m_Sources, &family->m_Notes, &family->m_Addresses,
             &family->m_Attributes, &family->m_Multimedia, &family->m_Submitters, &family->m_Witnesses})
        for (int i = 0; i < group->GetCount(); ++i)
            group->GetAt(i)->SetState(STATE_CHANGED);
    ASSERT_EQ(family->Save(nullptr), 1);
    // The family is released so that the second comparison reads records loaded from the saved
    // file and not the ones still in memory. The texts in before are copies and outlive it.
    family.reset();
    ASSERT_EQ(Open(), 1);
    const auto after = Compare();
    for (const auto& [table, sides] : after) {
        // This check alone would also pass if the save had damaged a value and the load had read
        // the damaged value faithfully. The comparison with the text taken before the save rules
        // that out.
        EXPECT_EQ(sides.second, sides.first) << table;
        // The save makes date records of the witnesses' texts: they come after the stored ones.
        EXPECT_EQ(sides.first.substr(0, before.at(table).first.size()), before.at(table).first) << table;
    }
}

// Records whose identifiers lie far from the others, near the largest identifier, are found
// and linked like the others; references to records that are not there are dropped.
TEST_F(FamilyLoadTest, FarIdentifiersAreLinkedAndMissingRecordsDropped) {
    // This first open serves only to look up the number of the death event type, which is then
    // written into the SQL. The family is released before the rows are added, and the open further
    // down loads them.
    ASSERT_EQ(Open(), 1);
    const int death = FindEventTypeByTag(L"DEAT", OBJECT_PERSON);
    ASSERT_NE(death, 0);
    family.reset();
    // This lies 647 below 2147483647, the largest 32-bit signed value, so the offsets up to + 30
    // used below still fit. The sums are left in the SQL text and worked out by the database.
    const std::string far = "2147483000";
    ASSERT_TRUE(scratch.Execute({
        "INSERT INTO Individuals (individual_id, number, restriction_id, gender_id, submitter_id) VALUES (" +
            far + ", 9999, 0, 1, 0)",
        "INSERT INTO INDIVIDUAL_NAMES (name_id, individual_id, name_type_id, given_names, surname) VALUES (" +
            far + " + 1, " + far + ", 1, 'Fern', 'Weit')",
        "INSERT INTO Dates (date_id, date_type_id, date_format_id, date_text, calendar_type_id) VALUES (" +
            far + " + 10, 1, 1, '03.03.1800', 1)",
        // Its death, dated and placed; a death of person 1001 and an event of person 1000 whose
        // date and place are missing.
        "INSERT INTO Events (event_id, referenced_object_id, referenced_object_type_id, event_type_id, "
        "date1_id, date2_id, address_id, submitter_id, actual) VALUES (" +
            far + " + 20, " + far + ", 1, " + std::to_string(death) + ", " + far +
            " + 10, 0, 1005, 0, 0), (" + far + " + 21, 1001, 1, " + std::to_string(death) +
            ", 2100000000, 0, 0, 0, 0), (" + far + " + 22, 1000, 1, 2, 2100000000, 0, 999999, 0, 0)",
        // A child of the first partnership.
        "INSERT INTO Relationships (relationship_id, relationship_type_id, individual_from_id, "
        "individual_to_id, relationship_to_id, actual, restriction_id) VALUES (" +
            far + " + 30, 2, " + far + ", 0, 2000, 0, 0)",
    }));
    // Loads the family again, now with the far person, its name, date, death and child link, and
    // with two events that refer to missing records.
    ASSERT_EQ(Open(), 1);
    CPerson* person = P(2147483000);
    ASSERT_NE(person, nullptr);
    EXPECT_TRUE(person->IsLive());
    // The death of this person has a date and a place that exist, and so clears the flag; person
    // 1001 below is the counterpart.
    EXPECT_EQ(person->m_bLiving, 0);
    // Fatal, because the next line dereferences the actual name.
    ASSERT_EQ(person->m_Names.GetCount(), 1);
    EXPECT_EQ(person->GetActualName()->GetSurname(), L"Weit");
    // The child holds the number of the partnership it descends from, whereas the partner checked
    // next holds the number of the relationship record that links the child.
    EXPECT_EQ(person->m_arrParentsPartnerships, (std::vector<unsigned>{2000}));
    // Searches instead of comparing the whole list, because the fixture already links person 1002
    // to partnership 2000 through relationship 2001.
    EXPECT_NE(std::find(P(1000)->m_arrChildLinks.begin(), P(1000)->m_arrChildLinks.end(), 2147483030u),
              P(1000)->m_arrChildLinks.end());
    const CEventF* dated = family->m_Events.GetByID(2147483020, true);
    ASSERT_NE(dated, nullptr);
    EXPECT_NE(Text(dated->m_pszDateText).find("03.03.1800"), std::string::npos);
    // The expected text is taken from address 1005 itself, so the check does not depend on how a
    // place text is put together.
    EXPECT_EQ(Text(dated->PlaceTextView()),
              Text(family->m_Addresses.GetPlaceText(family->m_Addresses.GetByID(1005, true))));
    // Person 1001 has a death event as well, 2147483021, but with its date missing and no place it
    // must leave the person marked as living.
    EXPECT_EQ(P(1001)->m_bLiving, 1);
    // The first event names a missing date and no address, the second a missing date and a missing
    // address. In both the events themselves stay loaded; just the references become 0 and the
    // texts empty.
    for (int id : {2147483021, 2147483022}) {
        const CEventF* missing = family->m_Events.GetByID(id, true);
        ASSERT_NE(missing, nullptr) << id;
        EXPECT_EQ(missing->date1_id, 0) << id;
        EXPECT_EQ(missing->address_id, 0) << id;
        EXPECT_EQ(Text(missing->m_pszDateText), "") << id;
        EXPECT_EQ(Text(missing->PlaceTextView()), "") << id;
    }
}

// The events of one address share one place text, made once; an event without an address has
// none. A new place for one of them leaves the text of the others as it was.
TEST_F(FamilyLoadTest, EventsOfOneAddressShareOnePlaceText) {
    // Event 4002 comes from i = 1 and 4802 from i = 401; neither is divisible by 3, and both leave
    // 1 when divided by 200, so both get address 1001. Event 4000 comes from i = 0 and therefore
    // has no address.
    ASSERT_EQ(Open(), 1);
    CEventF* first = family->m_Events.GetByID(4002, true);
    CEventF* second = family->m_Events.GetByID(4802, true);
    const CEventF* placeless = family->m_Events.GetByID(4000, true);
    ASSERT_TRUE(first && second && placeless);
    ASSERT_EQ(first->address_id, 1001);
    ASSERT_EQ(second->address_id, 1001);
    const SharedText shared = first->SharedPlaceText();
    ASSERT_NE(shared, nullptr);
    // Compares the pointers, not the characters: two equal but separate texts would fail here.
    EXPECT_EQ(second->SharedPlaceText(), shared);
    EXPECT_EQ(*shared, family->m_Addresses.GetPlaceText(family->m_Addresses.GetByID(1001, true)));
    EXPECT_EQ(placeless->PlaceTextView(), nullptr);

    // A copy of the characters, needed because comparing shared with itself later could not reveal
    // a change made in place.
    const std::wstring before = *shared;
    // The event's own date text is passed back in, so that the place is the only thing that
    // changes. The event must move to another address record, since editing address 1001 itself
    // would also move the second event.
    ASSERT_TRUE(CEvents::UpdateEvent(first, first->GetDateText(), L"Linz, Oberösterreich"));
    EXPECT_EQ(first->GetPlaceText(), L"Linz, Oberösterreich");
    EXPECT_NE(first->address_id, 1001);
    EXPECT_EQ(second->SharedPlaceText(), shared);
    EXPECT_EQ(second->GetPlaceText(), before);
    // An empty place takes the address text away altogether: the view becomes null, as for an
    // event loaded without an address.
    ASSERT_TRUE(CEvents::UpdateEvent(second, second->GetDateText(), L""));
    EXPECT_EQ(second->PlaceTextView(), nullptr);
    // By now both events have left this text, and it must still read as it did at the start.
    EXPECT_EQ(*shared, before);
}

// An event takes the text of its first comment attribute; an event with a comment of its own
// and none stored gets one made, once, however often the family is linked.
TEST_F(FamilyLoadTest, EventCommentsComeFromTheirFirstCommentAttribute) {
    // The type numbers are put into the SQL from the program's constants, so the rows follow them
    // if they change.
    const std::string comment = std::to_string(ATTRIBUTE_TYPE_COMMENT);
    const std::string event = std::to_string(OBJECT_EVENT);
    // Besides the two comments of event 4000 and the single one of 4004, there are two decoys:
    // 90003 refers to event 99999, which does not exist, and 90004 has the number 4006 but the
    // object type of a person.
    ASSERT_TRUE(scratch.Execute(
        {"INSERT INTO Attributes (attribute_id, referenced_object_id, referenced_object_type_id, "
         "attribute_type_id, attribute_value_id, attribute_value_user) VALUES "
         "(90000, 4000, " +
         event + ", " + comment + ", 0, 'erste'), (90001, 4000, " + event + ", " + comment +
         ", 0, 'zweite'), (90002, 4004, " + event + ", " + comment + ", 0, 'nur'), (90003, 99999, " + event +
         ", " + comment + ", 0, 'verwaist'), (90004, 4006, 1, " + comment + ", 0, 'Person')"}));
    ASSERT_EQ(Open(), 1);
    // The marker text for a missing event keeps a failed lookup from passing as an event with an
    // empty comment.
    const auto commentOf = [this](int id) {
        const CEventF* found = family->m_Events.GetByID(id, true);
        return found ? Text(found->GetComment()) : std::string("no event");
    };
    EXPECT_EQ(commentOf(4000), "erste");
    EXPECT_EQ(commentOf(4004), "nur");
    // Event 4002 does have an attribute, 7001 of type 18, but that is not a comment and must not
    // be taken for one.
    EXPECT_EQ(commentOf(4002), "");
    // Stays empty because attribute 90004 shares the number only; object type and number have to
    // match together.
    EXPECT_EQ(commentOf(4006), "");

    // Gives event 4006 a comment that exists just on the event, with no attribute behind it yet.
    family->m_Events.GetByID(4006, true)->SetComment(L"neu");
    // Lists all comment attributes of an event, each closed by a semicolon, so a duplicate would
    // show as "neu;neu;" where looking at the event's comment alone would not reveal it.
    const auto comments = [this](int id) {
        CAttributes::AttributeArray found;
        family->m_Attributes.CollectAttributes(ATTRIBUTE_TYPE_COMMENT, OBJECT_EVENT, id, found);
        std::string texts;
        for (const CAttribute* attribute : found)
            texts += Text(attribute->GetUserText()) + ";";
        return texts;
    };
    // The first pass has to make the missing attribute for event 4006, the second has to find it
    // and add nothing. Event 4000 keeps both stored attributes and goes on using the first.
    for (int pass = 0; pass < 2; ++pass) {
        family->InitializeFamily(0, nullptr);
        EXPECT_EQ(comments(4006), "neu;") << pass;
        EXPECT_EQ(comments(4000), "erste;zweite;") << pass;
        EXPECT_EQ(commentOf(4000), "erste") << pass;
    }
}

// The tables read on connections of their own, which cannot write, are made first when missing.
TEST_F(FamilyLoadTest, MissingTablesReadApartAreMade) {
    // Dates are referred to by events and names by persons, so the open must also cope with the
    // records that these references no longer reach.
    ASSERT_TRUE(scratch.Execute({"DROP TABLE Dates", "DROP TABLE INDIVIDUAL_NAMES"}));
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(family->m_Names.GetCount(), 0);
    // The events are all still loaded although the dates they name are gone.
    EXPECT_EQ(family->m_Events.GetCount(), StoredRows("Events"));
    // Asks the file itself, since an empty group in memory would look the same whether or not the
    // table had been made again. QueryValue returns text, hence the quoted number.
    EXPECT_EQ(
        scratch.QueryValue("SELECT count(*) FROM sqlite_master WHERE name IN ('Dates', 'INDIVIDUAL_NAMES')"),
        "2");
}

// A table without rows leaves its cursor open after the load; a family whose tables read on
// other connections are all empty still opens, saves and opens again.
TEST_F(FamilyLoadTest, EmptyTablesReadApartOpenAndSave) {
    // Persons, names, relationships and addresses keep their rows, so the family as a whole is not
    // empty.
    ASSERT_TRUE(scratch.Execute({"DELETE FROM Events", "DELETE FROM Dates", "DELETE FROM Notes",
                                 "DELETE FROM Sources", "DELETE FROM Submitters", "DELETE FROM Attributes",
                                 "DELETE FROM Witnesses", "DELETE FROM Multimedia"}));
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(family->m_Events.GetCount(), 0);
    EXPECT_EQ(family->m_Individuals.GetCount(), kPersons);
    auto* note = new CNote(1);
    note->SetText(L"Neu");
    // Person 1000 exists, so the note has a valid owner when the family is linked after the second
    // open.
    note->SetObject(OBJECT_PERSON, 1000);
    // The state marks the note as a record still to be written, which the save below relies on.
    note->SetState(STATE_NEW);
    family->m_Notes.Add(note);
    ASSERT_EQ(family->Save(nullptr), 1);
    // The table was emptied above, so this one value is the text of the new note.
    EXPECT_EQ(scratch.QueryValue("SELECT note FROM Notes"), "Neu");
    family.reset();
    ASSERT_EQ(Open(), 1);
    // The note must come back from the file after the release, as the only record of its group.
    EXPECT_EQ(family->m_Notes.GetCount(), 1);
}

} // namespace
