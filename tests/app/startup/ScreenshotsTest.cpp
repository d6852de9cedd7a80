/*
 * Takes the pictures of the splash window, the start assistant and the two about boxes. Every test
 * loads the localised texts first, shows its window without a modal loop, saves the picture and
 * hides the window again.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "app/startup/CAboutFile.h"
#include "app/startup/CDlgStartAssistant.h"
#include "app/startup/CSplashWindow.h"
#include "platform/core/ProgramFolder.h"
#include "platform/loc/CLocalization.h"
#include "platform/loc/Localization.h"
#include "platform/ui/DisplayScale.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/support/ScratchFolder.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
namespace {

// GoogleTest skips a suite whose name starts with DISABLED_ unless disabled tests are asked for,
// so the prefix must stay.
class DISABLED_Screenshots : public ::testing::Test {
protected:
    // The texts as the shipped localisation file has them.
    void SetUp() override { ASSERT_TRUE(GetLocalization().LoadLocalization()); }
    void TearDown() override { GetLocalization().FreeLocalization(); }
};

TEST_F(DISABLED_Screenshots, SplashWindow) {
    const double scale = DisplayScaleFactor();
    // The dpi follows the scale, for example 1.5 gives 144, so that positions and font heights
    // grow together.
    std::vector<CSplashText> lines =
        BuildSplashLines(SplashFont(), scale, static_cast<int>(96 * scale), kSplashPictureHeight,
                         LoadLocalizedString(4) + L" " + LoadLocalizedString(6), LoadLocalizedString(22));
    CSplashWindow splash(std::move(lines), nullptr);
    // Long enough that the splash does not start to fade before the picture is saved.
    splash.SetDisplayTime(60000);
    splash.Show();
    // A click would close it: the picture is taken without one.
    EXPECT_TRUE(SaveScreenArea(&splash, splash.GetScreenRect(), "splash-window"));
    splash.Hide();
}

TEST_F(DISABLED_Screenshots, StartAssistant) {
    ScratchFolder documents;
    const std::filesystem::path family = documents / "Velmora 8" / "Meier";
    // The assistant's logic counts a missing folder as no usable last family, so it is made before
    // the dialog gets its path.
    std::filesystem::create_directories(family);
    CDlgStartAssistant dialog(nullptr, family.wstring());
    dialog.Move(40, 40);
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "start-assistant"));
    dialog.Hide();
}

TEST_F(DISABLED_Screenshots, AboutBox) {
    CAboutFile about(wxString((ExecutableFolder() / "Loc" / "about" / "about.html").native()), 450350,
                     nullptr);
    about.Move(40, 40);
    about.Show();
    EXPECT_TRUE(SaveWindowPicture(&about, "about-box"));
    // Both boxes are moved to the same spot, so the first is hidden before the second is shown.
    about.Hide();
    CAboutDlg plain(nullptr);
    plain.Move(40, 40);
    plain.Show();
    EXPECT_TRUE(SaveWindowPicture(&plain, "about-box-plain"));
    plain.Hide();
}

} // namespace
