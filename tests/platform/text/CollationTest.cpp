#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/Collation.h"

TEST(CompareByAlphabet, OrdersAsTheFixedAlphabets) {
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        int expected;
    } cases[] = {
        {L"abc", L"abd", -1},
        {L"abc", L"abc", 0},
        {L"ab", L"abc", -1},
        {L"abc", L"ab", 1},
        {L"", L"", 0},
        {L"Zebra", L"apple", 1}, // every lower-case letter before every capital
        {L"a", L"\u00E4", -1},   // a < ä < ą
        {L"\u00E4", L"\u0105", -1},
        {L"\u0159", L"q", -1}, // ř < q < s
        {L"q", L"s", -1},
        {L"\u017D", L"\u044F", -1}, // Ž < я: Cyrillic after every Latin letter
        {L"\u0435", L"\u0451", -1}, // е < ё < ж
        {L"\u0451", L"\u0436", -1},
        {L"1", L"a", -1}, // digits before the letters
        {L"1", L"A", -1},
        {L"\u00DF", L"\u015B", -1}, // ß ranks in the lower half
        {L"Ma", L"Mb", -1},
        {nullptr, L"a", -1},
        {L"a", nullptr, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareByAlphabet(c.a, c.b), c.expected)
            << (c.a ? c.a : L"(null)") << L" / " << (c.b ? c.b : L"(null)");
        EXPECT_EQ(CompareByAlphabet(c.b, c.a), -c.expected);
    }
}

// Letters outside the alphabets (è, ç, punctuation) must not make the order cyclic: a sort
// with a cyclic comparator may run off its range.
TEST(CompareByAlphabet, IsAStrictWeakOrderingOverMixedCharacters) {
    std::vector<std::wstring> chars;
    for (wchar_t c : std::wstring(L"019 -_[\\]`{~aAbBzZ\u00E0\u00E8\u00E7\u00F7\u00FF\u0105\u0104\u017E\u017D"
                                  L"\u0430\u0410\u0451\u0401\u03B1\u4E2D"))
        chars.push_back(std::wstring(1, c));
    for (const auto& x : chars)
        for (const auto& y : chars)
            for (const auto& z : chars) {
                bool xy = CompareByAlphabet(x.c_str(), y.c_str()) < 0;
                bool yz = CompareByAlphabet(y.c_str(), z.c_str()) < 0;
                if (xy && yz) {
                    ASSERT_LT(CompareByAlphabet(x.c_str(), z.c_str()), 0) << x << L" " << y << L" " << z;
                }
            }
    // The cycle that a plain code comparison against ranks would give: è, ą, b.
    std::vector<std::wstring> names = {L"b", L"\u0105", L"\u00E8", L"a", L"B", L"\u00E8a"};
    std::sort(names.begin(), names.end(), [](const std::wstring& l, const std::wstring& r) {
        return CompareByAlphabet(l.c_str(), r.c_str()) < 0;
    });
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::wstring& l, const std::wstring& r) {
        return CompareByAlphabet(l.c_str(), r.c_str()) < 0;
    }));
}

TEST(CaseMapping, CoversLatin1AndRussian) {
    std::wstring text = L"\u00C4\u00D6\u00DC\u00C9 \u041F\u0420\u0418\u0412\u0415\u0422 \u0401 ABC";
    MakeLowerAll(text);
    EXPECT_EQ(text, L"\u00E4\u00F6\u00FC\u00E9 \u043F\u0440\u0438\u0432\u0435\u0442 \u0401 abc") << "Ё stays";

    text = L"stra\u00DFe \u00FF \u0451 \u00E9";
    MakeUpperAll(text);
    EXPECT_EQ(text, L"STRA\u00DFE \u00FF \u0451 \u00C9") << "ß, ÿ and ё have no capital in the ranges";

    std::wstring empty;
    MakeLowerAll(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(CaseMapping, LeavesMultiplicationAndDivisionSignsAlone) {
    std::wstring text = L"2\u00D73 6\u00F72";
    MakeLowerAll(text);
    EXPECT_EQ(text, L"2\u00D73 6\u00F72");
    MakeUpperAll(text);
    EXPECT_EQ(text, L"2\u00D73 6\u00F72");
    wchar_t sign = L'\u00F7';
    EXPECT_EQ(MakeUpperChar(&sign), L'\u00F7');
}

TEST(CaseMapping, MakeUpperCharChangesOneCharacterInPlace) {
    wchar_t c = L'\u044F';
    EXPECT_EQ(MakeUpperChar(&c), L'\u042F');
    EXPECT_EQ(c, L'\u042F');
    c = L'q';
    EXPECT_EQ(MakeUpperChar(&c), L'Q');
    c = L' ';
    EXPECT_EQ(MakeUpperChar(&c), L' ');
    c = L'\0';
    EXPECT_EQ(MakeUpperChar(&c), L'\0');
    c = L'7';
    EXPECT_EQ(MakeUpperChar(&c), L'7');
}
