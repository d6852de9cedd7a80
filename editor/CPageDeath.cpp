/*
 * Builds the page for a person's death, burial and wills and passes what the user enters on to
 * CDeathPageData. BuildControls lays out the two event blocks and the will list and binds their
 * handlers; ShowValues works the other way and fills the controls from the data. The wills share
 * one set of entry fields, which ReadTestament copies back into the data. The cause handlers and
 * the place and time handlers of both events test IsLoading first, so that filling the controls
 * does not count as an edit.
 */
#include "editor/CPageDeath.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "editor/core/EventGroupData.h"
#include "editor/core/PersonSheetData.h"
#include "model/events/CEventF.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CMaskedEdit.h"
#include "platform/ui/DialogHelpers.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/cursor.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CPageDeath::CPageDeath(wxWindow* parent, CPersonSheetData& sheet, CDeathPageData& data)
    : CListPersonPage(parent, sheet), m_data(data) {}

// The event blocks come before BindGroup, which takes the control pointers out of m_death and
// m_burial. The death block also hands back its static box, because the cause and age controls
// added afterwards need that box as their parent; nothing is added to the burial block, so its box
// is not asked for.
void CPageDeath::BuildControls() {
    wxStaticBoxSizer* deathBox = nullptr;
    m_death = AddEventBlock(this, Body(), PersonText(TextId::DeathGroup), CDeathPageData::CTRL_DEATH_DATE,
                            CDeathPageData::CTRL_DEATH_TIME, true, &deathBox);
    wxWindow* inner = deathBox->GetStaticBox();
    // Built without wxCB_SORT, so an item's position here equals its position in GetCauses and the
    // selection can serve as an index there.
    m_pCause = new wxComboBox(inner, 1424, wxString(), wxDefaultPosition, FromDIP(wxSize(200, -1)), 0,
                              nullptr, wxCB_DROPDOWN);
    LimitTextLength(m_pCause, 255);
    AddLabelled(inner, m_death.extra, TextId::CauseOfDeath, m_pCause, 1);
    m_pAge = new wxStaticText(inner, 1468, wxString(), wxDefaultPosition, FromDIP(wxSize(32, -1)),
                              wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    AddLabelled(inner, m_death.extra, TextId::Age, m_pAge);
    m_death.extra->Add(new wxStaticText(inner, 1136, PersonText(TextId::Years)), 0, wxALIGN_CENTER_VERTICAL);
    m_burial = AddEventBlock(this, Body(), PersonText(TextId::Burial), CDeathPageData::CTRL_BURIAL_DATE,
                             CDeathPageData::CTRL_BURIAL_TIME, true);
    BindGroup(m_death, m_data.Death(), true);
    BindGroup(m_burial, m_data.Burial(), false);
    // The list carries the value identifiers of the causes.
    m_pCause->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        // GetSelection gives wxNOT_FOUND (-1) when no item is picked, hence the lower bound
        // besides the upper one. The data receives the identifier, the first member of the pair,
        // and the death block is then redrawn from the data.
        const int index = m_pCause->GetSelection();
        if (!IsLoading() && index >= 0 && index < static_cast<int>(m_data.GetCauses().size())) {
            m_data.ChooseCause(m_data.GetCauses()[static_cast<std::size_t>(index)].first);
            ShowEventGroup(m_death, m_data.Death());
        }
    });
    m_pCause->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // A pick from the list can raise a text event too, so text equal to the cause text in the
        // data is not passed on as typed.
        if (!IsLoading() && m_pCause->GetValue().ToStdWstring() != m_data.GetCauseText())
            m_data.TypeCause(m_pCause->GetValue().ToStdWstring());
    });
    BuildTestaments();
    SetAttachmentsChanged([this] { m_data.OnAttachmentsChanged(); });
    // The person's picture shows the hand while the mouse is over it.
    if (wxWindow* picture = FindWindow(1271))
        picture->SetCursor(wxCursor(wxCURSOR_HAND));
}

