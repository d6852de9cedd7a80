#pragma once
// Opening picture and video files for reading: only regular files, never blocking on a pipe or
// a device that a link may name.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// A file descriptor open for reading on the regular file at path, with its size; -1 when the
// path names no regular file or it cannot be opened. The caller closes it.
int OpenRegularFile(const std::wstring& path, std::uint64_t* size = nullptr);

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file)
            std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The regular file at path as a stream for reading; null when OpenRegularFile refuses it.
FilePtr OpenRegularFileStream(const std::wstring& path);
