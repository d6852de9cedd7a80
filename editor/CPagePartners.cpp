/*
 * Builds a page that edits a person's couples, and passes user actions on to a CPartnersPageData.
 * Control events push text and choices into m_data, then call RefreshFields, while ShowValues
 * copies the model's state back into the controls. IsLoading keeps events raised during filling
 * from being taken for user edits. The list helpers MakeCoupleList and ShowCoupleRows are free
 * functions because a second couple page uses the same list. BuildControls has to run before the
 * other methods, since they use the control pointers it sets.
 */
#include "editor/CPagePartners.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "dialogs/children/CDialogChildrenForPair.h"
#include "dialogs/children/CPartnerHeader.h"
#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "editor/core/PersonSheetData.h"
#include "model/persons/CRelationship.h"
#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "resources/texts/TextIds.h"
#include "session/family/SessionHelpers.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kColumnTexts[COUPLE_COLUMNS] = {TextId::ColumnNumber, TextId::GivenNamesLabel,
                                              TextId::NameLabel, TextId::BirthDateLabel, TextId::UnionKind};
// Relative widths that add up to 13, the divisor used in MakeCoupleList. Changing one width means
// changing that divisor too, or the columns no longer fill the list.
constexpr int kColumnUnits[COUPLE_COLUMNS] = {1, 3, 3, 3, 3};

} // namespace

// The couple list of both couple pages: five columns in thirteenths of the width.
wxListCtrl* MakeCoupleList(wxWindow* parent, int id) {
    auto* list = new wxListCtrl(parent, id, wxDefaultPosition, parent->FromDIP(wxSize(480, 100)),
                                wxLC_REPORT | wxLC_SINGLE_SEL);
    // The scroll bar's width is taken off first, so a long list needs no horizontal scrolling.
    // With 480 pixels and a 17 pixel bar, 463 / 13 gives a unit of 35, so the columns are 35, 105,
    // 105, 105 and 105 wide.
    const int unit = (parent->FromDIP(480) - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, parent)) / 13;
    for (int column = 0; column < COUPLE_COLUMNS; ++column)
        list->AppendColumn(PersonText(kColumnTexts[column]),
                           column ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_CENTRE, unit * kColumnUnits[column]);
    return list;
}

// Rebuilds the whole list from the callback, which takes a zero-based row and column. Zero rows
// leave the list empty. The selected row is set again at the end because DeleteAllItems drops the
// selection.
void ShowCoupleRows(wxListCtrl* list, int rows, const std::function<std::wstring(int, int)>& text,
                    int selected, int sortColumn, bool ascending) {
    list->DeleteAllItems();
    for (int row = 0; row < rows; ++row) {
        // InsertItem creates the row along with its first column; SetItem can only fill the other
        // columns of a row that already exists.
        list->InsertItem(row, wxString(text(row, 0)));
        for (int column = 1; column < COUPLE_COLUMNS; ++column)
            list->SetItem(row, column, wxString(text(row, column)));
    }
    SelectListRow(list, selected);
    // A negative sort column means the list is unsorted, and the header arrow is then left as it
    // was.
    if (sortColumn >= 0)
        list->ShowSortIndicator(sortColumn, ascending);
}

// The page keeps a reference to data, not a copy, so the object must outlive the page and its
// event handlers.
CPagePartners::CPagePartners(wxWindow* parent, CPersonSheetData& sheet, CPartnersPageData& data)
    : CPersonPage(parent, sheet), m_data(data) {}

