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

bool IsWhiteSpaceByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimBytes(std::string_view text) {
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

int GEDCOMLineStore::Read(const std::wstring& path, int codePage, IGedcomLineLog* log) {
    GEDCOMLineReader reader(codePage);
    if (!reader.Open(path))
        return -1;
    Clear();
    // The texts take about the file's size; more only where a code page decodes to longer text.
    // The buffer is made that large at once without being filled first, and grows only where the
    // texts outgrow it; its first m_textSize bytes hold them.
    std::size_t capacity = std::max<std::size_t>(reader.GetFileSize(), 1);
    m_text = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t used = 0;
    auto put = [this, &used, &capacity](std::string_view piece) {
        if (piece.size() > capacity - used) {
            capacity = std::max(2 * capacity, used + piece.size());
            auto larger = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(larger.get(), m_text.get(), used);
            m_text = std::move(larger);
        }
        // An empty text may have no bytes at all to copy from.
        if (!piece.empty())
            std::memcpy(m_text.get() + used, piece.data(), piece.size());
        used += piece.size();
    };
    auto report = [log](EGedcomLineWarning code, std::string_view trimmed, int lineNumber, int level) {
        if (!log)
            return;
        // Parsed again for the report, since reports are rare.
        GEDCOMLine line = ParseTagLineUtf8(trimmed);
        line.SetLineNumber(lineNumber);
        line.SetLevel(level);
        log->AddLineWarning(code, line);
    };
    int lineNumber = 1;
    std::string_view text;
    bool cut = false;
    // Whether the line before was kept, and the white space its value ended with: a value that a
    // CONC line continues keeps it, since the other program may have cut the text right after a
    // blank.
    bool previous = false;
    std::string previousTail;
    // The depth of the path of last children from the last record down.
    std::size_t pathSize = 0;
    while (reader.ReadLineUtf8(text, cut)) {
        const std::string_view trimmed = TrimBytes(text);
        if (trimmed.empty()) {
            if (lineNumber < INT_MAX)
                ++lineNumber;
            continue;
        }
        const TagLineParts parts = SplitTagLine(trimmed);
        int level = parts.level;
        if (cut)
            report(GW_LINE_TOO_LONG, trimmed, lineNumber, level);
        if (!parts.hasLevel)
            report(GW_LINE_WITHOUT_LEVEL, trimmed, lineNumber, level);
        if (previous && !previousTail.empty() && parts.tag == "CONC") {
            const StoredLine& before = m_lines[m_lines.size() - 1];
            const std::string_view beforeTag(m_text.get() + before.start + before.tagStart,
                                             before.TagEnd() - before.tagStart);
            // The line continued: the CONC's parent, or a continuation before it.
            const bool continued = level == before.level + 1 ||
                                   (level == before.level && (beforeTag == "CONC" || beforeTag == "CONT"));
            // The value is the last text of the buffer: the white space goes right after it.
            if (continued && !before.pointer && used > before.start + before.valueStart)
                put(previousTail);
        }
        const std::size_t tail = static_cast<std::size_t>(trimmed.data() - text.data()) + trimmed.size();
        if (tail < text.size() || !previousTail.empty())
            previousTail.assign(text.substr(tail));
        previous = false;
        // The line goes under the path of last children as the tree would hang it, or is dropped.
        std::size_t depth = 0;
        if (level < 0) {
            report(GW_LINE_NEGATIVE_LEVEL, trimmed, lineNumber, level);
        } else {
            if (level > kMaxGedcomLevel) {
                report(GW_LINE_LEVEL_ABOVE_99, trimmed, lineNumber, level);
                level = kMaxGedcomLevel;
            }
            if (level == 0) {
                pathSize = 1;
                previous = true;
            } else if (pathSize == 0) {
                report(GW_LINE_BEFORE_FIRST_RECORD, trimmed, lineNumber, level);
            } else {
                // The parent sits at depth level - 1 of the path; a line that jumps deeper than
                // one below the line before it goes under that line.
                std::size_t parentDepth = static_cast<std::size_t>(level) - 1;
                if (parentDepth >= pathSize) {
                    report(GW_LINE_LEVEL_JUMP, trimmed, lineNumber, level);
                    parentDepth = pathSize - 1;
                }
                depth = parentDepth + 1;
                pathSize = depth + 1;
                previous = true;
            }
        }
        if (previous) {
            StoredLine line;
            line.start = used;
            line.lineNumber = lineNumber;
            line.level = static_cast<std::uint8_t>(level);
            line.depth = static_cast<std::uint8_t>(depth);
            line.pointer = parts.pointer;
            line.blank = !parts.tag.empty() && !parts.value.empty();
            line.tagStart = static_cast<std::uint32_t>(parts.xref.size());
            line.valueStart = static_cast<std::uint32_t>(parts.xref.size() + parts.tag.size() + (line.blank ? 1 : 0));
            put(parts.xref);
            if (parts.escaped) {
                put(parts.tag);
                if (line.blank)
                    put(" ");
                put(UnescapeAtSignsText(parts.value));
            } else if (line.blank) {
                // The tag, its blank and the value one after the other in the line: one copy.
                put(std::string_view(parts.tag.data(), parts.tag.size() + 1 + parts.value.size()));
            } else {
                put(parts.tag);
                put(parts.value);
            }
            if (depth == 0) {
                m_records.push_back(m_lines.size());
                if (line.tagStart != 0)
                    ++m_recordXRefs;
            }
            m_lines.push_back(line);
        }
        if (lineNumber < INT_MAX)
            ++lineNumber;
    }
    m_textSize = used;
    const int reads = reader.GetReadCount();
    return reads < INT_MAX ? reads + 1 : INT_MAX;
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
    if (m_next >= m_lines.size())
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

const GEDCOMLineNode* GEDCOMLineStore::NextRecordInPlace() {
    if (m_next >= m_lines.size())
        return nullptr;
    if (!m_record)
        m_record = std::make_unique<GEDCOMLineNode>();
    m_recordStart = m_next;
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
        ViewLine(node->Line(), m_next++);
        m_inPlace.push_back(InPlaceStep{node, 0});
    }
    while (!m_inPlace.empty())
        closeLast();
    return m_record.get();
}

void GEDCOMLineStore::Clear() {
    m_text.reset();
    m_textSize = 0;
    m_lines = StoredLines();
    std::vector<std::size_t>().swap(m_records);
    m_recordXRefs = 0;
    m_next = m_recordStart = 0;
    m_path.clear();
    m_inPlace.clear();
    m_record.reset();
    std::vector<std::unique_ptr<GEDCOMLineNode>>().swap(m_spare);
}

} // namespace GEDCOMParser
