/*
 * Checks the way a typed date text takes to CDate records and back. Numeric texts are split,
 * padded and parsed first; whole phrases are then broken into qualifier, relation and date text,
 * turned into one or two dates and stored in a collection. The phrase tests run on DateWordsTest,
 * which registers keyword lists numbered from 1 and fixes today at 15 June 2024; expected
 * identifiers and refused future dates rest on both. Tests on the plain DateTextsTest suite run
 * without those words.
 */
#include "model/dates/DateTexts.h"
#include "model/dates/CDate.h"
#include "model/dates/CDates.h"
#include "tests/model/dates/DateTestWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DateTextsTest, NumericTexts) {
    struct Case {
        int day, month, year;
        const wchar_t* text;
    };
    // A day needs a month to count: day 5 without one is dropped and leaves "1900", while month 5
    // without a day stays as "05.1900". Years are padded to four digits, and longer ones are not
    // cut.
    const Case cases[] = {
        {7, 3, 1850, L"07.03.1850"}, {0, 0, 0, L"0"},
        {5, 0, 1900, L"1900"},       {0, 5, 1900, L"05.1900"},
        {7, 3, 850, L"07.03.0850"},  {31, 12, 12345, L"31.12.12345"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumericDate(c.day, c.month, c.year), c.text)
            << c.day << "." << c.month << "." << c.year;

    // Text without a number becomes "0", the same text FormatNumericDate gives for an all-zero
    // date, not an empty string.
    EXPECT_EQ(NormalizeDateText(L""), L"0");
    EXPECT_EQ(NormalizeDateText(L"abc"), L"0");
    EXPECT_EQ(NormalizeDateText(L"1.5.1900"), L"01.05.1900");
    EXPECT_EQ(NormalizeDateText(L" 3 . 1900"), L"03.1900");
}

TEST(DateTextsTest, SplittingDateTexts) {
    struct Case {
        const wchar_t* text;
        int day, month, year, count;
    };
    // Parts fill from the year backwards, so "12.05" is month 12 of year 5. A fourth part is
    // ignored, words count as parts with the value 0, and a number too large for int is held at
    // 2147483647 instead of wrapping.
    const Case cases[] = {
        {L"12.05", 0, 12, 5, 2},         {L"1.2.3.4", 1, 2, 3, 3}, {L"1900", 0, 0, 1900, 1},
        {L"-5.3.+1850", -5, 3, 1850, 3}, {L"x.y.z", 0, 0, 0, 3},   {L"99999999999", 0, 0, 2147483647, 1},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that missing parts are written as 0, not left alone.
        int day = -1, month = -1, year = -1;
        EXPECT_EQ(SplitDateText(c.text, day, month, year), c.count);
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(year, c.year);
    }
}

TEST_F(DateWordsTest, ParseDateTextChecksOnlyFullDates) {
    CDate date;
    // The parse fails, yet the fields and the text stay, so refused input can still be displayed.
    EXPECT_FALSE(date.ParseDateText(L"16.06.2024")); // tomorrow
    EXPECT_EQ(date.m_nValidity, DATE_INVALID);
    EXPECT_EQ(date.m_nDay, 16);
    EXPECT_EQ(date.GetDateText(), L"16.06.2024");

    CDate partial;
    // 2030 lies ahead of today as well, but a text without a day passes, and so does July 2024.
    EXPECT_TRUE(partial.ParseDateText(L"2030"));
    EXPECT_TRUE(partial.ParseDateText(L"07.2024"));
    EXPECT_EQ(partial.m_nValidity, DATE_EMPTY); // a parse leaves the validity alone

    CDate words;
    words.m_nDateTypeID = DATE_TYPE_ABOUT;
    words.m_nDateFormatID = DATE_FORMAT_AFTER;
    words.m_nCalendarTypeID = 2;
    // Empty text succeeds and puts qualifier, relation and calendar back to their defaults. Code
    // that sets these words before parsing loses them if the text is empty.
    EXPECT_TRUE(words.ParseDateText(L""));
    EXPECT_EQ(words.m_nDateTypeID, DATE_TYPE_NONE);
    EXPECT_EQ(words.m_nDateFormatID, DATE_FORMAT_NONE);
    EXPECT_EQ(words.m_nCalendarTypeID, 1);
    EXPECT_EQ(words.GetState(), STATE_CHANGED);
}

