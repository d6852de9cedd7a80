/*
 * Joins wxString to the core path functions, with wide text in between.
 */
#include "platform/ui/WxPaths.h"

#include "platform/core/FileSystemPath.h"

std::filesystem::path PathFromWx(const wxString& text) {
    return PathFromText(text.ToStdWstring());
}

wxString WxFromPath(const std::filesystem::path& path) {
    return wxString(TextFromPath(path));
}
