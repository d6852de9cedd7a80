/*
 * Runs a family against a small SQLite database built by the fixture: opening, linking, editing,
 * saving, failing to save and closing. Edits are made on the records in memory and marked through
 * their state; Save carries them into the tables, and the tests then check the result by SQL, in
 * memory or after loading everything anew. Records keep their state until a save succeeds, so a
 * refused save can be repeated. The last two tests need no database and check the gender helpers
 * and the identifier counters.
 */
#include "model/family/CFamily.h"
#include "platform/core/Clock.h"
#include "platform/core/Utf8.h"
#include "platform/db/CDatabaseFamily.h"
#include "tests/model/family/FamilyHandle.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

namespace {

using IDs = std::vector<unsigned>;

// A family file as the template makes it, with a few persons, names and relationships.
class FamilyTest : public ::testing::Test {
protected:
    // The identifier counters and the clock are shared between tests, so both are set to a known
    // start before any record is made.
    void SetUp() override {
        ResetObjectIDs();
        SetLocalNowForTesting({2024, 3, 1, 8, 0, 0});
        // Adam (1000) and Eva (1001) are partners in 2000, with Carl (1002) as child through link
        // 2001. The placeholder 1004 and Eva are partners in 2002, with 1003 as child through link
        // 2003. Eva has two names, and only 2002 is marked actual.
        ASSERT_TRUE(scratch.Execute({
            "CREATE TABLE Individuals ([individual_id] INTEGER PRIMARY KEY, [number] INTEGER, "
            "[restriction_id] "
            "INTEGER, [gender_id] INTEGER, [submitter_id] INTEGER, [source_id] INTEGER, [change_date] "
            "DATETIME)",
            "CREATE TABLE INDIVIDUAL_NAMES ([name_id] INTEGER PRIMARY KEY, [individual_id] INTEGER, "
            "[name_type_id] "
            "INTEGER, [actual] INTEGER, [prefix] STRING(50), [given_names] STRING(255), [other_names] "
            "STRING(255), "
            "[nickname] STRING(255), [fathername] STRING(255), [surname_prefix] STRING(50), [surname] "
            "STRING(255), [suffix] STRING(255), [alias] STRING(255), [valid_from_id] INTEGER, [valid_to_id] "
            "INTEGER, [change_date] DATETIME)",
            "CREATE TABLE Relationships ([relationship_id] INTEGER PRIMARY KEY, [relationship_type_id] "
            "INTEGER, "
            "[restriction_id] INTEGER, [individual_from_id] INTEGER, [individual_to_id] INTEGER, "
            "[relationship_to_id] INTEGER, [relationship_attr_id] INTEGER, [actual] INTEGER, [submitter_id] "
            "INTEGER, [source_id] INTEGER, [change_date] DATETIME)",
            "INSERT INTO Individuals VALUES (1000, 1, 0, 1, 0, 0, NULL)",
            "INSERT INTO Individuals VALUES (1001, 2, 0, 2, 0, 0, NULL)",
            "INSERT INTO Individuals VALUES (1002, 3, 0, 1, 0, 0, NULL)",
            "INSERT INTO Individuals VALUES (1003, 4, 0, 1, 0, 0, NULL)",
            "INSERT INTO Individuals VALUES (1004, 5, 0, 3, 0, 0, NULL)",
            "INSERT INTO INDIVIDUAL_NAMES (name_id, individual_id, name_type_id, given_names, surname) "
            "VALUES "
            "(1000, 1000, 1, 'Adam', 'Berg'), (1001, 1001, 1, 'Eva', 'Tal'), (1002, 1001, 3, 'Eva', 'Berg'), "
            "(1003, 1002, 1, 'Carl', 'Berg'), (1004, 1004, 1, NULL, '? UNKNOWN PERSON')",
            "INSERT INTO INDIVIDUAL_NAMES (name_id, individual_id, name_type_id, nickname) VALUES (1005, "
            "1003, 1, "
            "'Shorty')",
            "INSERT INTO Relationships (relationship_id, relationship_type_id, restriction_id, "
            "individual_from_id, "
            "individual_to_id, relationship_to_id, actual) VALUES (2000, 1, 1, 1000, 1001, 0, 0), "
            "(2001, 2, 1, 1002, 0, 2000, 0), (2002, 1, 1, 1004, 1001, 0, 1), (2003, 2, 1, 1003, 0, 2002, 0)",
        }));
    }
    // The family goes while the fixed time still holds; after that the clock setting is cleared so
    // that it does not reach later tests.
    void TearDown() override {
        family.reset();
        SetClockForTesting({});
    }

