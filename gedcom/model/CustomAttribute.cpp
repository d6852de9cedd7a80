#include "gedcom/model/CustomAttribute.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

CustomAttribute::CustomAttribute(int id, int typeId, int valueId, const std::wstring& value)
    : m_strID(IntToString(id)), m_strTypeID(IntToString(typeId)), m_strValueID(IntToString(valueId)),
      m_strValue(value) {}

int CustomAttribute::GetIDNumber() const {
    return NumberOfText(m_strID);
}

} // namespace GEDCOMParser
