/*
 * Leaves name and tag to CType and frees the usage text it owns.
 */
#include "model/attributes/CAttributeType.h"

#include "platform/text/TextFields.h"

CAttributeType::CAttributeType(int id, const wchar_t* name, const wchar_t* gedcomTag)
    : CType(id, name, gedcomTag) {}

CAttributeType::~CAttributeType() {
    FreeStringField(&m_pszUsage);
}
