#pragma once
// What the family tree asks of the window that shows it and of the main window around it. The
// tree view's canvas implements ITreeCanvas (tests record it); the main window lends
// ITreeViewFrame for its generations slider. Without a frame the tree applies a generations
// change itself.

#include "platform/graphics/Geometry.h"

class ITreeCanvas {
public:
    virtual ~ITreeCanvas() = default;
    // The whole window is to be painted again: at once (redraw) or at the next paint.
    virtual void Invalidate(bool redrawNow) = 0;
    // The size of the scrolled area and the scroll position, in pixels.
    virtual void SetScrollArea(gfx::Size size, gfx::Point position) = 0;
    // The wait cursor over the window while the tree works.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

class ITreeViewFrame {
public:
    virtual ~ITreeViewFrame() = default;
    // The range of the generations slider from the number of generations the family has
    // around the tree's start person; position is the slider position to keep (0: as it is).
    virtual void ChangeMaxGenerationsSplitter(int maxGenerations, int position) = 0;
    // Moves the generations slider to the number of generations; with update the tree is
    // rebuilt through the view's SetGenerations.
    virtual void SetGenerationPosition(int generations, bool update) = 0;
};
