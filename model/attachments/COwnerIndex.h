#pragma once
// The records of a collection of attachments grouped by owner, so that the attachments of one
// owner are found without walking the whole collection: a pass over every person or event of
// a family stays linear. The index follows records appended at the end; anything else (a
// record removed, an owner changed) makes it rebuild itself in one pass at the next look-up.

#include "model/base/IFamilyObject.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CAttachment;

class COwnerIndex {
public:
    using RecordList = std::vector<CAttachment*>;

    // records is the collection's array of CAttachment records; the index lives as long.
    explicit COwnerIndex(const std::vector<IFamilyObject*>& records);
    // Records that still point here forget the index.
    ~COwnerIndex();
    COwnerIndex(const COwnerIndex&) = delete;
    COwnerIndex& operator=(const COwnerIndex&) = delete;

    // A record was appended to the collection.
    void Attach(CAttachment* record);
    void Invalidate() { m_bCurrent = false; }
    // The owner's records, deleted ones included, in collection order.
    const RecordList& Of(int objectType, int objectID);

private:
    static std::int64_t Key(int objectType, int objectID);
    void Rebuild();

    const std::vector<IFamilyObject*>& m_records;
    bool m_bCurrent = false;
    std::unordered_map<std::int64_t, RecordList> m_byOwner;
};
