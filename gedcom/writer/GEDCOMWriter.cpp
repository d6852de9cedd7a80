#include "gedcom/writer/GEDCOMWriter.h"

#include "gedcom/format/ValueConversions.h"
#include "platform/core/Utf8.h"

#include <iostream>
#include <vector>

namespace GEDCOMParser {

namespace {

// A line whose prefix leaves less room than this still carries this much of a value, so that
// a continued value always moves on.
constexpr std::size_t kMinChunkWidth = 16;

bool IsLineBreak(wchar_t c) {
    return c == L'\r' || c == L'\n';
}

// The length of the line break at pos: 2 for CR LF, 1 for a lone CR or LF.
std::size_t LineBreakLength(std::wstring_view text, std::size_t pos) {
    return text[pos] == L'\r' && pos + 1 < text.size() && text[pos + 1] == L'\n' ? 2 : 1;
}

// Appends a single-line value: each line break (CR LF, CR or LF) becomes one blank, so that a
// value can never end its line early and start a line of its own.
void AppendOneLineTo(std::wstring& out, std::wstring_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (IsLineBreak(text[i])) {
            out += L' ';
            i += LineBreakLength(text, i);
        } else {
            out += text[i++];
        }
    }
}

std::wstring OneLine(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    AppendOneLineTo(out, text);
    return out;
}

// The lines of a multi-line value, split at CR LF, CR and LF; k breaks give k + 1 pieces.
std::vector<std::wstring_view> SplitLines(std::wstring_view text) {
    std::vector<std::wstring_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (IsLineBreak(text[i])) {
            pieces.push_back(text.substr(start, i - start));
            i += LineBreakLength(text, i);
            start = i;
        } else {
            ++i;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A DATE value keeps its calendar escapes ("@#DHEBREW@"); any other "@" (in a date phrase) is
// doubled like in every other text.
std::wstring EscapeDateValue(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'@' && i + 1 < text.size() && text[i + 1] == L'#') {
            const std::size_t close = text.find(L'@', i + 2);
            if (close != std::wstring_view::npos) {
                out.append(text.substr(i, close - i + 1));
                i = close;
                continue;
            }
        }
        out += text[i];
        if (text[i] == L'@')
            out += L'@';
    }
    return out;
}

bool IsBlank(wchar_t c) {
    return IsGedcomWhiteSpace(c);
}

// A combining mark belongs to the character before it; ANSEL even writes it in front of that
// character, so a line never begins with one.
bool IsCombiningMark(wchar_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Written width of a character: "@" goes out doubled.
std::size_t WrittenWidth(wchar_t c) {
    return c == L'@' ? 2 : 1;
}

// The end (exclusive) of the chunk of piece that starts at start and fits into width written
// characters. Where the rest does not fit, the cut goes where neither neighbour is a blank, so
// that readers which trim their lines lose nothing and the pieces join again without a
// separator; failing that, just before a blank (a leading blank survives a trimming reader);
// failing that (a run of blanks wider than the line), at the width.
std::size_t ChunkEnd(std::wstring_view piece, std::size_t start, std::size_t width) {
    std::size_t end = start;
    std::size_t used = 0;
    while (end < piece.size() && used + WrittenWidth(piece[end]) <= width)
        used += WrittenWidth(piece[end++]);
    if (end >= piece.size())
        return piece.size();
    if (end == start)
        return start + 1;
    for (std::size_t cut = end; cut > start; --cut)
        if (!IsBlank(piece[cut - 1]) && !IsBlank(piece[cut]) && !IsCombiningMark(piece[cut]))
            return cut;
    for (std::size_t cut = end; cut > start; --cut)
        if (!IsBlank(piece[cut - 1]) && IsBlank(piece[cut]))
            return cut;
    return end;
}

// Room for the value on a line that begins with prefix and one blank.
std::size_t ValueWidth(const std::wstring& prefix) {
    const std::size_t taken = prefix.size() + 1;
    const std::size_t room = taken < GEDCOMWriter::kMaxLineLength ? GEDCOMWriter::kMaxLineLength - taken : 0;
    return room < kMinChunkWidth ? kMinChunkWidth : room;
}

// The level and the tag of a line, into prefix; its buffer is reused from line to line.
const std::wstring& LinePrefix(std::wstring& prefix, long long level, std::wstring_view tag) {
    prefix.clear();
    AppendIntText(prefix, level);
    AppendOneLineTo(prefix, tag);
    return prefix;
}

} // namespace

void GEDCOMWriter::AppendLine(const std::wstring& prefix, std::wstring_view value) {
    m_strPending += prefix;
    if (!value.empty()) {
        m_strPending += L' ';
        m_strPending += value;
    }
    m_strPending += L'\n';
}

void GEDCOMWriter::AppendPiece(const std::wstring& prefix, const std::wstring& concPrefix,
                               std::wstring_view piece) {
    if (piece.empty()) {
        AppendLine(prefix, {});
        return;
    }
    const std::wstring* linePrefix = &prefix;
    std::size_t start = 0;
    while (start < piece.size()) {
        const std::size_t end = ChunkEnd(piece, start, ValueWidth(*linePrefix));
        // A piece holds no line break: the chunk goes in as it is, "@" doubled.
        m_strPending += *linePrefix;
        m_strPending += L' ';
        AppendOneLine(piece.substr(start, end - start), true);
        m_strPending += L'\n';
        start = end;
        linePrefix = &concPrefix;
    }
}

void GEDCOMWriter::AppendPrefix(int level, std::wstring_view tag) {
    AppendIntText(m_strPending, level);
    AppendOneLine(tag, false);
}

void GEDCOMWriter::AppendOneLine(std::wstring_view text, bool doubleAtSigns) {
    // Most values hold neither a line break nor an "@": they go in one piece.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const wchar_t c = text[i];
        if (IsLineBreak(c)) {
            m_strPending.append(text.substr(start, i - start));
            m_strPending += L' ';
            i += LineBreakLength(text, i);
            start = i;
        } else if (c == L'@' && doubleAtSigns) {
            m_strPending.append(text.substr(start, i + 1 - start));
            m_strPending += L'@';
            start = ++i;
        } else {
            ++i;
        }
    }
    m_strPending.append(text.substr(start));
}

