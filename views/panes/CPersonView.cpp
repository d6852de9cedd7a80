#include "views/panes/CPersonView.h"

#include <wx/filename.h>
#include <wx/menu.h>

#include "app/session/CFamilySession.h"
#include "app/session/IPersonCommands.h"
#include "app/session/PersonContextMenu.h"
#include "app/session/PersonTexts.h"
#include "model/family/CFamily.h"
#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/PictureResources.h"
#include "views/common/MenuFromModel.h"
#include "views/core/panes/CPersonPaneModel.h"
#include "views/panes/CPersonListCtrl.h"
#include "views/summary/CShowPullTogetherPersonInformation.h"

namespace {

// Commands of the pane and of its context menu.
enum : int {
    ID_DELETE_SELECTED = 32776,
    ID_SHOW_PICTURE = 32912,
    ID_PERSON_DATA = 32929,
    ID_DELETE = 32930,
    ID_START_PERSON = 32931,
    ID_MAIN_PERSON = 32932,
    ID_NEW_PERSON = 32934,
    ID_AS_INDIVIDUAL = 32936,
    ID_INFORMATION = 32958,
};
// Commands the context menu shows and the document carries out: the pane reports them enabled.
const int kDocumentCommands[] = {ID_NEW_PERSON, 32914, 32915, 32918, 32919, 32922, 32923, 32926, 32927};

enum : int { kAddNewPersonText = 1564, kIndividualText = 1573 };

IPersonCommands* Commands() {
    return TRegistry<IPersonCommands>::Get();
}

} // namespace

CPersonView::CPersonView(wxWindow* parent, CFamilySession& session, wxWindowID id)
    : CPersonViewBase(parent, id, session, PANE_PERSONS, std::make_unique<CPersonPaneModel>(session)) {
    BindCommands();
    FillPersonView(true);
}

CPersonPaneModel& CPersonView::GetPersonModel() const {
    return static_cast<CPersonPaneModel&>(*m_model);
}

void CPersonView::BindCommands() {
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnEdit(); }, ID_EDIT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnEdit(); }, ID_PERSON_DATA);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnShowPicture(); }, ID_SHOW_PICTURE);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnDelete(); }, ID_DELETE);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnMakeStartPerson(); }, ID_START_PERSON);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnMakeMainPerson(); }, ID_MAIN_PERSON);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnAddAsIndividual(); }, ID_AS_INDIVIDUAL);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnShowInformation(); }, ID_INFORMATION);

    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) { event.Enable(HasKnownPersons() && GetSelectedRowPerson()); },
        ID_EDIT);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            IPersonCommands* commands = Commands();
            event.Enable(commands && m_session.GetSelectedPerson() &&
                         commands->HasPersonPicture(m_session.GetSelectedPerson()));
        },
        ID_SHOW_PICTURE);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            event.Enable(m_session.GetSelectedPerson() &&
                         m_session.GetSelectedPerson() != m_session.GetTreePerson());
        },
        ID_START_PERSON);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(HasKnownPersons()); }, ID_MAIN_PERSON);
    for (int command : {ID_PERSON_DATA, ID_DELETE, ID_AS_INDIVIDUAL, ID_INFORMATION})
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, command);
    for (int command : kDocumentCommands)
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, command);
    Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, PersonMenu::RelativeListFirst,
        PersonMenu::RelativeListLast);
}

void CPersonView::FillPersonView(bool createColumns) {
    if (createColumns) {
        m_model->TakeColumns();
        CreateColumns();
    }
    CPerson* current = GetPersonModel().Fill();
    m_list->ShowRows();
    ShowSortMarks();
    if (!current || !HasKnownPersons())
        return;
    m_session.SetSelectedPerson(current);
    ShowPersonAsCurrent(current->m_nID, true);
}

CPerson* CPersonView::GetSelectedRowPerson() const {
    return GetPersonModel().RowPerson(static_cast<int>(m_list->GetSelectedRow()));
}

void CPersonView::SelectInDocument(int personId) {
    if (CPerson* person = m_session.GetPersonByID(personId))
        m_session.SetSelectedPerson(person);
}

bool CPersonView::ShowPersonAsCurrent(int personId, bool /*show*/) {
    const int row = m_model->RowOfId(personId);
    if (row < 0)
        return false;
    const bool changed = row != m_list->GetSelectedRow();
    if (changed)
        SelectInDocument(personId);
    m_list->SelectRow(row);
    return changed;
}

