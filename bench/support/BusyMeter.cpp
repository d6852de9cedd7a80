#include "bench/support/BusyMeter.h"

#include <ctime>
#include <thread>

namespace BusyMeter {

double ProcessCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

Busy WaitQuiet(Clock::time_point from, double cpuFrom, Clock::time_point busyUntil,
               std::chrono::milliseconds quiet) {
    // A sample counts as work when the process used a fifth of one processor or more in it:
    // timers and the meter's own wake-ups stay far below.
    constexpr double kBusyShare = 0.2;
    constexpr auto kSample = std::chrono::milliseconds(5);
    Clock::time_point last = busyUntil;
    double lastCpu = ProcessCpuMs();
    Clock::time_point previous = Clock::now();
    double previousCpu = lastCpu;
    for (;;) {
        std::this_thread::sleep_for(kSample);
        const Clock::time_point now = Clock::now();
        const double cpu = ProcessCpuMs();
        const double spanMs = std::chrono::duration<double, std::milli>(now - previous).count();
        if (cpu - previousCpu >= kBusyShare * spanMs) {
            last = now;
            lastCpu = cpu;
        }
        previous = now;
        previousCpu = cpu;
        if (now - last >= quiet)
            break;
    }
    Busy busy;
    busy.wallMs = std::chrono::duration<double, std::milli>(last - from).count();
    busy.cpuMs = lastCpu - cpuFrom;
    return busy;
}

} // namespace BusyMeter
