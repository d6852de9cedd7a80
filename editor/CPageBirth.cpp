/*
 * Edits a person's birth and baptism and a list of identity entries, all held by one
 * CBirthPageData. BuildControls makes the widgets and binds handlers that copy input into m_data,
 * report the edit and redraw where needed; ShowValues and ShowIdentity carry the data back to the
 * widgets. The identity fields work on m_data.m_entry, which ReadIdentity fills before an add, an
 * update or a change of row. The loading flag keeps handlers from treating values set by the page
 * as edits. When the data refuses an identity action, the focus moves to the control it names.
 */
#include "editor/CPageBirth.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "editor/core/PersonSheetData.h"
#include "model/dates/ICalendarDialog.h"
#include "model/events/CEventF.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CMaskedEdit.h"
#include "platform/ui/DialogHelpers.h"
#include "resources/texts/TextIds.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CPageBirth::CPageBirth(wxWindow* parent, CPersonSheetData& sheet, CBirthPageData& data)
    : CPersonPage(parent, sheet), m_data(data) {}

void CPageBirth::BuildControls() {
    const int gap = FromDIP(4);
    wxStaticBoxSizer* birthBox = nullptr;
    // AddEventBlock hands back the static box through its last argument, because the kind label
    // and combo box added below must be children of that box.
    m_birth = AddEventBlock(this, Body(), PersonText(TextId::Birth), CBirthPageData::CTRL_BIRTH_DATE,
                            CBirthPageData::CTRL_BIRTH_TIME, true, &birthBox);
    m_birth.extra->Add(new wxStaticText(birthBox->GetStaticBox(), 1027, PersonText(TextId::KindOfBirth)), 0,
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
    m_baptism = AddEventBlock(this, Body(), PersonText(TextId::Baptism), CBirthPageData::CTRL_BAPTISM_DATE,
                              CBirthPageData::CTRL_BAPTISM_TIME, true);
    BuildIdentity();
    BindGroup(m_birth, m_data.Birth(), true);
    BindGroup(m_baptism, m_data.Baptism(), false);
    // The list carries the value identifiers of the kinds.
    m_pKind->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        // The list is filled in the order of GetKinds and the combo box does not sort, so position
        // i belongs to kind i. The index is checked because the selection is negative when the
        // text matches no item.
        const int index = m_pKind->GetSelection();
        if (!IsLoading() && index >= 0 && index < static_cast<int>(m_data.GetKinds().size()))
            m_data.ChooseKind(m_data.GetKinds()[static_cast<std::size_t>(index)].first);
    });
    m_pKind->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // Text that the data already holds is not passed on as typed, so showing or repeating the
        // current kind does not replace it with free text.
        if (!IsLoading() && m_pKind->GetValue().ToStdWstring() != m_data.GetKindText())
            m_data.TypeKind(m_pKind->GetValue().ToStdWstring());
    });
}

