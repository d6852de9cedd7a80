#include "session/family/CommandLine.h"

#include "platform/core/FileSystemPath.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Utf8.h"
#include "platform/files/PathHelpers.h"

#include <cwctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool Exists(const std::wstring& path) {
    std::error_code ec;
    return fs::exists(ToFileSystemPath(path), ec);
}

} // namespace

std::wstring ParseGedcomCommandLine(const std::vector<std::wstring>& arguments,
                                    const std::wstring& workingFolder) {
    if (arguments.empty())
        return std::wstring();
    std::wstring path;
    for (wchar_t c : arguments.front())
        if (c != L'"')
            path += c;
    // The comparison in capitals is made on a copy: on this system the case of a path matters.
    std::wstring upper = path;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    if (upper.find(L".GED") == std::wstring::npos)
        return std::wstring();
    if (ToFileSystemPath(path).is_absolute())
        return TextFromPath(ToFileSystemPath(path).lexically_normal());
    std::wstring first;
    for (const std::wstring& folder : {workingFolder, TextFromPath(ExecutableFolder())}) {
        if (folder.empty())
            continue;
        const std::wstring joined =
            TextFromPath((ToFileSystemPath(folder) / ToFileSystemPath(path)).lexically_normal());
        if (Exists(joined))
            return joined;
        if (first.empty())
            first = joined;
    }
    // Nothing of that name: the import says so with the path the user meant.
    return first;
}
