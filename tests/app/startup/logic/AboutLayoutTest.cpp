/*
 * Checks the pure functions behind the about box, which unpack the page size, resolve the page
 * path and tell web links from others, and the environment switch that leaves out the splash.
 */
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/startup/AboutLayout.h"
#include "app/startup/StartupSwitches.h"

namespace {

TEST(AboutLayoutTest, PackedPageSizeScalesWithTheDisplay) {
    const AboutPageSize size = UnpackAboutPageSize(kAboutPageSize, 1.0);
    EXPECT_EQ(size.width, 450);
    EXPECT_EQ(size.height, 350);
    // 450 * 1.5 = 675 and 350 * 1.5 = 525.
    const AboutPageSize large = UnpackAboutPageSize(kAboutPageSize, 1.5);
    EXPECT_EQ(large.width, 675);
    EXPECT_EQ(large.height, 525);
    // A width part of 0 changes only the height.
    const AboutPageSize heightOnly = UnpackAboutPageSize(350, 2.0);
    EXPECT_EQ(heightOnly.width, 0);
    EXPECT_EQ(heightOnly.height, 700);
    EXPECT_EQ(UnpackAboutPageSize(0, 1.0).width, 0);
}

TEST(AboutLayoutTest, PagePathAndLinks) {
    EXPECT_EQ(ResolveAboutPagePath(L"Loc\\about\\about.html", L"/opt/velmora"),
              L"/opt/velmora/Loc/about/about.html");
    // An empty page stays empty instead of turning into the bare program folder.
    EXPECT_EQ(ResolveAboutPagePath(L"", L"/opt/velmora"), L"");
    EXPECT_TRUE(IsWebLink(L"https://www.sqlite.org/"));
    EXPECT_TRUE(IsWebLink(L"HTTP://example.org"));
    for (const wchar_t* other : {L"file:///etc/passwd", L"javascript:alert(1)", L"mailto:a@b.c",
                                 L"about.html", L"#top", L"https:", L"https://", L"ftp://example.org"})
        EXPECT_FALSE(IsWebLink(other)) << other;
}

TEST(StartupSwitchesTest, SplashIsLeftOutOnlyWhenAsked) {
    // The environment belongs to the whole process, so the variable is cleared before and after.
    unsetenv("VELMORA_NO_SPLASH");
    EXPECT_FALSE(IsSplashScreenSkipped());
    setenv("VELMORA_NO_SPLASH", "1", 1);
    EXPECT_TRUE(IsSplashScreenSkipped());
    // The last argument lets setenv replace the "1" set above.
    setenv("VELMORA_NO_SPLASH", "0", 1);
    EXPECT_FALSE(IsSplashScreenSkipped());
    unsetenv("VELMORA_NO_SPLASH");
}

} // namespace
