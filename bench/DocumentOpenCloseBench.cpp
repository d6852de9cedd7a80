// Opening and closing a family through the family document, as the open command does: the
// family database of a generated family of 10,000 and 100,000 persons with events, dates,
// places, notes and sources is loaded and linked with the reference types, its main person is
// chosen and the family numbered by Sosa from it; closing writes its family-info file and hands
// everything back. Three rounds per size; the time is the open's, the counters give the open
// and the close.

#include "app/session/CFamilySession.h"
#include "bench/support/SyntheticFamily.h"
#include "platform/core/Utf8.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Three rounds per size: each opens the family (the measured time) and closes it again.
void BM_OpenClose(benchmark::State& state) {
    const int persons = static_cast<int>(state.range(0));
    CBenchFolder folder;
    SyntheticFamilyOptions options;
    options.persons = persons;
    options.records = true;
    std::filesystem::create_directories(folder.Path() / "family");
    if (!WriteSyntheticFamily(folder.Path() / "family" / "Triborie.mdb", options)) {
        state.SkipWithError("the generated family could not be written");
        return;
    }
    CFamilySession session(FromUtf8((folder.Path() / "settings").string()));
    if (!session.OpenSystemDatabase()) {
        state.SkipWithError("no reference database beside the benchmark");
        return;
    }
    const std::wstring family = FromUtf8((folder.Path() / "family").string());
    double openTotal = 0, closeTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const bool opened = session.OpenFamilyFolder(family);
        const double open = Seconds(start);
        if (!opened || !session.m_pMainPerson || session.m_pMainPerson->m_nSosaNumber != 1) {
            state.SkipWithError("the family could not be opened and numbered");
            return;
        }
        start = std::chrono::steady_clock::now();
        session.CloseFamily();
        const double close = Seconds(start);
        openTotal += open;
        closeTotal += close;
        state.SetIterationTime(open);
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["persons"] = persons;
    state.counters["open_s"] = benchmark::Counter(openTotal, average);
    state.counters["close_s"] = benchmark::Counter(closeTotal, average);
}

// Targets at 100,000 persons: open under 2 s, close under 0.5 s.
BENCHMARK(BM_OpenClose)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
