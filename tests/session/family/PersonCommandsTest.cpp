// The person commands run through the document's command class on a family saved on disk
// (three generations, a second marriage), with recording doubles for the person editor, the
// picker, the pair dialog and the other windows; the family is saved, reopened and compared where
// a command must outlive the save.

#include "session/family/CFamilyEdit.h"
#include "session/family/CFamilySession.h"
#include "session/family/CPersonCommands.h"
#include "session/family/IPersonCommandWindows.h"
#include "session/family/IPersonEditor.h"
#include "session/family/IPersonPicker.h"
#include "session/family/PersonTexts.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CWitness.h"
#include "model/attachments/MediaKinds.h"
#include "model/family/CFamily.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Utf8.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The person editor: each run takes the next scripted answer; without one it is cancelled.
class RecordingEditor : public IPersonEditor {
public:
    // The result of the sheet and what it applied are separate: with both names empty no edit is
    // begun, whatever ok says. The defaults let a script leave off the trailing values.
    struct Answer {
        bool ok = true;
        // What the sheet applies (names); empty: nothing applied.
        std::wstring given;
        std::wstring surname;
        int gender = GENDER_UNKNOWN;
        // The gender the sheet started with stays.
        bool keepGender = false;
    };
    // The sheet ends with Cancel, or with OK without anything entered.
    static Answer Cancel() { return Answer{false, std::wstring(), std::wstring(), GENDER_UNKNOWN}; }
    static Answer OkOnly() { return Answer{true, std::wstring(), std::wstring(), GENDER_UNKNOWN}; }
    // The run is recorded before an answer is looked for, so a run that is cancelled for want of
    // one still appears in requests, edited and shown at the same index.
    bool EditPerson(CFamilySession& session, CPerson& person, const PersonEditorRequest& request) override {
        requests.push_back(request);
        edited.push_back(&person);
        // Kept as values, because the edit below can change the person.
        shown.push_back({person.m_nGender, person.GetSosaTextField()});
        if (answers.empty())
            return false;
        // Taken as a copy: pop_front destroys the element, and a reference to it would dangle.
        const Answer answer = answers.front();
        answers.pop_front();
        // One typed name is enough; the other is then set to an empty text.
        if (!answer.given.empty() || !answer.surname.empty()) {
            // The sheet edits the person as the real one does.
            CFamilyEdit& edit = *session.BeginEdit(person);
            // Names and gender are set on the person the edit hands out; the family's record gets
            // them when the edit is applied.
            CPerson& working = edit.GetPerson();
            CPersonNames* name = working.GetActualName();
            if (!name) {
                // A person just created for the sheet may have no name yet. The new record is tied
                // to the person by its identifier and marked new, so the state check further down
                // leaves it new and does not turn it into a changed one.
                name = new CPersonNames(1);
                name->m_nIndividualID = working.m_nID;
                name->m_nNameTypeID = NAME_TYPE_BIRTH;
                name->ForceState(STATE_NEW);
                working.m_Names.Add(name);
            }
            name->SetGivenNames(answer.given);
            name->SetSurname(answer.surname);
            // The names page marks what it changed.
            if (name->GetState() == STATE_UNCHANGED)
                name->ForceState(STATE_CHANGED);
            // With keepGender the result shows the gender the command itself gave the person
            // before the sheet opened.
            if (!answer.keepGender)
                working.m_nGender = answer.gender;
            // The sheet's apply: the merge through the session.
            edit.Apply();
            // The edit is closed before the command goes on, as the session holds the current edit
            // and another may be begun later.
            session.EndEdit();
        }
        return answer.ok;
    }
    // Used from the front, one for each run, so a test queues them in the order in which the
    // command opens its sheets.
    std::deque<Answer> answers;
    std::vector<PersonEditorRequest> requests;
    std::vector<CPerson*> edited;
    // The gender and Sosa text each sheet showed when it opened.
    std::vector<std::pair<int, std::wstring>> shown;
};

class RecordingPicker : public IPersonPicker {
public:
    // A default result stands for Cancel, so an empty queue cancels the picker just as a queued
    // Cancel does.
    PersonPickResult PickPerson(const PersonPickRequest& request) override {
        requests.push_back(request);
        if (answers.empty())
            return {};
        PersonPickResult result = answers.front();
        answers.pop_front();
        return result;
    }
    void Choose(CPerson* person) {
        PersonPickResult result;
        result.outcome = PersonPickResult::EOutcome::Person;
        result.person = person;
        answers.push_back(result);
    }
    // Puts a cancelled run at its place in the queue, needed when a further picker with another
    // answer follows it.
    void Cancel() { answers.emplace_back(); }
    // OK without a chosen person and without typed names.
    void ConfirmEmpty() {
        // The outcome says new person while both names stay empty; that is the one difference
        // between this answer and names typed into the picker.
        PersonPickResult result;
        result.outcome = PersonPickResult::EOutcome::NewPerson;
        answers.push_back(result);
    }
    // Names typed for a person the family does not have yet.
    void Type(const std::wstring& given, const std::wstring& surname) {
        PersonPickResult result;
        result.outcome = PersonPickResult::EOutcome::NewPerson;
        result.givenNames = given;
        result.surname = surname;
        answers.push_back(result);
    }
    std::deque<PersonPickResult> answers;
    std::vector<PersonPickRequest> requests;
};

class RecordingPairDialog : public IPairDialog {
public:
    // Without a queued answer a default result goes back, and the request is recorded all the
    // same.
    PairDialogResult ChooseCouple(const PairDialogRequest& request) override {
        requests.push_back(request);
        if (answers.empty())
            return {};
        PairDialogResult result = answers.front();
        answers.pop_front();
        return result;
    }
    std::deque<PairDialogResult> answers;
    std::vector<PairDialogRequest> requests;
};

class RecordingWindows : public IPersonCommandWindows {
public:
    // The flag is cleared first, so without an action the dialog ends as cancelled and unchanged.
    // An action sets the flag and the result independently, which lets a test cancel a dialog that
    // did change something.
    bool RunMediaDialog(const MediaDialogRequest& request, bool& changed) override {
        mediaRequests.push_back(request);
        changed = false;
        if (!mediaAction)
            return false;
        return mediaAction(request, changed);
    }
    void ShowPicture(const std::wstring& path, const std::wstring& notes) override {
        // Path and notes are joined into one text, so the number of entries is the number of
        // pictures shown.
        pictures.push_back(path + L"|" + notes);
    }
    void ShowPersonSummary(CPerson* person) override { summaries.push_back(person); }
    void ShowPersonView() override { ++personViews; }
    void ShowIndividual(CWitness* witness) override { individuals.push_back(witness); }

    std::function<bool(const MediaDialogRequest&, bool&)> mediaAction;
    std::vector<MediaDialogRequest> mediaRequests;
    std::vector<std::wstring> pictures;
    std::vector<CPerson*> summaries;
    std::vector<CWitness*> individuals;
    int personViews = 0;
};

