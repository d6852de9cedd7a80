#pragma once
// The witness dialog: one witness record of the family by itself (given names, surname, alias,
// date, place and gender), opened from the pane of the active person.

#include "dialogs/attachments/CAttachmentDialog.h"
#include "dialogs/attachments/WitnessForm.h"
#include "dialogs/core/attachments/CWitnessDialogData.h"

#include <memory>

class wxRadioButton;
class wxTextCtrl;

class CDialogWitness : public CAttachmentDialog {
public:
    enum {
        IDC_ALIAS = WitnessForm::IDC_ALIAS,
        IDC_GIVEN_NAMES = WitnessForm::IDC_GIVEN_NAMES,
        IDC_SURNAME = WitnessForm::IDC_SURNAME,
        IDC_PLACE = WitnessForm::IDC_PLACE,
        IDC_MALE = WitnessForm::IDC_MALE,
        IDC_DATE = WitnessForm::IDC_DATE,
        IDC_CALENDAR = WitnessForm::IDC_CALENDAR
    };

    explicit CDialogWitness(wxWindow* parent);
    ~CDialogWitness() override;

    // Before ShowModal: the caption and the record (see CWitnessDialogData::SetData).
    void SetData(const std::wstring& caption, CWitness* witness);

    const CWitnessDialogData& GetData() const { return m_data; }
    bool Changed() const { return m_data.m_bChanged != 0; }
    wxTextCtrl* GetField(int id) const;
    wxRadioButton* GetGenderButton(int index) const;

    void OnCalendar();
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

private:
    void Build();
    void End(CWitnessDialogData::EClose close);

    CWitnessDialogData m_data;
    std::unique_ptr<WitnessForm> m_pForm;
};
