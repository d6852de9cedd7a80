#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "platform/ui/CWxDrawingSurface.h"

namespace {

wxImage Draw(int w, int h, const std::function<void(CWxDrawingSurface&)>& paint,
             const std::function<void(CWxDrawingSurface&)>& place = {}) {
    wxBitmap bitmap(w, h, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CWxDrawingSurface surface(dc, 300, 300);
        if (place)
            place(surface);
        paint(surface);
    }
    return bitmap.ConvertToImage();
}

bool IsColour(const wxImage& image, int x, int y, unsigned char r, unsigned char g, unsigned char b) {
    return image.GetRed(x, y) == r && image.GetGreen(x, y) == g && image.GetBlue(x, y) == b;
}

} // namespace

TEST(WxDrawingSurface, FontsHaveTheEmThePageResolutionAsksFor) {
    EXPECT_GT(CWxTextMeasurer::FontResolution(), 40.0);
    const CWxTextMeasurer& measurer = GetWxTextMeasurer();
    gfx::FontSpec font;
    font.face = L"DejaVu Sans";
    font.points = 12;
    const gfx::FontMetrics at300 = measurer.GetFontMetrics(font, 300);
    const gfx::FontMetrics at600 = measurer.GetFontMetrics(font, 600);
    // An em of 50 pixels at 300 dpi: a cell a little higher than the em.
    EXPECT_GT(at300.height, 50);
    EXPECT_LT(at300.height, 75);
    EXPECT_NEAR(at600.height, 2 * at300.height, 3);
    const gfx::Size wide = measurer.GetTextExtent(font, 300, L"Familie Adler");
    EXPECT_NEAR(measurer.GetTextExtent(font, 600, L"Familie Adler").cx, 2 * wide.cx, 6);
    EXPECT_EQ(measurer.GetMultiLineTextExtent(font, 300, L"a\nb").cy, 2 * at300.height);
}

TEST(WxDrawingSurface, FillsClipsAndPlacesThePage) {
    // A filled rectangle, then a second one clipped to the left half.
    wxImage image = Draw(100, 100, [](CWxDrawingSurface& s) {
        s.FillRect(gfx::Rect{10, 10, 50, 50}, gfx::Colour{255, 0, 0});
        s.Save();
        s.SetClipRect(gfx::Rect{0, 60, 70, 100});
        s.FillRect(gfx::Rect{60, 60, 90, 90}, gfx::Colour{0, 0, 255});
        s.Restore();
        s.FillRect(gfx::Rect{0, 95, 100, 100}, gfx::Colour{0, 255, 0});
    });
    EXPECT_TRUE(IsColour(image, 30, 30, 255, 0, 0));
    EXPECT_TRUE(IsColour(image, 55, 30, 255, 255, 255));
    EXPECT_TRUE(IsColour(image, 65, 70, 0, 0, 255));
    EXPECT_TRUE(IsColour(image, 75, 70, 255, 255, 255)) << "the clip holds";
    EXPECT_TRUE(IsColour(image, 80, 97, 0, 255, 0)) << "the restore lifts the clip";

    // The page drawn at half size 20 pixels to the right; the page's own origin shifts it further.
    wxImage placed = Draw(
        100, 100,
        [](CWxDrawingSurface& s) {
            s.SetDeviceOrigin(gfx::Point{20, 0});
            s.FillRect(gfx::Rect{0, 0, 40, 40}, gfx::Colour{255, 0, 0});
        },
        [](CWxDrawingSurface& s) {
            s.SetBaseTransform(gfx::Point{20, 0}, 0.5, 0.5);
        });
    EXPECT_TRUE(IsColour(placed, 32, 10, 255, 0, 0));
    EXPECT_TRUE(IsColour(placed, 28, 10, 255, 255, 255));
    EXPECT_TRUE(IsColour(placed, 52, 10, 255, 255, 255));
}

TEST(WxDrawingSurface, DrawsTextAndPixels) {
    const std::uint8_t rgba[] = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    const gfx::PixelImage pixels{2, 2, 8, rgba};
    wxImage image = Draw(200, 100, [&](CWxDrawingSurface& s) {
        gfx::FontSpec font;
        font.points = 10;
        s.SetFont(font);
        s.SetTextColour(gfx::kBlack);
        s.DrawTextInRect(L"WWWW", gfx::Rect{0, 0, 200, 60}, gfx::DT_SINGLELINE);
        s.DrawPixels(pixels, gfx::Rect{150, 60, 190, 100});
    });
    int dark = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 50; ++y)
            dark += image.GetRed(x, y) < 128 ? 1 : 0;
    EXPECT_GT(dark, 50) << "the text is drawn";
    EXPECT_TRUE(IsColour(image, 170, 80, 0, 0, 255));
}

