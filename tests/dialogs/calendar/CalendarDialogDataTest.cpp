/*
 * Checks how the calendar dialog's data turns one or two dates into day, month and year rows for
 * three calendars and back. LoadDates picks a format from the dates' format IDs and fills the rows
 * of the groups; a test then edits the Gregorian group, and StoreDates writes the rows the format
 * uses back into two CDate objects. The remaining tests call the free functions behind this
 * directly: mappings between IDs and list positions, month and day lists, conversion rules and the
 * check of a typed year.
 */
#include <gtest/gtest.h>

#include "dialogs/calendar/CCalendarDialogData.h"
#include "dialogs/calendar/CalendarDialogLogic.h"
#include "model/dates/CDate.h"
#include "platform/core/Utf8.h"
#include "tests/model/dates/DateTestWords.h"

namespace {

// Takes day, month, year, the reverse of SetDate's order, and then the type ID before the format
// ID. Zero for day and month gives a date with only a year.
void Fill(CDate& date, int day, int month, int year, int typeID = 1, int formatID = 1) {
    date.SetDate(year, month, day);
    date.m_nDateTypeID = typeID;
    date.m_nDateFormatID = formatID;
}

class CalendarData : public DateWordsTest {};

// Untouched rows are not all zero: a Gregorian row starts at year 1 and the first Jewish row at
// 3760. A test that needs an empty row has to load a date or zero the row itself.
TEST_F(CalendarData, InitialRowsOfTheThreeGroups) {
    CCalendarDialogData data;
    EXPECT_EQ(data.groups[CAL_GREGORIAN].rows[1].year, 1);
    EXPECT_EQ(data.groups[CAL_JEWISH].rows[0].year, 3760);
    EXPECT_EQ(data.groups[CAL_FRENCH].rows[0].year, 0);
    EXPECT_EQ(data.groups[CAL_GREGORIAN].format, 0);
}

TEST_F(CalendarData, AnEmptyOrUnreadableFirstDateLeavesTheRowsEmptyAndComesBackAsItWas) {
    // Neither text gives a valid date: one is empty, the other is wording that cannot be read as a
    // date. StoreDates has to tell "nothing entered", which keeps text and validity, from "a year
    // entered", which replaces both.
    for (const wchar_t* text : {L"", L"im Frühjahr"}) {
        CDate first, second;
        first.ParseDateText(text);
        ASSERT_NE(first.m_nValidity, DATE_VALID) << ToUtf8(text);
        // Taken after parsing, so the comparison holds whatever ParseDateText made of the text.
        const std::wstring before = first.GetDateText();
        CCalendarDialogData data;
        data.LoadDates(&first, nullptr);
        const CalendarRow& row = data.groups[CAL_GREGORIAN].rows[0];
        EXPECT_TRUE(row.IsEmpty()) << row.day << "." << row.month << "." << row.year;
        // OK with nothing entered: the text stays.
        data.StoreDates(&first, &second);
        EXPECT_EQ(first.GetDateText(), before);
        EXPECT_NE(first.m_nValidity, DATE_VALID);
        // A year entered is what comes back.
        data.groups[CAL_GREGORIAN].rows[0].year = 1850;
        data.StoreDates(&first, &second);
        EXPECT_EQ(first.GetDateText(), L"1850");
        EXPECT_EQ(first.m_nValidity, DATE_VALID);
    }
}

TEST_F(CalendarData, RelationsChooseTheFormatAndTheRows) {
    // The pair of IDs decides the format, in either order: 4 with 5 and 5 with 4 both give 2. A
    // pair that does not fit falls back to what the first ID gives alone, so 4 with 4 gives 3. The
    // unknown ID 7 gives 0.
    struct Case {
        int firstFormat;
        bool second;
        int secondFormat;
        int format;
    } cases[] = {{1, false, 0, 0}, {2, true, 3, 1},  {3, false, 0, 1}, {4, true, 5, 2}, {4, false, 0, 3},
                 {5, true, 4, 2},  {5, false, 0, 4}, {4, true, 4, 3},  {7, false, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatForDateFormatIds(c.firstFormat, c.second, c.secondFormat), c.format)
            << c.firstFormat << "/" << c.secondFormat;

    // A period with both dates fills both rows.
    CDate after, before;
    // Row types are list positions, not type IDs, so IDs 2 and 3 must arrive as 1 and 2 below.
    Fill(after, 1, 2, 1900, 2, 4);
    Fill(before, 3, 4, 1950, 3, 5);
    CCalendarDialogData period;
    period.LoadDates(&after, &before);
    EXPECT_EQ(period.groups[CAL_GREGORIAN].format, 2);
    const CalendarRow& first = period.groups[CAL_GREGORIAN].rows[0];
    const CalendarRow& second = period.groups[CAL_GREGORIAN].rows[1];
    EXPECT_EQ(std::make_tuple(first.type, first.day, first.month, first.year),
              std::make_tuple(1, 1, 2, 1900));
    EXPECT_EQ(std::make_tuple(second.type, second.day, second.month, second.year),
              std::make_tuple(2, 3, 4, 1950));

    // "Before" alone goes into the second row; the first keeps its initial values.
    CDate end;
    // Format ID 5 without a second date selects format 4, which uses only the second row. The date
    // is passed as the first argument and still has to land in rows[1].
    Fill(end, 5, 6, 1899, 1, 5);
    CCalendarDialogData single;
    single.LoadDates(&end, nullptr);
    EXPECT_EQ(single.groups[CAL_GREGORIAN].format, 4);
    EXPECT_EQ(single.groups[CAL_GREGORIAN].rows[1].year, 1899);
    EXPECT_EQ(single.groups[CAL_GREGORIAN].rows[0].year, 1);
    EXPECT_EQ(single.groups[CAL_GREGORIAN].rows[0].month, 0);
}

TEST_F(CalendarData, TheOtherCalendarsShowTheLoadedDatesFromTheStart) {
    // Expected rows list type, day, month and year, so {0, 4, 4, 5560} is day 4 of month 4 in
    // 5560. The type is not compared.
    struct Case {
        int day, month, year;
        CalendarRow jewish, french;
    } cases[] = {
        // 1 January 1800 is 4 Tevet 5560 and 11 Nivose VIII.
        {1, 1, 1800, {0, 4, 4, 5560}, {0, 11, 4, 8}},
        // Outside the French years the French row stays empty: 1 January 2000 is 23 Tevet 5760.
        {1, 1, 2000, {0, 23, 4, 5760}, {0, 0, 0, 0}},
        // A year alone has no day in another calendar.
        {0, 0, 1850, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CDate date;
        Fill(date, c.day, c.month, c.year);
        CCalendarDialogData data;
        data.LoadDates(&date, nullptr);
        const CalendarRow& jewish = data.groups[CAL_JEWISH].rows[0];
        const CalendarRow& french = data.groups[CAL_FRENCH].rows[0];
        EXPECT_EQ(std::make_tuple(jewish.day, jewish.month, jewish.year),
                  std::make_tuple(c.jewish.day, c.jewish.month, c.jewish.year))
            << c.year;
        EXPECT_EQ(std::make_tuple(french.day, french.month, french.year),
                  std::make_tuple(c.french.day, c.french.month, c.french.year))
            << c.year;
    }
    // A period shows both of its dates in the same format everywhere.
    CDate from, to;
    // Two dates from the table, now as a pair. IDs 4 and 5 select a format with both rows, so 2000
    // appears as 5760 in the second Jewish row and 1800 as year 8 in the first French row.
    Fill(from, 1, 1, 1800, 1, 4);
    Fill(to, 1, 1, 2000, 1, 5);
    CCalendarDialogData period;
    period.LoadDates(&from, &to);
    EXPECT_EQ(period.groups[CAL_JEWISH].format, period.groups[CAL_GREGORIAN].format);
    EXPECT_EQ(period.groups[CAL_JEWISH].rows[1].year, 5760);
    EXPECT_EQ(period.groups[CAL_FRENCH].rows[0].year, 8);
}

TEST_F(CalendarData, StoringGivesTheRelationsAndQualifiersOfTheFormat) {
    CCalendarDialogData data;
    // A reference, so the later change of format acts on the same data that StoreDates reads.
    CalendarGroupData& group = data.groups[CAL_GREGORIAN];
    group.format = 1;
    // Storing turns list positions back into type IDs by adding one: types 1 and 3 come out as 2
    // and 4. Format 1 gives the two dates the format IDs 2 and 3.
    group.rows[0] = CalendarRow{1, 2, 3, 1901};
    group.rows[1] = CalendarRow{3, 4, 5, 1905};
    CDate first, second;
    data.StoreDates(&first, &second);
    EXPECT_EQ(first.GetDateText(), L"02.03.1901");
    EXPECT_EQ(first.m_nDateFormatID, 2);
    EXPECT_EQ(first.m_nDateTypeID, 2);
    EXPECT_EQ(first.m_nValidity, DATE_VALID);
    EXPECT_EQ(second.GetDateText(), L"04.05.1905");
    EXPECT_EQ(second.m_nDateFormatID, 3);
    EXPECT_EQ(second.m_nDateTypeID, 4);

    // A format of one date clears the second date; "Period (end)" stores the second row.
    group.format = 4;
    // Rows and dates still hold the values of the first store, so 04.05.1905 in the first date can
    // only come from rows[1], and the second date has something to lose.
    data.StoreDates(&first, &second);
    EXPECT_EQ(first.GetDateText(), L"04.05.1905");
    EXPECT_EQ(first.m_nDateFormatID, 5);
    EXPECT_EQ(second.m_nValidity, DATE_EMPTY);
    EXPECT_TRUE(second.IsTextEmpty());
}

// Storing is all or nothing: format 0 would normally clear the second date, but a refused first
// row leaves both dates untouched.
TEST_F(CalendarData, ADateAfterTodayStoresNothing) {
    CCalendarDialogData data;
    data.groups[CAL_GREGORIAN].rows[0] = CalendarRow{0, 1, 1, 2030};
    CDate first, second;
    Fill(first, 1, 1, 1900);
    Fill(second, 2, 2, 1901);
    data.StoreDates(&first, &second);
    EXPECT_EQ(first.GetDateText(), L"01.01.1900");
    EXPECT_EQ(second.GetDateText(), L"02.02.1901");
}

TEST_F(CalendarData, AfterClearAnEmptyDateIsHandedBack) {
    CCalendarDialogData data;
    // Zeroed by hand because the initial year is 1. No date was loaded, so there is no unreadable
    // text to keep, and the empty row clears both dates.
    data.groups[CAL_GREGORIAN].rows[0] = CalendarRow{0, 0, 0, 0};
    CDate first, second;
    Fill(first, 1, 1, 1900);
    Fill(second, 2, 2, 1901);
    data.StoreDates(&first, &second);
    EXPECT_EQ(first.m_nValidity, DATE_EMPTY);
    EXPECT_TRUE(first.IsTextEmpty());
    EXPECT_EQ(first.m_nYear, 0);
    EXPECT_EQ(second.m_nValidity, DATE_EMPTY);
}

TEST(CalendarRules, TypesFormatsAndLabels) {
    // Type IDs 1 to 4 sit at positions 0 to 3. An ID outside that range falls back to position 0,
    // while position 4, past the end, gives type 0.
    EXPECT_EQ(DateTypeToComboIndex(2), 1);
    EXPECT_EQ(DateTypeToComboIndex(4), 3);
    EXPECT_EQ(DateTypeToComboIndex(1), 0);
    EXPECT_EQ(DateTypeToComboIndex(9), 0);
    EXPECT_EQ(ComboIndexToDateType(0), 1);
    EXPECT_EQ(ComboIndexToDateType(3), 4);
    EXPECT_EQ(ComboIndexToDateType(4), 0);
    EXPECT_EQ(FormatsForMode(0), (std::vector<int>{0, 1, 2, 3, 4}));
    // Mode 4 leaves out format 0, so positions in its list are one below the format numbers:
    // format 1 is at position 0.
    EXPECT_EQ(FormatsForMode(4), (std::vector<int>{1, 2, 3, 4}));
    // The pair tells whether the first and the second row are used.
    EXPECT_EQ(RowsInUse(4), std::make_pair(false, true));
    EXPECT_EQ(RowsInUse(3), std::make_pair(true, false));
    EXPECT_EQ(RowLabelIds(1), std::make_pair(5055, 5000));
    EXPECT_EQ(RowLabelIds(0), std::make_pair(5002, 5002));
}

TEST(CalendarRules, JewishMonthsOfCommonYearsSkipAdarBeit) {
    // 5785 is a common year, 5784 a leap year.
    EXPECT_EQ(MonthTextIds(CAL_JEWISH, 5785).size(), 12u);
    // Months and list positions both count from 1. A common year's list has no entry for month 7,
    // so month 8 moves up to position 7, whereas in the leap year 5784 position 7 is month 7
    // itself.
    EXPECT_EQ(MonthTextIds(CAL_JEWISH, 5784).size(), 13u);
    EXPECT_EQ(JewishPositionFromMonth(8, 5785), 7); // Nisan
    EXPECT_EQ(JewishMonthFromPosition(7, 5785), 8);
    EXPECT_EQ(JewishMonthFromPosition(7, 5784), 7);
    EXPECT_EQ(JewishPositionFromMonth(7, 5785), 6); // Adar Beit becomes Adar
}

TEST(CalendarRules, DayListLengths) {
    // With no month chosen the list offers the longest month of the calendar, 31 or 30 days.
    // French month 13 holds only the extra days at the end of the year: five, or six in a leap
    // year such as 3.
    EXPECT_EQ(DayListLength(CAL_GREGORIAN, 0, 2023), 31);
    EXPECT_EQ(DayListLength(CAL_GREGORIAN, 2, 2023), 28);
    EXPECT_EQ(DayListLength(CAL_GREGORIAN, 2, 2024), 29);
    EXPECT_EQ(DayListLength(CAL_GREGORIAN, 4, 2024), 30);
    EXPECT_EQ(DayListLength(CAL_FRENCH, 13, 3), 6);
    EXPECT_EQ(DayListLength(CAL_FRENCH, 13, 2), 5);
    EXPECT_EQ(DayListLength(CAL_FRENCH, 0, 2), 30);
    EXPECT_EQ(DayListLength(CAL_JEWISH, 0, 5785), 30);
    EXPECT_EQ(DayListLength(CAL_JEWISH, 1, 5785), 30);
}

TEST_F(CalendarData, FrenchPeriodAndTheToFrenchRule) {
    // Both ends belong to the period: 22 September 1792 and 31 December 1805.
    EXPECT_FALSE(IsInFrenchPeriod(21, 9, 1792));
    EXPECT_TRUE(IsInFrenchPeriod(22, 9, 1792));
    EXPECT_TRUE(IsInFrenchPeriod(31, 12, 1805));
    EXPECT_FALSE(IsInFrenchPeriod(1, 1, 1806));
    // Only rows the format uses count. Format 0 looks at the first date and format 4 at the
    // second, while format 1 needs both inside the period, so one date outside is enough to
    // disable it.
    EXPECT_FALSE(ToFrenchEnabled(0, false, true));
    EXPECT_TRUE(ToFrenchEnabled(0, true, false));
    EXPECT_FALSE(ToFrenchEnabled(1, true, false));
    EXPECT_TRUE(ToFrenchEnabled(4, false, true));
    EXPECT_TRUE(ToFrenchEnabled(3, true, false));
}

TEST(CalendarRules, ConversionYearChecks) {
    const ConversionRule* toFrench = FindConversionRule(IDC_TO_FRENCH_FROM_GREGORIAN);
    ASSERT_NE(toFrench, nullptr);
    // The smallest year is counted in the calendar converted from: 1793 is a Gregorian year, 3760
    // and 5552 below are Jewish ones.
    EXPECT_EQ(toFrench->minYear, 1793);
    EXPECT_EQ(toFrench->firstMessageId, 5061);
    EXPECT_EQ(FindConversionRule(IDC_TO_GREGORIAN_FROM_JEWISH)->minYear, 3760);
    EXPECT_EQ(FindConversionRule(IDC_TO_FRENCH_FROM_JEWISH)->minYear, 5552);
    EXPECT_EQ(FindConversionRule(IDC_TO_JEWISH_FROM_FRENCH)->secondMessageId, 5069);
    EXPECT_EQ(FindConversionRule(3032), nullptr);
}

// Blanks around the number are allowed and blank text passes as no year; signs, inner blanks,
// letters and dots are refused. Nine digits are the limit: 999999999 fits a 32-bit int, a
// ten-digit number need not.
TEST(CalendarYearText, WholeNumbersOrNothing) {
    const struct {
        const wchar_t* text;
        bool year;
    } cases[] = {{L"", true},           {L"  ", true},         {L"1850", true},      {L" 1850 ", true},
                 {L"123456789", true},  {L"1234567890", false}, {L"1.1.10000", false}, {L"Mai 2005", false},
                 {L"-500", false},      {L"18 50", false},      {L"1850a", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsYearText(c.text), c.year) << '"' << c.text << '"';
}

} // namespace
