#pragma once
// Runs the application's main loop until it ends by itself (its last window closed); a timer
// only guards against a hang. False when the guard had to end it.

#include <wx/app.h>
#include <wx/timer.h>

inline bool RunMainLoopToItsEnd(wxApp& app, int guardMilliseconds = 30000) {
    bool timedOut = false;
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        timedOut = true;
        app.ExitMainLoop();
    });
    guard.StartOnce(guardMilliseconds);
    app.OnRun();
    guard.Stop();
    return !timedOut;
}
