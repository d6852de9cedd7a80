#pragma once
// Helpers of the GUI tests: running a modal dialog while a test drives it, letting the toolkit
// work for a while, and sending key events.

#include <chrono>
#include <functional>

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/window.h>

// Runs the dialog modally; action runs once the modal loop is going. A dialog still open after
// ten seconds is ended with -1 so that a failing test cannot hang.
inline int ShowModalAndDo(wxDialog& dialog, std::function<void()> action) {
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (dialog.IsModal())
            dialog.EndModal(-1);
    });
    guard.StartOnce(10000);
    dialog.CallAfter([action]() { action(); });
    int result = dialog.ShowModal();
    guard.Stop();
    return result;
}

// Lets the toolkit handle its events for the given time.
inline void RunEventsFor(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        else
            wxYield();
        wxMilliSleep(5);
    }
}

// Sends a key event of the type to the window's handlers.
inline bool SendKey(wxWindow* target, wxEventType type, int key, bool shift = false) {
    wxKeyEvent event(type);
    event.m_keyCode = key;
    event.m_shiftDown = shift;
    event.SetEventObject(target);
    event.SetId(target->GetId());
    return target->GetEventHandler()->ProcessEvent(event);
}
