/*
 * Walks the persons of a family and tests each against the criteria sets until one set is met. A
 * set is tested on its separate criteria first and then, when that slot is in use, on the full
 * text; both ways share the same matchers for names, events and addresses. The matchers take their
 * events from EventsOf, which keeps those of the last person asked for, so a search asks the
 * lookup at most once per person. Because of that shared state, one object must not serve two
 * threads at once.
 */
#include "model/search/CPersonSearch.h"

#include "model/attributes/CAttributeType.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "model/search/SearchMatching.h"

#include <utility>

namespace {

// Event types the search asks for by number.
enum : int { EVENT_TYPE_EDUCATION = 51, EVENT_TYPE_OCCUPATION = 52 };

bool NameMatches(const CPersonNames& name, const std::wstring& text, int op) {
    // The braced list builds all ten texts before the first comparison; the operator is then
    // applied to each part alone, and one hit is enough.
    for (const std::wstring& part :
         {name.GetFullName(), name.GetGivenNames(), name.GetSurname(), name.GetAlias(), name.GetPrefix(),
          name.GetSuffix(), name.GetSurnamePrefix(), name.GetOtherNames(), name.GetNickname(),
          name.GetFatherName()})
        if (MatchText(part, text, op))
            return true;
    return false;
}

} // namespace

// Only a reference to the family is kept, so the family must outlive this object.
CPersonSearch::CPersonSearch(const CFamily& family, SearchLists lists)
    : m_family(family), m_lists(std::move(lists)), m_lookup(ReadRecordsOf(&family)) {}

// Returns a reference to a member: a list filtered by type is overwritten by the next call with a
// type, so a caller must finish with it first. Birth followed by death for one person asks the
// lookup once and filters twice.
const CFamilyLookup::EventArray& CPersonSearch::EventsOf(const CPerson& person, int eventType) {
    if (m_pEventsPerson != &person) {
        m_personEvents = m_lookup.PersonAndPartnershipEvents(&person);
        m_pEventsPerson = &person;
    }
    if (eventType == 0)
        return m_personEvents;
    m_typedEvents.clear();
    for (CEventF* event : m_personEvents)
        if (event->event_type_id == eventType)
            m_typedEvents.push_back(event);
    return m_typedEvents;
}

// Type 0, and an event without such an attribute, both give the empty text, which the callers
// compare like any other.
std::wstring CPersonSearch::AttributeText(const CEventF& event, int attributeType) {
    if (attributeType == 0)
        return std::wstring();
    const CAttribute* attribute =
        m_family.m_Attributes.FindAttribute(attributeType, OBJECT_EVENT, event.m_nID);
    return attribute ? m_family.m_Attributes.GetAttributeText(attribute) : std::wstring();
}

bool CPersonSearch::MatchName(int nameType, const CPerson& person, const std::wstring& text, int op) {
    auto& names = const_cast<CNames&>(person.m_Names);
    auto matchType = [&](int type) {
        for (int i = 0; i < names.GetCount(); ++i) {
            const CPersonNames* name = names.Item(static_cast<std::size_t>(i));
            if (name->IsLive() && name->m_nNameTypeID == type && NameMatches(*name, text, op))
                return true;
        }
        return false;
    };
    if (nameType != 0)
        return matchType(nameType);
    // Type 0 tries the listed types in turn, so a name whose type is not in the list is never
    // compared, and an empty list matches nobody.
    for (int type : m_lists.nameTypes)
        if (matchType(type))
            return true;
    return false;
}

