/*
 * Checks name records from their text forms up to their storage. Single records are tested for
 * joining, copying and drawing identifiers; the table tests then load collections from a scratch
 * database, change them, save them and load them again, both with an older layout that packs two
 * parts into one column and with a newly created table. The last tests work on collections in
 * memory: lookups, the flag for a person's actual name, and the choice of a name by date.
 * Identifiers come from one counter shared by all records, so tests that expect exact numbers
 * reset it first.
 */
#include "model/dates/CDates.h"
#include "model/persons/CNames.h"
#include "platform/core/Clock.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/text/TextFields.h"
#include "tests/support/ScratchDatabase.h"
#include "tests/model/GroupLoadSave.h"

#include <gtest/gtest.h>

namespace {

// Writes the fields directly instead of through the setters, because a setter such as SetAlias
// turns an empty text into null. Here null and empty stay different, which the cases below depend
// on.
void Fill(CPersonNames& name, const wchar_t* prefix, const wchar_t* given, const wchar_t* surnamePrefix,
          const wchar_t* surname, const wchar_t* suffix) {
    CopyStringField(prefix, &name.m_pszPrefix);
    CopyStringField(given, &name.m_pszGivenNames);
    CopyStringField(surnamePrefix, &name.m_pszSurnamePrefix);
    CopyStringField(surname, &name.m_pszSurname);
    CopyStringField(suffix, &name.m_pszSuffix);
}

TEST(NameTextTest, FormsOfTheParts) {
    struct Case {
        const wchar_t *prefix, *given, *surnamePrefix, *surname, *suffix;
        const wchar_t *full, *givenPart, *surnamePart;
    };
    // The full name is the given part, one space and the surname part, even when a part is empty.
    // A prefix brings its own space after it and a suffix its own space before it, so missing
    // parts leave visible gaps: "Dr. " + " " + "Berg" gives "Dr.  Berg" with two spaces, and a
    // lone surname gives " Berg". Empty texts count as missing, as the last row shows.
    const Case cases[] = {
        {L"Dr.", L"Anna", L"van", L"Berg", L"jr.", L"Dr. Anna van Berg jr.", L"Dr. Anna", L"van Berg jr."},
        {nullptr, L"Anna", nullptr, L"Berg", nullptr, L"Anna Berg", L"Anna", L"Berg"},
        {nullptr, nullptr, nullptr, L"Berg", nullptr, L" Berg", L"", L"Berg"},
        {L"Dr.", nullptr, nullptr, L"Berg", nullptr, L"Dr.  Berg", L"Dr. ", L"Berg"},
        {nullptr, L"Anna", nullptr, nullptr, L"jr.", L"Anna  jr.", L"Anna", L" jr."},
        {nullptr, L"Anna", L"van", L"Berg", nullptr, L"Anna van Berg", L"Anna", L"van Berg"},
        {L"", L"Anna", L"", L"Berg", L"", L"Anna Berg", L"Anna", L"Berg"},
    };
    for (const Case& c : cases) {
        CPersonNames name;
        Fill(name, c.prefix, c.given, c.surnamePrefix, c.surname, c.suffix);
        EXPECT_EQ(name.GetFullName(), c.full);
        EXPECT_EQ(name.GetGivenNamesPart(), c.givenPart);
        EXPECT_EQ(name.GetSurnamePart(), c.surnamePart);
    }
    CPersonNames name;
    Fill(name, nullptr, nullptr, nullptr, L"Berg", nullptr);
    wchar_t* given = nullptr;
    wchar_t* surname = nullptr;
    // An empty part comes back as null, not as an empty text. The returned surname belongs to the
    // caller, who has to free it.
    name.GetNameParts(&given, &surname);
    EXPECT_EQ(given, nullptr);
    EXPECT_STREQ(surname, L"Berg");
    FreeStringField(&surname);
}

TEST(NameRecordTest, ClearCopyAndCounter) {
    ResetNameIDs();
    // The argument 1 makes the record draw the next identifier; after a reset the first one is
    // 1000.
    CPersonNames drawn(1);
    EXPECT_EQ(drawn.m_nID, 1000);
    EXPECT_EQ(drawn.GetState(), STATE_UNCHANGED);
    drawn.m_nIndividualID = 1005;
    drawn.SetGivenNames(L"Anna");
    drawn.SetAlias(L"");
    EXPECT_EQ(drawn.m_pszAlias, nullptr);
    drawn.m_bActual = 1;
    // Clearing empties the content but keeps the link to the person, and it counts as a change, so
    // the state moves from unchanged to changed.
    drawn.Clear();
    EXPECT_EQ(drawn.m_nIndividualID, 1005);
    EXPECT_EQ(drawn.m_pszGivenNames, nullptr);
    EXPECT_EQ(drawn.m_bActual, 0);
    EXPECT_EQ(drawn.GetState(), STATE_CHANGED);

    CPersonNames source;
    Fill(source, nullptr, L"", nullptr, L"Berg", nullptr);
    source.m_nID = 1007;
    source.ForceState(STATE_DELETED);
    CPersonNames copy;
    // The copy takes over the state as well, even a deletion mark, and keeps the difference
    // between null and empty texts.
    copy.CopyFrom(&source);
    EXPECT_NE(copy.m_pszGivenNames, nullptr); // an empty text stays an empty text
    EXPECT_EQ(copy.m_pszPrefix, nullptr);
    EXPECT_EQ(copy.GetState(), STATE_DELETED);
    // Setting an identifier by hand pushes the counter past it, so the next drawn one is 5001 and
    // cannot collide.
    copy.SetID(5000);
    EXPECT_EQ(CPersonNames(1).m_nID, 5001);
}

class NamesTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter outlives a single test; without the reset the expected 5001 and 5002 would
        // depend on what ran before.
        ResetNameIDs();
        SetLocalNowForTesting({2024, 3, 1, 8, 0, 0});
    }
    void TearDown() override { SetClockForTesting({}); }

    // Also opens db on the finished file, so a test that calls this must not open it again. The
    // rows cover an identifier below 1000, packed and padded texts, text in number columns, and
    // records with hardly any name. NAME_TYPES is left empty on purpose; the test of the types
    // fills it.
    void CreateOlderTable() {
        // Without surname_prefix, other_names and actual: the parts are packed with "#".
        ASSERT_TRUE(scratch.Execute(
            {"CREATE TABLE INDIVIDUAL_NAMES (name_id INTEGER PRIMARY KEY, individual_id INTEGER, "
             "name_type_id "
             "INTEGER, prefix STRING(50), given_names STRING(255), nickname STRING(255), fathername "
             "STRING(255), "
             "surname STRING(255), suffix STRING(255), alias STRING(255), valid_from_id INTEGER, valid_to_id "
             "INTEGER, change_date DATETIME)",
             "INSERT INTO INDIVIDUAL_NAMES VALUES (999, 1000, 1, NULL, 'Old', NULL, NULL, 'Id', NULL, NULL, "
             "0, 0, NULL)",
             "INSERT INTO INDIVIDUAL_NAMES VALUES (1000, 1000, 1, ' Dr. ', '  Anna ', 'Nina', NULL, "
             "'van#Berg', NULL, "
             "NULL, 3000, 'x', NULL)",
             "INSERT INTO INDIVIDUAL_NAMES VALUES (1001, 1001, 'y', NULL, 'Carl', 'Other#Nick', NULL, "
             "'#Hash', NULL, "
             "NULL, NULL, NULL, NULL)",
             "INSERT INTO INDIVIDUAL_NAMES VALUES (1002, 1002, 1, NULL, '  ', 'Dodo', NULL, NULL, NULL, "
             "'Alias', 0, "
             "0, NULL)",
             "INSERT INTO INDIVIDUAL_NAMES VALUES (1003, 1003, 1, NULL, NULL, NULL, NULL, ' ', NULL, NULL, "
             "0, 0, NULL)",
             "INSERT INTO INDIVIDUAL_NAMES VALUES (5000, 1004, 3, NULL, 'Eva', NULL, NULL, 'Plain', NULL, "
             "NULL, 0, "
             "0, '2020-02-02 02:02:02')",
             "CREATE TABLE NAME_TYPES (name_type_id INTEGER, name_type TEXT, name_type_ged TEXT, change_date "
             "TEXT)"}));
        ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    }

    ScratchFolder folder;
    ScratchDatabase scratch{folder};
    CDatabaseFamily db;
};

