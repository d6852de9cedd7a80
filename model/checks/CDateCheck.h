#pragma once
// The date plausibility check of a family: a person's birth, death and other events against
// each other, against the dates of its parents, partners and children and against the limits
// of the date-check settings, each conflict one line of a conflict text; and the same rules
// for the pick lists of children and partners that would conflict. Built for one pass: the
// family's events are indexed at construction.

#include "model/checks/CFamilyLookup.h"
#include "model/checks/CheckTexts.h"
#include "model/dates/DateChecks.h"
#include "model/settings/DateCheckOptions.h"
#include "platform/text/CLineText.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CFamily;
class CPerson;
class IWaitWindow;

class CDateCheck {
public:
    using IDArray = std::vector<unsigned>;

    // indexAllEvents: see CFamilyLookup; without it the check suits a few persons.
    explicit CDateCheck(const FamilyRecords& records, bool indexAllEvents = true);

    // A check of other persons of the same pass, to run on another thread beside this one. It
    // shares this check's look-ups, which only read the family once every owner's events are
    // grouped (indexAllEvents), and takes a copy of its message texts, all loaded here first;
    // its readings, names and buffers are its own. Made on the thread of this check, before the
    // other thread starts. Not for checks that reset dates: those change the family.
    CDateCheck Companion();

    // The conflict text of every known person in list order; empty when nothing conflicts or
    // the family has no persons. The wait window (may be null) shows the progress; with show
    // set it is shown first. It is left open for the caller.
    std::wstring VerifyDates(const DateControlOptions& options, int show, IWaitWindow* wait);
    // The pass of VerifyDates over the known persons in list order, with its progress; text
    // gives the lines of one person (null or empty for none), which the result shares.
    static CLineText PassOverPersons(CFamily* family, int show, IWaitWindow* wait,
                                     const std::function<CLineText::Piece(CPerson*)>& text);
    // Birth checks, then death checks for a dead person; empty for null.
    std::wstring VerifyPersonDates(CPerson* person, const DateControlOptions& options);
    // The same lines appended to out (a line feed first when out is not empty): a pass over
    // many persons reuses one buffer.
    void AppendPersonDates(std::wstring& out, CPerson* person, const DateControlOptions& options);
    std::wstring VerifyBirthDates(CPerson* person, const DateControlOptions& options);
    // Only for a dead person (living flag 0).
    std::wstring VerifyDeathDates(CPerson* person, const DateControlOptions& options);
    // The person's birth against its father (side 1) or mother (side 0).
    std::wstring VerifyBirthAgainstParent(CPerson* person, const std::wstring& birth, int side);
    std::wstring VerifyBirthAgainstPartner(CPerson* person, const std::wstring& birth, CPerson* partner,
                                           const DateControlOptions& options);
    std::wstring VerifyMarriageAge(CPerson* person, const std::wstring& birth, int eventType,
                                   CPerson* partner, const DateControlOptions& options);
    std::wstring VerifyParentAgeAtBirth(CPerson* parent, const std::wstring& birth, int eventType,
                                        CPerson* child, const DateControlOptions& options);

    // Appends the known persons whose birth conflicts with the parent's dates or age limits
    // (settings in force: GetDateCheckOptions); persons already in the array are not added again.
    void GetDateConflictingChildren(int parentID, IDArray& ids);
    // Appends the known persons that cannot be a partner (parent, child) of the person:
    // minYears m, yearsAfterDeath b, maxYears x; direction 0 the candidate must be older,
    // 1 younger, other values either.
    void GetUnsuitablePartners(CPerson* person, IDArray& ids, int minYears, int yearsAfterDeath, int maxYears,
                               int direction);
    // Appends the candidate when the person died and the candidate was born too long before
    // or at least yearsAfterDeath years after the death.
    void AddUnsuitableAfterDeath(CPerson* person, CPerson* candidate, IDArray& ids, int yearsAfterDeath,
                                 int maxYears);

