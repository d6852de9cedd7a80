#include "dialogs/core/media/ThumbnailLayout.h"

#include <algorithm>
#include <cmath>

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
    return std::max(1, (room + m_nGap) / (m_nCell + m_nGap));
}

LayoutRect CThumbnailLayout::GetCellRect(int index) const {
    const int step = m_nCell + m_nGap;
    return {m_nGap + ColumnOf(index) * step, m_nGap + RowOf(index) * step, m_nCell, m_nCell};
}

LayoutRect CThumbnailLayout::GetPictureArea(int index) const {
    return GetCellRect(index).Deflated(m_nFrame);
}

int CThumbnailLayout::HitTest(int x, int y, int count) const {
    const int step = m_nCell + m_nGap;
    if (x < m_nGap || y < m_nGap)
        return -1;
    const int column = (x - m_nGap) / step, row = (y - m_nGap) / step;
    if (column >= GetColumns())
        return -1;
    const int index = row * GetColumns() + column;
    return index < count && GetCellRect(index).Contains(x, y) ? index : -1;
}

int CThumbnailLayout::GetContentHeight(int count) const {
    return count > 0 ? GetCellRect(count - 1).Bottom() + m_nGap : 0;
}

int CThumbnailLayout::GetMaxScroll(int count) const {
    return std::max(0, GetContentHeight(count) - m_nClientHeight);
}

int CThumbnailLayout::ScrollToShow(int index, int scroll, int count) const {
    if (index < 0 || index >= count)
        return scroll;
    const LayoutRect cell = GetCellRect(index);
    if (cell.y < scroll)
        scroll = std::max(0, cell.y - 2);
    else if (cell.Bottom() > scroll + m_nClientHeight)
        scroll = cell.Bottom() - m_nClientHeight + 2;
    return std::clamp(scroll, 0, GetMaxScroll(count));
}

std::pair<int, int> CThumbnailLayout::GetVisibleRange(int scroll, int count) const {
    const int step = m_nCell + m_nGap;
    const int firstRow = std::max(0, (scroll - m_nGap) / step);
    const int lastRow = std::max(0, (scroll + m_nClientHeight - m_nGap) / step);
    const int columns = GetColumns();
    return {std::min(count, firstRow * columns), std::min(count, (lastRow + 1) * columns)};
}
