#pragma once
// The application object: the start-up and shut-down of the program, the single-document
// template of the family document, its main window and its tree view, the GEDCOM file of the
// command line and the printer's orientation. (Its commands, about and print setup, are the main
// window's, with every other command of the command table.)

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "app/CTriboraDoc.h"
#include "app/FailureReports.h"
#include "app/StartOptions.h"
#include "platform/core/Registry.h"
#include "platform/ui/ToolkitEnvironment.h"

#include <memory>

class CBackgroundUpdateCheck;
class CUserInterfaceRun;
class ICalendarDialogFactory;
class IDialogParentSource;
class IPersonEditor;
class wxDC;
class wxDocManager;
class wxFrame;

class CTriboraApp : public wxApp {
public:
    CTriboraApp();
    ~CTriboraApp() override;

    bool OnInit() override;
    int OnExit() override;

    // An exception that reached the event loop (an event handler, a paint, a queued call) ends
    // the operation it came from, never the program: the user is told what failed and can still
    // save. Called by the toolkit inside its catch block.
    bool OnExceptionInMainLoop() override;
    bool StoreCurrentException() override;
    // Queued calls and events run here outside the toolkit's guard: one that fails is reported
    // the same way, and the rest stay queued for the next turn of the loop.
    void ProcessPendingEvents() override;
    // One that escaped the event loop itself: the user is told before the program ends.
    void OnUnhandledException() override;

    // The family document; null before it is made and once it has ended.
    CTriboraDoc* GetDocument() const;
    // While the splash window is up the main window and the tree ignore keys and clicks.
    bool IsSplashWindowShown() const;
    // The GEDCOM file the command line named; empty when none.
    wxString GetGedcomFile() const { return m_strGedcomFile; }
    // 1 portrait, 2 landscape.
    int GetPrinterOrientation() const;
    // Sets the printing orientation (1 portrait, 2 landscape) and keeps it in the settings. A
    // device context that is no printer's leaves everything as it is.
    void SetPrinterOrientation(wxDC* dc, int orientation);
    // The printer settings every print and preview starts from.
    wxPrintData& GetPrintData();

    // The start assistant runs while Settings/StartAssist is on and hands its choice to the
    // document.
    void ShowStartAssistants();

    // The command line named an existing GEDCOM file.
    bool m_bGedcomFile = false;
    // Always show the update notice (the settings file's root attribute Update).
    bool m_bViewOption = true;
    // The main window, once it is made; null again once it is destroyed.
    wxWeakRef<wxFrame> m_pMainFrame;
    // The GEDCOM file of the command line, or the one last dropped on the main window.
    wxString m_strGedcomFile;

private:
    // The command line: only its first argument is looked at.
    void ParseGedcomCommandLine();
    // The splash window's place in the start-up: it is skipped when VELMORA_NO_SPLASH is set.
    void ShowSplashWindow();
    // Tells the user of a failure described by what, once the event loop gets to it.
    void ReportFailure(const std::wstring& what);

    // Set before the toolkit starts, taken back once it has.
    CToolkitEnvironment m_toolkitEnvironment;
    StartOptions m_startOptions;
    // Message boxes, the wait window, the global fonts and the display scale, from OnInit to OnExit.
    std::unique_ptr<CUserInterfaceRun> m_pUserInterface;
    // Dialogs opened without a parent belong to the top window, from OnInit to OnExit.
    std::unique_ptr<TLentService<IDialogParentSource>> m_dialogParent;
    std::unique_ptr<CBackgroundUpdateCheck> m_pUpdateCheck;
    // The dialogs the lower layers open through their seams, lent while the application runs
    // (ended in reverse order).
    std::unique_ptr<TLentService<ICalendarDialogFactory>> m_calendarDialog;
    std::unique_ptr<TLentService<IPersonEditor>> m_personEditor;
    wxDocManager* m_pDocManager = nullptr;
    CFailureReports m_failureReports;
    // The document the start-up made (the manager owns it and deletes it with the main window).
    wxWeakRef<CTriboraDoc> m_pDocument;
};

wxDECLARE_APP(CTriboraApp);