// The fixture is itself an observer of its session and notes the kind of each change, so a test
// can check which hints a command gave and how many.
class PersonCommandsTest : public ::testing::Test, public IFamilyObserver {
protected:
    void SetUp() override {
        session.emplace((folder.Path() / "settings").wstring());
        ASSERT_TRUE(session->OpenSystemDatabase());
        ASSERT_TRUE(session->NewFamily(L"Berg", FamilyFolder().wstring()));
        CFamily* family = session->COpenFamily::GetFamily();
        // Otto and Erna with their son Hans; Hans with Anna has Paul and Lena, and married
        // Maria later.
        otto = family->CreatePerson(L"Otto", L"Berg", GENDER_MALE);
        erna = family->CreatePerson(L"Erna", L"Stein", GENDER_FEMALE);
        hans = family->CreatePerson(L"Hans", L"Berg", GENDER_MALE);
        anna = family->CreatePerson(L"Anna", L"Tal", GENDER_FEMALE);
        paul = family->CreatePerson(L"Paul", L"Berg", GENDER_MALE);
        lena = family->CreatePerson(L"Lena", L"Berg", GENDER_FEMALE);
        maria = family->CreatePerson(L"Maria", L"Ost", GENDER_FEMALE);
        // The partnership that comes back is handed on at once as the couple the child belongs to.
        family->AddChildToPartnership(family->AddPartnerToPerson(otto, erna, 0), hans, 0);
        CRelationship* first = family->AddPartnerToPerson(hans, anna, 0);
        family->AddChildToPartnership(first, paul, 0);
        family->AddChildToPartnership(first, lena, 0);
        family->AddPartnerToPerson(hans, maria, 0);
        // Set before the save, so that Paul is still the main person in the reopened family the
        // tests start from.
        session->SetMainPerson(paul->m_nID);
        // After the round trip the records count as unchanged and the session as not modified.
        // Tests depend on both, for instance when an edited Hans must become STATE_CHANGED and not
        // stay STATE_NEW.
        ASSERT_TRUE(SaveAndReopen());
        // Added after the set-up, so that building the family leaves no hints behind.
        session->AddObserver(this);
        changes.clear();
    }
    // The list of changes is declared after the session and therefore destroyed before it; an
    // observer still registered then could write into a list that is gone.
    void TearDown() override {
        if (session)
            session->RemoveObserver(this);
    }
    void OnFamilyChange(const CFamilyChange& change) override { changes.push_back(change.kind); }

