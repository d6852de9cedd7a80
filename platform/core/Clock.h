#pragma once
// The one place where the program reads the clock, so that tests can fix "today".

#include <chrono>
#include <functional>

struct LocalDateTime {
    int year = 0;
    int month = 0; // 1-12
    int day = 0;   // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

std::chrono::system_clock::time_point ClockNow();
// Now, in the local time zone.
LocalDateTime LocalNow();
// Replaces the clock (tests); an empty function restores the system clock.
void SetClockForTesting(std::function<std::chrono::system_clock::time_point()> clock);
// Fixes the clock at a local date and time (tests).
void SetLocalNowForTesting(const LocalDateTime& when);