void CPagePartners::BuildControls() {
    const int gap = FromDIP(4);
    m_pPartner = new CPartnerHeader(this, 1764, 1151, 1408, true);
    Body()->Add(m_pPartner, 0, wxEXPAND | wxBOTTOM, gap);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, PersonText(TextId::Couple));
    // Controls inside the frame are created as children of the static box itself, not of the page,
    // as wxStaticBoxSizer expects.
    wxWindow* box = group->GetStaticBox();
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    m_pList = MakeCoupleList(box, CPartnersPageData::CTRL_LIST);
    listRow->Add(m_pList, 1, wxEXPAND | wxRIGHT, gap);
    const ListButtons buttons = MakeListButtons(
        box, {IDC_ADD, IDC_UPDATE, IDC_DELETE}, {0, 0, 0}, gap, true, [this] { OnAdd(); },
        [this] { OnUpdate(); }, [this] { OnDelete(); });
    m_pButtons[0] = buttons.add;
    m_pButtons[1] = buttons.update;
    m_pButtons[2] = buttons.remove;
    listRow->Add(buttons.column);
    group->Add(listRow, 1, wxEXPAND | wxALL, gap);

    // Three cells to a row: label, input, and a small button or a zero spacer. Without the spacers
    // the next label would slip into the third column.
    auto* fields = new wxFlexGridSizer(3, gap, gap);
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(box, 1409, PersonText(TextId::GivenNamesLabel)), 0, wxALIGN_CENTER_VERTICAL);
    m_pGivenNames = new wxTextCtrl(box, CPartnersPageData::CTRL_GIVEN_NAMES);
    fields->Add(m_pGivenNames, 1, wxEXPAND);
    auto* pick = new wxButton(box, IDC_PICK, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    pick->SetToolTip(PersonText(TextId::ShowAllPersonsTip));
    fields->Add(pick);
    fields->Add(new wxStaticText(box, 1410, PersonText(TextId::NameLabel)), 0, wxALIGN_CENTER_VERTICAL);
    m_pSurname = new wxTextCtrl(box, CPartnersPageData::CTRL_SURNAME);
    fields->Add(m_pSurname, 1, wxEXPAND);
    fields->AddSpacer(0);
    fields->Add(new wxStaticText(box, 1411, PersonText(TextId::UnionKind)), 0, wxALIGN_CENTER_VERTICAL);
    // The list must stay unsorted, because the selected position is used below as an index into
    // GetUnionKinds.
    m_pKind = new wxComboBox(box, CPartnersPageData::CTRL_UNION_KIND, wxString(), wxDefaultPosition,
                             wxDefaultSize, 0, nullptr, wxCB_DROPDOWN);
    LimitTextLength(m_pKind, 255);
    fields->Add(m_pKind, 1, wxEXPAND);
    fields->AddSpacer(0);
    group->Add(fields, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_pCurrent = new wxCheckBox(box, IDC_CURRENT, PersonText(TextId::Current));
    row->Add(m_pCurrent, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(12));
    // These four arrays run in parallel, and position i also fixes the slot in m_pAttachments.
    // ShowValues and OnAttachments rely on the same order: notes, sources, media, then children.
    const int captions[4] = {TextId::NotesCaption, TextId::SourcesCaption, TextId::MediaCountCaption,
                             TextId::Children};
    const int icons[4] = {181, 236, 199, 247};
    const int tips[4] = {TextId::ShowNotesTip, TextId::ShowSources, TextId::ShowMediaTip, 0};
    const int ids[4] = {IDC_NOTES, IDC_SOURCES, IDC_MEDIA, IDC_CHILDREN};
    for (int i = 0; i < 4; ++i) {
        m_pAttachments[i] = AttachmentButton(box, ids[i], captions[i], icons[i], tips[i]);
        row->Add(m_pAttachments[i], 0, wxRIGHT, gap);
    }
    group->Add(row, 0, wxALL, gap);
    Body()->Add(group, 1, wxEXPAND);

    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        if (!IsLoading())
            OnRow(static_cast<int>(event.GetIndex()));
    });
    m_pList->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumn(event.GetColumn()); });
    // Delete and Backspace act like the Delete button. Other keys are skipped onward so the list
    // keeps its own keyboard navigation.
    m_pList->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK)
            OnDelete();
        else
            event.Skip();
    });
    pick->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPick(); });
    for (wxTextCtrl* edit : {m_pGivenNames, m_pSurname})
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            if (IsLoading())
                return;
            ReadNames();
            RefreshFields();
        });
    // A pick from the list is stored by the kind's identifier, the first half of the pair, and not
    // by its text. The range check covers a selection of -1, when no entry is chosen.
    m_pKind->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        const int index = m_pKind->GetSelection();
        if (!IsLoading() && index >= 0 && index < static_cast<int>(m_data.GetUnionKinds().size())) {
            m_data.ChooseUnionKind(m_data.GetUnionKinds()[static_cast<std::size_t>(index)].first);
            RefreshFields();
        }
    });
    // Typed text goes in as free text. Comparing it with the model first ignores a text event that
    // brings nothing new, such as one following a list choice whose text is already stored.
    m_pKind->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!IsLoading() && m_pKind->GetValue().ToStdWstring() != m_data.m_strUnionKind) {
            m_data.TypeUnionKind(m_pKind->GetValue().ToStdWstring());
            RefreshFields();
        }
    });
    m_pCurrent->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (!IsLoading()) {
            m_data.SetCurrentFlag(m_pCurrent->IsChecked());
            RefreshFields();
        }
    });
    // The index is captured by value, so each button keeps its own 0, 1 or 2. Children has a
    // separate handler because it opens a different dialog.
    for (int i = 0; i < 3; ++i)
        m_pAttachments[i]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnAttachments(i); });
    m_pAttachments[3]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChildren(); });
}

