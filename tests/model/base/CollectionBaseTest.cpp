/*
 * Drives a small record type and its collection through loading, saving, merging and removal,
 * mostly against a scratch SQLite file. Rows written by raw SQL go through Load into records, the
 * tests set record states, and Save carries the result back; the file is then queried directly, so
 * that an error in the collection cannot hide itself. The state decides what a save does: new and
 * changed records are written, deleted ones lose their row, and unchanged ones are passed over.
 * The fixture pins the clock, which makes the change dates stamped by a save predictable. The
 * operations tests at the end work in memory only.
 */
#include "model/base/CLiveIds.h"
#include "model/base/CSaveTransaction.h"
#include "model/base/TFamilyGroup.h"
#include "platform/core/Clock.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/db/CRowColumns.h"
#include "platform/text/TextFields.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchDatabase.h"
#include "tests/model/GroupLoadSave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A record with one number, one text and an optional column, to try the collection patterns.
class CThing : public IFamilyObject {
public:
    // The argument is ignored; Load and MakeThing set the identifier themselves afterwards.
    explicit CThing(int /*takeNewID*/ = 0) {}
    // The record owns its text. A virtual call in a destructor runs this class's own version,
    // which is the one that knows m_pszText.
    ~CThing() override { FreeStrings(); }
    void Clear() override {}
    void SetID(int id) override { m_nID = id; }
    // The cast is unchecked, so other must be a CThing. The text goes through CopyStringField
    // instead of a pointer assignment because each record frees its own text, and a shared pointer
    // would be freed twice.
    void CopyFrom(const IFamilyObject* other) override {
        const auto* thing = static_cast<const CThing*>(other);
        m_nID = thing->m_nID;
        m_nValue = thing->m_nValue;
        m_nExtra = thing->m_nExtra;
        CopyStringField(thing->m_pszText, &m_pszText);
        // SetState applies the transition rules, so the source's state is a request and not a
        // plain assignment: a deleted target copied from a changed record becomes changed.
        SetState(thing->GetState());
    }
    void FreeStrings() override { FreeStringField(&m_pszText); }

    int m_nValue = 0;
    int m_nExtra = 0;
    // Null stands for no text. A NULL column loads as null, and Save passes null on as an empty
    // string.
    wchar_t* m_pszText = nullptr;
};

// Binds the shared load, save and merge patterns to the Things table. The base class walks rows
// and records; the callbacks here only turn one row into a record and one record into a row.
class CThings : public TFamilyGroup<CThing> {
public:
    ~CThings() override { RemoveAll(); }
    // Returns false without a database, but a missing table counts as a successful load of no
    // records. The first callback must run before any row is read, since it sets hasExtra for the
    // second one.
    bool Load(CDatabaseCommon* database, const Progress& progress) override {
        if (!database)
            return false;
        bool hasExtra = false;
        return LoadRows(
            database, "Things", progress, [&](CADORecordset& cursor) { hasExtra = cursor.HasField("extra"); },
            [&](CADORecordset& cursor) {
                int id = 0;
                // A row without a usable identifier is skipped, because GetByID never finds
                // identifier 0.
                if (!cursor.GetFieldInt("thing_id", id) || id == 0)
                    return;
                auto* thing = new CThing;
                thing->SetID(id);
                // The result is not checked: a NULL column leaves the field at its initial 0, as
                // row 1001 of the old table shows.
                cursor.GetFieldInt("value", thing->m_nValue);
                // An older table lacks this column; the field then keeps its 0.
                if (hasExtra)
                    cursor.GetFieldInt("extra", thing->m_nExtra);
                std::wstring text;
                cursor.GetFieldString("text", text);
                SetStringField(text, &thing->m_pszText);
                thing->m_dtChange = CChangeDate::Read(cursor, "change_date");
                Add(thing);
            });
    }
    // The CREATE TABLE text serves a database without the table, and the list after it names the
    // column added to an older one. The callback does not set change_date, because the shared save
    // stamps written records with the current time. The chain of && stops at the first field that
    // cannot be set and hands false back to SaveRows.
    bool Save(CDatabaseCommon* database, const Progress& progress) override {
        return SaveRows(
            database, "Things",
            "CREATE TABLE [Things] ([thing_id] INTEGER PRIMARY KEY, [value] INTEGER, [text] STRING(50), "
            "[extra] INTEGER, [change_date] DATETIME)",
            {{"extra", "INTEGER", ""}}, progress, "thing_id", [](CRowColumns& cursor, IFamilyObject& record) {
                auto& thing = static_cast<CThing&>(record);
                return cursor.SetFieldInt("thing_id", thing.m_nID) &&
                       cursor.SetFieldInt("value", thing.m_nValue) &&
                       cursor.SetFieldString("text", thing.m_pszText ? thing.m_pszText : L"") &&
                       cursor.SetFieldInt("extra", thing.m_nExtra);
            });
    }
    void SynchronizeFrom(IFamilyGroup* other) override { MergeRecords(other, false); }
    // A missing table counts as 0 rows.
    int GetRecordCount(CDatabaseCommon* database) override { return CountRows(database, "Things"); }

