// The run log of a GEDCOM run: its creation, the record statistics and the header lines.

#include "gedcom/engine/GedcomRunContext.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "resources/texts/TextIds.h"

#include <climits>

namespace GEDCOMParser {

namespace {

// Clamps a container size to the int range of the statistics fields. Sizes up to INT_MAX pass
// unchanged, and a larger one becomes INT_MAX instead of wrapping to a wrong or negative count.
int CountOf(std::size_t size) {
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

} // namespace

// m_pLineLog is a plain pointer to the object m_pLog owns. Both are set here together, so a second
// call that replaces the log does not leave m_pLineLog on the old one.
void GedcomRunContext::CreateLog(int mode) {
    m_pLog = std::make_shared<GedcomLog>(mode);
    m_pLineLog = m_pLog.get();
}

void GedcomRunContext::GEDCOMStatisticToLog() {
    if (!m_pLog)
        return;
    // Counts kept in m_pWrittenCounts win over the document: they are logged as they are and
    // nothing is added to them. Only without them are the records of the document counted.
    if (m_pWrittenCounts) {
        m_pLog->AddMessageStatistics(*m_pWrittenCounts, true);
        return;
    }
    if (!m_pDocument)
        return;
    SLogRecordCounts counts;
    counts.families = CountOf(m_pDocument->GetFamilyRecords()->size());
    counts.persons = CountOf(m_pDocument->GetIndividualRecords()->size());
    counts.multimedia = CountOf(m_pDocument->GetMultimediaRecords()->size());
    // A null entry has been counted in the multimedia total above but has no kind to add here.
    for (const auto& [xref, record] : *m_pDocument->GetMultimediaRecords())
        if (record)
            CountMultimedia(counts, *record);
    // These numbers go into the five kinds only. The multimedia total stays the size of the map,
    // so it must not be raised here as well.
    if (const SLogRecordCounts* freed = m_pFreedMediaKinds.get()) {
        counts.pictures += freed->pictures;
        counts.videos += freed->videos;
        counts.audios += freed->audios;
        counts.documents += freed->documents;
        counts.unknownMedia += freed->unknownMedia;
    }
    counts.notes = CountOf(m_pDocument->GetNoteRecords()->size());
    counts.sources = CountOf(m_pDocument->GetSourceRecords()->size());
    counts.submitters = CountOf(m_pDocument->GetSubmitterRecords()->size());
    m_pLog->AddMessageStatistics(counts, true);
}

// The first link alone decides the kind, so a record with three files still adds one. A record
// without links, or with a null first link, adds to no kind, and the kinds may then sum to less
// than the multimedia total.
void GedcomRunContext::CountMultimedia(SLogRecordCounts& counts, const MultimediaRecord& record) {
    const auto links = record.GetMultimediaLinks();
    if (!links || links->empty() || !links->front())
        return;
    const MultimediaLink& link = *links->front();
    std::wstring format = link.GetFormat();
    // The format stated in the link goes first; the file extension is only the fallback.
    if (format.empty())
        format = FileExtensionOf(link.GetFile());
    const std::wstring type = MediaTypeFromExtension(format);
    if (type == L"photo")
        ++counts.pictures;
    else if (type == L"video")
        ++counts.videos;
    else if (type == L"audio")
        ++counts.audios;
    else if (type == L"electronic")
        ++counts.documents;
    else
        ++counts.unknownMedia;
}

void GedcomRunContext::GEDCOMHeaderToLog() {
    if (!m_pDocument)
        return;
    const std::shared_ptr<Header> header = m_pDocument->GetHeader();
    if (!header)
        return;
    // The order of this array is the order of the lines in the log. A field with an empty value is
    // skipped before its label is loaded.
    const std::pair<int, std::wstring> fields[] = {
        {TextId::GedcomFieldSystemId, header->GetSource()},
        {TextId::GedcomFieldVersionNumber, header->GetVersion()},
        {TextId::GedcomFieldProductName, header->GetProductName()},
        {TextId::GedcomFieldBusinessName, header->GetCorporation()},
        {TextId::GedcomFieldReceivingSystem, header->GetDestination()},
        {TextId::GedcomFieldTransmissionDate, header->GetDateText()},
        {TextId::GedcomFieldSubmitterXref, header->GetSubmitter()},
        {TextId::GedcomFieldFileName, header->GetFile()},
        {TextId::GedcomFieldGedcomVersion, header->GetGEDCOMVersion()},
        {TextId::GedcomFieldGedcomForm, header->GetGEDCOMForm()},
        {TextId::GedcomFieldCharacterSet, header->GetCharacterSet()},
        {TextId::GedcomFieldLanguage, header->GetLanguage()},
        {TextId::GedcomFieldContentDescription, header->GetNote()},
    };
    for (const auto& [textId, value] : fields)
        if (!value.empty())
            AddHeaderLine(LoadGedcomText(textId), value);
}

// GEDCOMHeaderToLog tests only the document and the header, so this test is what lets it run
// without a log.
void GedcomRunContext::AddHeaderLine(const std::wstring& name, const std::wstring& value) {
    if (m_pLog)
        m_pLog->AddHeaderString(SLogHeaderString{name, value});
}

} // namespace GEDCOMParser
