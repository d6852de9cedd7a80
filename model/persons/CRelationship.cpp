/*
 * Holds the data of one relationship and keeps the index of its collection in step with it. A
 * write to a key field needs KeyChanging before it and KeyChanged after it; both do nothing while
 * no index is attached. The index is not owned, and it clears the pointer here when it is
 * destroyed first.
 */
#include "model/persons/CRelationship.h"

#include "model/base/CIdentifierCounter.h"
#include "model/persons/CRelationshipIndex.h"

namespace {
CIdentifierCounter g_relationshipIDs;
}

void ResetRelationshipIDs() {
    g_relationshipIDs.Reset();
}

CRelationship::CRelationship(int takeNewID) {
    if (takeNewID)
        m_nID = g_relationshipIDs.Draw();
}

CRelationship::~CRelationship() {
    if (m_pIndex)
        m_pIndex->Forget(this);
}

void CRelationship::KeyChanging() {
    // Has to run while the fields still hold the old values, because Unfile finds the entries by
    // them.
    if (m_pIndex)
        m_pIndex->Unfile(this);
}

void CRelationship::KeyChanged() {
    if (m_pIndex)
        m_pIndex->File(this);
}

void CRelationship::Clear() {
    m_nRelationshipType = 0;
    // Keys of 0 are not filed, so a cleared relationship is no longer found by person or target.
    m_nIndividualFrom = 0;
    m_nIndividualTo = 0;
    m_nRelationshipTo = 0;
    m_nAttribute = 0;
    m_nSubmitter = 0;
    m_bActual = 0;
    m_bCurrent = 0;
    m_nRestriction = 1;
    m_dtChange = CChangeDate();
    SetState(STATE_CHANGED);
}

void CRelationship::SetID(int id) {
    m_nID = g_relationshipIDs.Assign(id);
}

void CRelationship::CopyFrom(const IFamilyObject* other) {
    const auto* relationship = static_cast<const CRelationship*>(other);
    if (!relationship || relationship == this)
        return;
    // m_pIndex and m_nPosition are left out: they tell where this object stands, not the source.
    m_nID = relationship->m_nID;
    m_nRelationshipType = relationship->m_nRelationshipType;
    m_nRestriction = relationship->m_nRestriction;
    m_nIndividualFrom = relationship->m_nIndividualFrom;
    m_nIndividualTo = relationship->m_nIndividualTo;
    m_nRelationshipTo = relationship->m_nRelationshipTo;
    m_nSubmitter = relationship->m_nSubmitter;
    m_nAttribute = relationship->m_nAttribute;
    m_bActual = relationship->m_bActual;
    m_dtChange = relationship->m_dtChange;
    m_bCurrent = relationship->m_bActual;
    SetState(relationship->GetState());
}
