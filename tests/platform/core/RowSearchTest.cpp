// Where a search through the rows of a list starts and stops.

#include "platform/core/RowSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The rows visited, in order, when nothing matches; and the row found when every row matches.
std::vector<int> Visited(int count, int start, int direction) {
    std::vector<int> rows;
    FindRowFrom(count, start, direction, [&](int row) {
        rows.push_back(row);
        return false;
    });
    return rows;
}

TEST(RowSearch, StartsAndWrapsInOnePlace) {
    // Down: from the start to the last row; before the first row starts at the first; at or past
    // the end finds nothing.
    EXPECT_EQ(Visited(4, 1, 1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Visited(4, -1, 1), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Visited(4, -7, 1), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Visited(4, 4, 1).empty());
    EXPECT_TRUE(Visited(4, 9, 1).empty());
    // Up: from the start to the first row; from the first row, before it or past the end the
    // search starts at the last row.
    EXPECT_EQ(Visited(4, 2, 0), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Visited(4, 0, 0), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(Visited(4, -1, 0), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(Visited(4, 4, 0), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_TRUE(Visited(0, 0, 0).empty());
    EXPECT_TRUE(Visited(0, -1, 1).empty());
    // The start row itself is looked at first.
    EXPECT_EQ(FindRowFrom(5, 2, 1, [](int row) { return row % 2 == 0; }), 2);
    EXPECT_EQ(FindRowFrom(5, 3, 0, [](int row) { return row % 2 == 0; }), 2);
    EXPECT_EQ(FindRowFrom(5, 3, 1, [](int row) { return row == 1; }), -1);
}

} // namespace
