/*
 * Works the dialogs for the notes, sources, media and witnesses attached to a person or an event.
 * A test makes records, hands a list of pointers to the dialog with SetData, edits through the
 * controls and handlers, and closes it inside RunDialog. What was stored is then read from the
 * records, their state and the list. Questions the dialogs ask are answered in advance with
 * ui.Answer, so the answer must be given before the step that asks. Records added to the family's
 * collections are left to the family, while others still in a list are deleted by the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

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
#include "model/family/COpenFamily.h"
#include "model/persons/CPerson.h"
#include "platform/core/Utf8.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CRichEditViewDescription.h"
#include "tests/dialogs/media/MediaFixtures.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptedPersonPicker.h"
#include "tests/support/wx/RunDialog.h"
#include <wx/radiobut.h>

namespace {

// The event goes to the button's handler and climbs from there to the dialog. ProcessEvent works
// at once, so the dialog has reacted when this returns. The id must be that of a window in the
// dialog, since the result of FindWindow is used unchecked.
void Press(wxDialog& dialog, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dialog.FindWindow(id));
    dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}

class AttachmentDialogsTest : public ::testing::Test {
protected:
    // Makes a note that the family holds and the test can still reach through the pointer.
    CNote* Note(const wchar_t* text) {
        auto* note = new CNote(1);
        note->SetText(text);
        // The owner, person 1500, is the same one the tests name in SetData.
        note->SetObject(OBJECT_PERSON, 1500);
        // Comes after the setters, so the note counts as unmodified whatever they did to its
        // state. A later STATE_CHANGED can then come from the dialog alone.
        note->ForceState(STATE_UNCHANGED);
        family.m_Notes.Add(note);
        return note;
    }
    // Built like a note: owned by person 1500, held by the family and reset to unchanged at the
    // end.
    CSource* Source(const wchar_t* title) {
        auto* source = new CSource(1);
        source->SetTitle(title);
        source->SetObject(OBJECT_PERSON, 1500);
        source->ForceState(STATE_UNCHANGED);
        family.m_Sources.Add(source);
        return source;
    }

    RecordingUserInterface ui;
    // Declared before family, because members are initialized in this order and the reference
    // below is taken from it.
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
};

TEST_F(AttachmentDialogsTest, NotesDialogWritesTheTextAndSubmitterOnOk) {
    // Added to the family by the helper; the list only points to the same record.
    CNote* note = Note(L"Born in the old mill.");
    AttachmentArray list{note};
    // The dialog works on the family it is given: no open family is lent meanwhile.
    TScopedRegistration<COpenFamily> noneOpen{nullptr};
    CDialogNotes dialog(nullptr, &family);
    dialog.SetData(L"Notes for the person", L"Victoria Hanover", L"", OBJECT_PERSON, 1500, &list);
    EXPECT_EQ(dialog.GetTextView()->GetValue(), "Born in the old mill.");
    EXPECT_EQ(dialog.GetTitle(), "Notes for the person");
    // The function runs while the dialog is open and must end it, here with OK; RunDialog returns
    // the code the dialog ended with.
    const int result = RunDialog(dialog, [&]() {
        dialog.GetTextView()->SetPlainText("Born in the new mill.");
        // Typed as a name but stored as an id: the note keeps m_nSubmitterID, and the family must
        // then know a submitter with that id.
        dialog.GetSubmitterField()->SetValue("Anna Berg");
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(dialog.NotesChanged());
    EXPECT_EQ(note->GetText(), L"Born in the new mill.");
    EXPECT_EQ(note->GetState(), STATE_CHANGED);
    ASSERT_NE(family.GetSubmitterByID(note->m_nSubmitterID), nullptr);
    EXPECT_STREQ(family.GetSubmitterByID(note->m_nSubmitterID)->GetName(), L"Anna Berg");
}

TEST_F(AttachmentDialogsTest, NotesDialogCancelWritesNothing) {
    // Starts empty, so typed text could only be kept as a new record, and a list that is still
    // empty shows that none was made.
    AttachmentArray list;
    CDialogNotes dialog(nullptr, &family);
    dialog.SetData(L"Notes", L"", L"", OBJECT_PERSON, 1500, &list);
    const int result = RunDialog(dialog, [&]() {
        dialog.GetTextView()->SetPlainText("typed");
        // Ends the dialog directly, without going through the Cancel button and its handler.
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(list.empty());
}

TEST_F(AttachmentDialogsTest, SourceDialogFollowsTheListAndStoresAPendingEntryOnOk) {
    CSource* first = Source(L"Church book");
    CSource* second = Source(L"Census 1901");
    AttachmentArray list{first, second};
    CDialogSource dialog(nullptr, &family);
    dialog.SetData(L"Sources for the person", L"Victoria Hanover", L"", OBJECT_PERSON, 1500, &list);
    ASSERT_EQ(dialog.GetList()->GetItemCount(), 2);
    // Rows and columns count from zero: the second source, with the title in the second column.
    EXPECT_EQ(dialog.GetList()->GetItemText(1, 1), "Census 1901");
    // The first row is chosen from the start, without a click.
    EXPECT_EQ(dialog.GetTitleField()->GetValue(), "Church book");
    EXPECT_TRUE(dialog.GetButton(CDialogSource::IDC_MEDIA)->IsEnabled());
    dialog.SetMediaRunner({});

    // Nothing has been edited yet, so changing the row needs no prepared answer.
    dialog.OnRowClicked(1);
    EXPECT_EQ(dialog.GetTitleField()->GetValue(), "Census 1901");
    // Only the publisher is typed: OK asks and stores it.
    dialog.GetField(CDialogSource::IDC_PUBLISHER)->SetValue("Registry office");
    EXPECT_EQ(dialog.GetData().m_bSaveSource, 0);
    ui.Answer(IDYES);
    const int result = RunDialog(dialog, [&]() { Press(dialog, wxID_OK); });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(second->GetPublisher(), L"Registry office");
    EXPECT_EQ(second->GetState(), STATE_CHANGED);
    // The edit belongs to the row that was current, so the source shown before it must stay
    // untouched.
    EXPECT_EQ(first->GetState(), STATE_UNCHANGED);
    EXPECT_TRUE(dialog.Changed());
}

TEST_F(AttachmentDialogsTest, SourceDialogAddsAndDeletesRows) {
    AttachmentArray list;
    CDialogSource dialog(nullptr, &family);
    dialog.SetData(L"Sources", L"", L"", OBJECT_PERSON, 1500, &list);
    // Without a row there is nothing a note could belong to; the button comes alive once OnAdd has
    // made one.
    EXPECT_FALSE(dialog.GetButton(CDialogSource::IDC_NOTES)->IsEnabled());
    dialog.GetTitleField()->SetValue("Parish register");
    dialog.OnAdd();
    ASSERT_EQ(dialog.GetList()->GetItemCount(), 1);
    // The first column numbers the rows from 1, while the index of the row is 0.
    EXPECT_EQ(dialog.GetList()->GetItemText(0, 0), "1");
    EXPECT_TRUE(dialog.GetButton(CDialogSource::IDC_NOTES)->IsEnabled());
    EXPECT_EQ(dialog.GetButton(CDialogSource::IDC_NOTES)->GetLabel(), wxString(LoadLocalizedString(1127)));
    // Deleting asks first, so the Yes has to be ready before the key arrives.
    ui.Answer(IDYES);
    dialog.OnListKey(WXK_DELETE);
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 0);
    EXPECT_TRUE(list.empty()); // a source added and deleted again is gone
    EXPECT_EQ(dialog.GetTitleField()->GetValue(), "");
}

TEST_F(AttachmentDialogsTest, MediaDialogShowsTheSelectedMediumAndAddsAChosenFile) {
    ScratchFolder folder;
    AttachmentArray list;
    for (const char* name : {"mill.png", "garden.jpg"}) {
        ASSERT_TRUE(WritePicture(folder / name, 120, 90, wxColour(150, 110, 80)));
        auto* medium = new CMedia(1);
        medium->SetLink(FromUtf8((folder / name).string()));
        medium->SetFormat(L"pic");
        medium->m_nKind = 1;
        medium->SetTitle(FromUtf8(name));
        medium->SetObject(OBJECT_PERSON, 1500);
        // After the setters again, so both media start as unmodified.
        medium->ForceState(STATE_UNCHANGED);
        // Collection and list share the same pointer, which is why these two are not deleted at
        // the end of the test.
        family.m_Multimedia.Add(medium);
        list.push_back(medium);
    }
    ASSERT_TRUE(WritePicture(folder / "church.jpg", 90, 120, wxColour(60, 90, 150)));
    CDialogMedias dialog(nullptr, &family);
    // Takes the place of the file dialog: OnBrowse gets church.jpg at once. The folder is captured
    // by reference and is declared before the dialog, so it outlives it.
    dialog.SetFileChooser([&](const std::wstring&) { return FromUtf8((folder / "church.jpg").string()); });
    dialog.SetData(nullptr, L"Pictures", L"Victoria Hanover", L"", OBJECT_PERSON, 1500, &list, 1);
    EXPECT_FALSE(dialog.GetKindList()->IsEnabled());
    ASSERT_EQ(dialog.GetView()->GetCount(), 2);
    EXPECT_EQ(dialog.GetField(CDialogMedias::IDC_TITLE)->GetValue(), "mill.png");
    EXPECT_FALSE(dialog.GetButton(CDialogMedias::IDC_UPDATE)->IsEnabled());

    // Choosing a picture moves both the fields and m_nCurrent, which must name the same medium.
    dialog.GetView()->Select(1, false);
    EXPECT_EQ(dialog.GetField(CDialogMedias::IDC_TITLE)->GetValue(), "garden.jpg");
    EXPECT_EQ(dialog.GetData().m_nCurrent, 1);

    // Picking a file adds nothing yet, it just makes Add available; the list grows from 2 to 3 in
    // OnAdd.
    dialog.OnBrowse();
    EXPECT_TRUE(dialog.GetButton(CDialogMedias::IDC_ADD)->IsEnabled());
    dialog.GetField(CDialogMedias::IDC_TITLE)->SetValue("The church");
    dialog.OnAdd();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(dialog.GetView()->GetCount(), 3);
    // The new medium is appended and becomes the current one, at index 2.
    EXPECT_EQ(dialog.GetView()->GetCurrent(), 2);
    EXPECT_EQ(static_cast<CMedia*>(list[2])->GetTitle(), L"The church");
    // The test gave no format for this file; the dialog found the same one that the other two were
    // given.
    EXPECT_EQ(static_cast<CMedia*>(list[2])->GetFormat(), L"pic");
    // The same file once more is refused.
    dialog.GetField(CDialogMedias::IDC_TITLE)->SetValue("Again");
    dialog.OnAdd();
    EXPECT_EQ(list.size(), 3u);

    // Cancel with a pending edit asks; No closes.
    ui.Answer(IDNO);
    // The refused title "Again" is still in the field, which is the edit the question is about.
    const int result = RunDialog(dialog, [&]() { Press(dialog, wxID_CANCEL); });
    EXPECT_EQ(result, wxID_CANCEL);
    // True even after Cancel, because OnAdd had already put the church into the list.
    EXPECT_TRUE(dialog.Changed());
    // Made by the dialog and never added to the family by the test, so it is freed here, unlike
    // the first two.
    delete list[2];
}

TEST_F(AttachmentDialogsTest, WitnessDialogStoresTypedNamesAndGenderOnOk) {
    // Lives on the stack and is edited in place: the dialog writes into this very object on OK.
    CWitness witness(1);
    witness.SetSurname(L"Berg");
    CDialogWitness dialog(nullptr);
    dialog.SetData(L"Single person", &witness);
    EXPECT_EQ(dialog.GetTitle(), "Single person");
    EXPECT_EQ(dialog.GetField(CDialogWitness::IDC_SURNAME)->GetValue(), "Berg");
    // Button 2 is on for a witness whose gender the test never set.
    EXPECT_TRUE(dialog.GetGenderButton(2)->GetValue());
    const int result = RunDialog(dialog, [&]() {
        dialog.GetField(CDialogWitness::IDC_GIVEN_NAMES)->SetValue(" Anna ");
        dialog.GetGenderButton(1)->SetValue(true);
        // SetValue selects the radio button without sending an event, so the one a click would
        // cause is built and sent by hand.
        wxCommandEvent click(wxEVT_RADIOBUTTON, CDialogWitness::IDC_MALE + 1);
        click.SetEventObject(dialog.GetGenderButton(1));
        dialog.GetGenderButton(1)->GetEventHandler()->ProcessEvent(click);
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(dialog.Changed());
    // The blanks around the name survive: the field is stored as typed.
    EXPECT_EQ(witness.GetGivenNames(), L" Anna ");
    // Buttons count from 0 and genders from 1, so button 1 gives gender 2.
    EXPECT_EQ(witness.m_nGender, 2);
    EXPECT_EQ(witness.GetState(), STATE_CHANGED);
}

TEST_F(AttachmentDialogsTest, TheCloseBoxAndEscapeGoThroughTheDialogsCancel) {
    // The witness dialog asks about a change and stores it on Yes, whichever way it is closed.
    for (const bool escape : {false, true}) {
        // Witness and dialog are new in each pass, since the first one ends with the name already
        // stored.
        CWitness witness(1);
        witness.SetSurname(L"Berg");
        CDialogWitness dialog(nullptr);
        dialog.SetData(L"", &witness);
        ui.Answer(IDYES);
        const int result = RunDialog(dialog, [&]() {
            dialog.GetField(CDialogWitness::IDC_GIVEN_NAMES)->SetValue("Anna");
            if (escape) {
                // wxWidgets offers a key to the window as a char hook event before normal
                // handling, so this follows the way of a real Escape.
                wxKeyEvent key(wxEVT_CHAR_HOOK);
                key.m_keyCode = WXK_ESCAPE;
                key.SetEventObject(&dialog);
                dialog.GetEventHandler()->ProcessEvent(key);
            } else {
                // Sends the same close event as the box in the title bar.
                dialog.Close();
            }
        });
        // OK and not Cancel: after a Yes the change is stored, and the dialog ends as if OK had
        // been pressed.
        EXPECT_EQ(result, wxID_OK) << (escape ? "escape" : "close box");
        EXPECT_EQ(witness.GetGivenNames(), L"Anna");
    }
    // A list dialog without a handler of its own ends with Cancel.
    AttachmentArray list;
    CDialogSource source(nullptr, &family);
    // Empty and unedited, so there is nothing to ask about and no answer is prepared.
    source.SetData(L"Sources", L"", L"", OBJECT_PERSON, 1500, &list);
    EXPECT_EQ(RunDialog(source, [&]() { source.Close(); }), wxID_CANCEL);
}

TEST_F(AttachmentDialogsTest, WitnessesDialogAddsATypedWitnessAndLinksAPickedPerson) {
    CPerson* person = family.CreatePerson(L"Gustav", L"Berg", GENDER_MALE);
    IFamilyGroup::ObjectArray list;
    CDialogWitnesses dialog(nullptr);
    // Has to exist before SetData, because linking a person is offered as the third action only
    // while a picker is lent.
    CScriptedPersonPicker picker;
    picker.AnswerPerson(person);
    dialog.SetData(L"Victoria Hanover", L"Baptism", OBJECT_EVENT, 2000, &list, &family, nullptr, L"", false);
    EXPECT_EQ(dialog.GetActions()->GetCount(), 3u);
    // The name fields stay locked until an action that needs them is chosen.
    EXPECT_FALSE(dialog.GetField(CDialogWitnesses::IDC_GIVEN_NAMES)->IsEnabled());

    dialog.OnAction(0);
    EXPECT_TRUE(dialog.GetField(CDialogWitnesses::IDC_GIVEN_NAMES)->IsEnabled());
    dialog.GetField(CDialogWitnesses::IDC_GIVEN_NAMES)->SetValue("Anna");
    dialog.GetField(CDialogWitnesses::IDC_ALIAS)->SetValue("Anni");
    EXPECT_TRUE(dialog.GetButton(CDialogWitnesses::IDC_ADD)->IsEnabled());
    dialog.OnAdd();
    ASSERT_EQ(dialog.GetList()->GetItemCount(), 1);
    // With no surname typed, the row shows the given name and then the alias in brackets.
    EXPECT_EQ(dialog.GetList()->GetItemText(0, 1), "Anna, [Anni]");

    // Needs no OnAdd: the picker answers with Gustav and his row appears at once, with the name
    // fields locked again.
    dialog.OnAction(1);
    ASSERT_EQ(dialog.GetList()->GetItemCount(), 2);
    EXPECT_EQ(dialog.GetList()->GetItemText(1, 1), "Gustav Berg");
    EXPECT_FALSE(dialog.GetField(CDialogWitnesses::IDC_GIVEN_NAMES)->IsEnabled());

    const int result = RunDialog(dialog, [&]() { Press(dialog, wxID_OK); });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(dialog.Changed());
    ASSERT_EQ(list.size(), 2u);
    // The records the dialog put into the list are freed here; Gustav himself stays with the
    // family.
    for (IFamilyObject* record : list)
        delete record;
}

TEST_F(AttachmentDialogsTest, WitnessesListShowsGendersMovesByKeysAndRemovesFromItsMenu) {
    IFamilyGroup::ObjectArray list;
    // The order fixes the rows used below: Anna is 0, Carl 1 and Kim 2. The casts give the braced
    // list a single element type.
    for (const int gender : {static_cast<int>(GENDER_FEMALE), static_cast<int>(GENDER_MALE), 3}) {
        auto* witness = new CWitness(1);
        witness->SetGivenNames(gender == GENDER_FEMALE ? L"Anna" : gender == GENDER_MALE ? L"Carl" : L"Kim");
        witness->m_nGender = gender;
        witness->SetKindCode(WITNESS_ATTACHED);
        witness->SetObject(OBJECT_EVENT, 2000);
        list.push_back(witness);
    }
    CPerson* victoria = family.CreatePerson(L"Victoria", L"Hanover", GENDER_FEMALE);
    CDialogWitnesses dialog(nullptr);
    dialog.SetData(L"Victoria Hanover", L"Baptism", OBJECT_EVENT, 2000, &list, &family, victoria, L"", true);
    wxListCtrl* rows = dialog.GetList();
    ASSERT_NE(rows->GetImageList(wxIMAGE_LIST_SMALL), nullptr);
    EXPECT_EQ(rows->GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), 3);
    wxListItem item;
    item.SetId(0);
    // GetItem fills in just the parts named in the mask, so the image has to be asked for.
    item.SetMask(wxLIST_MASK_IMAGE);
    ASSERT_TRUE(rows->GetItem(item));
    EXPECT_EQ(item.GetImage(), 1);
    // Without a picker lent, the link action is not offered.
    EXPECT_EQ(dialog.GetActions()->GetCount(), 2u);

    // Lands on row 0 and not on 1, so the list starts without a current row.
    EXPECT_TRUE(dialog.OnListKey(WXK_DOWN));
    EXPECT_EQ(dialog.GetData().m_nCurrent, 0);
    EXPECT_TRUE(dialog.OnListKey(WXK_END));
    EXPECT_EQ(dialog.GetData().m_nCurrent, 2);
    // The search starts before the first row, so finding 2 also shows that row 0 is no longer
    // selected.
    EXPECT_EQ(rows->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 2);
    EXPECT_EQ(dialog.GetField(CDialogWitnesses::IDC_GIVEN_NAMES)->GetValue(), "Kim");
    // Left goes one row back, from 2 to 1.
    EXPECT_TRUE(dialog.OnListKey(WXK_LEFT));
    EXPECT_EQ(dialog.GetData().m_nCurrent, 1);
    // False says that the key was not used.
    EXPECT_FALSE(dialog.OnListKey('A'));
    // A key pressed in the list's inner window (the rows, the tallest child, below the heading)
    // reaches the dialog's handler.
    wxWindow* inner = rows;
    // The list itself marks the start: the first child replaces it whatever its height, later ones
    // only if they are taller. Where the control has no children, the event goes to the list.
    for (wxWindow* child : rows->GetChildren())
        if (inner == rows || child->GetSize().y > inner->GetSize().y)
            inner = child;
    wxKeyEvent home(wxEVT_KEY_DOWN);
    home.m_keyCode = WXK_HOME;
    home.SetEventObject(inner);
    inner->GetEventHandler()->ProcessEvent(home);
    EXPECT_EQ(dialog.GetData().m_nCurrent, 0);
    // Moves from row 0 to row 1, so Carl is the one removed further down.
    EXPECT_TRUE(dialog.OnListKey(WXK_DOWN));

    // The menu is handed over to the caller, which has to delete it.
    std::unique_ptr<wxMenu> menu(dialog.CreateContextMenu());
    ASSERT_EQ(menu->GetMenuItemCount(), 3u);
    wxMenuItem* at = menu->FindItemByPosition(0);
    ASSERT_TRUE(at->IsSubMenu());
    EXPECT_EQ(at->GetItemLabelText(), LoadLocalizedString(1078));
    EXPECT_EQ(at->GetSubMenu()->FindItemByPosition(0)->GetItemLabelText(), "Victoria Hanover [] : Baptism");
    EXPECT_TRUE(menu->FindItemByPosition(1)->IsSeparator());
    EXPECT_EQ(menu->FindItemByPosition(2)->GetId(), CDialogWitnesses::ID_REMOVE_LINK);

    ui.Answer(IDYES);
    // Sent straight to the dialog, as if the entry had been chosen, so no menu has to pop up. The
    // answer above must already be waiting.
    wxCommandEvent remove(wxEVT_MENU, CDialogWitnesses::ID_REMOVE_LINK);
    dialog.GetEventHandler()->ProcessEvent(remove);
    EXPECT_EQ(rows->GetItemCount(), 2);
    // Carl's row is gone and Kim has moved up from 2 to 1.
    EXPECT_EQ(rows->GetItemText(1, 1), "Kim");
    EXPECT_TRUE(dialog.Changed());
    for (IFamilyObject* record : list)
        delete record;
}

} // namespace
