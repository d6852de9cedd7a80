#pragma once
// Reads the physical lines of a GEDCOM file as wide texts, in any of the file's encodings.

#include <cstddef>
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

    explicit GEDCOMLineReader(int codePage);
    ~GEDCOMLineReader();
    GEDCOMLineReader(const GEDCOMLineReader&) = delete;
    GEDCOMLineReader& operator=(const GEDCOMLineReader&) = delete;

    // False when the file cannot be opened or is not a regular file.
    bool Open(const std::wstring& path);
    void Close();

    // The next line without its line end; false when the input has ended. After the last line
    // end of the input one more, empty line is read, as a text-mode read of the file would.
    // cut is set when the line was longer than kMaxLineBytes.
    bool ReadLine(std::wstring& text, bool& cut);
    // The same as well-formed UTF-8: what the code page cannot decode becomes U+FFFD.
    bool ReadLineUtf8(std::string& text, bool& cut);
    // The same as a view, valid until the next read or Close: most lines are not copied at all.
    bool ReadLineUtf8(std::string_view& text, bool& cut);

    // The code page the lines are decoded with: the one given, or the one of a byte-order
    // mark or of UTF-16 text (decoded UTF-16 counts as UTF-8).
    int GetCodePage() const { return m_codePage; }
    // The lines read so far.
    int GetReadCount() const { return m_reads; }
    // The size in bytes of the file opened.
    std::size_t GetFileSize() const { return m_fileSize; }

private:
    // The next line's bytes into m_view; false when the input has ended.
    bool NextLine(bool& cut);
    // Tests the lines of the current block from pos on, together, for whether they can be
    // taken as UTF-8 as they are.
    void TestSpan(std::size_t pos);
    bool TakesAsIs(std::string_view bytes) const;
    bool Fill();
    void DetectEncoding();
    void AppendUtf16(const unsigned char* bytes, std::size_t count);

    enum class Encoding { Bytes, Utf16LE, Utf16BE };

    int m_fd = -1;
    int m_codePage;
    Encoding m_encoding = Encoding::Bytes;
    bool m_detected = false;
    bool m_inputEnded = false;
    bool m_finished = false;
    // The block the file is read into: made once, no larger than the file (so that a small file
    // costs little), and never filled with zeros.
    std::unique_ptr<char[]> m_block;
    std::size_t m_blockSize = 0;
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
    std::string m_line;
    // The span of the block whose lines are taken as they are (empty when the last stretch
    // tested holds a line to be decoded), and the end of the stretch tested.
    std::size_t m_spanStart = 0;
    std::size_t m_spanEnd = 0;
    std::size_t m_testedEnd = 0;
    std::wstring m_wide;
    std::string m_utf8;
    int m_reads = 0;
    std::size_t m_fileSize = 0;
};

} // namespace GEDCOMParser
