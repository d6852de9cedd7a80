#include "model/checks/CDateCheckMemo.h"

#include "model/checks/CDateCheck.h"
#include "model/family/CFamily.h"
#include "platform/core/Clock.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <unordered_set>

namespace {

// Today as a day number: a date valid yesterday may lie in the future no more.
int Today() {
    const LocalDateTime now = LocalNow();
    return (now.year * 13 + now.month) * 32 + now.day;
}

bool SameOptions(const DateControlOptions& a, const DateControlOptions& b) {
    auto same = [](const int* x, const int* y) { return x[0] == y[0] && x[1] == y[1]; };
    return a.BirthDeath == b.BirthDeath && a.BirthEvent == b.BirthEvent && a.DeathEvent == b.DeathEvent &&
           a.ResetError == b.ResetError && same(a.Living, b.Living) && same(a.Marriage, b.Marriage) &&
           same(a.ChildMin, b.ChildMin) && same(a.ChildMax, b.ChildMax);
}

} // namespace

CDateCheckMemo::Entry& CDateCheckMemo::Entries::Place(int id) {
    if (Entry* entry = Find(id))
        return *entry;
    m_index.Set(id, static_cast<int>(m_entries.size()));
    return m_entries.emplace_back();
}

void CDateCheckMemo::Entries::Clear() {
    m_index.Clear();
    m_entries.clear();
}

CDateCheckMemo::CDateCheckMemo() = default;
CDateCheckMemo::~CDateCheckMemo() = default;

void CDateCheckMemo::Forget() {
    AwaitRelease();
    m_spent.clear();
    m_pAhead.reset();
    m_bValid = false;
    m_entries.Clear();
    m_nNext = 0;
}

void CDateCheckMemo::Begin(const FamilyRecords& records, const DateControlOptions& options, int day) {
    m_pAhead.reset();
    m_entries.Clear();
    m_nNext = 0;
    m_bValid = true;
    m_records = records;
    m_options = options;
    m_nDay = day;
    m_nFamilySerial = records.family->GetSerial();
    m_nRemovals = records.family->GetPersonDataRemovals();
}

CDateCheckMemo::Entry& CDateCheckMemo::Check(CDateCheck& check, CPerson* person,
                                             const DateControlOptions& options) {
    Entry& entry = m_entries.Place(person->m_nID);
    m_lines.clear();
    check.AppendPersonDates(m_lines, person, options);
    entry.text = CLineText::MakePiece(m_lines);
    entry.relatives = Relatives(*m_records.family, *person);
    return entry;
}

void CDateCheckMemo::ReleaseSpent() {
    AwaitRelease();
    if (m_spent.empty())
        return;
    try {
        m_release = std::jthread([spent = std::move(m_spent)]() mutable { spent.clear(); });
    } catch (const std::system_error&) {
        // No thread to be had: the checks are freed here, as the lambda that held them goes.
    }
    m_spent.clear();
}

void CDateCheckMemo::AwaitRelease() {
    if (m_release.joinable())
        m_release.join();
}

void CDateCheckMemo::SetThreads(std::size_t persons, unsigned threads) {
    m_nThreadedFrom = persons;
    m_nThreads = threads;
}

unsigned CDateCheckMemo::ThreadsFor(std::size_t persons) const {
    if (persons < m_nThreadedFrom || persons < 2)
        return 1;
    const unsigned threads = m_nThreads ? m_nThreads : std::min(std::thread::hardware_concurrency(), 8U);
    return static_cast<unsigned>(std::clamp<std::size_t>(persons, 1, std::max(threads, 1U)));
}

