/*
 * Answers questions about one family from two indexes: live events grouped by owner, and the first
 * name record of each person. The constructor fills the name index and, if asked, the whole event
 * index; otherwise OwnerEvents adds one owner at a time. Event searches go through OwnerEvents,
 * and the order of partnerships rests on them through the marriage event. Relationships have no
 * index here: they are resolved from the identifiers a person carries. Both indexes hold plain
 * pointers and are not refreshed, so a lookup fits only a family that stays unchanged while it is
 * in use.
 */
#include "model/checks/CFamilyLookup.h"

#include "model/checks/DateOrder.h"
#include "model/dates/CDates.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/family/CFamily.h"
#include "model/family/DescendantWalk.h"

#include <algorithm>

// A null family gives empty records. Otherwise the records point at the family and its own
// members, so they must not be used after the family is gone.
FamilyRecords ReadRecordsOf(const CFamily* family) {
    if (!family)
        return FamilyRecords();
    // The look-ups read through the family's own look-ups, which build their indexes on first use.
    CFamily& read = const_cast<CFamily&>(*family);
    return FamilyRecords{&read, &read.m_Events, &read.m_Dates, &read.m_Addresses, &read.m_Witnesses};
}

CFamilyLookup::CFamilyLookup(const FamilyRecords& records, bool indexAllEvents)
    : m_records(records), m_bAllEvents(indexAllEvents) {
    if (CEvents* events = m_bAllEvents ? m_records.events : nullptr) {
        // There cannot be more owners than events, so this size spares the map from rehashing
        // while it is filled.
        m_events.reserve(events->GetArray()->size());
        for (IFamilyObject* object : *events->GetArray()) {
            auto* event = static_cast<CEventF*>(object);
            if (event->IsLive())
                m_events[OwnerKey(event->referenced_object_type_id, event->referenced_object_id)].push_back(
                    event);
        }
    }
    if (CFamily* family = m_records.family) {
        m_firstNames.reserve(family->m_Names.GetArray()->size());
        for (IFamilyObject* object : *family->m_Names.GetArray()) {
            const auto* name = static_cast<const CPersonNames*>(object);
            m_firstNames.emplace(name->m_nIndividualID, name); // the first of a person stays
        }
    }
}

CPerson* CFamilyLookup::Person(int id) const {
    return m_records.family ? m_records.family->GetPersonByID(id) : nullptr;
}

bool CFamilyLookup::IsKnown(const CPerson* person) {
    return person && person->IsLive() && !person->m_bUnknownPerson;
}

// The reference points into the map or at the shared empty list. An unordered_map keeps references
// to its elements valid when it grows, so a caller may hold one owner's list while another owner's
// is added.
const CFamilyLookup::EventArray& CFamilyLookup::OwnerEvents(int objectType, int objectID) const {
    static const EventArray none;
    const std::uint64_t key = OwnerKey(objectType, objectID);
    const auto found = m_events.find(key);
    if (found != m_events.end())
        return found->second;
    // With the full index a miss already proves that the owner has no live event. Returning the
    // shared empty list instead of adding an entry keeps the map unchanged by look-ups.
    if (m_bAllEvents || !m_records.events)
        return none;
    // The entry is created before the events are read, so an owner without live events gets an
    // empty list too and the next request is answered from the map.
    EventArray& live = m_events[key];
    for (CEventF* event : m_records.events->EventsOf(objectType, objectID))
        if (event->IsLive())
            live.push_back(event);
    return live;
}

CEventF* CFamilyLookup::FindEvent(int eventType, int objectType, int objectID) const {
    for (CEventF* event : OwnerEvents(objectType, objectID))
        if (event->event_type_id == eventType)
            return event;
    return nullptr;
}

CEventF* CFamilyLookup::FindPersonEvent(int eventType, int personID) const {
    return FindEvent(eventType, OBJECT_PERSON, personID);
}

// The first event of the type decides: if its date text is empty, a later event of the same type
// is not tried.
std::wstring CFamilyLookup::PersonPhrase(int eventType, int personID) const {
    const CEventF* event = FindPersonEvent(eventType, personID);
    return event ? event->GetDateText() : std::wstring();
}

