/*
 * Converts the raw bytes of an XML file to UTF-8 for the parser and UTF-8 text back to the bytes
 * of a named encoding. Reading trusts the first bytes before the declaration: a byte order mark or
 * a zero byte settles the matter, and only then does DeclaredEncoding supply a name for
 * CharsetFromName. Writing goes by the given name alone. Both directions pass through wide strings
 * holding one whole code point per element, and no state is kept between calls.
 */
#include "platform/xml/XmlEncoding.h"

#include "platform/text/CodePage1252.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Utf8.h"

namespace {

// Bytes 0x80-0x9F of windows-1252; the five unused ones keep their C1 control value.
bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::wstring text;
    text.reserve(bytes.size() / 2);
    auto unitAt = [&](std::size_t i) -> char32_t {
        auto b0 = static_cast<unsigned char>(bytes[i]);
        auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t(b0) << 8 | b1) : (char32_t(b1) << 8 | b0);
    };
    // Reads whole pairs of bytes, so an odd last byte is dropped, and a zero unit ends the text.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        if (unit == 0)
            break;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Joins the two halves into one code point: 0xD83D and 0xDE00 give 0x10000 +
                // 0xF400 + 0x200 = 0x1F600. The extra step of i skips the second half; without it
                // that half would be read again as a lone surrogate.
                text += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        text += static_cast<wchar_t>(unit); // a lone surrogate becomes U+FFFD in ToUtf8
    }
    return ToUtf8(text);
}

std::string DecodeSingleByte(std::string_view bytes, XmlCharset charset) {
    std::wstring text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        auto byte = static_cast<unsigned char>(b);
        // The two sets differ in 0x80 to 0x9F: byte 0x80 is the euro sign in windows-1252 but the
        // control character U+0080 in Latin-1.
        text +=
            static_cast<wchar_t>(charset == XmlCharset::Latin1 ? char32_t(byte) : Windows1252ToUnicode(byte));
    }
    return ToUtf8(text);
}

void AppendUtf16(std::string& out, char32_t c, bool bigEndian) {
    auto put = [&](char32_t unit) {
        char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    // Reverses the joining in DecodeUtf16: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
    // give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
    if (c >= 0x10000) {
        c -= 0x10000;
        put(0xD800 + (c >> 10));
        put(0xDC00 + (c & 0x3FF));
    } else {
        put(c);
    }
}

} // namespace

XmlCharset CharsetFromName(std::string_view name) {
    struct Entry {
        std::string_view name;
        XmlCharset charset;
    };
    // Plain "UTF-16" means little-endian here, which decides the byte order when writing. Reading
    // takes the order from the bytes themselves.
    static constexpr Entry kNames[] = {
        {"UTF-8", XmlCharset::Utf8},
        {"UTF8", XmlCharset::Utf8},
        {"UTF-16", XmlCharset::Utf16LE},
        {"UTF-16LE", XmlCharset::Utf16LE},
        {"UCS-2", XmlCharset::Utf16LE},
        {"UTF-16BE", XmlCharset::Utf16BE},
        {"windows-1252", XmlCharset::Windows1252},
        {"cp1252", XmlCharset::Windows1252},
        {"ISO-8859-1", XmlCharset::Latin1},
        {"latin1", XmlCharset::Latin1},
        {"US-ASCII", XmlCharset::Ascii},
        {"ASCII", XmlCharset::Ascii},
    };
    for (const auto& entry : kNames)
        if (EqualsAsciiNoCase(entry.name, name))
            return entry.charset;
    return XmlCharset::Unknown;
}

