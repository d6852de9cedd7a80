/*
 * Takes pictures of the print preview and the print setup dialog with the localised texts loaded.
 * The DISABLED_ prefix makes googletest pass over these tests unless disabled tests are asked for.
 * Each test creates its texts object first, so they are loaded before its windows are built.
 */
#include <gtest/gtest.h>

#include "platform/loc/CLocalization.h"
#include "reports/CQXSetupPrint.h"
#include "reports/core/AppPrintSettings.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/reports/ui/PreviewTestFrame.h"

namespace {

// The program as shipped: its English localisation file loaded.
struct ShippedTexts {
    ShippedTexts() { GetLocalization().LoadLocalization(); }
    // Frees the texts again, so that they do not stay loaded for tests that follow in the same
    // process.
    ~ShippedTexts() { GetLocalization().FreeLocalization(); }
};

} // namespace

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
TEST(DISABLED_Screenshots, PrintPreview) {
    ShippedTexts texts;
    auto* frame = new CPreviewTestFrame(120, wxSize(1000, 760));
    frame->Show();
    frame->view->OnCommand(ID_FILE_PRINT_PREVIEW);
    frame->preview->ExecuteCommand(ID_PREVIEW_TWO_PAGES);
    EXPECT_TRUE(SaveWindowPicture(frame, "print-preview"));
    // The command toggles, so this second call returns to one page before zooming.
    frame->preview->ExecuteCommand(ID_PREVIEW_TWO_PAGES);
    frame->preview->ExecuteCommand(ID_PREVIEW_ZOOM_IN);
    EXPECT_TRUE(SaveWindowPicture(frame, "print-preview-zoomed"));
    frame->Destroy();
}

TEST(DISABLED_Screenshots, PrintSetup) {
    ShippedTexts texts;
    CPrintSetupController controller(GetAppPrintSettings());
    controller.m_nPagePasses = AppPrintSettings::ManualDuplex;
    controller.m_bCenter = 1;
    QUORLEX::PrintPreview::CQXSetupPrint dialog(nullptr, controller);
    dialog.Move(40, 40);
    // Shown without a modal loop, so that the code can go on and take the picture.
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "print-setup"));
    dialog.Hide();
}
