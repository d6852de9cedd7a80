#pragma once
// The records of a collection grouped by owner (the kind and identifier of the record they
// belong to), so that the records of one owner are found without walking the whole collection:
// a pass over every person or event of a family stays linear. The index follows records appended
// at the end; anything else (a record destroyed, an owner changed) makes it rebuild itself in one
// pass at the next look-up. The record class gives GetObjectType() and GetObjectID(), lets the
// index in as a friend and keeps a pointer m_pOwnerIndex to it, which it uses to report owner
// changes and its destruction through Invalidate().

#include "model/base/IFamilyObject.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

template <class TRecord> class TOwnerIndex {
public:
    using RecordList = std::vector<TRecord*>;

    // records is the collection's array of TRecord records; the index lives as long.
    explicit TOwnerIndex(const std::vector<IFamilyObject*>& records) : m_records(records) {}
    // Records that still point here forget the index.
    ~TOwnerIndex() {
        for (IFamilyObject* record : m_records) {
            auto* owned = static_cast<TRecord*>(record);
            if (owned && owned->m_pOwnerIndex == this)
                owned->m_pOwnerIndex = nullptr;
        }
    }
    TOwnerIndex(const TOwnerIndex&) = delete;
    TOwnerIndex& operator=(const TOwnerIndex&) = delete;

    // A record was appended to the collection.
    void Attach(TRecord* record) {
        if (!record)
            return;
        record->m_pOwnerIndex = this;
        if (m_bCurrent)
            m_byOwner[Key(record->GetObjectType(), record->GetObjectID())].push_back(record);
    }
    void Invalidate() { m_bCurrent = false; }
    bool IsCurrent() const { return m_bCurrent; }
    // The owner's records, deleted ones included, in collection order.
    const RecordList& Of(int objectType, int objectID) {
        static const RecordList kNone;
        if (!m_bCurrent)
            Rebuild();
        auto found = m_byOwner.find(Key(objectType, objectID));
        return found == m_byOwner.end() ? kNone : found->second;
    }

private:
    static std::int64_t Key(int objectType, int objectID) {
        return (static_cast<std::int64_t>(objectType) << 32) | static_cast<std::uint32_t>(objectID);
    }
    void Rebuild() {
        m_byOwner.clear();
        m_byOwner.reserve(m_records.size() / 2);
        for (IFamilyObject* record : m_records) {
            auto* owned = static_cast<TRecord*>(record);
            if (!owned)
                continue;
            owned->m_pOwnerIndex = this;
            m_byOwner[Key(owned->GetObjectType(), owned->GetObjectID())].push_back(owned);
        }
        m_bCurrent = true;
    }

    const std::vector<IFamilyObject*>& m_records;
    bool m_bCurrent = false;
    std::unordered_map<std::int64_t, RecordList> m_byOwner;
};
