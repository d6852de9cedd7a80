/*
 * Checks the reading and writing of GEDCOM date values from both ends: tables set texts against
 * the expected GedcomDate fields, and round trips require written text to read back as an equal
 * date. ReadGEDCOMDateValue turns a text into a GedcomDatePair with a count of dates and a mark
 * for values understood only in part, and GedcomDateTexts turns dates into text again. The last
 * test holds the quick reader of common shapes against the general reader, on values collected
 * from the test data and on generated ones, so that the two cannot drift apart.
 */
#include "gedcom/format/GedcomDates.h"
#include "gedcom/engine/GedcomDateTexts.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/GedcomCDates.h"
#include "gedcom/format/TagLines.h"

#include "model/calendar/CalendarArithmetic.h"
#include "model/dates/CDate.h"
#include "platform/core/Utf8.h"
#include "platform/db/DateTimeText.h"
#include "tests/gedcom/format/GedcomTestFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

using namespace GEDCOMParser;

namespace GEDCOMParser {
// Googletest finds PrintTo through the namespace of the printed type, so both overloads have to
// stay in GEDCOMParser; a failed comparison then shows named fields where it would otherwise show
// raw bytes. The numbers after "own" are the day, month and year in the date's own calendar.
void PrintTo(const GedcomDate& d, std::ostream* os) {
    *os << "{q" << d.qualifier << " r" << d.relation << " cal" << d.calendar << " " << d.day << "." << d.month
        << "." << d.year << " own " << d.calendarDay << "." << d.calendarMonth << "." << d.calendarYear
        << " v" << d.validity << " dual=" << testing::PrintToString(d.dualYear)
        << (d.interpreted ? " INT" : "") << " phrase=" << testing::PrintToString(d.phrase) << "}";
}
// Prints both dates whatever the count is, so a value left by mistake in the second date of a
// single-date pair shows up as well.
void PrintTo(const GedcomDatePair& pair, std::ostream* os) {
    *os << "{count " << pair.count << (pair.partial ? " partial " : " ");
    PrintTo(pair.first, os);
    *os << " ";
    PrintTo(pair.second, os);
    *os << "}";
}
} // namespace GEDCOMParser

namespace {

// Codes as the tables below use them: qualifier 1 is none, 2 ABT, 3 EST, 4 CAL; relation 1 is
// none, 2 FROM, 3 TO, 4 AFT or BET, 5 BEF or AND; calendar 1 is Gregorian, 2 Hebrew, 3 French, 4
// Julian. Validity 0 is a good date, 1 an impossible one and 2 no date at all. A year before the
// era is negative.
GedcomDate Date(int qualifier, int relation, int calendar, int day, int month, int year, int validity = 0) {
    GedcomDate date;
    date.qualifier = qualifier;
    date.relation = relation;
    date.calendar = calendar;
    date.day = day;
    date.month = month;
    date.year = year;
    date.validity = validity;
    return date;
}

// Adds the date as it was written in its own calendar. 1 TSH 5760 has 11.9.1999 in the main fields
// and 1.1.5760 here. The tables use this for Hebrew and French dates only; Gregorian and Julian
// ones are expected with these fields at their defaults.
GedcomDate WithOwn(GedcomDate date, int day, int month, int year) {
    date.calendarDay = day;
    date.calendarMonth = month;
    date.calendarYear = year;
    return date;
}

// The count is checked with EXPECT because the ASSERT macros of googletest return without a value
// and do not compile in a function that returns one. The text in the message tells which table row
// failed.
GedcomDate ReadOne(const std::wstring& text) {
    const GedcomDatePair pair = ReadGEDCOMDateValue(text);
    EXPECT_EQ(pair.count, 1) << testing::PrintToString(text);
    return pair.first;
}

// Does not look at the partial mark: a value read in part is written from what was understood, so
// INT ABT 1900 (x) comes out as INT 1900 (x).
std::wstring Write(const GedcomDatePair& pair) {
    return pair.count == 2 ? GedcomDateTexts::DateRangeToGEDCOMText(pair.first, pair.second)
                           : GedcomDateTexts::DateToGEDCOMText(pair.first);
}

} // namespace

