#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "dialogs/core/attachments/CMediaDialogData.h"
#include "dialogs/core/attachments/CNotesDialogData.h"
#include "dialogs/core/attachments/CSourceDialogData.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CSubmitter.h"
#include "model/attachments/MediaKinds.h"
#include "model/dates/CDate.h"
#include "model/family/CFamily.h"
#include "platform/core/Utf8.h"
#include "session/family/CFamilyEdit.h"
#include "session/family/CFamilySession.h"
#include "session/family/IFamilyObserver.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace {

// The sources dialog of a person with the notes and media dialogs it opens, staged in an edit of
// the session: a saved family with one person and one source of that person.
class StagedAttachmentsTest : public ::testing::Test, public IFamilyObserver {
protected:
    void SetUp() override {
        session.emplace((folder.Path() / "settings").wstring());
        ASSERT_TRUE(session->OpenSystemDatabase());
        ASSERT_TRUE(session->NewFamily(L"Berg", (folder.Path() / "Berg").wstring()));
        CFamily* family = session->COpenFamily::GetFamily();
        carl = family->CreatePerson(L"Carl", L"Berg", GENDER_MALE);
        auto* source = new CSource(1);
        source->SetTitle(L"Church book");
        source->SetObject(OBJECT_PERSON, carl->m_nID);
        source->ForceState(STATE_NEW);
        family->m_Sources.Add(source);
        sourceID = source->m_nID;
        // Written twice, so that nothing of the first save is left for the save a test compares.
        ASSERT_TRUE(session->SaveDocument(std::wstring()));
        ASSERT_TRUE(session->SaveDocument(std::wstring()));
        session->AddObserver(this);
    }
    void TearDown() override {
        if (session)
            session->RemoveObserver(this);
    }
    void OnFamilyChange(const CFamilyChange& change) override { hints.push_back(change.kind); }

    CFamily& Family() { return *session->COpenFamily::GetFamily(); }
    std::wstring File(const char* name) {
        const auto path = folder.Path() / name;
        std::ofstream(path) << "x";
        return FromUtf8(path.string());
    }
    // The sources dialog on Carl's sources: the source gets a new title and a new submitter, its
    // notes dialog writes a note with another new submitter, its media dialog adds a medium
    // with a date; each inner dialog ends with OK, the sources dialog with ok.
    AttachmentDialogOutcome RunSources(CFamilyEdit& edit, bool ok) {
        CFamily& family = Family();
        AttachmentDialogRequest request;
        request.objectType = OBJECT_PERSON;
        request.objectID = carl->m_nID;
        request.edit = &edit;
        const std::wstring picture = File("book.jpg");
        return RunAttachmentDialog(
            family, EAttachmentKind::Sources, request, [&](const AttachmentDialogRequest& r, bool& changed) {
                CSourceDialogData sources(&family);
                sources.SetEdit(r.edit);
                sources.SetData(r.caption, r.name, r.object, r.objectType, r.objectID, r.list);
                sources.FillSourceList();
                EXPECT_EQ(sources.GetRowCount(), 1);
                EXPECT_NE(sources.GetRowSource(0), family.m_Sources.GetByID(sourceID, false))
                    << "the dialog shows the edit's working copy";
                sources.m_strTitle = L"Parish book";
                sources.m_strNotedBy = L"Ida Vogt";
                EXPECT_TRUE(sources.Update());
                sources.EditAttachments(EAttachmentKind::Notes, [&](const AttachmentDialogRequest& n, bool& done) {
                    CNotesDialogData notes;
                    notes.m_pEdit = n.edit;
                    notes.SetData(n.caption, n.name, n.object, n.objectType, n.objectID, n.list);
                    notes.Load(&family);
                    EXPECT_NE(notes.Store(&family, L"Page 12", L"Otto Sand"), nullptr);
                    done = notes.m_bNotesChanged != 0;
                    return true;
                });
                sources.EditAttachments(EAttachmentKind::Media, [&](const AttachmentDialogRequest& m, bool& done) {
                    CMediaDialogData media(&family);
                    media.SetEdit(m.edit);
                    media.SetData(nullptr, L"", L"", L"", m.objectType, m.objectID, m.list, MEDIA_KIND_ANY);
                    media.Init();
                    media.OnFileChosen(picture);
                    media.m_strDate = L"1890";
                    media.m_strTime = L"10:15";
                    EXPECT_TRUE(media.Add());
                    done = media.m_bChanged != 0;
                    return true;
                });
                EXPECT_EQ(sources.CountOfCurrent(EAttachmentKind::Notes), 1);
                EXPECT_EQ(sources.CountOfCurrent(EAttachmentKind::Media), 1);
                changed = sources.m_bChanged != 0;
                return ok;
            });
    }
    // Nothing of a run has reached the family.
    void ExpectFamilyAsSaved(int dates) {
        CFamily& family = Family();
        EXPECT_EQ(static_cast<CSource*>(family.m_Sources.GetByID(sourceID, false))->GetTitle(), L"Church book");
        EXPECT_EQ(family.m_Submitters.FindByName(L"Ida Vogt"), nullptr);
        EXPECT_EQ(family.m_Submitters.FindByName(L"Otto Sand"), nullptr);
        EXPECT_EQ(CountAttachments(family, EAttachmentKind::Notes, OBJECT_SOURCE, sourceID), 0);
        EXPECT_EQ(CountAttachments(family, EAttachmentKind::Media, OBJECT_SOURCE, sourceID), 0);
        EXPECT_EQ(family.m_Dates.GetCount(), dates);
    }

