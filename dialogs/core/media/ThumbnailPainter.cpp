/*
 * Paints the visible part of the grid in one pass: background first, then for each cell its frame,
 * its face and a picture or icon. The layout gives places in content coordinates, which are moved
 * up by the scroll position; the logic tells what a cell holds and whether it is selected; the
 * pictures come from the caller. Picture sizes are worked out in device pixels and turned back
 * into surface units for drawing.
 */
#include "dialogs/core/media/ThumbnailPainter.h"

#include <cmath>

#include "dialogs/core/media/ThumbnailLayout.h"
#include "dialogs/core/media/ThumbnailViewLogic.h"
#include "platform/image/PixelScaling.h"

namespace {

gfx::PixelImage ImageOf(const CPixelBuffer& pixels) {
    return gfx::PixelImage{pixels.GetWidth(), pixels.GetHeight(), static_cast<int>(pixels.GetRowBytes()),
                           pixels.Data()};
}

int ToDevice(int units, double scale) {
    return static_cast<int>(std::lround(units * scale));
}

int ToUnits(int pixels, double scale) {
    // At least 1, so a very narrow picture does not vanish when its size is rounded to units.
    return std::max(1, static_cast<int>(std::lround(pixels / scale)));
}

} // namespace

void DrawThumbnails(gfx::IDrawingSurface& surface, const CThumbnailLayout& layout,
                    const CThumbnailViewLogic& logic, int scroll, double pixelScale, gfx::Colour background,
                    IThumbnailPictures& pictures) {
    surface.FillRect(gfx::Rect::FromXYWH(0, 0, layout.GetClientWidth(), layout.GetClientHeight()),
                     background);
    const auto [first, end] = layout.GetVisibleRange(scroll, logic.GetCount());
    for (int index = first; index < end; ++index) {
        const gfx::Rect cell = layout.GetCellRect(index).Offset(0, -scroll);
        const gfx::Rect area = layout.GetPictureArea(index).Offset(0, -scroll);
        // The whole cell is filled in the frame colour; the face drawn over its inside leaves only
        // the border visible.
        surface.FillRect(cell, logic.IsSelected(index) ? kThumbnailSelectedFrame : kThumbnailFrame);
        surface.FillRect(area, kThumbnailFace);
        // Pictures are requested in device pixels to stay sharp: an area of 96 units at scale 2
        // asks for 192.
        const gfx::Size place{ToDevice(area.Width(), pixelScale), ToDevice(area.Height(), pixelScale)};
        // A picture smaller than the cell keeps its own size, at the cell's top-left corner.
        const CPixelBuffer* picture =
            logic.GetContent(index) == ThumbnailContent::Icon ? nullptr : pictures.GetThumbnail(index, place);
        if (!picture || picture->IsEmpty()) {
            // The icon is fitted into the cell, enlarged or reduced.
            picture = pictures.GetIcon(logic.GetDisplayIcon(index), place);
            // Without an icon either, the cell stays as an empty face in its frame.
            if (!picture || picture->IsEmpty())
                continue;
        }
        const PixelSize shown = ThumbnailSize(picture->GetWidth(), picture->GetHeight(), place.cx, place.cy);
        // Save and Restore confine the clip to this cell; otherwise it would cut off the cells
        // drawn after it.
        surface.Save();
        surface.SetClipRect(area);
        surface.DrawPixels(ImageOf(*picture),
                           gfx::Rect::FromXYWH(area.left, area.top, ToUnits(shown.width, pixelScale),
                                               ToUnits(shown.height, pixelScale)));
        surface.Restore();
    }
}
