/*
 * Tests the dialog for the witnesses of an event, which works on copies of the caller's records.
 * Opening it copies the list into rows; adding, updating, linking and removing touch those rows
 * only, and OnOK carries the result back into the list. The fixture's list plays the caller, so
 * comparing it before and after OnOK shows what was handed over. Leaving a row with a pending edit
 * raises a question, whose answer has to be set beforehand.
 */
#include "dialogs/core/attachments/CWitnessesDialogData.h"
#include "model/attachments/CWitness.h"
#include "model/events/CEventF.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/text/TextFields.h"
#include "tests/dialogs/core/attachments/AttachmentFixture.h"
#include "tests/support/ScriptedPersonPicker.h"

namespace {

class WitnessesDialogTest : public AttachmentFixture {
protected:
    // After OnOK the new records in the list belong to the caller, so everything in it is deleted
    // here. A test may therefore put only records made with new into the list.
    ~WitnessesDialogTest() override {
        for (IFamilyObject* record : list)
            delete record;
    }
    // Attaches the record to the same object that Open passes, type OBJECT_EVENT and id 2000.
    // Names may be null.
    CWitness* Witness(const wchar_t* given, const wchar_t* surname, const wchar_t* alias) {
        auto* witness = new CWitness(1);
        witness->SetGivenNames(given);
        witness->SetSurname(surname);
        witness->SetAlias(alias);
        witness->SetObject(OBJECT_EVENT, 2000);
        witness->SetKindCode(WITNESS_ATTACHED);
        witness->m_nPersonLink = WITNESS_PERSON_OWN;
        return witness;
    }
    // The list has to be filled before this call, since the rows are copied from it here.
    void Open() {
        data.SetData(L"Carl Berg", L"Baptism", OBJECT_EVENT, 2000, &list, &family, nullptr, L"", false);
    }
    // ActionNew comes first to leave the current row; the name is then entered and reported, which
    // makes the entry ready for Add.
    void Type(const wchar_t* given) {
        data.ActionNew();
        data.m_strFirstNames = given;
        data.OnFieldEdited(L"", given);
    }

