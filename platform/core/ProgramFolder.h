#pragma once
// The program folder: the folder of the running executable, which holds Databases/ and Loc/.

#include <filesystem>

std::filesystem::path ExecutableFolder();
// Points the program folder elsewhere (tests); an empty path restores the executable's folder.
void SetExecutableFolderForTesting(const std::filesystem::path& folder);
