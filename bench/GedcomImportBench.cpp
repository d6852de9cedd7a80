// GEDCOM import of a whole file into a new family made from the template database, the family's
// linking and its save; then the saved family opened again, and exported. Files: royal92.ged of
// the corpus and generated files of 10,000 and 100,000 persons shaped like real ones (notes,
// sources, places and partnerships on most persons). Every round starts on a heap without free
// pages, like the first import of a session. The counters give the times of the steps, the file's
// size and read rate, and the peak of the process's resident memory during the step; for the
// import and save also the peak before the save (import_peak_MiB), which is the peak of an import
// in the program, where the family is saved later.
// With --input=FILE the three steps run on that file alone (argument -1), so that two builds can
// be compared on one and the same file; with --family=FILE only the open and the export run, on
// that saved family (argument -1).

#include "bench/support/BenchExport.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchReference.h"
#include "bench/support/FreshHeap.h"
#include "bench/support/PeakMemory.h"
#include "bench/support/SyntheticFamily.h"
#include "bench/support/SyntheticGedcom.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/run/GedcomImportRun.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/FreePages.h"
#include "platform/core/Utf8.h"
#include "platform/files/PathHelpers.h"
#include "session/family/CFamilySession.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

CDatabaseSystemFamily* Reference() {
    static const std::unique_ptr<CDatabaseSystemFamily> reference = OpenBenchReferenceDatabase();
    return reference.get();
}

// The folder of the generated files and of the families saved by the imports.
const std::filesystem::path& Folder() {
    static const CBenchFolder folder;
    return folder.Path();
}

// The file given with --input; empty when none was given.
std::filesystem::path& InputFile() {
    static std::filesystem::path input;
    return input;
}

// The file of the argument: 0 for royal92.ged of the corpus, -1 for the file given with --input,
// else a generated file of that many persons (written once). Empty when there is none.
std::filesystem::path FileOf(int persons) {
    if (persons < 0)
        return InputFile();
    if (persons == 0) {
        const auto royal = std::filesystem::path(VELMORA_TEST_DATA_DIR) / "gedcom" / "royal92.ged";
        return std::filesystem::exists(royal) ? royal : std::filesystem::path();
    }
    const auto path = Folder() / ("synthetic" + std::to_string(persons) + ".ged");
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        const std::string bytes = MakeSyntheticGedcom(persons);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return path;
}

// The family database that the import of a file saved; made by the first benchmark that needs it.
std::map<int, std::filesystem::path>& SavedFamilies() {
    static std::map<int, std::filesystem::path> saved;
    return saved;
}

std::filesystem::path FamilyPathOf(int persons) {
    return Folder() / ("family" + std::to_string(persons)) / "Triborie.mdb";
}

// Imports the file into a new family of the program's session and saves it, then keeps a copy
// of the saved database at familyPath; false when a step fails. importPeak is the peak of the
// process's resident memory before the save, as the program's import (which saves later) has it.
bool ImportAndSave(const std::filesystem::path& file, const std::filesystem::path& familyPath, double& import,
                   double& save, int& persons, double& importPeak) {
    CBenchFolder settings;
    CFamilySession session(FromUtf8(settings.Path().string()));
    if (Reference() && !session.OpenSystemDatabase())
        return false;
    auto start = std::chrono::steady_clock::now();
    // As in the program's session, the family's set-up after the run reuses the pages it freed.
    std::optional<KeepFreePages> keepPages(std::in_place);
    bool ok;
    {
        GEDCOMParser::GedcomImportRun run;
        ok = run.ImportGEDCOMFromFile(FromUtf8(file.parent_path().string()), FromUtf8(file.string())) !=
             nullptr;
    }
    CFamily* family = session.COpenFamily::GetFamily();
    if (ok && family) {
        family->InitializeFamily(0, nullptr);
        keepPages.reset();
        import = Seconds(start);
        importPeak = PeakMemoryMiB();
        start = std::chrono::steady_clock::now();
        ok = family->Save(nullptr) == 1;
        save = Seconds(start);
        persons = family->m_Individuals.GetCount();
        // The copy comes before the close: closing an imported family deletes its folder.
        const std::filesystem::path saved = ToFileSystemPath(family->m_strDatabasePath);
        std::error_code error;
        std::filesystem::create_directories(familyPath.parent_path(), error);
        ok = ok && std::filesystem::copy_file(saved, familyPath,
                                              std::filesystem::copy_options::overwrite_existing, error);
        session.CloseFamily();
    }
    return ok && family;
}

void BM_ImportAndSave(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::filesystem::path file = FileOf(size);
    if (file.empty()) {
        state.SkipWithError(size < 0 ? "no input file" : "no corpus file royal92.ged");
        return;
    }
    double importTotal = 0, saveTotal = 0, peak = 0, importPeak = 0;
    int persons = 0;
    for (auto _ : state) {
        ReleaseFreeHeap();
        ResetPeakMemory();
        double import = 0, save = 0, importPeakNow = 0;
        if (!ImportAndSave(file, FamilyPathOf(size), import, save, persons, importPeakNow)) {
            state.SkipWithError("the file could not be imported and saved");
            return;
        }
        peak = std::max(peak, PeakMemoryMiB());
        importPeak = std::max(importPeak, importPeakNow);
        importTotal += import;
        saveTotal += save;
        state.SetIterationTime(import + save);
    }
    SavedFamilies()[size] = FamilyPathOf(size);
    const double megabytes = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["persons"] = persons;
    state.counters["file_MB"] = megabytes;
    state.counters["import_s"] = benchmark::Counter(importTotal, average);
    state.counters["save_s"] = benchmark::Counter(saveTotal, average);
    state.counters["import_MB/s"] =
        benchmark::Counter(megabytes * static_cast<double>(state.iterations()) / importTotal);
    state.counters["peak_MiB"] = peak;
    state.counters["import_peak_MiB"] = importPeak;
}

