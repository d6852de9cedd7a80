#pragma once
// Helpers of the GUI tests: running a modal dialog while a test drives it, letting the toolkit
// handle events until what a test waits for has happened, and sending key events.

#include <functional>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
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

// Handles the toolkit's events until done() holds and says whether it does. It waits on events,
// never on the clock: done() is asked again each time the events that arrived have been handled
// (at the idle event after them). A guard timer ends a wait that no event would end, so that a
// failing test reports instead of hanging.
inline bool RunEventsUntil(const std::function<bool()>& done, int guardMilliseconds = 10000) {
    struct Waiter : wxEvtHandler {
        wxEventLoop loop;
        const std::function<bool()>* done = nullptr;
        void OnIdle(wxIdleEvent& event) {
            event.Skip();
            if ((*done)())
                loop.ScheduleExit();
        }
        void OnGuard(wxTimerEvent&) { loop.ScheduleExit(); }
    } waiter;
    if (done())
        return true;
    waiter.done = &done;
    wxTheApp->Bind(wxEVT_IDLE, &Waiter::OnIdle, &waiter);
    wxTimer guard(&waiter);
    waiter.Bind(wxEVT_TIMER, &Waiter::OnGuard, &waiter);
    guard.StartOnce(guardMilliseconds);
    wxWakeUpIdle();
    waiter.loop.Run();
    guard.Stop();
    wxTheApp->Unbind(wxEVT_IDLE, &Waiter::OnIdle, &waiter);
    return done();
}

// Handles the events that are waiting now (showing, sizing, painting, posted calls) and returns at
// the first idle event after them.
inline void HandlePendingEvents() {
    struct Once : wxEvtHandler {
        wxEventLoop loop;
        void OnIdle(wxIdleEvent& event) {
            event.Skip();
            loop.ScheduleExit();
        }
    } once;
    wxTheApp->Bind(wxEVT_IDLE, &Once::OnIdle, &once);
    wxWakeUpIdle();
    once.loop.Run();
    wxTheApp->Unbind(wxEVT_IDLE, &Once::OnIdle, &once);
}

// Shows the window and waits until it is on the screen with its first events handled.
inline bool ShowAndWait(wxWindow& window) {
    window.Show();
    const bool shown = RunEventsUntil([&window] { return window.IsShownOnScreen(); });
    HandlePendingEvents();
    return shown;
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
