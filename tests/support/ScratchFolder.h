#pragma once
// A private temporary folder (mode 0700) for one test, removed with everything in it.

#include <filesystem>
#include <string>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }
    // Writes bytes into a file below the folder (folders made as needed); returns its path.
    std::filesystem::path WriteFile(const std::filesystem::path& name, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};

// Reads a whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
// The path as the program's wide text.
inline std::wstring Wide(const std::filesystem::path& path) {
    return path.wstring();
}