// A text background fills the text's cell under the text, also for text turned on its side.
TEST(WxDrawingSurface, TextBackgroundFillsTheCellOfTheText) {
    for (const double angle : {0.0, 90.0}) {
        SCOPED_TRACE(angle);
        wxImage image = Draw(300, 300, [&](CWxDrawingSurface& s) {
            gfx::FontSpec font;
            font.points = 10;
            font.angle = angle;
            s.SetFont(font);
            s.SetTextColour(gfx::kBlack);
            s.SetTextBackground(gfx::Colour{0, 255, 0});
            s.DrawText(L"WWWW", gfx::Point{100, 150});
            s.SetTextBackground(std::nullopt);
            s.DrawText(L"WWWW", gfx::Point{100, 250});
        });
        int green = 0, dark = 0;
        for (int x = 0; x < 300; ++x)
            for (int y = 0; y < 300; ++y) {
                green += IsColour(image, x, y, 0, 255, 0) ? 1 : 0;
                dark += image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 ? 1 : 0;
            }
        EXPECT_GT(green, 500) << "the background is filled";
        EXPECT_GT(dark, 100) << "the text is drawn over it";
        // The cell lies on the text's side of its origin: right of it, or above it when turned.
        if (angle == 0.0) {
            EXPECT_TRUE(IsColour(image, 102, 152, 0, 255, 0));
            EXPECT_FALSE(IsColour(image, 98, 152, 0, 255, 0));
        } else {
            EXPECT_TRUE(IsColour(image, 102, 148, 0, 255, 0));
            EXPECT_FALSE(IsColour(image, 102, 152, 0, 255, 0));
        }
        EXPECT_FALSE(IsColour(image, 102, 252, 0, 255, 0)) << "no background once it is taken away";
    }
}

// A page drawn small (the preview at a low zoom) places the runs of a line at their measured
// positions: the drawn text must end where its measure says, or neighbouring runs overlap.
TEST(WxDrawingSurface, TextDrawnSmallKeepsItsMeasuredWidth) {
    const std::wstring text = L"Edward Augustus Edward Augustus Edward Augustus Edward Augustus";
    gfx::FontSpec font;
    font.points = 16;
    const int measured = GetWxTextMeasurer().GetTextExtent(font, 300, text).cx;
    for (const double scale : {0.37, 0.21, 0.16, 0.13}) {
        const int width = static_cast<int>(measured * scale) + 40;
        wxImage image = Draw(
            width, 40,
            [&](CWxDrawingSurface& s) {
                s.SetFont(font);
                s.SetTextColour(gfx::kBlack);
                s.DrawTextAtBaseline(text, gfx::Point{0, 60});
            },
            [&](CWxDrawingSurface& s) {
                s.SetBaseTransform(gfx::Point{10, 0}, scale, scale);
            });
        int right = -1;
        for (int x = 0; x < image.GetWidth(); ++x)
            for (int y = 0; y < image.GetHeight(); ++y)
                if (image.GetRed(x, y) < 160)
                    right = x;
        const double expected = 10 + measured * scale;
        EXPECT_NEAR(right, expected, 3.0) << "scale " << scale;
    }
}

// The measurer keeps the last font on its context: texts measured in turns of fonts, and after
// more fonts than it keeps, measure as a measurer made for each text does.
TEST(WxDrawingSurface, MeasuresEachTextInItsOwnFontWhateverCameBefore) {
    gfx::FontSpec base;
    base.face = L"DejaVu Sans";
    base.points = 9;
    gfx::FontSpec bold = base;
    bold.bold = true;
    gfx::FontSpec large = base;
    large.points = 20;
    std::vector<std::pair<gfx::FontSpec, int>> fonts = {{base, 96},  {bold, 96},  {base, 96},
                                                        {large, 96}, {bold, 192}, {bold, 96}};
    for (int points = 4; points < 80; ++points) { // past the measurer's font cache
        gfx::FontSpec other = base;
        other.points = points;
        fonts.emplace_back(other, 96);
    }
    fonts.insert(fonts.end(), {{bold, 96}, {base, 96}, {large, 96}});
    CWxTextMeasurer measurer;
    // As a device context measures the text in the font.
    for (const auto& [font, dpi] : fonts) {
        const wxFont made = CWxTextMeasurer::MakeFont(font, font.EmPixels(dpi));
        for (const wchar_t* text :
             {L"Wilhelmine Adler", L"*15.08.1817", L"Sosa no. 12345", L"i", L"WWW ffi \u00e9"}) {
            wxBitmap bitmap(8, 8);
            wxMemoryDC dc(bitmap);
            wxCoord w = 0, h = 0;
            dc.GetTextExtent(text, &w, &h, nullptr, nullptr, &made);
            EXPECT_EQ(measurer.GetTextExtent(font, dpi, text), (gfx::Size{w, h}))
                << font.points << " " << text;
        }
    }
    for (const auto& [font, dpi] : fonts) {
        const CWxTextMeasurer fresh;
        EXPECT_EQ(measurer.GetTextExtent(font, dpi, L"Wilhelmine Adler"),
                  fresh.GetTextExtent(font, dpi, L"Wilhelmine Adler"))
            << font.points << (font.bold ? " bold" : "");
        EXPECT_EQ(measurer.GetFontMetrics(font, dpi), fresh.GetFontMetrics(font, dpi)) << font.points;
    }
}