// Wires one event block to its group; the death flag selects which of the paired CDeathPageData
// methods is called. The handlers hold a reference to the group, which must therefore live as long
// as the controls do.
void CPageDeath::BindGroup(const EventControls& controls, CEventGroupData& group, bool death) {
    auto pick = [this, &group, death] {
        PickDate(group, [this, death](const std::wstring& phrase) {
            return death ? m_data.TakeDeathDate(phrase) : m_data.TakeBurialDate(phrase);
        });
    };
    controls.calendar->Bind(wxEVT_BUTTON, [pick](wxCommandEvent&) { pick(); });
    // The event is skipped so that the native field finishes its own mouse handling, and CallAfter
    // puts the picker off until this event is done. Calling pick directly would run it in the
    // middle of the mouse release.
    controls.date->Bind(wxEVT_LEFT_UP, [this, pick](wxMouseEvent& event) {
        event.Skip();
        CallAfter(pick);
    });
    wxTextCtrl* place = controls.place;
    CMaskedEdit* time = controls.time;
    // An edit can bring the event into being, and comparing before and after catches that moment.
    // With no event yet, the first character typed as the place gives had == false, and if the
    // group has an event after the call the fields are redrawn. The next character finds had ==
    // true and causes no redraw.
    auto edited = [this, &group, death] {
        const bool had = group.GetEvent() != nullptr;
        death ? m_data.OnDeathEdited() : m_data.OnBurialEdited();
        if (!had && group.GetEvent())
            RefreshFields();
    };
    place->Bind(wxEVT_TEXT, [this, &group, place, edited](wxCommandEvent&) {
        if (IsLoading())
            return;
        // Stored before edited() runs, because the data methods called there take no arguments and
        // so get no text from the page.
        group.m_strPlace = place->GetValue().ToStdWstring();
        edited();
    });
    time->Bind(wxEVT_TEXT, [this, &group, time, edited](wxCommandEvent&) {
        if (IsLoading())
            return;
        const std::wstring text = time->GetValue().ToStdWstring();
        if (DiffersIgnoringCase(group.m_strTime, text)) {
            group.m_strTime = text;
            edited();
        }
    });
    for (int i = 0; i < 4; ++i)
        controls.buttons[i]->Bind(wxEVT_BUTTON, [this, &group, i](wxCommandEvent&) {
            // Looked up at the click and not at binding time, since the event may have appeared in
            // between; without one the button does nothing. The fields are redrawn afterwards even
            // if no change was reported.
            CEventF* event = group.GetEvent();
            if (!event)
                return;
            const bool changed =
                RunEventAttachments(*event, i, LoadLocalizedString(TextId::EventsOfThePerson), true);
            if (changed)
                m_data.OnAttachmentsChanged();
            RefreshFields();
        });
}

// Builds the will list with the entry fields for it. It is the page's single list, so the rest of
// the class reaches it as Lists(0).
void CPageDeath::BuildTestaments() {
    const int gap = FromDIP(4);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, PersonText(TextId::Will));
    wxWindow* inner = box->GetStaticBox();
    ListControls& list =
        AddList(inner, box, m_data.Testaments(),
                {{TextId::ColumnNumber, 1}, {TextId::Date, 3}, {TextId::Place, 3}, {TextId::KindOfWill, 3}},
                1449, wxSize(440, 84));
    list.read = [this] { ReadTestament(); };
    list.label = [] { return LoadLocalizedString(TextId::EventsOfThePerson); };

    auto* dates = new wxBoxSizer(wxHORIZONTAL);
    m_pDate = new wxTextCtrl(inner, CDeathPageData::CTRL_TESTAMENT_DATE, wxString(), wxDefaultPosition,
                             FromDIP(wxSize(120, -1)), wxTE_READONLY);
    AddDateField(m_pDate);
    AddLabelled(inner, dates, TextId::Date, m_pDate);
    auto* calendar = AttachmentButton(inner, 1455, 0, 196, TextId::CalendarTip);
    dates->Add(calendar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_pTime = MakeTimeField(inner, CDeathPageData::CTRL_TESTAMENT_TIME);
    dates->Add(m_pTime, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(8));
    m_pPlace = new wxTextCtrl(inner, 1457);
    m_pPlace->SetToolTip(PersonText(TextId::PlaceTip));
    AddLabelled(inner, dates, TextId::Place, m_pPlace, 1);
    box->Add(dates, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);

    auto* kinds = new wxBoxSizer(wxHORIZONTAL);
    m_pKind = new wxComboBox(inner, CDeathPageData::CTRL_TESTAMENT_KIND, wxString(), wxDefaultPosition,
                             FromDIP(wxSize(160, -1)), 0, nullptr, wxCB_DROPDOWN);
    LimitTextLength(m_pKind, 255);
    AddLabelled(inner, kinds, TextId::KindOfWill, m_pKind);
    m_pNotary = new wxTextCtrl(inner, 1131);
    AddLabelled(inner, kinds, TextId::Notary, m_pNotary, 1);
    box->Add(kinds, 0, wxEXPAND | wxALL, gap);
    m_pActual = new wxCheckBox(inner, 1460, PersonText(TextId::Current));
    AddAttachmentRow(list, inner, box, true, m_pActual);
    Body()->Add(box, 1, wxEXPAND);

    // One handler serves all these fields. The kind needs it twice, because a combo box reports
    // typing and picking as different events.
    auto edited = [this](wxCommandEvent&) { OnEntryEdited(Lists(0)); };
    m_pPlace->Bind(wxEVT_TEXT, edited);
    m_pNotary->Bind(wxEVT_TEXT, edited);
    m_pKind->Bind(wxEVT_TEXT, edited);
    m_pKind->Bind(wxEVT_COMBOBOX, edited);
    m_pActual->Bind(wxEVT_CHECKBOX, edited);
    BindListTime(Lists(0), m_pTime);
    BindListDate(Lists(0), calendar, m_pDate);
}

