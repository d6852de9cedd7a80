/*
 * Converts text between the bytes of a GEDCOM file and wide strings, and finds the code page that
 * a file's header names. Bytes come in through AppendMultiByte and go out through CStringToBytes;
 * both choose a converter by code page, and the way out also counts the characters that had to be
 * replaced. ANSEL needs the most work, because it puts diacritics before their letter while
 * Unicode puts them after it: reading composes letters, writing takes them apart. A wide character
 * holds a whole code point, so surrogates occur only on the UTF-16 side. The shared tables are
 * read only, and the one built here is filled on first use.
 */
#include "gedcom/format/CharacterSets.h"

#include "model/base/TextComparison.h"

#include "gedcom/format/CodePageTables.h"
#include "gedcom/format/GEDCOMLineReader.h"
#include "gedcom/format/TagLines.h"
#include "gedcom/format/ValueConversions.h"
#include "platform/core/Utf8.h"
#include "platform/text/CodePage1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace GEDCOMParser {

namespace {

// Stands in the wide text for bytes that cannot be read; its counterpart for characters that a
// single-byte set cannot write is the question mark below.
constexpr wchar_t kReplacement = 0xFFFD;
constexpr char kDefaultChar = '?';

wchar_t Windows1252ToWide(unsigned char b) {
    return static_cast<wchar_t>(Windows1252ToUnicode(b));
}

// The table starts at byte 0x80, so 0x80 is entry 0 and 0xFF is entry 127.
wchar_t IbmPcToWide(unsigned char b) {
    return b < 0x80 ? b : kIbmPcHigh[b - 0x80];
}

// The table starts at 0xA0, and a zero entry means that the byte is unassigned. The range test has
// to come first, because a lower byte would index before the table.
bool IsAnselMarkByte(unsigned char b) {
    return b >= 0xE0 && b <= 0xFE && kAnselHigh[b - 0xA0] != 0;
}

wchar_t AnselToWide(unsigned char b) {
    if (b < 0x80)
        return b;
    // The joiner and the non-joiner lie below 0xA0, outside the table, and are handled by hand
    // here and in WideToAnselByte. The other bytes from 0x80 to 0x9F end as the replacement
    // character.
    if (b == 0x8D)
        return 0x200D; // joiner
    if (b == 0x8E)
        return 0x200C; // non-joiner
    if (b >= 0xA0 && kAnselHigh[b - 0xA0] != 0)
        return kAnselHigh[b - 0xA0];
    return kReplacement;
}

// A binary search: kAnselCompositions must stay sorted by base and then by mark, or pairs that it
// holds will not be found.
const AnselComposition* FindComposition(wchar_t base, wchar_t mark) {
    const AnselComposition* begin = kAnselCompositions;
    const AnselComposition* end = kAnselCompositions + kAnselCompositionCount;
    const AnselComposition* found =
        std::lower_bound(begin, end, std::pair<wchar_t, wchar_t>(base, mark),
                         [](const AnselComposition& entry, const std::pair<wchar_t, wchar_t>& key) {
                             if (entry.base != key.first)
                                 return static_cast<wchar_t>(entry.base) < key.first;
                             return static_cast<wchar_t>(entry.mark) < key.second;
                         });
    if (found != end && found->base == base && found->mark == mark)
        return found;
    return nullptr;
}

// The canonical pair that a composed letter is made of, or null.
const AnselComposition* FindDecomposition(wchar_t composed) {
    // No character below U+00C0 has a canonical decomposition, so plain letters skip the search.
    if (composed < 0xC0)
        return nullptr;
    // Built once, on the first call that gets this far, as a second order over the same table:
    // sorted by composed letter instead of by base. Entries not marked canonical are left out, so
    // they serve for reading only and are never used to take a letter apart.
    static const std::vector<const AnselComposition*> byComposed = [] {
        std::vector<const AnselComposition*> entries;
        for (const AnselComposition& entry : kAnselCompositions)
            if (entry.canonical)
                entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(), [](const AnselComposition* a, const AnselComposition* b) {
            return a->composed < b->composed;
        });
        return entries;
    }();
    const auto found = std::lower_bound(byComposed.begin(), byComposed.end(), composed,
                                        [](const AnselComposition* entry, wchar_t key) {
                                            return static_cast<wchar_t>(entry->composed) < key;
                                        });
    return found != byComposed.end() && (*found)->composed == composed ? *found : nullptr;
}

