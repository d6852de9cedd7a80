/*
 * Gives the current time from a replacement function if one is set, else from the system clock.
 * The local date and time are derived from the same reading, so a replacement governs both.
 */
#include "platform/core/Clock.h"

#include <ctime>

namespace {
std::function<std::chrono::system_clock::time_point()> g_clock;
}

std::chrono::system_clock::time_point ClockNow() { return g_clock ? g_clock() : std::chrono::system_clock::now(); }

LocalDateTime LocalNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(ClockNow());
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SetClockForTesting(std::function<std::chrono::system_clock::time_point()> clock) { g_clock = std::move(clock); }

void SetLocalNowForTesting(const LocalDateTime& when) {
    std::tm tm{};
    tm.tm_year = when.year - 1900;
    tm.tm_mon = when.month - 1;
    tm.tm_mday = when.day;
    tm.tm_hour = when.hour;
    tm.tm_min = when.minute;
    tm.tm_sec = when.second;
    // A negative value lets mktime work out whether summer time applies on that date.
    tm.tm_isdst = -1;
    auto point = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    g_clock = [point] { return point; };
}
