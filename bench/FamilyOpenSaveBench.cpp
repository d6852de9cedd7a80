// Opening, saving and numbering a whole family: a generated family of 10,000 and 100,000
// persons with events, dates, places, notes and sources is opened (loaded and linked with the
// reference types), numbered by Sosa around its first person, and saved with every record
// changed. The counters give the times of the three steps and the number of records saved.

#include "bench/support/BenchReference.h"
#include "bench/support/SyntheticFamily.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/Utf8.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

CDatabaseSystemFamily* Reference() {
    static const std::unique_ptr<CDatabaseSystemFamily> reference = OpenBenchReferenceDatabase();
    return reference.get();
}

int MarkChanged(IFamilyGroup& group) {
    for (int i = 0; i < group.GetCount(); ++i)
        group.GetAt(i)->SetState(STATE_CHANGED);
    return group.GetCount();
}

void BM_OpenSosaSave(benchmark::State& state) {
    const int persons = static_cast<int>(state.range(0));
    CBenchFolder folder;
    const auto path = folder.Path() / "Triborie.mdb";
    SyntheticFamilyOptions options;
    options.persons = persons;
    options.records = true;
    if (!WriteSyntheticFamily(path, options)) {
        state.SkipWithError("the generated family could not be written");
        return;
    }
    double openTotal = 0, sosaTotal = 0, saveTotal = 0;
    int records = 0;
    for (auto _ : state) {
        COpenFamily open;
        CFamily* family = open.CreateFamily();
        auto start = std::chrono::steady_clock::now();
        if (!family->OpenFamilyDatabase(FromUtf8(path.string()), 0, Reference(), 0, Reference() ? 1 : 0,
                                        nullptr)) {
            state.SkipWithError("the family could not be opened");
            return;
        }
        const double opening = Seconds(start);
        start = std::chrono::steady_clock::now();
        family->CreateSOSA(family->GetFirstKnownPerson(), nullptr, 0, nullptr);
        const double sosa = Seconds(start);
        records = 0;
        for (IFamilyGroup* group : std::vector<IFamilyGroup*>{
                 &family->m_Individuals, &family->m_Names, &family->m_Relationships, &family->m_Events,
                 &family->m_Dates, &family->m_Addresses, &family->m_Notes, &family->m_Sources})
            records += MarkChanged(*group);
        start = std::chrono::steady_clock::now();
        if (!family->Save(nullptr)) {
            state.SkipWithError("the family could not be saved");
            return;
        }
        const double saving = Seconds(start);
        open.ReleaseFamily();
        openTotal += opening;
        sosaTotal += sosa;
        saveTotal += saving;
        state.SetIterationTime(opening + sosa + saving);
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["persons"] = persons;
    state.counters["records"] = records;
    state.counters["open_s"] = benchmark::Counter(openTotal, average);
    state.counters["sosa_s"] = benchmark::Counter(sosaTotal, average);
    state.counters["save_s"] = benchmark::Counter(saveTotal, average);
}

BENCHMARK(BM_OpenSosaSave)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