// Appends the base letter with the diacritics that ANSEL wrote before it, composed where a
// composed letter exists. Composing stops at the first diacritic that does not combine, so
// the order of the diacritics is kept.
void AppendComposed(std::wstring& out, wchar_t base, const std::wstring& marks) {
    std::size_t i = 0;
    for (; i < marks.size(); ++i) {
        const AnselComposition* pair = FindComposition(base, marks[i]);
        if (!pair)
            break;
        // The result is the base for the next diacritic: e with circumflex and then acute goes by
        // way of U+00EA to U+1EBF, provided the table holds both pairs.
        base = pair->composed;
    }
    out += base;
    // The diacritics left over follow the letter as combining characters, which is their place in
    // Unicode. When all were composed, i equals the size and nothing is added.
    out.append(marks, i, std::wstring::npos);
}

std::wstring AnselBytesToWide(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    // Holds the diacritics read since the last letter. The next byte that is no diacritic takes
    // them all: the byte for an acute and then 0x65 become U+00E9.
    std::wstring marks;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        const wchar_t c = AnselToWide(b);
        if (IsAnselMarkByte(b)) {
            marks += c;
            continue;
        }
        if (marks.empty()) {
            out += c;
        } else {
            AppendComposed(out, c, marks);
            marks.clear();
        }
    }
    out += marks; // diacritics at the end of the text, with no letter to sit on
    return out;
}

// Returns the byte, or -1 when ANSEL has none. Unassigned entries are zero and cannot match,
// because characters below 0x80 have already returned.
int WideToAnselByte(wchar_t c) {
    if (c < 0x80)
        return static_cast<int>(c);
    if (c == 0x200D)
        return 0x8D;
    if (c == 0x200C)
        return 0x8E;
    // From the top, so that sharp s is written as 0xCF, its GEDCOM place.
    for (int b = 0xFF; b >= 0xA0; --b)
        if (kAnselHigh[b - 0xA0] == c)
            return b;
    return -1;
}

bool IsAnselMark(wchar_t c) {
    if (c < 0x300)
        return false;
    // Looks only at the bytes that ANSEL uses for diacritics, so a combining character without an
    // ANSEL byte is not a mark here and gets written as a question mark.
    for (int b = 0xE0; b <= 0xFE; ++b)
        if (kAnselHigh[b - 0xA0] == c)
            return true;
    return false;
}

// Writes each letter after its diacritics and returns how many characters became a question mark.
// A diacritic with no letter before it is taken as a base itself and still gets its byte.
std::size_t AppendAnsel(std::string& out, std::wstring_view text) {
    std::size_t unwritten = 0;
    std::wstring marks;
    for (std::size_t i = 0; i < text.size();) {
        wchar_t base = text[i++];
        marks.clear();
        // Take a composed letter apart, innermost diacritic first.
        while (const AnselComposition* pair = FindDecomposition(base)) {
            // Each step peels off the outermost diacritic, so the next one belongs in front:
            // U+1EBF gives the acute first, then the circumflex, and the list ends as circumflex,
            // acute.
            marks.insert(marks.begin(), static_cast<wchar_t>(pair->mark));
            base = pair->base;
        }
        // Combining characters that follow the letter in the text belong to it too and come after
        // those it already contained.
        while (i < text.size() && IsAnselMark(text[i]))
            marks += text[i++];
        // There is no test for -1 here: marks from the text have passed IsAnselMark, and every
        // mark of a canonical table entry must have an ANSEL byte as well.
        for (wchar_t mark : marks)
            out += static_cast<char>(WideToAnselByte(mark));
        const int b = WideToAnselByte(base);
        out += b < 0 ? kDefaultChar : static_cast<char>(b);
        unwritten += b < 0 ? 1 : 0;
    }
    return unwritten;
}

