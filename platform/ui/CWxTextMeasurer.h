#pragma once
// Measures texts with the toolkit's fonts at any resolution: the font is made with the em the
// resolution asks for and measured on a private bitmap context. Layouts of the reports and charts
// use it for pages of the screen, the printer and picture files alike.

#include <map>
#include <tuple>

#include <wx/dcmemory.h>
#include <wx/font.h>

#include "platform/graphics/ITextMeasurer.h"

class CWxTextMeasurer : public gfx::ITextMeasurer {
public:
    CWxTextMeasurer();
    gfx::Size GetTextExtent(const gfx::FontSpec& font, int dpi, std::wstring_view text) const override;
    gfx::FontMetrics GetFontMetrics(const gfx::FontSpec& font, int dpi) const override;
    // A large batch is shared out over several threads, each measuring with Pango objects of its
    // own set up as the context's (the same font, font options, transformation and resolution),
    // so that every width is the one GetTextExtent gives; a small one is measured here.
    void GetTextExtents(const gfx::FontSpec& font, int dpi, std::span<const std::wstring_view> texts,
                        std::span<gfx::Size> extents) const override;

    // The toolkit font whose em is em pixels on a context whose fonts come out factor times as
    // large as on a bitmap context (1 for the screen and bitmaps; the surface finds the factor of
    // a printer context).
    static wxFont MakeFont(const gfx::FontSpec& font, double em, double factor = 1.0);
    // Pixels of em per point on a bitmap context (96 on most screens): found once by measuring.
    static double FontResolution();

private:
    const wxFont& CachedFont(const gfx::FontSpec& font, int dpi) const;
    // The font made the context's own until another one is asked for: a font given with each
    // text is set on the context and the old one restored, which makes two toolkit fonts per
    // text measured.
    void Select(const wxFont& font) const;

    mutable wxBitmap m_bitmap;
    mutable wxMemoryDC m_dc;
    mutable std::map<std::tuple<std::wstring, double, int, int, int, int>, wxFont> m_fonts;
    mutable const wxFont* m_pSelected = nullptr; // one of m_fonts, or none
};
