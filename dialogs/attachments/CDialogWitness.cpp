/*
 * Edits one witness record in a form whose text boxes write each change straight into m_data, so
 * closing needs no step that reads the controls back. SetData loads the record before the controls
 * are built from it and must run before the dialog is shown. OK and Cancel both ask m_data for an
 * outcome, which End turns into closing the dialog or keeping it open with the focus on a field.
 */
#include "dialogs/attachments/CDialogWitness.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "model/dates/ICalendarDialog.h"
#include "resources/texts/TextIds.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

CDialogWitness::CDialogWitness(wxWindow* parent)
    : CAttachmentDialog(parent, AttachmentText(TextId::WitnessCaption)) {}

CDialogWitness::~CDialogWitness() = default;

void CDialogWitness::SetData(const std::wstring& caption, CWitness* witness) {
    m_data.SetData(caption, witness);
    m_data.Load();
    Build();
}

wxTextCtrl* CDialogWitness::GetField(int id) const {
    // The form does not exist until SetData has run; null is returned until then.
    return m_pForm ? m_pForm->Field(id) : nullptr;
}

wxRadioButton* CDialogWitness::GetGenderButton(int index) const {
    return m_pForm ? m_pForm->genders[index] : nullptr;
}

void CDialogWitness::Build() {
    SetTitle(m_data.m_strCaption);
    auto* header = new CAttachmentHeader(this, 239, wxString(), wxString());

    auto field = [this](int id, long style) {
        // Points to a string inside m_data, which lives as long as the dialog, so the handler can
        // keep it.
        std::wstring* text = WitnessFormText(m_data, id);
        auto* edit = new wxTextCtrl(this, id, *text, wxDefaultPosition, FromDIP(wxSize(260, -1)), style);
        // A change counts when the text differs from the one before in more than letter case.
        edit->Bind(wxEVT_TEXT, [this, edit, text](wxCommandEvent&) {
            // The old text is copied before it is overwritten, as the comparison needs both.
            const std::wstring before = *text;
            *text = edit->GetValue().ToStdWstring();
            m_data.OnFieldEdited(before, *text);
        });
        return edit;
    };
    m_pForm = std::make_unique<WitnessForm>(
        this, field, [this]() { OnCalendar(); },
        [this](int index) {
            m_data.m_nGender = index;
            m_data.OnGenderClicked();
        },
        FromDIP(6));
    m_pForm->SetGender(m_data.m_nGender);

    Arrange({header, m_pForm->grid, m_pForm->genderBox, MakeBottomRow({})});
}

void CDialogWitness::OnCalendar() {
    // ChangeValue sends no text event, so a date already accepted by OnDateChosen is not reported
    // again as typing.
    if (m_data.OnDateChosen(EditDateWithCalendar(m_data.m_strDate, 0)))
        m_pForm->date->ChangeValue(m_data.m_strDate);
}

void CDialogWitness::End(CWitnessDialogData::EClose close) {
    switch (close) {
    case CWitnessDialogData::EClose::Ok:
        EndModal(wxID_OK);
        break;
    case CWitnessDialogData::EClose::Cancel:
        EndModal(wxID_CANCEL);
        break;
    case CWitnessDialogData::EClose::Stay:
        if (wxTextCtrl* field =
                GetField(m_data.m_nFocusField == CWitnessDialogData::FIELD_DATE ? IDC_DATE : IDC_GIVEN_NAMES))
            field->SetFocus();
        break;
    }
}

void CDialogWitness::OnOK(wxCommandEvent&) {
    End(m_data.OnOK());
}

void CDialogWitness::OnCancel(wxCommandEvent&) {
    End(m_data.OnCancel());
}
