#pragma once
// Where the media thumbnail view puts its cells: square cells of 100 pixels, 10 pixels apart and
// 10 pixels from the view's edges, filled left to right and top to bottom; the view scrolls
// vertically. All places are in content coordinates (the unscrolled view).

#include <utility>

#include "platform/graphics/Geometry.h"

class CThumbnailLayout {
public:
    static constexpr int kCellSize = 100;
    static constexpr int kGap = 10;
    // The frame around a cell's picture.
    static constexpr int kFrameWidth = 2;

    // scale: logical pixels per pixel of the layout (the display's scale where the toolkit
    // does not scale by itself).
    explicit CThumbnailLayout(double scale = 1.0);

    int GetCellSize() const { return m_nCell; }
    int GetGap() const { return m_nGap; }
    void SetClientSize(int width, int height);
    int GetClientWidth() const { return m_nClientWidth; }
    int GetClientHeight() const { return m_nClientHeight; }

    // As many cells a row as fit between the margins, at least one.
    int GetColumns() const;
    int RowOf(int index) const { return index / GetColumns(); }
    int ColumnOf(int index) const { return index % GetColumns(); }
    gfx::Rect GetCellRect(int index) const;
    // The place of a cell's picture: the cell inside its frame.
    gfx::Rect GetPictureArea(int index) const;
    // The thumbnail whose cell holds the point; -1 for a point between or below the cells.
    int HitTest(int x, int y, int count) const;

    // The height of the content: the bottom of the last cell and a margin; 0 without cells.
    int GetContentHeight(int count) const;
    int GetMaxScroll(int count) const;
    // The scroll position that shows the cell whole (2 pixels of room above or below it), or
    // scroll when it is shown already; never beyond the end of the content.
    int ScrollToShow(int index, int scroll, int count) const;
    // The thumbnails that a view scrolled to scroll shows, at least partly: [first, end).
    std::pair<int, int> GetVisibleRange(int scroll, int count) const;

    // Scrolling by a line moves one row, by a page two rows.
    int GetLineStep() const { return m_nCell + m_nGap; }
    int GetPageStep() const { return 2 * (m_nCell + m_nGap); }

private:
    int m_nCell;
    int m_nGap;
    int m_nFrame;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
};
