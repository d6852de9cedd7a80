#pragma once
// A rectangle of a window layout in logical pixels, without the toolkit's types.

struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    LayoutRect Deflated(int by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    bool operator==(const LayoutRect&) const = default;
};
