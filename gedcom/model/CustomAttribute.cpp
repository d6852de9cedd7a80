/*
 * Converts between numbers and the texts an attribute stores: the constructor writes decimal
 * texts, and the identifier is parsed anew on each request.
 */
#include "gedcom/model/CustomAttribute.h"

#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

CustomAttribute::CustomAttribute(int id, int typeId, int valueId, const std::wstring& value)
    : m_strID(CompactText::Decimal(id)), m_strTypeID(CompactText::Decimal(typeId)),
      m_strValueID(CompactText::Decimal(valueId)), m_strValue(value) {}

int CustomAttribute::GetIDNumber() const {
    return NumberOfText(m_strID);
}

} // namespace GEDCOMParser
