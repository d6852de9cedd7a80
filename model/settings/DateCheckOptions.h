#pragma once
// The switches and limits of the date plausibility check, as plain data: the settings object
// of the application fills them, the family model reads them.

#include "platform/core/Registry.h"

#include <algorithm>

struct DateCheckOptions {
    // Index of the men's and the women's value in the limit pairs.
    enum : int { MAN = 0, WOMAN = 1 };

    // Largest number of years a limit may hold; a limit read from a file outside its range is
    // not taken (a lifespan of 0 would make every date a conflict).
    static constexpr int MaxLimitYears = 200;

    int BirthDeath = 1; // report a death before the birth
    int BirthEvent = 1; // report an event before the birth
    int DeathEvent = 1; // report an event after the death, burial excepted
    int ResetError = 0; // clear the dates found in conflict

    // Whole years, men's value first.
    int Living[2] = {100, 100}; // maximum lifespan
    int Marriage[2] = {15, 15}; // minimum age at marriage
    int ChildMin[2] = {15, 15}; // minimum age of a parent at a child's birth
    int ChildMax[2] = {80, 80}; // maximum age of a parent at a child's birth

    // The limits of a person follow its gender: 1 takes the men's value, every other the women's.
    static int GenderIndex(int gender) { return gender == 1 ? MAN : WOMAN; }

    // The men's lifespan for 1, the women's for 2, the larger of the two otherwise.
    int GetMaxLivingAge(int gender) const {
        if (gender == 1)
            return Living[MAN];
        if (gender == 2)
            return Living[WOMAN];
        return std::max(Living[MAN], Living[WOMAN]);
    }

    // Ranges a limit must lie in: the maxima (Living, ChildMax) at least one year, the minima
    // (Marriage, ChildMin) at least zero.
    static bool IsValidMaximum(int years) { return years >= 1 && years <= MaxLimitYears; }
    static bool IsValidMinimum(int years) { return years >= 0 && years <= MaxLimitYears; }
};

// The name under which the family model's date check knows the group.
using DateControlOptions = DateCheckOptions;

// The date-check settings in force: those the settings object lends
// (TScopedRegistration<const DateCheckOptions>), else the built-in defaults. Never null.
inline const DateCheckOptions& GetDateCheckOptions() {
    static const DateCheckOptions defaults;
    const DateCheckOptions* lent = TRegistry<const DateCheckOptions>::Get();
    return lent ? *lent : defaults;
}
