#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CWitness.h"
#include "model/dates/CDate.h"
#include "model/events/CEventF.h"
#include "platform/core/Utf8.h"
#include "platform/text/TextFields.h"
#include "tests/model/family/TemplateFamily.h"

#include <algorithm>
#include <sstream>
#include <unordered_set>

namespace {

// Persons: 1000 Adam (died 1950), 1001 Eva (death without date), 1002 Carl (their child),
// 1003 without any name, 1004 a placeholder written in capitals, 1005 Dora (child of the
// placeholder and Eva), 1006 known only by a nickname. Three notes of Adam, one of Eva; a
// witness of Adam's birth and one standing alone, both named by a name record of no person.
class FamilyRoundTripTest : public TemplateFamilyTest {
protected:
    void SetUp() override {
        TemplateFamilyTest::SetUp();
        ASSERT_TRUE(scratch.Execute({
            "INSERT INTO Individuals (individual_id, number, gender_id) VALUES (1000, 1, 1), (1001, 2, 2), "
            "(1002, 3, 1), (1003, 4, 1), (1004, 5, 1), (1005, 6, 2), (1006, 7, 3)",
            "INSERT INTO INDIVIDUAL_NAMES (name_id, individual_id, name_type_id, given_names, surname, "
            "nickname) "
            "VALUES (1000, 1000, 1, 'Adam', 'Berg', NULL), (1001, 1001, 1, 'Eva', 'Tal', NULL), "
            "(1002, 1002, 1, 'Carl', 'Berg', NULL), (1004, 1004, 1, NULL, '? UNKNOWN PERSON', NULL), "
            "(1005, 1005, 1, 'Dora', 'Tal', NULL), (1006, 1006, 1, NULL, NULL, 'Shorty'), "
            "(1010, 0, 1, 'Wilma', 'Zeuge', NULL)",
            "INSERT INTO Relationships (relationship_id, relationship_type_id, individual_from_id, "
            "individual_to_id, relationship_to_id, actual) VALUES (2000, 1, 1000, 1001, 0, 1), "
            "(2001, 2, 1002, 0, 2000, 0), (2002, 1, 1004, 1001, 0, 0), (2003, 2, 1005, 0, 2002, 0)",
            "INSERT INTO Dates (date_id, date_type_id, date_format_id, date_text, calendar_type_id) VALUES "
            "(3000, 1, 1, '1950', 1), (3001, 1, 1, '12.05.1920', 1)",
            "INSERT INTO Events (event_id, referenced_object_id, referenced_object_type_id, event_type_id, "
            "date1_id, date2_id, address_id, submitter_id) VALUES (4000, 1000, 1, 13, 3000, 0, 0, 0), "
            "(4001, 1000, 1, 2, 3001, 0, 0, 0), (4002, 1001, 1, 13, 0, 0, 0, 0)",
            "INSERT INTO Notes (note_id, note, referenced_object_id, referenced_object_type_id) VALUES "
            "(6000, 'A', 1000, 1), (6001, 'B', 1000, 1), (6002, 'C', 1000, 1), (6003, 'X', 1001, 1)",
            "INSERT INTO Witnesses (witness_id, referenced_object_id, referenced_object_type_id, name_id, "
            "gender_id) VALUES (7000, 4001, 3, 1010, 2), (7001, 0, 0, 1010, 2)",
        }));
    }

