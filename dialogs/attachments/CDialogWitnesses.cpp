/*
 * Keeps a list of witnesses and a form for the current one in step with m_data, which holds the
 * records and makes the decisions. SetData builds the controls, then fills the list and the form.
 * Each change in the form is written to m_data at once, so adding, updating and closing work
 * without reading the controls first. After a command that changes the records, FillList and
 * ShowFields copy the new state back, with m_bFilling set so that the handlers ignore it.
 */
#include "dialogs/attachments/CDialogWitnesses.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "model/dates/DateTexts.h"
#include "model/dates/ICalendarDialog.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"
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

CDialogWitnesses::CDialogWitnesses(wxWindow* parent)
    : CAttachmentDialog(parent, AttachmentText(TextId::Witnesses)) {}

CDialogWitnesses::~CDialogWitnesses() = default;

void CDialogWitnesses::SetData(const std::wstring& name, const std::wstring& object, int objectType,
                               int objectID, IFamilyGroup::ObjectArray* witnesses, CFamily* family,
                               CPerson* person, const std::wstring& eventDate, bool hideGodparent) {
    // Must come before Build, which takes the header names and the visibility of the godparent box
    // from m_data.
    m_data.SetData(name, object, objectType, objectID, witnesses, family, person, eventDate, hideGodparent);
    Build();
    FillList();
    ShowFields();
}

wxTextCtrl* CDialogWitnesses::GetField(int id) const {
    // The age box belongs to this dialog and not to the shared form, so it is looked up
    // separately.
    if (id == IDC_AGE)
        return m_pAge;
    return m_pForm ? m_pForm->Field(id) : nullptr;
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
    // AssignImageList hands the image list over to the control, which deletes it.
    m_pList->AssignImageList(CreateGenderImageList(), wxIMAGE_LIST_SMALL);
    // Eighths of the width: 1 for the number, 3 for the name, 2 each for date and place; the
    // number column is widened to show its heading, the name column gives the room.
    const int width = FromDIP(520) - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    const int unit = width / 8;
    const wxString codeHeading = AttachmentText(TextId::SosaColumn);
    // Example: with a width of 503, unit is 62. A heading 70 wide needs 90 with its margin of 20,
    // so the name column gives up 28 and gets 158. With 124 each for date and place the sum is
    // still 496, or 8 units.
    const int codeWidth = std::max(unit, m_pList->GetTextExtent(codeHeading).x + FromDIP(20));
    m_pList->AppendColumn(codeHeading, wxLIST_FORMAT_CENTRE, codeWidth);
    m_pList->AppendColumn(AttachmentText(TextId::GivenNamesLabel), wxLIST_FORMAT_LEFT,
                          3 * unit - (codeWidth - unit));
    m_pList->AppendColumn(AttachmentText(TextId::Date), wxLIST_FORMAT_LEFT, 2 * unit);
    m_pList->AppendColumn(AttachmentText(TextId::Place), wxLIST_FORMAT_LEFT, 2 * unit);
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        if (!m_bFilling)
            OnRowClicked(static_cast<int>(event.GetIndex()));
    });
    m_pList->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClicked(event.GetColumn()); });
    // The dialog moves the current row itself, so that a pending edit is settled before the row
    // changes and Left and Right move like Up and Down.
    m_pList->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        // A key that is not skipped never reaches the native list, which would otherwise move the
        // selection a second time. Keys with a modifier, and those OnListKey does not handle, go
        // on to the control.
        if (event.HasAnyModifiers() || !OnListKey(event.GetKeyCode()))
            event.Skip();
    });
    m_pList->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK,
                  [this](wxListEvent& event) { ShowContextMenu(event.GetIndex()); });
    // Bound on the dialog because ShowContextMenu opens the menu through the dialog's own
    // PopupMenu, and the command is sent to that window.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnRemoveLink(); }, ID_REMOVE_LINK);

    wxSizer* listRow =
        MakeListRow(m_pList, TextId::AddWitnessTip, TextId::UpdateWitnessTip, TextId::DeleteWitnessTip);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* box = group->GetStaticBox();
    auto field = [this, box](int id, long style) {
        std::wstring* text = WitnessFormText(m_data, id);
        auto* edit = new wxTextCtrl(box, id, wxString(), wxDefaultPosition, wxDefaultSize, style);
        edit->Bind(wxEVT_TEXT, [this, edit, text](wxCommandEvent&) {
            if (m_bFilling)
                return;
            // OnFieldEdited compares the old text with the new, so the old one is saved before the
            // string in m_data is replaced. The age is copied to its box afterwards, as it stands
            // once the edit has been handled.
            const std::wstring before = *text;
            *text = edit->GetValue().ToStdWstring();
            m_data.OnFieldEdited(before, *text);
            m_pAge->ChangeValue(m_data.m_strAge);
            UpdateButtons();
        });
        return edit;
    };
    m_pForm = std::make_unique<WitnessForm>(
        box, field, [this]() { OnCalendar(); },
        [this](int index) {
            m_data.m_nGender = index;
            m_data.OnGenderOrGodparentClicked();
            UpdateButtons();
        },
        FromDIP(4));
    m_pAge = new wxTextCtrl(box, IDC_AGE, wxString(), wxDefaultPosition, FromDIP(wxSize(50, -1)), wxTE_RIGHT);
    // The age is display only: the box is disabled and has no handler that would write its text
    // back.
    m_pAge->Disable();
    m_pForm->dateRow->AddSpacer(gap);
    m_pForm->dateRow->Add(new wxStaticText(box, wxID_ANY, AttachmentText(TextId::Age)), 0,
                          wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    m_pForm->dateRow->Add(m_pAge, 0, wxALIGN_CENTER_VERTICAL);
    m_pGodparent = new wxCheckBox(box, IDC_GODPARENT, AttachmentText(TextId::Godparents));
    // The box is hidden rather than left out, so ShowFields can set it without testing for null.
    m_pGodparent->Show(!m_data.m_bHideGodparent);
    m_pGodparent->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_data.m_bGodparent = m_pGodparent->GetValue() ? 1 : 0;
        m_data.OnGenderOrGodparentClicked();
        UpdateButtons();
    });
    // Tab moves through the form as before: the godparent box comes before the genders.
    m_pGodparent->MoveBeforeInTabOrder(m_pForm->genderBox->GetStaticBox());

    group->Add(m_pForm->grid, 0, wxEXPAND | wxALL, FromDIP(6));
    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    lower->Add(m_pForm->genderBox, 0, wxRIGHT, gap);
    lower->Add(m_pGodparent, 0, wxALIGN_CENTER_VERTICAL);
    group->Add(lower, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(6));

    Arrange({header, m_pAction, listRow, group, MakeBottomRow({})});
}

