#include "platform/ui/CWxTextMeasurer.h"

#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/ui/CairoText.h"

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

// A batch is shared out only where each thread gets this many texts at least: a thread sets up
// its own fonts first.
constexpr std::size_t kSharePerThread = 2048;
constexpr unsigned kMaxThreads = 4;

// A text that Pango is given as the toolkit gives it: not empty, no null character, and only
// code points that convert to UTF-8 (the toolkit measures any other as nothing).
bool IsPlainText(std::wstring_view text) {
    if (text.empty())
        return false;
    for (const wchar_t c : text) {
        const auto u = static_cast<std::uint32_t>(c);
        if (u == 0 || (u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF)
            return false;
    }
    return true;
}

// What a thread needs to measure as the measuring context does. Each thread gets copies of its
// own: Pango and cairo objects are not shared between threads.
class PangoSetup {
public:
    PangoSetup(const PangoFontDescription* font, const cairo_font_options_t* options,
               const cairo_matrix_t& matrix, double resolution)
        : m_font(pango_font_description_copy(font)), m_options(cairo_font_options_copy(options)),
          m_matrix(matrix), m_resolution(resolution) {}
    PangoSetup(const PangoSetup& other)
        : PangoSetup(other.m_font, other.m_options, other.m_matrix, other.m_resolution) {}
    PangoSetup& operator=(const PangoSetup&) = delete;
    ~PangoSetup() {
        pango_font_description_free(m_font);
        cairo_font_options_destroy(m_options);
    }

    // Measures the plain texts among texts (IsPlainText) on the calling thread, with its own font
    // map (Pango keeps one per thread) on a context like the toolkit's; leaves the others.
    void Measure(std::span<const std::wstring_view> texts, std::span<gfx::Size> extents) const {
        cairo_surface_t* surface = cairo_image_surface_create(cairotext::FORMAT_ARGB32, 8, 8);
        cairo_t* cr = cairo_create(surface);
        cairo_set_font_options(cr, m_options);
        cairo_set_matrix(cr, &m_matrix);
        PangoFontMap* map = pango_cairo_font_map_get_default();
        if (pango_cairo_font_map_get_resolution(map) != m_resolution)
            pango_cairo_font_map_set_resolution(map, m_resolution);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(layout, m_font);
        std::string utf8;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!IsPlainText(texts[i]))
                continue;
            utf8 = ToUtf8(texts[i]);
            pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
            int width = 0, height = 0;
            pango_layout_get_pixel_size(layout, &width, &height);
            extents[i] = gfx::Size{width, height};
        }
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

private:
    PangoFontDescription* m_font;
    cairo_font_options_t* m_options;
    cairo_matrix_t m_matrix;
    double m_resolution;
};

// The setup of the toolkit's measuring on dc with font f; none where it does not measure on a
// cairo image surface.
std::optional<PangoSetup> MakePangoSetup(wxDC& dc, const wxFont& f) {
    cairo_t* cr = cairotext::CairoContextOf(dc);
    if (!cr || cairo_surface_get_type(cairo_get_target(cr)) != cairotext::SURFACE_TYPE_IMAGE)
        return std::nullopt;
    // The toolkit scales the fonts of a cairo context by the screen's font resolution.
    GdkScreen* screen = gdk_screen_get_default();
    const float scaling = screen ? static_cast<float>(gdk_screen_get_resolution(screen) / 96.0) : 1.0f;
    const wxFont scaled = scaling == 1.0f ? f : f.Scaled(scaling);
    if (!scaled.IsOk() || !scaled.GetNativeFontInfo())
        return std::nullopt;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_get_font_options(cr, options);
    cairo_matrix_t matrix{};
    cairo_get_matrix(cr, &matrix);
    std::optional<PangoSetup> setup(std::in_place, scaled.GetNativeFontInfo()->description, options, matrix,
                                    pango_cairo_font_map_get_resolution(pango_cairo_font_map_get_default()));
    cairo_font_options_destroy(options);
    return setup;
}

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

void CWxTextMeasurer::GetTextExtents(const gfx::FontSpec& font, int dpi,
                                     std::span<const std::wstring_view> texts,
                                     std::span<gfx::Size> extents) const {
    const std::size_t count = std::min(texts.size(), extents.size());
    texts = texts.first(count);
    extents = extents.first(count);
    const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), kMaxThreads, count / kSharePerThread}));
    std::optional<PangoSetup> setup =
        threads > 1 ? MakePangoSetup(m_dc, CachedFont(font, dpi)) : std::nullopt;
    // One text measured both ways proves the setup; where they differ the toolkit measures all.
    if (setup) {
        const auto plain = std::find_if(texts.begin(), texts.end(), IsPlainText);
        if (plain != texts.end()) {
            gfx::Size byPango;
            setup->Measure(std::span(&*plain, 1), std::span(&byPango, 1));
            if (byPango != GetTextExtent(font, dpi, *plain))
                setup.reset();
        }
    }
    if (!setup) {
        ITextMeasurer::GetTextExtents(font, dpi, texts, extents);
        return;
    }
    // This thread takes the first share, each helper one of the others.
    const std::size_t share = (count + threads - 1) / threads;
    std::vector<std::jthread> helpers;
    for (std::size_t first = share; first < count; first += share) {
        const std::size_t n = std::min(share, count - first);
        const auto part = texts.subspan(first, n);
        const auto out = extents.subspan(first, n);
        try {
            helpers.emplace_back([copy = *setup, part, out] { copy.Measure(part, out); });
        } catch (const std::system_error&) {
            setup->Measure(part, out); // no thread to be had: this one measures the share
        }
    }
    setup->Measure(texts.first(std::min(share, count)), extents.first(std::min(share, count)));
    helpers.clear();
    // What Pango is not given as is, the toolkit measures.
    for (std::size_t i = 0; i < count; ++i)
        if (!IsPlainText(texts[i]))
            extents[i] = GetTextExtent(font, dpi, texts[i]);
}
