#pragma once
// Where the line reader reports the lines it had to change or drop. The run log implements it.

#include "gedcom/format/GEDCOMLine.h"

namespace GEDCOMParser {

// Warning codes of the line reader; they follow the run log's warning codes 0 to 110, and the
// record reader's from 117 on.
enum EGedcomLineWarning : int {
    // A level above 99: the line is read as level 99.
    GW_LINE_LEVEL_ABOVE_99 = 111,
    // A line longer than the reader takes: it is cut.
    GW_LINE_TOO_LONG = 112,
    // A negative level: the line is dropped.
    GW_LINE_NEGATIVE_LEVEL = 113,
    // The first word is not a level: the line is read as level 0 and so starts a record.
    GW_LINE_WITHOUT_LEVEL = 114,
    // A line of level 1 or more before the first record: the line is dropped.
    GW_LINE_BEFORE_FIRST_RECORD = 115,
    // A line more than one level deeper than the line before it: it is hung under that line.
    GW_LINE_LEVEL_JUMP = 116,
    // The file ends without its trailer (TRLR): it is cut off after the line reported, the last
    // line read, and what followed it is missing.
    GW_LINE_FILE_CUT = 124,
    // A pointer names no record of the file: the link it stands for is not made.
    GW_LINE_POINTER_WITHOUT_RECORD = 125,
    // A line with NUL bytes: they are dropped and the rest of the line is read.
    GW_LINE_NUL_BYTES = 126,
    // A line of a UTF-8 file with bytes that are not UTF-8: each is read as the Windows-1252
    // letter it is, else as the replacement character.
    GW_LINE_BYTES_NOT_UTF8 = 127,
};

// Receives one call per line the reader reports, with the line as it was parsed (after a cut,
// before the level was changed).
class IGedcomLineLog {
public:
    virtual ~IGedcomLineLog() = default;
    virtual void AddLineWarning(EGedcomLineWarning code, const GEDCOMLine& line) = 0;
};

} // namespace GEDCOMParser
