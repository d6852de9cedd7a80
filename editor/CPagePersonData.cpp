/*
 * Lets the user edit a person's names, gender and the short form of birth and death, keeping the
 * state in CNamesPageData. Name edits travel from the controls through ReadNameFields into
 * m_data.m_fields, and ShowNameFields brings them back. ShowValues redraws the whole page, whereas
 * typing in a name updates only the model and the buttons. The loading flag separates changes made
 * by code from those made by the user. Attachments and dates are edited in dialogs whose results
 * go to the model before the page is shown again.
 */
#include "editor/CPagePersonData.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "editor/core/PersonSheetData.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CMultimedia.h"
#include "model/attachments/MediaKinds.h"
#include "model/dates/ICalendarDialog.h"
#include "model/persons/CNamesPrefixSuffix.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CMaskedEdit.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstddef>
#include <iterator>

namespace {

constexpr int kListColumns[CNamesPageData::COL_COUNT] = {1121, 1102, 1101, 1114, 1281};
// Widths in tenths of the list: 1 + 4 + 2 + 2 + 1 = 10, matching the divisor in BuildControls.
constexpr int kListWidths[CNamesPageData::COL_COUNT] = {1, 4, 2, 2, 1};

} // namespace

CPagePersonData::CPagePersonData(wxWindow* parent, CPersonSheetData& sheet, CNamesPageData& data)
    : CPersonPage(parent, sheet), m_data(data) {}

