#pragma once
// The line writer of GEDCOM exports: lays out each line as level, tag and value without
// indentation, doubles "@" in text values and continues long and multi-line values in CONT and
// CONC lines, so that no line is longer than a GEDCOM line may be.

#include "gedcom/writer/Writer.h"

namespace GEDCOMParser {

class GEDCOMWriter : public Writer {
public:
    // The longest line the writer makes of a continued value, line end not counted.
    static constexpr std::size_t kMaxLineLength = 255;

    bool WriteLine(int level, std::wstring_view tag, std::wstring_view value, bool writeIfEmpty) override;
    void WriteLines(int level, std::wstring_view tag, const TextListPtr& texts) override;
    void ReportTarget(const std::wstring& target, const std::shared_ptr<GEDCOMElement>& object) override;
    bool WriteText(int level, std::wstring_view tag, std::wstring_view value, bool writeIfEmpty) override;
    bool WriteDate(int level, std::wstring_view tag,
                   const std::shared_ptr<DateManagement::DateValue>& date) override;
    bool WriteXRef(int level, std::wstring_view tag, std::wstring_view xref, bool writeIfEmpty) override;
    void WriteXRefs(int level, std::wstring_view tag, const ConstTextListPtr& xrefs) override;

private:
    // Appends the level and the tag of a line, the tag on a single line.
    void AppendPrefix(int level, std::wstring_view tag);
    // Appends the text on a single line (each line break one blank), "@" doubled when asked.
    void AppendOneLine(std::wstring_view text, bool doubleAtSigns);
    // Appends prefix, then one blank and the value when the value is not empty, then the line end.
    void AppendLine(const std::wstring& prefix, std::wstring_view value);
    // Appends one piece of a continued value: its first line after prefix, the rest in CONC lines.
    void AppendPiece(const std::wstring& prefix, const std::wstring& concPrefix, std::wstring_view piece);

    // The line prefixes of WriteText and WriteDate, kept so that their buffers are reused.
    std::wstring m_prefix, m_contPrefix, m_concPrefix;
};

} // namespace GEDCOMParser
