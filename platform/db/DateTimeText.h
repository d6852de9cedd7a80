#pragma once
// The stored form of DATETIME columns: ISO 8601 text "YYYY-MM-DD HH:MM:SS" for a date given as
// a day count with fraction (day 0 is 30 December 1899; for days before it the fraction still
// counts the time forward from midnight).

#include <string>
#include <string_view>

// The text of a day count, to the second; false for a value outside the years 100 to 9999.
bool DayCountToDateTimeText(double dayCount, std::string& text);
// The day count of "YYYY-MM-DD", "YYYY-MM-DD HH:MM", "YYYY-MM-DD HH:MM:SS" (a 'T' may stand for
// the blank, seconds may carry a fraction); false for any other text or an impossible date.
bool DateTimeTextToDayCount(std::string_view text, double& dayCount);