// Searches both button arrays by window identifier. The pick button is in neither, so IDC_PICK
// gives null, as does an unknown identifier.
wxButton* CPagePartners::GetButton(int id) const {
    for (wxButton* button : m_pButtons)
        if (button->GetId() == id)
            return button;
    for (wxButton* button : m_pAttachments)
        if (button->GetId() == id)
            return button;
    return nullptr;
}

void CPagePartners::ReadNames() {
    m_data.OnNamesEdited(m_pGivenNames->GetValue().ToStdWstring(), m_pSurname->GetValue().ToStdWstring());
}

void CPagePartners::ShowValues() {
    ShowCoupleRows(
        m_pList, m_data.GetCoupleCount(),
        [this](int row, int column) { return m_data.CoupleText(row, column); }, m_data.GetSelectedCouple(),
        m_data.GetSortColumn(), m_data.IsSortAscending());
    m_pPartner->SetPerson(wxString(m_data.GetPartnerName()), wxString(m_data.GetPartnerCaption()),
                          wxString(m_data.GetPartnerPicture()));
    // The kinds are added once, on the first showing, since later calls find the list filled.
    // IsListEmpty asks about the entries, not about the text in the box.
    if (m_pKind->IsListEmpty())
        for (const auto& kind : m_data.GetUnionKinds())
            m_pKind->Append(wxString(kind.second));
    // Text is written only when it differs, because replacing it during typing would move the
    // caret. ChangeValue also sends no text event, so the edit handlers are not started again.
    if (m_pGivenNames->GetValue().ToStdWstring() != m_data.m_strGivenNames)
        m_pGivenNames->ChangeValue(wxString(m_data.m_strGivenNames));
    if (m_pSurname->GetValue().ToStdWstring() != m_data.m_strSurname)
        m_pSurname->ChangeValue(wxString(m_data.m_strSurname));
    if (m_pKind->GetValue().ToStdWstring() != m_data.m_strUnionKind)
        m_pKind->ChangeValue(wxString(m_data.m_strUnionKind));
    m_pCurrent->SetValue(m_data.m_bCurrent);
    m_pButtons[0]->Enable(m_data.CanAdd());
    m_pButtons[1]->Enable(m_data.CanUpdate());
    m_pButtons[2]->Enable(m_data.CanDelete());
    // Without a current couple the four buttons are disabled and show 0, whatever the Count
    // methods return. Those methods are called either way.
    const bool couple = m_data.GetCurrentPartnership() != nullptr;
    const int counts[4] = {m_data.CountNotes(), m_data.CountSources(), m_data.CountMedia(),
                           m_data.CountChildren()};
    const int captions[4] = {TextId::NotesCaption, TextId::SourcesCaption, TextId::MediaCountCaption,
                             TextId::Children};
    for (int i = 0; i < 4; ++i) {
        m_pAttachments[i]->SetLabel(wxString(FormatTextWithCount(captions[i], couple ? counts[i] : 0)));
        m_pAttachments[i]->Enable(couple);
    }
    m_pAttachments[1]->SetToolTip(wxString(m_data.SourcesTip()));
    // The counts change the width of the button labels, so the row has to be laid out again.
    Layout();
}

