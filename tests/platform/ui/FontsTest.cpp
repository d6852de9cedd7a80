/*
 * Checks the shared global fonts, fonts made from parameters, the cutting of text to a width and
 * the conversion of pixels to twips. Font 0 is the yardstick for much of it: other fonts are
 * compared with it, and the expected length of a cut line comes from its average character width.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "platform/ui/CAngledFont.h"
#include "platform/ui/Fonts.h"

namespace {

// Pointers are compared here, so 4 and -1 must return the very same font object as 0, not an equal
// copy.
TEST(GlobalFonts, IndexChoosesStyleAndAnyOtherIndexIsTheNormalFont) {
    ASSERT_NE(GetGlobalFont(0), nullptr);
    EXPECT_EQ(GetGlobalFont(4), GetGlobalFont(0));
    EXPECT_EQ(GetGlobalFont(-1), GetGlobalFont(0));
    EXPECT_EQ(GetGlobalFont(0)->GetFaceName(), "Tahoma");
    EXPECT_EQ(GetGlobalFont(0)->GetPointSize(), 8);
    EXPECT_EQ(GetGlobalFont(1)->GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(GetGlobalFont(1)->GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(GetGlobalFont(2)->GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(GetGlobalFont(2)->GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(GetGlobalFont(3)->GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(GetGlobalFont(3)->GetStyle(), wxFONTSTYLE_ITALIC);
}

TEST(GlobalFonts, ScaledCopyIsNullWhenItsHeightTruncatesToZero) {
    EXPECT_EQ(CreateScaledGlobalFont(0.0, 0), nullptr);
    EXPECT_EQ(CreateScaledGlobalFont(0.01, 0), nullptr);
    std::unique_ptr<wxFont> doubled = CreateScaledGlobalFont(2.0, 1);
    ASSERT_NE(doubled, nullptr);
    EXPECT_EQ(doubled->GetWeight(), wxFONTWEIGHT_BOLD);
    // Twice 8 points is 16; the tolerance leaves room for a height cut to a whole number.
    EXPECT_NEAR(doubled->GetFractionalPointSize(), 16.0, 1.5);
}

TEST(GlobalFonts, FontFromParamsCarriesStyleAndAngle) {
    std::unique_ptr<CAngledFont> font = CreateFontFromParams(
        nullptr, "Tahoma", 20, FONT_VARIABLE_PITCH | FONT_FAMILY_SWISS, true, false, true, 90.0);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsOk());
    EXPECT_EQ(font->GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(font->GetUnderlined());
    EXPECT_DOUBLE_EQ(font->GetAngle(), 90.0);
    EXPECT_GT(GetFontCharSize(*font).y, GetFontCharSize(*GetGlobalFont(0)).y);
}

class CutTextLines : public ::testing::Test {
protected:
    // A memory DC needs a selected bitmap before it can measure text. Keep bitmap declared before
    // dc: members are destroyed in reverse order, so the DC goes before the bitmap it holds.
    CutTextLines() : bitmap(400, 400) { dc.SelectObject(bitmap); }
    // Rewrites text in place and returns the measured size; a limit of -1 leaves long lines whole.
    wxSize Cut(wxString& text, int limit = -1, int* cut = nullptr) {
        return CutTextLinesToWidth(&dc, text, 0, limit, cut);
    }
    wxBitmap bitmap;
    wxMemoryDC dc;
};

TEST_F(CutTextLines, EmptyTextHasNoSize) {
    wxString text;
    EXPECT_EQ(Cut(text), wxSize(0, 0));
    EXPECT_TRUE(text.empty());
}

TEST_F(CutTextLines, CarriageReturnsAreDropped) {
    wxString crlf = "Anna\r\nBerta Meier";
    wxString lf = "Anna\nBerta Meier";
    EXPECT_EQ(Cut(crlf), Cut(lf));
    EXPECT_EQ(crlf, lf);
    EXPECT_EQ(lf, "Anna\nBerta Meier");
}

TEST_F(CutTextLines, TabsCountTwentyFourPixelsAndAreRemoved) {
    wxString plain = "Name";
    wxString tabbed = "\t\tName";
    wxSize plainSize = Cut(plain);
    wxSize tabbedSize = Cut(tabbed);
    // Two tabs at 24 pixels each widen the result by 48, although the returned text no longer
    // contains them.
    EXPECT_EQ(tabbedSize.x, plainSize.x + 48);
    EXPECT_EQ(tabbed, "Name");
}

TEST_F(CutTextLines, EmptyLineIsKeptButAddsNoHeight) {
    wxString one = "Anna";
    wxString gap = "Anna\n\nOtto";
    wxSize oneSize = Cut(one);
    wxSize gapSize = Cut(gap);
    EXPECT_EQ(gap, "Anna\n\nOtto");
    // Three lines, one of them empty, measure as high as two.
    EXPECT_EQ(gapSize.y, 2 * oneSize.y);
}

TEST_F(CutTextLines, LongLineIsCutWithDotsAndFlagged) {
    const wxString longLine = "Maximilian Alexander von Hohenberg-Wittelsbach";
    wxString text = longLine;
    int cut = 0;
    Cut(text, -1, &cut);
    EXPECT_EQ(text, longLine);
    EXPECT_EQ(cut, 0);

    wxSize size = Cut(text, 60, &cut);
    EXPECT_EQ(cut, 1);
    EXPECT_TRUE(text.EndsWith("..."));
    EXPECT_LT(text.length(), longLine.length());
    // The average width depends on the font selected in the DC, so the font must be set before the
    // metrics are read.
    dc.SetFont(*GetGlobalFont(0));
    const int w = dc.GetFontMetrics().averageWidth;
    // The limit is divided by the average width and rounded up, and the three dots replace three
    // of those characters. With w = 7, 60 pixels give 9: 6 letters and the dots.
    EXPECT_EQ(text.length(), static_cast<size_t>((60 + w - 1) / w - 3 + 3));
    EXPECT_GT(size.x, 0);
}

// Using the screen's own DPI keeps the test valid at any resolution; at 96 DPI one pixel would be
// 15 twips.
TEST(ScreenResolution, TwipsOfOneInchAre1440) {
    wxSize dpi = GetScreenDpi();
    EXPECT_EQ(PixelsToTwipsX(dpi.x), 1440);
    EXPECT_EQ(PixelsToTwipsY(dpi.y), 1440);
    EXPECT_EQ(PixelsToTwipsX(0), 0);
}

} // namespace