void CPagePersonData::BuildControls() {
    const int gap = FromDIP(4);
    // The person's notes, sources and media.
    auto* attachments = new wxBoxSizer(wxHORIZONTAL);
    // Entry i of each array describes the same button, and RunPersonAttachments receives that i.
    // Reordering one array means reordering them all, including those in ShowValues and
    // RunPersonAttachments.
    const int captions[3] = {TextId::NotesCaption, TextId::SourcesCaption, TextId::MediaCountCaption};
    const int pictures[3] = {181, 236, 199};
    const int tips[3] = {TextId::ShowNotesTip, TextId::ShowSources, TextId::ShowMediaTip};
    const int ids[3] = {1199, 1200, 1201};
    for (int i = 0; i < 3; ++i) {
        m_pAttachments[i] = AttachmentButton(this, ids[i], captions[i], pictures[i], tips[i]);
        m_pAttachments[i]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { RunPersonAttachments(i); });
        attachments->Add(m_pAttachments[i], 0, wxRIGHT, gap);
    }
    Body()->Add(attachments, 0, wxBOTTOM, gap);

    // The names.
    auto* names = new wxStaticBoxSizer(wxVERTICAL, this, PersonText(TextId::NameLabel));
    wxWindow* box = names->GetStaticBox();
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    m_pList =
        new wxListCtrl(box, 1197, wxDefaultPosition, FromDIP(wxSize(460, 96)), wxLC_REPORT | wxLC_SINGLE_SEL);
    // At normal scaling 460 / 10 gives 46, so the columns are 46, 184, 92, 92 and 46 pixels wide.
    const int unit = FromDIP(460) / 10;
    for (int column = 0; column < CNamesPageData::COL_COUNT; ++column)
        m_pList->AppendColumn(PersonText(kListColumns[column]), wxLIST_FORMAT_CENTRE,
                              unit * kListWidths[column]);
    // No loading check is needed here, because OnRowClicked makes it itself.
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) { OnRowClicked(event.GetIndex()); });
    m_pList->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClicked(event.GetColumn()); });
    m_pList->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK)
            OnDelete();
        else
            event.Skip();
    });
    listRow->Add(m_pList, 1, wxEXPAND | wxRIGHT, gap);
    const ListButtons buttons = MakeListButtons(
        box, {1203, 1204, 1202}, {1418, 1419, 1420}, gap, true, [this] { OnAdd(); }, [this] { OnUpdate(); },
        [this] { OnDelete(); });
    m_pAdd = buttons.add;
    m_pUpdate = buttons.update;
    m_pDelete = buttons.remove;
    listRow->Add(buttons.column);
    names->Add(listRow, 0, wxEXPAND | wxALL, gap);
    // The fields of a single name go into the same frame, below the list.
    BuildNameFields(box, names);
    Body()->Add(names, 0, wxEXPAND | wxBOTTOM, gap);

    // Gender.
    auto* gender = new wxStaticBoxSizer(wxHORIZONTAL, this, PersonText(TextId::Gender));
    // The texts are taken as TextId::Male + i, so the three gender texts must have consecutive
    // identifiers in the order of the gender index. wxRB_GROUP on the first button starts the
    // group that makes the three exclude each other.
    for (int i = 0; i < 3; ++i) {
        m_pGender[i] = new wxRadioButton(gender->GetStaticBox(), 1016 + i, PersonText(TextId::Male + i),
                                         wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        m_pGender[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            if (!IsLoading())
                m_data.SetGenderIndex(i);
        });
        gender->Add(m_pGender[i], 0, wxALL, gap);
    }
    Body()->Add(gender, 0, wxEXPAND | wxBOTTOM, gap);

    // Birth and death.
    auto* events = new wxBoxSizer(wxHORIZONTAL);
    auto* birthColumn = new wxBoxSizer(wxVERTICAL);
    auto* deathColumn = new wxBoxSizer(wxVERTICAL);
    m_birth = AddEventBlock(this, birthColumn, PersonText(TextId::Birth), CNamesPageData::CTRL_BIRTH_DATE,
                            CNamesPageData::CTRL_BIRTH_TIME, false);
    // AddEventBlock hands back the frame it made for death, because the Deceased check box must be
    // a child of that frame.
    wxStaticBoxSizer* deathBox = nullptr;
    m_death =
        AddEventBlock(this, deathColumn, PersonText(TextId::DeathFrame), CNamesPageData::CTRL_DEATH_DATE,
                      CNamesPageData::CTRL_DEATH_TIME, false, &deathBox);
    m_pDeceased = new wxCheckBox(deathBox->GetStaticBox(), 1071, PersonText(TextId::Deceased));
    m_death.extra->Add(m_pDeceased, 0, wxBOTTOM, gap);
    events->Add(birthColumn, 1, wxRIGHT, gap);
    events->Add(deathColumn, 1);
    Body()->Add(events, 0, wxEXPAND);

    m_birth.calendar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBirthCalendar(); });
    m_death.calendar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeathCalendar(); });
    // A click on the date opens the calendar. The event is skipped so the text control finishes
    // its own mouse handling, and CallAfter delays the dialog until this handler has returned.
    m_birth.date->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        CallAfter([this] { OnBirthCalendar(); });
    });
    m_death.date->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        // The date of death can be picked only while the person is marked as deceased.
        if (m_pDeceased->IsChecked())
            CallAfter([this] { OnDeathCalendar(); });
    });
    // Connects one event's place and time to its data group. The group is captured by reference,
    // so the objects returned by Birth() and Death() must live as long as these controls; the
    // control pointers are copied.
    auto summary = [this](CEventGroupData& group, wxTextCtrl* place, CMaskedEdit* time) {
        place->Bind(wxEVT_TEXT, [this, &group, place](wxCommandEvent&) {
            if (IsLoading())
                return;
            group.m_strPlace = place->GetValue().ToStdWstring();
            m_data.OnSummaryEdited();
        });
        time->Bind(wxEVT_TEXT, [this, &group, time](wxCommandEvent&) {
            if (IsLoading())
                return;
            const std::wstring text = time->GetValue().ToStdWstring();
            // A text event that leaves the time equal apart from letter case does not count as an
            // edit, so the summary is not reported as changed.
            if (DiffersIgnoringCase(group.m_strTime, text)) {
                group.m_strTime = text;
                m_data.OnSummaryEdited();
            }
        });
    };
    summary(m_data.Birth(), m_birth.place, m_birth.time);
    summary(m_data.Death(), m_death.place, m_death.time);
    // A full refresh is needed because ShowValues enables or disables the death fields by this
    // flag. No loading check is needed, as wxCheckBox::SetValue sends no event.
    m_pDeceased->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_data.SetDeceased(m_pDeceased->IsChecked());
        RefreshFields();
    });
}

