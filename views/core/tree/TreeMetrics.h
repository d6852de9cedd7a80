#pragma once
// The sizes of the family tree: box size, margins and spacing from the display scale, the
// orientation and density and the zoom, with the person-box metrics that the boxes are drawn and
// measured with; and the fonts of the boxes.

#include "platform/graphics/FontSpec.h"
#include "platform/graphics/Geometry.h"

// Orientation and density of the tree, as the settings keep them.
enum : int { TREE_HORIZONTAL = 0, TREE_VERTICAL = 1 };
enum : int { TREE_COMPACT = 0, TREE_EXPANDED = 1 };

// What the metrics are computed from.
struct TreeSettings {
    bool hasSettings = true; // false: no settings object (the defaults of the horizontal tree)
    int direction = TREE_VERTICAL;
    int density = TREE_COMPACT;
    int info = 0; // "Info": 0 photo and Sosa line, 1 life data only, else no photo
};

struct TreeMetrics {
    int boxWidth = 0; // W (provisional until the layout fits it to the texts)
    int boxHeight = 0;
    int marginX = 0;
    int marginY = 0;
    int spaceX = 0; // X: between boxes side by side
    int spaceY = 0; // Y: between boxes one above the other
    // The person boxes' metrics, in device pixels: the side of the photo square, the side of the
    // selected-box marker, the gap between photo and text and the width to which texts are cut.
    int photoSize = 0;
    int markerSize = 0;
    int textGap = 0;
    int textWidth = 0;
};

// The metrics at display scale scale and zoom (applied when applyZoom is set and the zoom is
// not exactly 1); every value is truncated.
TreeMetrics CalcMetrics(const TreeSettings& settings, double scale, double zoom, bool applyZoom);

// The smallest and largest zoom factors the tree takes; a zoom of 0 or less is the smallest.
inline constexpr double kMinTreeZoom = 0.1;
inline constexpr double kMaxTreeZoom = 4.0;
double ClampTreeZoom(double zoom);

// Font styles of the tree: 0 normal (the base font), 1 bold (names), 3 bold italic (names of
// unknown persons).
enum : int { TREE_FONT_NORMAL = 0, TREE_FONT_BOLD = 1, TREE_FONT_BOLD_ITALIC = 3 };
// The program's 8-point font at dpi, its height multiplied by zoom (truncated); a height of 0
// means the font cannot be made (pixelHeight 0).
gfx::FontSpec TreeFont(double zoom, int style, int dpi);
