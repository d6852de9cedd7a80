#pragma once
// The single-document template of the family document and its tree view. The start-up hands it
// what every document is made with (the settings folder, the GEDCOM file to import at start) and
// the main window the documents are shown in; nothing of it lives outside the objects that own it.

#include <wx/docview.h>
#include <wx/weakref.h>

#include <functional>
#include <string>

class CMainFrame;
class CTriboraDoc;

// What the start-up hands the family document.
struct CDocumentStart {
    // The folder of the settings file (empty: the user's folder).
    std::wstring settingsFolder;
    // The GEDCOM file the first document imports (empty: none).
    std::wstring gedcomFile;
};

class CTriboraDocTemplate : public wxDocTemplate {
public:
    CTriboraDocTemplate(wxDocManager* manager, CDocumentStart start);

    // The start-up of the first document: the document is made first (its settings lay out the
    // window), then the main window that makeFrame makes for it, which the document is shown in
    // from then on; then the document gets its views and starts as a new document. Null when it
    // could not start; the window, if made, is then closed by the caller.
    CTriboraDoc* StartDocument(const std::function<CMainFrame*(CTriboraDoc&)>& makeFrame);
    // The main window the documents are shown in; null before StartDocument made it.
    CMainFrame* GetMainFrame() const { return m_pFrame; }
    // The tree view of the document, made for the document's own session; null when the document
    // is none of the program's or the view could not be made.
    wxView* CreateView(wxDocument* doc, long flags = 0) override;

protected:
    // A later document (the framework's own new-document path): the same settings folder, no
    // GEDCOM file, shown in the same window.
    wxDocument* DoCreateDocument() override;

private:
    CDocumentStart m_start;
    wxWeakRef<CMainFrame> m_pFrame;
};