TEST(GedcomDatesTest, ReadsTheForgivingForms) {
    struct Case {
        const wchar_t* text;
        GedcomDate date;
    };
    // The calendar comes from the escape or from the month word: 1 tsh 5760 is Hebrew without an
    // escape, while 12.03.1900, whose month is a number, has calendar 0. Hebrew and French dates
    // are converted to Gregorian fields, but Julian ones keep their own numbers, so 29 FEB 1700
    // stays 29.2.1700, a day the Gregorian calendar lacks. Where no conversion exists, as for 14
    // ADS 5785 (a second Adar in a year that has only one), the Gregorian fields are 0, validity
    // is 1 and the written numbers are kept.
    const Case cases[] = {
        {L"ABT 1900", Date(2, 1, 1, 0, 0, 1900)},
        {L"EST 1900", Date(3, 1, 1, 0, 0, 1900)},
        {L"CAL 12 MAR 1900", Date(4, 1, 1, 12, 3, 1900)},
        {L"12MAR1900", Date(1, 1, 1, 12, 3, 1900)},
        {L"12-MAR-1900", Date(1, 1, 1, 12, 3, 1900)},
        {L"12.MAR.1900", Date(1, 1, 1, 12, 3, 1900)},
        {L"12 mar 1900", Date(1, 1, 1, 12, 3, 1900)},
        {L"  12   Mar   1900 ", Date(1, 1, 1, 12, 3, 1900)},
        {L"MAR 12 1900", Date(1, 1, 1, 12, 3, 1900)},
        {L"12 1900 MAR", Date(1, 1, 1, 12, 3, 1900)},
        {L"1900 MAR", Date(1, 1, 1, 0, 3, 1900)},
        {L"12.03.1900", Date(1, 1, 0, 12, 3, 1900)},
        {L"500 B.C.", Date(1, 1, 1, 0, 0, -500)},
        {L"500 B. C.", Date(1, 1, 1, 0, 0, -500)},
        {L"500 BC", Date(1, 1, 1, 0, 0, -500)},
        {L"500 b.c.", Date(1, 1, 1, 0, 0, -500)},
        {L"500 B C", Date(1, 1, 1, 0, 0, -500)},
        {L"12 MRZ 1900", Date(1, 1, 1, 12, 3, 1900)},
        {L"1 MAI 1900", Date(1, 1, 1, 1, 5, 1900)},
        {L"3 OKT 1900", Date(1, 1, 1, 3, 10, 1900)},
        {L"24 DEZ 1900", Date(1, 1, 1, 24, 12, 1900)},
        {L"5 M\u00E4rz 1900", Date(1, 1, 1, 5, 3, 1900)},
        {L"3 Oktober 1900", Date(1, 1, 1, 3, 10, 1900)},
        // Whole words only: OCTOBER holds TO, TOLD is no range word, JULIAN no July.
        {L"OCTOBER 1900", Date(1, 1, 1, 0, 10, 1900)},
        {L"TOLD 1900", Date(1, 1, 1, 0, 0, 1900)},
        {L"AFT 1900", Date(1, 4, 1, 0, 0, 1900)},
        {L"BEF 1900", Date(1, 5, 1, 0, 0, 1900)},
        {L"FROM 1900", Date(1, 2, 1, 0, 0, 1900)},
        {L"TO 1900", Date(1, 3, 1, 0, 0, 1900)},
        {L"@#DGREGORIAN@ 1 JAN 1900", Date(1, 1, 1, 1, 1, 1900)},
        {L"@#DJULIAN@ 12 MAR 1700", Date(1, 1, 4, 12, 3, 1700)},
        {L"@#DJULIAN@12 MAR 1700", Date(1, 1, 4, 12, 3, 1700)},
        {L"@#djulian@ 29 FEB 1700", Date(1, 1, 4, 29, 2, 1700)},
        {L"@#DJULIAN@ 15 MAR 44 BC", Date(1, 1, 4, 15, 3, -44)},
        {L"@#DHEBREW@ 1 TSH 5760", WithOwn(Date(1, 1, 2, 11, 9, 1999), 1, 1, 5760)},
        {L"1 tsh 5760", WithOwn(Date(1, 1, 2, 11, 9, 1999), 1, 1, 5760)},
        {L"@#DFRENCH R@ 9 THER 2", WithOwn(Date(1, 1, 3, 27, 7, 1794), 9, 11, 2)},
        {L"1 VEND 1", WithOwn(Date(1, 1, 3, 22, 9, 1792), 1, 1, 1)},
        {L"@#DFRENCH R@ 1 PLUV 2", WithOwn(Date(1, 1, 3, 20, 1, 1794), 1, 5, 2)},
        // Partial dates keep their precision: the Gregorian month or year in which they begin.
        {L"@#DHEBREW@ TSH 5760", WithOwn(Date(1, 1, 2, 0, 9, 1999), 0, 1, 5760)},
        {L"@#DHEBREW@ 5760", WithOwn(Date(1, 1, 2, 0, 0, 1999), 0, 0, 5760)},
        {L"ABT @#DFRENCH R@ BRUM 8", WithOwn(Date(2, 1, 3, 0, 10, 1799), 0, 2, 8)},
        {L"31 FEB 1900", Date(1, 1, 1, 31, 2, 1900, 1)},
        {L"@#DHEBREW@ 14 ADS 5785", WithOwn(Date(1, 1, 2, 0, 0, 0, 1), 14, 7, 5785)},
        {L"@#DFRENCH R@ 1 VEND 20", WithOwn(Date(1, 1, 3, 0, 0, 0, 1), 1, 1, 20)},
        {L"ABT", Date(2, 1, 1, 0, 0, 0, 2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadOne(c.text), c.date) << testing::PrintToString(std::wstring(c.text));
}

TEST(GedcomDatesTest, ReadsDualYearsPhrasesRangesAndUnknownCalendars) {
    // The later of the two years counts: JAN 1699/00 is January 1700. The digits after the slash
    // are kept as text, since the number 0 could not tell 00 from 0.
    GedcomDate dual = Date(1, 1, 1, 0, 1, 1700);
    dual.dualYear = L"00";
    EXPECT_EQ(ReadOne(L"JAN 1699/00"), dual);
    GedcomDate julianDual = Date(1, 1, 4, 11, 2, 1732);
    julianDual.dualYear = L"32";
    EXPECT_EQ(ReadOne(L"@#DJULIAN@ 11 FEB 1731/32"), julianDual);
    // Not a dual year: the slash separates.
    EXPECT_EQ(ReadOne(L"1900/03/12").dualYear, L"");
    EXPECT_EQ(ReadOne(L"1900/03/12").validity, GEDCOM_DATE_INVALID);
    // Two full years: a dual year when the second follows the first, else the first with the
    // value kept as phrase.
    GedcomDate fullDual = Date(1, 1, 1, 0, 0, 1381);
    // The second year is cut to its last two digits, so 1380/1381 is later written as 1380/81.
    fullDual.dualYear = L"81";
    EXPECT_EQ(ReadOne(L"1380/1381"), fullDual);
    GedcomDate either = Date(1, 1, 1, 0, 0, 1056);
    either.interpreted = true;
    either.phrase = L"1056/1060";
    EXPECT_EQ(ReadOne(L"1056/1060"), either);

    GedcomDate interpreted = Date(1, 1, 1, 0, 0, 1900);
    interpreted.interpreted = true;
    interpreted.phrase = L"about (then)";
    // The phrase runs to the last closing bracket, so brackets inside it remain part of the text.
    EXPECT_EQ(ReadOne(L"INT 1900 (about (then))"), interpreted);
    GedcomDate phrase = Date(1, 1, 1, 0, 0, 0, 2);
    phrase.phrase = L"Sunday after Easter";
    // A phrase in brackets counts as one date even though it has no day, month or year. The same
    // goes for a value with an unknown calendar escape, whose whole text becomes the phrase. A
    // bare word such as "unknown" counts as none.
    EXPECT_EQ(ReadOne(L"(Sunday after Easter)"), phrase);
    EXPECT_EQ(ReadOne(L"@#DROMAN@ 12 AD 5").phrase, L"@#DROMAN@ 12 AD 5");
    EXPECT_EQ(ReadGEDCOMDateValue(L"unknown").count, 0);
    EXPECT_EQ(ReadGEDCOMDateValue(L"").count, 0);

    GedcomDatePair range = ReadGEDCOMDateValue(L"BET ABT 1900 AND 1910");
    EXPECT_EQ(range.count, 2);
    // BET and AND give the same relations as AFT and BEF, 4 and 5. A qualifier belongs to its own
    // side only: ABT makes the first date 2 and leaves the second at 1.
    EXPECT_EQ(range.first, Date(2, 4, 1, 0, 0, 1900));
    EXPECT_EQ(range.second, Date(1, 5, 1, 0, 0, 1910));
    range = ReadGEDCOMDateValue(L"from @#DJULIAN@ 1700 to 12 mar 1710");
    EXPECT_EQ(range.count, 2);
    EXPECT_EQ(range.first, Date(1, 2, 4, 0, 0, 1700));
    // The Julian escape of the first date does not carry over; the second has none and is
    // Gregorian.
    EXPECT_EQ(range.second, Date(1, 3, 1, 12, 3, 1710));
}

// A value reads whole only where every word and sign of it has its place in the date grammar, in
// the forms the reading forgives (case, run-together words, punctuation between words, other
// spellings of months and of B.C.); a word or sign it does not know, a word out of its place or a
// month given as a number leaves it read in part.
TEST(GedcomDatesTest, AValueReadsWholeOnlyWhereTheGrammarTakesEveryWordAndSign) {
    // Whole speaks of the words and not of the day they name: 31 FEB 1900 and 32 MAY 1850 are
    // impossible dates, yet every word has its place.
    for (const wchar_t* text : {L"12 MAR 1900",
                                L"12 mar 1900",
                                L"12MAR1900",
                                L"12-MAR-1900",
                                L"12/MAR/1900",
                                L"Abt. 3 Mar. 1850",
                                L"MAR 12, 1900",
                                L"12 1900 MAR",
                                L"1900 MAR",
                                L"JAN 1",
                                L"12 Oktober 1900",
                                L"AFT ABT 1900",
                                L"ABT BEF 1900",
                                L"TO 1900",
                                L"FROM 1900",
                                L"FROM 1900 TO 1910",
                                L"BET ABT 1900 AND 1910",
                                L"500 B.C.",
                                L"500 B C",
                                L"-500",
                                L"ABT -500",
                                L"1699/00",
                                L"1708/9",
                                L"@#DHEBREW@ 1 TSH 5760",
                                L"1 tsh 5760",
                                L"@#DJULIAN@ 11 FEB 1731/32",
                                L"INT 1900 (about then)",
                                L"int 1900 (x)",
                                L"(Sunday after Easter)",
                                L"INT 1900 (a (b) c)",
                                L"31 FEB 1900",
                                L"32 MAY 1850"})
        EXPECT_FALSE(ReadGEDCOMDateValue(text).partial) << testing::PrintToString(std::wstring(text));
    // Several rows are near twins of rows above and mark where forgiveness ends. 12-MAR-1900 is
    // whole, but with blanks around the hyphens it is not; a minus is taken before the year in
    // -500, but not before the day in -12MAR1900. INT needs its phrase and BET its AND, and a
    // Gregorian month does not fit under a Hebrew escape.
    for (const wchar_t* text : {L"Unknown",
                                L"1851?",
                                L"~1850",
                                L"<1900",
                                L"1851-",
                                L"c.1850",
                                L"circa 1850",
                                L"ABT 1860 (or so)",
                                L"(x) 1900",
                                L"12 MAY 1850 (x",
                                L"BETWEEN 1900 AND 1910",
                                L"BEFORE 1900",
                                L"12 Janvier 1900",
                                L"WFT Est. 1820-1850",
                                L"1820-1850",
                                L"12/03/1870",
                                L"12.03.1900",
                                L"12 1900",
                                L"1 JAN",
                                L"AND 1910",
                                L"BET 1900",
                                L"1900 AND 1910",
                                L"INT 1900",
                                L"INT ABT 1900 (x)",
                                L"ABT",
                                L"1056/1060",
                                L"0 MAR 1850",
                                L"@#DROMAN@ 12 AD 5",
                                L"@#DHEBREW@ 12 MAR 1900",
                                L"-12MAR1900",
                                L"12 - MAR - 1900"})
        EXPECT_TRUE(ReadGEDCOMDateValue(text).partial) << testing::PrintToString(std::wstring(text));
    // A minus before the digits of a year, as the program's older files write years before the era.
    EXPECT_EQ(ReadOne(L"-500"), Date(1, 1, 1, 0, 0, -500));
    EXPECT_EQ(ReadOne(L"ABT -44"), Date(2, 1, 1, 0, 0, -44));
    // A phrase with words of its own gives its interpreted date no qualifier.
    EXPECT_EQ(ReadOne(L"INT 1900 (ABT 1900)").qualifier, 2);
    // The words "or so" keep the phrase from being a date in itself, so its ABT is not passed on;
    // without them the qualifier is 2.
    EXPECT_EQ(ReadOne(L"INT 1900 (ABT 1900 or so)").qualifier, 1);
}

// What a value read in part still gives: the date its date words make by themselves, never a
// relation, qualifier or month made of a word or number out of its place.
TEST(GedcomDatesTest, AValueReadInPartGivesTheDateOfItsDateWordsAlone) {
    struct Case {
        const wchar_t* text;
        // The result expected of ReadDateOfWords. Where it is false, the loop does not look at the
        // date, so nothing is promised about its contents after a refusal.
        bool read;
        GedcomDate date;
    };
    const Case cases[] = {
        {L"12 Janvier 1900", true, Date(1, 1, 1, 0, 0, 1900)},
        {L"BEFORE 12 MAR 1900", true, Date(1, 1, 1, 12, 3, 1900)},
        {L"ABT 1860 (or so)", true, Date(1, 1, 1, 0, 0, 1860)},
        {L"12/03/1870", true, Date(1, 1, 1, 0, 0, 1870)},
        {L"1900-03-12", true, Date(1, 1, 1, 0, 0, 1900)},
        {L"1851?", true, Date(1, 1, 1, 0, 0, 1851)},
        {L"31 484", true, Date(1, 1, 1, 0, 0, 484)},
        {L"~500 B.C.", true, Date(1, 1, 1, 0, 0, -500)},
        {L"@#DHEBREW@ 12 ?? 5760", true, WithOwn(Date(1, 1, 2, 0, 0, 1999), 0, 0, 5760)},
        {L"BETWEEN 1900 AND 1910", false, {}},
        {L"1820-1850", false, {}},
        {L"Unknown", false, {}},
        {L"1 JAN", false, {}},
        {L"18??", false, {}},
        {L"ABT 85?", false, {}},
        {L"@#DHEBREW@ 1 TSH 10000", false, {}},
        {L"@#DROMAN@ 12 AD 5", false, {}},
    };
    for (const Case& c : cases) {
        GedcomDate date;
        EXPECT_EQ(ReadDateOfWords(c.text, date), c.read) << testing::PrintToString(std::wstring(c.text));
        if (c.read) {
            EXPECT_EQ(date, c.date) << testing::PrintToString(std::wstring(c.text));
        }
    }
}

TEST(GedcomDatesTest, WritesCalendarEscapesAndBC) {
    struct Case {
        const wchar_t* read;
        const wchar_t* written;
    };
    // The written form is one fixed spelling, whatever was read: capitals, day before month, B.C.
    // with points, and an escape even where only the month word showed the calendar. 1103/1105
    // becomes INT 1103 (1103/1105), since the years do not follow each other, but with ABT in
    // front the qualifier is written and the phrase is left out.
    const Case cases[] = {
        {L"ABT 1900", L"ABT 1900"},
        {L"12mar1900", L"12 MAR 1900"},
        {L"1900 MAR", L"MAR 1900"},
        {L"500 BC", L"500 B.C."},
        {L"12 MAR 500 BC", L"12 MAR 500 B.C."},
        {L"@#DJULIAN@ 12 MAR 1700", L"@#DJULIAN@ 12 MAR 1700"},
        {L"@#DHEBREW@ 1 TSH 5760", L"@#DHEBREW@ 1 TSH 5760"},
        {L"1 TSH 5760", L"@#DHEBREW@ 1 TSH 5760"},
        {L"@#DHEBREW@ TSH 5760", L"@#DHEBREW@ TSH 5760"},
        {L"@#DFRENCH R@ 9 THER 2", L"@#DFRENCH R@ 9 THER 2"},
        {L"@#DFRENCH R@ 3", L"@#DFRENCH R@ 3"},
        {L"JAN 1699/00", L"JAN 1699/00"},
        {L"INT 1900 (about then)", L"INT 1900 (about then)"},
        {L"(unknown date)", L"(unknown date)"},
        {L"AFT 12 MAR 1900", L"AFT 12 MAR 1900"},
        {L"BEF ABT 1900", L"BEF ABT 1900"},
        {L"FROM 1900 TO 1910", L"FROM 1900 TO 1910"},
        {L"BET 12 MAR 1900 AND 1910", L"BET 12 MAR 1900 AND 1910"},
        {L"BET @#DHEBREW@ 5760 AND @#DHEBREW@ 5761", L"BET @#DHEBREW@ 5760 AND @#DHEBREW@ 5761"},
        {L"12.03.1900", L"12 MAR 1900"},
        {L"1380/1381", L"1380/81"},
        {L"1103/1105", L"INT 1103 (1103/1105)"},
        {L"ABT 1103/1105", L"ABT 1103"},
        {L"INT ABT 1900 (x)", L"INT 1900 (x)"},
        {L"1999/00", L"1999/00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Write(ReadGEDCOMDateValue(c.read)), c.written)
            << testing::PrintToString(std::wstring(c.read));

    // A stored Gregorian date is converted into its calendar; only a whole day can be.
    EXPECT_EQ(GedcomDateTexts::DateToGEDCOMText(Date(1, 1, 2, 11, 9, 1999)), L"@#DHEBREW@ 1 TSH 5760");
    // These dates carry no numbers of their own calendar, so the writer has to compute them: 27
    // July 1794 becomes 9 THER 2.
    EXPECT_EQ(GedcomDateTexts::DateToGEDCOMText(Date(1, 1, 3, 27, 7, 1794)), L"@#DFRENCH R@ 9 THER 2");
    // September 1999 covers parts of two Hebrew months, so a month alone has no single counterpart
    // and is written as Gregorian, without an escape.
    EXPECT_EQ(GedcomDateTexts::DateToGEDCOMText(Date(1, 1, 2, 0, 9, 1999)), L"SEP 1999");
    // 1 January 1900 lies after the years of the French calendar, so the Gregorian form is used
    // here too.
    EXPECT_EQ(GedcomDateTexts::DateToGEDCOMText(Date(1, 1, 3, 1, 1, 1900)), L"1 JAN 1900");
    // Without a date and without a phrase nothing is written, not even the qualifier ABT.
    EXPECT_EQ(GedcomDateTexts::DateToGEDCOMText(Date(2, 1, 1, 0, 0, 0, 2)), L"");
    // A day without a month cannot be expressed, so 12.0.1900 keeps only its year.
    EXPECT_EQ(FormatGEDCOMDate(Date(1, 1, 1, 12, 0, 1900), 1), L"1900");

    GedcomDate timed = Date(1, 1, 1, 1, 1, 1900);
    // Midnight stands for "no time given", so a time of 00:00 is written as nothing, just like an
    // empty one.
    timed.time = L"00:00";
    EXPECT_EQ(GedcomDateTexts::GetDateTimeText(timed), L"");
    timed.time = L"14:30";
    EXPECT_EQ(GedcomDateTexts::GetDateTimeText(timed), L"14:30");
    timed.time.clear();
    EXPECT_EQ(GedcomDateTexts::GetDateTimeText(timed), L"");

    EXPECT_EQ(GregorianMonthToGEDCOM(13), L"");
    // Month 13 exists in the Hebrew numbering and, as the extra days at the end of the year, in
    // the French one; for the Gregorian calendar it is out of range and gives an empty text.
    EXPECT_EQ(HebrewMonthToGEDCOM(13), L"ELL");
    EXPECT_EQ(FrenchMonthToGEDCOM(13), L"COMP");
    EXPECT_EQ(FrenchMonthToGEDCOM(0), L"");
}

// parse(format(d)) == d for every kind of date the reader makes.
TEST(GedcomDatesTest, ParseOfFormatGivesTheDateBack) {
    // The list includes the edges of each calendar: 6 COMP 3 exists only in a French leap year,
    // while 5 COMP 2 ends a common one; 14 ADS 5784 needs a Hebrew leap year, and ADR 5785 stands
    // in a common year.
    const wchar_t* texts[] = {L"1900",
                              L"MAR 1900",
                              L"12 MAR 1900",
                              L"ABT 1900",
                              L"CAL 5 JAN 2000",
                              L"EST MAR 1850",
                              L"AFT 1900",
                              L"BEF 12 DEC 1800",
                              L"500 B.C.",
                              L"3 JUN 44 B.C.",
                              L"JAN 1699/00",
                              L"8 JAN 1699/00",
                              L"INT 1900 (so)",
                              L"(no idea)",
                              L"@#DJULIAN@ 1 MAR 1700",
                              L"@#DJULIAN@ 29 FEB 1700",
                              L"@#DJULIAN@ 23 SEP 63 B.C.",
                              L"@#DJULIAN@ 11 FEB 1731/32",
                              L"@#DHEBREW@ 1 TSH 5760",
                              L"@#DHEBREW@ 14 ADS 5784",
                              L"@#DHEBREW@ 29 ELL 5784",
                              L"@#DHEBREW@ ADR 5785",
                              L"@#DHEBREW@ 4800",
                              L"@#DHEBREW@ 20 TVT 4965",
                              L"@#DFRENCH R@ 1 VEND 1",
                              L"@#DFRENCH R@ 6 COMP 3",
                              L"@#DFRENCH R@ 5 COMP 2",
                              L"@#DFRENCH R@ FLOR 12",
                              L"@#DFRENCH R@ 14",
                              L"ABT @#DHEBREW@ 5 NSN 5700",
                              L"FROM 1900 TO 1910",
                              L"BET JAN 1699/00 AND FEB 1699/00",
                              L"FROM @#DJULIAN@ 1 JAN 1700 TO @#DFRENCH R@ 1 VEND 1"};
    for (const wchar_t* text : texts) {
        const GedcomDatePair read = ReadGEDCOMDateValue(text);
        // Without this check a text that no longer reads at all could pass, because two empty
        // pairs may well compare equal.
        ASSERT_GT(read.count, 0) << testing::PrintToString(std::wstring(text));
        EXPECT_NE(read.first.validity, GEDCOM_DATE_INVALID) << testing::PrintToString(std::wstring(text));
        const std::wstring written = Write(read);
        // The two readings are compared and not the two texts, so the writer may choose another
        // spelling as long as the date stays the same.
        EXPECT_EQ(ReadGEDCOMDateValue(written), read)
            << testing::PrintToString(std::wstring(text)) << " written " << testing::PrintToString(written);
    }
}

TEST(GedcomDatesTest, EveryDayRoundTripsThroughTheHebrewAndFrenchCalendars) {
    struct Span {
        int calendar;
        int firstYear;
        int lastYear;
    };
    // Hebrew: two and a half cycles of 19 years; French: the years I to XIV.
    for (const Span span :
         {Span{GEDCOM_CALENDAR_HEBREW, 1990, 2040}, Span{GEDCOM_CALENDAR_FRENCH, 1793, 1805}}) {
        // Failures are counted and reported once for each calendar. The Hebrew span alone has more
        // than 18,000 days, and a broken conversion would otherwise print a message for each of
        // them.
        int failures = 0;
        for (int year = span.firstYear; year <= span.lastYear; ++year)
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= GregorianMonthLength(month, year); ++day) {
                    // The date starts with Gregorian fields only, so the writer converts it and
                    // the reader converts it back. The last part of the check writes the read date
                    // again, this time with the numbers of its own calendar filled in, and must
                    // arrive at the same text.
                    const std::wstring text =
                        GedcomDateTexts::DateToGEDCOMText(Date(1, 1, span.calendar, day, month, year));
                    const GedcomDate read = ReadOne(text);
                    if (read.day != day || read.month != month || read.year != year ||
                        read.calendar != span.calendar || GedcomDateTexts::DateToGEDCOMText(read) != text)
                        ++failures;
                }
        EXPECT_EQ(failures, 0) << "calendar " << span.calendar;
    }
}

TEST(GedcomDatesTest, ChangeDates) {
    const CChangeDate date = ParseGEDCOMDate(L"5 MAR 2011");
    double expected = 0;
    // The expected day count comes from the database's text form and not from the GEDCOM reader,
    // so both would have to be wrong in the same way for an error to go unseen.
    ASSERT_TRUE(DateTimeTextToDayCount("2011-03-05", expected));
    EXPECT_EQ(date, CChangeDate(expected, CChangeDate::valid));
    EXPECT_EQ(OleDateToGEDCOMDate(date), L"5 MAR 2011");
    // Empty text is not an error: it gives the valid day count 0, whereas text that cannot be read
    // gives the status invalid.
    EXPECT_EQ(ParseGEDCOMDate(L""), CChangeDate(0, CChangeDate::valid));
    // A change date is a mere day count and has no calendar, so a Hebrew date comes back as its
    // Gregorian day.
    EXPECT_EQ(OleDateToGEDCOMDate(ParseGEDCOMDate(L"@#DHEBREW@ 1 TSH 5760")), L"11 SEP 1999");
    // A change date needs a whole, existing day: a month or year alone is invalid, though the same
    // text is a good date value elsewhere. 5 MAR 99 is refused as well.
    for (const wchar_t* text :
         {L"MAR 2011", L"2011", L"500 B.C.", L"31 FEB 2011", L"1 FOO 2011", L"5 MAR 99"})
        EXPECT_EQ(ParseGEDCOMDate(text).m_status, CChangeDate::invalid)
            << testing::PrintToString(std::wstring(text));
    EXPECT_EQ(OleDateToGEDCOMDate(CChangeDate()), L"");
    EXPECT_EQ(OleDateToGEDCOMDate(ParseGEDCOMDate(L"31 FEB 2011")), L"");
}

TEST(GedcomDatesTest, TokenHelpers) {
    EXPECT_EQ(NormalizeGEDCOMDateText(L"12/MAR/1900"), L"12 MAR 1900");
    EXPECT_EQ(NormalizeGEDCOMDateText(L"500 B.C."), L"500 B.C.");
    // The blank inside the escape is removed and blanks are put around it, so that splitting at
    // blanks leaves the escape as one token.
    EXPECT_EQ(NormalizeGEDCOMDateText(L"@#DFRENCH R@ 1"), L" @#DFRENCHR@  1");
    EXPECT_EQ(SeparateDigitsAndLetters(L"12MAR1900"), L"12 MAR 1900");
    std::vector<std::wstring> tokens;
    TokenizeText(tokens, L"  a b  c ", L" ");
    EXPECT_EQ(tokens, (std::vector<std::wstring>{L"a", L"b", L"c"}));
    // The separate letters b and c are joined to the single token B.C., so later steps have one
    // spelling to deal with.
    EXPECT_EQ(PrepareDateTokens(L"abt 12 mar 1900 b c"),
              (std::vector<std::wstring>{L"ABT", L"12", L"MAR", L"1900", L"B.C."}));
    // Only whole words are recognised: the JUL inside DJULIAN must not turn into a month.
    EXPECT_EQ(TokenizeDateWord(L"DJULIAN"), L"");
    EXPECT_EQ(TokenizeDateWord(L"TO"), L"TO");
    EXPECT_TRUE(IsDateRange(L"FROM 1900 TO 1910"));
    EXPECT_FALSE(IsDateRange(L"FROM 1900 OCTOBER"));
    // The order of the two range words does not matter, but each must stand apart between blanks.
    // BETAND therefore does not count, and neither does an AND that follows a tab, which is why
    // the text has to be normalized before this question is asked.
    EXPECT_TRUE(IsDateRange(L"  AND 1910  BET 1900 "));
    EXPECT_FALSE(IsDateRange(L"BETAND 1900"));
    EXPECT_FALSE(IsDateRange(L"BET 1900\tAND 1910"));
    EXPECT_FALSE(IsDateRange(L""));
    EXPECT_EQ(CalendarOfMonthWord(L"VEND"), 3);
    EXPECT_EQ(CalendarOfMonthWord(L"12"), 0);
    EXPECT_EQ(MonthNumberOfWord(L"ADS"), 7);
    // A number passes for the month of the same value but names no calendar, hence 0 two lines
    // above; a word that is no month gives -1.
    EXPECT_EQ(MonthNumberOfWord(L"12"), 12);
    EXPECT_EQ(MonthNumberOfWord(L"ABT"), -1);
    std::vector<std::wstring> first;
    std::vector<std::wstring> second;
    SplitRangeTokens({L"BET", L"1900", L"AND", L"1910"}, first, second);
    EXPECT_EQ(first, (std::vector<std::wstring>{L"BET", L"1900"}));
    EXPECT_EQ(second, (std::vector<std::wstring>{L"AND", L"1910"}));
    // Odd but recognisable values, so that the check after the failed call proves that empty
    // tokens leave the caller's date as it was.
    GedcomDate untouched = Date(2, 2, 2, 2, 2, 2);
    EXPECT_FALSE(GEDCOMTokensToDate({}, untouched));
    EXPECT_EQ(untouched, Date(2, 2, 2, 2, 2, 2));
}

TEST(GedcomDatesTest, CorpusDatesReadAndWriteBack) {
    int dates = 0;
    for (const char* name : {"calendar-dates.ged", "date-dual-years.ged", "TGC551LF.ged", "royal92.ged"}) {
        GEDCOMRecordList records;
        ASSERT_GT(ReadGEDCOMLines(GedcomTestFile(name).wstring(), CP_UTF8, records, nullptr), 0) << name;
        // Walks the record trees with a stack of its own instead of recursion. The pointers are
        // borrowed from records, which lives longer than the stack.
        std::vector<const GEDCOMLineNode*> stack;
        for (const auto& record : records)
            stack.push_back(record.get());
        while (!stack.empty()) {
            const GEDCOMLineNode* node = stack.back();
            stack.pop_back();
            // The children are pushed before the tag is tested; otherwise the continue below would
            // cut off everything under a line that is not a DATE.
            for (const auto& child : node->Children())
                stack.push_back(child.get());
            if (node->Line().GetTag() != L"DATE")
                continue;
            ++dates;
            const GedcomDatePair read = ReadGEDCOMDateValue(node->Line().GetValue());
            if (read.partial) {
                // What the values cannot hold the import keeps as the date's text ("20 JUL").
                const ImportedDates imported = ReadImportDates(node->Line().GetValue());
                ASSERT_TRUE(imported.first);
                EXPECT_NE(imported.first->GetOriginalText(), L"") << node->Line().GetValue();
                continue;
            }
            const std::wstring written = Write(read);
            EXPECT_EQ(ReadGEDCOMDateValue(written), read)
                << name << ": " << testing::PrintToString(node->Line().GetValue()) << " written "
                << testing::PrintToString(written);
        }
    }
    // Guards against passing without work: if the files were read but no DATE lines were found,
    // the loop above would check nothing.
    EXPECT_GT(dates, 1000);
}

namespace {

// The value of every DATE line of the GEDCOM files under the folder, each as the UTF-8 reading
// and as the one-byte reading of its bytes.
void CollectDateValues(const std::filesystem::path& folder, std::set<std::wstring>& values, int& lines) {
    // A missing folder adds nothing and raises no error here; the caller notices it by the number
    // of lines.
    if (!std::filesystem::is_directory(folder))
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!entry.is_regular_file() || extension != ".ged")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        while (start < bytes.size()) {
            // Either sign ends a line. In a CR LF pair the LF then ends an empty line, which has
            // no level and is skipped below.
            std::size_t end = bytes.find_first_of("\r\n", start);
            if (end == std::string::npos)
                end = bytes.size();
            const std::string_view line = std::string_view(bytes).substr(start, end - start);
            start = end + 1;
            // level, blanks, DATE, and the value after one blank
            const std::size_t level = line.find_first_not_of(" \t");
            if (level == std::string_view::npos || line[level] < '0' || line[level] > '9')
                continue;
            // In "2 DATE 12 MAR 1850" the level is at 0, the tag at 2 and the value at 2 + 5 = 7.
            // The sign after the four letters must be a blank, so that a longer tag beginning with
            // DATE is not taken.
            const std::size_t tag = line.find_first_not_of("0123456789 \t", level);
            if (tag == std::string_view::npos || line.substr(tag, 4) != "DATE" ||
                (line.size() > tag + 4 && line[tag + 4] != ' '))
                continue;
            // A bare "2 DATE" has 6 signs, and substr would throw for the start 7; the smaller of
            // the two gives an empty value instead.
            const std::string_view value = line.substr(std::min(line.size(), tag + 5));
            // Counts lines and not different values: the set keeps equal texts once, and plain
            // ASCII gives the same text in both readings.
            ++lines;
            values.insert(FromUtf8(value));
            values.insert(std::wstring(value.begin(), value.end()));
        }
    }
}

// Changes A to Z only and asks no locale, so the generated texts are the same on every machine.
std::wstring LowerAscii(std::wstring text) {
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c + 32);
    return text;
}

} // namespace

