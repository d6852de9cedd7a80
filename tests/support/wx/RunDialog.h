#pragma once
// Runs a dialog modally in a test: the action runs once the dialog is open (it ends the dialog),
// and a dialog still open after ten seconds ends with -1, so that no test waits for ever.

#include <functional>

#include <wx/dialog.h>
#include <wx/timer.h>

inline int RunDialog(wxDialog& dialog, std::function<void()> action) {
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (dialog.IsModal())
            dialog.EndModal(-1);
    });
    guard.StartOnce(10000);
    dialog.CallAfter([action]() { action(); });
    const int result = dialog.ShowModal();
    guard.Stop();
    return result;
}
