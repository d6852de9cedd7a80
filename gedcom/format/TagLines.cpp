#include "gedcom/format/TagLines.h"

#include "gedcom/format/GEDCOMLineReader.h"
#include "gedcom/format/ValueConversions.h"
#include "platform/core/Utf8.h"

#include <climits>

namespace GEDCOMParser {

namespace {

// The integer value of the leading digits after an optional sign; 0 for a word that does not
// begin with a digit. Saturates at the ends of the int range.
int LevelOfWord(std::string_view word) {
    const std::size_t digit = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
    if (digit >= word.size() || word[digit] < '0' || word[digit] > '9')
        return 0;
    return LeadingIntText(word, nullptr);
}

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

// Builds the tree from lines in file order, keeping the path of last children from the last
// record down, so that hanging a line costs nothing whatever the depth.
class TreeBuilder {
public:
    TreeBuilder(GEDCOMRecordList& records, IGedcomLineLog* log) : m_records(records), m_log(log) {}

    // The node the line went into; null when the line was dropped.
    GEDCOMLineNode* Hang(GEDCOMLine line) {
        if (line.GetLevel() < 0) {
            Warn(GW_LINE_NEGATIVE_LEVEL, line);
            return nullptr;
        }
        if (line.GetLevel() > kMaxGedcomLevel) {
            Warn(GW_LINE_LEVEL_ABOVE_99, line);
            line.SetLevel(kMaxGedcomLevel);
        }
        const auto level = static_cast<std::size_t>(line.GetLevel());
        if (level == 0) {
            m_records.push_back(std::make_unique<GEDCOMLineNode>(std::move(line)));
            m_path.assign(1, m_records.back().get());
            return m_path.back();
        }
        if (m_path.empty()) {
            Warn(GW_LINE_BEFORE_FIRST_RECORD, line);
            return nullptr;
        }
        // The parent sits at depth level - 1 of the path; a line that jumps deeper than one
        // below the line before it goes under that line.
        std::size_t parentDepth = level - 1;
        if (parentDepth >= m_path.size()) {
            Warn(GW_LINE_LEVEL_JUMP, line);
            parentDepth = m_path.size() - 1;
        }
        GEDCOMLineNode* node =
            m_path[parentDepth]->AddChild(std::make_unique<GEDCOMLineNode>(std::move(line)));
        m_path.resize(parentDepth + 1);
        m_path.push_back(node);
        return node;
    }

    void Warn(EGedcomLineWarning code, const GEDCOMLine& line) {
        if (m_log)
            m_log->AddLineWarning(code, line);
    }

private:
    GEDCOMRecordList& m_records;
    IGedcomLineLog* m_log;
    std::vector<GEDCOMLineNode*> m_path;
};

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
    const std::size_t size = text.size();
    // Returns the word starting at or after pos (blanks skipped) and moves pos past it.
    auto nextWord = [&](std::size_t& pos) -> std::string_view {
        while (pos < size && text[pos] == ' ')
            ++pos;
        const std::size_t start = pos;
        while (pos < size && text[pos] != ' ')
            ++pos;
        return text.substr(start, pos - start);
    };
    std::size_t pos = 0;
    const int level = LevelOfWord(nextWord(pos));
    std::string_view xref;
    std::string_view tag = nextWord(pos);
    if (IsXRefText(tag)) {
        xref = tag;
        tag = nextWord(pos);
    }
    if (tag.empty())
        return GEDCOMLine::FromUtf8(level, xref, {}, text);
    // The value begins after the one blank that follows the tag; further blanks belong to it.
    const std::string_view value = pos < size ? text.substr(pos + 1) : std::string_view();
    const bool pointer = IsXRefText(value);
    if (pointer || value.find("@@") == std::string_view::npos)
        return GEDCOMLine::FromUtf8(level, xref, tag, value, 0, pointer);
    return GEDCOMLine::FromUtf8(level, xref, tag, UnescapeAtSignsText(value));
}

GEDCOMLine ParseTagLine(std::wstring_view text) {
    return ParseTagLineUtf8(ToUtf8(text));
}

int ReadGEDCOMLines(const std::wstring& path, int codePage, GEDCOMRecordList& records, IGedcomLineLog* log) {
    GEDCOMLineReader reader(codePage);
    if (!reader.Open(path))
        return -1;
    TreeBuilder builder(records, log);
    int lineNumber = 1;
    std::string text;
    bool cut = false;
    // The line before and the white space its value ended with: a value that a CONC line
    // continues keeps it, since the other program may have cut the text right after a blank.
    GEDCOMLineNode* previous = nullptr;
    std::string previousTail;
    while (reader.ReadLineUtf8(text, cut)) {
        const std::string_view trimmed = TrimBytes(text);
        if (!trimmed.empty()) {
            GEDCOMLine line = ParseTagLineUtf8(trimmed);
            line.SetLineNumber(lineNumber);
            if (cut)
                builder.Warn(GW_LINE_TOO_LONG, line);
            if (!HasLevelWord(trimmed))
                builder.Warn(GW_LINE_WITHOUT_LEVEL, line);
            if (previous && !previousTail.empty() && line.TagUtf8() == "CONC") {
                GEDCOMLine& before = previous->Line();
                // The line continued: the CONC's parent, or a continuation before it.
                const bool continued = line.GetLevel() == before.GetLevel() + 1 ||
                                       (line.GetLevel() == before.GetLevel() &&
                                        (before.TagUtf8() == "CONC" || before.TagUtf8() == "CONT"));
                if (continued && !before.IsPointer() && !before.ValueUtf8().empty())
                    before.SetValue(::FromUtf8(std::string(before.ValueUtf8()) + previousTail));
            }
            const std::size_t start = static_cast<std::size_t>(trimmed.data() - text.data());
            previousTail.assign(text, start + trimmed.size(), std::string::npos);
            previous = builder.Hang(std::move(line));
        }
        if (lineNumber < INT_MAX)
            ++lineNumber;
    }
    const int reads = reader.GetReadCount();
    return reads < INT_MAX ? reads + 1 : INT_MAX;
}

} // namespace GEDCOMParser
