#include "dialogs/options/COptionsPage11.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

COptionsPage11::COptionsPage11(wxWindow* parent, COptionsGeneralPageData& data)
    : CPropertyPageQX(parent, OPTIONS_PAGE_GENERAL, data), m_data(data) {
    using Data = COptionsGeneralPageData;
    m_switches = {
        {1531, 7002, &Data::m_bStartAssist, nullptr},     {1563, 7062, &Data::m_bLoadLastFamily, nullptr},
        {1529, 7000, &Data::m_bSaveFamilyState, nullptr}, {8703, 7049, &Data::m_bVerifyDates, nullptr},
        {1611, 7033, &Data::m_bBirthDeath, nullptr},      {1612, 7034, &Data::m_bBirthEvent, nullptr},
        {1613, 7035, &Data::m_bDeathEvent, nullptr},      {1629, 7047, &Data::m_bResetError, nullptr},
    };
    wxSizer* content = GetContentSizer();
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, Text(7048));
    wxStaticBox* box = group->GetStaticBox();
    for (std::size_t i = 0; i < m_switches.size(); ++i) {
        Switch& entry = m_switches[i];
        // The first four are start-up choices; the rest belong to the date check.
        wxWindow* parent = i < 4 ? static_cast<wxWindow*>(this) : box;
        entry.box = new wxCheckBox(parent, entry.controlId, Text(entry.textId));
        entry.box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { NotifyModified(); });
        if (i < 4)
            content->Add(entry.box, 0, wxBOTTOM, FromDIP(6));
        else if (i < 7)
            group->Add(entry.box, 0, wxALL, FromDIP(4));
    }
    content->AddSpacer(FromDIP(4));

    auto* grid = new wxFlexGridSizer(3, FromDIP(4), FromDIP(12));
    grid->AddGrowableCol(0);
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(box, 1614, Text(7040)), 0, wxALIGN_CENTRE_HORIZONTAL);
    grid->Add(new wxStaticText(box, 1615, Text(7041)), 0, wxALIGN_CENTRE_HORIZONTAL);
    const int labels[Data::LIMIT_COUNT][2] = {{1616, 7036}, {1619, 7037}, {1622, 7038}, {1625, 7039}};
    for (int limit = 0; limit < Data::LIMIT_COUNT; ++limit) {
        grid->Add(new wxStaticText(box, labels[limit][0], Text(labels[limit][1])), 0,
                  wxALIGN_CENTRE_VERTICAL);
        for (int side = Data::MEN; side <= Data::WOMEN; ++side) {
            // Digits only; the range is checked on Apply.
            auto* field =
                new wxTextCtrl(box, Data::LimitControlId(limit, side), wxString(), wxDefaultPosition,
                               wxSize(FromDIP(60), -1), wxTE_RIGHT, wxTextValidator(wxFILTER_DIGITS));
            if (const int length = Data::LimitMaxLength(limit))
                field->SetMaxLength(static_cast<unsigned long>(length));
            field->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { NotifyModified(); });
            m_editLimits[limit][side] = field;
            grid->Add(field, 0, wxALIGN_CENTRE_VERTICAL);
        }
    }
    group->Add(grid, 0, wxEXPAND | wxALL, FromDIP(6));
    group->Add(m_switches[7].box, 0, wxALL, FromDIP(4));
    content->Add(group, 0, wxEXPAND);
}

wxCheckBox* COptionsPage11::GetCheckBox(int controlId) const {
    for (const Switch& entry : m_switches)
        if (entry.controlId == controlId)
            return entry.box;
    return nullptr;
}

void COptionsPage11::ShowValues() {
    FillGuard guard(*this);
    for (const Switch& entry : m_switches)
        entry.box->SetValue(m_data.*entry.value != 0);
    for (int limit = 0; limit < COptionsGeneralPageData::LIMIT_COUNT; ++limit)
        for (int side = 0; side < 2; ++side)
            m_editLimits[limit][side]->ChangeValue(m_data.m_strLimits[limit][side]);
}

void COptionsPage11::ReadValues() {
    for (const Switch& entry : m_switches)
        m_data.*entry.value = entry.box->GetValue() ? 1 : 0;
    for (int limit = 0; limit < COptionsGeneralPageData::LIMIT_COUNT; ++limit)
        for (int side = 0; side < 2; ++side)
            m_data.m_strLimits[limit][side] = m_editLimits[limit][side]->GetValue().ToStdWstring();
}
