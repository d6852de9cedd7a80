#pragma once
// Integer arithmetic of the Gregorian, Jewish and French Republican calendars: leap years, days of the
// year, weekdays, Jewish year lengths and Passover, and the conversions between the three calendars.
// Dates are kept in the Gregorian calendar (proleptic, astronomical years: year 0 exists); the other two
// calendars exist only as conversions. Every function is pure and stateless.
//
// Conventions: months and days count from 1; the day of the year counts from 1 for the first day of the
// year in its own calendar; weekdays run from 0 (Sunday) to 6 (Saturday). Jewish months are numbered
// from Tishri (1) to Elul (13); month 6 is Adar (Adar I in a leap year) and month 7, Adar II, exists in
// leap years only. French month 13 holds the complementary days.
//
// A month or day of 0 is not special: month 0 counts like month 1 and day 0 is the day before the first
// of the month; a day beyond its month's length carries over into the following months. What cannot be
// answered is refused with an empty optional: a month past the last month of the year, a day of the year
// past the year's length, a year outside the span a calendar supports, and a result outside it.

#include <optional>
#include <utility>

// A date of one of the three calendars.
struct CalendarDate {
    int day = 0;
    int month = 0;
    int year = 0;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Jewish years are supported from the first year of the era to the last four-digit year.
inline constexpr int kFirstJewishYear = 1;
inline constexpr int kLastJewishYear = 9999;
// The French Republican calendar is known by the historical start of each year (the day of the
// autumn equinox): years I to XIV, 22 September 1792 to 22 September 1806.
inline constexpr int kFirstFrenchYear = 1;
inline constexpr int kLastFrenchYear = 14;

// --- Gregorian -----------------------------------------------------------------------------------

bool IsGregorianLeapYear(int year);
// Days of the month, 0 for a month outside 1 to 12.
int GregorianMonthLength(int month, int year);
// The day of the year; refused for a month above 12 or a result beyond the integer range.
std::optional<int> GregorianMonthDayToDay(int month, int day, int year);
// (month, day) of a day of the year. A count of 0 or less gives month 1 with that count as the day;
// a count beyond the year's length is refused.
std::optional<std::pair<int, int>> GregorianDayToMonthDay(int dayOfYear, int year);
// The weekday of a Gregorian date, 0 (Sunday) to 6 (Saturday), for every year, negative ones too.
int DayOfWeek(int month, int day, int year);

// --- Jewish --------------------------------------------------------------------------------------

// Leap when year mod 19 (remainder with the sign of the year) is 0, 3, 6, 8, 11, 14 or 17.
bool IsJewishLeapYear(int year);
// first: 15 Nisan of Jewish year year - 1, second: 1 Tishri of Jewish year year (first + 163), both as
// days of the year of Gregorian year year - 3761. Refused outside the supported years.
std::optional<std::pair<int, int>> JewishPassoverDay(int year);
// 353, 354, 355, 383, 384 or 385; refused outside the supported years.
std::optional<int> JewishYearLength(int year);
// Days of the month, 0 for month 7 of a common year, a month outside 1 to 13 or an unsupported year.
int JewishMonthLength(int month, int year);
// The day of the year (month 7 of a common year counts like Nisan); refused for a month above 13, an
// unsupported year or a result beyond the integer range.
std::optional<int> JewishMonthDayToDay(int month, int day, int year);
// (month, day) of a day of the year, never month 7 in a common year. A count of 0 or less gives month 1
// with that count as the day; a count beyond the year's length or an unsupported year is refused.
std::optional<std::pair<int, int>> JewishDayToMonthDay(int dayOfYear, int year);

// --- French Republican ---------------------------------------------------------------------------

// Years III, VII and XI: the years of 366 days between the historical year starts.
bool IsFrenchLeapYear(int year);
// 30 for months 1 to 12, 5 or 6 for month 13, 0 for a month outside 1 to 13.
int FrenchMonthLength(int month, int year);
// The day of the year; refused for a month above 13 or a result beyond the integer range.
std::optional<int> FrenchMonthDayToDay(int month, int day, int year);
// (month, day) of a day of the year. A count of 0 or less gives month 1 with that count as the day;
// a count beyond the year's length (365, or 366 in a leap year) is refused.
std::optional<std::pair<int, int>> FrenchDayToMonthDay(int dayOfYear, int year);

// --- Conversions ---------------------------------------------------------------------------------
// Each takes (day, month, year) of its source calendar and gives (day, month, year) of its target
// calendar, always a valid date there, or nothing when the source or the result lies outside the
// supported span of either calendar or the source month is past the last month.

std::optional<CalendarDate> GregorianToJewish(int day, int month, int year);
std::optional<CalendarDate> JewishToGregorian(int day, int month, int year);
std::optional<CalendarDate> GregorianToFrench(int day, int month, int year);
std::optional<CalendarDate> FrenchToGregorian(int day, int month, int year);
std::optional<CalendarDate> JewishToFrench(int day, int month, int year);
std::optional<CalendarDate> FrenchToJewish(int day, int month, int year);
