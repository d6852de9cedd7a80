/*
 * Keeps the list of persons and the document's selected person in step. Clicks, keys, find hits
 * and refills pass a row's person on to the session, while a selection made elsewhere enters
 * through SelectPerson and ends in ShowPersonAsCurrent. Rows move whenever the model is filled or
 * sorted, so a person is found again by identifier and the model turns that into the present row.
 * Editing is handed to the registered person commands, and deleting goes as a menu command to the
 * top-level window.
 */
#include "views/panes/CPersonView.h"

#include <wx/filename.h>
#include <wx/menu.h>

#include "session/commands/CommandIds.h"
#include "session/commands/PersonContextMenu.h"
#include "session/commands/SessionCommandContext.h"
#include "session/family/CFamilySession.h"
#include "session/family/IPersonCommands.h"
#include "session/family/PersonTexts.h"
#include "model/family/CFamily.h"
#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/PictureResources.h"
#include "resources/texts/TextIds.h"
#include "views/common/MenuFromModel.h"
#include "views/core/panes/CPersonPaneModel.h"
#include "views/panes/CPersonListCtrl.h"
#include "views/summary/CShowPullTogetherPersonInformation.h"

namespace {

// Looked up anew at each use. The result can be null, so both callers test it before they use it.
IPersonCommands* Commands() {
    return TRegistry<IPersonCommands>::Get();
}

} // namespace

CPersonView::CPersonView(wxWindow* parent, CFamilySession& session, wxWindowID id)
    : CPersonViewBase(parent, id, session, PANE_PERSONS, std::make_unique<CPersonPaneModel>(session)) {
    // The first fill runs here and not in the base constructor, because FillPersonView is virtual
    // and the base could not yet reach this class's version.
    FillPersonView(true);
}

CPersonPaneModel& CPersonView::GetPersonModel() const {
    // The cast holds because the constructor hands the base a CPersonPaneModel and nothing here
    // replaces it.
    return static_cast<CPersonPaneModel&>(*m_model);
}

void CPersonView::FillPersonView(bool createColumns) {
    if (createColumns) {
        // The model takes its columns first, since CreateColumns builds the list's columns from
        // what the model then holds.
        m_model->TakeColumns();
        CreateColumns();
    }
    const CPerson* current = GetPersonModel().Fill();
    m_list->ShowRows();
    ShowSortMarks();
    if (!current || !HasKnownPersons())
        return;
    // The session is told directly because ShowPersonAsCurrent tells it only when the row number
    // changes. After a refill row 2 may still be selected but hold another person.
    m_session.SetSelectedPerson(current);
    ShowPersonAsCurrent(current->m_nID, true);
}

const CPerson* CPersonView::GetSelectedRowPerson() const {
    return GetPersonModel().RowPerson(static_cast<int>(m_list->GetSelectedRow()));
}

void CPersonView::SelectInDocument(int personId) {
    // An identifier that the session does not know leaves the selected person as it was.
    if (const CPerson* person = m_session.GetPersonByID(personId))
        m_session.SetSelectedPerson(person);
}

bool CPersonView::ShowPersonAsCurrent(int personId, bool /*show*/) {
    const int row = m_model->RowOfId(personId);
    if (row < 0)
        return false;
    // Compared before SelectRow, which would make both numbers equal. The result is true only when
    // the selection moved: a person whose row is already selected gives false, just like one
    // without a row.
    const bool changed = row != m_list->GetSelectedRow();
    if (changed)
        SelectInDocument(personId);
    m_list->SelectRow(row);
    return changed;
}

void CPersonView::SelectPerson(const CPerson* person, bool show) {
    if (person)
        ShowPersonAsCurrent(person->m_nID, show);
}

void CPersonView::UpdatePerson(const CPerson* person) {
    if (!person)
        return;
    const int row = m_model->RowOfId(person->m_nID);
    // Only repaints the row. A changed name does not move it to a new sorted place; that takes a
    // sort or a refill.
    if (row >= 0)
        m_list->RefreshItem(row);
}

