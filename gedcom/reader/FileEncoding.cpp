#include "gedcom/reader/FileEncoding.h"

#include "gedcom/format/CharacterSets.h"
#include "platform/core/Utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace GEDCOMParser {

namespace {

// The bytes of a UTF-8 sequence that starts with lead; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Where the block can be cut without splitting a sequence: before a sequence at its end that
// has not all of its bytes yet.
std::size_t CompletePrefix(const std::string& block) {
    const std::size_t size = block.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(block[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for its lead
        const std::size_t length = SequenceLength(byte);
        return length > back ? size - back : size;
    }
    return size;
}

} // namespace

EFileEncoding SniffFileEncoding(const GedcomSource& source) {
    if (source.InMemory()) {
        std::string_view bytes = source.Memory();
        // The input ends at an end-of-file byte, as the line reader reads it.
        if (const std::size_t end = bytes.find('\x1A'); end != std::string_view::npos)
            bytes = bytes.substr(0, end);
        return IsValidUtf8(bytes) ? EFileEncoding::Utf8 : EFileEncoding::Other;
    }
    const std::string bytes = ToUtf8(source.Path());
    const int fd = ::open(bytes.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return EFileEncoding::NotReadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return EFileEncoding::NotReadable;
    }
    std::string pending;
    char buffer[64 * 1024];
    bool valid = true;
    bool ended = false;
    while (valid && !ended) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            ::close(fd);
            return EFileEncoding::NotReadable;
        }
        if (count == 0)
            break;
        std::size_t used = static_cast<std::size_t>(count);
        // The input ends at an end-of-file byte, as the line reader reads it.
        if (const void* end = std::memchr(buffer, 0x1A, used)) {
            used = static_cast<std::size_t>(static_cast<const char*>(end) - buffer);
            ended = true;
        }
        pending.append(buffer, used);
        const std::size_t complete = ended ? pending.size() : CompletePrefix(pending);
        valid = IsValidUtf8(std::string_view(pending).substr(0, complete));
        pending.erase(0, complete);
    }
    ::close(fd);
    if (valid && !pending.empty())
        valid = IsValidUtf8(pending);
    return valid ? EFileEncoding::Utf8 : EFileEncoding::Other;
}

} // namespace GEDCOMParser