// Copies the entry fields into the data. The date is left out: its field is read-only and is
// handled through BindListDate.
void CPageDeath::ReadTestament() {
    auto& wills = m_data.Testaments();
    wills.m_strPlace = m_pPlace->GetValue().ToStdWstring();
    wills.m_strTime = m_pTime->GetValue().ToStdWstring();
    wills.m_strKind = m_pKind->GetValue().ToStdWstring();
    wills.m_strNotary = m_pNotary->GetValue().ToStdWstring();
    wills.m_bActual = m_pActual->IsChecked();
}

// Text is set with ChangeValue, which unlike SetValue sends no wxEVT_TEXT and so does not start
// the edit handlers.
void CPageDeath::ShowValues() {
    ShowEventGroup(m_death, m_data.Death());
    ShowEventGroup(m_burial, m_data.Burial());
    // The items are added once, while the list is empty, and before SetSelection below, which
    // needs them in place.
    if (m_pCause->IsListEmpty())
        for (const auto& cause : m_data.GetCauses())
            m_pCause->Append(wxString(cause.second));
    // A cause value of zero matches nothing, and neither does an identifier missing from the list;
    // both leave wxNOT_FOUND and the plain text is shown. With identifiers 10, 20 and 30 and the
    // value 20, index becomes 1.
    int index = wxNOT_FOUND;
    for (std::size_t i = 0; i < m_data.GetCauses().size(); ++i)
        if (m_data.GetCauseValue() && m_data.GetCauses()[i].first == m_data.GetCauseValue())
            index = static_cast<int>(i);
    if (index != wxNOT_FOUND)
        m_pCause->SetSelection(index);
    else
        m_pCause->ChangeValue(wxString(m_data.GetCauseText()));
    m_pAge->SetLabel(wxString(m_data.GetAgeText()));
    if (m_pKind->IsListEmpty())
        for (const auto& kind : m_data.GetKinds())
            m_pKind->Append(wxString(kind.second));
    const auto& wills = m_data.Testaments();
    m_pDate->ChangeValue(wxString(wills.m_strDate));
    m_pPlace->ChangeValue(wxString(wills.m_strPlace));
    // Written only when it differs, so a redraw with the same time leaves the masked field
    // untouched.
    if (m_pTime->GetValue().ToStdWstring() != wills.m_strTime)
        m_pTime->SetMaskedValue(wxString(wills.m_strTime));
    m_pKind->ChangeValue(wxString(wills.m_strKind));
    m_pNotary->ChangeValue(wxString(wills.m_strNotary));
    m_pActual->SetValue(wills.m_bActual);
    ShowList(Lists(0));
    Layout();
}
