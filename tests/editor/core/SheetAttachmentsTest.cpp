/*
 * Plays the notes, sources and media dialogs on a person's sheet without windows, and checks that
 * their results stay in the sheet's edit until the sheet itself is confirmed. A helper fills the
 * dialogs through callbacks and passes the same edit down to each, even to the media dialog nested
 * in the sources dialog. The test runs the helper twice, first ending with Cancel and then with
 * OK. After Cancel it compares the saved database with an earlier snapshot; after OK it saves,
 * reopens the family and follows the links from person to note, source, submitters, medium and
 * date.
 */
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
#include "platform/core/Utf8.h"
#include "session/family/CFamilyEdit.h"
#include "tests/editor/core/PersonEditorFixture.h"
#include "tests/support/DatabaseRows.h"

#include <filesystem>
#include <fstream>

namespace {

using SheetAttachmentsTest = PersonEditorFixture;

// The notes and sources dialogs of the sheet's person as its pages open them: on the working
// collections, staged in the sheet's edit. The notes dialog writes a note with a new submitter;
// the sources dialog adds a source noted by a new submitter, and its media dialog gives the new
// source a medium with a date. Each dialog ends with OK.
void RunPersonDialogs(CPersonSheetData& sheet, CFamily& family, const std::wstring& picture) {
    CPerson& person = sheet.GetPerson();
    AttachmentDialogRequest request;
    request.objectType = OBJECT_PERSON;
    request.objectID = person.m_nID;
    // The edit travels in the request. Each dialog below must take it over before it adds
    // something, so that new records are staged there and not put into the family.
    request.edit = sheet.GetEdit();
    RunAttachmentDialogIn(*person.m_pNotes, EAttachmentKind::Notes, request,
                          [&](const AttachmentDialogRequest& r, bool& changed) {
                              CNotesDialogData notes;
                              notes.m_pEdit = r.edit;
                              notes.SetData(r.caption, r.name, r.object, r.objectType, r.objectID, r.list);
                              notes.Load(&family);
                              EXPECT_NE(notes.Store(&family, L"Born at sea", L"Otto Sand"), nullptr);
                              // Reports that the list was changed; the returned true stands for
                              // the dialog's OK.
                              changed = true;
                              return true;
                          });
    RunAttachmentDialogIn(
        *person.m_pSources, EAttachmentKind::Sources, request, [&](const AttachmentDialogRequest& r, bool& changed) {
            CSourceDialogData sources(&family);
            sources.SetEdit(r.edit);
            sources.SetData(r.caption, r.name, r.object, r.objectType, r.objectID, r.list);
            sources.FillSourceList();
            sources.m_strTitle = L"Ship's log";
            sources.m_strNotedBy = L"Ida Vogt";
            EXPECT_TRUE(sources.Add());
            // Has to come after Add, since the medium is attached to the source just added. The
            // inner request m names that source as the owner and carries the edit on.
            sources.EditAttachments(EAttachmentKind::Media, [&](const AttachmentDialogRequest& m, bool& done) {
                CMediaDialogData media(&family);
                media.SetEdit(m.edit);
                media.SetData(nullptr, L"", L"", L"", m.objectType, m.objectID, m.list, MEDIA_KIND_ANY);
                media.Init();
                media.OnFileChosen(picture);
                media.m_strDate = L"1890";
                EXPECT_TRUE(media.Add());
                done = true;
                return true;
            });
            changed = true;
            return true;
        });
    // The dialogs changed the working collections without an edit in a page's fields, so the sheet
    // is told here that it has something to save.
    sheet.SetChangedData(true);
}

// Cancel of the sheet after the attachment dialogs ended with OK leaves every row of the family
// database as it was after a save; OK keeps the note, the source, both submitters and the
// medium with its date through a save and a reopening.
TEST_F(SheetAttachmentsTest, TheDialogsOfTheSheetStageInItsEdit) {
    // Saved twice so that the snapshot shows the state after a repeated save, which is also what
    // the Cancel run produces.
    ASSERT_TRUE(session->SaveDocument(std::wstring()));
    ASSERT_TRUE(session->SaveDocument(std::wstring()));
    const std::filesystem::path database(session->GetFamilyDatabase());
    const std::string before = TableRows(database);
    const std::filesystem::path picture = folder / "log.jpg";
    // The chosen file has to exist, but its content is no real picture.
    std::ofstream(picture) << "x";
    // The ID outlasts the reopening below, while the bob pointer belongs to the family that gets
    // closed.
    const int bobID = bob->m_nID;
    // Cancel must come first: it needs the database still equal to the snapshot, and the OK run
    // changes the rows and replaces the family.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const int dates = family->m_Dates.GetCount();
        Open(bob);
        RunPersonDialogs(*sheet, *family, FromUtf8(picture.string()));
        // All dialogs have ended with OK by now, yet the family's own collections must know
        // neither the submitters nor the new date.
        EXPECT_EQ(family->m_Submitters.FindByName(L"Otto Sand"), nullptr);
        EXPECT_EQ(family->m_Submitters.FindByName(L"Ida Vogt"), nullptr);
        EXPECT_EQ(family->m_Dates.GetCount(), dates);
        if (!ok) {
            ui.Answer(IDNO);
            ASSERT_TRUE(sheet->Cancel());
            Close();
            // Cancel left nothing modified, so the session is told of a change to give the save a
            // reason to write. A record left behind by the dialogs would then show up in the rows.
            session->FamilyChanged(EFamilyChange::PersonChanged);
            ASSERT_TRUE(session->SaveDocument(std::wstring()));
            // Compared inside EXPECT_TRUE, so that a failure prints the short message and not two
            // full dumps of the tables.
            EXPECT_TRUE(TableRows(database) == before) << "the family database changed";
            continue;
        }
        ASSERT_TRUE(sheet->OK());
        Close();
        ASSERT_TRUE(session->SaveDocument(std::wstring()));
        const std::wstring familyFolder = session->GetFamilyFolder();
        session->CloseFamily();
        ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
        // The old pointer went with the closed family, so it is fetched again before anything is
        // looked up.
        family = session->COpenFamily::GetFamily();
        AttachmentArray notes;
        family->m_Notes.CollectForObject(bobID, notes, OBJECT_PERSON);
        ASSERT_EQ(notes.size(), 1u);
        const CSubmitter* otto = family->m_Submitters.FindByName(L"Otto Sand");
        ASSERT_NE(otto, nullptr);
        EXPECT_EQ(static_cast<CNote*>(notes.front())->m_nSubmitterID, otto->m_nID);
        AttachmentArray sources;
        family->m_Sources.CollectForObject(bobID, sources, OBJECT_PERSON);
        ASSERT_EQ(sources.size(), 1u);
        const auto* source = static_cast<CSource*>(sources.front());
        EXPECT_EQ(source->GetTitle(), L"Ship's log");
        const CSubmitter* ida = family->m_Submitters.FindByName(L"Ida Vogt");
        ASSERT_NE(ida, nullptr);
        EXPECT_EQ(source->m_nSubmitterID, ida->m_nID);
        AttachmentArray media;
        // The medium hangs on the source and not on Bob, so it is found by the source's ID and
        // object type.
        family->m_Multimedia.GetMediaOfObject(source->m_nID, media, OBJECT_SOURCE, MEDIA_KIND_ANY);
        ASSERT_EQ(media.size(), 1u);
        const CDate* date = family->GetDateByID(static_cast<CMedia*>(media.front())->m_nDateFromID);
        ASSERT_NE(date, nullptr);
        // Only the year is searched for, so the test does not depend on how the rest of the date
        // text is written.
        EXPECT_NE(date->GetDateText().find(L"1890"), std::wstring::npos);
    }
}

} // namespace
