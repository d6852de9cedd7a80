#pragma once
// The window of a report or chart view: the frame creates it with the view, calls the view's
// SetReportType and sends it the preview command, which opens the print preview through the frame.
// It also takes the print commands, the refresh and the entries into the exports, and draws the
// current page itself (double buffered) when it is shown on its own.

#include <memory>
#include <string>

#include <wx/scrolwin.h>

#include "reports/core/CReportDevice.h"
#include "reports/core/CReportViewBase.h"

class IPreviewHost;

class CReportViewWindow : public wxScrolledWindow {
public:
    CReportViewWindow(wxWindow* parent, wxWindowID id, std::unique_ptr<CReportViewBase> view,
                      IPreviewHost* host);
    ~CReportViewWindow() override;

    CReportViewBase& View() { return *m_pView; }
    IPreviewHost* Host() const { return m_pHost; }

    // The commands of the view: print (57607), print directly (57608), preview (57609), refresh
    // (32951) and the reserved 2140. True when the command is the view's.
    bool OnCommand(int command);
    // The entries that the frame's messages reach.
    void OnRecalcPreview(CReportDevice& device, int kind) { m_pView->OnRecalcPreview(device, kind); }
    std::wstring GetHelpTopic();
    bool SaveAsPicture();
    bool ExportRtf();
    // The pages as the preview shows them into a PDF file the user names.
    bool ExportPdf();
    // The device the preview lays the view out for (the default paper, orientation of the settings).
    DeviceCaps PreviewCaps() const;

    // Sets the scroll sizes from the window's size (the framework's initial update).
    void OnInitialUpdate();

private:
    void OnFilePrintPreview();
    void OnPaint(wxPaintEvent& event);

    std::unique_ptr<CReportViewBase> m_pView;
    IPreviewHost* m_pHost;
};
