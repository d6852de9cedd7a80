/*
 * Runs the pane of individuals, whose rows are witness records. The model maps rows to records and
 * identifiers, the list shows them, and list notifications lead to editing or removing. Each
 * command starts from the selected row's record, asks the user through a dialog or message box
 * where needed, and leaves the change to the session's functions. Rows are found again by
 * identifier, as their numbers depend on what the pane currently shows.
 */
#include "views/panes/CPersonSingleView.h"

#include <wx/menu.h>

#include "session/commands/CommandIds.h"
#include "session/commands/PersonContextMenu.h"
#include "session/commands/SessionCommandContext.h"
#include "session/family/CFamilySession.h"
#include "session/family/IPersonCommands.h"
#include "session/family/WitnessRecords.h"
#include "model/checks/CheckTexts.h"
#include "model/family/CFamily.h"
#include "platform/core/Registry.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/ui/PictureResources.h"
#include "resources/texts/TextIds.h"
#include "views/common/MenuFromModel.h"
#include "views/core/panes/CIndividualPaneModel.h"
#include "views/panes/CPersonListCtrl.h"

namespace {

constexpr int kDeleteQuestion = TextId::DeletePerson;

} // namespace

CPersonSingleView::CPersonSingleView(wxWindow* parent, CFamilySession& session, wxWindowID id)
    : CPersonViewBase(parent, id, session, PANE_INDIVIDUALS,
                      std::make_unique<CIndividualPaneModel>(session)) {
    // The toolbar's and the menu's commands are the main window's, which hands edit, search,
    // remove, new and "to the family" back to this pane.
    FillPersonView(true);
}

// The cast holds because the constructor gives the base class a CIndividualPaneModel; a pane with
// another model type would break it.
CIndividualPaneModel& CPersonSingleView::GetIndividualModel() const {
    return static_cast<CIndividualPaneModel&>(*m_model);
}

// The order matters: the model's columns are taken before the list creates its own, and the rows
// are filled before ShowRows reads their number. Later refills pass false and keep the columns.
void CPersonSingleView::FillPersonView(bool createColumns) {
    if (createColumns) {
        m_model->TakeColumns();
        CreateColumns();
    }
    GetIndividualModel().Fill();
    m_list->ShowRows();
    ShowSortMarks();
}

// Does nothing, as the rows here are witness records and not persons of the tree.
void CPersonSingleView::SelectPerson(const CPerson* /*person*/, bool /*show*/) {}

bool CPersonSingleView::SelectRowById(int id) {
    const int row = m_model->RowOfId(id);
    // A record the pane does not show leaves the present selection untouched.
    if (row < 0)
        return false;
    m_list->SelectRow(row);
    return true;
}

bool CPersonSingleView::SelectObject(const CWitness* witness) {
    return witness && SelectRowById(witness->m_nID);
}

void CPersonSingleView::UpdatePerson(const CWitness* witness) {
    if (!witness)
        return;
    const int row = m_model->RowOfId(witness->m_nID);
    // Repainting is enough to show new texts, since the list asks the model for them each time;
    // the row keeps its place.
    if (row >= 0)
        m_list->RefreshItem(row);
}

// Without a selection the row is -1 and goes to the model as it is; the callers check the result
// for null before they use it.
const CWitness* CPersonSingleView::GetSelectedRecord() const {
    return GetIndividualModel().RowWitness(static_cast<int>(m_list->GetSelectedRow()));
}

