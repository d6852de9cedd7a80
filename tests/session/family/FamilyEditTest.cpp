// The session's edit: working copies and new records stay out of the family until Apply, what a
// window reads goes through the edit, Apply writes all of it in one step with one hint and one
// revision, and Cancel leaves the family database as it was, through a save and a reopening.

#include "model/attachments/CNote.h"
#include "model/events/CEventF.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "session/family/CFamilyEdit.h"
#include "session/family/CFamilySession.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Bob and Ann Berg with their son Carl, saved in a family folder and open in a session.
class FamilyEditTest : public ::testing::Test, public IFamilyObserver {
protected:
    void SetUp() override {
        session.emplace((folder.Path() / "settings").wstring());
        ASSERT_TRUE(session->OpenSystemDatabase());
        familyFolder = (folder.Path() / "Berg").wstring();
        ASSERT_TRUE(session->NewFamily(L"Berg", familyFolder));
        CFamily* family = session->COpenFamily::GetFamily();
        CPerson* bob = family->CreatePerson(L"Bob", L"Berg", GENDER_MALE);
        CPerson* ann = family->CreatePerson(L"Ann", L"Berg", GENDER_FEMALE);
        CPerson* carl = family->CreatePerson(L"Carl", L"Berg", GENDER_MALE);
        family->AddChildToPartnership(family->AddPartnerToPerson(bob, ann, 0), carl, 0);
        session->FamilyChanged(EFamilyChange::PersonAdded);
        ASSERT_EQ(session->Save(), CFamilySession::ESaveResult::Saved);
        Reopen();
    }
    void TearDown() override {
        if (session)
            session->RemoveObserver(this);
    }
    void OnFamilyChange(const CFamilyChange& change) override { changes.push_back(change.kind); }

