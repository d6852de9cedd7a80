#include "gedcom/format/GEDCOMLine.h"

#include "platform/core/Utf8.h"

namespace GEDCOMParser {

GEDCOMLine::GEDCOMLine(int level, std::wstring_view xref, std::wstring_view tag, std::wstring_view value,
                       int lineNumber, bool pointer)
    : m_nLevel(level), m_nLineNumber(lineNumber), m_bPointer(pointer) {
    Assign(ToUtf8(xref), ToUtf8(tag), ToUtf8(value));
}

GEDCOMLine GEDCOMLine::FromUtf8(int level, std::string_view xref, std::string_view tag,
                                std::string_view value, int lineNumber, bool pointer) {
    GEDCOMLine line;
    line.m_nLevel = level;
    line.m_nLineNumber = lineNumber;
    line.m_bPointer = pointer;
    line.Assign(xref, tag, value);
    return line;
}

void GEDCOMLine::AssignJoinedUtf8(int level, std::string_view text, std::uint32_t tagStart,
                                  std::uint32_t valueStart, int lineNumber, bool pointer) {
    m_nLevel = level;
    m_nLineNumber = lineNumber;
    m_bPointer = pointer;
    m_text.assign(text);
    m_nTagStart = tagStart;
    m_nValueStart = valueStart;
}

std::wstring GEDCOMLine::GetXRef() const {
    return ::FromUtf8(XRefUtf8());
}

std::wstring GEDCOMLine::GetTag() const {
    return ::FromUtf8(TagUtf8());
}

std::wstring GEDCOMLine::GetValue() const {
    return ::FromUtf8(ValueUtf8());
}

void GEDCOMLine::SetXRef(std::wstring_view xref) {
    Assign(ToUtf8(xref), TagUtf8(), ValueUtf8());
}

void GEDCOMLine::SetTag(std::wstring_view tag) {
    Assign(XRefUtf8(), ToUtf8(tag), ValueUtf8());
}

void GEDCOMLine::SetValue(std::wstring_view value) {
    Assign(XRefUtf8(), TagUtf8(), ToUtf8(value));
}

void GEDCOMLine::Assign(std::string_view xref, std::string_view tag, std::string_view value) {
    // Built aside first: the views may point into the current buffer.
    std::string text;
    text.reserve(xref.size() + tag.size() + value.size());
    text.append(xref).append(tag).append(value);
    m_nTagStart = static_cast<std::uint32_t>(xref.size());
    m_nValueStart = static_cast<std::uint32_t>(xref.size() + tag.size());
    m_text.swap(text);
}

bool GEDCOMLine::operator==(const GEDCOMLine& other) const {
    return m_nLevel == other.m_nLevel && m_nLineNumber == other.m_nLineNumber &&
           m_bPointer == other.m_bPointer && XRefUtf8() == other.XRefUtf8() && TagUtf8() == other.TagUtf8() &&
           ValueUtf8() == other.ValueUtf8();
}

} // namespace GEDCOMParser
