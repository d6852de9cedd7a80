/*
 * Checks witnesses as single records and as a collection: loading and saving, look-ups, marking by
 * what a witness refers to, and copying. The database tests write rows with SQL, load them, change
 * states in memory and save, then compare the table with the collection. The states steer the
 * save: deleted witnesses lose their rows, while changed and new ones are written. The look-up and
 * marking tests never save, so witnesses marked deleted stay in the collection and show which
 * searches pass over them.
 */
#include "model/attachments/CWitnesses.h"
#include "model/persons/CPerson.h"
#include "tests/model/attachments/ScratchFamily.h"

#include <gtest/gtest.h>

namespace {

// Hands the new witness to the collection and returns the same pointer for the test to use. That
// pointer must not be used once a save or DeleteForObject has dropped the witness from the
// collection.
CWitness* NewWitness(CWitnesses& witnesses, int eventID, int gender = 1) {
    auto* witness = new CWitness(1);
    witness->SetObject(OBJECT_EVENT, eventID);
    witness->m_nGender = gender;
    witness->ForceState(STATE_NEW);
    witnesses.Add(witness);
    return witness;
}

class WitnessesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter is not part of a collection, so without the reset the identifiers would
        // depend on the tests run before.
        ResetWitnessIDs();
        ASSERT_TRUE(family.Open());
    }
    ScratchFamily family;
};

TEST_F(WitnessesTest, RoundTripWithKindCodesAndDefaults) {
    // The rows name no columns, so their values must follow the order of the table's columns. The
    // second row has no owner (0, 0) and NULL for its gender and dates.
    ASSERT_TRUE(family.database.Execute({
        "INSERT INTO Witnesses VALUES (1000, 2345, 3, 1100, 2, 1200, 1201, 1300, 1002, NULL)",
        "INSERT INTO Witnesses VALUES (1001, 0, 0, 1101, NULL, NULL, NULL, 0, 0, NULL)",
    }));
    CWitnesses witnesses;
    ASSERT_TRUE(LoadCollection(witnesses, family.db));
    ASSERT_EQ(witnesses.GetCount(), 2);
    CWitness* attached = witnesses.GetByID(1000, true);
    CWitness* alone = witnesses.GetByID(1001, true);
    // The code follows from the owner: Z for the witness attached to an object, E for the one
    // standing alone.
    EXPECT_EQ(attached->GetKindCode(), L"Z");
    EXPECT_EQ(alone->GetKindCode(), L"E");
    // A NULL gender loads as 3.
    EXPECT_EQ(alone->m_nGender, 3);
    EXPECT_EQ(attached->m_nDate2ID, 1201);
    EXPECT_EQ(attached->m_nAddressID, 1300);
    EXPECT_EQ(attached->m_nSubmitterID, 1002);
    EXPECT_EQ(attached->GetState(), STATE_UNCHANGED);

    // A pending person goes with its witness (the sanitizer would see it left behind).
    attached->m_pPerson = std::make_unique<CPerson>(0);
    attached->SetState(STATE_DELETED);
    alone->m_nGender = 2;
    alone->SetState(STATE_CHANGED);
    CWitness* added = NewWitness(witnesses, 1150);
    added->m_nDate1ID = 1210;
    ASSERT_TRUE(SaveCollection(witnesses, family.db));
    // Two loaded, one deleted and one added leave two.
    EXPECT_EQ(witnesses.GetCount(), 2);
    // In SQL, joining NULL to a text gives NULL, and group_concat would then skip the row, hence
    // the ifnull. The result 1001:2:0 shows that the date loaded from NULL is written back as 0.
    EXPECT_EQ(family.database.QueryValue("SELECT group_concat(witness_id || ':' || gender_id || ':' || "
                                         "ifnull(date1_id, '-')) FROM Witnesses"),
              "1001:2:0,1002:1:1210");
    EXPECT_EQ(witnesses.GetByID(1001, true)->GetState(), STATE_UNCHANGED);
}