bool CPersonSearch::MatchEvent(int eventType, const CPerson& person, int attributeType,
                               const SearchCriterion* date, const SearchCriterion* place,
                               const SearchCriterion* description) {
    auto inUse = [](const SearchCriterion* c) { return c && c->IsInUse(); };
    if (!inUse(date) && !inUse(place) && !inUse(description))
        return true;
    const CFamilyLookup::EventArray& events = EventsOf(person, eventType);
    // One event must meet all slots in use: a birth with the right date and another with the right
    // place do not add up to a match.
    for (CEventF* event : events) {
        if (inUse(date) && !MatchDateText(event->GetDateText(), date->text, date->op))
            continue;
        if (inUse(place) && !MatchText(event->GetPlaceText(), place->text, place->op))
            continue;
        if (inUse(description) &&
            !MatchText(AttributeText(*event, attributeType), description->text, description->op))
            continue;
        return true;
    }
    // No event met the slots. Having events of the type settles it as false; having none lets "is
    // empty" succeed, so a death date that "is empty" also finds a person without a death event.
    if (!events.empty())
        return false;
    auto asksEmpty = [](const SearchCriterion* c) { return c && c->op == SEARCH_OP_EMPTY; };
    return asksEmpty(date) || asksEmpty(place) || asksEmpty(description);
}

bool CPersonSearch::MatchEventAttribute(int eventType, const CPerson& person, int attributeType,
                                        const SearchCriterion& criterion) {
    if (!criterion.IsInUse())
        return true;
    // A person without an event of the type gives false whatever the operator; the "is empty" rule
    // of MatchEvent does not apply here.
    for (CEventF* event : EventsOf(person, eventType))
        if (MatchText(AttributeText(*event, attributeType), criterion.text, criterion.op))
            return true;
    return false;
}

bool CPersonSearch::MatchEventAddress(int eventType, const CPerson& person,
                                      const SearchCriterion& criterion) {
    if (!criterion.IsInUse())
        return true;
    for (CEventF* event : EventsOf(person, eventType)) {
        const CAddress* address =
            event->address_id ? m_family.m_Addresses.GetByID(event->address_id, true) : nullptr;
        const std::wstring line = address ? m_family.m_Addresses.GetAddressLine(address) : std::wstring();
        if (MatchText(line, criterion.text, criterion.op))
            return true;
    }
    return false;
}

bool CPersonSearch::MatchEventAnyField(int eventType, const CPerson& person, int attributeType,
                                       const SearchCriterion& criterion) {
    if (!criterion.IsInUse())
        return true;
    // One text that meets the criterion is enough, unlike in MatchEvent. With attribute type 0 the
    // third comparison runs on the empty text.
    for (CEventF* event : EventsOf(person, eventType))
        if (MatchDateText(event->GetDateText(), criterion.text, criterion.op) ||
            MatchText(event->GetPlaceText(), criterion.text, criterion.op) ||
            MatchText(AttributeText(*event, attributeType), criterion.text, criterion.op))
            return true;
    return false;
}