    using IFamilyGroup::RebuildIndexMap;
    // Lets the tests compare the positions stored in the map with the real places of the records.
    IndexMap& Map() { return m_mapIDs; }
};

CThing* MakeThing(int id, int value, const wchar_t* text, int state) {
    auto* thing = new CThing;
    thing->m_nID = id;
    thing->m_nValue = value;
    CopyStringField(text, &thing->m_pszText);
    // ForceState bypasses the transition rules, so a test can start a record in exactly the state
    // it asks for.
    thing->ForceState(state);
    return thing;
}

class CollectionBaseTest : public ::testing::Test {
protected:
    // Saves in these tests stamp 2024-05-17 10:30:00, which LoadChangeSaveReload looks for in the
    // file.
    void SetUp() override { SetLocalNowForTesting({2024, 5, 17, 10, 30, 0}); }
    // Takes the pinned time away again, so that it does not leak into tests that run later in the
    // same process.
    void TearDown() override { SetClockForTesting({}); }

    // A failed ASSERT ends only this helper, not the test that called it.
    void OpenWithOldTable() {
        // An older table: no "extra" column, one NULL text and one NULL value.
        ASSERT_TRUE(scratch.Execute({"CREATE TABLE Things (thing_id INTEGER PRIMARY KEY, value INTEGER, "
                                     "text TEXT, change_date TEXT)",
                                     "INSERT INTO Things VALUES (1000, 5, 'five', '2001-02-03 04:05:06')",
                                     "INSERT INTO Things VALUES (1001, NULL, NULL, NULL)",
                                     "INSERT INTO Things VALUES (1002, 7, 'seven', NULL)"}));
        ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    }

    // The order matters: scratch is built from folder, and destruction runs backwards, so db goes
    // before the scratch database and the folder under it.
    ScratchFolder folder;
    ScratchDatabase scratch{folder};
    CDatabaseFamily db;
};