    fs::path FamilyFolder() const { return folder.Path() / "Berg"; }
    // Takes the first live person with that given name in the order of the array. Deleted persons
    // and those without a name are passed over, so a null result is how the tests see that
    // somebody has left the family.
    CPerson* Find(const std::wstring& given) {
        for (IFamilyObject* record : *session->COpenFamily::GetFamily()->m_pPersonArray) {
            auto* person = static_cast<CPerson*>(record);
            CPersonNames* name = person->GetActualName();
            if (person->IsLive() && name && name->GetGivenNames() == given)
                return person;
        }
        return nullptr;
    }
    // Saves the family, closes and opens it again; the person pointers are looked up anew.
    bool SaveAndReopen() {
        // Tests also change CFamily directly, without the session hearing of it; this report marks
        // the session modified before the save. When the fixture is observing, it also adds a
        // PersonChanged to the noted changes.
        session->FamilyChanged(EFamilyChange::PersonChanged);
        if (session->Save() != CFamilySession::ESaveResult::Saved)
            return false;
        // From here on pointers into the old family are no longer valid. The seven members are
        // renewed below, but a test has to look up its own local ones again.
        session->CloseFamily();
        if (!session->OpenFamilyFolder(FamilyFolder().wstring()))
            return false;
        // A person who was deleted or renamed comes back as null: once Hans is called Johann, hans
        // is null.
        otto = Find(L"Otto");
        erna = Find(L"Erna");
        hans = Find(L"Hans");
        anna = Find(L"Anna");
        paul = Find(L"Paul");
        lena = Find(L"Lena");
        maria = Find(L"Maria");
        return true;
    }
    // The last argument 1 leaves unknown parents out; tests that must see them call GetParents
    // with 0. For a known father beside an unknown mother this gives one identifier, the other
    // call two. The result is sorted so that it can be compared with Ids.
    std::vector<unsigned> Parents(CPerson* person) {
        std::vector<unsigned> ids;
        session->COpenFamily::GetFamily()->GetParents(person, ids, 3, 1);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Reads each pointer without a check, so a person goes in only when known to exist.
    std::vector<unsigned> Ids(std::initializer_list<CPerson*> persons) {
        std::vector<unsigned> ids;
        for (CPerson* person : persons)
            ids.push_back(static_cast<unsigned>(person->m_nID));
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The person becomes the selected one; the hint of the selection is not what a test looks at.
    void Select(CPerson* person) {
        // Selecting reports a change of its own; clearing it lets a test compare the whole list
        // with the hints of its command.
        session->SetSelectedPerson(person);
        changes.clear();
    }

    ShippedTexts texts;
    ScratchFolder folder;
    RecordingUserInterface ui;
    // Optional, because it is built in SetUp, once the scratch folder exists.
    std::optional<CFamilySession> session;
    RecordingEditor editor;
    RecordingPicker picker;
    RecordingPairDialog pairs;
    RecordingWindows windows;
    // These lend the doubles above to the program for the time of one test. They are declared
    // after the doubles and so end before them, and no registration outlives the object it points
    // to.
    TScopedRegistration<IPersonEditor> lentEditor{&editor};
    TScopedRegistration<IPersonPicker> lentPicker{&picker};
    TScopedRegistration<IPairDialog> lentPairs{&pairs};
    TScopedRegistration<IPersonCommandWindows> lentWindows{&windows};
    std::vector<EFamilyChange> changes;
    // Records of the open family, valid until it is closed; SaveAndReopen sets them anew.
    CPerson* otto = nullptr;
    CPerson* erna = nullptr;
    CPerson* hans = nullptr;
    CPerson* anna = nullptr;
    CPerson* paul = nullptr;
    CPerson* lena = nullptr;
    CPerson* maria = nullptr;
};

// --- Editing and the modified flag --------------------------------------------------------------

TEST_F(PersonCommandsTest, AnEditorThatAppliedNothingChangesNothingAndApplyChangesTheFamily) {
    CPersonCommands commands(*session);
    // Runs once on an unmodified session and once on a modified one, so it shows both that the
    // flag is not set and that it is not cleared.
    for (const bool before : {false, true}) {
        if (before)
            session->FamilyChanged(EFamilyChange::PersonChanged);
        changes.clear();
        // The revision tells more than the flag: in the second pass the flag is already set and
        // could not show a further change.
        const unsigned long long revision = session->GetRevision();
        editor.answers.push_back(RecordingEditor::Cancel());
        EXPECT_FALSE(commands.EditPerson(hans, PERSON_PAGE_BIRTH));
        EXPECT_EQ(session->IsModified(), before);
        // OK without any change is no change either.
        editor.answers.push_back(RecordingEditor::OkOnly());
        EXPECT_TRUE(commands.EditPerson(hans, PERSON_PAGE_BIRTH));
        EXPECT_EQ(session->IsModified(), before);
        EXPECT_EQ(session->GetRevision(), revision);
    }
    EXPECT_TRUE(changes.empty());
    // Two passes with two sheets each.
    ASSERT_EQ(editor.requests.size(), 4u);
    EXPECT_EQ(editor.requests[0].startPage, PERSON_PAGE_BIRTH);
    EXPECT_NE(editor.requests[0].caption.find(L"Hans Berg"), std::wstring::npos);

    const unsigned long long revision = session->GetRevision();
    editor.answers.push_back({true, L"Johann", L"Berg", GENDER_MALE});
    EXPECT_TRUE(commands.EditPerson(hans, PERSON_EDITOR_ALL_PAGES));
    EXPECT_NE(session->GetRevision(), revision);
    EXPECT_TRUE(session->IsModified());
    // Hans is the same record as before the edit, so the pointer stays good after an apply.
    EXPECT_EQ(hans->GetState(), STATE_CHANGED);
    // Looks for the hint anywhere in the list, so other hints beside it are allowed.
    EXPECT_NE(std::find(changes.begin(), changes.end(), EFamilyChange::PersonChanged), changes.end());
    // Nothing to edit without a start page or a page list.
    EXPECT_FALSE(commands.EditPerson(hans, -1, std::wstring()));

    ASSERT_TRUE(SaveAndReopen());
    EXPECT_NE(Find(L"Johann"), nullptr);
    EXPECT_EQ(Find(L"Hans"), nullptr);
}

TEST_F(PersonCommandsTest, TheUnknownFlagGoesOnlyThroughTheEditingOfThatPerson) {
    CPersonCommands commands(*session);
    CPerson* unknown = session->COpenFamily::GetFamily()->CreateUnknownPerson(GENDER_MALE);
    Select(unknown);
    editor.answers.push_back({true, L"Karl", L"Berg", GENDER_MALE});
    // Both edits apply a name, and the difference lies in the command: with true as the last
    // argument the person stays marked as unknown, while the plain edit below clears the mark.
    EXPECT_TRUE(commands.EditSelectedPerson(0, std::wstring(), true));
    EXPECT_EQ(unknown->m_bUnknownPerson, 1);
    editor.answers.push_back({true, L"Karl", L"Weiss", GENDER_MALE});
    EXPECT_TRUE(commands.EditPerson(unknown, 0));
    EXPECT_EQ(unknown->m_bUnknownPerson, 0);
}

TEST_F(PersonCommandsTest, ANewPersonIsKeptOnlyWhenTheSheetAppliedSomething) {
    CPersonCommands commands(*session);
    // The sheet needs a person to work on before anything is entered; the count shows that a
    // person who was not kept is out of the list again.
    const std::size_t persons = session->GetPersons()->size();
    editor.answers.push_back(RecordingEditor::OkOnly()); // OK with nothing entered
    // The sheet returns OK here, yet nothing was applied, and that decides.
    EXPECT_EQ(commands.OnPersonNew(), nullptr);
    EXPECT_EQ(session->GetPersons()->size(), persons);
    EXPECT_FALSE(session->IsModified());

    editor.answers.push_back({true, L"Greta", L"Berg", GENDER_FEMALE});
    CPerson* greta = commands.OnPersonNew();
    ASSERT_NE(greta, nullptr);
    EXPECT_EQ(greta->GetState(), STATE_NEW);
    EXPECT_EQ(session->GetMainPerson(), paul); // the family has known persons: not central
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_NE(Find(L"Greta"), nullptr);
}

TEST_F(PersonCommandsTest, TheFirstPersonOfAnEmptyFamilyBecomesItsMainPerson) {
    // The fixture's family has to go first. The seven person pointers belong to it and must not be
    // used in the rest of this test.
    session->CloseFamily();
    ASSERT_TRUE(session->NewFamily(L"Leer", (folder.Path() / "Leer").wstring()));
    CPersonCommands commands(*session);
    editor.answers.push_back({true, L"Ida", L"Neu", GENDER_FEMALE});
    CPerson* ida = commands.OnPersonNew();
    ASSERT_NE(ida, nullptr);
    // With nobody else in the family, the new person takes all three roles at once and gets number
    // 1, from which the ancestors are counted.
    EXPECT_EQ(session->GetMainPerson(), ida);
    EXPECT_EQ(session->GetTreePerson(), ida);
    EXPECT_EQ(session->GetSelectedPerson(), ida);
    EXPECT_EQ(ida->m_bActual, 1);
    EXPECT_EQ(ida->m_nSosaNumber, 1);
    EXPECT_EQ(ida->GetSosaTextField(), L"1");
    EXPECT_EQ(session->GetFamilyInfoText(), L"Family Leer, 1 person");
}

TEST_F(PersonCommandsTest, DeletingTheMainPersonMovesAllThreeRolesAndOutlivesTheSave) {
    CPersonCommands commands(*session);
    // Paul is already the main person; these two lines make him the start of the tree and the
    // selected person as well, so that every role has to move.
    session->StartTreeFrom(paul);
    Select(paul);
    ui.Answer(IDNO);
    EXPECT_FALSE(commands.DeletePerson(paul));
    EXPECT_EQ(session->GetMainPerson(), paul);
    // After No there is no hint at all, which also leaves the list empty for the exact comparison
    // further down.
    EXPECT_TRUE(changes.empty());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find(L"Paul Berg"), std::wstring::npos);

    ui.Answer(IDYES);
    EXPECT_TRUE(commands.DeletePerson(paul));
    // The heir is looked up after the deletion, when Paul no longer counts among the known
    // persons.
    CPerson* first = session->COpenFamily::GetFamily()->GetFirstKnownPerson();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(session->GetMainPerson(), first);
    EXPECT_EQ(session->GetTreePerson(), first);
    EXPECT_EQ(session->GetSelectedPerson(), first);
    EXPECT_EQ(first->m_bActual, 1);
    EXPECT_EQ(first->m_nSosaNumber, 1);
    // One hint covers the deletion and the move of the roles; a window is not told of each role
    // separately.
    EXPECT_EQ(changes, std::vector<EFamilyChange>{EFamilyChange::PersonRemoved});
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Find(L"Paul"), nullptr);
    EXPECT_NE(session->GetMainPerson(), nullptr);
}

// The windows hand their commands the records they show to read; the commands work on the
// family's own record, and a copy of one (the same identifier) is no record of the family.
TEST_F(PersonCommandsTest, TheWindowsCommandsWorkOnTheFamilysOwnRecordOfWhatTheyShow) {
    CPersonCommands commands(*session);
    // Called through the interface, which takes persons that are const, as the windows hold them.
    IPersonCommands& forWindows = commands;
    const CPerson* shown = paul;
    CPerson copy(0);
    copy.CopyFrom(shown);
    // With the same identifier a search by number would find Paul; the commands must still refuse,
    // because the object handed in is not the family's.
    copy.m_nID = shown->m_nID;
    changes.clear();
    // No answer is queued, and none is needed: a foreign record is refused with no change and
    // nothing shown.
    EXPECT_FALSE(forWindows.DeletePerson(&copy));
    EXPECT_EQ(forWindows.AddPersonAsWitness(&copy), nullptr);
    EXPECT_FALSE(forWindows.EditPerson(&copy, PERSON_EDITOR_ALL_PAGES));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(windows.individuals.empty());
    EXPECT_TRUE(paul->IsLive());

    ui.Answer(IDYES);
    EXPECT_TRUE(forWindows.DeletePerson(shown));
    // The record can still be read after the deletion: it is marked as deleted and stays in
    // memory.
    EXPECT_TRUE(paul->IsDeleted());
    EXPECT_EQ(changes, std::vector<EFamilyChange>{EFamilyChange::PersonRemoved});
}

