/*
 * Lets the user pick a person from a list or, where the request allows it, enter the names of a
 * new one. The service opens the dialog modally, the dialog shows the model's rows, and OnOK asks
 * the model whether the selected row and typed names make an answer. The result is stored before
 * the dialog ends, and every ending other than OK empties it again. A modeless find dialog can
 * search the same rows, and it is detached before the picker goes.
 */
#include "views/search/CPersonList.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/ListHelpers.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"
#include "views/common/ViewPictures.h"

namespace {

enum : int {
    kListCaption = TextId::PersonListCaption,
    kSelectPerson = 1491,
    kNewEntry = 1513,
    kGivenNamesLabel = TextId::GivenNamesLabel,
    kSurnameLabel = TextId::NameLabel,
    kFindTip = TextId::FindAPerson,
    kListSearchInName = 1500,
    kListSearchInSurname = 1501,
};

// The picker's list: a virtual list over the model's rows.
class CPickerList : public wxListCtrl {
public:
    // Keeps a reference to the dialog's model and no rows of its own, so a new sort order shows at
    // the next repaint.
    CPickerList(wxWindow* parent, const CPersonPickerModel& model)
        : wxListCtrl(parent, CPersonList::ID_LIST, wxDefaultPosition, wxDefaultSize,
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL),
          m_model(model) {}
    // The list asks for the text of a cell when it needs it. The row numbers come from the count
    // set in ShowRows, which must match the model's rows.
    wxString OnGetItemText(long row, long column) const override {
        return wxString(m_model.CellText(static_cast<int>(row), static_cast<int>(column)));
    }
    int OnGetItemImage(long row) const override { return m_model.RowImage(static_cast<int>(row)); }

private:
    const CPersonPickerModel& m_model;
};

} // namespace

// The base dialog is default-constructed and Create makes the window, so nothing that needs a
// window may come before it. ShowRows comes last, as it needs both the filled model and the list
// control.
CPersonList::CPersonList(wxWindow* parent, CFamilySession& session, const PersonPickRequest& request)
    : m_model(session, request) {
    Create(parent, wxID_ANY, UiText(kListCaption), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    SetDialogIcon(this);
    SetBackgroundColour(wxColour(240, 240, 240));
    m_model.Fill();
    CreateControls();
    ShowRows();
}

CPersonList::~CPersonList() {
    // The find dialog calls this object as its owner. EndModal has normally detached it already;
    // this covers a picker destroyed without having been ended.
    if (m_findDialog)
        m_findDialog->DetachOwner();
}

void CPersonList::CreateControls() {
    const int gap = FromDIP(7);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    const int pictureId = m_model.Request().pictureId;
    m_picture = new wxPanel(this, 1271, wxDefaultPosition, FromDIP(wxSize(48, 48)));
    // Picture id 0 means no picture; the hidden panel then takes no room in the sizer.
    m_picture->Show(pictureId != 0);
    m_picture->Bind(wxEVT_PAINT, [this, pictureId](wxPaintEvent&) {
        wxPaintDC dc(m_picture);
        DrawPictureInControl(m_picture, pictureId, 0, wxString(), dc, false, true, GetBackgroundColour());
    });
    top->Add(m_picture, 0, wxRIGHT, gap);
    const std::wstring& title = m_model.Request().title;
    // A request without a title gets the general heading.
    m_heading = new wxStaticText(this, 1248, title.empty() ? UiText(kSelectPerson) : wxString(title));
    m_heading->SetFont(m_heading->GetFont().Bold());
    top->Add(m_heading, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_searchType = new wxChoice(this, ID_SEARCH_TYPE);
    // The order counts: OnFindRequest passes the position to the model, 0 for surnames and 1 for
    // given names.
    m_searchType->Append(UiText(kListSearchInSurname));
    m_searchType->Append(UiText(kListSearchInName));
    m_searchType->SetSelection(0);
    top->Add(m_searchType, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap / 2);
    auto* find = new wxBitmapButton(this, ID_FIND, FindButtonPicture());
    find->SetToolTip(UiText(kFindTip));
    top->Add(find, 0, wxALIGN_CENTER_VERTICAL);

    m_list = new CPickerList(this, m_model);
    // AssignImageList hands the images over to the list, which deletes them; the dialog keeps no
    // pointer.
    m_list->AssignImageList(CreateGenderImageList(), wxIMAGE_LIST_SMALL);
    m_list->SetMinSize(FromDIP(wxSize(520, 300)));
    // The list has no laid-out size yet, so the columns are measured against its minimum width,
    // less 2.
    const int width = m_list->GetMinSize().x - 2;
    for (int column = 0; column < CPersonPickerModel::kColumnCount; ++column)
        m_list->InsertColumn(column, wxString(CPersonPickerModel::ColumnCaption(column)), wxLIST_FORMAT_LEFT,
                             CPersonPickerModel::ColumnWidth(column, width));

    m_newEntry = new wxStaticBoxSizer(wxHORIZONTAL, this, UiText(kNewEntry));
    m_newEntry->GetStaticBox()->SetId(1490);
    // The labels and text fields are children of the static box, so they are hidden and shown
    // together with it.
    wxWindow* box = m_newEntry->GetStaticBox();
    m_newEntry->Add(new wxStaticText(box, 1409, UiText(kGivenNamesLabel)), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                    gap / 2);
    m_givenNames = new wxTextCtrl(box, ID_GIVEN_NAMES);
    m_newEntry->Add(m_givenNames, 1, wxALIGN_CENTER_VERTICAL | wxALL, gap / 2);
    m_newEntry->Add(new wxStaticText(box, 1410, UiText(kSurnameLabel)), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                    gap / 2);
    m_surname = new wxTextCtrl(box, ID_SURNAME);
    m_newEntry->Add(m_surname, 1, wxALIGN_CENTER_VERTICAL | wxALL, gap / 2);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, UiText(TextId::Ok));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, UiText(TextId::Cancel)));
    buttons->Realize();

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(top, 0, wxEXPAND | wxALL, gap);
    main->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, gap);
    main->Add(m_newEntry, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    main->Add(buttons, 0, wxEXPAND | wxALL, gap);
    // Without the entries for a new person the list takes their place.
    m_newEntry->GetStaticBox()->Show(m_model.Request().allowNewPerson);
    main->Show(m_newEntry, m_model.Request().allowNewPerson, true);
    SetSizerAndFit(main);

    // The handler does not skip the event, so the dialog's standard OK handling does not close it.
    // Only OnOK decides whether it ends; Cancel is left to wxDialog.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnFind(); }, ID_FIND);
    // A double click or Return on a row counts as pressing OK.
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnOK(); });
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClick(event.GetColumn()); });
}