    // Starts with a new family, so what is read afterwards comes from the file and not from
    // memory. Record pointers taken earlier belong to the previous family; keep identifiers across
    // this call instead. A failed ASSERT in here leaves only this helper, not the calling test.
    void Reopen() {
        m_open.CreateFamily();
        ASSERT_EQ(family->OpenFamilyDatabase(scratch.WidePath(), 0, nullptr), 1);
    }
    CPerson* P(int id) { return family->GetPersonByID(id); }

    // The order of these members matters: initializers run from top to bottom, so the folder
    // exists before the database in it, and m_open before the handle that refers to it. The
    // initializer of m_made creates the first family.
    ScratchFolder folder;
    ScratchDatabase scratch{folder};
    COpenFamily m_open;
    FamilyHandle family{m_open};
    bool m_made = m_open.CreateFamily() != nullptr;
};

TEST_F(FamilyTest, OpenLoadsAndLinks) {
    RecordingUserInterface ui;
    auto wait = ui.CreateWaitWindow();
    ASSERT_EQ(family->OpenFamilyDatabase(scratch.WidePath(), 0, wait.get()), 1);
    EXPECT_EQ(family->m_Individuals.GetCount(), 5);
    EXPECT_EQ(family->m_pPersonArray->size(), 5u);
    EXPECT_EQ(P(1001)->m_Names.GetCount(), 2);
    // Neither of Eva's names has the actual column set; the one of type 1 is taken, not the one of
    // type 3.
    EXPECT_EQ(P(1001)->GetActualName()->GetSurname(), L"Tal");
    // The placeholder is recognised; the family's record gets the standard text, the
    // person's copy keeps what was stored.
    EXPECT_TRUE(P(1004)->m_bUnknownPerson);
    EXPECT_EQ(family->m_Names.GetByID(1004, true)->GetSurname(), L"Unknown Person");
    EXPECT_EQ(P(1004)->GetActualName()->GetSurname(), L"? UNKNOWN PERSON");
    // A person known only by a nickname stays a person.
    EXPECT_TRUE(P(1003)->IsLive());
    EXPECT_EQ(P(1003)->GetActualName()->GetNickname(), L"Shorty");
    // Partner sides from the actual (else the first) partnership.
    EXPECT_EQ(P(1000)->m_nPartnerSide, PARTNER_SIDE_FROM);
    EXPECT_EQ(P(1001)->m_nPartnerSide, PARTNER_SIDE_TO);
    EXPECT_EQ(P(1004)->m_nPartnerSide, PARTNER_SIDE_FROM);
    // Carl appears only in a child link, never as a partner, so he has no side.
    EXPECT_EQ(P(1002)->m_nPartnerSide, PARTNER_SIDE_NONE);
    EXPECT_EQ(P(1001)->m_arrPartnerships, (IDs{2000, 2002}));
    // Eva gets the child links of both her partnerships, while a child's parents are listed by the
    // partnership: 1003 holds 2002, not its link 2003.
    EXPECT_EQ(P(1001)->m_arrChildLinks, (IDs{2001, 2003}));
    EXPECT_EQ(P(1003)->m_arrParentsPartnerships, (IDs{2002}));
    // Five persons less the placeholder; the one known only by a nickname counts.
    EXPECT_EQ(family->GetKnownPersonCount(), 4);
    EXPECT_EQ(family->GetActualPerson()->m_nID, 1000);
    EXPECT_EQ(family->GetPersonFullName(P(1001)), L"Eva Tal");
    // Progress must end exactly at the maximum of the wait window's range.
    EXPECT_EQ(ui.waits.at(0).positions.back(), ui.waits.at(0).rangeMax);
}

TEST_F(FamilyTest, ChangeSaveReload) {
    Reopen();
    // Edit a person's own names as the editor does; the save takes them into the family's names.
    CPersonNames* own = P(1000)->m_Names.GetAt(0);
    own->SetGivenNames(L"Adam Josef");
    own->SetState(STATE_CHANGED);
    // Index 1 is Eva's second name, record 1002. It is marked on her own copy only, and the save
    // has to take the deletion over into the family's names.
    P(1001)->m_Names.GetAt(1)->SetState(STATE_DELETED);
    P(1002)->m_nGender = GENDER_UNKNOWN;
    P(1002)->SetState(STATE_CHANGED);
    CPerson* newcomer = family->CreatePerson(L"Nora", L"Neu", GENDER_FEMALE);
    family->m_Relationships.CreatePartnership(1002, newcomer->m_nID);
    family->m_NamesPrefixSuffix.AddNameParts(L"Dr.", nullptr, nullptr);
    // The person and its name record 1005 lie in different groups, so each group is told of the
    // deletion separately.
    family->m_Individuals.MarkDeletedForObject(1003, OBJECT_PERSON);
    P(1000)->MarkDeletedLinkedObjects(1003, OBJECT_EVENT); // an event's identifier: no names
    family->m_Names.MarkDeletedForObject(1003, OBJECT_PERSON);
    ASSERT_EQ(family->Save(nullptr), 1);
    // GetByID with false also finds records marked deleted, so null here means that the save
    // dropped the record from memory as well.
    EXPECT_EQ(family->m_Individuals.GetByID(1003, false), nullptr);
    EXPECT_EQ(P(1002)->GetState(), STATE_UNCHANGED);
    // The fixture creates no such table, so it has to come into being by the time the save writes
    // to it.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Names_Prefix_Suffix"), "1");

    const int newcomerID = newcomer->m_nID;
    Reopen();
    // Five again: 1003 is gone and the newcomer has been added. The placeholder 1004 is still
    // among them, although its partnership lost its child.
    EXPECT_EQ(family->m_Individuals.GetCount(), 5);
    EXPECT_EQ(P(1003), nullptr);
    EXPECT_EQ(P(1000)->GetActualName()->GetGivenNames(), L"Adam Josef");
    EXPECT_EQ(P(1000)->m_Names.GetCount(), 1);
    EXPECT_EQ(P(1001)->m_Names.GetCount(), 1);
    EXPECT_EQ(P(1002)->m_nGender, GENDER_UNKNOWN);
    ASSERT_NE(P(newcomerID), nullptr);
    EXPECT_EQ(P(newcomerID)->GetActualName()->GetSurname(), L"Neu");
    EXPECT_EQ(P(newcomerID)->m_nGender, GENDER_FEMALE);
    EXPECT_EQ(P(1002)->m_arrPartnerships.size(), 1u);
    EXPECT_EQ(family->m_NamesPrefixSuffix.GetCount(), 1);
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM INDIVIDUAL_NAMES WHERE individual_id=1003"), "0");
}

TEST_F(FamilyTest, AFailedSaveWritesNothingAndKeepsEveryState) {
    Reopen();
    // The trigger refuses only the update of person 1002, which is why that person is marked
    // changed below. RAISE(ABORT) undoes just the failing statement in SQLite; taking back the
    // earlier writes is left to the save's own rollback.
    ASSERT_TRUE(
        scratch.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON Individuals WHEN NEW.individual_id = 1002 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    CRelationship* partnership = family->m_Relationships.GetByID(2000, true);
    partnership->m_nRestriction = 7;
    partnership->SetState(STATE_CHANGED);
    family->m_Relationships.GetByID(2003, true)->SetState(STATE_DELETED);
    P(1002)->SetState(STATE_CHANGED);
    EXPECT_EQ(family->Save(nullptr), 0);
    // The relationships were written before the persons failed: rolled back, states kept.
    EXPECT_EQ(scratch.QueryValue("SELECT restriction_id FROM Relationships WHERE relationship_id=2000"), "1");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Relationships"), "4");
    EXPECT_EQ(partnership->GetState(), STATE_CHANGED);
    // The deleted link must stay in memory, or the next save would no longer know that its row has
    // to go.
    EXPECT_NE(family->m_Relationships.GetByID(2003, false), nullptr);
    EXPECT_EQ(P(1002)->GetState(), STATE_CHANGED);

    ASSERT_TRUE(scratch.Execute("DROP TRIGGER refuse"));
    // Nothing is marked again before this second save; it works from the states the failed one
    // left. Of the four relationships, 2003 goes as marked and 2002 follows, which leaves 2000 and
    // 2001.
    EXPECT_EQ(family->Save(nullptr), 1);
    EXPECT_EQ(scratch.QueryValue("SELECT restriction_id FROM Relationships WHERE relationship_id=2000"), "7");
    // Without its only child the placeholder's partnership goes too, and the placeholder with it.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Relationships"), "2");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Individuals WHERE individual_id=1004"), "0");
}

TEST_F(FamilyTest, ADatabaseThatCannotBeOpenedIsReported) {
    // The family is never handed this object, yet its messages arrive here, so it has to exist
    // before the open is tried.
    RecordingUserInterface ui;
    const std::wstring path = FromUtf8((folder / "missing.mdb").string());
    EXPECT_EQ(family->OpenFamilyDatabase(path, 0, nullptr), 0);
    EXPECT_EQ(family->GetDatabase(), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, L"Cannot open database " + path);
    // With no database open, a save reports failure by returning 0.
    EXPECT_EQ(family->Save(nullptr), 0);
}

TEST_F(FamilyTest, OpenOnlyAndCloseKeepTheRecords) {
    Reopen();
    EXPECT_EQ(family->CloseDatabase(), 1);
    EXPECT_EQ(family->GetDatabase(), nullptr);
    EXPECT_EQ(family->m_Individuals.GetCount(), 5);
    // Closing a second time, with no database open, still counts as success.
    EXPECT_EQ(family->CloseDatabase(), 1);
    // Here the second argument is 1 instead of 0. The family already holds its five persons, and
    // opening must neither double nor lose them.
    EXPECT_EQ(family->OpenFamilyDatabase(scratch.WidePath(), 1, nullptr), 1);
    EXPECT_EQ(family->m_Individuals.GetCount(), 5);
    family->RemoveAllObjects();
    EXPECT_EQ(family->m_Individuals.GetCount(), 0);
    EXPECT_EQ(family->m_Names.GetCount(), 0);
}

TEST(GenderHelpersTest, ComboIndexesAndTexts) {
    EXPECT_EQ(GenderFromComboIndex(0), GENDER_MALE);
    EXPECT_EQ(GenderFromComboIndex(1), GENDER_FEMALE);
    // A combo box reports -1 when nothing is selected, and that reads as unknown.
    EXPECT_EQ(GenderFromComboIndex(-1), GENDER_UNKNOWN);
    // A value that is no known gender falls back to the entry for unknown: 0 gives index 2, and 7
    // gives the text for unknown below.
    EXPECT_EQ(GenderToComboIndex(0), 2);
    EXPECT_EQ(GenderToComboIndex(GENDER_FEMALE), 1);
    EXPECT_EQ(GetGenderText(GENDER_MALE), L"männlich");
    EXPECT_EQ(GetGenderText(7), L"unbekannt");
}

TEST(ResetObjectIDsTest, CountersStartAgainAt1000) {
    // Drawing identifiers and setting one as high as 4000 moves the counters away from their
    // start, so the reset has something to undo.
    CPerson drawn(1);
    CPersonNames name(1);
    CRelationship relationship(1);
    CPerson high(0);
    high.SetID(4000);
    ResetObjectIDs();
    // All three classes give 1000 as their first identifier, so each counts on its own; a shared
    // counter would give 1000, 1001 and 1002.
    EXPECT_EQ(CPerson(1).m_nID, 1000);
    EXPECT_EQ(CPersonNames(1).m_nID, 1000);
    EXPECT_EQ(CRelationship(1).m_nID, 1000);
}

} // namespace
