#include "reports/core/RtfWriter.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/text/CodePage1252.h"

namespace {

std::wstring Printf(const wchar_t* format, auto... args) {
    wchar_t buffer[512];
    const int n = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, args...);
    return n < 0 ? std::wstring() : std::wstring(buffer, static_cast<std::size_t>(n));
}

void AppendUnicodeEscape(char32_t c, std::wstring& out) {
    // A 16-bit signed value each, as the format defines \u; the stand-in is given as \'3f, which
    // every reader skips as one character (a bare "?" is mistaken by some readers).
    const auto unit = [&out](std::uint32_t u) {
        const int value = u > 0x7FFF ? static_cast<int>(u) - 0x10000 : static_cast<int>(u);
        out += L"\\u" + std::to_wstring(value) + L"\\'3f";
    };
    if (c > 0xFFFF) {
        const std::uint32_t v = static_cast<std::uint32_t>(c) - 0x10000;
        unit(0xD800 + (v >> 10));
        unit(0xDC00 + (v & 0x3FF));
    } else {
        unit(static_cast<std::uint32_t>(c));
    }
}

void AppendHexByte(int byte, std::wstring& out) {
    static const wchar_t digits[] = L"0123456789abcdef";
    out += L"\\'";
    out += digits[(byte >> 4) & 0xF];
    out += digits[byte & 0xF];
}

// A character above 127 in its escaped form.
void AppendHighCharacter(char32_t c, std::wstring& out) {
    const int byte = UnicodeToWindows1252(c);
    if (byte >= 0x80)
        AppendHexByte(byte, out);
    else
        AppendUnicodeEscape(c, out);
}

} // namespace

char RtfAlignChar(int align) {
    return align == 2 ? 'r' : align == 6 ? 'c' : 'l';
}

void AppendRtfText(std::wstring_view text, std::wstring& out) {
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'{' || c == L'}') {
            out += L'\\';
            out += c;
        } else if (static_cast<std::uint32_t>(c) < 0x80) {
            out += c;
        } else {
            AppendHighCharacter(static_cast<char32_t>(c), out);
        }
    }
}

std::wstring RtfEscapeText(std::wstring_view text) {
    std::wstring out;
    AppendRtfText(text, out);
    return out;
}

std::wstring FormatRtfRun(std::wstring_view text, int fontStyle, int points, int colourStyle, int bold,
                          int italic, int underline, int align) {
    std::wstring run = Printf(L"{\\f%i\\fs%i\\cf%i\\q%c{", fontStyle + 1, points * 2, colourStyle + 2,
                              static_cast<wchar_t>(RtfAlignChar(align)));
    if (bold)
        run += L"\\b";
    if (italic)
        run += L"\\i";
    if (underline)
        run += L"\\ul";
    if (bold || italic || underline)
        run += L' ';
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(L'\n', start);
        AppendRtfText(
            text.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start), run);
        if (end == std::wstring_view::npos)
            break;
        run += L"\\par ";
        start = end + 1;
    }
    return run + L"}}";
}

std::wstring FormatRtfFontEntry(int index, const gfx::FontSpec& font) {
    const wchar_t* family = L"nil";
    switch (font.pitchAndFamily & 0xF0) {
    case gfx::kFamilyRoman:
        family = L"roman";
        break;
    case gfx::kFamilySwiss:
        family = L"swiss";
        break;
    case gfx::kFamilyModern:
        family = L"modern";
        break;
    case gfx::kFamilyScript:
        family = L"script";
        break;
    case gfx::kFamilyDecorative:
        family = L"decor";
        break;
    default:
        break;
    }
    return Printf(L"{\\f%i\\f%ls\\fcharset%i ", index, family, 0) + RtfEscapeText(font.face) + L";}";
}

