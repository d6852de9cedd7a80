/*
 * Trims, scans and rewrites wide texts, and converts them to and from bytes, version parts and
 * whole numbers. Nothing is kept between calls: the editing functions change the caller's text in
 * place, while the others build a new result or, like TrimmedView, return a view into the caller's
 * characters. One test of white space, independent of the locale, serves the trimming, the blank
 * test and the reading of numbers.
 */
#include "platform/text/TextHelpers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <iterator>
#include <vector>

#include "platform/text/Collation.h"

namespace {

// The C locale's white space, whatever the machine's locale: the blank, tab, line feed,
// vertical tab, form feed and carriage return.
bool IsWhiteSpace(wchar_t c) {
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

} // namespace

void TrimTrailingChar(std::wstring& text, wchar_t c, bool keepOne) {
    // A text made of c alone gives npos, hence 0 to keep. Past the early return at least one c
    // trails, so keep + 1 cannot exceed the size: "ab..." with keepOne has keep 2 and shrinks to
    // "ab.".
    std::size_t keep = text.find_last_not_of(c);
    keep = keep == std::wstring::npos ? 0 : keep + 1;
    if (keep == text.size())
        return;
    text.resize(keepOne ? keep + 1 : keep);
}

std::wstring_view TrimmedView(std::wstring_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsWhiteSpace);
    // The backward search ends at first, so a text of white space alone gives an empty view. The
    // view lives no longer than the caller's characters.
    const auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsWhiteSpace).base();
    return std::wstring_view(first, end);
}

std::wstring TrimWhiteSpace(std::wstring_view text) {
    return std::wstring(TrimmedView(text));
}

// Compacts in place: out never passes in, so no character is overwritten before it is read. Only
// L' ' counts; tabs and line feeds stay. from must not exceed the text's size, as the final resize
// would then lengthen the text.
void SqueezeBlanks(std::wstring& text, std::size_t from) {
    std::size_t out = from;
    bool blank = true; // no blank at the start
    for (std::size_t in = from; in < text.size(); ++in) {
        const wchar_t c = text[in];
        if (c == L' ' && blank)
            continue;
        blank = c == L' ';
        text[out++] = c;
    }
    if (out > from && text[out - 1] == L' ')
        --out;
    text.resize(out);
}

bool IsBlank(std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), IsWhiteSpace);
}

bool IsEmptyText(std::wstring_view text) {
    return text.find_first_not_of(L'\n') == std::wstring_view::npos;
}

bool HasLineFeed(const wchar_t* text) {
    return text && std::wcschr(text, L'\n');
}

void EnsureTrailingNewline(std::wstring& text, int mode) {
    std::size_t n = text.size();
    // The length test comes first because it guards text[n - 2]. In mode 2, "a" becomes "a\n" and
    // "ab\n" becomes "ab\n\n".
    if (n < 2 || text[n - 1] != L'\n' || (mode == 2 && text[n - 2] != L'\n'))
        text += L'\n';
}

bool StripLeadingNewlines(std::wstring& text) {
    std::size_t start = 0;
    bool hasCrLf = text.find(L"\r\n") != std::wstring::npos;
    while (start < text.size()) {
        if (text.compare(start, 2, L"\r\n") == 0)
            start += 2;
        else if (!hasCrLf && text[start] == L'\n')
            start += 1;
        else
            break;
        // Looked up again after each removal, since the pair just passed may have been the last:
        // in "\r\n\nabc" the bare line feed goes too, while "\nabc\r\n" keeps its first one.
        if (hasCrLf)
            hasCrLf = text.find(L"\r\n", start) != std::wstring::npos;
    }
    text.erase(0, start);
    return start > 0;
}

std::wstring GetTextLines(const std::wstring& text, int first, int count) {
    if (text.empty())
        return text;
    if (first < 0 || count < 1)
        return std::wstring();
    std::size_t start = 0;
    for (int i = 0; i < first; ++i) {
        std::size_t lf = text.find(L'\n', start);
        // A line feed at the very end starts no further line. When line first does not exist, the
        // whole text comes back, not an empty one.
        if (lf == std::wstring::npos || lf + 1 >= text.size())
            return text;
        start = lf + 1;
    }
    std::wstring result;
    for (int i = 0; i < count && start < text.size(); ++i) {
        std::size_t lf = text.find(L'\n', start);
        if (i > 0)
            result += L'\n';
        if (lf == std::wstring::npos) {
            result.append(text, start);
            start = text.size();
        } else {
            result.append(text, start, lf - start);
            start = lf + 1;
        }
    }
    // Skipped leading lines count as a difference too: "a\nb\nc" with first 1 and count 1 gives
    // "b" followed by the marker line.
    std::wstring lowerResult = result;
    std::wstring lowerText = text;
    MakeLowerAll(lowerResult);
    MakeLowerAll(lowerText);
    if (lowerResult != lowerText)
        result += L"\n. . . . . . .";
    return result;
}

