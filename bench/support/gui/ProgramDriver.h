#pragma once
// Drives the running program as a user does, from a thread of its own: mouse and key input go
// through the X server (XTest) into the program's event loop, and each step is timed twice:
//   drawn: until the event loop has handled the input, reached its idle time and the windows
//          are drawn;
//   busy:  until the process's processor time has stayed quiet for 300 ms (what a processor
//          meter shows a user; it also counts work the program does while idle).
// The program runs its own main loop on the main thread; the driver asks it for window places
// and states through RunOnMain.

#include "app/CTriboraApp.h"
#include "bench/support/BusyMeter.h"
#include "bench/support/gui/XTestInput.h"

#include <wx/dialog.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The figures of one step.
struct StepTime {
    double drawnMs = -1;
    double busyMs = -1;
    double cpuMs = -1;
    bool ok = false;
    // The input's moment and the end of busy, in seconds of the monotonic clock (to find the
    // step in a profile recorded with that clock).
    double fromSeconds = 0, toSeconds = 0;
};

// Waits on the main thread for the first idle time after an input at which a condition holds,
// then draws every shown window at once and tells the waiting driver.
class CIdleProbe {
public:
    // From the driver: from now on the next idle time that finds ready() true (on the main
    // thread) ends the wait.
    void Arm(std::function<bool()> ready);
    // From the driver: the moment the probe fired; false when it did not within timeout.
    bool Wait(BusyMeter::Clock::time_point& drawn, std::chrono::milliseconds timeout);
    // From the program's main thread, at the end of each idle time that began at entered.
    void OnIdle(BusyMeter::Clock::time_point entered);

private:
    std::mutex m_mutex;
    std::condition_variable m_fired;
    std::atomic<bool> m_armed{false};
    BusyMeter::Clock::time_point m_armedAt;
    std::function<bool()> m_ready;
    bool m_done = false;
    BusyMeter::Clock::time_point m_drawn;
};

class CProgramDriver;

// The program's application object with the probe in its idle time; it starts the driver's
// script on a thread of its own once the program has started.
class CDrivenApp : public CTriboraApp {
public:
    explicit CDrivenApp(std::function<void(CProgramDriver&)> script);
    ~CDrivenApp() override;
    bool OnInit() override;
    int OnRun() override;
    bool ProcessIdle() override;
    CProgramDriver& Driver() { return *m_driver; }
    // Whether the script ran to its end.
    bool ScriptFinished() const { return m_finished; }

private:
    std::function<void(CProgramDriver&)> m_script;
    std::unique_ptr<CProgramDriver> m_driver;
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_loopEnded{false};
};

class CProgramDriver {
public:
    explicit CProgramDriver(CIdleProbe& probe) : m_probe(probe) {}

    CXTestInput& Input() { return m_input; }

    // Runs f on the program's main thread (between its events) and returns what f returned.
    template <typename F> auto RunOnMain(F f) -> decltype(f()) {
        using Result = decltype(f());
        std::packaged_task<Result()> task(std::move(f));
        std::future<Result> result = task.get_future();
        wxTheApp->CallAfter([&task] { task(); });
        return result.get();
    }

    // Gives the input, then waits until the program is idle with ready() true (always when
    // none) and drawn, and until it is quiet. The step failed when that took over timeout.
    StepTime Measure(const std::function<void(CXTestInput&)>& input, std::function<bool()> ready = {},
                     std::chrono::milliseconds timeout = std::chrono::seconds(120));
    // The same without input, timed from a moment and a processor time given (the start of the
    // process, with processor time 0).
    StepTime Await(BusyMeter::Clock::time_point from, double cpuFrom, std::function<bool()> ready,
                   std::chrono::milliseconds timeout = std::chrono::seconds(120));
    // Waits until the program has been quiet for 300 ms.
    void WaitQuiet();
    // The screen point at the middle of a window's client rectangle part (a rectangle in the
    // window's client coordinates), asked on the main thread.
    static wxPoint ScreenPoint(wxWindow* window, const wxRect& rect);

private:
    CIdleProbe& m_probe;
    CXTestInput m_input;
};

// The modal dialogs that are running, the innermost last. Main thread only.
const std::vector<wxDialog*>& RunningModalDialogs();

// The innermost running modal dialog of class T, or null. Main thread only.
template <typename T> T* FindModalDialog() {
    const std::vector<wxDialog*>& dialogs = RunningModalDialogs();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (auto* dialog = dynamic_cast<T*>(*it))
            return dialog;
    return nullptr;
}
