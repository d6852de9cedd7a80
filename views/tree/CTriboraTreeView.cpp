/*
 * Joins one family session, its tree and the tree's window to whatever host shows them. OnCreate
 * looks up the host, has CreateCanvas build the window and start observing the session, then
 * attaches the window to the host. From then on change hints and the main window's calls go
 * straight to the tree, which the canvas paints. OnClose and the destructor undo this in the same
 * order: stop observing, detach from the host, destroy the window.
 */
#include "views/tree/CTriboraTreeView.h"

#include "session/family/CFamilySession.h"
#include "platform/core/Registry.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "platform/ui/DisplayScale.h"
#include "views/tree/CTreeCanvas.h"
#include "views/tree/ITreeViewHost.h"

#include <wx/app.h>

#include <cmath>

wxIMPLEMENT_CLASS(CTriboraTreeView, wxView);

CTriboraTreeView::CTriboraTreeView(CFamilySession& session)
    : m_session(session), m_pTree(std::make_unique<CFamilyTree>(GetWxTextMeasurer(), 96, 96, 1.0)) {
    m_pTree->SetDocument(&m_session);
}

CTriboraTreeView::~CTriboraTreeView() {
    StopObserving();
    // The registry check keeps a host that has since been unregistered from being called through a
    // stale pointer.
    if (m_pHost && TRegistry<ITreeViewHost>::Get() == m_pHost)
        m_pHost->DetachTreeView(*this);
    // The weak reference is null if the parent already destroyed the window. Otherwise it goes
    // here, before m_pTree, which it holds by reference.
    if (CTreeCanvas* canvas = m_pCanvas.get())
        canvas->Destroy();
}

CTreeCanvas* CTriboraTreeView::CreateCanvas(wxWindow* parent) {
    if (m_pCanvas || !parent)
        return m_pCanvas.get();
    m_pCanvas = new CTreeCanvas(parent, *m_pTree);
    // Sizes are logical pixels of the window: where the toolkit scales them itself the tree
    // does not scale them again.
    const double scale = DisplayScaleFactor() / std::max(1.0, m_pCanvas->GetContentScaleFactor());
    // A display factor of 1.5 with content scale 1 gives 144 dpi; factor 2 with content scale 2
    // gives 96.
    const int dpi = static_cast<int>(std::lround(96.0 * scale));
    m_pTree->SetResolution(dpi, dpi, scale);
    m_pTree->ResetView();
    m_session.AddObserver(this);
    return m_pCanvas.get();
}

// Runs in OnClose and again in the destructor, even for a view that never got a window, so
// RemoveObserver must accept an observer that is not registered.
void CTriboraTreeView::StopObserving() {
    m_session.RemoveObserver(this);
}

// --- The main window's calls -------------------------------------------------------------------------

void CTriboraTreeView::UpdateView() {
    m_pTree->UpdateView();
}

void CTriboraTreeView::ResetView() {
    m_pTree->ResetView();
}

int CTriboraTreeView::SetGenerations(int position, bool update) {
    return m_pTree->SetGenerations(position, update);
}

void CTriboraTreeView::SetZoom(int percent) {
    m_pTree->SetZoom(percent);
}

bool CTriboraTreeView::ContainsPerson(const CPerson* person) const {
    return m_pTree->ContainsPerson(person);
}

void CTriboraTreeView::SetStartPerson(CPerson* person) {
    m_pTree->SetStartPerson(person);
}

void CTriboraTreeView::SelectPerson(CPerson* person, bool show) {
    m_pTree->UpdateIfNeeded();
    m_pTree->SelectPerson(person);
    const CPersonObject* box = m_pTree->GetSelectedObject();
    if (!show || !m_pCanvas || !box || box->m_pPerson != person || !box->IsPlaced())
        return;
    // Scrolled so that the box is in the window.
    const wxSize client = m_pCanvas->GetClientSize();
    // GetViewStart counts scroll units; comparing it with box pixels relies on a scroll step of
    // one pixel.
    const wxPoint scroll = m_pCanvas->GetViewStart();
    const gfx::Rect& r = box->m_rcBox;
    if (r.left >= scroll.x && r.right <= scroll.x + client.x && r.top >= scroll.y &&
        r.bottom <= scroll.y + client.y)
        return;
    // Centres the box on both axes: left 900, right 1000 in a 600 wide window scrolls to 650. Near
    // the origin the result would be negative, so it stops at 0.
    m_pCanvas->Scroll(std::max(0, (r.left + r.right - client.x) / 2),
                      std::max(0, (r.top + r.bottom - client.y) / 2));
    m_pCanvas->Refresh(false);
}

CPerson* CTriboraTreeView::GetSelectedPerson() const {
    const CPersonObject* box = m_pTree->GetSelectedObject();
    return box ? box->m_pPerson : nullptr;
}

void CTriboraTreeView::UpdatePersonObject(const IFamilyObject* object) {
    m_pTree->UpdatePersonObject(object);
}

void CTriboraTreeView::RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder) {
    m_pTree->RebasePhotoPaths(oldFolder, newFolder);
}

std::wstring CTriboraTreeView::GetHelpTopic() const {
    return CFamilyTree::GetHelpTopic();
}

// --- wxView ---------------------------------------------------------------------------------------------

bool CTriboraTreeView::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags))
        return false;
    ITreeViewHost* host = TRegistry<ITreeViewHost>::Get();
    wxWindow* parent = host ? host->GetTreeParent() : (GetFrame() ? GetFrame() : wxTheApp->GetTopWindow());
    CTreeCanvas* canvas = CreateCanvas(parent);
    if (canvas && host) {
        // Set only once a window exists to attach, so teardown detaches only a host that received
        // one.
        m_pHost = host;
        host->AttachTreeView(*this, *canvas);
    }
    return canvas != nullptr;
}

void CTriboraTreeView::OnDraw(wxDC* dc) {
    if (dc && m_pCanvas)
        m_pCanvas->PaintTree(*dc);
}

void CTriboraTreeView::OnUpdate(wxView*, wxObject*) {
    UpdateView();
}

bool CTriboraTreeView::OnClose(bool deleteWindow) {
    StopObserving();
    if (m_pHost && TRegistry<ITreeViewHost>::Get() == m_pHost)
        m_pHost->DetachTreeView(*this);
    // Cleared so that the destructor does not detach a second time.
    m_pHost = nullptr;
    if (CTreeCanvas* canvas = m_pCanvas.get(); deleteWindow && canvas)
        canvas->Destroy();
    return wxView::OnClose(deleteWindow);
}

void CTriboraTreeView::OnFamilyChange(const CFamilyChange& change) {
    m_pTree->OnFamilyChange(change);
}
