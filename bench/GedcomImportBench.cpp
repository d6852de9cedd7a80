// GEDCOM import of a whole file into a new family made from the template database, then the
// family's linking and its save: royal92.ged of the corpus and generated files of 10,000 and
// 100,000 persons; the best of three rounds per file (two for 100,000), each round on a heap
// without free pages, like the first import of a session. Prints the times per file and their
// growth.

#include "app/session/CFamilySession.h"
#include "bench/support/BenchReference.h"
#include "bench/support/FreshHeap.h"
#include "bench/support/SyntheticFamily.h"
#include "bench/support/SyntheticGedcom.h"
#include "gedcom/format/GedcomParser.h"
#include "gedcom/log/GedcomLog.h"
#include "model/family/CFamily.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Times {
    double import = 1e9;
    double save = 1e9;
    int persons = 0;
    double Total() const { return import + save; }
};

// The program's document makes the new families from the template database in its private
// folder; the reference database is the one beside the benchmark, when there is one.
bool Measure(const char* label, const std::filesystem::path& file, bool withReference, int rounds,
             Times& times) {
    CBenchFolder folder;
    CFamilySession session(FromUtf8(folder.Path().string()));
    if (withReference && !session.OpenSystemDatabase())
        return false;
    bool ok = true;
    for (int round = 0; ok && round < rounds; ++round) {
        // Every round imports into a program without the former round's family or its pages.
        session.CloseFamily();
        ReleaseFreeHeap();
        auto start = std::chrono::steady_clock::now();
        {
            GEDCOMParser::GedcomParser parser;
            ok = parser.ImportGEDCOMFromFile(FromUtf8(file.parent_path().string()),
                                             FromUtf8(file.string())) != nullptr;
        }
        if (!ok)
            break;
        CFamily* family = session.GetFamily();
        family->InitializeFamily(0, nullptr);
        times.import = std::min(times.import, Seconds(start));
        start = std::chrono::steady_clock::now();
        ok = family->Save(nullptr) == 1;
        times.save = std::min(times.save, Seconds(start));
        times.persons = family->m_Individuals.GetCount();
    }
    session.CloseFamily();
    if (!ok) {
        std::fprintf(stderr, "%s could not be imported and saved\n", label);
        return false;
    }
    std::printf("%-16s %7d persons: import %7.3f s, save %7.3f s, together %7.3f s\n", label, times.persons,
                times.import, times.save, times.Total());
    std::fflush(stdout);
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

} // namespace

int main() {
    const bool withReference = OpenBenchReferenceDatabase() != nullptr;
    const std::filesystem::path royal = std::filesystem::path(VELMORA_CORPUS_DIR) / "gedcom" / "royal92.ged";
    Times royalTimes;
    if (std::filesystem::exists(royal) && !Measure("royal92.ged", royal, withReference, 3, royalTimes))
        return 1;
    CBenchFolder files;
    const std::filesystem::path small = files.Path() / "synthetic10000.ged";
    const std::filesystem::path large = files.Path() / "synthetic100000.ged";
    if (!WriteFile(small, MakeSyntheticGedcom(10000)) || !WriteFile(large, MakeSyntheticGedcom(100000))) {
        std::fprintf(stderr, "cannot write the generated files\n");
        return 1;
    }
    Times smallTimes, largeTimes;
    if (!Measure("10,000 persons", small, withReference, 3, smallTimes) ||
        !Measure("100,000 persons", large, withReference, 2, largeTimes))
        return 1;
    std::printf("growth 10,000 -> 100,000: %.1fx (target: under 10 s at 100,000 with the save; growth within "
                "12x)\n",
                largeTimes.Total() / smallTimes.Total());
    return 0;
}
