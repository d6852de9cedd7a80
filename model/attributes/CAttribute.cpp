/*
 * Holds the data of one attribute and reports changes of owner to the index of its collection. The
 * text is only a handle into the shared string pool, so copying an attribute copies a number.
 * Methods that touch the owner set the fields first and call OwnerChanged last, because the index
 * reads the new owner from the attribute.
 */
#include "model/attributes/CAttribute.h"

#include "model/attributes/CAttributeIndex.h"
#include "model/base/CIdentifierCounter.h"
#include "platform/text/TextPool.h"

#include <string>

namespace {
CIdentifierCounter g_attributeIDs;
}

CAttribute::CAttribute(int newID) {
    // With 0 no number is used up, which suits copies and table rows that bring their own.
    if (newID)
        m_nID = g_attributeIDs.Draw();
}

CAttribute::~CAttribute() = default;

void CAttribute::Clear() {
    m_nAttributeTypeID = 0;
    m_nValueID = 0;
    m_nObjectID = 0;
    m_nObjectType = 0;
    FreeStrings();
    m_dtChange = CChangeDate();
    SetState(STATE_CHANGED);
    OwnerChanged();
}

void CAttribute::SetID(int id) {
    m_nID = g_attributeIDs.Assign(id);
}

void CAttribute::CopyFrom(const IFamilyObject* other) {
    const auto* attribute = static_cast<const CAttribute*>(other);
    if (!attribute || attribute == this)
        return;
    // The index link is not copied: each attribute keeps reporting to its own collection.
    m_nID = attribute->m_nID;
    m_nAttributeTypeID = attribute->m_nAttributeTypeID;
    m_nValueID = attribute->m_nValueID;
    m_nObjectID = attribute->m_nObjectID;
    m_nObjectType = attribute->m_nObjectType;
    m_nUserText = attribute->m_nUserText;
    m_dtChange = attribute->m_dtChange;
    SetState(attribute->GetState());
    OwnerChanged();
}

void CAttribute::FreeStrings() {
    m_nUserText = -1;
}

const wchar_t* CAttribute::GetUserText() const {
    return StringPoolGet(m_nUserText);
}

int CAttribute::SetUserText(std::wstring_view text) {
    m_nUserText = StringPoolAdd(std::wstring(text).c_str());
    return m_nUserText;
}

void CAttribute::SetObject(int objectType, int objectID) {
    m_nObjectType = objectType;
    m_nObjectID = objectID;
    OwnerChanged();
}

void CAttribute::ResetIDs() {
    g_attributeIDs.Reset();
}

void CAttribute::OwnerChanged() {
    // Null until CAttributes::Add sets it, so a loose attribute reports to nobody.
    if (m_pIndex)
        m_pIndex->AttributeChanged(this);
}
