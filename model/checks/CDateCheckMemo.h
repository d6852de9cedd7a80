#pragma once
// The date check of a whole family, repeated before every save: it keeps each person's
// conflict lines and, on the next run, checks again only the persons whose records, or whose
// parents', partners' or children's records, changed since (also through a save in between).
// The text is the one a check of the whole family gives. Any doubt (another family, other
// settings, another day, records taken out of the family outside a save, dates to be reset)
// makes it check everyone.

#include "model/base/CIdIndex.h"
#include "model/checks/FamilyRecords.h"
#include "model/settings/DateCheckOptions.h"
#include "platform/text/CLineText.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class CDateCheck;
class CPerson;
class IWaitWindow;

class CDateCheckMemo {
public:
    CDateCheckMemo();
    ~CDateCheckMemo();
    CDateCheckMemo(const CDateCheckMemo&) = delete;
    CDateCheckMemo& operator=(const CDateCheckMemo&) = delete;

    // As CDateCheck::VerifyDates.
    std::wstring VerifyDates(const FamilyRecords& records, const DateControlOptions& options, int show,
                             IWaitWindow* wait);
    // The same text, made of the persons' kept lines without joining them: what a save costs
    // grows with the persons checked again, not with the length of the report.
    CLineText VerifyDateLines(const FamilyRecords& records, const DateControlOptions& options, int show,
                              IWaitWindow* wait);
    // Checks, ahead of the next run, persons not yet checked in list order until the time
    // budget is spent (while the program waits for the user); true while some are left.
    bool Advance(const FamilyRecords& records, const DateControlOptions& options,
                 std::chrono::milliseconds budget);
    // The next run checks everyone.
    void Forget();
    // How many persons the last run checked (all of them, or those that changed).
    int LastChecked() const { return m_nLastChecked; }
    // A run that checks at least persons persons splits them among threads (0: as many as the
    // machine runs at once, at most 8); the text is the same. Runs that reset dates stay on one.
    void SetThreads(std::size_t persons, unsigned threads = 0);

private:
    struct Entry {
        CLineText::Piece text; // null without conflicts
        // The parents, partners and children the lines were made with.
        std::vector<int> relatives;
    };
    // The entries by person identifier: the identifiers a family hands out are small and dense,
    // so a look-up is one step in an array (see CIdIndex). A run's entries are all placed before
    // its threads fill them.
    class Entries {
    public:
        Entry* Find(int id) {
            const int at = m_index.Find(id);
            return at == CIdIndex::kNone ? nullptr : &m_entries[static_cast<std::size_t>(at)];
        }
        bool Contains(int id) const { return m_index.Contains(id); }
        // The person's entry, made empty when it has none. Making one may move the others.
        Entry& Place(int id);
        std::size_t Size() const { return m_entries.size(); }
        void Clear();

    private:
        CIdIndex m_index;
        std::vector<Entry> m_entries;
    };
    static std::vector<int> Relatives(CFamily& family, const CPerson& person);
    bool Reusable(const FamilyRecords& records, const DateControlOptions& options, int day) const;
    // Starts over: no entries, and the family, settings, day and removals of now.
    void Begin(const FamilyRecords& records, const DateControlOptions& options, int day);
    Entry& Check(CDateCheck& check, CPerson* person, const DateControlOptions& options);
    // How many threads check that many persons.
    unsigned ThreadsFor(std::size_t persons) const;
    // Checks the persons (in list order) in contiguous parts, one part a thread, this one
    // included, and keeps their entries as Check does.
    void CheckApart(CDateCheck& check, const std::vector<CPerson*>& persons, const DateControlOptions& options,
                    unsigned threads);
    // Frees the spent checks of the last run on a thread of their own, so that the caller goes
    // on at once (a large family's look-ups and readings take a while to free).
    void ReleaseSpent();
    // Waits until the spent checks of the last run are freed.
    void AwaitRelease();

    bool m_bValid = false;
    FamilyRecords m_records;
    DateControlOptions m_options;
    int m_nDay = 0;
    std::uint64_t m_nFamilySerial = 0;
    std::uint64_t m_nRemovals = 0;
    Entries m_entries;
    int m_nLastChecked = 0;
    std::size_t m_nThreadedFrom = 4096;
    unsigned m_nThreads = 0;
    // The lines of the person being checked: one buffer for all.
    std::wstring m_lines;
    // Where Advance goes on in the person list; the list's end once everyone was checked.
    std::size_t m_nNext = 0;
    // The look-ups of the steps ahead, kept from step to step while no record left the family:
    // what they miss of later changes is checked again at the run, as every change is.
    std::unique_ptr<CDateCheck> m_pAhead;
    std::uint64_t m_nAheadRemovals = 0;
    // The checks a run is done with, and the thread that frees them; it reads nothing of the
    // family. Last, so that it is joined before anything else of the memo goes.
    std::vector<CDateCheck> m_spent;
    std::jthread m_release;
};
