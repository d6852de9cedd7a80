// The date check and the family statistics over a generated family of 1,000, 10,000 and
// 100,000 persons, each with a birth, most of the older ones with a death and every partnership
// with a marriage. Three rounds per size; the counters give the time of each.

#include "bench/support/BenchDateWords.h"
#include "bench/support/SyntheticFamily.h"
#include "model/checks/CDateCheck.h"
#include "model/dates/CDates.h"
#include "model/dates/IDateContext.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "model/statistics/CFamilyStatistics.h"
#include "platform/text/TextFields.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The family's dates with the keyword lists of phrases, registered as the open family's.
class BenchDates : public IDateContext {
public:
    BenchDates() { m_words.LendTo(m_dates); }
    ~BenchDates() override { m_dates.RemoveAll(); }
    CDates* GetCurrentDates() override { return &m_dates; }

    CBenchDateWords m_words; // before the dates, which use them
    CDates m_dates;

private:
    TScopedRegistration<IDateContext> m_lent{this};
};

void AddEvent(CEvents& events, CDates& dates, int objectType, int objectID, int type, int day, int month,
              int year) {
    auto* event = new CEventF(1);
    event->event_type_id = type;
    event->referenced_object_type_id = objectType;
    event->referenced_object_id = objectID;
    const std::wstring phrase = (day < 10 ? L"0" : L"") + std::to_wstring(day) + (month < 10 ? L".0" : L".") +
                                std::to_wstring(month) + L"." + std::to_wstring(year);
    SetStringField(phrase, &event->m_pszDateText);
    dates.AddDatesFromPhrase(phrase, event->date1_id, event->date2_id);
    events.Add(event);
}

// Three rounds per size of the date check and the statistics; the time of a round is both, the
// counters give each.
void BM_DateCheckAndStatistics(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
    // The event types are the family's: they go with it.
    CEvents::AddEventType(EVENT_TYPE_BIRTH, L"Birth", L"BIRT", OBJECT_PERSON);
    CEvents::AddEventType(EVENT_TYPE_DEATH, L"Death", L"DEAT", OBJECT_PERSON);
    CEvents::AddEventType(EVENT_TYPE_MARRIAGE, L"Marriage", L"MARR", OBJECT_RELATIONSHIP);
    BenchDates dates;
    CEvents events;
    BuildSyntheticFamily(family, {size});
    // Plausible dates: children are born 20 to 40 years after the older parent, partners
    // within a few years of each other, and a few dates are out of line, so that the check
    // finds conflicts to write.
    unsigned long long seed = 0x2545F4914F6CDD1DULL;
    const auto next = [&seed](int bound) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return static_cast<int>(seed % static_cast<unsigned long long>(bound));
    };
    std::unordered_map<int, int> born;
    const auto yearOf = [&](int id) {
        const auto found = born.find(id);
        return found == born.end() ? 0 : found->second;
    };
    const auto& persons = *family.m_Individuals.GetArray();
    for (std::size_t i = 0; i < persons.size(); ++i) {
        auto* person = static_cast<CPerson*>(persons[i]);
        int year = 0;
        for (unsigned id : person->m_arrParentsPartnerships)
            if (const CRelationship* parents = family.m_Relationships.GetByID(static_cast<int>(id), true))
                year = std::max({year, yearOf(parents->m_nIndividualFrom), yearOf(parents->m_nIndividualTo)});
        if (year)
            year += 20 + next(20);
        for (unsigned id : person->m_arrPartnerships)
            if (const CRelationship* couple = family.m_Relationships.GetByID(static_cast<int>(id), true))
                if (!year && yearOf(couple->GetOtherPerson(person->m_nID)))
                    year = yearOf(couple->GetOtherPerson(person->m_nID)) - 5 + next(10);
        if (!year)
            year = 1500 + next(30);
        if (next(100) == 0)
            year += 60; // out of line
        born[person->m_nID] = year;
        AddEvent(events, dates.m_dates, OBJECT_PERSON, person->m_nID, EVENT_TYPE_BIRTH, 1 + next(28),
                 1 + next(12), year);
        if (year < 1940 && next(100) < 80) {
            person->m_bLiving = 0;
            AddEvent(events, dates.m_dates, OBJECT_PERSON, person->m_nID, EVENT_TYPE_DEATH, 1 + next(28),
                     1 + next(12), std::min(year + 45 + next(50), 2020));
        }
    }
    for (IFamilyObject* object : *family.m_Relationships.GetArray()) {
        auto* relationship = static_cast<CRelationship*>(object);
        if (relationship->IsPartnership())
            AddEvent(
                events, dates.m_dates, OBJECT_RELATIONSHIP, relationship->m_nID, EVENT_TYPE_MARRIAGE,
                1 + next(28), 1 + next(12),
                std::max(yearOf(relationship->m_nIndividualFrom), yearOf(relationship->m_nIndividualTo)) +
                    18 + next(10));
    }
    const FamilyRecords records{&family, &events, &dates.m_dates, nullptr, nullptr};
    CPerson* main = family.GetFirstKnownPerson();

    double checkTotal = 0, statisticsTotal = 0;
    std::size_t conflictLines = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        CDateCheck check(records);
        const std::wstring text = check.VerifyDates(GetDateCheckOptions(), 0, nullptr);
        const double checked = Seconds(start);
        conflictLines = static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\n')) + !text.empty();

        start = std::chrono::steady_clock::now();
        FamilyInformation info;
        CFamilyStatistics(records).FillFamilyInformation(info, main);
        const double counted = Seconds(start);
        if (info.m_nPersons == 0) {
            state.SkipWithError("no persons counted");
            break;
        }
        checkTotal += checked;
        statisticsTotal += counted;
        state.SetIterationTime(checked + counted);
    }
    events.RemoveAll();
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["persons"] = size;
    state.counters["check_s"] = benchmark::Counter(checkTotal, average);
    state.counters["statistics_s"] = benchmark::Counter(statisticsTotal, average);
    state.counters["conflict_lines"] = static_cast<double>(conflictLines);
}

BENCHMARK(BM_DateCheckAndStatistics)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
