// The GEDCOM import, export and log dialogs as windows: their controls carry the values of
// their data, the buttons run the checks and close only on good input, and the log tree makes
// its items when they are opened.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/ui/GedcomExportDialog.h"
#include "gedcom/ui/GedcomImportDialog.h"
#include "gedcom/ui/GedcomLogDialog.h"
#include "platform/loc/Localization.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace GEDCOMParser;

// Goes through the path's wide form, so the result compares directly with the text a wxTextCtrl
// returns.
wxString Wide(const std::filesystem::path& path) {
    return wxString(path.wstring());
}

TEST(GedcomImportDialog, OffersOnlyANewFamilyWithoutAnOpenOneAndClosesOnAGoodFile) {
    // Declared before the dialog, so it outlives it and can collect the messages the dialog's
    // checks raise.
    RecordingUserInterface ui;
    ScratchFolder folder;
    const auto file = folder.WriteFile("Smith.ged", "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n0 TRLR\n");
    GedcomImportOptions given;
    // Asks for the open family although the constructor's second argument says none is open. The
    // dialog has to override this, which is why currentFamily comes out as 0.
    given.currentFamily = 1;
    GedcomImportDialog dialog(given, false, folder.Path().wstring(), nullptr);
    const int result = ShowModalAndDo(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle(), wxString(LoadLocalizedString(6238)));
        EXPECT_TRUE(dialog.GetNewFamilyButton()->GetValue());
        EXPECT_FALSE(dialog.GetNewFamilyButton()->IsEnabled());
        EXPECT_FALSE(dialog.GetOpenFamilyButton()->IsEnabled());
        EXPECT_TRUE(dialog.GetShortStatisticsButton()->GetValue());
        EXPECT_EQ(dialog.GetCharacterSetList()->GetCount(), 4u);
        // Entry 0 is UTF-8, the starting choice. It gives way to entry 3 below, once a file with
        // CHAR ANSI is taken.
        EXPECT_EQ(dialog.GetCharacterSetList()->GetSelection(), 0);

        // A missing file keeps the dialog open.
        dialog.GetPathField()->ChangeValue(Wide(folder / "missing.ged"));
        dialog.Confirm();
        EXPECT_TRUE(dialog.IsModal());
        // ASSERT_EQ returns from the lambda alone. After a failure here the later steps, the
        // closing Confirm included, are skipped, but the test function itself is not left.
        ASSERT_EQ(ui.messages.size(), 1u);

        // Taking a file reads its header at once, so the selection moves to the set the file names
        // before Confirm runs.
        dialog.TakeChosenFile(Wide(file));
        EXPECT_EQ(dialog.GetPathField()->GetValue(), Wide(file));
        EXPECT_EQ(dialog.GetCharacterSetList()->GetSelection(), 3) << "CHAR ANSI reads as Windows-1252";
        dialog.Confirm();
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetOptions().pathParts.fullPath, file.wstring());
    EXPECT_EQ(dialog.GetOptions().currentFamily, 0);
    EXPECT_EQ(dialog.GetOptions().codePage, CP_WINDOWS_1252);
    EXPECT_EQ(dialog.GetLastFolder(), folder.Path().wstring());
}

