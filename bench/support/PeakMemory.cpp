#include "bench/support/PeakMemory.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

bool ResetPeakMemory() {
    // Writing 5 to clear_refs sets the peak resident size back to the current one.
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

namespace {

// A size line of the process's status ("VmHWM:", "VmRSS:") in MiB; 0 when missing.
double StatusMiB(const char* field) {
    std::ifstream in("/proc/self/status");
    const std::size_t length = std::strlen(field);
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, length, field) == 0) {
            long kib = 0;
            if (std::sscanf(line.c_str() + length, "%ld", &kib) == 1)
                return static_cast<double>(kib) / 1024.0;
        }
    }
    return 0;
}

} // namespace

double PeakMemoryMiB() {
    return StatusMiB("VmHWM:");
}

double CurrentMemoryMiB() {
    return StatusMiB("VmRSS:");
}
