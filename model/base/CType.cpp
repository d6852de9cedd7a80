/*
 * Fills an entry's name and tag through CopyStringField and releases both in the destructor.
 */
#include "model/base/CType.h"

#include "platform/text/TextFields.h"

CType::CType(int id, const wchar_t* name, const wchar_t* gedcomTag) {
    m_nID = id;
    CopyStringField(name, &m_pszName);
    CopyStringField(gedcomTag, &m_pszGedcomTag);
}

CType::~CType() {
    FreeStringField(&m_pszName);
    FreeStringField(&m_pszGedcomTag);
}

void CType::CopyFrom(const IFamilyObject* other) {
    const auto* type = static_cast<const CType*>(other);
    if (!type || type == this)
        return;
    m_nID = type->m_nID;
    m_dtChange = type->m_dtChange;
    CopyStringField(type->m_pszName, &m_pszName);
    CopyStringField(type->m_pszGedcomTag, &m_pszGedcomTag);
    // SetState may note the record in the change journal under its identifier, so m_nID has to be
    // copied before.
    SetState(type->GetState());
    m_bSystemType = type->m_bSystemType;
}
