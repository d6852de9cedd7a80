// The tree's measurer keeps the metrics of each font and dpi and the extent of each text, so that
// the toolkit measures a text once per font and dpi.

#include "views/core/tree/CMetricsCachingMeasurer.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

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
    void GetTextExtents(const gfx::FontSpec& font, int dpi, std::span<const std::wstring_view> texts,
                        std::span<gfx::Size> out) const override {
        batches.emplace_back(texts.begin(), texts.end());
        for (std::size_t i = 0; i < texts.size(); ++i)
            out[i] = fixed.GetTextExtent(font, dpi, texts[i]);
    }
    gfx::CFixedTextMeasurer fixed;
    mutable int extents = 0;
    mutable int metrics = 0;
    mutable std::vector<std::vector<std::wstring>> batches;
};

TEST(MetricsCachingMeasurer, AsksOncePerFontAndDpiAndMeasuresEachTextOnce) {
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
    // A text kept for one font and dpi is measured anew for another.
    struct Case {
        const gfx::FontSpec* font;
        int dpi;
        const wchar_t* text;
        int measured; // the inner measurer's count after the call
    };
    const Case cases[] = {
        {&bold, 96, L"Anna", 1},   {&bold, 96, L"Anna", 1},  {&bold, 96, L"Anna Maria", 2},
        {&base, 96, L"Anna", 3},   {&bold, 192, L"Anna", 4}, {&bold, 96, L"Anna Maria", 4},
        {&large, 96, L"*1857", 5}, {&base, 96, L"Anna", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(measurer.GetTextExtent(*c.font, c.dpi, c.text),
                  inner.fixed.GetTextExtent(*c.font, c.dpi, c.text))
            << c.text;
        EXPECT_EQ(inner.extents, c.measured) << c.text;
    }
    EXPECT_EQ(measurer.KeptTextCount(), 5u);
    // The empty text is one line high, from the kept metrics.
    EXPECT_EQ(measurer.GetTextExtent(large, 96, L""),
              (gfx::Size{0, inner.fixed.GetFontMetrics(large, 96).height}));
    EXPECT_EQ(inner.extents, 5);
    EXPECT_EQ(inner.metrics, 4);
}

// A batch passes on the texts not kept yet in one batch, each once; the kept ones, the empty
// text and the repeats come from what is kept, and the results are the text-by-text ones.
TEST(MetricsCachingMeasurer, ABatchAsksOnceForEachTextNotKept) {
    CountingMeasurer inner;
    CMetricsCachingMeasurer measurer(inner);
    gfx::FontSpec bold;
    bold.pixelHeight = 10;
    bold.bold = true;
    measurer.GetTextExtent(bold, 96, L"Anna");
    struct Case {
        std::vector<std::wstring_view> texts;
        std::vector<std::wstring> asked; // the batch passed on; none when empty
    };
    const Case cases[] = {
        {{L"Anna", L"Berta", L"", L"Carl", L"Berta", L"Anna"}, {L"Berta", L"Carl"}},
        {{L"Carl", L"Anna", L"", L"Berta"}, {}},
        {{}, {}},
        {{L"Dora", L"Dora"}, {L"Dora"}},
    };
    for (const Case& c : cases) {
        inner.batches.clear();
        std::vector<gfx::Size> extents(c.texts.size());
        measurer.GetTextExtents(bold, 96, c.texts, extents);
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(extents[i], (c.texts[i].empty() ? gfx::Size{0, inner.fixed.GetFontMetrics(bold, 96).height}
                                                      : inner.fixed.GetTextExtent(bold, 96, c.texts[i])))
                << std::wstring(c.texts[i]);
        if (c.asked.empty())
            EXPECT_TRUE(inner.batches.empty());
        else
            EXPECT_EQ(inner.batches, (std::vector<std::vector<std::wstring>>{c.asked}));
    }
    // What a batch measured is kept for the texts asked one by one.
    EXPECT_EQ(measurer.KeptTextCount(), 4u);
    measurer.GetTextExtent(bold, 96, L"Carl");
    EXPECT_EQ(inner.extents, 1);
}

} // namespace
