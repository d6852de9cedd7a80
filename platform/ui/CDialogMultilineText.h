#pragma once
// A small dialog in which the user writes or edits one text of at most 255 characters, under a
// heading picture, a bold label and a description line that the caller chooses.

#include <wx/dialog.h>

class CStaticMY;
class wxButton;
class wxStaticText;
class wxTextCtrl;

class CDialogMultilineText : public wxDialog {
public:
    static constexpr int kMaxLength = 255;

    explicit CDialogMultilineText(wxWindow* parent);
    ~CDialogMultilineText() override;

    // Called before ShowModal.
    void SetTexts(const wxString& title, const wxString& label, const wxString& description,
                  const wxString& text);
    // After wxID_OK: the edited text.
    void GetText(wxString& out) const { out = m_strText; }

    wxTextCtrl* GetEdit() const { return m_wndEdit; }
    CStaticMY* GetLabelControl() const { return m_wndLabel; }
    CStaticMY* GetDescriptionControl() const { return m_wndDescription; }

    bool TransferDataToWindow() override;
    // Takes the text; one longer than the limit keeps the dialog open with the excess selected.
    bool TransferDataFromWindow() override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnPaint(wxPaintEvent& event);

    CStaticMY* m_wndDescription = nullptr;
    wxString m_strText;
    CStaticMY* m_wndLabel = nullptr;
    wxWindow* m_wndPicture = nullptr;
    wxTextCtrl* m_wndEdit = nullptr;
    wxStaticText* m_wndEditCaption = nullptr;
    wxButton* m_btnCancel = nullptr;
    wxButton* m_btnOK = nullptr;
    wxString m_strTitle;
    wxString m_strLabel;
    wxString m_strDescription;
    wxString m_strToolTip;
};
