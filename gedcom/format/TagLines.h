#pragma once
// The grammar of one GEDCOM line on input and the reading of a file into the tag-line tree.

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/format/GedcomSource.h"
#include "gedcom/format/IGedcomLineLog.h"
#include "gedcom/format/XRefSet.h"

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

class GEDCOMLineReader;

// A place where a stretch of a file's records can be read apart from the records before it: the
// start of a record's line, in bytes from the start of the file, and the line's number.
struct RecordSplit {
    std::uint64_t offset = 0;
    int lineNumber = 1;
};

// The lines of a file as the reader parsed them, built into the tag-line tree one record at a
// time: the tree of a whole large file takes several times the file's size, while a record's
// tree is small and can be freed as soon as the record is read. Read takes one quick pass over
// the file for what must be known before the first record (the reports on lines, the line total,
// the records' xrefs); the records are then read from the file as they are asked for, and only
// the lines of the record in hand are kept.
class GEDCOMLineStore {
public:
    GEDCOMLineStore();
    ~GEDCOMLineStore();
    GEDCOMLineStore(const GEDCOMLineStore&) = delete;
    GEDCOMLineStore& operator=(const GEDCOMLineStore&) = delete;

    // Reads the file as ReadGEDCOMLines does, with the same reports to log (may be null) in the
    // same order, all of them before this returns, and the same return value. A file that
    // cannot be opened leaves the store as it was. A file whose last record is not its trailer
    // (TRLR) is reported last: it was cut off after its last line, which the report names.
    int Read(const GedcomSource& source, int codePage, IGedcomLineLog* log);
    // Makes the store read only the records of the file from the split up to the byte end, as
    // the store that read the whole file would read them there: the same lines, numbers and
    // trees, without reports and without xrefs. codePage is the one that store read with
    // (CodePage()). False when the file cannot be opened.
    bool ReadRange(const GedcomSource& source, int codePage, const RecordSplit& from, std::uint64_t end);
    // Read gathers places to split the file at, at least this many bytes apart (1 MiB unless set
    // before Read) and at most 256: the lines of records with an xref whose bytes the reading can
    // tell apart. There are none in UTF-16 text.
    void SetSplitSpacing(std::uint64_t bytes) { m_splitSpacing = bytes == 0 ? 1 : bytes; }
    const std::vector<RecordSplit>& Splits() const { return m_splits; }
    // The number of the line of the file's last header record (HEAD); 0 when it has none.
    int LastHeaderLine() const { return m_lastHeaderLine; }
    // The code page Read decoded the file with: the one given or the one of a byte-order mark.
    int CodePage() const { return m_codePage; }
    // The size in bytes of the file Read read.
    std::uint64_t FileSize() const { return m_fileSize; }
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
        std::size_t start = 0;
        for (const std::size_t end : m_xrefEnds) {
            f(std::string_view(m_xrefs).substr(start, end - start));
            start = end;
        }
    }
    // The number of records that have an xref.
    std::size_t RecordXRefCount() const { return m_xrefEnds.size(); }
    // The records' xrefs as a set that many stores may ask at once; made by Read, null before.
    const std::shared_ptr<const XRefSet>& RecordXRefs() const { return m_pRecordXRefs; }
    // From now on each record given (NextRecordInPlace) is looked through for pointers that name
    // no record of the set: values that are a cross-reference identifier, continuation lines and
    // the null pointer @VOID@ left out. A store of a stretch takes the set of the store that
    // read the whole file.
    void CheckPointers(std::shared_ptr<const XRefSet> records) {
        m_pRecordXRefs = std::move(records);
        m_bCheckPointers = m_pRecordXRefs != nullptr;
    }
    // Reports each pointer of the record given last that names no record, in line order.
    void ReportPointersWithoutRecord(IGedcomLineLog& log) const;
    // Frees the lines and closes the file.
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

    // Reads the lines of the next record into m_lines and m_text, from the record's line that
    // ended the record before on; the next record's line, when one was read, stays last.
    // False when no record is left.
    bool LoadRecord();
    // Appends piece to m_text.
    void Put(std::string_view piece);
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
    // Notes the line when it is a pointer that names no record of m_pRecordXRefs.
    void CheckPointer(std::size_t index);
    // Reports the file's last line read as the line after which it was cut off.
    static void ReportCut(const GedcomSource& source, int codePage, std::int64_t offset, int lineNumber,
                          IGedcomLineLog& log);

    std::string_view Text() const { return std::string_view(m_text.get(), m_textSize); }

    // The file, open from Read until its last record was read.
    std::unique_ptr<GEDCOMLineReader> m_reader;
    // The texts of the lines of the record in hand, one after the other, and the lines.
    std::unique_ptr<char[]> m_text;
    std::size_t m_textSize = 0;
    std::size_t m_textCapacity = 0;
    std::vector<StoredLine> m_lines;
    // Whether the last of m_lines is the line of the next record.
    bool m_nextRecordRead = false;
    // The state of the reading between records: the number of the next line, whether the line
    // before was kept and the white space it ended with, the depth of the path of last children.
    int m_lineNumber = 1;
    bool m_previous = false;
    std::string m_previousTail;
    std::size_t m_pathSize = 0;
    // The xrefs of the records one after the other, and where each ends.
    std::string m_xrefs;
    std::vector<std::size_t> m_xrefEnds;
    std::vector<RecordSplit> m_splits;
    // The xrefs to check pointers against, and the lines of the record in hand whose pointers
    // name none of them.
    std::shared_ptr<const XRefSet> m_pRecordXRefs;
    bool m_bCheckPointers = false;
    std::vector<std::size_t> m_pointersWithoutRecord;
    std::uint64_t m_splitSpacing = 1 << 20;
    int m_codePage = 0;
    int m_lastHeaderLine = 0;
    std::uint64_t m_fileSize = 0;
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
