/*
 * Checks text measuring, wrapping, alignment and ellipsis, and the placing of rectangles, against
 * numbers worked out by hand. The text tests share one constant measurer and a 10-point font at 72
 * dpi, so a width is simply the character count times 5. Changing that font or its dpi shifts
 * nearly all the expected positions. The geometry test needs neither of them.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/TextLayout.h"

using namespace gfx;

namespace {

// At 72 dpi a 10-point font has an em of 10 pixels: narrow characters are 5 wide, cells 12 high.
FontSpec TenPoint() {
    FontSpec font;
    font.points = 10;
    return font;
}

const CFixedTextMeasurer kMeasurer;

} // namespace

TEST(FixedTextMeasurer, GivesTheSameMetricsEverywhere) {
    const FontSpec font = TenPoint();
    EXPECT_EQ(kMeasurer.GetTextExtent(font, 72, L"abcd"), (Size{20, 12}));
    EXPECT_EQ(kMeasurer.GetTextExtent(font, 144, L"abcd"), (Size{40, 24}));
    EXPECT_EQ(kMeasurer.GetTextExtent(font, 72, L"日本"), (Size{20, 12}))
        << "East Asian characters are an em wide";
    const FontMetrics m = kMeasurer.GetFontMetrics(font, 72);
    EXPECT_EQ(m.height, 12);
    EXPECT_EQ(m.ascent + m.descent, m.height);
    FontSpec pixels = font;
    pixels.pixelHeight = 20;
    // An em of 20 pixels makes narrow characters 10 wide, so two give 20 whatever the dpi.
    EXPECT_EQ(kMeasurer.GetTextExtent(pixels, 300, L"ab").cx, 20) << "a pixel height wins over the points";
    // The final line break opens a third, empty line: 3 x 12 = 36. Empty text, in contrast, has no
    // height at all.
    EXPECT_EQ(kMeasurer.GetMultiLineTextExtent(font, 72, L"ab\r\nabcd\n"), (Size{20, 36}));
    EXPECT_EQ(kMeasurer.GetMultiLineTextExtent(font, 72, L""), (Size{0, 0}));
}

TEST(TextLayout, WrapsBetweenWordsAndBreaksWordsWiderThanTheLine) {
    const FontSpec font = TenPoint();
    // 40 pixels hold eight narrow characters.
    EXPECT_EQ(WrapText(kMeasurer, font, 72, L"one two three four", 40),
              (std::vector<std::wstring>{L"one two", L"three", L"four"}));
    // The 20 letters split into 8 + 8 + 4, and the rest "qrst" still shares its line with "xy", as
    // 7 x 5 = 35 fits into 40.
    EXPECT_EQ(WrapText(kMeasurer, font, 72, L"abcdefghijklmnopqrst xy", 40),
              (std::vector<std::wstring>{L"abcdefgh", L"ijklmnop", L"qrst xy"}))
        << "no character of a long word is lost";
    EXPECT_EQ(WrapText(kMeasurer, font, 72, L"  indented\n\nnext", 100),
              (std::vector<std::wstring>{L"  indented", L"", L"next"}));
}

TEST(TextLayout, AlignsLinesAndComputesTheBounds) {
    const FontSpec font = TenPoint();
    const Rect rect{10, 20, 110, 80};
    TextLayout centred =
        LayOutText(kMeasurer, font, 72, L"abcd", rect, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    ASSERT_EQ(centred.lines.size(), 1u);
    // Across: 10 + (100 - 20) / 2 = 50. Down: 20 + (60 - 12) / 2 = 44.
    EXPECT_EQ(centred.lines[0].position, (Point{50, 44}));
    EXPECT_EQ(centred.height, 12);

    TextLayout right = LayOutText(kMeasurer, font, 72, L"ab\nabcd", rect, DT_RIGHT);
    ASSERT_EQ(right.lines.size(), 2u);
    EXPECT_EQ(right.lines[0].position, (Point{100, 20}));
    EXPECT_EQ(right.lines[1].position, (Point{90, 32}));
    // The bounds start at the rectangle's left edge even for right-aligned text; only their size,
    // 20 x 24, comes from the lines.
    EXPECT_EQ(right.bounds, (Rect{10, 20, 30, 44}));

    TextLayout single = LayOutText(kMeasurer, font, 72, L"a\nb", rect, DT_SINGLELINE | DT_BOTTOM);
    ASSERT_EQ(single.lines.size(), 1u);
    // In single-line mode a line break turns into a space, and the bottom line starts at 80 - 12 =
    // 68.
    EXPECT_EQ(single.lines[0].text, L"a b");
    EXPECT_EQ(single.lines[0].position.y, 68);
}

TEST(TextLayout, CutsTooWideLinesWithAnEllipsis) {
    const FontSpec font = TenPoint();
    // Eight characters fit into 40 pixels, and the three dots use up three of them.
    EXPECT_EQ(EllipsizeText(kMeasurer, font, 72, L"abcdefghij", 40), L"abcde...");
    EXPECT_EQ(EllipsizeText(kMeasurer, font, 72, L"abc", 40), L"abc");
    TextLayout layout = LayOutText(kMeasurer, font, 72, L"abcdefghij", Rect{0, 0, 40, 12}, DT_END_ELLIPSIS);
    EXPECT_EQ(layout.lines[0].text, L"abcde...");
}

TEST(Geometry, PlacesPicturesFittedAndCentred) {
    const Rect area{0, 0, 200, 100};
    EXPECT_EQ(PlacePicture(Size{400, 100}, area, false, false), area) << "stretched";
    EXPECT_EQ(PlacePicture(Size{400, 100}, area, true, false), (Rect{0, 0, 200, 50}));
    // Fitting halves 400 x 100 to 200 x 50, which leaves 50 rows, 25 above and 25 below.
    EXPECT_EQ(PlacePicture(Size{400, 100}, area, true, true), (Rect{0, 25, 200, 75}));
    EXPECT_EQ(PlacePicture(Size{50, 100}, area, true, true), (Rect{75, 0, 125, 100}));
    // Rectangles that do not meet give the default Rect, not one with negative sides.
    EXPECT_EQ((Rect{0, 0, 10, 10}.Intersect(Rect{20, 20, 30, 30})), Rect{});
    EXPECT_TRUE((Rect{5, 5, 5, 9}.IsEmpty()));
}
