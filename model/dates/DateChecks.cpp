/*
 * Validates dates, times and phrases against today's date and orders them by comparison codes. A
 * phrase becomes two DateReading values, directly when it is digits and points, otherwise through
 * DatePhraseToDates, and CompareReadings then decides by year, month and day. Relations and second
 * dates of phrases count only while the first dates tie; CDate records use the same readings but
 * break ties by time of day. The phrase parser itself calls IsValidDateText, so a change to the
 * date checks also changes which phrases parse.
 */
#include "model/dates/DateChecks.h"

#include "model/calendar/CalendarArithmetic.h"
#include "model/dates/CDate.h"
#include "model/dates/DateTexts.h"
#include "platform/core/Clock.h"

#include <chrono>

namespace {

// The relation ties of two phrases whose first dates are equal: after and before a date lie
// after and before the date itself.
int CompareRelations(int first, int second) {
    struct Tie {
        int first, second, answer;
    };
    // The lookup tries one order of the pair only, so each tie needs its mirrored row with the
    // opposite answer.
    static constexpr Tie ties[] = {
        {DATE_FORMAT_NONE, DATE_FORMAT_AFTER, DATE_CMP_EARLIER},
        {DATE_FORMAT_NONE, DATE_FORMAT_BEFORE, DATE_CMP_LATER},
        {DATE_FORMAT_AFTER, DATE_FORMAT_NONE, DATE_CMP_LATER},
        {DATE_FORMAT_BEFORE, DATE_FORMAT_NONE, DATE_CMP_EARLIER},
        {DATE_FORMAT_AFTER, DATE_FORMAT_BEFORE, DATE_CMP_LATER},
        {DATE_FORMAT_BEFORE, DATE_FORMAT_AFTER, DATE_CMP_EARLIER},
    };
    for (const Tie& tie : ties)
        if (tie.first == first && tie.second == second)
            return tie.answer;
    // Pairs outside the table count as a tie, which lets CompareParsedPhrases go on to the second
    // dates.
    return DATE_CMP_EQUAL;
}

int CompareNumbers(int first, int second) {
    return first > second ? DATE_CMP_LATER : first < second ? DATE_CMP_EARLIER : DATE_CMP_EQUAL;
}

// The order of two dates by validity and numbers; equal when those give none.
int CompareReadings(const DateReading& first, const DateReading& second) {
    // Only DATE_INVALID stops here. A reading left at its defaults is DATE_EMPTY with year 0, so
    // it comes out earlier than one with a positive year.
    if (first.validity == DATE_INVALID || second.validity == DATE_INVALID)
        return DATE_CMP_INVALID;
    // Different years settle the order even when one side lacks a month: 1900 is earlier than
    // 05.1901, while 1900 against 05.1900 is partial.
    if (first.year != second.year)
        return CompareNumbers(first.year, second.year);
    // A month (or day) on one side only cannot be ordered against its absence.
    if ((first.month != 0) != (second.month != 0))
        return DATE_CMP_PARTIAL;
    if (first.month != second.month)
        return CompareNumbers(first.month, second.month);
    if ((first.day != 0) != (second.day != 0))
        return DATE_CMP_PARTIAL;
    return CompareNumbers(first.day, second.day);
}

} // namespace

void GetTodayDate(int& year, int& month, int& day) {
    // Checks run by the thousand; the local date is worked out again only when the clock has
    // moved on by a second.
    thread_local long long cachedSecond = -1;
    // Each thread keeps its own copy, so no lock is needed.
    thread_local LocalDateTime cached;
    const long long second =
        std::chrono::duration_cast<std::chrono::seconds>(ClockNow().time_since_epoch()).count();
    // The test is for any difference, so a clock that was set back refreshes the date too.
    if (second != cachedSecond) {
        cached = LocalNow();
        cachedSecond = second;
    }
    year = cached.year;
    month = cached.month;
    day = cached.day;
}

bool IsDateNotInFuture(int year, int month, int day) {
    int todayYear = 0, todayMonth = 0, todayDay = 0;
    GetTodayDate(todayYear, todayMonth, todayDay);
    if (year > todayYear)
        return false;
    // This must come before the month length is asked for, so that GregorianMonthLength gets only
    // months 1 to 12.
    if (month > 12 || month < 0 || day < 0)
        return false;
    // Every year has its own month lengths (Gregorian leap rule), not only the current one.
    if (month >= 1 && day > GregorianMonthLength(month, year))
        return false;
    if (year < todayYear)
        return true;
    // Only the current year gets this far, so month and day are now measured against today.
    if (month > todayMonth)
        return false;
    if (month == 0)
        return day == 0;
    // A month alone has day 0 and passes here, even when it is the current month.
    if (month == todayMonth && day > todayDay)
        return false;
    return true;
}

