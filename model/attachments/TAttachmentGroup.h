#pragma once
// A collection of one kind of attachment (notes, sources, media, witnesses): the collection of
// its record class with the index of the records by owner and the operations that every kind
// of attachment shares.

#include "model/attachments/COwnerIndex.h"
#include "model/base/TFamilyGroup.h"

#include <unordered_set>

template <class TRecord> class TAttachmentGroup : public TFamilyGroup<TRecord> {
public:
    using ObjectArray = IFamilyGroup::ObjectArray;

    // Appends the record and lets the owner index know of it.
    void Add(IFamilyObject* record) override {
        IFamilyGroup::Add(record);
        if (record)
            m_ownerIndex.Attach(static_cast<TRecord*>(record));
    }

    // Frees every record; the owner index forgets them all at once.
    void RemoveAll() override {
        m_ownerIndex.Reset();
        IFamilyGroup::RemoveAll();
    }

    // Builds the look-up of the owners' records a stretch at a time until the moment given;
    // true once it is made.
    bool PrepareLookupsUntil(std::chrono::steady_clock::time_point until) {
        return m_ownerIndex.PrepareUntil(until);
    }

    // Appends the live records of the owner to out, in collection order.
    void CollectForObject(int objectID, ObjectArray& out, int objectType) override {
        for (CAttachment* record : m_ownerIndex.Of(objectType, objectID))
            if (record->IsLive())
                out.push_back(record);
    }
    // The same to read (the owner index is built on first use, hence the cast).
    void CollectForObject(int objectID, std::vector<const IFamilyObject*>& out, int objectType) const {
        ObjectArray records;
        const_cast<TAttachmentGroup*>(this)->CollectForObject(objectID, records, objectType);
        out.insert(out.end(), records.begin(), records.end());
    }

    // Every live record of the owner is marked deleted; the next save removes it. Returns how
    // many were marked.
    int MarkDeletedForObject(int objectID, int objectType) override {
        int count = 0;
        for (CAttachment* record : m_ownerIndex.Of(objectType, objectID)) {
            if (record->IsLive()) {
                record->SetState(STATE_DELETED);
                ++count;
            }
        }
        return count;
    }

    // Removes every record of the owner at once (deleted ones too); returns how many.
    int DeleteForObject(int objectID, int objectType) override {
        return DropRecordsOf(objectID, objectType, false);
    }

protected:
    // The owner's records, deleted ones included, in collection order.
    const COwnerIndex::RecordList& RecordsOf(int objectType, int objectID) {
        return m_ownerIndex.Of(objectType, objectID);
    }

    int DropRecordsOf(int objectID, int objectType, bool liveOnly) {
        const COwnerIndex::RecordList& of = m_ownerIndex.Of(objectType, objectID);
        std::vector<IFamilyObject*> drop;
        for (CAttachment* record : of)
            if (!liveOnly || record->IsLive())
                drop.push_back(record);
        this->DropRecords(drop);
        return static_cast<int>(drop.size());
    }

    // The live record of that submitter nearest the end (lastFirst) or the start; null when none.
    TRecord* FindSubmitted(int submitterID, bool lastFirst) {
        const std::size_t count = this->m_arrItems.size();
        for (std::size_t n = 0; n < count; ++n) {
            TRecord* record = this->Item(lastFirst ? count - 1 - n : n);
            if (record->IsLive() && record->m_nSubmitterID == submitterID)
                return record;
        }
        return nullptr;
    }

    // The edits of a dialog come back: every live record with the identifier of an edited
    // record takes the edited record's fields and exactly its state; every record whose
    // identifier no edited record carries is marked deleted, and the next save removes it.
    int ApplyEdited(ObjectArray& edited) {
        std::unordered_set<int> kept;
        for (IFamilyObject* item : edited) {
            if (!item)
                continue;
            kept.insert(item->m_nID);
            TRecord* record = this->GetByID(item->m_nID, true);
            if (record && record != item) {
                record->CopyFrom(item);
                record->ForceState(item->GetState());
            }
        }
        for (IFamilyObject* record : this->m_arrItems)
            if (!kept.count(record->m_nID))
                record->SetState(STATE_DELETED);
        return this->GetCount();
    }

    COwnerIndex m_ownerIndex{this->m_arrItems};
};