void CPersonSingleView::OnListNotify(const LIST_NOTIFY& notify) {
    // The focus can rest on a row that is not selected, while OnEdit and OnRemove work on the
    // selected one. The keys therefore act just when the notified row is both.
    const bool selectedAndFocused =
        notify.row >= 0 && m_list->GetItemState(notify.row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED) ==
                               (wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    switch (notify.code) {
    case LN_ROWDBLCLK:
        OnEdit();
        break;
    case LN_ROWKEY:
        if (notify.key == WXK_RETURN && selectedAndFocused)
            OnEdit();
        break;
    case LN_ROWDELETE:
        if (selectedAndFocused)
            OnRemove();
        break;
    default:
        break;
    }
}

void CPersonSingleView::OnEdit() {
    const CWitness* witness = GetSelectedRecord();
    IWitnessDialog* dialog = TRegistry<IWitnessDialog>::Get();
    if (!witness || !dialog)
        return;
    // The dialog edits a copy, which the session takes over; the pane shows the change when the
    // session's hint has reached it.
    CWitness edited(0);
    edited.CopyFrom(witness);
    if (dialog->EditWitness(CIndividualPaneModel::DialogCaption(*witness), edited))
        ApplyWitnessEdit(m_session, *witness, edited);
    // Also reached after a cancelled dialog: the row is selected again and the list gets the
    // keyboard back.
    SelectObject(witness);
    m_list->SetFocus();
}

void CPersonSingleView::OnNewIndividual() {
    IWitnessDialog* dialog = TRegistry<IWitnessDialog>::Get();
    if (!dialog || !m_session.GetFamily())
        return;
    auto record = std::make_unique<CWitness>(0);
    // A cancelled record is destroyed with its unique_ptr. An accepted one is moved to the
    // session, so from then on the returned pointer counts and not record, which is empty.
    if (!dialog->EditWitness(LoadLocalizedString(TextId::MenuAsIndividual), *record))
        return;
    // The family keeps an equal record it already has: that record's row is shown.
    const CWitness* added = AddIndividual(m_session, std::move(record));
    if (!added)
        return;
    SelectObject(added);
    m_list->SetFocus();
}

void CPersonSingleView::OnRemove() {
    const CWitness* witness = GetSelectedRecord();
    // Records without a positive identifier are not offered for deletion.
    if (!witness || witness->m_nID <= 0)
        return;
    // The names are read while the record still exists; after DeleteWitness nothing here touches
    // witness again.
    const std::wstring question =
        FormatLocalized(kDeleteQuestion, {witness->GetGivenNames(), witness->GetSurname()});
    if (ShowMessageBox(MB_YESNO | MB_ICONQUESTION, question) != IDYES)
        return;
    DeleteWitness(m_session, *witness);
    // The selection moves to the first individual; when none is left, there is no row to select.
    if (const CWitness* first = GetIndividualModel().FirstIndividual())
        SelectRowById(first->m_nID);
    Refresh();
    // Paints at once what Refresh only marks for a later paint.
    Update();
}

void CPersonSingleView::OnAddToFamily() {
    const CWitness* witness = GetSelectedRecord();
    // Nothing happens when no command handler is registered or no row is selected.
    if (IPersonCommands* commands = TRegistry<IPersonCommands>::Get(); commands && witness)
        commands->AddWitnessAsPerson(witness);
}

// No family means no menu. Without a selected record the menu offers just the entry for a new one,
// as editing, deleting and adding to the family all need a record.
wxMenu* CPersonSingleView::CreateContextMenu() {
    if (!m_session.GetFamily())
        return nullptr;
    CommandContext context;
    FillDocumentState(context, &m_session);
    if (!GetSelectedRecord())
        return CreateMenuFromModel(
            CMenuModel({MenuItemOf(Cmd::PersonNewIndividual, context, TextId::MenuAddNewPerson)}));
    return CreateMenuFromModel(
        CMenuModel({MenuItemOf(Cmd::MenuPersonData, context), MenuItemOf(Cmd::MenuPersonDelete, context),
                    CMenuItem::Separator(), MenuItemOf(Cmd::IndividualToFamily, context)}));
}

wxString CPersonSingleView::GetRowPicture(long itemData) {
    const CFamily* family = m_session.GetFamily();
    // itemData is the record's identifier from GetRowData, not a row number, so it is looked up in
    // the family itself.
    const CWitness* witness = family ? family->m_Witnesses.GetByID(static_cast<int>(itemData), true) : nullptr;
    if (!witness)
        return wxString();
    // Set after the record is known to exist; for a missing one the tip image stays as it was and
    // the text is empty.
    m_list->SetHeaderTipImage(IDB_PERSON_PLACEHOLDER, 0);
    return wxString(CIndividualPaneModel::HoverText(*witness));
}