// Rebuilds the choice and returns it to the placeholder, so it acts as a list of commands and does
// not keep the last one selected. Linking is offered only if CanLink allows it at that moment.
void CDialogWitnesses::FillActions() {
    m_bFilling = true;
    m_pAction->Clear();
    m_pAction->Append(AttachmentText(TextId::WitnessActionChoose));
    m_pAction->Append(AttachmentText(TextId::WitnessActionNew));
    if (CWitnessesDialogData::CanLink())
        m_pAction->Append(AttachmentText(TextId::WitnessActionLink));
    m_pAction->SetSelection(0);
    m_bFilling = false;
}

void CDialogWitnesses::FillList() {
    m_bFilling = true;
    m_pList->DeleteAllItems();
    for (int row = 0; row < m_data.GetRowCount(); ++row) {
        // InsertItem creates the row with the text of column 0 and the picture; the loop then
        // fills columns 1 to 3. The limit of 4 must match the columns appended in Build.
        m_pList->InsertItem(row, m_data.GetRowText(row, CWitnessesDialogData::COLUMN_CODE),
                            m_data.GetRowImage(row));
        for (int column = 1; column < 4; ++column)
            m_pList->SetItem(row, column, m_data.GetRowText(row, column));
    }
    m_bFilling = false;
    SelectRow(m_pList, m_data.m_nCurrent);
}

// Writes the current values of m_data into the form. The buttons come last because the fields are
// enabled or disabled there according to the same state.
void CDialogWitnesses::ShowFields() {
    m_bFilling = true;
    m_pForm->firstNames->ChangeValue(m_data.m_strFirstNames);
    m_pForm->lastNames->ChangeValue(m_data.m_strLastNames);
    m_pForm->alias->ChangeValue(m_data.m_strAlias);
    m_pForm->date->ChangeValue(m_data.m_strDate);
    m_pAge->ChangeValue(m_data.m_strAge);
    m_pForm->place->ChangeValue(m_data.m_strResidence);
    m_pGodparent->SetValue(m_data.m_bGodparent != 0);
    m_pForm->SetGender(m_data.m_nGender);
    m_bFilling = false;
    UpdateButtons();
}

void CDialogWitnesses::UpdateButtons() {
    m_pAdd->Enable(m_data.CanAdd());
    m_pUpdate->Enable(m_data.CanUpdate());
    m_pDelete->Enable(m_data.CanDelete());
    // With a current row, the record itself decides whether the form can be edited. With none
    // (m_nCurrent below 0) m_bFieldsEnabled decides, which is how the form can be open for a
    // witness not yet in the list.
    const bool editable = m_data.m_nCurrent >= 0 ? m_data.IsCurrentEditable() : m_data.m_bFieldsEnabled;
    // The casts give the braced list a single element type; pointers to different control classes
    // could not be deduced together.
    for (wxWindow* window :
         {static_cast<wxWindow*>(m_pForm->firstNames), static_cast<wxWindow*>(m_pForm->lastNames),
          static_cast<wxWindow*>(m_pForm->alias), static_cast<wxWindow*>(m_pForm->date),
          static_cast<wxWindow*>(m_pForm->place), static_cast<wxWindow*>(m_pForm->calendar)})
        window->Enable(editable);
    for (wxRadioButton* button : m_pForm->genders)
        button->Enable(editable);
}

