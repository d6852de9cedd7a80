#pragma once
// The one door between the program's texts and the file system's paths. Every path the program
// makes from a text, and every text it makes from a path, goes through here: the bytes of a path
// are the text's UTF-8, whatever locale the process runs in (LANG=C too), so a German or
// Japanese file name reaches the disk as it was typed and comes back unchanged.
//
// The standard library's own conversions (a path made from a wide string, path::wstring(),
// path::u8string() read as wide text) go through the C locale and fail or mangle names outside
// ASCII there; scripts/check-paths.sh fails the build's checks when code uses them.

#include <filesystem>
#include <string>
#include <string_view>

// The path whose bytes are the text's UTF-8 (no separator is changed).
std::filesystem::path PathFromText(std::wstring_view text);
// The text of a path: its bytes read as UTF-8 (a malformed sequence becomes U+FFFD).
std::wstring TextFromPath(const std::filesystem::path& path);
