// The export run: options, family checks, mapping, format checks, the file and the log.

#include "gedcom/run/GedcomExportRun.h"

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

// Gives the upper end of the progress range: the sizes of nine record collections plus one. The
// extra one keeps the range above zero for an empty family, and 3 individuals with 2 events give
// 6. A null family gives 1.
int ExportTotal(CFamily* family) {
    if (!family)
        return 1;
    return family->m_Individuals.GetCount() + family->m_Witnesses.GetCount() +
           family->m_Relationships.GetCount() + family->m_Events.GetCount() + family->m_Sources.GetCount() +
           family->m_Multimedia.GetCount() + family->m_Notes.GetCount() + family->m_Submitters.GetCount() +
           family->m_Attributes.GetCount() + 1;
}

} // namespace

// m_exporter is built from m_context, so m_context has to stay declared before it in the class.
GedcomExportRun::GedcomExportRun(CFamily* family, std::wstring* familyName, std::wstring* exportFolder)
    : m_pFamilyName(familyName), m_pExportFolder(exportFolder), m_context(family),
      m_exporter(m_context, familyName) {}

void GedcomExportRun::OnExportGEDCOM() {
    IGedcomRunHost* host = GetGedcomRunHost();
    if (!host)
        return;
    // The dialog edits a copy, so a cancelled dialog leaves the context's options and its last run
    // untouched.
    GedcomExportOptions options = m_context.GetExportOptions();
    if (!host->EditExportOptions(options, m_pFamilyName, m_pExportFolder))
        return;
    host->BeginWaitCursor();
    m_context.ResetRun();
    m_context.SetExportOptions(options);
    // The log is created before the try block because the handler and everything after it use the
    // log without a null check.
    m_context.CreateLog(options.statisticsMode);
    // Stays false when anything throws before ExportFamilyFile returns. A throw from the
    // statistics steps after it leaves the result standing, so the log then holds both the warning
    // and the end message.
    bool written = false;
    try {
        GedcomValidator validator(m_context.GetDocument(), m_context.GetLog(), m_context.GetFamily());
        validator.CheckFamilyDatabase();
        const int total = ExportTotal(m_context.GetFamily());
        // The wait window may be null: the export then runs without one, and the later progress
        // step checks again.
        IWaitWindow* wait = ShowWaitDialog();
        if (wait) {
            wait->SetMessage(LoadLocalizedString(TextId::ExportStarting));
            wait->SetRange(0, total);
        }
        m_context.SetProgressWindow(wait);
        m_context.SetProgressTexts(m_context.GetWaitTexts().objects, m_context.GetWaitTexts().countFormat);
        // Each record is checked, written and freed before the next one is made.
        written = m_exporter.ExportFamilyFile(&validator, total);
        if (m_context.GetProgressWindow())
            m_context.GetProgressWindow()->SetPosToMax();
        m_context.GEDCOMStatisticToLog();
        m_context.GEDCOMHeaderToLog();
    } catch (...) {
        m_context.GetLog()->AddMessageWarning(GW_UNKNOWN_ERROR);
    }
    // Runs after success and failure alike, so the context keeps no pointer to a closed window.
    m_context.SetProgressWindow(nullptr);
    CloseWaitDialog();
    if (written) {
        m_context.GetLog()->AddMessageExportEnd();
    } else {
        // A file that is not there must never be reported as exported.
        const std::wstring failure = LoadLocalizedString(TextId::ExportFailed);
        auto entry = std::make_shared<SLogMessage>();
        entry->kind = SLogMessage::END_MESSAGE;
        entry->text = failure;
        m_context.GetLog()->GetEndMessage()->push_back(entry);
        GetUserInterface().ShowMessageBoxEx(MB_OK | MB_ICONERROR,
                                            failure + L"\n" + m_context.GetExportOptions().pathParts.fullPath,
                                            std::wstring());
    }
    // The end entry of either branch must be in the log before its messages are made and shown.
    m_context.GetLog()->MakeLogMessages();
    host->ShowGedcomLog(m_context.GetLog());
    host->EndWaitCursor();
}

} // namespace GEDCOMParser
