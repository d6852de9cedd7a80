#pragma once
// One non-empty line of a GEDCOM file as the reader parsed it.

#include <cstdint>
#include <string>
#include <string_view>

namespace GEDCOMParser {

// Level, physical line number, xref, tag and value of a line. An empty text stands for an
// absent one. The three texts share one UTF-8 buffer, so that a file of millions of lines stays
// small; the getters give them as wide texts.
class GEDCOMLine {
public:
    GEDCOMLine() = default;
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
    std::string_view XRefUtf8() const { return std::string_view(m_text).substr(0, m_nTagStart); }
    std::string_view TagUtf8() const {
        return std::string_view(m_text).substr(m_nTagStart, m_nValueStart - m_nTagStart);
    }
    std::string_view ValueUtf8() const { return std::string_view(m_text).substr(m_nValueStart); }

    bool operator==(const GEDCOMLine& other) const;

private:
    void Assign(std::string_view xref, std::string_view tag, std::string_view value);

    int m_nLevel = 0;
    int m_nLineNumber = 0;
    std::string m_text; // xref, tag and value one after the other
    std::uint32_t m_nTagStart = 0;
    std::uint32_t m_nValueStart = 0;
    bool m_bPointer = false;
};

} // namespace GEDCOMParser
