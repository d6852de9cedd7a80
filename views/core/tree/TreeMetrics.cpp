/*
 * Turns settings, display scale and zoom into the pixel sizes and fonts of the tree. CalcMetrics
 * and TreeFont take the zoom separately, so both need the same factor for texts to suit their
 * boxes.
 */
#include "views/core/tree/TreeMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

int Scaled(int pixels, double factor) {
    return static_cast<int>(pixels * factor);
}

} // namespace

TreeMetrics CalcMetrics(const TreeSettings& settings, double scale, double zoom, bool applyZoom) {
    TreeMetrics m;
    m.boxWidth = Scaled(200, scale);
    m.boxHeight = Scaled(100, scale);
    m.marginX = Scaled(10, scale);
    m.marginY = Scaled(20, scale);
    int x = 70;
    int y = 50;
    if (settings.hasSettings) {
        const bool vertical = settings.direction == TREE_VERTICAL;
        if (settings.density == TREE_COMPACT) {
            x = vertical ? 50 : 70;
            y = vertical ? 70 : 50;
        } else {
            x = 50;
            y = 30;
        }
    }
    m.spaceX = Scaled(x, scale);
    m.spaceY = Scaled(y, scale);
    m.markerSize = Scaled(32, scale);
    m.textWidth = Scaled(150, scale);
    // The gap beside the photo goes with it, so a box without photo wastes no room.
    const bool photo = settings.hasSettings && settings.info == 0;
    m.photoSize = photo ? Scaled(50, scale) : 0;
    m.textGap = photo ? Scaled(5, scale) : 0;
    // The margins and textGap keep their unzoomed size. The others are truncated a second time: 70
    // at scale 1.25 becomes 87, and at zoom 0.5 then 43.
    if (applyZoom && zoom != 1.0) {
        for (int* value :
             {&m.boxWidth, &m.boxHeight, &m.spaceX, &m.spaceY, &m.photoSize, &m.markerSize, &m.textWidth})
            *value = Scaled(*value, zoom);
    }
    return m;
}

double ClampTreeZoom(double zoom) {
    if (!(zoom > kMinTreeZoom)) // also NaN
        return kMinTreeZoom;
    return std::min(zoom, kMaxTreeZoom);
}

gfx::FontSpec TreeFont(double zoom, int style, int dpi) {
    gfx::FontSpec font;
    font.face = L"Tahoma";
    font.points = 8.0;
    font.bold = style == TREE_FONT_BOLD || style == TREE_FONT_BOLD_ITALIC;
    font.italic = style == TREE_FONT_BOLD_ITALIC;
    const int height = static_cast<int>(std::lround(8.0 * dpi / 72.0));
    // The height is rounded before the zoom and truncated after it: at 96 dpi 10.67 becomes 11,
    // and zoom 1.5 gives 16.
    font.pixelHeight = std::max(0, static_cast<int>(height * zoom));
    return font;
}