// The handlers keep a reference to the group, which must therefore live as long as the page's
// controls. The birth flag picks which calendar opens and which edit method of m_data is told.
void CPageBirth::BindGroup(const EventControls& controls, CEventGroupData& group, bool birth) {
    controls.calendar->Bind(
        wxEVT_BUTTON, [this, birth](wxCommandEvent&) { birth ? OnBirthCalendar() : OnBaptismCalendar(); });
    controls.date->Bind(wxEVT_LEFT_UP, [this, birth](wxMouseEvent& event) {
        event.Skip();
        // Opening the calendar is put off until the mouse event is done, since the click is also
        // skipped on to the text field's own handling.
        CallAfter([this, birth] { birth ? OnBirthCalendar() : OnBaptismCalendar(); });
    });
    wxTextCtrl* place = controls.place;
    CMaskedEdit* time = controls.time;
    place->Bind(wxEVT_TEXT, [this, &group, place, birth](wxCommandEvent&) {
        if (IsLoading())
            return;
        group.m_strPlace = place->GetValue().ToStdWstring();
        // Whether an event existed is noted before the edit is reported, because the edit may
        // create one. The page is refreshed just at that moment, so the controls that depend on
        // the event catch up, while later keystrokes cause no refresh.
        const bool had = group.GetEvent() != nullptr;
        birth ? m_data.OnBirthEdited() : m_data.OnBaptismEdited();
        if (!had && group.GetEvent())
            RefreshFields();
    });
    time->Bind(wxEVT_TEXT, [this, &group, time, birth](wxCommandEvent&) {
        if (IsLoading())
            return;
        const std::wstring text = time->GetValue().ToStdWstring();
        // The masked field can raise a text event without a real change, so the time is stored and
        // reported only when it differs from the group's.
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

// The event is looked up at the time of the click, as it may have been created or replaced since
// the handlers were bound. Without one there is nothing to attach to.
void CPageBirth::RunGroupAttachments(CEventGroupData& group, int which, bool birth) {
    CEventF* event = group.GetEvent();
    if (!event)
        return;
    RunEventAttachments(*event, which, PersonText(birth ? TextId::Birth : TextId::Baptism).ToStdWstring(),
                        birth);
}

void CPageBirth::RunEventAttachments(CEventF& event, int which, const std::wstring& label, bool birth) {
    // The qualified name calls the base class version; without it this method would call itself
    // without end. The data is told only when that call reports a change, but the page is
    // refreshed either way.
    if (CPersonPage::RunEventAttachments(event, which, label, birth))
        m_data.OnAttachmentsChanged();
    RefreshFields();
}

void CPageBirth::ShowValues() {
    ShowEventGroup(m_birth, m_data.Birth());
    ShowEventGroup(m_baptism, m_data.Baptism());
    // The kinds are added on the first showing only, so repeated refreshes do not duplicate them.
    if (m_pKind->IsListEmpty())
        for (const auto& kind : m_data.GetKinds())
            m_pKind->Append(wxString(kind.second));
    int index = wxNOT_FOUND;
    // A kind value of 0 counts as no listed kind and leaves index at wxNOT_FOUND, even if an entry
    // of the list carries 0.
    for (std::size_t i = 0; i < m_data.GetKinds().size(); ++i)
        if (m_data.GetKindValue() && m_data.GetKinds()[i].first == m_data.GetKindValue())
            index = static_cast<int>(i);
    // A listed kind is selected by position, and anything else is shown as free text. ChangeValue
    // is used because, unlike SetValue, it raises no text event.
    if (index != wxNOT_FOUND)
        m_pKind->SetSelection(index);
    else
        m_pKind->ChangeValue(wxString(m_data.GetKindText()));
    m_pFatherAge->SetLabel(wxString(m_data.GetFatherAgeText()));
    m_pMotherAge->SetLabel(wxString(m_data.GetMotherAgeText()));
    ShowIdentity();
    // The age labels change width with their text, so the page is laid out again.
    Layout();
}

void CPageBirth::OnBirthCalendar() {
    // PickDate is given the group and a callback; the callback lets the data accept or refuse the
    // chosen phrase as a birth date.
    PickDate(m_data.Birth(), [this](const std::wstring& phrase) { return m_data.TakeBirthDate(phrase); });
}

void CPageBirth::OnBaptismCalendar() {
    PickDate(m_data.Baptism(), [this](const std::wstring& phrase) { return m_data.TakeBaptismDate(phrase); });
}

void CPageBirth::BuildIdentity() {
    const int gap = FromDIP(4);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, PersonText(TextId::IdentityGroup));
    wxWindow* inner = box->GetStaticBox();
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_pIdentityList = new wxListCtrl(inner, 1048, wxDefaultPosition, FromDIP(wxSize(440, 84)),
                                     wxLC_REPORT | wxLC_SINGLE_SEL);
    // The shares 1, 2, 5 and 2 add up to ten units. At 100% scale a unit is 44, which makes the
    // columns 44, 88, 220 and 88 wide, together the 440 of the list.
    const int unit = FromDIP(440) / 10;
    const int titles[4] = {TextId::ColumnNumber, TextId::TypeLabel, TextId::Description, TextId::Date};
    const int widths[4] = {1, 2, 5, 2};
    for (int column = 0; column < 4; ++column)
        m_pIdentityList->AppendColumn(PersonText(titles[column]),
                                      column ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_CENTRE,
                                      unit * widths[column]);
    m_pIdentityList->Bind(wxEVT_LIST_ITEM_SELECTED,
                          [this](wxListEvent& event) { OnIdentityRow(event.GetIndex()); });
    m_pIdentityList->Bind(wxEVT_LIST_COL_CLICK,
                          [this](wxListEvent& event) { OnIdentitySort(event.GetColumn()); });
    m_pIdentityList->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK)
            OnIdentityDelete();
        else
            event.Skip();
    });
    top->Add(m_pIdentityList, 1, wxEXPAND | wxRIGHT, gap);
    const ListButtons buttons = MakeListButtons(
        inner, {1290, 1291, 1292}, {0, 0, 0}, gap, true, [this] { OnIdentityAdd(); },
        [this] { OnIdentityUpdate(); }, [this] { OnIdentityDelete(); });
    m_pIdentityButtons[0] = buttons.add;
    m_pIdentityButtons[1] = buttons.update;
    m_pIdentityButtons[2] = buttons.remove;
    top->Add(buttons.column);
    box->Add(top, 0, wxEXPAND | wxALL, gap);

    auto* fields = new wxBoxSizer(wxHORIZONTAL);
    fields->Add(new wxStaticText(inner, 1377, PersonText(TextId::TypeLabel)), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_pIdentityKind = new wxChoice(inner, CBirthPageData::CTRL_IDENTITY_TYPE);
    // Kinds are appended in numeric order, so the position in this choice is the kind number that
    // ReadIdentity stores and ShowIdentity selects.
    for (int kind = 0; kind < CBirthPageData::IDENTITY_KINDS; ++kind)
        m_pIdentityKind->Append(wxString(m_data.IdentityKindText(kind)));
    fields->Add(m_pIdentityKind, 0, wxRIGHT, gap);
    // This box sorts its items, so positions do not follow the order of GetIdentityChoices; the
    // value is therefore read and set as text, not by index.
    m_pIdentityValue =
        new wxComboBox(inner, CBirthPageData::CTRL_IDENTITY_VALUE, wxString(), wxDefaultPosition,
                       FromDIP(wxSize(160, -1)), 0, nullptr, wxCB_DROPDOWN | wxCB_SORT);
    LimitTextLength(m_pIdentityValue, 255);
    fields->Add(m_pIdentityValue, 1, wxRIGHT, gap);
    fields->Add(new wxStaticText(inner, 1293, PersonText(TextId::Date)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                gap);
    // The date cannot be typed. It changes through the calendar, which opens from the button or
    // from a click on the field.
    m_pIdentityDate = new wxTextCtrl(inner, CBirthPageData::CTRL_IDENTITY_DATE, wxString(), wxDefaultPosition,
                                     FromDIP(wxSize(100, -1)), wxTE_READONLY);
    AddDateField(m_pIdentityDate);
    fields->Add(m_pIdentityDate, 0, wxRIGHT, gap);
    auto* calendar = AttachmentButton(inner, 1295, 0, 196, TextId::CalendarTip);
    fields->Add(calendar, 0, wxRIGHT, gap);
    m_pIdentityTime = MakeTimeField(inner, CBirthPageData::CTRL_IDENTITY_TIME);
    fields->Add(m_pIdentityTime, 0);
    box->Add(fields, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_pIdentityActual = new wxCheckBox(inner, 1378, PersonText(TextId::Current));
    row->Add(m_pIdentityActual, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(12));
    const int captions[4] = {TextId::Witnesses, TextId::NotesCaption, TextId::SourcesCaption,
                             TextId::MediaCountCaption};
    const int icons[4] = {238, 181, 236, 199};
    const int tips[4] = {TextId::WitnessesTip, TextId::ShowNotesTip, TextId::ShowSources,
                         TextId::ShowMediaTip};
    // The index ties caption, icon, tip and button together and is also the number passed to
    // RunIdentityAttachments; ShowIdentity counts in the same order.
    for (int i = 0; i < 4; ++i) {
        m_pIdentityAttachments[i] = AttachmentButton(inner, wxID_ANY, captions[i], icons[i], tips[i]);
        m_pIdentityAttachments[i]->Bind(wxEVT_BUTTON,
                                        [this, i](wxCommandEvent&) { RunIdentityAttachments(i); });
        row->Add(m_pIdentityAttachments[i], 0, wxRIGHT, gap);
    }
    box->Add(row, 0, wxALL, gap);
    Body()->Add(box, 0, wxEXPAND);

    m_pIdentityKind->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnIdentityChanged(); });
    m_pIdentityValue->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnIdentityChanged(); });
    m_pIdentityValue->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnIdentityChanged(); });
    m_pIdentityActual->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnIdentityChanged(); });
    // Time edits are compared with the entry first, so an event that brings no new time does not
    // mark the entry as changed.
    m_pIdentityTime->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!IsLoading() &&
            DiffersIgnoringCase(m_data.m_entry.time, m_pIdentityTime->GetValue().ToStdWstring()))
            OnIdentityChanged();
    });
    calendar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnIdentityCalendar(); });
    m_pIdentityDate->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        CallAfter([this] { OnIdentityCalendar(); });
    });
}