// Identifiers are the 1-based places in the fixture's lists: qualifier 2 is "about", relation 3 is
// "to". A 1 means a half without that word; 0 in the second half means there is no second half.
struct PhraseCase {
    const wchar_t* phrase;
    bool ok;
    int qualifier1, relation1;
    const wchar_t* text1;
    int qualifier2, relation2;
    const wchar_t* text2;
};

TEST_F(DateWordsTest, ParsingPhrases) {
    // Date texts come back as typed, so "1.5.1900" is not padded. A bare "13.13.1900" is refused,
    // but with a qualifier in front the same text is passed on unchecked.
    const PhraseCase cases[] = {
        {L"1900", true, 1, 1, L"1900", 0, 0, L""},
        {L"  01.05.1900 ", true, 1, 1, L"01.05.1900", 0, 0, L""},
        {L"from 1900 to 1910", true, 1, 2, L"1900", 1, 3, L"1910"},
        {L"FROM about 1900 To estimated 1910", true, 2, 2, L"1900", 3, 3, L"1910"},
        {L"after 1.5.1900 before 1910", true, 1, 4, L"1.5.1900", 1, 5, L"1910"},
        {L"before 1900", true, 1, 5, L"1900", 0, 0, L""},
        // A phrase that starts with the word of "to" keeps that relation.
        {L"to 1900", true, 1, 3, L"1900", 0, 0, L""},
        {L"about", true, 2, 1, L"", 0, 0, L""},
        {L"calculated 12.1899", true, 4, 1, L"12.1899", 0, 0, L""},
        {L"13.13.1900", false, 1, 1, L"", 0, 0, L""},
        {L"about 13.13.1900", true, 2, 1, L"13.13.1900", 0, 0, L""},
        {L"1900 to", true, 1, 1, L"1900", 1, 3, L""},
    };
    for (const PhraseCase& c : cases) {
        int q1 = -1, r1 = -1, q2 = -1, r2 = -1;
        std::wstring t1 = L"x", t2 = L"x";
        EXPECT_EQ(ParseDatePhrase(c.phrase, q1, r1, t1, q2, r2, t2), c.ok);
        // What a refused phrase leaves in the outputs is not compared, so the other expected
        // values of such a row have no effect.
        if (!c.ok)
            continue;
        EXPECT_EQ(q1, c.qualifier1);
        EXPECT_EQ(r1, c.relation1);
        EXPECT_EQ(t1, c.text1);
        EXPECT_EQ(q2, c.qualifier2);
        EXPECT_EQ(r2, c.relation2);
        EXPECT_EQ(t2, c.text2);
    }
}

TEST_F(DateWordsTest, WordsAreFoundInsideWordsAndEmptyWordsNowhere) {
    // "about" inside "roundabout" counts; the empty words of the "none" entries match nothing.
    int q1 = 0, r1 = 0, q2 = 0, r2 = 0;
    std::wstring t1, t2;
    // Taking "about" out leaves "round", and the rest comes back in capitals. The call succeeds
    // although "ROUND 1900" is no date.
    ASSERT_TRUE(ParseDatePhrase(L"roundabout 1900", q1, r1, t1, q2, r2, t2));
    EXPECT_EQ(q1, DATE_TYPE_ABOUT);
    EXPECT_EQ(r1, DATE_FORMAT_NONE);
    EXPECT_EQ(t1, L"ROUND 1900");
}

