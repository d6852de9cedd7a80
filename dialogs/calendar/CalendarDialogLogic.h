#pragma once
// The rules of the calendar dialog that need no window: qualifier and format positions, which
// rows a format uses, the Jewish month list without Adar Beit in common years, the length of the
// day lists, the French period and the year checks of the conversions.

#include <string>
#include <utility>
#include <vector>

// The three calendar groups of the dialog.
enum : int { CAL_GREGORIAN = 0, CAL_JEWISH = 1, CAL_FRENCH = 2 };

// Qualifier (date type) identifier and the position in the Type list.
int DateTypeToComboIndex(int dateTypeID);
int ComboIndexToDateType(int position);

// The formats (0 to 4) a format mode offers, in list order.
std::vector<int> FormatsForMode(int formatMode);
// Which of the two rows a format uses.
std::pair<bool, bool> RowsInUse(int format);
// The text identifiers of the two rows' Type labels for a format.
std::pair<int, int> RowLabelIds(int format);
// The date format (relation) identifiers stored for the first and second date of a format;
// 0 for none.
std::pair<int, int> DateFormatIdsForFormat(int format);
// The format of two loaded dates from their relations (second absent: hasSecond false).
int FormatForDateFormatIds(int firstFormatID, bool hasSecond, int secondFormatID);

// The Jewish Month list of a common year lacks Adar Beit (month 7): positions from 7 on stand for
// the month after.
int JewishMonthFromPosition(int position, int year);
int JewishPositionFromMonth(int month, int year);
// Month names of a group's list after the empty entry: text identifiers.
std::vector<int> MonthTextIds(int group, int year);
// How many days a group's Day list offers after its empty entry.
int DayListLength(int group, int month, int year);

// A Year field's text holds nothing (no year) or a whole number of at most nine digits, blanks
// around it allowed.
bool IsYearText(const std::wstring& text);
// The numeric text of a date.
std::wstring FormatCalendarDate(int day, int month, int year);
// A Gregorian date is not earlier than 22 September 1792 and not later than 31 December 1805.
bool IsInFrenchPeriod(int day, int month, int year);
// The rule of the "To French" buttons for a group's format and whether its rows lie in the
// French period.
bool ToFrenchEnabled(int format, bool firstInPeriod, bool secondInPeriod);

// The conversion buttons.
enum : int {
    IDC_TO_JEWISH_FROM_GREGORIAN = 3064,
    IDC_TO_FRENCH_FROM_GREGORIAN = 3065,
    IDC_TO_GREGORIAN_FROM_JEWISH = 3066,
    IDC_TO_FRENCH_FROM_JEWISH = 3067,
    IDC_TO_GREGORIAN_FROM_FRENCH = 3068,
    IDC_TO_JEWISH_FROM_FRENCH = 3069,
};
struct ConversionRule {
    int button;
    int source;
    int target;
    // The smallest source year and the message shown below it, for the first and second row.
    int minYear;
    int firstMessageId;
    int secondMessageId;
};
// The rule of a conversion button; null for any other identifier.
const ConversionRule* FindConversionRule(int button);
