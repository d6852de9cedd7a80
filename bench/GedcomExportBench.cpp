// GEDCOM export of a whole family: a generated family of 10,000 and 100,000 persons with
// events, dates, places, notes and sources is opened with the reference types, mapped into the
// GEDCOM document and written into a file. Every round starts on a heap without free pages, like
// the first export of a session. The counters give the times of the mapping and of the writing,
// the size of the file written and the peak of the process's resident memory during the export.

#include "bench/support/BenchExport.h"
#include "bench/support/BenchReference.h"
#include "bench/support/FreshHeap.h"
#include "bench/support/PeakMemory.h"
#include "bench/support/SyntheticFamily.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/Utf8.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

CDatabaseSystemFamily* Reference() {
    static const std::unique_ptr<CDatabaseSystemFamily> reference = OpenBenchReferenceDatabase();
    return reference.get();
}

void BM_Export(benchmark::State& state) {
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
    COpenFamily open;
    CFamily* family = open.CreateFamily();
    if (!family->OpenFamilyDatabase(FromUtf8(path.string()), 0, Reference(), 1, Reference() ? 1 : 0,
                                    nullptr)) {
        state.SkipWithError("the generated family could not be opened");
        return;
    }
    const std::filesystem::path target = folder.Path() / "family.ged";
    double mappingTotal = 0, writingTotal = 0, peak = 0;
    for (auto _ : state) {
        ReleaseFreeHeap();
        ResetPeakMemory();
        double mapping = 0, writing = 0;
        const bool written = ExportFamilyForBench(*family, target, mapping, writing);
        peak = std::max(peak, PeakMemoryMiB());
        if (!written) {
            state.SkipWithError("the family could not be exported");
            return;
        }
        mappingTotal += mapping;
        writingTotal += writing;
        state.SetIterationTime(mapping + writing);
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["persons"] = persons;
    state.counters["mapping_s"] = benchmark::Counter(mappingTotal, average);
    state.counters["writing_s"] = benchmark::Counter(writingTotal, average);
    state.counters["written_MB"] = static_cast<double>(std::filesystem::file_size(target)) / 1e6;
    state.counters["peak_MiB"] = peak;
}

BENCHMARK(BM_Export)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
