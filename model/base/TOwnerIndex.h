#pragma once
// The records of a collection grouped by owner (the kind and identifier of the record they
// belong to), so that the records of one owner are found without walking the whole collection:
// a pass over every person or event of a family stays linear. The index is built in one pass at
// the first look-up and from then on follows every change in place: a record appended at the
// end, a record destroyed, a record moved to another owner. None of these costs more than the
// records of the owners concerned, so one edit in a large family never rebuilds it.
//
// The record class gives GetObjectType() and GetObjectID(), lets the index in as a friend and
// keeps two members for it: m_pOwnerIndex, through which it calls Unfile() before its owner
// changes or it is destroyed and File() after its owner changed, and m_nOwnerSeq, its place in
// the collection's order, which keeps the records of an owner in collection order when one
// moves in.

#include "model/base/IFamilyObject.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <unordered_map>
#include <vector>

template <class TRecord> class TOwnerIndex {
public:
    using RecordList = std::vector<TRecord*>;

    // records is the collection's array of TRecord records; the index lives as long. The
    // collection only appends records and takes them out, never reorders them.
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
        // A build in stretches reaches it in its turn.
        if (m_bBuilding)
            return;
        record->m_nOwnerSeq = m_nNextSeq++;
        if (m_bCurrent)
            m_byOwner[Key(*record)].push_back(record);
    }
    // The record's owner is about to change, or the record leaves the collection.
    void Unfile(TRecord* record) {
        // A build in stretches may have filed it under its old owner, or counts on the places
        // of the records after it: it starts again.
        m_bBuilding = false;
        if (!m_bCurrent)
            return;
        auto found = m_byOwner.find(Key(*record));
        if (found == m_byOwner.end()) {
            m_bCurrent = false;
            return;
        }
        RecordList& list = found->second;
        auto at = std::lower_bound(list.begin(), list.end(), record->m_nOwnerSeq, BeforeSeq);
        if (at == list.end() || *at != record) {
            // Not where the index expects it: the index no longer knows the collection.
            m_bCurrent = false;
            return;
        }
        list.erase(at);
    }
    // The record's owner has changed (Unfile came first).
    void File(TRecord* record) {
        m_bBuilding = false;
        if (!m_bCurrent)
            return;
        RecordList& list = m_byOwner[Key(*record)];
        list.insert(std::upper_bound(list.begin(), list.end(), record->m_nOwnerSeq, AfterSeq), record);
    }
    // Forgets every entry; the next look-up builds the index anew. For a collection emptied
    // at once, so that its records need not leave one by one.
    void Reset() {
        m_byOwner.clear();
        m_bCurrent = false;
        m_bBuilding = false;
    }
    void Invalidate() {
        m_bCurrent = false;
        m_bBuilding = false;
    }
    // Builds the index a stretch at a time until the moment given, so that a program waiting
    // for input does it in short steps; true once it is current. A record taken out of the
    // collection or moved to another owner in between starts the build again (every record
    // reports that from the first stretch on); a record appended is reached in its turn.
    bool PrepareUntil(std::chrono::steady_clock::time_point until) {
        if (m_bCurrent)
            return true;
        if (!m_bBuilding) {
            m_byOwner.clear();
            m_byOwner.reserve(m_records.size() / 2);
            m_nNextSeq = 0;
            m_nBuilt = 0;
            for (IFamilyObject* record : m_records)
                if (record)
                    static_cast<TRecord*>(record)->m_pOwnerIndex = this;
            m_bBuilding = true;
        }
        while (m_nBuilt < m_records.size()) {
            FileInOrder(static_cast<TRecord*>(m_records[m_nBuilt++]));
            if (m_nBuilt % kStretch == 0 && m_nBuilt < m_records.size() &&
                std::chrono::steady_clock::now() >= until)
                return false;
        }
        m_bBuilding = false;
        m_bCurrent = true;
        return true;
    }
    bool IsCurrent() const { return m_bCurrent; }
    // The owner's records, deleted ones included, in collection order. The list stays valid
    // until the next change of the collection.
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
    static std::int64_t Key(const TRecord& record) {
        return Key(record.GetObjectType(), record.GetObjectID());
    }
    // Records filed between two looks at the clock: about a hundredth of a millisecond.
    static constexpr std::size_t kStretch = 64;

    static bool BeforeSeq(const TRecord* record, std::uint64_t seq) { return record->m_nOwnerSeq < seq; }
    static bool AfterSeq(std::uint64_t seq, const TRecord* record) { return seq < record->m_nOwnerSeq; }

    void Rebuild() {
        m_bBuilding = false;
        m_byOwner.clear();
        m_byOwner.reserve(m_records.size() / 2);
        m_nNextSeq = 0;
        for (IFamilyObject* record : m_records)
            FileInOrder(static_cast<TRecord*>(record));
        m_bCurrent = true;
    }
    // Files the record after every record filed so far.
    void FileInOrder(TRecord* owned) {
        if (!owned)
            return;
        owned->m_pOwnerIndex = this;
        owned->m_nOwnerSeq = m_nNextSeq++;
        m_byOwner[Key(*owned)].push_back(owned);
    }

    const std::vector<IFamilyObject*>& m_records;
    bool m_bCurrent = false;
    // A build in stretches is under way; the records before m_nBuilt are filed.
    bool m_bBuilding = false;
    std::size_t m_nBuilt = 0;
    // The place the next appended record takes in the collection's order.
    std::uint64_t m_nNextSeq = 0;
    std::unordered_map<std::int64_t, RecordList> m_byOwner;
};
