/*
 * Covers a single CDate: its identifier, its text and the numbers read from it, the separate time
 * text, the qualifiers and the record state. ParseDateText only takes in a text, while SetText,
 * SetDate and SetFromDateTime also settle validity and mark the record changed when a value is
 * taken. CopyFrom carries identifier and state along, whereas Assign takes over the content and
 * marks only some differences. The tests on DateWordsTest need the words and the fixed current day
 * of that fixture, and those on identifiers reset the shared counter first.
 */
#include "model/dates/CDate.h"
#include "tests/model/dates/DateTestWords.h"

#include <gtest/gtest.h>

namespace {

TEST(CDateTest, IdentifierCounter) {
    // The counter is shared by all dates, so without the reset the numbers would depend on what
    // ran before.
    ResetDateIDs();
    CDate a, b, c, d;
    // An identifier of -1 asks for the next free number, which is 1000 after a reset.
    a.SetID(-1);
    EXPECT_EQ(a.m_nID, 1000);
    // A given identifier above the counter raises it: after 5000 the next draw is 5001. The 10 set
    // afterwards is kept as it is and does not pull the counter back.
    b.SetID(5000);
    c.SetID(10);
    d.SetID(-1);
    EXPECT_EQ(c.m_nID, 10);
    EXPECT_EQ(d.m_nID, 5001);
    // The constructor argument 1 draws a number as SetID(-1) does, and the new date still counts
    // as unchanged. A date made without the argument has identifier 0.
    CDate drawn(1);
    EXPECT_EQ(drawn.m_nID, 5002);
    EXPECT_EQ(drawn.GetState(), STATE_UNCHANGED);
    EXPECT_EQ(CDate().m_nID, 0);
    ResetDateIDs();
    EXPECT_EQ(CDate(1).m_nID, 1000);
}

TEST(CDateTest, NewAndClearedDates) {
    CDate date;
    EXPECT_EQ(date.m_nValidity, DATE_EMPTY);
    EXPECT_EQ(date.GetTimeText(), L"00:00");
    EXPECT_TRUE(date.IsTimeEmpty());
    EXPECT_TRUE(date.IsTextEmpty());

    date.ParseDateText(L"1900");
    date.m_nDateTypeID = DATE_TYPE_ABOUT;
    // ClearValue empties the date but keeps its qualifier and state; Clear below drops the
    // qualifier as well and marks the record changed.
    date.ClearValue();
    EXPECT_EQ(date.m_nDateTypeID, DATE_TYPE_ABOUT);
    EXPECT_EQ(date.m_nYear, 0);
    EXPECT_EQ(date.GetState(), STATE_UNCHANGED);
    date.Clear();
    EXPECT_EQ(date.m_nDateTypeID, DATE_TYPE_NONE);
    EXPECT_EQ(date.GetState(), STATE_CHANGED);
}

TEST(CDateTest, CopyKeepsQualifierOfADateWithoutText) {
    CDate source;
    source.m_nID = 1234;
    source.m_nDateTypeID = DATE_TYPE_ESTIMATED;
    source.m_nDateFormatID = DATE_FORMAT_BEFORE;
    source.m_nCalendarTypeID = 2;
    // A state other than unchanged travels with the copy, so a new record remains new in its copy.
    source.ForceState(STATE_NEW);

    CDate copy;
    copy.CopyFrom(&source);
    EXPECT_EQ(copy.m_nID, 1234);
    EXPECT_EQ(copy.m_nDateTypeID, DATE_TYPE_ESTIMATED);
    EXPECT_EQ(copy.m_nDateFormatID, DATE_FORMAT_BEFORE);
    EXPECT_EQ(copy.m_nCalendarTypeID, 2);
    EXPECT_EQ(copy.m_nValidity, DATE_EMPTY);
    EXPECT_EQ(copy.GetState(), STATE_NEW);

    // An unchanged source leaves the copy's state alone.
    source.ForceState(STATE_UNCHANGED);
    CDate unchanged;
    unchanged.CopyFrom(&source);
    EXPECT_EQ(unchanged.GetState(), STATE_UNCHANGED);
}

TEST(CDateTest, CopyTakesNumbersFromTheText) {
    CDate source;
    source.ParseDateText(L"1.5.1900");
    // CopyFrom reads the numbers again from the text "1.5.1900", so the day becomes 1 and the 9
    // set here is lost.
    source.m_nDay = 9; // numbers that do not match the text give way to it
    source.m_nHour = 7;
    // The time travels as text: the copy shows " 7:30" while its hour number stays 0. Code that
    // needs the time of a copied date must not rely on m_nHour.
    source.SetTime(7, 30);
    source.m_nValidity = DATE_VALID;
    CDate copy;
    copy.CopyFrom(&source);
    EXPECT_EQ(copy.m_nDay, 1);
    EXPECT_EQ(copy.m_nMonth, 5);
    EXPECT_EQ(copy.m_nYear, 1900);
    EXPECT_EQ(copy.m_nHour, 0);
    EXPECT_EQ(copy.GetTimeText(), L" 7:30");
    EXPECT_EQ(copy.GetDateText(), L"1.5.1900");
    EXPECT_EQ(copy.m_nValidity, DATE_VALID);
}

// Most dates keep their text in the date itself, not in a block of their own: whatever the text,
// it comes back as it was given, through copies, reuse and every kind of text in turn.
TEST(CDateTest, TextsComeBackAsGiven) {
    // "07.03.1850" and "7.3.1850" give the same numbers, as do "1850" and "1850 ?" at least in
    // their year, so a text rebuilt from numbers alone could not pass. Impossible days and months,
    // a fourth part and plain letters must survive too.
    const wchar_t* texts[] = {L"07.03.1850", L"7.3.1850", L"03.1850", L"3.1850", L"1850",  L"0850",
                              L"-44",        L"0",        L"31.15.2000", L"32.01.1900", L"00.05.1900",
                              L"01.00.1900", L"1850 ?",   L"abc",        L"12.05.1900.7", L"99999999"};
    // Lives across the whole loop, so each text replaces the one before it; a shorter text must
    // leave no rest of a longer one behind.
    CDate reused;
    for (const wchar_t* text : texts) {
        CDate date;
        date.ParseDateText(text);
        EXPECT_EQ(date.GetDateText(), text);
        EXPECT_FALSE(date.IsTextEmpty()) << text;
        CDate fresh;
        fresh.ParseDateText(date.GetDateText());
        EXPECT_EQ(fresh.m_nDay, date.m_nDay) << text;
        EXPECT_EQ(fresh.m_nMonth, date.m_nMonth) << text;
        EXPECT_EQ(fresh.m_nYear, date.m_nYear) << text;
        CDate copy;
        // The target first holds a longer text, so the copy has to replace a value rather than
        // fill an empty date.
        copy.ParseDateText(L"a text longer than any of the others");
        copy.CopyFrom(&date);
        EXPECT_EQ(copy.GetDateText(), text);
        EXPECT_EQ(copy.m_nDay, date.m_nDay) << text;
        EXPECT_EQ(copy.m_nMonth, date.m_nMonth) << text;
        EXPECT_EQ(copy.m_nYear, date.m_nYear) << text;
        CDate assigned;
        assigned.Assign(date);
        EXPECT_EQ(assigned.GetDateText(), text);
        reused.ParseDateText(text);
        EXPECT_EQ(reused.GetDateText(), text);
        EXPECT_EQ(reused.GetLongText(), text);
    }
}

TEST(CDateTest, TimeTexts) {
    CDate date;
    // A new date has the time text "00:00", which counts as a text although it means no time.
    EXPECT_TRUE(date.HasTimeText());
    CDate copy;
    copy.CopyFrom(&date);
    EXPECT_EQ(copy.GetTimeText(), L"00:00");
    date.SetTimeText(L"10:30");
    copy.CopyFrom(&date);
    // Changing the source after the copy shows that the copy has a time of its own.
    date.SetTimeText(L"11:45");
    EXPECT_EQ(copy.GetTimeText(), L"10:30");
    EXPECT_FALSE(copy.IsTimeEmpty());
    // An empty time text is no time at all; the default "00:00" counts as empty but is one.
    date.SetTimeText(L"");
    EXPECT_FALSE(date.HasTimeText());
    EXPECT_TRUE(date.IsTimeEmpty());
    copy.Assign(date);
    EXPECT_FALSE(copy.HasTimeText());
    date.SetTimeText(L"00:00");
    EXPECT_TRUE(date.HasTimeText());
    EXPECT_TRUE(date.IsTimeEmpty());
    date.ClearValue();
    EXPECT_EQ(date.GetTimeText(), L"00:00");
}

TEST_F(DateWordsTest, SetDateAndTime) {
    CDate date;
    // The arguments run year, month, day, and the text is padded with zeros to 07.03.1850.
    date.SetDate(1850, 3, 7);
    EXPECT_EQ(date.GetDateText(), L"07.03.1850");
    EXPECT_EQ(date.m_nValidity, DATE_VALID);
    EXPECT_EQ(date.GetState(), STATE_CHANGED);
    // One day after the fixture's current day, 15 June 2024, so the date is refused as lying in
    // the future.
    date.SetDate(2024, 6, 16);
    EXPECT_EQ(date.m_nValidity, DATE_INVALID);

    CDate same;
    // Setting an empty date to nothing changes nothing, so the state must not move.
    same.SetDate(0, 0, 0);
    EXPECT_EQ(same.GetState(), STATE_UNCHANGED);

    // Time parts are padded with blanks, not zeros: 9 and 5 give " 9: 5". Comparisons with stored
    // times have to expect this form.
    date.SetTime(9, 5);
    EXPECT_EQ(date.GetTimeText(), L" 9: 5");
    EXPECT_FALSE(date.IsTimeEmpty());
}

TEST_F(DateWordsTest, SetFromDateTime) {
    CDate date;
    // Day 0 of this count is 30 December 1899, so day 2 is 1 January 1900, and 0.75 of 24 hours is
    // 18:00.
    date.SetFromDateTime(CChangeDate(2.75, CChangeDate::valid)); // 1 January 1900, 18:00
    EXPECT_EQ(date.GetDateText(), L"01.01.1900");
    EXPECT_EQ(date.m_nHour, 18);
    EXPECT_EQ(date.GetTimeText(), L"18: 0");
    EXPECT_EQ(date.m_nValidity, DATE_VALID);
    EXPECT_EQ(date.GetState(), STATE_CHANGED);

    CDate invalid;
    invalid.ParseDateText(L"1900");
    // A null time stamp empties the earlier 1900 without marking the record changed.
    invalid.SetFromDateTime(CChangeDate(0, CChangeDate::null));
    EXPECT_TRUE(invalid.IsTextEmpty());
    EXPECT_EQ(invalid.m_nValidity, DATE_EMPTY);
    EXPECT_EQ(invalid.GetState(), STATE_UNCHANGED);
}

TEST_F(DateWordsTest, SetText) {
    CDate date;
    date.m_nDateTypeID = DATE_TYPE_ABOUT;
    // Unlike SetDate, SetText keeps the writing it is given: "1.5.1900" is not padded.
    date.SetText(L"1.5.1900");
    EXPECT_EQ(date.GetDateText(), L"1.5.1900");
    EXPECT_EQ(date.m_nValidity, DATE_VALID);
    EXPECT_EQ(date.GetState(), STATE_CHANGED);
    EXPECT_EQ(date.m_nDateTypeID, DATE_TYPE_ABOUT);

    // Not a valid date: the value goes, qualifier and state stay.
    date.ForceState(STATE_UNCHANGED);
    // The year 2100 is in the future for the fixture. The earlier date is not kept as a fallback;
    // the record ends up empty, and its state does not tell that.
    date.SetText(L"1.5.2100");
    EXPECT_TRUE(date.IsTextEmpty());
    EXPECT_EQ(date.m_nValidity, DATE_EMPTY);
    EXPECT_EQ(date.m_nDateTypeID, DATE_TYPE_ABOUT);
    EXPECT_EQ(date.GetState(), STATE_UNCHANGED);

    // A text that differs in letters only is still a change.
    date.SetText(L"1900a");
    date.ForceState(STATE_UNCHANGED);
    date.SetText(L"1900A");
    EXPECT_EQ(date.GetDateText(), L"1900A");
    EXPECT_EQ(date.GetState(), STATE_CHANGED);

    date.SetText(L"");
    EXPECT_TRUE(date.IsTextEmpty());
    EXPECT_EQ(date.m_nValidity, DATE_EMPTY);
}

TEST(CDateTest, AssignMarksOnlyWordAndCalendarChanges) {
    CDate source;
    source.ParseDateText(L"1910");
    CDate target;
    target.ParseDateText(L"1900");
    // The year changes from 1900 to 1910, yet the state stays: a caller that needs the new value
    // saved must mark the record itself.
    target.Assign(source);
    EXPECT_EQ(target.m_nYear, 1910);
    EXPECT_EQ(target.GetState(), STATE_UNCHANGED);

    source.m_nDateTypeID = DATE_TYPE_ABOUT;
    target.Assign(source);
    EXPECT_EQ(target.m_nDateTypeID, DATE_TYPE_ABOUT);
    EXPECT_EQ(target.GetState(), STATE_CHANGED);

    CDate other;
    other.ParseDateText(L"1910");
    // With the qualifier reset and the same text 1910 on both sides, the calendar is the only
    // difference left to cause the mark.
    source.m_nDateTypeID = DATE_TYPE_NONE;
    source.m_nCalendarTypeID = 3;
    other.Assign(source);
    EXPECT_EQ(other.m_nCalendarTypeID, 3);
    EXPECT_EQ(other.GetState(), STATE_CHANGED);
}

TEST(CDateTest, ValueAndTimeComparisons) {
    CDate a, b;
    a.ParseDateText(L"1.5.1900");
    b.ParseDateText(L"01.05.1900");
    EXPECT_EQ(a.CompareValues(b), 0); // texts are not compared
    b.m_nCalendarTypeID = 2;
    EXPECT_EQ(a.CompareValues(b), 3);
    // The calendars still differ here, so the result 5 instead of 3 shows that validity is weighed
    // first.
    b.m_nValidity = DATE_INVALID;
    EXPECT_EQ(a.CompareValues(b), 5);

    a.SetTime(10, 0);
    EXPECT_EQ(a.CompareTimeText(L"10: 0"), 0);
    // Code 1 means that the date's own time is the later one, code 2 that the given time is. "11"
    // without minutes is read as an hour.
    EXPECT_EQ(a.CompareTimeText(L"09:00"), 1);
    EXPECT_EQ(a.CompareTimeText(L"11"), 2);
}

} // namespace
