#pragma once
// A list of records in the order they were added, for lists a save keeps of every record it
// wrote until its commit. Each record is kept as its distance from the one before, in units of a
// record's alignment, in as few bytes as that takes (seven bits a byte): records made one after
// another lie close together in memory, so most take one or two bytes rather than the eight of a
// pointer (a first save of 100,000 persons writes some 1.4 million rows).

#include "model/base/IFamilyObject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class RecordSequence {
public:
    void Reserve(std::size_t records) { m_bytes.reserve(records * 2); }
    bool Empty() const { return m_bytes.empty(); }
    // The room the records take.
    std::size_t Bytes() const { return m_bytes.size(); }

    void Add(IFamilyObject* record) {
        const auto address = reinterpret_cast<std::uintptr_t>(record);
        // Unsigned arithmetic wraps, so a record before the last one comes back as it went in.
        const auto step = static_cast<std::int64_t>(address - m_last) / kUnit;
        m_last = address;
        // Zigzag: small steps back and forth both stay small.
        auto bits = (static_cast<std::uint64_t>(step) << 1) ^ static_cast<std::uint64_t>(step >> 63);
        while (bits >= 0x80) {
            m_bytes.push_back(static_cast<std::uint8_t>(bits | 0x80));
            bits >>= 7;
        }
        m_bytes.push_back(static_cast<std::uint8_t>(bits));
    }

    // Calls visit with each record, in the order they were added.
    template <class Visit> void ForEach(const Visit& visit) const {
        std::uintptr_t address = 0;
        for (std::size_t at = 0; at < m_bytes.size();) {
            std::uint64_t bits = 0;
            for (int shift = 0;; shift += 7) {
                const std::uint8_t byte = m_bytes[at++];
                bits |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
                if (byte < 0x80)
                    break;
            }
            const auto step = static_cast<std::int64_t>(bits >> 1) ^ -static_cast<std::int64_t>(bits & 1);
            address += static_cast<std::uintptr_t>(step * kUnit);
            visit(reinterpret_cast<IFamilyObject*>(address));
        }
    }

private:
    // Every record starts at a multiple of its alignment.
    static constexpr std::int64_t kUnit = alignof(IFamilyObject);
    std::vector<std::uint8_t> m_bytes;
    std::uintptr_t m_last = 0;
};