// Fills a grid of two label and field pairs per row. Each label, edit or combo call takes the next
// cell, so the order of the calls is the layout: the prefix shares a row with the given names, the
// surname prefix with the surname.
void CPagePersonData::BuildNameFields(wxWindow* parent, wxSizer* sizer) {
    const int gap = FromDIP(4);
    auto* grid = new wxFlexGridSizer(4, wxSize(FromDIP(6), gap));
    // Only the field columns grow with the window; the labels keep their width.
    grid->AddGrowableCol(1, 1);
    grid->AddGrowableCol(3, 1);
    auto label = [&](int textID) {
        grid->Add(new wxStaticText(parent, wxID_ANY, PersonText(textID)), 0, wxALIGN_CENTER_VERTICAL);
    };
    auto edit = [&](int id) {
        auto* field = new wxTextCtrl(parent, id);
        field->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnNameChanged(); });
        grid->Add(field, 1, wxEXPAND);
        return field;
    };
    // These lists may be sorted, because their value is read as text and never by position. Both
    // events are bound so that typing and picking an entry each count as an edit.
    auto combo = [&](int id) {
        auto* field = new wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                     wxCB_DROPDOWN | wxCB_SORT);
        LimitTextLength(field, 50);
        field->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnNameChanged(); });
        field->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnNameChanged(); });
        grid->Add(field, 1, wxEXPAND);
        return field;
    };
    label(TextId::TypeOfName);
    // Entries must stay in the order of m_types, since the selected position is looked up there.
    m_pType = new wxChoice(parent, CNamesPageData::CTRL_NAME_TYPE);
    m_pType->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnNameChanged(); });
    grid->Add(m_pType, 1, wxEXPAND);
    // An empty cell in the third column puts the check box under the right-hand fields.
    grid->AddSpacer(0);
    m_pActual = new wxCheckBox(parent, 1385, PersonText(TextId::Current));
    m_pActual->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnNameChanged(); });
    grid->Add(m_pActual, 0, wxALIGN_CENTER_VERTICAL);
    label(TextId::Prefix);
    m_pPrefix = combo(1047);
    label(TextId::GivenNamesLabel);
    m_pGiven = edit(CNamesPageData::CTRL_GIVEN_NAMES);
    label(TextId::SurnamePrefix);
    m_pSurnamePrefix = combo(1046);
    label(TextId::NameLabel);
    m_pSurname = edit(1007);
    label(TextId::Suffix);
    m_pSuffix = combo(1022);
    label(TextId::Patronymic);
    m_pFatherName = edit(1011);
    label(TextId::CallName);
    m_pCallName = edit(1375);
    label(TextId::Nickname);
    m_pNickname = edit(1043);
    label(TextId::PersonAliasLabel);
    m_pAlias = edit(1056);
    label(TextId::NameValidFrom);
    auto* validity = new wxBoxSizer(wxHORIZONTAL);
    // Read-only, so the date changes only through the calendar. For that reason ReadNameFields
    // does not read this control.
    m_pValidity = new wxTextCtrl(parent, CNamesPageData::CTRL_VALIDITY_DATE, wxString(), wxDefaultPosition,
                                 wxDefaultSize, wxTE_READONLY);
    AddDateField(m_pValidity);
    validity->Add(m_pValidity, 1, wxRIGHT, gap);
    auto* calendar = AttachmentButton(parent, 1168, 0, 196, TextId::CalendarTip);
    calendar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnValidityCalendar(); });
    m_pValidity->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        CallAfter([this] { OnValidityCalendar(); });
    });
    validity->Add(calendar, 0, wxRIGHT, gap);
    m_pValidityTime = MakeTimeField(parent, CNamesPageData::CTRL_VALIDITY_TIME);
    // Compared with the stored time first, so a text event without a real change does not mark the
    // name as edited.
    m_pValidityTime->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!IsLoading() &&
            DiffersIgnoringCase(m_data.m_fields.validityTime, m_pValidityTime->GetValue().ToStdWstring()))
            OnNameChanged();
    });
    validity->Add(m_pValidityTime, 0);
    grid->Add(validity, 1, wxEXPAND);
    sizer->Add(grid, 0, wxEXPAND | wxALL, gap);
    // The fields stand in two columns: Tab goes down the left one (the type and the smaller
    // parts of a name), then down the right one, so that the given names lead to the surname.
    wxWindow* const tabOrder[] = {m_pType,     m_pPrefix,   m_pSurnamePrefix, m_pSuffix,      m_pCallName,
                                  m_pAlias,    m_pActual,   m_pGiven,         m_pSurname,     m_pFatherName,
                                  m_pNickname, m_pValidity, calendar,         m_pValidityTime};
    // The first window stays where it is and each of the other 13 is placed behind its
    // predecessor. This works only among siblings, so all of them need the same parent.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        tabOrder[i]->MoveAfterInTabOrder(tabOrder[i - 1]);
}

// Copies the controls into m_data.m_fields, except for the validity date, which the calendar
// stores directly.
void CPagePersonData::ReadNameFields() {
    CNamesPageData::NameFields& fields = m_data.m_fields;
    const int type = m_pType->GetSelection();
    // No selection is -1, and it becomes type 0, as does any position outside m_types.
    fields.typeID = type >= 0 && type < static_cast<int>(m_types.size())
                        ? m_types[static_cast<std::size_t>(type)].first
                        : 0;
    fields.actual = m_pActual->IsChecked();
    fields.prefix = m_pPrefix->GetValue().ToStdWstring();
    fields.givenNames = m_pGiven->GetValue().ToStdWstring();
    fields.surnamePrefix = m_pSurnamePrefix->GetValue().ToStdWstring();
    fields.surname = m_pSurname->GetValue().ToStdWstring();
    fields.suffix = m_pSuffix->GetValue().ToStdWstring();
    fields.fatherName = m_pFatherName->GetValue().ToStdWstring();
    fields.callName = m_pCallName->GetValue().ToStdWstring();
    fields.nickname = m_pNickname->GetValue().ToStdWstring();
    fields.alias = m_pAlias->GetValue().ToStdWstring();
    fields.validityTime = m_pValidityTime->GetValue().ToStdWstring();
}

