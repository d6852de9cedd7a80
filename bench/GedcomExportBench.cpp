// GEDCOM export of a whole family: a generated family of 10,000 and 100,000 persons with
// events, dates, places, notes and sources is opened with the reference types and written into
// a file record by record. Every round starts on a heap without free pages, like the first
// export of a session. The counters give the time of the export, the size of the file written,
// the peak of the process's resident memory during the export (the open family included) and
// how far that peak rose above what the process held before the export.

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
    double seconds = 0, peak = 0, rise = 0;
    for (auto _ : state) {
        ReleaseFreeHeap();
        ResetPeakMemory();
        const double before = CurrentMemoryMiB();
        double mapping = 0, writing = 0;
        const bool written = ExportFamilyForBench(*family, target, mapping, writing);
        peak = std::max(peak, PeakMemoryMiB());
        rise = std::max(rise, PeakMemoryMiB() - before);
        if (!written) {
            state.SkipWithError("the family could not be exported");
            return;
        }
        seconds += mapping + writing;
        state.SetIterationTime(mapping + writing);
    }
    state.counters["persons"] = persons;
    state.counters["export_s"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
    state.counters["written_MB"] = static_cast<double>(std::filesystem::file_size(target)) / 1e6;
    state.counters["peak_MiB"] = peak;
    state.counters["export_MiB"] = rise;
}

BENCHMARK(BM_Export)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
