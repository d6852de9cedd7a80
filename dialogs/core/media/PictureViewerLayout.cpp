#include "dialogs/core/media/PictureViewerLayout.h"

#include <algorithm>

namespace {

LayoutRect Moved(LayoutRect rect, int dx, int dy) {
    rect.x += dx;
    rect.y += dy;
    return rect;
}

} // namespace

PictureViewerLayout ZoomPictureViewer(const PictureViewerLayout& opening, int factor) {
    const int zoom =
        std::clamp(factor, static_cast<int>(kViewerZoomMin), static_cast<int>(kViewerZoomMax)) - 1;
    const int dx = opening.picture.width * zoom, dy = opening.picture.height * zoom;
    PictureViewerLayout layout = opening;
    layout.client.width += dx;
    layout.client.height += dy;
    layout.picture.width += dx;
    layout.picture.height += dy;
    layout.comment = Moved(opening.comment, dx, 0);
    layout.comment.height += dy;
    layout.commentLabel = Moved(opening.commentLabel, dx, 0);
    layout.zoomLabel = Moved(opening.zoomLabel, 0, dy);
    layout.zoomLabel.width += dx;
    layout.slider = Moved(opening.slider, 0, dy);
    layout.label100 = Moved(opening.label100, 0, dy);
    layout.label500 = Moved(opening.label500, 0, dy);
    layout.ok = Moved(opening.ok, dx, dy);
    return layout;
}