// Copies the fields into the pending entry. The date is left out because its field is read-only
// and TakeIdentityDate is what hands a new one to the data.
void CPageBirth::ReadIdentity() {
    CBirthPageData::IdentityEntry& entry = m_data.m_entry;
    // With nothing selected GetSelection returns -1, which is raised to 0 so that the entry holds
    // the first kind.
    entry.kind = std::max(0, m_pIdentityKind->GetSelection());
    entry.value = m_pIdentityValue->GetValue().ToStdWstring();
    entry.time = m_pIdentityTime->GetValue().ToStdWstring();
    entry.actual = m_pIdentityActual->IsChecked();
}

// Reading must come before OnIdentityEdited so that the data sees the new values. ShowIdentity
// then updates the buttons, and refills the value list if the kind has changed.
void CPageBirth::OnIdentityChanged() {
    if (IsLoading())
        return;
    ReadIdentity();
    m_data.OnIdentityEdited();
    const bool loading = IsLoading();
    SetLoading(true);
    ShowIdentity();
    SetLoading(loading);
}

void CPageBirth::OnIdentitySort(int column) {
    // The fields need no reading here: their change handlers have already copied the edits into
    // m_entry, from which ShowIdentity restores them.
    m_data.SortIdentity(column);
    ShowIdentity();
}