// The quick reading of the common shapes gives exactly what the general reading gives, DATE
// values and change dates alike, for every date of the test files and the corpus, for the shapes
// put together word by word, and for the odd values around them; and the common shapes do take
// the quick way.
TEST(GedcomDatesTest, QuickReadingOfCommonShapesEqualsTheGeneralReading) {
    std::set<std::wstring> values;
    int lines = 0;
    CollectDateValues(TestDataPath(""), values, lines);
    EXPECT_GT(lines, 4000);

    // Mixes good dates with ones at or past a limit: 29 February in leap and common years, day 0
    // and 32, year 0, leading zeros, numbers with a digit too many and words out of order.
    const std::wstring dates[] = {L"1850",        L"MAR 1850",   L"12 MAR 1850", L"1 JAN 1",    L"31 DEC 9999",
                                  L"29 FEB 1900", L"29 FEB 2000", L"29 FEB 1700", L"31 APR 1850", L"32 MAY 1850",
                                  L"0 MAR 1850",  L"00 JAN 0",   L"MAR 0",       L"0",          L"0000",
                                  L"0012",        L"99999",      L"123 MAR 1850", L"12 MAR",     L"MAR",
                                  L"12 1850",     L"1850 MAR",   L"MAR 12 1850", L"12 MAR 1850 1851",
                                  L"1 JAN 100",   L"31 DEC 99",  L"12 MAR 2011"};
    const std::wstring leads[] = {L"", L"ABT ", L"EST ", L"CAL ", L"BEF ", L"AFT ", L"FROM ",
                                  L"TO ", L"BET ", L"AND ", L"INT ", L"ABT BEF "};
    // 12 leads with 27 dates make 324 beginnings. Each goes in as it is, in small letters, and
    // with 3 links times 5 endings, which is 17 texts each and 5508 insertions in all, a few of
    // them equal. Many make no sense, such as BET with TO, and that is intended: both readers must
    // agree on those too.
    for (const std::wstring& lead : leads)
        for (const std::wstring& date : dates) {
            values.insert(lead + date);
            values.insert(LowerAscii(lead + date));
            for (const wchar_t* link : {L" AND ", L" TO ", L" TO ABT "})
                for (const wchar_t* other : {L"1860", L"DEC 1860", L"31 DEC 1860", L"", L"1 FOO 1860"})
                    values.insert(lead + date + link + other);
        }
    for (const wchar_t* odd : {
             L"1708/9", L"ABT 1604/5", L"JAN 1699/00", L"1380/1381", L"28 SPE 1611", L"31 484",
             L"@#DJULIAN@ 12 MAR 1700", L"@#DFRENCH R@ 9 THER 2", L"@#DHEBREW@ 1 TSH 5760",
             L"@#DROMAN@ 12 AD 5", L"500 B.C.", L"500 BC", L"500 B C", L"12 MAR 500 BC",
             L"INT 1900 (about then)", L"INT ABT 1900 (abt 1900)", L"(Sunday after Easter)", L"(1850)",
             L"12 mar 1850", L"Abt 1850", L"bet 1850 and 1860", L"from 1850 to 1860", L"fRoM 1850",
             L"  12   MAR   1850  ", L"ABT    1850", L"12\tMAR\t1850", L"\t1850", L"1850\t", L"12 MAR 1850 ",
             L" ", L"", L"\u00A01850", L"12 M\u00C4R 1850", L"12 M\u00E4rz 1850", L"12 \u041C\u0410\u0420 1850",
             L"1850\u00A0", L"12 MAY 1850 (x", L"12MAR1850", L"12-MAR-1850", L"12.03.1850", L"12/MAR/1850",
             L"BET 1850", L"AND 1860", L"FROM 1850 TO", L"TO 1850 FROM 1840", L"BET 1850 AND 1860 AND 1870",
             L"FROM FROM 1850", L"BEF AFT 1850", L"JUNE 1850", L"SEPT 1850", L"12 MARCH 1850", L"OCTOBER 1850",
             L"12 B 1850", L"B.C.", L"1850 B", L"TOLD 1850", L"12 1 1850", L"1 2 3", L"2147483648",
             L"12 MAR 99999999999999999999", L"1 1", L"A", L"1", L"ABT", L"BET AND", L"FROM TO"})
        values.insert(odd);
    // Extreme lengths: a number of 5000 digits that fits no integer type, 4000 leading blanks, and
    // below a value of 900 words.
    values.insert(L"BET 1 JAN 1850 AND " + std::wstring(5000, L'9'));
    values.insert(std::wstring(4000, L' ') + L"12 MAR 1850");
    std::wstring manyWords;
    for (int i = 0; i < 300; ++i)
        manyWords += L"12 MAR 1850 ";
    values.insert(manyWords);

    int quick = 0;
    for (const std::wstring& text : values) {
        const GedcomDatePair general = ReadGEDCOMDateValueFully(text);
        GedcomDatePair common;
        // The quick reader may decline any text by returning false, so its result is compared only
        // when it accepts.
        if (ReadCommonGEDCOMDateValue(text, common)) {
            ++quick;
            EXPECT_EQ(common, general) << testing::PrintToString(text);
        }
        // The public functions must equal the general reading whichever way they took, so this
        // also covers the texts that the quick reader declined.
        EXPECT_EQ(ReadGEDCOMDateValue(text), general) << testing::PrintToString(text);
        EXPECT_EQ(ParseGEDCOMDate(text), ParseGEDCOMDateFully(text)) << testing::PrintToString(text);
    }
    // The shapes nearly every file writes take the quick way, in either case and with any blanks.
    for (const wchar_t* text : {L"12 MAR 1850", L"MAR 1850", L"1850", L"ABT 1850", L"bef 3 jan 1850", L"EST MAR 1850",
                                L"CAL 1850", L"AFT 1850", L"BET 1850 AND 1860", L"FROM 1 MAR 1850 TO DEC 1860",
                                L"FROM 1850", L"TO 1850", L"ABT    1850", L"31 FEB 1850"}) {
        GedcomDatePair common;
        // Taking the quick way says nothing about validity: 31 FEB 1850 has a common shape
        // although the day does not exist.
        EXPECT_TRUE(ReadCommonGEDCOMDateValue(text, common)) << testing::PrintToString(std::wstring(text));
    }
    // A quick reader that declined nearly everything would pass all the comparisons above; this
    // count shows that they were really made.
    EXPECT_GT(quick, 1000);
}
