// The date check a save runs over a generated family of 10,000 and 100,000 persons with
// births, deaths and marriages, as a load leaves it: BM_FirstCheck is the first check after the
// open (every person checked, the lines kept for the next save), BM_CheckAfterOneChange the next
// one after one person's given name changed (only that person and its relatives checked).
// The counters give the characters of the report, a hash of it and the persons checked.

#include "bench/support/SyntheticFamily.h"
#include "model/checks/CDateCheckMemo.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "model/persons/CPerson.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

FamilyRecords RecordsOf(CFamily& family) {
    return {&family, &family.m_Events, &family.m_Dates, &family.m_Addresses, &family.m_Witnesses};
}

// As after a save: no record is new or changed.
void MarkUnchanged(CFamily& family) {
    for (IFamilyGroup* group : std::vector<IFamilyGroup*>{&family.m_Individuals, &family.m_Names,
                                                          &family.m_Relationships, &family.m_Events,
                                                          &family.m_Attributes, &family.m_Dates})
        for (int i = 0; i < group->GetCount(); ++i)
            group->GetAt(i)->ForceState(STATE_UNCHANGED);
    for (IFamilyObject* object : *family.m_Individuals.GetArray()) {
        auto* person = static_cast<CPerson*>(object);
        for (int n = 0; n < person->m_Names.GetCount(); ++n)
            person->m_Names.Item(static_cast<std::size_t>(n))->ForceState(STATE_UNCHANGED);
    }
}

// A hash of the whole text (below 2^52, so that a counter holds it exactly): the report of a
// change to the check can be compared with the one before.
double Hash(const CLineText& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (wchar_t c : text.Text()) {
        hash ^= static_cast<std::uint32_t>(c);
        hash *= 1099511628211ULL;
    }
    return static_cast<double>(hash >> 12);
}

void BM_FirstCheck(benchmark::State& state) {
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
    BuildLoadedSyntheticFamily(family, static_cast<int>(state.range(0)));
    const DateControlOptions options;
    CLineText text;
    int checked = 0;
    for (auto _ : state) {
        CDateCheckMemo memo;
        if (state.range(1) == 1)
            memo.SetThreads(0, 1); // all on this thread
        text = memo.VerifyDateLines(RecordsOf(family), options, 0, nullptr);
        checked = memo.LastChecked();
    }
    state.counters["characters"] = static_cast<double>(text.Size());
    state.counters["hash"] = Hash(text);
    state.counters["checked"] = checked;
    open.ReleaseFamily();
}

void BM_CheckAfterOneChange(benchmark::State& state) {
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
    BuildLoadedSyntheticFamily(family, static_cast<int>(state.range(0)));
    const DateControlOptions options;
    MarkUnchanged(family);
    CDateCheckMemo memo;
    memo.VerifyDateLines(RecordsOf(family), options, 0, nullptr);
    CPerson* person = family.GetFirstKnownPerson();
    std::size_t characters = 0;
    for (auto _ : state) {
        person->SetState(STATE_CHANGED);
        const CLineText text = memo.VerifyDateLines(RecordsOf(family), options, 0, nullptr);
        characters = text.Size();
    }
    state.counters["characters"] = static_cast<double>(characters);
    state.counters["checked"] = memo.LastChecked();
    open.ReleaseFamily();
}

// Second argument: 1 checks on one thread, 0 splits the persons among threads as a save does
// (the processor time is then that of every thread).
BENCHMARK(BM_FirstCheck)
    ->ArgsProduct({{10000, 100000}, {1, 0}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAfterOneChange)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
