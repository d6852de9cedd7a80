/*
 * Drives the real splash window and the private font collection under a running wxWidgets
 * application. Window tests build a splash from the two lines of Lines(), then either call its
 * fade steps directly or let ShowModal run until a timer, click or key ends it. The outcome is
 * read back through the return code, the closing flag, the opacity and the rendered picture. The
 * font test works on a scratch program folder that replaces the real one for its duration.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/settings.h>

#include "app/startup/CPrivateFontCollection.h"
#include "app/startup/CSplashWindow.h"
#include "platform/core/ProgramFolder.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Scale 1.0 and 96 dpi keep layout units equal to picture pixels, so the tests can name pixel
// areas directly.
std::vector<CSplashText> Lines() {
    return BuildSplashLines(SplashFont(), 1.0, 96, kSplashPictureHeight, L"Version 8,0,0", L"Click to close");
}

// Whether a part of the image holds the dark blue of the text lines.
bool HasTextColour(const wxImage& image, const wxRect& rect) {
    // wxRect's GetBottom and GetRight are inclusive, so the strict comparisons leave out the last
    // row and column of the area.
    for (int y = rect.y; y < rect.GetBottom(); ++y)
        for (int x = rect.x; x < rect.GetRight(); ++x)
            if (image.GetBlue(x, y) > image.GetRed(x, y) + 60 && image.GetGreen(x, y) < 90)
                return true;
    return false;
}

TEST(SplashWindowTest, PlainFramedWindowOfThePicturesSizeWithTheTextLines) {
    CSplashWindow window(Lines(), nullptr);
    // Xvfb does not composite: the plain form runs here.
    EXPECT_FALSE(window.IsLayered());
    EXPECT_EQ(window.GetSkinWidth(), kSplashPictureWidth);
    EXPECT_EQ(window.GetSkinHeight(), kSplashPictureHeight);
    EXPECT_EQ(window.GetClientSize(), wxSize(kSplashPictureWidth, kSplashPictureHeight));
    window.Show();
    EXPECT_EQ(window.GetOpacity(), 255);
    const wxImage look = window.RenderSkin();
    // The version line starts at x 318 and y 159 - 15 - 2 = 142, the hint at x 50 and y 381; the
    // third area lies between them and must hold no text colour.
    EXPECT_TRUE(HasTextColour(look, wxRect(318, 142, 200, 18)));
    EXPECT_TRUE(HasTextColour(look, wxRect(50, 381, 150, 16)));
    EXPECT_FALSE(HasTextColour(look, wxRect(318, 300, 200, 18)));
    window.Hide();
}

TEST(SplashWindowTest, FadeStepsThroughItsOpacitiesAndEndsTheWindow) {
    CSplashWindow window(Lines(), nullptr);
    window.Show();
    window.StartFade();
    std::vector<int> seen;
    while (!window.IsClosing()) {
        window.FadeStep();
        // The step that closes the window adds no value, so the list holds just the opacities at
        // which the window stayed open.
        if (!window.IsClosing())
            seen.push_back(window.GetOpacity());
    }
    EXPECT_EQ(seen, SplashFadeSequence());
    EXPECT_EQ(window.GetReturnCode(), wxID_OK);
    // Faded on the plain form: the picture has blended into the face colour.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxImage look = window.RenderSkin();
    EXPECT_EQ(look.GetRed(320, 150), face.Red());
    EXPECT_EQ(look.GetBlue(320, 150), face.Blue());
}

TEST(SplashWindowTest, LeftAloneItFadesOutAfterItsTimeAndEnds) {
    CSplashWindow window(Lines(), nullptr);
    window.SetDisplayTime(30);
    // A timer made without an owner sends its event to itself. Should the splash never end, this
    // one ends the modal loop with -1, so the test fails instead of hanging.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { window.EndModal(-1); });
    guard.StartOnce(10000);
    EXPECT_EQ(window.ShowModal(), wxID_OK);
    EXPECT_TRUE(window.IsClosing());
    EXPECT_EQ(window.GetOpacity(), 0);
}

TEST(SplashWindowTest, AClickOrAReleasedKeyClosesItAtOnce) {
    for (const wxEventType type :
         std::initializer_list<wxEventType>{wxEVT_LEFT_DOWN, wxEVT_RIGHT_UP, wxEVT_KEY_UP}) {
        CSplashWindow window(Lines(), nullptr);
        const int result = ShowModalAndDo(window, [&]() {
            if (type == wxEVT_KEY_UP) {
                SendKey(&window, wxEVT_KEY_UP, 'A');
            } else {
                wxMouseEvent click(type);
                click.SetPosition(wxPoint(100, 100));
                click.SetEventObject(&window);
                // The event goes straight to the window's handler, so no real pointer is needed.
                window.GetEventHandler()->ProcessEvent(click);
            }
        });
        EXPECT_EQ(result, wxID_OK);
        EXPECT_TRUE(window.IsClosing());
        EXPECT_GT(window.GetOpacity(), 0); // no fade
    }
}

TEST(SplashWindowTest, ShownFlagHoldsWhileTheStartSplashIsUp) {
    EXPECT_FALSE(IsSplashWindowShown());
    bool shownMeanwhile = false;
    // Queued before the blocking call below, this runs inside the splash's event loop. It captures
    // a local by reference, so it must run before the test returns.
    wxTheApp->CallAfter([&]() {
        shownMeanwhile = IsSplashWindowShown();
        // CreateSplashWindow hands out no pointer, so the window is looked up among the top-level
        // windows.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* splash = dynamic_cast<CSplashWindow*>(window))
                SendKey(splash, wxEVT_KEY_UP, WXK_SPACE);
    });
    CreateSplashWindow();
    EXPECT_TRUE(shownMeanwhile);
    EXPECT_FALSE(IsSplashWindowShown());
}

TEST(PrivateFontCollectionTest, AddsAFontFileOfTheProgramFolder) {
    const std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    ASSERT_TRUE(std::filesystem::exists(font))
        << "fonts-dejavu-core is one of the packages the build installs";
    ScratchFolder program;
    std::filesystem::copy_file(font, program / "Splash.Bold.ttf");
    program.WriteFile("NoFont.ttf", "not a font");
    SetExecutableFolderForTesting(program.Path());
    CPrivateFontCollection fonts;
    // Before the font is added, the family is guessed from the file name up to its first dot;
    // after that, the name comes from the font itself.
    EXPECT_EQ(fonts.GetFamilyName(L"Splash.Bold.ttf"), L"Splash");
    EXPECT_FALSE(fonts.AddFontFile(L"Missing.ttf"));
    EXPECT_FALSE(fonts.AddFontFile(L"NoFont.ttf"));
    EXPECT_TRUE(fonts.GetPath().empty());
    EXPECT_TRUE(fonts.AddFontFile(L"Splash.Bold.ttf"));
    EXPECT_EQ(fonts.GetFirstFamily(), L"DejaVu Sans");
    EXPECT_EQ(fonts.GetAvailableStyle(), 1);
    // The folder override outlives this test unless it is cleared.
    SetExecutableFolderForTesting({});
}

} // namespace
