/*
 * Works out, corrects, saves and restores the rectangle of a top-level window, using the client
 * area of the display it is on. PlacementOf and ApplyPlacement are counterparts, so a change to
 * the arithmetic of one needs the matching change in the other.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/toplevel.h>

namespace {

// The screen that shows the window (the first when none does).
wxDisplay DisplayOf(const wxWindow& window) {
    const int index = wxDisplay::GetFromWindow(&window);
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index));
}

} // namespace

wxRect FirstFrameRect() {
    const wxRect area = wxDisplay().GetClientArea();
    // Takes nine tenths of the area up to a fixed limit: an area 1920 wide gives 1100, one 1000
    // wide gives 900.
    const wxSize size(std::min(1100, area.width * 9 / 10), std::min(760, area.height * 9 / 10));
    return wxRect(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y);
}

void KeepOnScreen(wxTopLevelWindow& window) {
    if (window.IsMaximized() || window.IsIconized() || window.IsFullScreen())
        return;
    const wxRect area = DisplayOf(window).GetClientArea();
    wxRect rect = window.GetRect();
    if (area.Contains(rect))
        return;
    // The size is cut first because std::clamp needs its lower bound not to exceed its upper one.
    // For an area from 0 to 1919 and a width of 800, x may be at most 1920 - 800 = 1120.
    rect.width = std::min(rect.width, area.width);
    rect.height = std::min(rect.height, area.height);
    rect.x = std::clamp(rect.x, area.x, area.GetRight() + 1 - rect.width);
    rect.y = std::clamp(rect.y, area.y, area.GetBottom() + 1 - rect.height);
    window.SetSize(rect);
}

Workspace::WindowPlacement PlacementOf(const wxTopLevelWindow& window, const wxRect& normalRect) {
    const wxRect area = DisplayOf(window).GetClientArea();
    const wxRect normal = window.IsMaximized() || window.IsIconized() ? normalRect : window.GetRect();
    Workspace::WindowPlacement placement;
    // wxRect's right and bottom are the last pixels inside, while RECT's lie one past them, hence
    // the + 1 here and the - 1 in ApplyPlacement.
    placement.normal = RECT{normal.x + area.x, normal.y + area.y, normal.GetRight() + 1 + area.x,
                            normal.GetBottom() + 1 + area.y};
    placement.showCmd = window.IsMaximized() ? Workspace::kShowMaximized : Workspace::kShowNormal;
    return placement;
}

std::optional<wxRect> ApplyPlacement(wxTopLevelWindow& window, const Workspace::WindowPlacement& placement) {
    const wxRect area = DisplayOf(window).GetClientArea();
    const wxRect normal(wxPoint(placement.normal.left - area.x, placement.normal.top - area.y),
                        wxPoint(placement.normal.right - 1 - area.x, placement.normal.bottom - 1 - area.y));
    std::optional<wxRect> taken;
    // A rectangle of no size, or one that no screen shows any more, leaves the window where it is.
    if (normal.width > 0 && normal.height > 0 &&
        (wxDisplay::GetFromPoint(normal.GetTopLeft()) != wxNOT_FOUND ||
         wxDisplay::GetFromPoint(normal.GetBottomRight()) != wxNOT_FOUND)) {
        window.SetSize(normal);
        taken = normal;
    }
    // Maximising comes last, so the normal rectangle is already set when the window is enlarged.
    if (placement.showCmd == Workspace::kShowMaximized)
        window.Maximize(true);
    return taken;
}
