#pragma once
// A text of the object model kept in as few bytes as it needs: a file of a hundred thousand
// persons holds millions of texts, nearly all of them short and in the first 256 code points,
// which a wide string would keep in 32 bytes plus four bytes a character on the heap from the
// fourth character on. Such a text is kept one byte a character, in the object itself up to 15
// characters; any other text keeps its wide characters as they are, behind a marker byte, so
// every text comes back exactly as it was set.

#include "platform/core/IsolatedAllocator.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace GEDCOMParser {

class CompactText {
public:
    CompactText() noexcept { m_raw.fill(0); }
    CompactText(std::wstring_view text) : CompactText() { Assign(text); }
    CompactText(const std::wstring& text) : CompactText() { Assign(text); }
    CompactText(const wchar_t* text) : CompactText() { Assign(text); }
    CompactText(const CompactText& other) : CompactText() { AssignBytes(other.Bytes()); }
    CompactText(CompactText&& other) noexcept : m_raw(other.m_raw) { other.m_raw.fill(0); }
    ~CompactText() { Release(); }

    CompactText& operator=(const CompactText& other) {
        if (this != &other)
            AssignBytes(other.Bytes());
        return *this;
    }
    CompactText& operator=(CompactText&& other) noexcept {
        if (this != &other) {
            Release();
            m_raw = other.m_raw;
            other.m_raw.fill(0);
        }
        return *this;
    }
    CompactText& operator=(std::wstring_view text) {
        Assign(text);
        return *this;
    }
    CompactText& operator=(const std::wstring& text) {
        Assign(text);
        return *this;
    }
    CompactText& operator=(const wchar_t* text) {
        Assign(text);
        return *this;
    }

