#include "gedcom/format/TagLines.h"

#include "gedcom/format/GEDCOMLineReader.h"
#include "gedcom/format/ValueConversions.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>

namespace GEDCOMParser {

namespace {

[[gnu::always_inline]] inline bool IsWhiteSpaceByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

[[gnu::always_inline]] inline std::string_view TrimBytes(std::string_view text) {
    while (!text.empty() && IsWhiteSpaceByte(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpaceByte(text.back()))
        text.remove_suffix(1);
    return text;
}

// The words of a trimmed line as views into it. A line without a tag word has the whole line
// as value; escaped tells that the value still holds "@@" to be undone.
struct TagLineParts {
    int level = 0;
    std::string_view xref;
    std::string_view tag;
    std::string_view value;
    bool pointer = false;
    bool escaped = false;
    // The first word is a level (digits after an optional sign), as HasLevelWord tells.
    bool hasLevel = false;
};

// Inlined into the reading loop, which then keeps the parts in registers.
[[gnu::always_inline]] inline TagLineParts SplitTagLine(std::string_view text) {
    const char* const data = text.data();
    const std::size_t size = text.size();
    auto skipBlanks = [data, size](std::size_t pos) {
        while (pos < size && data[pos] == ' ')
            ++pos;
        return pos;
    };
    auto wordEnd = [data, size](std::size_t pos) {
        while (pos < size && data[pos] != ' ')
            ++pos;
        return pos;
    };
    TagLineParts parts;
    std::size_t pos = 0;
    if (size >= 2 && static_cast<unsigned char>(data[0] - '0') <= 9 && data[1] == ' ') {
        // Nearly every line starts with a one-digit level.
        parts.hasLevel = true;
        parts.level = data[0] - '0';
        pos = 2;
    } else {
        // A first word without digits gives level 0; a level beyond the int range its nearest end.
        const std::size_t start = skipBlanks(0);
        pos = wordEnd(start);
        const std::string_view levelWord = text.substr(start, pos - start);
        const std::size_t digit = !levelWord.empty() && (levelWord[0] == '+' || levelWord[0] == '-') ? 1 : 0;
        parts.hasLevel = digit < levelWord.size() && levelWord[digit] >= '0' && levelWord[digit] <= '9';
        parts.level = parts.hasLevel ? LeadingIntText(levelWord, nullptr) : 0;
    }
    pos = skipBlanks(pos);
    std::size_t end = wordEnd(pos);
    parts.tag = text.substr(pos, end - pos);
    if (IsXRefText(parts.tag)) {
        parts.xref = parts.tag;
        pos = skipBlanks(end);
        end = wordEnd(pos);
        parts.tag = text.substr(pos, end - pos);
    }
    if (parts.tag.empty()) {
        parts.value = text;
        return parts;
    }
    // The value begins after the one blank that follows the tag; further blanks belong to it.
    if (end >= size)
        return parts;
    parts.value = text.substr(end + 1);
    // Most values hold no "@" at all: one search tells.
    const void* at = std::memchr(parts.value.data(), '@', parts.value.size());
    if (!at)
        return parts;
    parts.pointer = at == parts.value.data() && IsXRefText(parts.value);
    parts.escaped = !parts.pointer &&
                    parts.value.find("@@", static_cast<std::size_t>(static_cast<const char*>(at) -
                                                                   parts.value.data())) != std::string_view::npos;
    return parts;
}

// The number of the tag of size bytes at pos of text: eight bytes are read at once where the
// text goes on that far.
std::uint64_t PackTagAt(std::string_view text, std::size_t pos, std::size_t size) {
    if (size > 8)
        return kLongTagKey;
    if (std::endian::native != std::endian::little || text.size() - pos < 8)
        return PackTag(text.substr(pos, size));
    std::uint64_t word;
    std::memcpy(&word, text.data() + pos, sizeof word);
    // The tag's bytes are the low ones.
    return size == 8 ? word : word & ((std::uint64_t{1} << (8 * size)) - 1);
}

} // namespace

bool HasLevelWord(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

GEDCOMLine ParseTagLineUtf8(std::string_view text) {
    const TagLineParts parts = SplitTagLine(text);
    if (parts.escaped)
        return GEDCOMLine::FromUtf8(parts.level, parts.xref, parts.tag, UnescapeAtSignsText(parts.value));
    return GEDCOMLine::FromUtf8(parts.level, parts.xref, parts.tag, parts.value, 0, parts.pointer);
}

GEDCOMLine ParseTagLine(std::wstring_view text) {
    return ParseTagLineUtf8(ToUtf8(text));
}

int ReadGEDCOMLines(const std::wstring& path, int codePage, GEDCOMRecordList& records, IGedcomLineLog* log) {
    GEDCOMLineStore store;
    const int total = store.Read(path, codePage, log);
    if (total < 0)
        return total;
    while (auto record = store.NextRecord())
        records.push_back(std::move(record));
    return total;
}

namespace {

// Where the tree hangs a line below the path of last children (pathSize lines from the last
// record down): the line's depth, 0 for a record's line, or -1 when the line is dropped. A level
// deeper than the reader keeps becomes the deepest; report(code, level) gets the reports on the
// line in order.
template <class Report>
[[gnu::always_inline]] inline int PlaceLine(const TagLineParts& parts, bool cut, int& level, std::size_t& pathSize,
                                            Report&& report) {
    if (cut)
        report(GW_LINE_TOO_LONG, level);
    if (!parts.hasLevel)
        report(GW_LINE_WITHOUT_LEVEL, level);
    if (level < 0) {
        report(GW_LINE_NEGATIVE_LEVEL, level);
        return -1;
    }
    if (level > kMaxGedcomLevel) {
        report(GW_LINE_LEVEL_ABOVE_99, level);
        level = kMaxGedcomLevel;
    }
    if (level == 0) {
        pathSize = 1;
        return 0;
    }
    if (pathSize == 0) {
        report(GW_LINE_BEFORE_FIRST_RECORD, level);
        return -1;
    }
    // The parent sits at depth level - 1 of the path; a line that jumps deeper than one below
    // the line before it goes under that line.
    std::size_t parentDepth = static_cast<std::size_t>(level) - 1;
    if (parentDepth >= pathSize) {
        report(GW_LINE_LEVEL_JUMP, level);
        parentDepth = pathSize - 1;
    }
    pathSize = parentDepth + 2;
    return static_cast<int>(parentDepth + 1);
}

// The level of a line that starts with a one-digit level above 0 and a blank, and that goes
// right under the path of last children (pathSize lines deep), as nearly every line does; 0 for
// any other line.
[[gnu::always_inline]] inline std::size_t PlainLevel(std::string_view text, bool cut, std::size_t pathSize) {
    if (cut || text.size() < 2 || static_cast<unsigned char>(text[0] - '1') > 8 || text[1] != ' ')
        return 0;
    const auto level = static_cast<std::size_t>(text[0] - '0');
    return level <= pathSize ? level : 0;
}

} // namespace

GEDCOMLineStore::GEDCOMLineStore() = default;

GEDCOMLineStore::~GEDCOMLineStore() = default;

int GEDCOMLineStore::Read(const GedcomSource& source, int codePage, IGedcomLineLog* log) {
    auto reader = std::make_unique<GEDCOMLineReader>(codePage);
    if (!reader->Open(source))
        return -1;
    Clear();
    // The first pass reports on the lines, counts them and gathers the records' xrefs; the text
    // of a line is decoded and parsed only where one of these needs it.
    int lineNumber = 1;
    std::size_t pathSize = 0;
    std::string_view bytes;
    bool cut = false;
    // The last line with anything on it and where it begins (-1: not known), and whether the
    // last record is the trailer: a file without it at its end was cut off.
    int lastLine = 0;
    std::int64_t lastOffset = -1;
    bool anyRecord = false;
    bool lastRecordIsTrailer = false;
    // A very large file is split into at most so many stretches, each opened while it is read.
    constexpr std::uint64_t kMostSplits = 256;
    const std::uint64_t spacing = std::max<std::uint64_t>(m_splitSpacing, reader->GetFileSize() / kMostSplits);
    while (reader->ReadLineBytes(bytes, cut)) {
        if (!bytes.empty()) {
            lastLine = lineNumber;
            lastOffset = reader->LineOffset();
        }
        // A line whose bytes the decoding changes is named, as the decoding gives it.
        if (log)
            if (const unsigned repairs = reader->LineRepairs(); repairs != GEDCOMLineReader::REPAIR_NONE) {
                GEDCOMLine line = ParseTagLineUtf8(TrimBytes(reader->LineUtf8(true)));
                line.SetLineNumber(lineNumber);
                if (repairs & GEDCOMLineReader::REPAIR_NUL_BYTES)
                    log->AddLineWarning(GW_LINE_NUL_BYTES, line);
                if (repairs & GEDCOMLineReader::REPAIR_INVALID_UTF8)
                    log->AddLineWarning(GW_LINE_BYTES_NOT_UTF8, line);
            }
        // For most lines there is nothing to report, and the level is all that the pass needs.
        if (const std::size_t level = PlainLevel(bytes, cut, pathSize); level != 0) {
            pathSize = level + 1;
            if (lineNumber < INT_MAX)
                ++lineNumber;
            continue;
        }
        const std::string_view trimmed = TrimBytes(reader->LineUtf8(true));
        if (!trimmed.empty()) {
            const TagLineParts parts = SplitTagLine(trimmed);
            int level = parts.level;
            const int depth = PlaceLine(parts, cut, level, pathSize, [&](EGedcomLineWarning code, int atLevel) {
                if (!log)
                    return;
                // Parsed again for the report, since reports are rare.
                GEDCOMLine line = ParseTagLineUtf8(trimmed);
                line.SetLineNumber(lineNumber);
                line.SetLevel(atLevel);
                log->AddLineWarning(code, line);
            });
            if (depth == 0 && parts.tag == "HEAD")
                m_lastHeaderLine = lineNumber;
            if (depth == 0) {
                anyRecord = true;
                lastRecordIsTrailer = parts.tag == "TRLR";
            }
            if (depth == 0 && !parts.xref.empty()) {
                m_xrefs.append(parts.xref);
                m_xrefEnds.push_back(m_xrefs.size());
                // Not at a continuation, whose white space would join it to the line before.
                const std::int64_t offset = reader->LineOffset();
                const std::uint64_t last = m_splits.empty() ? 0 : m_splits.back().offset;
                if (offset > 0 && !cut && parts.tag != "CONC" && parts.tag != "CONT" &&
                    static_cast<std::uint64_t>(offset) - last >= spacing)
                    m_splits.push_back(RecordSplit{static_cast<std::uint64_t>(offset), lineNumber});
            }
        }
        if (lineNumber < INT_MAX)
            ++lineNumber;
    }
    const int reads = reader->GetReadCount();
    m_codePage = reader->GetCodePage();
    m_fileSize = reader->GetFileSize();
    if (anyRecord && !lastRecordIsTrailer && log)
        ReportCut(source, m_codePage, lastOffset, lastLine, *log);
    m_pRecordXRefs = std::make_shared<const XRefSet>(m_xrefs, m_xrefEnds);
    // The records are read in a second pass as they are asked for. A file that cannot be read
    // again from its start is not readable: its lines counted but none of its records given
    // would pass for an empty file that was read.
    if (!reader->Rewind()) {
        Clear();
        return -1;
    }
    m_reader = std::move(reader);
    return reads < INT_MAX ? reads + 1 : INT_MAX;
}

inline void GEDCOMLineStore::Put(std::string_view piece) {
    if (piece.size() > m_textCapacity - m_textSize) {
        m_textCapacity = std::max({2 * m_textCapacity, m_textSize + piece.size(), std::size_t{64 * 1024}});
        auto larger = std::make_unique_for_overwrite<char[]>(m_textCapacity);
        if (m_textSize != 0)
            std::memcpy(larger.get(), m_text.get(), m_textSize);
        m_text = std::move(larger);
    }
    // An empty text may have no bytes at all to copy from.
    if (!piece.empty())
        std::memcpy(m_text.get() + m_textSize, piece.data(), piece.size());
    m_textSize += piece.size();
}

bool GEDCOMLineStore::LoadRecord() {
    m_next = m_recordStart = 0;
    if (m_nextRecordRead) {
        // The record's line that ended the record before goes to the front.
        StoredLine line = m_lines.back();
        m_textSize -= line.start;
        std::memmove(m_text.get(), m_text.get() + line.start, m_textSize);
        line.start = 0;
        m_lines.assign(1, line);
        m_nextRecordRead = false;
    } else {
        m_lines.clear();
        m_textSize = 0;
    }
    if (!m_reader)
        return !m_lines.empty();
    std::string_view text;
    bool cut = false;
    while (m_reader->ReadLineUtf8(text, cut)) {
        const int lineNumber = m_lineNumber;
        if (m_lineNumber < INT_MAX)
            ++m_lineNumber;
        // Most lines are a level, a tag that is no xref and a value without "@", with nothing
        // to trim, and no CONC to keep white space for: stored as they stand.
        if (const std::size_t level = PlainLevel(text, cut, m_pathSize);
            level != 0 && m_previousTail.empty() && text.size() > 2 && text[2] != ' ' && text[2] != '@' &&
            !IsWhiteSpaceByte(text.back())) {
            const std::string_view rest = text.substr(2);
            const std::size_t tagEnd = std::min(rest.find(' '), rest.size());
            if (rest.find('@', tagEnd) == std::string_view::npos) {
                StoredLine line;
                line.start = m_textSize;
                line.lineNumber = lineNumber;
                line.level = line.depth = static_cast<std::uint8_t>(level);
                line.pointer = false;
                line.blank = tagEnd < rest.size();
                line.tagStart = 0;
                line.valueStart = static_cast<std::uint32_t>(tagEnd + (line.blank ? 1 : 0));
                Put(rest);
                m_lines.push_back(line);
                m_pathSize = level + 1;
                m_previous = true;
                continue;
            }
        }
        const std::string_view trimmed = TrimBytes(text);
        if (trimmed.empty())
            continue;
        TagLineParts parts = SplitTagLine(trimmed);
        int level = parts.level;
        // A continuation keeps the blanks it ends with: they belong to the text it continues.
        const std::size_t end = static_cast<std::size_t>(trimmed.data() - text.data()) + trimmed.size();
        bool keptTail = false;
        if (end < text.size() && (parts.tag == "CONT" || parts.tag == "CONC") && !parts.pointer) {
            const std::size_t tagEnd =
                static_cast<std::size_t>(parts.tag.data() - text.data()) + parts.tag.size();
            // The value begins after the one blank that follows the tag.
            if (tagEnd + 1 < text.size()) {
                const std::string_view tail = text.substr(end);
                if (tail.find_first_not_of(" \t") == std::string_view::npos) {
                    parts.value = text.substr(tagEnd + 1);
                    keptTail = true;
                }
            }
        }
        // A value that a CONC line continues keeps the white space it ended with, since the
        // other program may have cut the text right after a blank.
        if (m_previous && !m_previousTail.empty() && parts.tag == "CONC") {
            const StoredLine& before = m_lines.back();
            const std::string_view beforeTag(m_text.get() + before.start + before.tagStart,
                                             before.TagEnd() - before.tagStart);
            // The line continued: the CONC's parent, or a continuation before it.
            const bool continued = level == before.level + 1 ||
                                   (level == before.level && (beforeTag == "CONC" || beforeTag == "CONT"));
            // The value is the last text of the buffer: the white space goes right after it.
            if (continued && !before.pointer && m_textSize > before.start + before.valueStart)
                Put(m_previousTail);
        }
        const std::size_t tail = keptTail ? text.size() : end;
        if (tail < text.size() || !m_previousTail.empty())
            m_previousTail.assign(text.substr(tail));
        // The line goes under the path of last children as the tree would hang it, or is
        // dropped; the first pass made the reports.
        const int depth = PlaceLine(parts, cut, level, m_pathSize, [](EGedcomLineWarning, int) {});
        m_previous = depth >= 0;
        if (depth < 0)
            continue;
        StoredLine line;
        line.start = m_textSize;
        line.lineNumber = lineNumber;
        line.level = static_cast<std::uint8_t>(level);
        line.depth = static_cast<std::uint8_t>(depth);
        line.pointer = parts.pointer;
        line.blank = !parts.tag.empty() && !parts.value.empty();
        line.tagStart = static_cast<std::uint32_t>(parts.xref.size());
        line.valueStart = static_cast<std::uint32_t>(parts.xref.size() + parts.tag.size() + (line.blank ? 1 : 0));
        if (!parts.xref.empty())
            Put(parts.xref);
        if (parts.escaped) {
            Put(parts.tag);
            if (line.blank)
                Put(" ");
            Put(UnescapeAtSignsText(parts.value));
        } else if (line.blank) {
            // The tag, its blank and the value one after the other in the line: one copy.
            Put(std::string_view(parts.tag.data(), parts.tag.size() + 1 + parts.value.size()));
        } else {
            Put(parts.tag);
            Put(parts.value);
        }
        m_lines.push_back(line);
        if (depth == 0 && m_lines.size() > 1) {
            m_nextRecordRead = true;
            return true;
        }
    }
    // The last record is read: the file is closed.
    m_reader.reset();
    return !m_lines.empty();
}

// Inlined into the record walk, which calls it for every line.
[[gnu::always_inline]] inline void GEDCOMLineStore::ViewLine(GEDCOMLine& target, std::size_t index) const {
    const StoredLine& line = m_lines[index];
    const std::size_t end = index + 1 < m_lines.size() ? m_lines[index + 1].start : m_textSize;
    const std::string_view text(m_text.get() + line.start, end - line.start);
    const std::uint32_t tagEnd = line.TagEnd();
    target.ViewParts(line.level, text, line.tagStart, tagEnd, line.valueStart, line.lineNumber, line.pointer,
                     PackTagAt(Text(), line.start + line.tagStart, tagEnd - line.tagStart));
}

void GEDCOMLineStore::FillLine(GEDCOMLine& target, std::size_t index) const {
    GEDCOMLine view;
    ViewLine(view, index);
    target = static_cast<const GEDCOMLine&>(view);
}

std::unique_ptr<GEDCOMLineNode> GEDCOMLineStore::NewNode() {
    auto node = std::make_unique<GEDCOMLineNode>();
    FillLine(node->Line(), m_next++);
    return node;
}

void GEDCOMLineStore::BuildRecord(GEDCOMLineNode& record) {
    m_path.assign(1, &record);
    while (m_next < m_lines.size() && m_lines[m_next].depth != 0) {
        const std::size_t depth = m_lines[m_next].depth;
        GEDCOMLineNode* node = m_path[depth - 1]->AddChild(NewNode());
        m_path.resize(depth);
        m_path.push_back(node);
    }
}

std::unique_ptr<GEDCOMLineNode> GEDCOMLineStore::NextRecord() {
    if (!LoadRecord())
        return nullptr;
    auto record = NewNode();
    BuildRecord(*record);
    return record;
}

void GEDCOMLineStore::CloseInPlace(InPlaceStep& step) {
    // The children of the record before that this record did not fill again are put aside,
    // each with the nodes below it, to be filled for a later record.
    auto& children = step.node->Children();
    for (std::size_t i = step.used; i < children.size(); ++i)
        m_spare.push_back(std::move(children[i]));
    children.resize(step.used);
}

void GEDCOMLineStore::ReportCut(const GedcomSource& source, int codePage, std::int64_t offset, int lineNumber,
                                IGedcomLineLog& log) {
    // The line is read once more: where it begins when that is known, else by counting lines.
    GEDCOMLineReader reader(codePage);
    std::string text;
    bool cut = false;
    if (offset >= 0 && reader.OpenRange(source, static_cast<std::uint64_t>(offset), UINT64_MAX)) {
        reader.ReadLineUtf8(text, cut);
    } else if (reader.Open(source)) {
        for (int number = 1; number <= lineNumber && reader.ReadLineUtf8(text, cut); ++number) {
        }
    }
    GEDCOMLine line = ParseTagLineUtf8(TrimBytes(text));
    line.SetLineNumber(lineNumber);
    log.AddLineWarning(GW_LINE_FILE_CUT, line);
}

void GEDCOMLineStore::CheckPointer(std::size_t index) {
    const StoredLine& line = m_lines[index];
    const std::size_t end = index + 1 < m_lines.size() ? m_lines[index + 1].start : m_textSize;
    const std::string_view text(m_text.get() + line.start, end - line.start);
    const std::string_view tag = text.substr(line.tagStart, line.TagEnd() - line.tagStart);
    const std::string_view value = text.substr(line.valueStart);
    if (tag == "CONC" || tag == "CONT" || value == "@VOID@" || m_pRecordXRefs->Contains(value))
        return;
    m_pointersWithoutRecord.push_back(index);
}

void GEDCOMLineStore::ReportPointersWithoutRecord(IGedcomLineLog& log) const {
    for (const std::size_t index : m_pointersWithoutRecord) {
        GEDCOMLine line;
        FillLine(line, index);
        log.AddLineWarning(GW_LINE_POINTER_WITHOUT_RECORD, line);
    }
}

const GEDCOMLineNode* GEDCOMLineStore::NextRecordInPlace() {
    m_pointersWithoutRecord.clear();
    if (!LoadRecord())
        return nullptr;
    if (!m_record)
        m_record = std::make_unique<GEDCOMLineNode>();
    m_recordStart = m_next;
    if (m_bCheckPointers && m_lines[m_next].pointer)
        CheckPointer(m_next);
    ViewLine(m_record->Line(), m_next++);
    // Each line takes the node at its place in the tree of the record before when there is one
    // there (records of a file are much alike), a node put aside or a new one when not.
    m_inPlace.assign(1, InPlaceStep{m_record.get(), 0});
    // Most nodes were filled as far as the record before filled them: nothing to put aside.
    auto closeLast = [this] {
        InPlaceStep& step = m_inPlace.back();
        if (step.used != step.node->Children().size())
            CloseInPlace(step);
        m_inPlace.pop_back();
    };
    while (m_next < m_lines.size() && m_lines[m_next].depth != 0) {
        // The parent sits at depth - 1 of the path: the lines below the one before it are done.
        const std::size_t depth = m_lines[m_next].depth;
        while (m_inPlace.size() > depth)
            closeLast();
        InPlaceStep& parent = m_inPlace.back();
        auto& children = parent.node->Children();
        if (parent.used == children.size()) {
            if (m_spare.empty()) {
                children.push_back(std::make_unique<GEDCOMLineNode>());
            } else {
                children.push_back(std::move(m_spare.back()));
                m_spare.pop_back();
            }
        }
        GEDCOMLineNode* node = children[parent.used++].get();
        if (m_bCheckPointers && m_lines[m_next].pointer)
            CheckPointer(m_next);
        ViewLine(node->Line(), m_next++);
        m_inPlace.push_back(InPlaceStep{node, 0});
    }
    while (!m_inPlace.empty())
        closeLast();
    return m_record.get();
}

bool GEDCOMLineStore::ReadRange(const GedcomSource& source, int codePage, const RecordSplit& from,
                                std::uint64_t end) {
    auto reader = std::make_unique<GEDCOMLineReader>(codePage);
    if (!reader->OpenRange(source, from.offset, end))
        return false;
    Clear();
    m_codePage = codePage;
    m_lineNumber = from.lineNumber;
    m_reader = std::move(reader);
    return true;
}

void GEDCOMLineStore::Clear() {
    m_reader.reset();
    m_text.reset();
    m_textSize = m_textCapacity = 0;
    std::vector<StoredLine>().swap(m_lines);
    m_nextRecordRead = false;
    m_lineNumber = 1;
    m_previous = false;
    std::string().swap(m_previousTail);
    m_pathSize = 0;
    std::string().swap(m_xrefs);
    std::vector<std::size_t>().swap(m_xrefEnds);
    std::vector<RecordSplit>().swap(m_splits);
    m_pRecordXRefs.reset();
    m_bCheckPointers = false;
    m_pointersWithoutRecord.clear();
    m_lastHeaderLine = 0;
    m_next = m_recordStart = 0;
    m_path.clear();
    m_inPlace.clear();
    m_record.reset();
    std::vector<std::unique_ptr<GEDCOMLineNode>>().swap(m_spare);
}

} // namespace GEDCOMParser
