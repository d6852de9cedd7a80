#pragma once
// One non-empty line of a GEDCOM file as the reader parsed it.

#include "gedcom/format/TagName.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace GEDCOMParser {

// Level, physical line number, xref, tag and value of a line. An empty text stands for an
// absent one. The three texts share one UTF-8 buffer, so that a file of millions of lines stays
// small; the getters give them as wide texts. A line may instead look at texts that another
// keeps (ViewParts): a copy of such a line keeps texts of its own.
class GEDCOMLine {
public:
    GEDCOMLine() = default;
    GEDCOMLine(const GEDCOMLine& other);
    GEDCOMLine(GEDCOMLine&& other);
    GEDCOMLine& operator=(const GEDCOMLine& other);
    GEDCOMLine& operator=(GEDCOMLine&& other);
    GEDCOMLine(int level, std::wstring_view xref, std::wstring_view tag, std::wstring_view value,
               int lineNumber = 0, bool pointer = false);
    // The same from well-formed UTF-8 texts.
    static GEDCOMLine FromUtf8(int level, std::string_view xref, std::string_view tag, std::string_view value,
                               int lineNumber = 0, bool pointer = false);

    // Sets every part, reusing the memory of the line's texts, from xref, tag and value one after
    // the other in text: the tag starts at tagStart, the value at valueStart. The text must not
    // be the line's own.
    void AssignJoinedUtf8(int level, std::string_view text, std::uint32_t tagStart, std::uint32_t valueStart,
                          int lineNumber, bool pointer);
    // Sets every part as views of text, which must stay as it is while the line looks at it: the
    // xref runs from 0 to tagStart, the tag to tagEnd, the value from valueStart to the end.
    // tagKey is PackTag of the tag.
    void ViewParts(int level, std::string_view text, std::uint32_t tagStart, std::uint32_t tagEnd,
                   std::uint32_t valueStart, int lineNumber, bool pointer, std::uint64_t tagKey) {
        m_nLevel = level;
        m_nLineNumber = lineNumber;
        m_bPointer = pointer;
        m_pView = text.data();
        m_nTagStart = tagStart;
        m_nTagEnd = tagEnd;
        m_nValueStart = valueStart;
        m_nEnd = static_cast<std::uint32_t>(text.size());
        m_nTagKey = tagKey;
    }

    int GetLevel() const { return m_nLevel; }
    void SetLevel(int level) { m_nLevel = level; }
    // Counted from 1, empty lines included; 0 for a line that was not read from a file.
    int GetLineNumber() const { return m_nLineNumber; }
    void SetLineNumber(int lineNumber) { m_nLineNumber = lineNumber; }
    // The record's cross-reference identifier with its two "@" (only a record's first line).
    std::wstring GetXRef() const;
    // Exactly as written.
    std::wstring GetTag() const;
    // The rest of the line after the tag. "@@" is already one "@", except in a pointer.
    std::wstring GetValue() const;
    void SetXRef(std::wstring_view xref);
    void SetTag(std::wstring_view tag);
    void SetValue(std::wstring_view value);
    // The value as written was shaped like a cross-reference identifier: a pointer to a record.
    bool IsPointer() const { return m_bPointer; }
    void SetPointer(bool pointer) { m_bPointer = pointer; }

    // The three texts as UTF-8, without a copy.
    std::string_view XRefUtf8() const { return std::string_view(Text(), m_nTagStart); }
    std::string_view TagUtf8() const { return std::string_view(Text() + m_nTagStart, m_nTagEnd - m_nTagStart); }
    std::string_view ValueUtf8() const { return std::string_view(Text() + m_nValueStart, m_nEnd - m_nValueStart); }
    // The tag with its number, to be matched against known tags.
    TagName Tag() const { return TagName(TagUtf8(), m_nTagKey); }

    bool operator==(const GEDCOMLine& other) const;

private:
    void Assign(std::string_view xref, std::string_view tag, std::string_view value);
    const char* Text() const { return m_pView ? m_pView : m_text.data(); }

    int m_nLevel = 0;
    int m_nLineNumber = 0;
    std::string m_text; // xref, tag and value one after the other, unless the line views a text
    const char* m_pView = nullptr;
    std::uint32_t m_nTagStart = 0;
    std::uint32_t m_nTagEnd = 0;
    std::uint32_t m_nValueStart = 0;
    std::uint32_t m_nEnd = 0;
    std::uint64_t m_nTagKey = 0;
    bool m_bPointer = false;
};

} // namespace GEDCOMParser
