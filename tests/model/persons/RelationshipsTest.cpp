/*
 * Checks how CRelationships stores its records and how they act on one another, first against a
 * scratch database file and then purely in memory. The table test builds its rows in SQL, loads
 * them, edits a few, saves and loads the file into a second collection, so each assertion after
 * the save depends on the steps before it. The in-memory tests need neither database nor fixture:
 * they fill a collection through a helper with fixed identifiers and look at flags, states and
 * copies.
 */
#include "model/persons/CRelationships.h"
#include "platform/core/Clock.h"
#include "platform/db/CDatabaseFamily.h"
#include "tests/support/ScratchDatabase.h"
#include "tests/model/GroupLoadSave.h"

#include <gtest/gtest.h>

namespace {

// The identifier is set by hand, so expectations can name it. Add takes the pointer, and the tests
// go on using the returned one without deleting it.
CRelationship* Make(CRelationships& group, int id, int type, int from, int to, int actual = 0) {
    auto* relationship = new CRelationship(0);
    relationship->m_nID = id;
    relationship->m_nRelationshipType = type;
    relationship->m_nIndividualFrom = from;
    relationship->m_nIndividualTo = to;
    relationship->m_bActual = actual;
    group.Add(relationship);
    return relationship;
}

class RelationshipsTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The identifier counter outlives a single test; without the reset the expected next
        // identifier 1004 would depend on which tests ran before.
        ResetRelationshipIDs();
        SetLocalNowForTesting({2024, 3, 1, 8, 0, 0});
    }
    void TearDown() override { SetClockForTesting({}); }

    // Declaration order matters: scratch is built from folder, and destruction runs in reverse, so
    // db goes first and the folder last.
    ScratchFolder folder;
    ScratchDatabase scratch{folder};
    CDatabaseFamily db;
};

TEST_F(RelationshipsTableTest, OlderTableRoundTrip) {
    // Without the actual column; NULLs; an identifier below 1000 and rows without key or type.
    ASSERT_TRUE(scratch.Execute(
        {"CREATE TABLE Relationships (relationship_id INTEGER PRIMARY KEY, relationship_type_id INTEGER, "
         "restriction_id INTEGER, individual_from_id INTEGER, individual_to_id INTEGER, relationship_to_id "
         "INTEGER, relationship_attr_id INTEGER, submitter_id INTEGER, source_id INTEGER, change_date "
         "DATETIME)",
         "INSERT INTO Relationships VALUES (5, 1, 1, 1000, 1001, 0, 0, 0, 0, NULL)",
         "INSERT INTO Relationships VALUES (1000, 1, 1, 1002, 1003, 0, 0, 0, 0, NULL)",
         "INSERT INTO Relationships VALUES (1001, 2, 1, 1004, NULL, 1000, 77, NULL, 0, NULL)",
         "INSERT INTO Relationships VALUES (1002, NULL, 1, 1004, 1005, 0, 0, 0, 0, NULL)",
         "INSERT INTO Relationships VALUES (1003, 3, NULL, 1004, 1005, 0, 0, 0, 0, NULL)",
         "CREATE TABLE Relationship_Types (relationship_type_id INTEGER, relationship_type TEXT, change_date "
         "TEXT)",
         "INSERT INTO Relationship_Types VALUES (2, 'Kind', NULL)",
         "INSERT INTO Relationship_Types VALUES (1, 'Familie', NULL)"}));
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CRelationships relationships;
    // Counts the five relationship rows as they stand in the table, including 1002, which the load
    // then drops for its missing type.
    EXPECT_EQ(relationships.GetRecordCount(&db), 5);
    ASSERT_TRUE(LoadAll(relationships, db));
    ASSERT_EQ(relationships.GetCount(), 4);
    EXPECT_EQ(relationships.GetTypeArray()->size(), 2u);
    // Four relationships plus two types.
    EXPECT_EQ(relationships.GetTotalCount(), 6);
    // Type 1 was inserted after type 2 yet comes first in the array, so the order is not that of
    // insertion.
    EXPECT_EQ(relationships.IndexOfType(1), 0);
    EXPECT_NE(relationships.GetByID(5, true), nullptr);
    CRelationship* link = relationships.GetByID(1001, true);
    EXPECT_EQ(link->m_nIndividualTo, 0);
    EXPECT_EQ(link->m_nRelationshipTo, 1000);
    EXPECT_EQ(link->m_nAttribute, 77);
    EXPECT_EQ(relationships.GetByID(1003, true)->m_nRestriction, 0);
    // The highest loaded identifier is 1003, so the next one drawn is 1004.
    EXPECT_EQ(CRelationship(1).m_nID, 1004); // not lowered by identifier 5

    CRelationship* partnership = relationships.GetByID(1000, true);
    relationships.SetActual(partnership, 1, 0);
    // SetActual leaves the state of the chosen record alone and marks only those that lose the
    // flag, so the caller has to mark this one for the save.
    partnership->SetState(STATE_CHANGED);
    relationships.GetByID(1003, true)->SetState(STATE_DELETED);
    ASSERT_TRUE(SaveAll(relationships, db));
    EXPECT_EQ(scratch.QueryValue("SELECT actual FROM Relationships WHERE relationship_id=1000"), "1");
    // Row 5 was never edited, yet it reads 0 and not NULL in the column that the table lacked
    // before.
    EXPECT_EQ(scratch.QueryValue("SELECT actual FROM Relationships WHERE relationship_id=5"), "0");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Relationships WHERE relationship_id=1003"), "0");

    CRelationships again;
    ASSERT_TRUE(LoadAll(again, db));
    EXPECT_EQ(again.GetCount(), 3);
    EXPECT_EQ(again.GetByID(1000, true)->m_bActual, 1);
    EXPECT_EQ(again.GetByID(1000, true)->m_bCurrent, 1);
    EXPECT_EQ(again.GetTypeName(2), L"Child");
}

