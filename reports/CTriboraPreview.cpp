/*
 * Shows a view's pages by letting the view print into a scaled surface on the window. Input and
 * commands go to m_controller, which decides on page, zoom and slots and calls back through
 * IPreviewActions. ResetPrintState prepares the device and print information and must run before
 * anything can be drawn or recalculated. Long reports are paginated further in idle time, and page
 * count, commands and display are updated after each slice. Scrolling works in window pixels,
 * while the view draws in device units.
 */
#include "reports/CTriboraPreview.h"

#include <chrono>
#include <cmath>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "session/settings/CTriboraOptions.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "platform/ui/Fonts.h"
#include "reports/CPrinterDefaults.h"
#include "reports/CReportViewWindow.h"
#include "reports/IPreviewHost.h"
#include "reports/ReportPrinting.h"
#include "reports/core/CReportViewBase.h"

namespace {

constexpr int kLayoutStep = 256; // paragraphs paginated between two looks at the clock

// A magnifier with a plus or a minus, its hot spot in the middle of the glass.
wxCursor MagnifierCursor(bool plus) {
    wxBitmap bitmap(32, 32, 32);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(*wxWHITE, 3));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawCircle(14, 14, 9);
        dc.DrawLine(21, 21, 30, 30);
        dc.DrawLine(10, 14, 19, 14);
        if (plus)
            dc.DrawLine(14, 10, 14, 19);
    }
    // The drawing DC has ended its scope by now, which releases the bitmap so that its finished
    // contents can be converted.
    wxImage image = bitmap.ConvertToImage();
    image.InitAlpha();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The white strokes serve only as a mask: bright pixels become opaque and the rest
            // transparent, and then every pixel is painted black. The result is a black magnifier
            // on a clear ground.
            const bool ink = image.GetRed(x, y) > 128;
            image.SetAlpha(x, y, ink ? 255 : 0);
            image.SetRGB(x, y, 0, 0, 0);
        }
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 14);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 14);
    return wxCursor(image);
}

// Character hook events carry the upper-case letter, so one case covers P with or without Shift.
// Unlisted keys still reach the controller, as Other.
PreviewKey KeyOf(int code) {
    switch (code) {
    case WXK_HOME:
        return PreviewKey::Home;
    case WXK_END:
        return PreviewKey::End;
    case WXK_LEFT:
        return PreviewKey::Left;
    case WXK_UP:
        return PreviewKey::Up;
    case WXK_RIGHT:
        return PreviewKey::Right;
    case WXK_DOWN:
        return PreviewKey::Down;
    case 'P':
        return PreviewKey::P;
    case WXK_F1:
        return PreviewKey::F1;
    default:
        return PreviewKey::Other;
    }
}

} // namespace

// The controller receives *this before the device, capabilities and print information declared
// after it are constructed, so its constructor must not call back into the preview. wxWANTS_CHARS
// asks for keys such as the arrows that would otherwise serve dialog navigation.
CTriboraPreview::CTriboraPreview(wxWindow* parent, CReportViewWindow& view, IPreviewHost* host)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      m_view(view), m_viewAlive(&view), m_pHost(host),
      m_controller(*this, view.View().m_pOptions, view.View().m_nPresentationKind) {
    wxBusyCursor busy;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(10, 10);
    Bind(wxEVT_PAINT, &CTriboraPreview::OnPaint, this);
    Bind(wxEVT_SIZE, &CTriboraPreview::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CTriboraPreview::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CTriboraPreview::OnMotion, this);
    Bind(wxEVT_MOUSEWHEEL, &CTriboraPreview::OnWheel, this);
    Bind(wxEVT_CHAR_HOOK, &CTriboraPreview::OnCharHook, this);
    Bind(wxEVT_IDLE, &CTriboraPreview::OnIdle, this);
    ResetPrintState();
}

