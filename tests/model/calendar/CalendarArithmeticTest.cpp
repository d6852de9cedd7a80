/*
 * Checks the conversions between Gregorian, Jewish and French Republican dates by fixed points, by
 * walks over long runs of days and by input that must be refused. The walks step with
 * NextGregorianDay, and the Passover days are also held against GaussPassoverDay, which reaches
 * them by another formula. A refused date comes back as an empty optional, so comparing a result
 * with a plain date or number fails when the conversion refused it. CalendarDate is written day,
 * month, year, while DayOfWeek and the functions that give a day of the year take the month first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "model/calendar/CalendarArithmetic.h"

// Found by lookup from the type's namespace, so that failures show the date.
static std::ostream& operator<<(std::ostream& out, const CalendarDate& d) {
    return out << d.day << "." << d.month << "." << d.year;
}

namespace {

using MonthDay = std::pair<int, int>;

// The day after a Gregorian date.
CalendarDate NextGregorianDay(const CalendarDate& d) {
    // Leans on GregorianMonthLength for the end of the month, leap years included: 28.2.2024 gives
    // 29.2.2024, 28.2.2023 falls through to 1.3.2023.
    if (d.day < GregorianMonthLength(d.month, d.year)) {
        return {d.day + 1, d.month, d.year};
    }
    if (d.month < 12) {
        return {1, d.month + 1, d.year};
    }
    return {1, 1, d.year + 1};
}

// Gauss's Passover formula with the fixed distance of the Julian calendar that holds for Gregorian
// years 1800 to 2199: an independent check of the molad arithmetic. Gives the day of the year of
// 15 Nisan of Jewish year y - 1 in Gregorian year y - 3761.
int GaussPassoverDay(int jewishYear) {
    // Worked for 5785: y = 5784, a = 18, b = 0, v = 41.64, so M = 41 and c = 3, which needs no
    // shift. 41 March is 10 April in the Julian calendar, day 101 of 2024, and 13 more days give
    // 114, the value PassoverAndNewYearDays expects.
    const int y = jewishYear - 1;
    const int a = (12 * y + 17) % 19;
    const int b = y % 4;
    const double v = 1.5542418 * a + 32.0440933 + 0.25 * b - 0.003177794 * y;
    int M = static_cast<int>(v);
    const double m = v - M;
    // c is the weekday of the day found so far, with 1 for Sunday and 0 for Saturday. It has to be
    // taken before M is shifted, as the branches below choose the shift from it.
    const int c = static_cast<int>(3.0 * y + M + 5 * b + 5) % 7;
    if (c == 1 && a > 6 && m > 0.63287037) {
        M += 2;
    } else if (c == 2 || c == 4 || c == 6) {
        // Passover can't fall on a Monday, Wednesday or Friday (c of 2, 4 or 6), so it moves on by
        // one day. The two branches around this one are the rarer postponements, which also depend
        // on the place in the 19-year cycle (a) and on the fraction of the day (m).
        M += 1;
    } else if (c == 0 && a > 11 && m > 0.89772376) {
        M += 1;
    }
    const int g = jewishYear - 3761;
    // M counts from the start of March, so anything above 31 is a day in April. Counting the
    // Julian date with the Gregorian year's month lengths does no harm in 1900 or 2100, where only
    // the Julian year is leap, because the 12 to 14 days are added after February.
    const int julian = M <= 31 ? *GregorianMonthDayToDay(3, M, g) : *GregorianMonthDayToDay(4, M - 31, g);
    return julian + (g < 1900 ? 12 : g < 2100 ? 13 : 14);
}

} // namespace

// --- Gregorian ---

TEST(GregorianCalendar, LeapYearsIndependentOfSign) {
    // The rule must hold for year 0 and below too, where a remainder in C++ can be negative: -4
    // and -400 are leap, -100 is not.
    const std::pair<int, bool> cases[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true},
                                          {0, true},     {-4, true},   {-100, false}, {-400, true},
                                          {-1, false},   {1, false}};
    for (const auto& [year, leap] : cases) {
        EXPECT_EQ(IsGregorianLeapYear(year), leap) << year;
    }
}

TEST(GregorianCalendar, DayOfYearBothWays) {
    struct Case {
        int dayOfYear, year, month, day;
    };
    // Day 60 is the telling one: 1 March in 2023 but 29 February in 2024 and 2000. 1900 is not
    // leap, so its day 59 is the last of February.
    const Case cases[] = {{60, 2023, 3, 1},    {60, 2024, 2, 29}, {1, 2023, 1, 1},   {365, 2023, 12, 31},
                          {366, 2024, 12, 31}, {121, 2023, 5, 1}, {59, 1900, 2, 28}, {60, 2000, 2, 29}};
    for (const auto& c : cases) {
        EXPECT_EQ(GregorianDayToMonthDay(c.dayOfYear, c.year), MonthDay(c.month, c.day)) << c.dayOfYear;
        EXPECT_EQ(GregorianMonthDayToDay(c.month, c.day, c.year), c.dayOfYear) << c.dayOfYear;
    }
}

// A day outside its month is counted on rather than refused: 31 April is 90 + 31 = 121, which is 1
// May, and 0 March 2024 is day 60, 29 February. Counts of zero or less stay in January, and month
// 0 has no days before it, so its day 15 is day 15.
TEST(GregorianCalendar, ZeroAndCarriedOverValuesAreNotSpecial) {
    EXPECT_EQ(GregorianDayToMonthDay(0, 2023), MonthDay(1, 0));
    EXPECT_EQ(GregorianDayToMonthDay(-5, 2023), MonthDay(1, -5));
    EXPECT_EQ(GregorianMonthDayToDay(4, 31, 2023), 121);
    EXPECT_EQ(GregorianMonthDayToDay(0, 15, 2023), 15);
    EXPECT_EQ(GregorianMonthDayToDay(3, 0, 2024), 60);
}

TEST(GregorianCalendar, CountsPastTheYearAndMonthsPastDecemberAreRefused) {
    EXPECT_FALSE(GregorianDayToMonthDay(366, 2023));
    EXPECT_FALSE(GregorianDayToMonthDay(367, 2024));
    EXPECT_FALSE(GregorianDayToMonthDay(INT_MAX, 2024));
    EXPECT_FALSE(GregorianMonthDayToDay(13, 1, 2023));
    // Adding the 334 days before December to INT_MAX would overflow an int, so the count has to be
    // refused rather than computed.
    EXPECT_FALSE(GregorianMonthDayToDay(12, INT_MAX, 2023));
    EXPECT_EQ(GregorianMonthLength(13, 2023), 0);
    EXPECT_EQ(GregorianMonthLength(0, 2023), 0);
}

TEST(GregorianCalendar, DayOfWeekFixedPoints) {
    struct Case {
        int month, day, year, weekday;
    };
    // Weekdays run from 0 for Sunday to 6 for Saturday. Year 0 exists and has 366 days, two more
    // than 52 weeks, so 1 January moves from Saturday in year 0 to Monday in year 1.
    const Case cases[] = {{1, 1, 2000, 6}, {10, 3, 2024, 4}, {1, 1, 1, 1},    {7, 14, 1789, 2},
                          {1, 1, 0, 6},    {12, 31, -1, 5},  {9, 7, -3760, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(DayOfWeek(c.month, c.day, c.year), c.weekday) << c.day << "." << c.month << "." << c.year;
    }
    // No weekday is expected of such values, only that the result stays within 0 to 6, so that it
    // can be used as an index.
    const int extreme = DayOfWeek(INT_MAX, INT_MIN, INT_MIN);
    EXPECT_TRUE(extreme >= 0 && extreme <= 6);
}

TEST(GregorianCalendar, DayOfWeekAdvancesByOneEveryDayAcrossYearZero) {
    CalendarDate d{1, 1, -4000};
    int previous = DayOfWeek(d.month, d.day, d.year);
    while (d.year < 2500) {
        d = NextGregorianDay(d);
        const int weekday = DayOfWeek(d.month, d.day, d.year);
        // ASSERT rather than EXPECT, because one wrong day would otherwise be followed by failures
        // for a good part of the more than two million days walked here.
        ASSERT_EQ(weekday, (previous + 1) % 7) << d;
        previous = weekday;
    }
}

// --- Jewish ---

TEST(JewishCalendar, PassoverAndNewYearDays) {
    // Both days are counted in Gregorian year 5785 - 3761 = 2024: day 114 is 23 April and day 277
    // is 3 October. The Passover therefore belongs to Jewish year 5784, and the New Year 163 days
    // later opens 5785.
    EXPECT_EQ(JewishPassoverDay(5785), std::make_pair(114, 277));
    EXPECT_EQ(JewishPassoverDay(5784), std::make_pair(96, 259));
    EXPECT_EQ(JewishPassoverDay(5738)->second, 256);
    EXPECT_EQ(JewishPassoverDay(5861)->second, 277);
    // From day 259 of 2023 to day 277 of 2024 there are 365 - 259 + 277 = 383 days.
    EXPECT_EQ(JewishYearLength(5784), 383);
    EXPECT_EQ(JewishYearLength(5785), 355);
    EXPECT_EQ(JewishYearLength(5738), 384);
}

TEST(JewishCalendar, PassoverMatchesGaussFormulaWhereItIsExact) {
    // These are Gregorian years 1800 to 2199, the span for which GaussPassoverDay knows the
    // distance between the calendars; widening the loop would need more distances there.
    for (int year = 5561; year <= 5960; ++year) {
        ASSERT_EQ(JewishPassoverDay(year)->first, GaussPassoverDay(year)) << year;
    }
}

TEST(JewishCalendar, EveryYearKeepsTheRulesOfTheCalendar) {
    // Length by the weekdays of 15 Nisan and of 1 Tishri of the same year; 0 stands for 354.
    const int common[7][7] = {{0, 0, 0, 0, 355, 0, 353}, {}, {0, 353, 0, 0, 0, 0, 355}, {},
                              {0, 355, 354, 0, 0, 0, 0}, {}, {0, 0, 0, 0, 354, 0, 0}};
    // The first index is the weekday of 15 Nisan, the second that of 1 Tishri. 5784 began on a
    // Saturday (6) and had its Passover on a Tuesday (2), so leap[2][6] gives 383.
    const int leap[7][7] = {{0, 0, 0, 0, 383, 0, 0},   {}, {0, 0, 0, 0, 385, 0, 383}, {},
                            {0, 383, 0, 0, 0, 0, 385}, {}, {0, 385, 384, 0, 0, 0, 0}};
    const std::set<int> lengths = {353, 354, 355, 383, 384, 385};
    for (int year = kFirstJewishYear; year <= kLastJewishYear; ++year) {
        const int length = *JewishYearLength(year);
        ASSERT_TRUE(lengths.count(length)) << year;
        ASSERT_EQ(IsJewishLeapYear(year), length > 380) << year;

        int sum = 0;
        // All 13 months are added in common years as well, since month 7 then has length 0.
        for (int month = 1; month <= 13; ++month) {
            sum += JewishMonthLength(month, year);
        }
        ASSERT_EQ(sum, length) << year;

        const int gregorianYear = year - 3761;
        const auto [passover, newYear] = *JewishPassoverDay(year);
        ASSERT_GE(passover, 1) << year;
        // 1 Tishri must still lie in the Gregorian year that JewishPassoverDay counts in,
        // otherwise the conversion to month and day below would be refused and its empty result
        // dereferenced.
        ASSERT_LE(newYear, IsGregorianLeapYear(gregorianYear) ? 366 : 365) << year;
        const auto tishri = *GregorianDayToMonthDay(newYear, gregorianYear);
        const int tishriWeekday = DayOfWeek(tishri.first, tishri.second, gregorianYear);
        // The New Year never falls on a Sunday, Wednesday or Friday.
        ASSERT_TRUE(tishriWeekday == 1 || tishriWeekday == 2 || tishriWeekday == 4 || tishriWeekday == 6)
            << year;

        // 15 Nisan of this year lies in the next Gregorian year.
        if (year < kLastJewishYear) {
            // Asks for the year after this one, which is why the last supported year is left out:
            // the result for kLastJewishYear + 1 is empty.
            const auto nisan = *GregorianDayToMonthDay(JewishPassoverDay(year + 1)->first, gregorianYear + 1);
            const int nisanWeekday = DayOfWeek(nisan.first, nisan.second, gregorianYear + 1);
            ASSERT_TRUE(nisanWeekday == 0 || nisanWeekday == 2 || nisanWeekday == 4 || nisanWeekday == 6)
                << year;
            const int expected = (IsJewishLeapYear(year) ? leap : common)[nisanWeekday][tishriWeekday];
            ASSERT_EQ(length, expected == 0 ? 354 : expected) << year;

            const int gregorianLength = IsGregorianLeapYear(gregorianYear) ? 366 : 365;
            // The same length found from the two New Year days: for 5784 it is 277 + 365 - 259 =
            // 383.
            ASSERT_EQ(JewishPassoverDay(year + 1)->second + gregorianLength - newYear, length) << year;
        }
    }
}

TEST(JewishCalendar, FixedPointsConvertBothWays) {
    struct Case {
        // Jewish months are numbered from Tishri as 1 to Elul as 13. Nisan is 8 in every year, and
        // 7 is used in leap years only, so Purim stands in month 7 in 5784 but in month 6 in 5785.
        CalendarDate gregorian, jewish;
    };
    const Case cases[] = {
        {{3, 10, 2024}, {1, 1, 5785}},   // Rosh Hashanah 5785
        {{16, 9, 2023}, {1, 1, 5784}},   // Rosh Hashanah 5784
        {{13, 4, 2025}, {15, 8, 5785}},  // Passover 2025
        {{23, 4, 2024}, {15, 8, 5784}},  // Passover 2024
        {{31, 12, 2024}, {30, 3, 5785}}, // last day of a Gregorian leap year
        {{26, 12, 2024}, {25, 3, 5785}}, // Hanukkah
        {{24, 3, 2024}, {14, 7, 5784}},  // Purim in Adar II of a leap year
        {{17, 3, 2022}, {14, 7, 5782}},  // Purim in Adar II of a leap year
        {{14, 3, 2025}, {14, 6, 5785}},  // Purim in Adar of a common year
        {{13, 9, 1977}, {1, 1, 5738}},   //
        {{6, 10, 1973}, {10, 1, 5734}},  // Yom Kippur 5734
        {{14, 5, 1948}, {5, 9, 5708}},   //
        {{4, 10, 2100}, {1, 1, 5861}},   //
        {{10, 6, 1648}, {20, 10, 5408}}, // before 1800 the molad arithmetic still holds
        {{7, 9, -3760}, {1, 1, 1}},      // the first day of the era
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GregorianToJewish(c.gregorian.day, c.gregorian.month, c.gregorian.year), c.jewish)
            << c.gregorian;
        EXPECT_EQ(JewishToGregorian(c.jewish.day, c.jewish.month, c.jewish.year), c.gregorian) << c.jewish;
    }
}

TEST(JewishCalendar, AdarBeitExistsOnlyInLeapYears) {
    // 5785 is common: Adar has 29 days and Nisan follows it.
    EXPECT_EQ(JewishMonthLength(6, 5785), 29);
    EXPECT_EQ(JewishMonthLength(7, 5785), 0);
    const int lastOfAdar = *JewishMonthDayToDay(6, 29, 5785);
    EXPECT_EQ(JewishDayToMonthDay(lastOfAdar + 1, 5785), MonthDay(8, 1));
    // Month 7 adds no days in a common year, so the first day of month 7 and that of month 8 are
    // the same day of the year, 179. The way back names it 1 Nisan.
    EXPECT_EQ(JewishMonthDayToDay(7, 1, 5785), JewishMonthDayToDay(8, 1, 5785));
    // 5784 is leap: Adar I has 30 days, Adar II 29.
    EXPECT_EQ(JewishMonthLength(6, 5784), 30);
    EXPECT_EQ(JewishMonthLength(7, 5784), 29);
    EXPECT_EQ(JewishDayToMonthDay(*JewishMonthDayToDay(6, 30, 5784) + 1, 5784), MonthDay(7, 1));
    // Heshvan and Kislev follow the year's length.
    EXPECT_EQ(JewishMonthLength(2, 5785), 30); // 355 days
    EXPECT_EQ(JewishMonthLength(3, 5784), 29); // 383 days
}

TEST(JewishCalendar, OutOfRangeInputsAreRefused) {
    EXPECT_EQ(JewishDayToMonthDay(355, 5785), MonthDay(13, 29));
    EXPECT_FALSE(JewishDayToMonthDay(356, 5785));
    EXPECT_EQ(JewishDayToMonthDay(0, 5785), MonthDay(1, 0));
    EXPECT_FALSE(JewishMonthDayToDay(14, 1, 5785));
    EXPECT_FALSE(JewishMonthDayToDay(2, INT_MAX, 5785));
    // -19 is a whole 19-year cycle before 0, so a check based on the place in the cycle alone
    // would not tell it from a valid year.
    for (int year : {0, -19, kLastJewishYear + 1, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(JewishPassoverDay(year)) << year;
        EXPECT_FALSE(JewishYearLength(year)) << year;
        EXPECT_FALSE(JewishDayToMonthDay(1, year)) << year;
        EXPECT_FALSE(JewishMonthDayToDay(1, 1, year)) << year;
        EXPECT_FALSE(JewishToGregorian(1, 1, year)) << year;
        EXPECT_EQ(JewishMonthLength(1, year), 0) << year;
    }
    // The day before 1 Tishri of year 1, which is 7 September -3760.
    EXPECT_FALSE(GregorianToJewish(6, 9, -3760));
    EXPECT_FALSE(GregorianToJewish(1, 1, INT_MAX));
    EXPECT_FALSE(GregorianToJewish(1, 1, INT_MIN));
    EXPECT_FALSE(GregorianToJewish(1, 13, 2024));
    const CalendarDate last = *JewishToGregorian(29, 13, kLastJewishYear);
    EXPECT_TRUE(GregorianToJewish(last.day, last.month, last.year));
    EXPECT_FALSE(GregorianToJewish(last.day + 1, last.month, last.year));
    // A day carried past the last supported day is refused both ways, also towards the French
    // calendar; so is the day before the first.
    EXPECT_FALSE(JewishToGregorian(30, 13, kLastJewishYear));
    EXPECT_FALSE(JewishToFrench(30, 13, kLastJewishYear));
    EXPECT_FALSE(JewishToGregorian(0, 1, kFirstJewishYear));
    EXPECT_TRUE(JewishToGregorian(1, 1, kFirstJewishYear));
}

TEST(JewishCalendar, DaysAreCarriedOver) {
    EXPECT_EQ(GregorianToJewish(0, 1, 2024), GregorianToJewish(31, 12, 2023));
    EXPECT_EQ(GregorianToJewish(32, 12, 2024), GregorianToJewish(1, 1, 2025));
    // Day 0 reaches back into the year before, whose last day is 29 of month 13; the next line
    // carries the other way over the same boundary.
    EXPECT_EQ(JewishToGregorian(0, 1, 5785), JewishToGregorian(29, 13, 5784));
    EXPECT_EQ(JewishToGregorian(30, 13, 5784), JewishToGregorian(1, 1, 5785));
}

TEST(JewishCalendar, EveryDayFrom1800To2100RoundTripsAndFollowsTheDayBefore) {
    std::optional<CalendarDate> before;
    for (CalendarDate d{1, 1, 1800}; d.year <= 2100; d = NextGregorianDay(d)) {
        const auto jewish = GregorianToJewish(d.day, d.month, d.year);
        ASSERT_TRUE(jewish) << d;
        ASSERT_EQ(JewishToGregorian(jewish->day, jewish->month, jewish->year), d) << d;
        // The first day has no predecessor. From then on the day of the year grows by one, or the
        // Jewish year does and the day before was the last by JewishYearLength. This catches
        // errors that both conversions share and a round trip would hide.
        if (before) {
            const int dayOfYear = *JewishMonthDayToDay(jewish->month, jewish->day, jewish->year);
            if (jewish->year == before->year) {
                ASSERT_EQ(dayOfYear, *JewishMonthDayToDay(before->month, before->day, before->year) + 1) << d;
            } else {
                ASSERT_EQ(jewish->year, before->year + 1) << d;
                ASSERT_EQ(dayOfYear, 1) << d;
                ASSERT_EQ(*JewishMonthDayToDay(before->month, before->day, before->year),
                          *JewishYearLength(before->year))
                    << d;
            }
        }
        before = jewish;
    }
}

TEST(JewishCalendar, EveryDateOfTheYears5560To5861RoundTrips) {
    for (int year = 5560; year <= 5861; ++year) {
        for (int month = 1; month <= 13; ++month) {
            // A month of length 0 is passed over. Month 7 of a common year has to be, as its days
            // come back under month 8 and would not round trip.
            for (int day = 1; day <= JewishMonthLength(month, year); ++day) {
                const auto gregorian = JewishToGregorian(day, month, year);
                ASSERT_TRUE(gregorian);
                ASSERT_EQ(GregorianToJewish(gregorian->day, gregorian->month, gregorian->year),
                          (CalendarDate{day, month, year}))
                    << day << "." << month << "." << year;
            }
        }
    }
}

// --- French Republican ---

TEST(FrenchCalendar, YearsBeginOnTheHistoricalEquinoxDays) {
    // Indexed by year - 1, year 1 beginning in 1792. The day moves on by one after each sextile
    // year (22 to 23 for year 4) and back by one after a Gregorian leap day (year 5, in 1796).
    // 1800 has no leap day, so year 8 keeps its 23.
    const int september[kLastFrenchYear] = {22, 22, 22, 23, 22, 22, 22, 23, 23, 23, 23, 24, 23, 23};
    for (int year = kFirstFrenchYear; year <= kLastFrenchYear; ++year) {
        EXPECT_EQ(FrenchToGregorian(1, 1, year), (CalendarDate{september[year - 1], 9, year + 1791})) << year;
        EXPECT_EQ(GregorianToFrench(september[year - 1], 9, year + 1791), (CalendarDate{1, 1, year})) << year;
    }
}

TEST(FrenchCalendar, SextileYearsAreThirdSeventhAndEleventh) {
    for (int year = -2; year <= kLastFrenchYear + 2; ++year) {
        const bool leap = year == 3 || year == 7 || year == 11;
        EXPECT_EQ(IsFrenchLeapYear(year), leap) << year;
        EXPECT_EQ(FrenchMonthLength(13, year), leap ? 6 : 5) << year;
    }
    EXPECT_EQ(FrenchMonthLength(1, 3), 30);
    EXPECT_EQ(FrenchMonthLength(14, 3), 0);
}

TEST(FrenchCalendar, DayOfYearBothWays) {
    EXPECT_EQ(FrenchDayToMonthDay(366, 3), MonthDay(13, 6));
    EXPECT_EQ(FrenchDayToMonthDay(361, 2), MonthDay(13, 1));
    // Each month has 30 days, so day 48 is 30 + 18, the 18th of month 2; month 13 starts at day
    // 361.
    EXPECT_EQ(FrenchDayToMonthDay(48, 8), MonthDay(2, 18));
    EXPECT_EQ(FrenchDayToMonthDay(0, 8), MonthDay(1, 0));
    EXPECT_EQ(FrenchMonthDayToDay(13, 6, 3), 366);
    EXPECT_EQ(FrenchMonthDayToDay(2, 18, 8), 48);
}

TEST(FrenchCalendar, OutOfRangeInputsAreRefused) {
    EXPECT_FALSE(FrenchDayToMonthDay(366, 2));
    EXPECT_FALSE(FrenchDayToMonthDay(367, 3));
    EXPECT_FALSE(FrenchMonthDayToDay(14, 1, 2));
    EXPECT_FALSE(FrenchMonthDayToDay(13, INT_MAX, 2));
    EXPECT_FALSE(GregorianToFrench(21, 9, 1792));
    EXPECT_FALSE(GregorianToFrench(23, 9, 1806));
    EXPECT_FALSE(GregorianToFrench(1, 13, 1800));
    for (int year : {0, -1, kLastFrenchYear + 1, 20, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(FrenchToGregorian(1, 1, year)) << year;
        EXPECT_FALSE(FrenchToJewish(1, 1, year)) << year;
    }
    // Days carried out of years I to XIV are refused as the dates outside them are the other
    // way: day 0 of Vendemiaire I (21 September 1792) and the sixth complementary day of the
    // common year XIV (23 September 1806).
    EXPECT_FALSE(FrenchToGregorian(0, 1, kFirstFrenchYear));
    EXPECT_FALSE(FrenchToJewish(0, 1, kFirstFrenchYear));
    EXPECT_FALSE(FrenchToGregorian(6, 13, kLastFrenchYear));
    EXPECT_FALSE(FrenchToJewish(6, 13, kLastFrenchYear));
    // Eleven months of 30 days and 35 more make 365, the last day of the common year XIV, so this
    // carried day is still accepted and the next one is not.
    EXPECT_EQ(FrenchToGregorian(35, 12, kLastFrenchYear), (CalendarDate{22, 9, 1806}));
    EXPECT_FALSE(FrenchToGregorian(36, 12, kLastFrenchYear));
}

TEST(FrenchCalendar, FixedPointsConvertBothWays) {
    struct Case {
        CalendarDate gregorian, french;
    };
    const Case cases[] = {
        {{22, 9, 1792}, {1, 1, 1}},    // the first day
        {{1, 1, 1794}, {12, 4, 2}},    //
        {{20, 1, 1794}, {1, 5, 2}},    // 1 Pluviose II
        {{27, 7, 1794}, {9, 11, 2}},   // 9 Thermidor II
        {{21, 9, 1794}, {5, 13, 2}},   //
        {{22, 9, 1795}, {6, 13, 3}},   // the sixth complementary day of a sextile year
        {{23, 9, 1795}, {1, 1, 4}},    //
        {{5, 10, 1795}, {13, 1, 4}},   // 13 Vendemiaire IV
        {{21, 9, 1796}, {5, 13, 4}},   // a Gregorian leap year inside a common French year
        {{4, 9, 1797}, {18, 12, 5}},   // 18 Fructidor V
        {{22, 9, 1799}, {6, 13, 7}},   //
        {{9, 11, 1799}, {18, 2, 8}},   // 18 Brumaire VIII
        {{23, 9, 1803}, {6, 13, 11}},  //
        {{24, 9, 1803}, {1, 1, 12}},   //
        {{18, 5, 1804}, {28, 8, 12}},  // 28 Floreal XII
        {{21, 9, 1804}, {4, 13, 12}},  //
        {{2, 12, 1804}, {11, 3, 13}},  // 11 Frimaire XIII
        {{31, 12, 1805}, {10, 4, 14}}, // the last day in use
        {{22, 9, 1806}, {5, 13, 14}},  // the last day of year XIV
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GregorianToFrench(c.gregorian.day, c.gregorian.month, c.gregorian.year), c.french)
            << c.gregorian;
        EXPECT_EQ(FrenchToGregorian(c.french.day, c.french.month, c.french.year), c.gregorian) << c.french;
    }
}

TEST(FrenchCalendar, EveryDayOfTheYearsOneToFourteenRoundTripsInOrder) {
    CalendarDate expected{22, 9, 1792};
    for (int year = kFirstFrenchYear; year <= kLastFrenchYear; ++year) {
        for (int month = 1; month <= 13; ++month) {
            for (int day = 1; day <= FrenchMonthLength(month, year); ++day) {
                const CalendarDate french{day, month, year};
                ASSERT_EQ(FrenchToGregorian(day, month, year), expected) << french;
                ASSERT_EQ(GregorianToFrench(expected.day, expected.month, expected.year), french) << french;
                // Advances once for each French day, so a gap or a repeated day at a month or year
                // boundary shows in the next comparison.
                expected = NextGregorianDay(expected);
            }
        }
    }
    // 14 years of 365 days and three sextile days are 5113 days, which end the walk on the first
    // day past year XIV.
    EXPECT_EQ(expected, (CalendarDate{23, 9, 1806}));
}

TEST(FrenchCalendar, DaysAreCarriedOver) {
    // The sixth complementary day of a common year is the first day of the next year.
    EXPECT_EQ(FrenchToGregorian(6, 13, 2), FrenchToGregorian(1, 1, 3));
    EXPECT_EQ(FrenchToGregorian(31, 1, 5), FrenchToGregorian(1, 2, 5));
    // Year 4 has only five complementary days, so day 0 of year 5 is the fifth of them.
    EXPECT_EQ(FrenchToGregorian(0, 1, 5), FrenchToGregorian(5, 13, 4));
}

// --- Between the Jewish and French calendars ---

TEST(CalendarConversions, JewishAndFrenchGoThroughTheGregorianDate) {
    const CalendarDate brumaire{18, 2, 8};
    const auto jewish = GregorianToJewish(9, 11, 1799);
    ASSERT_TRUE(jewish);
    EXPECT_EQ(FrenchToJewish(brumaire.day, brumaire.month, brumaire.year), jewish);
    EXPECT_EQ(JewishToFrench(jewish->day, jewish->month, jewish->year), brumaire);

    // 1 Tishri 5553 fell a few days before the first French year.
    EXPECT_FALSE(JewishToFrench(1, 1, 5553));
    // The first day that both directions accept; 1 Tishri 5553 above lies in the same Jewish year
    // but before it.
    const auto firstDay = GregorianToJewish(22, 9, 1792);
    ASSERT_TRUE(firstDay);
    EXPECT_EQ(JewishToFrench(firstDay->day, firstDay->month, firstDay->year), (CalendarDate{1, 1, 1}));
}
