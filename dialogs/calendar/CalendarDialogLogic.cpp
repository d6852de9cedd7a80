/*
 * Pure lookups and small calculations that turn a format, a calendar group or a typed text into
 * list positions, text identifiers, list lengths and yes or no answers. No function keeps state,
 * so they can be called in any order. The format number from 0 to 4 ties many of them together: it
 * decides the rows, labels, stored relations and French test. Leap years and month lengths come
 * from the calendar arithmetic, date comparison from the date checks.
 */
#include "dialogs/calendar/CalendarDialogLogic.h"

#include "model/calendar/CalendarArithmetic.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"

namespace {

const ConversionRule kRules[] = {
    {IDC_TO_JEWISH_FROM_GREGORIAN, CAL_GREGORIAN, CAL_JEWISH, 1, 5059, 5060},
    {IDC_TO_FRENCH_FROM_GREGORIAN, CAL_GREGORIAN, CAL_FRENCH, 1793, 5061, 5062},
    {IDC_TO_GREGORIAN_FROM_JEWISH, CAL_JEWISH, CAL_GREGORIAN, 3760, 5063, 5064},
    {IDC_TO_FRENCH_FROM_JEWISH, CAL_JEWISH, CAL_FRENCH, 5552, 5065, 5066},
    {IDC_TO_GREGORIAN_FROM_FRENCH, CAL_FRENCH, CAL_GREGORIAN, 1, 5068, 5069},
    {IDC_TO_JEWISH_FROM_FRENCH, CAL_FRENCH, CAL_JEWISH, 1, 5068, 5069},
};

} // namespace

// Types 2 to 4 go to positions 1 to 3 and everything else to 0, so an unknown type such as 7 comes
// back from ComboIndexToDateType as 1.
int DateTypeToComboIndex(int dateTypeID) {
    return dateTypeID >= 2 && dateTypeID <= 4 ? dateTypeID - 1 : 0;
}

int ComboIndexToDateType(int position) {
    return position >= 0 && position <= 3 ? position + 1 : 0;
}

// A list position is not the format itself: in mode 3, position 0 stands for format 2.
std::vector<int> FormatsForMode(int formatMode) {
    switch (formatMode) {
    case 1:
        return {0};
    case 2:
        return {1};
    case 3:
        return {2, 3, 4};
    case 4:
        return {1, 2, 3, 4};
    default:
        return {0, 1, 2, 3, 4};
    }
}

std::pair<bool, bool> RowsInUse(int format) {
    switch (format) {
    case 1:
    case 2:
        return {true, true};
    case 4:
        return {false, true};
    default:
        return {true, false};
    }
}

std::pair<int, int> RowLabelIds(int format) {
    switch (format) {
    case 1:
        return {5055, 5000};
    case 2:
        return {5001, 5000};
    case 3:
        return {5001, 5002};
    case 4:
        return {5002, 5000};
    default:
        return {5002, 5002};
    }
}

// Format 4 uses the second row, yet its relation 5 is stored for the first date, as there is only
// one date to store.
std::pair<int, int> DateFormatIdsForFormat(int format) {
    switch (format) {
    case 0:
        return {1, 0};
    case 1:
        return {2, 3};
    case 2:
        return {4, 5};
    case 3:
        return {4, 0};
    case 4:
        return {5, 0};
    default:
        return {0, 0};
    }
}

// Undoes DateFormatIdsForFormat and accepts the pair in either order: 4 with 5 and 5 with 4 both
// give format 2, while a lone 4 gives 3 and a lone 5 gives 4.
int FormatForDateFormatIds(int firstFormatID, bool hasSecond, int secondFormatID) {
    switch (firstFormatID) {
    case 2:
    case 3:
        return 1;
    case 4:
        return hasSecond && secondFormatID == 5 ? 2 : 3;
    case 5:
        return hasSecond && secondFormatID == 4 ? 2 : 4;
    default:
        return 0;
    }
}

int JewishMonthFromPosition(int position, int year) {
    return !IsJewishLeapYear(year) && position >= 7 ? position + 1 : position;
}

// In a common year month 8 gives position 7; month 7, which such a year lacks, falls on position
// 6, the same as month 6.
int JewishPositionFromMonth(int month, int year) {
    return !IsJewishLeapYear(year) && month > 6 ? month - 1 : month;
}

std::vector<int> MonthTextIds(int group, int year) {
    std::vector<int> ids;
    if (group == CAL_GREGORIAN) {
        for (int id = 5004; id <= 5015; ++id)
            ids.push_back(id);
    } else if (group == CAL_FRENCH) {
        for (int id = 5031; id <= 5043; ++id)
            ids.push_back(id);
    } else {
        // 5023 is the seventh identifier from 5017, hence month 7.
        for (int id = 5017; id <= 5029; ++id)
            if (id != 5023 || IsJewishLeapYear(year))
                ids.push_back(id);
    }
    return ids;
}

bool IsYearText(const std::wstring& text) {
    const std::size_t begin = text.find_first_not_of(L" \t");
    if (begin == std::wstring::npos)
        return true;
    const std::size_t end = text.find_last_not_of(L" \t");
    // The difference is one less than the length, so nine digits pass and ten fail; nine digits
    // still fit a 32-bit int.
    if (end - begin >= 9)
        return false;
    for (std::size_t i = begin; i <= end; ++i)
        if (text[i] < L'0' || text[i] > L'9')
            return false;
    return true;
}

int DayListLength(int group, int month, int year) {
    int length = 0;
    switch (group) {
    case CAL_GREGORIAN:
        length = month == 0 ? 31 : GregorianMonthLength(month, year);
        // A month length that is not positive falls back to the full list.
        return length > 0 ? length : 31;
    case CAL_FRENCH:
        if (month == 0)
            return 30;
        if (month == 13)
            return IsFrenchLeapYear(year) ? 6 : 5;
        return 30;
    default:
        length = month == 0 ? 30 : JewishMonthLength(month, year);
        return length > 0 ? length : 30;
    }
}

std::wstring FormatCalendarDate(int day, int month, int year) {
    return FormatNumericDate(day, month, year);
}

bool IsInFrenchPeriod(int day, int month, int year) {
    const std::wstring date = FormatCalendarDate(day, month, year);
    // Only a clear "earlier" here, or a clear "later" below, rules a date out; both end days
    // belong to the period.
    if (CompareDatePhrases(date, FormatCalendarDate(22, 9, 1792)) == DATE_CMP_EARLIER)
        return false;
    return CompareDatePhrases(date, FormatCalendarDate(31, 12, 1805)) != DATE_CMP_LATER;
}

// Formats 1 and 2 need both rows inside the period, format 4 the second alone, the others the
// first alone.
bool ToFrenchEnabled(int format, bool firstInPeriod, bool secondInPeriod) {
    if (format != 4 && !firstInPeriod)
        return false;
    if (format == 1 || format == 2 || format == 4)
        return secondInPeriod;
    return true;
}

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
const ConversionRule* FindConversionRule(int button) {
    for (const ConversionRule& rule : kRules)
        if (rule.button == button)
            return &rule;
    return nullptr;
}
