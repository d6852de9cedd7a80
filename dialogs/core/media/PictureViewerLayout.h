#pragma once
// The layout of the picture viewer at a zoom of one to five times: the picture area grows by
// whole picture widths and heights, the comment and the OK button move right, the zoom row moves
// down, and the dialog grows by the same amounts. Every layout is made from the layout of the
// opening, so zooming back restores it exactly.

#include "platform/graphics/Geometry.h"

// Rectangles in the dialog's client coordinates (logical pixels).
struct PictureViewerLayout {
    gfx::Rect client; // the dialog's client area (its size is what counts)
    gfx::Rect picture;
    gfx::Rect commentLabel;
    gfx::Rect comment;
    gfx::Rect zoomLabel;
    gfx::Rect slider;
    gfx::Rect label100;
    gfx::Rect label500;
    gfx::Rect ok;
    bool operator==(const PictureViewerLayout&) const = default;
};

// The slider's range: zoom factors 1 to 5.
enum : int { kViewerZoomMin = 1, kViewerZoomMax = 5 };

// The layout at the zoom factor (clamped to 1 to 5), made from the layout of the opening.
PictureViewerLayout ZoomPictureViewer(const PictureViewerLayout& opening, int factor);
