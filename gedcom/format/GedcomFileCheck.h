#pragma once
// Whether a file is a GEDCOM file at all, before an import gives up the family that is open
// for it: a picture or a letter chosen by mistake must not cost anything.

#include <string>

namespace GEDCOMParser {

// The file can be read and its first line that is not blank is a record line of level 0 (a
// level "0", a blank, then a cross-reference or a tag), in any encoding the reader knows. A
// file without header still counts: its records can be read.
bool LooksLikeGedcomFile(const std::wstring& path);

// Whether an import may start on the file; when not, the user is told why, with the path: there
// is nothing of that name, it cannot be read (with the system's words), or it is no GEDCOM file
// ("<path> is not a GEDCOM file.": a folder or a pipe too, which is never opened).
bool CheckGedcomFileToImport(const std::wstring& path);

} // namespace GEDCOMParser
