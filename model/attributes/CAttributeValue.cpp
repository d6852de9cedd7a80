#include "model/attributes/CAttributeValue.h"

#include "model/base/CIdentifierCounter.h"

namespace {
CIdentifierCounter g_valueIDs;
}

CAttributeValue::CAttributeValue(int id, const wchar_t* text, int attributeTypeID)
    : CType(id, text, nullptr) {
    m_nAttributeTypeID = attributeTypeID;
    g_valueIDs.RaiseAbove(id);
}

void CAttributeValue::SetID(int id) {
    m_nID = g_valueIDs.Assign(id);
}

void CAttributeValue::CopyFrom(const IFamilyObject* other) {
    CType::CopyFrom(other);
    if (other && other != this)
        m_nAttributeTypeID = static_cast<const CAttributeValue*>(other)->m_nAttributeTypeID;
}

void CAttributeValue::ResetIDs() {
    g_valueIDs.Reset();
}
