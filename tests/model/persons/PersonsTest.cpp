/*
 * Checks persons as table rows, as single objects and as a collection. The table tests load a
 * scratch database, change and add persons, save them and compare the rows, including a number
 * column that older tables lack. The object tests cover display texts, copying, and event lookup
 * in a collection attached to the person. The last test covers the choice of the actual person.
 * Expected identifiers rely on the counter being reset before each table test, and expected change
 * dates on the fixed clock.
 */
#include "model/events/CEvents.h"
#include "model/persons/CIndividuals.h"
#include "model/persons/CRelationships.h"
#include "platform/core/Clock.h"
#include "platform/db/CDatabaseFamily.h"
#include "tests/support/ScratchDatabase.h"
#include "tests/model/GroupLoadSave.h"

#include <gtest/gtest.h>

namespace {

class PersonsTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drawn identifiers start at 1000 again, so the numbers expected below do not depend on
        // earlier tests.
        ResetPersonIDs();
        SetLocalNowForTesting({2024, 3, 1, 8, 0, 0});
    }
    void TearDown() override { SetClockForTesting({}); }

    ScratchFolder folder;
    ScratchDatabase scratch{folder};
    CDatabaseFamily db;
};

TEST_F(PersonsTableTest, OlderTableRoundTrip) {
    // A table without the number column, with NULL and legacy values.
    ASSERT_TRUE(scratch.Execute(
        {"CREATE TABLE Individuals (individual_id INTEGER PRIMARY KEY, restriction_id INTEGER, "
         "gender_id INTEGER, submitter_id INTEGER, source_id INTEGER, change_date DATETIME)",
         "INSERT INTO Individuals VALUES (999, 0, 1, 0, 0, NULL)",
         "INSERT INTO Individuals VALUES (1000, 2, 1, 0, 7, '2001-01-01 00:00:00')",
         "INSERT INTO Individuals VALUES (1001, 5, NULL, NULL, 0, NULL)",
         "INSERT INTO Individuals VALUES (1002, 0, 4, 3, 0, NULL)",
         "INSERT INTO Individuals VALUES (1003, 0, 2, 0, 0, NULL)"}));
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CIndividuals persons;
    ASSERT_TRUE(LoadAll(persons, db));
    ASSERT_EQ(persons.GetCount(), 4); // 999 belongs to no family
    // Without a stored number it is derived from the identifier: 1000 - 999 = 1.
    EXPECT_EQ(persons.GetByID(1000, true)->m_nNumber, 1);
    EXPECT_EQ(persons.GetByID(1000, true)->m_nRestriction, 2);
    // NULL and the out-of-range value 4 both read as unknown gender, whereas the restriction 5 is
    // kept as it is.
    EXPECT_EQ(persons.GetByID(1001, true)->m_nGender, GENDER_UNKNOWN);
    EXPECT_EQ(persons.GetByID(1001, true)->m_nRestriction, 5);
    EXPECT_EQ(persons.GetByID(1002, true)->m_nGender, GENDER_UNKNOWN);
    EXPECT_EQ(persons.GetByID(1002, true)->m_nSubmitter, 3);
    // Loading moved the counter past 1003. This check uses up 1004, so the person added below gets
    // 1005 and the number 6.
    EXPECT_EQ(CPerson(1).m_nID, 1004);

    persons.GetByID(1001, true)->m_nGender = GENDER_FEMALE;
    persons.GetByID(1001, true)->SetState(STATE_CHANGED);
    persons.MarkDeletedForObject(1003, 0);
    auto* added = new CPerson(1);
    added->ForceState(STATE_NEW);
    added->m_nGender = GENDER_MALE;
    persons.Add(added);
    EXPECT_EQ(added->m_nNumber, 1005 - 999);
    ASSERT_TRUE(SaveAll(persons, db));
    // Four were loaded, one is added, and the deleted one leaves the list once the save has
    // removed its row.
    EXPECT_EQ(persons.GetCount(), 4);
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Individuals WHERE individual_id=1003"), "0");
    EXPECT_EQ(scratch.QueryValue("SELECT gender_id FROM Individuals WHERE individual_id=1001"), "2");
    // The number column was added: 0 where no row was written, the number where one was.
    EXPECT_EQ(scratch.QueryValue("SELECT number FROM Individuals WHERE individual_id=1000"), "0");
    EXPECT_EQ(scratch.QueryValue("SELECT number FROM Individuals WHERE individual_id=1001"), "2");
    EXPECT_EQ(scratch.QueryValue("SELECT number FROM Individuals WHERE individual_id=1005"), "6");
    // The change date of a written row is the time set in SetUp.
    EXPECT_EQ(scratch.QueryValue("SELECT change_date FROM Individuals WHERE individual_id=1005"),
              "2024-03-01 08:00:00");

    CIndividuals again;
    ASSERT_TRUE(LoadAll(again, db));
    ASSERT_EQ(again.GetCount(), 4);
    EXPECT_EQ(again.GetByID(1000, true)->m_nNumber, 1); // 0 stored reads as identifier - 999
    EXPECT_EQ(again.GetByID(1005, true)->m_nGender, GENDER_MALE);
    EXPECT_EQ(again.GetByID(1001, true)->m_nNumber, 2);
}

TEST_F(PersonsTableTest, MissingTableIsCreatedBySave) {
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CIndividuals persons;
    ASSERT_TRUE(LoadAll(persons, db));
    EXPECT_EQ(persons.GetCount(), 0);
    auto* person = new CPerson(1);
    person->ForceState(STATE_NEW);
    persons.Add(person);
    ASSERT_TRUE(SaveAll(persons, db));
    // The first identifier after the reset is 1000, which gives the number 1; the 3 is the gender
    // a new person has when none is set.
    EXPECT_EQ(
        scratch.QueryValue("SELECT individual_id || ',' || number || ',' || gender_id FROM Individuals"),
        "1000,1,3");
}

