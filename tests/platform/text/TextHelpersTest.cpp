/*
 * Runs the text, number and list helpers over tables of inputs and expected results, with the
 * weight on edges: empty text, runs of the same character, missing parts and values beyond the int
 * range. Several helpers change their argument in place, so those tests work on a copy of the case
 * and compare the copy afterwards. The helpers keep no state that a test would have to set up, and
 * the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/text/NumberHelpers.h"
#include "platform/text/TextHelpers.h"

TEST(TrimTrailingChar, RemovesTheRunOrKeepsOne) {
    // keepOne limits how much of a trailing run is removed and adds nothing: "C:\Data" stays as it
    // is with either value.
    struct Case {
        std::wstring text;
        bool keepOne;
        std::wstring expected;
    } cases[] = {
        {L"C:\\Data\\\\", false, L"C:\\Data"},
        {L"C:\\Data\\\\", true, L"C:\\Data\\"},
        {L"C:\\Data", false, L"C:\\Data"},
        {L"C:\\Data", true, L"C:\\Data"},
        {L"\\\\\\", false, L""},
        {L"\\\\\\", true, L"\\"},
        {L"", true, L""},
    };
    // Taken by value, because the helper shortens the text it is given.
    for (auto c : cases) {
        TrimTrailingChar(c.text, L'\\', c.keepOne);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(TrimWhiteSpace, TakesTheCLocaleWhiteSpaceOffBothEnds) {
    struct Case {
        std::wstring text;
        std::wstring expected;
    } cases[] = {
        {L" \t\r\n\v\fBerlin, Mitte \f\v\n\r\t ", L"Berlin, Mitte"},
        {L"Berlin", L"Berlin"},
        {L" \t\n", L""},
        {L"", L""},
        // Other spaces are text.
        {L"\u00A0Berlin\u3000", L"\u00A0Berlin\u3000"},
        // So are the controls next to the white space ones.
        {L"\x08" L"Berlin\x0E", L"\x08" L"Berlin\x0E"},
        {L"\x1F", L"\x1F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        // The three helpers must agree on what white space is: the trimmed copy and the view are
        // equal, and a text is blank exactly when nothing is left after trimming.
        EXPECT_EQ(TrimWhiteSpace(c.text), c.expected);
        EXPECT_EQ(TrimmedView(c.text), c.expected);
        EXPECT_EQ(IsBlank(c.text), c.expected.empty());
    }
}

TEST(SqueezeBlanks, OneBlankBetweenWordsNoneAtTheEnds) {
    // The text before from is left alone. In the last case the first 6 characters, "line: ", are
    // kept, and the blank at index 6 counts as a leading one and goes. A tab is not a blank here.
    const struct {
        const wchar_t* text;
        std::size_t from;
        const wchar_t* squeezed;
    } cases[] = {
        {L"Richard ", 0, L"Richard"},      {L" Neville", 0, L"Neville"},
        {L"Dr.  Berg", 0, L"Dr. Berg"},    {L"Anna  jr.", 0, L"Anna jr."},
        {L"   ", 0, L""},                  {L"", 0, L""},
        {L"a\tb  c", 0, L"a\tb c"},        {L"line:  Anna  Berg ", 6, L"line: Anna Berg"},
    };
    for (const auto& c : cases) {
        std::wstring text = c.text;
        SqueezeBlanks(text, c.from);
        EXPECT_EQ(text, c.squeezed) << '"' << c.text << '"';
    }
}

TEST(LineFeeds, EmptyTextAndLineFeedTests) {
    EXPECT_TRUE(IsEmptyText(L""));
    EXPECT_TRUE(IsEmptyText(L"\n\n"));
    // A carriage return counts as text; line feeds alone do not.
    EXPECT_FALSE(IsEmptyText(L"\r\n"));
    EXPECT_FALSE(IsEmptyText(L"\nx"));
    EXPECT_TRUE(HasLineFeed(L"a\nb"));
    EXPECT_FALSE(HasLineFeed(L"ab"));
    EXPECT_FALSE(HasLineFeed(nullptr));
}

TEST(LineFeeds, EnsureTrailingNewlineEndsLinesAndParagraphs) {
    // One call adds at most one line feed in these cases: "x" with mode 2 becomes "x\n" and would
    // need a second call to end the paragraph. With mode 1 a text that is just "\n" still gets
    // another one.
    struct Case {
        std::wstring text;
        int mode;
        std::wstring expected;
    } cases[] = {
        {L"x\n", 2, L"x\n\n"}, {L"x\n", 1, L"x\n"},     {L"\n", 1, L"\n\n"}, {L"", 1, L"\n"},
        {L"x", 2, L"x\n"},     {L"x\n\n", 2, L"x\n\n"}, {L"ab", 1, L"ab\n"},
    };
    for (auto c : cases) {
        EnsureTrailingNewline(c.text, c.mode);
        EXPECT_EQ(c.text, c.expected) << c.mode;
    }
}

TEST(LineFeeds, StripLeadingNewlinesPrefersCrLfPairs) {
    std::wstring text = L"\r\n\r\nabc\r\n";
    EXPECT_TRUE(StripLeadingNewlines(text));
    EXPECT_EQ(text, L"abc\r\n");

    text = L"\n\nabc\n";
    EXPECT_TRUE(StripLeadingNewlines(text));
    EXPECT_EQ(text, L"abc\n");

    // A CR LF further on keeps the helper looking for pairs, so the single line feed at the start
    // stays and the result is false.
    text = L"\nabc\r\ndef";
    EXPECT_FALSE(StripLeadingNewlines(text));
    EXPECT_EQ(text, L"\nabc\r\ndef");

    text = L"\r\n\nabc";
    EXPECT_TRUE(StripLeadingNewlines(text));
    EXPECT_EQ(text, L"abc") << "once the last CR LF is gone, single line feeds go too";

    text = L"";
    EXPECT_FALSE(StripLeadingNewlines(text));
}

TEST(GetTextLines, TakesLinesAndMarksTheRest) {
    const std::wstring text = L"a\nb\nc";
    // The arguments are the first line, counted from 0, and the number of lines. The row of dots
    // stands for text that was left out, so taking all three lines adds none.
    EXPECT_EQ(GetTextLines(text, 1, 1), L"b\n. . . . . . .");
    EXPECT_EQ(GetTextLines(text, 0, 3), text);
    EXPECT_EQ(GetTextLines(text, 0, 10), text);
    // A start beyond the last line gives the whole text back, while a negative start or a count of
    // 0 gives an empty one.
    EXPECT_EQ(GetTextLines(text, 5, 1), text);
    EXPECT_EQ(GetTextLines(text, 0, 2), L"a\nb\n. . . . . . .");
    EXPECT_EQ(GetTextLines(text, 2, 1), L"c\n. . . . . . .");
    EXPECT_EQ(GetTextLines(text, -1, 1), L"");
    EXPECT_EQ(GetTextLines(text, 0, 0), L"");
    EXPECT_EQ(GetTextLines(L"", 0, 1), L"");
    EXPECT_EQ(GetTextLines(L"a\n", 1, 1), L"a\n") << "nothing after the last skipped line";
}

TEST(Hex, RoundTripsInBothCases) {
    // The filler 0x55 occurs in none of the results, so a byte written too far would show.
    unsigned char bytes[4] = {0x55, 0x55, 0x55, 0x55};
    EXPECT_EQ(HexToBytes(L"0aFF", bytes), 2);
    EXPECT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(bytes[2], 0x55) << "nothing written past the result";

    std::wstring hex;
    EXPECT_EQ(BytesToHex(bytes, 2, hex), 2);
    EXPECT_EQ(hex, L"0AFF");

    // Three digits make two bytes: AB, then C with 0 added, which is 0xC0.
    EXPECT_EQ(HexToBytes(L"ABC", bytes), 2);
    EXPECT_EQ(bytes[1], 0xC0) << "a missing last digit counts as 0";

    const unsigned char all[] = {0x00, 0x7F, 0x80, 0xFE};
    EXPECT_EQ(BytesToHex(all, 4, hex), 4);
    EXPECT_EQ(hex, L"007F80FE");
    EXPECT_EQ(BytesToHex(all, 0, hex), 0);
    EXPECT_EQ(hex, L"");
}

TEST(CompareVersions, ComparesPartByPartAsNumbers) {
    // The result names the newer side: 1 for the second version, 2 for the first, 0 for neither.
    // "1.2" against "1.10" gives 1, since 2 is less than 10 as a number. Missing parts count as 0,
    // and doubled dots and trailing letters make no difference.
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        int expected;
    } cases[] = {
        {L"1.2", L"1.10", 1},
        {L"1.0", L"1", 0},
        {L"2.0.1", L"2.0", 2},
        {L"8.0", L"8.0", 0},
        {L"1..2", L"1.2", 0},
        {L"1.2b", L"1.2", 0},
        {L"x", L"0", 0},
        {L"", L"0.1", 1},
        {L"10", L"9", 2},
        {L"1.2.", L"1.2", 0},
        {L"99999999999999999999", L"1", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareVersions(c.a, c.b), c.expected) << c.a << L" / " << c.b;
}

TEST(Numbers, RoundAndPower) {
    EXPECT_EQ(RoundToInt(2.5), 3);
    // Halves go up and not away from zero: 2.5 gives 3, but -2.5 gives -2. Values beyond the int
    // range stop at its ends.
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(RoundToInt(2.49), 2);
    EXPECT_EQ(RoundToInt(1e300), INT_MAX);
    EXPECT_EQ(RoundToInt(-1e300), INT_MIN);
    EXPECT_EQ(IntPower(7, 0), 1);
    EXPECT_EQ(IntPower(7, -1), 0);
    EXPECT_EQ(IntPower(3, 4), 81);
    EXPECT_EQ(IntPower(-2, 3), -8);
    EXPECT_EQ(IntPower(2, 32), 0) << "overflow wraps";
    // 3 to the power of 21 is 10460353203; its low 32 bits are 1870418611, which fits an int.
    EXPECT_EQ(IntPower(3, 21), static_cast<int>(10460353203ULL & 0xFFFFFFFFu));
}

TEST(Arrays, SearchAddAndRemove) {
    int x = 0, y = 0, z = 0;
    std::vector<int*> pointers = {&x, &y, &x};
    // A pointer that occurs twice is found at its first place.
    EXPECT_EQ(FindPtrIndex(pointers, &x), 0);
    EXPECT_EQ(FindPtrIndex(pointers, &y), 1);
    EXPECT_EQ(FindPtrIndex(pointers, &z), -1);

    std::vector<unsigned> ids;
    AddUniqueUInt(5, ids);
    AddUniqueUInt(7, ids);
    AddUniqueUInt(5, ids);
    EXPECT_EQ(ids, (std::vector<unsigned>{5, 7}));
    // An absent value gives the size of the list, here 2, and not -1 as FindPtrIndex does; a
    // removed one gives the index it had.
    EXPECT_EQ(RemoveUInt(9, ids), 2);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(RemoveUInt(5, ids), 0);
    EXPECT_EQ(ids, (std::vector<unsigned>{7}));
}

TEST(ReadLeadingInt, ReadsAsAtoiAndTellsWhenBeyondTheIntRange) {
    // Reading stops at the first character that is not a digit, and a sign counts only directly
    // before a digit, so "- 5" gives 0. Text without a number is not out of range; a number too
    // large gives the nearest int and sets the flag.
    struct Case {
        std::wstring text;
        int expected;
        bool outOfRange;
    } cases[] = {
        {L"42", 42, false},
        {L" \t\r\n\v\f-17 years", -17, false},
        {L"+8#3", 8, false},
        {L"  00901", 901, false},
        {L"", 0, false},
        {L"x900", 0, false},
        {L"-", 0, false},
        {L"- 5", 0, false},
        // Only the C locale's white space is skipped, whatever the machine's locale.
        {L"\u30005", 0, false},
        {L"\u00A05", 0, false},
        {L"2147483647", 2147483647, false},
        {L"-2147483648", INT_MIN, false},
        {L"2147483648", 2147483647, true},
        {L"-2147483649", INT_MIN, true},
        {L"99999999999999999999999", 2147483647, true},
        {L"-99999999999999999999999", INT_MIN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        // Starts as the opposite of the expected value, so the call has to write the flag in both
        // cases.
        bool outOfRange = !c.outOfRange;
        EXPECT_EQ(ReadLeadingInt(c.text, &outOfRange), c.expected);
        EXPECT_EQ(outOfRange, c.outOfRange);
        // The flag may be left out, and the number read stays the same.
        EXPECT_EQ(ReadLeadingInt(c.text), c.expected);
    }
}
