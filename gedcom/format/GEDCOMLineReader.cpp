#include "gedcom/format/GEDCOMLineReader.h"

#include "gedcom/format/CharacterSets.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace GEDCOMParser {

namespace {

constexpr std::size_t kBlockSize = 1 << 20;
constexpr std::size_t kMinBlockSize = 4096;
constexpr char kEndOfInput = 0x1A;

// The length of a cut UTF-8 line without a sequence that the cut left incomplete.
std::size_t CompleteUtf8Length(const std::string& bytes) {
    std::size_t end = bytes.size();
    std::size_t start = end;
    // Step back over at most three continuation bytes to the lead byte of the last sequence.
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0)
        return end;
    const auto lead = static_cast<unsigned char>(bytes[start - 1]);
    std::size_t need = 1;
    if ((lead & 0xE0) == 0xC0)
        need = 2;
    else if ((lead & 0xF0) == 0xE0)
        need = 3;
    else if ((lead & 0xF8) == 0xF0)
        need = 4;
    return end - (start - 1) < need ? start - 1 : end;
}

} // namespace

GEDCOMLineReader::GEDCOMLineReader(int codePage) : m_codePage(codePage) {}

GEDCOMLineReader::~GEDCOMLineReader() {
    Close();
}

bool GEDCOMLineReader::Open(const std::wstring& path) {
    Close();
    const std::string bytes = ToUtf8(path);
    int fd;
    do {
        fd = ::open(bytes.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    // One byte more than the file, so that the read that finds its end needs no second block.
    const auto fileSize = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    m_fileSize = fileSize;
    const std::size_t blockSize = std::clamp<std::size_t>(fileSize + 1, kMinBlockSize, kBlockSize);
    if (blockSize > m_blockSize) {
        m_block.reset(new char[blockSize]);
        m_blockSize = blockSize;
    }
    m_detected = m_inputEnded = m_finished = false;
    m_encoding = Encoding::Bytes;
    m_data = nullptr;
    m_size = 0;
    m_pos = 0;
    m_pairSecond = 0;
    m_pendingByte = -1;
    m_pendingHighSurrogate = 0;
    m_reads = 0;
    return true;
}

void GEDCOMLineReader::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void GEDCOMLineReader::DetectEncoding() {
    m_detected = true;
    const auto* b = reinterpret_cast<const unsigned char*>(m_data);
    const std::size_t n = m_size;
    std::size_t mark = 0;
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        mark = 3;
        m_codePage = CP_UTF8;
    } else if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        mark = 2;
        m_encoding = Encoding::Utf16LE;
    } else if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        mark = 2;
        m_encoding = Encoding::Utf16BE;
    } else if (n >= 2 && b[0] != 0 && b[1] == 0) {
        // A GEDCOM file begins with a digit or a blank, never with a NUL byte: a zero in one of
        // the first two bytes is the other half of a UTF-16 code unit.
        m_encoding = Encoding::Utf16LE;
    } else if (n >= 2 && b[0] == 0 && b[1] != 0) {
        m_encoding = Encoding::Utf16BE;
    } else if (m_codePage == CP_UTF16LE) {
        m_encoding = Encoding::Utf16LE;
    } else if (m_codePage == CP_UTF16BE) {
        m_encoding = Encoding::Utf16BE;
    }
    m_data += mark;
    m_size -= mark;
    if (m_encoding != Encoding::Bytes)
        m_codePage = CP_UTF8;
}

void GEDCOMLineReader::AppendUtf16(const unsigned char* bytes, std::size_t count) {
    // Whole code units only: an odd byte at the end of a block waits for the next block.
    std::string units;
    units.reserve(count + 1);
    if (m_pendingByte >= 0)
        units += static_cast<char>(m_pendingByte);
    units.append(reinterpret_cast<const char*>(bytes), count);
    m_pendingByte = -1;
    if (units.size() % 2 != 0) {
        m_pendingByte = static_cast<unsigned char>(units.back());
        units.pop_back();
    }
    m_wide.clear();
    AppendUtf16Units(m_wide, units, m_encoding == Encoding::Utf16LE, m_pendingHighSurrogate, false);
    m_decoded += ToUtf8(m_wide);
}