    ScratchFolder folder;
    RecordingUserInterface ui;
    std::optional<CFamilySession> session;
    CPerson* carl = nullptr;
    int sourceID = 0;
    std::vector<EFamilyChange> hints;
};

// Cancel of the sources dialog drops from the edit what it and its inner dialogs staged; it, and an
// edit ended without Apply after an OK, leave every row of the family database as it was after a
// save; Apply writes the source, both submitters, the note
// and the medium with its date in one step with one hint, through a save and a reopening.
TEST_F(StagedAttachmentsTest, OnlyTheAppliedEditChangesTheFamily) {
    const std::filesystem::path database(session->GetFamilyDatabase());
    const std::string before = TableRows(database);
    const int dates = Family().m_Dates.GetCount();
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK, edit ended" : "Cancel");
        CFamilyEdit* edit = session->BeginEdit();
        ASSERT_NE(edit, nullptr);
        const AttachmentDialogOutcome outcome = RunSources(*edit, ok);
        EXPECT_EQ(outcome.ok, ok);
        ExpectFamilyAsSaved(dates);
        // The inner dialogs ended with OK; a cancelled sources dialog takes their work along.
        EXPECT_EQ(CountAttachments(Family(), EAttachmentKind::Notes, OBJECT_SOURCE, sourceID, edit), ok ? 1 : 0);
        EXPECT_EQ(edit->HasStaged(), ok);
        session->EndEdit();
        ExpectFamilyAsSaved(dates);
        EXPECT_TRUE(hints.empty());
        session->FamilyChanged(EFamilyChange::PersonChanged);
        ASSERT_TRUE(session->SaveDocument(std::wstring()));
        EXPECT_TRUE(TableRows(database) == before) << "the family database changed";
        hints.clear();
    }

    CFamilyEdit* edit = session->BeginEdit();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(RunSources(*edit, true).ok);
    edit->Apply(carl);
    session->EndEdit();
    EXPECT_EQ(hints, std::vector<EFamilyChange>{EFamilyChange::PersonChanged});
    ASSERT_TRUE(session->SaveDocument(std::wstring()));
    const std::wstring familyFolder = session->GetFamilyFolder();
    session->CloseFamily();
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    CFamily& family = Family();
    const auto* source = static_cast<CSource*>(family.m_Sources.GetByID(sourceID, true));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetTitle(), L"Parish book");
    const CSubmitter* ida = family.m_Submitters.FindByName(L"Ida Vogt");
    ASSERT_NE(ida, nullptr);
    EXPECT_EQ(source->m_nSubmitterID, ida->m_nID);
    AttachmentArray notes;
    family.m_Notes.CollectForObject(sourceID, notes, OBJECT_SOURCE);
    ASSERT_EQ(notes.size(), 1u);
    const auto* note = static_cast<const CNote*>(notes.front());
    EXPECT_EQ(note->GetText(), L"Page 12");
    const CSubmitter* otto = family.m_Submitters.FindByName(L"Otto Sand");
    ASSERT_NE(otto, nullptr);
    EXPECT_EQ(note->m_nSubmitterID, otto->m_nID);
    AttachmentArray media;
    family.m_Multimedia.GetMediaOfObject(sourceID, media, OBJECT_SOURCE, MEDIA_KIND_ANY);
    ASSERT_EQ(media.size(), 1u);
    const CDate* date = family.GetDateByID(static_cast<CMedia*>(media.front())->m_nDateFromID);
    ASSERT_NE(date, nullptr);
    EXPECT_NE(date->GetDateText().find(L"1890"), std::wstring::npos);
    EXPECT_EQ(date->GetTimeText(), L"10:15");
}

} // namespace
