#include "app/CTriboraApp.h"

#include "app/CMainFrame.h"

bool CTriboraApp::OnInit() {
    if (!wxApp::OnInit())
        return false;
    auto* frame = new CMainFrame();
    SetTopWindow(frame);
    frame->Show();
    return true;
}

int CTriboraApp::OnExit() { return wxApp::OnExit(); }
