#include "gedcom/model/CustomAttribute.h"

namespace GEDCOMParser {

CustomAttribute::CustomAttribute(int id, int typeId, int valueId, const std::wstring& value)
    : m_strID(std::to_wstring(id)), m_strTypeID(std::to_wstring(typeId)),
      m_strValueID(std::to_wstring(valueId)), m_strValue(value) {}

} // namespace GEDCOMParser
