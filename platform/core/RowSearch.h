#pragma once
// The one place where a search through the rows of a list decides where it starts and where it
// stops, for every list that answers the find dialog: forward from the start row to the last
// row, backward from the start row to the first. A search backward from the first row (or from
// before it, or from past the end) starts at the last row; forward, a start before the first
// row starts at the first row and a start past the last row finds nothing.

#include <functional>

// The first row from the start in the direction (1 forward, 0 backward) for which matches holds;
// -1 when none does.
int FindRowFrom(int count, int start, int direction, const std::function<bool(int row)>& matches);
