#include "gedcom/format/XRefSet.h"

#include <algorithm>
#include <bit>

namespace GEDCOMParser {

XRefSet::XRefSet(std::string_view text, const std::vector<std::size_t>& ends) : m_text(text), m_ends(ends) {
    // At most half the slots taken, so that a search ends after a step or two.
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(16, 2 * m_ends.size()));
    m_slots.assign(slots, 0);
    m_mask = slots - 1;
    for (std::uint32_t i = 0; i < m_ends.size(); ++i) {
        std::uint64_t slot = Hash(At(i)) & m_mask;
        while (m_slots[slot] != 0) {
            // A record read twice under one xref needs one entry.
            if (At(m_slots[slot] - 1) == At(i))
                break;
            slot = (slot + 1) & m_mask;
        }
        if (m_slots[slot] == 0)
            m_slots[slot] = i + 1;
    }
}

std::string_view XRefSet::At(std::uint32_t index) const {
    const std::size_t start = index == 0 ? 0 : m_ends[index - 1];
    return std::string_view(m_text).substr(start, m_ends[index] - start);
}

std::uint64_t XRefSet::Hash(std::string_view text) {
    // FNV-1a: xrefs are short.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash ^ (hash >> 29);
}

bool XRefSet::Contains(std::string_view xref) const {
    std::uint64_t slot = Hash(xref) & m_mask;
    while (m_slots[slot] != 0) {
        if (At(m_slots[slot] - 1) == xref)
            return true;
        slot = (slot + 1) & m_mask;
    }
    return false;
}

} // namespace GEDCOMParser