bool GEDCOMWriter::WriteLine(int level, std::wstring_view tag, std::wstring_view value, bool writeIfEmpty) {
    if (value.empty() && !writeIfEmpty)
        return false;
    AppendPrefix(level, tag);
    if (!value.empty()) {
        m_strPending += L' ';
        AppendOneLine(value, true);
    }
    m_strPending += L'\n';
    return true;
}

void GEDCOMWriter::WriteLines(int level, std::wstring_view tag, const TextListPtr& texts) {
    if (!texts)
        return;
    for (const std::wstring& text : *texts)
        WriteLine(level, tag, text, false);
}

void GEDCOMWriter::ReportTarget(const std::wstring& target, const std::shared_ptr<GEDCOMElement>& object) {
    std::cerr << "GEDCOMWriter : writing object to " << ToUtf8(target);
    if (object && !object->GetID().empty())
        std::cerr << " (_ID " << ToUtf8(object->GetID()) << ")";
    std::cerr << '\n';
}

bool GEDCOMWriter::WriteText(int level, std::wstring_view tag, std::wstring_view value, bool writeIfEmpty) {
    const std::wstring& prefix = LinePrefix(m_prefix, level, tag);
    if (value.empty()) {
        if (writeIfEmpty)
            AppendLine(prefix, {});
        return writeIfEmpty;
    }
    const std::wstring& contPrefix = LinePrefix(m_contPrefix, static_cast<long long>(level) + 1, L" CONT");
    const std::wstring& concPrefix = LinePrefix(m_concPrefix, static_cast<long long>(level) + 1, L" CONC");
    const std::vector<std::wstring_view> pieces = SplitLines(value);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        AppendPiece(i == 0 ? prefix : contPrefix, concPrefix, pieces[i]);
    return true;
}

bool GEDCOMWriter::WriteDate(int level, std::wstring_view tag,
                             const std::shared_ptr<DateManagement::DateValue>& date) {
    if (!date)
        return false;
    const std::wstring text = date->GetText();
    if (text.empty())
        return false;
    AppendLine(LinePrefix(m_prefix, level, tag), EscapeDateValue(OneLine(text)));
    return true;
}

bool GEDCOMWriter::WriteXRef(int level, std::wstring_view tag, std::wstring_view xref, bool writeIfEmpty) {
    if (xref.empty() && !writeIfEmpty)
        return false;
    AppendPrefix(level, tag);
    if (!xref.empty()) {
        m_strPending += L' ';
        AppendOneLine(xref, false);
    }
    m_strPending += L'\n';
    return true;
}

void GEDCOMWriter::WriteXRefs(int level, std::wstring_view tag, const ConstTextListPtr& xrefs) {
    if (!xrefs)
        return;
    for (const std::wstring& xref : *xrefs)
        WriteXRef(level, tag, xref, false);
}

} // namespace GEDCOMParser