// Takes one record through each path of a save: 1000 is changed, 1001 left alone, 1002 deleted,
// 1003 new, and 1004 deleted before it ever had a row.
TEST_F(CollectionBaseTest, LoadChangeSaveReload) {
    OpenWithOldTable();
    CThings things;
    ASSERT_TRUE(LoadAll(things, db));
    ASSERT_EQ(things.GetCount(), 3);
    EXPECT_EQ(things.GetByID(1000, true)->m_dtChange.m_status, CChangeDate::valid);
    EXPECT_EQ(things.GetByID(1001, true)->m_nValue, 0);
    EXPECT_EQ(things.GetByID(1001, true)->m_pszText, nullptr);
    EXPECT_TRUE(things.GetByID(1001, true)->m_dtChange.IsNull());

    things.GetByID(1000, true)->m_nExtra = 42;
    things.GetByID(1000, true)->SetState(STATE_CHANGED);
    things.GetByID(1002, true)->SetState(STATE_DELETED);
    things.Add(MakeThing(1003, 3, L"", STATE_NEW));
    things.Add(MakeThing(1004, 4, L"gone", STATE_DELETED)); // added and deleted before a save
    ASSERT_TRUE(SaveAll(things, db));

    // Three loaded and two added make five; 1002 and 1004 leave with the save, so three stay.
    EXPECT_EQ(things.GetCount(), 3);
    EXPECT_EQ(things.GetByID(1002, false), nullptr);
    EXPECT_EQ(things.GetByID(1004, false), nullptr);
    for (int i = 0; i < things.GetCount(); ++i)
        EXPECT_EQ(things.GetAt(i)->GetState(), STATE_UNCHANGED);
    // The stamp reaches the record in memory as well as the row.
    EXPECT_EQ(things.GetByID(1003, true)->m_dtChange.m_status, CChangeDate::valid);
    // The missing column was added, 0 in the rows that were not written.
    EXPECT_EQ(scratch.QueryValue("SELECT extra FROM Things WHERE thing_id=1000"), "42");
    EXPECT_EQ(scratch.QueryValue("SELECT extra FROM Things WHERE thing_id=1001"), "0");
    // An empty text is stored as NULL. quote() turns NULL into the word NULL, which tells it apart
    // from an empty string.
    EXPECT_EQ(scratch.QueryValue("SELECT quote(text) FROM Things WHERE thing_id=1003"), "NULL");
    EXPECT_EQ(scratch.QueryValue("SELECT change_date FROM Things WHERE thing_id=1003"),
              "2024-05-17 10:30:00");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Things"), "3");

    // A second collection starts with no records, so what it holds can only have come from the
    // file.
    CThings again;
    ASSERT_TRUE(LoadAll(again, db));
    ASSERT_EQ(again.GetCount(), 3);
    EXPECT_EQ(again.GetByID(1000, true)->m_nExtra, 42);
    EXPECT_EQ(again.GetByID(1003, true)->m_nValue, 3);
}

TEST_F(CollectionBaseTest, MissingTableLoadsNothingAndSaveCreatesIt) {
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CThings things;
    EXPECT_TRUE(LoadAll(things, db));
    // No table has been made yet; the load above did not create one.
    EXPECT_EQ(things.GetRecordCount(&db), 0);
    things.Add(MakeThing(1000, 1, L"one", STATE_NEW));
    EXPECT_TRUE(SaveAll(things, db));
    EXPECT_EQ(scratch.QueryValue("SELECT text FROM Things"), "one");
    EXPECT_FALSE(things.Load(nullptr, {}));
    EXPECT_FALSE(things.Save(nullptr, {}));
}

TEST_F(CollectionBaseTest, EmptyTableKeepsCursorForTheSave) {
    ASSERT_TRUE(
        scratch.Execute("CREATE TABLE Things (thing_id INTEGER PRIMARY KEY, value INTEGER, text TEXT, "
                        "extra INTEGER, change_date TEXT)"));
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CThings things;
    ASSERT_TRUE(LoadAll(things, db));
    // The cursor from loading an empty table is still held here, and the save below has let go of
    // it by the time it returns.
    EXPECT_NE(things.GetRecordset(), nullptr);
    things.Add(MakeThing(1000, 1, L"one", STATE_NEW));
    ASSERT_TRUE(SaveAll(things, db));
    EXPECT_EQ(things.GetRecordset(), nullptr);
    EXPECT_EQ(scratch.QueryValue("SELECT value FROM Things"), "1");
}

// A table without rows (the first save of an imported family) is written without asking it for
// each record's row; the rows must still come out as the row-by-row look-up makes them.
TEST_F(CollectionBaseTest, FirstSaveIntoAnEmptyTableWritesEveryRowOnce) {
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CThings things;
    things.Add(MakeThing(1000, 1, L"first", STATE_NEW));
    things.Add(MakeThing(1001, 2, L"gone", STATE_DELETED));
    // Marked changed although no row exists yet: the save has to insert it instead of expecting a
    // row to update.
    things.Add(MakeThing(1002, 3, L"changed", STATE_CHANGED));
    // A second record of an identifier takes the row the first one made.
    things.Add(MakeThing(1000, 4, L"second", STATE_NEW));
    ASSERT_TRUE(SaveAll(things, db));
    // Four records make two rows: both records of 1000 share one, 1002 has its own, and 1001 gets
    // none.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Things"), "2");
    // Joining both columns shows in one value that the number and the text come from the same,
    // later record: 4 and "second".
    EXPECT_EQ(scratch.QueryValue("SELECT value || text FROM Things WHERE thing_id=1000"), "4second");
    EXPECT_EQ(scratch.QueryValue("SELECT text FROM Things WHERE thing_id=1002"), "changed");
    // Only 1001 leaves. Both records of 1000 stay in the collection although they share a row, so
    // 4 - 1 = 3.
    EXPECT_EQ(things.GetCount(), 3) << "the deleted record without a row leaves";

    // The next save finds the rows.
    things.GetByID(1002, true)->m_nValue = 30;
    // The first save left this record unchanged, so without a new state the next save would pass
    // over the edited value.
    things.GetByID(1002, true)->SetState(STATE_CHANGED);
    things.Add(MakeThing(1003, 5, L"new", STATE_NEW));
    ASSERT_TRUE(SaveAll(things, db));
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Things"), "3");
    EXPECT_EQ(scratch.QueryValue("SELECT value FROM Things WHERE thing_id=1002"), "30");
}

