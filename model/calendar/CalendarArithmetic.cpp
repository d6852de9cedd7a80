#include "model/calendar/CalendarArithmetic.h"

#include <climits>

namespace {

// Internally every date is a fixed day number (day 1 is 1 January of Gregorian year 1), held in 64 bits
// so that no input, however large, can overflow the arithmetic.
using Fixed = long long;

long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

long long FloorMod(long long a, long long b) {
    return a - b * FloorDiv(a, b);
}

std::optional<int> ToInt(long long value) {
    if (value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Day of the year from month and day: the lengths of the months before the month plus the day. Months
// of length 0 (Adar II of a common Jewish year) add nothing.
template <typename MonthLength>
std::optional<int> JoinDayOfYear(int month, int day, int months, MonthLength length) {
    if (month > months) {
        return std::nullopt;
    }
    long long n = day;
    for (int m = 1; m < month; ++m) {
        n += length(m);
    }
    return ToInt(n);
}

// Month and day from a day of the year. Months of length 0 are stepped over; a count past the last
// month is refused rather than read beyond the month table.
template <typename MonthLength>
std::optional<std::pair<int, int>> SplitDayOfYear(int dayOfYear, int months, MonthLength length) {
    if (dayOfYear <= 0) {
        return std::pair{1, dayOfYear};
    }
    int n = dayOfYear;
    for (int m = 1; m <= months; ++m) {
        const int days = length(m);
        if (n <= days) {
            return std::pair{m, n};
        }
        n -= days;
    }
    return std::nullopt;
}

// --- Gregorian ---

constexpr int kGregorianMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsGregorianLeap(long long year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

Fixed GregorianNewYear(long long year) {
    const long long y = year - 1;
    return 365 * y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400) + 1;
}

long long GregorianYearOfFixed(Fixed date) {
    const long long d0 = date - 1;
    const long long n400 = FloorDiv(d0, 146097);
    const long long d1 = FloorMod(d0, 146097);
    const long long n100 = d1 / 36524;
    const long long d2 = d1 % 36524;
    const long long n4 = d2 / 1461;
    const long long d3 = d2 % 1461;
    const long long n1 = d3 / 365;
    const long long year = 400 * n400 + 100 * n100 + 4 * n4 + n1;
    return (n100 == 4 || n1 == 4) ? year : year + 1;
}

std::optional<CalendarDate> GregorianOfFixed(Fixed date) {
    const long long year = GregorianYearOfFixed(date);
    const auto y = ToInt(year);
    if (!y) {
        return std::nullopt;
    }
    const auto md = GregorianDayToMonthDay(static_cast<int>(date - GregorianNewYear(year) + 1), *y);
    return CalendarDate{md->second, md->first, *y};
}

std::optional<Fixed> FixedOfGregorian(int day, int month, int year) {
    const auto n = GregorianMonthDayToDay(month, day, year);
    if (!n) {
        return std::nullopt;
    }
    return GregorianNewYear(year) + *n - 1;
}

// --- Jewish ---

// 1 Tishri of year 1: 7 October 3761 BCE in the Julian calendar.
constexpr Fixed kJewishEpoch = -1373427;

constexpr int kJewishMonthDays[13] = {30, 29, 30, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29};

bool IsSupportedJewishYear(int year) {
    return year >= kFirstJewishYear && year <= kLastJewishYear;
}

// Days from the epoch to the new year by the mean conjunction (molad), postponed a day when the new
// year would fall on Sunday, Wednesday or Friday, or when the molad falls at or after noon.
long long JewishElapsedDays(long long year) {
    const long long monthsElapsed = FloorDiv(235 * year - 234, 19);
    const long long partsElapsed = 12084 + 13753 * monthsElapsed;
    const long long days = 29 * monthsElapsed + FloorDiv(partsElapsed, 25920);
    return FloorMod(3 * (days + 1), 7) < 3 ? days + 1 : days;
}

// The two remaining postponements, which keep every year within its allowed lengths.
long long JewishYearLengthCorrection(long long year) {
    const long long ny0 = JewishElapsedDays(year - 1);
    const long long ny1 = JewishElapsedDays(year);
    const long long ny2 = JewishElapsedDays(year + 1);
    if (ny2 - ny1 == 356) {
        return 2;
    }
    if (ny1 - ny0 == 382) {
        return 1;
    }
    return 0;
}

Fixed JewishNewYear(long long year) {
    return kJewishEpoch + JewishElapsedDays(year) + JewishYearLengthCorrection(year);
}

// The days of the supported Jewish years, from 1 Tishri of the first to the last day of the last.
bool IsInJewishSpan(Fixed date) {
    return date >= JewishNewYear(kFirstJewishYear) && date < JewishNewYear(kLastJewishYear + 1LL);
}

std::optional<CalendarDate> JewishOfFixed(Fixed date) {
    if (!IsInJewishSpan(date)) {
        return std::nullopt;
    }
    // The mean year is 35975351/98496 days; the estimate is at most one year short.
    long long year = FloorDiv((date - kJewishEpoch) * 98496, 35975351);
    while (JewishNewYear(year + 1) <= date) {
        ++year;
    }
    const int y = static_cast<int>(year);
    const auto md = JewishDayToMonthDay(static_cast<int>(date - JewishNewYear(year) + 1), y);
    return CalendarDate{md->second, md->first, y};
}

// A day carried over past the last supported day (30 Elul 9999) is refused, as a date past it is
// when converted the other way.
std::optional<Fixed> FixedOfJewish(int day, int month, int year) {
    const auto n = JewishMonthDayToDay(month, day, year);
    if (!n) {
        return std::nullopt;
    }
    const Fixed date = JewishNewYear(year) + *n - 1;
    if (!IsInJewishSpan(date)) {
        return std::nullopt;
    }
    return date;
}

// --- French Republican ---

// The day of September on which years I to XV began (year XV closes year XIV): the day of the autumn
// equinox at Paris.
constexpr int kFrenchYearStartInSeptember[kLastFrenchYear + 1] = {22, 22, 22, 23, 22, 22, 22, 23,
                                                                  23, 23, 23, 24, 23, 23, 23};

bool IsSupportedFrenchYear(int year) {
    return year >= kFirstFrenchYear && year <= kLastFrenchYear;
}

// 1 Vendemiaire of a year from I to XV.
Fixed FrenchNewYear(int year) {
    const int gregorianYear = year + 1791;
    return *FixedOfGregorian(kFrenchYearStartInSeptember[year - kFirstFrenchYear], 9, gregorianYear);
}

// The days of years I to XIV.
bool IsInFrenchSpan(Fixed date) {
    return date >= FrenchNewYear(kFirstFrenchYear) && date < FrenchNewYear(kLastFrenchYear + 1);
}

std::optional<CalendarDate> FrenchOfFixed(Fixed date) {
    if (!IsInFrenchSpan(date)) {
        return std::nullopt;
    }
    int year = kFirstFrenchYear;
    while (FrenchNewYear(year + 1) <= date) {
        ++year;
    }
    const auto md = FrenchDayToMonthDay(static_cast<int>(date - FrenchNewYear(year) + 1), year);
    return CalendarDate{md->second, md->first, year};
}

// A day carried over out of years I to XIV (day 0 of Vendemiaire I, the sixth complementary day
// of year XIV) is refused, as a date outside them is when converted the other way.
std::optional<Fixed> FixedOfFrench(int day, int month, int year) {
    if (!IsSupportedFrenchYear(year)) {
        return std::nullopt;
    }
    const auto n = FrenchMonthDayToDay(month, day, year);
    if (!n) {
        return std::nullopt;
    }
    const Fixed date = FrenchNewYear(year) + *n - 1;
    if (!IsInFrenchSpan(date)) {
        return std::nullopt;
    }
    return date;
}

template <typename To> std::optional<CalendarDate> Convert(std::optional<Fixed> date, To to) {
    if (!date) {
        return std::nullopt;
    }
    return to(*date);
}

} // namespace

// --- Gregorian ---

bool IsGregorianLeapYear(int year) {
    return IsGregorianLeap(year);
}

int GregorianMonthLength(int month, int year) {
    if (month < 1 || month > 12) {
        return 0;
    }
    return kGregorianMonthDays[month - 1] + (month == 2 && IsGregorianLeapYear(year) ? 1 : 0);
}

std::optional<int> GregorianMonthDayToDay(int month, int day, int year) {
    return JoinDayOfYear(month, day, 12, [year](int m) { return GregorianMonthLength(m, year); });
}

std::optional<std::pair<int, int>> GregorianDayToMonthDay(int dayOfYear, int year) {
    return SplitDayOfYear(dayOfYear, 12, [year](int m) { return GregorianMonthLength(m, year); });
}

int DayOfWeek(int month, int day, int year) {
    // The congruence that moves January and February to the end of the previous year. The year terms
    // use floor division, so that years before 1 get their true weekday too.
    const long long a = (14LL - month) / 12;
    const long long y = year - a;
    const long long m = month + 12 * a - 2;
    const long long sum = day + y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400) + (31 * m) / 12;
    return static_cast<int>(FloorMod(sum, 7));
}

// --- Jewish ---

bool IsJewishLeapYear(int year) {
    switch (year % 19) {
    case 0:
    case 3:
    case 6:
    case 8:
    case 11:
    case 14:
    case 17:
        return true;
    default:
        return false;
    }
}

std::optional<std::pair<int, int>> JewishPassoverDay(int year) {
    if (!IsSupportedJewishYear(year)) {
        return std::nullopt;
    }
    // 15 Nisan lies 163 days before the next 1 Tishri: the months from Nisan to Elul never change.
    const Fixed newYear = JewishNewYear(year);
    const Fixed gregorianNewYear = GregorianNewYear(year - 3761LL);
    const int passover = static_cast<int>(newYear - 163 - gregorianNewYear + 1);
    return std::pair{passover, passover + 163};
}

std::optional<int> JewishYearLength(int year) {
    if (!IsSupportedJewishYear(year)) {
        return std::nullopt;
    }
    return static_cast<int>(JewishNewYear(year + 1LL) - JewishNewYear(year));
}

int JewishMonthLength(int month, int year) {
    const auto length = JewishYearLength(year);
    if (!length || month < 1 || month > 13) {
        return 0;
    }
    const bool leap = IsJewishLeapYear(year);
    switch (month) {
    case 2: // Heshvan is long in a complete year
        return (*length == 355 || *length == 385) ? 30 : 29;
    case 3: // Kislev is short in a deficient year
        return (*length == 353 || *length == 383) ? 29 : 30;
    case 6:
        return leap ? 30 : 29;
    case 7:
        return leap ? 29 : 0;
    default:
        return kJewishMonthDays[month - 1];
    }
}

std::optional<int> JewishMonthDayToDay(int month, int day, int year) {
    if (!IsSupportedJewishYear(year)) {
        return std::nullopt;
    }
    return JoinDayOfYear(month, day, 13, [year](int m) { return JewishMonthLength(m, year); });
}

std::optional<std::pair<int, int>> JewishDayToMonthDay(int dayOfYear, int year) {
    if (!IsSupportedJewishYear(year)) {
        return std::nullopt;
    }
    return SplitDayOfYear(dayOfYear, 13, [year](int m) { return JewishMonthLength(m, year); });
}

// --- French Republican ---

bool IsFrenchLeapYear(int year) {
    return IsSupportedFrenchYear(year) && FrenchNewYear(year + 1) - FrenchNewYear(year) == 366;
}

int FrenchMonthLength(int month, int year) {
    if (month < 1 || month > 13) {
        return 0;
    }
    if (month == 13) {
        return IsFrenchLeapYear(year) ? 6 : 5;
    }
    return 30;
}

std::optional<int> FrenchMonthDayToDay(int month, int day, int year) {
    return JoinDayOfYear(month, day, 13, [year](int m) { return FrenchMonthLength(m, year); });
}

std::optional<std::pair<int, int>> FrenchDayToMonthDay(int dayOfYear, int year) {
    return SplitDayOfYear(dayOfYear, 13, [year](int m) { return FrenchMonthLength(m, year); });
}

// --- Conversions ---

std::optional<CalendarDate> GregorianToJewish(int day, int month, int year) {
    return Convert(FixedOfGregorian(day, month, year), JewishOfFixed);
}

std::optional<CalendarDate> JewishToGregorian(int day, int month, int year) {
    return Convert(FixedOfJewish(day, month, year), GregorianOfFixed);
}

std::optional<CalendarDate> GregorianToFrench(int day, int month, int year) {
    return Convert(FixedOfGregorian(day, month, year), FrenchOfFixed);
}

std::optional<CalendarDate> FrenchToGregorian(int day, int month, int year) {
    return Convert(FixedOfFrench(day, month, year), GregorianOfFixed);
}

std::optional<CalendarDate> JewishToFrench(int day, int month, int year) {
    return Convert(FixedOfJewish(day, month, year), FrenchOfFixed);
}

std::optional<CalendarDate> FrenchToJewish(int day, int month, int year) {
    return Convert(FixedOfFrench(day, month, year), JewishOfFixed);
}