bool CPersonSearch::PersonMatchesCriteria(const CPerson& person, const SearchCriteriaSet& set) {
    // The explicit return type yields references into the set, so the addresses handed to
    // MatchEvent below point at the set's own slots.
    const auto& slot = [&](int index) -> const SearchCriterion& {
        return set.slots[static_cast<std::size_t>(index)];
    };
    if (set.IsInUse(SEARCH_SLOT_SOSA) &&
        !MatchText(person.GetSosaTextField(), slot(SEARCH_SLOT_SOSA).text, SEARCH_OP_EQUALS))
        return false;
    if (set.IsInUse(SEARCH_SLOT_NUMBER) &&
        !MatchText(person.GetNumberText(), slot(SEARCH_SLOT_NUMBER).text, SEARCH_OP_EQUALS))
        return false;
    if (set.IsInUse(SEARCH_SLOT_NAME) &&
        !MatchName(SearchLists::At(m_lists.nameTypes, set.nameTypePosition), person,
                   slot(SEARCH_SLOT_NAME).text, slot(SEARCH_SLOT_NAME).op))
        return false;
    // A gender whose bit is missing from the mask is rejected: with mask 3 (male and female),
    // unknown has bit 4, and 3 & 4 is 0. A value outside the three genders has bit 0 and passes
    // every mask.
    if (set.genderMask != 0) {
        const int bit = person.m_nGender == GENDER_MALE      ? SEARCH_GENDER_MALE
                        : person.m_nGender == GENDER_FEMALE  ? SEARCH_GENDER_FEMALE
                        : person.m_nGender == GENDER_UNKNOWN ? SEARCH_GENDER_UNKNOWN
                                                             : 0;
        if (bit != 0 && (set.genderMask & bit) == 0)
            return false;
    }
    if (!MatchEvent(EVENT_TYPE_BIRTH, person, 0, &slot(SEARCH_SLOT_BIRTH_DATE),
                    &slot(SEARCH_SLOT_BIRTH_PLACE), nullptr))
        return false;
    if (!MatchEvent(EVENT_TYPE_DEATH, person, 0, &slot(SEARCH_SLOT_DEATH_DATE),
                    &slot(SEARCH_SLOT_DEATH_PLACE), nullptr))
        return false;
    if (!MatchEvent(SearchLists::At(m_lists.eventTypes, set.eventTypePosition), person,
                    ATTRIBUTE_TYPE_DESCRIPTION, &slot(SEARCH_SLOT_EVENT_DATE), &slot(SEARCH_SLOT_EVENT_PLACE),
                    &slot(SEARCH_SLOT_EVENT_DESCRIPTION)))
        return false;
    if (!MatchEventAttribute(SearchLists::At(m_lists.identificationTypes, set.identificationPosition), person,
                             ATTRIBUTE_TYPE_DESCRIPTION, slot(SEARCH_SLOT_IDENTIFICATION)))
        return false;
    if (!MatchEventAttribute(EVENT_TYPE_EDUCATION, person, ATTRIBUTE_TYPE_DESCRIPTION,
                             slot(SEARCH_SLOT_EDUCATION)))
        return false;
    if (!MatchEventAttribute(EVENT_TYPE_OCCUPATION, person, ATTRIBUTE_TYPE_DESCRIPTION,
                             slot(SEARCH_SLOT_PROFESSION)))
        return false;
    return MatchEventAddress(EVENT_TYPE_CONTACT, person, slot(SEARCH_SLOT_CONTACT));
}

// The criterion must be in use, as Search checks beforehand: the event matchers answer true for an
// unused one, which would let everyone through.
bool CPersonSearch::MatchFullText(const CPerson& person, const SearchCriterion& criterion) {
    return MatchText(person.GetSosaTextField(), criterion.text, criterion.op) ||
           MatchText(person.GetNumberText(), criterion.text, criterion.op) ||
           MatchName(0, person, criterion.text, criterion.op) ||
           MatchEventAnyField(EVENT_TYPE_BIRTH, person, 0, criterion) ||
           MatchEventAnyField(EVENT_TYPE_DEATH, person, 0, criterion) ||
           MatchEventAnyField(0, person, ATTRIBUTE_TYPE_DESCRIPTION, criterion) ||
           MatchEventAddress(EVENT_TYPE_CONTACT, person, criterion);
}

std::vector<const CPerson*> CPersonSearch::Search(const std::vector<SearchCriteriaSet>& sets) {
    std::vector<const CPerson*> found;
    if (!m_family.m_pPersonArray)
        return found;
    for (const CPerson* person : *m_family.m_pPersonArray) {
        if (person->IsDeleted() || person->m_bUnknownPerson)
            continue;
        for (const SearchCriteriaSet& set : sets) {
            if (!PersonMatchesCriteria(*person, set))
                continue;
            if (set.IsInUse(SEARCH_SLOT_FULL_TEXT) &&
                !MatchFullText(*person, set.slots[SEARCH_SLOT_FULL_TEXT]))
                continue;
            found.push_back(person);
            // Leaving at the first set that fits keeps a person who meets several sets from being
            // listed twice. With no sets at all, nobody is found.
            break;
        }
    }
    // Forgetting the person makes the next call fetch the events anew instead of relying on an
    // equal address.
    m_pEventsPerson = nullptr;
    return found;
}
