/*
 * Adds an attribute type to a CType entry and numbers values from one counter that all collections
 * share.
 */
#include "model/attributes/CAttributeValue.h"

#include "model/base/CIdentifierCounter.h"

namespace {
CIdentifierCounter g_attributeValueIDs;
}

CAttributeValue::CAttributeValue(int id, const wchar_t* text, int attributeTypeID)
    : CType(id, text, nullptr) {
    m_nAttributeTypeID = attributeTypeID;
    // Values read from a table count too, so a number drawn later does not repeat theirs.
    g_attributeValueIDs.RaiseAbove(id);
}

void CAttributeValue::SetID(int id) {
    m_nID = g_attributeValueIDs.Assign(id);
}

void CAttributeValue::CopyFrom(const IFamilyObject* other) {
    CType::CopyFrom(other);
    if (other && other != this)
        m_nAttributeTypeID = static_cast<const CAttributeValue*>(other)->m_nAttributeTypeID;
}

void CAttributeValue::ResetIDs() {
    g_attributeValueIDs.Reset();
}