TEST_F(PersonCommandsTest, DeletingTheLastPersonLeavesNoRoles) {
    CPersonCommands commands(*session);
    // Each deletion asks its own question and so needs its own Yes. Paul, the main person, is
    // fifth; from then on the roles pass to whoever is left until nobody is.
    for (CPerson* person : {otto, erna, hans, anna, paul, lena, maria}) {
        ui.Answer(IDYES);
        EXPECT_TRUE(commands.DeletePerson(person));
    }
    EXPECT_EQ(session->GetMainPerson(), nullptr);
    EXPECT_EQ(session->GetTreePerson(), nullptr);
    EXPECT_EQ(session->GetSelectedPerson(), nullptr);
}

TEST_F(PersonCommandsTest, SetMainPersonWithAnUnknownIdKeepsTheMainPerson) {
    // An identifier that no person has leaves the main person as it was, and does not clear the
    // role.
    session->SetMainPerson(987654);
    EXPECT_EQ(session->GetMainPerson(), paul);
    CPersonCommands commands(*session);
    Select(hans);
    // Takes the selected person, not an argument, hence the Select before it.
    commands.OnSetMainPerson();
    EXPECT_EQ(session->GetMainPerson(), hans);
    EXPECT_EQ(session->GetTreePerson(), hans);
    // The mark sits on the person's record, so it has to be set on the new main person and taken
    // from the old one.
    EXPECT_EQ(hans->m_bActual, 1);
    EXPECT_EQ(paul->m_bActual, 0);
    // Again for the main person: the tree still starts from it.
    changes.clear();
    commands.OnSetMainPerson();
    EXPECT_EQ(changes, std::vector<EFamilyChange>{EFamilyChange::TreePerson});
}

// --- Relatives -------------------------------------------------------------------------------------

TEST_F(PersonCommandsTest, ANewFatherWithAChosenMotherOrWithAnUnknownOne) {
    CPersonCommands commands(*session);
    Select(anna);
    // The sheet for the father runs first and the picker for the mother second; both answers have
    // to be queued before the command starts.
    editor.answers.push_back({true, L"Fritz", L"Tal", GENDER_MALE});
    CPerson* gisela = session->COpenFamily::GetFamily()->CreatePerson(L"Gisela", L"Tal", GENDER_FEMALE);
    picker.Choose(gisela);
    commands.OnPersonFatherNew();
    CPerson* fritz = Find(L"Fritz");
    ASSERT_NE(fritz, nullptr);
    EXPECT_EQ(Parents(anna), Ids({fritz, gisela}));
    // The side follows the role in the couple: the father is on the from side, the mother on the
    // to side.
    EXPECT_EQ(fritz->m_nPartnerSide, PARTNER_SIDE_FROM);
    EXPECT_EQ(gisela->m_nPartnerSide, PARTNER_SIDE_TO);
    // The sheet opens with a list of pages here and not with all of them.
    ASSERT_EQ(editor.requests.back().pageList, L"0");
    // The mother's picker may create one and leaves out the new father and the children.
    ASSERT_EQ(picker.requests.size(), 1u);
    EXPECT_TRUE(picker.requests[0].allowNewPerson);
    // Fritz is already in the list although the command has only just created him, because he
    // cannot be his own wife. Anna and her children are there since none of them can be her
    // mother.
    const std::vector<int>& excluded = *picker.requests[0].excludeIds;
    for (CPerson* person : {fritz, paul, lena, anna})
        EXPECT_NE(std::find(excluded.begin(), excluded.end(), person->m_nID), excluded.end());

    Select(maria);
    editor.answers.push_back({true, L"Udo", L"Ost", GENDER_MALE});
    // Cancelling the second picker does not take back the father entered in the sheet.
    picker.Cancel();
    commands.OnPersonFatherNew();
    CPerson* udo = Find(L"Udo");
    ASSERT_NE(udo, nullptr);
    std::vector<unsigned> parents;
    // Asked with 0 at the end, so the unknown mother counts as well.
    session->COpenFamily::GetFamily()->GetParents(maria, parents, 3, 0);
    ASSERT_EQ(parents.size(), 2u); // Udo and an unknown mother
    EXPECT_TRUE(session->IsModified());

    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Parents(anna), Ids({Find(L"Fritz"), Find(L"Gisela")}));
    EXPECT_EQ(Parents(maria), Ids({Find(L"Udo")}));
}

TEST_F(PersonCommandsTest, ANewParentStartsAsItsRoleAndATypedOtherParentTakesItsGender) {
    CPersonCommands commands(*session);
    Select(paul); // the main person, Sosa number 1
    // The names are applied but the gender is left alone, so Karl ends up with the one the command
    // gave him before the sheet opened.
    RecordingEditor::Answer keep{true, L"Karl", L"Berg", GENDER_UNKNOWN, true};
    editor.answers.push_back(keep);
    picker.Type(L"Rita", L"Kern"); // the other parent, typed into the picker
    commands.OnPersonFatherNew();
    // One sheet for two new persons: Rita, typed into the picker, is created without one.
    ASSERT_EQ(editor.shown.size(), 1u);
    // An ancestor's number follows from the child's: the father has twice that number, the mother
    // one more. Paul is 1, so his father shows 2 and his mother, checked below, 3.
    EXPECT_EQ(editor.shown[0], std::make_pair(static_cast<int>(GENDER_MALE), std::wstring(L"2")));
    ASSERT_NE(Find(L"Karl"), nullptr);
    EXPECT_EQ(Find(L"Karl")->m_nGender, GENDER_MALE);
    ASSERT_NE(Find(L"Rita"), nullptr);
    EXPECT_EQ(Find(L"Rita")->m_nGender, GENDER_FEMALE);

    keep.given = L"Vera";
    editor.answers.push_back(keep);
    picker.Type(L"Emil", L"Kern");
    // Here the typed person is the father, so Emil must come out male; the gender is the opposite
    // of the parent being added.
    commands.OnPersonMotherNew();
    ASSERT_EQ(editor.shown.size(), 2u);
    EXPECT_EQ(editor.shown[1], std::make_pair(static_cast<int>(GENDER_FEMALE), std::wstring(L"3")));
    EXPECT_EQ(Find(L"Vera")->m_nGender, GENDER_FEMALE);
    EXPECT_EQ(Find(L"Emil")->m_nGender, GENDER_MALE);

    // A partner's or child's gender is not given by its role.
    editor.answers.push_back(RecordingEditor::Cancel());
    commands.OnPersonPartnerNew();
    // The value is read from what the sheet showed when it opened, so it does not matter that the
    // sheet was cancelled.
    EXPECT_EQ(editor.shown.back().first, GENDER_UNKNOWN);
}