std::size_t AppendWindows1252(std::string& out, std::wstring_view text) {
    std::size_t unwritten = 0;
    for (wchar_t c : text) {
        const int b = UnicodeToWindows1252(static_cast<char32_t>(c));
        out += b < 0 ? kDefaultChar : static_cast<char>(b);
        unwritten += b < 0 ? 1 : 0;
    }
    return unwritten;
}

std::size_t AppendIbmPc(std::string& out, std::wstring_view text) {
    std::size_t unwritten = 0;
    for (wchar_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const auto* end = kIbmPcHigh + 128;
        const auto* found = std::find(kIbmPcHigh, end, static_cast<char16_t>(c));
        // The search compares only the low 16 bits. Without the range test U+100E9 would be looked
        // up as U+00E9 and could be written as that letter.
        const bool held = c <= 0xFFFF && found != end;
        out += held ? static_cast<char>(0x80 + (found - kIbmPcHigh)) : kDefaultChar;
        unwritten += held ? 0 : 1;
    }
    return unwritten;
}

// Writes code units only, with no byte order mark.
void AppendUtf16(std::string& out, std::wstring_view text, bool littleEndian) {
    auto unit = [&](unsigned u) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        out += littleEndian ? low : high;
        out += littleEndian ? high : low;
    };
    for (wchar_t wc : text) {
        auto c = static_cast<unsigned>(wc);
        // A surrogate standing alone in the wide text is no character, and values above 0x10FFFF
        // do not fit into a pair; both go out as U+FFFD.
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = kReplacement;
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here; its upper bits 0x3D give 0xD83D, its lower ten bits
            // 0x200 give 0xDE00.
            c -= 0x10000;
            unit(0xD800 + (c >> 10));
            unit(0xDC00 + (c & 0x3FF));
        } else {
            unit(c);
        }
    }
}

std::wstring Utf16BytesToWide(std::string_view bytes, bool littleEndian) {
    std::wstring out;
    out.reserve(bytes.size() / 2);
    unsigned high = 0;
    AppendUtf16Units(out, bytes.substr(0, bytes.size() & ~std::size_t(1)), littleEndian, high, true);
    // A high surrogate without its partner and an odd last byte yield a single replacement
    // character, even when both occur.
    if (high != 0 || bytes.size() % 2 != 0)
        out += kReplacement;
    return out;
}

// The code point of the UTF-8 sequence at p, or -1 for a malformed one; p moves past the
// sequence, or as far as it went.
long DecodeUtf8(const unsigned char*& p, const unsigned char* end) {
    // Needs p before end. At least this one byte is always used up, which is what lets the
    // callers' loops come to an end.
    const unsigned char b = *p++;
    if (b < 0x80)
        return b;
    int extra = 0;
    unsigned c = 0;
    unsigned minimum = 0;
    if ((b & 0xE0) == 0xC0)
        extra = 1, c = b & 0x1F, minimum = 0x80;
    else if ((b & 0xF0) == 0xE0)
        extra = 2, c = b & 0x0F, minimum = 0x800;
    else if ((b & 0xF8) == 0xF0)
        extra = 3, c = b & 0x07, minimum = 0x10000;
    else
        return -1;
    int i = 0;
    // Stops in front of the first byte that is no continuation, so that byte starts the next
    // sequence. The bytes E2 82 AC run through 0x2 and 0x82 to 0x20AC.
    for (; i < extra && p < end && (*p & 0xC0) == 0x80; ++i, ++p)
        c = (c << 6) | (*p & 0x3F);
    // Besides a sequence cut short, this turns away forms longer than needed (C0 80 gives 0, below
    // the minimum of 0x80), values past the Unicode range, and encoded surrogates.
    if (i < extra || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return -1;
    return static_cast<long>(c);
}

// UTF-8 appended to out; every malformed sequence becomes one U+FFFD, as the platform's
// conversion does.
void AppendUtf8Text(std::wstring& out, std::string_view bytes) {
    const std::size_t before = out.size();
    // Every sequence uses at least one byte and yields one wide character, so the byte count is
    // always room enough; the rest is cut off after the loop.
    out.resize(before + bytes.size());
    wchar_t* write = out.data() + before;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const long c = DecodeUtf8(p, end);
        *write++ = c < 0 ? kReplacement : static_cast<wchar_t>(c);
    }
    out.resize(static_cast<std::size_t>(write - out.data()));
}

