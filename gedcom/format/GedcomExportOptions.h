#pragma once
// The choices of one GEDCOM export, filled by the export dialog.

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/FilePathParts.h"

#include <string>

namespace GEDCOMParser {

// The file to write and what goes into it.
struct GedcomExportOptions {
    FilePathParts pathParts;
    std::wstring submitterName;    // 1 to 60 characters
    std::wstring submitterAddress; // at most 60 characters
    std::wstring note;             // the header's NOTE
    // 0 "Export media files", 1 "Don't export media files".
    int mediaFlag = 0;
    // 0 "For re-import", 1 "Don't for re-import".
    int reimport = 0;
    // 0 short statistics, 1 extended statistics.
    int statisticsMode = 0;
    // The header's CHAR and the encoding of the written file: ANSEL, as the program has always
    // declared by default.
    int codePage = CP_ANSEL;

    bool operator==(const GedcomExportOptions&) const = default;
};

} // namespace GEDCOMParser
