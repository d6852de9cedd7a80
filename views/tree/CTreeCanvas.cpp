/*
 * Connects a scrolled window with a family tree: the tree draws itself, finds what lies under a
 * point and carries out clicks, while the canvas supplies painting, scrolling, timers, the tool
 * tip and the popup menu. Points are passed to the tree in client coordinates together with a
 * separately kept scroll position, so handlers synchronize that position before they ask the tree
 * about a point. One timer delays the hover information, another holds back clicks that might
 * become double clicks. The methods ending in "At" do the work of the mouse handlers for a given
 * point.
 */
#include "views/tree/CTreeCanvas.h"

#include "session/commands/CommandIds.h"

#include "session/commands/PersonContextMenu.h"
#include "session/family/CFamilySession.h"
#include "platform/ui/CCustomToolTipCtrl.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "views/common/MenuFromModel.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/utils.h>

namespace {

// Both timers send their events to this window, where OnTimer tells them apart by these ids.
enum : int { kHoverTimerId = 100, kClickTimerId = 101 };

// The time within which a second click makes a double click.
int DoubleClickTime() {
    // In milliseconds. A held-back click is carried out this long after the button is released,
    // unless a double click cancels it first.
    return 400;
}

// The key presses and the mouse buttons and wheel, which the window swallows while blocked.
bool IsBlockedInput(wxEventType type) {
    // Motion and leave events are not listed, so the hover handling goes on while input is
    // blocked; painting and timers do as well.
    static const wxEventType kTypes[] = {
        wxEVT_KEY_DOWN,    wxEVT_LEFT_DOWN,    wxEVT_LEFT_UP,     wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN,
        wxEVT_RIGHT_UP,    wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,   wxEVT_MIDDLE_DCLICK,
        wxEVT_AUX1_DOWN,   wxEVT_AUX1_UP,      wxEVT_AUX1_DCLICK, wxEVT_AUX2_DOWN,   wxEVT_AUX2_UP,
        wxEVT_AUX2_DCLICK, wxEVT_MOUSEWHEEL,   wxEVT_CONTEXT_MENU};
    for (wxEventType blocked : kTypes)
        if (type == blocked)
            return true;
    return false;
}

} // namespace

// Runs ahead of the bound handlers, and returning true ends the processing of the event. The
// blocker is asked last, and just for the listed event types; without a blocker everything passes.
bool CTreeCanvas::TryBefore(wxEvent& event) {
    if (m_inputBlocker && IsBlockedInput(event.GetEventType()) && m_inputBlocker())
        return true;
    return wxScrolledCanvas::TryBefore(event);
}

// The tree is held by reference and told about this canvas, so it must outlive the canvas; the
// destructor takes the registration back.
CTreeCanvas::CTreeCanvas(wxWindow* parent, CFamilyTree& tree)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      m_tree(tree), m_hoverTimer(this, kHoverTimerId), m_clickTimer(this, kClickTimerId) {
    // wxAutoBufferedPaintDC in OnPaint requires this style; it also keeps the system from erasing
    // the background before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    // One scroll unit is one pixel, which lets GetViewStart be used as a pixel position everywhere
    // below.
    SetScrollRate(1, 1);
    m_tree.SetCanvas(this);
    // The width of the vertical bar and the height of the horizontal one.
    m_tree.SetScrollBarSizes(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
                             wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this));
    m_pToolTip = new CCustomToolTipCtrl();
    if (m_pToolTip->Create(this)) {
        CToolTipInfo params;
        params.m_bDrawIcon = false;
        params.m_nMaxDescrWidth = 0xFFFF;
        m_pToolTip->SetParams(params);
    } else {
        // The view works without hover information.
        delete m_pToolTip;
        m_pToolTip = nullptr;
    }
    Bind(wxEVT_PAINT, &CTreeCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &CTreeCanvas::OnSize, this);
    Bind(wxEVT_MOTION, &CTreeCanvas::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &CTreeCanvas::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &CTreeCanvas::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CTreeCanvas::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CTreeCanvas::OnLeftDoubleClick, this);
    Bind(wxEVT_RIGHT_UP, &CTreeCanvas::OnRightUp, this);
    Bind(wxEVT_CONTEXT_MENU, &CTreeCanvas::OnContextMenu, this);
    Bind(wxEVT_MOUSEWHEEL, &CTreeCanvas::OnWheel, this);
    Bind(wxEVT_TIMER, &CTreeCanvas::OnTimer, this);
    Bind(wxEVT_UPDATE_UI, &CTreeCanvas::OnUpdateMenu, this);
}

