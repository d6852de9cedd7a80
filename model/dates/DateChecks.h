#pragma once
// Checks and comparisons of dates and date phrases, and the whole years between two phrases.
// Comparison codes: 0 equal, 1 the first is later, 2 the first is earlier, 3 different values,
// 4 not comparable (a month or day on one side only), 5 not comparable (invalid date,
// unparsable phrase, missing time).

#include "model/dates/CDate.h"

#include <optional>
#include <string>
#include <string_view>

enum : int {
    DATE_CMP_EQUAL = 0,
    DATE_CMP_LATER = 1,
    DATE_CMP_EARLIER = 2,
    DATE_CMP_DIFFERENT = 3,
    DATE_CMP_PARTIAL = 4,
    DATE_CMP_INVALID = 5
};

// Today's local date from the program's clock.
void GetTodayDate(int& year, int& month, int& day);

// The date is a possible date (month 0 to 12, a day that its month has) and not later than
// today. A month of 0 stands for a year alone and a day of 0 for a month alone.
bool IsDateNotInFuture(int year, int month, int day);
// "hh:mm" with hours 0-23 and minutes 0-59; a text without colon gives the minutes.
bool IsValidTimeText(const std::wstring& text);
// Null and empty texts are valid; otherwise the date the text reads as must pass
// IsDateNotInFuture.
bool IsValidDateText(const wchar_t* text);
// A phrase as entered in a dialog: it parses, its relations form an allowed pair (one date,
// from-to or after-before) and its first date is not later than its second.
bool IsValidDatePhrase(const wchar_t* text);

int CompareDates(const CDate* first, const CDate* second);
int CompareDateTimes(const CDate& first, const CDate& second);
int CompareDatePhraseToDates(const std::wstring& phrase, const CDate* first, const CDate* second);
int CompareDatePhrases(const std::wstring& first, const std::wstring& second);
// Whole years from the first phrase to the second (negative when the first is later); empty
// when either phrase is empty, does not parse, has no date or the two cannot be compared.
std::optional<int> YearsBetweenPhrases(const std::wstring& first, const std::wstring& second);

// One date of a phrase as the comparisons of phrases see it: the numbers, the relation, the
// validity and whether the date has a text. (The dates of a phrase have no time.)
struct DateReading {
    int year = 0, month = 0, day = 0;
    int relation = DATE_FORMAT_NONE;
    int validity = DATE_EMPTY;
    bool hasText = false;

    static DateReading Of(const CDate& date);
    bool operator==(const DateReading& other) const = default;
};

// A phrase read once for many comparisons: the two dates DatePhraseToDates gives for it. A
// phrase that is a plain date text (digits and points alone) is read without the phrase parser.
struct ParsedDatePhrase {
    explicit ParsedDatePhrase(std::wstring_view phrase);
    // The same through DatePhraseToDates whatever the phrase.
    static ParsedDatePhrase ReadInFull(std::wstring_view phrase);

    bool empty = true;     // the phrase is empty
    bool parsed = false;   // DatePhraseToDates succeeded
    bool validText = true; // IsValidDateText holds for the phrase as it stands
    DateReading first, second;

    bool operator==(const ParsedDatePhrase& other) const = default;

private:
    ParsedDatePhrase() = default;
};
// As CompareDatePhrases and YearsBetweenPhrases, on phrases read before.
int CompareParsedPhrases(const ParsedDatePhrase& first, const ParsedDatePhrase& second);
std::optional<int> YearsBetweenParsed(const ParsedDatePhrase& first, const ParsedDatePhrase& second);
