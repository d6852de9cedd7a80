#pragma once
// The main window of the program, the frame of the single-document template.

#include <wx/docview.h>

class CMainFrame : public wxDocParentFrame {
public:
    explicit CMainFrame(wxDocManager* manager);
};