std::string DeclaredEncoding(std::string_view text) {
    // The blank after "<?xml" keeps "<?xml-stylesheet" from passing as a declaration. The size
    // test must come before text[5] is read.
    if (text.substr(0, 5) != "<?xml" || text.size() < 6 || !IsXmlSpace(text[5]))
        return {};
    std::size_t end = text.find("?>");
    if (end == std::string_view::npos)
        return {};
    std::string_view decl = text.substr(0, end);
    for (std::size_t at = decl.find("encoding"); at != std::string_view::npos;
         at = decl.find("encoding", at + 1)) {
        // at is never 0, since the declaration starts with "<?xml", so at - 1 is a valid index.
        // The blank before the word rules out a longer name that merely ends in "encoding".
        if (!IsXmlSpace(decl[at - 1]))
            continue;
        std::size_t i = at + 8;
        while (i < decl.size() && IsXmlSpace(decl[i]))
            ++i;
        if (i >= decl.size() || decl[i] != '=')
            continue;
        ++i;
        while (i < decl.size() && IsXmlSpace(decl[i]))
            ++i;
        if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\''))
            continue;
        // Looks for the same quote that opened the value, so both "UTF-8" and 'UTF-8' work. A
        // value that is never closed gives an empty result, the same as no declared encoding.
        std::size_t close = decl.find(decl[i], i + 1);
        if (close == std::string_view::npos)
            return {};
        return std::string(decl.substr(i + 1, close - i - 1));
    }
    return {};
}

std::optional<std::string> DecodeXmlBytes(std::string_view bytes) {
    if (bytes.size() < 3)
        return std::nullopt;
    auto b0 = static_cast<unsigned char>(bytes[0]);
    auto b1 = static_cast<unsigned char>(bytes[1]);
    bool bomLE = b0 == 0xFF && b1 == 0xFE;
    bool bomBE = b0 == 0xFE && b1 == 0xFF;
    // Without a mark, exactly one zero among the first two bytes shows 16-bit text: '<' is 00 3C
    // in big-endian and 3C 00 in little-endian order. The mark, if present, is cut off so that it
    // does not become part of the text.
    if (bomLE || bomBE || ((b0 == 0) != (b1 == 0))) {
        bool bigEndian = bomBE || (!bomLE && b0 == 0);
        return DecodeUtf16(bytes.substr(bomLE || bomBE ? 2 : 0), bigEndian);
    }
    // Cuts the text at the first zero byte; when there is none, find gives npos and min falls back
    // to the full size.
    std::string_view text = bytes.substr(0, std::min(bytes.find('\0'), bytes.size()));
    // With this mark the text counts as UTF-8 whatever its declaration says, so the name is not
    // looked up.
    if (text.size() > 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        return std::string(text.substr(3));
    std::string declared = DeclaredEncoding(text);
    if (declared.empty())
        return std::string(text); // the parser refuses it for want of a declared encoding
    switch (CharsetFromName(declared)) {
    case XmlCharset::Utf8:
        return std::string(text);
    case XmlCharset::Windows1252:
    case XmlCharset::Ascii: // bytes above 0x7F in a file that claims ASCII: read them leniently
        return DecodeSingleByte(text, XmlCharset::Windows1252);
    case XmlCharset::Latin1:
        return DecodeSingleByte(text, XmlCharset::Latin1);
    default: // 8-bit bytes cannot be 16-bit text; other encodings are not known
        return std::nullopt;
    }
}

std::optional<std::string> EncodeXmlText(std::string_view utf8, std::string_view encodingName) {
    XmlCharset charset = CharsetFromName(encodingName);
    if (charset == XmlCharset::Unknown)
        return std::nullopt;
    if (charset == XmlCharset::Utf8)
        return std::string(utf8);
    std::wstring text = FromUtf8(utf8);
    std::string out;
    if (charset == XmlCharset::Utf16LE || charset == XmlCharset::Utf16BE) {
        bool bigEndian = charset == XmlCharset::Utf16BE;
        out.reserve(text.size() * 2 + 2);
        // The byte order mark lets DecodeXmlBytes recognise the order again; the reserve above
        // counts two bytes for it.
        AppendUtf16(out, 0xFEFF, bigEndian);
        for (wchar_t c : text)
            AppendUtf16(out, static_cast<char32_t>(c), bigEndian);
        return out;
    }
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto c = static_cast<char32_t>(wc);
        // -1 stands for a character the encoding lacks, which is then written as a decimal
        // character reference. The euro sign, 0x20AC, is not below 0x100, so Latin-1 output gets
        // "&#8364;", while windows-1252 has a byte for it.
        int byte = -1;
        if (charset == XmlCharset::Windows1252)
            byte = UnicodeToWindows1252(c);
        else if (c < (charset == XmlCharset::Latin1 ? 0x100u : 0x80u))
            byte = static_cast<int>(c);
        if (byte >= 0)
            out += static_cast<char>(byte);
        else
            out += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
    }
    return out;
}
