#pragma once
// The rename dialog: the family's new name.

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class CDialogNewFamilyName : public wxDialog {
public:
    enum : int { IDC_LABEL = 9009, IDC_NAME = 9010 };

    CDialogNewFamilyName(const std::wstring& name, wxWindow* parent);

    // The edited name after wxID_OK (empty allowed).
    std::wstring GetFamilyName() const;
    wxTextCtrl* GetNameField() const { return m_editName; }

private:
    wxTextCtrl* m_editName = nullptr;
};