TEST(RelationshipsCollectionTest, SetActualAndGetActualRelationship) {
    CRelationships group;
    CRelationship* ab = Make(group, 1000, 1, 1, 2);
    CRelationship* ac = Make(group, 1001, 1, 1, 3, 1);
    CRelationship* db = Make(group, 1002, 1, 4, 2, 1);
    CRelationship* childOfA = Make(group, 1003, 2, 1, 0, 1);
    EXPECT_EQ(group.GetActualRelationship(1, 1, 0), ac);
    ac->m_bActual = 0;
    EXPECT_EQ(group.GetActualRelationship(1, 1, 0), ab); // first in array order
    ac->m_bActual = 1;
    // Record ab joins 1 and 2. The flag goes from ac, which shares individual 1, and from db,
    // which shares individual 2; childOfA also starts at 1 but has type 2 and keeps its flag until
    // the last argument is 1.
    group.SetActual(ab, 1, 0);
    EXPECT_EQ(ab->m_bActual, 1);
    EXPECT_EQ(ab->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(ac->m_bActual, 0);
    EXPECT_EQ(ac->GetState(), STATE_CHANGED);
    EXPECT_EQ(db->m_bActual, 0);
    EXPECT_EQ(childOfA->m_bActual, 1);
    group.SetActual(ab, 1, 1);
    EXPECT_EQ(childOfA->m_bActual, 0);
}

TEST(RelationshipsCollectionTest, AddCopyAndApply) {
    CRelationships group;
    CRelationship* first = Make(group, 1000, 1, 1, 2);
    // Adding the same pointer twice must not list it twice.
    group.Add(first);
    EXPECT_EQ(group.GetCount(), 1);

    CRelationships::RelationshipArray copies;
    CRelationships::RelationshipArray source{first};
    Make(group, 1001, 2, 5, 0)->m_nRelationshipTo = 1000;
    // An entry already in the target shows that the copy replaces the contents: the size
    // afterwards is 1, not 2.
    copies.push_back(new CRelationship(0));
    EXPECT_EQ(group.CopyArrayFrom(source, copies), 1);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->m_nID, 1000);
    copies[0]->m_nIndividualTo = 9;
    copies[0]->ForceState(STATE_CHANGED);
    IFamilyGroup::ObjectArray edited(copies.begin(), copies.end());
    // The edited copy finds its original by identifier 1000; the values and the state go into the
    // existing object, so the pointer first stays valid.
    EXPECT_EQ(group.ApplyEditedArray(edited), 1);
    EXPECT_EQ(first->m_nIndividualTo, 9);
    EXPECT_EQ(first->GetState(), STATE_CHANGED);
    group.DeleteArrayItems(copies);
    EXPECT_TRUE(copies.empty());

    IFamilyGroup::ObjectArray collected;
    // Individual 5 appears only in 1001, but that record names 1000 in m_nRelationshipTo, so 1000
    // follows. Asking for individual 1 walks the same link backwards.
    group.CollectForObject(5, collected, 1);
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0]->m_nID, 1001);
    EXPECT_EQ(collected[1], first);
    collected.clear();
    group.CollectForObject(1, collected, 1);
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0], first);
    EXPECT_EQ(collected[1]->m_nID, 1001);
}

TEST(RelationshipsCollectionTest, RemoveAllKeepsSharedTypes) {
    // This type lives on the stack, so RemoveAll must drop it without freeing it. It is declared
    // before the group and therefore outlives it.
    CType shared(1, L"Family");
    shared.m_bSystemType = 1;
    CRelationships group;
    group.AddType(&shared);
    group.AddType(new CType(2, L"Child"));
    Make(group, 1000, 1, 1, 2);
    group.RemoveAll();
    EXPECT_EQ(group.GetCount(), 0);
    EXPECT_TRUE(group.GetTypeArray()->empty());
    EXPECT_EQ(shared.GetName(), L"Family");
}

} // namespace
