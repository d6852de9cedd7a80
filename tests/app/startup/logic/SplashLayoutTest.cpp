/*
 * Pins the arithmetic of the splash layout without opening a window: font choice, line positions,
 * scaling and the fade. A font description from MakeSplashFont goes into BuildSplashLines, which
 * returns the version line first and the hint second. Sizes are in tenths of a millimetre,
 * positions in pixels.
 */
#include <gtest/gtest.h>

#include "app/startup/SplashLayout.h"

namespace {

TEST(SplashLayoutTest, LinesAtScaleOneIn4mmTahoma) {
    const auto lines = BuildSplashLines(MakeSplashFont(std::nullopt, false, L"", 0), 1.0, 96, 471,
                                        L"Version 8,0,0", L"Click");
    ASSERT_EQ(lines.size(), 2u);
    const CSplashText& version = lines[0];
    EXPECT_EQ(version.text, L"Version 8,0,0");
    EXPECT_EQ(version.face, L"Tahoma");
    EXPECT_EQ(version.size, 40);
    EXPECT_EQ(version.x, 318);
    EXPECT_EQ(version.y, 159 - 15 - 2); // 4 mm at 96 dpi are 15 pixels
    EXPECT_EQ(version.colour, 0xFF00008Bu);
    EXPECT_EQ(version.EffectiveStyle(), 0);
    const CSplashText& hint = lines[1];
    // The hint has 0.8 of the version line's size: 40 * 0.8 = 32.
    EXPECT_EQ(hint.size, 32);
    EXPECT_EQ(hint.x, 50);
    // 3.2 mm at 96 dpi are 12 whole pixels, centred in a band 36 high that starts at 369, which
    // gives 381.
    EXPECT_EQ(hint.y, (36 - 12) / 2 + 369);
}

TEST(SplashLayoutTest, LinesScaleWithTheDisplay) {
    const auto [width, height] = CalcSplashSize(kSplashPictureWidth, kSplashPictureHeight, 1.5);
    EXPECT_EQ(width, 1041);
    // 471 * 1.5 = 706.5; the fraction is dropped.
    EXPECT_EQ(height, 706);
    EXPECT_EQ(CalcSplashSize(694, 471, 1.0), std::make_pair(694, 471));
    const auto lines = BuildSplashLines(SplashFont(), 1.5, 144, 471, L"V", L"H");
    EXPECT_EQ(lines[0].x, 477);
    // 4 mm at 144 dpi are 22.7 pixels, cut to 22; the result 213.5 is cut again.
    EXPECT_EQ(lines[0].y, 213); // 238.5 - 22 - 3
    EXPECT_EQ(lines[1].x, 75);
    EXPECT_EQ(lines[1].y, 571); // (54 - 18) / 2 + 553.5
}

TEST(SplashLayoutTest, HintStaysInsideALowPicture) {
    // Where the band at the foot would reach below the window, the hint ends at its lower edge.
    const auto lines = BuildSplashLines(SplashFont(), 1.0, 96, 380, L"V", L"H");
    // Without the limit the hint would start at 381, already below a picture 380 high.
    EXPECT_EQ(lines[1].y, 380 - 12);
}

TEST(SplashLayoutTest, FontFileFromTheLocalisedText) {
    EXPECT_FALSE(ParseSplashFontFile(L""));
    const auto fontFile = ParseSplashFontFile(L"Splash.Font.ttf|5");
    ASSERT_TRUE(fontFile);
    EXPECT_EQ(fontFile->file, L"Splash.Font.ttf");
    EXPECT_EQ(fontFile->size, 50);
    // Without a size after the bar the default of 4 mm applies.
    const auto plain = ParseSplashFontFile(L"Splash.ttf");
    EXPECT_EQ(plain->file, L"Splash.ttf");
    EXPECT_EQ(plain->size, 40);
    // The last bar separates the size, so a file name may itself hold one.
    EXPECT_EQ(ParseSplashFontFile(L"a|b|6")->file, L"a|b");
    EXPECT_EQ(FamilyNameFromFileName(L"Splash.Font.ttf"), L"Splash");

    // Added: its family and style; the hint is 0.8 of the version line's height.
    const SplashFont added = MakeSplashFont(fontFile, true, L"Splash Sans", 3);
    EXPECT_EQ(added.face, L"Splash Sans");
    EXPECT_EQ(added.bold, 1);
    EXPECT_EQ(added.italic, 1);
    const auto lines = BuildSplashLines(added, 1.0, 96, 471, L"V", L"H");
    EXPECT_EQ(lines[0].size, 50);
    // 5 mm at 96 dpi are 18.9 pixels, cut to 18.
    EXPECT_EQ(lines[0].y, 159 - 18 - 2);
    EXPECT_EQ(lines[1].size, 40);
    EXPECT_EQ(lines[0].EffectiveStyle(), 3);
    // Not added: Tahoma, drawn by the flags.
    const SplashFont missing = MakeSplashFont(fontFile, false, L"", 0);
    EXPECT_EQ(missing.face, L"Tahoma");
    // The style -1 stands for no style taken from a font file.
    EXPECT_EQ(missing.style, -1);
}

TEST(SplashFadeTest, FadesIn30StepsAndEndsBeforeZero) {
    // 255 - 30 = 225 and so on down to 15; one more step would fall below zero, so the fade ends
    // there.
    EXPECT_EQ(SplashFadeSequence(), (std::vector<int>{225, 195, 165, 135, 105, 75, 45, 15}));
    CSplashFade fade;
    EXPECT_EQ(fade.GetOpacity(), 255);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(fade.Step());
    EXPECT_FALSE(fade.Step());
    EXPECT_TRUE(fade.IsFinished());
    // A finished fade stays finished when stepped again.
    EXPECT_FALSE(fade.Step());
    // Eight steps of 20 milliseconds: about 160 milliseconds.
    EXPECT_EQ(static_cast<int>(SplashFadeSequence().size()) * kSplashFadeIntervalMs, 160);
}

} // namespace