void CPersonView::OnRowSelected(int id) {
    SelectInDocument(id);
}

void CPersonView::OnListNotify(const LIST_NOTIFY& notify) {
    // Both state bits must be set on the row. A notification without a row (negative number)
    // counts as not selected, so Return and delete do nothing then.
    const bool selectedAndFocused =
        notify.row >= 0 && m_list->GetItemState(notify.row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED) ==
                               (wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    switch (notify.code) {
    case LN_ROWCLICK:
        SelectInDocument(static_cast<int>(notify.itemData));
        break;
    case LN_ROWDBLCLK:
        SelectInDocument(static_cast<int>(notify.itemData));
        OnEdit();
        break;
    case LN_ROWKEY:
        SelectInDocument(static_cast<int>(notify.itemData));
        // Any reported key makes the row's person the selected one, but only Return on the
        // selected and focused row opens the editor.
        if (notify.key == WXK_RETURN && selectedAndFocused)
            OnEdit();
        break;
    case LN_ROWDELETE:
        // The main window's delete command removes the selected person: the command goes to the
        // window that holds the pane.
        if (selectedAndFocused)
            if (wxWindow* main = wxGetTopLevelParent(this)) {
                wxCommandEvent command(wxEVT_MENU, Cmd::PersonDelete);
                command.SetEventObject(this);
                main->GetEventHandler()->ProcessEvent(command);
            }
        break;
    default:
        break;
    }
}

void CPersonView::OnEdit() {
    const CPerson* person = GetSelectedRowPerson();
    IPersonCommands* commands = Commands();
    if (!person || !commands)
        return;
    // The identifier is kept before the editor runs, so that the person pointer is not needed
    // after a possible refill.
    const int id = person->m_nID;
    commands->EditPerson(person, PERSON_EDITOR_ALL_PAGES);
    // The editor may have refilled the pane: the person's row is the marked one again.
    m_list->SelectRow(m_model->RowOfId(id));
    m_list->SetFocus();
}

wxMenu* CPersonView::CreateContextMenu() {
    // Null tells ShowContextMenu to open no menu.
    if (!m_session.GetFamily())
        return nullptr;
    CommandContext context;
    FillDocumentState(context, &m_session);
    const CPerson* person = GetSelectedRowPerson();
    if (!person)
        return CreateMenuFromModel(
            CMenuModel({MenuItemOf(Cmd::PersonNewInFamily, context, TextId::MenuAddNewPerson)}));
    // The menu's commands act on the selected person.
    SelectInDocument(person->m_nID);
    IPersonCommands* commands = Commands();
    // These flags describe the row's person as the menu needs them; without registered commands
    // the person counts as having no picture.
    SetMenuPerson(context, person->m_bUnknownPerson != 0, commands && commands->HasPersonPicture(person),
                  person == m_session.GetTreePerson(), person == m_session.GetMainPerson());
    CMenuModel menu = MakePersonContextMenu(context);
    // The item that turns a person into an individual is added only when a main person is set and
    // this person is unrelated to them.
    if (m_session.GetMainPerson() &&
        m_session.GetFamily()->IsUnrelatedPerson(person, m_session.GetMainPerson())) {
        menu.Items().push_back(CMenuItem::Separator());
        menu.Items().push_back(MenuItemOf(Cmd::PersonToIndividual, context));
    }
    return CreateMenuFromModel(menu);
}

wxString CPersonView::GetRowPicture(long itemData) {
    const CPerson* person = m_session.GetPersonByID(static_cast<int>(itemData));
    if (!person)
        return wxString();
    std::wstring text, picture;
    GetPersonInfoText(person, &text, &picture, false);
    // The text is the return value, the picture a side effect on the list. One of the two branches
    // always sets it, so the picture of the previously hovered person does not stay behind.
    if (!picture.empty() && wxFileName::FileExists(wxString(picture)))
        m_list->SetHeaderTipImageFile(wxString(picture));
    else
        m_list->SetHeaderTipImage(IDB_PERSON_PLACEHOLDER_2, 0);
    return wxString(text);
}