void CPersonView::SelectPerson(CPerson* person, bool show) {
    if (person)
        ShowPersonAsCurrent(person->m_nID, show);
}

void CPersonView::UpdatePerson(CPerson* person) {
    if (!person)
        return;
    const int row = m_model->RowOfId(person->m_nID);
    if (row >= 0)
        m_list->RefreshItem(row);
}

void CPersonView::OnRowSelected(int id) {
    SelectInDocument(id);
}

void CPersonView::OnListNotify(const LIST_NOTIFY& notify) {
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
        if (notify.key == WXK_RETURN && selectedAndFocused)
            OnEdit();
        break;
    case LN_ROWDELETE:
        // The main window's delete command removes the selected person.
        if (selectedAndFocused)
            if (wxWindow* main = GetAppMainWnd()) {
                wxCommandEvent command(wxEVT_MENU, ID_DELETE_SELECTED);
                command.SetEventObject(this);
                main->GetEventHandler()->ProcessEvent(command);
            }
        break;
    default:
        break;
    }
}

void CPersonView::OnEdit() {
    CPerson* person = GetSelectedRowPerson();
    IPersonCommands* commands = Commands();
    if (!person || !commands)
        return;
    const int id = person->m_nID;
    commands->EditPerson(person, PERSON_EDITOR_ALL_PAGES);
    // The editor may have refilled the pane: the person's row is the marked one again.
    m_list->SelectRow(m_model->RowOfId(id));
    m_list->SetFocus();
}

void CPersonView::OnShowPicture() {
    if (IPersonCommands* commands = Commands(); commands && m_session.GetSelectedPerson())
        commands->ShowPersonPicture(m_session.GetSelectedPerson());
}

void CPersonView::OnDelete() {
    IPersonCommands* commands = Commands();
    if (commands && m_session.GetSelectedPerson() && commands->DeletePerson(m_session.GetSelectedPerson()))
        Refresh();
}

void CPersonView::OnMakeStartPerson() {
    if (CPerson* person = m_session.GetSelectedPerson())
        m_session.SetTreePerson(person->m_nID);
}

void CPersonView::OnMakeMainPerson() {
    if (CPerson* person = m_session.GetSelectedPerson())
        m_session.SetMainPerson(person->m_nID);
}

void CPersonView::OnAddAsIndividual() {
    if (IPersonCommands* commands = Commands(); commands && m_session.GetSelectedPerson())
        commands->AddPersonAsWitness(m_session.GetSelectedPerson());
}

void CPersonView::OnShowInformation() {
    CPerson* person = GetSelectedRowPerson();
    if (!person)
        return;
    const int id = person->m_nID;
    ShowPersonInformation(person, nullptr);
    m_list->SelectRow(m_model->RowOfId(id));
    m_list->SetFocus();
}

wxMenu* CPersonView::CreateContextMenu() {
    if (!m_session.GetFamily())
        return nullptr;
    CPerson* person = GetSelectedRowPerson();
    if (!person) {
        CMenuModel menu({CMenuItem::Command(ID_NEW_PERSON, LoadLocalizedString(kAddNewPersonText))});
        return CreateMenuFromModel(menu);
    }
    SelectInDocument(person->m_nID);
    IPersonCommands* commands = Commands();
    const bool hasPicture = commands && commands->HasPersonPicture(person);
    CMenuModel menu = MakePersonContextMenu();
    PreparePersonContextMenu(menu, false, person->m_bUnknownPerson != 0, person == m_session.GetMainPerson(),
                             person == m_session.GetTreePerson(), hasPicture);
    if (m_session.GetMainPerson() &&
        m_session.GetFamily()->IsUnrelatedPerson(person, m_session.GetMainPerson())) {
        menu.Items().push_back(CMenuItem::Separator());
        menu.Items().push_back(CMenuItem::Command(ID_AS_INDIVIDUAL, LoadLocalizedString(kIndividualText)));
    }
    return CreateMenuFromModel(menu);
}

wxString CPersonView::GetRowPicture(long itemData) {
    CPerson* person = m_session.GetPersonByID(static_cast<int>(itemData));
    if (!person)
        return wxString();
    std::wstring text, picture;
    GetPersonInfoText(person, &text, &picture, false);
    if (!picture.empty() && wxFileName::FileExists(wxString(picture)))
        m_list->SetHeaderTipImageFile(wxString(picture));
    else
        m_list->SetHeaderTipImage(IDB_PERSON_PLACEHOLDER_2, 0);
    return wxString(text);
}
