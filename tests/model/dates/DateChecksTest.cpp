/*
 * Tests the rules that judge and compare dates, times and whole date phrases, with the current day
 * fixed at 15 June 2024. The comparisons share their codes: 0 for equal, 1 when the first is
 * later, 2 when the second is, 4 when one side is less precise and the known parts agree, and 5
 * when they cannot be compared. Phrases add qualifiers and relations on top of the single dates.
 * The last tests hold the quick reading of plain date texts to the results of the phrase parser
 * and look for the earliest date of a collection.
 */
#include "model/dates/DateChecks.h"
#include "model/dates/CDate.h"
#include "model/dates/CDates.h"
#include "model/dates/DateTexts.h"
#include "platform/core/Utf8.h"
#include "platform/text/TextFields.h"
#include "tests/model/dates/DateReadingCheck.h"
#include "tests/model/dates/DateTestWords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Today is 15 June 2024 (DateTestWords).
TEST_F(DateWordsTest, NotInFuture) {
    struct Case {
        int year, month, day;
        bool ok;
    };
    // A month or day of 0 means that the part is not known. A day without a month passes in 1850
    // but not in 2024, while the bare current year passes. 1900 is no leap year, being divisible
    // by 100 but not by 400; 2000 is one.
    const Case cases[] = {
        {2024, 6, 15, true},
        {2024, 7, 1, false},
        {2024, 6, 16, false},
        {2024, 0, 0, true},
        {2024, 0, 5, false},
        {2024, 5, 31, true},
        {2024, 2, 29, true},
        {2025, 0, 0, false},
        {1850, 13, 1, false},
        {1850, -1, 1, false},
        {1850, 0, 5, true},
        {1850, 3, -2, false},
        // Month lengths hold in every year, with the Gregorian leap rule.
        {1850, 4, 31, false},
        {1900, 2, 29, false},
        {2000, 2, 29, true},
        {2023, 2, 29, false},
        {1904, 2, 29, true},
        {1850, 12, 31, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDateNotInFuture(c.year, c.month, c.day), c.ok)
            << c.day << "." << c.month << "." << c.year;
}

TEST(DateChecksTest, TimeTexts) {
    struct Case {
        const wchar_t* text;
        bool ok;
    };
    // Hours run to 23 and minutes to 59. A number alone is an hour, so "12" passes and "60" fails.
    // Blanks as padding are allowed, and an empty text is valid as no time.
    const Case cases[] = {{L"23:59", true}, {L"24:00", false}, {L"12:60", false}, {L"12", true},
                          {L"", true},      {L"-1:00", false}, {L" 9: 5", true},  {L"60", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsValidTimeText(c.text), c.ok) << std::wstring(c.text).size();
}

TEST_F(DateWordsTest, DateTexts) {
    // A missing text, an empty one and one without a readable date all pass; only a date that was
    // read and is impossible or in the future fails.
    EXPECT_TRUE(IsValidDateText(nullptr));
    EXPECT_TRUE(IsValidDateText(L""));
    EXPECT_TRUE(IsValidDateText(L"abc"));
    EXPECT_TRUE(IsValidDateText(L"28.02.1900"));
    EXPECT_FALSE(IsValidDateText(L"29.02.1900"));
    EXPECT_FALSE(IsValidDateText(L"31.04.1850"));
    EXPECT_FALSE(IsValidDateText(L"2025"));
    // July 2024 lies after the current month, so a date without a day is refused as well.
    EXPECT_FALSE(IsValidDateText(L"07.2024"));
}

TEST_F(DateWordsTest, DatePhrasesAsEntered) {
    struct Case {
        const wchar_t* phrase;
        bool ok;
    };
    // "from" needs its "to", and "after" pairs with "before"; mixed pairs fail. "before", "to" and
    // "after" may stand alone. A qualifier without a date passes, but a range that breaks off
    // after "to" does not.
    const Case cases[] = {
        {L"from 1800 to 1900", true},
        {L"from 1900 to 1800", false},
        {L"from 1800", false},
        {L"after 1800 before 1900", true},
        {L"1800 before 1900", false},
        {L"after 1800 to 1900", false},
        {L"before 1900", true},
        {L"to 1900", true},
        {L"after 1900", true},
        {L"about", true},
        {L"", true},
        {L"13.13.1900", false},
        {L"about 2100", false},
        {L"from 1900 to", false},
        {L"1900", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidDatePhrase(c.phrase), c.ok) << std::wstring(c.phrase).size();
    // Unlike IsValidDateText, the phrase check refuses a null pointer.
    EXPECT_FALSE(IsValidDatePhrase(nullptr));
}

TEST_F(DateWordsTest, ComparingDates) {
    struct Case {
        const wchar_t* first;
        const wchar_t* firstTime;
        const wchar_t* second;
        const wchar_t* secondTime;
        int code;
    };
    // Year, month and day are compared in turn, and the first difference decides: 1901 is later
    // than 12.12.1900 although its month is unknown. For 1900 and 05.1900 the years agree and one
    // month is missing, which gives 4. Times count only when the days are equal, so 10:00 against
    // 09:00 on the same day gives 1. An empty date counts as earlier than any given one.
    const Case cases[] = {
        {L"1900", L"00:00", L"05.1900", L"00:00", 4},
        {L"05.1900", L"00:00", L"12.05.1900", L"00:00", 4},
        {L"12.05.1900", L"10:00", L"12.05.1900", L"09:00", 1},
        {L"12.05.1900", L"00:00", L"12.05.1900", L"09:00", 2},
        // An empty time is no time: such dates are not compared by their times.
        {L"12.05.1900", L"00:00", L"12.05.1900", L"", 5},
        {L"", L"00:00", L"1900", L"00:00", 2},
        {L"1901", L"00:00", L"12.12.1900", L"00:00", 1},
        {L"03.1900", L"00:00", L"02.1900", L"00:00", 1},
        {L"1.3.1900", L"00:00", L"2.3.1900", L"00:00", 2},
    };
    for (const Case& c : cases) {
        CDate first, second;
        first.ParseDateText(c.first);
        second.ParseDateText(c.second);
        first.SetTimeText(c.firstTime);
        second.SetTimeText(c.secondTime);
        EXPECT_EQ(CompareDates(&first, &second), c.code) << std::wstring(c.first).size();
    }

    CDate date, invalid;
    date.ParseDateText(L"1900");
    // 2100 is in the future and makes the date invalid, so the result is 5 and not "later".
    invalid.ParseDateText(L"1.1.2100");
    EXPECT_EQ(CompareDates(&date, &invalid), 5);
    // A missing date counts as earlier than a present one, and two missing dates as equal.
    EXPECT_EQ(CompareDates(&date, nullptr), 1);
    EXPECT_EQ(CompareDates(nullptr, &date), 2);
    EXPECT_EQ(CompareDates(nullptr, nullptr), 0);
    CDate noTime;
    noTime.ParseDateText(L"1900");
    noTime.SetTimeText(L"");
    EXPECT_EQ(CompareDates(&date, &noTime), 5);
}

TEST_F(DateWordsTest, ComparingPhrases) {
    struct Case {
        const wchar_t* first;
        const wchar_t* second;
        int code;
    };
    // The qualifier "about" has no weight. For the same year the order is "before 1900", "1900",
    // "after 1900". A second date is used only if both phrases have one: the range to 1910 is
    // earlier than the range to 1920, but equal to the single 1900.
    const Case cases[] = {
        {L"about 1.5.1900", L"1.5.1900", 0},
        {L"1901", L"1900", 1},
        {L"13.13.1900", L"1900", 5},
        {L"1900", L"05.1900", 4},
        // Equal first dates: the relations decide.
        {L"1900", L"after 1900", 2},
        {L"1900", L"before 1900", 1},
        {L"after 1900", L"1900", 1},
        {L"before 1900", L"1900", 2},
        {L"after 1900", L"before 1900", 1},
        {L"before 1900", L"after 1900", 2},
        // Other pairs: the second dates decide when both have one.
        {L"from 1900 to 1910", L"from 1900 to 1920", 2},
        {L"from 1900 to 1910", L"1900", 0},
        {L"after 1900 before 1910", L"after 1900 before 1905", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareDatePhrases(c.first, c.second), c.code) << std::wstring(c.first).size();
}

TEST_F(DateWordsTest, ComparingPhraseToDates) {
    CDate first, second;
    first.ParseDateText(L"1900");
    second.ParseDateText(L"1910");
    // The phrase is the first operand: the range ending in 1911 is later than the stored 1910,
    // which gives 1.
    EXPECT_EQ(CompareDatePhraseToDates(L"from 1900 to 1910", &first, &second), 0);
    EXPECT_EQ(CompareDatePhraseToDates(L"from 1900 to 1911", &first, &second), 1);
    // The second date may be null when the stored value is a single date.
    EXPECT_EQ(CompareDatePhraseToDates(L"1899", &first, nullptr), 2);
    EXPECT_EQ(CompareDatePhraseToDates(L"13.13.1900", &first, nullptr), 5);
}

TEST_F(DateWordsTest, YearsBetweenPhrases) {
    struct Case {
        const wchar_t* first;
        const wchar_t* second;
        std::optional<int> years;
    };
    // Only full years count: from 15.06.1900 to 14.06.1950 one day is missing, so the result is
    // 49. Backwards it works alike, 15.06.1950 to 16.06.1900 giving -49. Qualifiers are ignored.
    // There is no result for an empty, unreadable or future date, nor when only one side has a
    // month.
    const Case cases[] = {
        {L"15.06.1900", L"14.06.1950", 49},
        {L"15.06.1900", L"15.06.1950", 50},
        {L"1950", L"1900", -50},
        {L"15.06.1950", L"16.06.1900", -49},
        {L"about 1900", L"before 1901", 1},
        {L"", L"1900", std::nullopt},
        {L"1900", L"", std::nullopt},
        {L"13.13.1900", L"1950", std::nullopt},
        {L"1900", L"1.1.2100", std::nullopt},
        {L"05.1900", L"1900", std::nullopt},
        {L"about", L"1900", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YearsBetweenPhrases(c.first, c.second), c.years)
            << std::wstring(c.first).size() << " " << std::wstring(c.second).size();
}

// Phrases of every shape a check meets: plain date texts (read without the phrase parser) and
// all else (read by it).
std::vector<std::wstring> OddPhrases() {
    // The two texts with a null character need their length given, as the constructor would
    // otherwise stop at it. "19\0" and "00" are separate literals because "\000" would be read as
    // one single character; together they make five.
    std::vector<std::wstring> phrases = {
        L"", L" ", L"\t", L"1900", L"05.1900", L"15.06.1900", L"1.5.1900", L"0", L"00.00.0000", L".", L"..",
        L"1900.", L".1900", L"..1900", L"1.2.3.4", L"1.2.3.4.5", L"31.02.1900", L"29.02.1900", L"29.02.2000",
        L"31.04.1850", L"13.13.1900", L"15.06.2024", L"16.06.2024", L"06.2024", L"07.2024", L"2024", L"2025",
        L"99999999999", L"01.01.99999999999", L"-1900", L"+1900", L" 1900", L"1900 ", L"\t15.06.1900\n",
        L"1900-1901", L"about 1900", L"ABOUT 1900", L"About 15.06.1900", L"estimated 1900", L"calculated 05.1900",
        L"about", L"before", L"after 1800 before 1900", L"from 1800 to 1900", L"from 1900 to 1800",
        L"from 1800", L"to 1900", L"before 2025", L"before 13.13.1900", L"1800 before 1900", L"about 1800 to about 1900",
        L"after 1800 to 1900", L"between 1800 and 1900", L"(1900)", L"(in spring)", L"about (1900)", L"1700/01",
        L"12.03.1700/01", L"@#DJULIAN@ 1700", L"1700 julian", L"\u00e9t\u00e9 1900", L"um 1900 \u00e4",
        L"\uff11\uff19\uff10\uff10", L"\u0661\u0669\u0660\u0660", L"abc", L"tobefore 1900",
        std::wstring(300, L'9'), std::wstring(300, L'.'), L"1" + std::wstring(100, L'.') + L"1900",
        L"about " + std::wstring(200, L'1'), std::wstring(L"19\0" L"00", 5), std::wstring(L"\0", 1)};
    return phrases;
}

// The quick reading of plain date texts gives what the phrase parser gives, field by field,
// and every other phrase goes to the parser.
TEST_F(DateWordsTest, QuickReadingAgreesWithTheParser) {
    // ReadingDifference gives an empty text when both readings agree, and otherwise what differs.
    for (const std::wstring& phrase : OddPhrases())
        EXPECT_EQ(ReadingDifference(phrase), "") << "phrase of " << phrase.size() << ": "
                                                 << ToUtf8(phrase);

    struct Case {
        const wchar_t* phrase;
        bool plain;
    };
    // Plain means ASCII digits and dots only, and at least one character. It says nothing about
    // validity: "2025" is plain although it lies in the future, and so is "..". A blank, a sign, a
    // slash or a full-width digit sends the text to the parser.
    const Case cases[] = {{L"15.06.1900", true}, {L"1900", true},        {L"2025", true},   {L"..", true},
                          {L"", false},          {L" 1900", false},      {L"-1900", false}, {L"about 1900", false},
                          {L"1700/01", false},   {L"\uff11\uff19", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsPlainDateText(c.phrase), c.plain) << std::wstring(c.phrase).size();
}

// A list word of digits alone could occur in a plain date text: such texts go to the parser.
TEST_F(DateWordsTest, DigitWordsTurnPlainTextsToTheParser) {
    for (const wchar_t* word : {L"9", L"1.", L"00"}) {
        m_words.m_types.push_back(new CType(5, word));
        // "1." does not occur in this text, yet the text is no longer plain: the word in the list
        // alone is enough, whatever the phrase.
        EXPECT_FALSE(IsPlainDateText(L"15.06.1900.09")) << std::wstring(word).size();
        for (const std::wstring& phrase : OddPhrases())
            EXPECT_EQ(ReadingDifference(phrase), "") << std::wstring(word).size() << " " << phrase.size();
        // The list holds plain pointers, so the word is deleted before its entry goes. The check
        // that follows shows that the quick reading is back at once, without a result kept from
        // the earlier list.
        delete m_words.m_types.back();
        m_words.m_types.pop_back();
        EXPECT_TRUE(IsPlainDateText(L"15.06.1900.09"));
    }
}

TEST_F(DateWordsTest, EarliestDateText) {
    CDates& dates = m_words.m_dates;
    // Without a date to count, the current day is the answer, not an empty text.
    EXPECT_EQ(dates.GetEarliestDateText(), L"15.06.2024");

    // The state is forced last, so that it holds whatever the steps before it did to the record.
    auto add = [&dates](const wchar_t* text, int state) {
        auto* date = new CDate(1);
        date->ParseDateText(text);
        date->ForceState(state);
        dates.Add(date);
    };
    // 1.5.1900 leads first; the deleted 1850 and the empty text are passed over, 03.1899 takes the
    // lead and 1950 is too late to change it.
    add(L"1.5.1900", STATE_UNCHANGED);
    add(L"1850", STATE_DELETED);
    add(L"", STATE_NEW);
    add(L"03.1899", STATE_UNCHANGED);
    add(L"1950", STATE_UNCHANGED);
    // Deleted dates and dates without text do not count.
    EXPECT_EQ(dates.GetEarliestDateText(), L"03.1899");
    // A date that cannot be ordered against the earliest (the same year without the month) does
    // not take its place.
    add(L"1899", STATE_UNCHANGED);
    // CompareDates gives 4 for this pair and not a clear "earlier", so the date found first stays.
    EXPECT_EQ(dates.GetEarliestDateText(), L"03.1899");
}

} // namespace
