#include "views/core/tree/CMetricsCachingMeasurer.h"

namespace {

// A zoom gives a few fonts; more than this many means the old ones are no longer drawn.
constexpr std::size_t kFontLimit = 32;
// The texts of the largest trees (tens of thousands of boxes, two or three lines each) fit;
// beyond this the kept extents are dropped rather than letting memory grow.
constexpr std::size_t kTextLimit = std::size_t{1} << 18;

} // namespace

CMetricsCachingMeasurer::Entry& CMetricsCachingMeasurer::EntryFor(const gfx::FontSpec& font, int dpi) const {
    for (Entry& entry : m_fonts)
        if (entry.dpi == dpi && entry.font == font)
            return entry;
    if (m_fonts.size() >= kFontLimit) {
        m_fonts.clear();
        m_nTexts = 0;
    }
    Entry& entry = m_fonts.emplace_back();
    entry.font = font;
    entry.dpi = dpi;
    return entry;
}

gfx::Size CMetricsCachingMeasurer::GetTextExtent(const gfx::FontSpec& font, int dpi,
                                                 std::wstring_view text) const {
    if (text.empty())
        return gfx::Size{0, GetFontMetrics(font, dpi).height};
    Entry& entry = EntryFor(font, dpi);
    if (const auto found = entry.extents.find(text); found != entry.extents.end())
        return found->second;
    const gfx::Size extent = m_measurer.GetTextExtent(font, dpi, text);
    if (m_nTexts >= kTextLimit) {
        for (Entry& other : m_fonts)
            other.extents.clear();
        m_nTexts = 0;
    }
    entry.extents.emplace(std::wstring(text), extent);
    ++m_nTexts;
    return extent;
}

gfx::FontMetrics CMetricsCachingMeasurer::GetFontMetrics(const gfx::FontSpec& font, int dpi) const {
    Entry& entry = EntryFor(font, dpi);
    if (!entry.metrics)
        entry.metrics = m_measurer.GetFontMetrics(font, dpi);
    return *entry.metrics;
}
