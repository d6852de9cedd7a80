#include "dialogs/attachments/CDialogWitnesses.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "model/dates/DateTexts.h"
#include "model/dates/ICalendarDialog.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Pictures.h"
#include "views/common/ViewPictures.h"

#include <algorithm>
#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CDialogWitnesses::CDialogWitnesses(wxWindow* parent) : wxDialog(parent, wxID_ANY, AttachmentText(1040)) {
    SetBackgroundColour(AttachmentDialogColour());
}

void CDialogWitnesses::SetData(const std::wstring& name, const std::wstring& object, int objectType,
                               int objectID, IFamilyGroup::ObjectArray* witnesses, CFamily* family,
                               CPerson* person, const std::wstring& eventDate, bool hideGodparent) {
    m_data.SetData(name, object, objectType, objectID, witnesses, family, person, eventDate, hideGodparent);
    Build();
    FillList();
    ShowFields();
}

wxTextCtrl* CDialogWitnesses::GetField(int id) const {
    switch (id) {
    case IDC_GIVEN_NAMES:
        return m_pFirstNames;
    case IDC_SURNAME:
        return m_pLastNames;
    case IDC_ALIAS:
        return m_pAlias;
    case IDC_DATE:
        return m_pDate;
    case IDC_AGE:
        return m_pAge;
    case IDC_PLACE:
        return m_pPlace;
    default:
        return nullptr;
    }
}

wxButton* CDialogWitnesses::GetButton(int id) const {
    switch (id) {
    case IDC_ADD:
        return m_pAdd;
    case IDC_UPDATE:
        return m_pUpdate;
    case IDC_DELETE:
        return m_pDelete;
    default:
        return nullptr;
    }
}

