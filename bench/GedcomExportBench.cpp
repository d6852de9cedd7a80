// GEDCOM export of a whole family: a generated family of 10,000 and 100,000 persons with
// events, dates, places, notes and sources is opened with the reference types, mapped into the
// GEDCOM document and written into a file; the best of three rounds per size, each on a heap
// without free pages, like the first export of a session. Prints the times per size and their
// growth.

#include "bench/support/BenchReference.h"
#include "bench/support/FreshHeap.h"
#include "bench/support/SyntheticFamily.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/engine/GedcomParser.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/writer/WriteGEDCOMFile.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

struct Times {
    int persons = 0;
    double mapping = 1e9;
    double writing = 1e9;
    double Total() const { return mapping + writing; }
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

bool Measure(int persons, CDatabaseSystemFamily* reference, Times& times) {
    CBenchFolder folder;
    const auto path = folder.Path() / "Triborie.mdb";
    SyntheticFamilyOptions options;
    options.persons = persons;
    options.records = true;
    if (!WriteSyntheticFamily(path, options)) {
        std::fprintf(stderr, "cannot write the family of %d persons\n", persons);
        return false;
    }
    times.persons = persons;
    COpenFamily open;
    CFamily* family = open.CreateFamily();
    const bool opened =
        family->OpenFamilyDatabase(FromUtf8(path.string()), 0, reference, 1, reference ? 1 : 0, nullptr) != 0;
    bool written = opened;
    for (int round = 0; opened && written && round < 3; ++round) {
        std::wstring familyName = L"Synthetic";
        std::wstring exportFolder;
        GEDCOMParser::GedcomParser parser(family, &familyName, &exportFolder);
        GEDCOMParser::GedcomExportOptions exportOptions;
        exportOptions.pathParts =
            GEDCOMParser::SplitFilePath(FromUtf8((folder.Path() / "family.ged").string()));
        exportOptions.submitterName = L"Bench";
        exportOptions.mediaFlag = 1;
        exportOptions.codePage = GEDCOMParser::CP_UTF8;
        parser.SetExportOptions(exportOptions);
        parser.CreateLog(0);
        // Every round maps into a heap without the pages a former round left.
        ReleaseFreeHeap();
        auto start = std::chrono::steady_clock::now();
        parser.FamilyToGEDCOM(0);
        times.mapping = std::min(times.mapping, Seconds(start));
        start = std::chrono::steady_clock::now();
        written = GEDCOMParser::WriteGEDCOMFile(parser);
        times.writing = std::min(times.writing, Seconds(start));
    }
    open.ReleaseFamily();
    if (!opened || !written) {
        std::fprintf(stderr, "the family of %d persons could not be %s\n", persons,
                     opened ? "exported" : "opened");
        return false;
    }
    std::printf("%7d persons: mapping %7.3f s, writing %7.3f s, export %7.3f s\n", times.persons,
                times.mapping, times.writing, times.Total());
    std::fflush(stdout);
    return true;
}

} // namespace

int main() {
    std::unique_ptr<CDatabaseSystemFamily> reference = OpenBenchReferenceDatabase();
    Times small, large;
    if (!Measure(10000, reference.get(), small) || !Measure(100000, reference.get(), large))
        return 1;
    std::printf(
        "growth 10,000 -> 100,000: export %.1fx (target: export < 5 s at 100,000; growth within 12x)\n",
        large.Total() / small.Total());
    return 0;
}
