/*
 * Derives the viewer's rectangles for a zoom factor from the opening layout alone, turning the
 * factor into a growth in width and height that stretches some rectangles and shifts others.
 */
#include "dialogs/core/media/PictureViewerLayout.h"

#include <algorithm>

namespace {

gfx::Rect Grown(gfx::Rect rect, int dx, int dy) {
    rect.right += dx;
    rect.bottom += dy;
    return rect;
}

} // namespace

PictureViewerLayout ZoomPictureViewer(const PictureViewerLayout& opening, int factor) {
    // One less than the factor, as the opening picture already counts once: at factor 3 a picture
    // 200 wide grows by 400 to 600.
    const int zoom =
        std::clamp(factor, static_cast<int>(kViewerZoomMin), static_cast<int>(kViewerZoomMax)) - 1;
    const int dx = opening.picture.Width() * zoom, dy = opening.picture.Height() * zoom;
    PictureViewerLayout layout = opening;
    layout.client = Grown(opening.client, dx, dy);
    layout.picture = Grown(opening.picture, dx, dy);
    layout.comment = Grown(opening.comment.Offset(dx, 0), 0, dy);
    layout.commentLabel = opening.commentLabel.Offset(dx, 0);
    layout.zoomLabel = Grown(opening.zoomLabel.Offset(0, dy), dx, 0);
    layout.slider = opening.slider.Offset(0, dy);
    layout.label100 = opening.label100.Offset(0, dy);
    layout.label500 = opening.label500.Offset(0, dy);
    layout.ok = opening.ok.Offset(dx, dy);
    return layout;
}
