/*
 * Places pictures in an area and turns lengths into pixels, by arithmetic on the arguments alone.
 */
#include "platform/graphics/Geometry.h"

namespace gfx {

Rect PlacePicture(Size picture, const Rect& area, bool fit, bool centre) {
    // An empty picture or area could lead to a division by zero below.
    if (!fit || picture.cx <= 0 || picture.cy <= 0 || area.IsEmpty())
        return area;
    // A 400 x 200 picture in a 100 x 100 area: the factor is 4, giving 100 x 50, and centring
    // moves it down by 25.
    const double factor = std::max(static_cast<double>(picture.cy) / area.Height(),
                                   static_cast<double>(picture.cx) / area.Width());
    const int w = static_cast<int>(picture.cx / factor);
    const int h = static_cast<int>(picture.cy / factor);
    Rect placed = Rect::FromXYWH(area.left, area.top, w, h);
    if (centre)
        placed = placed.Offset((area.Width() - w) / 2, (area.Height() - h) / 2);
    return placed;
}

} // namespace gfx

int TenthMmToPixels(int dpi, int tenthMm) {
    return static_cast<int>(static_cast<double>(dpi) * tenthMm / 254.0);
}
