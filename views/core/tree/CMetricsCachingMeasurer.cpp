/*
 * Answers questions about text sizes from a store and asks the wrapped measurer only for what the
 * store lacks. EntryFor finds or makes the entry of a font and dpi, and Keep adds measured texts
 * under a limit shared by all fonts. A reference to an entry must not be used after EntryFor has
 * added another, which may move or delete it. The const methods write the mutable store without a
 * lock, so calls must not overlap.
 */
#include "views/core/tree/CMetricsCachingMeasurer.h"

#include <algorithm>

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
    // The texts go with their fonts, so the count has to return to zero as well.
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
    // An empty text has a line's height but no width; it is not stored and so does not count
    // towards the limit.
    if (text.empty())
        return gfx::Size{0, GetFontMetrics(font, dpi).height};
    Entry& entry = EntryFor(font, dpi);
    if (const auto found = entry.extents.find(text); found != entry.extents.end())
        return found->second;
    const gfx::Size extent = m_measurer.GetTextExtent(font, dpi, text);
    Keep(entry, text, extent);
    return extent;
}

void CMetricsCachingMeasurer::Keep(Entry& entry, std::wstring_view text, gfx::Size extent) const {
    // Only the extents are dropped: the entries stay, so the caller's reference remains valid. The
    // text must not be in the entry yet, because the count rises even if emplace adds nothing.
    if (m_nTexts >= kTextLimit) {
        for (Entry& other : m_fonts)
            other.extents.clear();
        m_nTexts = 0;
    }
    entry.extents.emplace(std::wstring(text), extent);
    ++m_nTexts;
}

void CMetricsCachingMeasurer::GetTextExtents(const gfx::FontSpec& font, int dpi,
                                             std::span<const std::wstring_view> texts,
                                             std::span<gfx::Size> extents) const {
    const std::size_t count = std::min(texts.size(), extents.size());
    const int height = GetFontMetrics(font, dpi).height;
    Entry& entry = EntryFor(font, dpi);
    // Each text not kept yet, once, with the places that wait for it.
    std::unordered_map<std::wstring_view, std::size_t> missingAt;
    std::vector<std::wstring_view> missing;
    std::vector<std::size_t> waiting;
    missingAt.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::wstring_view text = texts[i];
        if (text.empty()) {
            extents[i] = gfx::Size{0, height};
        } else if (const auto found = entry.extents.find(text); found != entry.extents.end()) {
            extents[i] = found->second;
        } else {
            // For the texts A, B, A, none of them kept, missing becomes A, B and waiting 0, 1, 2;
            // the second A finds index 0.
            const auto [at, added] = missingAt.emplace(text, missing.size());
            if (added)
                missing.push_back(text);
            waiting.push_back(i);
        }
    }
    if (missing.empty())
        return;
    std::vector<gfx::Size> measured(missing.size());
    m_measurer.GetTextExtents(font, dpi, missing, measured);
    if (m_nTexts + missing.size() < kTextLimit)
        entry.extents.reserve(entry.extents.size() + missing.size());
    for (std::size_t i = 0; i < missing.size(); ++i)
        Keep(entry, missing[i], measured[i]);
    // Read from measured, since Keep may have dropped the start of this batch on reaching the
    // limit.
    for (const std::size_t i : waiting)
        extents[i] = measured[missingAt.find(texts[i])->second];
}

gfx::FontMetrics CMetricsCachingMeasurer::GetFontMetrics(const gfx::FontSpec& font, int dpi) const {
    Entry& entry = EntryFor(font, dpi);
    if (!entry.metrics)
        entry.metrics = m_measurer.GetFontMetrics(font, dpi);
    return *entry.metrics;
}