    // The live records of the family in a comparable text.
    std::string Snapshot() {
        std::ostringstream out;
        for (std::size_t i = 0; i < family->m_pPersonArray->size(); ++i) {
            auto* person = static_cast<CPerson*>((*family->m_pPersonArray)[i]);
            if (!person->IsLive())
                continue;
            out << "P" << person->m_nID << " g" << person->m_nGender << " u" << person->m_bUnknownPerson
                << " l" << person->m_bLiving << " s" << person->m_nSosaNumber << " "
                << ToUtf8(person->GetActualName() ? person->GetActualName()->GetFullName() : L"") << "\n";
        }
        for (int i = 0; i < family->m_Relationships.GetCount(); ++i) {
            CRelationship* r = family->m_Relationships.Item(static_cast<std::size_t>(i));
            if (r->IsLive())
                out << "R" << r->m_nID << " " << r->m_nRelationshipType << " " << r->m_nIndividualFrom << " "
                    << r->m_nIndividualTo << " " << r->m_nRelationshipTo << "\n";
        }
        for (int i = 0; i < family->m_Events.GetCount(); ++i) {
            CEventF* e = family->m_Events.Item(static_cast<std::size_t>(i));
            if (e->IsLive())
                out << "E" << e->m_nID << " " << e->event_type_id << " " << e->referenced_object_id << " "
                    << ToUtf8(e->GetDateText()) << "\n";
        }
        for (int i = 0; i < family->m_Notes.GetCount(); ++i) {
            CNote* n = family->m_Notes.Item(static_cast<std::size_t>(i));
            if (n->IsLive())
                out << "N" << n->m_nID << " " << n->GetObjectType() << "/" << n->GetObjectID() << " "
                    << n->GetTextUtf8() << "\n";
        }
        for (int i = 0; i < family->m_Witnesses.GetCount(); ++i) {
            CWitness* w = family->m_Witnesses.Item(static_cast<std::size_t>(i));
            if (w->IsLive())
                out << "W" << w->m_nID << " " << ToUtf8(w->GetKindCode()) << " " << ToUtf8(w->GetGivenNames())
                    << " " << ToUtf8(w->GetDateText()) << "\n";
        }
        return out.str();
    }
    CNote* Note(int id) { return family->m_Notes.GetByID(id, false); }
};

TEST_F(FamilyRoundTripTest, OpenLinksEveryKindOfRecord) {
    ASSERT_EQ(Open(), 1);
    // The placeholder: the family's record gets the standard text, the own copy keeps the stored one.
    ASSERT_NE(P(1004), nullptr);
    EXPECT_TRUE(P(1004)->m_bUnknownPerson);
    EXPECT_EQ(family->m_Names.GetByID(1004, true)->GetSurname(), L"Unknown Person");
    EXPECT_EQ(P(1004)->GetActualName()->GetSurname(), L"? UNKNOWN PERSON");
    // No name record: deleted. A name without given name or surname is still a name.
    EXPECT_EQ(P(1003), nullptr);
    ASSERT_NE(P(1006), nullptr);
    // Notes of one owner become one, the later ones appended last first, once.
    EXPECT_EQ(std::wstring(Note(6000)->GetText()), L"A\n\nC\n\nB");
    EXPECT_EQ(Note(6000)->GetState(), STATE_CHANGED);
    EXPECT_TRUE(Note(6001)->IsDeleted());
    EXPECT_TRUE(Note(6002)->IsDeleted());
    EXPECT_EQ(std::wstring(Note(6003)->GetText()), L"X");
    // A dated death ends a life; one without a date does not.
    EXPECT_EQ(P(1000)->m_bLiving, 0);
    EXPECT_EQ(P(1001)->m_bLiving, 1);
    EXPECT_EQ(family->m_Events.GetByID(4001, true)->GetDateText(), L"12.05.1920");
    // Witness kinds and texts.
    CWitness* attached = family->m_Witnesses.GetByID(7000, true);
    CWitness* alone = family->m_Witnesses.GetByID(7001, true);
    ASSERT_TRUE(attached && alone);
    EXPECT_EQ(attached->GetKindCode(), L"Z");
    EXPECT_EQ(alone->GetKindCode(), L"E");
    EXPECT_EQ(attached->GetGivenNames(), L"Wilma");
    EXPECT_EQ(attached->m_nPersonLink, WITNESS_PERSON_OWN);
    // Main person and numbering.
    EXPECT_EQ(MainPerson(), P(1000));
    EXPECT_EQ(P(1000)->m_nSosaNumber, 1);
    EXPECT_EQ(P(1002)->m_nSosaNumber, SOSA_RELATIVE);
    EXPECT_EQ(P(1001)->m_nSosaNumber, SOSA_IN_LAW);
    EXPECT_EQ(family->GetNumberGenerations(), 3);
    // A second linking pass adds no name copies.
    family->InitializeFamily(0, nullptr);
    EXPECT_EQ(P(1000)->m_Names.GetCount(), 1);
}

// Notes become one by their owner's kind and identifier: an event with the identifier of a
// person keeps its own notes, rows of other owners in between change nothing, and a far
// identifier is an owner like any other.
TEST_F(FamilyRoundTripTest, NotesBecomeOneByOwnerKindAndIdentifier) {
    ASSERT_TRUE(scratch.Execute({
        "INSERT INTO Events (event_id, referenced_object_id, referenced_object_type_id, event_type_id, "
        "date1_id, date2_id, address_id, submitter_id) VALUES (1000, 1001, 1, 2, 0, 0, 0, 0), "
        "(2147483000, 1001, 1, 13, 0, 0, 0, 0)",
        "INSERT INTO Notes (note_id, note, referenced_object_id, referenced_object_type_id) VALUES "
        "(6004, 'P', 1000, 3), (6005, 'F1', 2147483000, 3), (6006, 'Y', 1002, 1), (6007, 'Q', 1000, 3), "
        "(6008, 'F2', 2147483000, 3), (6009, 'R', 1000, 3)",
    }));
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(std::wstring(Note(6000)->GetText()), L"A\n\nC\n\nB");
    EXPECT_EQ(std::wstring(Note(6004)->GetText()), L"P\n\nR\n\nQ");
    EXPECT_EQ(std::wstring(Note(6005)->GetText()), L"F1\n\nF2");
    EXPECT_EQ(std::wstring(Note(6006)->GetText()), L"Y");
    for (int id : {6004, 6005})
        EXPECT_EQ(Note(id)->GetState(), STATE_CHANGED) << id;
    for (int id : {6007, 6008, 6009})
        EXPECT_TRUE(Note(id)->IsDeleted()) << id;
    EXPECT_EQ(Note(6006)->GetState(), STATE_UNCHANGED);
}

TEST_F(FamilyRoundTripTest, EditSaveReopenGivesTheSameFamily) {
    ASSERT_EQ(Open(), 1);
    CPerson* adam = P(1000);
    family->FillLinkedObjectsForPerson(adam);
    ASSERT_NE(adam->m_pEvents, nullptr);
    EXPECT_EQ(adam->m_pEvents->GetCount(), 2);
    EXPECT_EQ(adam->m_pNotes->GetCount(), 1);
    EXPECT_EQ(adam->m_pWitnesses->GetCount(), 1);
    // The editor's changes: a new birth date, a renamed person, a note on the birth.
    ASSERT_NE(adam->SetEvent(EVENT_TYPE_BIRTH, L"03.04.1921", L""), nullptr);
    CPersonNames* own = adam->m_Names.GetAt(0);
    own->SetGivenNames(L"Adam Josef");
    own->SetState(STATE_CHANGED);
    auto* note = new CNote(1);
    note->SetObject(OBJECT_EVENT, 4001);
    note->SetText(L"born at home");
    note->SetState(STATE_NEW);
    adam->m_pNotes->Add(note);
    ASSERT_EQ(family->UpdateLinkedObjectsForPerson(adam), 1);
    EXPECT_EQ(family->m_Events.GetByID(4001, true)->GetDateText(), L"03.04.1921");

    ASSERT_EQ(family->Save(nullptr), 1);
    const std::string saved = Snapshot();
    EXPECT_NE(saved.find("Adam Josef Berg"), std::string::npos);
    EXPECT_NE(saved.find("born at home"), std::string::npos);
    EXPECT_EQ(saved.find("P1003"), std::string::npos);
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Individuals WHERE individual_id=1003"), "0");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Notes WHERE referenced_object_id=1000"), "1");

    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(Snapshot(), saved);
    // The merged note is stored once and does not grow at the next load.
    EXPECT_EQ(std::wstring(Note(6000)->GetText()), L"A\n\nC\n\nB");
    EXPECT_EQ(Note(6000)->GetState(), STATE_UNCHANGED);
}

