// The road of one person edit on a generated family of 10,000 and 100,000 persons with births,
// deaths and marriages: the person editor opens (the person's working collections), applies (the
// merge through UpdateLinkedObjectsForPerson), and when it closes the family is renumbered from
// the main person and the generations counted around the tree person (CreateSOSA_Generations),
// and the person list pane is filled anew, as the refresh of the windows does. The renumbering alone is
// measured as well.

#include "session/family/CFamilyEdit.h"
#include "session/family/CFamilySession.h"
#include "bench/support/SyntheticFamily.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Utf8.h"
#include "views/core/panes/CPersonPaneModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One generated family per size, kept for every benchmark of that size.
struct EditFixture {
    explicit EditFixture(int size) : session(FromUtf8(folder.Path().string())) {
        CFamily& family = *session.CreateFamily();
        CEvents::AddEventType(EVENT_TYPE_BIRTH, L"Birth", L"BIRT", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_DEATH, L"Death", L"DEAT", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_MARRIAGE, L"Marriage", L"MARR", OBJECT_RELATIONSHIP);
        SyntheticFamilyOptions options;
        options.persons = size;
        options.records = true;
        BuildSyntheticFamily(family, options);
        family.InitializeFamily(0, nullptr);
        // The first person, an ancestor of much of the family, is the main and the tree person:
        // the generations are counted over all its descendants.
        auto* persons = session.COpenFamily::GetFamily()->m_pPersonArray.get();
        CPerson* main = static_cast<CPerson*>((*persons)[0]);
        session.SetMainPerson(main->m_nID);
        session.SetTreePerson(main->m_nID);
        edited = static_cast<CPerson*>((*persons)[persons->size() / 3]);
        pane = std::make_unique<CPersonPaneModel>(session);
        pane->Fill();
    }
    ~EditFixture() {
        pane.reset();
        session.CloseFamily();
    }

    CBenchFolder folder;
    CFamilySession session;
    CPerson* edited = nullptr;
    std::unique_ptr<CPersonPaneModel> pane;
};

EditFixture& Fixture(int size) {
    static std::unique_ptr<EditFixture> fixture;
    static int made = 0;
    if (made != size) {
        fixture.reset();
        fixture = std::make_unique<EditFixture>(size);
        made = size;
    }
    return *fixture;
}

void BM_EditOnePerson(benchmark::State& state) {
    EditFixture& fixture = Fixture(static_cast<int>(state.range(0)));
    CFamilySession& session = fixture.session;
    int round = 0;
    for (auto _ : state) {
        {
            CFamilyEdit& edit = *session.BeginEdit(*fixture.edited);
            if (CPersonNames* name = edit.GetPerson().GetActualName())
                name->SetGivenNames(round++ % 2 ? L"Anton" : L"Bertram");
            edit.Apply();
            session.EndEdit();
        }
        session.CreateSOSA_Generations(true, true);
        fixture.pane->Fill();
        benchmark::DoNotOptimize(session.GetMaxGenerations());
    }
    state.counters["persons"] = static_cast<double>(session.GetPersons()->size());
}

void BM_RenumberSosa(benchmark::State& state) {
    EditFixture& fixture = Fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        fixture.session.CreateSOSA_Generations(true, true);
        benchmark::DoNotOptimize(fixture.session.GetMaxGenerations());
    }
}

// The two halves of the renumbering: the Sosa numbers, and the generations around the tree person.
void BM_SosaNumbers(benchmark::State& state) {
    EditFixture& fixture = Fixture(static_cast<int>(state.range(0)));
    CFamily& family = *fixture.session.COpenFamily::GetFamily();
    for (auto _ : state)
        family.CreateSOSA(fixture.session.GetMainPerson(), nullptr, 0, nullptr);
}

void BM_CountGenerations(benchmark::State& state) {
    EditFixture& fixture = Fixture(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            fixture.session.CalculateNumberGenerations(fixture.session.GetTreePerson(), 3));
}

BENCHMARK(BM_EditOnePerson)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RenumberSosa)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SosaNumbers)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CountGenerations)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