CTriboraPreview::~CTriboraPreview() {
    SetCursor(wxNullCursor);
    // m_view is a plain reference and would dangle if its window went first; the weak reference
    // turns null in that case and the view is left alone.
    if (m_viewAlive) {
        // The view keeps no pointer into the preview's device.
        CReportViewBase& view = m_view.View();
        view.m_pPreviewDC = nullptr;
        view.m_pPreviewInfo = nullptr;
    }
}

bool CTriboraPreview::ExecuteCommand(int command) {
    return m_controller.Execute(command);
}

std::wstring CTriboraPreview::GetHelpTopic() const {
    return m_view.GetHelpTopic();
}

void CTriboraPreview::TakePageCount() {
    // The controller is given at least one page, even while the view has none; this also keeps a
    // negative count from turning into a huge unsigned number.
    m_controller.SetPageCount(static_cast<unsigned>(std::max(1, m_view.View().m_nPages)));
}

// Starts the preview afresh: new capabilities, a new device and cleared print information, in that
// order, because the device is built from the capabilities.
void CTriboraPreview::ResetPrintState() {
    wxBusyCursor busy;
    CReportViewBase& view = m_view.View();
    m_caps = PreviewDeviceCaps(GetAppPrintData(), view.GetSettingsOrientation());
    m_pDevice = std::make_unique<CReportDevice>(m_caps, GetWxTextMeasurer());
    m_info = CPrintInfo{};
    m_info.m_bPreview = true;
    m_info.m_nNumPreviewPages = 1;
    // The view has to begin printing before its page size and count are read, since both come from
    // the state it is in afterwards.
    view.OnBeginPrinting(*m_pDevice, &m_info);
    TakePageSize();
    TakePageCount();
    Redraw();
}

void CTriboraPreview::TakePageSize() {
    CReportViewBase& view = m_view.View();
    // The large illustrated graphic's page is the graphic itself, whose size follows its layout.
    const gfx::Size page = view.m_nPresentationKind == CReportViewBase::KIND_ILLUSTRATED_LARGE
                               ? view.GetPrintableSize(*m_pDevice)
                               : gfx::Size{m_caps.physicalWidth, m_caps.physicalHeight};
    const wxSize screen = GetScreenDpi();
    m_controller.SetPageDevice(page, m_caps.dpiX, m_caps.dpiY, screen.x, screen.y);
}

// Lays the view out again on the existing device, then reads size and count anew, as either may
// have changed. The view receives a pointer to m_info, which stays valid until the destructor
// clears it.
void CTriboraPreview::RecalcView(int kind) {
    if (!m_pDevice)
        return;
    m_view.View().m_pPreviewInfo = &m_info;
    m_view.OnRecalcPreview(*m_pDevice, kind);
    TakePageSize();
    TakePageCount();
}

bool CTriboraPreview::LayOutMore() {
    CReportViewBase& view = m_view.View();
    // Returning here once the layout is complete also avoids the redraw below, so idle events stop
    // repainting a finished report.
    if (!m_pDevice || view.IsLayoutComplete())
        return false;
    // A slice of time, so that the window stays responsive while a long report is paginated.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(40);
    bool more = true;
    // The clock is read only between steps, so the last step may run past the 40 ms.
    while (more && std::chrono::steady_clock::now() < until)
        more = view.ContinueLayout(*m_pDevice, &m_info, kLayoutStep);
    // The number of pages may have grown, which can change the commands available, so the host is
    // told before the repaint.
    TakePageCount();
    CommandsChanged();
    Redraw();
    return more;
}

void CTriboraPreview::OnIdle(wxIdleEvent& event) {
    event.Skip();
    // RequestMore keeps idle events coming without user input until the last page is laid out. The
    // weak reference is tested first because LayOutMore uses the view.
    if (m_viewAlive && LayOutMore())
        event.RequestMore();
}

void CTriboraPreview::PrintFromPreview() {
    wxBusyCursor busy;
    ReportPrintRequest request;
    request.kind = m_pHost && m_pHost->IsDirectPrint() ? ReportPrintRequest::Kind::Direct
                                                       : ReportPrintRequest::Kind::Interactive;
    PrintReport(m_view.View(), this, request);
    // Printing drops the view's content; the preview lays it out again.
    ResetPrintState();
}