TEST_F(FamilyRoundTripTest, PersonsOwnNamesGoBackIntoTheFamilysNamesAtSave) {
    ASSERT_EQ(Open(), 1);
    ASSERT_TRUE(scratch.Execute({"CREATE TABLE written_names (name_id INTEGER)",
                                 "CREATE TRIGGER log_update AFTER UPDATE ON INDIVIDUAL_NAMES "
                                 "BEGIN INSERT INTO written_names VALUES (new.name_id); END",
                                 "CREATE TRIGGER log_insert AFTER INSERT ON INDIVIDUAL_NAMES "
                                 "BEGIN INSERT INTO written_names VALUES (new.name_id); END"}));
    // Adam's name marked changed as it stands, Eva's with a nickname more, Dora's with one
    // more but not marked, the others as they were loaded.
    P(1000)->m_Names.GetAt(0)->SetState(STATE_CHANGED);
    CPersonNames* eva = P(1001)->m_Names.GetAt(0);
    eva->SetNickname(L"Evi");
    eva->SetState(STATE_CHANGED);
    P(1005)->m_Names.GetAt(0)->SetNickname(L"Do");
    ASSERT_EQ(family->Save(nullptr), 1);
    EXPECT_EQ(scratch.QueryValue("SELECT group_concat(name_id) FROM (SELECT name_id FROM written_names "
                                 "ORDER BY name_id)"),
              "1000,1001");
    EXPECT_EQ(family->m_Names.GetByID(1001, true)->GetNickname(), L"Evi");
    EXPECT_EQ(family->m_Names.GetByID(1005, true)->GetNickname(), L"Do");
    EXPECT_FALSE(family->m_Names.HasPendingRecords());
}

