#pragma once
// The identifiers of a collection's live records as its look-up finds them (GetByID(id, true):
// the record its index gives an identifier, unless deleted), taken in one walk over the records
// in their order. A pass that asks about many owners then reads one bit per identifier instead
// of each owner's record, most of which are far apart in memory. It is a picture of the moment
// it was taken: it holds only while no record of the collection is deleted, added or given
// another identifier.

#include "model/base/CIdSet.h"
#include "model/base/IFamilyGroup.h"

class CLiveIds {
public:
    // Empty, for a walk that adds the live records itself.
    CLiveIds() = default;
    explicit CLiveIds(const IFamilyGroup& group);

    // A live record that the look-up finds by its identifier.
    void Add(int id) { m_ids.insert(id); }

    // As GetByID(id, true) != nullptr when taken.
    bool Has(int id) const { return id != 0 && m_ids.count(id) != 0; }

private:
    CIdSet m_ids;
};
