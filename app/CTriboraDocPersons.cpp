// The document's person commands: the handlers of the ribbon's and the context menus' person
// commands, and the windows the commands open (media dialog, picture viewer, person summary, the
// panes in front), with the dialogs lent for the document's life.

#include "app/CTriboraDocPersons.h"
#include "app/CMainFrame.h"
#include "app/commands/CommandIds.h"
#include "app/session/PersonContextMenu.h"
#include "dialogs/attachments/CDialogMedias.h"
#include "dialogs/media/CDialogShowPortret.h"
#include "views/summary/CShowPullTogetherPersonInformation.h"

#include <functional>

void CTriboraDoc::BindPersonCommands() {
    m_pPersonCommands = std::make_unique<CPersonCommands>(*m_pSession);
    m_pPersonWindows = std::make_unique<CPersonWindows>(*this);
    CPersonCommands& commands = *m_pPersonCommands;
    const auto on = [this](int id, std::function<void()> action) {
        Bind(
            wxEVT_MENU, [action](wxCommandEvent&) { action(); }, id);
    };
    const auto edit = [&commands](int page) {
        return [&commands, page] { commands.EditSelectedPerson(page, std::wstring(), true); };
    };
    on(Cmd::PersonEdit, edit(PERSON_EDITOR_ALL_PAGES));
    on(Cmd::PersonData, edit(PERSON_PAGE_NAMES));
    on(Cmd::PersonBirth, edit(PERSON_PAGE_BIRTH));
    on(Cmd::PersonEvents, edit(PERSON_PAGE_EVENTS));
    on(Cmd::PersonMarriage, edit(PERSON_PAGE_PARTNERS));
    on(Cmd::PersonAddresses, edit(PERSON_PAGE_CONTACTS));
    on(Cmd::PersonDeath, edit(PERSON_PAGE_DEATH));
    on(Cmd::PersonNewInFamily, [&commands] { commands.OnPersonNew(); });
    on(Cmd::SetMainPerson, [&commands] { commands.OnSetMainPerson(); });
    on(Cmd::PersonDelete, [this, &commands] { commands.DeletePerson(m_pSession->GetSelectedPerson()); });
    on(Cmd::TreeForSelected, [this] {
        if (CPerson* selected = m_pSession->GetSelectedPerson())
            m_pSession->SetTreePerson(selected->m_nID);
    });
    // The ribbon's and the person menu's new and link commands of the relatives.
    for (int id : {Cmd::FatherNew, PersonMenu::FatherNew})
        on(id, [&commands] { commands.OnPersonFatherNew(); });
    for (int id : {Cmd::FatherLink, PersonMenu::FatherLink})
        on(id, [&commands] { commands.OnPersonFatherLink(); });
    for (int id : {Cmd::MotherNew, PersonMenu::MotherNew})
        on(id, [&commands] { commands.OnPersonMotherNew(); });
    for (int id : {Cmd::MotherLink, PersonMenu::MotherLink})
        on(id, [&commands] { commands.OnPersonMotherLink(); });
    for (int id : {Cmd::ChildNew, PersonMenu::ChildNew})
        on(id, [&commands] { commands.OnPersonChildNew(); });
    for (int id : {Cmd::ChildLink, PersonMenu::ChildLink})
        on(id, [&commands] { commands.OnPersonChildLink(); });
    for (int id : {Cmd::PartnerNew, PersonMenu::PartnerNew})
        on(id, [&commands] { commands.OnPersonPartnerNew(); });
    for (int id : {Cmd::PartnerLink, PersonMenu::PartnerLink})
        on(id, [&commands] { commands.OnPersonPartnerLink(); });
    // Media.
    on(Cmd::PersonPicture,
       [this, &commands] { commands.EditPersonMedia(m_pSession->GetSelectedPerson(), nullptr); });
    on(Cmd::PersonDocument, [&commands] { commands.EditPersonMediaOfKind(4); });
    on(Cmd::PersonAudio, [&commands] { commands.EditPersonMediaOfKind(3); });
    on(Cmd::PersonVideo, [&commands] { commands.EditPersonMediaOfKind(2); });
}

bool CTriboraDoc::RemoveRelative(int personId, int kind) {
    return m_pPersonCommands->RemoveRelative(personId, kind);
}

bool CTriboraDoc::RunMediaDialog(const MediaDialogRequest& request, bool& changed) {
    CDialogMedias dialog(GetMainWindow());
    dialog.SetData(request.owner, request.caption, request.name, request.object, request.objectType,
                   request.objectID, request.list, request.kind);
    const bool ok = dialog.ShowModal() == wxID_OK;
    changed = dialog.Changed();
    return ok;
}

void CTriboraDoc::ShowPicture(const std::wstring& path, const std::wstring& notes) {
    CDialogShowPortret dialog(wxString(path), wxString(notes), GetMainWindow());
    dialog.ShowModal();
}

void CTriboraDoc::ShowPersonSummary(CPerson* person) {
    if (!person)
        return;
    CShowPullTogetherPersonInformation dialog(*person, GetMainWindow());
    dialog.ShowModal();
}

void CTriboraDoc::ShowPersonView() {
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainWindow()))
        frame->ShowPersonView();
}

void CTriboraDoc::ShowIndividual(CWitness* witness) {
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainWindow())) {
        frame->SelectIndividualObject(witness, CMainFrame::kIndividualPaneId);
        frame->ShowIndividualView();
    }
}