// Builds its own narrower table instead of using the fixture, to show that loading and saving
// adapt to the columns present.
TEST(WitnessesTableTest, TableWithoutDateColumns) {
    ScratchFolder folder;
    ScratchDatabase scratch(folder);
    ASSERT_TRUE(
        scratch.Execute({"CREATE TABLE Witnesses (witness_id INTEGER, referenced_object_id "
                         "INTEGER, referenced_object_type_id INTEGER, name_id INTEGER, gender_id INTEGER, "
                         "address_id INTEGER, submitter_id INTEGER, change_date DATETIME)",
                         "INSERT INTO Witnesses VALUES (1000, 1100, 3, 1, 1, 0, 0, NULL)",
                         "INSERT INTO Witnesses VALUES (NULL, 1100, 3, 1, 1, 0, 0, NULL)"}));
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CWitnesses witnesses;
    ASSERT_TRUE(LoadCollection(witnesses, db));
    ASSERT_EQ(witnesses.GetCount(), 1); // a row without identifier makes no witness
    CWitness* witness = witnesses.GetByID(1000, true);
    EXPECT_EQ(witness->m_nDate1ID, 0);
    witness->m_nDate1ID = 77; // kept in memory, nowhere to store
    witness->SetState(STATE_CHANGED);
    ASSERT_TRUE(SaveCollection(witnesses, db));
    // The save succeeds and leaves the table's columns as they were, without adding date1_id.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM pragma_table_info('Witnesses') WHERE name='date1_id'"),
              "0");
}

TEST_F(WitnessesTest, LookUps) {
    CWitnesses witnesses;
    CWitness* male = NewWitness(witnesses, 1100, 1);
    male->SetSurname(L"Berg");
    male->SetGivenNames(L"Anna Maria");
    male->SetDateText(L"01.02.1900");
    male->SetPlaceText(L"Bremen");
    CWitness* female = NewWitness(witnesses, 1100, 2);
    female->SetSurname(L"Berg");
    female->SetGivenNames(L"Anna Maria");
    female->SetDateText(L"01.02.1900");
    female->SetPlaceText(L"Bremen");
    // The two witnesses differ only in gender, so the last argument decides between them. Texts
    // match regardless of case, and gender 3 below finds neither, so it does not stand for any
    // gender.
    EXPECT_EQ(witnesses.FindLikeWitness(L"BERG", L"anna maria", L"", L"01.02.1900", L"BREMEN", 1), male);
    EXPECT_EQ(witnesses.FindLikeWitness(L"Berg", L"Anna Maria", L"", L"01.02.1900", L"Bremen", 2), female);
    EXPECT_EQ(witnesses.FindLikeWitness(L"Berg", L"Anna Maria", L"", L"01.02.1900", L"Bremen", 3), nullptr);
    male->SetState(STATE_DELETED);
    EXPECT_EQ(witnesses.FindLikeWitness(L"Berg", L"Anna Maria", L"", L"01.02.1900", L"Bremen", 1), nullptr);
    // The witness must be live again, because the steps below expect to find and count it.
    male->ForceState(STATE_NEW);

    male->m_nDate1ID = 10;
    female->m_nDate1ID = 11;
    female->m_nDate2ID = 10;
    int position = 0;
    // The search starts at position itself and leaves the index of the hit there, so the caller
    // must step on before the next call. Date 10 is found at 0 as the first date of one witness
    // and at 1 as the second date of the other. From 2, the end, nothing is found and position
    // stays.
    EXPECT_EQ(witnesses.FindNextByDateID(position, 10), male);
    ++position;
    EXPECT_EQ(witnesses.FindNextByDateID(position, 10), female);
    EXPECT_EQ(position, 1);
    ++position;
    EXPECT_EQ(witnesses.FindNextByDateID(position, 10), nullptr);
    EXPECT_EQ(position, 2);

    CWitness* alone = NewWitness(witnesses, 0);
    alone->SetObject(0, 0);
    CWitness* deleted = NewWitness(witnesses, 1100);
    deleted->SetState(STATE_DELETED);
    int attached = 0, standing = 0;
    // Of four witnesses the deleted one is not counted: two attached and one standing alone give
    // three.
    EXPECT_EQ(witnesses.GetNumberWitnesses(attached, standing), 3);
    EXPECT_EQ(attached, 2);
    EXPECT_EQ(standing, 1);
    EXPECT_EQ(witnesses.GetLiveCount(), 3);

    const IFamilyGroup::ObjectArray& all = *witnesses.GetArray();
    // A search by identifier does find a deleted witness.
    EXPECT_EQ(FindWitnessByID(deleted->m_nID, all), deleted);
    IFamilyGroup::ObjectArray of;
    GetWitnessesOfObject(OBJECT_EVENT, 1100, all, of);
    // The deleted witness belongs to event 1100 too, but is left out.
    EXPECT_EQ(of, (IFamilyGroup::ObjectArray{male, female}));
    male->m_nNameID = female->m_nNameID = 55;
    female->SetKindCode(L"z");
    // This search begins behind the given index, so it starts at -1 and is repeated without
    // stepping in between.
    int at = -1;
    EXPECT_EQ(FindNextWitnessWithName(at, all, 55, L"Z"), male);
    EXPECT_EQ(FindNextWitnessWithName(at, all, 55, L"Z"), female);
    EXPECT_EQ(FindNextWitnessWithName(at, all, 55, L"Z"), nullptr);
}

