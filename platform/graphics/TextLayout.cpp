/*
 * Turns a text, a rectangle and DT_ flags into positioned lines, using a measurer and no surface.
 * LayOutText first breaks the text into lines, then shortens them if an ellipsis flag is set, and
 * only then measures and aligns each one, since alignment depends on the final width. Wrapping
 * works paragraph by paragraph, filling a line word by word and falling back to breaks between
 * characters for a word that is too wide.
 */
#include "platform/graphics/TextLayout.h"

#include <algorithm>

namespace gfx {

namespace {

int Width(const ITextMeasurer& measurer, const FontSpec& font, int dpi, std::wstring_view text) {
    return text.empty() ? 0 : measurer.GetTextExtent(font, dpi, text).cx;
}

// The longest prefix of text (at least one character) that fits into width.
std::size_t FittingPrefix(const ITextMeasurer& measurer, const FontSpec& font, int dpi,
                          std::wstring_view text, int width) {
    // Binary search, which relies on longer prefixes never being narrower. One character is
    // accepted without being measured, so the caller moves on even when nothing fits; text must
    // not be empty.
    std::size_t lo = 1;
    std::size_t hi = text.size();
    while (lo < hi) {
        // Rounded up so that lo = mid always advances: with lo 3 and hi 4, rounding down would
        // give 3 again and loop forever.
        const std::size_t mid = (lo + hi + 1) / 2;
        if (Width(measurer, font, dpi, text.substr(0, mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Appends the paragraph's lines to lines. With characters 10 wide and a width of 50, "one two"
// becomes "one" and "two", while "abcdefg" becomes "abcde" and "fg".
void WrapParagraph(const ITextMeasurer& measurer, const FontSpec& font, int dpi, std::wstring_view paragraph,
                   int width, std::vector<std::wstring>& lines) {
    std::wstring line;
    std::size_t pos = 0;
    const auto flush = [&] {
        while (!line.empty() && line.back() == L' ')
            line.pop_back();
        lines.push_back(std::move(line));
        line.clear();
    };
    // Stays false until the first piece is placed, so blanks that open the paragraph survive as an
    // indent; blanks that would open a later line are dropped.
    bool any = false;
    while (pos < paragraph.size()) {
        // A word with the blanks before it.
        std::size_t end = pos;
        while (end < paragraph.size() && paragraph[end] == L' ')
            ++end;
        while (end < paragraph.size() && paragraph[end] != L' ')
            ++end;
        std::wstring_view piece = paragraph.substr(pos, end - pos);
        pos = end;
        if (line.empty()) {
            while (!piece.empty() && piece.front() == L' ' && any)
                piece.remove_prefix(1);
        }
        std::wstring candidate = line + std::wstring(piece);
        if (Width(measurer, font, dpi, candidate) <= width || candidate.empty()) {
            line = std::move(candidate);
            any = true;
            continue;
        }
        if (!line.empty()) {
            flush();
            while (!piece.empty() && piece.front() == L' ')
                piece.remove_prefix(1);
        }
        // The word alone on a line, broken between characters while it is wider than the line.
        while (!piece.empty() && Width(measurer, font, dpi, piece) > width) {
            const std::size_t n = FittingPrefix(measurer, font, dpi, piece, width);
            line.assign(piece.substr(0, n));
            flush();
            piece.remove_prefix(n);
        }
        // The rest stays open instead of being flushed, so the next word can still join it.
        line.assign(piece);
        any = true;
    }
    // Emits the line still open. An empty paragraph gets its one empty line here, which keeps
    // blank lines in the layout.
    flush();
}

} // namespace

std::vector<std::wstring> WrapText(const ITextMeasurer& measurer, const FontSpec& font, int dpi,
                                   std::wstring_view text, int width) {
    std::vector<std::wstring> lines;
    // A rectangle without width is wrapped as if it were one pixel wide.
    for (const std::wstring& paragraph : SplitTextLines(text))
        WrapParagraph(measurer, font, dpi, paragraph, std::max(width, 1), lines);
    return lines;
}

std::wstring EllipsizeText(const ITextMeasurer& measurer, const FontSpec& font, int dpi,
                           std::wstring_view text, int width) {
    if (Width(measurer, font, dpi, text) <= width)
        return std::wstring(text);
    std::size_t n = text.size();
    // The dots are measured together with the prefix: with characters 10 wide, "abcdefgh" in 60
    // becomes "abc...". At n = 0 the dots alone are returned, whatever the width.
    while (n > 0 && Width(measurer, font, dpi, std::wstring(text.substr(0, n)) + L"...") > width)
        --n;
    return std::wstring(text.substr(0, n)) + L"...";
}

TextLayout LayOutText(const ITextMeasurer& measurer, const FontSpec& font, int dpi, std::wstring_view text,
                      const Rect& rect, unsigned flags) {
    std::vector<std::wstring> lines;
    // Tested first, so DT_SINGLELINE wins over DT_WORDBREAK. Carriage returns go before line feeds
    // turn into blanks, so "a\r\nb" becomes "a b" with one blank.
    if (flags & DT_SINGLELINE) {
        std::wstring line(text);
        std::erase(line, L'\r');
        std::replace(line.begin(), line.end(), L'\n', L' ');
        lines.push_back(std::move(line));
    } else if (flags & DT_WORDBREAK) {
        lines = WrapText(measurer, font, dpi, text, rect.Width());
    } else {
        lines = SplitTextLines(text);
    }
    if (flags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) {
        for (std::wstring& line : lines)
            line = EllipsizeText(measurer, font, dpi, line, rect.Width());
    }

    const int lineHeight = measurer.GetFontMetrics(font, dpi).height;
    TextLayout layout;
    layout.height = lineHeight * static_cast<int>(lines.size());
    int y = rect.top;
    // A 16 pixel line centred in a height of 100 starts 42 below the top; a line higher than the
    // rectangle starts above it when centred or at the bottom.
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            y = rect.top + (rect.Height() - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            y = rect.bottom - lineHeight;
    }
    int widest = 0;
    for (std::wstring& line : lines) {
        const int w = Width(measurer, font, dpi, line);
        widest = std::max(widest, w);
        int x = rect.left;
        if (flags & DT_CENTER)
            x = rect.left + (rect.Width() - w) / 2;
        else if (flags & DT_RIGHT)
            x = rect.right - w;
        layout.lines.push_back(TextLine{std::move(line), Point{x, y}, w});
        y += lineHeight;
    }
    // Starts at the rectangle's left and top whatever the alignment, so bounds tell the size of
    // the text and not where aligned lines stand.
    layout.bounds = Rect{rect.left, rect.top, rect.left + widest, rect.top + layout.height};
    return layout;
}

} // namespace gfx
