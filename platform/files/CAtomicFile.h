#pragma once
// Writes a file so that readers see either the old file or the complete new one: the bytes go into
// a new temporary file beside the target, which replaces the target only on Commit. A writer that is
// destroyed without a successful Commit removes its temporary file and leaves the target untouched.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

class CAtomicFile {
public:
    CAtomicFile() = default;
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Creates the temporary file beside target (mode of an existing target kept); false on failure.
    bool Open(const std::filesystem::path& target);
    bool IsOpen() const { return m_fd >= 0; }
    // Appends bytes; false (and every later call false) once a write failed.
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Bytes written so far.
    std::size_t Size() const { return m_size; }
    // Flushes to disk and renames over the target; false leaves the target as it was.
    bool Commit();
    // Commit, with work (may be empty) done on this thread meanwhile: the wait for the disk is
    // most of the time of a small file's write. The other thread only flushes and renames. The
    // work runs whether or not the file can be committed.
    bool CommitBeside(const std::function<void()>& work);
    // Drops the temporary file.
    void Abort();

    // The whole job for bytes held in memory.
    static bool WriteWhole(const std::filesystem::path& target, std::string_view bytes);

private:
    int m_fd = -1;
    bool m_bFailed = false;
    std::size_t m_size = 0;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
};
