/*
 * Lets the user pick a couple from a list and, when a relation attribute is set, the kind of
 * relation to it. The prompt and the attribute go into m_data first, Init builds the controls from
 * it, and ShowModal runs the dialog. m_data holds the choice throughout: events of the controls
 * write it there, and ChooseCouple reads it back after the dialog ends. The find dialog searches
 * the same list through OnFindRequest and is detached before the list goes away.
 */
#include "dialogs/lists/CDialogFamilyPair.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/loc/Localization.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/ListHelpers.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"

namespace {

enum : int {
    kFindPicture = 242,
};

} // namespace

CDialogFamilyPair::CDialogFamilyPair(const CFamily* family, const CPerson* subject, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, UiText(TextId::ListOfFamilyPairs), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_data(family, subject) {
    SetBackgroundColour(wxColour(240, 240, 240));
    SetDialogIcon(this);
}

// Covers a dialog that is destroyed without passing through EndModal, which otherwise detaches the
// find dialog.
CDialogFamilyPair::~CDialogFamilyPair() {
    if (m_findDialog)
        m_findDialog->DetachOwner();
}

bool CDialogFamilyPair::Init() {
    // The data is filled before any control is made, because the prompt, the relation label, the
    // choices and the rows are all read from it below.
    m_bHasPairs = m_data.FillPairs();
    m_data.FillRelations();
    const int gap = FromDIP(8);

    m_prompt = new CStaticMY(this, IDC_PROMPT, wxString());
    m_prompt->SetParams(true, wxNullColour, *wxBLACK, true, false, wxString(m_data.GetPrompt()), 1.0);
    wxBitmap findPicture = LoadBitmapResource(kFindPicture, nullptr, nullptr);
    wxWindow* find = nullptr;
    // When the picture cannot be loaded, a text button takes its place. Both carry IDC_FIND, so
    // the handler bound below serves either.
    if (findPicture.IsOk())
        find = new wxBitmapButton(this, IDC_FIND, findPicture);
    else
        find = new wxButton(this, IDC_FIND, UiText(TextId::FindAPerson));
    find->SetToolTip(UiText(TextId::FindAPerson));
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_prompt, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    top->Add(find, 0, wxALIGN_CENTER_VERTICAL);

    m_list = new wxListCtrl(this, IDC_PAIRS, wxDefaultPosition, FromDIP(wxSize(560, 300)),
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    // The second column takes what the first leaves, so an odd width loses no pixel. At 96 DPI the
    // 558 pixels split into 279 and 279.
    const int half = (FromDIP(560) - 2) / 2;
    m_list->AppendColumn(UiText(TextId::Partner) + " 1", wxLIST_FORMAT_LEFT, half);
    m_list->AppendColumn(UiText(TextId::Partner) + " 2", wxLIST_FORMAT_LEFT, FromDIP(560) - 2 - half);

    m_relationLabel = new wxStaticText(this, IDC_RELATION_LABEL, wxString(m_data.GetRelationLabel()));
    m_relations = new wxChoice(this, IDC_RELATION);
    for (const CFamilyPairData::Relation& relation : m_data.Relations())
        m_relations->Append(wxString(relation.text));
    // A negative index means that no relation is chosen yet; the choice then starts without a
    // selection.
    if (m_data.GetRelationIndex() >= 0)
        m_relations->SetSelection(m_data.GetRelationIndex());
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(m_relationLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    bottom->Add(m_relations, 0, wxALIGN_CENTER_VERTICAL);
    bottom->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, UiText(TextId::Ok));
    bottom->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    bottom->Add(new wxButton(this, wxID_CANCEL, UiText(TextId::Cancel)), 0, wxALIGN_CENTER_VERTICAL);
    ok->SetDefault();
    // The relation controls are created even when they are not wanted, so their pointers stay
    // valid. They are hidden before SetSizerAndFit, which gives hidden controls no room.
    if (m_data.GetRelationAttribute() == 0) {
        m_relationLabel->Hide();
        m_relations->Hide();
    }

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 0, wxEXPAND | wxALL, gap);
    sizer->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, gap);
    sizer->Add(bottom, 0, wxEXPAND | wxALL, gap);
    SetSizerAndFit(sizer);

    ShowRows();
    if (m_list->GetItemCount() > 0)
        m_list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_list->SetFocus();

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnFind(); }, IDC_FIND);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) { OnRowClicked(event.GetIndex()); });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { EndModal(wxID_OK); });
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClick(event.GetColumn()); });
    m_relations->Bind(wxEVT_CHOICE,
                      [this](wxCommandEvent&) { m_data.ChooseRelation(m_relations->GetSelection()); });
    return m_bHasPairs;
}

