#include "app/CMainFrame.h"

#include "platform/system/SystemHelpers.h"

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, GetApplicationName(), wxDefaultPosition,
                       wxSize(1024, 768)) {}