    // The text of UTF-8 bytes, stored exactly as the wide text that FromUtf8 makes of them (a
    // malformed sequence as U+FFFD), but without that wide copy where every character is below
    // U+0100, as nearly every value of a file is.
    static CompactText FromUtf8(std::string_view bytes) {
        CompactText text;
        text.AssignUtf8(bytes);
        return text;
    }
    void AssignUtf8(std::string_view bytes) {
        const std::size_t count = NarrowUtf8Length(bytes);
        if (count == kNotNarrow) {
            Assign(::FromUtf8(bytes));
            return;
        }
        if (OnHeap() && (count <= kInline || count > Capacity()))
            Release();
        char* out = Resize(count);
        if (count == bytes.size()) {
            if (count != 0)
                std::memcpy(out, bytes.data(), count);
            return;
        }
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b < 0x80) {
                *out++ = static_cast<char>(b);
            } else {
                *out++ = static_cast<char>(((b & 0x03) << 6) | (static_cast<unsigned char>(bytes[i + 1]) & 0x3F));
                ++i;
            }
        }
    }

    // The decimal text of a number, as IntToString writes it, without a wide string between:
    // its digits are written where the object keeps them.
    static CompactText Decimal(int number) {
        static_assert(kInline >= 11, "the digits and the sign of an int are kept in the object");
        CompactText text;
        char* digits = reinterpret_cast<char*>(text.m_raw.data());
        const char* end = std::to_chars(digits, digits + kInline, number).ptr;
        text.m_raw[kTag] = static_cast<unsigned char>(end - digits);
        return text;
    }

    // Moves a text kept on the heap to a block of the isolated pages (IsolatedAllocator.h): for a
    // text that a long run frees early among many blocks that outlive it, as an import frees the
    // PAGE texts of a file's citations. A change that needs a larger block moves it to a usual one.
    void MoveToIsolatedBlock() {
        if (m_raw[kTag] != kOnHeap)
            return;
        const std::string_view bytes = Bytes();
        char* block = static_cast<char*>(IsolatedBlocks::Allocate(kHeader + bytes.size()));
        const auto stored = static_cast<std::uint32_t>(bytes.size());
        std::memcpy(block, &stored, sizeof stored);
        std::memcpy(block + kHeader, bytes.data(), bytes.size());
        delete[] Block();
        std::memcpy(m_raw.data(), &block, sizeof block);
        m_raw[kTag] = kOnIsolatedHeap;
    }

    bool empty() const { return Size() == 0; }
    // The number of characters, without making the text.
    std::size_t Length() const { return Characters(Bytes()); }
    void clear() { AssignBytes({}); }

    std::wstring Get() const {
        const std::string_view bytes = Bytes();
        if (!IsWide(bytes)) {
            const auto* narrow = reinterpret_cast<const unsigned char*>(bytes.data());
            return std::wstring(narrow, narrow + bytes.size());
        }
        std::wstring text((bytes.size() - 1) / sizeof(wchar_t), L'\0');
        std::memcpy(text.data(), bytes.data() + 1, text.size() * sizeof(wchar_t));
        return text;
    }
    operator std::wstring() const { return Get(); }

    // The characters of a text kept one byte a character, each byte the code point of one (all
    // below U+0100); nothing for a text kept wide. Valid until the text changes.
    std::optional<std::string_view> OneByteView() const {
        const std::string_view bytes = Bytes();
        if (IsWide(bytes))
            return std::nullopt;
        return bytes;
    }

    // Appends in place, so a text joined from many pieces costs what their length costs.
    void Append(std::wstring_view piece) {
        const std::string_view bytes = Bytes();
        if (bytes.empty()) {
            Assign(piece);
        } else if (IsWide(bytes)) {
            const std::size_t start = bytes.size();
            char* data = Resize(start + piece.size() * sizeof(wchar_t));
            std::memcpy(data + start, piece.data(), piece.size() * sizeof(wchar_t));
        } else if (FitsNarrow(piece)) {
            const std::size_t start = bytes.size();
            Narrow(piece, Resize(start + piece.size()) + start);
        } else {
            std::wstring text = Get();
            text += piece;
            Assign(text);
        }
    }
    void Append(wchar_t c) { Append(std::wstring_view(&c, 1)); }

    // Whether every character is one of set (each below U+0080); true for the empty text.
    bool ConsistsOf(std::string_view set) const {
        const std::string_view bytes = Bytes();
        if (!IsWide(bytes))
            return bytes.find_first_not_of(set) == std::string_view::npos;
        for (std::size_t at = 1; at + sizeof(wchar_t) <= bytes.size(); at += sizeof(wchar_t)) {
            wchar_t c;
            std::memcpy(&c, bytes.data() + at, sizeof c);
            if (static_cast<std::uint32_t>(c) >= 0x80 || set.find(static_cast<char>(c)) == set.npos)
                return false;
        }
        return true;
    }

    // Drops the characters of set (each below U+0080) at the end.
    void TrimEnd(std::string_view set) {
        const std::string_view bytes = Bytes();
        if (!IsWide(bytes)) {
            const std::size_t end = bytes.find_last_not_of(set);
            Resize(end == std::string_view::npos ? 0 : end + 1);
            return;
        }
        std::size_t count = (bytes.size() - 1) / sizeof(wchar_t);
        while (count > 0) {
            wchar_t last;
            std::memcpy(&last, bytes.data() + 1 + (count - 1) * sizeof(wchar_t), sizeof(wchar_t));
            if (static_cast<std::uint32_t>(last) >= 0x80 || set.find(static_cast<char>(last)) == set.npos)
                break;
            --count;
        }
        Resize(count == 0 ? 0 : 1 + count * sizeof(wchar_t));
    }

    friend bool operator==(const CompactText& a, const CompactText& b) { return a.Bytes() == b.Bytes(); }
    // A hash of the text as it is kept: texts equal by == hash alike.
    std::size_t Hash() const { return std::hash<std::string_view>()(Bytes()); }

    // Negative, zero or positive as the wide text of this one orders before, as or after the
    // other, in the order of std::wstring: character by character, a text before any longer one
    // it begins.
    int Compare(const CompactText& other) const {
        // Two texts kept in the objects one byte a character, as nearly all keys are: their bytes
        // compared in place.
        if (!OnHeap() && !other.OnHeap()) {
            const std::size_t mySize = m_raw[kTag];
            const std::size_t theirSize = other.m_raw[kTag];
            if ((mySize == 0 || m_raw[0] != kWideMarker) && (theirSize == 0 || other.m_raw[0] != kWideMarker)) {
                // Eight bytes at a time, as numbers with the first byte highest and the bytes
                // after the text as zeros; equal words leave the shorter text first.
                for (std::size_t at = 0; at < kInline; at += 8) {
                    const std::uint64_t mine = OrderWord(at, mySize);
                    const std::uint64_t theirs = other.OrderWord(at, theirSize);
                    if (mine != theirs)
                        return mine < theirs ? -1 : 1;
                }
                return mySize < theirSize ? -1 : mySize > theirSize ? 1 : 0;
            }
        }
        const std::string_view mine = Bytes();
        const std::string_view theirs = other.Bytes();
        // Kept one byte a character, each byte is the character's code point.
        if (!IsWide(mine) && !IsWide(theirs)) {
            const int order = mine.compare(theirs);
            return order < 0 ? -1 : order > 0 ? 1 : 0;
        }
        return CompareCharacters(mine, Characters(theirs), [&theirs](std::size_t i) { return CharacterAt(theirs, i); });
    }
    int Compare(std::wstring_view other) const {
        return CompareCharacters(Bytes(), other.size(), [other](std::size_t i) { return other[i]; });
    }
    int Compare(const std::wstring& other) const { return Compare(std::wstring_view(other)); }

