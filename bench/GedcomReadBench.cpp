// Reading GEDCOM files into the object model and checking them: a published sample of about
// 3,000 persons and generated files of 1,000, 10,000 and 100,000 persons. Each iteration is a
// whole import pass (the file's lines, the records one by one, association notes) followed by
// the format checks, with a detailed log. Prints the time per size, the persons per second and
// the bytes of the file per second, so that the growth can be read off.

#include "bench/support/SyntheticGedcom.h"
#include "gedcom/engine/GedcomParser.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/validator/GedcomValidator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace GEDCOMParser;

namespace {

void ReadAndValidate(benchmark::State& state, const std::filesystem::path& path, int codePage) {
    std::size_t individuals = 0;
    long long lines = 0;
    for (auto _ : state) {
        GedcomParser parser;
        GedcomImportOptions options;
        options.pathParts.fullPath = path.wstring();
        options.codePage = codePage;
        options.statisticsMode = 1;
        parser.SetImportOptions(options);
        parser.CreateLog(1);
        if (!parser.ImportGEDCOM()) {
            state.SkipWithError("cannot read the file");
            return;
        }
        GedcomValidator validator(parser.GetDocument(), parser.GetLog(), nullptr);
        validator.CheckGEDCOMFormat(parser.GetProgressWindow());
        individuals = parser.GetDocument()->GetIndividualRecords()->size();
        lines = parser.GetLinesRead();
        // The document is released outside the measured time.
        state.PauseTiming();
        parser.ResetRun();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    state.counters["persons"] = static_cast<double>(individuals);
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["persons/s"] =
        benchmark::Counter(static_cast<double>(individuals), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadAndValidateRoyal92(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::path(VELMORA_CORPUS_DIR) / "gedcom" / "royal92.ged";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("no corpus file royal92.ged");
        return;
    }
    ReadAndValidate(state, path, ReadGEDCOMCharSet(path.wstring()).codePage);
}
BENCHMARK(BM_ReadAndValidateRoyal92)->Unit(benchmark::kMillisecond);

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
    ReadAndValidate(state, path, CP_UTF8);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadAndValidateSynthetic)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