bool IsValidTimeText(const std::wstring& text) {
    int hours = 0, minutes = 0;
    const std::size_t colon = text.find(L':');
    if (colon == std::wstring::npos) {
        minutes = ReadLeadingNumber(text);
    } else {
        hours = ReadLeadingNumber(std::wstring_view(text).substr(0, colon));
        minutes = ReadLeadingNumber(std::wstring_view(text).substr(colon + 1));
    }
    return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59;
}

bool IsValidDateText(const wchar_t* text) {
    if (!text || !*text)
        return true;
    int day = 0, month = 0, year = 0;
    SplitDateText(text, day, month, year);
    return IsDateNotInFuture(year, month, day);
}

bool IsValidDatePhrase(const wchar_t* text) {
    if (!text)
        return false;
    if (!*text)
        return true;
    int qualifier1 = 0, relation1 = 0, qualifier2 = 0, relation2 = 0;
    std::wstring text1, text2;
    if (!ParseDatePhrase(text, qualifier1, relation1, text1, qualifier2, relation2, text2))
        return false;
    if (text1.empty() && text2.empty())
        return true;
    if (relation1 != 0 && relation2 != 0 && relation1 == relation2)
        return false;
    // A lone "from" date is refused as well, because relation2 is 0 when there is no second date.
    if (relation1 == DATE_FORMAT_FROM && relation2 != DATE_FORMAT_TO)
        return false;
    if (relation2 == DATE_FORMAT_TO && relation1 != DATE_FORMAT_FROM)
        return false;
    // A lone "before" date passes: the parser puts its relation in relation1 and leaves relation2
    // at 0.
    if (relation2 == DATE_FORMAT_BEFORE && relation1 != DATE_FORMAT_AFTER)
        return false;
    if (text1.empty())
        return false;
    // Catches a second half that has its word but no date, such as "from 1900 to".
    if (text2.empty() && relation2 != 0)
        return false;
    // The parser checks the date text itself only for phrases without any keyword, so the texts
    // left after taking words out are checked here.
    if (!IsValidDateText(text1.c_str()) || (!text2.empty() && !IsValidDateText(text2.c_str())))
        return false;
    // Only a surely later first date is refused: 1950 to 1940 fails, but 1900 to 05.1900 is
    // partial and passes.
    if (!text2.empty() && CompareDatePhrases(text1, text2) == DATE_CMP_LATER)
        return false;
    return true;
}

int CompareDates(const CDate* first, const CDate* second) {
    if (!first || !second) {
        if (!first && !second)
            return DATE_CMP_EQUAL;
        // A missing date sorts before an existing one.
        return second ? DATE_CMP_EARLIER : DATE_CMP_LATER;
    }
    const int order = CompareReadings(DateReading::Of(*first), DateReading::Of(*second));
    // Equal numbers alone do not give DATE_CMP_EQUAL: if either date has no time text, the result
    // is DATE_CMP_INVALID.
    return order != DATE_CMP_EQUAL ? order : CompareDateTimes(*first, *second);
}

int CompareDateTimes(const CDate& first, const CDate& second) {
    if (!first.HasTimeText() || !second.HasTimeText())
        return DATE_CMP_INVALID;
    const bool firstEmpty = first.IsTimeEmpty();
    const bool secondEmpty = second.IsTimeEmpty();
    if (firstEmpty || secondEmpty) {
        if (firstEmpty && secondEmpty)
            return DATE_CMP_EQUAL;
        return firstEmpty ? DATE_CMP_EARLIER : DATE_CMP_LATER;
    }
    return first.CompareTimeText(second.GetTimeText());
}

int CompareDatePhraseToDates(const std::wstring& phrase, const CDate* first, const CDate* second) {
    CDate phraseFirst, phraseSecond;
    if (!DatePhraseToDates(phrase, &phraseFirst, &phraseSecond))
        return DATE_CMP_INVALID;
    int order = CompareDates(&phraseFirst, first);
    if (order != DATE_CMP_EQUAL)
        return order;
    // Without a second date to compare with, a second date in the phrase has no influence on the
    // result.
    if (second) {
        order = CompareDates(&phraseSecond, second);
        if (order != DATE_CMP_EQUAL)
            return order;
    }
    return first ? CompareDateTimes(phraseFirst, *first) : DATE_CMP_EQUAL;
}

