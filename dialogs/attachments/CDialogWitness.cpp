#include "dialogs/attachments/CDialogWitness.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "model/dates/DateTexts.h"
#include "model/dates/ICalendarDialog.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Pictures.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CDialogWitness::CDialogWitness(wxWindow* parent) : wxDialog(parent, wxID_ANY, AttachmentText(1559)) {
    SetBackgroundColour(AttachmentDialogColour());
}

void CDialogWitness::SetData(const std::wstring& caption, CWitness* witness) {
    m_data.SetData(caption, witness);
    m_data.Load();
    Build();
}

wxTextCtrl* CDialogWitness::GetField(int id) const {
    switch (id) {
    case IDC_GIVEN_NAMES:
        return m_pFirstNames;
    case IDC_SURNAME:
        return m_pLastNames;
    case IDC_ALIAS:
        return m_pAlias;
    case IDC_DATE:
        return m_pDate;
    case IDC_PLACE:
        return m_pPlace;
    default:
        return nullptr;
    }
}

void CDialogWitness::Build() {
    SetTitle(m_data.m_strCaption);
    const int gap = FromDIP(8);
    auto* header = new CAttachmentHeader(this, 239, wxString(), wxString());

    auto field = [&](int id, const std::wstring& value, std::wstring* member, long style = 0) {
        auto* edit = new wxTextCtrl(this, id, value, wxDefaultPosition, FromDIP(wxSize(260, -1)), style);
        // A change counts when the text differs from the one before in more than letter case.
        edit->Bind(wxEVT_TEXT, [this, edit, member](wxCommandEvent&) {
            const std::wstring before = *member;
            *member = edit->GetValue().ToStdWstring();
            m_data.OnFieldEdited(before, *member);
        });
        return edit;
    };
    m_pFirstNames = field(IDC_GIVEN_NAMES, m_data.m_strFirstNames, &m_data.m_strFirstNames);
    m_pLastNames = field(IDC_SURNAME, m_data.m_strLastNames, &m_data.m_strLastNames);
    m_pAlias = field(IDC_ALIAS, m_data.m_strAlias, &m_data.m_strAlias);
    m_pDate = field(IDC_DATE, m_data.m_strDate, &m_data.m_strDate, wxTE_READONLY);
    m_pDate->SetToolTip(GetDateInputHint());
    m_pDate->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        CallAfter([this]() { OnCalendar(); });
    });
    m_pPlace = field(IDC_PLACE, m_data.m_strResidence, &m_data.m_strResidence);
    m_pPlace->SetToolTip(AttachmentText(1062));
    auto* calendar = new wxButton(this, IDC_CALENDAR, AttachmentText(1122));
    const wxBitmap picture = LoadBitmapResource(196, nullptr, nullptr);
    if (picture.IsOk())
        calendar->SetBitmap(picture);
    calendar->SetToolTip(AttachmentText(1066));
    calendar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalendar(); });

    auto* grid = new wxFlexGridSizer(2, FromDIP(6), gap);
    grid->AddGrowableCol(1, 1);
    auto row = [&](int textId, wxSizer* sizer, wxWindow* window) {
        grid->Add(new wxStaticText(this, wxID_ANY, AttachmentText(textId)), 0, wxALIGN_CENTER_VERTICAL);
        if (sizer)
            grid->Add(sizer, 1, wxEXPAND);
        else
            grid->Add(window, 1, wxEXPAND);
    };
    row(1102, nullptr, m_pFirstNames);
    row(1101, nullptr, m_pLastNames);
    row(32103, nullptr, m_pAlias);
    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    dateRow->Add(m_pDate, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    dateRow->Add(calendar, 0, wxALIGN_CENTER_VERTICAL);
    row(1143, dateRow, nullptr);
    row(1142, nullptr, m_pPlace);

    auto* genders = new wxStaticBoxSizer(wxHORIZONTAL, this, AttachmentText(32104));
    for (int index = 0; index < 3; ++index) {
        m_pGender[index] =
            new wxRadioButton(genders->GetStaticBox(), IDC_MALE + index, AttachmentText(1108 + index),
                              wxDefaultPosition, wxDefaultSize, index == 0 ? wxRB_GROUP : 0);
        m_pGender[index]->SetValue(index == m_data.m_nGender);
        m_pGender[index]->Bind(wxEVT_RADIOBUTTON, [this, index](wxCommandEvent&) {
            m_data.m_nGender = index;
            m_data.OnGenderClicked();
        });
        genders->Add(m_pGender[index], 0, wxALL, FromDIP(6));
    }

    auto* ok = new wxButton(this, wxID_OK, AttachmentText(900));
    auto* cancel = new wxButton(this, wxID_CANCEL, AttachmentText(901));
    ok->SetDefault();
    ok->Bind(wxEVT_BUTTON, &CDialogWitness::OnOK, this);
    cancel->Bind(wxEVT_BUTTON, &CDialogWitness::OnCancel, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        wxCommandEvent event;
        OnCancel(event);
    });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(ok, 0, wxRIGHT, gap);
    buttons->Add(cancel);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(header, 0, wxEXPAND);
    column->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    column->Add(genders, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    column->Add(buttons, 0, wxEXPAND | wxALL, gap);
    SetSizerAndFit(column);
}

void CDialogWitness::OnCalendar() {
    if (m_data.OnDateChosen(EditDateWithCalendar(m_data.m_strDate, 0)))
        m_pDate->ChangeValue(m_data.m_strDate);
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