bool GEDCOMLineReader::Fill() {
    m_data = nullptr;
    m_size = 0;
    m_pos = 0;
    if (m_inputEnded || m_fd < 0)
        return false;
    ssize_t got;
    do {
        got = ::read(m_fd, m_block.get(), m_blockSize);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        m_inputEnded = true;
        // Half a code unit or a lone high surrogate at the very end.
        if (m_pendingByte < 0 && m_pendingHighSurrogate == 0)
            return false;
        m_pendingByte = -1;
        m_pendingHighSurrogate = 0;
        m_decoded = ToUtf8(L"\uFFFD");
        m_data = m_decoded.data();
        m_size = m_decoded.size();
        return true;
    }
    m_data = m_block.get();
    m_size = static_cast<std::size_t>(got);
    if (!m_detected)
        DetectEncoding();
    if (m_encoding != Encoding::Bytes) {
        m_decoded.clear();
        AppendUtf16(reinterpret_cast<const unsigned char*>(m_data), m_size);
        m_data = m_decoded.data();
        m_size = m_decoded.size();
    }
    return true;
}

bool GEDCOMLineReader::NextLine(bool& cut) {
    cut = false;
    if (m_finished)
        return false;
    m_line.clear();
    for (;;) {
        if (m_pos >= m_size) {
            if (!Fill()) {
                m_finished = true;
                break;
            }
            continue;
        }
        if (m_pairSecond != 0) {
            if (m_data[m_pos] == m_pairSecond)
                ++m_pos;
            m_pairSecond = 0;
            continue;
        }
        const char* data = m_data;
        const std::size_t size = m_size;
        std::size_t end = m_pos;
        while (end < size && data[end] != '\n' && data[end] != '\r' && data[end] != kEndOfInput)
            ++end;
        const std::size_t room = kMaxLineBytes - m_line.size();
        const std::size_t take = end - m_pos;
        if (take > room) {
            m_line.append(data + m_pos, room);
            cut = true;
        } else {
            m_line.append(data + m_pos, take);
        }
        m_pos = end;
        if (end == size)
            continue;
        const char c = data[end];
        if (c == kEndOfInput) {
            m_finished = true;
            break;
        }
        ++m_pos;
        const char second = c == '\r' ? '\n' : '\r';
        if (m_pos < size) {
            if (data[m_pos] == second)
                ++m_pos;
        } else {
            m_pairSecond = second;
        }
        break;
    }
    if (m_reads < INT_MAX)
        ++m_reads;
    // A cut through a character drops the half character.
    if (cut && m_codePage == CP_UTF8)
        m_line.resize(CompleteUtf8Length(m_line));
    return true;
}

bool GEDCOMLineReader::ReadLine(std::wstring& text, bool& cut) {
    text.clear();
    if (!NextLine(cut))
        return false;
    AppendMultiByte(text, m_line, m_codePage);
    return true;
}

bool GEDCOMLineReader::ReadLineUtf8(std::string& text, bool& cut) {
    text.clear();
    if (!NextLine(cut))
        return false;
    // Most lines are plain ASCII or well-formed UTF-8 and are taken as they are.
    const std::string_view bytes(m_line.data(), std::min(m_line.size(), m_line.find('\0')));
    bool asIs = true;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            asIs = false;
            break;
        }
    if (!asIs && (m_codePage == CP_UTF8 || (m_codePage != CP_ANSEL && m_codePage != CP_WINDOWS_1252 &&
                                            m_codePage != CP_US_ASCII && m_codePage != CP_IBMPC)))
        asIs = IsValidUtf8(bytes);
    if (asIs) {
        text.assign(bytes);
        return true;
    }
    m_wide.clear();
    AppendMultiByte(m_wide, bytes, m_codePage);
    text = ToUtf8(m_wide);
    return true;
}

} // namespace GEDCOMParser