std::wstring FormatRtfColor(int colorRef) {
    const auto c = static_cast<std::uint32_t>(colorRef);
    return Printf(L"\\red%i\\green%i\\blue%i;", static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

std::string RtfToBytes(std::wstring_view document) {
    std::string bytes;
    bytes.reserve(document.size());
    std::wstring escaped;
    for (wchar_t c : document) {
        if (static_cast<std::uint32_t>(c) < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        escaped.clear();
        AppendHighCharacter(static_cast<char32_t>(c), escaped);
        for (wchar_t e : escaped)
            bytes += static_cast<char>(e);
    }
    return bytes;
}

RtfPictureSize RtfPictureSizeOf(int w, int h) {
    RtfPictureSize size;
    size.picw = static_cast<int>(w * 26.458571428571428);
    size.pich = static_cast<int>(h * 26.458571428571428);
    size.picwgoal = static_cast<int>(size.picw * 0.5669291338582677);
    size.pichgoal = static_cast<int>(size.pich * 0.5669459796755215);
    return size;
}

namespace {

void AppendHex(std::wstring& out, std::uint32_t value, int bytes) {
    static const wchar_t digits[] = L"0123456789ABCDEF";
    for (int i = 0; i < bytes; ++i) {
        const unsigned byte = (value >> (8 * i)) & 0xFF;
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    }
}

// A 24-bit bottom-up device-independent bitmap: the 40-byte header and the rows.
std::vector<std::uint8_t> MakeDib(const gfx::PixelImage& pixels) {
    const std::uint32_t rowBytes = ((24u * static_cast<std::uint32_t>(pixels.width) + 31u) / 32u) * 4u;
    const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(pixels.height);
    std::vector<std::uint8_t> dib(40 + static_cast<std::size_t>(imageSize), 0);
    const auto put = [&dib](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            dib[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
    };
    put(0, 40, 4);
    put(4, static_cast<std::uint32_t>(pixels.width), 4);
    put(8, static_cast<std::uint32_t>(pixels.height), 4);
    put(12, 1, 2);
    put(14, 24, 2);
    put(20, imageSize, 4);
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* src =
            pixels.rgba + static_cast<std::ptrdiff_t>(pixels.height - 1 - y) * pixels.stride;
        std::uint8_t* dst = dib.data() + 40 + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < pixels.width; ++x) {
            dst[x * 3] = src[x * 4 + 2];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4];
        }
    }
    return dib;
}

std::wstring MetafileHex(const std::vector<std::uint8_t>& dib, std::uint32_t sizeInWords, int w, int h) {
    const std::uint32_t record = static_cast<std::uint32_t>((dib.size() + 28) / 2);
    std::wstring hex = L"010009000003";
    AppendHex(hex, sizeInWords, 4);
    hex += L"0000";
    AppendHex(hex, record, 4);
    hex += L"00000400000003010800050000000b0200000000050000000c02";
    AppendHex(hex, static_cast<std::uint32_t>(h), 2);
    AppendHex(hex, static_cast<std::uint32_t>(w), 2);
    hex += L"05000000090200000000050000000102ffffff000400000007010300";
    AppendHex(hex, record, 4);
    hex += L"430f2000cc000000";
    AppendHex(hex, static_cast<std::uint32_t>(h), 2);
    AppendHex(hex, static_cast<std::uint32_t>(w), 2);
    hex += L"00000000";
    AppendHex(hex, static_cast<std::uint32_t>(h), 2);
    AppendHex(hex, static_cast<std::uint32_t>(w), 2);
    hex += L"00000000";
    hex.reserve(hex.size() + dib.size() * 2 + 12);
    for (std::uint8_t byte : dib)
        AppendHex(hex, byte, 1);
    hex += L"030000000000";
    return hex;
}

} // namespace

std::wstring PixelsToRtfPicture(const gfx::PixelImage& pixels) {
    // The metafile keeps the sides in 16 bits and its record sizes in 32-bit words.
    if (!pixels.IsValid() || pixels.width > 0x7FFF || pixels.height > 0x7FFF)
        return std::wstring();
    const std::vector<std::uint8_t> dib = MakeDib(pixels);
    if (dib.size() > 0x7FFFFFF0u)
        return std::wstring();
    const RtfPictureSize size = RtfPictureSizeOf(pixels.width, pixels.height);
    std::wstring picture =
        Printf(L"{{\\pict\\wmetafile8\\picw%i\\pich%i\\picwgoal%i\\pichgoal%i \\picbmp\\picbpp8 ", size.picw,
               size.pich, size.picwgoal, size.pichgoal);
    const std::wstring first = MetafileHex(dib, 0, pixels.width, pixels.height);
    picture += MetafileHex(dib, static_cast<std::uint32_t>(first.size() / 4), pixels.width, pixels.height);
    return picture + L"}" + L"}\\par ";
}
