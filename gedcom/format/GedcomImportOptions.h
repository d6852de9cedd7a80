#pragma once
// The choices of one GEDCOM import, filled by the import dialog or the import of a given file.

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/FilePathParts.h"
#include "gedcom/format/GedcomSource.h"

#include <optional>
#include <string_view>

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
    // The file's bytes, when the caller holds them in memory (they must outlive the reading);
    // without them the file at pathParts.fullPath is read.
    std::optional<std::string_view> bytes;

    GedcomSource Source() const { return bytes ? GedcomSource::Bytes(*bytes) : GedcomSource(pathParts.fullPath); }

    bool operator==(const GedcomImportOptions&) const = default;
};

} // namespace GEDCOMParser
