/*
 * Walks the rows one way and stops at the first match.
 */
#include "platform/core/RowSearch.h"

int FindRowFrom(int count, int start, int direction, const std::function<bool(int row)>& matches) {
    if (count <= 0)
        return -1;
    if (direction == 1) {
        if (start >= count)
            return -1;
        for (int row = start < 0 ? 0 : start; row < count; ++row)
            if (matches(row))
                return row;
        return -1;
    }
    // Any direction but 1 lands here; of 5 rows, a start of 0, -1 or 5 begins at row 4.
    for (int row = (start <= 0 || start >= count) ? count - 1 : start; row >= 0; --row)
        if (matches(row))
            return row;
    return -1;
}
