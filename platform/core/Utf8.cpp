#include "platform/core/Utf8.h"

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Writes c at out and returns the end of what was written (at most four bytes).
char* PutUtf8(char* out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = 0xFFFD;
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Copies the leading ASCII characters of text (count of them) as bytes to out; the number copied.
std::size_t CopyAscii(char* out, const wchar_t* text, std::size_t count) {
    std::size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4, "four bytes a character");
    // Runs of ASCII, the bulk of most texts, eight characters at a time: none of them has a bit
    // above the lowest seven (a negative value neither), so packing them keeps each one.
    const __m128i beyondAscii = _mm_set1_epi32(~0x7F);
    for (; i + 8 <= count; i += 8) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 4));
        const __m128i beyond = _mm_and_si128(_mm_or_si128(low, high), beyondAscii);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(beyond, _mm_setzero_si128())) != 0xFFFF)
            break;
        const __m128i words = _mm_packs_epi32(low, high);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(words, words));
    }
#endif
    for (; i < count && static_cast<char32_t>(text[i]) < 0x80; ++i)
        out[i] = static_cast<char>(text[i]);
    return i;
}

} // namespace

void AssignUtf8(std::string& out, std::wstring_view text) {
    // The text is written in place and cut to its length: as many bytes as characters for the
    // common text of ASCII only, room for the longest form once a character needs more.
    out.resize(text.size());
    std::size_t i = CopyAscii(out.data(), text.data(), text.size());
    if (i == text.size())
        return;
    out.resize(i + 4 * (text.size() - i));
    char* const first = out.data();
    char* end = first + i;
    while (i < text.size()) {
        end = PutUtf8(end, static_cast<char32_t>(text[i++]));
        // The ASCII after a character beyond it goes the fast way again.
        const std::size_t run = CopyAscii(end, text.data() + i, text.size() - i);
        end += run;
        i += run;
    }
    out.resize(static_cast<std::size_t>(end - first));
}

std::string ToUtf8(std::wstring_view text) {
    std::string out;
    AssignUtf8(out, text);
    return out;
}

void AppendFromUtf8(std::wstring& out, std::string_view text) {
    // Never more characters than bytes: the text is written in place and cut to its length,
    // without a capacity check per character (the load of a family converts every text).
    const std::size_t start = out.size();
    out.resize(start + text.size());
    wchar_t* const first = out.data();
    std::size_t n = start;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // Runs of ASCII, the bulk of most texts, eight bytes at a time.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            for (int k = 0; k < 8; ++k)
                first[n + k] = static_cast<wchar_t>(p[k]);
            n += 8;
            p += 8;
        }
        if (p == end)
            break;
        unsigned char b = *p;
        if (b < 0x80) {
            first[n++] = static_cast<wchar_t>(b);
            ++p;
            continue;
        }
        int extra = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if ((b & 0xE0) == 0xC0) {
            extra = 1, c = b & 0x1F, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07, minimum = 0x10000;
        } else {
            first[n++] = L'\uFFFD';
            ++p;
            continue;
        }
        const unsigned char* q = p + 1;
        int i = 0;
        for (; i < extra && q < end && (*q & 0xC0) == 0x80; ++i, ++q)
            c = (c << 6) | (*q & 0x3F);
        if (i < extra || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            first[n++] = L'\uFFFD';
            p = q; // skip the sequence as far as it went; q is always past p
            continue;
        }
        first[n++] = static_cast<wchar_t>(c);
        p = q;
    }
    out.resize(n);
}

std::wstring FromUtf8(std::string_view text) {
    std::wstring out;
    AppendFromUtf8(out, text);
    return out;
}
