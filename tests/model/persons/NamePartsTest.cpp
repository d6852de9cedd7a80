/*
 * Checks the list of remembered name parts, where kind 1 is a word before the name, 2 a surname
 * prefix and 3 a suffix. Rows are read from a scratch database into a list reached through a
 * static call, shared reference words are merged in, new words are remembered, and a save writes
 * back the family's own changes. Expected counts build on one another, so the order of steps
 * within a test matters. The list tests at the end need no database.
 */
#include "model/persons/CNamesPrefixSuffix.h"
#include "platform/core/Clock.h"
#include "platform/db/CDatabaseFamily.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

namespace {

bool LoadParts(CDatabaseCommon& db, CNamesPrefixSuffix::ValueArray& list, int shared) {
    return CNamesPrefixSuffix::Load(&db, list, shared, {});
}

class NamePartsTest : public ::testing::Test {
protected:
    void SetUp() override { SetLocalNowForTesting({2024, 3, 1, 8, 0, 0}); }
    // The clock is set outside the fixture, so it is put back for the tests that follow.
    void TearDown() override { SetClockForTesting({}); }

    // The folder must be declared before the database placed in it. Destruction runs in reverse,
    // so db goes first, before the file and its folder.
    ScratchFolder folder;
    ScratchDatabase scratch{folder};
    CDatabaseFamily db;
};

TEST_F(NamePartsTest, LoadFiltersRowsAndSaveWritesOnlyTheFamilysOwnEntries) {
    ASSERT_TRUE(
        scratch.Execute({"CREATE TABLE Names_Prefix_Suffix (id INTEGER, type_id INTEGER, value STRING(255), "
                         "change_date DATETIME)",
                         "INSERT INTO Names_Prefix_Suffix VALUES (0, 1, 'Zero', NULL)",
                         "INSERT INTO Names_Prefix_Suffix VALUES (1500, NULL, 'NoKind', NULL)",
                         "INSERT INTO Names_Prefix_Suffix VALUES (1501, 2, NULL, NULL)",
                         "INSERT INTO Names_Prefix_Suffix VALUES (12, 1, 'Mag.', NULL)",
                         "INSERT INTO Names_Prefix_Suffix VALUES (4000, 2, 'zu', NULL)",
                         "INSERT INTO Names_Prefix_Suffix VALUES (4000, 3, 'III.', NULL)"}));
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    // The reference words, owned elsewhere and outliving the family's list.
    CValue dr(2, 1, L"Dr.");
    CValue von(4, 2, L"von");
    dr.m_bSystemType = 1;
    von.m_bSystemType = 1;
    CNamesPrefixSuffix parts;
    EXPECT_FALSE(parts.Load(&db, {}));
    // Counts raw rows, including the three that loading drops: identifier 0, the NULL kind and the
    // NULL value. That leaves 12 and the two entries with identifier 4000.
    EXPECT_EQ(parts.GetRecordCount(&db), 6);
    ASSERT_TRUE(LoadParts(db, CNamesPrefixSuffix::GetValues(), 0));
    ASSERT_EQ(parts.GetCount(), 3);

    parts.MergeValues({&dr, &von});
    ASSERT_EQ(parts.GetCount(), 5);

    // Words already known (in any letter case) are not remembered again.
    parts.AddNameParts(L"DR.", L"", nullptr);
    EXPECT_EQ(parts.GetCount(), 5);
    // A remembered word never takes the identifier of a stored one.
    parts.AddNameParts(L"Prof.", L"van", L"jr.");
    ASSERT_EQ(parts.GetCount(), 8);
    // Three loaded and two merged entries fill positions 0 to 4, so the remembered words start at
    // 5.
    for (int i = 5; i < 8; ++i) {
        EXPECT_GT(parts.GetAt(i)->m_nID, 4000);
        EXPECT_EQ(parts.GetAt(i)->GetState(), STATE_NEW);
    }
    // Changes to stored entries: one below 1000 and one shared are never written.
    parts.GetAt(0)->SetState(STATE_CHANGED); // id 12
    dr.ForceState(STATE_CHANGED);
    parts.GetAt(2)->SetState(STATE_DELETED); // 4000 of kind 3
    ASSERT_TRUE(parts.Save(&db, {}));
    // Only the deleted entry leaves the list, 8 - 1 = 7. Entry 12 was skipped by the save and
    // therefore stays marked as changed.
    EXPECT_EQ(parts.GetCount(), 7);
    EXPECT_EQ(parts.GetAt(0)->GetState(), STATE_CHANGED);
    // Six rows, plus three remembered words, minus the deleted suffix, make 8.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Names_Prefix_Suffix"), "8");
    // Two rows shared identifier 4000, so the delete has to match the kind as well; by identifier
    // alone "zu" would be lost too.
    EXPECT_EQ(scratch.QueryValue("SELECT value FROM Names_Prefix_Suffix WHERE id=4000"), "zu");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Names_Prefix_Suffix WHERE value IN ('Dr.','von')"),
              "0");
    EXPECT_EQ(
        scratch.QueryValue("SELECT count(*) FROM Names_Prefix_Suffix WHERE value IN ('Prof.','van','jr.')"),
        "3");

