#pragma once
// The new-family dialog: the family's name, the name of its folder and the folder it is made
// in. A thin window over CFamilyNewData, which it shares with the caller.

#include <wx/dialog.h>

class CFamilyNewData;
class wxTextCtrl;

class CFamilyNew : public wxDialog {
public:
    enum : int {
        IDC_NAME_LABEL = 1119,
        IDC_NAME = 1120,
        IDC_FOLDER_NAME_LABEL = 1121,
        IDC_FOLDER_NAME = 1122,
        IDC_PARENT_FOLDER = 1123,
        IDC_BROWSE = 1124
    };

    // The dialog works on data, which holds the checked values after wxID_OK.
    CFamilyNew(CFamilyNewData& data, wxWindow* parent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // What the controls do, callable as they call it.
    void NameFocusLost();
    void TakeParentFolder(const wxString& folder);
    void Confirm();

    wxTextCtrl* GetNameField() const { return m_editName; }
    wxTextCtrl* GetFolderNameField() const { return m_editFolderName; }
    wxTextCtrl* GetParentFolderField() const { return m_editParent; }

private:
    void OnBrowse(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    CFamilyNewData& m_data;
    wxTextCtrl* m_editName = nullptr;
    wxTextCtrl* m_editFolderName = nullptr;
    wxTextCtrl* m_editParent = nullptr;
};