private:
    // The bytes live in the object while they fit: m_raw[kTag] is then their count. Longer ones
    // live in a block on the heap that begins with its capacity; the object keeps the block's
    // address, the count of bytes and kOnHeap in m_raw[kTag], kOnIsolatedHeap for a block of
    // the isolated pages.
    static constexpr std::size_t kTag = 15;
    static constexpr std::size_t kInline = 15;
    static constexpr unsigned char kOnHeap = 0x80;
    static constexpr unsigned char kOnIsolatedHeap = 0x81;
    static constexpr std::size_t kSizeAt = sizeof(char*);
    static constexpr std::size_t kHeader = sizeof(std::uint32_t);
    // Never the first byte of a narrow text: a text that begins with U+00FF is kept wide.
    static constexpr unsigned char kWideMarker = 0xFF;

    bool OnHeap() const { return m_raw[kTag] == kOnHeap || m_raw[kTag] == kOnIsolatedHeap; }
    char* Block() const {
        char* block;
        std::memcpy(&block, m_raw.data(), sizeof block);
        return block;
    }
    std::size_t Size() const {
        if (!OnHeap())
            return m_raw[kTag];
        std::uint32_t size;
        std::memcpy(&size, m_raw.data() + kSizeAt, sizeof size);
        return size;
    }
    std::size_t Capacity() const {
        std::uint32_t capacity;
        std::memcpy(&capacity, Block(), sizeof capacity);
        return capacity;
    }
    std::string_view Bytes() const {
        if (!OnHeap())
            return std::string_view(reinterpret_cast<const char*>(m_raw.data()), m_raw[kTag]);
        return std::string_view(Block() + kHeader, Size());
    }
    static bool IsWide(std::string_view bytes) {
        return !bytes.empty() && static_cast<unsigned char>(bytes.front()) == kWideMarker;
    }
    // The eight bytes kept in the object from at on as a number that orders as they do, the
    // bytes from size on taken as zeros.
    std::uint64_t OrderWord(std::size_t at, std::size_t size) const {
        if (size <= at)
            return 0;
        std::uint64_t word;
        std::memcpy(&word, m_raw.data() + at, sizeof word);
        if constexpr (std::endian::native == std::endian::little)
            word = __builtin_bswap64(word);
        const std::size_t kept = size - at;
        return kept >= 8 ? word : word & ~(~std::uint64_t{0} >> (8 * kept));
    }
    // The number of characters of kept bytes, and the character at a place.
    static std::size_t Characters(std::string_view bytes) {
        return IsWide(bytes) ? (bytes.size() - 1) / sizeof(wchar_t) : bytes.size();
    }
    static wchar_t CharacterAt(std::string_view bytes, std::size_t i) {
        if (!IsWide(bytes))
            return static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
        wchar_t c;
        std::memcpy(&c, bytes.data() + 1 + i * sizeof(wchar_t), sizeof c);
        return c;
    }
    template <class At> static int CompareCharacters(std::string_view mine, std::size_t theirCount, At theirs) {
        const std::size_t myCount = Characters(mine);
        const std::size_t common = std::min(myCount, theirCount);
        for (std::size_t i = 0; i < common; ++i) {
            const wchar_t a = CharacterAt(mine, i);
            const wchar_t b = theirs(i);
            if (a != b)
                return std::char_traits<wchar_t>::lt(a, b) ? -1 : 1;
        }
        return myCount < theirCount ? -1 : myCount > theirCount ? 1 : 0;
    }

    void Release() {
        if (m_raw[kTag] == kOnHeap)
            delete[] Block();
        else if (m_raw[kTag] == kOnIsolatedHeap)
            IsolatedBlocks::Free(Block());
        m_raw.fill(0);
    }
    void SetSize(std::size_t size) {
        const auto stored = static_cast<std::uint32_t>(size);
        std::memcpy(m_raw.data() + kSizeAt, &stored, sizeof stored);
    }
    // Makes room for size bytes, keeping the first ones, and returns where they begin. Grows a
    // block on the heap at least twofold, so that appending stays linear.
    char* Resize(std::size_t size) {
        if (size > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("text too long");
        if (!OnHeap() && size <= kInline) {
            m_raw[kTag] = static_cast<unsigned char>(size);
            return reinterpret_cast<char*>(m_raw.data());
        }
        if (OnHeap() && size <= Capacity()) {
            SetSize(size);
            return Block() + kHeader;
        }
        const std::string_view kept = Bytes();
        const std::size_t capacity = std::min<std::size_t>(std::max(size, OnHeap() ? 2 * Capacity() : size),
                                                           std::numeric_limits<std::uint32_t>::max());
        char* block = MakeBlock(capacity);
        std::memcpy(block + kHeader, kept.data(), std::min(kept.size(), size));
        Release();
        std::memcpy(m_raw.data(), &block, sizeof block);
        SetSize(size);
        m_raw[kTag] = kOnHeap;
        return block + kHeader;
    }
    static char* MakeBlock(std::size_t capacity) {
        char* block = new char[kHeader + capacity];
        const auto stored = static_cast<std::uint32_t>(capacity);
        std::memcpy(block, &stored, sizeof stored);
        return block;
    }
    // Replaces the bytes; a block on the heap is kept only where the new bytes need one.
    void AssignBytes(std::string_view bytes) {
        if (OnHeap() && (bytes.size() <= kInline || bytes.size() > Capacity()))
            Release();
        char* data = Resize(bytes.size());
        if (!bytes.empty())
            std::memmove(data, bytes.data(), bytes.size());
    }

    static constexpr std::size_t kNotNarrow = std::numeric_limits<std::size_t>::max();
    // The number of characters of well-formed UTF-8 bytes whose characters all lie below U+0100
    // and whose first character is not U+00FF; kNotNarrow for any other bytes.
    static std::size_t NarrowUtf8Length(std::string_view bytes) {
        std::size_t count = 0;
        std::size_t i = 0;
        while (i < bytes.size()) {
            // Runs of ASCII eight bytes at a time.
            while (i + 8 <= bytes.size()) {
                std::uint64_t word;
                std::memcpy(&word, bytes.data() + i, sizeof word);
                if (word & 0x8080808080808080ULL)
                    break;
                i += 8;
                count += 8;
            }
            if (i == bytes.size())
                break;
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b < 0x80) {
                ++i;
            } else if ((b == 0xC2 || b == 0xC3) && i + 1 < bytes.size() &&
                       (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
                if (i == 0 && b == 0xC3 && static_cast<unsigned char>(bytes[1]) == 0xBF)
                    return kNotNarrow;
                i += 2;
            } else {
                return kNotNarrow;
            }
            ++count;
        }
        return count;
    }

    static bool FitsNarrow(std::wstring_view text) {
        std::uint32_t bits = 0;
        for (const wchar_t c : text)
            bits |= static_cast<std::uint32_t>(c);
        return bits <= 0xFF;
    }
    static void Narrow(std::wstring_view text, char* out) {
        for (std::size_t i = 0; i < text.size(); ++i)
            out[i] = static_cast<char>(static_cast<unsigned char>(text[i]));
    }

    void Assign(std::wstring_view text) {
        if (FitsNarrow(text) && (text.empty() || static_cast<std::uint32_t>(text.front()) != kWideMarker)) {
            if (OnHeap() && (text.size() <= kInline || text.size() > Capacity()))
                Release();
            Narrow(text, Resize(text.size()));
            return;
        }
        const std::size_t size = 1 + text.size() * sizeof(wchar_t);
        if (OnHeap() && size > Capacity())
            Release();
        char* data = Resize(size);
        data[0] = static_cast<char>(kWideMarker);
        std::memcpy(data + 1, text.data(), text.size() * sizeof(wchar_t));
    }

    alignas(char*) std::array<unsigned char, 16> m_raw;
};

// Orders kept texts as their wide texts order, and a kept text against a wide one, so that a map
// keyed by kept texts is walked in the order of wide keys and looked up with either kind.
struct CompactTextOrder {
    using is_transparent = void;
    bool operator()(const CompactText& a, const CompactText& b) const { return a.Compare(b) < 0; }
    template <class Text>
        requires(!std::is_same_v<Text, CompactText> && std::is_convertible_v<const Text&, std::wstring_view>)
    bool operator()(const CompactText& a, const Text& b) const {
        return a.Compare(std::wstring_view(b)) < 0;
    }
    template <class Text>
        requires(!std::is_same_v<Text, CompactText> && std::is_convertible_v<const Text&, std::wstring_view>)
    bool operator()(const Text& a, const CompactText& b) const {
        return b.Compare(std::wstring_view(a)) > 0;
    }
};

} // namespace GEDCOMParser
