/*
 * Changes case by fixed code ranges and compares texts by a fixed alphabet, two jobs that share no
 * data. The comparison uses a table built once, on first use, from the two alphabet strings.
 * CompareByAlphabet goes to the first difference and decides there: by rank when both characters
 * are ranked, by code when neither is, and by the table's bound when only one is.
 */
#include "platform/text/Collation.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The collation's alphabets: a character's first position is its rank.
constexpr wchar_t kLatin[] = L"a\u00E4\u0105\u00E1bc\u0107\u010Dd\u010Fe\u0119\u00E9\u0115"
                             L"fghi\u00EDjkl\u0142mn\u0144\u00F1\u0148"
                             L"o\u00F6\u00F3pr\u0159qs\u00DF\u015B\u0161t\u0165"
                             L"u\u00FC\u00FA\u016Fvwxy\u00FDz\u017A\u017C\u017E"
                             L"A\u00C4\u0104\u00C1BC\u0106\u010CD\u010EE\u0118\u00C9\u0114"
                             L"FGHI\u00CDJKL\u0141MN\u0143\u00D1\u0147"
                             L"O\u00D6\u00D3PR\u0158QS\u00DF\u015A\u0160T\u0164"
                             L"U\u00DC\u00DA\u016EVWXY\u00DDZ\u0179\u017B\u017D";
constexpr wchar_t kRussian[] = L"\u0430\u0431\u0432\u0433\u0434\u0435\u0451\u0436\u0437\u0438\u0439"
                               L"\u043A\u043B\u043C\u043D\u043E\u043F\u0440\u0441\u0442\u0443\u0444"
                               L"\u0445\u0446\u0447\u0448\u0449\u044A\u044B\u044C\u044D\u044E\u044F"
                               L"\u0410\u0411\u0412\u0413\u0414\u0415\u0401\u0416\u0417\u0418\u0419"
                               L"\u041A\u041B\u041C\u041D\u041E\u041F\u0420\u0421\u0422\u0423\u0424"
                               L"\u0425\u0426\u0427\u0428\u0429\u042A\u042B\u042C\u042D\u042E\u042F";
// The terminating NUL is not counted: Latin takes the ranks 0 to 107, Cyrillic 108 to 173. The
// small Latin letters fill the first half, so "z" sorts before "A".
constexpr int kLatinCount = sizeof(kLatin) / sizeof(wchar_t) - 1;
constexpr int kRussianCount = sizeof(kRussian) / sizeof(wchar_t) - 1;
static_assert(kLatinCount == 108 && kRussianCount == 66);
constexpr int kRankCount = kLatinCount + kRussianCount;
// Every ranked character lies below this code point.
constexpr std::uint32_t kRankedLimit = 0x460;

struct RankTable {
    std::array<std::int16_t, kRankedLimit> rank;
    // The lowest code point among the characters of this rank and above. A character outside
    // the alphabets sorts before a ranked one exactly when its code is below this bound, which
    // keeps the order transitive where a plain code comparison against ranks would not be.
    std::array<std::uint32_t, kRankCount> lowestCodeFrom;
};

const RankTable& Ranks() {
    static const RankTable table = [] {
        RankTable t;
        t.rank.fill(-1);
        std::array<std::uint32_t, kRankCount> codes{};
        for (int i = 0; i < kLatinCount; ++i)
            codes[i] = static_cast<std::uint32_t>(kLatin[i]);
        for (int i = 0; i < kRussianCount; ++i)
            codes[kLatinCount + i] = static_cast<std::uint32_t>(kRussian[i]);
        // U+00DF stands in both halves of the Latin list; the first place gives its rank.
        for (int i = 0; i < kRankCount; ++i)
            if (t.rank[codes[i]] == -1)
                t.rank[codes[i]] = static_cast<std::int16_t>(i);
        std::uint32_t lowest = UINT32_MAX;
        // Runs from the highest rank down, so that lowest covers this rank and those above it:
        // 0x5A at Z, but 0x179 at the rank after Z.
        for (int i = kRankCount - 1; i >= 0; --i) {
            if (t.rank[codes[i]] == i)
                lowest = std::min(lowest, codes[i]);
            t.lowestCodeFrom[i] = lowest;
        }
        return t;
    }();
    return table;
}

int RankOf(const RankTable& t, std::uint32_t c) {
    return c < kRankedLimit ? t.rank[c] : -1;
}

// In these ranges the small letter lies 0x20 above its capital. Letters outside them, such as
// U+0401 and U+010C, keep their case.
bool InLowerRanges(std::uint32_t c) {
    return (c >= 0x41 && c <= 0x5A) || (c >= 0xC0 && c <= 0xDD && c != 0xD7) || (c >= 0x410 && c <= 0x42F);
}

} // namespace

void MakeLowerAll(std::wstring& text) {
    for (wchar_t& c : text)
        if (InLowerRanges(static_cast<std::uint32_t>(c)))
            c = static_cast<wchar_t>(c + 0x20);
}

std::wstring LowerAll(std::wstring text) {
    MakeLowerAll(text);
    return text;
}

void MakeUpperAll(std::wstring& text) {
    for (wchar_t& c : text)
        c = UpperCaseOf(c);
}

wchar_t MakeUpperChar(wchar_t* character) {
    if (!character)
        return L'\0';
    if (*character == L'\0' || *character == L' ')
        return *character;
    *character = UpperCaseOf(*character);
    return *character;
}

int CompareByAlphabet(const wchar_t* a, const wchar_t* b) {
    if (!a)
        a = L"";
    if (!b)
        b = L"";
    const RankTable& t = Ranks();
    for (; *a && *b; ++a, ++b) {
        if (*a == *b)
            continue;
        auto ca = static_cast<std::uint32_t>(*a);
        auto cb = static_cast<std::uint32_t>(*b);
        int ra = RankOf(t, ca);
        int rb = RankOf(t, cb);
        if (ra >= 0 && rb >= 0)
            return ra < rb ? -1 : 1;
        if (ra < 0 && rb < 0)
            return ca < cb ? -1 : 1;
        // The underscore (0x5F) is unranked: it is not below the bound 0x5A of Z and sorts after
        // it, but it is below 0x179 and sorts before U+0179. By plain codes it would stand after A
        // and before a, while a ranks before A, and the order would run in a circle.
        if (ra < 0)
            return ca < t.lowestCodeFrom[rb] ? -1 : 1;
        return cb < t.lowestCodeFrom[ra] ? 1 : -1;
    }
    // No difference was found up to the end of the shorter text, which sorts first: "ab" before
    // "abc".
    if (*a)
        return 1;
    return *b ? -1 : 0;
}
