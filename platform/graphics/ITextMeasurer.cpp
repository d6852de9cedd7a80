/*
 * Splits texts into lines and measures them, building the block and batch measurements on the two
 * virtual calls for a single line and a font. The fixed measurer answers those calls from the em
 * height alone, without consulting a real font or device.
 */
#include "platform/graphics/ITextMeasurer.h"

#include <algorithm>
#include <cmath>

namespace gfx {

std::vector<std::wstring> SplitTextLines(std::wstring_view text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(L'\n', start);
        std::wstring line(
            text.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
        std::erase(line, L'\r');
        lines.push_back(std::move(line));
        // What follows the last line feed is a line even when empty: "a\n" gives "a" and an empty
        // line.
        if (end == std::wstring_view::npos)
            return lines;
        start = end + 1;
    }
}

void ITextMeasurer::GetTextExtents(const FontSpec& font, int dpi, std::span<const std::wstring_view> texts,
                                   std::span<Size> extents) const {
    for (std::size_t i = 0; i < texts.size() && i < extents.size(); ++i)
        extents[i] = GetTextExtent(font, dpi, texts[i]);
}

Size ITextMeasurer::GetMultiLineTextExtent(const FontSpec& font, int dpi, std::wstring_view text) const {
    if (text.empty())
        return Size{};
    const int lineHeight = GetFontMetrics(font, dpi).height;
    Size total;
    for (const std::wstring& line : SplitTextLines(text)) {
        total.cx = std::max(total.cx, line.empty() ? 0 : GetTextExtent(font, dpi, line).cx);
        // Empty lines add height too: "a\n\nb" is three cells high.
        total.cy += lineHeight;
    }
    return total;
}

namespace {

// The characters that East Asian scripts set one em wide.
bool IsWide(wchar_t c) {
    // Where wchar_t has 16 bits, a character beyond U+FFFF comes as two surrogates outside these
    // ranges, so in a regular font the pair adds 2 x 0.5 = 1 em.
    const auto u = static_cast<std::uint32_t>(c);
    return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3) ||
           (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
           (u >= 0xFFE0 && u <= 0xFFE6) || (u >= 0x20000 && u <= 0x3FFFD);
}

} // namespace

Size CFixedTextMeasurer::GetTextExtent(const FontSpec& font, int dpi, std::wstring_view text) const {
    const double em = font.EmPixels(dpi);
    const double narrow = em * (font.bold ? 0.55 : 0.5);
    double width = 0.0;
    for (wchar_t c : text)
        width += IsWide(c) ? em : narrow;
    // Rounded once, after the sum: three narrow characters at an em of 13.33 give 20, not 3 x 7 =
    // 21.
    return Size{static_cast<int>(std::lround(width)), GetFontMetrics(font, dpi).height};
}

FontMetrics CFixedTextMeasurer::GetFontMetrics(const FontSpec& font, int dpi) const {
    const double em = font.EmPixels(dpi);
    FontMetrics m;
    m.height = static_cast<int>(std::lround(em * 1.2));
    m.descent = static_cast<int>(std::lround(em * 0.24));
    // Taken as a difference so that ascent and descent add up to the height despite rounding: an
    // em of 13.33 gives 16 - 3 = 13.
    m.ascent = m.height - m.descent;
    m.externalLeading = 0;
    m.averageCharWidth = static_cast<int>(std::lround(em * (font.bold ? 0.55 : 0.5)));
    return m;
}

} // namespace gfx
