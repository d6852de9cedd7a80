/*
 * Builds the shared helpers from a surface's virtual calls, so that back ends need no code of
 * their own for them. Helpers that change the state put Save and Restore around it, which gives
 * the caller's pen, brush and clipping back.
 */
#include "platform/graphics/IDrawingSurface.h"

namespace gfx {

void IDrawingSurface::DrawTextAtBaseline(std::wstring_view text, Point baseline) {
    DrawText(text, Point{baseline.x, baseline.y - GetFontMetrics().ascent});
}

Rect IDrawingSurface::DrawTextInRect(std::wstring_view text, const Rect& rect, unsigned flags) {
    const TextLayout layout = LayOutText(GetMeasurer(), GetFont(), GetDpiY(), text, rect, flags);
    if (flags & DT_CALCRECT)
        return layout.bounds;
    const bool clip = !(flags & DT_NOCLIP);
    // SetClipRect only narrows the clipping, so it takes the saved state to lift it again.
    if (clip) {
        Save();
        SetClipRect(rect);
    }
    for (const TextLine& line : layout.lines) {
        if (!line.text.empty())
            DrawText(line.text, line.position);
    }
    if (clip)
        Restore();
    return layout.bounds;
}

void IDrawingSurface::FillRect(const Rect& rect, Colour colour) {
    Save();
    SetPen(Pen::None());
    SetBrush(Brush::Solid(colour));
    DrawRectangle(rect);
    Restore();
}

} // namespace gfx