TEST_F(NamesTableTest, OlderTableLoadsPackedPartsAndSavesThemPacked) {
    CreateOlderTable();
    CNames names;
    ASSERT_TRUE(LoadAll(names, db));
    // 999 is no family name; 1003 holds no text at all and is kept: it is its person's only name.
    ASSERT_EQ(names.GetCount(), 5);
    ASSERT_NE(names.GetByID(1003, true), nullptr);
    EXPECT_EQ(names.GetByID(1003, true)->m_pszSurname, nullptr);
    CPersonNames* anna = names.GetByID(1000, true);
    // Given names lose their outer spaces on loading, while the prefix keeps them. The surname
    // "van#Berg" is split at the sign into "van" and "Berg".
    EXPECT_EQ(anna->GetGivenNames(), L"Anna");
    EXPECT_EQ(anna->GetPrefix(), L" Dr. ");
    EXPECT_EQ(anna->GetSurnamePrefix(), L"van");
    EXPECT_EQ(anna->GetSurname(), L"Berg");
    EXPECT_EQ(anna->GetNickname(), L"Nina");
    EXPECT_EQ(anna->m_nValidFromID, 3000);
    // The column holds the text 'x', which reads as 0, meaning no date. The type 'y' of the next
    // record is treated the same way.
    EXPECT_EQ(anna->m_nValidToID, 0);
    CPersonNames* carl = names.GetByID(1001, true);
    EXPECT_EQ(carl->m_nNameTypeID, 0);
    // With nothing before the sign, "#Hash" gives an empty surname prefix. The nickname column is
    // packed in the same manner, with the other names first.
    EXPECT_EQ(carl->GetSurnamePrefix(), L"");
    EXPECT_EQ(carl->GetSurname(), L"Hash");
    EXPECT_EQ(carl->GetOtherNames(), L"Other");
    EXPECT_EQ(carl->GetNickname(), L"Nick");
    // A name known only by nickname and alias is kept, so that its person is not lost.
    CPersonNames* dodo = names.GetByID(1002, true);
    ASSERT_NE(dodo, nullptr);
    EXPECT_EQ(dodo->m_pszGivenNames, nullptr);
    EXPECT_EQ(dodo->GetAlias(), L"Alias");
    // Loading has moved the counter past the highest stored identifier, 5000. This check itself
    // uses up 5001, which is why the name added below is saved as 5002.
    EXPECT_EQ(CPersonNames(1).m_nID, 5001);

    anna->SetState(STATE_CHANGED);
    carl->SetSurnamePrefix(L"");
    carl->SetState(STATE_CHANGED);
    names.GetByID(5000, true)->SetState(STATE_DELETED);
    // The second argument is the name type, as the reload at the end confirms. The new name needs
    // no state set by hand to be written.
    CPersonNames* added = names.AddName(1, 2, L"Frida", L"Neu", nullptr);
    added->m_nIndividualID = 1005;
    added->SetSurnamePrefix(L"von");
    ASSERT_TRUE(SaveAll(names, db));
    // Without a column for the surname prefix the save has to join the parts again, or "van" would
    // be lost.
    EXPECT_EQ(scratch.QueryValue("SELECT surname FROM INDIVIDUAL_NAMES WHERE name_id=1000"), "van#Berg");
    EXPECT_EQ(scratch.QueryValue("SELECT nickname FROM INDIVIDUAL_NAMES WHERE name_id=1001"), "Other#Nick");
    // An empty surname prefix adds no sign: the row that was loaded as "#Hash" is written back as
    // plain "Hash".
    EXPECT_EQ(scratch.QueryValue("SELECT surname FROM INDIVIDUAL_NAMES WHERE name_id=1001"), "Hash");
    EXPECT_EQ(scratch.QueryValue("SELECT surname FROM INDIVIDUAL_NAMES WHERE name_id=5002"), "von#Neu");
    EXPECT_EQ(scratch.QueryValue("SELECT quote(alias) FROM INDIVIDUAL_NAMES WHERE name_id=5002"), "NULL");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM INDIVIDUAL_NAMES WHERE name_id=5000"), "0");
    // The optional columns are not added by the save.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM pragma_table_info('INDIVIDUAL_NAMES') WHERE "
                                 "name IN ('actual','surname_prefix','other_names')"),
              "0");

    CNames again;
    ASSERT_TRUE(LoadAll(again, db));
    // Five were loaded, 5000 was deleted and 5002 added, so the count is five again.
    EXPECT_EQ(again.GetCount(), 5);
    EXPECT_EQ(again.GetByID(5002, true)->GetSurnamePrefix(), L"von");
    EXPECT_EQ(again.GetByID(5002, true)->GetSurname(), L"Neu");
    EXPECT_EQ(again.GetByID(5002, true)->m_nNameTypeID, 2);
}