TEST(GedcomImportDialog, TakesTheChoicesOfAnOpenFamilyAndExtendedStatistics) {
    RecordingUserInterface ui;
    ScratchFolder folder;
    const auto file = folder.WriteFile("Smith.ged", "0 HEAD\n1 CHAR UTF-8\n0 TRLR\n");
    GedcomImportDialog dialog(GedcomImportOptions(), true, std::wstring(), nullptr);
    const int result = ShowModalAndDo(dialog, [&] {
        EXPECT_TRUE(dialog.GetOpenFamilyButton()->IsEnabled());
        // wxRadioButton::SetValue sends no event, so the choice reaches the options only because
        // the dialog reads the button's state itself.
        dialog.GetOpenFamilyButton()->SetValue(true);
        // The cast is unchecked: IDC_EXTENDED_STATISTICS has to stay the id of a wxRadioButton, or
        // SetValue is called through a pointer of the wrong type.
        static_cast<wxRadioButton*>(dialog.FindWindow(GedcomImportDialog::IDC_EXTENDED_STATISTICS))
            ->SetValue(true);
        // The path goes straight into the field. The list still stands at UTF-8, which agrees with
        // the file's CHAR line, so Confirm has nothing to ask and no message is recorded.
        dialog.GetPathField()->ChangeValue(Wide(file));
        dialog.Confirm();
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetOptions().currentFamily, 1);
    EXPECT_EQ(dialog.GetOptions().statisticsMode, 1);
    EXPECT_EQ(dialog.GetOptions().codePage, CP_UTF8);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(GedcomExportDialog, ShowsTheFamilyAsSubmitterAndChecksBeforeItCloses) {
    RecordingUserInterface ui;
    ScratchFolder folder;
    // The dialog gets pointers to both strings and writes through them when it closes on good
    // input, so they have to outlive it.
    std::wstring name = L"Berg";
    std::wstring exportFolder = folder.Path().wstring();
    GedcomExportOptions given;
    // This 1 is not kept: the export dialog starts from mediaFlag 0, the value that goes with the
    // export media button being set.
    given.mediaFlag = 1;
    GedcomExportDialog dialog(given, &name, &exportFolder, nullptr);
    const int result = ShowModalAndDo(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle(), wxString(LoadLocalizedString(6224)));
        EXPECT_EQ(dialog.GetSubmitterField()->GetValue(), "Berg");
        EXPECT_TRUE(dialog.GetExportMediaButton()->GetValue());
        EXPECT_TRUE(dialog.GetReimportButton()->GetValue());
        EXPECT_TRUE(dialog.GetShortStatisticsButton()->GetValue());
        EXPECT_EQ(dialog.GetCharacterSetList()->GetCount(), 3u);
        EXPECT_EQ(dialog.GetPathField()->GetValue(), "");

        dialog.Confirm();
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, LoadLocalizedString(6105));

        // No file of this name exists in the scratch folder, so Confirm does not stop to ask about
        // replacing one.
        dialog.TakeChosenFile(Wide(folder / "Smith.GED"));
        EXPECT_EQ(dialog.GetPathField()->GetValue(), Wide(folder / "Smith.GED"));
        dialog.GetAddressField()->ChangeValue("Hill Road 1");
        dialog.GetNoteField()->ChangeValue("First line\nSecond line");
        dialog.GetCharacterSetList()->SetSelection(1);
        dialog.Confirm();
    });
    ASSERT_EQ(result, wxID_OK);
    // Taken from the base name of Smith.GED, not from the submitter field, which was left at Berg.
    EXPECT_EQ(name, L"Smith");
    EXPECT_EQ(exportFolder, folder.Path().wstring());
    EXPECT_EQ(dialog.GetOptions().submitterAddress, L"Hill Road 1");
    EXPECT_EQ(dialog.GetOptions().note, L"First line\nSecond line");
    EXPECT_EQ(dialog.GetOptions().codePage, CP_ANSEL);
    EXPECT_EQ(dialog.GetOptions().mediaFlag, 0);
}

std::shared_ptr<GedcomLog> SampleLog(GEDCOMLineNode& lines) {
    auto log = std::make_shared<GedcomLog>(1);
    log->AddMessageUnrecognizedTag(lines);
    log->AddMessageWarning(48);
    // Five of the eleven counts are above zero (12, 40, 7, 3 and 1). Zero counts get no row, so
    // the statistics branch opens to five items.
    log->AddMessageStatistics(SLogRecordCounts{12, 40, 0, 0, 0, 0, 0, 0, 7, 3, 1}, false);
    log->AddMessageImportEnd();
    log->AddHeaderString({L"Name of product", L"Velmora"});
    log->AddHeaderString({L"Character set", L"UTF-8"});
    // Comes after the last message and header row, and before a dialog is built from the log.
    log->MakeLogMessages();
    return log;
}

std::unique_ptr<GEDCOMLineNode> SampleLines() {
    auto record = std::make_unique<GEDCOMLineNode>(GEDCOMLine(0, L"@I9@", L"_MILT", L"", 120));
    // AddChild takes ownership and returns a plain pointer to the new node, through which _UNIT is
    // hung one level deeper, below DATE.
    GEDCOMLineNode* date =
        record->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(1, L"", L"DATE", L"1914", 121)));
    date->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(2, L"", L"_UNIT", L"Dragoons", 122)));
    record->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(1, L"", L"PLAC", L"Verdun", 123)));
    return record;
}

