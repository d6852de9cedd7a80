#pragma once
// The print preview: the pages of a report or chart view as they will print, one or two side by
// side, whole or magnified, in place of the tree view in the main frame. It answers the preview
// commands (pages, zoom, two pages, orientation, page setup, options, refresh, print, close), the
// keys Home, End and the arrows, clicks that zoom, and the wheel. The logic is CPreviewController's;
// this window draws and forwards.

#include <memory>
#include <string>

#include <wx/cursor.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

#include "reports/core/CPreviewController.h"
#include "reports/core/CPrintInfo.h"
#include "reports/core/CReportDevice.h"

class CReportViewWindow;
class IPreviewHost;

class CTriboraPreview : public wxScrolledWindow, private IPreviewActions {
public:
    CTriboraPreview(wxWindow* parent, CReportViewWindow& view, IPreviewHost* host);
    ~CTriboraPreview() override;

    // The commands: the frame's ribbon and status bar call these three.
    bool ExecuteCommand(int command);
    bool IsCommandEnabled(int command) const { return m_controller.IsEnabled(command); }
    bool IsCommandChecked(int command) const { return m_controller.IsChecked(command); }
    // The text id (1639 or 1640) and picture (8 or 7) of the two-page button.
    int GetTwoPageTextId() const { return m_controller.GetTwoPageTextId(); }
    int GetTwoPageImage() const { return m_controller.GetTwoPageImage(); }
    // The frame's sliders moved: zoomed out, first page, the view recalculated with kind.
    void OnPreviewRefresh(int kind) { m_controller.OnPreviewRefresh(kind); }
    // The help reference of the previewed view.
    std::wstring GetHelpTopic() const;

    // Draws the workspace and the pages shown, as the window's paint does.
    void DrawPages(wxDC& dc);

    // Lays out more pages of a view that paginates in steps, for a moment of time; true while
    // pages remain. The preview calls it when idle; the tests call it directly.
    bool LayOutMore();

    const CPreviewController& Controller() const { return m_controller; }
    CPreviewController& Controller() { return m_controller; }
    CReportViewWindow& ViewWindow() { return m_view; }
    const DeviceCaps& PageCaps() const { return m_caps; }

private:
    // IPreviewActions
    void PrintFromPreview() override;
    void ClosePreview() override;
    bool RunOptionsSheet(int startPage) override;
    bool RunPageSetup() override;
    void SetPrinterOrientation(int orientation) override;
    void ResetPrintState() override;
    void RecalcView(int kind) override;
    void Redraw() override;
    void CommandsChanged() override;
    bool CanPrint() const override;

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnIdle(wxIdleEvent& event);
    gfx::Point ScrollPosition() const;
    void UpdateScrollArea();
    void TakePageCount();
    // The page size the controller lays the pages out with, from the view as it is laid out now.
    void TakePageSize();

    CReportViewWindow& m_view;
    // Whether the view window still exists when the preview goes (a frame may destroy it first).
    wxWeakRef<CReportViewWindow> m_viewAlive;
    IPreviewHost* m_pHost;
    CPreviewController m_controller;
    DeviceCaps m_caps;
    std::unique_ptr<CReportDevice> m_pDevice;
    CPrintInfo m_info;
    wxCursor m_zoomInCursor;
    wxCursor m_zoomOutCursor;
};