// Rebuilds the rows, then the entry fields, buttons and counts from m_data. It runs on keystrokes
// as well, so the fields being typed in are written only when they differ. The loading state found
// on entry is put back at the end, which lets calls nest.
void CPageBirth::ShowIdentity() {
    const bool loading = IsLoading();
    SetLoading(true);
    m_pIdentityList->DeleteAllItems();
    for (int row = 0; row < m_data.GetIdentityRowCount(); ++row) {
        m_pIdentityList->InsertItem(row, wxString(m_data.IdentityRowText(row, 0)));
        for (int column = 1; column < 4; ++column)
            m_pIdentityList->SetItem(row, column, wxString(m_data.IdentityRowText(row, column)));
    }
    // The rows were just deleted and inserted again, so the selection must be set anew;
    // OnIdentityRow ignores the resulting event while loading is set.
    SelectListRow(m_pIdentityList, m_data.GetIdentityRow());
    if (m_data.GetIdentitySortColumn() >= 0)
        m_pIdentityList->ShowSortIndicator(m_data.GetIdentitySortColumn(), m_data.IsIdentitySortAscending());
    const CBirthPageData::IdentityEntry& entry = m_data.m_entry;
    m_pIdentityKind->SetSelection(entry.kind);
    // The choices are refilled only when the kind differs from the one last shown. Clearing the
    // box on each call would disturb the text while the user types.
    if (m_nShownKind != entry.kind) {
        // The values offered follow the kind.
        m_nShownKind = entry.kind;
        m_pIdentityValue->Clear();
        // A blank first item lets the user pick an empty value from the list.
        m_pIdentityValue->Append(wxString());
        for (const std::wstring& choice : m_data.GetIdentityChoices(entry.kind))
            m_pIdentityValue->Append(wxString(choice));
    }
    // Writing the same text again would move the insertion point during typing, so it is skipped.
    // After a refill this also puts back the entry's value if clearing the box removed it.
    if (m_pIdentityValue->GetValue().ToStdWstring() != entry.value)
        m_pIdentityValue->ChangeValue(wxString(entry.value));
    m_pIdentityDate->ChangeValue(wxString(entry.date));
    if (m_pIdentityTime->GetValue().ToStdWstring() != entry.time)
        m_pIdentityTime->SetMaskedValue(wxString(entry.time));
    m_pIdentityActual->SetValue(entry.actual);
    const bool selected = m_data.GetIdentityRow() >= 0;
    // Only the value and the date count here: an entry with just a time or the tick set is still
    // empty and cannot be added.
    const bool empty = entry.value.empty() && entry.date.empty();
    // With value text typed and no row selected, Add alone is enabled. Selecting a row without
    // changing it leaves only Delete, and a pending change to a filled entry then enables Add and
    // Update too.
    m_pIdentityButtons[0]->Enable(!empty && (!selected || m_data.IsIdentityPending()));
    m_pIdentityButtons[1]->Enable(selected && !empty && m_data.IsIdentityPending());
    m_pIdentityButtons[2]->Enable(selected);
    CEventGroupData counts(L"");
    CEventF* event = m_data.GetIdentityEvent(m_data.GetIdentityRow());
    CPerson& person = Sheet().GetPerson();
    const int captions[4] = {TextId::Witnesses, TextId::NotesCaption, TextId::SourcesCaption,
                             TextId::MediaCountCaption};
    for (int i = 0; i < 4; ++i) {
        int count = 0;
        // Without an event for the selected row the count stays 0, and the button is disabled
        // below but keeps its caption.
        if (event) {
            counts.Adopt(event);
            count = i == 0   ? counts.CountWitnesses(person)
                    : i == 1 ? counts.CountNotes(person)
                    : i == 2 ? counts.CountSources(person)
                             : counts.CountMedia(person);
        }
        m_pIdentityAttachments[i]->SetLabel(wxString(FormatTextWithCount(captions[i], count)));
        m_pIdentityAttachments[i]->Enable(event != nullptr);
        if (i == 2)
            m_pIdentityAttachments[i]->SetToolTip(wxString(counts.SourcesTip(person)));
    }
    SetLoading(loading);
}