CFamilyLookup::EventArray CFamilyLookup::PersonAndPartnershipEvents(const CPerson* person) const {
    EventArray events;
    CollectPersonAndPartnershipEvents(person, events);
    return events;
}

// A partnership identifier that stands twice in the person's list brings its events twice. Nothing
// is filtered here, so callers that need each event once must drop the repeats themselves.
void CFamilyLookup::CollectPersonAndPartnershipEvents(const CPerson* person, EventArray& events) const {
    events.clear();
    if (!person)
        return;
    const EventArray& own = OwnerEvents(OBJECT_PERSON, person->m_nID);
    events.assign(own.begin(), own.end());
    if (!m_records.family)
        return;
    for (unsigned id : person->m_arrPartnerships) {
        const CRelationship* partnership =
            m_records.family->m_Relationships.GetByID(static_cast<int>(id), true);
        if (!partnership || !partnership->IsPartnership())
            continue;
        const EventArray& its = OwnerEvents(OBJECT_RELATIONSHIP, partnership->m_nID);
        events.insert(events.end(), its.begin(), its.end());
    }
}

CDate* CFamilyLookup::LiveDate(int dateID) const {
    return m_records.dates && dateID != 0 ? m_records.dates->GetLiveByID(dateID) : nullptr;
}

std::wstring CFamilyLookup::FullName(const CPerson* person) const {
    std::wstring name;
    AppendFullName(person, name);
    return name;
}

void CFamilyLookup::AppendFullName(const CPerson* person, std::wstring& out) const {
    if (!person)
        return;
    // A person without a name record leaves out as it was, so text already collected there is
    // kept.
    if (const auto found = m_firstNames.find(person->m_nID); found != m_firstNames.end())
        found->second->AppendFullName(out);
}

std::vector<CRelationship*> CFamilyLookup::PartnershipsByDate(const CPerson* person, bool knownOnly) const {
    std::vector<CRelationship*> partnerships;
    if (!person || !m_records.family)
        return partnerships;
    CRelationships& relationships = m_records.family->m_Relationships;
    for (unsigned id : person->m_arrPartnerships) {
        CRelationship* partnership = relationships.GetByID(static_cast<int>(id), true);
        if (!partnership || !partnership->IsPartnership())
            continue;
        // A partnership with an empty side is dropped whatever knownOnly says, so each one
        // returned names two persons.
        if (partnership->m_nIndividualFrom == 0 || partnership->m_nIndividualTo == 0)
            continue;
        // Both sides are tested, not just the partner: a placeholder person gets an empty list
        // with knownOnly.
        if (knownOnly && (!IsKnown(Person(partnership->m_nIndividualFrom)) ||
                          !IsKnown(Person(partnership->m_nIndividualTo))))
            continue;
        partnerships.push_back(partnership);
    }
    // The marriage date of each partnership is looked up once, not in every comparison.
    std::vector<std::pair<const CDate*, CRelationship*>> dated;
    dated.reserve(partnerships.size());
    for (CRelationship* partnership : partnerships) {
        // A missing marriage, or one whose first date is not live, gives a null date, and the
        // partnership is still kept in the result.
        const CEventF* marriage = FindEvent(EVENT_TYPE_MARRIAGE, OBJECT_RELATIONSHIP, partnership->m_nID);
        dated.emplace_back(marriage ? LiveDate(marriage->date1_id) : nullptr, partnership);
    }
    // Stability matters here: partnerships with equal or missing dates stay in the order of the
    // person's identifiers.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto& a, const auto& b) { return CompareDatesForSort(a.first, b.first) < 0; });
    for (std::size_t i = 0; i < dated.size(); ++i)
        partnerships[i] = dated[i].second;
    return partnerships;
}

CFamilyLookup::IDArray CFamilyLookup::PartnersByDate(const CPerson* person, bool knownOnly) const {
    IDArray partners;
    // A null person yields no partnerships, so the loop body never reads it. A partner joined to
    // the person by two partnerships appears twice.
    for (const CRelationship* partnership : PartnershipsByDate(person, knownOnly))
        partners.push_back(static_cast<unsigned>(partnership->GetOtherPerson(person->m_nID)));
    return partners;
}

