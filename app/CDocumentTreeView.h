/*
 * Forwards the controller's calls to one tree view and keeps no state of its own.
 */
#pragma once
// The document's tree view as the main window's controller calls it (IFrameTreeView).

#include "session/commands/IFrameViews.h"
#include "views/tree/CTriboraTreeView.h"

class CDocumentTreeView : public IFrameTreeView {
public:
    explicit CDocumentTreeView(CTriboraTreeView& view) : m_view(view) {}
    // Compares addresses, not contents. CMainFrame::DetachTreeView relies on this, so that a view
    // going away does not detach another one attached since.
    bool Shows(const CTriboraTreeView& view) const { return &view == &m_view; }
    void UpdateView() override { m_view.UpdateView(); }
    void ResetView() override { m_view.ResetView(); }
    int SetGenerations(int position, bool update) override { return m_view.SetGenerations(position, update); }
    void SetZoom(int percent) override { m_view.SetZoom(percent); }
    bool ContainsPerson(const CPerson* person) override { return m_view.ContainsPerson(person); }
    void SetStartPerson(CPerson* person) override { m_view.SetStartPerson(person); }
    void SelectPerson(CPerson* person, bool show) override { m_view.SelectPerson(person, show); }
    CPerson* GetSelectedPerson() override { return m_view.GetSelectedPerson(); }
    void RedrawObject(IFamilyObject* object) override { m_view.UpdatePersonObject(object); }
    void RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder) override {
        m_view.RebasePhotoPaths(oldFolder, newFolder);
    }
    // Goes to the tree inside the view, not to the view, and passes the tree's answer back.
    bool RunTreeCommand(int command) override { return m_view.GetTree().OnCommand(command); }

private:
    // Not owned: the view must outlive this object, so it has to be detached from the frame before
    // it is destroyed.
    CTriboraTreeView& m_view;
};