TEST_F(PersonCommandsTest, ANewMotherBesideAFatherWithAnUnknownPartnerBecomesHisPartner) {
    CPersonCommands commands(*session);
    Select(maria);
    // The first half builds the starting position through the commands themselves: Maria with Udo
    // as father and an unknown mother beside him.
    editor.answers.push_back({true, L"Udo", L"Ost", GENDER_MALE});
    picker.Cancel();
    commands.OnPersonFatherNew();
    editor.answers.push_back({true, L"Vera", L"Ost", GENDER_FEMALE});
    picker.Cancel(); // no other father chosen: Udo stays hers
    commands.OnPersonMotherNew();
    CPerson* udo = Find(L"Udo");
    CPerson* vera = Find(L"Vera");
    ASSERT_NE(udo, nullptr);
    ASSERT_NE(vera, nullptr);
    std::vector<unsigned> parents;
    // Unknown parents are included on purpose; an unknown mother left over would be a third
    // identifier and make the lists differ.
    session->COpenFamily::GetFamily()->GetParents(maria, parents, 3, 0);
    std::sort(parents.begin(), parents.end());
    EXPECT_EQ(parents, Ids({udo, vera})) << "one couple, without unknown persons";
    // Vera has to take the empty place in Udo's couple. A second couple with Udo in it could give
    // the same two parents, so the couples are counted too.
    EXPECT_EQ(maria->m_arrParentsPartnerships.size(), 1u);

    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Parents(maria), Ids({Find(L"Udo"), Find(L"Vera")}));
    EXPECT_EQ(maria->m_arrParentsPartnerships.size(), 1u);
}

TEST_F(PersonCommandsTest, ANewChildOfAChosenCoupleInheritsItsFathersSurname) {
    CPersonCommands commands(*session);
    Select(hans);
    // The second marriage, so that the child's parents show that the chosen couple was used and
    // not simply the first.
    CRelationship* couple = session->COpenFamily::GetFamily()->m_Relationships.GetPartnershipOfPersons(hans, maria);
    ASSERT_NE(couple, nullptr);
    // OK without anything applied keeps a child: its surname came from the parent.
    editor.answers.push_back(RecordingEditor::OkOnly());
    pairs.answers.push_back({true, couple, 0, L"adopted"});
    commands.OnPersonChildNew();
    ASSERT_EQ(pairs.requests.size(), 1u);
    EXPECT_EQ(pairs.requests[0].subject, hans);
    EXPECT_EQ(pairs.requests[0].attributeType, 2);
    // The new person was added last, so it is at the end of the array.
    CPerson* child = static_cast<CPerson*>(session->COpenFamily::GetFamily()->m_pPersonArray->back());
    ASSERT_NE(child->GetActualName(), nullptr);
    EXPECT_EQ(child->GetActualName()->GetSurname(), L"Berg");
    EXPECT_EQ(Parents(child), Ids({hans, maria}));

    // A mother's new child takes the surname of her one husband, not hers.
    Select(anna);
    editor.answers.push_back(RecordingEditor::OkOnly());
    commands.OnPersonChildNew();
    // Taken from the editor's record this time: the child is checked by the surname it was given,
    // not by its parents.
    child = editor.edited.back();
    ASSERT_NE(child->GetActualName(), nullptr);
    EXPECT_EQ(child->GetActualName()->GetSurname(), L"Berg");
    // With two husbands nobody knows whose child it is yet: hers.
    CPerson* ede = session->COpenFamily::GetFamily()->CreatePerson(L"Ede", L"Rau", GENDER_MALE);
    // Now Anna has Hans and Ede, so no single father can be assumed and the surname falls back to
    // her own, Tal.
    session->COpenFamily::GetFamily()->AddPartnerToPerson(ede, anna, 0);
    editor.answers.push_back(RecordingEditor::OkOnly());
    commands.OnPersonChildNew();
    child = editor.edited.back();
    ASSERT_NE(child->GetActualName(), nullptr);
    EXPECT_EQ(child->GetActualName()->GetSurname(), L"Tal");
}

TEST_F(PersonCommandsTest, ARefusedParentsLinkChangesNothing) {
    CPersonCommands commands(*session);
    CFamily* family = session->COpenFamily::GetFamily();
    // Karl is Otto's son with an unknown mother, and Otto is linked as the father of Lena's
    // couple: Karl also has Hans and Maria's couple in view, which he cannot join.
    CPerson* karl = family->CreatePerson(L"Karl", L"Berg", GENDER_MALE);
    // The 1 at the end also gives Karl an unknown mother beside Hans, one of the four parents
    // counted below.
    family->AddParentToPerson(karl, hans, 1);
    CRelationship* other = family->AddPartnerToPerson(otto, erna, 0);
    family->AddChildToPartnership(other, karl, 0);
    // Computed once by calling the lambda on the spot, which allows the list to be const.
    const std::vector<unsigned> before = [&] {
        std::vector<unsigned> ids;
        family->GetParents(karl, ids, 3, 0);
        std::sort(ids.begin(), ids.end());
        return ids;
    }();
    // Secures the starting position: with two pairs of parents already there, the link to a third
    // couple has to be refused.
    ASSERT_EQ(before.size(), 4u); // Hans, the unknown mother, Otto, Erna
    CRelationship* couple = family->m_Relationships.GetPartnershipOfPersons(hans, maria);
    picker.Choose(karl);
    pairs.answers.push_back({true, couple, 1, L"legitimate"});
    // The user does choose a couple and confirms; the refusal comes from the family, and the
    // message names the child.
    EXPECT_FALSE(commands.LinkChildToPerson(hans));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find(L"Karl Berg"), std::wstring::npos);
    std::vector<unsigned> after;
    family->GetParents(karl, after, 3, 0);
    std::sort(after.begin(), after.end());
    // Compares unknown parents as well, so a placeholder that was lost or added during the refused
    // link would show.
    EXPECT_EQ(after, before);

    // The link of a father refused by the parents of another couple.
    picker.Choose(otto);
    // Both pickers are answered, so the command gets as far as the link itself. Paul already has
    // Hans and Anna, and the refusal gives exactly one message.
    picker.Choose(erna);
    const std::size_t messages = ui.messages.size();
    EXPECT_FALSE(commands.LinkFatherToPerson(paul));
    EXPECT_EQ(ui.messages.size(), messages + 1);
    EXPECT_EQ(Parents(paul), Ids({hans, anna}));
}

TEST_F(PersonCommandsTest, AChildLinkReplacesTheUnknownParentPartnership) {
    CPersonCommands commands(*session);
    CFamily* family = session->COpenFamily::GetFamily();
    CPerson* karl = family->CreatePerson(L"Karl", L"Berg", GENDER_MALE);
    // Unlike in the refused case, Karl has only this one couple, Hans and an unknown mother, and
    // Maria can take her place.
    family->AddParentToPerson(karl, hans, 1);
    CRelationship* couple = family->m_Relationships.GetPartnershipOfPersons(hans, maria);
    picker.Choose(karl);
    pairs.answers.push_back({true, couple, 1, L"legitimate"});
    EXPECT_TRUE(commands.LinkChildToPerson(hans));
    EXPECT_EQ(Parents(karl), Ids({hans, maria}));
}

