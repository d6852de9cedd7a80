/*
 * Keeps a parsed line's xref, tag and value end to end in one string and finds them again by
 * offsets. Constructors, setters and copies pass their parts through Assign, which rebuilds
 * string, offsets and tag key together, while AssignJoinedUtf8 takes text that is already joined.
 * A line set up by ViewParts reads foreign memory through m_pView until one of these gives it a
 * string of its own.
 */
#include "gedcom/format/GEDCOMLine.h"

#include "platform/core/Utf8.h"

namespace GEDCOMParser {

GEDCOMLine::GEDCOMLine(int level, std::wstring_view xref, std::wstring_view tag, std::wstring_view value,
                       int lineNumber, bool pointer)
    : m_nLevel(level), m_nLineNumber(lineNumber), m_bPointer(pointer) {
    Assign(ToUtf8(xref), ToUtf8(tag), ToUtf8(value));
}

// Memberwise copying would duplicate m_pView and tie the copy to the viewed text's lifetime;
// reading through the accessors avoids that.
GEDCOMLine::GEDCOMLine(const GEDCOMLine& other)
    : m_nLevel(other.m_nLevel), m_nLineNumber(other.m_nLineNumber), m_bPointer(other.m_bPointer) {
    Assign(other.XRefUtf8(), other.TagUtf8(), other.ValueUtf8());
}

GEDCOMLine::GEDCOMLine(GEDCOMLine&& other) {
    *this = std::move(other);
}

GEDCOMLine& GEDCOMLine::operator=(const GEDCOMLine& other) {
    if (this != &other) {
        m_nLevel = other.m_nLevel;
        m_nLineNumber = other.m_nLineNumber;
        m_bPointer = other.m_bPointer;
        Assign(other.XRefUtf8(), other.TagUtf8(), other.ValueUtf8());
    }
    return *this;
}

GEDCOMLine& GEDCOMLine::operator=(GEDCOMLine&& other) {
    if (this == &other)
        return *this;
    // A viewing line has its texts outside m_text, so it is copied and stays unchanged.
    if (other.m_pView)
        return *this = static_cast<const GEDCOMLine&>(other);
    m_nLevel = other.m_nLevel;
    m_nLineNumber = other.m_nLineNumber;
    m_bPointer = other.m_bPointer;
    m_pView = nullptr;
    // Offsets, unlike pointers, stay right when the string's characters move to another object.
    m_text = std::move(other.m_text);
    m_nTagStart = other.m_nTagStart;
    m_nTagEnd = other.m_nTagEnd;
    m_nValueStart = other.m_nValueStart;
    m_nEnd = other.m_nEnd;
    m_nTagKey = other.m_nTagKey;
    // A moved-from string has unspecified content, so its offsets must return to 0; level, line
    // number and pointer flag remain.
    other.Assign({}, {}, {});
    return *this;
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
    m_pView = nullptr;
    m_text.assign(text);
    m_nTagStart = tagStart;
    m_nTagEnd = valueStart;
    m_nValueStart = valueStart;
    m_nEnd = static_cast<std::uint32_t>(text.size());
    // Must come last: TagUtf8 reads the string, the offsets and the cleared m_pView.
    m_nTagKey = PackTag(TagUtf8());
}

std::wstring GEDCOMLine::GetXRef() const {
    // The leading :: is needed because the static member FromUtf8 hides the global function.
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

// For "@I1@", "INDI" and an empty value the tag starts at 4, and tag end, value start and end are
// all 8.
void GEDCOMLine::Assign(std::string_view xref, std::string_view tag, std::string_view value) {
    // Built aside first: the views may point into the current buffer.
    std::string text;
    text.reserve(xref.size() + tag.size() + value.size());
    text.append(xref).append(tag).append(value);
    m_nTagStart = static_cast<std::uint32_t>(xref.size());
    m_nTagEnd = m_nValueStart = static_cast<std::uint32_t>(xref.size() + tag.size());
    m_nEnd = static_cast<std::uint32_t>(text.size());
    // Packed before the swap, which can overwrite a short string's characters under a tag that
    // views them.
    m_nTagKey = PackTag(tag);
    m_text.swap(text);
    m_pView = nullptr;
}

// Compares contents, so a viewing line can equal an owning one; the same text at another line
// number differs.
bool GEDCOMLine::operator==(const GEDCOMLine& other) const {
    return m_nLevel == other.m_nLevel && m_nLineNumber == other.m_nLineNumber &&
           m_bPointer == other.m_bPointer && XRefUtf8() == other.XRefUtf8() && TagUtf8() == other.TagUtf8() &&
           ValueUtf8() == other.ValueUtf8();
}

} // namespace GEDCOMParser