void CPersonList::ShowRows() {
    // The explicit refresh is needed because a sort leaves the count the same while the rows show
    // other persons.
    m_list->SetItemCount(m_model.RowCount());
    m_list->Refresh();
}

void CPersonList::OnColumnClick(int column) {
    // A column clicked again turns its order round; another column sorts ascending.
    const bool descending = column == m_model.GetSortColumn() && !m_model.IsSortDescending();
    // Sorted ascending by column 1, a click on 1 gives descending, the next click ascending again,
    // and a click on column 2 starts ascending.
    m_model.SortByColumn(column, descending);
    // The indicator wants to know whether the order is ascending, hence the negation.
    m_list->ShowSortIndicator(column, !descending);
    // A virtual list remembers selection by row number, so after a sort it would rest on a
    // different person. Unlike the panes, the picker drops the selection and does not look the
    // person up again.
    ClearListSelection(m_list);
    ShowRows();
}

void CPersonList::OnFind() {
    // One dialog is reused while it is open. It gets no session, and the second argument below
    // hides the extended search.
    if (!m_findDialog)
        m_findDialog = new CResFindTextDlg(this, this, nullptr);
    // Starts with the given names held by the model, which OnOK replaces with the typed ones, even
    // when the picker then stays open.
    m_findDialog->SetFindTextAndShow(wxString(m_model.m_strGivenNames), true);
}

int CPersonList::OnFindRequest(const FindRequest& request) {
    // The search type is read from the control at each request, so a change applies to the next
    // search without a handler of its own.
    const int row = m_model.OnFindRequest(request, m_searchType->GetSelection());
    if (row != -1) {
        // The old selection is cleared first, so that the hit is the one row OnOK will find.
        // Without a hit the selection stays.
        ClearListSelection(m_list);
        m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_list->EnsureVisible(row);
    }
    return row;
}

void CPersonList::OnFindClosing() {
    // The next OnFind makes a new dialog.
    m_findDialog = nullptr;
}

void CPersonList::OnOK() {
    // The names go to the model first, so that the check, the question and the result below work
    // with what is typed now.
    m_model.m_strGivenNames = m_givenNames->GetValue().ToStdWstring();
    m_model.m_strSurname = m_surname->GetValue().ToStdWstring();
    // Gives -1 when no row is selected; CheckOk takes that value too.
    const int row = static_cast<int>(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
    switch (m_model.CheckOk(row)) {
    case CPersonPickerModel::EOk::Picked:
        m_result = m_model.Result(row);
        EndModal(wxID_OK);
        return;
    case CPersonPickerModel::EOk::NamesMissing:
        ShowMessageBox(MB_OK | MB_ICONEXCLAMATION, CPersonPickerModel::NamesMissingMessage());
        // The picker stays open, so the names can be completed.
        return;
    case CPersonPickerModel::EOk::AskNewPerson:
        if (ShowMessageBox(MB_YESNO | MB_ICONQUESTION, m_model.NewPersonQuestion()) == IDYES) {
            // Row -1 stands for no list row: the result is the new person. Answering no returns to
            // the open picker with the entries kept.
            m_result = m_model.Result(-1);
            EndModal(wxID_OK);
        }
        return;
    }
}

void CPersonList::EndModal(int result) {
    // The find dialog must not outlive the picker it searches.
    if (m_findDialog)
        m_findDialog->DetachOwner();
    m_findDialog = nullptr;
    // Cancelling or closing must not hand out an earlier pick, so any code but wxID_OK resets the
    // result.
    if (result != wxID_OK)
        m_result = PersonPickResult();
    wxDialog::EndModal(result);
}

PersonPickResult CPersonPickerService::PickPerson(const PersonPickRequest& request) {
    // Without an open family there is nobody to pick, so the caller gets an empty result, the same
    // as after a cancel.
    if (!m_session.GetFamily())
        return PersonPickResult();
    CPersonList dialog(DialogParent(), m_session, request);
    if (dialog.ShowModal() != wxID_OK)
        return PersonPickResult();
    // Returned by value, so the result outlives the dialog, which is destroyed on leaving this
    // function.
    return dialog.GetResult();
}
