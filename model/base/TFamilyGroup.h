#pragma once
// A collection of one record class: the base collection with typed access to its records.

#include "model/base/IFamilyGroup.h"

template <class TRecord> class TFamilyGroup : public IFamilyGroup {
public:
    TRecord* GetByID(int id, bool skipDeleted) override {
        return static_cast<TRecord*>(IFamilyGroup::GetByID(id, skipDeleted));
    }
    const TRecord* GetByID(int id, bool skipDeleted) const {
        return static_cast<const TRecord*>(IFamilyGroup::GetByID(id, skipDeleted));
    }
    TRecord* GetAt(int index) override { return static_cast<TRecord*>(IFamilyGroup::GetAt(index)); }
    // The record at an index known to be valid.
    TRecord* Item(std::size_t index) { return static_cast<TRecord*>(m_arrItems[index]); }
    const TRecord* Item(std::size_t index) const { return static_cast<const TRecord*>(m_arrItems[index]); }
    // The records to read, as the record class.
    TConstRecords<TRecord> Items() const { return TConstRecords<TRecord>(&m_arrItems); }
    // The collection's own record that a reader holds to read, to change it; null for null and
    // for a record the collection does not hold (a copy with the same identifier too).
    TRecord* Held(const TRecord* record) {
        TRecord* held = record ? GetByID(record->m_nID, false) : nullptr;
        return held == record ? held : nullptr;
    }

protected:
    // The merge of edited copies (MergeFrom); new records are made without an identifier.
    void MergeRecords(IFamilyGroup* other, bool lastFirst) {
        MergeFrom(other, lastFirst, [] { return new TRecord(0); });
    }
};