void CDialogWitnesses::FocusBadField() {
    if (m_data.m_nFocusField == CWitnessesDialogData::FIELD_DATE)
        m_pForm->date->SetFocus();
    else if (m_data.m_nFocusField == CWitnessesDialogData::FIELD_GIVEN_NAMES)
        m_pForm->firstNames->SetFocus();
}

// Takes 0 for new and 1 for link. Any other value, such as the -1 of the placeholder, only resets
// the choice and the buttons.
void CDialogWitnesses::OnAction(int action) {
    if (action == 0) {
        m_data.ActionNew();
        SelectRow(m_pList, -1);
        ShowFields();
        // The focus comes after ShowFields, which enables the fields through UpdateButtons; a
        // disabled control cannot take it.
        m_pForm->firstNames->SetFocus();
    } else if (action == 1) {
        // If no link was made, the list and the form keep what they show.
        if (m_data.ActionLink()) {
            FillList();
            ShowFields();
        }
    }
    FillActions();
    UpdateButtons();
}

// The typed values are already in m_data. If it refuses them, the focus goes to the field it named
// and the controls stay as they are; otherwise the list, the form and the action choice are all
// renewed.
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
    // The outcome is not tested: if nothing was deleted, the refresh just shows the same state
    // again.
    m_data.DeleteSelected();
    FillList();
    ShowFields();
    FillActions();
}

void CDialogWitnesses::OnRowClicked(int row) {
    const bool moved = m_data.ClickRow(row);
    // Uses m_nCurrent and not the clicked row, since m_data has the last word on which row is
    // current.
    FollowCurrentRow(m_pList, m_data.m_nCurrent, moved);
}

// Returns true when the key has been dealt with, which tells the caller to keep it from the native
// list.
bool CDialogWitnesses::OnListKey(int keyCode) {
    const EListKey key = ListKeyOf(keyCode);
    switch (key) {
    case EListKey::Delete:
        OnRemoveLink();
        return true;
    case EListKey::Enter:
        // Enter acts like a click on the selected row. GetNextItem gives -1 when nothing is
        // selected, and that value is passed on as it is.
        OnRowClicked(static_cast<int>(m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
        return true;
    case EListKey::Other:
        return false;
    default:
        break;
    }
    // The page size is at least 1, so paging still moves in a list too low to show a full row.
    const bool moved = m_data.OnListKey(key, std::max(m_pList->GetCountPerPage(), 1));
    FollowCurrentRow(m_pList, m_data.m_nCurrent, moved);
    return true;
}

// The caller owns the returned menu; the submenu belongs to it and is deleted with it.
wxMenu* CDialogWitnesses::CreateContextMenu() const {
    auto* menu = new wxMenu();
    auto* at = new wxMenu();
    at->Append(ID_WITNESS_AT, m_data.ContextEventLine());
    menu->AppendSubMenu(at, AttachmentText(TextId::WitnessAt));
    menu->AppendSeparator();
    menu->Append(ID_REMOVE_LINK, AttachmentText(TextId::RemoveWitnessLink));
    return menu;
}

void CDialogWitnesses::ShowContextMenu(long row) {
    if (row < 0)
        return;
    // The menu opens under the clicked row; the current row stays what it was.
    wxRect rect;
    m_pList->GetItemRect(row, rect);
    // The row rectangle is relative to the list, but the menu is opened by the dialog, so the
    // point goes through screen coordinates. A row with top 20 and height 18 has its bottom at 37,
    // and the menu starts at 38, just below it.
    const wxPoint at =
        ScreenToClient(m_pList->ClientToScreen(wxPoint(rect.GetLeft() + 2, rect.GetBottom() + 1)));
    // PopupMenu does not take ownership, so the menu is held here and freed once it has closed.
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    PopupMenu(menu.get(), at);
}

// Shared by the Delete key and the context menu. If nothing was removed, the controls are left
// alone.
void CDialogWitnesses::OnRemoveLink() {
    if (!m_data.RemoveCurrent())
        return;
    FillList();
    ShowFields();
}

void CDialogWitnesses::OnColumnClicked(int column) {
    // A click on another column starts in forward order, and repeated clicks on the same one
    // alternate. From column 1, clicking column 2 three times sorts forward, reverse and forward
    // again.
    m_bSortReverse = column == m_nSortColumn ? !m_bSortReverse : false;
    m_nSortColumn = column;
    m_data.Sort(column, m_bSortReverse);
    FillList();
}

void CDialogWitnesses::OnCalendar() {
    // A chosen date can change the age, so both boxes are refreshed. When OnDateChosen returns
    // false, neither is touched.
    if (m_data.OnDateChosen(EditDateWithCalendar(m_data.m_strDate, 0))) {
        m_bFilling = true;
        m_pForm->date->ChangeValue(m_data.m_strDate);
        m_pAge->ChangeValue(m_data.m_strAge);
        m_bFilling = false;
        UpdateButtons();
    }
}

void CDialogWitnesses::OnOK(wxCommandEvent&) {
    // If m_data refuses to close, the dialog stays open with the focus on the field it named.
    if (!m_data.OnOK()) {
        FocusBadField();
        return;
    }
    EndModal(wxID_OK);
}
