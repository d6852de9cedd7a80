/*
 * Converts between bytes, wide text and RTF around one table for Windows-1252. Two small helpers
 * map a single character in each direction; the byte reader and the byte writer apply them across
 * a text. The RTF writer builds on the same reverse mapping to give each escaped character a
 * fallback byte. Characters without a byte come back as -1, and each caller turns that into a
 * question mark.
 */
#include "platform/ui/TextConversions.h"

#include <cstdio>
#include <cstring>

#include "platform/core/Utf8.h"

namespace {

// Windows-1252 at 0x80 to 0x9F; the other bytes are their own code points. 0 marks the five
// unassigned bytes, which are kept as their C1 control characters.
const char16_t kC1[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t Windows1252ToUnicode(unsigned char byte) {
    // Byte 0x80 gives U+20AC from the table, while 0x81 has a 0 entry and falls through to U+0081.
    if (byte >= 0x80 && byte <= 0x9F && kC1[byte - 0x80] != 0)
        return kC1[byte - 0x80];
    return byte;
}

// The byte of a character in Windows-1252; -1 when it has none.
int UnicodeToWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // A search of the table backwards: U+20AC is entry 0 and gives 0x80, U+0081 matches the 0 at
    // entry 1 and gives 0x81. U+0080 finds nothing, as entry 0 is taken.
    for (int i = 0; i < 32; ++i)
        if (kC1[i] == c || (kC1[i] == 0 && c == static_cast<char32_t>(0x80 + i)))
            return 0x80 + i;
    return -1;
}

} // namespace

bool MultiByteToString(const char* bytes, std::wstring& out, int count) {
    out.clear();
    if (!bytes)
        return false;
    std::size_t length = count > 0 ? static_cast<std::size_t>(count) : std::strlen(bytes);
    if (length == 0)
        return true;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    // Three bytes that are just the mark do not pass this test and become three Windows-1252
    // characters.
    if (length > 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
        out = FromUtf8(std::string_view(bytes, length));
    } else {
        out.reserve(length);
        for (std::size_t i = 0; i < length; ++i)
            out += static_cast<wchar_t>(Windows1252ToUnicode(data[i]));
    }
    return !out.empty();
}

int StringToAnsiBuffer(const std::wstring& text, std::unique_ptr<char[]>& out) {
    // One byte per wide character plus the zero is enough, because the code page has no multi-byte
    // characters.
    out = std::make_unique<char[]>(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        int byte = UnicodeToWindows1252(static_cast<char32_t>(text[i]));
        out[i] = static_cast<char>(byte < 0 ? '?' : byte);
    }
    out[text.size()] = '\0';
    return static_cast<int>(text.size() + 1);
}

std::string PlainTextToRtf(const std::wstring& text) {
    if (text.empty())
        return std::string();
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Tahoma;}}\n"
        "\\viewkind4\\pard\\f0\\fs18 ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // Dropped so that a CR LF pair makes one paragraph break, which the LF alone writes.
        if (c == L'\r')
            continue;
        if (c == L'\n') {
            rtf += "\\par\n";
        } else if (c == L'\t') {
            rtf += "\\tab ";
        } else if (c == L'\\' || c == L'{' || c == L'}') {
            rtf += '\\';
            rtf += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            rtf += static_cast<char>(c);
        } else if (c >= 0x20) {
            // A Unicode escape with the nearest Windows-1252 byte for older readers; characters
            // beyond the 16-bit range go as their two UTF-16 halves.
            auto escape = [&rtf](char32_t unit, int fallback) {
                rtf += "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(unit)));
                char hex[16];
                std::snprintf(hex, sizeof hex, "\\'%02x", fallback < 0 ? '?' : fallback);
                rtf += hex;
            };
            char32_t code = static_cast<char32_t>(c);
            if (code > 0xFFFF) {
                // U+1F600 becomes 0xF600 here; its upper bits 0x3D give the half 0xD83D and its
                // lower ten bits 0x200 give 0xDE00.
                code -= 0x10000;
                escape(0xD800 + (code >> 10), '?');
                escape(0xDC00 + (code & 0x3FF), '?');
            } else {
                escape(code, UnicodeToWindows1252(code));
            }
        }
    }
    rtf += "\\par\n}\n";
    return rtf;
}