void CPageBirth::OnIdentityRow(int row) {
    // Rows selected by ShowIdentity, or a click on the row already current, must not read the
    // fields or switch the entry.
    if (IsLoading() || row == m_data.GetIdentityRow())
        return;
    ReadIdentity();
    // The data may refuse to leave the present entry. The refresh then shows the row it still
    // holds as selected, not the one clicked.
    if (!m_data.SelectIdentityRow(row))
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPageBirth::OnIdentityAdd() {
    ReadIdentity();
    // On refusal the focus goes to the control at fault, and the refresh shows whatever entry the
    // data then holds.
    if (!m_data.AddIdentity())
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPageBirth::OnIdentityUpdate() {
    ReadIdentity();
    if (!m_data.UpdateIdentity())
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPageBirth::OnIdentityDelete() {
    // Nothing is read from the fields, since deletion concerns the selected row and not the typed
    // entry. The page stays untouched when the data deletes nothing.
    if (m_data.DeleteIdentity())
        RefreshFields();
}

void CPageBirth::OnIdentityCalendar() {
    // The fields are read before the dialog opens so that the refresh at the end does not lose
    // them.
    ReadIdentity();
    const std::wstring phrase = EditDateWithCalendar(m_data.m_entry.date, CALENDAR_FORMATS_ALL);
    // A phrase equal to the present date apart from case counts as no change and is not handed to
    // the data. A refused one sends the focus to the control that the data names.
    if (DiffersIgnoringCase(phrase, m_data.m_entry.date) && !m_data.TakeIdentityDate(phrase))
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPageBirth::RunIdentityAttachments(int which) {
    CEventF* event = m_data.GetIdentityEvent(m_data.GetIdentityRow());
    if (!event)
        return;
    // This goes through the page's own RunEventAttachments, which reports a change to the data and
    // refreshes the counts.
    RunEventAttachments(*event, which, LoadLocalizedString(TextId::IdentityTitle), true);
}
