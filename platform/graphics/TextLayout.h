#pragma once
// Texts laid out in a rectangle: alignment, line breaks at line feeds, word wrapping and
// ellipses, with the flag values the page layouts of the reports and charts were written with.
// The layout is computed from a measurer alone, so that every surface (and the recording one of
// the tests) places the lines alike.

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/ITextMeasurer.h"

namespace gfx {

enum : unsigned {
    DT_TOP = 0x0000,
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004, // with DT_SINGLELINE only
    DT_BOTTOM = 0x0008,  // with DT_SINGLELINE only
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_NOCLIP = 0x0100,
    DT_CALCRECT = 0x0400,
    DT_NOPREFIX = 0x0800, // accepted; texts are never scanned for mnemonics here
    DT_END_ELLIPSIS = 0x8000,
    DT_WORD_ELLIPSIS = 0x40000,
};

struct TextLine {
    std::wstring text;
    Point position; // top left of the line's cell
    int width = 0;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

struct TextLayout {
    std::vector<TextLine> lines;
    // left and top of the given rectangle, as wide as the widest line and as high as all lines.
    Rect bounds;
    // The height of the text (the lines times the cell height).
    int height = 0;
};

// Lays text out in rect with the DT_ flags. Without DT_SINGLELINE the text breaks at line feeds
// (carriage returns are dropped) and, with DT_WORDBREAK, between words where a line would pass
// the right edge; a word wider than the whole line is broken between characters, so that nothing
// is lost. With DT_SINGLELINE line feeds count as blanks. The ellipsis flags cut a line that is
// too wide and end it with "...".
TextLayout LayOutText(const ITextMeasurer& measurer, const FontSpec& font, int dpi, std::wstring_view text,
                      const Rect& rect, unsigned flags);

// The lines of text wrapped to width (as LayOutText with DT_WORDBREAK does).
std::vector<std::wstring> WrapText(const ITextMeasurer& measurer, const FontSpec& font, int dpi,
                                   std::wstring_view text, int width);

// text cut so that, with "..." appended, it is at most width wide; text itself when it fits.
std::wstring EllipsizeText(const ITextMeasurer& measurer, const FontSpec& font, int dpi,
                           std::wstring_view text, int width);

} // namespace gfx
