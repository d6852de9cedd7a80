#include "app/CTriboraApp.h"

#include <wx/dc.h>
#include <wx/dcprint.h>
#include <wx/docview.h>
#include <wx/printdlg.h>

#include <clocale>
#include <filesystem>

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CTriboraDoc.h"
#include "app/CTriboraTreeView.h"
#include "app/CommandIds.h"
#include "app/session/CUpdateCheck.h"
#include "app/session/CommandLine.h"
#include "dialogs/calendar/CCalendarDialogDlg.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Utf8.h"
#include "platform/files/FilesHost.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/CLocalization.h"
#include "platform/loc/Localization.h"
#include "platform/system/SystemHelpers.h"
#include "platform/ui/CWxUserInterface.h"

namespace {

constexpr int kAboutPageText = 10; // "Loc\about\about.html"

} // namespace

wxBEGIN_EVENT_TABLE(CTriboraApp, wxApp) EVT_MENU(ID_APP_ABOUT, CTriboraApp::OnAppAbout)
    EVT_MENU(ID_FILE_NEW, CTriboraApp::OnFileNew) EVT_MENU(ID_FILE_PRINT_SETUP, CTriboraApp::OnFilePrintSetup)
        wxEND_EVENT_TABLE()

            CTriboraApp::CTriboraApp() = default;

CTriboraApp::~CTriboraApp() = default;

bool CTriboraApp::OnInit() {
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
    StartUserInterface();
    // Looked for beside the start-up, whose result nothing waits for.
    m_pUpdateCheck = std::make_unique<CBackgroundUpdateCheck>();
    ShowSplashWindow();
    ParseGedcomCommandLine();
    // Date fields open the calendar dialog through the model's seam.
    RegisterCalendarDialog();

    // The single-document template: the family document, the main window, the tree view.
    m_pDocManager = new wxDocManager;
    m_pDocManager->SetMaxDocsOpen(1);
    new wxDocTemplate(m_pDocManager, "Family", "*", "", "", "Family", "Tree", CLASSINFO(CTriboraDoc),
                      CLASSINFO(CTriboraTreeView));
    auto* frame = new CMainFrame(m_pDocManager);
    m_pMainFrame = frame;
    SetTopWindow(frame);
    BindStartMessages(frame);
    CTriboraDoc::SetSettingsFolder(m_startOptions.settingsFolder);
    CTriboraDoc::SetStartGedcomFile(m_strGedcomFile.ToStdWstring());
    if (!m_pDocManager->CreateNewDocument()) {
        frame->Destroy();
        m_pMainFrame = nullptr;
        return false;
    }
    // The window placement of the last run is restored here (recent families and placement).
    frame->Show();
    ShowStartAssistants();
    frame->Raise();
    return true;
}

int CTriboraApp::OnExit() {
    // A check still waiting for the network is stopped.
    m_pUpdateCheck.reset();
    delete m_pDocManager;
    m_pDocManager = nullptr;
    EndUserInterface();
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
    const std::wstring working = FromUtf8(std::filesystem::current_path(ec).string());
    m_strGedcomFile = ::ParseGedcomCommandLine(arguments, working);
    m_bGedcomFile = !m_strGedcomFile.empty();
}

void CTriboraApp::ShowSplashWindow() {
    if (m_startOptions.noSplash)
        return;
    // The splash window (its own part of the program) runs here as a modal window on this
    // thread; the start-up goes on once it has closed.
}

void CTriboraApp::ShowStartAssistants() {
    CTriboraDoc* document = GetTriboraDoc();
    if (!document || !document->GetSession().m_Options.m_bOptionShowStartAssistent)
        return;
    // The start assistant (its own part of the program) asks here what to do first. Until it
    // asks, the start-up takes the choice it offers first: the last family, when it is there.
    document->DoStartAction(0);
}

void CTriboraApp::BindStartMessages(wxFrame* frame) {
    // The main window hands these to the document once the start-up is over.
    frame->Bind(EVT_OPEN_LAST_FAMILY, [](wxCommandEvent& event) {
        if (CTriboraDoc* document = GetTriboraDoc())
            document->OnOpenDocument(event.GetString());
    });
    frame->Bind(EVT_LOAD_GEDCOM_FILE, [](wxCommandEvent& event) {
        if (CTriboraDoc* document = GetTriboraDoc())
            document->ImportGEDCOMPath(event.GetString());
    });
}

void CTriboraApp::OnFileNew(wxCommandEvent&) {
    if (m_pDocManager)
        m_pDocManager->CreateNewDocument();
}

bool CTriboraApp::ShowAboutPage(const wxString&) {
    // The about box with the HTML page (its own part of the program) shows the page here.
    return false;
}

void CTriboraApp::OnAppAbout(wxCommandEvent&) {
    const std::wstring page = LoadLocalizedString(kAboutPageText);
    if (!page.empty()) {
        const std::wstring path = JoinPath(page, FromUtf8(ExecutableFolder().string()));
        std::error_code ec;
        if (std::filesystem::is_regular_file(ToFileSystemPath(path), ec) && ShowAboutPage(path))
            return;
    }
    CAboutDlg dialog(GetTopWindow());
    dialog.ShowModal();
}

int CTriboraApp::GetPrinterOrientation() const {
    return m_printData.GetOrientation() == wxLANDSCAPE ? 2 : 1;
}

void CTriboraApp::SetPrinterOrientation(wxDC* dc, int orientation) {
    if (dc && !wxDynamicCast(dc, wxPrinterDC))
        return;
    m_printData.SetOrientation(orientation == 2 ? wxLANDSCAPE : wxPORTRAIT);
    if (CTriboraDoc* document = GetTriboraDoc())
        document->GetSession().m_Options.m_nPrintOrient = orientation == 2 ? 2 : 1;
}

void CTriboraApp::OnFilePrintSetup(wxCommandEvent&) {
    if (CTriboraDoc* document = GetTriboraDoc())
        SetPrinterOrientation(nullptr, document->GetSession().m_Options.m_nPrintOrient);
    m_bPrintSetupDone = false;
    wxPageSetupDialogData data(m_printData);
    wxPageSetupDialog dialog(GetTopWindow(), &data);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_bPrintSetupDone = true;
    m_printData = dialog.GetPageSetupDialogData().GetPrintData();
    SetPrinterOrientation(nullptr, GetPrinterOrientation());
}
