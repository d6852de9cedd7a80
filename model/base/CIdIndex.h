#pragma once
// The map from record identifiers to array indexes of a collection. Identifiers are mostly
// handed out one after another, so they are kept in a plain array over the span of identifiers
// seen (one slot per identifier); identifiers far outside it (a few huge or scattered ones)
// go to a hash map instead, so that the array never grows to more than about twice the number
// of entries. Either way a look-up gives the same answer. The hash map is made only when such an
// identifier comes: every person keeps an index of its own names, nearly always without one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class CIdIndex {
public:
    static constexpr int kNone = -1;

    CIdIndex() = default;
    CIdIndex(const CIdIndex& other);
    CIdIndex& operator=(const CIdIndex& other);
    CIdIndex(CIdIndex&&) noexcept = default;
    CIdIndex& operator=(CIdIndex&&) noexcept = default;
    ~CIdIndex() = default;

    // The index mapped to id; kNone when id has no entry.
    int Find(int id) const {
        const std::int64_t slot = static_cast<std::int64_t>(id) - m_nBase;
        if (slot >= 0 && slot < static_cast<std::int64_t>(m_dense.size()))
            return m_dense[static_cast<std::size_t>(slot)];
        if (!m_pSparse)
            return kNone;
        const auto found = m_pSparse->find(id);
        return found == m_pSparse->end() ? kNone : found->second;
    }
    bool Contains(int id) const { return Find(id) != kNone; }
    // Maps id to index (not negative), in place of any entry it had.
    void Set(int id, int index);
    // Takes id's entry out; false when it had none.
    bool Erase(int id);
    // Maps each identifier of ids to the first place at which it comes there, in place of every
    // entry. Made at once from the identifiers' span, as identifiers in any order would widen
    // the array again and again.
    void AssignFirstPlaces(const std::vector<int>& ids);
    void Clear();
    // Room for count entries of identifiers that follow one another.
    void Reserve(std::size_t count) { m_dense.reserve(count); }
    std::size_t Size() const { return m_nCount; }
    // Gives every entry the index that change makes of its index; an entry for which change
    // gives a negative index is taken out.
    void Remap(const std::function<int(int)>& change);

private:
    // Widens the array so that it holds id, when the array stays within its bound; false when
    // id must go to the hash map.
    bool Widen(int id);

    std::vector<int> m_dense; // index of identifier m_nBase + slot, or kNone
    std::int64_t m_nBase = 0;
    // Identifiers outside the array's span; none until the first such identifier.
    std::unique_ptr<std::unordered_map<int, int>> m_pSparse;
    std::size_t m_nCount = 0;
};
