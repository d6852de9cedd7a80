#pragma once
// Colours of the drawing code. The settings keep a colour as 0x00BBGGRR (red in the low byte) and
// -1 for "none" (no background); these helpers convert between that and the three channels.

#include <cstdint>
#include <optional>

namespace gfx {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    static constexpr Colour FromColorRef(std::uint32_t ref) {
        return Colour{static_cast<std::uint8_t>(ref & 0xFF), static_cast<std::uint8_t>((ref >> 8) & 0xFF),
                      static_cast<std::uint8_t>((ref >> 16) & 0xFF)};
    }
    constexpr std::uint32_t ToColorRef() const {
        return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
               (static_cast<std::uint32_t>(b) << 16);
    }

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

// A colour as the settings store it: -1 (any negative value) is none.
constexpr std::optional<Colour> ColourFromSetting(int value) {
    if (value < 0)
        return std::nullopt;
    return Colour::FromColorRef(static_cast<std::uint32_t>(value));
}

} // namespace gfx
