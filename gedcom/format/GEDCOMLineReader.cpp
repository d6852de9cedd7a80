#include "gedcom/format/GEDCOMLineReader.h"

#include "gedcom/format/CharacterSets.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace GEDCOMParser {

namespace {

constexpr std::size_t kBlockSize = 1 << 20;
constexpr std::size_t kMinBlockSize = 4096;
constexpr std::size_t kRangeBlockSize = 256 * 1024;
constexpr char kEndOfInput = GEDCOMLineReader::kEndOfInputByte;
// The stretch of a block whose lines are tested together for bytes to be decoded.
constexpr std::size_t kSpanBytes = 64 * 1024;

// The length of a cut UTF-8 line without a sequence that the cut left incomplete.
std::size_t CompleteUtf8Length(std::string_view bytes) {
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

// A word of eight bytes with the byte c in each place.
constexpr std::uint64_t Repeated(unsigned char c) {
    return 0x0101010101010101ull * c;
}

// Whether some byte of the word is zero.
constexpr bool HasZeroByte(std::uint64_t word) {
    return ((word - Repeated(0x01)) & ~word & Repeated(0x80)) != 0;
}

// The position of the first line end (CR, LF) or end-of-input byte at or after pos; size when
// there is none. Eight bytes are tested at a time: most lines are dozens of bytes long.
std::size_t FindLineEnd(const char* data, std::size_t pos, std::size_t size) {
#if defined(__SSE2__)
    // Sixteen bytes at a time where the processor can.
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i end = _mm_set1_epi8(kEndOfInput);
    while (pos + 16 <= size) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)),
                                          _mm_cmpeq_epi8(bytes, end));
        if (const int mask = _mm_movemask_epi8(hits); mask != 0)
            return pos + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        pos += 16;
    }
#endif
    while (pos + 8 <= size) {
        std::uint64_t word;
        std::memcpy(&word, data + pos, 8);
        if (HasZeroByte(word ^ Repeated('\n')) || HasZeroByte(word ^ Repeated('\r')) ||
            HasZeroByte(word ^ Repeated(kEndOfInput)))
            break;
        pos += 8;
    }
    while (pos < size && data[pos] != '\n' && data[pos] != '\r' && data[pos] != kEndOfInput)
        ++pos;
    return pos;
}

// The line ends (CR, LF) and end-of-input bytes among the 64 bytes at data, one bit each, the
// first byte's the lowest.
std::uint64_t LineEndMask(const char* data) {
    std::uint64_t mask = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i end = _mm_set1_epi8(kEndOfInput);
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)),
                                          _mm_cmpeq_epi8(bytes, end));
        mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits))) << (16 * i);
    }
#else
    for (int i = 0; i < 64; ++i)
        if (data[i] == '\n' || data[i] == '\r' || data[i] == kEndOfInput)
            mask |= std::uint64_t{1} << i;
#endif
    return mask;
}

// Whether every byte is below 0x80.
bool IsAscii(std::string_view bytes) {
    std::size_t i = 0;
#if defined(__SSE2__)
    __m128i any = _mm_setzero_si128();
    for (; i + 16 <= bytes.size(); i += 16)
        any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i)));
    if (_mm_movemask_epi8(any) != 0)
        return false;
#endif
    std::uint64_t high = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        high |= word;
    }
    for (; i < bytes.size(); ++i)
        high |= static_cast<unsigned char>(bytes[i]);
    return (high & Repeated(0x80)) == 0;
}

} // namespace

GEDCOMLineReader::GEDCOMLineReader(int codePage) : m_codePage(codePage), m_givenCodePage(codePage) {}

GEDCOMLineReader::~GEDCOMLineReader() {
    Close();
}

bool GEDCOMLineReader::Open(const GedcomSource& source) {
    Close();
    if (source.InMemory()) {
        m_memory = source.Memory();
        m_memoryOpen = true;
        m_fileSize = m_memory.size();
        m_wantedBlockSize = std::clamp<std::size_t>(m_fileSize + 1, kMinBlockSize, kBlockSize);
        Restart();
        return true;
    }
    const std::string bytes = ToUtf8(source.Path());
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
    // The block is made with the first read, so that a file opened ahead of its reading takes no
    // memory until then.
    m_wantedBlockSize = std::clamp<std::size_t>(fileSize + 1, kMinBlockSize, kBlockSize);
    Restart();
    return true;
}

