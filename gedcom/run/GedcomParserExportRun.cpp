// The export run: options, family checks, mapping, format checks, the file and the log.

#include "gedcom/engine/GedcomParser.h"
#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/run/IGedcomRunHost.h"
#include "gedcom/validator/GedcomValidator.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

namespace GEDCOMParser {

namespace {

// Counts the steps of the progress bar: every record of nine collections, plus one so that the
// range is never empty. A family with 10 individuals, 4 relationships and nothing else gives 15; a
// null family gives 1.
int ExportTotal(CFamily* family) {
    if (!family)
        return 1;
    return family->m_Individuals.GetCount() + family->m_Witnesses.GetCount() +
           family->m_Relationships.GetCount() + family->m_Events.GetCount() + family->m_Sources.GetCount() +
           family->m_Multimedia.GetCount() + family->m_Notes.GetCount() + family->m_Submitters.GetCount() +
           family->m_Attributes.GetCount() + 1;
}

} // namespace

void GedcomParser::OnExportGEDCOM() {
    IGedcomRunHost* host = GetGedcomRunHost();
    if (!host)
        return;
    // Edited as a copy: on cancel the function returns before ResetRun, and m_exportOptions keeps
    // its old values.
    GedcomExportOptions options = m_exportOptions;
    if (!host->EditExportOptions(options, m_pFamilyName, m_pExportFolder))
        return;
    host->BeginWaitCursor();
    ResetRun();
    SetExportOptions(options);
    // Must come before the try block, since both the handler and the closing steps dereference
    // m_pLog unchecked.
    CreateLog(options.statisticsMode);
    // Only the result of ExportFamilyFile sets this, so an exception in the family checks or the
    // mapping ends in the failure branch below.
    bool written = false;
    try {
        GedcomValidator validator(m_pDocument, m_pLog, m_pFamily);
        validator.CheckFamilyDatabase();
        const int total = ExportTotal(m_pFamily);
        IWaitWindow* wait = ShowWaitDialog();
        if (wait) {
            wait->SetMessage(LoadLocalizedString(TextId::ExportStarting));
            wait->SetRange(0, total);
        }
        // A null window is passed on as well; m_pProgress is therefore tested before it is moved
        // to its end.
        SetProgressWindow(wait);
        SetProgressTexts(m_strWaitObjects, m_strWaitCountFormat);
        // Each record is checked, written and freed before the next one is made.
        written = ExportFamilyFile(&validator, total);
        if (m_pProgress)
            m_pProgress->SetPosToMax();
        GEDCOMStatisticToLog();
        GEDCOMHeaderToLog();
    } catch (...) {
        m_pLog->AddMessageWarning(GW_UNKNOWN_ERROR);
    }
    // Cleared on both paths, so a later run on this parser does not find the window closed here.
    m_pProgress = nullptr;
    CloseWaitDialog();
    if (written) {
        m_pLog->AddMessageExportEnd();
    } else {
        // A file that is not there must never be reported as exported.
        const std::wstring failure = LoadLocalizedString(TextId::ExportFailed);
        // The failure goes into the end messages itself, in place of the export-end message, and
        // is also shown in a message box with the full path.
        auto entry = std::make_shared<SLogMessage>();
        entry->kind = SLogMessage::END_MESSAGE;
        entry->text = failure;
        m_pLog->GetEndMessage()->push_back(entry);
        GetUserInterface().ShowMessageBoxEx(
            MB_OK | MB_ICONERROR, failure + L"\n" + m_exportOptions.pathParts.fullPath, std::wstring());
    }
    m_pLog->MakeLogMessages();
    host->ShowGedcomLog(m_pLog);
    host->EndWaitCursor();
}

} // namespace GEDCOMParser
