#pragma once
// The process-wide counter of the next identifier of one record class. Records drawn from it
// take its value; identifiers set from stored rows raise it above themselves, so that a new
// record never takes the identifier of a loaded one.

#include "model/base/IFamilyObject.h"

#include <limits>

class CIdentifierCounter {
public:
    // Gives the next identifier and advances the counter.
    int Draw() {
        const int id = m_nNext;
        RaiseAbove(id);
        return id;
    }
    // The identifier a record gets for id: -1 takes the counter's value; any identifier at or
    // above the counter raises it to that identifier + 1.
    int Assign(int id) {
        if (id == -1)
            id = m_nNext;
        RaiseAbove(id);
        return id;
    }
    // Raises the counter above id without drawing (it stops at the largest identifier).
    void RaiseAbove(int id) {
        if (id >= m_nNext)
            m_nNext = id < std::numeric_limits<int>::max() ? id + 1 : id;
    }
    void Reset() { m_nNext = FIRST_FAMILY_ID; }
    int Peek() const { return m_nNext; }

private:
    int m_nNext = FIRST_FAMILY_ID;
};