TEST_F(PersonCommandsTest, CancelInEitherPickerOfALinkLeavesTheFamilyAsItWas) {
    CPersonCommands commands(*session);
    CFamily* family = session->COpenFamily::GetFamily();
    // Maria has a father and an unknown mother.
    CPerson* udo = family->CreatePerson(L"Udo", L"Ost", GENDER_MALE);
    CPerson* elise = family->CreatePerson(L"Elise", L"Ost", GENDER_FEMALE);
    // The 1 again creates the unknown mother as a person beside Udo.
    family->AddParentToPerson(maria, udo, 1);
    ASSERT_TRUE(SaveAndReopen());
    udo = Find(L"Udo");
    elise = Find(L"Elise");
    family = session->COpenFamily::GetFamily();
    ASSERT_EQ(maria->m_arrParentsPartnerships.size(), 1u);
    // Counted so that a couple set up for a link and left behind after a cancel is noticed.
    const unsigned partnershipsBefore = static_cast<unsigned>(family->m_Relationships.GetCount());

    // Cancel in the mother's picker, then in the father's picker that follows a chosen mother.
    picker.Cancel();
    // Only the mother's picker appears here. The next two attempts show two pickers each, which
    // makes the five requests counted below.
    EXPECT_FALSE(commands.LinkMotherToPerson(maria));
    picker.Choose(elise);
    picker.Cancel();
    EXPECT_FALSE(commands.LinkMotherToPerson(maria));
    // Names typed for a new father, whom Maria's father refuses: the new person leaves again.
    picker.Choose(elise);
    picker.Type(L"Kurt", L"Ost");
    // By then Kurt has already been created from the typed names. When the link fails he must be
    // taken out again, or the family would keep a person nobody asked for.
    EXPECT_FALSE(commands.LinkMotherToPerson(maria));
    EXPECT_EQ(Find(L"Kurt"), nullptr);
    EXPECT_EQ(Parents(maria), Ids({udo}));
    EXPECT_EQ(maria->m_arrParentsPartnerships.size(), 1u);
    // Elise was chosen twice, and neither attempt may leave her with a partner.
    EXPECT_TRUE(elise->m_arrPartnerships.empty());
    EXPECT_EQ(static_cast<unsigned>(family->m_Relationships.GetCount()), partnershipsBefore);

    // The mother's picker offers no man (Maria's husband Hans, her father Udo), the women and
    // not the mother's own line; the father's picker that follows offers the father Maria has.
    ASSERT_EQ(picker.requests.size(), 5u);
    const std::vector<int>& mothers = *picker.requests[0].excludeIds;
    for (CPerson* man : {hans, udo, otto, paul})
        EXPECT_NE(std::find(mothers.begin(), mothers.end(), man->m_nID), mothers.end());
    for (CPerson* woman : {elise, erna, anna})
        EXPECT_EQ(std::find(mothers.begin(), mothers.end(), woman->m_nID), mothers.end());
    const std::vector<int>& fathers = *picker.requests[2].excludeIds;
    // Udo is Maria's father already and stays on offer, as he may be chosen again beside the new
    // mother; the successful link at the end does just that.
    EXPECT_EQ(std::find(fathers.begin(), fathers.end(), udo->m_nID), fathers.end());
    for (CPerson* woman : {elise, erna})
        EXPECT_NE(std::find(fathers.begin(), fathers.end(), woman->m_nID), fathers.end());

    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Parents(maria), Ids({Find(L"Udo")}));
    EXPECT_EQ(maria->m_arrParentsPartnerships.size(), 1u);
    EXPECT_TRUE(Find(L"Elise")->m_arrPartnerships.empty());

    // The father she has, chosen beside the linked mother: one couple, the unknown one is gone.
    udo = Find(L"Udo");
    elise = Find(L"Elise");
    // The answers follow the order of the pickers: the mother who is being linked, then the
    // father.
    picker.Choose(elise);
    picker.Choose(udo);
    EXPECT_TRUE(commands.LinkMotherToPerson(maria));
    EXPECT_EQ(Parents(maria), Ids({udo, elise}));
    EXPECT_EQ(maria->m_arrParentsPartnerships.size(), 1u);
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Parents(maria), Ids({Find(L"Udo"), Find(L"Elise")}));
    EXPECT_EQ(maria->m_arrParentsPartnerships.size(), 1u);
    std::vector<unsigned> all;
    // The helper Parents would hide a leftover unknown mother, so all parents are asked for here.
    session->COpenFamily::GetFamily()->GetParents(maria, all, 3, 0);
    EXPECT_EQ(all.size(), 2u) << "no unknown person among the parents";
}

TEST_F(PersonCommandsTest, AParentLinkConfirmedWithoutTheOtherParentLinksTheOneChosen) {
    CPersonCommands commands(*session);
    CFamily* family = session->COpenFamily::GetFamily();
    CPerson* udo = family->CreatePerson(L"Udo", L"Ost", GENDER_MALE);
    CPerson* elise = family->CreatePerson(L"Elise", L"Ost", GENDER_FEMALE);
    CPerson* lone = family->CreatePerson(L"Lone", L"Ost", GENDER_FEMALE);
    family->AddParentToPerson(maria, udo, 1);
    // Maria has a father: the mother joins him, no second pair of parents.
    picker.Choose(elise);
    // OK with nothing chosen is not the same as Cancel: the link goes ahead with the parent
    // already picked, whereas Cancel in the same picker drops it.
    picker.ConfirmEmpty();
    EXPECT_TRUE(commands.LinkMotherToPerson(maria));
    EXPECT_EQ(Parents(maria), Ids({udo, elise}));
    EXPECT_EQ(maria->m_arrParentsPartnerships.size(), 1u);
    // Lone has no parents: the chosen mother is linked alone.
    picker.Choose(elise);
    picker.ConfirmEmpty();
    // There is no father to join, so Elise becomes the one known parent.
    EXPECT_TRUE(commands.LinkMotherToPerson(lone));
    ASSERT_TRUE(SaveAndReopen());
    // The local pointers belong to the closed family, so all persons are found again by name.
    EXPECT_EQ(Parents(Find(L"Maria")), Ids({Find(L"Udo"), Find(L"Elise")}));
    EXPECT_EQ(Parents(Find(L"Lone")), Ids({Find(L"Elise")}));
}