void CTriboraPreview::ClosePreview() {
    // Both this window and the view's own draw no pages while the flag is set, so it is cleared
    // before the host takes the preview away.
    m_view.View().m_bBusy = 0;
    if (m_pHost)
        m_pHost->ClosePreview();
}

bool CTriboraPreview::RunOptionsSheet(int startPage) {
    return m_pHost && m_pHost->RunOptionsSheet(startPage);
}

bool CTriboraPreview::RunPageSetup() {
    wxBusyCursor busy;
    return RunPrintSetup(this, m_view.View().GetDocument());
}

// The flag is set first so that it already holds when the orientation changes. The leading ::
// selects the free function; without it the name would find this method, which takes one argument.
void CTriboraPreview::SetPrinterOrientation(int orientation) {
    m_view.View().m_bRecalcOnly = 1;
    ::SetPrinterOrientation(m_view.View().GetDocument(), orientation);
}

void CTriboraPreview::Redraw() {
    UpdateScrollArea();
    Refresh(true);
}

void CTriboraPreview::CommandsChanged() {
    if (m_pHost)
        m_pHost->PreviewCommandsChanged();
}

bool CTriboraPreview::CanPrint() const {
    // Without a host nothing forbids printing.
    return !m_pHost || m_pHost->CanPrint();
}

// Converts the window's corner to content coordinates, which gives the scroll offset in pixels: at
// 10 pixels a step, 3 steps right and 12 down give (30, 120).
gfx::Point CTriboraPreview::ScrollPosition() const {
    int x = 0, y = 0;
    CalcUnscrolledPosition(0, 0, &x, &y);
    return gfx::Point{x, y};
}

// The client size must be set before the pages are laid out, and the scroll size read only
// afterwards, as each step builds on the one before.
void CTriboraPreview::UpdateScrollArea() {
    const wxSize client = GetClientSize();
    m_controller.SetClientSize(gfx::Size{client.x, client.y});
    m_controller.LayOutPages();
    const gfx::Size area = m_controller.GetScrollSize();
    // Setting the virtual size can show or hide scroll bars and so cause another size event; an
    // unchanged size is therefore not set again.
    if (GetVirtualSize() != wxSize(area.cx, area.cy))
        SetVirtualSize(area.cx, area.cy);
}

void CTriboraPreview::OnSize(wxSizeEvent& event) {
    UpdateScrollArea();
    Refresh(true);
    event.Skip();
}

void CTriboraPreview::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    DrawPages(dc);
}

