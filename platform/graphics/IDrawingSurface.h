#pragma once
// The one drawing interface of the tree view, the reports and the charts. A surface keeps a state
// of pen, brush, font, text colours, transformation and clipping, like a device context; Save and
// Restore put the whole state on a stack and take it back. Coordinates are logical units, which
// are the pixels of the page at GetDpiX / GetDpiY until a transformation is set:
//     device = (logical - logical origin) x user scale + device origin.
// Back ends: the wxDC surface of the user interface (screen, bitmap, printer, preview) and the
// recording surface, which writes every call as a line of text for the golden files of the tests.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/Colour.h"
#include "platform/graphics/FontSpec.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/ITextMeasurer.h"
#include "platform/graphics/TextLayout.h"

namespace gfx {

enum class PenStyle { Solid, Dot, Dash, DashDot, DashDotDot, None };

struct Pen {
    Colour colour;
    int width = 1; // logical units; 0 draws the thinnest line the device has
    PenStyle style = PenStyle::Solid;

    static constexpr Pen Solid(Colour colour, int width = 1) { return Pen{colour, width, PenStyle::Solid}; }
    static constexpr Pen None() { return Pen{Colour{}, 0, PenStyle::None}; }

    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Colour colour;
    bool none = false;

    static constexpr Brush Solid(Colour colour) { return Brush{colour, false}; }
    static constexpr Brush None() { return Brush{Colour{}, true}; }

    friend bool operator==(const Brush&, const Brush&) = default;
};

// Pixels handed to a surface without copying: rows of RGBA bytes (alpha not premultiplied), top row
// first, stride bytes apart. The owner keeps them alive for the call.
struct PixelImage {
    int width = 0;
    int height = 0;
    int stride = 0;
    const std::uint8_t* rgba = nullptr;

    bool IsValid() const { return width > 0 && height > 0 && stride >= width * 4 && rgba != nullptr; }
};

class IDrawingSurface {
public:
    virtual ~IDrawingSurface() = default;

    // Logical units per inch, on each axis, before any user scale.
    virtual int GetDpiX() const = 0;
    virtual int GetDpiY() const = 0;
    // Measures texts as this surface draws them, in logical units at GetDpiY.
    virtual const ITextMeasurer& GetMeasurer() const = 0;

    virtual void Save() = 0;
    // Takes back the state of the matching Save; an unmatched call does nothing.
    virtual void Restore() = 0;

    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    virtual void SetFont(const FontSpec& font) = 0;
    virtual const FontSpec& GetFont() const = 0;
    virtual void SetTextColour(Colour colour) = 0;
    // The colour behind drawn texts; none leaves the background as it is.
    virtual void SetTextBackground(std::optional<Colour> colour) = 0;

    virtual void SetDeviceOrigin(Point origin) = 0;
    virtual void SetLogicalOrigin(Point origin) = 0;
    virtual void SetUserScale(double x, double y) = 0;
    // Limits drawing to rect (logical units) and what was allowed before; Restore lifts it.
    virtual void SetClipRect(const Rect& rect) = 0;

    virtual void DrawLine(Point from, Point to) = 0;
    virtual void DrawPolyline(std::span<const Point> points) = 0;
    // Closed and filled with the brush.
    virtual void DrawPolygon(std::span<const Point> points) = 0;
    // Outline with the pen inside [left, right - 1] x [top, bottom - 1], filled with the brush.
    virtual void DrawRectangle(const Rect& rect) = 0;
    virtual void DrawRoundedRectangle(const Rect& rect, int radius) = 0;
    virtual void DrawEllipse(const Rect& rect) = 0;
    // One line of text, the top left of its cell at position; a font with an angle turns it
    // about that point.
    virtual void DrawText(std::wstring_view text, Point position) = 0;
    // Stretched over dest.
    virtual void DrawPixels(const PixelImage& image, const Rect& dest) = 0;
    // A picture file stretched over dest; false, with nothing drawn, when it cannot be read.
    virtual bool DrawPictureFile(const std::wstring& path, const Rect& dest) = 0;

    // Helpers over the calls above.

    Size GetTextExtent(std::wstring_view text) const {
        return GetMeasurer().GetTextExtent(GetFont(), GetDpiY(), text);
    }
    FontMetrics GetFontMetrics() const { return GetMeasurer().GetFontMetrics(GetFont(), GetDpiY()); }
    // Text at a baseline: the cell's top is the baseline less the ascent.
    void DrawTextAtBaseline(std::wstring_view text, Point baseline);
    // Text laid out in rect with the DT_ flags (see TextLayout.h); clipped to rect unless
    // DT_NOCLIP; with DT_CALCRECT nothing is drawn. Returns the laid-out bounds; the height of
    // the text is their height.
    Rect DrawTextInRect(std::wstring_view text, const Rect& rect, unsigned flags);
    // A rectangle filled with colour, without an outline.
    void FillRect(const Rect& rect, Colour colour);
};

} // namespace gfx
