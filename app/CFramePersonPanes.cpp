/*
 * Connects the two person views to the frame through small adapters that forward each call.
 * PlacePersonPanes swaps the windows in the notebook's tabs whenever the session changes and makes
 * new adapters for them. The notebook owns the views and the frame owns the adapters, which hold
 * plain references, so an adapter must go before its view does.
 */
#include "app/CFramePersonPanes.h"

#include "app/CMainFrame.h"
#include "model/attachments/CWitness.h"
#include "model/persons/CPerson.h"
#include "views/panes/CPersonListCtrl.h"
#include "views/panes/CPersonSingleView.h"
#include "views/panes/CPersonView.h"

#include <wx/aui/auibook.h>
#include <wx/panel.h>

void CPersonViewPane::UpdateDocument(bool keepSelection) {
    m_view.UpdateDocument(keepSelection);
}

void CPersonViewPane::ResetList() {
    m_view.ResetList();
}

void CPersonViewPane::SelectPerson(const CPerson* person, bool show) {
    m_view.SelectPerson(person, show);
}

bool CPersonViewPane::ShowPersonAsCurrent(int personId, bool show) {
    return m_view.ShowPersonAsCurrent(personId, show);
}

// The cast gives null for a null pointer or another kind of object, so such calls leave the
// selection alone.
void CPersonViewPane::SelectObject(IFamilyObject* object) {
    if (auto* person = dynamic_cast<CPerson*>(object))
        m_view.SelectPerson(person, true);
}

void CPersonViewPane::UpdateObject(IFamilyObject* object) {
    if (auto* person = dynamic_cast<CPerson*>(object))
        m_view.UpdatePerson(person);
}

void CPersonViewPane::EditSelected() {
    m_view.OnEdit();
}

void CPersonViewPane::Search() {
    m_view.OnSearch();
}

void CIndividualViewPane::UpdateDocument(bool keepSelection) {
    m_view.UpdateDocument(keepSelection);
}

void CIndividualViewPane::ResetList() {
    m_view.ResetList();
}

void CIndividualViewPane::SelectPerson(const CPerson* person, bool show) {
    m_view.SelectPerson(person, show);
}

// Ignores its arguments and reports that nothing was shown, as this pane does not look up person
// ids.
bool CIndividualViewPane::ShowPersonAsCurrent(int, bool) {
    return false;
}

// Acts on CWitness objects alone; anything else, null included, is ignored.
void CIndividualViewPane::SelectObject(IFamilyObject* object) {
    if (auto* witness = dynamic_cast<CWitness*>(object))
        m_view.SelectObject(witness);
}

void CIndividualViewPane::UpdateObject(IFamilyObject* object) {
    if (auto* witness = dynamic_cast<CWitness*>(object))
        m_view.UpdatePerson(witness);
}

void CIndividualViewPane::EditSelected() {
    m_view.OnEdit();
}

void CIndividualViewPane::Search() {
    m_view.OnSearch();
}

void CIndividualViewPane::RemoveSelected() {
    m_view.OnRemove();
}

void CIndividualViewPane::NewIndividual() {
    m_view.OnNewIndividual();
}

void CIndividualViewPane::AddSelectedToFamily() {
    m_view.OnAddToFamily();
}

// A null session puts empty panels in the tabs. ConnectSession calls this before the controller
// takes the new session.
void CMainFrame::PlacePersonPanes(CFamilySession* session) {
    if (!m_pPanes)
        return;
    // The registered pointers are cleared first, then the adapters deleted, and the old views only
    // later with their pages. Another order would leave a pointer or reference to something
    // already destroyed.
    SetPersonPane(kPersonPaneId, nullptr);
    SetPersonPane(kIndividualPaneId, nullptr);
    m_pPersonViewPane.reset();
    m_pIndividualViewPane.reset();
    CPersonView* persons = nullptr;
    CPersonSingleView* individuals = nullptr;
    for (const int paneId : {kPersonPaneId, kIndividualPaneId}) {
        // Tabs are found by window id because the user can reorder them. A pane without a tab is
        // skipped and gets no adapter.
        wxWindow* old = GetPaneWindow(paneId);
        const int index = old ? m_pPanes->GetPageIndex(old) : wxNOT_FOUND;
        if (index == wxNOT_FOUND)
            continue;
        wxWindow* fresh = nullptr;
        if (!session) {
            // Without a session the tab keeps an empty window, as before the first family.
            fresh = new wxPanel(m_pPanes, paneId);
        } else if (paneId == kPersonPaneId) {
            // The view takes over the pane id, so GetPaneWindow finds it at the next change of
            // session.
            fresh = persons = new CPersonView(m_pPanes, *session, paneId);
        } else {
            fresh = individuals = new CPersonSingleView(m_pPanes, *session, paneId);
        }
        // The tab's state is read before the insertion shifts the pages.
        const bool selected = m_pPanes->GetSelection() == index;
        const wxString caption = m_pPanes->GetPageText(static_cast<std::size_t>(index));
        const wxBitmap bitmap = m_pPanes->GetPageBitmap(static_cast<std::size_t>(index));
        // The new page goes in before the old one is deleted, so the notebook is never empty. With
        // the old page at 0, the new one takes 0, the old one moves to 1, and page 1 is deleted
        // along with its window.
        m_pPanes->InsertPage(static_cast<std::size_t>(index), fresh, caption, selected, bitmap);
        m_pPanes->DeletePage(static_cast<std::size_t>(index) + 1);
    }
    if (persons) {
        m_pPersonViewPane = std::make_unique<CPersonViewPane>(*persons);
        SetPersonPane(kPersonPaneId, m_pPersonViewPane.get());
    }
    if (individuals) {
        m_pIndividualViewPane = std::make_unique<CIndividualViewPane>(*individuals);
        SetPersonPane(kIndividualPaneId, m_pIndividualViewPane.get());
        // The controller learns when the focus comes to the list and leaves it (the list's inner
        // window hands its focus events to the list).
        CPersonListCtrl* list = individuals->GetList();
        // The handlers are bound to the list and go with it, so each new list needs its own.
        // ConnectSession clears the focus flag itself before the lists are replaced.
        list->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            m_controller.SetIndividualListFocused(true);
        });
        list->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            m_controller.SetIndividualListFocused(false);
        });
    }
}
