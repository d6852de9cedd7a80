#include "bench/support/gui/ProgramDriver.h"

#include <wx/evtloop.h>
#include <wx/modalhook.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The toolkit's own question whether window-system events wait (GDK comes with the toolkit;
// the project installs no GTK development files).
extern "C" int gdk_events_pending(void);

using BusyMeter::Clock;

namespace {

CIdleProbe& Probe() {
    static CIdleProbe probe;
    return probe;
}

// Keeps the list of running modal dialogs, the toolkit's folder dialog among them.
class CModalDialogs : public wxModalDialogHook {
public:
    std::vector<wxDialog*> running;

protected:
    int Enter(wxDialog* dialog) override {
        running.push_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override {
        const auto found = std::find(running.rbegin(), running.rend(), dialog);
        if (found != running.rend())
            running.erase(std::next(found).base());
    }
};

CModalDialogs& ModalDialogs() {
    static CModalDialogs dialogs;
    return dialogs;
}

} // namespace

const std::vector<wxDialog*>& RunningModalDialogs() {
    return ModalDialogs().running;
}

// --- CIdleProbe ---------------------------------------------------------------------------------

void CIdleProbe::Arm(std::function<bool()> ready) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ready = std::move(ready);
    m_done = false;
    m_armedAt = Clock::now();
    m_armed = true;
}

bool CIdleProbe::Wait(Clock::time_point& drawn, std::chrono::milliseconds timeout) {
    const Clock::time_point end = Clock::now() + timeout;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_done) {
        if (Clock::now() >= end) {
            m_armed = false;
            return false;
        }
        // An event loop that had nothing left to do before the probe was armed sleeps: it is
        // woken for one more idle time.
        if (!m_fired.wait_for(lock, std::chrono::milliseconds(5), [this] { return m_done; }))
            wxWakeUpIdle();
    }
    drawn = m_drawn;
    return true;
}

void CIdleProbe::OnIdle(Clock::time_point entered) {
    if (!m_armed)
        return;
    std::function<bool()> ready;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (entered < m_armedAt)
            return;
        ready = m_ready;
    }
    // Idle means: no event of the window system and none of the program waits, and no long run
    // is pumping the events from inside. (Sources of lower priority than the idle time, which
    // the program's work done while idle keeps waiting, do not count.)
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if ((loop && loop->IsYielding()) || wxTheApp->HasPendingEvents() || gdk_events_pending())
        return;
    if (ready && !ready())
        return;
    for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node;
         node = node->GetNext())
        if (node->GetData()->IsShown())
            node->GetData()->Update();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_drawn = Clock::now();
    m_done = true;
    m_armed = false;
    m_fired.notify_all();
}

// --- CDrivenApp -----------------------------------------------------------------------------------

CDrivenApp::CDrivenApp(std::function<void(CProgramDriver&)> script) : m_script(std::move(script)) {}

CDrivenApp::~CDrivenApp() {
    if (m_thread.joinable())
        m_thread.join();
    ModalDialogs().Unregister();
}

bool CDrivenApp::OnInit() {
    m_driver = std::make_unique<CProgramDriver>(Probe());
    ModalDialogs().Register();
    if (!m_driver->Input().Ok()) {
        std::fprintf(stderr, "no XTest on the display\n");
        return false;
    }
    return CTriboraApp::OnInit();
}

int CDrivenApp::OnRun() {
    m_thread = std::thread([this] {
        m_script(*m_driver);
        m_finished = true;
        // The program ends as when its window is closed; a dialog still running (a step that
        // did not end) would keep it from ending, so the process ends after a while anyway.
        m_driver->RunOnMain([] {
            if (wxWindow* top = wxTheApp->GetTopWindow())
                top->Close(true);
            return 0;
        });
        const Clock::time_point end = Clock::now() + std::chrono::seconds(30);
        while (!m_loopEnded && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!m_loopEnded) {
            std::fprintf(stderr, "the program did not end\n");
            std::fflush(nullptr);
            std::_Exit(4);
        }
    });
    const int result = CTriboraApp::OnRun();
    m_loopEnded = true;
    m_thread.join();
    return result;
}

bool CDrivenApp::ProcessIdle() {
    const Clock::time_point entered = Clock::now();
    const bool more = CTriboraApp::ProcessIdle();
    Probe().OnIdle(entered);
    return more;
}

// --- CProgramDriver -----------------------------------------------------------------------------

StepTime CProgramDriver::Measure(const std::function<void(CXTestInput&)>& input, std::function<bool()> ready,
                                 std::chrono::milliseconds timeout) {
    const Clock::time_point from = Clock::now();
    const double cpuFrom = BusyMeter::ProcessCpuMs();
    input(m_input);
    return Await(from, cpuFrom, std::move(ready), timeout);
}

StepTime CProgramDriver::Await(Clock::time_point from, double cpuFrom, std::function<bool()> ready,
                               std::chrono::milliseconds timeout) {
    StepTime step;
    m_probe.Arm(std::move(ready));
    Clock::time_point drawn;
    if (!m_probe.Wait(drawn, timeout))
        return step;
    step.drawnMs = std::chrono::duration<double, std::milli>(drawn - from).count();
    const BusyMeter::Busy busy = BusyMeter::WaitQuiet(from, cpuFrom, drawn);
    step.busyMs = busy.wallMs;
    step.cpuMs = busy.cpuMs;
    step.ok = true;
    const auto seconds = [](Clock::time_point at) {
        return std::chrono::duration<double>(at.time_since_epoch()).count();
    };
    step.fromSeconds = seconds(from);
    step.toSeconds = seconds(from) + busy.wallMs / 1000.0;
    return step;
}

void CProgramDriver::WaitQuiet() {
    BusyMeter::WaitQuiet(Clock::now(), BusyMeter::ProcessCpuMs(), Clock::now());
}

wxPoint CProgramDriver::ScreenPoint(wxWindow* window, const wxRect& rect) {
    return window->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
}
