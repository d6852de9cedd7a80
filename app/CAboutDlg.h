#pragma once
// The plain about box: the program's name and version, two lines about it and OK.

#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
public:
    enum : int { IDC_VERSION = 220, IDC_LINE_2 = 221, IDC_LINE_3 = 222 };

    explicit CAboutDlg(wxWindow* parent);
};
