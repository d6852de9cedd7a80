#pragma once
// The family tree view: the document template's view in the centre of the main window. It is made
// for the family session of its document, which outlives it; it owns the tree (CFamilyTree) and its
// window (CTreeCanvas), follows the session's change hints, and gives the main window what it asks
// of the tree: rebuild, reset, generations, zoom, start and selected person.

#include "session/family/IFamilyObserver.h"
#include "views/core/tree/CFamilyTree.h"

#include <wx/docview.h>
#include <wx/weakref.h>

#include <memory>
#include <string>

class CFamilySession;
class CTreeCanvas;
class ITreeViewHost;
class IFamilyObject;

class CTriboraTreeView : public wxView, public IFamilyObserver {
public:
    // The view of the session's family (the document template makes it with its document's).
    explicit CTriboraTreeView(CFamilySession& session);
    ~CTriboraTreeView() override;

    CFamilySession& GetSession() const { return m_session; }
    // The view's window in parent (the main window's centre); made once. The view follows the
    // session's change hints from then on.
    CTreeCanvas* CreateCanvas(wxWindow* parent);
    CTreeCanvas* GetCanvas() const { return m_pCanvas.get(); }
    CFamilyTree& GetTree() { return *m_pTree; }

    // --- What the main window calls -------------------------------------------------------------
    // Rebuilds the tree around the start person and redraws it.
    void UpdateView();
    // No boxes, zoom 100 %, five generations (before a family is opened or closed).
    void ResetView();
    // Shows 2 x position + 1 generations; rebuilt with update. Returns that number.
    int SetGenerations(int position, bool update);
    // The zoom in percent (10 to 400; never 0); the layout follows.
    void SetZoom(int percent);
    bool ContainsPerson(const CPerson* person) const;
    // The tree is drawn around the person.
    void SetStartPerson(CPerson* person);
    // The person's box becomes the selected one (show: scrolled into view when shown).
    void SelectPerson(CPerson* person, bool show);
    // The person of the selected box; null when none.
    CPerson* GetSelectedPerson() const;
    // The texts of the person's box anew, without a new layout.
    void UpdatePersonObject(const IFamilyObject* object);
    // The photo paths after the family folder moved.
    void RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder);
    // The help reader's file and topic for the tree.
    std::wstring GetHelpTopic() const;

    // --- wxView -------------------------------------------------------------------------------------
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
    bool OnClose(bool deleteWindow) override;

    // IFamilyObserver
    void OnFamilyChange(const CFamilyChange& change) override;

private:
    void StopObserving();

    CFamilySession& m_session;
    std::unique_ptr<CFamilyTree> m_pTree;
    // The window goes with its parent, which may end before the view.
    wxWeakRef<CTreeCanvas> m_pCanvas;
    // The main window that shows the view's window, while it does.
    ITreeViewHost* m_pHost = nullptr;

    wxDECLARE_CLASS(CTriboraTreeView);
};
