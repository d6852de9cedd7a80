#pragma once
// Look-ups over one family built once for a pass over all its persons: the live events of
// each owner, the first name record of each person, partners ordered by marriage date, the
// children of a couple and the descendants of a person. Each answer costs only the size of
// the person's own records, so a pass over the family stays linear.

#include "model/checks/FamilyRecords.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CDate;
class CEventF;
class CPerson;
class CPersonNames;
class CRelationship;

class CFamilyLookup {
public:
    using EventArray = std::vector<CEventF*>;
    using IDArray = std::vector<unsigned>;

    // With indexAllEvents the events of every owner are grouped at once, for a pass over the
    // whole family; without, each owner's are taken from the events' own index when first
    // asked, for a look at a few persons.
    explicit CFamilyLookup(const FamilyRecords& records, bool indexAllEvents = true);

    const FamilyRecords& Records() const { return m_records; }
    // Every owner's events were grouped at construction: the look-ups then only read.
    bool IndexesAllEvents() const { return m_bAllEvents; }
    // The live person with that identifier; null for none, a deleted one or no family.
    CPerson* Person(int id) const;
    // The person is live and not a placeholder.
    static bool IsKnown(const CPerson* person);

    // The owner's live events in collection order; empty when it has none.
    const EventArray& OwnerEvents(int objectType, int objectID) const;
    // The owner's first live event of that type; null when none.
    CEventF* FindEvent(int eventType, int objectType, int objectID) const;
    CEventF* FindPersonEvent(int eventType, int personID) const;
    // The phrase of the person's first live event of that type; empty without one.
    std::wstring PersonPhrase(int eventType, int personID) const;
    // The live events of the person, then those of each of its live partnerships in the
    // order of its partnership identifiers.
    EventArray PersonAndPartnershipEvents(const CPerson* person) const;
    // The same events in events (its old content dropped): a pass reuses one array.
    void CollectPersonAndPartnershipEvents(const CPerson* person, EventArray& events) const;
    // The live date of that identifier; null for 0, a deleted date or no dates.
    CDate* LiveDate(int dateID) const;

    // The full name of the person's first name record in the family's names (deleted ones
    // included); empty for null or a person without one.
    std::wstring FullName(const CPerson* person) const;
    // The same appended to out.
    void AppendFullName(const CPerson* person, std::wstring& out) const;

    // The person's live partnerships in the order of their marriage dates (undated first;
    // equal dates keep their order). With knownOnly, partnerships whose partner is missing or
    // a placeholder are left out, and so are those with an empty side.
    std::vector<CRelationship*> PartnershipsByDate(const CPerson* person, bool knownOnly) const;
    // The partners of those partnerships, in the same order.
    IDArray PartnersByDate(const CPerson* person, bool knownOnly) const;
    // The first live partnership of the two persons; null when none.
    CRelationship* PartnershipOf(const CPerson* person, const CPerson* other) const;
    // The live persons of the live child links of the couple's partnership, placeholders
    // included, in link order.
    std::vector<CPerson*> ChildrenOfCouple(const CPerson* person, const CPerson* partner) const;
    // The known children of the person through its live partnerships, each once.
    IDArray KnownChildren(const CPerson* person) const;
    // Every known descendant of the person, each once; the walk ends on cyclic data.
    std::unordered_set<int> Descendants(const CPerson* person) const;

private:
    // Calls visit with each known child of the person through its live partnerships, in link
    // order (a child linked twice comes twice).
    template <typename Visit> void ForEachKnownChild(const CPerson* person, Visit&& visit) const;
    static std::uint64_t OwnerKey(int objectType, int objectID) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(objectType)) << 32) |
               static_cast<std::uint32_t>(objectID);
    }

    FamilyRecords m_records;
    bool m_bAllEvents = true;
    mutable std::unordered_map<std::uint64_t, EventArray> m_events;
    std::unordered_map<int, const CPersonNames*> m_firstNames;
};
