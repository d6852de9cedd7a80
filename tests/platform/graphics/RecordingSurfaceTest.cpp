/*
 * Drives a recording surface with drawing calls and compares the text it stores with literal
 * expectations. The fixed measurer supplies the text sizes, so wrapped and centred positions can
 * be written as plain numbers. Results are read as one string or as separate lines, and Clear
 * drops earlier entries so that setup such as SetFont stays out of the comparison.
 */
#include <gtest/gtest.h>

#include "platform/graphics/CRecordingSurface.h"

using namespace gfx;

TEST(RecordingSurface, WritesEveryCallAsStableText) {
    CFixedTextMeasurer measurer;
    CRecordingSurface surface(72, 72, measurer);
    FontSpec font;
    font.points = 10;
    font.bold = true;
    surface.SetFont(font);
    surface.SetPen(Pen{Colour{192, 192, 192}, 1, PenStyle::Dot});
    surface.SetBrush(Brush::None());
    // A COLORREF keeps red in its low byte, so 0x0000FF is pure red and is recorded as #ff0000,
    // not as blue.
    surface.SetTextBackground(Colour::FromColorRef(0x0000FF));
    surface.DrawLine(Point{1, 2}, Point{3, 4});
    const Point points[] = {{0, 0}, {5, 0}, {5, 5}};
    surface.DrawPolygon(points);
    surface.DrawRoundedRectangle(Rect{0, 0, 10, 10}, 3);
    // The quotes and the line break must come out escaped, or one call would spread over several
    // recorded lines.
    surface.DrawText(L"Ω \"x\"\n", Point{7, 8});
    surface.FillRect(Rect{0, 0, 4, 4}, kWhite);
    surface.Restore(); // unmatched: nothing
    EXPECT_EQ(surface.GetRecording(), "font \"Tahoma\" 10pt bold\n"
                                      "pen #c0c0c0 w1 dot\n"
                                      "brush none\n"
                                      "text-background #ff0000\n"
                                      "line 1,2 3,4\n"
                                      "polygon 0,0 5,0 5,5\n"
                                      "rounded-rectangle 0,0,10,10 3\n"
                                      "text 7,8 \"Ω \\\"x\\\"\\n\"\n"
                                      "save\n"
                                      "pen #000000 w0 none\n"
                                      "brush #ffffff\n"
                                      "rectangle 0,0,4,4\n"
                                      "restore\n");
    EXPECT_EQ(surface.GetFont(), font) << "the state survives the restore of FillRect";
}

TEST(RecordingSurface, DrawsTextInARectangleLineByLineInsideAClip) {
    CFixedTextMeasurer measurer;
    CRecordingSurface surface(72, 72, measurer);
    FontSpec font;
    font.points = 10;
    surface.SetFont(font);
    surface.Clear();
    // "one two" is 7 x 5 = 35 wide and starts at (40 - 35) / 2 = 2, rounded down; "three" is 25
    // wide and starts at 7. The returned bounds give the size from the rectangle's left edge, not
    // the centred position.
    const Rect bounds =
        surface.DrawTextInRect(L"one two three", Rect{0, 0, 40, 100}, DT_WORDBREAK | DT_CENTER);
    EXPECT_EQ(bounds, (Rect{0, 0, 35, 24}));
    EXPECT_EQ(surface.GetRecording(), "save\n"
                                      "clip 0,0,40,100\n"
                                      "text 2,0 \"one two\"\n"
                                      "text 7,12 \"three\"\n"
                                      "restore\n");
    surface.Clear();
    // Three characters of 5 by one line of 12 give 15 x 12.
    EXPECT_EQ(surface.DrawTextInRect(L"abc", Rect{0, 0, 40, 100}, DT_CALCRECT), (Rect{0, 0, 15, 12}));
    EXPECT_TRUE(surface.GetLines().empty()) << "measuring draws nothing";
}

TEST(RecordingSurface, ReportsUnknownPictureFiles) {
    CFixedTextMeasurer measurer;
    CRecordingSurface surface(96, 96, measurer);
    surface.AddPictureFile(L"/p/a.png", Size{10, 10});
    EXPECT_TRUE(surface.DrawPictureFile(L"/p/a.png", Rect{0, 0, 5, 5}));
    EXPECT_FALSE(surface.DrawPictureFile(L"/p/b.png", Rect{0, 0, 5, 5}));
    EXPECT_EQ(surface.GetLines().back(), "picture \"/p/b.png\" 0,0,5,5 unreadable");
}