DateReading DateReading::Of(const CDate& date) {
    // The values are matched by position, so they must follow the member order of DateReading;
    // swapped integers would still compile.
    return {date.m_nYear,         date.m_nMonth,    date.m_nDay,
            date.m_nDateFormatID, date.m_nValidity, !date.IsTextEmpty()};
}

ParsedDatePhrase::ParsedDatePhrase(std::wstring_view phrase) {
    if (!ReadPlainDateText(phrase, first.day, first.month, first.year)) {
        *this = ReadInFull(phrase);
        return;
    }
    // DatePhraseToDates takes such a phrase as the text of its first date when the text is
    // valid, and fails otherwise; the second date stays empty.
    empty = false;
    validText = parsed = IsDateNotInFuture(first.year, first.month, first.day);
    if (parsed) {
        first.validity = DATE_VALID;
        first.hasText = true;
    } else {
        // Drops the numbers already read, so that a phrase that fails leaves no half-filled date.
        first = DateReading();
    }
}

ParsedDatePhrase ParsedDatePhrase::ReadInFull(std::wstring_view phrase) {
    // The view need not end in a null character, which c_str() below has to supply.
    const std::wstring text(phrase);
    CDate firstDate, secondDate;
    // Uses the private default constructor; the public one calls this function for such phrases
    // and would recurse.
    ParsedDatePhrase reading;
    reading.empty = text.empty();
    reading.parsed = DatePhraseToDates(text, &firstDate, &secondDate);
    reading.validText = IsValidDateText(text.c_str());
    reading.first = DateReading::Of(firstDate);
    reading.second = DateReading::Of(secondDate);
    return reading;
}

int CompareDatePhrases(const std::wstring& first, const std::wstring& second) {
    return CompareParsedPhrases(ParsedDatePhrase(first), ParsedDatePhrase(second));
}

int CompareParsedPhrases(const ParsedDatePhrase& first, const ParsedDatePhrase& second) {
    if (!first.parsed || !second.parsed)
        return DATE_CMP_INVALID;
    int order = CompareReadings(first.first, second.first);
    if (order != DATE_CMP_EQUAL)
        return order;
    if (first.first.relation != second.first.relation) {
        order = CompareRelations(first.first.relation, second.first.relation);
        if (order != DATE_CMP_EQUAL)
            return order;
    }
    // With equal first dates, "from 1900 to 1910" is earlier than "from 1900 to 1920". If only one
    // phrase has a second date, they stay equal.
    if (first.second.hasText && second.second.hasText)
        return CompareReadings(first.second, second.second);
    // The dates of a phrase have no time of day, which leaves them equal.
    return DATE_CMP_EQUAL;
}

std::optional<int> YearsBetweenPhrases(const std::wstring& first, const std::wstring& second) {
    if (first.empty() || second.empty())
        return std::nullopt;
    return YearsBetweenParsed(ParsedDatePhrase(first), ParsedDatePhrase(second));
}

std::optional<int> YearsBetweenParsed(const ParsedDatePhrase& first, const ParsedDatePhrase& second) {
    if (first.empty || second.empty || !first.parsed || !second.parsed)
        return std::nullopt;
    // Without a date on either side there is nothing to count from; a month on one side only
    // or an invalid date gives no order to count in.
    if (!first.first.hasText || !second.first.hasText)
        return std::nullopt;
    // Partial arises only within the same year or month. 05.1900 and 1950 are ordered by year and
    // do get counted.
    const int order = CompareReadings(first.first, second.first);
    if (order == DATE_CMP_PARTIAL || order == DATE_CMP_INVALID)
        return std::nullopt;
    const bool firstIsLater = order == DATE_CMP_LATER;
    const DateReading& later = firstIsLater ? first.first : second.first;
    const DateReading& earlier = firstIsLater ? second.first : first.first;
    int years = later.year - earlier.year;
    // The last year counts only once its month and day are reached: 10.05.1900 to 09.05.1950 gives
    // 50 - 1 = 49. A missing month is 0, so 05.1900 to 1950 gives 49 too.
    if (earlier.month > later.month || (earlier.month == later.month && earlier.day > later.day))
        --years;
    // The sign is applied after counting, so swapping the phrases changes only the sign: 49
    // becomes -49.
    return firstIsLater ? -years : years;
}
