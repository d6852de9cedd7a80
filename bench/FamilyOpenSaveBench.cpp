// Opening, saving and numbering a whole family: a generated family of 10,000 and 100,000
// persons with events, dates, places, notes and sources is opened (loaded and linked with the
// reference types), numbered by Sosa around its first person, and saved with every record
// changed. The counters give the times of the three steps and the number of records saved.
// BM_OnePersonsEvents: what a person's pane asks of a whole family for one person (its birth,
// its partners ordered by marriage date, its actual or latest event), for persons taken in turn
// through the family; the time per person must not grow with the family. first_us is the first
// person right after the family was built, the owner index of the events included.
// BM_SaveOneChangeAfterOpen: the save right after the open with one person changed, and its
// link-integrity pass alone (from 1,000 persons on: the save of one change should grow little
// with the family).

#include "bench/support/BenchReference.h"
#include "bench/support/SyntheticFamily.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/Utf8.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

CDatabaseSystemFamily* Reference() {
    static const std::unique_ptr<CDatabaseSystemFamily> reference = OpenBenchReferenceDatabase();
    return reference.get();
}

int MarkChanged(IFamilyGroup& group) {
    for (int i = 0; i < group.GetCount(); ++i)
        group.GetAt(i)->SetState(STATE_CHANGED);
    return group.GetCount();
}

// A generated family with records of every kind written to path; false (the benchmark skipped)
// when it cannot be.
bool WriteFamily(benchmark::State& state, const std::filesystem::path& path, int persons) {
    SyntheticFamilyOptions options;
    options.persons = persons;
    options.records = true;
    if (WriteSyntheticFamily(path, options))
        return true;
    state.SkipWithError("the generated family could not be written");
    return false;
}

// The family at path opened as the program opens it; null (the benchmark skipped) when it
// cannot be.
CFamily* OpenFamily(benchmark::State& state, COpenFamily& open, const std::filesystem::path& path) {
    CFamily* family = open.CreateFamily();
    if (family->OpenFamilyDatabase(FromUtf8(path.string()), 0, Reference(), 0, Reference() ? 1 : 0, nullptr))
        return family;
    state.SkipWithError("the family could not be opened");
    return nullptr;
}

void BM_OpenSosaSave(benchmark::State& state) {
    const int persons = static_cast<int>(state.range(0));
    CBenchFolder folder;
    const auto path = folder.Path() / "Triborie.mdb";
    if (!WriteFamily(state, path, persons))
        return;
    double openTotal = 0, sosaTotal = 0, saveTotal = 0;
    int records = 0;
    for (auto _ : state) {
        COpenFamily open;
        auto start = std::chrono::steady_clock::now();
        CFamily* family = OpenFamily(state, open, path);
        if (!family)
            return;
        const double opening = Seconds(start);
        start = std::chrono::steady_clock::now();
        family->CreateSOSA(family->GetFirstKnownPerson(), nullptr, 0, nullptr);
        const double sosa = Seconds(start);
        records = 0;
        for (IFamilyGroup* group : std::vector<IFamilyGroup*>{
                 &family->m_Individuals, &family->m_Names, &family->m_Relationships, &family->m_Events,
                 &family->m_Dates, &family->m_Addresses, &family->m_Notes, &family->m_Sources})
            records += MarkChanged(*group);
        start = std::chrono::steady_clock::now();
        if (!family->Save(nullptr)) {
            state.SkipWithError("the family could not be saved");
            return;
        }
        const double saving = Seconds(start);
        open.ReleaseFamily();
        openTotal += opening;
        sosaTotal += sosa;
        saveTotal += saving;
        state.SetIterationTime(opening + sosa + saving);
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["persons"] = persons;
    state.counters["records"] = records;
    state.counters["open_s"] = benchmark::Counter(openTotal, average);
    state.counters["sosa_s"] = benchmark::Counter(sosaTotal, average);
    state.counters["save_s"] = benchmark::Counter(saveTotal, average);
}

// Right after the open, one person's record changed: the save (range 1 = 1), or only its
// link-integrity pass (0), on a family opened anew for each iteration.
void BM_SaveOneChangeAfterOpen(benchmark::State& state) {
    const int persons = static_cast<int>(state.range(0));
    const bool whole = state.range(1) == 1;
    CBenchFolder folder;
    const auto path = folder.Path() / "Triborie.mdb";
    if (!WriteFamily(state, path, persons))
        return;
    for (auto _ : state) {
        COpenFamily open;
        CFamily* family = OpenFamily(state, open, path);
        if (!family)
            return;
        family->GetFirstKnownPerson()->SetState(STATE_CHANGED);
        const auto start = std::chrono::steady_clock::now();
        if (whole) {
            if (!family->Save(nullptr)) {
                state.SkipWithError("the family could not be saved");
                return;
            }
        } else {
            family->SynchronizeFamilyObjects(1, nullptr);
        }
        state.SetIterationTime(Seconds(start));
        open.ReleaseFamily();
    }
}

void BM_OnePersonsEvents(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    COpenFamily open;
    CFamily* family = open.CreateFamily();
    BuildLoadedSyntheticFamily(*family, size);
    const auto& persons = *family->m_Individuals.GetArray();
    std::size_t next = 0;
    int found = 0;
    const auto onePerson = [&] {
        auto* person = static_cast<CPerson*>(persons[next]);
        // A stride prime to the count visits the persons spread over the whole family.
        next = (next + 7919) % persons.size();
        found += family->GetPersonEvent(EVENT_TYPE_BIRTH, person->m_nID) != nullptr;
        CFamily::IDArray partners;
        found += family->GetPartnersByDate(person, partners, 0);
        found += family->m_Events.FindActualOrLatestEvent(0, person->m_nID, OBJECT_PERSON, true) != nullptr;
    };
    const auto start = std::chrono::steady_clock::now();
    onePerson();
    const double first = Seconds(start);
    for (auto _ : state)
        onePerson();
    benchmark::DoNotOptimize(found);
    state.counters["persons"] = static_cast<double>(persons.size());
    state.counters["first_us"] = first * 1e6;
    open.ReleaseFamily();
}

BENCHMARK(BM_OpenSosaSave)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOneChangeAfterOpen)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnePersonsEvents)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