    // Deleted entries are found (and so not remembered again) but not offered.
    parts.GetAt(1)->ForceState(STATE_DELETED); // "zu"
    parts.AddNameParts(nullptr, L"ZU", nullptr);
    EXPECT_EQ(parts.GetCount(), 7);
    CNamesPrefixSuffix::ValueArray kind2;
    parts.GetValuesOfKind(NAME_PART_SURNAME_PREFIX, kind2);
    ASSERT_EQ(kind2.size(), 2u);
    EXPECT_EQ(kind2[0], &von);
    EXPECT_EQ(kind2[1]->GetName(), L"van");
    parts.RemoveAll();
    EXPECT_EQ(parts.GetCount(), 7);
    // The remaining entry 4000 is "zu", which is marked deleted, so this lookup does not return
    // it.
    EXPECT_EQ(parts.GetByID(4000, false), nullptr);
}

TEST_F(NamePartsTest, MissingTableIsCreatedBySave) {
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CNamesPrefixSuffix parts;
    // A missing table is no error for the load; it gives an empty list.
    ASSERT_TRUE(LoadParts(db, CNamesPrefixSuffix::GetValues(), 0));
    EXPECT_EQ(parts.GetCount(), 0);
    parts.AddNameParts(L"Dr.", nullptr, nullptr);
    ASSERT_TRUE(parts.Save(&db, {}));
    EXPECT_EQ(scratch.QueryValue("SELECT type_id || ' ' || value FROM Names_Prefix_Suffix"), "1 Dr.");
    EXPECT_EQ(parts.GetAt(0)->GetState(), STATE_UNCHANGED);
}

TEST(NamePartsListTest, MergeReplacesOnlyTheSameKind) {
    CValue sameKind(7, 1, L"Prof. (reference)");
    CValue otherKind(7, 3, L"sen.");
    sameKind.m_bSystemType = 1;
    otherKind.m_bSystemType = 1;
    CNamesPrefixSuffix parts;
    parts.Add(new CValue(7, 1, L"Prof."));
    parts.MergeValues({&otherKind});
    EXPECT_EQ(parts.GetCount(), 2);
    parts.MergeValues({&sameKind});
    // The replacement takes the old entry's place in the count but not its position: the old one
    // is removed and the new one goes to the end.
    ASSERT_EQ(parts.GetCount(), 2);
    EXPECT_EQ(parts.GetAt(0), &otherKind);
    EXPECT_EQ(parts.GetAt(1), &sameKind);
}

TEST(NamePartsListTest, SynchronizeObjectAppendsCopiesOfNewEntries) {
    CNamesPrefixSuffix parts;
    CValue fresh(1200, 2, L"zur");
    fresh.ForceState(STATE_NEW);
    CValue unchanged(1201, 2, L"vom");
    parts.SynchronizeObject(&fresh);
    parts.SynchronizeObject(&unchanged);
    // There is no check for duplicates: the second call appends another copy of 1200, while the
    // unchanged 1201 was ignored. The copies start as unchanged, whatever the state of the source.
    parts.SynchronizeObject(&fresh);
    ASSERT_EQ(parts.GetCount(), 2);
    EXPECT_EQ(parts.GetAt(0)->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(static_cast<CValue*>(parts.GetAt(1))->m_nValue, 2);
    EXPECT_EQ(parts.RemoveByID(1200), 1);
    EXPECT_THROW(parts.RemoveAt(3), std::out_of_range);
}

} // namespace
