#pragma once
// A total order of dates for sorting. CompareDates cannot order a year against a month of the
// same year ("not comparable"), which no sort may be handed; this order agrees with it wherever
// it gives an order and puts the less precise date first where it does not.

#include <array>

class CDate;

// The date's place in that order as a key that compares lexicographically: a sort of many rows
// makes each key once and then compares keys only.
using DateSortKey = std::array<int, 7>;
DateSortKey MakeDateSortKey(const CDate* date);

// -1, 0 or 1 as a sorts before, with or after b. A missing date comes first, an invalid date
// after every valid one; then year, month, day (a missing month or day before any), then the
// time (none before any). A strict weak ordering.
int CompareDatesForSort(const CDate* a, const CDate* b);