CTreeCanvas::~CTreeCanvas() {
    // The timers are stopped and the tree loses its pointer to the canvas before the window is
    // torn down, so that neither can call into it afterwards.
    m_hoverTimer.Stop();
    m_clickTimer.Stop();
    m_tree.SetCanvas(nullptr);
    if (m_pToolTip)
        m_pToolTip->Destroy();
}

// --- ITreeCanvas -------------------------------------------------------------------------------------

void CTreeCanvas::Invalidate(bool redrawNow) {
    // Marks the window for painting without erasing it. Update then paints at once instead of
    // waiting for the event loop, which is pointless for a window that is not on screen.
    Refresh(false);
    if (redrawNow && IsShownOnScreen())
        Update();
}

// The size is set before scrolling, because the allowed positions depend on it. With an area 1000
// high in a client area of 600, a request for 700 ends at 400, and the tree is given 400.
void CTreeCanvas::SetScrollArea(gfx::Size size, gfx::Point position) {
    SetVirtualSize(size.cx, size.cy);
    Scroll(position.x, position.y);
    // The window may refuse a position past its end; the tree draws from where it stands.
    const wxPoint start = GetViewStart();
    m_tree.SetScrollPosition(gfx::Point{start.x, start.y});
}

// Calls may be nested: the first one shows the busy cursor and the matching last EndWaitCursor
// removes it. An end without a beginning is ignored, so the count never falls below zero.
void CTreeCanvas::BeginWaitCursor() {
    if (m_nWaitCursor++ == 0)
        wxBeginBusyCursor();
}

void CTreeCanvas::EndWaitCursor() {
    if (m_nWaitCursor > 0 && --m_nWaitCursor == 0)
        wxEndBusyCursor();
}

// --- Painting and scrolling ---------------------------------------------------------------------------

void CTreeCanvas::PaintTree(wxDC& dc) {
    // The update comes before the scroll position is read, so that a scroll made through
    // SetScrollArea during it already counts for this drawing.
    m_tree.UpdateIfNeeded();
    SyncScrollPosition();
    const wxSize client = GetClientSize();
    CWxDrawingSurface surface(dc, m_tree.GetDpiY(), m_tree.GetDpiY());
    m_tree.Draw(surface, gfx::Rect{0, 0, client.x, client.y});
}

void CTreeCanvas::OnPaint(wxPaintEvent&) {
    // All drawing goes through the buffer in client coordinates: no flicker, no scroll origin.
    wxAutoBufferedPaintDC dc(this);
    PaintTree(dc);
}

// Replaces the usual scrolling, which moves the pixels already shown and repaints just the
// uncovered strip.
void CTreeCanvas::ScrollWindow(int, int, const wxRect*) {
    // The drawing depends on the scroll position: the whole window is painted anew.
    Refresh(false);
}

void CTreeCanvas::SyncScrollPosition() {
    // The window may have scrolled since the last paint (scroll bars, keys, the wheel).
    const wxPoint start = GetViewStart();
    m_tree.SetScrollPosition(gfx::Point{start.x, start.y});
}

void CTreeCanvas::OnSize(wxSizeEvent& event) {
    // Skipped at once, also for the early return, so that the scrolled window can still adjust its
    // scroll bars.
    event.Skip();
    const wxSize size = GetClientSize();
    // A window without area leaves the tree with its last usable size.
    if (size.x <= 0 || size.y <= 0)
        return;
    m_tree.SetClientSize(size.x, size.y);
    Refresh(false);
}

// Scrolls by a whole client area per event, however large the rotation is, and sideways when the
// height already fits. With a client height of 600 and a start of 200, turning up gives max(0, 200
// - 600) = 0. False means that nothing was scrolled, and OnWheel then passes the event on.
bool CTreeCanvas::ScrollByWheel(int rotation, bool shiftOrControl) {
    if (shiftOrControl)
        return false;
    const wxSize client = GetClientSize();
    const wxSize area = GetVirtualSize();
    const wxPoint start = GetViewStart();
    const int direction = rotation > 0 ? -1 : 1;
    if (area.y > client.y)
        Scroll(start.x, std::max(0, start.y + direction * client.y));
    else if (area.x > client.x)
        Scroll(std::max(0, start.x + direction * client.x), start.y);
    else
        return false;
    SyncScrollPosition();
    Refresh(false);
    return true;
}

