#include "app/CTriboraApp.h"

#include <wx/dc.h>
#include <wx/dcprint.h>
#include <wx/docview.h>
#include <wx/printdlg.h>
#include <wx/weakref.h>

#include <clocale>
#include <filesystem>
#include <optional>

#include "app/CMainFrame.h"
#include "app/CTriboraDoc.h"
#include "app/CTriboraDocTemplate.h"
#include "app/startup/CAboutFile.h"
#include "app/startup/CDlgStartAssistant.h"
#include "app/startup/CSplashWindow.h"
#include "app/startup/StartupSwitches.h"
#include "dialogs/calendar/CCalendarDialogDlg.h"
#include "editor/CPersonData.h"
#include "platform/core/BackgroundRelease.h"
#include "platform/core/FileSystemPath.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Utf8.h"
#include "platform/files/FilesHost.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/CLocalization.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/system/SystemHelpers.h"
#include "platform/ui/CWxUserInterface.h"
#include "platform/ui/DialogHelpers.h"
#include "reports/CPrinterDefaults.h"
#include "reports/core/CSessionReportDocument.h"
#include "session/family/CUpdateCheck.h"
#include "session/family/CommandLine.h"
#include "views/tree/CTriboraTreeView.h"

namespace {

// The parent of the dialogs opened without one: the application's top window (the main window
// once it is made; before, the first window of the start-up).
class CTopWindowDialogParent : public IDialogParentSource {
public:
    wxWindow* GetDialogParent() override { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }
};

} // namespace

CTriboraApp::CTriboraApp() = default;

CTriboraApp::~CTriboraApp() = default;

bool CTriboraApp::OnInit() {
    // The toolkit has started: what it read from the environment goes back as it was.
    m_toolkitEnvironment.Restore();
    // Numbers are shown as the user writes them; files and databases are written by code that
    // does not depend on the locale.
    std::setlocale(LC_NUMERIC, "");
    m_startOptions = StartOptions::FromEnvironment();
    m_startOptions.Apply();
    // The texts of the user interface, before any window is made; without the file the
    // built-in texts serve.
    GetLocalization().LoadLocalization();
    // Message-box captions and the user's folders take the name from here.
    SetAppName(GetApplicationName());
    SetAppDisplayName(GetApplicationName());
    // Message boxes, the wait window and the global fonts for every layer below.
    m_pUserInterface = StartUserInterface();
    m_dialogParent =
        std::make_unique<TLentService<IDialogParentSource>>(std::make_unique<CTopWindowDialogParent>());
    // Looked for beside the start-up, whose result nothing waits for.
    m_pUpdateCheck = std::make_unique<CBackgroundUpdateCheck>();
    ShowSplashWindow();
    ParseGedcomCommandLine();
    // Date fields open the calendar dialog through the model's seam.
    m_calendarDialog = RegisterCalendarDialog();
    // The document's person commands open the person editor through its seam.
    m_personEditor = RegisterPersonEditor();

    // The single-document template: the family document, then the main window it is shown in,
    // then the tree view.
    m_pDocManager = new wxDocManager;
    m_pDocManager->SetMaxDocsOpen(1);
    auto* docTemplate = new CTriboraDocTemplate(
        m_pDocManager, CDocumentStart{m_startOptions.settingsFolder, m_strGedcomFile.ToStdWstring()});
    m_pDocument = docTemplate->StartDocument([this](CTriboraDoc&) {
        auto* made = new CMainFrame(m_pDocManager);
        m_pMainFrame = made;
        SetTopWindow(made);
        return made;
    });
    // Weak: a modal loop of the start-up may run the document's queued close of its window.
    wxWeakRef<CMainFrame> frame(docTemplate->GetMainFrame());
    if (!m_pDocument || !frame) {
        if (frame)
            frame->Destroy();
        m_pMainFrame = nullptr;
        return false;
    }
    // The window comes back where it was when the program last ended.
    frame->ReloadWindowPlacement();
    frame->Show();
    // Without its reference database the program cannot work: the document has told the user
    // and queued the close of the window, which ends the program once the event loop runs.
    if (!m_pDocument->GetSession().GetSystemDatabase())
        return true;
    ShowStartAssistants();
    if (frame)
        frame->Raise();
    return true;
}

