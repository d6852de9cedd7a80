/*
 * Builds the window for a couple's children and passes what the user does to m_data, which holds
 * the values and decides what is allowed. Handlers follow one path: hand the input to m_data, then
 * call ShowValues, which redraws the list, fields and button states from it. m_bFilling is set
 * during that redraw so that events raised by the filling are not taken for edits. OK and Cancel
 * finish the work in m_data before the window closes.
 */
#include "dialogs/children/CDialogChildrenForPair.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "dialogs/children/CPartnerHeader.h"
#include "model/family/CFamily.h"
#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "resources/texts/TextIds.h"
#include "views/common/ViewPictures.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The index is the gender number given to m_data and also the offset of the radio button's
// identifier from IDC_MALE.
constexpr int kGenderTexts[3] = {TextId::Male, TextId::Female, TextId::UnknownGender};
constexpr int kColumnTexts[CChildrenDialogData::COLUMNS] = {TextId::SosaColumn, TextId::GivenNamesLabel,
                                                            TextId::NameLabel, TextId::ParentChildRelation,
                                                            TextId::BirthDateLabel};
// The shares add up to 14, the divisor used for the column unit in the constructor; changing one
// means changing the other.
constexpr int kColumnUnits[CChildrenDialogData::COLUMNS] = {1, 4, 3, 3, 3};

} // namespace

