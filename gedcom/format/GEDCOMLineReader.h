#pragma once
// Reads the physical lines of a GEDCOM file as wide texts, in any of the file's encodings.

#include "gedcom/format/GedcomSource.h"

#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace GEDCOMParser {

// Splits a file into lines at CR, LF, CR LF and LF CR, and decodes each line with the file's
// code page. A byte-order mark (UTF-8, UTF-16 LE or BE) or the zero bytes of UTF-16 text
// decide the encoding over the code page given; the mark is not part of the first line. A
// byte 0x1A ends the input. Lines longer than kMaxLineBytes are cut there. Reads the file in
// blocks, so memory does not grow with the file.
class GEDCOMLineReader {
public:
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;
    // The byte that ends the input wherever it stands.
    static constexpr char kEndOfInputByte = 0x1A;

    explicit GEDCOMLineReader(int codePage);
    ~GEDCOMLineReader();
    GEDCOMLineReader(const GEDCOMLineReader&) = delete;
    GEDCOMLineReader& operator=(const GEDCOMLineReader&) = delete;

    // False when the file cannot be opened or is not a regular file. Bytes in memory are read
    // as such a file would be.
    bool Open(const GedcomSource& source);
    void Close();
    // Goes back to the start of the file opened, to read its lines once more in the same way;
    // false when the file is closed or cannot be read from its start.
    bool Rewind();
    // Opens the file to read the lines of its bytes from start up to end only, decoded with the
    // code page given as it stands (a stretch of a file whose encoding is known: no byte-order
    // mark is looked for). start must be where a line begins. False as Open is.
    bool OpenRange(const GedcomSource& source, std::uint64_t start, std::uint64_t end);

    // The next line without its line end; false when the input has ended. After the last line
    // end of the input one more, empty line is read, as a text-mode read of the file would.
    // cut is set when the line was longer than kMaxLineBytes.
    bool ReadLine(std::wstring& text, bool& cut);
    // The same as well-formed UTF-8: what the code page cannot decode becomes U+FFFD.
    bool ReadLineUtf8(std::string& text, bool& cut);
    // The same as a view, valid until the next read or Close: most lines are not copied at all.
    bool ReadLineUtf8(std::string_view& text, bool& cut) {
        if (!ReadLineBytes(text, cut))
            return false;
        text = LineUtf8();
        return true;
    }
    // The next line's bytes as the file holds them (UTF-16 already decoded to UTF-8), not yet
    // decoded with the code page, valid until the next read or Close. LineUtf8 then gives the
    // same line as ReadLineUtf8 would; alone tests the line by itself rather than the lines
    // around it with it, for a pass that needs the text of a few lines only.
    bool ReadLineBytes(std::string_view& bytes, bool& cut) {
        if (!NextLineInBlock() && !NextLine())
            return false;
        bytes = m_view;
        cut = m_cut;
        // The bytes of a character that the line before took from this one.
        m_taken = m_pendingTaken;
        m_pendingTaken = Taken();
        return true;
    }
    std::string_view LineUtf8(bool alone = false) {
        // Most lines are plain ASCII or well-formed UTF-8 and are taken as they are: the block is
        // tested once for all of its lines.
        if (!alone && !m_cut && m_viewInBlock) {
            const auto pos = static_cast<std::size_t>(m_view.data() - m_data);
            const std::size_t end = pos + m_view.size();
            if (end <= m_testedEnd && pos >= m_spanStart && end <= m_spanEnd)
                return m_view;
        }
        return DecodeLine(alone);
    }

    // What the decoding of the line read last changes of its bytes: NUL bytes, which are dropped
    // (the rest of the line is read), and bytes that are not UTF-8 in a UTF-8 file, which are read
    // as Windows-1252 letters where they are one (else U+FFFD). LineUtf8 gives the line so.
    enum ELineRepair : unsigned { REPAIR_NONE = 0, REPAIR_NUL_BYTES = 1, REPAIR_INVALID_UTF8 = 2 };
    unsigned LineRepairs();