// Runs on every keystroke, so it updates only the buttons. Rewriting the fields here would disturb
// the caret while the user types.
void CPagePersonData::OnNameChanged() {
    if (IsLoading())
        return;
    ReadNameFields();
    m_data.OnNameEdited();
    UpdateButtons();
}

void CPagePersonData::ShowValues() {
    // m_types also marks whether the choices have been loaded, so they are normally filled only on
    // the first showing.
    if (m_types.empty()) {
        m_types = m_data.GetNameTypes();
        for (const auto& type : m_types)
            m_pType->Append(wxString(type.second));
        const std::pair<wxComboBox*, int> parts[3] = {{m_pPrefix, NAME_PART_PREFIX},
                                                      {m_pSurnamePrefix, NAME_PART_SURNAME_PREFIX},
                                                      {m_pSuffix, NAME_PART_SUFFIX}};
        for (const auto& [combo, kind] : parts) {
            // An empty entry lets the user clear this part of the name from the list.
            combo->Append(wxString());
            for (const std::wstring& part : m_data.GetNameParts(kind))
                combo->Append(wxString(part));
        }
    }
    ShowRows();
    ShowNameFields();
    // The index is used unchecked and must be 0, 1 or 2.
    m_pGender[m_data.GetGenderIndex()]->SetValue(true);
    ShowEventGroup(m_birth, m_data.Birth());
    ShowEventGroup(m_death, m_data.Death());
    m_pDeceased->SetValue(m_data.IsDeceased());
    // The death controls follow the deceased flag. The casts give the braced list one common type,
    // which the loop needs.
    for (wxWindow* control : {static_cast<wxWindow*>(m_death.date), static_cast<wxWindow*>(m_death.calendar),
                              static_cast<wxWindow*>(m_death.time), static_cast<wxWindow*>(m_death.place)})
        control->Enable(m_data.IsDeceased());
    const int counts[3] = {m_data.CountPersonNotes(), m_data.CountPersonSources(), m_data.CountPersonMedia()};
    const int captions[3] = {TextId::NotesCaption, TextId::SourcesCaption, TextId::MediaCountCaption};
    for (int i = 0; i < 3; ++i)
        m_pAttachments[i]->SetLabel(wxString(FormatTextWithCount(captions[i], counts[i])));
    m_pAttachments[1]->SetToolTip(wxString(m_data.PersonSourcesTip()));
    Layout();
}

// Rebuilds the rows from the model and then restores its selection. A selection event raised by
// that last step has no effect, because OnRowClicked ignores the row already selected.
void CPagePersonData::ShowRows() {
    m_pList->DeleteAllItems();
    for (int row = 0; row < m_data.GetRowCount(); ++row) {
        const CPersonNames& name = *m_data.GetRow(row);
        m_pList->InsertItem(row, wxString(CNamesPageData::RowText(name, 0)));
        for (int column = 1; column < CNamesPageData::COL_COUNT; ++column)
            m_pList->SetItem(row, column, wxString(CNamesPageData::RowText(name, column)));
    }
    SelectListRow(m_pList, m_data.GetSelectedRow());
}

void CPagePersonData::ShowNameFields() {
    // The previous flag is kept and put back, since this method runs both inside ShowValues and on
    // its own from OnValidityCalendar. Simply clearing it at the end would let later steps of
    // ShowValues pass as user edits.
    const bool loading = IsLoading();
    SetLoading(true);
    const CNamesPageData::NameFields& fields = m_data.m_fields;
    // Finds the position for the stored type. With types 4 and 9 in the list, type 9 gives
    // position 1; an unknown type leaves the choice without a selection.
    int type = wxNOT_FOUND;
    for (std::size_t i = 0; i < m_types.size(); ++i)
        if (m_types[i].first == fields.typeID)
            type = static_cast<int>(i);
    m_pType->SetSelection(type);
    m_pActual->SetValue(fields.actual);
    m_pPrefix->ChangeValue(wxString(fields.prefix));
    m_pGiven->ChangeValue(wxString(fields.givenNames));
    m_pSurnamePrefix->ChangeValue(wxString(fields.surnamePrefix));
    m_pSurname->ChangeValue(wxString(fields.surname));
    m_pSuffix->ChangeValue(wxString(fields.suffix));
    m_pFatherName->ChangeValue(wxString(fields.fatherName));
    m_pCallName->ChangeValue(wxString(fields.callName));
    m_pNickname->ChangeValue(wxString(fields.nickname));
    m_pAlias->ChangeValue(wxString(fields.alias));
    m_pValidity->ChangeValue(wxString(fields.validity));
    m_pValidityTime->SetMaskedValue(wxString(fields.validityTime));
    SetLoading(loading);
    UpdateButtons();
}

