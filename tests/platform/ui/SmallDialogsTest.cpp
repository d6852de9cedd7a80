/*
 * Checks recently used texts and their combo box, folder choice, combo and radio helpers, and the
 * multi-line text dialog. The list tests write to or read from an XML settings document that a
 * Settings object registers for as long as it lives; with none registered, a list works in memory
 * alone. The dialog tests run a real modal loop through ShowModalAndDo, whose action edits the
 * text and ends the dialog from inside. The other controls are tested in dialogs that are never
 * shown.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "platform/loc/Localization.h"
#include "platform/ui/CDialogMultilineText.h"
#include "platform/ui/CMRUComboBox.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/FolderPicker.h"
#include "platform/ui/MRUList.h"
#include "platform/ui/RadioGroups.h"
#include "platform/ui/SettingsDocument.h"
#include "platform/xml/XMLDocument.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace {

// A settings document lent for one test.
struct Settings : ISettingsDocument {
    // The getter is const but hands out a document that can be written to, which is why the member
    // is mutable.
    XMLDocument* GetSettingsDocument() const override { return &document; }
    XMLNode* Element(const std::wstring& name) const { return document.GetRoot()->FindChild(name); }
    mutable XMLDocument document;
    // Declared last, so the document exists before it is registered and is withdrawn before it is
    // destroyed.
    TScopedRegistration<const ISettingsDocument> lent{this};
};

// Includes empty entries, so gaps in a list show up in the comparison.
std::vector<std::wstring> Entries(const MRUList& list) {
    std::vector<std::wstring> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list[i]);
    return entries;
}

TEST(RecentTexts, AddMovesAnEqualEntryUpElseDropsTheLast) {
    MRUList list(3, L"Find MRU", L"MRU %d");
    // Each text goes to the front, so the last one added, x, comes first.
    for (const wchar_t* text : {L"y", L"abc", L"x"})
        list.Add(text);
    EXPECT_EQ(Entries(list), (std::vector<std::wstring>{L"x", L"abc", L"y"}));
    // A copy, so that both cases below start from x, abc, y.
    MRUList other = list;
    list.Add(L"abc");
    EXPECT_EQ(Entries(list), (std::vector<std::wstring>{L"abc", L"x", L"y"}));
    // Case counts here: ABC is not equal to abc, so it enters as a new text and pushes out y, the
    // last of three.
    other.Add(L"ABC");
    EXPECT_EQ(Entries(other), (std::vector<std::wstring>{L"ABC", L"x", L"abc"}));

    MRUList full(16, L"s", L"MRU %d");
    // The seventeenth text pushes out the first, leaving 17 at the front and 2 at the end.
    for (int i = 1; i <= 17; ++i)
        full.Add(std::to_wstring(i));
    EXPECT_EQ(full[0], L"17");
    EXPECT_EQ(full[15], L"2");
}

TEST(RecentTexts, StoredAsOneElementWithNumberedAttributes) {
    Settings settings;
    MRUList list(16, L"Find MRU", L"MRU %d");
    list.Add(L"Meier");
    list.Add(L"Roth");
    list.WriteList();
    // An XML name cannot hold a blank, so "Find MRU" is stored as Find_MRU; the attribute names
    // are changed in the same way.
    XMLNode* element = settings.Element(L"Find_MRU");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetAttributeCount(), 2); // empty entries are not written
    // The attribute numbers start at 1 and the indexes at 0, so the newest text, index 0, is in
    // MRU_1.
    EXPECT_EQ(element->GetAttribute(L"MRU_1", L""), L"Roth");
    EXPECT_EQ(element->GetAttribute(L"MRU_2", L""), L"Meier");
    EXPECT_EQ(list.EntryName(9), L"MRU_10");
}

TEST(RecentTexts, ReadingKeepsGapsAndNeverReadsPastTheList) {
    Settings settings;
    XMLNode* element = settings.document.GetRoot()->AddChild(L"Find_MRU", XML_NODE_ELEMENT);
    element->SetAttribute(L"MRU_1", L"first");
    element->SetAttribute(L"MRU_3", L"third");
    MRUList list(16, L"Find MRU", L"MRU %d");
    list.ReadList();
    // After reading, the count is the full size of the list, not the two texts found; places
    // without an attribute hold empty texts.
    EXPECT_EQ(list.GetCount(), 16);
    EXPECT_EQ(list[0], L"first");
    EXPECT_EQ(list[1], L"");
    EXPECT_EQ(list[2], L"third");

    // Six stored texts meet a list of four: t5 and t6 are left out.
    for (int i = 1; i <= 6; ++i)
        element->SetAttribute(L"MRU_" + std::to_wstring(i), L"t" + std::to_wstring(i));
    MRUList small(4, L"Find MRU", L"MRU %d");
    small.ReadList();
    EXPECT_EQ(small.GetCount(), 4);
    EXPECT_EQ(small[3], L"t4");
}

TEST(RecentTexts, AListReadBackGrowsUpToItsSize) {
    Settings settings;
    XMLNode* element = settings.document.GetRoot()->AddChild(L"Find_MRU", XML_NODE_ELEMENT);
    element->SetAttribute(L"MRU_1", L"Meier");
    element->SetAttribute(L"MRU_3", L"Roth");
    MRUList list(16, L"Find MRU", L"MRU %d");
    list.ReadList();
    // The list read back is Meier, empty, Roth. Two texts added in front move it down by two, gap
    // included: Ulm, Zahn, Meier, empty, Roth. Roth thus goes from index 2 to 4 and is written as
    // MRU_5.
    list.Add(L"Zahn");
    list.Add(L"Ulm");
    EXPECT_EQ(list[0], L"Ulm");
    EXPECT_EQ(list[1], L"Zahn");
    EXPECT_EQ(list[2], L"Meier");
    EXPECT_EQ(list[4], L"Roth");
    list.WriteList();
    EXPECT_EQ(element->GetAttribute(L"MRU_5", L""), L"Roth");
}

// No Settings object exists here, so both calls find no document and must leave the list as it is,
// not empty it.
TEST(RecentTexts, WithoutSettingsNothingIsReadOrWritten) {
    MRUList list(4, L"Find MRU", L"MRU %d");
    list.Add(L"x");
    list.WriteList();
    list.ReadList();
    EXPECT_EQ(list[0], L"x");
}

TEST(RecentTextsCombo, DropDownSkipsEmptyEntriesAndKeepsTheEditText) {
    Settings settings;
    XMLNode* element = settings.document.GetRoot()->AddChild(L"Find_MRU", XML_NODE_ELEMENT);
    element->SetAttribute(L"MRU_1", L"Meier");
    element->SetAttribute(L"MRU_3", L"Roth");
    element->SetAttribute(L"MRU_2", L"");
    wxDialog dialog(nullptr, wxID_ANY, "find");
    {
        auto* combo = new CMRUComboBox(&dialog, wxID_ANY);
        // The # in the format does not reach the attribute names: the texts stored under MRU_1 and
        // MRU_3 are found.
        ASSERT_TRUE(combo->InitMRU("Find MRU", 16, "MRU #%d"));
        ASSERT_EQ(combo->GetCount(), 2u);
        EXPECT_EQ(combo->GetString(0), "Meier");
        EXPECT_EQ(combo->GetString(1), "Roth");
        combo->ChangeValue("typed");
        // The new text must appear at the top of the drop-down list without replacing what the
        // user has typed.
        EXPECT_TRUE(combo->AddToMRU(L"Zürich"));
        EXPECT_EQ(combo->GetValue(), "typed");
        EXPECT_EQ(combo->GetString(0), wxString(L"Zürich"));
        // Every add is written at once.
        EXPECT_EQ(settings.Element(L"Find_MRU")->GetAttribute(L"MRU_1", L""), L"Zürich");

        auto* invalid = new CMRUComboBox(&dialog, wxID_ANY);
        EXPECT_FALSE(invalid->InitMRU("", 16, "MRU %d"));
        // After a failed InitMRU the box has no list to add to, so the call returns false and the
        // drop-down stays empty.
        EXPECT_FALSE(invalid->AddToMRU("x"));
        EXPECT_EQ(invalid->GetCount(), 0u);
    }
}

TEST(FolderPicker, SaysWhyAFolderIsRefusedAndCarriesLocalisedButtons) {
    ScratchFolder scratch;
    const std::filesystem::path real = scratch / "family";
    std::filesystem::create_directories(real);
    const std::filesystem::path link = scratch / "linked";
    std::filesystem::create_directory_symlink(real, link);
    const wxString realPath = wxString::FromUTF8(real.string());
    const wxString linkPath = wxString::FromUTF8(link.string());
    EXPECT_TRUE(IsSelectableFolder(realPath));
    EXPECT_TRUE(FolderRefusal(realPath).empty());
    // The link is refused although the folder it leads to was accepted just above.
    EXPECT_FALSE(IsSelectableFolder(linkPath));
    EXPECT_TRUE(FolderRefusal(linkPath).Contains(linkPath));
    // A link and a missing folder get different messages, so the user learns which of the two is
    // the trouble.
    EXPECT_NE(FolderRefusal(linkPath), FolderRefusal(realPath + "/missing"));
    EXPECT_TRUE(FolderRefusal(realPath + "/missing").Contains("missing"));

    wxDirDialog dialog(nullptr, "Set path", realPath);
    LocalizeFolderDialogButtons(dialog);
    EXPECT_EQ(GetFolderDialogButtonLabel(dialog, wxID_OK), wxString(LoadLocalizedString(900)));
    EXPECT_EQ(GetFolderDialogButtonLabel(dialog, wxID_CANCEL), wxString(LoadLocalizedString(901)));
}

TEST(ComboHelpers, FindTextIgnoresCaseAndFindsTheFirstItemLast) {
    wxDialog dialog(nullptr, wxID_ANY, "combo");
    auto* combo = new wxComboBox(&dialog, wxID_ANY);
    for (const char* text : {"Meier", "Roth", "Zahn", "MEIER"})
        combo->Append(text);
    // Items 0 and 3 both match when case is ignored. The search begins after item 0 and comes to
    // it last, so it returns 3.
    EXPECT_EQ(ComboFindExactText(combo, "meier"), 3);
    EXPECT_EQ(ComboFindExactText(combo, "roth"), 1);
    // The whole text has to match; the beginning of "Roth" is not enough.
    EXPECT_EQ(ComboFindExactText(combo, "Rot"), -1);
    // An existing text gives its index, and a new one is appended: Ulm becomes item 4.
    EXPECT_EQ(ComboFindOrAddText("zahn", combo), 2);
    EXPECT_EQ(ComboFindOrAddText("Ulm", combo), 4);
    for (int i = 0; i < 5; ++i)
        ComboSetItemData(combo, i, 10 + i);
    EXPECT_EQ(ComboFindItemData(combo, 12), 2);
    // Data that is not found gives item 0, and -1 only if the box is empty. A result of 0
    // therefore does not prove a match.
    EXPECT_EQ(ComboFindItemData(combo, 99), 0);
    auto* empty = new wxComboBox(&dialog, wxID_ANY);
    EXPECT_EQ(ComboFindItemData(empty, 99), -1);
}

TEST(ComboHelpers, MaxLengthPassesATextOfExactlyTheLimit) {
    wxDialog dialog(nullptr, wxID_ANY, "limit");
    auto* edit = new wxTextCtrl(&dialog, wxID_ANY);
    EXPECT_TRUE(DDV_MaxLength(edit, "12345", 5, true));
    EXPECT_FALSE(DDV_MaxLength(edit, "123456", 5, true));
    // The last argument turns the check on; with false, six characters pass a limit of five.
    EXPECT_TRUE(DDV_MaxLength(edit, "123456", 5, false));
}

TEST(RadioGroup, NumbersOnlyTheRadioButtonsOfTheGroup) {
    wxDialog dialog(nullptr, wxID_ANY, "radio");
    // wxRB_GROUP starts a group, which runs until the next button with that style. The check box
    // in between is not counted, so a, b and c are 0, 1 and 2.
    auto* first = new wxRadioButton(&dialog, wxID_ANY, "a", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    new wxCheckBox(&dialog, wxID_ANY, "not a radio button");
    auto* second = new wxRadioButton(&dialog, wxID_ANY, "b");
    auto* third = new wxRadioButton(&dialog, wxID_ANY, "c");
    auto* nextGroup =
        new wxRadioButton(&dialog, wxID_ANY, "other", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    int value = 2;
    // With false the number is written to the buttons; with true the checked button is read back
    // into the number.
    DDX_RadioGroup(first, value, false);
    EXPECT_TRUE(third->GetValue());
    EXPECT_FALSE(second->GetValue());
    second->SetValue(true);
    DDX_RadioGroup(first, value, true);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(nextGroup->GetValue()); // another group keeps its own check
    // No button has number 7. Reading back gives -1 if the toolkit clears the group, or 1 if b
    // stays checked.
    value = 7;
    DDX_RadioGroup(first, value, false);
    DDX_RadioGroup(first, value, true);
    EXPECT_TRUE(value == -1 || value == 1); // the toolkit keeps one button of a group checked
}

TEST(MultilineText, OkHandsBackTheEditedTextAndCancelLeavesIt) {
    CDialogMultilineText dialog(nullptr);
    dialog.SetTexts("Beschreibung", "Ereignis : Taufe", "A line about the event", "");
    // The action runs inside ShowModal, which returns only when the dialog has ended, so capturing
    // local objects by reference works.
    int result = ShowModalAndDo(dialog, [&]() {
        EXPECT_EQ(dialog.GetTitle(), "Beschreibung");
        EXPECT_EQ(dialog.GetLabelControl()->GetLabelText(), "Ereignis : Taufe");
        EXPECT_EQ(dialog.GetEdit()->GetValue(), "");
        EXPECT_EQ(dialog.GetEdit()->GetInsertionPoint(), 0);
        dialog.GetEdit()->ChangeValue("In the old church");
        // Stands for a click on OK: the event's id is that of the button, and the dialog's own
        // handler has to end the loop.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog.GetEventHandler()->ProcessEvent(ok);
    });
    EXPECT_EQ(result, wxID_OK);
    wxString text;
    dialog.GetText(text);
    EXPECT_EQ(text, "In the old church");

    CDialogMultilineText cancelled(nullptr);
    cancelled.SetTexts("t", "l", "d", "old");
    EXPECT_EQ(ShowModalAndDo(cancelled,
                             [&]() {
                                 cancelled.GetEdit()->ChangeValue("new");
                                 cancelled.EndModal(wxID_CANCEL);
                             }),
              wxID_CANCEL);
    // The edit control held "new", but GetText gives the text last confirmed, so cancelling leaves
    // "old".
    cancelled.GetText(text);
    EXPECT_EQ(text, "old");
}

TEST(MultilineText, TooLongATextKeepsTheDialogOpenWithTheExcessSelected) {
    CDialogMultilineText dialog(nullptr);
    // The limit is 255 characters, so 260 are five too many; OK then selects positions 255 to 260,
    // ready to be deleted.
    dialog.SetTexts("t", "l", "d", wxString('x', 260));
    int result = ShowModalAndDo(dialog, [&]() {
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog.GetEventHandler()->ProcessEvent(ok);
        EXPECT_TRUE(dialog.IsModal());
        long from = 0, to = 0;
        dialog.GetEdit()->GetSelection(&from, &to);
        EXPECT_EQ(from, 255);
        EXPECT_EQ(to, 260);
        // Exactly 255 characters pass, so the second OK closes the dialog. If it did not, the
        // guard timer would end the loop with -1 and the last check would fail.
        dialog.GetEdit()->ChangeValue(wxString('x', 255));
        dialog.GetEventHandler()->ProcessEvent(ok);
    });
    EXPECT_EQ(result, wxID_OK);
}

// The path itself has to be a folder: a link to one, a file and a missing path are refused.
TEST(FolderChoice, OnlyRealExistingFoldersCount) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "real");
    std::filesystem::create_directory_symlink(folder / "real", folder / "link");
    folder.WriteFile("file.txt", "x");
    EXPECT_TRUE(IsSelectableFolder(wxString((folder / "real").native())));
    EXPECT_FALSE(IsSelectableFolder(wxString((folder / "link").native())));
    EXPECT_FALSE(IsSelectableFolder(wxString((folder / "file.txt").native())));
    EXPECT_FALSE(IsSelectableFolder(wxString((folder / "missing").native())));
    EXPECT_FALSE(IsSelectableFolder(""));
}

} // namespace
