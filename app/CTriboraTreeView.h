#pragma once
// The family tree view of the single-document template. It keeps the main window's caption in
// step with the document; the tree itself is drawn by the tree view's own window.

#include <wx/docview.h>

class CTriboraTreeView : public wxView {
    wxDECLARE_DYNAMIC_CLASS(CTriboraTreeView);

public:
    // The view lives in the main window.
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    // The main window shows the family's name and the application caption.
    void OnChangeFilename() override;
    // The document is closed by the document manager, not again by its view.
    bool OnClose(bool deleteWindow) override;
};