// The family that the import of the file saved, made now when no benchmark made it before.
std::filesystem::path SavedFamily(int size) {
    auto found = SavedFamilies().find(size);
    if (found != SavedFamilies().end())
        return found->second;
    double import = 0, save = 0, importPeak = 0;
    int persons = 0;
    if (!ImportAndSave(FileOf(size), FamilyPathOf(size), import, save, persons, importPeak))
        return {};
    return SavedFamilies()[size] = FamilyPathOf(size);
}

// The saved family opened as the open family of open; null when it cannot be opened.
CFamily* OpenFamily(COpenFamily& open, const std::filesystem::path& path) {
    CFamily* family = open.CreateFamily();
    if (!family->OpenFamilyDatabase(FromUtf8(path.string()), 0, Reference(), 0, Reference() ? 1 : 0,
                                    nullptr)) {
        open.ReleaseFamily();
        return nullptr;
    }
    return family;
}

void BM_OpenSavedFamily(benchmark::State& state) {
    const std::filesystem::path path = SavedFamily(static_cast<int>(state.range(0)));
    if (path.empty()) {
        state.SkipWithError("the file could not be imported and saved");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        ReleaseFreeHeap();
        ResetPeakMemory();
        const auto start = std::chrono::steady_clock::now();
        bool opened;
        double seconds;
        {
            COpenFamily open;
            opened = OpenFamily(open, path) != nullptr;
            seconds = Seconds(start);
            peak = std::max(peak, PeakMemoryMiB());
        }
        if (!opened) {
            state.SkipWithError("the saved family could not be opened");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["peak_MiB"] = peak;
}

void BM_ExportSavedFamily(benchmark::State& state) {
    const std::filesystem::path path = SavedFamily(static_cast<int>(state.range(0)));
    if (path.empty()) {
        state.SkipWithError("the file could not be imported and saved");
        return;
    }
    COpenFamily open;
    CFamily* family = OpenFamily(open, path);
    if (!family) {
        state.SkipWithError("the saved family could not be opened");
        return;
    }
    const std::filesystem::path target = path.parent_path() / "export" / "family.ged";
    std::filesystem::create_directories(target.parent_path());
    double peak = 0;
    for (auto _ : state) {
        ReleaseFreeHeap();
        ResetPeakMemory();
        double mapping = 0, writing = 0;
        const bool written = ExportFamilyForBench(*family, target, mapping, writing);
        const double seconds = mapping + writing;
        peak = std::max(peak, PeakMemoryMiB());
        if (!written) {
            state.SkipWithError("the family could not be exported");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["written_MB"] = static_cast<double>(std::filesystem::file_size(target)) / 1e6;
    state.counters["peak_MiB"] = peak;
}

} // namespace

// Argument 0 is royal92.ged of the corpus, -1 the file of --input (or the family of --family), any
// other the number of persons of a generated file.
int main(int argc, char** argv) {
    std::vector<char*> arguments;
    const std::string option = "--input=";
    const std::string familyOption = "--family=";
    std::filesystem::path family;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]).rfind(option, 0) == 0)
            InputFile() = std::string(argv[i]).substr(option.size());
        else if (std::string(argv[i]).rfind(familyOption, 0) == 0)
            family = std::string(argv[i]).substr(familyOption.size());
        else
            arguments.push_back(argv[i]);
    }
    for (const std::filesystem::path& given : {InputFile(), family}) {
        if (!given.empty() && !std::filesystem::exists(given)) {
            std::fprintf(stderr, "no file %s\n", given.string().c_str());
            return 1;
        }
    }
    if (!family.empty())
        SavedFamilies()[-1] = family;
    const std::vector<int64_t> sizes = !family.empty()       ? std::vector<int64_t>{}
                                       : InputFile().empty() ? std::vector<int64_t>{0, 10000, 100000}
                                                             : std::vector<int64_t>{-1};
    const std::vector<int64_t> saved = InputFile().empty() && family.empty()
                                           ? std::vector<int64_t>{10000, 100000}
                                           : std::vector<int64_t>{-1};
    for (int64_t size : sizes)
        benchmark::RegisterBenchmark("BM_ImportAndSave", BM_ImportAndSave)
            ->Arg(size)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (int64_t size : saved)
        benchmark::RegisterBenchmark("BM_OpenSavedFamily", BM_OpenSavedFamily)
            ->Arg(size)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (int64_t size : saved)
        benchmark::RegisterBenchmark("BM_ExportSavedFamily", BM_ExportSavedFamily)
            ->Arg(size)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return RunRegisteredBenchmarks(arguments);
}