TEST_F(PersonCommandsTest, AParentBornAfterTheChildDiedIsLinkedOnlyWhenTheUserSaysSo) {
    CPersonCommands commands(*session);
    CFamily* family = session->COpenFamily::GetFamily();
    CPerson* thomas = family->CreatePerson(L"Thomas", L"Rau", GENDER_MALE);
    CPerson* george = family->CreatePerson(L"George", L"Rau", GENDER_MALE);
    CPerson* jane = family->CreatePerson(L"Jane", L"Rau", GENDER_FEMALE);
    // George is born in 1477, 134 years after Thomas died in 1343, and raises the question. Jane,
    // born in 1300, comes before that death and raises none.
    ASSERT_NE(family->m_Events.SetPersonEvent(EVENT_TYPE_DEATH, thomas->m_nID, L"1343", L""), nullptr);
    ASSERT_NE(family->m_Events.SetPersonEvent(EVENT_TYPE_BIRTH, george->m_nID, L"1477", L""), nullptr);
    ASSERT_NE(family->m_Events.SetPersonEvent(EVENT_TYPE_BIRTH, jane->m_nID, L"1300", L""), nullptr);
    // No: nothing is linked and the second picker is not shown.
    picker.Choose(george);
    ui.Answer(IDNO);
    EXPECT_FALSE(commands.LinkFatherToPerson(thomas));
    ASSERT_FALSE(ui.messages.empty());
    const std::wstring told = ui.messages.back().text;
    // The question has to let the user judge, so it names both persons and both years.
    for (const wchar_t* part : {L"George Rau", L"1477", L"Thomas Rau", L"1343"})
        EXPECT_NE(told.find(part), std::wstring::npos) << ToUtf8(told);
    // One request, the father's: after No the command ends before it asks for the mother.
    EXPECT_EQ(picker.requests.size(), 1u);
    EXPECT_TRUE(thomas->m_arrParentsPartnerships.empty());
    // Yes: linked with the mother chosen next; a parent born before raises no question.
    picker.Choose(george);
    ui.Answer(IDYES);
    picker.Choose(jane);
    // Counted before the link, so that exactly one more message shows that George was asked about
    // and Jane was not.
    const std::size_t messages = ui.messages.size();
    EXPECT_TRUE(commands.LinkFatherToPerson(thomas));
    EXPECT_EQ(ui.messages.size(), messages + 1);
    EXPECT_EQ(Parents(thomas), Ids({george, jane}));
}

TEST_F(PersonCommandsTest, PickRelativeLeavesOutThePersonItsKinAndTheDatesThatRuleThemOut) {
    CPersonCommands commands(*session);
    std::vector<unsigned> excluded;
    picker.Cancel();
    // The true forbids new persons, which the request carries as allowNewPerson false; the call
    // further down passes false and accepts typed names.
    EXPECT_EQ(commands.PickRelative(paul, 3, true, excluded), nullptr);
    // The list the caller passed is still empty, although the request has a longer one with Paul
    // and his kin.
    EXPECT_TRUE(excluded.empty());
    ASSERT_EQ(picker.requests.size(), 1u);
    const PersonPickRequest& request = picker.requests[0];
    EXPECT_FALSE(request.allowNewPerson);
    EXPECT_EQ(request.pictureId, 250);
    EXPECT_EQ(request.genderFilter, PICK_ANY_GENDER);
    EXPECT_NE(request.title.find(L"Paul Berg"), std::wstring::npos);
    const std::vector<int>& ids = *request.excludeIds;
    // Paul himself and his two parents are ruled out; Maria, his father's second wife, is not his
    // parent and stays on offer.
    for (CPerson* person : {paul, hans, anna})
        EXPECT_NE(std::find(ids.begin(), ids.end(), person->m_nID), ids.end());
    EXPECT_EQ(std::find(ids.begin(), ids.end(), maria->m_nID), ids.end());

    // Names typed into the picker make a new person of unknown gender.
    PersonPickResult typed;
    typed.outcome = PersonPickResult::EOutcome::NewPerson;
    // Only a given name is set, and that is enough to create the person.
    typed.givenNames = L"Rosa";
    picker.answers.push_back(typed);
    CPerson* rosa = commands.PickRelative(paul, 3, false, excluded);
    ASSERT_NE(rosa, nullptr);
    EXPECT_EQ(rosa->m_nGender, GENDER_UNKNOWN);
}

TEST_F(PersonCommandsTest, RemovingASiblingOutlivesTheSaveAndNoRemovesNothing) {
    CPersonCommands commands(*session);
    Select(paul);
    ui.Answer(IDNO);
    // The number tells how the person is related to the selected one; in this test 6 is a sibling,
    // 3 a partner and 5 a parent. It must fit the selection, which is why the test selects again
    // before the other cases.
    EXPECT_FALSE(commands.RemoveRelative(lena->m_nID, 6));
    EXPECT_NE(Find(L"Lena"), nullptr);
    ui.Answer(IDYES);
    EXPECT_TRUE(commands.RemoveRelative(lena->m_nID, 6));
    // For a sibling the person leaves the family, not just a link.
    EXPECT_EQ(Find(L"Lena"), nullptr);
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Find(L"Lena"), nullptr);

    // The partner and the parent.
    Select(hans);
    ui.Answer(IDYES);
    // For the partner it is the tie between the two that is checked.
    EXPECT_TRUE(commands.RemoveRelative(maria->m_nID, 3));
    EXPECT_FALSE(session->COpenFamily::GetFamily()->IsPartnerOf(hans, maria));
    Select(paul);
    ui.Answer(IDYES);
    EXPECT_TRUE(commands.RemoveRelative(anna->m_nID, 5));
    // Only Anna's place is emptied; Hans stays as the father, and Parents leaves out anyone
    // unknown beside him.
    EXPECT_EQ(Parents(paul), Ids({hans}));
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_FALSE(session->COpenFamily::GetFamily()->IsPartnerOf(hans, maria));
    EXPECT_EQ(Parents(paul), Ids({hans}));
}

// --- Media and witnesses ----------------------------------------------------------------------------

TEST_F(PersonCommandsTest, ACancelledDocumentsDialogLeavesThePersonWithoutTheNewDocument) {
    CPersonCommands commands(*session);
    Select(paul);
    // The action adds a document and reports a change but ends with Cancel, so the command has to
    // go by the result and not by the flag.
    windows.mediaAction = [](const MediaDialogRequest& request, bool& changed) {
        auto* media = new CMedia(1);
        media->SetObject(OBJECT_PERSON, request.objectID);
        media->SetLink(L"/tmp/letter.pdf");
        media->m_nKind = request.kind;
        request.list->push_back(media);
        changed = true;
        return false;
    };
    EXPECT_FALSE(commands.EditPersonMediaOfKind(4));
    AttachmentArray media;
    // Asks for every kind, so a document stored under another kind would be found too.
    session->COpenFamily::GetFamily()->m_Multimedia.GetMediaOfObject(paul->m_nID, media, OBJECT_PERSON, MEDIA_KIND_ANY);
    EXPECT_TRUE(media.empty());
    EXPECT_FALSE(session->IsModified());

    // The old action is copied into the new one before the assignment replaces it. The second run
    // therefore does exactly the same work, and only the result is different.
    windows.mediaAction = [action = windows.mediaAction](const MediaDialogRequest& request, bool& changed) {
        action(request, changed);
        return true;
    };
    EXPECT_TRUE(commands.EditPersonMediaOfKind(4));
    session->COpenFamily::GetFamily()->m_Multimedia.GetMediaOfObject(paul->m_nID, media, OBJECT_PERSON, MEDIA_KIND_ANY);
    EXPECT_EQ(media.size(), 1u);
    EXPECT_TRUE(session->IsModified());
}