TEST_F(CollectionBaseTest, FirstSaveOfManyRecordsFindsEveryRepeatedIdentifier) {
    // The rows added to an empty table are found again by their identifiers alone: a second
    // record of each of many identifiers, far apart, takes the row of the first.
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CThings things;
    std::vector<int> ids;
    // The identifiers run from 7919 to 2375700 in steps of 7919, so no two are neighbours.
    for (int i = 1; i <= 300; ++i)
        ids.push_back(i * 7919);
    // Identifiers no family hands out are still told apart.
    ids.push_back(-7);
    // This is 1073741827, far beyond the others; with -7 the list holds 302 identifiers.
    ids.push_back((1 << 30) + 3);
    for (const int id : ids)
        things.Add(MakeThing(id, 1, L"first", STATE_NEW));
    // The repeats start only after every identifier has been added once, so each must be found
    // among all 302 and not just next to its first record.
    for (const int id : ids)
        things.Add(MakeThing(id, 2, L"second", STATE_NEW));
    ASSERT_TRUE(SaveAll(things, db));
    // 604 records must give 302 rows. A repeat that was not recognised would show up as an extra
    // row or a refused insert.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Things"), std::to_string(ids.size()));
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Things WHERE text='second'"), std::to_string(ids.size()));
}

TEST_F(CollectionBaseTest, RowThatCannotBeWrittenKeepsEveryStateAndReportsFailure) {
    OpenWithOldTable();
    // In SQLite, RAISE(ABORT) undoes only the failing statement. Rows and columns already changed
    // in the same save must therefore be taken back by the save itself, which is what the checks
    // below look for.
    ASSERT_TRUE(scratch.Execute("CREATE TRIGGER refuse BEFORE INSERT ON Things WHEN NEW.thing_id = 1004 "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    CThings things;
    ASSERT_TRUE(LoadAll(things, db));
    things.GetByID(1000, true)->m_nValue = 99;
    things.GetByID(1000, true)->SetState(STATE_CHANGED);
    things.GetByID(1001, true)->SetState(STATE_DELETED);
    things.Add(MakeThing(1004, 4, L"refused", STATE_NEW));
    EXPECT_FALSE(SaveAll(things, db));
    EXPECT_EQ(things.GetByID(1000, true)->GetState(), STATE_CHANGED);
    // Looked up with false, because true would hide a deleted record.
    EXPECT_EQ(things.GetByID(1001, false)->GetState(), STATE_DELETED);
    EXPECT_EQ(things.GetByID(1004, true)->GetState(), STATE_NEW);
    // Nothing of the save reached the file, not even the added column.
    EXPECT_EQ(scratch.QueryValue("SELECT value FROM Things WHERE thing_id=1000"), "5");
    // The row of 1001 is still there although the record was marked deleted, so a later save can
    // try again.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Things"), "3");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM pragma_table_info('Things') WHERE name='extra'"), "0");
}

// Inside an outer transaction a successful save does not yet settle the records. Their states
// change and deleted ones leave only at Commit, since a rollback would otherwise leave records
// marked as saved whose rows were never kept.
TEST_F(CollectionBaseTest, FamilyTransactionDefersStatesUntilCommit) {
    OpenWithOldTable();
    CThings things;
    ASSERT_TRUE(LoadAll(things, db));
    things.GetByID(1000, true)->SetState(STATE_CHANGED);
    things.GetByID(1002, true)->SetState(STATE_DELETED);
    {
        CSaveTransaction save(db);
        ASSERT_TRUE(save.IsActive());
        ASSERT_TRUE(SaveAll(things, db));
        EXPECT_EQ(things.GetByID(1000, true)->GetState(), STATE_CHANGED);
        EXPECT_NE(things.GetByID(1002, false), nullptr);
        // Not committed: rolled back, states as they were.
    }
    EXPECT_EQ(things.GetByID(1000, true)->GetState(), STATE_CHANGED);
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Things"), "3");
    {
        // This second save has work to do only because the rollback left 1000 changed and 1002
        // deleted.
        CSaveTransaction save(db);
        ASSERT_TRUE(SaveAll(things, db));
        ASSERT_TRUE(save.Commit());
    }
    EXPECT_EQ(things.GetByID(1000, true)->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(things.GetByID(1002, false), nullptr);
    // Three loaded less the deleted 1002.
    EXPECT_EQ(things.GetCount(), 2);
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Things"), "2");
}

// The counter counts every record; the window is shown each written record and, at once, each
// stretch of unchanged ones before it (a save of one change among many records is not a pass of
// the window over all of them).
TEST_F(CollectionBaseTest, SaveStepsProgressForEveryRecord) {
    OpenWithOldTable();
    RecordingUserInterface ui;
    CThings things;
    ASSERT_TRUE(LoadAll(things, db));
    auto wait = ui.CreateWaitWindow();
    int counter = 0;
    ASSERT_TRUE(things.Save(&db, {wait.get(), &counter, 3}));
    EXPECT_EQ(counter, 3);
    // Nothing needed writing, so the three records form one unchanged stretch, shown once at its
    // end.
    EXPECT_EQ(ui.waits.at(0).positions, (std::vector<int>{3}));

    things.GetByID(1001, true)->SetState(STATE_CHANGED);
    // The counter belongs to the caller and a save adds to it; without the reset it would go on
    // from 3.
    counter = 0;
    ASSERT_TRUE(things.Save(&db, {wait.get(), &counter, 3}));
    EXPECT_EQ(counter, 3);
    // The leading 3 is left from the first save. In the second, unchanged 1000 and written 1001
    // are shown together at 2, and the unchanged 1002 after them at 3.
    EXPECT_EQ(ui.waits.at(0).positions, (std::vector<int>{3, 2, 3}));
}

TEST(CollectionOperationsTest, RemovalRenumbersTheMap) {
    CThings things;
    for (int i = 0; i < 5; ++i)
        things.Add(MakeThing(1000 + i, i, nullptr, STATE_UNCHANGED));
    // The removal functions return the number of records left, here 5 - 1 = 4. The map must
    // follow: 1003 moves from 3 to 2 and 1004 from 4 to 3, while 1000 and 1001 keep their places.
    EXPECT_EQ(things.RemoveAt(2), 4);
    EXPECT_EQ(things.Map().Find(1000), 0);
    EXPECT_EQ(things.Map().Find(1001), 1);
    EXPECT_EQ(things.Map().Find(1003), 2);
    EXPECT_EQ(things.Map().Find(1004), 3);
    EXPECT_FALSE(things.Map().Contains(1002));
    EXPECT_EQ(things.Remove(things.GetByID(1000, true)), 3);
    // An unknown identifier removes nothing and returns the unchanged count.
    EXPECT_EQ(things.RemoveByID(4711), 3);
    EXPECT_EQ(things.RemoveByID(1004), 2);
    EXPECT_EQ(things.GetByID(1003, true)->m_nValue, 3);
    // Two records are left, so index 2 is just past the end. RemoveAt throws there, whereas GetAt
    // below answers null.
    EXPECT_THROW(things.RemoveAt(2), std::out_of_range);
    EXPECT_EQ(things.GetAt(-1), nullptr);
    EXPECT_EQ(things.GetAt(2), nullptr);
}

TEST(CollectionOperationsTest, IdentifierZeroIsNeverFound) {
    CThings things;
    things.Add(MakeThing(0, 1, nullptr, STATE_UNCHANGED));
    EXPECT_EQ(things.GetByID(0, false), nullptr);
    things.Add(MakeThing(1000, 1, nullptr, STATE_DELETED));
    // With true the look-up hides deleted records; with false it returns them.
    EXPECT_EQ(things.GetByID(1000, true), nullptr);
    EXPECT_NE(things.GetByID(1000, false), nullptr);
}

// The live identifiers taken in one walk answer as the look-up does: deleted records, an
// identifier held twice (the later record is the one found), zero, negative and far identifiers.
TEST(CollectionOperationsTest, LiveIdentifiersAnswerAsTheLookUp) {
    CThings things;
    things.Add(MakeThing(0, 1, nullptr, STATE_UNCHANGED));
    things.Add(MakeThing(1000, 1, nullptr, STATE_UNCHANGED));
    things.Add(MakeThing(1001, 1, nullptr, STATE_DELETED));
    things.Add(MakeThing(1002, 1, nullptr, STATE_UNCHANGED));
    things.Add(MakeThing(1002, 1, nullptr, STATE_DELETED)); // found in place of the live one
    things.Add(MakeThing(1003, 1, nullptr, STATE_DELETED));
    things.Add(MakeThing(1003, 1, nullptr, STATE_CHANGED)); // found in place of the deleted one
    things.Add(MakeThing(-7, 1, nullptr, STATE_NEW));
    things.Add(MakeThing(2147483000, 1, nullptr, STATE_UNCHANGED));
    // Built only after the last Add, so that it sees the same records as the look-up it is
    // compared with.
    const CLiveIds live(things);
    // Besides the identifiers held, this asks for 1004, -8 and 2147483001, neighbours of held ones
    // that were never added.
    for (int id : {0, 1000, 1001, 1002, 1003, 1004, -7, -8, 2147483000, 2147483001}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(live.Has(id), things.GetByID(id, true) != nullptr);
    }
    // Fixes the two repeated identifiers outright, since the loop above would also pass if both
    // sides were wrong in the same way.
    EXPECT_TRUE(live.Has(1003));
    EXPECT_FALSE(live.Has(1002));
}

TEST(CollectionOperationsTest, MergeCases) {
    CThings family;
    family.Add(MakeThing(1000, 1, L"a", STATE_UNCHANGED));
    family.Add(MakeThing(1001, 2, L"b", STATE_DELETED));
    family.Add(MakeThing(1002, 3, L"c", STATE_UNCHANGED));
    CThings edited;
    edited.Add(MakeThing(1000, 10, L"A", STATE_CHANGED));
    edited.Add(MakeThing(1001, 20, L"B", STATE_CHANGED));   // revives the deleted one in place
    edited.Add(MakeThing(1002, 30, L"C", STATE_UNCHANGED)); // unchanged copies are not merged
    edited.Add(MakeThing(1003, 40, L"D", STATE_NEW));
    edited.Add(MakeThing(1004, 50, L"E", STATE_DELETED)); // deleted without counterpart: nothing
    // Each edited record meets a different case: changed over unchanged, changed over deleted,
    // unchanged, new, and deleted without a counterpart.
    family.SynchronizeFrom(&edited);
    // The three family records plus the new 1003.
    ASSERT_EQ(family.GetCount(), 4);
    EXPECT_EQ(family.GetByID(1000, true)->m_nValue, 10);
    EXPECT_EQ(family.GetByID(1000, true)->GetState(), STATE_CHANGED);
    // Read by position to show that the revived record kept its place and was not appended as a
    // second 1001.
    EXPECT_EQ(family.GetAt(1)->m_nValue, 20);
    EXPECT_EQ(family.GetAt(1)->GetState(), STATE_CHANGED);
    EXPECT_EQ(family.GetByID(1001, true), family.GetAt(1));
    // Still 3 and not 30, as the edited copy was never marked changed.
    EXPECT_EQ(family.GetByID(1002, true)->m_nValue, 3);
    EXPECT_EQ(family.GetByID(1003, true)->GetState(), STATE_NEW);
    EXPECT_EQ(family.GetByID(1004, false), nullptr);
}

} // namespace
