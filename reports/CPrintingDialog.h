#pragma once
// The modeless window shown while a report prints: document, printer, output and the page being
// printed, with Cancel. Cancel sets the window's abort flag, which the print loop reads.

#include <wx/dialog.h>

class wxStaticText;

class CPrintingDialog : public wxDialog {
public:
    // Clears the abort flag.
    explicit CPrintingDialog(wxWindow* parent);

    void SetDocument(const wxString& text);
    void SetPrinter(const wxString& text);
    void SetOutput(const wxString& text);
    void SetPage(unsigned page);
    // Lets the window repaint and take the click on Cancel; true unless the user cancelled.
    bool KeepPrinting();

    // True once the user cancelled.
    bool IsAborted() const { return m_bAborted; }

private:
    void OnCancel(wxCommandEvent& event);

    wxStaticText* m_pDocument = nullptr;
    wxStaticText* m_pPrinter = nullptr;
    wxStaticText* m_pOutput = nullptr;
    wxStaticText* m_pPage = nullptr;
    bool m_bAborted = false;
};
