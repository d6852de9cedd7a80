// The charts over generated families of 10,000 and 100,000 persons: the family walk and the
// layout (boxes measured, placed and spread over sheets of A4 at 300 dpi) of the descendants chart
// with all generations of the person with the largest descent, and of the ancestors chart of 12
// generations of the person with the deepest ancestry. The boxes of each chart are counted beside
// the time, so that the growth with the chart (not with the family) can be read off. Texts are
// measured by the fixed measurer: the figures are the charts' own work.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "session/family/CFamilySession.h"
#include "bench/support/BenchDateWords.h"
#include "bench/support/OneFamilyAtATime.h"
#include "bench/support/SyntheticFamily.h"
#include "charts/core/CDiagramIllustrFullView.h"
#include "charts/core/CDiagramIllustrView.h"
#include "charts/core/CDiagramView.h"
#include "charts/core/ChartOptions.h"
#include "charts/core/IllustratedOptions.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/graphics/ITextMeasurer.h"
#include "reports/core/CSessionReportDocument.h"

namespace {

DeviceCaps A4At300() {
    DeviceCaps caps;
    caps.physicalWidth = caps.horzRes = 2480;
    caps.physicalHeight = caps.vertRes = 3508;
    caps.printer = true;
    return caps;
}

// One generated family at a time, with the start persons of the two charts.
class BenchFamily : public TOneFamilyAtATime<BenchFamily> {
public:
    explicit BenchFamily(int persons) {
        m_session = std::make_unique<CFamilySession>(m_folder.Path().wstring());
        CFamily& family = *m_session->CreateFamily();
        m_session->SetFamilyName(L"Bench");
        m_words.LendTo(family.m_Dates);
        CEvents::AddEventType(EVENT_TYPE_BIRTH, L"Birth", L"BIRT", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_DEATH, L"Death", L"DEAT", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_MARRIAGE, L"Marriage", L"MARR", OBJECT_RELATIONSHIP);
        SyntheticFamilyOptions options;
        options.persons = persons;
        options.records = true;
        BuildSyntheticFamily(family, options);
        // The person with the most descendants and the one with the deepest ancestry.
        std::unordered_map<const CPerson*, long long> descendants;
        std::unordered_map<const CPerson*, int> depth;
        for (IFamilyObject* object : *family.m_pPersonArray) {
            auto* person = static_cast<CPerson*>(object);
            if (!person->m_bUnknownPerson &&
                Descendants(family, person, descendants) > (m_pWidest ? descendants[m_pWidest] : -1))
                m_pWidest = person;
            if (!person->m_bUnknownPerson &&
                AncestorDepth(family, person, depth) > (m_pDeepest ? depth[m_pDeepest] : -1))
                m_pDeepest = person;
        }
        m_nAncestorDepth = m_pDeepest ? depth[m_pDeepest] : 0;
        m_session->TakeMainPerson(m_pWidest);
        m_session->StartTreeFrom(m_pWidest);
        m_session->SetSelectedPerson(m_pWidest);
        m_session->SetGenerations(25, m_session->GetMaxGenerations()); // 12 generations each way
        m_document = std::make_unique<CSessionReportDocument>(*m_session);
    }
    ~BenchFamily() {
        m_document.reset();
        m_session.reset();
    }

    CFamilySession& Session() { return *m_session; }
    CSessionReportDocument& Document() { return *m_document; }
    CPerson* m_pWidest = nullptr;
    CPerson* m_pDeepest = nullptr;
    int m_nAncestorDepth = 0;

private:
    static long long Descendants(CFamily& family, CPerson* person,
                                 std::unordered_map<const CPerson*, long long>& memo) {
        if (const auto it = memo.find(person); it != memo.end())
            return it->second;
        memo[person] = 0; // a cycle counts nothing
        CFamily::IDArray children;
        family.GetChildren(person, children, -1);
        long long n = 0;
        for (unsigned id : children)
            if (CPerson* child = family.GetPersonByID(static_cast<int>(id)))
                n += 1 + Descendants(family, child, memo);
        return memo[person] = n;
    }
    static int AncestorDepth(CFamily& family, CPerson* person,
                             std::unordered_map<const CPerson*, int>& memo) {
        if (const auto it = memo.find(person); it != memo.end())
            return it->second;
        memo[person] = 0;
        int d = 0;
        for (int side : {0, 1})
            if (CPerson* parent = family.GetParent(person, side))
                d = std::max(d, 1 + AncestorDepth(family, parent, memo));
        return memo[person] = d;
    }

