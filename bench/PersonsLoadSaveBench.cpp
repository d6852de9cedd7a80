// Load and save of a family's persons, names and relationships: a generated family of 1,000,
// 10,000 and 100,000 persons is opened (loaded and linked) and then saved with every record
// changed, seven rounds per size, each on a heap without the free pages of the rounds before it.
// The counters give the load and save times per size.

#include "bench/support/FreshHeap.h"
#include "bench/support/SyntheticFamily.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "platform/core/Utf8.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void MarkChanged(IFamilyGroup& group) {
    for (int i = 0; i < group.GetCount(); ++i)
        group.GetAt(i)->SetState(STATE_CHANGED);
}

// Seven rounds per size, the same for every size, so that no size has more chances of a quiet
// moment than another. The time of a round is its load and its save.
void BM_LoadSave(benchmark::State& state) {
    const int persons = static_cast<int>(state.range(0));
    CBenchFolder folder;
    const auto path = folder.Path() / "Triborie.mdb";
    SyntheticFamilyCounts counts;
    if (!WriteSyntheticFamily(path, {persons}, &counts)) {
        state.SkipWithError("the generated family could not be written");
        return;
    }
    double loadTotal = 0, saveTotal = 0;
    for (auto _ : state) {
        // Each round starts without the free pages of the rounds (and sizes) before it.
        ReleaseFreeHeap();
        COpenFamily open;
        CFamily& family = *open.CreateFamily();
        auto start = std::chrono::steady_clock::now();
        const bool opened = family.OpenFamilyDatabase(FromUtf8(path.string()), 0, nullptr) != 0;
        const double load = Seconds(start);
        bool saved = false;
        double save = 0;
        if (opened) {
            MarkChanged(family.m_Individuals);
            MarkChanged(family.m_Names);
            MarkChanged(family.m_Relationships);
            start = std::chrono::steady_clock::now();
            saved = family.Save(nullptr) != 0;
            save = Seconds(start);
        }
        open.ReleaseFamily();
        if (!opened || !saved) {
            state.SkipWithError(opened ? "the family could not be saved" : "the family could not be opened");
            return;
        }
        loadTotal += load;
        saveTotal += save;
        state.SetIterationTime(load + save);
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["persons"] = counts.persons;
    state.counters["names"] = counts.names;
    state.counters["relationships"] = counts.relationships;
    state.counters["load_s"] = benchmark::Counter(loadTotal, average);
    state.counters["save_s"] = benchmark::Counter(saveTotal, average);
}

// Linear growth is about x10 from 10,000 to 100,000 persons.
BENCHMARK(BM_LoadSave)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
