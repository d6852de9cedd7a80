// The state of a GEDCOM run: its set-up and its progress.

#include "gedcom/engine/GedcomRunContext.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "platform/core/BackgroundRelease.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

namespace GEDCOMParser {

namespace {

// The records that make most of a document: persons, families, notes and sources.
std::size_t MainRecordCount(const LineageLinkageGedcom& document) {
    return document.GetIndividualRecords()->size() + document.GetFamilyRecords()->size() +
           document.GetNoteRecords()->size() + document.GetSourceRecords()->size();
}

} // namespace

GedcomRunContext::GedcomRunContext(CFamily* family) : m_pFamily(family) {
    ResetRun();
}

GedcomRunContext::~GedcomRunContext() {
    if (m_pProgress) {
        CloseWaitDialog();
        m_pProgress = nullptr;
    }
    // The document of a large file is millions of objects: freeing them takes longer than
    // saving the family, so it happens beside what the user does next. A small one is freed at
    // once: handing it over would cost more than freeing it.
    constexpr std::size_t kRecordsFreedBeside = 2000;
    if (m_pDocument && MainRecordCount(*m_pDocument) >= kRecordsFreedBeside)
        ReleaseInBackground(std::move(m_pDocument));
}

void GedcomRunContext::SetProgressWindow(IWaitWindow* window) {
    m_pProgress = window;
    if (window && !m_bWaitTextsLoaded)
        LoadWaitTexts();
}

void GedcomRunContext::LoadWaitTexts() {
    m_bWaitTextsLoaded = true;
    m_waitTexts.importStart = LoadLocalizedString(TextId::ImportStarting);
    m_waitTexts.lines = LoadLocalizedString(TextId::LogLineNumber);
    m_waitTexts.countFormat = LoadLocalizedFormat(TextId::DateCheckCountFormat);
    m_waitTexts.objects = LoadLocalizedString(TextId::LogRecordNumber);
    SetProgressTexts(m_waitTexts.lines, m_waitTexts.countFormat);
}

void GedcomRunContext::ResetRun() {
    m_strPlaceForm.clear();
    // The first identifier a family hands out; the export numbers the notes it makes from here.
    m_counters = Counters();
    m_pWrittenCounts.reset();
    CreateGedcomDocument();
    AttachFactory();
    SetHeaderConstants();
    SetXRefPrefixes();
    ResetExportOptions();
    ResetImportOptions();
    m_pProgress = nullptr;
    m_nLineCount = 0;
}

void GedcomRunContext::SetHeaderConstants() {
    m_headerConstants.sourceSystem = L"Velmora 8";
    m_headerConstants.productName = L"Velmora";
    m_headerConstants.receivingSystem = L"ANSTFILE";
    m_headerConstants.version = LoadLocalizedString(TextId::ProgramVersion);
    if (m_headerConstants.version.empty())
        m_headerConstants.version = L"8.0.0";
    m_headerConstants.gedcomVersion = L"5.5.1";
    m_headerConstants.gedcomForm = L"LINEAGE-LINKED";
    m_headerConstants.corporation = L"Corvantis";
    m_headerConstants.language = L"German";
}

void GedcomRunContext::SetXRefPrefixes() {
    m_xrefPrefixes = {L"INDIVIDUAL", L"SUBMITTER", L"SUBMISSION", L"NOTE",     L"MULTIMEDIA",
                      L"SOURCE",     L"FAMILY",    L"WITNESS",    L"ATTRIBUTE"};
}

void GedcomRunContext::ResetImportOptions() {
    m_importOptions = GedcomImportOptions();
}

void GedcomRunContext::ResetExportOptions() {
    m_exportOptions = GedcomExportOptions();
}

void GedcomRunContext::SetImportOptions(const GedcomImportOptions& options) {
    m_importOptions = options;
}

void GedcomRunContext::SetExportOptions(const GedcomExportOptions& options) {
    m_exportOptions = options;
}

void GedcomRunContext::CreateGedcomDocument() {
    m_pDocument = std::make_shared<LineageLinkageGedcom>();
    m_pFreedMediaKinds.reset();
}

SLogRecordCounts& GedcomRunContext::FreedMediaKinds() {
    if (!m_pFreedMediaKinds)
        m_pFreedMediaKinds = std::make_shared<SLogRecordCounts>();
    return *m_pFreedMediaKinds;
}

void GedcomRunContext::AttachFactory() {
    CreateGEDCOMFactory();
    m_pFactory = GetGEDCOMFactory();
}

std::wstring GedcomRunContext::MakeXRef(const std::wstring& word, int number) {
    std::wstring xref;
    xref.reserve(word.size() + 13);
    xref += L'@';
    xref += word;
    AppendIntText(xref, number);
    xref += L'@';
    return xref;
}

void GedcomRunContext::SetProgressTexts(const std::wstring& prefix, const std::wstring& format) {
    m_strProgressPrefix = prefix;
    m_strProgressFormat = format;
    m_nNextProgressText = 0;
}

int GedcomRunContext::StepProgress(int& counter, int total) {
    ++counter;
    if (!m_pProgress)
        return counter;
    m_pProgress->SetPos(counter);
    // The count line is written about 500 times a pass, however far apart the steps are (the
    // reader steps from record to record by their line numbers).
    if (total != 0 && (counter >= m_nNextProgressText || counter < m_nLastProgressText || counter >= total)) {
        std::wstring text;
        text.reserve(m_strProgressPrefix.size() + m_strProgressFormat.size() + 25);
        text += m_strProgressPrefix;
        text += L' ';
        text += FormatTwoNumbers(m_strProgressFormat, counter, total);
        m_pProgress->SetDetailText(text);
        m_nLastProgressText = counter;
        m_nNextProgressText = counter + std::max(1, total / kProgressTextsPerPass);
    }
    return PumpWaitMessages();
}

} // namespace GEDCOMParser
