#include "platform/core/FileSystemPath.h"

#include <type_traits>

#include "platform/core/Utf8.h"

// On this system a path is a string of bytes (path::value_type is char): building it from the
// bytes and reading them back converts nothing, so no locale takes part.
static_assert(std::is_same_v<std::filesystem::path::value_type, char>);

std::filesystem::path PathFromText(std::wstring_view text) {
    return std::filesystem::path(ToUtf8(text), std::filesystem::path::native_format);
}

std::wstring TextFromPath(const std::filesystem::path& path) {
    return FromUtf8(path.native());
}
