#pragma once
// The witness dialog: one witness record of the family by itself (given names, surname, alias,
// date, place and gender), opened from the pane of the active person.

#include "dialogs/core/attachments/CWitnessDialogData.h"

#include <wx/dialog.h>

class CAttachmentHeader;
class wxRadioButton;
class wxTextCtrl;

class CDialogWitness : public wxDialog {
public:
    enum {
        IDC_ALIAS = 1063,
        IDC_GIVEN_NAMES = 1089,
        IDC_SURNAME = 1091,
        IDC_PLACE = 1097,
        IDC_MALE = 1099,
        IDC_DATE = 1497,
        IDC_CALENDAR = 1498
    };

    explicit CDialogWitness(wxWindow* parent);

    // Before ShowModal: the caption and the record (see CWitnessDialogData::SetData).
    void SetData(const std::wstring& caption, CWitness* witness);

    const CWitnessDialogData& GetData() const { return m_data; }
    bool Changed() const { return m_data.m_bChanged != 0; }
    wxTextCtrl* GetField(int id) const;
    wxRadioButton* GetGenderButton(int index) const { return m_pGender[index]; }

    void OnCalendar();
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    void Build();
    void End(CWitnessDialogData::EClose close);

    CWitnessDialogData m_data;
    wxTextCtrl* m_pFirstNames = nullptr;
    wxTextCtrl* m_pLastNames = nullptr;
    wxTextCtrl* m_pAlias = nullptr;
    wxTextCtrl* m_pDate = nullptr;
    wxTextCtrl* m_pPlace = nullptr;
    wxRadioButton* m_pGender[3] = {};
};