    // The code page the lines are decoded with: the one given, or the one of a byte-order
    // mark or of UTF-16 text (decoded UTF-16 counts as UTF-8).
    int GetCodePage() const { return m_codePage; }
    // The lines read so far.
    int GetReadCount() const { return m_reads; }
    // The size in bytes of the file opened.
    std::size_t GetFileSize() const { return m_fileSize; }
    // Where in the file the line read last begins, in bytes; -1 when that is not known: for
    // UTF-16 text and for a line that two blocks share.
    std::int64_t LineOffset() const {
        if (m_encoding != Encoding::Bytes || !m_viewInBlock || !m_block)
            return -1;
        return static_cast<std::int64_t>(m_blockOffset) + (m_view.data() - m_block.get());
    }

private:
    // The next line's bytes into m_view and whether it was cut into m_cut; false when the input
    // has ended.
    bool NextLine();
    // The same for a line that lies whole in the block with its line end, as most lines do;
    // false, with nothing read, for any other.
    bool NextLineInBlock() {
        if (m_pairSecond != 0 || m_pos >= m_size || m_finished)
            return false;
        std::size_t end;
        std::uint64_t rest = 0;
        if (m_pos >= m_maskStart && m_pos < m_maskEnd)
            rest = m_endMask >> (m_pos - m_maskStart);
        if (rest != 0)
            end = m_pos + static_cast<std::size_t>(std::countr_zero(rest));
        else
            end = FindEnd(m_pos);
        if (end >= m_size || m_data[end] == kEndOfInputByte || end - m_pos > kMaxLineBytes)
            return false;
        m_view = std::string_view(m_data + m_pos, end - m_pos);
        std::size_t next = end + 1;
        const char second = m_data[end] == '\r' ? '\n' : '\r';
        if (next < m_size) {
            if (m_data[next] == second)
                ++next;
        } else {
            m_pairSecond = second;
        }
        m_pos = next;
        m_cut = false;
        m_viewInBlock = true;
        if (m_reads < INT_MAX)
            ++m_reads;
        return true;
    }
    // The position of the first line end (CR, LF) or end-of-input byte of the block at or after
    // pos; the block's size when there is none.
    std::size_t FindEnd(std::size_t pos);
    // LineUtf8 of a line that may have to be tested or decoded first.
    std::string_view DecodeLine(bool alone);
    // The current line's bytes as a UTF-8 file is decoded: a character that another program cut
    // between a line and the CONC or CONT line after it is joined again before it is decoded,
    // at the end of the first line (the continuation joins the two texts again). Other lines, and
    // lines of other code pages, are their bytes as they stand.
    std::string_view JoinedBytes();
    // The bytes of the line after the current one, when they lie in the block read; empty when not.
    std::string_view PeekNextLine() const;
    // Starts reading the file opened from its first byte.
    void Restart();
    // Tests the lines of the current block from pos on, together, for whether they can be
    // taken as UTF-8 as they are.
    void TestSpan(std::size_t pos);
    bool TakesAsIs(std::string_view bytes) const;
    bool Fill();
    void DetectEncoding();
    void AppendUtf16(const unsigned char* bytes, std::size_t count);

    enum class Encoding { Bytes, Utf16LE, Utf16BE };

    int m_fd = -1;
    // The bytes read instead of a file; m_memoryOpen while they are open.
    std::string_view m_memory;
    bool m_memoryOpen = false;
    int m_codePage;
    // The code page given, which a byte-order mark may have replaced.
    int m_givenCodePage;
    Encoding m_encoding = Encoding::Bytes;
    bool m_detected = false;
    bool m_inputEnded = false;
    bool m_finished = false;
    // The block the file is read into: made once, no larger than the file (so that a small file
    // costs little), and never filled with zeros.
    std::unique_ptr<char[]> m_block;
    std::size_t m_blockSize = 0;
    std::size_t m_wantedBlockSize = 0;
    // UTF-16 text of the block decoded to UTF-8; its memory is kept from block to block.
    std::string m_decoded;
    // The bytes of the current block that the lines are taken from, and the position in them.
    const char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
    // The second character of a line-end pair that may start the next block.
    char m_pairSecond = 0;
    int m_pendingByte = -1;
    unsigned m_pendingHighSurrogate = 0;
    // The current line: a view into the block, or into m_line when the line was gathered from
    // two blocks.
    std::string_view m_view;
    bool m_viewInBlock = false;
    bool m_cut = false;
    std::string m_line;
    // The span of the block whose lines are taken as they are (empty when the last stretch
    // tested holds a line to be decoded), and the end of the stretch tested.
    std::size_t m_spanStart = 0;
    std::size_t m_spanEnd = 0;
    std::size_t m_testedEnd = 0;
    // The line ends among the bytes of the block from m_maskStart to m_maskEnd, one bit each: a
    // stretch is searched once for the ends of the several lines it holds.
    std::uint64_t m_endMask = 0;
    std::size_t m_maskStart = 0;
    std::size_t m_maskEnd = 0;
    std::wstring m_wide;
    std::string m_utf8;
    // The continuation bytes that a line gave the line before it: where they start in its bytes
    // and how many there are. m_pendingTaken holds those of the line after the current one.
    struct Taken {
        std::size_t at = 0;
        std::size_t count = 0;
    };
    Taken m_taken;
    Taken m_pendingTaken;
    std::string m_joined;
    // A line without its NUL bytes.
    std::string m_withoutNul;
    int m_reads = 0;
    std::size_t m_fileSize = 0;
    // Where in the file the block begins, where the next block begins, and where the input ends
    // for a reader of a stretch of the file.
    std::uint64_t m_blockOffset = 0;
    std::uint64_t m_readOffset = 0;
    std::uint64_t m_endOffset = UINT64_MAX;
};

} // namespace GEDCOMParser