TEST_F(WitnessesTest, MarkingByNameAddressAndOwner) {
    CWitnesses witnesses;
    CWitness* a = NewWitness(witnesses, 1100);
    CWitness* b = NewWitness(witnesses, 1100);
    CWitness* c = NewWitness(witnesses, 1101);
    // NewWitness leaves the state new; starting from unchanged lets the marking show.
    for (CWitness* witness : {a, b, c})
        witness->ForceState(STATE_UNCHANGED);
    a->m_nNameID = c->m_nNameID = 500;
    b->m_nAddressID = 600;
    // For a name only the reference is cleared. The witnesses a and c stay live and become
    // changed, so that the save writes the cleared field.
    EXPECT_EQ(witnesses.MarkDeletedForObject(500, OBJECT_NAME), 2);
    EXPECT_EQ(a->m_nNameID, 0);
    EXPECT_EQ(a->GetState(), STATE_CHANGED);
    EXPECT_EQ(c->GetState(), STATE_CHANGED);
    // With type 8 the identifier is compared with the address instead.
    EXPECT_EQ(witnesses.MarkDeletedForObject(600, 8), 1);
    EXPECT_EQ(b->m_nAddressID, 0);
    EXPECT_EQ(b->GetState(), STATE_CHANGED);
    EXPECT_EQ(witnesses.GetLiveCount(), 3);
    // For an owner the witnesses themselves are marked: a and b belong to event 1100, which leaves
    // one live of three.
    EXPECT_EQ(witnesses.MarkDeletedForObject(1100, OBJECT_EVENT), 2);
    EXPECT_EQ(witnesses.GetLiveCount(), 1);
    // Removing an owner's witnesses takes only the live ones.
    EXPECT_EQ(witnesses.DeleteForObject(1100, OBJECT_EVENT), 0);
    // Takes c out at once, so the count falls from three to two; a and b remain, marked deleted.
    EXPECT_EQ(witnesses.DeleteForObject(1101, OBJECT_EVENT), 1);
    EXPECT_EQ(witnesses.GetCount(), 2);
}

TEST(WitnessTest, CopyClearAndIdentifiers) {
    CWitness source(0);
    source.m_nID = 1500;
    source.SetSurname(L"Berg");
    source.m_bGodparent = 1;
    source.m_nPersonLink = WITNESS_PERSON_OWN;
    source.ForceState(STATE_NEW);
    CWitness blank(0);
    blank.CopyFrom(&source);
    EXPECT_EQ(blank.m_nID, 1500); // a witness without identifier takes the other's
    EXPECT_EQ(blank.GetSurname(), L"Berg");
    EXPECT_EQ(blank.m_bGodparent, 1);
    EXPECT_EQ(blank.GetState(), STATE_NEW);
    CWitness numbered(0);
    numbered.m_nID = 1600;
    numbered.CopyFrom(&source);
    // A witness that has an identifier keeps it and takes only the contents.
    EXPECT_EQ(numbered.m_nID, 1600);

    numbered.ForceState(STATE_DELETED);
    numbered.Clear();
    // Clear turns even a deleted witness into a changed one. It resets the contents to their
    // defaults but keeps the identifier, so the record still stands for the same row.
    EXPECT_EQ(numbered.GetState(), STATE_CHANGED);
    EXPECT_EQ(numbered.GetSurname(), L"");
    EXPECT_EQ(numbered.GetKindCode(), L"Z");
    EXPECT_EQ(numbered.m_nGender, 3);
    EXPECT_EQ(numbered.m_nID, 1600);
    EXPECT_EQ(CWitness(0).GetState(), STATE_UNCHANGED);
}

} // namespace
