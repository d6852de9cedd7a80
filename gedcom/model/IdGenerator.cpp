#include "gedcom/model/IdGenerator.h"

#include "gedcom/format/ValueConversions.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace GEDCOMParser {

IdGenerator::~IdGenerator() = default;

namespace {

// The hash of an xref's capitals, folded as UpperCaseText folds, from its characters, wide or
// plain bytes: one byte a character below 128 and five for any other, so that two xrefs give
// the same bytes only when they are equal without regard to case.
template <class Text> std::uint64_t FoldedHash(const Text& xref) {
    std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a over the folded bytes
    auto add = [&hash](unsigned byte) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    };
    for (const auto c : xref) {
        const auto code = static_cast<std::uint32_t>(
            UpperCaseChar(static_cast<wchar_t>(static_cast<std::make_unsigned_t<decltype(c)>>(c))));
        if (code < 0x80) {
            add(code);
            continue;
        }
        add(0xFF);
        for (int shift = 0; shift < 32; shift += 8)
            add((code >> shift) & 0xFF);
    }
    // Mixed, so that the low bits that pick a slot depend on every byte; never 0.
    hash ^= hash >> 30;
    hash *= 0xbf58476d1ce4e5b9ULL;
    hash ^= hash >> 27;
    hash *= 0x94d049bb133111ebULL;
    hash ^= hash >> 31;
    return hash == 0 ? 1 : hash;
}

} // namespace

std::wstring IdGenerator::GenerateXRef() {
    // The counter only grows, so all calls together test each number once.
    for (;;) {
        ++m_nCounter;
        std::wstring candidate = L"@" + IntToString(m_nCounter) + L"@";
        if (!Contains(FoldedHash(candidate)))
            return candidate;
    }
}

bool IdGenerator::Reserve(std::string_view xref) {
    // Plain bytes, as nearly every xref has, are folded as they are; others made wide first.
    for (const char c : xref)
        if (static_cast<unsigned char>(c) >= 0x80)
            return Insert(FoldedHash(FromUtf8(xref)));
    return Insert(FoldedHash(xref));
}

void IdGenerator::AddUsedXRef(const std::wstring& xref) {
    Insert(FoldedHash(xref));
}

bool IdGenerator::IsUsedXRef(const std::wstring& xref) const {
    return Contains(FoldedHash(xref));
}

void IdGenerator::MakeRoom(std::size_t count) {
    // At most half the slots are taken, so that a search ends after a few.
    const std::size_t wanted = std::bit_ceil(2 * (m_nUsed + count));
    if (wanted > m_slots.size())
        Grow(wanted);
}

void IdGenerator::Grow(std::size_t slots) {
    std::vector<std::uint64_t> old = std::move(m_slots);
    m_slots.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (const std::uint64_t key : old)
        if (key != 0) {
            std::size_t i = key & mask;
            while (m_slots[i] != 0)
                i = (i + 1) & mask;
            m_slots[i] = key;
        }
}

bool IdGenerator::Insert(std::uint64_t key) {
    if (2 * (m_nUsed + 1) > m_slots.size())
        Grow(std::max<std::size_t>(16, 2 * m_slots.size()));
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = key & mask;
    while (m_slots[i] != 0) {
        if (m_slots[i] == key)
            return false;
        i = (i + 1) & mask;
    }
    m_slots[i] = key;
    ++m_nUsed;
    return true;
}

bool IdGenerator::Contains(std::uint64_t key) const {
    if (m_slots.empty())
        return false;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = key & mask; m_slots[i] != 0; i = (i + 1) & mask)
        if (m_slots[i] == key)
            return true;
    return false;
}

} // namespace GEDCOMParser
