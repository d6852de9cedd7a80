#pragma once
// The layout of the picture viewer at a zoom of one to five times: the picture area grows by
// whole picture widths and heights, the comment and the OK button move right, the zoom row moves
// down, and the dialog grows by the same amounts. Every layout is made from the layout of the
// opening, so zooming back restores it exactly.

#include "dialogs/core/LayoutRect.h"

struct PictureViewerLayout {
    LayoutRect client; // the dialog's client area (its size is what counts)
    LayoutRect picture;
    LayoutRect commentLabel;
    LayoutRect comment;
    LayoutRect zoomLabel;
    LayoutRect slider;
    LayoutRect label100;
    LayoutRect label500;
    LayoutRect ok;
    bool operator==(const PictureViewerLayout&) const = default;
};

// The slider's range: zoom factors 1 to 5.
enum : int { kViewerZoomMin = 1, kViewerZoomMax = 5 };

// The layout at the zoom factor (clamped to 1 to 5), made from the layout of the opening.
PictureViewerLayout ZoomPictureViewer(const PictureViewerLayout& opening, int factor);
