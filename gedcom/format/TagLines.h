#pragma once
// The grammar of one GEDCOM line on input and the reading of a file into the tag-line tree.

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/format/IGedcomLineLog.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GEDCOMParser {

// The deepest level the reader keeps; deeper lines are read as this level.
inline constexpr int kMaxGedcomLevel = 99;

// Parses one trimmed line: level, optional xref, tag and value; line number 0. Words are
// separated by blanks alone. A line without a tag word has an empty tag and the whole line as
// value. A level beyond the int range gives its nearest end.
GEDCOMLine ParseTagLine(std::wstring_view text);
// The same on a well-formed UTF-8 line.
GEDCOMLine ParseTagLineUtf8(std::string_view text);

// The first word of a trimmed line is a level: digits after an optional sign.
bool HasLevelWord(std::string_view text);

// Reads a file into the tag-line tree: every non-empty line is parsed, numbered and hung under
// the line whose level is one less, each level-0 line appended to records as a new record.
// Lines the reader has to change or drop are reported to log (may be null). Returns the line
// total (one more than the number of line reads), or -1 when the file cannot be opened; then
// records stay as they were.
int ReadGEDCOMLines(const std::wstring& path, int codePage, GEDCOMRecordList& records, IGedcomLineLog* log);

// The lines of a file as the reader parsed them, in one buffer, to be built into the tag-line
// tree one record at a time: the tree of a whole large file takes several times the file's size,
// while a record's tree is small and can be freed as soon as the record is read.
class GEDCOMLineStore {
public:
    // Reads the file as ReadGEDCOMLines does, with the same reports to log (may be null) in the
    // same order, and the same return value. A file that cannot be opened leaves the store as it
    // was.
    int Read(const std::wstring& path, int codePage, IGedcomLineLog* log);
    // The tree of the next record in file order; null when every record was taken.
    std::unique_ptr<GEDCOMLineNode> NextRecord();
    // The same tree kept by the store, valid until the next call or Clear: its nodes are those
    // of the record before, refilled with views of the store's texts, so that a walk over a file
    // of millions of lines makes, copies and frees no node or text per line.
    const GEDCOMLineNode* NextRecordInPlace();
    // The number of lines of the record NextRecordInPlace gave last, its own line included.
    std::size_t RecordLineCount() const { return m_next - m_recordStart; }
    // Calls f with the xref (UTF-8) of every record that has one, in file order.
    template <class F> void ForEachRecordXRef(F&& f) const {
        for (const std::size_t i : m_records)
            if (m_lines[i].tagStart != 0)
                f(Text().substr(m_lines[i].start, m_lines[i].tagStart));
    }
    // The number of records that have an xref.
    std::size_t RecordXRefCount() const { return m_recordXRefs; }
    // Frees the lines.
    void Clear();

private:
    struct StoredLine {
        std::size_t start; // of the xref in m_text; the value runs to the next line's start
        int lineNumber;
        std::uint32_t tagStart;   // from start
        std::uint32_t valueStart; // from start
        std::uint8_t level;
        std::uint8_t depth; // in the record's tree: 0 for the record's line
        bool pointer;
        // The one blank between tag and value is kept, so that most lines are copied in one
        // piece: the tag ends one byte before the value.
        bool blank;
        std::uint32_t TagEnd() const { return valueStart - (blank ? 1 : 0); }
    };
    // The lines in chunks of a fixed size: no line is moved while the store grows, and finding
    // a line by its index costs a shift and a mask.
    class StoredLines {
    public:
        std::size_t size() const { return m_size; }
        StoredLine& operator[](std::size_t index) { return m_chunks[index >> kShift][index & kMask]; }
        const StoredLine& operator[](std::size_t index) const {
            return m_chunks[index >> kShift][index & kMask];
        }
        StoredLine& back() { return (*this)[m_size - 1]; }
        void push_back(const StoredLine& line) {
            if ((m_size & kMask) == 0)
                m_chunks.push_back(std::make_unique_for_overwrite<StoredLine[]>(kMask + 1));
            m_chunks.back()[m_size & kMask] = line;
            ++m_size;
        }

    private:
        static constexpr std::size_t kShift = 12;
        static constexpr std::size_t kMask = (std::size_t{1} << kShift) - 1;
        std::vector<std::unique_ptr<StoredLine[]>> m_chunks;
        std::size_t m_size = 0;
    };

    // The line with texts of its own.
    void FillLine(GEDCOMLine& target, std::size_t index) const;
    // The line as views of the store's texts.
    void ViewLine(GEDCOMLine& target, std::size_t index) const;
    // A new node of the line at m_next.
    std::unique_ptr<GEDCOMLineNode> NewNode();
    // Hangs the lines below the record's line, from m_next on, under the record as new nodes.
    void BuildRecord(GEDCOMLineNode& record);
    // A node of the path of NextRecordInPlace and the number of its children filled so far.
    struct InPlaceStep {
        GEDCOMLineNode* node;
        std::size_t used;
    };
    // Drops the children of the step's node beyond those filled.
    void CloseInPlace(InPlaceStep& step);

    std::string_view Text() const { return std::string_view(m_text.get(), m_textSize); }

    // The texts of the lines one after the other, made as large as the file at the start; the
    // lines in blocks, so that the store never holds two copies of them while it grows.
    std::unique_ptr<char[]> m_text;
    std::size_t m_textSize = 0;
    StoredLines m_lines;
    // The index of each record's line, and the number of them that have an xref.
    std::vector<std::size_t> m_records;
    std::size_t m_recordXRefs = 0;
    std::size_t m_next = 0;
    std::size_t m_recordStart = 0;
    std::vector<GEDCOMLineNode*> m_path;
    std::vector<InPlaceStep> m_inPlace;
    // The record of NextRecordInPlace, and nodes of earlier records (with the nodes below them)
    // to be filled again.
    std::unique_ptr<GEDCOMLineNode> m_record;
    std::vector<std::unique_ptr<GEDCOMLineNode>> m_spare;
};

} // namespace GEDCOMParser
