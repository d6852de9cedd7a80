/*
 * Keeps the xref as a number and both texts trimmed.
 */
#include "gedcom/model/AttributeRecord.h"

#include "gedcom/format/ValueConversions.h"

namespace GEDCOMParser {

AttributeRecord::AttributeRecord(const std::wstring& xref) {
    SetNumber(xref);
}

void AttributeRecord::Accept(GEDCOMVisitor*) {}

// Built from the number, not from the text given, so an xref of "007" comes back as "7".
std::wstring AttributeRecord::GetXRef() const {
    return IntToString(m_nNumber);
}

void AttributeRecord::SetNumber(const std::wstring& text) {
    m_nNumber = StringToInt(text);
}

void AttributeRecord::SetValue(const std::wstring& text) {
    m_strValue = TrimText(text);
}

void AttributeRecord::SetLineValue(const std::wstring& text) {
    m_strLineValue = TrimText(text);
}

} // namespace GEDCOMParser