TEST(GedcomLogDialog, ListsTheHeaderAndMakesTreeItemsWhenTheyAreOpened) {
    const auto lines = SampleLines();
    // The dialog is not shown in this test: its constructor alone fills the header list and the
    // first level of the tree.
    GedcomLogDialog dialog(SampleLog(*lines), nullptr);
    EXPECT_EQ(dialog.GetHeaderList()->GetItemCount(), 2);
    EXPECT_EQ(dialog.GetHeaderList()->GetItemText(1, 1), "UTF-8");
    EXPECT_GE(dialog.GetMinSize().GetWidth(), dialog.FromDIP(680));

    wxTreeCtrl* tree = dialog.GetLogTree();
    const wxTreeItemId root = tree->GetRootItem();
    EXPECT_TRUE(tree->IsExpanded(root));
    EXPECT_TRUE(tree->IsBold(root));
    ASSERT_EQ(tree->GetChildrenCount(root, false), 3u) << "warnings, statistics, end message";
    // The cookie holds the place of one walk over an item's children. It is used again for other
    // parents below only after the walk over the root's children is done.
    wxTreeItemIdValue cookie;
    const wxTreeItemId warnings = tree->GetFirstChild(root, cookie);
    const wxTreeItemId statistics = tree->GetNextChild(root, cookie);
    EXPECT_EQ(tree->GetChildrenCount(warnings, false), 0u) << "made when opened";
    // The branch reports children while it holds none, which lets the tree offer it for opening.
    // The items are made in answer to Expand.
    EXPECT_TRUE(tree->ItemHasChildren(warnings));

    tree->Expand(warnings);
    ASSERT_EQ(tree->GetChildrenCount(warnings, false), 2u);
    const wxTreeItemId unrecognized = tree->GetFirstChild(warnings, cookie);
    EXPECT_EQ(tree->GetItemText(unrecognized), wxString(LoadLocalizedString(6214)));
    // Each level has to be opened before its first child can be fetched. The path runs from group
    // to entry to the unrecognised line itself.
    tree->Expand(unrecognized);
    const wxTreeItemId entry = tree->GetFirstChild(unrecognized, cookie);
    tree->Expand(entry);
    const wxTreeItemId line = tree->GetFirstChild(entry, cookie);
    EXPECT_TRUE(tree->GetItemText(line).Contains("_MILT"));
    tree->Expand(line);
    // DATE and PLAC are counted. _UNIT belongs to DATE and would come only when that item is
    // opened.
    EXPECT_EQ(tree->GetChildrenCount(line, false), 2u) << "the lines below it";

    // One branch of a level is open at a time.
    tree->Expand(statistics);
    EXPECT_FALSE(tree->IsExpanded(warnings));
    EXPECT_EQ(tree->GetChildrenCount(statistics, false), 5u);
}

} // namespace

namespace {

using namespace GEDCOMParser;

// The end message of a cut file is read whole when the dialog opens: the window is wide enough
// for the items the tree opens with.
TEST(GedcomLogDialog, OpensWideEnoughForTheEndMessageOfACutFile) {
    auto log = std::make_shared<GedcomLog>(1);
    // The line number 40512 serves as a marker: the end message quotes it, and the loop below
    // finds the item by it.
    log->AddLineWarning(GW_LINE_FILE_CUT, GEDCOMLine(1, L"", L"NAME", L"Anna /Berg/", 40512));
    log->AddMessageImportEnd();
    log->MakeLogMessages();
    GedcomLogDialog dialog(log, nullptr);
    dialog.Show();
    // Lets the layout settle first, because the rectangle and client size measured below depend on
    // it.
    HandlePendingEvents();
    wxTreeCtrl* tree = dialog.GetLogTree();
    wxTreeItemId cut;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie))
        if (tree->GetItemText(item).Contains("40512"))
            cut = item;
    ASSERT_TRUE(cut.IsOk());
    wxRect text;
    // The last argument asks for the rectangle of the text alone. The call returns false for an
    // item that is not visible, hence the assertion before the rectangle is used.
    ASSERT_TRUE(tree->GetBoundingRect(cut, text, true));
    EXPECT_LE(text.GetRight(), tree->GetClientSize().x)
        << tree->GetItemText(cut);
    dialog.Hide();
}

} // namespace
