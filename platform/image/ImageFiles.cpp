#include "platform/image/ImageFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/PathHelpers.h"

int OpenRegularFile(const std::wstring& path, std::uint64_t* size) {
    if (path.empty())
        return -1;
    // Non-blocking, so that opening a named pipe does not wait for a writer; the descriptor goes
    // back to blocking reads once it is known to be a regular file.
    int fd = ::open(ToFileSystemPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (size)
        *size = static_cast<std::uint64_t>(info.st_size);
    return fd;
}

FilePtr OpenRegularFileStream(const std::wstring& path) {
    int fd = OpenRegularFile(path);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    return FilePtr(file);
}
