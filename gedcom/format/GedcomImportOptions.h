#pragma once
// The choices of one GEDCOM import, filled by the import dialog or the import of a given file.

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/FilePathParts.h"

namespace GEDCOMParser {

// The file to read and how to read it.
struct GedcomImportOptions {
    FilePathParts pathParts;
    // 1 when the file's header says it was written for a re-import into this program.
    int reimport = 0;
    // 0 "Create new family", 1 "Import in the actual family".
    int currentFamily = 0;
    // 0 short statistics, 1 extended statistics (the detailed log).
    int statisticsMode = 0;
    // The code page every line of the file is read with.
    int codePage = CP_WINDOWS_1252;

    bool operator==(const GedcomImportOptions&) const = default;
};

} // namespace GEDCOMParser
