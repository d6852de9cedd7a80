#pragma once
// A text measurer that asks another one for the extents of texts and keeps the metrics of each
// font and the extent of each text it was asked for: every box of the tree asks for the line
// height of the same two or three fonts, many boxes show the same name, and every layout (each
// step of the generations slider) measures the texts of all its boxes again, while the toolkit
// shapes a text anew for each question.

#include "platform/graphics/ITextMeasurer.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CMetricsCachingMeasurer : public gfx::ITextMeasurer {
public:
    // measurer is not owned and outlives this one.
    explicit CMetricsCachingMeasurer(const gfx::ITextMeasurer& measurer) : m_measurer(measurer) {}

    gfx::Size GetTextExtent(const gfx::FontSpec& font, int dpi, std::wstring_view text) const override;
    gfx::FontMetrics GetFontMetrics(const gfx::FontSpec& font, int dpi) const override;
    // The texts not kept yet are asked for in one batch (each once), so that the measurer asked
    // may share them out over its threads.
    void GetTextExtents(const gfx::FontSpec& font, int dpi, std::span<const std::wstring_view> texts,
                        std::span<gfx::Size> extents) const override;

    // The texts whose extents are kept now (all fonts).
    std::size_t KeptTextCount() const { return m_nTexts; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>{}(text); }
    };
    struct Entry {
        gfx::FontSpec font;
        int dpi = 0;
        std::optional<gfx::FontMetrics> metrics;
        std::unordered_map<std::wstring, gfx::Size, TextHash, std::equal_to<>> extents;
    };
    Entry& EntryFor(const gfx::FontSpec& font, int dpi) const;
    void Keep(Entry& entry, std::wstring_view text, gfx::Size extent) const;

    const gfx::ITextMeasurer& m_measurer;
    mutable std::vector<Entry> m_fonts;
    mutable std::size_t m_nTexts = 0;
};
