#include "app/CTriboraApp.h"

#include "app/CMainFrame.h"
#include "dialogs/calendar/CCalendarDialogDlg.h"
#include "platform/loc/CLocalization.h"
#include "platform/system/SystemHelpers.h"
#include "platform/ui/CWxUserInterface.h"

bool CTriboraApp::OnInit() {
    // Message-box captions and the user's folders take the name from here.
    SetAppName(GetApplicationName());
    SetAppDisplayName(GetApplicationName());
    if (!wxApp::OnInit())
        return false;
    // Message boxes, the wait window and the global fonts for every layer below.
    StartUserInterface();
    // The texts of the user interface, before any window is made; without the file the
    // built-in texts serve.
    GetLocalization().LoadLocalization();
    // Date fields open the calendar dialog through the model's seam.
    RegisterCalendarDialog();
    auto* frame = new CMainFrame();
    SetTopWindow(frame);
    frame->Show();
    return true;
}

int CTriboraApp::OnExit() {
    EndUserInterface();
    GetLocalization().FreeLocalization();
    return wxApp::OnExit();
}
