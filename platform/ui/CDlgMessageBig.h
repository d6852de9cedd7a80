#pragma once
// A long formatted report that a message box cannot hold: a title, a bold heading beside a
// picture, and a body the user can scroll, select and copy; resizable, and "Save into file"
// writes the body to a Unicode text file or an RTF file.

#include <wx/dialog.h>

#include "platform/text/CLineText.h"

#include <string>

class CLineListView;
class CRichEditViewDescription;
class CStaticMY;
class wxButton;
class wxPanel;

class CDlgMessageBig : public wxDialog {
public:
    explicit CDlgMessageBig(wxWindow* parent);
    ~CDlgMessageBig() override;

    // Called before ShowModal.
    void SetTexts(const wxString& title, const wxString& heading, const wxString& body);
    // The same for a body of many megabytes: taken over without a copy, and made into the
    // view's text only when the dialog is shown.
    void SetLongTexts(const wxString& title, const wxString& heading, std::wstring body);
    // The same for a body whose pieces are shared. A long body is shown line by line as the
    // lines scroll into sight (a list to select and copy from); a shorter one as text.
    void SetLongTexts(const wxString& title, const wxString& heading, CLineText body);
    // From this many characters on the body is shown as a list of lines (told from the size, so
    // that a body answered before it is shown is never read through).
    static constexpr std::size_t kLineListFrom = 100000;
    // A shorter body of this many lines is a list too: the text view lays out every paragraph
    // again and again, and each layout asks the display for its resolution (a round trip to the
    // X server), so that a report of a few hundred lines took most of a second to show.
    static constexpr std::size_t kLineListFromLines = 60;

    // Writes the body to path: the text entry (filterIndex 0) as UTF-16 little-endian with its
    // byte-order mark and CR LF line ends, else as RTF. A failure is reported to the user; false.
    bool SaveIntoFile(const wxString& path, int filterIndex);
    // The file dialog's filter from the localised text: the part before "||".
    static wxString FileFilter(const wxString& text);
    // The bytes of a text file: the byte-order mark FF FE and the text in UTF-16 little-endian
    // with every line feed written as CR LF.
    static std::string TextFileBytes(const wxString& text);

    CRichEditViewDescription* GetView() const { return m_pView; }
    // The list of lines of a long body; null while the body is shown as text.
    CLineListView* GetLineList() const { return m_pLines; }
    wxPanel* GetFrame() const { return m_pFrame; }
    wxButton* GetOkButton() const { return m_btnOK; }
    wxButton* GetSaveButton() const { return m_btnSave; }

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSaveIntoFile(wxCommandEvent& event);

    CStaticMY* m_wndHeading = nullptr;
    wxWindow* m_wndPicture = nullptr;
    wxButton* m_btnOK = nullptr;
    wxButton* m_btnSave = nullptr;
    wxString m_strTitle;
    wxString m_strHeading;
    CLineText m_body;
    wxPanel* m_pFrame = nullptr;
    CRichEditViewDescription* m_pView = nullptr;
    CLineListView* m_pLines = nullptr;
    wxRect m_rcClient;
};