TEST_F(DateWordsTest, PhraseToDates) {
    CDate first, second;
    // Calendar 3 is set beforehand so that the 1 below proves a reset.
    first.m_nCalendarTypeID = second.m_nCalendarTypeID = 3;
    ASSERT_TRUE(DatePhraseToDates(L"from about 1.5.1900 to 1910", &first, &second));
    EXPECT_EQ(first.m_nCalendarTypeID, 1);
    EXPECT_EQ(first.m_nDateFormatID, DATE_FORMAT_FROM);
    EXPECT_EQ(first.m_nDateTypeID, DATE_TYPE_ABOUT);
    EXPECT_EQ(first.m_nDay, 1);
    EXPECT_EQ(first.m_nMonth, 5);
    EXPECT_EQ(first.m_nYear, 1900);
    EXPECT_EQ(first.m_nValidity, DATE_VALID);
    EXPECT_EQ(second.m_nDateFormatID, DATE_FORMAT_TO);
    EXPECT_EQ(second.m_nYear, 1910);

    // A qualifier alone: an empty first date that keeps the qualifier.
    ASSERT_TRUE(DatePhraseToDates(L"estimated", &first, &second));
    // Both dates held 1900 and 1910 from the call before, so the empty texts show that old values
    // are cleared.
    EXPECT_EQ(first.m_nDateTypeID, DATE_TYPE_ESTIMATED);
    EXPECT_EQ(first.m_nValidity, DATE_EMPTY);
    EXPECT_TRUE(first.IsTextEmpty());
    EXPECT_TRUE(second.IsTextEmpty());

    // ParseDatePhrase accepts this phrase; the conversion to dates refuses it because of month 13.
    EXPECT_FALSE(DatePhraseToDates(L"about 13.13.1900", &first, &second));
    EXPECT_FALSE(DatePhraseToDates(L"13.13.1900", &first, &second));
    EXPECT_EQ(first.m_nValidity, DATE_EMPTY);

    // An invalid second date: the first is set, the second marked invalid.
    EXPECT_FALSE(DatePhraseToDates(L"from 1900 to 1.1.2100", &first, &second));
    EXPECT_EQ(first.m_nYear, 1900);
    EXPECT_EQ(second.m_nValidity, DATE_INVALID);

    // A second date with nowhere to go is refused rather than dropped.
    EXPECT_FALSE(DatePhraseToDates(L"from 1900 to 1910", &first, nullptr));
}

TEST_F(DateWordsTest, PhrasesRoundTripThroughTheirDates) {
    struct Pair {
        int q1, r1;
        const wchar_t* t1;
        int q2, r2;
        const wchar_t* t2;
        const wchar_t* phrase;
    };
    // The texts are already in normal form because GetDateText is compared with them: "1.5.1900"
    // would come back as "01.05.1900".
    const Pair pairs[] = {
        {1, 2, L"01.05.1900", 1, 3, L"1910", L"from 01.05.1900 to 1910"},
        {2, 4, L"1900", 3, 5, L"03.1910", L"after about 1900 before estimated 03.1910"},
        {4, 1, L"1899", 0, 0, L"", L"calculated 1899"},
        {1, 5, L"12.12.1850", 0, 0, L"", L"before 12.12.1850"},
        {1, 3, L"1850", 0, 0, L"", L"to 1850"},
    };
    for (const Pair& p : pairs) {
        CDate first, second;
        first.m_nDateTypeID = p.q1;
        first.m_nDateFormatID = p.r1;
        first.ParseDateText(p.t1);
        // For a lone date the second stays as constructed and adds nothing to the phrase.
        if (*p.t2) {
            second.m_nDateTypeID = p.q2;
            second.m_nDateFormatID = p.r2;
            second.ParseDateText(p.t2);
        }
        const std::wstring phrase = FormatDatePair(&first, &second);
        EXPECT_EQ(phrase, p.phrase);

        CDate back1, back2;
        ASSERT_TRUE(DatePhraseToDates(phrase, &back1, &back2)) << phrase;
        EXPECT_EQ(back1.CompareValues(first), 0) << phrase;
        EXPECT_EQ(back1.GetDateText(), p.t1);
        if (*p.t2) {
            EXPECT_EQ(back2.CompareValues(second), 0) << phrase;
            EXPECT_EQ(back2.GetDateText(), p.t2);
        } else {
            EXPECT_TRUE(back2.IsTextEmpty());
        }
    }
}

