// Opening and closing a family through the family document, as the open command does: the
// family database of a generated family of 10,000 and 100,000 persons with events, dates,
// places, notes and sources is loaded and linked with the reference types, its main person is
// chosen and the family numbered by Sosa from it; closing writes its family-info file and hands
// everything back. Three rounds per size; the time is the open's, the counters give the open
// and the close. With --family=FOLDER the family of that folder is opened instead (argument 0),
// for instance one imported and saved by LargeFamilyProgramBench --keep=FOLDER.

#include "session/family/CFamilySession.h"
#include "bench/support/BenchMain.h"
#include "bench/support/SyntheticFamily.h"
#include "platform/core/Utf8.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The folder given with --family; empty when none was given.
std::filesystem::path& GivenFamily() {
    static std::filesystem::path family;
    return family;
}

// Three rounds per size: each opens the family (the measured time) and closes it again.
void BM_OpenClose(benchmark::State& state) {
    const int persons = static_cast<int>(state.range(0));
    CBenchFolder folder;
    if (persons == 0) {
        if (GivenFamily().empty()) {
            state.SkipWithError("no family given with --family");
            return;
        }
        std::filesystem::copy(GivenFamily(), folder.Path() / "family",
                              std::filesystem::copy_options::recursive);
    } else {
        SyntheticFamilyOptions options;
        options.persons = persons;
        options.records = true;
        std::filesystem::create_directories(folder.Path() / "family");
        if (!WriteSyntheticFamily(folder.Path() / "family" / "Triborie.mdb", options)) {
            state.SkipWithError("the generated family could not be written");
            return;
        }
    }
    CFamilySession session(FromUtf8((folder.Path() / "settings").string()));
    if (!session.OpenSystemDatabase()) {
        state.SkipWithError("no reference database beside the benchmark");
        return;
    }
    const std::wstring family = FromUtf8((folder.Path() / "family").string());
    double openTotal = 0, closeTotal = 0;
    int known = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const bool opened = session.OpenFamilyFolder(family);
        const double open = Seconds(start);
        if (!opened || !session.GetMainPerson() || session.GetMainPerson()->m_nSosaNumber != 1) {
            state.SkipWithError("the family could not be opened and numbered");
            return;
        }
        known = session.GetKnownPersonCount();
        start = std::chrono::steady_clock::now();
        session.CloseFamily();
        const double close = Seconds(start);
        openTotal += open;
        closeTotal += close;
        state.SetIterationTime(open);
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["persons"] = known;
    state.counters["open_s"] = benchmark::Counter(openTotal, average);
    state.counters["close_s"] = benchmark::Counter(closeTotal, average);
}

// Targets at 100,000 persons: open under 2 s, close under 0.5 s.
BENCHMARK(BM_OpenClose)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    const std::string option = "--family=";
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]).rfind(option, 0) == 0)
            GivenFamily() = std::string(argv[i]).substr(option.size());
        else
            arguments.push_back(argv[i]);
    }
    return RunRegisteredBenchmarks(arguments);
}