// The bytes of Windows-1252 that stand for a letter.
bool IsWindows1252Letter(unsigned char b) {
    switch (b) {
    case 0x83: // f with hook
    case 0x8A: // S with caron
    case 0x8C: // OE
    case 0x8E: // Z with caron
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F: // Y with diaeresis
    case 0xAA: // feminine ordinal
    case 0xB5: // micro sign
    case 0xBA: // masculine ordinal
        return true;
    default:
        // From 0xC0 on all are letters except the multiplication sign 0xD7 and the division sign
        // 0xF7.
        return b >= 0xC0 && b != 0xD7 && b != 0xF7;
    }
}

bool IsPlainAscii(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

// Returns 0 for an empty name and -1 for an unknown one, and ReadGEDCOMCharSet treats the two
// differently. The comparison is exact in case. "ANSI" gives -1 here, although
// CharSetNameOfCodePage writes it; ImportCodePageOfCharSet resolves it.
int CharSetToCodePage(std::wstring_view charSet) {
    if (charSet.empty())
        return 0;
    if (charSet == L"ANSEL")
        return CP_ANSEL;
    if (charSet == L"UTF-8")
        return CP_UTF8;
    if (charSet == L"ASCII")
        return CP_US_ASCII;
    if (charSet == L"IBMPC")
        return CP_IBMPC;
    if (charSet == L"UNICODE")
        return CP_UTF16LE;
    return -1;
}

std::wstring CharSetNameOfCodePage(int codePage) {
    switch (codePage) {
    case CP_ANSEL:
        return L"ANSEL";
    case CP_US_ASCII:
        return L"ASCII";
    case CP_UTF8:
        return L"UTF-8";
    case CP_WINDOWS_1252:
        return L"ANSI";
    case CP_IBMPC:
        return L"IBMPC";
    // Both byte orders share one name, so the name alone does not bring the order back:
    // CharSetToCodePage reads it as little endian.
    case CP_UTF16LE:
    case CP_UTF16BE:
        return L"UNICODE";
    default:
        return {};
    }
}

// This function and the two below share one numbering and must be changed together: 0 UTF-8, 1
// ANSEL, 2 ASCII, 3 Windows-1252. Any other index counts as UTF-8 here, but has an empty name in
// CharSetNameOfComboIndex.
int CodePageOfComboIndex(int index) {
    switch (index) {
    case 1:
        return CP_ANSEL;
    case 2:
        return CP_US_ASCII;
    case 3:
        return CP_WINDOWS_1252;
    default:
        return CP_UTF8;
    }
}

int ComboIndexOfCodePage(int codePage) {
    switch (codePage) {
    case CP_ANSEL:
        return 1;
    case CP_US_ASCII:
        return 2;
    case CP_WINDOWS_1252:
        return 3;
    // Code pages without an entry of their own, such as IBMPC and UTF-16, fall to UTF-8 as well.
    default:
        return 0;
    }
}

std::wstring CharSetNameOfComboIndex(int index) {
    switch (index) {
    case 0:
        return L"UTF-8";
    case 1:
        return L"ANSEL";
    case 2:
        return L"ASCII";
    case 3:
        return L"ANSI";
    default:
        return {};
    }
}

int ImportCodePageOfCharSet(const GEDCOMCharSetInfo& charSet) {
    const int codePage = charSet.codePage;
    // Only a set that was missing or not recognized is decided by its name, here regardless of
    // case. Any other such name keeps its 0 or -1, and AppendMultiByte then judges by the bytes.
    if ((codePage == 0 || codePage == -1) &&
        (EqualTextNoCase(charSet.name, L"WINDOWS") || EqualTextNoCase(charSet.name, L"ANSI") ||
         EqualTextNoCase(charSet.name, L"ANSEL")))
        return CP_WINDOWS_1252;
    return codePage;
}

GEDCOMCharSetInfo ReadGEDCOMCharSet(const std::wstring& path) {
    GEDCOMCharSetInfo info;
    // The header tags are plain ASCII in every set the program reads, so UTF-8 reads them.
    GEDCOMLineReader reader(CP_UTF8);
    // A file that cannot be opened gives the same untouched result as one without a character set
    // line.
    if (!reader.Open(path))
        return info;
    bool recordSeen = false;
    std::wstring text;
    bool cut = false;
    while (reader.ReadLine(text, cut)) {
        text = TrimText(text);
        if (text.empty())
            continue;
        if (text[0] == L'0') {
            // The second line at level 0 ends the header, so the search never runs through the
            // whole of a large file.
            if (recordSeen)
                break;
            recordSeen = true;
        }
        const GEDCOMLine line = ParseTagLine(text);
        if (line.GetTag() == L"CHAR") {
            const int codePage = CharSetToCodePage(line.GetValue());
            // A CHAR line without a value is passed over and the search goes on. An unknown name
            // gives -1, which is kept together with the name and ends the search.
            if (codePage != 0) {
                info.codePage = codePage;
                info.name = line.GetValue();
                break;
            }
        }
    }
    return info;
}

bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Runs of plain bytes, the bulk of most texts, are passed over sixteen or eight at a time.
#if defined(__SSE2__)
        while (end - p >= 16) {
            // Bit i of the mask is set when byte i is 0x80 or more. A mask of 0x0008 means three
            // plain bytes, so p moves on by 3 and stops at the fourth.
            const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
            if (high != 0) {
                p += __builtin_ctz(static_cast<unsigned>(high));
                break;
            }
            p += 16;
        }
#endif
        while (end - p >= 8) {
            std::uint64_t word;
            // Copied instead of read through a cast pointer, because p may stand at any address.
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ull) != 0)
                break;
            p += 8;
        }
        // The runs above may have used up the text, hence the test against end. One sequence is
        // decoded, then the outer loop tries the fast runs again.
        if (p < end && DecodeUtf8(p, end) < 0)
            return false;
    }
    return true;
}

