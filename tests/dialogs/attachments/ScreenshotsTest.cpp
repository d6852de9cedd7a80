/*
 * Opens attachment dialogs on the main person of an imported sample family and saves a picture of
 * each window. A test first builds RoyalFamily and stops unless Ready() holds, because the
 * accessors dereference its pointers unchecked. It then prepares records, hands them to the dialog
 * through SetData together with header texts taken from the person, and shows the dialog without a
 * modal loop so that the picture can be taken in the next step. The DISABLED_ prefix makes
 * GoogleTest pass over these tests unless disabled tests are asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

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
#include "model/events/CEventF.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Utf8.h"
#include "platform/image/CThumbnailCache.h"
#include "platform/loc/CLocalization.h"
#include "platform/ui/CWxUserInterface.h"
#include "session/family/CFamilySession.h"
#include "tests/dialogs/media/MediaFixtures.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptedPersonPicker.h"
#include "tests/support/ShippedTexts.h"
#include "tests/support/TestData.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run. Each dialog is
// opened on the main person of the royal family sample.
namespace {

// The royal family sample imported into a scratch folder, with the English texts.
class RoyalFamily {
public:
    // m_session takes its path from m_folder, so the folder must be declared before the session.
    // The checks are EXPECT because GoogleTest's ASSERT macros return from the function and cannot
    // be used in a constructor. A failed import therefore leaves null pointers behind, which
    // Ready() reports.
    RoyalFamily() : m_session((m_folder / "settings").wstring()) {
        const std::filesystem::path royal = GedcomTestFile("royal92.ged");
        EXPECT_TRUE(m_session.OpenSystemDatabase());
        m_family = m_session.ImportGEDCOMPath(royal.wstring());
        EXPECT_NE(m_family, nullptr);
        m_person = m_session.GetMainPerson();
        EXPECT_NE(m_person, nullptr);
    }
    // Must be asserted before Family(), Person() or any of the text helpers is called, since they
    // all follow the pointers.
    bool Ready() const { return m_family && m_person; }
    CFamily& Family() { return *m_family; }
    CPerson& Person() { return *m_person; }
    // Header line 1: the person's given names and surname.
    std::wstring Name() {
        // A person without an actual name gives an empty header line instead of a null
        // dereference.
        CPersonNames* names = m_person->GetActualName();
        return names ? names->GetGivenNames() + L" " + names->GetSurname() : std::wstring();
    }
    // The date phrase of one of the person's events; empty when there is none.
    std::wstring EventDate(const wchar_t* tag) {
        CEventF* event = EventOf(tag);
        return event ? event->GetDateText() : std::wstring();
    }
    CEventF* EventOf(const wchar_t* tag) {
        // A type of 0 counts as an unknown tag and ends the lookup with null, the same answer as
        // for a person without that event. Callers need only the one null check.
        const int type = FindEventTypeByTag(tag, OBJECT_PERSON);
        return type ? m_family->GetPersonEvent(type, m_person->m_nID) : nullptr;
    }
    // Header line 2: the life dates.
    std::wstring LifeDates() { return EventDate(L"BIRT") + L" - " + EventDate(L"DEAT"); }
    ScratchFolder& Folder() { return m_folder; }

private:
    // Members are built in this order and destroyed in reverse, so the texts and the folder exist
    // before the session starts and until it is gone. The two raw pointers come from the session
    // and are not deleted here.
    ShippedTexts m_texts;
    ScratchFolder m_folder;
    CFamilySession m_session;
    CFamily* m_family = nullptr;
    CPerson* m_person = nullptr;
};

// Show() returns at once, where ShowModal() would block before the picture could be taken. Saving
// is checked with EXPECT, so the dialog is hidden again even when the picture fails.
void Shoot(wxDialog& dialog, const char* name) {
    dialog.Move(40, 40);
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, name));
    dialog.Hide();
}

TEST(DISABLED_Screenshots, NotesDialog) {
    RoyalFamily royal;
    ASSERT_TRUE(royal.Ready());
    CFamily& family = royal.Family();
    const int id = royal.Person().m_nID;
    AttachmentArray list;
    // Notes already in the sample are used as they are. One is made up only when the person has
    // none, so that the dialog is not pictured empty.
    family.m_Notes.CollectForObject(id, list, OBJECT_PERSON);
    if (list.empty()) {
        int created = 0;
        CSubmitter* submitter = family.FindOrAddSubmitter(L"Anna Berg", 1, created);
        auto* note = new CNote(1);
        note->SetText(
            L"Queen of the United Kingdom from 1837.\nCrowned at Westminster Abbey on 28 June 1838.");
        note->SetObject(OBJECT_PERSON, id);
        note->m_nSubmitterID = submitter->m_nID;
        // The family and the list receive the same pointer, and the test does not delete it.
        family.m_Notes.Add(note);
        list.push_back(note);
    }
    CDialogNotes dialog(nullptr, &family);
    dialog.SetData(L"Notes for the person", royal.Name(), royal.LifeDates(), OBJECT_PERSON, id, &list);
    Shoot(dialog, "notes-dialog");
}

TEST(DISABLED_Screenshots, SourceDialog) {
    RoyalFamily royal;
    ASSERT_TRUE(royal.Ready());
    CFamily& family = royal.Family();
    const int id = royal.Person().m_nID;
    AttachmentArray list;
    family.m_Sources.CollectForObject(id, list, OBJECT_PERSON);
    // Tops the list up to three sources. If the sample already has two, only the first title is
    // added and the second pass breaks off. The citation is set only while the list is still
    // empty, so at most one made-up source carries it.
    for (const wchar_t* title : {L"Parish register of St. James", L"Census 1881", L"Court record"}) {
        if (list.size() >= 3)
            break;
        auto* source = new CSource(1);
        source->SetTitle(title);
        source->SetAuthor(L"Registrar General");
        source->SetPublisher(L"General Register Office");
        source->SetText(L"Entry 114: Alexandrina Victoria, daughter of Edward and Victoire.");
        // What the person's citation of the register says, as an import brings it.
        if (list.empty())
            source->SetCitation({L"folio 114", L"3", L"24 MAY 1819", L"", L"Baptised at Kensington Palace"});
        source->SetObject(OBJECT_PERSON, id);
        family.m_Sources.Add(source);
        list.push_back(source);
    }
    CDialogSource dialog(nullptr, &family);
    dialog.SetData(L"Sources for the person", royal.Name(), royal.LifeDates(), OBJECT_PERSON, id, &list);
    Shoot(dialog, "source-dialog");
}

TEST(DISABLED_Screenshots, MediaDialog) {
    RoyalFamily royal;
    ASSERT_TRUE(royal.Ready());
    CFamily& family = royal.Family();
    const int id = royal.Person().m_nID;
    // A few pictures copied into a scratch album.
    const std::filesystem::path album = royal.Folder() / "album";
    std::filesystem::create_directories(album);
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
        // ASSERT ends the test at the first picture that cannot be written, before a record
        // pointing to it is made.
        ASSERT_TRUE(WritePicture(album / picture.name, picture.width, picture.height, picture.colour));
        auto* medium = new CMedia(1);
        medium->SetLink(FromUtf8((album / picture.name).string()));
        medium->SetFormat(L"pic");
        medium->m_nKind = 1;
        medium->SetTitle(picture.title);
        medium->SetPlaceText(L"London");
        medium->SetObject(OBJECT_PERSON, id);
        family.m_Multimedia.Add(medium);
        list.push_back(medium);
    }
    CDialogMedias dialog(nullptr, &family);
    dialog.SetData(nullptr, L"Pictures", royal.Name(), royal.LifeDates(), OBJECT_PERSON, id, &list,
                   MEDIA_KIND_ANY);
    // Shoot's steps are spelled out here because the thumbnails have to be waited for between
    // showing the dialog and saving its picture.
    dialog.Move(40, 40);
    dialog.Show();
    // Waiting until the cache is idle and then refreshing the view lets the finished thumbnails be
    // painted. Without both steps the picture could catch the view before they are there.
    CUserInterfaceRun::Current()->Thumbnails().WaitUntilIdle();
    dialog.GetView()->Refresh();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "media-dialog"));
    dialog.Hide();
}

TEST(DISABLED_Screenshots, WitnessDialog) {
    RoyalFamily royal;
    ASSERT_TRUE(royal.Ready());
    // Lives on the stack and is declared before the dialog that gets its address, so it outlives
    // the dialog. No family data is passed in; the fixture supplies the English texts.
    CWitness witness(1);
    witness.SetGivenNames(L"Louise");
    witness.SetSurname(L"Lehzen");
    witness.SetAlias(L"Baroness");
    witness.SetPlaceText(L"Hanover");
    witness.m_nGender = 2;
    CDialogWitness dialog(nullptr);
    dialog.SetData(L"", &witness);
    Shoot(dialog, "witness-dialog");
}

TEST(DISABLED_Screenshots, WitnessesDialog) {
    RoyalFamily royal;
    ASSERT_TRUE(royal.Ready());
    CFamily& family = royal.Family();
    CEventF* birth = royal.EventOf(L"BIRT");
    // The witnesses are tied to this event's ID and its date goes into the header, so without a
    // birth there is nothing to show.
    ASSERT_NE(birth, nullptr);
    IFamilyGroup::ObjectArray list;
    const struct {
        const wchar_t* given;
        const wchar_t* surname;
        const wchar_t* alias;
        const wchar_t* date;
        const wchar_t* place;
        int gender;
    } witnesses[] = {{L"Louise", L"Lehzen", L"Baroness", L"3.10.1784", L"Hanover", 2},
                     {L"Edward", L"Kent", nullptr, L"2.11.1767", L"London", 1},
                     {L"Feodora", L"Leiningen", nullptr, L"7.12.1807", L"Amorbach", 2}};
    for (const auto& w : witnesses) {
        auto* witness = new CWitness(1);
        witness->SetGivenNames(w.given);
        witness->SetSurname(w.surname);
        // The alias is null for two of the three witnesses and is passed on as it stands.
        witness->SetAlias(w.alias);
        witness->SetDateText(w.date);
        witness->SetPlaceText(w.place);
        witness->m_nGender = w.gender;
        witness->SetKindCode(WITNESS_ATTACHED);
        witness->SetObject(OBJECT_EVENT, birth->m_nID);
        list.push_back(witness);
    }
    CScriptedPersonPicker picker;
    CDialogWitnesses dialog(nullptr);
    dialog.SetData(royal.Name(), L"Birth", OBJECT_EVENT, birth->m_nID, &list, &family, &royal.Person(),
                   birth->GetDateText(), false);
    // Acts on row 0, Louise Lehzen, before the picture is taken.
    dialog.OnRowClicked(0);
    Shoot(dialog, "witnesses-dialog");
    // Unlike the notes, sources and media above, these witnesses were never added to the family,
    // so the test has to free them itself. Deleting through IFamilyObject relies on its destructor
    // being virtual.
    for (IFamilyObject* record : list)
        delete record;
}

} // namespace
