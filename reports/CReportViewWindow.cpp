/*
 * Hosts a report view in a scrolled window, turning commands into printing, preview, refresh and
 * export calls on that view. The window owns the view and repaints whenever the view reports a
 * change through its invalidate handler. Preview and the choice of direct printing go through the
 * host, which may be null. Painting scales the current page from device units to the window's
 * width.
 */
#include "reports/CReportViewWindow.h"

#include <wx/dcbuffer.h>
#include <wx/utils.h>

#include "platform/core/UserInterface.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "reports/CPrinterDefaults.h"
#include "reports/IPreviewHost.h"
#include "reports/ReportExports.h"
#include "reports/ReportPrinting.h"
#include "reports/core/PreviewCommands.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CTriboraOptions.h"

CReportViewWindow::CReportViewWindow(wxWindow* parent, wxWindowID id, std::unique_ptr<CReportViewBase> view,
                                     IPreviewHost* host)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE),
      m_pView(std::move(view)), m_pHost(host) {
    // wxAutoBufferedPaintDC requires this style; the background is then cleared in OnPaint alone.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pView->SetInvalidateHandler([this] { Refresh(true); });
    Bind(wxEVT_PAINT, &CReportViewWindow::OnPaint, this);
    OnInitialUpdate();
}

CReportViewWindow::~CReportViewWindow() {
    // The handler captures this window, and the view is destroyed only after this body, when the
    // window is already partly gone. Clearing it first prevents a late Refresh.
    m_pView->SetInvalidateHandler({});
}

void CReportViewWindow::OnInitialUpdate() {
    const wxSize size = GetClientSize();
    SetVirtualSize(size);
    // One scroll step is a hundredth of the window: 1250 by 640 pixels gives 12 and 6. The minimum
    // of 1 matters below 100 pixels, where the division gives 0, which would turn scrolling off.
    SetScrollRate(std::max(1, size.x / 100), std::max(1, size.y / 100));
}

DeviceCaps CReportViewWindow::PreviewCaps() const {
    return PreviewDeviceCaps(GetAppPrintData(), m_pView->GetSettingsOrientation());
}

bool CReportViewWindow::OnCommand(int command) {
    switch (command) {
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT: {
        ReportPrintRequest request;
        // A plain print command also becomes direct when the host asks for it; without a host it
        // stays interactive.
        const bool direct = command == ID_FILE_PRINT_DIRECT || (m_pHost && m_pHost->IsDirectPrint());
        request.kind = direct ? ReportPrintRequest::Kind::Direct : ReportPrintRequest::Kind::Interactive;
        PrintReport(*m_pView, this, request);
        return true;
    }
    case ID_FILE_PRINT_PREVIEW:
        OnFilePrintPreview();
        return true;
    case ID_PREVIEW_REFRESH:
        m_pView->Refresh();
        return true;
    // Reported as handled although nothing is done, so the caller does not look for another
    // handler.
    case ID_VIEW_RESERVED_2140:
        return true;
    default:
        return false;
    }
}

void CReportViewWindow::OnFilePrintPreview() {
    wxBusyCursor busy;
    // A missing host counts as a failed preview and shows the same message.
    if (!m_pHost || !m_pHost->OpenPreview(*this))
        ShowMessageBoxById(MB_ICONINFORMATION, TextId::PreviewFailed);
}

std::wstring CReportViewWindow::GetHelpTopic() {
    std::wstring topic;
    m_pView->OnGetHelp(&topic);
    return topic;
}

bool CReportViewWindow::SaveAsPicture() {
    const bool saved = ::SaveAsPicture(*m_pView, PreviewCaps(), this);
    // Refresh only marks the window as dirty; Update paints it before the result is returned.
    Refresh(true);
    Update();
    return saved;
}

bool CReportViewWindow::ExportRtf() {
    return ::ExportRtf(*m_pView, this);
}

bool CReportViewWindow::ExportPdf() {
    return ::ExportPdf(*m_pView, this);
}

void CReportViewWindow::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The window has already been cleared, so a busy view or one without pages shows plain white.
    if (m_pView->m_bBusy || m_pView->m_nPages <= 0 || m_pView->m_nCurPage <= 0)
        return;
    // The current page at the width of the window.
    const DeviceCaps caps = PreviewCaps();
    // A client width of 1000 pixels and a sheet 5000 units wide give 0.2, so a printable-area
    // offset of 100 units moves the origin by 20 pixels. A sheet width of 0 falls back to 1.
    const double scale =
        caps.physicalWidth > 0 ? static_cast<double>(GetClientSize().x) / caps.physicalWidth : 1.0;
    CWxDrawingSurface surface(dc, caps.dpiX, caps.dpiY);
    surface.SetBaseTransform(gfx::Point{static_cast<int>(caps.physicalOffsetX * scale),
                                        static_cast<int>(caps.physicalOffsetY * scale)},
                             scale, scale);
    CReportDevice device(caps, GetWxTextMeasurer(), &surface);
    m_pView->OnDraw(device);
}