// The caller owns pendingHigh: it must be 0 at the start of a text and be passed on unchanged, so
// that a surrogate pair split between two blocks still comes together. If it is not 0 at the end,
// a high surrogate was left alone. An odd last byte is not read.
void AppendUtf16Units(std::wstring& out, std::string_view bytes, bool littleEndian, unsigned& pendingHigh,
                      bool stopAtNul) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        const unsigned u = littleEndian ? (b0 | (b1 << 8)) : ((b0 << 8) | b1);
        if (u == 0 && stopAtNul)
            return;
        if (pendingHigh != 0) {
            const unsigned high = pendingHigh;
            pendingHigh = 0;
            if (u >= 0xDC00 && u <= 0xDFFF) {
                // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
                out += static_cast<wchar_t>(0x10000 + ((high - 0xD800) << 10) + (u - 0xDC00));
                continue;
            }
            // The waiting high surrogate had no partner and is replaced; the current unit is still
            // handled below on its own account.
            out += kReplacement;
        }
        if (u >= 0xD800 && u <= 0xDBFF)
            pendingHigh = u;
        else if (u >= 0xDC00 && u <= 0xDFFF)
            out += kReplacement;
        else
            out += static_cast<wchar_t>(u);
    }
}

// Decides sequence by sequence, so one text may mix UTF-8 with single Windows-1252 letters. The
// bytes E9 74 are no UTF-8: E9 becomes U+00E9 and the t is read afterwards as itself.
void AppendUtf8OrWindows1252(std::wstring& out, std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char* start = p;
        const long c = DecodeUtf8(p, end);
        if (c >= 0) {
            out += static_cast<wchar_t>(c);
            continue;
        }
        // One byte at a time: a letter of another code page cut short no sequence after it.
        p = start + 1;
        // Only letters are taken over from Windows-1252; a malformed byte such as 0x93, which is
        // no letter there, becomes U+FFFD.
        out += IsWindows1252Letter(*start) ? Windows1252ToWide(*start) : kReplacement;
    }
}

