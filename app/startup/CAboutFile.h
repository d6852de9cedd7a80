#pragma once
// The about box with the program's about page: the page area, sized for the display, and OK.

#include <wx/dialog.h>

class CHHCtrl;

class CAboutFile : public wxDialog {
public:
    // htmlFile: the page (a full path); pageSize: the page area packed as width * 1000 + height
    // at 96 dots per inch, 0 for the dialog's own size.
    CAboutFile(const wxString& htmlFile, int pageSize, wxWindow* parent);

    CHHCtrl* GetBrowser() const { return m_pBrowser; }
    // The page area's size in pixels of the screen.
    wxSize GetPageAreaSize() const;

private:
    wxString m_strHtmlFile;
    int m_nPageSize;
    CHHCtrl* m_pBrowser = nullptr;
};

// The plain about box: the program's name, version and copyright, and OK.
class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow* parent);
};

// The about command: the about page of the program folder (localised text 10) in its box when
// the page is there, else the plain about box; modal.
void ShowAboutBox(wxWindow* parent);