int CDialogFamilyPair::ShowModal() {
    // Without a couple there is nothing to choose.
    if (!m_bHasPairs)
        return wxID_CANCEL;
    return wxDialog::ShowModal();
}

void CDialogFamilyPair::EndModal(int result) {
    // The find dialog must not outlive the list it searches.
    if (m_findDialog)
        m_findDialog->DetachOwner();
    // Cleared so that the destructor does not detach the find dialog a second time.
    m_findDialog = nullptr;
    wxDialog::EndModal(result);
}

void CDialogFamilyPair::ShowRows() {
    m_list->DeleteAllItems();
    const auto& rows = m_data.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const long item = m_list->InsertItem(static_cast<long>(i), wxString(rows[i].first));
        m_list->SetItem(item, 1, wxString(rows[i].second));
        // The selection follows the chosen couple, not the row number, so it stays on the same
        // couple after a sort has moved the rows.
        if (rows[i].couple == m_data.GetChosenCouple())
            m_list->SetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
}

void CDialogFamilyPair::OnColumnClick(int column) {
    m_data.SortByColumn(column);
    // The arrow moves only when the data has taken this column as its sort column.
    // ShowSortIndicator expects true for rising order, hence the negation.
    if (m_data.GetSortColumn() == column)
        m_list->ShowSortIndicator(column, !m_data.IsDescending());
    ShowRows();
}

void CDialogFamilyPair::OnRowClicked(int row) {
    m_data.ChooseRow(row);
}

void CDialogFamilyPair::OnOK() {
    // The selection is read from the list again, so that a row selected without reaching
    // OnRowClicked counts too, such as the first row, which Init selects before it binds the
    // events. Without a selected row the earlier choice stands.
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row >= 0)
        m_data.ChooseRow(static_cast<int>(row));
    EndModal(wxID_OK);
}

void CDialogFamilyPair::OnFind() {
    // An open find dialog is used again. The weak reference turns null when that window is
    // destroyed, and a new dialog is then made with the last search text.
    if (!m_findDialog)
        m_findDialog = new CResFindTextDlg(this, this, nullptr);
    m_findDialog->SetFindTextAndShow(wxString(m_strFindText), true);
}

int CDialogFamilyPair::OnFindRequest(const FindRequest& request) {
    // The text is remembered even when nothing is found, so the next find dialog opens with it.
    m_strFindText = request.strText;
    const int row = FindListItemText(m_list, request.nStart, request.bWholeWord, request.bMatchCase,
                                     request.nDirection, 0, 1, wxString(request.strText));
    // With no match, -1 goes back to the caller, and the selection and the chosen couple stay as
    // they were.
    if (row != -1) {
        ClearListSelection(m_list);
        m_list->EnsureVisible(row);
        m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_data.ChooseRow(row);
    }
    return row;
}

void CDialogFamilyPair::OnFindClosing() {
    // Forgets the closing dialog, so that the next OnFind makes a new one instead of using it.
    m_findDialog = nullptr;
}

PairDialogResult CPairDialogService::ChooseCouple(const PairDialogRequest& request) {
    // Without a family the caller gets a default result and no dialog appears.
    if (!m_session.GetFamily())
        return {};
    CDialogFamilyPair dialog(m_session.GetFamily(), request.subject, DialogParent());
    dialog.GetData().SetPrompt(request.prompt);
    dialog.GetData().SetRelationAttribute(request.attributeType, request.attributeLabel);
    // Init copies the prompt and the relation label into the controls, so values set later would
    // not show. Its result can be ignored here, since ShowModal returns Cancel by itself when
    // there is no couple.
    dialog.Init();
    PairDialogResult result;
    result.ok = dialog.ShowModal() == wxID_OK;
    // The choice is copied out while the dialog still exists, and only after OK; after Cancel the
    // other fields keep their defaults.
    if (result.ok) {
        result.couple = dialog.GetData().GetChosenCouple();
        result.relationIndex = dialog.GetData().GetRelationIndex();
        result.relationText = dialog.GetData().GetRelationText();
    }
    return result;
}
