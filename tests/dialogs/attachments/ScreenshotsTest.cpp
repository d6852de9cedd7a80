#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include "dialogs/attachments/CDialogMedias.h"
#include "dialogs/attachments/CDialogNotes.h"
#include "dialogs/attachments/CDialogSource.h"
#include "dialogs/attachments/CDialogWitness.h"
#include "dialogs/attachments/CDialogWitnesses.h"
#include "dialogs/media/CScrollViewImages.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CWitness.h"
#include "model/attachments/MediaKinds.h"
#include "model/family/COpenFamily.h"
#include "platform/core/Utf8.h"
#include "platform/image/CThumbnailCache.h"
#include "platform/loc/CLocalization.h"
#include "tests/dialogs/media/MediaFixtures.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptedPersonPicker.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
namespace {

class EnglishTexts {
public:
    EnglishTexts() { EXPECT_TRUE(GetLocalization().LoadLocalization()); }
    ~EnglishTexts() { GetLocalization().FreeLocalization(); }
};

TEST(DISABLED_Screenshots, NotesDialog) {
    EnglishTexts english;
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
    int created = 0;
    CSubmitter* submitter = family.FindOrAddSubmitter(L"Anna Berg", 1, created);
    auto* note = new CNote(1);
    note->SetText(L"Queen of the United Kingdom from 1837.\nCrowned at Westminster Abbey on 28 June 1838.");
    note->SetObject(OBJECT_PERSON, 1500);
    note->m_nSubmitterID = submitter->m_nID;
    family.m_Notes.Add(note);
    AttachmentArray list{note};
    CDialogNotes dialog(nullptr);
    dialog.SetData(L"Notes for the person", L"Victoria Hanover", L"24 May 1819 - 22 Jan 1901", OBJECT_PERSON,
                   1500, &list);
    dialog.Move(40, 40);
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "notes-dialog"));
    dialog.Hide();
}

TEST(DISABLED_Screenshots, SourceDialog) {
    EnglishTexts english;
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
    AttachmentArray list;
    for (const wchar_t* title : {L"Parish register of St. James", L"Census 1881", L"Court record"}) {
        auto* source = new CSource(1);
        source->SetTitle(title);
        source->SetAuthor(L"Registrar General");
        source->SetPublisher(L"General Register Office");
        source->SetText(L"Entry 114: Alexandrina Victoria, daughter of Edward and Victoire.");
        source->SetObject(OBJECT_PERSON, 1500);
        family.m_Sources.Add(source);
        list.push_back(source);
    }
    CDialogSource dialog(nullptr);
    dialog.SetData(L"Sources for the person", L"Victoria Hanover", L"24 May 1819 - 22 Jan 1901",
                   OBJECT_PERSON, 1500, &list);
    dialog.Move(40, 40);
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "source-dialog"));
    dialog.Hide();
}

TEST(DISABLED_Screenshots, MediaDialog) {
    EnglishTexts english;
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
    // A few pictures copied into a scratch album.
    ScratchFolder album;
    AttachmentArray list;
    const struct {
        const char* name;
        int width, height;
        wxColour colour;
        const wchar_t* title;
    } pictures[] = {{"coronation.jpg", 600, 800, wxColour(150, 110, 80), L"Coronation portrait"},
                    {"balmoral.png", 800, 600, wxColour(70, 120, 90), L"Balmoral"},
                    {"osborne.jpg", 800, 500, wxColour(60, 90, 150), L"Osborne House"}};
    for (const auto& picture : pictures) {
        ASSERT_TRUE(WritePicture(album / picture.name, picture.width, picture.height, picture.colour));
        auto* medium = new CMedia(1);
        medium->SetLink(FromUtf8((album / picture.name).string()));
        medium->SetFormat(L"pic");
        medium->m_nKind = 1;
        medium->SetTitle(picture.title);
        medium->SetPlaceText(L"London");
        medium->SetObject(OBJECT_PERSON, 1500);
        family.m_Multimedia.Add(medium);
        list.push_back(medium);
    }
    CDialogMedias dialog(nullptr);
    dialog.SetData(nullptr, L"Pictures", L"Victoria Hanover", L"24 May 1819 - 22 Jan 1901", OBJECT_PERSON,
                   1500, &list, MEDIA_KIND_ANY);
    dialog.Move(40, 40);
    dialog.Show();
    CThumbnailCache::Shared().WaitUntilIdle();
    dialog.GetView()->Refresh();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "media-dialog"));
    dialog.Hide();
}

TEST(DISABLED_Screenshots, WitnessDialog) {
    EnglishTexts english;
    COpenFamily open;
    CWitness witness(1);
    witness.SetGivenNames(L"Louise");
    witness.SetSurname(L"Lehzen");
    witness.SetAlias(L"Baroness");
    witness.SetPlaceText(L"Hanover");
    witness.m_nGender = 2;
    CDialogWitness dialog(nullptr);
    dialog.SetData(L"", &witness);
    dialog.Move(40, 40);
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "witness-dialog"));
    dialog.Hide();
}

TEST(DISABLED_Screenshots, WitnessesDialog) {
    EnglishTexts english;
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
    IFamilyGroup::ObjectArray list;
    const struct {
        const wchar_t* given;
        const wchar_t* surname;
        const wchar_t* alias;
        const wchar_t* place;
        int gender;
    } witnesses[] = {{L"Anna", L"Muster", L"Anni", L"Kensington", 2},
                     {L"Edward", L"Kent", nullptr, L"London", 1}};
    for (const auto& w : witnesses) {
        auto* witness = new CWitness(1);
        witness->SetGivenNames(w.given);
        witness->SetSurname(w.surname);
        witness->SetAlias(w.alias);
        witness->SetPlaceText(w.place);
        witness->m_nGender = w.gender;
        witness->SetKindCode(WITNESS_ATTACHED);
        witness->SetObject(OBJECT_EVENT, 2000);
        list.push_back(witness);
    }
    CScriptedPersonPicker picker;
    CDialogWitnesses dialog(nullptr);
    dialog.SetData(L"Victoria Hanover", L"Baptism", OBJECT_EVENT, 2000, &list, &family, nullptr, L"", false);
    dialog.OnRowClicked(0);
    dialog.Move(40, 40);
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "witnesses-dialog"));
    dialog.Hide();
    for (IFamilyObject* record : list)
        delete record;
}

} // namespace
