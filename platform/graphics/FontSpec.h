#pragma once
// A font as the drawing code asks for it. The size is given in points (its em at a surface's
// dots per inch is points x dpi / 72) or, for drawings that size their texts in pixels, as an em
// height in pixels of the surface, which then wins. The angle turns the texts drawn with it
// counter-clockwise about their start point, in degrees (the escapement of the page layouts / 10).

#include <string>

namespace gfx {

// Pitch and family bits, as the RTF font table reads them from a font.
enum : int {
    kFamilyDontCare = 0x00,
    kFamilyRoman = 0x10,
    kFamilySwiss = 0x20,
    kFamilyModern = 0x30,
    kFamilyScript = 0x40,
    kFamilyDecorative = 0x50,
};

struct FontSpec {
    std::wstring face = L"Tahoma";
    double points = 10.0;
    int pixelHeight = 0; // em height in pixels of the surface; 0: use points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double angle = 0.0;
    int pitchAndFamily = kFamilyDontCare;

    // The em height in pixels at dpi.
    double EmPixels(int dpi) const { return pixelHeight > 0 ? pixelHeight : points * dpi / 72.0; }

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// What a font measures at a resolution, in pixels: cell height (ascent + descent), the room
// above the cell that the font asks for between lines, and the average character width.
struct FontMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0;
    int averageCharWidth = 0;

    int LineHeight() const { return height + externalLeading; }

    friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};

} // namespace gfx
