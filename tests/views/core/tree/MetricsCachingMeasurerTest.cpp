// The tree's measurer keeps the metrics of each font and dpi, and still measures every text.

#include "views/core/tree/CMetricsCachingMeasurer.h"

#include <gtest/gtest.h>

namespace {

class CountingMeasurer : public gfx::ITextMeasurer {
public:
    gfx::Size GetTextExtent(const gfx::FontSpec& font, int dpi, std::wstring_view text) const override {
        ++extents;
        return fixed.GetTextExtent(font, dpi, text);
    }
    gfx::FontMetrics GetFontMetrics(const gfx::FontSpec& font, int dpi) const override {
        ++metrics;
        return fixed.GetFontMetrics(font, dpi);
    }
    gfx::CFixedTextMeasurer fixed;
    mutable int extents = 0;
    mutable int metrics = 0;
};

TEST(MetricsCachingMeasurer, AsksOncePerFontAndDpiAndMeasuresEveryText) {
    CountingMeasurer inner;
    CMetricsCachingMeasurer measurer(inner);
    gfx::FontSpec base;
    base.pixelHeight = 10;
    gfx::FontSpec bold = base;
    bold.bold = true;
    gfx::FontSpec large = base;
    large.pixelHeight = 20;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(measurer.GetFontMetrics(base, 96), inner.fixed.GetFontMetrics(base, 96));
        EXPECT_EQ(measurer.GetFontMetrics(bold, 96), inner.fixed.GetFontMetrics(bold, 96));
        EXPECT_EQ(measurer.GetFontMetrics(large, 96), inner.fixed.GetFontMetrics(large, 96));
        EXPECT_EQ(measurer.GetFontMetrics(base, 192), inner.fixed.GetFontMetrics(base, 192));
    }
    EXPECT_EQ(inner.metrics, 4);
    EXPECT_EQ(measurer.GetTextExtent(bold, 96, L"Anna"), inner.fixed.GetTextExtent(bold, 96, L"Anna"));
    EXPECT_EQ(measurer.GetTextExtent(bold, 96, L"Anna"), inner.fixed.GetTextExtent(bold, 96, L"Anna"));
    EXPECT_EQ(inner.extents, 2);
    // The empty text is one line high, from the kept metrics.
    EXPECT_EQ(measurer.GetTextExtent(large, 96, L""),
              (gfx::Size{0, inner.fixed.GetFontMetrics(large, 96).height}));
    EXPECT_EQ(inner.extents, 2);
    EXPECT_EQ(inner.metrics, 4);
}

} // namespace
