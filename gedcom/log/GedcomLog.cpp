#include "gedcom/log/GedcomLog.h"

#include "gedcom/log/GedcomTexts.h"

namespace GEDCOMParser {

namespace {

constexpr int kTextExportCompleted = 6101;
constexpr int kTextImportCompleted = 6102;
constexpr int kTextExportIncomplete = 6103;
constexpr int kTextImportIncomplete = 6104;

} // namespace

GedcomLog::GedcomLog(int mode)
    : m_pWarnings(std::make_shared<LogMessageList>()),
      m_pUnrecognizedTags(std::make_shared<LogMessageList>()),
      m_pUnfilledTags(std::make_shared<LogMessageList>()), m_pExtraTags(std::make_shared<LogMessageList>()),
      m_pStatistics(std::make_shared<LogMessageList>()), m_pEndMessage(std::make_shared<LogMessageList>()),
      m_pMissingFiles(std::make_shared<LogMessageList>()), m_pLogMessages(std::make_shared<LogMessageList>()),
      m_pHeaderStrings(std::make_shared<LogHeaderList>()), m_nMode(mode) {
    LoadTexts();
}

GedcomLog::~GedcomLog() = default;

void GedcomLog::LoadTexts() {
    if (IsDetailedMode()) {
        for (int code = 0; code < kGedcomWarningCount; ++code) {
            if (const int id = GedcomWarningTextId(code))
                m_mapWarningTexts[code] = LoadGedcomText(id);
        }
    }
    m_strLine = LoadGedcomText(6215);
    m_strLevel = LoadGedcomText(6216);
    m_strTag = LoadGedcomText(6217);
    m_strValue = LoadGedcomText(6218);
    m_strXRef = LoadGedcomText(6219);
    m_strWarningTag = LoadGedcomText(6294);
    m_strFamilyRecords = LoadGedcomText(6258);
    m_strPersonRecords = LoadGedcomText(6259);
    m_strMultimediaPictures = LoadGedcomText(6264);
    m_strMultimediaAudios = LoadGedcomText(6265);
    m_strMultimediaVideos = LoadGedcomText(6266);
    m_strMultimediaDocuments = LoadGedcomText(6267);
    m_strMultimediaUnknowns = LoadGedcomText(6268);
    m_strNoteRecords = LoadGedcomText(6261);
    m_strSourceRecords = LoadGedcomText(6262);
    m_strSubmitterRecords = LoadGedcomText(6263);
    m_strUnrecognizedTag = LoadGedcomText(6214);
    m_strUnfilledTag = LoadGedcomText(6220);
    m_strMissingFiles = LoadGedcomText(6305);
    m_strExtraTag = LoadGedcomText(6221);
}

std::shared_ptr<SLogMessage> GedcomLog::MakeEntry(int kind, const std::wstring& label,
                                                  const std::wstring& message) const {
    auto entry = std::make_shared<SLogMessage>();
    entry->kind = kind;
    entry->label = label;
    entry->message = message;
    return entry;
}

std::wstring GedcomLog::WarningText(int code) const {
    const auto found = m_mapWarningTexts.find(code);
    return found == m_mapWarningTexts.end() ? std::wstring() : found->second;
}

void GedcomLog::AddMessageWarning(int code) {
    ++m_nWarnings;
    if (!IsDetailedMode())
        return;
    const std::wstring text = WarningText(code);
    if (!text.empty())
        m_pWarnings->push_back(MakeEntry(SLogMessage::WARNING, m_strWarningTag, text));
}

void GedcomLog::AddMessageWarningForLine(int code, const GEDCOMLineNode& node) {
    ++m_nWarnings;
    if (!IsDetailedMode())
        return;
    const std::wstring text = WarningText(code);
    if (text.empty())
        return;
    auto entry =
        MakeEntry(SLogMessage::WARNING, m_strWarningTag, text + L" " + FormatTagLineForLog(node.Line()));
    entry->lines = node.Clone();
    m_pWarnings->push_back(std::move(entry));
}

void GedcomLog::AddLineWarning(EGedcomLineWarning code, const GEDCOMLine& line) {
    if (!IsDetailedMode()) {
        ++m_nWarnings;
        return;
    }
    AddMessageWarningForLine(code, GEDCOMLineNode(line));
}

void GedcomLog::AddMessageUnrecognizedTag(const GEDCOMLineNode& node) {
    ++m_nUnrecognized;
    if (!IsDetailedMode())
        return;
    auto entry = MakeEntry(SLogMessage::WARNING, m_strUnrecognizedTag, FormatTagLineForLog(node.Line()));
    entry->lines = node.Clone();
    m_pUnrecognizedTags->push_back(std::move(entry));
}

void GedcomLog::AddMessageUnfilledTag(const GEDCOMLineNode& node) {
    ++m_nUnfilled;
    if (!IsDetailedMode())
        return;
    auto entry = MakeEntry(SLogMessage::WARNING, m_strUnfilledTag, FormatTagLineForLog(node.Line()));
    entry->lines = node.Clone();
    m_pUnfilledTags->push_back(std::move(entry));
}

void GedcomLog::AddMessageExtraTag(const std::wstring& value) {
    if (value.empty())
        return;
    ++m_nExtra;
    if (IsDetailedMode())
        m_pExtraTags->push_back(MakeEntry(SLogMessage::WARNING, m_strExtraTag, L"\"" + value + L"\";"));
}

void GedcomLog::AddMessageMissingFile(const std::wstring& path) {
    ++m_nMissingFiles;
    if (IsDetailedMode())
        m_pMissingFiles->push_back(MakeEntry(SLogMessage::WARNING, m_strMissingFiles, path));
}

void GedcomLog::AddMessageStatistics(const SLogRecordCounts& counts, bool all) {
    auto line = [&](const std::wstring& label, int count) {
        if (all || count != 0)
            m_pStatistics->push_back(MakeEntry(SLogMessage::STATISTICS, label, std::to_wstring(count)));
    };
    line(m_strFamilyRecords, counts.families);
    line(m_strPersonRecords, counts.persons);
    if (all || counts.multimedia != 0) {
        line(m_strMultimediaPictures, counts.pictures);
        line(m_strMultimediaAudios, counts.audios);
        line(m_strMultimediaVideos, counts.videos);
        line(m_strMultimediaDocuments, counts.documents);
        line(m_strMultimediaUnknowns, counts.unknownMedia);
    }
    line(m_strNoteRecords, counts.notes);
    line(m_strSourceRecords, counts.sources);
    line(m_strSubmitterRecords, counts.submitters);
}

void GedcomLog::AddEndMessage(int textId) {
    m_pEndMessage->push_back(MakeEntry(SLogMessage::END_MESSAGE, std::wstring(), LoadGedcomText(textId)));
}

void GedcomLog::AddMessageImportEnd() {
    const bool incomplete = m_nWarnings + m_nUnrecognized + m_nUnfilled + m_nExtra > 0;
    AddEndMessage(incomplete ? kTextImportIncomplete : kTextImportCompleted);
}

void GedcomLog::AddMessageExportEnd() {
    const bool incomplete = m_nWarnings + m_nUnrecognized + m_nUnfilled + m_nExtra > 0;
    AddEndMessage(incomplete ? kTextExportIncomplete : kTextExportCompleted);
}

void GedcomLog::AddHeaderString(const SLogHeaderString& header) {
    m_pHeaderStrings->push_back(std::make_shared<SLogHeaderString>(header));
}

LogMessageListPtr GedcomLog::MakeLogMessages() {
    if (IsDetailedMode()) {
        for (const auto* list : {&m_pWarnings, &m_pUnrecognizedTags, &m_pUnfilledTags, &m_pExtraTags})
            m_pLogMessages->insert(m_pLogMessages->end(), (*list)->begin(), (*list)->end());
    }
    m_pLogMessages->insert(m_pLogMessages->end(), m_pStatistics->begin(), m_pStatistics->end());
    m_pLogMessages->insert(m_pLogMessages->end(), m_pEndMessage->begin(), m_pEndMessage->end());
    return m_pLogMessages;
}

void GedcomLog::Clear() {
    for (const auto* list : {&m_pWarnings, &m_pUnrecognizedTags, &m_pUnfilledTags, &m_pExtraTags,
                             &m_pStatistics, &m_pEndMessage, &m_pMissingFiles, &m_pLogMessages})
        (*list)->clear();
    m_pHeaderStrings->clear();
}

void GedcomLog::AppendLabelledValue(std::wstring& out, const std::wstring& label, const std::wstring& value) {
    out += label;
    out += L" \"";
    out += value;
    out += L"\"; ";
}

std::wstring GedcomLog::FormatTagLineForLog(const GEDCOMLine& line, const std::wstring& lineLabel,
                                            const std::wstring& levelLabel, const std::wstring& tagLabel,
                                            const std::wstring& valueLabel, const std::wstring& xrefLabel) {
    std::wstring out;
    if (line.GetLineNumber() != 0)
        AppendLabelledValue(out, lineLabel, std::to_wstring(line.GetLineNumber()));
    AppendLabelledValue(out, levelLabel, std::to_wstring(line.GetLevel()));
    const std::wstring tag = line.GetTag();
    if (!tag.empty())
        AppendLabelledValue(out, tagLabel, tag);
    const std::wstring xref = line.GetXRef();
    if (!xref.empty())
        AppendLabelledValue(out, xrefLabel, xref);
    const std::wstring value = line.GetValue();
    if (!value.empty())
        AppendLabelledValue(out, valueLabel, value);
    return out;
}

std::wstring GedcomLog::FormatTagLineForLog(const GEDCOMLine& line) const {
    return FormatTagLineForLog(line, m_strLine, m_strLevel, m_strTag, m_strValue, m_strXRef);
}

} // namespace GEDCOMParser