// Only the list of the first person is searched; the partnership is not looked for in the list of
// the other.
CRelationship* CFamilyLookup::PartnershipOf(const CPerson* person, const CPerson* other) const {
    if (!person || !other || !m_records.family)
        return nullptr;
    for (unsigned id : person->m_arrPartnerships) {
        CRelationship* partnership = m_records.family->m_Relationships.GetByID(static_cast<int>(id), true);
        if (partnership && partnership->IsPartnership() && partnership->Joins(person->m_nID, other->m_nID))
            return partnership;
    }
    return nullptr;
}

std::vector<CPerson*> CFamilyLookup::ChildrenOfCouple(const CPerson* person, const CPerson* partner) const {
    std::vector<CPerson*> children;
    const CRelationship* partnership = PartnershipOf(person, partner);
    if (!partnership)
        return children;
    // The couple's child links stand among the person's links to its children.
    for (unsigned id : person->m_arrChildLinks) {
        const CRelationship* link = m_records.family->m_Relationships.GetByID(static_cast<int>(id), true);
        // A child link runs from the child to the partnership, not to a parent. Comparing its
        // target with the couple's partnership leaves out the person's children with other
        // partners.
        if (!link || !link->IsChildLink() || link->m_nRelationshipTo != partnership->m_nID ||
            link->m_nIndividualFrom == 0)
            continue;
        if (CPerson* child = Person(link->m_nIndividualFrom))
            children.push_back(child);
    }
    return children;
}

// Reads person and the family without a null test, so callers must check both first, as
// KnownChildren and Descendants do.
template <typename Visit> void CFamilyLookup::ForEachKnownChild(const CPerson* person, Visit&& visit) const {
    CRelationships& relationships = m_records.family->m_Relationships;
    for (unsigned id : person->m_arrChildLinks) {
        const CRelationship* link = relationships.GetByID(static_cast<int>(id), true);
        if (!link || !link->IsChildLink())
            continue;
        const CRelationship* partnership = relationships.GetByID(link->m_nRelationshipTo, true);
        // The link must lead to a partnership in which the person is a partner; standing in the
        // person's list is not enough.
        if (!partnership || !partnership->HasPartner(person->m_nID))
            continue;
        const CPerson* child = Person(link->m_nIndividualFrom);
        if (IsKnown(child))
            visit(child);
    }
}

CFamilyLookup::IDArray CFamilyLookup::KnownChildren(const CPerson* person) const {
    IDArray children;
    if (!person || !m_records.family)
        return children;
    // Most persons have a few children: those found are searched, and only a long list gets a set.
    std::unordered_set<unsigned> seen;
    // The first 32 children are compared one by one. When the next link arrives, the set is still
    // empty and takes over those 32 identifiers; from then on it alone decides. A repeat of one of
    // the 32 is therefore still refused after the change.
    ForEachKnownChild(person, [&](const CPerson* child) {
        const auto id = static_cast<unsigned>(child->m_nID);
        if (children.size() < 32) {
            if (std::find(children.begin(), children.end(), id) == children.end())
                children.push_back(id);
            return;
        }
        if (seen.empty())
            seen.insert(children.begin(), children.end());
        if (seen.insert(id).second)
            children.push_back(id);
    });
    return children;
}

std::unordered_set<int> CFamilyLookup::Descendants(const CPerson* person) const {
    std::unordered_set<int> found;
    if (!person || !m_records.family)
        return found;
    // The set of those found keeps each child once, without a set of its own for every person.
    VisitDescendants(
        person, DescendantOrder::ChildrenFirst,
        [this](const CPerson* parent) {
            // A child linked twice is in this list twice; the insert into found returns true only
            // for its first visit.
            std::vector<const CPerson*> children;
            ForEachKnownChild(parent, [&children](const CPerson* child) { children.push_back(child); });
            return children;
        },
        [&found](const CPerson* child) { return found.insert(child->m_nID).second; },
        [](const CPerson*, const CPerson*) {});
    return found;
}