    const CFamilyLookup& Lookup() const { return m_lookup; }

private:
    CDateCheck(std::shared_ptr<const CFamilyLookup> lookup, const std::unordered_map<int, std::wstring>& formats,
               const std::unordered_map<int, std::wstring>& texts);
    // Each check appends its lines to out, a line feed before each when out is not empty.
    void AppendBirthDates(std::wstring& out, CPerson* person, const DateControlOptions& options);
    void AppendDeathDates(std::wstring& out, CPerson* person, const DateControlOptions& options);
    // The birth against the given parent's birth and death: the 1751 and 1752 lines.
    void AppendBirthAgainstParentDates(std::wstring& out, CPerson* person, std::wstring_view birth,
                                       CPerson* parent, int side);
    void AppendBirthAgainstParent(std::wstring& out, CPerson* person, std::wstring_view birth, int side);
    void AppendBirthAgainstPartner(std::wstring& out, CPerson* person, std::wstring_view birth,
                                   CPerson* partner, const DateControlOptions& options);
    void AppendMarriageAge(std::wstring& out, CPerson* person, std::wstring_view birth, int eventType,
                           CPerson* partner, const DateControlOptions& options);
    void AppendParentAgeAtBirth(std::wstring& out, CPerson* parent, std::wstring_view birth, int eventType,
                                CPerson* child, const DateControlOptions& options);
    // One line of the localised format of that text.
    void AppendLine(std::wstring& out, int textID, std::initializer_list<TextArgument> arguments) const;
    // The localised format of a line and a localised text, each loaded once per check.
    const std::wstring& Format(int textID) const;
    const std::wstring& Text(int textID) const;
    // The event's dates leave it (identifiers and phrase); the event is marked changed.
    static void ResetEventDates(CEventF* event);
    // The person's full name, made once per check (see TrimReadings).
    const std::wstring& Name(const CPerson* person) const;
    // The phrase of the person's first event of that type, as the event holds it; empty for
    // null or none.
    std::wstring_view Phrase(int eventType, const CPerson* person) const;
    static std::wstring_view PhraseOf(const CEventF* event);

    // A phrase read once: the date comparisons of one check meet the same phrases many times.
    using Reading = ParsedDatePhrase;
    // The readings of one check by their phrase: open addressing over slots of a hash and a
    // reading. A phrase of a few plain characters (as nearly all are) is kept narrow inside its
    // reading, so that a look-up mostly touches one slot and one reading.
    class Readings {
    public:
        struct Stored {
            explicit Stored(std::wstring_view text);
            bool Holds(std::wstring_view text) const;

            std::array<char, 23> narrow{}; // the phrase, when it is short and plain
            std::uint8_t length;           // its length, or kWide
            std::wstring wide;             // the phrase otherwise
            Reading reading;
        };
        // The reading of the text, made when it has none; it stays until Clear.
        const Stored& Get(std::wstring_view text);
        std::size_t Size() const { return m_count; }
        void Clear();

    private:
        static constexpr std::uint8_t kWide = 0xFF;
        struct Slot {
            std::size_t hash = 0;
            Stored* stored = nullptr; // null for a free slot
        };
        void Grow();
        Stored& Add(std::wstring_view text);

        std::vector<Slot> m_slots;
        // The readings in blocks that never grow beyond their first capacity, so that a reading
        // stays where it is.
        static constexpr std::size_t kBlock = 1024;
        std::vector<std::vector<Stored>> m_blocks;
        std::size_t m_count = 0;
    };
    // The reading of a phrase; it stays valid until TrimReadings, called between persons.
    const Reading& Read(std::wstring_view phrase) const;
    void TrimReadings() const;
    // CompareDatePhrases, YearsBetweenPhrases and IsValidDateText on phrases read once.
    int Compare(std::wstring_view first, std::wstring_view second) const;
    std::optional<int> Years(std::wstring_view first, std::wstring_view second) const;
    bool Valid(std::wstring_view phrase) const;

    // Shared with the companions of this check; they only read it.
    std::shared_ptr<const CFamilyLookup> m_pLookup;
    const CFamilyLookup& m_lookup;
    mutable Readings m_readings;
    // Readings found lately, by the address of their text (see Read).
    struct Recent {
        const wchar_t* data = nullptr;
        const Readings::Stored* stored = nullptr;
    };
    mutable std::array<Recent, 64> m_recent{};
    mutable std::unordered_map<int, std::wstring> m_names;
    // The events of the person being checked.
    CFamilyLookup::EventArray m_personEvents;
    // The localised formats of the lines and other texts, loaded once.
    mutable std::unordered_map<int, std::wstring> m_formats;
    mutable std::unordered_map<int, std::wstring> m_texts;
};