    CBenchFolder m_folder;
    CBenchDateWords m_words;
    std::unique_ptr<CFamilySession> m_session;
    std::unique_ptr<CSessionReportDocument> m_document;
};

void RunChart(benchmark::State& state, int type) {
    BenchFamily& family = BenchFamily::Get(static_cast<int>(state.range(0)));
    CPerson* start = type == CDiagramView::CHART_DESCENDANTS ? family.m_pWidest : family.m_pDeepest;
    family.Session().SetSelectedPerson(start);
    GetChartOptionFields() = ChartOptionFields{};
    GetChartOptionFields().m_nArrangement = 1;
    GetChartOptionFields().m_bAllGenerations = type == CDiagramView::CHART_DESCENDANTS ? 1 : 0;
    GetChartOptionFields().m_nDenseBoxes = static_cast<int>(state.range(1));
    const gfx::CFixedTextMeasurer measurer;
    std::size_t boxes = 0;
    int pages = 0, generations = 0;
    for (auto _ : state) {
        CDiagramView view(&family.Document());
        view.SetReportType(type, false);
        CReportDevice device(A4At300(), measurer);
        CPrintInfo info;
        view.OnBeginPrinting(device, &info);
        boxes = view.m_arrBoxes.size();
        pages = view.m_nPages;
        generations = view.m_nGenerationsEachWay;
        benchmark::DoNotOptimize(view.m_nBoxWidth);
    }
    state.counters["boxes"] = static_cast<double>(boxes);
    state.counters["sheets"] = pages;
    state.counters["generations"] = generations;
}

void BM_DescendantsChart(benchmark::State& state) {
    RunChart(state, CDiagramView::CHART_DESCENDANTS);
}
void BM_AncestorsChart(benchmark::State& state) {
    RunChart(state, CDiagramView::CHART_ANCESTORS);
}

// The large illustrated graphic of the deepest ancestry of the family, and of a full pedigree of 12
// generations added to it, with the shipped tile set: walk, placement, the fit onto an A4 page at 300 dpi and
// the one-size font fit of every box; and the A4 graphic of the same person on the shipped background
// picture.
void BM_IllustratedLargeAncestors(benchmark::State& state) {
    BenchFamily& family = BenchFamily::Get(static_cast<int>(state.range(0)));
    if (!family.Session().GetSystemDatabase() && !family.Session().OpenSystemDatabase()) {
        state.SkipWithError("no reference database");
        return;
    }
    // A person with a full pedigree of 11 generations above (4,095 boxes), added to the family once.
    static CPerson* full = nullptr;
    if (!full) {
        CFamily& f = *family.Session().COpenFamily::GetFamily();
        full = f.CreatePerson(L"Root", L"Pedigree", GENDER_MALE);
        std::vector<CPerson*> row{full};
        for (int g = 1; g < 12; ++g) {
            std::vector<CPerson*> next;
            for (CPerson* child : row) {
                CPerson* father = f.CreatePerson(L"F", L"Pedigree", GENDER_MALE);
                CPerson* mother = f.CreatePerson(L"M", L"Pedigree", GENDER_FEMALE);
                f.AddChildToPartnership(f.AddPartnerToPerson(father, mother, 0), child, 0);
                next.push_back(father);
                next.push_back(mother);
            }
            row = std::move(next);
        }
    }
    family.Session().SetSelectedPerson(state.range(1) ? full : family.m_pDeepest);
    GetChartOptionFields() = ChartOptionFields{};
    GetChartOptionFields().m_nArrangement = 1;
    GetChartOptionFields().m_bAllGenerations = 1;
    GetIllustratedOptionFields() = IllustratedOptionFields{};
    GetIllustratedOptionFields().m_nChartType = CDiagramView::CHART_ANCESTORS;
    const gfx::CFixedTextMeasurer measurer;
    std::size_t boxes = 0;
    int generations = 0, font = 0;
    for (auto _ : state) {
        CDiagramIllustrFullView view(&family.Document());
        view.SetReportType(0, false);
        CReportDevice device(A4At300(), measurer);
        CPrintInfo info;
        view.OnBeginPrinting(device, &info);
        boxes = view.m_arrBoxes.size();
        generations = view.m_nGenerationsEachWay;
        font = view.m_nMinFontSize;
        benchmark::DoNotOptimize(view.m_dScale);
    }
    state.counters["boxes"] = static_cast<double>(boxes);
    state.counters["generations"] = generations;
    state.counters["font"] = font;
}

void BM_IllustratedA4(benchmark::State& state) {
    BenchFamily& family = BenchFamily::Get(static_cast<int>(state.range(0)));
    if (!family.Session().GetSystemDatabase() && !family.Session().OpenSystemDatabase()) {
        state.SkipWithError("no reference database");
        return;
    }
    family.Session().TakeMainPerson(family.m_pDeepest);
    GetIllustratedOptionFields() = IllustratedOptionFields{};
    const gfx::CFixedTextMeasurer measurer;
    std::size_t boxes = 0;
    for (auto _ : state) {
        CDiagramIllustrView view(&family.Document());
        view.SetReportType(0, false);
        CReportDevice device(A4At300(), measurer);
        CPrintInfo info;
        view.OnBeginPrinting(device, &info);
        boxes = view.m_arrBoxes.size();
        benchmark::DoNotOptimize(view.m_nMinFontSize);
    }
    family.Session().TakeMainPerson(family.m_pWidest);
    state.counters["boxes"] = static_cast<double>(boxes);
}

} // namespace

BENCHMARK(BM_IllustratedLargeAncestors)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->ArgNames({"persons", "fullPedigree"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IllustratedA4)->Arg(100000)->ArgName("persons")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescendantsChart)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->ArgNames({"persons", "aligned"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AncestorsChart)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->ArgNames({"persons", "aligned"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The family goes before the process's text pools do.
    BenchFamily::Release();
    return 0;
}
