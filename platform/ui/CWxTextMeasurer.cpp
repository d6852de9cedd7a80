#include "platform/ui/CWxTextMeasurer.h"

#include <wx/graphics.h>

#include <algorithm>
#include <cmath>

namespace {

wxFontFamily FamilyOf(int pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
    case gfx::kFamilyRoman:
        return wxFONTFAMILY_ROMAN;
    case gfx::kFamilySwiss:
        return wxFONTFAMILY_SWISS;
    case gfx::kFamilyModern:
        return wxFONTFAMILY_MODERN;
    case gfx::kFamilyScript:
        return wxFONTFAMILY_SCRIPT;
    case gfx::kFamilyDecorative:
        return wxFONTFAMILY_DECORATIVE;
    default:
        return wxFONTFAMILY_DEFAULT;
    }
}

// Above this the cache is dropped; a page uses a handful of fonts.
constexpr std::size_t kFontCacheLimit = 64;

} // namespace

CWxTextMeasurer::CWxTextMeasurer() : m_bitmap(8, 8) {
    m_dc.SelectObject(m_bitmap);
}

double CWxTextMeasurer::FontResolution() {
    static const double resolution = [] {
        // A font given in points against the same face given by its pixel em: the toolkit turns
        // points into pixels at the resolution of its font context, which the screen settings may
        // change.
        wxBitmap bitmap(8, 8);
        wxMemoryDC dc(bitmap);
        wxFont byPoints(wxFontInfo(72.0).Family(wxFONTFAMILY_SWISS));
        wxFont byPixels(wxFontInfo(wxSize(0, 96)).Family(wxFONTFAMILY_SWISS));
        int w = 0, hPoints = 0, hPixels = 0;
        dc.GetTextExtent("Hg", &w, &hPoints, nullptr, nullptr, &byPoints);
        dc.GetTextExtent("Hg", &w, &hPixels, nullptr, nullptr, &byPixels);
        if (hPoints <= 0 || hPixels <= 0)
            return 96.0;
        return 96.0 * hPoints / hPixels;
    }();
    return resolution;
}

wxFont CWxTextMeasurer::MakeFont(const gfx::FontSpec& spec, double em, double factor) {
    const double points = std::max(0.1, em * 72.0 / (FontResolution() * (factor > 0 ? factor : 1.0)));
    wxFontInfo info(points);
    info.Family(FamilyOf(spec.pitchAndFamily))
        .FaceName(wxString(spec.face))
        .Bold(spec.bold)
        .Italic(spec.italic)
        .Underlined(spec.underline);
    return wxFont(info);
}

const wxFont& CWxTextMeasurer::CachedFont(const gfx::FontSpec& font, int dpi) const {
    const double em = font.EmPixels(dpi);
    auto key = std::make_tuple(font.face, em, font.bold ? 1 : 0, font.italic ? 1 : 0, font.underline ? 1 : 0,
                               font.pitchAndFamily);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end())
        return found->second;
    if (m_fonts.size() >= kFontCacheLimit) {
        m_fonts.clear();
        m_pSelected = nullptr;
    }
    return m_fonts.emplace(key, MakeFont(font, em)).first->second;
}

void CWxTextMeasurer::Select(const wxFont& font) const {
    if (m_pSelected == &font)
        return;
    m_dc.SetFont(font);
    m_pSelected = &font;
}

gfx::Size CWxTextMeasurer::GetTextExtent(const gfx::FontSpec& font, int dpi, std::wstring_view text) const {
    const wxFont& f = CachedFont(font, dpi);
    if (text.empty())
        return gfx::Size{0, GetFontMetrics(font, dpi).height};
    wxCoord w = 0, h = 0;
    Select(f);
    const wxString string(text.data(), text.size());
    // The context's own measuring, as the device context does it but without setting the font
    // anew for each text.
    if (const wxGraphicsContext* context = m_dc.GetGraphicsContext()) {
        wxDouble width = 0, height = 0;
        context->GetTextExtent(string, &width, &height);
        return gfx::Size{wxRound(width), wxRound(height)};
    }
    m_dc.GetTextExtent(string, &w, &h);
    return gfx::Size{w, h};
}

gfx::FontMetrics CWxTextMeasurer::GetFontMetrics(const gfx::FontSpec& font, int dpi) const {
    const wxFont& f = CachedFont(font, dpi);
    wxCoord w = 0, h = 0, descent = 0, leading = 0;
    Select(f);
    m_dc.GetTextExtent("Hg", &w, &h, &descent, &leading);
    static const wxString alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    wxCoord aw = 0, ah = 0;
    m_dc.GetTextExtent(alphabet, &aw, &ah);
    gfx::FontMetrics m;
    m.height = h;
    m.descent = descent;
    m.ascent = h - descent;
    m.externalLeading = leading;
    m.averageCharWidth = static_cast<int>(std::lround(aw / 52.0));
    return m;
}
