#pragma once
// Pictures of the controls for the documentation: a window is shown, left to draw itself, and
// the screen area around it is saved with ImageMagick's import. The folder and a name suffix
// come from VELMORA_SCREENSHOT_DIR and VELMORA_SCREENSHOT_SUFFIX.

#include <cstdlib>
#include <string>

#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "platform/loc/CLocalization.h"
#include "tests/support/ShippedTexts.h"
#include "tests/platform/ui/UiTestSupport.h"


// The folder to save into; empty when no screenshots are asked for.
inline wxString ScreenshotFolder() {
    const char* folder = std::getenv("VELMORA_SCREENSHOT_DIR");
    return folder ? wxString(folder) : wxString();
}

// Saves the screen area of rect (logical coordinates of window's display) grown by a margin.
inline bool SaveScreenArea(wxWindow* window, wxRect rect, const wxString& name) {
    const wxString folder = ScreenshotFolder();
    if (folder.empty())
        return false;
    // Every shown window (popups too) draws what it has to draw before the picture is taken.
    HandlePendingEvents();
    for (wxWindow* shown : wxTopLevelWindows)
        if (shown->IsShownOnScreen())
            shown->Update();
    HandlePendingEvents();
    const double scale = window->GetContentScaleFactor();
    rect.Inflate(8);
    const char* suffix = std::getenv("VELMORA_SCREENSHOT_SUFFIX");
    const wxString file = folder + "/" + name + (suffix ? wxString(suffix) : wxString()) + ".png";
    const wxString crop = wxString::Format(
        "%dx%d+%d+%d", static_cast<int>(rect.width * scale), static_cast<int>(rect.height * scale),
        static_cast<int>(std::max(0, rect.x) * scale), static_cast<int>(std::max(0, rect.y) * scale));
    // Each argument as it stands: the folder may hold blanks.
    const wchar_t* const argv[] = {L"import", L"-window", L"root",       L"-crop", crop.wc_str(),
                                   L"+repage", file.wc_str(), nullptr};
    // The windows stay enabled meanwhile, so they are taken as the user sees them.
    return wxExecute(argv, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}

inline bool SaveWindowPicture(wxTopLevelWindow* window, const wxString& name) {
    // The window manager places, frames and activates the window in its own time.
    RunEventsUntil([window] { return window->IsShownOnScreen(); });
    HandlePendingEvents();
    window->Raise();
    // A click on the title bar makes it the active window, drawn as the user sees it.
    wxUIActionSimulator simulator;
    const wxRect frame = window->GetScreenRect();
    const wxPoint client = window->GetClientAreaOrigin() + window->GetPosition();
    const wxPoint title(frame.x + frame.width / 2, (frame.y + std::max(frame.y + 1, client.y - 2)) / 2);
    simulator.MouseMove(title);
    RunEventsUntil([title] { return wxGetMousePosition() == title; });
    simulator.MouseClick();
    RunEventsUntil([window] { return window->IsActive(); });
    HandlePendingEvents();
    return SaveScreenArea(window, window->GetScreenRect(), name);
}
