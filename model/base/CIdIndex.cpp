/*
 * Keeps each identifier in one place only, its slot in the array or the hash map. Look-ups within
 * the array's span never go on to the map, so whenever the array widens, the map's entries it now
 * covers must move over. The count covers both stores and changes when an entry appears or goes,
 * not when one moves or gets a new index. The array's permitted span follows from that count, and
 * erasing entries does not shrink the array.
 */
#include "model/base/CIdIndex.h"

#include <algorithm>
#include <limits>

namespace {

// The span of identifiers the array may cover for that many entries: gaps of up to about one
// free identifier per entry, and a few for small collections.
std::int64_t SpanBound(std::size_t entries) {
    return 2 * static_cast<std::int64_t>(entries) + 64;
}

} // namespace

// A unique pointer holds the hash map, so the copy clones it to have entries of its own.
CIdIndex::CIdIndex(const CIdIndex& other)
    : m_dense(other.m_dense), m_nBase(other.m_nBase),
      m_pSparse(other.m_pSparse ? std::make_unique<std::unordered_map<int, int>>(*other.m_pSparse) : nullptr),
      m_nCount(other.m_nCount) {}

CIdIndex& CIdIndex::operator=(const CIdIndex& other) {
    // The copy is built in full before it is moved in, so a failed allocation leaves this index as
    // it was.
    if (this != &other)
        *this = CIdIndex(other);
    return *this;
}

void CIdIndex::Set(int id, int index) {
    const std::int64_t slot = static_cast<std::int64_t>(id) - m_nBase;
    if (slot >= 0 && slot < static_cast<std::int64_t>(m_dense.size())) {
        int& entry = m_dense[static_cast<std::size_t>(slot)];
        if (entry == kNone)
            ++m_nCount;
        entry = index;
        return;
    }
    if (m_pSparse) {
        if (auto found = m_pSparse->find(id); found != m_pSparse->end()) {
            found->second = index;
            return;
        }
    }
    // The count goes up first because Widen takes its bound from it: with 1000 alone in the array,
    // a second identifier gives a bound of 68, so 1067 widens the array while 1068 goes to the
    // map.
    ++m_nCount;
    if (Widen(id)) {
        m_dense[static_cast<std::size_t>(static_cast<std::int64_t>(id) - m_nBase)] = index;
        return;
    }
    if (!m_pSparse)
        m_pSparse = std::make_unique<std::unordered_map<int, int>>();
    m_pSparse->emplace(id, index);
}

bool CIdIndex::Widen(int id) {
    const std::int64_t bound = SpanBound(m_nCount);
    const std::int64_t wanted = id;
    // The array can be empty while the map has entries, when AssignFirstPlaces found the
    // identifiers too scattered.
    if (m_dense.empty()) {
        m_nBase = wanted;
        m_dense.assign(1, kNone);
    } else {
        const std::int64_t end = m_nBase + static_cast<std::int64_t>(m_dense.size());
        const std::int64_t low = std::min(m_nBase, wanted);
        const std::int64_t high = std::max(end, wanted + 1);
        if (high - low > bound)
            return false;
        if (wanted >= end) {
            // The vector grows its room by doubling, so appending in order stays linear.
            m_dense.resize(static_cast<std::size_t>(wanted + 1 - m_nBase), kNone);
        } else {
            // Downwards the array takes room ahead too (up to its own length, within the
            // bound), so that identifiers that come in falling order stay linear as well.
            const std::int64_t ahead =
                std::min<std::int64_t>({static_cast<std::int64_t>(m_dense.size()), bound - (high - low),
                                        wanted - std::numeric_limits<int>::min()});
            // With one slot at 1000 and 990 coming second, ahead is 1, so the base becomes 989 and
            // 11 slots go in front. The last limit above keeps the base from falling below the
            // smallest int.
            const std::int64_t newBase = wanted - ahead;
            m_dense.insert(m_dense.begin(), static_cast<std::size_t>(m_nBase - newBase), kNone);
            m_nBase = newBase;
        }
    }
    // Identifiers that were kept apart and now fall within the array move into it.
    if (!m_pSparse)
        return true;
    const std::int64_t end = m_nBase + static_cast<std::int64_t>(m_dense.size());
    for (auto entry = m_pSparse->begin(); entry != m_pSparse->end();) {
        if (entry->first >= m_nBase && entry->first < end) {
            m_dense[static_cast<std::size_t>(entry->first - m_nBase)] = entry->second;
            entry = m_pSparse->erase(entry);
        } else {
            ++entry;
        }
    }
    return true;
}

bool CIdIndex::Erase(int id) {
    const std::int64_t slot = static_cast<std::int64_t>(id) - m_nBase;
    if (slot >= 0 && slot < static_cast<std::int64_t>(m_dense.size())) {
        int& entry = m_dense[static_cast<std::size_t>(slot)];
        if (entry == kNone)
            return false;
        entry = kNone;
    } else if (!m_pSparse || m_pSparse->erase(id) == 0) {
        return false;
    }
    --m_nCount;
    return true;
}

void CIdIndex::AssignFirstPlaces(const std::vector<int>& ids) {
    Clear();
    if (ids.empty())
        return;
    const auto [lowest, highest] = std::minmax_element(ids.begin(), ids.end());
    const bool dense = static_cast<std::int64_t>(*highest) - *lowest + 1 <= SpanBound(ids.size());
    if (dense) {
        m_nBase = *lowest;
        m_dense.assign(static_cast<std::size_t>(static_cast<std::int64_t>(*highest) - *lowest + 1), kNone);
    } else {
        m_pSparse = std::make_unique<std::unordered_map<int, int>>();
        m_pSparse->reserve(ids.size());
    }
    for (std::size_t place = 0; place < ids.size(); ++place) {
        const int id = ids[place];
        if (dense) {
            int& entry = m_dense[static_cast<std::size_t>(static_cast<std::int64_t>(id) - m_nBase)];
            // A later duplicate is passed over before it is counted: 5, 7, 5 maps 5 to 0 and 7 to
            // 1, with a count of 2.
            if (entry != kNone)
                continue;
            entry = static_cast<int>(place);
        } else if (!m_pSparse->emplace(id, static_cast<int>(place)).second) {
            continue;
        }
        ++m_nCount;
    }
}

void CIdIndex::Clear() {
    // Swapping with an empty vector gives the memory back, which clear() would not; room taken by
    // Reserve goes too.
    std::vector<int>().swap(m_dense);
    m_pSparse.reset();
    m_nBase = 0;
    m_nCount = 0;
}

void CIdIndex::Remap(const std::function<int(int)>& change) {
    for (int& entry : m_dense) {
        if (entry == kNone)
            continue;
        entry = change(entry);
        // Every negative result is stored as kNone, the one mark of an empty slot.
        if (entry < 0) {
            entry = kNone;
            --m_nCount;
        }
    }
    if (!m_pSparse)
        return;
    for (auto entry = m_pSparse->begin(); entry != m_pSparse->end();) {
        entry->second = change(entry->second);
        if (entry->second < 0) {
            entry = m_pSparse->erase(entry);
            --m_nCount;
        } else {
            ++entry;
        }
    }
}