CDialogChildrenForPair::CDialogChildrenForPair(wxWindow* parent, CFamilyEdit& edit,
                                               const ChildrenDialogRequest& request)
    : wxDialog(parent, wxID_ANY, AttachmentText(TextId::ChildrenOfTheCouple), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_data(edit, request.partnershipID) {
    SetBackgroundColour(AttachmentDialogColour());
    SetDialogIcon(this);
    // Loaded before the controls are built, because the relation list below is filled from m_data
    // and ShowValues reads the rest at the end.
    m_data.Load();
    const int gap = FromDIP(6);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* headers = new wxBoxSizer(wxHORIZONTAL);
    m_pPersonHeader = new CPartnerHeader(this, 1271, 1158, 1407, false);
    m_pPersonHeader->SetPerson(request.personName, request.personCaption, request.personPicture);
    m_pPartnerHeader = new CPartnerHeader(this, 1764, 1151, 1408, true);
    m_pPartnerHeader->SetPerson(request.partnerName, request.partnerCaption, request.partnerPicture);
    headers->Add(m_pPersonHeader, 1, wxEXPAND);
    headers->Add(m_pPartnerHeader, 1, wxEXPAND);
    top->Add(headers, 0, wxEXPAND | wxALL, gap);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, AttachmentText(TextId::Children));
    wxWindow* box = group->GetStaticBox();
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    m_pList = new wxListCtrl(box, IDC_LIST, wxDefaultPosition, FromDIP(wxSize(640, 150)),
                             wxLC_REPORT | wxLC_SINGLE_SEL);
    // AssignImageList gives the image list to the control, which deletes it. ShowValues uses a
    // row's gender as the image index.
    m_pList->AssignImageList(CreateGenderImageList(), wxIMAGE_LIST_SMALL);
    // Fourteenths of the width; a column is widened to show its heading, the given names give
    // the room.
    const int width = FromDIP(640) - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    // With a width of 623 the unit is 44 and the columns start at 44, 176, 132, 132 and 132, in
    // all 616.
    const int unit = width / 14;
    int widths[CChildrenDialogData::COLUMNS];
    int headings[CChildrenDialogData::COLUMNS];
    int used = 0;
    for (int column = 0; column < CChildrenDialogData::COLUMNS; ++column) {
        // The first column gets more padding than the others around its heading.
        const int heading =
            m_pList->GetTextExtent(AttachmentText(kColumnTexts[column])).x + FromDIP(column ? 16 : 36);
        headings[column] = heading;
        widths[column] = std::max(unit * kColumnUnits[column], heading);
        used += widths[column];
    }
    // Takes the surplus from this column or gives it the remainder: at 616 used of 623 it grows
    // from 176 to 183, at 632 it shrinks to 167. It never gets narrower than its heading, so with
    // long headings the columns together can exceed the width.
    widths[CChildrenDialogData::COL_GIVEN_NAMES] = std::max(headings[1], widths[1] - (used - width));
    for (int column = 0; column < CChildrenDialogData::COLUMNS; ++column)
        m_pList->AppendColumn(AttachmentText(kColumnTexts[column]),
                              column ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_CENTRE, widths[column]);
    // Selecting a row from ShowValues can raise this event too; without the check OnRow would call
    // ShowValues again in the middle of the filling.
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        if (!m_bFilling)
            OnRow(static_cast<int>(event.GetIndex()));
    });
    m_pList->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumn(event.GetColumn()); });
    m_pList->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK)
            OnDelete();
        else
            event.Skip();
    });
    listRow->Add(m_pList, 1, wxEXPAND | wxRIGHT, gap);
    const ListButtons buttons = MakeListButtons(
        box, {IDC_ADD, IDC_UPDATE, IDC_DELETE}, {0, 0, 0}, gap, true, [this] { OnAdd(); },
        [this] { OnUpdate(); }, [this] { OnDelete(); });
    // Kept so that ShowValues can enable and disable them.
    m_pAdd = buttons.add;
    m_pUpdate = buttons.update;
    m_pDelete = buttons.remove;
    listRow->Add(buttons.column);
    group->Add(listRow, 1, wxEXPAND | wxALL, gap);

    auto* fields = new wxFlexGridSizer(3, gap, gap);
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(box, 1409, AttachmentText(TextId::GivenNamesLabel)), 0,
                wxALIGN_CENTER_VERTICAL);
    m_pGivenNames = new wxTextCtrl(box, IDC_GIVEN_NAMES);
    fields->Add(m_pGivenNames, 1, wxEXPAND);
    auto* pick = new wxButton(box, IDC_PICK, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    pick->SetToolTip(AttachmentText(TextId::ShowAllPersonsTip));
    pick->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPick(); });
    fields->Add(pick);
    fields->Add(new wxStaticText(box, 1410, AttachmentText(TextId::NameLabel)), 0, wxALIGN_CENTER_VERTICAL);
    m_pSurname = new wxTextCtrl(box, IDC_SURNAME);
    fields->Add(m_pSurname, 1, wxEXPAND);
    // Fills the third cell of the row, which only the given names use for a button; without it the
    // next label would move up into this row.
    fields->AddSpacer(0);
    fields->Add(new wxStaticText(box, 1475, AttachmentText(TextId::ParentChildRelation)), 0,
                wxALIGN_CENTER_VERTICAL);
    m_pRelation = new wxChoice(box, IDC_RELATION);
    for (const auto& relation : m_data.GetRelations())
        m_pRelation->Append(wxString(relation.second));
    fields->Add(m_pRelation, 1, wxEXPAND);
    fields->AddSpacer(0);
    group->Add(fields, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);
    auto* genders = new wxStaticBoxSizer(wxHORIZONTAL, box, AttachmentText(TextId::Gender));
    for (int i = 0; i < 3; ++i) {
        // wxRB_GROUP on the first button alone joins the three into one group. The identifiers run
        // on from IDC_MALE: 1016, 1017 and 1018.
        m_pGender[i] =
            new wxRadioButton(genders->GetStaticBox(), IDC_MALE + i, AttachmentText(kGenderTexts[i]),
                              wxDefaultPosition, wxDefaultSize, i ? 0 : wxRB_GROUP);
        genders->Add(m_pGender[i], 0, wxALL, gap);
        m_pGender[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            if (!m_bFilling) {
                m_data.OnGenderEdited(i);
                ShowValues();
            }
        });
    }
    group->Add(genders, 0, wxEXPAND | wxALL, gap);
    top->Add(group, 1, wxEXPAND | wxLEFT | wxRIGHT, gap);

    // Both names are sent whichever field changed, so m_data follows the typing and the buttons
    // are enabled or disabled at each keystroke.
    for (wxTextCtrl* edit : {m_pGivenNames, m_pSurname})
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            if (m_bFilling)
                return;
            m_data.OnNamesEdited(m_pGivenNames->GetValue().ToStdWstring(),
                                 m_pSurname->GetValue().ToStdWstring());
            ShowValues();
        });
    m_pRelation->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        const int index = m_pRelation->GetSelection();
        // The list was filled in the order of GetRelations, so the position leads back to the
        // relation's value. The range check also covers wxNOT_FOUND, which is negative.
        if (!m_bFilling && index >= 0 && index < static_cast<int>(m_data.GetRelations().size())) {
            m_data.ChooseRelation(m_data.GetRelations()[static_cast<std::size_t>(index)].first);
            ShowValues();
        }
    });

    auto* closing = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, AttachmentText(TextId::Ok));
    auto* cancel = new wxButton(this, wxID_CANCEL, AttachmentText(TextId::Cancel));
    closing->AddStretchSpacer();
    closing->Add(ok, 0, wxRIGHT, gap);
    closing->Add(cancel);
    top->Add(closing, 0, wxEXPAND | wxALL, gap);
    // These handlers do not skip the event, so wxDialog's own treatment of the two buttons does
    // not run and OnOK and OnCancel alone decide how the window closes.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    // Closing the window by its frame counts as Cancel, so m_data is told of it as well.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    SetSizerAndFit(top);
    // Comes last because it touches the list, fields, radio buttons and list buttons, which must
    // all exist by then.
    ShowValues();
}