TEST_F(NamesTableTest, NewTableKeepsNumberSignsAndActualFlag) {
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CNames names;
    ASSERT_TRUE(LoadAll(names, db)); // creates the table
    EXPECT_TRUE(db.TableExists("INDIVIDUAL_NAMES"));
    CPersonNames* name = names.AddName(1, 1, L"Anna", L"Berg#Tal", nullptr);
    name->SetSurnamePrefix(L"von");
    name->SetOtherNames(L"Maria");
    name->m_bActual = 1;
    ASSERT_TRUE(SaveAll(names, db));
    // With separate columns nothing is packed. The sign in "Berg#Tal" is ordinary text and must
    // survive both directions; splitting it on loading would turn "Berg" into a surname prefix.
    EXPECT_EQ(
        scratch.QueryValue("SELECT surname || '|' || surname_prefix || '|' || other_names || '|' || actual "
                           "FROM INDIVIDUAL_NAMES"),
        "Berg#Tal|von|Maria|1");
    CNames again;
    ASSERT_TRUE(LoadAll(again, db));
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_EQ(again.GetAt(0)->GetSurname(), L"Berg#Tal");
    EXPECT_EQ(again.GetAt(0)->GetSurnamePrefix(), L"von");
    EXPECT_EQ(again.GetAt(0)->m_bActual, 1);
}