// Takes the names from the boxes once more before adding, so the model works on what is on screen.
// On refusal the focus goes to the control the model names, and the page is refreshed in both
// cases.
void CPagePartners::OnAdd() {
    ReadNames();
    if (!m_data.Add())
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPagePartners::OnUpdate() {
    ReadNames();
    if (!m_data.Update())
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPagePartners::OnDelete() {
    m_data.Delete();
    RefreshFields();
}

void CPagePartners::OnPick() {
    m_data.PickPartner();
    RefreshFields();
}

// Selecting a row from code can raise the same event, so the row already selected is ignored. If
// the model refuses the change, the refresh puts the highlight back on the row it still holds.
void CPagePartners::OnRow(int row) {
    if (row == m_data.GetSelectedCouple())
        return;
    if (!m_data.SelectRow(row))
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPagePartners::OnColumn(int column) {
    m_data.SortBy(column);
    RefreshFields();
}

// Expects 0, 1 or 2, used unchecked as an index into kinds and titles. The dialog is tied to the
// partnership's identifier, and the model is told only when RunAttachments returns true.
void CPagePartners::OnAttachments(int which) {
    CRelationship* partnership = m_data.GetCurrentPartnership();
    if (!partnership)
        return;
    const std::wstring label =
        Sheet().GetPersonName() + session::FormatWithTexts(LoadLocalizedFormat(TextId::AndPartner),
                                                           {m_data.m_strGivenNames, m_data.m_strSurname});
    const EAttachmentKind kinds[3] = {EAttachmentKind::Notes, EAttachmentKind::Sources,
                                      EAttachmentKind::Media};
    const int titles[3] = {TextId::CoupleNotesTitle, TextId::CoupleSourcesTitle, TextId::CoupleMediaTitle};
    if (RunAttachments(kinds[which], OBJECT_RELATIONSHIP, partnership->m_nID, titles[which], label))
        m_data.OnAttachmentsChanged();
    RefreshFields();
}

void CPagePartners::OnChildren() {
    CRelationship* partnership = m_data.GetCurrentPartnership();
    if (!partnership)
        return;
    ChildrenDialogRequest request;
    request.partnershipID = partnership->m_nID;
    request.personCaption = Sheet().GetPersonCaption();
    request.personName = Sheet().GetPersonName();
    request.personPicture = Sheet().GetPicturePath();
    // The partner's caption and name are read back from the header, where ShowValues put them,
    // while the picture path comes straight from the model.
    request.partnerCaption = m_pPartner->GetCaption().ToStdWstring();
    request.partnerName = m_pPartner->GetName().ToStdWstring();
    request.partnerPicture = m_data.GetPartnerPicture();
    CFamilyEdit* edit = Sheet().GetEdit();
    if (!edit)
        return;
    CDialogChildrenForPair dialog(this, *edit, request);
    // Only OK reports to the model, along with whether anything changed. The refresh afterwards
    // runs for a cancelled dialog as well.
    if (dialog.ShowModal() == wxID_OK)
        m_data.OnChildrenChanged(dialog.Data().IsChanged());
    RefreshFields();
}
