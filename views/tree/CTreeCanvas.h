#pragma once
// The window of the family tree view: it paints the tree (CFamilyTree) through an off-screen
// buffer, scrolls it, and hands the mouse, the wheel, the keyboard's menu key and the commands of
// the person menu to the tree; the hover information shows in a tooltip after the mouse rested
// on a box or a couple marker for half a second.

#include "session/family/CMenuModel.h"
#include "views/core/tree/CFamilyTree.h"

#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <optional>

class CCustomToolTipCtrl;

class CTreeCanvas : public wxScrolledCanvas, public ITreeCanvas {
public:
    // tree is not owned and outlives the window.
    CTreeCanvas(wxWindow* parent, CFamilyTree& tree);
    ~CTreeCanvas() override;

    // ITreeCanvas
    void Invalidate(bool redrawNow) override;
    void SetScrollArea(gfx::Size size, gfx::Point position) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

    // What the handlers do, callable directly (tests): client coordinates of the window.
    void OnMouseMoveAt(const wxPoint& point);
    void OnHoverTimer();
    // The hover information for the point, shown in the tooltip or hidden.
    void ShowHoverAt(const wxPoint& point);
    void OnLeftUpAt(const wxPoint& point);
    void OnLeftDoubleClickAt(const wxPoint& point);
    // The click that waited whether a second click follows.
    void OnPendingClick();
    // The person menu at the point (from the keyboard: the default position) as it would be
    // shown; nothing where no menu opens.
    std::optional<CMenuModel> MenuAt(const wxPoint& point);
    // One page up (positive rotation) or down per wheel message; false with Shift or Ctrl, which
    // the window leaves to others.
    bool ScrollByWheel(int rotation, bool shiftOrControl);

    CCustomToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    bool IsHoverTimerRunning() const { return m_hoverTimer.IsRunning(); }
    // Paints the tree into dc as the window shows it (client coordinates).
    void PaintTree(wxDC& dc);

    // Milliseconds the mouse rests before the hover information shows.
    static constexpr int kHoverDelay = 500;

    // While blocked() holds (the application's splash window is shown) the window swallows
    // the keys and the mouse buttons and wheel; null: never blocked.
    void SetInputBlocker(std::function<bool()> blocked) { m_inputBlocker = std::move(blocked); }

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnUpdateMenu(wxUpdateUIEvent& event);
    void ScrollWindow(int dx, int dy, const wxRect* rect) override;
    void SyncScrollPosition();
    void HideToolTip();
    void ShowMenu(const CMenuModel& menu, const wxPoint& point);
    void EditPhotoLater(CPerson* person);

    CFamilyTree& m_tree;
    CCustomToolTipCtrl* m_pToolTip = nullptr;
    wxTimer m_hoverTimer;
    wxTimer m_clickTimer;
    std::function<bool()> m_inputBlocker;
    wxPoint m_ptLastMouse{-1, -1};
    wxPoint m_ptPendingClick{-1, -1};
    bool m_bSkipNextUp = false; // the release that ends a double click
    int m_nWaitCursor = 0;
    std::optional<CMenuModel> m_shownMenu; // the person menu while it is open
};
