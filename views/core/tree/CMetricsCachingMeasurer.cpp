#include "views/core/tree/CMetricsCachingMeasurer.h"

namespace {

// A zoom gives a few fonts; more than this many means the old ones are no longer drawn.
constexpr std::size_t kMetricsLimit = 32;

} // namespace

gfx::Size CMetricsCachingMeasurer::GetTextExtent(const gfx::FontSpec& font, int dpi,
                                                 std::wstring_view text) const {
    if (text.empty())
        return gfx::Size{0, GetFontMetrics(font, dpi).height};
    return m_measurer.GetTextExtent(font, dpi, text);
}

gfx::FontMetrics CMetricsCachingMeasurer::GetFontMetrics(const gfx::FontSpec& font, int dpi) const {
    for (const Entry& entry : m_metrics)
        if (entry.dpi == dpi && entry.font == font)
            return entry.metrics;
    if (m_metrics.size() >= kMetricsLimit)
        m_metrics.clear();
    m_metrics.push_back(Entry{font, dpi, m_measurer.GetFontMetrics(font, dpi)});
    return m_metrics.back().metrics;
}