    IFamilyGroup::ObjectArray list;
    CWitnessesDialogData data;
};

TEST_F(WitnessesDialogTest, NameLines) {
    const struct {
        const wchar_t* given;
        const wchar_t* surname;
        const wchar_t* alias;
        const wchar_t* line;
    } cases[] = {{L"Anna", L"Muster", L"Anni", L"Anna Muster, [Anni]"},
                 {nullptr, nullptr, L"Anni", L"[Anni]"},
                 {nullptr, L"Muster", nullptr, L"Muster"},
                 {L"Anna", nullptr, nullptr, L"Anna"}};
    // Missing parts leave no separator behind: the comma appears only when a name stands before
    // the alias, so an alias alone gives "[Anni]".
    for (const auto& c : cases) {
        CWitness witness;
        witness.SetGivenNames(c.given);
        witness.SetSurname(c.surname);
        witness.SetAlias(c.alias);
        EXPECT_EQ(CWitnessesDialogData::NameLine(witness), c.line);
    }
}

TEST_F(WitnessesDialogTest, OkWritesBackOnlyChangedCopiesAndNewOnesWithIdentifiers) {
    CWitness* kept = Witness(L"Anna", L"Berg", nullptr);
    CWitness* edited = Witness(L"Carl", L"Tal", nullptr);
    list = {kept, edited};
    Open();
    ASSERT_EQ(data.GetRowCount(), 2);
    ASSERT_TRUE(data.ClickRow(1));
    data.m_strAlias = L"  Charly ";
    data.OnFieldEdited(L"", data.m_strAlias);
    ASSERT_TRUE(data.Update());
    Type(L"Dora");
    ASSERT_TRUE(data.Add());
    EXPECT_EQ(edited->GetAlias(), L""); // copies until OK
    ASSERT_TRUE(data.OnOK());
    // Only the row that was updated is written back, so the untouched record keeps its state.
    EXPECT_EQ(kept->GetState(), STATE_UNCHANGED);
    // Read through the caller's own pointer: OnOK changes the existing record and does not put
    // another in its place.
    EXPECT_EQ(edited->GetAlias(), L"Charly"); // trimmed
    EXPECT_EQ(edited->GetState(), STATE_CHANGED);
    ASSERT_EQ(list.size(), 3u);
    auto* added = static_cast<CWitness*>(list[2]);
    // By the time the caller gets it, the new witness has an identifier from the family's range.
    EXPECT_GE(added->m_nID, FIRST_FAMILY_ID);
    EXPECT_EQ(added->GetState(), STATE_NEW);
    EXPECT_EQ(added->GetGivenNames(), L"Dora");
    EXPECT_TRUE(added->BelongsTo(2000, OBJECT_EVENT));
}

TEST_F(WitnessesDialogTest, AWitnessAddedAndRemovedBeforeOkNeverReachesTheCaller) {
    Open();
    Type(L"Emil");
    ASSERT_TRUE(data.Add());
    ui.Answer(IDYES);
    // Add made the new row current, so this removes it. It is dropped outright instead of being
    // kept as deleted, which leaves OnOK nothing to hand over.
    ASSERT_TRUE(data.DeleteSelected());
    EXPECT_EQ(data.GetRowCount(), 0);
    EXPECT_EQ(data.m_nCurrent, -1);
    EXPECT_TRUE(data.OnOK());
    EXPECT_TRUE(list.empty());
}

TEST_F(WitnessesDialogTest, APickedStandAloneWitnessBecomesACopyWithANewIdentifier) {
    // On the stack, so it must not end up in the list, whose records the fixture deletes. The
    // dialog has to link a copy and leave this record unattached and unchanged.
    CWitness alone(1);
    alone.SetGivenNames(L"Frida");
    alone.SetKindCode(WITNESS_ALONE);
    alone.ForceState(STATE_UNCHANGED);
    Open();
    CScriptedPersonPicker picker;
    picker.AnswerWitness(&alone);
    ASSERT_TRUE(data.ActionLink());
    ASSERT_TRUE(data.OnOK());
    ASSERT_EQ(list.size(), 1u);
    auto* copy = static_cast<CWitness*>(list[0]);
    EXPECT_NE(copy->m_nID, alone.m_nID);
    EXPECT_EQ(copy->GetState(), STATE_NEW);
    EXPECT_TRUE(copy->BelongsTo(2000, OBJECT_EVENT));
    EXPECT_EQ(copy->GetGivenNames(), L"Frida");
    EXPECT_EQ(alone.GetState(), STATE_UNCHANGED);
    EXPECT_EQ(alone.GetObjectID(), 0);
}

TEST_F(WitnessesDialogTest, APickedPersonIsLinkedAndReadOnly) {
    CPerson* person = family.CreatePerson(L"Gustav", L"Berg", GENDER_MALE);
    Open();
    EXPECT_FALSE(CWitnessesDialogData::CanLink());
    EXPECT_FALSE(data.ActionLink()); // no picker lent: nothing
    // Creating the picker is what makes it available to the dialog; CanLink turns true without any
    // call on data.
    CScriptedPersonPicker picker;
    EXPECT_TRUE(CWitnessesDialogData::CanLink());
    EXPECT_FALSE(data.ActionLink()); // cancelled: nothing
    PersonPickResult typed;          // names typed without a row: nothing either
    typed.outcome = PersonPickResult::EOutcome::NewPerson;
    typed.givenNames = L"Nobody";
    picker.Answer(typed);
    EXPECT_FALSE(data.ActionLink());
    EXPECT_EQ(data.GetRowCount(), 0);
    EXPECT_EQ(data.m_bChanged, 0);
    // Persons and witness records of any gender, nobody left out.
    ASSERT_EQ(picker.Requests().size(), 2u);
    EXPECT_EQ(picker.Requests()[0].rows, PersonPickRequest::ERows::Both);
    EXPECT_EQ(picker.Requests()[0].genderFilter, PICK_ANY_GENDER);
    // The set is given but empty, which is different from not being given at all.
    ASSERT_TRUE(picker.Requests()[0].excludeIds.has_value());
    EXPECT_TRUE(picker.Requests()[0].excludeIds->empty());
    EXPECT_FALSE(picker.Requests()[0].allowNewPerson);
    picker.AnswerPerson(person);
    ASSERT_TRUE(data.ActionLink());
    EXPECT_EQ(data.GetRowImage(0), 0);
    EXPECT_EQ(data.GetRowText(0, CWitnessesDialogData::COLUMN_NAME), L"Gustav Berg");
    // The names of a linked witness come from the person, so the form does not allow editing them.
    EXPECT_FALSE(data.IsCurrentEditable());
    ASSERT_TRUE(data.OnOK());
    ASSERT_EQ(list.size(), 1u);
    auto* linked = static_cast<CWitness*>(list[0]);
    EXPECT_EQ(linked->m_nPersonLink, WITNESS_PERSON_OF_FAMILY);
    // The link is stored as the id of the person's actual name, and the record handed to the
    // caller holds no pointer to the person.
    EXPECT_EQ(linked->m_pPerson, nullptr);
    ASSERT_NE(person->GetActualName(), nullptr);
    EXPECT_EQ(linked->m_nNameID, person->GetActualName()->m_nID);
    EXPECT_EQ(linked->m_nGender, GENDER_MALE);
}

// An update and an addition both succeed, but OnOK is never called, so neither reaches the
// caller's record or list.
TEST_F(WitnessesDialogTest, WithoutOkTheCallersListStaysAsItWas) {
    CWitness* witness = Witness(L"Hans", nullptr, nullptr);
    list = {witness};
    Open();
    ASSERT_TRUE(data.ClickRow(0));
    data.m_strFirstNames = L"Changed";
    data.OnFieldEdited(L"Hans", L"Changed");
    ASSERT_TRUE(data.Update());
    Type(L"Ida");
    ASSERT_TRUE(data.Add());
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(witness->GetGivenNames(), L"Hans");
    EXPECT_EQ(witness->GetState(), STATE_UNCHANGED);
}

TEST_F(WitnessesDialogTest, APendingEditIsAskedForAndAFailedCheckKeepsIt) {
    CWitness* witness = Witness(L"Jan", nullptr, nullptr);
    list = {witness, Witness(L"Kai", nullptr, nullptr)};
    Open();
    ASSERT_TRUE(data.ClickRow(0));
    data.m_strFirstNames.clear();
    data.OnFieldEdited(L"Jan", L"");
    ui.Answer(IDYES);
    // Yes tries to store the row first. With all names empty that fails, so the click is refused
    // and the focus goes to the given names.
    EXPECT_FALSE(data.ClickRow(1));
    EXPECT_EQ(data.m_nFocusField, CWitnessesDialogData::FIELD_GIVEN_NAMES);
    ui.Answer(IDNO);
    EXPECT_TRUE(data.ClickRow(1));
    EXPECT_EQ(data.m_strFirstNames, L"Kai");
    // True sorts downwards, so Kai comes before Jan. The current index goes from 1 to 0 because it
    // follows the witness and not the position.
    data.Sort(CWitnessesDialogData::COLUMN_NAME, true);
    EXPECT_EQ(data.GetRowText(0, CWitnessesDialogData::COLUMN_NAME), L"Kai");
    EXPECT_EQ(data.m_nCurrent, 0);
}

TEST_F(WitnessesDialogTest, RowImagesFollowTheGender) {
    CWitness* male = Witness(L"Carl", nullptr, nullptr);
    male->m_nGender = GENDER_MALE;
    CWitness* female = Witness(L"Anna", nullptr, nullptr);
    female->m_nGender = GENDER_FEMALE;
    CWitness* unknown = Witness(L"Kim", nullptr, nullptr);
    // Neither of the two named genders; such a row gets the third image.
    unknown->m_nGender = 3;
    list = {male, female, unknown};
    Open();
    EXPECT_EQ(data.GetRowImage(0), 0);
    EXPECT_EQ(data.GetRowImage(1), 1);
    EXPECT_EQ(data.GetRowImage(2), 2);
}

TEST_F(WitnessesDialogTest, ListKeysMoveTheCurrentRowInsideTheList) {
    for (const wchar_t* given : {L"A", L"B", L"C", L"D", L"E"})
        list.push_back(Witness(given, nullptr, nullptr));
    Open();
    using Key = EListKey;
    const struct {
        int from;
        Key key;
        int to;
    } cases[] = {{-1, Key::Next, 0},    {0, Key::Next, 1},     {4, Key::Next, 4},   {0, Key::Previous, 0},
                 {3, Key::Previous, 2}, {1, Key::PageDown, 4}, {4, Key::PageUp, 1}, {2, Key::PageUp, 0},
                 {1, Key::End, 4},      {3, Key::Home, 0},     {2, Key::Other, 2},  {-1, Key::Other, 0}};
    for (const auto& c : cases) {
        // Sets the start directly, so the cases do not depend on each other. With a page of 3,
        // PageDown from 1 gives 4 and PageUp from 2 stops at 0. From -1 even a key that moves
        // nothing selects row 0.
        data.m_nCurrent = c.from;
        ASSERT_TRUE(data.OnListKey(c.key, 3));
        EXPECT_EQ(data.m_nCurrent, c.to) << "from " << c.from << " key " << static_cast<int>(c.key);
        // The form must show the witness of the row reached, not just the index.
        EXPECT_EQ(data.m_strFirstNames, data.GetRowWitness(c.to)->GetGivenNames());
    }
}

TEST_F(WitnessesDialogTest, ListKeyAsksForAPendingEditFirst) {
    list = {Witness(L"Anna", nullptr, nullptr), Witness(L"Berta", nullptr, nullptr)};
    Open();
    ASSERT_TRUE(data.ClickRow(0));
    data.m_strFirstNames = L"";
    data.OnFieldEdited(L"Anna", L"");
    // Yes, but the emptied names cannot be stored: the row stays.
    ui.Answer(IDYES);
    EXPECT_FALSE(data.OnListKey(EListKey::Next, 1));
    EXPECT_EQ(data.m_nCurrent, 0);
    EXPECT_EQ(data.m_nFocusField, CWitnessesDialogData::FIELD_GIVEN_NAMES);
    // No drops the edit and moves on.
    ui.Answer(IDNO);
    ASSERT_TRUE(data.OnListKey(EListKey::Next, 1));
    EXPECT_EQ(data.m_nCurrent, 1);
    // The cleared name was only in the form; after No the row still has the old one.
    EXPECT_EQ(data.GetRowWitness(0)->GetGivenNames(), L"Anna");
}

TEST_F(WitnessesDialogTest, RemovingByKeyOrMenuMarksAChangeOnlyWhenRemoved) {
    list = {Witness(L"Anna", nullptr, nullptr), Witness(L"Berta", nullptr, nullptr)};
    Open();
    // Opening the dialog selects no row, so there is nothing to remove.
    EXPECT_FALSE(data.RemoveCurrent()); // no current row
    ASSERT_TRUE(data.ClickRow(1));
    ui.Answer(IDNO);
    EXPECT_FALSE(data.RemoveCurrent());
    EXPECT_EQ(data.m_bChanged, 0);
    EXPECT_EQ(data.GetRowCount(), 2);
    ui.Answer(IDYES);
    EXPECT_TRUE(data.RemoveCurrent());
    EXPECT_EQ(data.m_bChanged, 1);
    EXPECT_EQ(data.GetRowCount(), 1);
    // The last row was removed, so the one before it becomes current.
    EXPECT_EQ(data.m_nCurrent, 0);
}

TEST_F(WitnessesDialogTest, ContextMenuEventLineByTheDatesThePersonHas) {
    CPerson* person = family.CreatePerson(L"Carl", L"Berg", GENDER_MALE);
    person->GetActualName()->SetAlias(L"Calle");
    // Both types have to be registered before eventOf looks them up by tag.
    CEvents::AddEventType(-1, L"Birth", L"BIRT", OBJECT_PERSON);
    CEvents::AddEventType(-1, L"Death", L"DEAT", OBJECT_PERSON);
    // Adds an event of the given type for the person to the family. The returned pointer lets the
    // test change its date afterwards.
    auto eventOf = [&](const wchar_t* tag) {
        auto* event = new CEventF(1);
        event->referenced_object_id = person->m_nID;
        event->referenced_object_type_id = OBJECT_PERSON;
        event->event_type_id = FindEventTypeByTag(tag, OBJECT_PERSON);
        family.m_Events.Add(event);
        return event;
    };
    // Open passes no person, so SetData is called directly here; the line needs the person for the
    // alias and the dates.
    data.SetData(L"Carl Berg", L"Baptism", OBJECT_EVENT, 2000, &list, &family, person, L"", false);
    EXPECT_EQ(data.ContextEventLine(), L"Carl Berg [Calle] : Baptism");
    CEventF* death = eventOf(L"DEAT");
    SetStringField(L"1900", &death->m_pszDateText);
    EXPECT_EQ(data.ContextEventLine(), L"Carl Berg [Calle] (??? - 1900) : Baptism");
    CEventF* birth = eventOf(L"BIRT");
    SetStringField(L"1820", &birth->m_pszDateText);
    EXPECT_EQ(data.ContextEventLine(), L"Carl Berg [Calle] (1820 - 1900) : Baptism");
    SetStringField(L"", &death->m_pszDateText);
    EXPECT_EQ(data.ContextEventLine(), L"Carl Berg [Calle] (1820) : Baptism");
}

} // namespace