TEST_F(FamilyRoundTripTest, AFailedSaveLeavesTheFileAsItWasAndSaysSo) {
    ASSERT_EQ(Open(), 1);
    ASSERT_TRUE(scratch.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON Individuals "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const std::string before = FileBytes();
    CPerson* carl = P(1002);
    family->SetPersonGender(carl, GENDER_UNKNOWN);
    CPerson* added = family->CreatePerson(L"Nora", L"Neu", GENDER_FEMALE);
    family->AddPartnerToPerson(carl, added, 0);
    EXPECT_EQ(family->Save(nullptr), 0);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(carl->GetState(), STATE_CHANGED);
    EXPECT_EQ(added->GetState(), STATE_NEW);
    EXPECT_EQ(Note(6001)->GetState(), STATE_DELETED);

    ASSERT_TRUE(scratch.Execute("DROP TRIGGER refuse"));
    ASSERT_EQ(family->Save(nullptr), 1);
    EXPECT_EQ(carl->GetState(), STATE_UNCHANGED);
    const int addedID = added->m_nID;
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(P(1002)->m_nGender, GENDER_UNKNOWN);
    ASSERT_NE(P(addedID), nullptr);
    EXPECT_EQ(P(1002)->m_arrPartnerships.size(), 1u);
}

TEST_F(FamilyRoundTripTest, ASaveWritesWhatChangedAndLeavesTheOtherTablesAlone) {
    ASSERT_EQ(Open(), 1);
    ASSERT_EQ(family->Save(nullptr), 1);
    // Tables with nothing to write are not touched: any write to them would fail the save.
    for (const char* table : {"Notes", "Witnesses", "Sources", "Multimedia", "Attributes"})
        for (const char* what : {"INSERT", "UPDATE", "DELETE"})
            ASSERT_TRUE(scratch.Execute(std::string("CREATE TRIGGER refuse_") + what + "_" + table +
                                        " BEFORE " + what + " ON " + table +
                                        " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    family->SetPersonGender(P(1002), GENDER_UNKNOWN);
    family->m_Events.GetByID(4002, false)->SetState(STATE_DELETED);
    CPerson* added = family->CreatePerson(L"Nora", L"Neu", GENDER_FEMALE);
    const int addedID = added->m_nID;
    ASSERT_EQ(family->Save(nullptr), 1);
    for (IFamilyGroup* group :
         std::initializer_list<IFamilyGroup*>{&family->m_Individuals, &family->m_Names, &family->m_Events,
                                              &family->m_Relationships, &family->m_Dates, &family->m_Notes})
        EXPECT_FALSE(group->HasPendingRecords());
    EXPECT_EQ(family->m_Events.GetByID(4002, false), nullptr);
    // What the save wrote is told, once, to the readers that keep results per person.
    const std::unordered_set<int> written = family->TakeSavedPersons();
    EXPECT_TRUE(written.count(1002) && written.count(1001) && written.count(addedID));
    EXPECT_TRUE(family->TakeSavedPersons().empty());
    const std::string saved = Snapshot();

    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(Snapshot(), saved);
    EXPECT_EQ(P(1002)->m_nGender, GENDER_UNKNOWN);
    ASSERT_NE(P(addedID), nullptr);
    EXPECT_EQ(P(addedID)->GetActualName()->GetFullName(), L"Nora Neu");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Events WHERE event_id=4002"), "0");
}

TEST_F(FamilyRoundTripTest, IntegrityPassAtSave) {
    ASSERT_EQ(Open(), 1);
    // Dora leaves: the placeholder's partnership has no child any more, so it and the
    // placeholder go; Adam's name record goes with Adam, and the witness only loses it.
    family->MarkPersonDeleted(P(1005));
    family->MarkPersonDeleted(P(1000));
    CEventF* deathOfEva = family->m_Events.GetByID(4002, true);
    SetStringField(L"1960", &deathOfEva->m_pszDateText);
    ASSERT_EQ(family->Save(nullptr), 1);
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Relationships WHERE relationship_id IN (2002, 2003)"),
              "0");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Individuals WHERE individual_id IN (1000, 1005)"),
              "0");
    // Walks see only what earlier walks deleted: the placeholder goes at the next save.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Individuals WHERE individual_id=1004"), "1");
    ASSERT_EQ(family->Save(nullptr), 1);
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Individuals WHERE individual_id=1004"), "0");
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Events WHERE referenced_object_id=1000"), "0");
    // The typed date of the event became a stored date record.
    EXPECT_NE(scratch.QueryValue("SELECT date1_id FROM Events WHERE event_id=4002"), "0");
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(P(1001)->m_bLiving, 0);
    EXPECT_EQ(family->m_Events.GetByID(4002, true)->GetDateText(), L"1960");
}

// A stand-alone witness as the active-person pane makes it: texts only.
CWitness* NewWitness(const wchar_t* given, const wchar_t* date, const wchar_t* place) {
    auto* witness = new CWitness(1);
    witness->SetGivenNames(given);
    witness->SetSurname(L"Zeuge");
    witness->SetDateText(date);
    witness->SetPlaceText(place);
    witness->m_nGender = GENDER_FEMALE;
    witness->m_nPersonLink = WITNESS_PERSON_OWN;
    witness->SetKindCode(L"E");
    witness->ForceState(STATE_NEW);
    return witness;
}

TEST_F(FamilyRoundTripTest, AddedWitnessTextsBecomeRecordsThatSurviveSave) {
    ASSERT_EQ(Open(), 1);
    CWitness* witness = NewWitness(L"Olga", L"1930", L"Ostdorf");
    witness->m_bGodparent = 1;
    ASSERT_EQ(family->AddWitness(witness), nullptr);
    const int id = witness->m_nID;
    ASSERT_NE(witness->m_nNameID, 0);
    ASSERT_NE(witness->m_nDate1ID, 0);
    EXPECT_EQ(witness->m_nDate2ID, 0);
    ASSERT_NE(witness->m_nAddressID, 0);
    // The same witness typed again, in other case: the held one is returned, nothing is added.
    auto again = std::unique_ptr<CWitness>(NewWitness(L"OLGA", L"1930", L"ostdorf"));
    const int count = family->m_Witnesses.GetCount();
    EXPECT_EQ(family->AddWitness(again.get()), witness);
    EXPECT_EQ(family->m_Witnesses.GetCount(), count);

    ASSERT_EQ(family->Save(nullptr), 1);
    ASSERT_EQ(Open(), 1);
    CWitness* stored = family->m_Witnesses.GetByID(id, true);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetGivenNames(), L"Olga");
    EXPECT_EQ(stored->GetDateText(), L"1930");
    EXPECT_EQ(stored->GetPlaceText(), L"Ostdorf");
    EXPECT_TRUE(stored->m_bGodparent);

    // Cleared date and godparent flag: the ids go, the row is rewritten, the attribute says 2.
    stored->SetDateText(L"");
    stored->m_bGodparent = 0;
    stored->ForceState(STATE_UNCHANGED);
    family->SaveWitnessInformation(stored);
    EXPECT_EQ(stored->m_nDate1ID, 0);
    EXPECT_EQ(stored->GetState(), STATE_CHANGED);
    // A renamed witness changes its name record; an id that names no record gets a new one.
    stored->SetGivenNames(L"Olga Maria");
    const int nameID = stored->m_nNameID;
    family->SaveWitnessInformation(stored);
    EXPECT_EQ(stored->m_nNameID, nameID);
    EXPECT_EQ(family->m_Names.GetByID(nameID, true)->GetState(), STATE_CHANGED);
    stored->m_nNameID = 999999;
    stored->ForceState(STATE_UNCHANGED);
    family->SaveWitnessInformation(stored);
    EXPECT_NE(stored->m_nNameID, 999999);
    EXPECT_EQ(stored->GetState(), STATE_CHANGED);
    // Another place: another address, and the row must be rewritten for it.
    const int addressID = stored->m_nAddressID;
    stored->SetPlaceText(L"Westdorf");
    stored->ForceState(STATE_UNCHANGED);
    family->SaveWitnessInformation(stored);
    EXPECT_NE(stored->m_nAddressID, addressID);
    EXPECT_EQ(stored->GetState(), STATE_CHANGED);
    ASSERT_EQ(family->Save(nullptr), 1);
    EXPECT_EQ(scratch.QueryValue("SELECT date1_id FROM Witnesses WHERE witness_id=" + std::to_string(id)),
              "0");
    EXPECT_EQ(scratch.QueryValue("SELECT attribute_value_id FROM Attributes WHERE attribute_type_id=32 AND "
                                 "referenced_object_type_id=10 AND referenced_object_id=" +
                                 std::to_string(id)),
              "2");
    ASSERT_EQ(Open(), 1);
    ASSERT_NE(family->m_Witnesses.GetByID(id, true), nullptr);
    EXPECT_FALSE(family->m_Witnesses.GetByID(id, true)->m_bGodparent);
    EXPECT_EQ(family->m_Witnesses.GetByID(id, true)->GetDateText(), L"");
    EXPECT_EQ(family->m_Witnesses.GetByID(id, true)->GetPlaceText(), L"Westdorf");
    EXPECT_EQ(family->m_Witnesses.GetByID(id, true)->GetGivenNames(), L"Olga Maria");
}