void CPagePersonData::UpdateButtons() {
    m_pAdd->Enable(m_data.CanAdd());
    m_pUpdate->Enable(m_data.CanUpdate());
    m_pDelete->Enable(m_data.CanDelete());
}

// The fields are read first so that AddName sees the current contents. If it refuses, the focus
// moves to the control it reports, and the refresh follows either way.
void CPagePersonData::OnAdd() {
    ReadNameFields();
    if (!m_data.AddName())
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPagePersonData::OnUpdate() {
    ReadNameFields();
    if (!m_data.UpdateName())
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

// Nothing is redrawn when the model deletes nothing.
void CPagePersonData::OnDelete() {
    if (m_data.DeleteName())
        RefreshFields();
}

// When the model refuses to leave the current name, the refresh moves the highlight back to it.
void CPagePersonData::OnRowClicked(int row) {
    if (IsLoading() || row == m_data.GetSelectedRow())
        return;
    if (!m_data.SelectRow(row))
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPagePersonData::OnColumnClicked(int column) {
    // A click beside the last column reports -1, and such a value must not reach SortRows.
    if (column < 0 || column >= CNamesPageData::COL_COUNT)
        return;
    // The first click on a column sorts it ascending, the next one descending.
    m_bSortAscending = column == m_nSortColumn ? !m_bSortAscending : true;
    // Stored only after the comparison above; set earlier, each click would look like a repeat.
    // Starting from -1, clicks on columns 2, 2 and 0 sort ascending, descending and ascending.
    m_nSortColumn = column;
    m_data.SortRows(column, m_bSortAscending);
    m_pList->ShowSortIndicator(column, m_bSortAscending);
    RefreshFields();
}

// Birth and death share PickDate, and the callback decides which date receives the chosen phrase.
void CPagePersonData::OnBirthCalendar() {
    PickDate(m_data.Birth(), [this](const std::wstring& phrase) { return m_data.TakeBirthDate(phrase); });
}

void CPagePersonData::OnDeathCalendar() {
    PickDate(m_data.Death(), [this](const std::wstring& phrase) { return m_data.TakeDeathDate(phrase); });
}

void CPagePersonData::OnValidityCalendar() {
    // Typed text must reach m_fields before the dialog, because ShowNameFields writes all the name
    // fields back from there afterwards.
    ReadNameFields();
    const std::wstring phrase = EditDateWithCalendar(m_data.m_fields.validity, CALENDAR_FORMATS_ALL);
    m_data.TakeValidityDate(phrase);
    ShowNameFields();
}

// Expects 0, 1 or 2 as an unchecked index. Nothing is updated unless RunAttachments returns true.
void CPagePersonData::RunPersonAttachments(int which) {
    CPerson& person = Sheet().GetPerson();
    const EAttachmentKind kinds[3] = {EAttachmentKind::Notes, EAttachmentKind::Sources,
                                      EAttachmentKind::Media};
    const int titles[3] = {TextId::PersonNotesTitle, TextId::PersonSourcesTitle, TextId::PersonMediaTitle};
    if (!RunAttachments(kinds[which], OBJECT_PERSON, person.m_nID, titles[which], Sheet().GetPersonName()))
        return;
    m_data.OnAttachmentsChanged();
    if (kinds[which] == EAttachmentKind::Media) {
        // The header shows the person's actual picture as the media dialog left it.
        std::wstring path;
        // The cast is not checked at run time, so m_pMedia must be null or point to a CMultimedia.
        // Without media or an actual picture the path stays empty and is passed on that way.
        if (auto* media = static_cast<CMultimedia*>(person.m_pMedia))
            if (CMedia* picture = media->GetPersonActualMedia(person.m_nID, MEDIA_KIND_PICTURE))
                path = picture->GetLink();
        Sheet().SetPicturePath(path);
    }
    RefreshFields();
}
