// Reading GEDCOM files into the object model and checking them: a published sample of about
// 3,000 persons and generated files of 1,000, 10,000 and 100,000 persons. Each iteration is a
// whole import pass (the file's lines, the records one by one, association notes) followed by
// the format checks, with a detailed log. Prints the time per size, the persons per second and
// the bytes of the file per second, so that the growth can be read off, and how many stretches
// of the file were read apart on several threads.

#include "bench/support/SyntheticGedcom.h"
#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/reader/GedcomFileReader.h"
#include "gedcom/validator/GedcomValidator.h"
#include "platform/core/BackgroundRelease.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace GEDCOMParser;

namespace {

void ReadAndValidate(benchmark::State& state, const std::filesystem::path& path, int codePage, unsigned threads = 0) {
    std::size_t individuals = 0;
    long long lines = 0;
    std::size_t stretches = 0;
    for (auto _ : state) {
        auto context = std::make_unique<GedcomRunContext>();
        GedcomFileReader reader(*context);
        GedcomImportOptions options;
        options.pathParts.fullPath = path.wstring();
        options.codePage = codePage;
        options.statisticsMode = 1;
        context->SetImportOptions(options);
        GedcomFileReader::ReadingSplit split;
        split.threads = threads;
        reader.SetReadingSplit(split);
        context->CreateLog(1);
        if (!reader.ImportGEDCOM()) {
            state.SkipWithError("cannot read the file");
            return;
        }
        {
            GedcomValidator validator(context->GetDocument(), context->GetLog(), nullptr);
            validator.SetThreads(threads);
            validator.CheckGEDCOMFormat(context->GetProgressWindow());
        }
        individuals = context->GetDocument()->GetIndividualRecords()->size();
        lines = reader.GetLinesRead();
        stretches = reader.GetStretchesReadApart();
        // The document and the log are released outside the measured time: the validator's hold
        // on them ended above, the run's ends here, and what goes in the background is gone
        // before the next round.
        state.PauseTiming();
        context.reset();
        WaitForBackgroundReleases();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    state.counters["persons"] = static_cast<double>(individuals);
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["stretches"] = static_cast<double>(stretches);
    state.counters["persons/s"] =
        benchmark::Counter(static_cast<double>(individuals), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadAndValidateRoyal92(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::path(VELMORA_TEST_DATA_DIR) / "gedcom" / "royal92.ged";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("no corpus file royal92.ged");
        return;
    }
    ReadAndValidate(state, path, ReadGEDCOMCharSet(path.wstring()).codePage);
}
BENCHMARK(BM_ReadAndValidateRoyal92)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAndValidateSynthetic(benchmark::State& state) {
    const auto persons = static_cast<int>(state.range(0));
    // A private folder of its own for the generated file.
    std::string folder = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path path = std::filesystem::path(folder) / "synthetic.ged";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string content = MakeSyntheticGedcom(persons);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    ReadAndValidate(state, path, CP_UTF8, static_cast<unsigned>(state.range(1)));
    std::filesystem::remove_all(folder);
}
// The second argument is the number of threads the records are read and checked with: 0 as the
// program reads, 1 in one piece. The time is the time on the clock, since the reading may take several threads.
BENCHMARK(BM_ReadAndValidateSynthetic)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