void AppendMultiByte(std::wstring& out, std::string_view bytes, int codePage) {
    // Must come before the search for a NUL, because UTF-16 has zero bytes inside ordinary text: a
    // little endian A is 41 00.
    if (codePage == CP_UTF16LE || codePage == CP_UTF16BE) {
        out += Utf16BytesToWide(bytes, codePage == CP_UTF16LE); // stops at a NUL code unit
        return;
    }
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    // Bytes below 0x80 mean the same in every code page that is left, so the common case needs no
    // converter.
    if (IsPlainAscii(bytes)) {
        out.append(bytes.begin(), bytes.end());
        return;
    }
    switch (codePage) {
    case CP_UTF8:
        AppendUtf8Text(out, bytes);
        return;
    case CP_ANSEL:
        out += AnselBytesToWide(bytes);
        return;
    case CP_IBMPC:
        for (char c : bytes)
            out += IbmPcToWide(static_cast<unsigned char>(c));
        return;
    case CP_WINDOWS_1252:
    case CP_US_ASCII: // bytes beyond ASCII are read as Windows-1252 rather than lost
        break;
    // An unknown code page, including 0 and -1, is judged by the bytes: valid UTF-8 is read as
    // such, anything else as Windows-1252.
    default:
        if (IsValidUtf8(bytes)) {
            AppendUtf8Text(out, bytes);
            return;
        }
        break;
    }
    for (char c : bytes)
        out += Windows1252ToWide(static_cast<unsigned char>(c));
}

std::wstring MultiByteToCString(std::string_view bytes, int codePage) {
    std::wstring out;
    out.reserve(bytes.size());
    AppendMultiByte(out, bytes, codePage);
    return out;
}

std::wstring Utf8ToCString(std::string_view bytes) {
    return MultiByteToCString(bytes, CP_UTF8);
}

std::string CStringToBytes(std::wstring_view text, int codePage) {
    std::size_t unwritten = 0;
    return CStringToBytes(text, codePage, unwritten);
}

// Sets unwritten afresh instead of adding to it. Only the single-byte sets count; for UTF-8 and
// UTF-16 it stays 0, even where a lone surrogate was replaced.
std::string CStringToBytes(std::wstring_view text, int codePage, std::size_t& unwritten) {
    std::string out;
    unwritten = 0;
    if (text.empty())
        return out;
    out.reserve(text.size() + 1);
    switch (codePage) {
    case CP_ANSEL:
        unwritten = AppendAnsel(out, text);
        break;
    case CP_WINDOWS_1252:
        unwritten = AppendWindows1252(out, text);
        break;
    case CP_IBMPC:
        unwritten = AppendIbmPc(out, text);
        break;
    case CP_US_ASCII:
        for (wchar_t c : text) {
            out += c < 0x80 ? static_cast<char>(c) : kDefaultChar;
            unwritten += c < 0x80 ? 0 : 1;
        }
        break;
    case CP_UTF16LE:
    case CP_UTF16BE:
        AppendUtf16(out, text, codePage == CP_UTF16LE);
        break;
    default:
        out = ToUtf8(text);
        break;
    }
    // The closing zero byte is part of the string's size: "ab" in ASCII gives three bytes. Empty
    // text has returned earlier and gives no bytes at all, not even this one.
    out += '\0';
    return out;
}

// A blank follows every text, the last one too: "a" and "b" give "a b " with a blank at the end.
std::wstring JoinWithBlanks(const std::vector<std::wstring>& texts) {
    std::wstring out;
    for (const std::wstring& text : texts) {
        out += text;
        out += L' ';
    }
    return out;
}

} // namespace GEDCOMParser
