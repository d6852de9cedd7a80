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

double PeakMemoryMiB() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            long kib = 0;
            if (std::sscanf(line.c_str() + 6, "%ld", &kib) == 1)
                return static_cast<double>(kib) / 1024.0;
        }
    }
    return 0;
}
