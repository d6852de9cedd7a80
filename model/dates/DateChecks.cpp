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
    return DATE_CMP_EQUAL;
}

int CompareNumbers(int first, int second) {
    return first > second ? DATE_CMP_LATER : first < second ? DATE_CMP_EARLIER : DATE_CMP_EQUAL;
}

} // namespace

void GetTodayDate(int& year, int& month, int& day) {
    // Checks run by the thousand; the local date is worked out again only when the clock has
    // moved on by a second.
    thread_local long long cachedSecond = -1;
    thread_local LocalDateTime cached;
    const long long second =
        std::chrono::duration_cast<std::chrono::seconds>(ClockNow().time_since_epoch()).count();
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
    if (month > 12 || month < 0 || day < 0)
        return false;
    // Every year has its own month lengths (Gregorian leap rule), not only the current one.
    if (month >= 1 && day > GregorianMonthLength(month, year))
        return false;
    if (year < todayYear)
        return true;
    if (month > todayMonth)
        return false;
    if (month == 0)
        return day == 0;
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
    if (relation1 == DATE_FORMAT_FROM && relation2 != DATE_FORMAT_TO)
        return false;
    if (relation2 == DATE_FORMAT_TO && relation1 != DATE_FORMAT_FROM)
        return false;
    if (relation2 == DATE_FORMAT_BEFORE && relation1 != DATE_FORMAT_AFTER)
        return false;
    if (text1.empty())
        return false;
    if (text2.empty() && relation2 != 0)
        return false;
    if (!IsValidDateText(text1.c_str()) || (!text2.empty() && !IsValidDateText(text2.c_str())))
        return false;
    if (!text2.empty() && CompareDatePhrases(text1, text2) == DATE_CMP_LATER)
        return false;
    return true;
}

int CompareDates(const CDate* first, const CDate* second) {
    if (!first || !second) {
        if (!first && !second)
            return DATE_CMP_EQUAL;
        return second ? DATE_CMP_EARLIER : DATE_CMP_LATER;
    }
    if (first->m_nValidity == DATE_INVALID || second->m_nValidity == DATE_INVALID)
        return DATE_CMP_INVALID;
    if (first->m_nYear != second->m_nYear)
        return CompareNumbers(first->m_nYear, second->m_nYear);
    // A month (or day) on one side only cannot be ordered against its absence.
    if ((first->m_nMonth != 0) != (second->m_nMonth != 0))
        return DATE_CMP_PARTIAL;
    if (first->m_nMonth != second->m_nMonth)
        return CompareNumbers(first->m_nMonth, second->m_nMonth);
    if ((first->m_nDay != 0) != (second->m_nDay != 0))
        return DATE_CMP_PARTIAL;
    if (first->m_nDay != second->m_nDay)
        return CompareNumbers(first->m_nDay, second->m_nDay);
    return CompareDateTimes(*first, *second);
}

int CompareDateTimes(const CDate& first, const CDate& second) {
    if (!first.m_pszTimeText || !second.m_pszTimeText)
        return DATE_CMP_INVALID;
    const bool firstEmpty = first.IsTimeEmpty();
    const bool secondEmpty = second.IsTimeEmpty();
    if (firstEmpty || secondEmpty) {
        if (firstEmpty && secondEmpty)
            return DATE_CMP_EQUAL;
        return firstEmpty ? DATE_CMP_EARLIER : DATE_CMP_LATER;
    }
    return first.CompareTimeText(second.m_pszTimeText);
}

int CompareDatePhraseToDates(const std::wstring& phrase, const CDate* first, const CDate* second) {
    CDate phraseFirst, phraseSecond;
    if (!DatePhraseToDates(phrase, &phraseFirst, &phraseSecond))
        return DATE_CMP_INVALID;
    int order = CompareDates(&phraseFirst, first);
    if (order != DATE_CMP_EQUAL)
        return order;
    if (second) {
        order = CompareDates(&phraseSecond, second);
        if (order != DATE_CMP_EQUAL)
            return order;
    }
    return first ? CompareDateTimes(phraseFirst, *first) : DATE_CMP_EQUAL;
}

ParsedDatePhrase::ParsedDatePhrase(const std::wstring& phrase) : empty(phrase.empty()) {
    // The dates are members declared after the flags: read into them once they exist.
    parsed = DatePhraseToDates(phrase, &first, &second);
}

int CompareDatePhrases(const std::wstring& first, const std::wstring& second) {
    return CompareParsedPhrases(ParsedDatePhrase(first), ParsedDatePhrase(second));
}

int CompareParsedPhrases(const ParsedDatePhrase& first, const ParsedDatePhrase& second) {
    if (!first.parsed || !second.parsed)
        return DATE_CMP_INVALID;
    int order = CompareDates(&first.first, &second.first);
    if (order != DATE_CMP_EQUAL)
        return order;
    if (first.first.m_nDateFormatID != second.first.m_nDateFormatID) {
        order = CompareRelations(first.first.m_nDateFormatID, second.first.m_nDateFormatID);
        if (order != DATE_CMP_EQUAL)
            return order;
    }
    if (!first.second.IsTextEmpty() && !second.second.IsTextEmpty()) {
        order = CompareDates(&first.second, &second.second);
        if (order != DATE_CMP_EQUAL)
            return order;
    }
    return CompareDateTimes(first.first, second.first);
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
    if (first.first.IsTextEmpty() || second.first.IsTextEmpty())
        return std::nullopt;
    const int order = CompareDates(&first.first, &second.first);
    if (order == DATE_CMP_PARTIAL || order == DATE_CMP_INVALID)
        return std::nullopt;
    const bool firstIsLater = order == DATE_CMP_LATER;
    const CDate& later = firstIsLater ? first.first : second.first;
    const CDate& earlier = firstIsLater ? second.first : first.first;
    int years = later.m_nYear - earlier.m_nYear;
    if (earlier.m_nMonth > later.m_nMonth ||
        (earlier.m_nMonth == later.m_nMonth && earlier.m_nDay > later.m_nDay))
        --years;
    return firstIsLater ? -years : years;
}
