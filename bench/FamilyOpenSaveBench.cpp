// Opening, saving and numbering a whole family: a generated family of 10,000 and 100,000
// persons with events, dates, places, notes and sources is opened (loaded and linked with the
// reference types), saved with every record changed, and numbered by Sosa around its first
// person; the best of three rounds per size. Prints the times per size and their growth.

#include "bench/support/BenchReference.h"
#include "bench/support/SyntheticFamily.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Times {
    int persons = 0;
    int records = 0;
    double open = 1e9;
    double save = 1e9;
    double sosa = 1e9;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

int MarkChanged(IFamilyGroup& group) {
    for (int i = 0; i < group.GetCount(); ++i)
        group.GetAt(i)->SetState(STATE_CHANGED);
    return group.GetCount();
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
    for (int round = 0; round < 3; ++round) {
        COpenFamily open;
        CFamily* family = open.CreateFamily();
        auto start = std::chrono::steady_clock::now();
        const bool opened = family->OpenFamilyDatabase(FromUtf8(path.string()), 0, reference, 0,
                                                       reference ? 1 : 0, nullptr) != 0;
        times.open = std::min(times.open, Seconds(start));
        bool saved = false;
        if (opened) {
            start = std::chrono::steady_clock::now();
            family->CreateSOSA(family->GetFirstKnownPerson(), nullptr, 0, nullptr);
            times.sosa = std::min(times.sosa, Seconds(start));

            int records = 0;
            for (IFamilyGroup* group : std::vector<IFamilyGroup*>{
                     &family->m_Individuals, &family->m_Names, &family->m_Relationships, &family->m_Events,
                     &family->m_Dates, &family->m_Addresses, &family->m_Notes, &family->m_Sources})
                records += MarkChanged(*group);
            times.records = records;
            start = std::chrono::steady_clock::now();
            saved = family->Save(nullptr) != 0;
            times.save = std::min(times.save, Seconds(start));
        }
        open.ReleaseFamily();
        if (!opened || !saved) {
            std::fprintf(stderr, "the family of %d persons could not be %s\n", persons,
                         opened ? "saved" : "opened");
            return false;
        }
    }
    std::printf("%7d persons (%7d records): open %7.3f s, save %7.3f s, Sosa %7.3f s\n", times.persons,
                times.records, times.open, times.save, times.sosa);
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
        "growth 10,000 -> 100,000: open %.1fx, save %.1fx, Sosa %.1fx (targets: open < 2 s, save < 3 s, "
        "Sosa < 0.5 s at 100,000; growth within 12x)\n",
        large.open / small.open, large.save / small.save, large.sosa / std::max(small.sosa, 1e-6));
    return 0;
}
