#pragma once
// The toolkit's texts as file-system paths and back, through the program's one door
// (platform/core/FileSystemPath.h): UTF-8 whatever the locale.

#include <wx/string.h>

#include <filesystem>

std::filesystem::path PathFromWx(const wxString& text);
wxString WxFromPath(const std::filesystem::path& path);
