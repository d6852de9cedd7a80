// The person list pane and the extended search over a generated family of 10,000 and 100,000
// persons with births, deaths and marriages: filling the pane's rows (sorted by the surname),
// sorting them again by the birth date, a find that passes over every row without a hit, and an
// extended search with two criteria sets whose results are sorted by the name. Prints the best of
// five rounds per step and size.

#include "session/family/CFamilySession.h"
#include "session/settings/CColumnInfo.h"
#include "bench/support/SyntheticFamily.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/search/SearchCriteriaSet.h"
#include "platform/core/Utf8.h"
#include "views/core/panes/CPersonPaneModel.h"
#include "views/core/search/CSearchDialogModel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// The best and the worst of the rounds of one step.
struct Spread {
    double best = 1e12;
    double worst = 0;
    void Add(double ms) {
        best = std::min(best, ms);
        worst = std::max(worst, ms);
    }
};

Spread Time(int rounds, const std::function<void()>& work) {
    Spread spread;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        spread.Add(Milliseconds(start));
    }
    return spread;
}

int ColumnOfKind(const CPaneModel& model, int kind) {
    const auto& columns = model.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].kind == kind)
            return static_cast<int>(i);
    return -1;
}

void Print(const char* step, int persons, const Spread& spread, long long count) {
    std::printf("%-34s %7d persons: best %8.1f ms, worst %8.1f ms (%lld rows)\n", step, persons, spread.best,
                spread.worst, count);
    std::fflush(stdout);
}

void Measure(int size, int rounds) {
    CBenchFolder folder;
    CFamilySession session(FromUtf8(folder.Path().string()));
    CFamily& family = *session.CreateFamily();
    const SyntheticFamilyCounts counts = BuildLoadedSyntheticFamily(family, size);

    // Every column shown, the birth date among them.
    session.ChangeOptions([](CTriboraOptions& options) {
        for (CColumnInfo& column : options.m_arrColumns)
            column.m_bVisible = true;
    });
    CPersonPaneModel pane(session);
    const int persons = counts.persons;
    const Spread fill = Time(rounds, [&] { pane.Fill(); });
    Print("fill the person list pane", persons, fill, pane.RowCount());

    const int birth = ColumnOfKind(pane, COLUMN_BIRTH);
    if (birth < 0) {
        std::fprintf(stderr, "the options show no birth date column\n");
        return;
    }
    bool ascending = false;
    const Spread sort = Time(rounds, [&] {
        ascending = !ascending;
        pane.Sort({CPaneModel::ColumnSort{birth, ascending}});
    });
    Print("sort by the birth date", persons, sort, pane.RowCount());

    FindRequest request;
    request.strText = L"Nobody has this name";
    request.nStart = 0;
    request.nDirection = 1;
    int found = 0;
    const Spread find = Time(rounds, [&] { found = pane.OnFindRequest(request); });
    Print("find over all rows (no hit)", persons, find, found == -1 ? pane.RowCount() : found);

    // Two alternatives: a name part and a birth place, or a woman born before 1750.
    SearchCriteriaSet byName;
    byName.slots[SEARCH_SLOT_NAME] = SearchCriterion{L"mann", SEARCH_OP_CONTAINS, 0};
    byName.slots[SEARCH_SLOT_BIRTH_PLACE] = SearchCriterion{L"Bayern", SEARCH_OP_CONTAINS, 0};
    SearchCriteriaSet byBirth;
    byBirth.genderMask = SEARCH_GENDER_FEMALE;
    byBirth.slots[SEARCH_SLOT_BIRTH_DATE] = SearchCriterion{L"1750", SEARCH_OP_BEFORE, 0};
    session.SetSearchCriteria({byName, byBirth});
    long long results = 0;
    const Spread extended = Time(rounds, [&] {
        CSearchDialogModel search(session);
        search.Search();
        results = search.ResultCount();
    });
    Print("extended search, two sets", persons, extended, results);
    pane.Clear();
    session.CloseFamily();
}

} // namespace

int main() {
    for (int size : {10000, 100000})
        Measure(size, 5);
    return 0;
}
