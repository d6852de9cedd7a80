// A small GEDCOM file imported end to end as a whole process, as a user meets it: the process
// starts, opens the reference database, imports royal92.ged of the corpus into a new family, saves
// it and exits (with everything torn down as at the program's end). Each round runs this program
// again as a child with --import-once=FILE; the counters give the child's wall time, its CPU time
// (user and system) and its peak resident memory.
// The child mode alone can be timed from outside too, e.g.
//     perf stat -r 5 GedcomImportProcessBench --import-once=royal92.ged
// With --input=FILE the rounds import that file instead of royal92.ged.

#include "session/family/CFamilySession.h"
#include "bench/support/BenchMain.h"
#include "bench/support/SyntheticFamily.h"
#include "model/family/CFamily.h"
#include "platform/core/Utf8.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The file given with --input; royal92.ged of the corpus when none was given.
std::filesystem::path& InputFile() {
    static std::filesystem::path input = std::filesystem::path(VELMORA_TEST_DATA_DIR) / "gedcom" / "royal92.ged";
    return input;
}

// The steps of the child after its start: reference database, import into a new family, save.
template <typename Step> int ImportIntoSession(CFamilySession& session, const std::string& file, Step& step) {
    if (!session.OpenSystemDatabase()) {
        std::fprintf(stderr, "the reference database could not be opened\n");
        return 2;
    }
    step("reference database");
    CFamily* family = session.ImportGEDCOMPath(FromUtf8(file));
    step("import");
    if (!family) {
        std::fprintf(stderr, "the file %s could not be imported\n", file.c_str());
        return 3;
    }
    if (family->Save(nullptr) != 1) {
        std::fprintf(stderr, "the imported family could not be saved\n");
        return 4;
    }
    step("save");
    return 0;
}

// The child's work: start, reference database, import into a new family, save, exit. The
// settings file lives in a folder of its own, so that the user's settings stay untouched.
// With phases set, the times of the steps go to the error stream.
int ImportOnce(const std::string& file, bool phases) {
    auto mark = std::chrono::steady_clock::now();
    auto step = [&](const char* name) {
        const auto now = std::chrono::steady_clock::now();
        if (phases)
            std::fprintf(stderr, "%s %.1f ms\n", name,
                         std::chrono::duration<double, std::milli>(now - mark).count());
        mark = now;
    };
    int result = 0;
    {
        CBenchFolder settings;
        CFamilySession session(FromUtf8(settings.Path().string()));
        step("session");
        result = ImportIntoSession(session, file, step);
    }
    step("tear-down");
    return result;
}

void BM_ImportProcess(benchmark::State& state) {
    if (!std::filesystem::exists(InputFile())) {
        state.SkipWithError("no file to import");
        return;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string option = "--import-once=" + InputFile().string();
    double cpuTotal = 0, peak = 0;
    for (auto _ : state) {
        std::vector<char*> arguments{const_cast<char*>(self.c_str()), const_cast<char*>(option.c_str()),
                                     nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
            state.SkipWithError("the child could not be started");
            return;
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child failed");
            return;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        cpuTotal += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        peak = std::max(peak, static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    state.counters["cpu_s"] = benchmark::Counter(cpuTotal, benchmark::Counter::kAvgIterations);
    state.counters["peak_MiB"] = peak;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    const std::string once = "--import-once=";
    const std::string input = "--input=";
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(once, 0) == 0)
            return ImportOnce(argument.substr(once.size()),
                              i + 1 < argc && std::string(argv[i + 1]) == "--phases");
        if (argument.rfind(input, 0) == 0)
            InputFile() = argument.substr(input.size());
        else
            arguments.push_back(argv[i]);
    }
    benchmark::RegisterBenchmark("BM_ImportProcess", BM_ImportProcess)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return RunRegisteredBenchmarks(arguments);
}
