// Reading GEDCOM files into the tag-line tree: a published sample of about 3,000 persons and
// generated files of 1,000, 10,000 and 100,000 persons, either as the tree of the whole file
// (second argument 0) or as the import reads it, one record's tree at a time from the line store
// (second argument 1). Prints the throughput in bytes per second.

#include "bench/support/SyntheticGedcom.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/TagLines.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace GEDCOMParser;

namespace {

// The file's first pass in the store, then each record read from the file and its tree built in
// turn into the nodes of the record before.
int ReadRecordByRecord(const std::filesystem::path& path, int codePage) {
    GEDCOMLineStore store;
    const int total = store.Read(path.wstring(), codePage, nullptr);
    while (const GEDCOMLineNode* record = store.NextRecordInPlace())
        benchmark::DoNotOptimize(record);
    return total;
}

void ReadFile(benchmark::State& state, const std::filesystem::path& path, int codePage, bool recordByRecord) {
    const auto bytes = std::filesystem::file_size(path);
    std::size_t lines = 0;
    for (auto _ : state) {
        GEDCOMRecordList records;
        const int total = recordByRecord ? ReadRecordByRecord(path, codePage)
                                         : ReadGEDCOMLines(path.wstring(), codePage, records, nullptr);
        if (total < 0) {
            state.SkipWithError("cannot read the file");
            return;
        }
        lines = static_cast<std::size_t>(total);
        state.PauseTiming();
        records.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_ReadRoyal92(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::path(VELMORA_TEST_DATA_DIR) / "gedcom" / "royal92.ged";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("no corpus file royal92.ged");
        return;
    }
    ReadFile(state, path, CP_ANSEL, state.range(0) != 0);
}
BENCHMARK(BM_ReadRoyal92)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadSynthetic(benchmark::State& state) {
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
    ReadFile(state, path, CP_UTF8, state.range(1) != 0);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadSynthetic)->ArgsProduct({{1000, 10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
