// The text report "all persons" and the family statistics report over a generated family of
// 10,000 and 100,000 persons (names, partnerships, children, births, deaths and marriages with
// places, notes): the entries composed, the whole report paginated for an A4 printer at 300 dpi,
// and what the preview waits for before it shows its first pages. Text is measured by the fixed
// measurer, so the figures are the reports' own work without the toolkit's text shaping. Prints
// the best of three rounds per size and how the times grow from 10,000 to 100,000 persons, as
// time on the clock and as processor time of the thread (steadier on a loaded machine).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/session/CFamilySession.h"
#include "app/settings/CReportOptions.h"
#include "bench/support/BenchDateWords.h"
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

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A time on the clock and the thread's processor time, from the start of a piece of work.
struct Stopwatch {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = ThreadSeconds();
};

struct Time {
    double wall = 1e9;
    double cpu = 1e9;
    // The best of the rounds so far and the round of the stopwatch.
    void Keep(const Stopwatch& since) {
        wall = std::min(wall,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - since.wall).count());
        cpu = std::min(cpu, ThreadSeconds() - since.cpu);
    }
};

DeviceCaps A4At300() {
    DeviceCaps caps;
    caps.physicalWidth = caps.horzRes = 2480;
    caps.physicalHeight = caps.vertRes = 3508;
    caps.printer = true;
    return caps;
}

struct Times {
    Time entries;    // the entries of every person composed
    Time whole;      // entries and all pages, as printing needs them
    Time firstPages; // entries and the first pages, as the preview shows them
    Time statistics; // the statistics report: figures and pages
    int pages = 0;
    int statisticsPages = 0;
};

// A family session over a generated family, its date words and event types registered.
class BenchFamily {
public:
    BenchFamily(int persons) {
        m_session = std::make_unique<CFamilySession>(m_folder.Path().wstring());
        m_session->m_strFamilyName = L"Bench";
        m_session->GetOptions().m_ReportOptions.m_nFotos = 2; // no portraits: no picture files
        CFamily& family = *m_session->CreateFamily();
        m_words.LendTo(family.m_Dates);
        CEvents::AddEventType(EVENT_TYPE_BIRTH, L"Birth", L"BIRT", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_DEATH, L"Death", L"DEAT", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_MARRIAGE, L"Marriage", L"MARR", OBJECT_RELATIONSHIP);
        SyntheticFamilyOptions options;
        options.persons = persons;
        options.records = true;
        BuildSyntheticFamily(family, options);
        CPerson* main = family.GetFirstKnownPerson();
        m_session->m_pMainPerson = main;
        m_session->m_nMainPersonId = main ? main->m_nID : 0;
        m_session->m_pTreePerson = main;
        m_session->m_pSelectedPerson = main;
        m_session->CreateSOSA_Generations(true, true);
        m_document = std::make_unique<CSessionReportDocument>(*m_session);
    }
    ~BenchFamily() {
        m_document.reset();
        m_session.reset();
    }

    CSessionReportDocument& Document() { return *m_document; }

private:
    // The folder and the date words first, so that both outlive the family.
    CBenchFolder m_folder;
    CBenchDateWords m_words;
    std::unique_ptr<CFamilySession> m_session;
    std::unique_ptr<CSessionReportDocument> m_document;
};

Times Measure(int size) {
    BenchFamily family(size);
    const gfx::CFixedTextMeasurer measurer;
    Times best;
    for (int round = 0; round < 3; ++round) {
        {
            CReportView view(&family.Document());
            view.SetReportType(CReportView::TYPE_ALL_PERSONS, false);
            view.m_nDisplay = 2; // the full entries
            const Stopwatch start;
            view.BuildReport(CReportView::TYPE_ALL_PERSONS);
            best.entries.Keep(start);
        }
        {
            CReportView view(&family.Document());
            view.SetReportType(CReportView::TYPE_ALL_PERSONS, false);
            view.m_nDisplay = 2;
            CReportDevice device(A4At300(), measurer);
            CPrintInfo info;
            const Stopwatch start;
            view.OnBeginPrinting(device, &info);
            best.whole.Keep(start);
            best.pages = view.m_nPages;
        }
        {
            CReportView view(&family.Document());
            view.SetReportType(CReportView::TYPE_ALL_PERSONS, false);
            view.m_nDisplay = 2;
            CReportDevice device(A4At300(), measurer);
            CPrintInfo info;
            info.m_bPreview = true;
            const Stopwatch start;
            view.OnBeginPrinting(device, &info);
            best.firstPages.Keep(start);
        }
        {
            std::unique_ptr<CReportViewBase> view =
                CreateReportView(EReportKind::Statistics, &family.Document());
            view->SetReportType(ReportTypeOf(EReportKind::Statistics), false);
            CReportDevice device(A4At300(), measurer);
            CPrintInfo info;
            const Stopwatch start;
            view->OnBeginPrinting(device, &info);
            best.statistics.Keep(start);
            best.statisticsPages = view->m_nPages;
        }
    }
    return best;
}

} // namespace

int main() {
    std::map<int, Times> results;
    for (int size : {10000, 100000}) {
        results[size] = Measure(size);
        const Times& t = results[size];
        std::printf("%7d persons, all persons report with %d pages; statistics report with %d pages\n", size,
                    t.pages, t.statisticsPages);
        for (const auto& [name, time] :
             {std::pair{"entries", t.entries}, std::pair{"entries and all pages", t.whole},
              std::pair{"preview's first pages", t.firstPages}, std::pair{"statistics report", t.statistics}})
            std::printf("    %-24s %7.3f s on the clock, %7.3f s processor\n", name, time.wall, time.cpu);
    }
    const Times& small = results[10000];
    const Times& large = results[100000];
    std::printf(
        "growth 10,000 -> 100,000 (processor time): entries x%.1f, whole report x%.1f, first pages x%.1f, "
        "statistics x%.1f\n",
        large.entries.cpu / small.entries.cpu, large.whole.cpu / small.whole.cpu,
        large.firstPages.cpu / small.firstPages.cpu, large.statistics.cpu / small.statistics.cpu);
    return 0;
}