void GEDCOMLineReader::Restart() {
    m_codePage = m_givenCodePage;
    m_detected = m_inputEnded = m_finished = false;
    m_encoding = Encoding::Bytes;
    m_data = nullptr;
    m_size = 0;
    m_pos = 0;
    m_spanStart = m_spanEnd = m_testedEnd = 0;
    m_maskStart = m_maskEnd = 0;
    m_pairSecond = 0;
    m_pendingByte = -1;
    m_pendingHighSurrogate = 0;
    m_reads = 0;
    m_taken = m_pendingTaken = Taken();
    m_blockOffset = m_readOffset = 0;
    m_endOffset = UINT64_MAX;
}

bool GEDCOMLineReader::Rewind() {
    if (!m_memoryOpen && (m_fd < 0 || ::lseek(m_fd, 0, SEEK_SET) != 0))
        return false;
    Restart();
    return true;
}

bool GEDCOMLineReader::OpenRange(const GedcomSource& source, std::uint64_t start, std::uint64_t end) {
    if (!Open(source))
        return false;
    if (m_memoryOpen ? start > m_memory.size()
                     : start > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) ||
                           ::lseek(m_fd, static_cast<off_t>(start), SEEK_SET) != static_cast<off_t>(start)) {
        Close();
        return false;
    }
    m_readOffset = start;
    m_endOffset = std::max(start, end);
    m_detected = true;
    // A stretch is read in smaller blocks: several are read at once.
    m_wantedBlockSize = std::clamp<std::uint64_t>(m_endOffset - start + 1, kMinBlockSize, kRangeBlockSize);
    return true;
}

void GEDCOMLineReader::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_memory = {};
    m_memoryOpen = false;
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
    m_spanStart = m_spanEnd = m_testedEnd = 0;
    m_maskStart = m_maskEnd = 0;
    if (m_inputEnded || (m_fd < 0 && !m_memoryOpen))
        return false;
    if (m_wantedBlockSize > m_blockSize) {
        m_block.reset(new char[m_wantedBlockSize]);
        m_blockSize = m_wantedBlockSize;
    }
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(m_blockSize, m_endOffset - m_readOffset));
    ssize_t got = 0;
    if (m_memoryOpen) {
        const std::size_t count =
            std::min<std::size_t>(want, m_memory.size() - std::min<std::uint64_t>(m_readOffset, m_memory.size()));
        if (count != 0)
            std::memcpy(m_block.get(), m_memory.data() + m_readOffset, count);
        got = static_cast<ssize_t>(count);
    } else if (want != 0) {
        do {
            got = ::read(m_fd, m_block.get(), want);
        } while (got < 0 && errno == EINTR);
    }
    if (got > 0) {
        m_blockOffset = m_readOffset;
        m_readOffset += static_cast<std::uint64_t>(got);
    }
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

std::size_t GEDCOMLineReader::FindEnd(std::size_t pos) {
    for (;;) {
        if (pos >= m_maskStart && pos < m_maskEnd) {
            if (const std::uint64_t rest = m_endMask >> (pos - m_maskStart); rest != 0)
                return pos + static_cast<std::size_t>(__builtin_ctzll(rest));
            pos = m_maskEnd;
        }
        if (m_size - pos < 64)
            return FindLineEnd(m_data, pos, m_size);
        m_maskStart = pos;
        m_maskEnd = pos + 64;
        m_endMask = LineEndMask(m_data + pos);
    }
}

