// The document's person commands and the windows they open (media dialog, picture viewer, person
// summary, the panes in front), with the dialogs lent for the document's life. The commands of the
// ribbon and the menus reach them through the main window's command table.

#include "app/CTriboraDocPersons.h"
#include "app/CMainFrame.h"
#include "dialogs/attachments/CDialogMedias.h"
#include "dialogs/media/CDialogShowPortret.h"
#include "views/summary/CShowPullTogetherPersonInformation.h"

void CTriboraDoc::LendPersonWindows() {
    m_pPersonCommands = std::make_unique<CPersonCommands>(*m_pSession);
    m_pPersonWindows = std::make_unique<CPersonWindows>(*this);
}

bool CTriboraDoc::RemoveRelative(int personId, int kind) {
    return m_pPersonCommands->RemoveRelative(personId, kind);
}

bool CTriboraDoc::RunMediaDialog(const MediaDialogRequest& request, bool& changed) {
    CDialogMedias dialog(GetMainWindow(), *m_pSession);
    dialog.SetEdit(request.edit);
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
    CShowPullTogetherPersonInformation dialog(*person, *m_pSession, GetMainWindow());
    dialog.ShowModal();
}

void CTriboraDoc::ShowPersonView() {
    if (m_pFrame)
        m_pFrame->ShowPersonView();
}

void CTriboraDoc::ShowIndividual(CWitness* witness) {
    if (m_pFrame) {
        m_pFrame->Controller().SelectIndividualObject(witness, CMainFrame::kIndividualPaneId);
        m_pFrame->ShowIndividualView();
    }
}
