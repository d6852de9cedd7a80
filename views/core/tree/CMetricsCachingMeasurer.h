#pragma once
// A text measurer that asks another one for the extents of texts and keeps the metrics of each
// font it was asked for: every box of the tree asks for the line height of the same two or
// three fonts, and a toolkit measures a sample text for each such question.

#include "platform/graphics/ITextMeasurer.h"

#include <vector>

class CMetricsCachingMeasurer : public gfx::ITextMeasurer {
public:
    // measurer is not owned and outlives this one.
    explicit CMetricsCachingMeasurer(const gfx::ITextMeasurer& measurer) : m_measurer(measurer) {}

    gfx::Size GetTextExtent(const gfx::FontSpec& font, int dpi, std::wstring_view text) const override;
    gfx::FontMetrics GetFontMetrics(const gfx::FontSpec& font, int dpi) const override;

private:
    struct Entry {
        gfx::FontSpec font;
        int dpi = 0;
        gfx::FontMetrics metrics;
    };
    const gfx::ITextMeasurer& m_measurer;
    mutable std::vector<Entry> m_metrics;
};