void CDialogWitnesses::Build() {
    const int gap = FromDIP(8);
    auto* header = new CAttachmentHeader(this, 239, m_data.m_strName, m_data.m_strObject);

    m_pAction = new wxChoice(this, IDC_ACTION);
    FillActions();
    m_pAction->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // The placeholder comes first while it is shown.
        const bool placeholder = m_pAction->GetCount() == (CWitnessesDialogData::CanLink() ? 3u : 2u);
        OnAction(m_pAction->GetSelection() - (placeholder ? 1 : 0));
    });

    m_pList = new wxListCtrl(this, IDC_LIST, wxDefaultPosition, FromDIP(wxSize(520, 130)),
                             wxLC_REPORT | wxLC_SINGLE_SEL);
    m_pList->AssignImageList(CreateGenderImageList(), wxIMAGE_LIST_SMALL);
    // Eighths of the width: 1 for the number, 3 for the name, 2 each for date and place; the
    // number column is widened to show its heading, the name column gives the room.
    const int width = FromDIP(520) - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    const int unit = width / 8;
    const wxString codeHeading = AttachmentText(1645);
    const int codeWidth = std::max(unit, m_pList->GetTextExtent(codeHeading).x + FromDIP(20));
    m_pList->AppendColumn(codeHeading, wxLIST_FORMAT_CENTRE, codeWidth);
    m_pList->AppendColumn(AttachmentText(1102), wxLIST_FORMAT_LEFT, 3 * unit - (codeWidth - unit));
    m_pList->AppendColumn(AttachmentText(1122), wxLIST_FORMAT_LEFT, 2 * unit);
    m_pList->AppendColumn(AttachmentText(1123), wxLIST_FORMAT_LEFT, 2 * unit);
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        if (!m_bFilling)
            OnRowClicked(static_cast<int>(event.GetIndex()));
    });
    m_pList->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClicked(event.GetColumn()); });
    // The dialog moves the current row itself, so that a pending edit is settled before the row
    // changes and Left and Right move like Up and Down.
    m_pList->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.HasAnyModifiers() || !OnListKey(event.GetKeyCode()))
            event.Skip();
    });
    m_pList->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK,
                  [this](wxListEvent& event) { ShowContextMenu(event.GetIndex()); });
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnRemoveLink(); }, ID_REMOVE_LINK);

    m_pAdd = AttachmentButton(this, IDC_ADD, 1410, 197, 1561);
    m_pUpdate = AttachmentButton(this, IDC_UPDATE, 1411, 233, 1562);
    m_pDelete = AttachmentButton(this, IDC_DELETE, 1412, 198, 1563);
    m_pAdd->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); });
    m_pUpdate->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUpdate(); });
    m_pDelete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); });

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* box = group->GetStaticBox();
    auto field = [&](int id, std::wstring* member, long style = 0) {
        auto* edit = new wxTextCtrl(box, id, wxString(), wxDefaultPosition, wxDefaultSize, style);
        edit->Bind(wxEVT_TEXT, [this, edit, member](wxCommandEvent&) {
            if (m_bFilling)
                return;
            const std::wstring before = *member;
            *member = edit->GetValue().ToStdWstring();
            m_data.OnFieldEdited(before, *member);
            m_pAge->ChangeValue(m_data.m_strAge);
            UpdateButtons();
        });
        return edit;
    };
    m_pFirstNames = field(IDC_GIVEN_NAMES, &m_data.m_strFirstNames);
    m_pLastNames = field(IDC_SURNAME, &m_data.m_strLastNames);
    m_pAlias = field(IDC_ALIAS, &m_data.m_strAlias);
    m_pDate = field(IDC_DATE, &m_data.m_strDate, wxTE_READONLY);
    m_pDate->SetToolTip(GetDateInputHint());
    m_pDate->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        if (m_pDate->IsEnabled())
            CallAfter([this]() { OnCalendar(); });
    });
    m_pAge = new wxTextCtrl(box, IDC_AGE, wxString(), wxDefaultPosition, FromDIP(wxSize(50, -1)), wxTE_RIGHT);
    m_pAge->Disable();
    m_pPlace = field(IDC_PLACE, &m_data.m_strResidence);
    m_pPlace->SetToolTip(AttachmentText(1062));
    m_pCalendar = AttachmentButton(box, IDC_CALENDAR, 1122, 196, 1066);
    m_pCalendar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalendar(); });
    m_pGodparent = new wxCheckBox(box, IDC_GODPARENT, AttachmentText(1456));
    m_pGodparent->Show(!m_data.m_bHideGodparent);
    m_pGodparent->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_data.m_bGodparent = m_pGodparent->GetValue() ? 1 : 0;
        m_data.OnGenderOrGodparentClicked();
        UpdateButtons();
    });
    auto* genders = new wxStaticBoxSizer(wxHORIZONTAL, box, AttachmentText(32104));
    for (int index = 0; index < 3; ++index) {
        m_pGender[index] =
            new wxRadioButton(genders->GetStaticBox(), IDC_MALE + index, AttachmentText(1108 + index),
                              wxDefaultPosition, wxDefaultSize, index == 0 ? wxRB_GROUP : 0);
        m_pGender[index]->Bind(wxEVT_RADIOBUTTON, [this, index](wxCommandEvent&) {
            m_data.m_nGender = index;
            m_data.OnGenderOrGodparentClicked();
            UpdateButtons();
        });
        genders->Add(m_pGender[index], 0, wxALL, FromDIP(4));
    }

    auto* grid = new wxFlexGridSizer(2, FromDIP(6), gap);
    grid->AddGrowableCol(1, 1);
    auto row = [&](int textId, wxWindow* window, wxSizer* sizer) {
        grid->Add(new wxStaticText(box, wxID_ANY, textId ? AttachmentText(textId) : wxString()), 0,
                  wxALIGN_CENTER_VERTICAL);
        if (window)
            grid->Add(window, 1, wxEXPAND);
        else
            grid->Add(sizer, 1, wxEXPAND);
    };
    row(1102, m_pFirstNames, nullptr);
    row(1101, m_pLastNames, nullptr);
    row(32103, m_pAlias, nullptr);
    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    dateRow->Add(m_pDate, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    dateRow->Add(m_pCalendar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    dateRow->Add(new wxStaticText(box, wxID_ANY, AttachmentText(1073)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                 FromDIP(6));
    dateRow->Add(m_pAge, 0, wxALIGN_CENTER_VERTICAL);
    row(1143, nullptr, dateRow);
    row(1142, m_pPlace, nullptr);
    group->Add(grid, 0, wxEXPAND | wxALL, FromDIP(6));
    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    lower->Add(genders, 0, wxRIGHT, gap);
    lower->Add(m_pGodparent, 0, wxALIGN_CENTER_VERTICAL);
    group->Add(lower, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(6));

    auto* ok = new wxButton(this, wxID_OK, AttachmentText(900));
    auto* cancel = new wxButton(this, wxID_CANCEL, AttachmentText(901));
    ok->SetDefault();
    ok->Bind(wxEVT_BUTTON, &CDialogWitnesses::OnOK, this);

    auto* listButtons = new wxBoxSizer(wxVERTICAL);
    listButtons->Add(m_pAdd, 0, wxEXPAND | wxBOTTOM, FromDIP(4));
    listButtons->Add(m_pUpdate, 0, wxEXPAND | wxBOTTOM, FromDIP(4));
    listButtons->Add(m_pDelete, 0, wxEXPAND);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    listRow->Add(m_pList, 1, wxEXPAND | wxRIGHT, gap);
    listRow->Add(listButtons, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(ok, 0, wxRIGHT, gap);
    buttons->Add(cancel);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(header, 0, wxEXPAND);
    column->Add(m_pAction, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    column->Add(listRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    column->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    column->Add(buttons, 0, wxEXPAND | wxALL, gap);
    SetSizerAndFit(column);
}

void CDialogWitnesses::FillActions() {
    m_bFilling = true;
    m_pAction->Clear();
    m_pAction->Append(AttachmentText(1425));
    m_pAction->Append(AttachmentText(1041));
    if (CWitnessesDialogData::CanLink())
        m_pAction->Append(AttachmentText(1042));
    m_pAction->SetSelection(0);
    m_bFilling = false;
}

void CDialogWitnesses::FillList() {
    m_bFilling = true;
    m_pList->DeleteAllItems();
    for (int row = 0; row < m_data.GetRowCount(); ++row) {
        m_pList->InsertItem(row, m_data.GetRowText(row, CWitnessesDialogData::COLUMN_CODE),
                            m_data.GetRowImage(row));
        for (int column = 1; column < 4; ++column)
            m_pList->SetItem(row, column, m_data.GetRowText(row, column));
    }
    m_bFilling = false;
    SelectRow(m_data.m_nCurrent);
}

void CDialogWitnesses::SelectRow(int row) {
    m_bFilling = true;
    SelectListRow(m_pList, row);
    m_bFilling = false;
}

void CDialogWitnesses::ShowFields() {
    m_bFilling = true;
    m_pFirstNames->ChangeValue(m_data.m_strFirstNames);
    m_pLastNames->ChangeValue(m_data.m_strLastNames);
    m_pAlias->ChangeValue(m_data.m_strAlias);
    m_pDate->ChangeValue(m_data.m_strDate);
    m_pAge->ChangeValue(m_data.m_strAge);
    m_pPlace->ChangeValue(m_data.m_strResidence);
    m_pGodparent->SetValue(m_data.m_bGodparent != 0);
    if (m_data.m_nGender >= 0 && m_data.m_nGender < 3)
        m_pGender[m_data.m_nGender]->SetValue(true);
    m_bFilling = false;
    UpdateButtons();
}

void CDialogWitnesses::UpdateButtons() {
    m_pAdd->Enable(m_data.CanAdd());
    m_pUpdate->Enable(m_data.CanUpdate());
    m_pDelete->Enable(m_data.CanDelete());
    const bool editable = m_data.m_nCurrent >= 0 ? m_data.IsCurrentEditable() : m_data.m_bFieldsEnabled;
    for (wxWindow* window : {static_cast<wxWindow*>(m_pFirstNames), static_cast<wxWindow*>(m_pLastNames),
                             static_cast<wxWindow*>(m_pAlias), static_cast<wxWindow*>(m_pDate),
                             static_cast<wxWindow*>(m_pPlace), static_cast<wxWindow*>(m_pCalendar)})
        window->Enable(editable);
    for (wxRadioButton* button : m_pGender)
        button->Enable(editable);
}

void CDialogWitnesses::FocusBadField() {
    if (m_data.m_nFocusField == CWitnessesDialogData::FIELD_DATE)
        m_pDate->SetFocus();
    else if (m_data.m_nFocusField == CWitnessesDialogData::FIELD_GIVEN_NAMES)
        m_pFirstNames->SetFocus();
}

void CDialogWitnesses::OnAction(int action) {
    if (action == 0) {
        m_data.ActionNew();
        SelectRow(-1);
        ShowFields();
        m_pFirstNames->SetFocus();
    } else if (action == 1) {
        if (m_data.ActionLink()) {
            FillList();
            ShowFields();
        }
    }
    FillActions();
    UpdateButtons();
}

void CDialogWitnesses::OnAdd() {
    if (!m_data.Add()) {
        FocusBadField();
        return;
    }
    FillList();
    ShowFields();
    FillActions();
}

void CDialogWitnesses::OnUpdate() {
    if (!m_data.Update()) {
        FocusBadField();
        return;
    }
    FillList();
    ShowFields();
    FillActions();
}

void CDialogWitnesses::OnDelete() {
    m_data.DeleteSelected();
    FillList();
    ShowFields();
    FillActions();
}

void CDialogWitnesses::OnRowClicked(int row) {
    if (!m_data.ClickRow(row)) {
        SelectRow(m_data.m_nCurrent);
        FocusBadField();
        return;
    }
    SelectRow(m_data.m_nCurrent);
    ShowFields();
}

bool CDialogWitnesses::OnListKey(int keyCode) {
    using Key = CWitnessesDialogData::EListKey;
    Key key = Key::KEY_OTHER;
    switch (keyCode) {
    case WXK_DELETE:
    case WXK_BACK:
        OnRemoveLink();
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        OnRowClicked(static_cast<int>(m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
        return true;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        key = Key::KEY_PAGE_UP;
        break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        key = Key::KEY_PAGE_DOWN;
        break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        key = Key::KEY_HOME;
        break;
    case WXK_END:
    case WXK_NUMPAD_END:
        key = Key::KEY_END;
        break;
    case WXK_LEFT:
    case WXK_UP:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_UP:
        key = Key::KEY_PREVIOUS;
        break;
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_DOWN:
        key = Key::KEY_NEXT;
        break;
    default:
        return false;
    }
    if (!m_data.OnListKey(key, std::max(m_pList->GetCountPerPage(), 1))) {
        SelectRow(m_data.m_nCurrent);
        FocusBadField();
        return true;
    }
    SelectRow(m_data.m_nCurrent);
    ShowFields();
    return true;
}

wxMenu* CDialogWitnesses::CreateContextMenu() const {
    auto* menu = new wxMenu();
    auto* at = new wxMenu();
    at->Append(ID_WITNESS_AT, m_data.ContextEventLine());
    menu->AppendSubMenu(at, AttachmentText(1078));
    menu->AppendSeparator();
    menu->Append(ID_REMOVE_LINK, AttachmentText(1079));
    return menu;
}

void CDialogWitnesses::ShowContextMenu(long row) {
    if (row < 0)
        return;
    // The menu opens under the clicked row; the current row stays what it was.
    wxRect rect;
    m_pList->GetItemRect(row, rect);
    const wxPoint at =
        ScreenToClient(m_pList->ClientToScreen(wxPoint(rect.GetLeft() + 2, rect.GetBottom() + 1)));
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    PopupMenu(menu.get(), at);
}

void CDialogWitnesses::OnRemoveLink() {
    if (!m_data.RemoveCurrent())
        return;
    FillList();
    ShowFields();
}

void CDialogWitnesses::OnColumnClicked(int column) {
    m_bSortReverse = column == m_nSortColumn ? !m_bSortReverse : false;
    m_nSortColumn = column;
    m_data.Sort(column, m_bSortReverse);
    FillList();
}

void CDialogWitnesses::OnCalendar() {
    if (m_data.OnDateChosen(EditDateWithCalendar(m_data.m_strDate, 0))) {
        m_bFilling = true;
        m_pDate->ChangeValue(m_data.m_strDate);
        m_pAge->ChangeValue(m_data.m_strAge);
        m_bFilling = false;
        UpdateButtons();
    }
}

void CDialogWitnesses::OnOK(wxCommandEvent&) {
    if (!m_data.OnOK()) {
        FocusBadField();
        return;
    }
    EndModal(wxID_OK);
}