namespace {

// The digit of a hexadecimal character, as the low 8 bits of the character give it.
int HexDigit(wchar_t c) {
    // The ranges are told apart by rising ASCII code: '7' is 55 - 48 = 7, 'B' is 66 - 55 = 11 and
    // 'b' is 98 - 87 = 11.
    int v = static_cast<int>(c) & 0xFF;
    if (v <= '9')
        return v - 48;
    if (v <= 'Z')
        return v - 55;
    return v - 87;
}

} // namespace

int HexToBytes(std::wstring_view hex, unsigned char* out) {
    // Rounds up for an odd length: "ABC" gives 2 bytes, AB and C0.
    int count = static_cast<int>((hex.size() + 1) / 2);
    if (!out)
        return 0;
    for (int i = 0; i < count; ++i) {
        std::size_t at = static_cast<std::size_t>(i) * 2;
        int high = HexDigit(hex[at]);
        int low = at + 1 < hex.size() ? HexDigit(hex[at + 1]) : 0;
        out[i] = static_cast<unsigned char>((high * 16 + low) & 0xFF);
    }
    return count;
}

int BytesToHex(const unsigned char* bytes, int count, std::wstring& out) {
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    out.clear();
    // Null bytes with a positive count still return that count, with out empty; a negative count
    // returns 0.
    if (!bytes || count <= 0)
        return count < 0 ? 0 : count;
    out.reserve(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0x0F];
    }
    return count;
}

namespace {

// The non-empty parts of a dotted version, each read by its leading digits (none: 0).
std::vector<std::uint64_t> VersionParts(std::wstring_view text) {
    std::vector<std::uint64_t> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t dot = text.find(L'.', start);
        std::wstring_view part = text.substr(start, dot == std::wstring_view::npos ? text.npos : dot - start);
        if (!part.empty()) {
            std::uint64_t value = 0;
            for (wchar_t c : part) {
                if (c < L'0' || c > L'9')
                    break;
                // Holds at the largest value instead of wrapping; once there, further digits leave
                // it there.
                value =
                    value > (UINT64_MAX - 9) / 10 ? UINT64_MAX : value * 10 + static_cast<unsigned>(c - L'0');
            }
            parts.push_back(value);
        }
        if (dot == std::wstring_view::npos)
            break;
        start = dot + 1;
    }
    return parts;
}

} // namespace

int CompareVersions(std::wstring_view a, std::wstring_view b) {
    if (a == b)
        return 0;
    std::vector<std::uint64_t> pa = VersionParts(a);
    std::vector<std::uint64_t> pb = VersionParts(b);
    std::size_t n = std::max(pa.size(), pb.size());
    // Zeros fill the shorter list, so "1.2" equals "1.2.0". Parts compare as numbers, so "1.9" is
    // lower than "1.10" and the result is 1.
    pa.resize(n, 0);
    pb.resize(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (pa[i] < pb[i])
            return 1;
        if (pa[i] > pb[i])
            return 2;
    }
    return 0;
}

int ReadLeadingInt(std::wstring_view text, bool* outOfRange) {
    std::size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';
    // The magnitude stops growing just past the largest one that a negative int holds.
    constexpr long long kPastLimit = static_cast<long long>(INT_MAX) + 2;
    // The cap is 2147483649, so -2147483648 still fits and -2147483649 is out of range. It also
    // keeps the product from overflowing, however many digits follow.
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - L'0'), kPastLimit);
    const long long value = negative ? -magnitude : magnitude;
    const bool beyond = value > INT_MAX || value < INT_MIN;
    if (outOfRange)
        *outOfRange = beyond;
    if (beyond)
        return negative ? INT_MIN : INT_MAX;
    return static_cast<int>(value);
}

bool FormatOneString(const std::wstring& format, const std::wstring& value, std::wstring& out) {
    // Cleared before format and value are read, so out must be neither of them.
    out.clear();
    int used = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%') {
            out += format[i];
            continue;
        }
        // A percent sign at the very end gives a zero here and fails like an unknown conversion.
        wchar_t next = i + 1 < format.size() ? format[i + 1] : L'\0';
        if (next == L'%') {
            out += L'%';
        } else if (next == L's' && used == 0) {
            out += value;
            ++used;
        } else {
            out.clear();
            return false;
        }
        ++i;
    }
    if (used != 1)
        out.clear();
    return used == 1;
}