// The pictures dialog opened from a pane works on working copies in an edit of its own, and
// the records it makes (a medium, a note of the medium) are the edit's: the family is untouched
// while it runs and after Cancel (its database rows too, after a save); OK writes it all with one
// hint, and it lasts through a save and a reopening.
TEST_F(PersonCommandsTest, ThePicturesDialogChangesTheFamilyOnlyWhenItEndsWithOk) {
    CPersonCommands commands(*session);
    // Put into the family directly and saved, so that the dialog starts with one picture that
    // counts as stored.
    auto* picture = new CMedia(1);
    picture->SetObject(OBJECT_PERSON, paul->m_nID);
    picture->SetLink(L"/tmp/paul.png");
    picture->SetTitle(L"Paul");
    picture->m_nKind = MEDIA_KIND_PICTURE;
    picture->ForceState(STATE_NEW);
    session->COpenFamily::GetFamily()->m_Multimedia.Add(picture);
    ASSERT_TRUE(SaveAndReopen());
    const std::filesystem::path database(session->GetFamilyDatabase());
    // Taken after the reopening, so it holds the rows just as the cancelled dialog finds them.
    const std::string before = TableRows(database);
    // Asks the family anew at each call, so the same lambda shows the state during the dialog,
    // after it and after a reopening.
    auto media = [this] {
        AttachmentArray list;
        session->COpenFamily::GetFamily()->m_Multimedia.GetMediaOfObject(paul->m_nID, list, OBJECT_PERSON, MEDIA_KIND_ANY);
        return list;
    };
    auto notesOfMedia = [this] {
        int count = 0;
        for (IFamilyObject* record : *session->COpenFamily::GetFamily()->m_Notes.GetArray())
            count += static_cast<CNote*>(record)->GetObjectType() == OBJECT_MEDIA;
        return count;
    };
    // Cancel has to come first: its pass must leave the one picture that the OK pass again expects
    // to find in the list.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        changes.clear();
        windows.mediaAction = [&](const MediaDialogRequest& request, bool& changed) {
            CFamily* family = session->COpenFamily::GetFamily();
            EXPECT_EQ(request.edit, session->GetEdit());
            // ASSERT cannot be used in a lambda that returns a value, so the failure is recorded
            // by hand and the dialog ends before it uses a missing edit or picture.
            if (!request.edit || request.list->size() != 1u) {
                ADD_FAILURE() << "no edit, or not the one picture";
                return false;
            }
            auto* shown = static_cast<CMedia*>(request.list->front());
            // Compares the objects and not their contents: the medium in the list must be a
            // different object from the family's.
            EXPECT_NE(shown, media().front()) << "the dialog works on a working copy";
            shown->SetTitle(L"Paul at ten");
            shown->SetState(STATE_CHANGED);
            auto* added = new CMedia(1);
            added->SetObject(OBJECT_PERSON, paul->m_nID);
            added->SetLink(L"/tmp/paul-2.png");
            added->m_nKind = MEDIA_KIND_PICTURE;
            added->ForceState(STATE_NEW);
            request.list->push_back(added);
            auto& note = request.edit->NewRecord<CNote>(family->m_Notes);
            // The note hangs on the medium by its identifier.
            note.SetObject(OBJECT_MEDIA, shown->m_nID);
            note.SetText(L"At school");
            // Checked while the dialog is still open: the new title, the second picture and the
            // note exist by now, but the family must show none of them.
            EXPECT_EQ(static_cast<CMedia*>(media().front())->GetTitle(), L"Paul");
            EXPECT_EQ(media().size(), 1u);
            // Set in both passes, so it is the result alone that separates them.
            changed = true;
            return ok;
        };
        EXPECT_EQ(commands.EditPersonMedia(paul, nullptr), ok);
        EXPECT_EQ(session->GetEdit(), nullptr) << "the dialog's edit has ended";
        if (!ok) {
            EXPECT_TRUE(changes.empty());
            EXPECT_FALSE(session->IsModified());
            EXPECT_EQ(static_cast<CMedia*>(media().front())->GetTitle(), L"Paul");
            EXPECT_EQ(media().size(), 1u);
            EXPECT_EQ(notesOfMedia(), 0);
            // The session is not modified after Cancel, so it is marked by hand to make the save
            // write. A change that had slipped into the family would then show in the rows.
            session->FamilyChanged(EFamilyChange::PersonChanged);
            ASSERT_EQ(session->Save(), CFamilySession::ESaveResult::Saved);
            // Compared inside EXPECT_TRUE, so a failure prints the short text and not both dumps
            // of the database.
            EXPECT_TRUE(TableRows(database) == before) << "the family database changed";
            continue;
        }
        // The title, the new picture and the note together give one hint.
        EXPECT_EQ(changes, std::vector<EFamilyChange>{EFamilyChange::PersonChanged});
        ASSERT_TRUE(SaveAndReopen());
        AttachmentArray after = media();
        ASSERT_EQ(after.size(), 2u);
        std::vector<std::wstring> titles;
        // Titles are gathered first, because the order of the media after a reopening is not
        // relied on.
        for (IFamilyObject* record : after)
            titles.push_back(static_cast<CMedia*>(record)->GetTitle());
        EXPECT_NE(std::find(titles.begin(), titles.end(), L"Paul at ten"), titles.end());
        EXPECT_EQ(notesOfMedia(), 1);
    }
}

TEST_F(PersonCommandsTest, APictureWhoseFileIsGoneIsNoPicture) {
    CPersonCommands commands(*session);
    // A real file on disk, as the test is about the file being there and not only about the record
    // that names it.
    const fs::path file = folder.WriteFile("paul.png", "png");
    auto* media = new CMedia(1);
    media->SetObject(OBJECT_PERSON, paul->m_nID);
    media->SetLink(file.wstring());
    media->m_nKind = MEDIA_KIND_PICTURE;
    session->COpenFamily::GetFamily()->m_Multimedia.Add(media);
    EXPECT_TRUE(commands.HasPersonPicture(paul));
    commands.ShowPersonPicture(paul);
    EXPECT_EQ(windows.pictures.size(), 1u);
    fs::remove(file);
    // The medium is still in the family; only its file has gone.
    EXPECT_FALSE(commands.HasPersonPicture(paul));
    commands.ShowPersonPicture(paul);
    // Still one entry, the one from before the file was removed, so the second call showed
    // nothing.
    EXPECT_EQ(windows.pictures.size(), 1u);
}

TEST_F(PersonCommandsTest, AWitnessBecomesASelectedPersonShownInThePersonList) {
    CPersonCommands commands(*session);
    CWitness* witness = commands.AddPersonAsWitness(maria);
    ASSERT_NE(witness, nullptr);
    // The window is handed the very witness that the command returns.
    EXPECT_EQ(windows.individuals, std::vector<CWitness*>{witness});
    CPerson* person = commands.AddWitnessAsPerson(witness);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(session->GetSelectedPerson(), person);
    // The new person is selected, and the list is brought up once.
    EXPECT_EQ(windows.personViews, 1);
    EXPECT_TRUE(session->IsModified());
}

} // namespace
