#pragma once
// A tag with a number that stands for it, so that matching a line's tag against a known tag is
// one comparison instead of a comparison of texts.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace GEDCOMParser {

// The number of every tag longer than eight bytes: such tags are compared as texts. No tag of
// eight bytes or fewer has it, since its bytes would all be 0xFF, which is never UTF-8.
inline constexpr std::uint64_t kLongTagKey = ~std::uint64_t{0};

// The bytes of a tag of up to eight bytes in one number, the first byte lowest.
constexpr std::uint64_t PackTag(std::string_view tag) {
    if (tag.size() > 8)
        return kLongTagKey;
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < tag.size(); ++i)
        key |= std::uint64_t{static_cast<unsigned char>(tag[i])} << (8 * i);
    return key;
}

// A tag the program knows, written as a literal: its number is worked out as the program is
// compiled.
class KnownTag {
public:
    template <std::size_t N>
    consteval KnownTag(const char (&text)[N]) : m_text(text, N - 1), m_key(PackTag(m_text)) {}

    constexpr std::string_view Text() const { return m_text; }
    constexpr std::uint64_t Key() const { return m_key; }

private:
    std::string_view m_text;
    std::uint64_t m_key;
};

// A line's tag as written, with its number. Compares with a known tag by the number where the
// tag is short, and reads as the text wherever a text is wanted.
class TagName {
public:
    constexpr TagName() = default;
    constexpr explicit TagName(std::string_view text) : m_text(text), m_key(PackTag(text)) {}
    constexpr TagName(std::string_view text, std::uint64_t key) : m_text(text), m_key(key) {}

    constexpr std::string_view Text() const { return m_text; }
    constexpr std::uint64_t Key() const { return m_key; }
    constexpr operator std::string_view() const { return m_text; }

    // Always inline: the number of the known tag is then a constant of the comparison.
    [[gnu::always_inline]] constexpr bool operator==(KnownTag known) const {
        return m_key == known.Key() && (m_key != kLongTagKey || m_text == known.Text());
    }
    constexpr bool operator==(const TagName& other) const {
        return m_key == other.m_key && (m_key != kLongTagKey || m_text == other.m_text);
    }

private:
    std::string_view m_text;
    std::uint64_t m_key = 0;
};

} // namespace GEDCOMParser
