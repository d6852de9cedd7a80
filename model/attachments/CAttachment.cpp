#include "model/attachments/CAttachment.h"

#include "model/base/TOwnerIndex.h"

// Keeps a record's entry in the owner index in step with its owner; without an index only the two
// numbers change.
CAttachment::~CAttachment() {
    if (m_pOwnerIndex)
        m_pOwnerIndex->Unfile(this);
}

void CAttachment::SetObject(int objectType, int objectID) {
    if (m_nObjectType == objectType && m_nObjectID == objectID)
        return;
    // Unfiling needs the old kind and identifier still in place, filing needs the new ones.
    if (m_pOwnerIndex)
        m_pOwnerIndex->Unfile(this);
    m_nObjectType = objectType;
    m_nObjectID = objectID;
    if (m_pOwnerIndex)
        m_pOwnerIndex->File(this);
}