    void Reopen() {
        session->RemoveObserver(this);
        session->CloseFamily();
        ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
        session->AddObserver(this);
        CFamily* family = session->COpenFamily::GetFamily();
        bob = family->GetPersonByID(1000);
        ann = family->GetPersonByID(1001);
        carl = family->GetPersonByID(1002);
        ASSERT_TRUE(bob && ann && carl);
        changes.clear();
    }
    // Writes every change of the family into its database; the database's bytes afterwards.
    std::string SavedBytes() {
        EXPECT_TRUE(session->SaveDocument(std::wstring()));
        std::ifstream in(std::filesystem::path(session->GetFamilyDatabase()), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // What every test stages on Bob's edit: Carl's name and gender through working copies, a
    // new daughter, a note for Bob among the new records, and a birth in Bob's working events.
    struct Staged {
        CPerson* daughter;
        CNote* note;
    };
    Staged StageEverything(CFamilyEdit& edit) {
        CFamily* family = session->COpenFamily::GetFamily();
        CPersonNames& name = edit.Stage(*carl->GetActualName());
        name.SetGivenNames(L"Karl");
        edit.Stage(*carl).m_nGender = GENDER_UNKNOWN;
        CPerson& daughter = edit.NewPerson(L"Dora", L"Berg", GENDER_FEMALE);
        auto& note = edit.NewRecord<CNote>(family->m_Notes);
        note.SetObject(OBJECT_PERSON, bob->m_nID);
        note.SetText(L"Moved to Hamburg");
        EXPECT_NE(edit.GetPerson().AddEvent(EVENT_TYPE_BIRTH, L"1870", L""), nullptr);
        edit.GetPerson().m_bLiving = 0;
        return {&daughter, &note};
    }

    ScratchFolder folder;
    RecordingUserInterface ui;
    std::optional<CFamilySession> session;
    std::wstring familyFolder;
    CPerson* bob = nullptr;
    CPerson* ann = nullptr;
    CPerson* carl = nullptr;
    std::vector<EFamilyChange> changes;
};

TEST_F(FamilyEditTest, StagedChangesAreReadThroughTheEditAndStayOutOfTheFamily) {
    CFamilyEdit* edit = session->BeginEdit(*bob);
    ASSERT_NE(edit, nullptr);
    const unsigned long long revision = session->GetRevision();
    const Staged made = StageEverything(*edit);

    // The window reads what it staged; the family still holds its own values.
    EXPECT_EQ(edit->Read(*carl->GetActualName()).GetGivenNames(), L"Karl");
    EXPECT_EQ(carl->GetActualName()->GetGivenNames(), L"Carl");
    EXPECT_EQ(edit->Read(*carl).m_nGender, GENDER_UNKNOWN);
    EXPECT_EQ(carl->m_nGender, GENDER_MALE);
    EXPECT_EQ(&edit->Read(*ann), ann) << "a record nobody staged is read from the family";
    // The edited person is staged from the start: its working copy holds the working events.
    EXPECT_EQ(&edit->Stage(*bob), &edit->GetPerson());
    EXPECT_EQ(&edit->Read(*bob), &edit->GetPerson());
    EXPECT_EQ(bob->m_bLiving, 1);
    EXPECT_EQ(bob->m_pEvents, nullptr);
    EXPECT_EQ(session->COpenFamily::GetFamily()->GetPersonEvent(EVENT_TYPE_BIRTH, bob->m_nID), nullptr);
    // A second request gives the same copy; a new record is its own working copy.
    EXPECT_EQ(&edit->Stage(*carl->GetActualName()), &edit->Read(*carl->GetActualName()));
    EXPECT_EQ(&edit->Stage(*made.daughter), made.daughter);
    EXPECT_EQ(edit->FindNewPerson(made.daughter->m_nID), made.daughter);
    EXPECT_EQ(session->GetPersonByID(made.daughter->m_nID), nullptr);
    EXPECT_EQ(session->COpenFamily::GetFamily()->m_Notes.GetByID(made.note->m_nID, true), nullptr);
    EXPECT_EQ(carl->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(session->GetRevision(), revision);
    EXPECT_FALSE(session->IsModified());
    EXPECT_TRUE(changes.empty());
}

// Apply: everything reaches the family with the states the save needs, the revision grows once
// and the observers hear one hint, which names the persons added.
TEST_F(FamilyEditTest, ApplyWritesEverythingInOneStepWithOneHint) {
    CFamilyEdit* edit = session->BeginEdit(*bob);
    ASSERT_NE(edit, nullptr);
    const unsigned long long revision = session->GetRevision();
    const Staged made = StageEverything(*edit);
    const int daughterID = made.daughter->m_nID;
    const int noteID = made.note->m_nID;
    edit->Apply();

    EXPECT_EQ(session->GetRevision(), revision + 1);
    EXPECT_TRUE(session->IsModified());
    EXPECT_EQ(changes, std::vector<EFamilyChange>{EFamilyChange::PersonAdded});
    EXPECT_FALSE(edit->HasStaged());
    EXPECT_EQ(carl->GetActualName()->GetGivenNames(), L"Karl");
    EXPECT_EQ(carl->GetActualName()->GetState(), STATE_CHANGED);
    EXPECT_EQ(carl->m_nGender, GENDER_UNKNOWN);
    EXPECT_EQ(carl->GetState(), STATE_CHANGED);
    EXPECT_EQ(bob->m_bLiving, 0);
    const CPerson* daughter = session->GetPersonByID(daughterID);
    ASSERT_NE(daughter, nullptr);
    EXPECT_EQ(daughter->GetState(), STATE_NEW);
    ASSERT_NE(session->COpenFamily::GetFamily()->m_Notes.GetByID(noteID, true), nullptr);

    // A second Apply with only a copy changed names the person changed; a copy marked deleted
    // deletes its record.
    changes.clear();
    edit->Stage(*session->COpenFamily::GetFamily()->m_Notes.GetByID(noteID, true)).SetState(STATE_DELETED);
    edit->Apply();
    EXPECT_EQ(changes, std::vector<EFamilyChange>{EFamilyChange::PersonChanged});
    EXPECT_EQ(session->GetRevision(), revision + 2);
    EXPECT_EQ(session->COpenFamily::GetFamily()->m_Notes.GetByID(noteID, true), nullptr);
    session->EndEdit();

    // Through the save and a reopening.
    ASSERT_EQ(session->Save(), CFamilySession::ESaveResult::Saved);
    Reopen();
    EXPECT_EQ(carl->GetActualName()->GetGivenNames(), L"Karl");
    EXPECT_EQ(carl->m_nGender, GENDER_UNKNOWN);
    ASSERT_NE(session->GetPersonByID(daughterID), nullptr);
    EXPECT_EQ(session->GetPersonByID(daughterID)->m_nGender, GENDER_FEMALE);
    EXPECT_EQ(session->GetPersonByID(daughterID)->GetActualName()->GetGivenNames(), L"Dora");
    EXPECT_NE(session->COpenFamily::GetFamily()->GetPersonEvent(EVENT_TYPE_BIRTH, bob->m_nID), nullptr);
    EXPECT_EQ(session->COpenFamily::GetFamily()->m_Notes.GetByID(noteID, false), nullptr);
}

// Cancel, and an edit that ends without Apply: nothing was written, so the family database is
// the same to the byte after a save, and the persons read as before after a reopening.
TEST_F(FamilyEditTest, CancelLeavesTheFamilyDatabaseAsItWas) {
    const std::string before = SavedBytes();
    for (const bool cancel : {true, false}) {
        CFamilyEdit* edit = session->BeginEdit(*bob);
        ASSERT_NE(edit, nullptr);
        const int daughterID = StageEverything(*edit).daughter->m_nID;
        if (cancel) {
            edit->Cancel();
            EXPECT_FALSE(edit->HasStaged());
            EXPECT_EQ(edit->FindNewPerson(daughterID), nullptr);
            EXPECT_EQ(&edit->Read(*carl), carl);
        }
        session->EndEdit();
        EXPECT_EQ(session->GetEdit(), nullptr);
        EXPECT_FALSE(session->IsModified());
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(bob->m_pEvents, nullptr) << "the working collections go with the edit";
        EXPECT_EQ(SavedBytes(), before);
        Reopen();
        EXPECT_EQ(carl->GetActualName()->GetGivenNames(), L"Carl");
        EXPECT_EQ(carl->m_nGender, GENDER_MALE);
        EXPECT_EQ(session->COpenFamily::GetFamily()->GetPersonEvent(EVENT_TYPE_BIRTH, bob->m_nID), nullptr);
        EXPECT_EQ(session->GetPersons()->size(), 3u);
    }
}

TEST_F(FamilyEditTest, OneEditIsOpenAtATime) {
    CFamilyEdit* edit = session->BeginEdit(*bob);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(session->GetEdit(), edit);
    EXPECT_EQ(session->BeginEdit(*ann), nullptr);
    session->EndEdit();
    ASSERT_NE(session->BeginEdit(*ann), nullptr);
    EXPECT_EQ(&session->GetEdit()->GetFamilyPerson(), ann);
    // Closing the family ends the edit with it.
    session->CloseFamily();
    EXPECT_EQ(session->GetEdit(), nullptr);
    CPerson stranger;
    EXPECT_EQ(session->BeginEdit(stranger), nullptr) << "no family, no edit";
}

} // namespace