TEST_F(NamesTableTest, NameTypesLoadSortedAndMerge) {
    CreateOlderTable();
    CNames names;
    IFamilyGroup::TypeArray empty;
    // An empty type table makes the load return false and leaves the list empty.
    EXPECT_FALSE(LoadNameTypes(&db, *names.GetTypeArray(), 0)); // an empty table
    EXPECT_TRUE(names.GetTypeArray()->empty());
    ASSERT_TRUE(scratch.Execute({"INSERT INTO NAME_TYPES VALUES (3, 'Ehename', 'married', NULL)",
                                 "INSERT INTO NAME_TYPES VALUES (1, 'Geburtsname', NULL, NULL)"}));
    ASSERT_TRUE(LoadAll(names, db));
    ASSERT_EQ(names.GetTypeArray()->size(), 2u);
    // The rows were inserted as 3, then 1; the list is ordered by identifier, so type 3 is found
    // at position 1.
    EXPECT_EQ(names.GetTypeArray()->at(0)->m_nID, 1);
    EXPECT_EQ(names.IndexOfType(3), 1);
    EXPECT_EQ(names.GetTypeRowCount(&db), 2);
    // Six raw name rows, including 999 that loading skips, plus the two type rows.
    EXPECT_EQ(names.GetRecordCount(&db), 6 + 2);

    CType shared(2, L"Mädchenname", L"maiden");
    CType replacing(3, L"Ehename (Referenz)", L"married");
    // Both entries live on the stack, so the list must never delete them. They are marked as
    // system types before they are merged in.
    shared.m_bSystemType = 1;
    replacing.m_bSystemType = 1;
    // Type 3 exists and is replaced, type 2 is new. Though passed as 3, 2, they end up in
    // identifier order: 1, 2, 3.
    names.MergeNameTypes({&replacing, &shared});
    ASSERT_EQ(names.GetTypeArray()->size(), 3u);
    EXPECT_EQ(names.GetTypeArray()->at(1), &shared);
    EXPECT_EQ(names.GetTypeArray()->at(2), &replacing);
    EXPECT_EQ(names.GetTypeName(1), L"Geburtsname");
    // No type 5 is in the list, so this text comes from a built-in fallback and not from the
    // table.
    EXPECT_EQ(names.GetTypeName(5), L"Auch bekannt als");
    names.RemoveAll(); // the shared entries stay alive
    EXPECT_EQ(shared.GetName(), L"Mädchenname");
}

