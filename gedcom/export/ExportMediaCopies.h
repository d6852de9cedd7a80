#pragma once
// The media files that one export copies beside the GEDCOM file: each source file is copied once,
// under its own base name inside the export folder, and two different files with the same name get
// names of their own, so that no copy replaces another.

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace GEDCOMParser {

class ExportMediaCopies {
public:
    explicit ExportMediaCopies(std::wstring folder);

    // Copies the file at link into the export folder and returns the copy's name (without
    // folder): the link's base name, ".", the upper-case extension. Empty when the file is no
    // regular file, its name cannot be used, the copy would land outside the folder, or copying
    // failed.
    std::wstring Copy(const std::wstring& link);

private:
    // A name for the copy of link that no other file of this export has taken.
    std::wstring FreeName(const std::wstring& baseName, const std::wstring& extension);

    std::wstring m_strFolder;
    // Source path (as given) to the name of its copy.
    std::unordered_map<std::wstring, std::wstring> m_copies;
    // The names taken, in lower case, so that names differing only in case do not meet either.
    std::unordered_set<std::wstring> m_takenNames;
};

} // namespace GEDCOMParser