bool GEDCOMLineReader::NextLine() {
    bool cut = false;
    if (m_finished)
        return false;
    m_line.clear();
    // The line is taken as a view into the block when it lies within it; the part of a line that
    // a block ends in, and the rest that follows, are gathered in m_line.
    bool gathered = false;
    bool viewed = false;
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
        const std::size_t end = FindEnd(m_pos);
        const std::size_t take = end - m_pos;
        if (!gathered && end < size) {
            // The whole line is in the block.
            m_view = std::string_view(data + m_pos, std::min(take, kMaxLineBytes));
            cut = take > kMaxLineBytes;
            viewed = true;
        } else {
            gathered = true;
            const std::size_t room = kMaxLineBytes - m_line.size();
            if (take > room) {
                m_line.append(data + m_pos, room);
                cut = true;
            } else {
                m_line.append(data + m_pos, take);
            }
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
    m_viewInBlock = viewed;
    m_cut = cut;
    if (!viewed)
        m_view = m_line;
    if (m_reads < INT_MAX)
        ++m_reads;
    // A cut through a character drops the half character.
    if (cut && m_codePage == CP_UTF8)
        m_view = m_view.substr(0, CompleteUtf8Length(m_view));
    return true;
}

bool GEDCOMLineReader::ReadLine(std::wstring& text, bool& cut) {
    text.clear();
    std::string_view bytes;
    if (!ReadLineBytes(bytes, cut))
        return false;
    AppendMultiByte(text, m_view, m_codePage);
    return true;
}

bool GEDCOMLineReader::TakesAsIs(std::string_view bytes) const {
    // Plain bytes are well-formed UTF-8 too.
    if (m_codePage == CP_UTF8 || (m_codePage != CP_ANSEL && m_codePage != CP_WINDOWS_1252 &&
                                  m_codePage != CP_US_ASCII && m_codePage != CP_IBMPC))
        return IsValidUtf8(bytes);
    return IsAscii(bytes);
}

void GEDCOMLineReader::TestSpan(std::size_t pos) {
    // The lines from pos on up to the last line end of the next stretch of the block. They end
    // at plain bytes, so a span of whole lines without a NUL byte that can be taken as it is
    // holds only lines that can. A stretch is tested at a time, so that one line in another code
    // page leaves only the lines near it to be tested one by one.
    std::size_t end = std::min(m_size, pos + kSpanBytes);
    while (end > pos && m_data[end - 1] != '\n' && m_data[end - 1] != '\r' && m_data[end - 1] != kEndOfInput)
        --end;
    const std::string_view span(m_data + pos, end - pos);
    m_testedEnd = end;
    if (span.find('\0') == std::string_view::npos && TakesAsIs(span)) {
        m_spanStart = pos;
        m_spanEnd = end;
    } else {
        m_spanStart = m_spanEnd = 0;
    }
}

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The level and tag of a line's bytes (after its xref, when it has one), and where its value
// begins; false for a line without a level and a tag word.
bool SplitLevelAndTag(std::string_view line, int& level, std::string_view& tag, std::size_t& valueStart) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    const std::size_t digits = i;
    level = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && i - digits < 3)
        level = level * 10 + (line[i++] - '0');
    if (i == digits || i >= line.size() || line[i] != ' ')
        return false;
    while (i < line.size() && line[i] == ' ')
        ++i;
    for (int word = 0; word < 2; ++word) {
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        tag = line.substr(start, i - start);
        if (tag.size() < 2 || tag.front() != '@' || tag.back() != '@' || word == 1)
            break;
        while (i < line.size() && line[i] == ' ')
            ++i;
    }
    if (tag.empty() || tag.front() == '@')
        return false;
    valueStart = i < line.size() ? i + 1 : i;
    return true;
}

} // namespace

std::string_view GEDCOMLineReader::PeekNextLine() const {
    if (m_pairSecond != 0 || m_pos >= m_size || !m_data)
        return {};
    std::size_t end = m_pos;
    while (end < m_size && m_data[end] != '\n' && m_data[end] != '\r' && m_data[end] != kEndOfInput)
        ++end;
    // A line that goes on in the next block is not looked at.
    if (end >= m_size && !m_inputEnded)
        return {};
    return std::string_view(m_data + m_pos, end - m_pos);
}

