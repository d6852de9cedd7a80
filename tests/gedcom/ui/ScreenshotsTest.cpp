/*
 * Builds the GEDCOM import, export and log dialogs from fixed sample data and saves a picture of
 * each one. The fixture loads the localised texts before a test makes its dialog and frees them
 * afterwards. Each test fills its dialog first, then shows it without a modal loop, moves it to a
 * fixed place, hands it to SaveWindowPicture under its own picture name and hides it.
 */
#include <gtest/gtest.h>
#include <wx/treectrl.h>

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/ui/GedcomExportDialog.h"
#include "gedcom/ui/GedcomImportDialog.h"
#include "gedcom/ui/GedcomLogDialog.h"
#include "platform/loc/CLocalization.h"
#include "tests/platform/ui/ScreenshotSupport.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run. The dialogs
// show the texts of the shipped localisation file.
namespace {

using namespace GEDCOMParser;

// The DISABLED_ prefix is what makes gtest skip the suite; --gtest_also_run_disabled_tests runs it
// all the same.
class DISABLED_Screenshots : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no picture is taken
    // without the texts.
    void SetUp() override { ASSERT_TRUE(GetLocalization().LoadLocalization()); }
    void TearDown() override { GetLocalization().FreeLocalization(); }
};

TEST_F(DISABLED_Screenshots, GedcomImportDialog) {
    GedcomImportOptions options;
    options.pathParts.fullPath = L"/home/anna/Documents/royal92.ged";
    GedcomImportDialog dialog(options, true, L"/home/anna/Documents", nullptr);
    dialog.Show();
    dialog.Move(40, 40);
    EXPECT_TRUE(SaveWindowPicture(&dialog, "gedcom-import-dialog"));
    dialog.Hide();
}

TEST_F(DISABLED_Screenshots, GedcomExportDialog) {
    std::wstring name = L"The Bergs";
    std::wstring folder = L"/home/anna/Documents";
    GedcomExportDialog dialog(GedcomExportOptions(), &name, &folder, nullptr);
    // The constructor leaves the path field empty, so the file is taken here to have a path in the
    // picture.
    dialog.TakeChosenFile("/home/anna/Documents/The Bergs.GED");
    dialog.Show();
    dialog.Move(40, 40);
    EXPECT_TRUE(SaveWindowPicture(&dialog, "gedcom-export-dialog"));
    dialog.Hide();
}

TEST_F(DISABLED_Screenshots, GedcomLogDialog) {
    auto record = std::make_unique<GEDCOMLineNode>(GEDCOMLine(0, L"@I9@", L"_MILT", L"", 120));
    record->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(1, L"", L"DATE", L"1914", 121)));
    auto log = std::make_shared<GedcomLog>(1);
    log->AddMessageUnrecognizedTag(*record);
    log->AddMessageWarning(48);
    log->AddMessageStatistics(SLogRecordCounts{1260, 3010, 12, 12, 0, 0, 0, 0, 410, 96, 1}, false);
    log->AddMessageImportEnd();
    for (const auto& [name, value] :
         std::vector<std::pair<std::wstring, std::wstring>>{{L"Approved system ID", L"PAF"},
                                                            {L"Version number", L"2.1"},
                                                            {L"Transmission date", L"15 NOV 1992"},
                                                            {L"File name", L"royal92.ged"},
                                                            {L"GEDCOM version", L"5.5.1"},
                                                            {L"Character set", L"ANSEL"}})
        log->AddHeaderString({name, value});
    log->MakeLogMessages();
    GedcomLogDialog dialog(log, nullptr);
    wxTreeCtrl* tree = dialog.GetLogTree();
    wxTreeItemIdValue cookie;
    const wxTreeItemId warnings = tree->GetFirstChild(tree->GetRootItem(), cookie);
    // Opens group, entry and line in turn, since items exist only after their parent is opened.
    // The DATE line below _MILT stays closed.
    tree->Expand(warnings);
    const wxTreeItemId unrecognized = tree->GetFirstChild(warnings, cookie);
    tree->Expand(unrecognized);
    tree->Expand(tree->GetFirstChild(unrecognized, cookie));
    dialog.Show();
    dialog.Move(40, 40);
    EXPECT_TRUE(SaveWindowPicture(&dialog, "gedcom-log-dialog"));
    dialog.Hide();
}

} // namespace
