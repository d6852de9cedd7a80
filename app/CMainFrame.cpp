#include "app/CMainFrame.h"

#include "platform/system/SystemHelpers.h"

CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, GetApplicationName(), wxDefaultPosition, wxSize(1024, 768)) {}
