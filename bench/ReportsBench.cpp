// The text report "all persons" and the family statistics report over a generated family of
// 10,000 and 100,000 persons (names, partnerships, children, births, deaths and marriages with
// places, notes): every entry composed, the whole report paginated for an A4 printer at 300 dpi
// (as printing needs it), what the preview waits for before it shows its first pages, and the
// statistics report (figures and pages). Text is measured by the fixed measurer, so the figures
// are the reports' own work without the toolkit's text shaping. Each case runs three times; the
// mean, median, spread and the smallest and largest time are printed, and the growth from
// 10,000 to 100,000 persons as the complexity fit.

#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "session/family/CFamilySession.h"
#include "session/settings/CReportOptions.h"
#include "bench/support/BenchDateWords.h"
#include "bench/support/OneFamilyAtATime.h"
#include "bench/support/SyntheticFamily.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "platform/graphics/ITextMeasurer.h"
#include "reports/core/CReportView.h"
#include "reports/core/CReportViewStatistic.h"
#include "reports/core/CSessionReportDocument.h"
#include "reports/core/ReportFactory.h"

namespace {

DeviceCaps A4At300() {
    DeviceCaps caps;
    caps.physicalWidth = caps.horzRes = 2480;
    caps.physicalHeight = caps.vertRes = 3508;
    caps.printer = true;
    return caps;
}

// A family session over a generated family, its date words and event types registered. One
// family at a time.
class BenchFamily : public TOneFamilyAtATime<BenchFamily> {
public:
    explicit BenchFamily(int persons) {
        m_session = std::make_unique<CFamilySession>(m_folder.Path().wstring());
        // No portraits: no picture files.
        m_session->ChangeOptions([](CTriboraOptions& options) { options.m_ReportOptions.m_nFotos = 2; });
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
        CPerson* main = family.GetFirstKnownPerson();
        m_session->TakeMainPerson(main);
        m_session->StartTreeFrom(main);
        m_session->SetSelectedPerson(main);
        m_session->CreateSOSA_Generations(true, true);
        m_document = std::make_unique<CSessionReportDocument>(*m_session);
    }
    ~BenchFamily() {
        m_document.reset();
        m_session.reset();
    }
    BenchFamily(const BenchFamily&) = delete;
    BenchFamily& operator=(const BenchFamily&) = delete;

    CSessionReportDocument& Document() { return *m_document; }

private:
    // The folder and the date words first, so that both outlive the family.
    CBenchFolder m_folder;
    CBenchDateWords m_words;
    std::unique_ptr<CFamilySession> m_session;
    std::unique_ptr<CSessionReportDocument> m_document;
};

std::unique_ptr<CReportView> AllPersonsView(BenchFamily& family) {
    auto view = std::make_unique<CReportView>(&family.Document());
    view->SetReportType(CReportView::TYPE_ALL_PERSONS, false);
    view->m_nDisplay = 2; // the full entries
    return view;
}

// Every entry of the report composed, without pages.
void BM_AllPersonsEntries(benchmark::State& state) {
    BenchFamily& family = BenchFamily::Get(static_cast<int>(state.range(0)));
    std::size_t paragraphs = 0;
    for (auto _ : state) {
        std::unique_ptr<CReportView> view = AllPersonsView(family);
        view->BuildReport(CReportView::TYPE_ALL_PERSONS);
        paragraphs = view->Paragraphs().size();
        state.PauseTiming(); // freeing the paragraphs is not the build's work
        view.reset();
        state.ResumeTiming();
    }
    state.counters["paragraphs"] = static_cast<double>(paragraphs);
    state.SetComplexityN(state.range(0));
}

// Lays out the report as printing (all pages) or the preview (its first pages) does.
void LayOut(benchmark::State& state, bool preview, const char* counter) {
    BenchFamily& family = BenchFamily::Get(static_cast<int>(state.range(0)));
    const gfx::CFixedTextMeasurer measurer;
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<CReportView> view = AllPersonsView(family);
        CReportDevice device(A4At300(), measurer);
        CPrintInfo info;
        info.m_bPreview = preview;
        view->OnBeginPrinting(device, &info);
        pages = view->m_nPages;
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.counters[counter] = pages;
    state.SetComplexityN(state.range(0));
}

// The entries and all pages, as printing and the exports need them.
void BM_AllPersonsReport(benchmark::State& state) {
    LayOut(state, false, "pages");
}

// What the preview waits for before it shows its first pages; the rest is laid out later.
void BM_PreviewFirstPages(benchmark::State& state) {
    LayOut(state, true, "pages shown");
}

// The statistics report: the family's figures and their pages.
void BM_StatisticsReport(benchmark::State& state) {
    BenchFamily& family = BenchFamily::Get(static_cast<int>(state.range(0)));
    const gfx::CFixedTextMeasurer measurer;
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<CReportViewBase> view = CreateReportView(EReportKind::Statistics, &family.Document());
        view->SetReportType(ReportTypeOf(EReportKind::Statistics), false);
        CReportDevice device(A4At300(), measurer);
        CPrintInfo info;
        view->OnBeginPrinting(device, &info);
        pages = view->m_nPages;
    }
    state.counters["pages"] = pages;
    state.SetComplexityN(state.range(0));
}

double Smallest(const std::vector<double>& times) {
    return times.empty() ? 0.0 : *std::min_element(times.begin(), times.end());
}

double Largest(const std::vector<double>& times) {
    return times.empty() ? 0.0 : *std::max_element(times.begin(), times.end());
}

// Three single runs per size, so that the spread on a shared machine shows.
void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(10000)
        ->Arg(100000)
        ->ArgName("persons")
        ->Iterations(1)
        ->Repetitions(3)
        ->ComputeStatistics("min", Smallest)
        ->ComputeStatistics("max", Largest)
        ->Complexity(benchmark::oN)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

// Benchmarks run in the order given and sizes ascending within each, so every benchmark
// generates its two families once.
BENCHMARK(BM_AllPersonsEntries)->Apply(Sizes);
BENCHMARK(BM_AllPersonsReport)->Apply(Sizes);
BENCHMARK(BM_PreviewFirstPages)->Apply(Sizes);
BENCHMARK(BM_StatisticsReport)->Apply(Sizes);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchFamily::Release();
    return 0;
}