std::string_view GEDCOMLineReader::JoinedBytes() {
    std::string_view bytes = m_view;
    if (m_codePage != CP_UTF8 || m_encoding != Encoding::Bytes)
        return bytes;
    if (m_taken.count != 0 && m_taken.at + m_taken.count <= bytes.size()) {
        m_joined.assign(bytes.substr(0, m_taken.at));
        m_joined.append(bytes.substr(m_taken.at + m_taken.count));
        bytes = m_joined;
    }
    // Most lines end in a plain byte or a whole character.
    if (bytes.empty() || static_cast<unsigned char>(bytes.back()) < 0x80 || m_cut)
        return bytes;
    const std::size_t whole = CompleteUtf8Length(bytes);
    if (whole == bytes.size())
        return bytes;
    const auto lead = static_cast<unsigned char>(bytes[whole]);
    const std::size_t need = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    const std::size_t missing = need - (bytes.size() - whole);
    int level = 0;
    int nextLevel = 0;
    std::string_view tag;
    std::string_view nextTag;
    std::size_t valueStart = 0;
    std::size_t nextValueStart = 0;
    const std::string_view next = PeekNextLine();
    if (!SplitLevelAndTag(bytes, level, tag, valueStart) ||
        !SplitLevelAndTag(next, nextLevel, nextTag, nextValueStart) || (nextTag != "CONC" && nextTag != "CONT"))
        return bytes;
    // The continuation goes on with the line: it is its child, or a continuation beside it.
    const bool continues = nextLevel == level + 1 || (nextLevel == level && (tag == "CONC" || tag == "CONT"));
    if (!continues || nextValueStart + missing > next.size())
        return bytes;
    for (std::size_t i = 0; i < missing; ++i)
        if (!IsContinuationByte(next[nextValueStart + i]))
            return bytes;
    // Taken at most once, however often the line is decoded.
    if (bytes.data() != m_joined.data())
        m_joined.assign(bytes);
    m_joined.append(next.substr(nextValueStart, missing));
    m_pendingTaken = Taken{nextValueStart, missing};
    return m_joined;
}

std::string_view GEDCOMLineReader::DecodeLine(bool alone) {
    if (!alone && !m_cut && m_viewInBlock) {
        const auto pos = static_cast<std::size_t>(m_view.data() - m_data);
        if (pos + m_view.size() > m_testedEnd)
            TestSpan(pos);
        if (pos >= m_spanStart && pos + m_view.size() <= m_spanEnd)
            return m_view;
    }
    std::string_view bytes = JoinedBytes();
    if (bytes.find('\0') != std::string_view::npos) {
        m_withoutNul.clear();
        for (const char c : bytes)
            if (c != '\0')
                m_withoutNul += c;
        bytes = m_withoutNul;
    }
    if (TakesAsIs(bytes))
        return bytes;
    m_wide.clear();
    if (m_codePage == CP_UTF8)
        AppendUtf8OrWindows1252(m_wide, bytes);
    else
        AppendMultiByte(m_wide, bytes, m_codePage);
    m_utf8 = ToUtf8(m_wide);
    return m_utf8;
}

unsigned GEDCOMLineReader::LineRepairs() {
    if (!m_cut && m_viewInBlock) {
        const auto pos = static_cast<std::size_t>(m_view.data() - m_data);
        if (pos + m_view.size() > m_testedEnd)
            TestSpan(pos);
        if (pos >= m_spanStart && pos + m_view.size() <= m_spanEnd)
            return REPAIR_NONE;
    }
    unsigned repairs = REPAIR_NONE;
    if (m_view.find('\0') != std::string_view::npos)
        repairs |= REPAIR_NUL_BYTES;
    if (m_codePage == CP_UTF8 && !IsValidUtf8(JoinedBytes()))
        repairs |= REPAIR_INVALID_UTF8;
    return repairs;
}

bool GEDCOMLineReader::ReadLineUtf8(std::string& text, bool& cut) {
    std::string_view view;
    if (!ReadLineUtf8(view, cut)) {
        text.clear();
        return false;
    }
    text.assign(view);
    return true;
}

} // namespace GEDCOMParser
