/*
 * Converts between a day count, whose whole part is days from 30 December 1899 and whose fraction
 * is the time of day, and text such as "1900-01-01 12:00:00" (2.5). Both directions go through a
 * day number from 1970, shifted by the same epoch constant. Each public function reports failure
 * by returning false and leaves its output argument as it was.
 */
#include "platform/db/DateTimeText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr double kMinDayCount = -657434.0; // 1 January 100
constexpr double kMaxDayCount = 2958465.0; // 31 December 9999, midnight
constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1 January 1970 of a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the end of its year; January and
    // February belong to the year before.
    y -= m <= 2;
    // The shift by 399 makes the division round down for negative years too.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, built on the same March-based years and eras of 400 years (146097
// days).
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// m must be 1 to 12, since it indexes the table unchecked.
unsigned DaysInMonth(std::int64_t y, unsigned m) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// Comes to -25569.
const std::int64_t kEpochDays = DaysFromCivil(1899, 12, 30);

// Reads exactly count digits at pos.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, unsigned& value) {
    if (pos + count > text.size())
        return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    pos += count;
    return true;
}

// Moves pos only on a match, so a caller can try one character after another at the same place.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

bool DayCountToDateTimeText(double dayCount, std::string& text) {
    if (!std::isfinite(dayCount) || dayCount < kMinDayCount || dayCount >= kMaxDayCount + 1)
        return false;
    double whole = std::trunc(dayCount);
    auto days = static_cast<std::int64_t>(whole);
    // The fraction's size is the time of day even before the epoch: -1.25 is day -1 at 06:00, not
    // 18:00 of the day before.
    auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(dayCount - whole) * kSecondsPerDay));
    // Rounding can reach a full day: 1.999999 gives 86400 seconds, which becomes day 2 at
    // 00:00:00.
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        ++days;
    }
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days + kEpochDays, y, m, d);
    // That carry can also push the last half second of 9999 into year 10000, which four digits
    // can't hold.
    if (y < 100 || y > 9999)
        return false;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(y), m, d,
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    text = buffer;
    return true;
}

bool DateTimeTextToDayCount(std::string_view text, double& dayCount) {
    size_t pos = 0;
    unsigned y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
    if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, m) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d))
        return false;
    double fraction = 0;
    // A date alone means midnight; once anything follows it, hours and minutes are required, while
    // seconds and their decimals are optional.
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ') && !Expect(text, pos, 'T'))
            return false;
        if (!ReadDigits(text, pos, 2, hh) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mm))
            return false;
        if (Expect(text, pos, ':')) {
            if (!ReadDigits(text, pos, 2, ss))
                return false;
            if (Expect(text, pos, '.')) {
                double scale = 0.1;
                size_t start = pos;
                for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, scale /= 10)
                    fraction += (text[pos] - '0') * scale;
                if (pos == start)
                    return false;
            }
        }
        if (pos != text.size())
            return false;
    }
    // The month is tested before DaysInMonth uses it.
    if (y < 100 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m) || hh > 23 || mm > 59 || ss > 59)
        return false;
    std::int64_t days = DaysFromCivil(y, m, d) - kEpochDays;
    double time = (hh * 3600.0 + mm * 60.0 + ss + fraction) / kSecondsPerDay;
    // Before the epoch the time is subtracted, mirroring the reading above: 1899-12-29 06:00 gives
    // -1 - 0.25 = -1.25.
    dayCount = days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
    return true;
}
