/*
 * Answers which attachments belong to an owner from a map keyed by owner type and identifier. The
 * map is built from m_records at the first lookup that finds it out of date, and Attach extends it
 * while it is current. Indexed records point back here through m_pOwnerIndex, which the destructor
 * clears.
 */
#include "model/attachments/COwnerIndex.h"

#include "model/attachments/CAttachment.h"

COwnerIndex::COwnerIndex(const std::vector<IFamilyObject*>& records) : m_records(records) {}

COwnerIndex::~COwnerIndex() {
    for (IFamilyObject* record : m_records) {
        auto* attachment = static_cast<CAttachment*>(record);
        // A record that has since been tied to another index keeps that link.
        if (attachment && attachment->m_pOwnerIndex == this)
            attachment->m_pOwnerIndex = nullptr;
    }
}

std::int64_t COwnerIndex::Key(int objectType, int objectID) {
    // Type 2 with identifier 5 gives 0x0000000200000005. The unsigned cast keeps a negative
    // identifier from spreading its sign bits over the type half.
    return (static_cast<std::int64_t>(objectType) << 32) | static_cast<std::uint32_t>(objectID);
}

void COwnerIndex::Attach(CAttachment* record) {
    if (!record)
        return;
    record->m_pOwnerIndex = this;
    // With the map out of date nothing is entered, as Rebuild starts over from m_records.
    if (m_bCurrent)
        m_byOwner[Key(record->m_nObjectType, record->m_nObjectID)].push_back(record);
}

const COwnerIndex::RecordList& COwnerIndex::Of(int objectType, int objectID) {
    static const RecordList kNone;
    if (!m_bCurrent)
        Rebuild();
    auto found = m_byOwner.find(Key(objectType, objectID));
    // The list belongs to the index, and a later Rebuild clears it, so callers shouldn't hold the
    // reference across changes.
    return found == m_byOwner.end() ? kNone : found->second;
}

void COwnerIndex::Rebuild() {
    m_byOwner.clear();
    for (IFamilyObject* record : m_records) {
        auto* attachment = static_cast<CAttachment*>(record);
        if (!attachment)
            continue;
        attachment->m_pOwnerIndex = this;
        m_byOwner[Key(attachment->m_nObjectType, attachment->m_nObjectID)].push_back(attachment);
    }
    m_bCurrent = true;
}