void CTreeCanvas::OnWheel(wxMouseEvent& event) {
    if (!ScrollByWheel(event.GetWheelRotation(), event.ShiftDown() || event.ControlDown()))
        event.Skip();
}

// --- Hover --------------------------------------------------------------------------------------------

void CTreeCanvas::HideToolTip() {
    if (m_pToolTip && m_pToolTip->IsShown())
        m_pToolTip->Hide();
}

void CTreeCanvas::OnMouseMoveAt(const wxPoint& point) {
    SyncScrollPosition();
    if (!m_tree.GetDocument() || !m_tree.GetDocument()->GetFamily()) {
        HideToolTip();
        return;
    }
    // A motion event can arrive without a real movement; handling it would start the hover timer
    // again over a resting pointer.
    if (point == m_ptLastMouse)
        return;
    m_ptLastMouse = point;
    const bool over = m_tree.IsOverObject(gfx::Point{point.x, point.y});
    SetCursor(over ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    if (over) {
        // A running timer is not restarted, so the delay counts from the first movement over an
        // object and steady small movements do not postpone it.
        if (!m_hoverTimer.IsRunning())
            m_hoverTimer.StartOnce(kHoverDelay);
    } else {
        m_hoverTimer.Stop();
        HideToolTip();
        m_tree.ClearHover();
    }
}

void CTreeCanvas::OnMouseMove(wxMouseEvent& event) {
    OnMouseMoveAt(event.GetPosition());
    event.Skip();
}

void CTreeCanvas::OnHoverTimer() {
    m_hoverTimer.Stop();
    // The pointer may have moved on since the timer was started, so its present position is used,
    // and nothing is shown once it is outside the window.
    const wxPoint point = ScreenToClient(wxGetMousePosition());
    if (wxRect(GetClientSize()).Contains(point))
        ShowHoverAt(point);
}

void CTreeCanvas::ShowHoverAt(const wxPoint& point) {
    SyncScrollPosition();
    // The tree is asked even without a tool tip window, as it keeps its own hover state, which
    // ClearHover resets.
    const CFamilyTree::HoverResult hover = m_tree.ShowHoverInfo(gfx::Point{point.x, point.y});
    if (!m_pToolTip)
        return;
    switch (hover.action) {
    case CFamilyTree::HoverResult::EAction::Keep:
        break;
    case CFamilyTree::HoverResult::EAction::Hide:
        HideToolTip();
        break;
    case CFamilyTree::HoverResult::EAction::Show:
        m_pToolTip->SetLabel(wxString(hover.heading));
        m_pToolTip->SetDescription(wxString(hover.body));
        m_pToolTip->ShowAt(ClientToScreen(point));
        break;
    }
}

void CTreeCanvas::OnTimer(wxTimerEvent& event) {
    if (event.GetId() == kHoverTimerId)
        OnHoverTimer();
    else if (event.GetId() == kClickTimerId)
        OnPendingClick();
}

void CTreeCanvas::OnLeave(wxMouseEvent& event) {
    m_hoverTimer.Stop();
    HideToolTip();
    // Forgets the last point, so that coming back at exactly the same place counts as a movement.
    m_ptLastMouse = wxPoint(-1, -1);
    m_tree.ClearHover();
    event.Skip();
}

// --- Clicks ---------------------------------------------------------------------------------------------

void CTreeCanvas::OnLeftDown(wxMouseEvent& event) {
    m_hoverTimer.Stop();
    HideToolTip();
    // Gives the canvas the keyboard, so that keys act on the tree after a click.
    SetFocus();
    event.Skip();
}

void CTreeCanvas::OnLeftUpAt(const wxPoint& point) {
    SyncScrollPosition();
    // The second release of a double click arrives after the double click event and must not act
    // as another single click.
    if (m_bSkipNextUp) {
        m_bSkipNextUp = false;
        return;
    }
    const gfx::Point at{point.x, point.y};
    if (m_tree.IsClickDeferred(at)) {
        // A click on the couple marker opens a list: wait whether it is a double click.
        m_ptPendingClick = point;
        // The point is kept and the timer decides: if no double click comes in time,
        // OnPendingClick carries out the click.
        m_clickTimer.StartOnce(DoubleClickTime());
        return;
    }
    BeginWaitCursor();
    m_tree.OnLeftClick(at, false);
    EndWaitCursor();
}

void CTreeCanvas::OnLeftUp(wxMouseEvent& event) {
    OnLeftUpAt(event.GetPosition());
    event.Skip();
}

void CTreeCanvas::OnPendingClick() {
    SyncScrollPosition();
    m_clickTimer.Stop();
    // The point (-1, -1) means that no click is waiting.
    if (m_ptPendingClick == wxPoint(-1, -1))
        return;
    const wxPoint point = m_ptPendingClick;
    // Cleared before the click is carried out, because the list it opens may process further
    // events, which must not find the same click still waiting.
    m_ptPendingClick = wxPoint(-1, -1);
    m_tree.OnLeftClick(gfx::Point{point.x, point.y}, false);
}

// The pointer is kept until the deferred call runs, so the person must still exist then.
void CTreeCanvas::EditPhotoLater(CPerson* person) {
    // After the click has ended, as the dialog is modal.
    CallAfter([this, person] { m_tree.EditBoxPhoto(person); });
}

// The events come as down, up, double click, up. A first release on a deferred point is still
// waiting and is dropped here: released at 0 ms and clicked again at 250 ms, it never reaches its
// 400 ms. Elsewhere the first release has already acted as a single click.
void CTreeCanvas::OnLeftDoubleClickAt(const wxPoint& point) {
    SyncScrollPosition();
    m_hoverTimer.Stop();
    m_clickTimer.Stop();
    m_ptPendingClick = wxPoint(-1, -1);
    m_bSkipNextUp = true;
    BeginWaitCursor();
    CPerson* photo = m_tree.OnLeftClick(gfx::Point{point.x, point.y}, true);
    EndWaitCursor();
    if (photo)
        EditPhotoLater(photo);
}

void CTreeCanvas::OnLeftDoubleClick(wxMouseEvent& event) {
    OnLeftDoubleClickAt(event.GetPosition());
}

// --- The person menu -------------------------------------------------------------------------------------

std::optional<CMenuModel> CTreeCanvas::MenuAt(const wxPoint& point) {
    SyncScrollPosition();
    // The default position stands for a request from the keyboard, which belongs to the selection
    // and not to a point.
    if (point == wxDefaultPosition)
        return m_tree.ContextMenuForSelection();
    return m_tree.ContextMenuAt(gfx::Point{point.x, point.y});
}

void CTreeCanvas::ShowMenu(const CMenuModel& model, const wxPoint& point) {
    m_hoverTimer.Stop();
    HideToolTip();
    // Set before PopupMenu, which returns after the menu is closed: the update events sent
    // meanwhile are answered from this model. Resetting it afterwards returns them to the usual
    // handling.
    m_shownMenu = model;
    std::unique_ptr<wxMenu> menu(CreateMenuFromModel(model));
    PopupMenu(menu.get(), point);
    m_shownMenu.reset();
}

void CTreeCanvas::OnRightUp(wxMouseEvent& event) {
    BeginWaitCursor();
    std::optional<CMenuModel> menu = MenuAt(event.GetPosition());
    EndWaitCursor();
    if (menu)
        ShowMenu(*menu, event.GetPosition());
}

void CTreeCanvas::OnContextMenu(wxContextMenuEvent& event) {
    // From the keyboard: at the selected person's box.
    if (event.GetPosition() != wxDefaultPosition)
        return;
    std::optional<CMenuModel> menu = MenuAt(wxDefaultPosition);
    const CPersonObject* box = m_tree.GetSelectedObject();
    if (!menu || !box)
        return;
    const gfx::Point scroll = m_tree.GetScrollPosition();
    // The box lies in tree coordinates and the menu needs client ones. A box with left 500 and
    // bottom 300, scrolled by 200 and 100, gets its menu at 310, 200.
    ShowMenu(*menu, wxPoint(box->m_rcBox.left - scroll.x + 10, box->m_rcBox.bottom - scroll.y));
}

void CTreeCanvas::OnUpdateMenu(wxUpdateUIEvent& event) {
    // While the person menu is open its items keep the state it was made with.
    if (m_shownMenu) {
        if (const CMenuItem* item = m_shownMenu->Find(Cmd::CommandOfMenuId(event.GetId()))) {
            event.Enable(item->enabled);
            return;
        }
    }
    // Ids that are not in the open menu, and all ids while none is open, are left to the other
    // handlers.
    event.Skip();
}

