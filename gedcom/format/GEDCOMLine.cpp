#include "gedcom/format/GEDCOMLine.h"

namespace GEDCOMParser {

GEDCOMLine::GEDCOMLine(int level, std::wstring_view xref, std::wstring_view tag, std::wstring_view value,
                       int lineNumber, bool pointer)
    : m_nLevel(level), m_nLineNumber(lineNumber), m_bPointer(pointer) {
    Assign(xref, tag, value);
}

void GEDCOMLine::Assign(std::wstring_view xref, std::wstring_view tag, std::wstring_view value) {
    // Built aside first: the views may point into the current buffer.
    std::wstring text;
    text.reserve(xref.size() + tag.size() + value.size());
    text.append(xref).append(tag).append(value);
    m_nTagStart = static_cast<std::uint32_t>(xref.size());
    m_nValueStart = static_cast<std::uint32_t>(xref.size() + tag.size());
    m_text.swap(text);
}

bool GEDCOMLine::operator==(const GEDCOMLine& other) const {
    return m_nLevel == other.m_nLevel && m_nLineNumber == other.m_nLineNumber &&
           m_bPointer == other.m_bPointer && GetXRef() == other.GetXRef() && GetTag() == other.GetTag() &&
           GetValue() == other.GetValue();
}

} // namespace GEDCOMParser
