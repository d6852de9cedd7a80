#include "app/CTriboraApp.h"

#include "app/CMainFrame.h"
#include "platform/system/SystemHelpers.h"

bool CTriboraApp::OnInit() {
    // Message-box captions and the user's folders take the name from here.
    SetAppName(GetApplicationName());
    SetAppDisplayName(GetApplicationName());
    if (!wxApp::OnInit())
        return false;
    auto* frame = new CMainFrame();
    SetTopWindow(frame);
    frame->Show();
    return true;
}

int CTriboraApp::OnExit() {
    return wxApp::OnExit();
}
