#pragma once
// The process-wide counter of the next identifier of one record class. Records drawn from it
// take its value; identifiers set from stored rows raise it above themselves, so that a new
// record never takes the identifier of a loaded one.
// The family's load reads tables on several threads, and a record class may be drawn from on
// one thread and then on another; the counter is atomic, so that any thread may draw from it
// and no two draws give the same identifier. Each counter has a cache line of its own: the
// load's threads raise the counters of different classes row after row, and counters side by
// side would pass their line from core to core at every row.

#include "model/base/IFamilyObject.h"

#include <atomic>
#include <cstddef>
#include <limits>

inline constexpr std::size_t kCounterLine = 64;

class alignas(kCounterLine) CIdentifierCounter {
public:
    // Gives the next identifier and advances the counter.
    int Draw() {
        int id = m_nNext.load(std::memory_order_relaxed);
        while (!m_nNext.compare_exchange_weak(id, Above(id), std::memory_order_relaxed)) {
        }
        return id;
    }
    // The identifier a record gets for id: -1 takes the counter's value; any identifier at or
    // above the counter raises it to that identifier + 1.
    int Assign(int id) {
        if (id == -1)
            return Draw();
        RaiseAbove(id);
        return id;
    }
    // Raises the counter above id without drawing (it stops at the largest identifier).
    void RaiseAbove(int id) {
        int next = m_nNext.load(std::memory_order_relaxed);
        while (id >= next && !m_nNext.compare_exchange_weak(next, Above(id), std::memory_order_relaxed)) {
        }
    }
    void Reset() { m_nNext.store(FIRST_FAMILY_ID, std::memory_order_relaxed); }
    int Peek() const { return m_nNext.load(std::memory_order_relaxed); }

private:
    static int Above(int id) { return id < std::numeric_limits<int>::max() ? id + 1 : id; }

    std::atomic<int> m_nNext{FIRST_FAMILY_ID};
};
