#pragma once
// How long the program stays busy after an input, as a user with a processor meter sees it: the
// time until the process's processor time stays quiet for a while. Read from a thread that is
// not the program's own (the driver of a benchmark), so that it watches the program wait too.

#include <chrono>

namespace BusyMeter {

using Clock = std::chrono::steady_clock;

// The processor time of the whole process (all threads) in milliseconds.
double ProcessCpuMs();

struct Busy {
    // From the input to the end of the last stretch in which the process worked.
    double wallMs = 0;
    // Processor time of the process in that span, its helper threads included.
    double cpuMs = 0;
};

// Samples the process's processor time every few milliseconds from now on until it has used
// less than a fifth of one processor for quiet on end. from and cpuFrom are the input's moment
// and the processor time then; busyUntil the moment the process is known to have worked until.
Busy WaitQuiet(Clock::time_point from, double cpuFrom, Clock::time_point busyUntil,
               std::chrono::milliseconds quiet = std::chrono::milliseconds(300));

} // namespace BusyMeter
