#pragma once
// Where the main window stands on the screen: its first place, kept within the screen's work
// area, and its placement as the workspace keeps it (the normal rectangle relative to the work
// area, and whether it is maximised).

#include <optional>

#include <wx/gdicmn.h>

#include "session/settings/WorkspaceState.h"

class wxTopLevelWindow;

// Where the main window opens before any placement was saved: its default size, smaller where the
// screen's work area is smaller, in the middle of that area, so that the window lies on the
// screen and the windows it centres itself on know where it is.
wxRect FirstFrameRect();
// A window that reaches past its screen's work area (where the window manager put it) is moved,
// and made smaller if need be, into it; a maximised or minimised window stays.
void KeepOnScreen(wxTopLevelWindow& window);
// The window's placement; normalRect is its last rectangle while it was neither maximised nor
// minimised.
Workspace::WindowPlacement PlacementOf(const wxTopLevelWindow& window, const wxRect& normalRect);
// The window takes the placement: its normal rectangle (given back) unless it has no size or no
// screen shows it any more, then maximised when it was.
std::optional<wxRect> ApplyPlacement(wxTopLevelWindow& window, const Workspace::WindowPlacement& placement);