// Knows the three list buttons only and gives null for any other identifier, OK and Cancel
// included.
wxButton* CDialogChildrenForPair::GetButton(int id) const {
    return id == IDC_ADD ? m_pAdd : id == IDC_UPDATE ? m_pUpdate : id == IDC_DELETE ? m_pDelete : nullptr;
}

// Rebuilds the whole list and brings the other controls in line with m_data. Call it after each
// change to m_data, since nothing else refreshes the window.
void CDialogChildrenForPair::ShowValues() {
    // Must be cleared again at the end: a return in between would leave the handlers that test it
    // deaf to the user.
    m_bFilling = true;
    m_pList->DeleteAllItems();
    for (int row = 0; row < m_data.GetRowCount(); ++row) {
        // InsertItem sets the text of column 0 together with the gender picture, so the loop below
        // starts at column 1.
        m_pList->InsertItem(row, wxString(m_data.RowText(row, 0)), m_data.RowGender(row));
        for (int column = 1; column < CChildrenDialogData::COLUMNS; ++column)
            m_pList->SetItem(row, column, wxString(m_data.RowText(row, column)));
    }
    SelectListRow(m_pList, m_data.GetCurrentRow());
    // A negative sort column means that no order was chosen, and no indicator is set.
    if (m_data.GetSortColumn() >= 0)
        m_pList->ShowSortIndicator(m_data.GetSortColumn(), m_data.IsSortAscending());
    // Written only when different, because this also runs while the user types and setting the
    // text anew would move the caret. ChangeValue raises no text event, unlike SetValue.
    if (m_pGivenNames->GetValue().ToStdWstring() != m_data.m_strGivenNames)
        m_pGivenNames->ChangeValue(wxString(m_data.m_strGivenNames));
    if (m_pSurname->GetValue().ToStdWstring() != m_data.m_strSurname)
        m_pSurname->ChangeValue(wxString(m_data.m_strSurname));
    // A relation value that is not in the list leaves wxNOT_FOUND, which shows the choice empty.
    int relation = wxNOT_FOUND;
    for (std::size_t i = 0; i < m_data.GetRelations().size(); ++i)
        if (m_data.GetRelations()[i].first == m_data.m_nRelationValue)
            relation = static_cast<int>(i);
    m_pRelation->SetSelection(relation);
    // Keeps the index inside the three buttons: 5 would select the last one, -1 the first.
    m_pGender[std::clamp(m_data.m_nGender, 0, 2)]->SetValue(true);
    m_pAdd->Enable(m_data.CanAdd());
    m_pUpdate->Enable(m_data.CanUpdate());
    m_pDelete->Enable(m_data.CanDelete());
    m_bFilling = false;
}

// Hands over both name fields as they stand. The relation and gender need no such step, as their
// handlers pass on each choice at once.
void CDialogChildrenForPair::ReadFields() {
    m_data.OnNamesEdited(m_pGivenNames->GetValue().ToStdWstring(), m_pSurname->GetValue().ToStdWstring());
}

// The names are read first so that Add works with what the fields show; ShowValues then overwrites
// them with what m_data holds afterwards.
void CDialogChildrenForPair::OnAdd() {
    ReadFields();
    m_data.Add();
    ShowValues();
}

void CDialogChildrenForPair::OnUpdate() {
    ReadFields();
    m_data.Update();
    ShowValues();
}

// Leaves the name fields unread, since their text is not needed to remove a child. The Delete and
// Backspace keys in the list lead here too.
void CDialogChildrenForPair::OnDelete() {
    m_data.Delete();
    ShowValues();
}

void CDialogChildrenForPair::OnPick() {
    m_data.PickPerson();
    ShowValues();
}

// The order matters: the names are handed over while the old row is still the current one. After
// SelectRow the same text would be credited to the newly chosen row.
void CDialogChildrenForPair::OnRow(int row) {
    ReadFields();
    m_data.SelectRow(row);
    ShowValues();
}

void CDialogChildrenForPair::OnColumn(int column) {
    m_data.SortBy(column);
    ShowValues();
}

// m_data takes over the last names and finishes before the window closes. EndModal is valid only
// for a dialog shown with ShowModal; otherwise the window is just hidden and lives on until its
// owner destroys it.
void CDialogChildrenForPair::OnOK() {
    ReadFields();
    m_data.OK();
    if (IsModal())
        EndModal(wxID_OK);
    else
        Hide();
}

// Unlike OnOK it does not read the fields first.
void CDialogChildrenForPair::OnCancel() {
    m_data.Cancel();
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}
