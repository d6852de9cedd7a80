#pragma once
// The grammar of one GEDCOM line on input and the reading of a file into the tag-line tree.

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/format/IGedcomLineLog.h"

#include <string>
#include <string_view>

namespace GEDCOMParser {

// The deepest level the reader keeps; deeper lines are read as this level.
inline constexpr int kMaxGedcomLevel = 99;

// Parses one trimmed line: level, optional xref, tag and value; line number 0. Words are
// separated by blanks alone. A line without a tag word has an empty tag and the whole line as
// value. A level beyond the int range gives its nearest end.
GEDCOMLine ParseTagLine(std::wstring_view text);
// The same on a well-formed UTF-8 line.
GEDCOMLine ParseTagLineUtf8(std::string_view text);

// The first word of a trimmed line is a level: digits after an optional sign.
bool HasLevelWord(std::string_view text);

// Reads a file into the tag-line tree: every non-empty line is parsed, numbered and hung under
// the line whose level is one less, each level-0 line appended to records as a new record.
// Lines the reader has to change or drop are reported to log (may be null). Returns the line
// total (one more than the number of line reads), or -1 when the file cannot be opened; then
// records stay as they were.
int ReadGEDCOMLines(const std::wstring& path, int codePage, GEDCOMRecordList& records, IGedcomLineLog* log);

} // namespace GEDCOMParser