TEST_F(FamilyRoundTripTest, WitnessMadeIntoAPersonAndBack) {
    ASSERT_EQ(Open(), 1);
    CWitness* wilma = family->m_Witnesses.GetByID(7001, true);
    ASSERT_NE(wilma, nullptr);
    wilma->SetDateText(L"1901");
    wilma->SetPlaceText(L"Westdorf");
    CPerson* person = family->CreatePersonFromWitness(wilma);
    ASSERT_NE(person, nullptr);
    EXPECT_TRUE(wilma->IsDeleted());
    EXPECT_EQ(person->m_nGender, GENDER_FEMALE);
    ASSERT_NE(person->GetActualName(), nullptr);
    EXPECT_EQ(family->m_Names.GetByID(1010, true)->m_nIndividualID, person->m_nID);
    const int personID = person->m_nID;
    EXPECT_EQ(family->CreatePersonFromWitness(nullptr), nullptr);

    ASSERT_EQ(family->Save(nullptr), 1);
    ASSERT_EQ(Open(), 1);
    person = P(personID);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->GetActualName()->GetGivenNames(), L"Wilma");
    EXPECT_EQ(family->m_Witnesses.GetByID(7001, false), nullptr);
    CEventF* birth = family->GetPersonEvent(EVENT_TYPE_BIRTH, personID);
    ASSERT_NE(birth, nullptr);
    EXPECT_EQ(birth->GetDateText(), L"1901");

    // Back into a witness: the birth date and place move to it, the person goes.
    CWitness* back = family->CreateWitnessFromPerson(person);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGivenNames(), L"Wilma");
    EXPECT_EQ(back->GetDateText(), L"1901");
    EXPECT_EQ(back->GetPlaceText(), L"Westdorf");
    EXPECT_EQ(birth->date1_id, 0);
    EXPECT_EQ(P(personID), nullptr);
    const int witnessID = back->m_nID;
    ASSERT_EQ(family->Save(nullptr), 1);
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Individuals WHERE individual_id=" +
                                 std::to_string(personID)),
              "0");
    ASSERT_EQ(Open(), 1);
    CWitness* stored = family->m_Witnesses.GetByID(witnessID, true);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetGivenNames(), L"Wilma");
    EXPECT_EQ(stored->GetDateText(), L"1901");
    EXPECT_EQ(family->CreateWitnessFromPerson(nullptr), nullptr);
}

TEST_F(FamilyRoundTripTest, MediumDateAndPlaceTexts) {
    ASSERT_EQ(Open(), 1);
    const struct {
        const wchar_t *date, *place;
        bool dateFrom, dateTo, address;
    } rows[] = {
        {L"1930", L"", true, false, false},
        {L"from 1930 to 1940", L"Ostdorf", true, true, true},
        {L"", L"", false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(ToUtf8(row.date));
        CMedia media(1);
        media.m_nDateFromID = 3000;
        media.m_nAddressID = 1;
        media.SetDateText(row.date);
        media.SetPlaceText(row.place);
        family->SetMediaDates(&media);
        family->SetMediaAddress(&media);
        EXPECT_EQ(media.m_nDateFromID != 0 && media.m_nDateFromID != 3000, row.dateFrom);
        EXPECT_EQ(media.m_nDateToID != 0, row.dateTo);
        EXPECT_EQ(media.m_nAddressID != 0, row.address);
        // New identifiers must reach the medium's row at the next save.
        EXPECT_EQ(media.GetState(), STATE_CHANGED);
        if (row.dateFrom) {
            EXPECT_NE(family->GetDateByID(media.m_nDateFromID), nullptr);
        }
    }
}

} // namespace
