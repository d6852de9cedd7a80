#pragma once
// The date plausibility check of a family: a person's birth, death and other events against
// each other, against the dates of its parents, partners and children and against the limits
// of the date-check settings, each conflict one line of a conflict text; and the same rules
// for the pick lists of children and partners that would conflict. Built for one pass: the
// family's events are indexed at construction.

#include "model/checks/CFamilyLookup.h"
#include "model/dates/DateChecks.h"
#include "model/settings/DateCheckOptions.h"
#include "platform/text/CLineText.h"

#include <functional>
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
    // The birth against the given parent's birth and death: the 1751 and 1752 lines.
    std::wstring BirthAgainstParentDates(CPerson* person, const std::wstring& birth, CPerson* parent,
                                         int side);
    // The event's dates leave it (identifiers and phrase); the event is marked changed.
    static void ResetEventDates(CEventF* event);
    std::wstring Name(const CPerson* person) const { return m_lookup.FullName(person); }
    std::wstring Phrase(int eventType, const CPerson* person) const;

    // A phrase read once: the date comparisons of one check meet the same phrases many times.
    struct Reading {
        explicit Reading(const std::wstring& text) : phrase(text), valid(IsValidDateText(text.c_str())) {}
        ParsedDatePhrase phrase;
        bool valid;
    };
    // The reading of a phrase; it stays valid until TrimReadings, called between persons.
    const Reading& Read(const std::wstring& phrase) const;
    void TrimReadings() const;
    // CompareDatePhrases, YearsBetweenPhrases and IsValidDateText on phrases read once.
    int Compare(const std::wstring& first, const std::wstring& second) const;
    std::optional<int> Years(const std::wstring& first, const std::wstring& second) const;
    bool Valid(const std::wstring& phrase) const;

    CFamilyLookup m_lookup;
    mutable std::unordered_map<std::wstring, Reading> m_readings;
};