TEST(NamesCollectionTest, LookupsAndActualName) {
    CNames names;
    // The state is set last, after the fields are filled, so each record starts as new and later
    // state changes can be told apart.
    auto add = [&](int id, int person, int type, const wchar_t* given, const wchar_t* surname) {
        auto* name = new CPersonNames(0);
        name->m_nID = id;
        name->m_nIndividualID = person;
        name->m_nNameTypeID = type;
        Fill(*name, nullptr, given, nullptr, surname, nullptr);
        name->ForceState(STATE_NEW);
        names.Add(name);
        return name;
    };
    CPersonNames* a1 = add(1000, 1, 1, L"Anna", L"Berg");
    CPersonNames* a2 = add(1001, 1, 3, L"Anna", L"Tal");
    CPersonNames* b1 = add(1002, 2, 1, L"Bert", L"Berg");
    CPersonNames* b2 = add(1003, 2, 5, L"Bertie", nullptr);
    a1->m_bActual = 1;
    b1->m_bActual = 1;
    b2->m_bActual = 1;
    a2->ForceState(STATE_NEW);
    // Only one name of a person may be the actual one, so setting a2 clears a1 and marks a1 as
    // changed. a2 itself stays new. The flags of person 2 must not move, although two of that
    // person's names carry one.
    names.SetActualName(a2, 1);
    EXPECT_EQ(a1->m_bActual, 0);
    EXPECT_EQ(a1->GetState(), STATE_CHANGED);
    EXPECT_EQ(a2->m_bActual, 1);
    EXPECT_EQ(a2->GetState(), STATE_NEW);
    EXPECT_EQ(b1->m_bActual, 1);
    EXPECT_EQ(b1->GetState(), STATE_NEW); // another person's name is untouched

    // Type and person must both match, while the texts are compared without regard to letter case.
    // The same texts under person 1 find nothing.
    EXPECT_EQ(names.FindName(1, 2, L"BERT", L"berg", nullptr), b1);
    EXPECT_EQ(names.FindName(1, 1, L"BERT", L"berg", L""), nullptr);
    // A missing surname and an empty one are equal for the search.
    EXPECT_EQ(names.FindName(5, 2, L"bertie", L"", nullptr), b2);
    int position = 0;
    // The position is both input and output: the search starts there and leaves it one past the
    // hit. b1 at index 2 gives 3, b2 at index 3 gives 4, and then the end is reached. The -1
    // accepts names of any type, here 1 and 5.
    EXPECT_EQ(names.GetNextName(position, 2, -1), b1);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(names.GetNextName(position, 2, -1), b2);
    EXPECT_EQ(names.GetNextName(position, 2, -1), nullptr);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(names.GetFirstOfType(5, true), b2);

    // Only a person owns names: an event or name record of the same identifier marks nothing.
    EXPECT_EQ(names.MarkDeletedForObject(2, OBJECT_EVENT), 0);
    EXPECT_EQ(names.MarkDeletedForObject(2, OBJECT_NAME), 0);
    EXPECT_EQ(b1->GetState(), STATE_NEW);
    // The result is the number of names marked, here b1 and b2.
    EXPECT_EQ(names.MarkDeletedForObject(2, OBJECT_PERSON), 2);
    EXPECT_EQ(b1->GetState(), STATE_DELETED);
    EXPECT_EQ(names.FindName(1, 2, L"Bert", L"Berg", nullptr), b1); // deleted ones are found

    EXPECT_EQ(names.GetFirstActualItem(), a2);
    for (int i = 0; i < names.GetCount(); ++i)
        names.GetAt(i)->ForceState(STATE_DELETED);
    // a2 still carries its flag, but a deleted name is not returned as the actual one.
    EXPECT_EQ(names.GetFirstActualItem(), nullptr);
}

TEST(NamesCollectionTest, UnknownPersonSurname) {
    CNames names;
    names.AddName(0, 1, nullptr, L"unknown PERSON", nullptr);
    // The surname is compared without regard to letter case, and a deleted name no longer counts,
    // as the second check shows.
    EXPECT_TRUE(names.HasUnknownPersonSurname());
    names.GetAt(0)->ForceState(STATE_DELETED);
    EXPECT_FALSE(names.HasUnknownPersonSurname());
}

} // namespace

namespace {

TEST(NamesDateOrderTest, FindsANameWhosePeriodBeginsBeforeThePhrase) {
    CDates dates;
    auto addDate = [&](int id, int year) {
        auto* date = new CDate(0);
        date->SetID(id);
        // Only the year is given; month and day stay 0.
        date->SetDate(year, 0, 0);
        dates.Add(date);
    };
    addDate(3000, 1940);
    addDate(3001, 1960);
    addDate(3002, 1930);
    CNames names;
    auto addName = [&](int type, int from, int to) {
        CPersonNames* name = names.AddName(0, type, L"Anna", L"Berg", nullptr);
        name->m_nValidFromID = from;
        name->m_nValidToID = to;
    };
    // This period begins in 1930, so by its date alone it would fit 1950 as well; only its type
    // keeps it out.
    addName(1, 3002, 0);    // the birth name itself is left out
    addName(3, 0, 0);       // no period
    addName(3, 4711, 0);    // a date that is not there
    addName(3, 3001, 0);    // begins after 1950
    addName(5, 3000, 3001); // begins before 1950, ends after it
    addName(6, 3000, 0);    // begins before 1950, open end
    EXPECT_EQ(names.FindNameByDateOrder(L"1950", 1, dates, 1), 5);
    // Date 3001 serves two names: it now lets the fourth name begin before 1950, and it ends the
    // period of the fifth in 1945. The result changes accordingly.
    dates.GetLiveByID(3001)->SetDate(1945, 0, 0);
    EXPECT_EQ(names.FindNameByDateOrder(L"1950", 1, dates, 1), 3);
    // The earliest period begins in 1930, so nothing begins before 1920 and the search answers -1.
    EXPECT_EQ(names.FindNameByDateOrder(L"1920", 1, dates, 1), -1);
}

} // namespace