bool CTriboraApp::OnExceptionInMainLoop() {
    ReportFailure(CFailureReports::DescribeCurrentException());
    return true;
}

bool CTriboraApp::StoreCurrentException() {
    // Nothing is kept to be thrown again later: the failure is reported and the program goes on.
    ReportFailure(CFailureReports::DescribeCurrentException());
    return true;
}

void CTriboraApp::ProcessPendingEvents() {
    try {
        wxApp::ProcessPendingEvents();
    } catch (...) {
        ReportFailure(CFailureReports::DescribeCurrentException());
    }
}

void CTriboraApp::OnUnhandledException() {
    try {
        ShowMessageBox(MB_OK | MB_ICONERROR,
                       CFailureReports::MessageFor(CFailureReports::DescribeCurrentException()));
    } catch (...) {
    }
}

void CTriboraApp::ReportFailure(const std::wstring& what) {
    if (!m_failureReports.Begin(what, CFailureReports::Clock::now()))
        return;
    try {
        // Not inside the handler that failed (a paint, say), but once the loop is back.
        CallAfter([this, what] {
            try {
                ShowMessageBox(MB_OK | MB_ICONERROR, CFailureReports::MessageFor(what));
            } catch (...) {
            }
            m_failureReports.End(CFailureReports::Clock::now());
        });
    } catch (...) {
        // Telling the user failed as well (no memory left, say): the loop goes on regardless.
        m_failureReports.End(CFailureReports::Clock::now());
    }
}

int CTriboraApp::OnExit() {
    // A check still waiting for the network is stopped.
    m_pUpdateCheck.reset();
    delete m_pDocManager;
    m_pDocManager = nullptr;
    // Lent for the run only: an application started again in the same process lends them anew,
    // and nothing after the run opens an editor of a run that has ended.
    m_personEditor.reset();
    m_calendarDialog.reset();
    m_dialogParent.reset();
    // No thread of the program outlives the run: the thumbnail workers end with the user
    // interface, the worker that frees large objects here.
    m_pUserInterface.reset();
    StopBackgroundReleases();
    GetLocalization().FreeLocalization();
    return wxApp::OnExit();
}

void CTriboraApp::ParseGedcomCommandLine() {
    // The framework's own command-line handling never sees the arguments: the program always
    // starts with the new document.
    std::vector<std::wstring> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i].ToStdWstring());
    std::error_code ec;
    const std::wstring working = TextFromPath(std::filesystem::current_path(ec));
    m_strGedcomFile = ::ParseGedcomCommandLine(arguments, working);
    m_bGedcomFile = !m_strGedcomFile.empty();
}

void CTriboraApp::ShowSplashWindow() {
    // Modal on this thread: the start-up goes on once it has closed.
    if (!IsSplashScreenSkipped())
        CreateSplashWindow();
}

bool CTriboraApp::IsSplashWindowShown() const {
    return ::IsSplashWindowShown();
}

void CTriboraApp::ShowStartAssistants() {
    CTriboraDoc* document = GetDocument();
    if (!document || !m_pMainFrame || !document->GetSession().GetSystemDatabase())
        return;
    // A GEDCOM file named at start is imported instead (the document queued it); nothing to do
    // either when Settings/StartAssist is off: the document's start took its course.
    if (!m_strGedcomFile.empty())
        return;
    // The assistant's modal loop runs queued calls: the document may be gone when it returns.
    wxWeakRef<CTriboraDoc> alive(document);
    const int action = ShowStartAssistant(m_pMainFrame, document->GetSession());
    if (alive)
        alive->DoStartAction(action);
}

CTriboraDoc* CTriboraApp::GetDocument() const {
    return m_pDocument.get();
}

wxPrintData& CTriboraApp::GetPrintData() {
    return GetAppPrintData();
}

int CTriboraApp::GetPrinterOrientation() const {
    return ::GetPrinterOrientation();
}

void CTriboraApp::SetPrinterOrientation(wxDC* dc, int orientation) {
    if (dc && !wxDynamicCast(dc, wxPrinterDC))
        return;
    CTriboraDoc* document = GetDocument();
    std::optional<CSessionReportDocument> settings;
    if (document)
        settings.emplace(document->GetSession());
    ::SetPrinterOrientation(settings ? &*settings : nullptr, orientation == 2 ? 2 : 1);
}