void CTriboraPreview::DrawPages(wxDC& dc) {
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE)));
    dc.Clear();
    CReportViewBase& view = m_view.View();
    // Only the workspace colour is left when there is no device yet or the view is busy.
    if (!m_pDevice || view.m_bBusy)
        return;
    // Slots and scroll range must match the current window before any position is taken from them.
    UpdateScrollArea();
    const gfx::Point scroll = ScrollPosition();
    const int shown = std::clamp(m_controller.GetPagesShown(), 1, 2);
    const wxPen frame(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWFRAME), 2);
    const wxPen shadow(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), 3);
    for (int n = 0; n < shown; ++n) {
        const unsigned page = m_controller.GetCurrentPage() + static_cast<unsigned>(n);
        // With two pages shown and the last page current, the second place stays empty: at page 7
        // of 7, the next number, 8, ends the loop.
        if (page > m_controller.GetMaxPage())
            break;
        // Slots are placed in content coordinates; subtracting the scroll offset gives window
        // pixels, so a left edge at 200 appears at 50 after scrolling by 150.
        const gfx::Rect r = m_controller.Slot(n).screen.Offset(-scroll.x, -scroll.y);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(frame);
        dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
        dc.SetPen(shadow);
        dc.DrawLine(r.right + 1, r.top + 3, r.right + 1, r.bottom + 1);
        dc.DrawLine(r.left + 3, r.bottom + 1, r.right + 1, r.bottom + 1);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(r.left + 1, r.top + 1, r.Width() - 2, r.Height() - 2);

        const double sx = m_controller.SlotScaleX(n);
        const double sy = m_controller.SlotScaleY(n);
        // Limits the view's drawing to the white sheet, so that nothing runs over the frame, the
        // shadow or a neighbouring page.
        dc.SetClippingRegion(r.left + 1, r.top + 1, r.Width() - 2, r.Height() - 2);
        {
            // The enclosing braces end the surface's life before the clipping region is removed
            // from the DC it draws on.
            CWxDrawingSurface surface(dc, m_caps.dpiX, m_caps.dpiY);
            // The page's logical origin is the printable area's corner on the sheet.
            const bool whole = view.m_nPresentationKind == CReportViewBase::KIND_ILLUSTRATED_LARGE;
            // An offset of 100 device units at a scale of 0.15 moves the origin by 15 pixels. The
            // large graphic fills its page from the corner and takes no offset.
            const int offsetX = whole ? 0 : static_cast<int>(std::lround(m_caps.physicalOffsetX * sx));
            const int offsetY = whole ? 0 : static_cast<int>(std::lround(m_caps.physicalOffsetY * sy));
            surface.SetBaseTransform(gfx::Point{r.left + 1 + offsetX, r.top + 1 + offsetY}, sx, sy);
            CReportDevice device(m_caps, GetWxTextMeasurer(), &surface);
            m_info.m_nCurPage = page;
            // Set again for each page, so that a value changed while drawing the first does not
            // carry over to the second.
            m_info.m_bContinuePrinting = true;
            view.OnPrepareDC(device, &m_info);
            view.OnPrint(device, &m_info);
        }
        dc.DestroyClippingRegion();
    }
}

void CTriboraPreview::OnLeftDown(wxMouseEvent& event) {
    // Takes the keyboard focus, so that the preview's keys work after a click.
    SetFocus();
    const std::optional<gfx::Point> scroll =
        m_controller.OnLButtonDown(gfx::Point{event.GetX(), event.GetY()}, ScrollPosition());
    if (!scroll)
        return;
    // The click may have changed the zoom, so the scroll range is renewed first; Scroll would
    // otherwise be limited to the old range.
    UpdateScrollArea();
    int ux = 1, uy = 1;
    GetScrollPixelsPerUnit(&ux, &uy);
    // Scroll expects steps, not pixels: with 10 pixels a step, a target of 345 becomes step 34 and
    // lands at 340. The minimum of 1 guards against dividing by zero.
    Scroll(scroll->x / std::max(1, ux), scroll->y / std::max(1, uy));
    Refresh(true);
}

void CTriboraPreview::OnMotion(wxMouseEvent& event) {
    switch (m_controller.CursorAt(gfx::Point{event.GetX(), event.GetY()}, ScrollPosition())) {
    case PreviewCursor::ZoomIn:
        // Each magnifier is drawn when first needed and then kept, as this handler runs on every
        // mouse move.
        if (!m_zoomInCursor.IsOk())
            m_zoomInCursor = MagnifierCursor(true);
        SetCursor(m_zoomInCursor);
        break;
    case PreviewCursor::ZoomOut:
        if (!m_zoomOutCursor.IsOk())
            m_zoomOutCursor = MagnifierCursor(false);
        SetCursor(m_zoomOutCursor);
        break;
    default:
        SetCursor(*wxSTANDARD_CURSOR);
        break;
    }
    event.Skip();
}

void CTriboraPreview::OnWheel(wxMouseEvent& event) {
    // A rotation the controller does not use is skipped, which leaves it to the window's normal
    // wheel scrolling.
    if (!m_controller.OnMouseWheel(event.GetWheelRotation()))
        event.Skip();
}

void CTriboraPreview::OnCharHook(wxKeyEvent& event) {
    const bool ctrl = event.ControlDown();
    // This hook sees a key before normal key handling does; skipping the unused ones lets them
    // continue on their way.
    if (!m_controller.OnKey(KeyOf(event.GetKeyCode()), ctrl))
        event.Skip();
}
