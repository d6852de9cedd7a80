/*
 * Builds the options dialog anew for each page number, saves a picture of it under that page's
 * name and hides it before the next one is built.
 */
#include <gtest/gtest.h>

#include "dialogs/options/COptionsDlg.h"
#include "platform/loc/CLocalization.h"
#include "platform/loc/Localization.h"
#include "tests/dialogs/core/options/OptionsTestSupport.h"
#include "tests/platform/ui/ScreenshotSupport.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
namespace {

TEST(DISABLED_Screenshots, OptionsPages) {
    // The texts as the shipped localisation file has them.
    ASSERT_TRUE(GetLocalization().LoadLocalization());
    OptionsFixture fixture;
    // Indexed by the page number, so the names must stand in page order: page 0 becomes
    // options-general, page 1 options-view. A page without a name here would leave a null pointer.
    const char* const names[OPTIONS_PAGE_COUNT] = {
        "options-general", "options-view",        "options-report",      "options-report-fonts",
        "options-chart",   "options-chart-fonts", "options-person-card", "options-tree"};
    for (int page = 0; page < OPTIONS_PAGE_COUNT; ++page) {
        COptionsDlg dialog(wxString(LoadLocalizedString(1188)), nullptr, fixture.session, page);
        dialog.EnablePageHeader(30);
        dialog.Move(40, 40);
        dialog.Show();
        EXPECT_TRUE(SaveWindowPicture(&dialog, names[page]));
        dialog.Hide();
    }
    GetLocalization().FreeLocalization();
}

} // namespace