void CDateCheckMemo::CheckApart(CDateCheck& check, const std::vector<CPerson*>& persons,
                                const DateControlOptions& options, unsigned threads) {
    // Each thread writes only the entries of its own persons, whose places are made here;
    // everything else it reads is made ready by the companions, built here before any thread
    // starts.
    for (const CPerson* person : persons) {
        // What the entry held is freed here: memory freed on many threads at once costs them
        // far more than it costs this one.
        Entry& entry = m_entries.Place(person->m_nID);
        entry.text.reset();
        entry.relatives = std::vector<int>();
    }
    std::vector<Entry*> places(persons.size());
    for (std::size_t i = 0; i < persons.size(); ++i)
        places[i] = m_entries.Find(persons[i]->m_nID);
    std::vector<CDateCheck> companions;
    companions.reserve(threads - 1);
    for (unsigned n = 1; n < threads; ++n)
        companions.push_back(check.Companion());
    CFamily& family = *m_records.family;
    std::vector<std::exception_ptr> failures(threads);
    // Right after an import the workers' texts take the pages the file's records left free: all
    // threads share the allocator's one arena (AllocatorOptions.cpp).
    auto run = [&](CDateCheck& own, unsigned part) {
        try {
            const std::size_t from = persons.size() * part / threads;
            const std::size_t to = persons.size() * (part + 1) / threads;
            std::wstring lines;
            for (std::size_t i = from; i < to; ++i) {
                lines.clear();
                own.AppendPersonDates(lines, persons[i], options);
                places[i]->text = CLineText::MakePiece(lines);
                places[i]->relatives = Relatives(family, *persons[i]);
            }
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> workers; // each joined when it leaves, also on failure
        workers.reserve(threads - 1);
        for (unsigned n = 1; n < threads; ++n) {
            try {
                workers.emplace_back(run, std::ref(companions[n - 1]), n);
            } catch (const std::system_error&) {
                run(companions[n - 1], n); // no thread to be had: this one does the part
            }
        }
        run(check, 0);
    }
    // They are freed with the run's other look-ups (see ReleaseSpent).
    for (CDateCheck& companion : companions)
        m_spent.push_back(std::move(companion));
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

bool CDateCheckMemo::Advance(const FamilyRecords& records, const DateControlOptions& options,
                             std::chrono::milliseconds budget) {
    // Dates to be reset are only ever reset by a check the user sees.
    if (!records.family || options.ResetError)
        return false;
    const int day = Today();
    if (!Reusable(records, options, day))
        Begin(records, options, day);
    const IFamilyGroup::ObjectArray& persons = *records.family->m_Individuals.GetArray();
    if (m_nNext >= persons.size())
        return false;
    const auto until = std::chrono::steady_clock::now() + budget;
    const std::uint64_t removals = records.family->GetPersonDataRemovals();
    if (!m_pAhead || removals != m_nAheadRemovals) {
        m_pAhead = std::make_unique<CDateCheck>(records, false);
        m_nAheadRemovals = removals;
    }
    CDateCheck& check = *m_pAhead;
    for (int n = 0; m_nNext < persons.size(); ++m_nNext, ++n) {
        auto* person = static_cast<CPerson*>(persons[m_nNext]);
        if (CFamilyLookup::IsKnown(person) && !m_entries.Contains(person->m_nID))
            Check(check, person, options);
        if (n % 16 == 15 && std::chrono::steady_clock::now() >= until)
            return ++m_nNext < persons.size();
    }
    m_pAhead.reset();
    return false;
}

std::vector<int> CDateCheckMemo::Relatives(CFamily& family, const CPerson& person) {
    std::vector<int> relatives;
    auto add = [&relatives](int id) {
        if (id != 0)
            relatives.push_back(id);
    };
    for (unsigned id : person.m_arrParentsPartnerships)
        if (const CRelationship* parents = family.m_Relationships.GetByID(static_cast<int>(id), false)) {
            add(parents->m_nIndividualFrom);
            add(parents->m_nIndividualTo);
        }
    for (unsigned id : person.m_arrPartnerships)
        if (const CRelationship* partnership = family.m_Relationships.GetByID(static_cast<int>(id), false)) {
            add(partnership->m_nIndividualFrom);
            add(partnership->m_nIndividualTo);
        }
    for (unsigned id : person.m_arrChildLinks)
        if (const CRelationship* link = family.m_Relationships.GetByID(static_cast<int>(id), false))
            add(link->m_nIndividualFrom);
    return relatives;
}

bool CDateCheckMemo::Reusable(const FamilyRecords& records, const DateControlOptions& options,
                              int day) const {
    if (!m_bValid || records.family != m_records.family || records.family->GetSerial() != m_nFamilySerial ||
        records.events != m_records.events || records.dates != m_records.dates ||
        records.addresses != m_records.addresses || records.witnesses != m_records.witnesses ||
        day != m_nDay || !SameOptions(options, m_options))
        return false;
    // Dates to be reset change the family while it is checked: those runs check everyone. So
    // do checks of events kept apart from the family's, whose changes the family cannot tell.
    if (options.ResetError || records.events != &records.family->m_Events)
        return false;
    // Records that left the family took with them what they told about their persons; only a
    // save right after the last run may have dropped records (the deleted ones it wrote).
    const std::uint64_t removals = records.family->GetPersonDataRemovals();
    return removals == m_nRemovals || (m_nRemovals == records.family->GetRemovalsBeforeLastSave() &&
                                       removals == records.family->GetRemovalsAfterLastSave());
}

std::wstring CDateCheckMemo::VerifyDates(const FamilyRecords& records, const DateControlOptions& options,
                                         int show, IWaitWindow* wait) {
    return VerifyDateLines(records, options, show, wait).Text();
}

CLineText CDateCheckMemo::VerifyDateLines(const FamilyRecords& records, const DateControlOptions& options,
                                          int show, IWaitWindow* wait) {
    CFamily* family = records.family;
    if (!family) {
        Forget();
        return CLineText(CDateCheck(records).VerifyDates(options, show, wait));
    }
    const int day = Today();
    const bool all = !Reusable(records, options, day);
    // The persons whose own records changed since the last run, then everyone whose lines may
    // name them: their relatives then and now.
    std::unordered_set<int> changed = family->TakeSavedPersons();
    std::unordered_set<int> again;
    if (!all) {
        family->CollectChangedPersons(changed);
        for (int id : changed) {
            again.insert(id);
            if (const Entry* entry = m_entries.Find(id))
                again.insert(entry->relatives.begin(), entry->relatives.end());
            if (const CPerson* person = family->GetPersonByID(id))
                for (int relative : Relatives(*family, *person))
                    again.insert(relative);
        }
    } else {
        Begin(records, options, day);
    }

    // Many persons to check: the events of the whole family are grouped at once.
    const std::size_t persons = family->m_Individuals.GetArray()->size();
    const std::size_t missing = persons > m_entries.Size() ? persons - m_entries.Size() : 0;
    // Many persons to check (dates to be reset aside): they are split among threads, at the
    // first of them, once the wait window shows.
    std::vector<CPerson*> due;
    if (!options.ResetError && missing + again.size() >= m_nThreadedFrom)
        for (IFamilyObject* object : *family->m_Individuals.GetArray()) {
            auto* person = static_cast<CPerson*>(object);
            if (CFamilyLookup::IsKnown(person) && (!m_entries.Contains(person->m_nID) || again.count(person->m_nID)))
                due.push_back(person);
        }
    const unsigned threads = ThreadsFor(due.size());
    CDateCheck check(records, all || threads > 1 || missing + again.size() > persons / 20);
    int checked = 0;
    CLineText text;
    try {
        text = CDateCheck::PassOverPersons(family, show, wait, [&](CPerson* person) -> CLineText::Piece {
            const Entry* found = m_entries.Find(person->m_nID);
            if (!found || again.count(person->m_nID)) {
                if (threads > 1 && !due.empty()) {
                    CheckApart(check, due, options, threads);
                    checked += static_cast<int>(due.size());
                    due.clear();
                    again.clear(); // everyone due has its entry now
                    return m_entries.Find(person->m_nID)->text;
                }
                ++checked;
                return Check(check, person, options).text;
            }
            return found->text;
        });
    } catch (...) {
        // The changes taken from the family are in no entry: the next run checks everyone.
        Forget();
        throw;
    }

    m_pAhead.reset();
    // A run over many persons leaves its look-ups, and its companions' readings, to be freed on
    // their own thread.
    if (threads > 1) {
        m_spent.push_back(std::move(check));
        ReleaseSpent();
    }
    m_nRemovals = family->GetPersonDataRemovals();
    m_nNext = family->m_Individuals.GetArray()->size();
    m_nLastChecked = checked;
    return text;
}
