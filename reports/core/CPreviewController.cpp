/*
 * Keeps the state of a print preview (page, pages side by side, zoom) and turns commands, keys,
 * clicks and wheel turns into changes of it. Page changes go through SetCurrentPage, which keeps
 * the page in bounds and reports to the actions interface for redrawing. The page places work as a
 * cache: whatever changes size, page or zoom sets their scaleNum to 0, and LayOutPages computes
 * them again. LayOutPages must therefore run after such a change before places, scroll area or hit
 * test are used. Recalculating, printing and device changes are left to the actions object.
 */
#include "reports/core/CPreviewController.h"

#include <algorithm>
#include <cmath>

#include "reports/core/CReportViewBase.h"
#include "reports/core/PreviewCommands.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CTriboraOptions.h"

namespace {

// a x b / c rounded, as the page positions compute it.
int MulDiv(int a, int b, int c) {
    if (c == 0)
        return 0;
    // The product is formed in double, so it can't overflow an int, and halves round away from
    // zero. For example 2480 x 96 / 300 = 793.6 gives 794.
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

} // namespace

// The actions object is held by reference and must outlive the controller. The options may be
// null: no orientation is then checked and the orientation commands do nothing.
CPreviewController::CPreviewController(IPreviewActions& actions, const CTriboraOptions* options,
                                       int presentationKind)
    : m_actions(actions), m_pOptions(options), m_nPresentationKind(presentationKind) {}

void CPreviewController::SetPageCount(unsigned pages) {
    m_nMinPage = 1;
    // A count of 0 still leaves one page, so the minimum never exceeds the maximum and the clamp
    // below stays valid. If the count drops from 10 to 4 while page 9 is current, page 4 becomes
    // current.
    m_nMaxPage = std::clamp(pages, 1u, 0xFFFFu);
    m_nCurrentPage = std::clamp(m_nCurrentPage, m_nMinPage, m_nMaxPage);
    for (PreviewPageSlot& slot : m_slots)
        slot.scaleNum = 0;
    m_actions.CommandsChanged();
}

void CPreviewController::SetPageDevice(gfx::Size page, int deviceDpiX, int deviceDpiY, int screenDpiX,
                                       int screenDpiY) {
    m_pageDevice = page;
    // Resolutions are kept at 1 or more because PositionPage and the slot scales divide by the
    // device values.
    m_nDeviceDpiX = std::max(1, deviceDpiX);
    m_nDeviceDpiY = std::max(1, deviceDpiY);
    m_nScreenDpiX = std::max(1, screenDpiX);
    m_nScreenDpiY = std::max(1, screenDpiY);
    for (PreviewPageSlot& slot : m_slots)
        slot.scaleNum = 0;
}

void CPreviewController::SetClientSize(gfx::Size size) {
    // An unchanged size keeps the computed positions; a new one drops them, since the fitting
    // scale depends on the window. No redraw is requested here.
    if (size == m_client)
        return;
    m_client = size;
    for (PreviewPageSlot& slot : m_slots)
        slot.scaleNum = 0;
}

int CPreviewController::SettingsOrientation() const {
    return m_pOptions ? m_pOptions->m_nPrintOrient : 0;
}

// Returns true for each command it knows, even when nothing changed, and false for others so that
// the caller can pass them on. IsEnabled isn't consulted here.
bool CPreviewController::Execute(int command) {
    switch (command) {
    case ID_PREVIEW_PRINT:
        m_actions.PrintFromPreview();
        return true;
    case ID_PREVIEW_CLOSE:
        m_actions.ClosePreview();
        return true;
    case ID_PREVIEW_OPTIONS: {
        if (!HasView())
            return true;
        int startPage = 2;
        if (m_nPresentationKind == CReportViewBase::KIND_CHART)
            startPage = 4;
        else if (m_nPresentationKind == CReportViewBase::KIND_ILLUSTRATED_A4 ||
                 m_nPresentationKind == CReportViewBase::KIND_ILLUSTRATED_LARGE)
            startPage = 5;
        // The view is recalculated only when the sheet was accepted; a cancelled sheet leaves page
        // and zoom alone.
        if (m_actions.RunOptionsSheet(startPage))
            RecalcPreview(RECALC_REBUILD_AFTER_OPTIONS);
        return true;
    }
    case ID_PREVIEW_FIRST:
        OnFirstPage();
        return true;
    case ID_PREVIEW_NEXT:
        OnNextPage();
        return true;
    case ID_PREVIEW_PREV:
        OnPrevPage();
        return true;
    case ID_PREVIEW_LAST:
        OnLastPage();
        return true;
    case ID_PREVIEW_TWO_PAGES:
        OnTwoPages();
        return true;
    case ID_PREVIEW_ZOOM_IN:
        OnZoomIn();
        return true;
    case ID_PREVIEW_ZOOM_OUT:
        OnZoomOut();
        return true;
    case ID_PREVIEW_REFRESH:
        RecalcPreview(RECALC_REBUILD_AFTER_OPTIONS);
        return true;
    case ID_PREVIEW_PAPER_LAYOUT:
        return true;
    case ID_PREVIEW_PORTRAIT:
        SetOrientation(1);
        return true;
    case ID_PREVIEW_LANDSCAPE:
        SetOrientation(2);
        return true;
    case ID_FILE_PRINT_SETUP:
        if (m_actions.RunPageSetup())
            m_actions.ResetPrintState();
        return true;
    default:
        return false;
    }
}

bool CPreviewController::IsEnabled(int command) const {
    // The last page number in view: page 3 with two pages shown gives 4, so in a report of 4 pages
    // Next is disabled although the current page is 3.
    const unsigned lastShown = m_nCurrentPage + static_cast<unsigned>(m_nPagesShown) - 1;
    switch (command) {
    case ID_PREVIEW_PRINT:
        return m_actions.CanPrint();
    case ID_PREVIEW_CLOSE:
    case ID_PREVIEW_REFRESH:
    case ID_PREVIEW_PORTRAIT:
    case ID_PREVIEW_LANDSCAPE:
    case ID_FILE_PRINT_SETUP:
        return true;
    case ID_PREVIEW_OPTIONS:
    case ID_PREVIEW_PAPER_LAYOUT:
        return HasView();
    case ID_PREVIEW_FIRST:
    case ID_PREVIEW_PREV:
        return m_nCurrentPage > m_nMinPage;
    case ID_PREVIEW_NEXT:
        return lastShown < m_nMaxPage;
    case ID_PREVIEW_LAST:
        return m_nCurrentPage < m_nMaxPage;
    case ID_PREVIEW_TWO_PAGES:
        // Two pages are offered only while zoomed out and when a page follows the one shown. Once
        // two are shown the command stays enabled, even at the end of the report, so that the user
        // can return to one.
        return m_nZoomState == ZOOM_OUT && m_nMaxPageSlots != 1 &&
               ((lastShown < m_nMaxPage && m_nMaxPage > 1) || m_nPagesShown > 1);
    case ID_PREVIEW_ZOOM_IN:
        return m_nZoomState != ZOOM_IN;
    case ID_PREVIEW_ZOOM_OUT:
        return m_nZoomState != ZOOM_OUT;
    default:
        return false;
    }
}

bool CPreviewController::IsChecked(int command) const {
    if (command == ID_PREVIEW_PORTRAIT)
        return SettingsOrientation() == 1;
    if (command == ID_PREVIEW_LANDSCAPE)
        return SettingsOrientation() == 2;
    return false;
}

int CPreviewController::GetTwoPageTextId() const {
    return m_nPagesShown == 1 ? TextId::TwoPages : TextId::OnePage;
}

int CPreviewController::GetTwoPageImage() const {
    return m_nPagesShown == 1 ? 8 : 7;
}

// The page is clamped, so callers may pass 0 for the first page or a number past the end. Redraw
// and CommandsChanged are called even if the page stays the same, which lets zoom and layout
// changes finish through here.
void CPreviewController::SetCurrentPage(unsigned page, bool clearRatios) {
    m_nCurrentPage = std::clamp(page, m_nMinPage, m_nMaxPage);
    if (clearRatios) {
        for (PreviewPageSlot& slot : m_slots)
            slot.scaleNum = 0;
    }
    m_actions.Redraw();
    m_actions.CommandsChanged();
}

void CPreviewController::OnNextPage() {
    if (m_nCurrentPage != m_nMaxPage)
        SetCurrentPage(m_nCurrentPage + 1, true);
}

void CPreviewController::OnPrevPage() {
    if (m_nCurrentPage != m_nMinPage)
        SetCurrentPage(m_nCurrentPage - 1, true);
}

void CPreviewController::OnFirstPage() {
    if (m_nCurrentPage != m_nMinPage)
        SetCurrentPage(m_nMinPage, true);
}

void CPreviewController::OnLastPage() {
    if (m_nCurrentPage != m_nMaxPage)
        SetCurrentPage(m_nMaxPage, true);
}

void CPreviewController::OnTwoPages() {
    // 3 - n swaps 1 and 2. The choice is also stored in m_nZoomOutPages, because zooming in forces
    // one page and zooming out must restore the count.
    m_nPagesShown = 3 - m_nPagesShown;
    m_nZoomOutPages = m_nPagesShown;
    m_actions.CommandsChanged();
    SetCurrentPage(m_nCurrentPage, true);
}

void CPreviewController::OnZoomIn() {
    if (m_nZoomState != ZOOM_IN)
        SetZoomState(m_nZoomState + 1, 0, gfx::Point{});
}

void CPreviewController::OnZoomOut() {
    if (m_nZoomState == ZOOM_OUT)
        return;
    // Leaving the middle zoom on the last page with two pages to restore, the page steps back by
    // one so that both places are filled: page 5 of 5 comes back as 4 and 5. From the full zoom no
    // step is needed, as the middle zoom still shows one page.
    if (m_nCurrentPage == m_nMaxPage && m_nZoomOutPages == 2 && m_nZoomState == ZOOM_MIDDLE &&
        m_nCurrentPage > m_nMinPage)
        m_nCurrentPage -= 1;
    SetZoomState(m_nZoomState - 1, 0, gfx::Point{});
}

void CPreviewController::SetZoomState(int state, int slot, gfx::Point) {
    if (state == m_nZoomState)
        return;
    m_nZoomState = state;
    if (state == ZOOM_OUT) {
        m_nPagesShown = m_nZoomOutPages;
    } else {
        // Zooming in on the second place makes that page the current one: with 3 and 4 in view,
        // slot 1 gives page 4. A sum past the last page is clamped by SetCurrentPage below.
        m_nCurrentPage += static_cast<unsigned>(std::max(0, slot));
        m_nPagesShown = 1;
    }
    SetCurrentPage(m_nCurrentPage, true);
}

void CPreviewController::SetOrientation(int orientation) {
    // The options are only read here; the setting itself is changed through the actions. Choosing
    // the orientation already set does nothing, which spares the view a new preparation.
    if (!m_pOptions || m_pOptions->m_nPrintOrient == orientation)
        return;
    m_actions.SetPrinterOrientation(orientation);
    m_actions.ResetPrintState();
}

bool CPreviewController::OnKey(PreviewKey key, bool ctrl) {
    switch (key) {
    case PreviewKey::End:
        OnLastPage();
        return true;
    case PreviewKey::Home:
        OnFirstPage();
        return true;
    case PreviewKey::Left:
    case PreviewKey::Up:
        OnPrevPage();
        return true;
    case PreviewKey::Right:
    case PreviewKey::Down:
        OnNextPage();
        return true;
    case PreviewKey::P:
    case PreviewKey::F1:
        // Without Ctrl these two keys are left to the caller.
        if (!ctrl)
            return false;
        m_actions.PrintFromPreview();
        return true;
    default:
        return false;
    }
}

// The room for one page at the fitting scale. It uses the zoomed-out page count, not the shown
// one, so the middle zoom is derived from the same fit. An 800 x 600 window gives 768 x 568 for
// one page and 376 x 568 for each of two; tiny windows still give at least 1 x 1.
gfx::Size CPreviewController::DisplaySize() const {
    const int n = std::max(1, m_nZoomOutPages);
    const int w = (m_client.cx - (n + 1) * 2 * kMargin) / n;
    const int h = m_client.cy - 4 * kMargin;
    return gfx::Size{std::max(1, w), std::max(1, h)};
}

void CPreviewController::PositionPage(int index) {
    PreviewPageSlot& slot = m_slots[static_cast<std::size_t>(index)];
    // Device pixels become screen pixels of the same physical size: 2480 x 3508 at 300 dpi is 794
    // x 1123 at 96 dpi.
    slot.unscaled = gfx::Size{MulDiv(m_pageDevice.cx, m_nScreenDpiX, m_nDeviceDpiX),
                              MulDiv(m_pageDevice.cy, m_nScreenDpiY, m_nDeviceDpiY)};
    const gfx::Size display = DisplaySize();
    const int uw = std::max(1, slot.unscaled.cx);
    const int uh = std::max(1, slot.unscaled.cy);
    // The larger page side decides: the page fits the display whole.
    if (static_cast<long long>(display.cx) * uh <= static_cast<long long>(display.cy) * uw) {
        slot.zoomOutNum = display.cx;
        slot.zoomOutDen = uw;
    } else {
        slot.zoomOutNum = display.cy;
        slot.zoomOutDen = uh;
    }
    switch (m_nZoomState) {
    case ZOOM_MIDDLE: // halfway between fitting and the real size
        // The mean of num/den and 1 is (num + den) / (2 den): 568/1123 becomes 1691/2246, about
        // 0.75.
        slot.scaleNum = slot.zoomOutNum + slot.zoomOutDen;
        slot.scaleDen = 2 * slot.zoomOutDen;
        break;
    case ZOOM_IN:
        slot.scaleNum = 1;
        slot.scaleDen = 1;
        break;
    default:
        slot.scaleNum = slot.zoomOutNum;
        slot.scaleDen = slot.zoomOutDen;
        break;
    }
}

void CPreviewController::LayOutPages() {
    const int shown = std::clamp(m_nPagesShown, 1, 2);
    for (int i = 0; i < shown; ++i) {
        // Only places marked as not positioned get a new scale; the screen rectangles below are
        // computed on each call.
        if (m_slots[static_cast<std::size_t>(i)].scaleNum == 0)
            PositionPage(i);
    }
    int widths[2] = {0, 0};
    int heights[2] = {0, 0};
    for (int i = 0; i < shown; ++i) {
        const PreviewPageSlot& s = m_slots[static_cast<std::size_t>(i)];
        widths[i] = MulDiv(s.unscaled.cx, s.scaleNum, s.scaleDen);
        heights[i] = MulDiv(s.unscaled.cy, s.scaleNum, s.scaleDen);
    }
    const int W = m_client.cx;
    const int H = m_client.cy;
    for (int i = 0; i < shown; ++i) {
        int x = 0;
        int y = 0;
        if (m_nZoomState == ZOOM_OUT) {
            if (shown == 2) {
                // A quarter of the free width goes to each outer side and two quarters between the
                // pages. With W = 800 and two widths of 376 the gap is 12, and the pages start at
                // 12 and 412.
                const int gap = (W - widths[0] - widths[1]) / 4;
                x = i == 0 ? gap : widths[0] + 3 * gap;
            } else {
                x = (W - widths[0]) / 2;
            }
            y = std::max(kMargin, (H - heights[i]) / 2);
        } else {
            // A zoomed page is centred across while it fits; a wider one starts at the margin so
            // that scrolling can reach its left edge. It always starts at the top margin.
            x = std::max(kMargin, (W - widths[i]) / 2);
            y = kMargin;
        }
        m_slots[static_cast<std::size_t>(i)].screen = gfx::Rect::FromXYWH(x, y, widths[i], heights[i]);
    }
}

gfx::Size CPreviewController::GetScrollSize() const {
    if (m_nZoomState == ZOOM_OUT)
        return m_client;
    // While zoomed only slot 0 is in use. Its rectangle must be current, so LayOutPages has to run
    // first; a page of 794 x 1123 in an 800-pixel wide window gives 810 x 1139.
    const gfx::Rect& page = m_slots[0].screen;
    return gfx::Size{std::max(m_client.cx, page.Width() + 2 * kMargin), page.Height() + 2 * kMargin};
}

// The factor from device pixels of the page to window pixels: the zoom times screen dpi over
// device dpi. At 568/1123 with 96 and 300 dpi it is about 0.162, so 2480 device pixels take up
// about 401.
double CPreviewController::SlotScaleX(int index) const {
    const PreviewPageSlot& s = m_slots[static_cast<std::size_t>(index)];
    return s.scaleDen == 0 ? 1.0
                           : static_cast<double>(s.scaleNum) / s.scaleDen * m_nScreenDpiX / m_nDeviceDpiX;
}

double CPreviewController::SlotScaleY(int index) const {
    const PreviewPageSlot& s = m_slots[static_cast<std::size_t>(index)];
    return s.scaleDen == 0 ? 1.0
                           : static_cast<double>(s.scaleNum) / s.scaleDen * m_nScreenDpiY / m_nDeviceDpiY;
}

std::optional<CPreviewController::Hit> CPreviewController::HitTest(gfx::Point point,
                                                                   gfx::Point scroll) const {
    // Page rectangles are stored unscrolled, so the scroll position is added to the window point.
    // Zoomed out, nothing scrolls and the argument is ignored.
    if (m_nZoomState != ZOOM_OUT)
        point = gfx::Point{point.x + scroll.x, point.y + scroll.y};
    const int shown = std::clamp(m_nPagesShown, 1, 2);
    for (int i = 0; i < shown; ++i) {
        const PreviewPageSlot& s = m_slots[static_cast<std::size_t>(i)];
        // A dropped position still holds its old rectangle, so such a slot is skipped until it is
        // laid out again.
        if (s.scaleNum == 0 || !s.screen.Contains(point))
            continue;
        Hit hit;
        hit.slot = i;
        // Numerator and denominator are swapped to undo the zoom: 201 pixels into a page drawn at
        // 568/1123 is 397 on the unscaled page.
        hit.onPage = gfx::Point{MulDiv(point.x - s.screen.left, s.scaleDen, s.scaleNum),
                                MulDiv(point.y - s.screen.top, s.scaleDen, s.scaleNum)};
        return hit;
    }
    return std::nullopt;
}

PreviewCursor CPreviewController::CursorAt(gfx::Point point, gfx::Point scroll) const {
    if (!HitTest(point, scroll))
        return PreviewCursor::Arrow;
    return m_nZoomState == ZOOM_IN ? PreviewCursor::ZoomOut : PreviewCursor::ZoomIn;
}

std::optional<gfx::Point> CPreviewController::OnLButtonDown(gfx::Point point, gfx::Point scroll) {
    // The hit is taken before the zoom changes, since it depends on the rectangles and scale the
    // user clicked on.
    const std::optional<Hit> hit = HitTest(point, scroll);
    if (!hit)
        return std::nullopt;
    if (m_nZoomState == ZOOM_IN) {
        // As in OnZoomOut, the last page steps back by one so that two pages can be shown; a click
        // leaves the full zoom directly, without the middle state.
        if (m_nCurrentPage == m_nMaxPage && m_nZoomOutPages == 2 && m_nCurrentPage > m_nMinPage)
            m_nCurrentPage -= 1;
        SetZoomState(ZOOM_OUT, hit->slot, hit->onPage);
        return gfx::Point{};
    }
    SetZoomState(m_nZoomState + 1, hit->slot, hit->onPage);
    // SetZoomState dropped the positions, so the pages are laid out now to have the new scale and
    // rectangle for the scroll position.
    LayOutPages();
    // The clicked point of the page in the middle of the window, as far as the page allows.
    const PreviewPageSlot& s = m_slots[0];
    const gfx::Size area = GetScrollSize();
    const int x = s.screen.left + MulDiv(hit->onPage.x, s.scaleNum, s.scaleDen) - m_client.cx / 2;
    const int y = s.screen.top + MulDiv(hit->onPage.y, s.scaleNum, s.scaleDen) - m_client.cy / 2;
    // Limits the scroll to the area. With the 1123-pixel page at 1691/2246 in a 600-pixel high
    // window, a click at 1000 asks for 8 + 753 - 300 = 461 but gets 862 - 600 = 262.
    return gfx::Point{std::clamp(x, 0, std::max(0, area.cx - m_client.cx)),
                      std::clamp(y, 0, std::max(0, area.cy - m_client.cy))};
}

bool CPreviewController::OnMouseWheel(int delta) {
    if (m_nZoomState != ZOOM_OUT)
        return false;
    // The wheel is taken without paging, so the caller doesn't scroll either.
    if (m_nPresentationKind == CReportViewBase::KIND_ILLUSTRATED_LARGE)
        return true;
    if (delta < 0)
        OnNextPage();
    else if (delta > 0)
        OnPrevPage();
    return true;
}

void CPreviewController::OnPreviewRefresh(int kind) {
    // The state is set directly, not through SetZoomState, which would return early when already
    // zoomed out. SetCurrentPage then drops the positions, and its 0 is clamped to the first page.
    m_nZoomState = ZOOM_OUT;
    m_nPagesShown = m_nZoomOutPages;
    SetCurrentPage(0, true);
    m_actions.RecalcView(kind);
    m_actions.Redraw();
}

void CPreviewController::RecalcPreview(int kind) {
    SetCurrentPage(0, true);
    m_actions.RecalcView(kind);
    // The recalculation can change the current page through the controller; with compression on,
    // the preview is brought back to the first page.
    if (m_pOptions && m_pOptions->m_DiagramOptions.m_bCompression && m_nCurrentPage != 0 &&
        m_nCurrentPage != m_nMinPage)
        SetCurrentPage(m_nMinPage, true);
    m_actions.Redraw();
}
