#pragma once
// What the charts' views and boxes share: the event types they show, the silhouette drawn where a
// person's photo is missing, rounding to whole units, colours of the option records and the font
// tags of their texts. A file takes the names it uses into its own unnamed namespace with
// using-declarations.

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/graphics/Colour.h"

namespace chart_common {

inline constexpr int kBirthEvent = 2;
inline constexpr int kDeathEvent = 13;
// The grey silhouette where a photo is missing.
inline constexpr int kPlaceholderPicture = 231;

inline int RoundToInt(double v) {
    return static_cast<int>(std::lround(v));
}

// A colour as the option records keep it (0x00BBGGRR).
inline gfx::Colour Ref(int colorRef) {
    return gfx::Colour::FromColorRef(static_cast<std::uint32_t>(colorRef) & 0xFFFFFFu);
}

// A text escaped for the box markup, set in the chart's font number font.
inline std::wstring Tag(int font, const std::wstring& escaped) {
    return L"<f" + std::to_wstring(font) + L">" + escaped;
}

} // namespace chart_common
