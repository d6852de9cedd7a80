#pragma once
// A set of record identifiers for the passes over a whole family: the identifiers a family hands
// out are small and dense, so they are kept as flags by identifier (no node, no hash per record);
// any other value (negative, or beyond what a family reaches) goes into a hash set.

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <vector>

class CIdSet {
public:
    void insert(int id) {
        if (id >= 0 && id < kDenseLimit) {
            const auto index = static_cast<std::size_t>(id);
            if (index >= m_dense.size())
                m_dense.resize(std::max(index + 1, m_dense.size() * 2));
            m_dense[index] = true;
        } else {
            m_sparse.insert(id);
        }
    }
    // 1 when id is in the set, as the standard sets count.
    std::size_t count(int id) const {
        if (id >= 0 && id < kDenseLimit) {
            const auto index = static_cast<std::size_t>(id);
            return index < m_dense.size() && m_dense[index] ? 1 : 0;
        }
        return m_sparse.count(id);
    }

private:
    static constexpr int kDenseLimit = 1 << 26;
    std::vector<bool> m_dense;
    std::unordered_set<int> m_sparse;
};
