#pragma once
// Integer geometry of the drawing code: points, sizes and rectangles in the units of the surface
// at hand (device pixels of a page, a bitmap or the screen). A rectangle keeps its four edges, as
// the page layouts compute them; right and bottom lie just outside it.

#include <algorithm>

namespace gfx {

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect FromXYWH(int x, int y, int w, int h) { return Rect{x, y, x + w, y + h}; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size GetSize() const { return Size{Width(), Height()}; }
    constexpr Point TopLeft() const { return Point{left, top}; }
    constexpr Point BottomRight() const { return Point{right, bottom}; }
    // Nothing inside: no width or no height.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    constexpr Rect Offset(int dx, int dy) const { return Rect{left + dx, top + dy, right + dx, bottom + dy}; }
    // Each edge moved outwards by dx and dy (inwards for negative values).
    constexpr Rect Inflated(int dx, int dy) const {
        return Rect{left - dx, top - dy, right + dx, bottom + dy};
    }
    constexpr Rect Deflated(int dx, int dy) const { return Inflated(-dx, -dy); }
    // The common part; an empty rectangle at (0, 0) when there is none.
    constexpr Rect Intersect(const Rect& other) const {
        Rect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
               std::min(bottom, other.bottom)};
        return r.IsEmpty() ? Rect{} : r;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where a picture of the given size goes inside area: stretched over the whole area, or, with fit,
// scaled by one factor (the larger of height / area height and width / area width) so that it
// keeps its aspect, at the area's top left corner or centred in it.
Rect PlacePicture(Size picture, const Rect& area, bool fit, bool centre);

} // namespace gfx

// Tenths of a millimetre in device pixels at dpi: dpi x length / 254, truncated toward zero.
int TenthMmToPixels(int dpi, int tenthMm);
