/*
 * Computes the new current row of a list from a key, with no state of its own.
 */
#include "dialogs/core/attachments/AttachmentListKeys.h"

#include <algorithm>

int RowAfterListKey(int current, int rowCount, EListKey key, int rowsPerPage) {
    if (rowCount <= 0)
        return -1;
    int row = current;
    switch (key) {
    case EListKey::PageUp:
        row -= std::max(rowsPerPage, 1);
        break;
    case EListKey::PageDown:
        row += std::max(rowsPerPage, 1);
        break;
    case EListKey::Home:
        row = 0;
        break;
    case EListKey::End:
        row = rowCount - 1;
        break;
    case EListKey::Previous:
        --row;
        break;
    case EListKey::Next:
        ++row;
        break;
    default:
        break;
    }
    // With 10 rows, a page of 4 and row 8, PageDown gives 12 and ends at 9. Keys that do not move
    // still bring an outside row back into range.
    return std::clamp(row, 0, rowCount - 1);
}
