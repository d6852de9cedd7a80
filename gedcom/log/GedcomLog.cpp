/*
 * Collects what a GEDCOM import or export has to report and turns it into a list of log entries.
 * The Add methods raise their counters in either mode, while entries for single findings are kept
 * in detailed mode alone. Unrecognised and unfilled lines are first packed into a shared store and
 * become entries when a getter asks for them; the visible text of a line is formed later still, in
 * SLogMessage::Message. At the end of a run the counters choose the end message, and
 * MakeLogMessages joins the lists, so statistics and end message have to be added before it.
 * Append moves the findings of one log into another.
 */
#include "gedcom/log/GedcomLog.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomTexts.h"
#include "model/base/TextFormat.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "resources/texts/TextIds.h"

#include <algorithm>

namespace GEDCOMParser {

// The lists are created here and afterwards filled or emptied in place, so a list pointer handed
// out by a getter goes on showing the current content of the log.
GedcomLog::GedcomLog(int mode)
    : m_pWarnings(std::make_shared<LogMessageList>()),
      m_pUnrecognizedTags(std::make_shared<LogMessageList>()),
      m_pUnfilledTags(std::make_shared<LogMessageList>()), m_pExtraTags(std::make_shared<LogMessageList>()),
      m_pStatistics(std::make_shared<LogMessageList>()), m_pEndMessage(std::make_shared<LogMessageList>()),
      m_pMissingFiles(std::make_shared<LogMessageList>()), m_pLogMessages(std::make_shared<LogMessageList>()),
      m_pHeaderStrings(std::make_shared<LogHeaderList>()), m_nMode(mode),
      m_pLineStore(std::make_shared<LogLineStore>()) {}

GedcomLog::~GedcomLog() = default;

// Fills the cache m_texts although it is const. The text is held by a shared pointer so that
// entries with the same label can refer to one string.
const std::shared_ptr<const std::wstring>& GedcomLog::SharedText(int id) const {
    // Looked up when first needed: a run that meets no unrecognised line never shows most of them.
    auto found = m_texts.find(id);
    if (found == m_texts.end())
        found = m_texts.emplace(id, std::make_shared<const std::wstring>(LoadGedcomText(id))).first;
    return found->second;
}

const std::wstring& GedcomLog::Text(int id) const {
    return *SharedText(id);
}

LogLabel GedcomLog::Label(int id) const {
    return LogLabel(SharedText(id));
}

// Sets kind, label and text only. Without lines and lineLabels, Message() returns the text as it
// stands; the callers that log a GEDCOM line add both afterwards.
std::shared_ptr<SLogMessage> GedcomLog::MakeEntry(int kind, LogLabel label, std::wstring message) const {
    auto entry = std::make_shared<SLogMessage>();
    entry->kind = kind;
    entry->label = std::move(label);
    entry->text = std::move(message);
    return entry;
}

// The five texts are loaded once and one object is shared by the line entries, which lets an entry
// form its message without access to the log. They fill SLogLineLabels by position, so their order
// here must match its members.
const std::shared_ptr<const SLogLineLabels>& GedcomLog::LineLabels() const {
    if (!m_pLineLabels)
        m_pLineLabels = std::make_shared<const SLogLineLabels>(SLogLineLabels{
            Text(TextId::GedcomLogLine), Text(TextId::GedcomLogLevel), Text(TextId::GedcomLogTag),
            Text(TextId::GedcomLogValue), Text(TextId::GedcomLogXref)});
    return m_pLineLabels;
}

// The text is only the part in front of the line; Message() adds the formatted line behind it, so
// a caller has to end a text that is not empty with its own separator.
void GedcomLog::AddLineEntry(LogMessageList& list, int labelText, std::wstring text,
                             const GEDCOMLineNode& node) {
    auto entry = MakeEntry(SLogMessage::WARNING, Label(labelText), std::move(text));
    // The lines are packed side by side in the log's store: a detailed log of a large file keeps
    // hundreds of thousands of them.
    entry->lines = PackedLogLines(m_pLineStore, node);
    entry->lineLabels = LineLabels();
    list.push_back(std::move(entry));
}

// Turns waiting lines into entries, in the order they came. The field made counts the lines
// already done, so repeated calls add only what is new: with five lines and made at 3, the lines
// at index 3 and 4 get entries and made ends at 5.
void GedcomLog::MakePendingEntries(PendingLineEntries& pending, LogMessageList& list, int labelText) const {
    if (pending.made == pending.lines.size())
        return;
    // Room at once for the first entries; later ones let the list grow as it does.
    if (list.empty())
        list.reserve(pending.lines.size() - pending.made);
    // One label for the whole batch saves a lookup for each line.
    const LogLabel label = Label(labelText);
    for (; pending.made < pending.lines.size(); ++pending.made) {
        // The empty text makes the message consist of the formatted line alone.
        auto entry = MakeEntry(SLogMessage::WARNING, label, std::wstring());
        entry->lines = PackedLogLines(m_pLineStore, pending.lines[pending.made]);
        entry->lineLabels = LineLabels();
        list.push_back(std::move(entry));
    }
}

// Has to run before the list is read, since AddMessageUnrecognizedTag only stores packed lines.
// The log's own list is returned, and lines reported later appear in it after the next call.
LogMessageListPtr GedcomLog::GetUnrecognizedTags() const {
    MakePendingEntries(m_unrecognizedLines, *m_pUnrecognizedTags, TextId::UnrecognizedTag);
    return m_pUnrecognizedTags;
}

LogMessageListPtr GedcomLog::GetUnfilledTags() const {
    MakePendingEntries(m_unfilledLines, *m_pUnfilledTags, TextId::UnfilledTag);
    return m_pUnfilledTags;
}

// Forms the text of a line entry anew at each call rather than storing it, which keeps large logs
// small. Only the first of the packed lines is shown, behind the entry's own text.
std::wstring SLogMessage::Message() const {
    if (!lineLabels || !lines)
        return text;
    const SLogLineLabels& labels = *lineLabels;
    return text + GedcomLog::FormatTagLineForLog(lines.FirstLine(), labels.line, labels.level, labels.tag,
                                                 labels.value, labels.xref);
}

// An empty result means that the code has no text. It is cached like any other, so such a code is
// looked up once as well.
std::wstring GedcomLog::WarningText(int code) {
    // A run raises few of the codes: each text is looked up when its code first comes.
    auto found = m_mapWarningTexts.find(code);
    if (found == m_mapWarningTexts.end()) {
        const int id = GedcomWarningTextId(code);
        found = m_mapWarningTexts.emplace(code, id ? LoadGedcomText(id) : std::wstring()).first;
    }
    return found->second;
}

// Counts before the mode is tested, because the end message depends on the count in both modes. A
// code without a text is counted but not listed.
void GedcomLog::AddMessageWarning(int code) {
    ++m_nWarnings;
    if (!IsDetailedMode())
        return;
    const std::wstring text = WarningText(code);
    if (!text.empty())
        m_pWarnings->push_back(MakeEntry(SLogMessage::WARNING, Label(TextId::WarningTag), text));
}

void GedcomLog::AddMessageWarning(int code, const std::wstring& subject) {
    ++m_nWarnings;
    if (!IsDetailedMode())
        return;
    const std::wstring text = WarningText(code);
    if (!text.empty())
        m_pWarnings->push_back(
            MakeEntry(SLogMessage::WARNING, Label(TextId::WarningTag), text + L" " + subject));
}

void GedcomLog::AddMessageWarningForLine(int code, const GEDCOMLineNode& node) {
    AddMessageWarningForLine(code, node, std::wstring());
}

// The separator depends on the subject, because Message() puts the line directly behind this text.
// With warning text W and subject S the entry begins with "W S: ", without a subject with "W ".
void GedcomLog::AddMessageWarningForLine(int code, const GEDCOMLineNode& node, const std::wstring& subject) {
    ++m_nWarnings;
    if (!IsDetailedMode())
        return;
    const std::wstring text = WarningText(code);
    if (text.empty())
        return;
    AddLineEntry(*m_pWarnings, TextId::WarningTag,
                 subject.empty() ? text + L" " : text + L" " + subject + L": ", node);
}

// Raises two counters: its own, which makes AddMessageExportEnd report lost characters, and the
// general one through AddMessageWarning.
void GedcomLog::AddMessageCharactersLost(const std::wstring& record, const std::wstring& line) {
    ++m_nCharactersLost;
    AddMessageWarning(GW_EXPORT_CHARACTERS_LOST, record + L": " + line);
}

// The number of the cut line is raised to at least 1, since 0 in m_nCutAfterLine stands for "not
// cut": a cut reported with line number 0 is kept as 1.
void GedcomLog::AddLineWarning(EGedcomLineWarning code, const GEDCOMLine& line) {
    // What the end message says of a family that is not whole is counted in both modes.
    if (code == GW_LINE_FILE_CUT)
        m_nCutAfterLine = std::max(1, line.GetLineNumber());
    else if (code == GW_LINE_POINTER_WITHOUT_RECORD)
        ++m_nPointersWithoutRecord;
    // Counts here and returns, which spares building a node for an entry that would not be kept.
    // In detailed mode AddMessageWarningForLine does the counting, so a warning counts once either
    // way.
    if (!IsDetailedMode()) {
        ++m_nWarnings;
        return;
    }
    AddMessageWarningForLine(code, GEDCOMLineNode(line));
}

// Only packs the line, which is cheap enough for files with very many unknown lines;
// GetUnrecognizedTags makes the entry.
void GedcomLog::AddMessageUnrecognizedTag(const GEDCOMLineNode& node) {
    ++m_nUnrecognized;
    if (!IsDetailedMode())
        return;
    m_unrecognizedLines.lines.push_back(PackedLogLines::Pack(*m_pLineStore, node));
}

void GedcomLog::AddMessageUnfilledTag(const GEDCOMLineNode& node) {
    ++m_nUnfilled;
    if (!IsDetailedMode())
        return;
    m_unfilledLines.lines.push_back(PackedLogLines::Pack(*m_pLineStore, node));
}

// An empty value is neither counted nor listed, so it cannot turn a completed run into an
// incomplete one. The value abc is listed as "abc"; with quotes and semicolon.
void GedcomLog::AddMessageExtraTag(const std::wstring& value) {
    if (value.empty())
        return;
    ++m_nExtra;
    if (IsDetailedMode())
        m_pExtraTags->push_back(
            MakeEntry(SLogMessage::WARNING, Label(TextId::ExtraTag), L"\"" + value + L"\";"));
}

// Missing files have a counter and a list of their own: they are not in the sum that the end
// messages test, and MakeLogMessages does not join them.
void GedcomLog::AddMessageMissingFile(const std::wstring& path) {
    ++m_nMissingFiles;
    if (IsDetailedMode())
        m_pMissingFiles->push_back(MakeEntry(SLogMessage::WARNING, Label(TextId::MissingFiles), path));
}

// Works in both modes. With all set, zero counts are listed too; otherwise 3 families and 0
// persons give the family line only.
void GedcomLog::AddMessageStatistics(const SLogRecordCounts& counts, bool all) {
    auto line = [&](int label, int count) {
        if (all || count != 0)
            m_pStatistics->push_back(MakeEntry(SLogMessage::STATISTICS, Label(label), std::to_wstring(count)));
    };
    line(TextId::FamilyRecords, counts.families);
    line(TextId::PersonRecords, counts.persons);
    // The total decides whether the media kinds are looked at, then each kind passes the test in
    // line again: a total of 2 made up of 2 pictures lists just the pictures, unless all is set.
    if (all || counts.multimedia != 0) {
        line(TextId::MultimediaPictures, counts.pictures);
        line(TextId::MultimediaAudios, counts.audios);
        line(TextId::MultimediaVideos, counts.videos);
        line(TextId::MultimediaDocuments, counts.documents);
        line(TextId::MultimediaUnknowns, counts.unknownMedia);
    }
    line(TextId::NoteRecords, counts.notes);
    line(TextId::SourceRecords, counts.sources);
    line(TextId::SubmitterRecords, counts.submitters);
}

void GedcomLog::AddEndMessage(int textId) {
    m_pEndMessage->push_back(MakeEntry(SLogMessage::END_MESSAGE, LogLabel(), LoadGedcomText(textId)));
}

// Call it after the last finding, as it judges the run by the counters of that moment. A lost
// record or link outranks ordinary warnings and ends the method early.
void GedcomLog::AddMessageImportEnd() {
    if (IsFamilyIncomplete()) {
        // Records or links were lost: never "completed", and each loss is named.
        AddEndMessage(TextId::ImportNotWhole);
        if (m_nCutAfterLine != 0)
            m_pEndMessage->push_back(MakeEntry(SLogMessage::END_MESSAGE, LogLabel(),
                                               FormatTwoNumbers(Text(TextId::FileCut), m_nCutAfterLine, 0)));
        if (m_nPointersWithoutRecord != 0)
            m_pEndMessage->push_back(MakeEntry(
                SLogMessage::END_MESSAGE, LogLabel(),
                FormatTwoNumbers(Text(TextId::PointersWithoutRecord), m_nPointersWithoutRecord, 0)));
        return;
    }
    // A single finding is enough: one warning and three zeros give 1, hence ImportIncomplete.
    const bool incomplete = m_nWarnings + m_nUnrecognized + m_nUnfilled + m_nExtra > 0;
    AddEndMessage(incomplete ? TextId::ImportIncomplete : TextId::ImportCompleted);
}

void GedcomLog::AddMessageImportFailed(const std::wstring& reason) {
    m_pEndMessage->push_back(MakeEntry(SLogMessage::END_MESSAGE, LogLabel(),
                                       FormatWithText(Text(TextId::ImportFailedShort), reason)));
}

// Lost characters are tested first because they are also counted as warnings and would otherwise
// be reported merely as ExportIncomplete.
void GedcomLog::AddMessageExportEnd() {
    if (m_nCharactersLost != 0) {
        AddEndMessage(TextId::ExportCharactersLost);
        return;
    }
    const bool incomplete = m_nWarnings + m_nUnrecognized + m_nUnfilled + m_nExtra > 0;
    AddEndMessage(incomplete ? TextId::ExportIncomplete : TextId::ExportCompleted);
}

void GedcomLog::AddHeaderString(const SLogHeaderString& header) {
    m_pHeaderStrings->push_back(std::make_shared<SLogHeaderString>(header));
}

// Joins the lists in a fixed order: findings in detailed mode, then statistics, then end message.
// It appends to m_pLogMessages, so it belongs once at the end of a run.
LogMessageListPtr GedcomLog::MakeLogMessages() {
    if (IsDetailedMode()) {
        // Called for their effect, not their result: they turn the waiting lines into entries
        // before the lists are copied.
        GetUnrecognizedTags();
        GetUnfilledTags();
        for (const auto* list : {&m_pWarnings, &m_pUnrecognizedTags, &m_pUnfilledTags, &m_pExtraTags})
            m_pLogMessages->insert(m_pLogMessages->end(), (*list)->begin(), (*list)->end());
    }
    m_pLogMessages->insert(m_pLogMessages->end(), m_pStatistics->begin(), m_pStatistics->end());
    m_pLogMessages->insert(m_pLogMessages->end(), m_pEndMessage->begin(), m_pEndMessage->end());
    return m_pLogMessages;
}

// Empties the lists without replacing them, so whoever holds one sees it become empty. Loaded
// texts and labels stay cached.
void GedcomLog::Clear() {
    for (const auto* list : {&m_pWarnings, &m_pUnrecognizedTags, &m_pUnfilledTags, &m_pExtraTags,
                             &m_pStatistics, &m_pEndMessage, &m_pMissingFiles, &m_pLogMessages})
        (*list)->clear();
    m_pHeaderStrings->clear();
    // The waiting lines go together with their made count, because they were packed into the store
    // that is replaced below.
    m_unrecognizedLines = PendingLineEntries();
    m_unfilledLines = PendingLineEntries();
    // Entries handed out keep the store they point into.
    m_pLineStore = std::make_shared<LogLineStore>();
}

// Moves findings and counters, and leaves the other log empty of them and ready for further use.
// Statistics, end messages and header strings stay where they are.
void GedcomLog::Append(GedcomLog& other) {
    // Appending a log to itself would double its counters and then set them to zero.
    if (&other == this)
        return;
    m_nWarnings += other.m_nWarnings;
    m_nUnrecognized += other.m_nUnrecognized;
    m_nUnfilled += other.m_nUnfilled;
    m_nExtra += other.m_nExtra;
    m_nMissingFiles += other.m_nMissingFiles;
    m_nPointersWithoutRecord += other.m_nPointersWithoutRecord;
    m_nCharactersLost += other.m_nCharactersLost;
    // Zero means that the other log saw no cut and must not wipe out one known here.
    if (other.m_nCutAfterLine != 0)
        m_nCutAfterLine = other.m_nCutAfterLine;
    // Entries made already are appended as they are; lines not yet made into entries follow the
    // lines waiting here, and this log's store keeps the other's store they were packed into.
    auto appendList = [](LogMessageList& to, LogMessageList& from) {
        to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
        // Moving leaves null pointers behind in the source list, so they are removed.
        from.clear();
    };
    auto appendPending = [this](PendingLineEntries& to, LogMessageList& toList, int label,
                                PendingLineEntries& from, LogMessageList& fromList) {
        // Keeps the order of the findings. If A and B wait here while the other log has C as an
        // entry and D waiting, A and B become entries first, C follows, and D joins the waiting
        // lines.
        if (!fromList.empty()) {
            // Entries the other log made come after every line waiting here.
            MakePendingEntries(to, toList, label);
            toList.insert(toList.end(), std::make_move_iterator(fromList.begin()),
                          std::make_move_iterator(fromList.end()));
            fromList.clear();
        }
        // Skips the first from.made lines, whose entries were moved above and would otherwise
        // appear twice.
        to.lines.insert(to.lines.end(), from.lines.begin() + static_cast<std::ptrdiff_t>(from.made),
                        from.lines.end());
        from = PendingLineEntries();
    };
    appendList(*m_pWarnings, *other.m_pWarnings);
    appendPending(m_unrecognizedLines, *m_pUnrecognizedTags, TextId::UnrecognizedTag,
                  other.m_unrecognizedLines, *other.m_pUnrecognizedTags);
    appendPending(m_unfilledLines, *m_pUnfilledTags, TextId::UnfilledTag, other.m_unfilledLines,
                  *other.m_pUnfilledTags);
    appendList(*m_pExtraTags, *other.m_pExtraTags);
    appendList(*m_pMissingFiles, *other.m_pMissingFiles);
    // Has to come before the other log gets a new store, since the lines taken over still point
    // into the old one.
    m_pLineStore->Keep(other.m_pLineStore);
    other.m_pLineStore = std::make_shared<LogLineStore>();
    // With the counters at zero, a later Append of the same log adds only what it has found since.
    other.m_nWarnings = other.m_nUnrecognized = other.m_nUnfilled = other.m_nExtra = other.m_nMissingFiles = 0;
    other.m_nPointersWithoutRecord = other.m_nCutAfterLine = other.m_nCharactersLost = 0;
}

// Label Tag and value NAME give Tag "NAME"; followed by a blank, so that parts can be strung
// together.
void GedcomLog::AppendLabelledValue(std::wstring& out, const std::wstring& label, const std::wstring& value) {
    out += label;
    out += L" \"";
    out += value;
    out += L"\"; ";
}

namespace {

// The label part of AppendLabelledValue with a number or a UTF-8 text as its value, written
// straight into out: a detailed log of a large file has an entry for every unused line.
void AppendLabelledNumber(std::wstring& out, const std::wstring& label, int value) {
    out += label;
    out += L" \"";
    AppendIntText(out, value);
    out += L"\"; ";
}

void AppendLabelledUtf8(std::wstring& out, const std::wstring& label, std::string_view value) {
    out += label;
    out += L" \"";
    AppendFromUtf8(out, value);
    out += L"\"; ";
}

} // namespace

// Writes number, level, tag, xref and value in that order, although the xref label is the last
// parameter. The level is always written, while empty texts are left out.
std::wstring GedcomLog::FormatTagLineForLog(const GEDCOMLine& line, const std::wstring& lineLabel,
                                            const std::wstring& levelLabel, const std::wstring& tagLabel,
                                            const std::wstring& valueLabel, const std::wstring& xrefLabel) {
    const std::string_view tag = line.TagUtf8();
    const std::string_view xref = line.XRefUtf8();
    const std::string_view value = line.ValueUtf8();
    // Room for the whole text: never more characters than bytes, five parts with their quotes,
    // blank and ";", two numbers of up to 11 characters.
    std::wstring out;
    // Each part adds five characters to label and value: a blank and a quote before, a quote, a
    // semicolon and a blank after. An int needs at most 11 characters, as in -2147483648.
    out.reserve(lineLabel.size() + levelLabel.size() + tagLabel.size() + xrefLabel.size() +
                valueLabel.size() + tag.size() + xref.size() + value.size() + 5 * 5 + 2 * 11);
    // Number 0 stands for a line without a place in a file, and its part is omitted.
    if (line.GetLineNumber() != 0)
        AppendLabelledNumber(out, lineLabel, line.GetLineNumber());
    AppendLabelledNumber(out, levelLabel, line.GetLevel());
    if (!tag.empty())
        AppendLabelledUtf8(out, tagLabel, tag);
    if (!xref.empty())
        AppendLabelledUtf8(out, xrefLabel, xref);
    if (!value.empty())
        AppendLabelledUtf8(out, valueLabel, value);
    return out;
}

// Uses the log's own texts as labels; entries call the static form with the labels they carry.
std::wstring GedcomLog::FormatTagLineForLog(const GEDCOMLine& line) const {
    return FormatTagLineForLog(line, Text(TextId::GedcomLogLine), Text(TextId::GedcomLogLevel),
                               Text(TextId::GedcomLogTag), Text(TextId::GedcomLogValue),
                               Text(TextId::GedcomLogXref));
}

} // namespace GEDCOMParser
