#pragma once
// What the report views and the print preview need of the main frame: showing the preview in
// place of the tree view and ending it, the options sheet, the state of the ribbon's preview
// commands, and the frame's printing rules. The main frame implements it; tests use a frame of
// their own.

class CReportViewWindow;

class IPreviewHost {
public:
    virtual ~IPreviewHost() = default;
    // Creates the preview (CTriboraPreview) of the view window in place of the tree view and shows
    // it; false when it cannot.
    virtual bool OpenPreview(CReportViewWindow& view) = 0;
    // Ends the preview: destroys the preview window and shows the tree view again.
    virtual void ClosePreview() = 0;
    // The options sheet at the start page; true when it closed with OK.
    virtual bool RunOptionsSheet(int startPage) = 0;
    // The preview's page, page count or command states changed: the ribbon's two-page button and
    // the status bar's page display follow.
    virtual void PreviewCommandsChanged() = 0;
    // A family with at least one known person is open.
    virtual bool CanPrint() const = 0;
    // The print command was the direct one (57608): print on the default printer without dialog.
    virtual bool IsDirectPrint() const = 0;
};
