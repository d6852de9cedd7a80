#pragma once
// The five parts of a file path that the GEDCOM runs keep for the file they read or write.

#include <string>

namespace GEDCOMParser {

// Folder, base name, upper-case extension, the path as given, and base name with extension.
struct FilePathParts {
    std::wstring folder;    // text before the last separator ('/' or '\'); empty without one
    std::wstring baseName;  // between the last separator and the extension's dot
    std::wstring extension; // after the dot, upper-cased, without the dot
    std::wstring fullPath;  // the path unchanged
    std::wstring fileName;  // base name, plus "." and the extension when there is one

    bool operator==(const FilePathParts&) const = default;
};

} // namespace GEDCOMParser
