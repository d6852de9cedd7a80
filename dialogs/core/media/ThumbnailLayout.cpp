/*
 * Computes the thumbnail grid from the scaled measures and the client size, without keeping the
 * number of thumbnails or the scroll position: callers pass these in. The column count follows
 * from the client width, and cell places, hit tests, scrolling and the visible range all build on
 * it, so SetClientSize has to come before them and again after each resize.
 */
#include "dialogs/core/media/ThumbnailLayout.h"

#include <algorithm>
#include <cmath>

// Each measure is at least 1 even at a tiny scale, so the divisions by cell plus gap never divide
// by zero.
CThumbnailLayout::CThumbnailLayout(double scale)
    : m_nCell(std::max(1, static_cast<int>(std::lround(kCellSize * scale)))),
      m_nGap(std::max(1, static_cast<int>(std::lround(kGap * scale)))),
      m_nFrame(std::max(1, static_cast<int>(std::lround(kFrameWidth * scale)))) {}

void CThumbnailLayout::SetClientSize(int width, int height) {
    m_nClientWidth = std::max(0, width);
    m_nClientHeight = std::max(0, height);
}

int CThumbnailLayout::GetColumns() const {
    // Cells and the gaps between them within the client width less a margin on both sides.
    const int room = m_nClientWidth - 2 * m_nGap;
    // The last cell in a row needs no gap after it, hence the gap added to the room: a width of
    // 450 leaves 430, and 440 / 110 gives 4 columns.
    return std::max(1, (room + m_nGap) / (m_nCell + m_nGap));
}

gfx::Rect CThumbnailLayout::GetCellRect(int index) const {
    const int step = m_nCell + m_nGap;
    return gfx::Rect::FromXYWH(m_nGap + ColumnOf(index) * step, m_nGap + RowOf(index) * step, m_nCell,
                               m_nCell);
}

gfx::Rect CThumbnailLayout::GetPictureArea(int index) const {
    return GetCellRect(index).Deflated(m_nFrame, m_nFrame);
}

int CThumbnailLayout::HitTest(int x, int y, int count) const {
    const int step = m_nCell + m_nGap;
    if (x < m_nGap || y < m_nGap)
        return -1;
    const int column = (x - m_nGap) / step, row = (y - m_nGap) / step;
    // Beyond the last column the sum below would give an index of the next row.
    if (column >= GetColumns())
        return -1;
    const int index = row * GetColumns() + column;
    // A step covers a cell and the gap after it, so a point in the gap still yields an index;
    // Contains sorts it out.
    return index < count && GetCellRect(index).Contains(gfx::Point{x, y}) ? index : -1;
}

int CThumbnailLayout::GetContentHeight(int count) const {
    return count > 0 ? GetCellRect(count - 1).bottom + m_nGap : 0;
}

int CThumbnailLayout::GetMaxScroll(int count) const {
    return std::max(0, GetContentHeight(count) - m_nClientHeight);
}

int CThumbnailLayout::ScrollToShow(int index, int scroll, int count) const {
    if (index < 0 || index >= count)
        return scroll;
    const gfx::Rect cell = GetCellRect(index);
    // With a view 200 high at scroll 0, a cell from 230 to 330 gives 330 - 200 + 2 = 132.
    if (cell.top < scroll)
        scroll = std::max(0, cell.top - 2);
    else if (cell.bottom > scroll + m_nClientHeight)
        scroll = cell.bottom - m_nClientHeight + 2;
    return std::clamp(scroll, 0, GetMaxScroll(count));
}

std::pair<int, int> CThumbnailLayout::GetVisibleRange(int scroll, int count) const {
    const int step = m_nCell + m_nGap;
    // The first row whose bottom lies below the top of the view, the last whose top lies above
    // its bottom.
    const int hidden = scroll - m_nGap - m_nCell;
    // Row r ends at gap + r * step + cell. At scroll 110 hidden is 0 and the result is row 1,
    // since row 0 ends exactly at 110.
    const int firstRow = hidden < 0 ? 0 : hidden / step + 1;
    const int lastRow = std::max(0, (scroll + m_nClientHeight - m_nGap) / step);
    const int columns = GetColumns();
    return {std::min(count, firstRow * columns), std::min(count, (lastRow + 1) * columns)};
}
