#pragma once
// The end of a benchmark program's main that took its own options out of the arguments first:
// the library reads the rest, refuses what it does not know and runs what was registered.

#include <benchmark/benchmark.h>

#include <vector>

inline int RunRegisteredBenchmarks(std::vector<char*>& arguments) {
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
