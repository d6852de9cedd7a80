/*
 * Passes an association to a visitor, if there is one, and copies its fields from another
 * association.
 */
#include "gedcom/model/Association.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

void Association::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitAssociation(this);
}

void Association::Assign(const Association& other) {
    SetID(other.GetIDText());
    SetFamilyObjectRef(other.GetFamilyObjectRef());
    m_strAssociate = other.m_strAssociate;
    m_strType = other.m_strType;
    m_strRelation = other.m_strRelation;
    m_strChangeDate = other.m_strChangeDate;
    m_strNameId = other.m_strNameId;
    m_strSubmitter = other.m_strSubmitter;
    // A target that is already a witness keeps its flag and role when the other is not one.
    if (other.m_bWitness) {
        m_bWitness = true;
        m_strWitnessRole = other.m_strWitnessRole;
    }
    m_nExtraNumber = other.m_nExtraNumber;
    m_strOwnerText = other.m_strOwnerText;
}

} // namespace GEDCOMParser