TEST(PersonTest, TextsOfNumberAndSosa) {
    CPerson person;
    person.m_nID = 1234;
    // While no number is set, the text falls back to the identifier: 1234 - 999 = 235. A number
    // that is set takes precedence, as the next check shows.
    EXPECT_EQ(person.GetNumberText(), L"235");
    person.m_nNumber = 5;
    EXPECT_EQ(person.GetNumberText(), L"5");
    EXPECT_EQ(person.GetSosaText(), L"Angeheiratete/r");
    EXPECT_EQ(person.GetCaption(), L"A | ID 5"); // the word for an in-law, not a number
    person.m_nSosaNumber = SOSA_RELATIVE;
    EXPECT_EQ(person.GetSosaText(), L"Verwandte");
    // The number and the text field are both set to 6 before the text is checked.
    person.m_nSosaNumber = 6;
    person.SetSosaTextField(L"6");
    EXPECT_EQ(person.GetSosaText(), L"Sosa-Nr. 6");
}

TEST(PersonTest, CopyFromKeepsActualFlagAndGeneration) {
    CPerson source;
    source.m_nID = 1010;
    source.m_bActual = 1;
    source.m_nGeneration = 4;
    source.m_nGender = GENDER_FEMALE;
    source.ForceState(STATE_NEW);
    source.m_arrPartnerships = {2000, 2001};
    source.SetSosaTextField(L"V");
    CPerson target;
    target.m_nGeneration = -1;
    target.m_arrPartnerships = {7};
    target.m_arrChildLinks = {8};
    // The flag and the generation stay those of the target, while the state is taken over. The
    // link lists are replaced, not merged: 7 gives way to 2000 and 2001, and the 8 disappears
    // because the source has no child links.
    target.CopyFrom(&source);
    EXPECT_EQ(target.m_nID, 1010);
    EXPECT_EQ(target.m_nGender, GENDER_FEMALE);
    EXPECT_EQ(target.GetState(), STATE_NEW);
    EXPECT_EQ(target.m_bActual, 0);
    EXPECT_EQ(target.m_nGeneration, -1);
    EXPECT_EQ(target.m_arrPartnerships, (std::vector<unsigned>{2000, 2001}));
    EXPECT_TRUE(target.m_arrChildLinks.empty());
    EXPECT_EQ(target.GetSosaTextField(), L"V");
}

TEST(PersonTest, EventsComeFromTheWorkingEvents) {
    CPerson person;
    person.m_nID = 1000;
    // Without an attached event collection the lookup answers null.
    EXPECT_EQ(person.GetEvent(2), nullptr);
    auto* events = new CEvents;
    person.m_pEvents = events;
    auto add = [&](int id, int type, int owner, int state) {
        auto* event = new CEventF(0);
        event->SetID(id);
        event->event_type_id = type;
        event->referenced_object_type_id = OBJECT_PERSON;
        event->referenced_object_id = owner;
        event->ForceState(state);
        events->Add(event);
        return event;
    };
    add(5000, 2, 1000, STATE_DELETED);
    add(5001, 2, 1001, STATE_UNCHANGED);
    CEventF* birth = add(5002, 2, 1000, STATE_UNCHANGED);
    // The first two events are of the right type but are passed over, one because it is deleted
    // and the other because it belongs to person 1001.
    EXPECT_EQ(person.GetEvent(2), birth);
    EXPECT_EQ(person.GetEvent(13), nullptr);
    person.Clear();
    EXPECT_EQ(person.GetEvent(2), nullptr);
}

TEST(PersonTest, ClearReleasesWorkingCollections) {
    CPerson person;
    person.m_pRelationships = new CRelationships;
    person.Clear();
    EXPECT_EQ(person.m_pRelationships, nullptr);
    // A second call has to cope with the pointer already being null.
    person.Clear();
    EXPECT_EQ(person.m_pRelationships, nullptr);
}

TEST(PersonsCollectionTest, ActualPersonAndCounts) {
    CIndividuals persons;
    for (int i = 0; i < 4; ++i) {
        auto* person = new CPerson;
        person->m_nID = 1000 + i;
        persons.Add(person);
    }
    // Nobody is flagged yet, so the first person stands in as the actual one.
    EXPECT_EQ(persons.GetFirstActualItem()->m_nID, 1000);
    CPerson* main = persons.GetByID(1002, true);
    persons.SetActualPerson(main, 0); // already 0: nothing
    EXPECT_EQ(main->GetState(), STATE_UNCHANGED);
    persons.GetByID(1001, true)->m_bActual = 1;
    main->ForceState(STATE_NEW);
    // The flag moves from 1001 to 1002, and both become changed, even the target that was marked
    // as new before.
    persons.SetActualPerson(main, 1);
    EXPECT_EQ(persons.GetByID(1001, true)->m_bActual, 0);
    EXPECT_EQ(persons.GetByID(1001, true)->GetState(), STATE_CHANGED);
    EXPECT_EQ(main->GetState(), STATE_CHANGED);
    EXPECT_EQ(persons.GetFirstActualItem(), main);

    persons.GetByID(1003, true)->m_bUnknownPerson = 1;
    persons.MarkDeletedForObject(1000, 1);
    // Of four persons, 1000 is deleted and 1003 is an unknown person, which leaves 2.
    EXPECT_EQ(persons.GetKnownCount(), 2);
    for (int i = 0; i < 4; ++i)
        persons.GetAt(i)->ForceState(STATE_DELETED);
    // The fallback to the first person does not extend to deleted ones.
    EXPECT_EQ(persons.GetFirstActualItem(), nullptr);
}

} // namespace
