#include "editor/CPageBirth.h"

#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "editor/core/PersonSheetData.h"
#include "model/events/CEventF.h"
#include "platform/ui/CMaskedEdit.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kTextBirth = 1090;
constexpr int kTextBaptism = 1091;
constexpr int kTextKindOfBirth = 1124;

} // namespace

CPageBirth::CPageBirth(wxWindow* parent, CPersonSheetData& sheet, CBirthPageData& data)
    : CPersonPage(parent, sheet), m_data(data) {
    const int gap = FromDIP(4);
    wxStaticBoxSizer* birthBox = nullptr;
    m_birth = AddEventBlock(this, Body(), PersonText(kTextBirth), CBirthPageData::CTRL_BIRTH_DATE,
                            CBirthPageData::CTRL_BIRTH_TIME, true, &birthBox);
    m_birth.extra->Add(new wxStaticText(birthBox->GetStaticBox(), 1027, PersonText(kTextKindOfBirth)), 0,
                       wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    m_pKind = new wxComboBox(birthBox->GetStaticBox(), 1028, wxString(), wxDefaultPosition,
                             FromDIP(wxSize(200, -1)), 0, nullptr, wxCB_DROPDOWN);
    m_birth.extra->Add(m_pKind, 0);
    auto* ages = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString());
    m_pFatherAge = new wxStaticText(ages->GetStaticBox(), 1068, wxString());
    m_pMotherAge = new wxStaticText(ages->GetStaticBox(), 1095, wxString());
    ages->Add(m_pFatherAge, 1, wxALL, gap);
    ages->Add(m_pMotherAge, 1, wxALL, gap);
    Body()->Add(ages, 0, wxEXPAND | wxBOTTOM, FromDIP(6));
    m_baptism = AddEventBlock(this, Body(), PersonText(kTextBaptism), CBirthPageData::CTRL_BAPTISM_DATE,
                              CBirthPageData::CTRL_BAPTISM_TIME, true);
    BindGroup(m_birth, m_data.Birth(), true);
    BindGroup(m_baptism, m_data.Baptism(), false);
    // The list carries the value identifiers of the kinds.
    m_pKind->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        const int index = m_pKind->GetSelection();
        if (!IsLoading() && index >= 0 && index < static_cast<int>(m_data.GetKinds().size()))
            m_data.ChooseKind(m_data.GetKinds()[static_cast<std::size_t>(index)].first);
    });
    m_pKind->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!IsLoading() && m_pKind->GetValue().ToStdWstring() != m_data.GetKindText())
            m_data.TypeKind(m_pKind->GetValue().ToStdWstring());
    });
}

void CPageBirth::BindGroup(const EventControls& controls, CEventGroupData& group, bool birth) {
    controls.calendar->Bind(
        wxEVT_BUTTON, [this, birth](wxCommandEvent&) { birth ? OnBirthCalendar() : OnBaptismCalendar(); });
    controls.date->Bind(wxEVT_LEFT_UP, [this, birth](wxMouseEvent& event) {
        event.Skip();
        CallAfter([this, birth] { birth ? OnBirthCalendar() : OnBaptismCalendar(); });
    });
    wxTextCtrl* place = controls.place;
    CMaskedEdit* time = controls.time;
    place->Bind(wxEVT_TEXT, [this, &group, place, birth](wxCommandEvent&) {
        if (IsLoading())
            return;
        group.m_strPlace = place->GetValue().ToStdWstring();
        const bool had = group.GetEvent() != nullptr;
        birth ? m_data.OnBirthEdited() : m_data.OnBaptismEdited();
        if (!had && group.GetEvent())
            Refresh();
    });
    time->Bind(wxEVT_TEXT, [this, &group, time, birth](wxCommandEvent&) {
        if (IsLoading())
            return;
        const std::wstring text = time->GetValue().ToStdWstring();
        if (DiffersIgnoringCase(group.m_strTime, text)) {
            group.m_strTime = text;
            birth ? m_data.OnBirthEdited() : m_data.OnBaptismEdited();
        }
    });
    for (int i = 0; i < 4; ++i)
        controls.buttons[i]->Bind(wxEVT_BUTTON, [this, &group, i, birth](wxCommandEvent&) {
            RunGroupAttachments(group, i, birth);
        });
}

void CPageBirth::RunGroupAttachments(CEventGroupData& group, int which, bool birth) {
    CEventF* event = group.GetEvent();
    if (!event)
        return;
    const std::wstring label(PersonText(birth ? kTextBirth : kTextBaptism).ToStdWstring());
    bool changed = false;
    switch (which) {
    case 0:
        changed = RunWitnesses(event->m_nID, label, event->GetDateText(), birth);
        break;
    case 1:
        changed = RunAttachments(EAttachmentKind::Notes, OBJECT_EVENT, event->m_nID, 1406, label);
        break;
    case 2:
        changed = RunAttachments(EAttachmentKind::Sources, OBJECT_EVENT, event->m_nID, 1408, label, event);
        break;
    default:
        changed = RunAttachments(EAttachmentKind::Media, OBJECT_EVENT, event->m_nID, 1407, label);
        break;
    }
    if (changed)
        m_data.OnAttachmentsChanged();
    Refresh();
}

void CPageBirth::ShowValues() {
    ShowEventGroup(m_birth, m_data.Birth());
    ShowEventGroup(m_baptism, m_data.Baptism());
    if (m_pKind->IsListEmpty())
        for (const auto& kind : m_data.GetKinds())
            m_pKind->Append(wxString(kind.second));
    int index = wxNOT_FOUND;
    for (std::size_t i = 0; i < m_data.GetKinds().size(); ++i)
        if (m_data.GetKindValue() && m_data.GetKinds()[i].first == m_data.GetKindValue())
            index = static_cast<int>(i);
    if (index != wxNOT_FOUND)
        m_pKind->SetSelection(index);
    else
        m_pKind->ChangeValue(wxString(m_data.GetKindText()));
    m_pFatherAge->SetLabel(wxString(m_data.GetFatherAgeText()));
    m_pMotherAge->SetLabel(wxString(m_data.GetMotherAgeText()));
    Layout();
}

void CPageBirth::OnBirthCalendar() {
    PickDate(m_data.Birth(), [this](const std::wstring& phrase) { return m_data.TakeBirthDate(phrase); });
}

void CPageBirth::OnBaptismCalendar() {
    PickDate(m_data.Baptism(), [this](const std::wstring& phrase) { return m_data.TakeBaptismDate(phrase); });
}
