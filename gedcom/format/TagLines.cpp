#include "gedcom/format/TagLines.h"

#include "gedcom/format/GEDCOMLineReader.h"
#include "gedcom/format/ValueConversions.h"

#include <climits>

namespace GEDCOMParser {

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// The integer value of the leading digits after an optional sign; 0 for a word that does not
// begin with a digit. Saturates at the ends of the int range.
int LevelOfWord(std::wstring_view word) {
    std::size_t i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == L'+' || word[i] == L'-')) {
        negative = word[i] == L'-';
        ++i;
    }
    if (i >= word.size() || !IsDigit(word[i]))
        return 0;
    return StringToInt(negative ? word : word.substr(i));
}

// Builds the tree from lines in file order, keeping the path of last children from the last
// record down, so that hanging a line costs nothing whatever the depth.
class TreeBuilder {
public:
    TreeBuilder(GEDCOMRecordList& records, IGedcomLineLog* log) : m_records(records), m_log(log) {}

    void Hang(GEDCOMLine line) {
        if (line.GetLevel() < 0) {
            Warn(GW_LINE_NEGATIVE_LEVEL, line);
            return;
        }
        if (line.GetLevel() > kMaxGedcomLevel) {
            Warn(GW_LINE_LEVEL_ABOVE_99, line);
            line.SetLevel(kMaxGedcomLevel);
        }
        const auto level = static_cast<std::size_t>(line.GetLevel());
        if (level == 0) {
            m_records.push_back(std::make_unique<GEDCOMLineNode>(std::move(line)));
            m_path.assign(1, m_records.back().get());
            return;
        }
        if (m_path.empty()) {
            Warn(GW_LINE_BEFORE_FIRST_RECORD, line);
            return;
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

bool HasLevelWord(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == L' ')
        ++i;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    return i < text.size() && IsDigit(text[i]);
}

GEDCOMLine ParseTagLine(std::wstring_view text) {
    const std::size_t size = text.size();
    // Returns the word starting at or after pos (blanks skipped) and moves pos past it.
    auto nextWord = [&](std::size_t& pos) -> std::wstring_view {
        while (pos < size && text[pos] == L' ')
            ++pos;
        const std::size_t start = pos;
        while (pos < size && text[pos] != L' ')
            ++pos;
        return text.substr(start, pos - start);
    };
    std::size_t pos = 0;
    const int level = LevelOfWord(nextWord(pos));
    std::wstring_view xref;
    std::wstring_view tag = nextWord(pos);
    if (IsXRef(tag)) {
        xref = tag;
        tag = nextWord(pos);
    }
    if (tag.empty())
        return GEDCOMLine(level, xref, {}, text);
    // The value begins after the one blank that follows the tag; further blanks belong to it.
    const std::wstring_view value = pos < size ? text.substr(pos + 1) : std::wstring_view();
    const bool pointer = IsXRef(value);
    if (pointer || value.find(L"@@") == std::wstring_view::npos)
        return GEDCOMLine(level, xref, tag, value, 0, pointer);
    return GEDCOMLine(level, xref, tag, UnescapeAtSigns(value));
}

int ReadGEDCOMLines(const std::wstring& path, int codePage, GEDCOMRecordList& records, IGedcomLineLog* log) {
    GEDCOMLineReader reader(codePage);
    if (!reader.Open(path))
        return -1;
    TreeBuilder builder(records, log);
    int lineNumber = 1;
    std::wstring text;
    bool cut = false;
    while (reader.ReadLine(text, cut)) {
        const std::wstring_view trimmed = TrimTextView(text);
        if (!trimmed.empty()) {
            GEDCOMLine line = ParseTagLine(trimmed);
            line.SetLineNumber(lineNumber);
            if (cut)
                builder.Warn(GW_LINE_TOO_LONG, line);
            if (!HasLevelWord(trimmed))
                builder.Warn(GW_LINE_WITHOUT_LEVEL, line);
            builder.Hang(std::move(line));
        }
        if (lineNumber < INT_MAX)
            ++lineNumber;
    }
    const int reads = reader.GetReadCount();
    return reads < INT_MAX ? reads + 1 : INT_MAX;
}

} // namespace GEDCOMParser
