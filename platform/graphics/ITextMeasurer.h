#pragma once
// Measures texts as a surface will draw them. Layouts take a measurer and a resolution, never a
// device, so that the same layout code serves the screen, the printer, a bitmap and the tests.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/FontSpec.h"
#include "platform/graphics/Geometry.h"

namespace gfx {

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;

    // Width and cell height of one line of text in pixels at dpi (a line feed is not a break).
    // The empty text is 0 wide and one cell high.
    virtual Size GetTextExtent(const FontSpec& font, int dpi, std::wstring_view text) const = 0;
    virtual FontMetrics GetFontMetrics(const FontSpec& font, int dpi) const = 0;
    // The extents of many texts of one font at once, extents[i] of texts[i], each as
    // GetTextExtent gives it (extents is as long as texts). A measurer that can share the work
    // out over several threads does so; this one asks for the texts one by one.
    virtual void GetTextExtents(const FontSpec& font, int dpi, std::span<const std::wstring_view> texts,
                                std::span<Size> extents) const;

    // A text of several lines (broken at line feeds; carriage returns are ignored): the widest
    // line by the number of lines times the cell height. The empty text is (0, 0).
    Size GetMultiLineTextExtent(const FontSpec& font, int dpi, std::wstring_view text) const;
};

// The lines of a text broken at line feeds, carriage returns dropped; the empty text is one empty
// line.
std::vector<std::wstring> SplitTextLines(std::wstring_view text);

// A measurer with fixed metrics, the same on every machine: the golden files of the tests and
// the headless layouts use it. An em of e pixels gives a cell of 1.2 e (ascent 0.96 e), narrow
// characters 0.5 e wide (0.55 e in bold) and the wide characters of the East Asian scripts 1 e.
class CFixedTextMeasurer : public ITextMeasurer {
public:
    Size GetTextExtent(const FontSpec& font, int dpi, std::wstring_view text) const override;
    FontMetrics GetFontMetrics(const FontSpec& font, int dpi) const override;
};

} // namespace gfx
