/*
 * Ties the framework's view to the application's top window instead of a frame of its own, and
 * relabels that window from the document when the name changes; OnDraw is deliberately empty.
 */
#include "app/CTriboraTreeView.h"

#include <wx/app.h>

#include "app/CTriboraDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTriboraTreeView, wxView);

bool CTriboraTreeView::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags))
        return false;
    SetFrame(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    Activate(true);
    return true;
}

void CTriboraTreeView::OnDraw(wxDC*) {}

void CTriboraTreeView::OnChangeFilename() {
    auto* document = dynamic_cast<CTriboraDoc*>(GetDocument());
    if (wxWindow* frame = GetFrame(); frame && document)
        frame->SetLabel(document->GetCaptionText());
}

bool CTriboraTreeView::OnClose(bool) {
    Activate(false);
    return true;
}
