// The text report "all persons" and the family statistics report over a generated family of
// 10,000 and 100,000 persons (names, partnerships, children, births, deaths and marriages with
// places, notes): the entries composed, the whole report paginated for an A4 printer at 300 dpi,
// and what the preview waits for before it shows its first pages. Text is measured by the fixed
// measurer, so the figures are the reports' own work without the toolkit's text shaping. Prints
// the best of three rounds per size and how the times grow from 10,000 to 100,000 persons.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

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

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

DeviceCaps A4At300() {
    DeviceCaps caps;
    caps.physicalWidth = caps.horzRes = 2480;
    caps.physicalHeight = caps.vertRes = 3508;
    caps.printer = true;
    return caps;
}

struct Times {
    double entries = 0;    // the entries of every person composed
    double whole = 0;      // entries and all pages, as printing needs them
    double firstPages = 0; // entries and the first pages, as the preview shows them
    double statistics = 0; // the statistics report: figures and pages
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
    Times best{1e9, 1e9, 1e9, 1e9, 0, 0};
    for (int round = 0; round < 3; ++round) {
        {
            CReportView view(&family.Document());
            view.SetReportType(CReportView::TYPE_ALL_PERSONS, false);
            view.m_nDisplay = 2; // the full entries
            auto start = std::chrono::steady_clock::now();
            view.BuildReport(CReportView::TYPE_ALL_PERSONS);
            best.entries = std::min(best.entries, Seconds(start));
        }
        {
            CReportView view(&family.Document());
            view.SetReportType(CReportView::TYPE_ALL_PERSONS, false);
            view.m_nDisplay = 2;
            CReportDevice device(A4At300(), measurer);
            CPrintInfo info;
            auto start = std::chrono::steady_clock::now();
            view.OnBeginPrinting(device, &info);
            best.whole = std::min(best.whole, Seconds(start));
            best.pages = view.m_nPages;
        }
        {
            CReportView view(&family.Document());
            view.SetReportType(CReportView::TYPE_ALL_PERSONS, false);
            view.m_nDisplay = 2;
            CReportDevice device(A4At300(), measurer);
            CPrintInfo info;
            info.m_bPreview = true;
            auto start = std::chrono::steady_clock::now();
            view.OnBeginPrinting(device, &info);
            best.firstPages = std::min(best.firstPages, Seconds(start));
        }
        {
            std::unique_ptr<CReportViewBase> view =
                CreateReportView(EReportKind::Statistics, &family.Document());
            view->SetReportType(ReportTypeOf(EReportKind::Statistics), false);
            CReportDevice device(A4At300(), measurer);
            CPrintInfo info;
            auto start = std::chrono::steady_clock::now();
            view->OnBeginPrinting(device, &info);
            best.statistics = std::min(best.statistics, Seconds(start));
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
        std::printf("%7d persons: all persons report: entries %.3f s, entries and %d pages %.3f s, preview's "
                    "first pages %.3f s; statistics report (%d pages) %.3f s\n",
                    size, t.entries, t.pages, t.whole, t.firstPages, t.statisticsPages, t.statistics);
    }
    const Times& small = results[10000];
    const Times& large = results[100000];
    std::printf("growth 10,000 -> 100,000: entries x%.1f, whole report x%.1f, first pages x%.1f, statistics "
                "x%.1f\n",
                large.entries / small.entries, large.whole / small.whole, large.firstPages / small.firstPages,
                large.statistics / small.statistics);
    return 0;
}
