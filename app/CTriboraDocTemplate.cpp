#include "app/CTriboraDocTemplate.h"

#include "app/CMainFrame.h"
#include "app/CTriboraDoc.h"
#include "views/tree/CTriboraTreeView.h"

#include <memory>

CTriboraDocTemplate::CTriboraDocTemplate(wxDocManager* manager, CDocumentStart start)
    : wxDocTemplate(manager, "Family", "*", "", "", "Family", "Tree", CLASSINFO(CTriboraDoc),
                    CLASSINFO(CTriboraTreeView)),
      m_start(std::move(start)) {}

CTriboraDoc* CTriboraDocTemplate::StartDocument(const std::function<CMainFrame*(CTriboraDoc&)>& makeFrame) {
    wxDocManager* manager = GetDocumentManager();
    if (!manager)
        return nullptr;
    auto* document = new CTriboraDoc(m_start.settingsFolder, m_start.gedcomFile);
    CMainFrame* frame = makeFrame ? makeFrame(*document) : nullptr;
    m_pFrame = frame;
    if (frame)
        frame->ConnectDocument(document);
    // As the framework's own new document: the manager takes the document, whose views are made
    // now (the tree view goes into the main window); a document whose views fail is deleted with
    // them.
    if (!InitDocument(document, wxString(), wxDOC_NEW))
        return nullptr;
    document->SetDocumentName(GetDocumentName());
    if (!document->OnNewDocument()) {
        document->DeleteAllViews();
        return nullptr;
    }
    if (wxView* view = document->GetFirstView())
        view->Activate(true);
    return document;
}

wxView* CTriboraDocTemplate::CreateView(wxDocument* doc, long flags) {
    auto* document = wxDynamicCast(doc, CTriboraDoc);
    if (!document)
        return nullptr;
    // As the framework makes a view: it joins the document first, and a view that fails to
    // create goes again (and leaves the document).
    auto view = std::make_unique<CTriboraTreeView>(document->GetSession());
    view->SetDocument(document);
    if (!view->OnCreate(document, flags))
        return nullptr;
    return view.release();
}

wxDocument* CTriboraDocTemplate::DoCreateDocument() {
    auto* document = new CTriboraDoc(m_start.settingsFolder, std::wstring());
    if (m_pFrame)
        m_pFrame->ConnectDocument(document);
    return document;
}