TEST_F(DateWordsTest, LongAndShortTexts) {
    CDate date;
    date.ParseDateText(L"1900");
    date.m_nDateFormatID = DATE_FORMAT_BEFORE;
    date.m_nDateTypeID = DATE_TYPE_ABOUT;
    // The relation stands before the qualifier. "before" and "about" have symbols for the short
    // text; "from" and "calculated" keep their words there.
    EXPECT_EQ(date.GetLongText(), L"before about 1900");
    EXPECT_EQ(date.GetShortText(), L"< ca. 1900");
    date.m_nDateFormatID = DATE_FORMAT_FROM;
    date.m_nDateTypeID = DATE_TYPE_CALCULATED; // no symbols: the words stay
    EXPECT_EQ(date.GetShortText(), L"from calculated 1900");

    // Identifiers without an entry give no word.
    date.m_nDateFormatID = 9;
    // The lists run from 1 to 5 and from 1 to 4, so 9 and 0 both fall outside.
    date.m_nDateTypeID = 0;
    EXPECT_EQ(date.GetLongText(), L"1900");
    EXPECT_EQ(date.GetShortText(), L"1900");

    CDate second;
    second.ParseDateText(L"1910");
    // The separating blank comes with the second half and stays even without a first date; without
    // a second date no blank trails.
    EXPECT_EQ(FormatDatePair(nullptr, &second), L" 1910");
    EXPECT_EQ(FormatDatePairShort(&second, nullptr), L"1910");
}

// Long texts take their words from the registered family and lose them here, while the symbols ">"
// and "~" need no family.
TEST(DateTextsTest, WithoutAFamilyPhrasesHaveNoWords) {
    CDate date;
    date.ParseDateText(L"1900");
    date.m_nDateFormatID = DATE_FORMAT_AFTER;
    date.m_nDateTypeID = DATE_TYPE_ESTIMATED;
    EXPECT_EQ(date.GetLongText(), L"1900");
    EXPECT_EQ(date.GetShortText(), L"> ~ 1900");
}

TEST_F(DateWordsTest, AddingDatesFromPhrases) {
    CDates& dates = m_words.m_dates;
    ResetDateIDs();
    int first = -1, second = -1;
    // After the reset identifiers start at 1000; 0 stands for "no second date".
    ASSERT_TRUE(dates.AddDatesFromPhrase(L"about 1900", first, second));
    EXPECT_EQ(first, 1000);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(dates.GetCount(), 1);

    ASSERT_TRUE(dates.AddDatesFromPhrase(L"from 1900 to 1910", first, second));
    EXPECT_EQ(first, 1001);
    EXPECT_EQ(second, 1002);
    ASSERT_EQ(dates.GetCount(), 3);
    EXPECT_EQ(dates.GetLiveByID(1002)->GetState(), STATE_NEW);
    EXPECT_EQ(dates.GetLiveByID(1002)->m_nDateFormatID, DATE_FORMAT_TO);

    // Half a phrase is never stored.
    EXPECT_FALSE(dates.AddDatesFromPhrase(L"from 1900 to 1.1.2100", first, second));
    // The call before left 1001 and 1002 here, so the zeros show that a refusal clears both
    // outputs.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(dates.GetCount(), 3);
}

TEST_F(DateWordsTest, InputHintShowsFormatAndToday) {
    const std::wstring hint = GetDateInputHint();
    const std::size_t lineBreak = hint.find(L'\n');
    ASSERT_NE(lineBreak, std::wstring::npos) << "two lines";
    const std::wstring second = hint.substr(lineBreak + 1);
    // Only the failure message narrows the wide text; the search itself runs on the wide string.
    EXPECT_NE(second.find(L"%d.%m.%Y"), std::wstring::npos) << std::string(second.begin(), second.end());
    EXPECT_NE(second.find(L"15.06.2024"), std::wstring::npos);
    EXPECT_LT(second.find(L"%d.%m.%Y"), second.find(L"15.06.2024"));
}

} // namespace
