#pragma once
// The state a surface keeps between Save and Restore; the back ends hold a stack of it.

#include <optional>
#include <vector>

#include "platform/graphics/IDrawingSurface.h"

namespace gfx {

struct SurfaceState {
    Pen pen;
    Brush brush = Brush::Solid(kWhite);
    FontSpec font;
    Colour textColour = kBlack;
    std::optional<Colour> textBackground;
    Point deviceOrigin;
    Point logicalOrigin;
    double scaleX = 1.0;
    double scaleY = 1.0;
    // The clipping in device units; none: the whole surface.
    std::optional<Rect> clip;

    Point ToDevice(Point p) const {
        return Point{static_cast<int>((p.x - logicalOrigin.x) * scaleX) + deviceOrigin.x,
                     static_cast<int>((p.y - logicalOrigin.y) * scaleY) + deviceOrigin.y};
    }
    Point ToLogical(Point p) const {
        return Point{static_cast<int>((p.x - deviceOrigin.x) / scaleX) + logicalOrigin.x,
                     static_cast<int>((p.y - deviceOrigin.y) / scaleY) + logicalOrigin.y};
    }
    // rect (logical) intersected with the present clipping, in device units.
    Rect ClipInDevice(const Rect& rect) const {
        const Point a = ToDevice(rect.TopLeft());
        const Point b = ToDevice(rect.BottomRight());
        Rect device{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        if (clip)
            device = device.Intersect(*clip);
        return device;
    }
};

// The present state and the saved ones.
class CSurfaceStateStack {
public:
    SurfaceState& Current() { return m_current; }
    const SurfaceState& Current() const { return m_current; }
    void Push() { m_saved.push_back(m_current); }
    // False when nothing was saved.
    bool Pop() {
        if (m_saved.empty())
            return false;
        m_current = std::move(m_saved.back());
        m_saved.pop_back();
        return true;
    }
    std::size_t Depth() const { return m_saved.size(); }

private:
    SurfaceState m_current;
    std::vector<SurfaceState> m_saved;
};

} // namespace gfx
