/*
 * Sorts and filters persons and events of a family and builds the short texts and picture links
 * that describe a person. The members read events, dates and names through one CFamilyLookup made
 * at construction, and reach attributes, media and addresses through the records it holds. Sorting
 * first gathers keys or dates and then orders these, so that no comparison has to look anything
 * up. The life data text is the base of both the person summary and the line of name and dates.
 * Several members append to an array given by the caller and do not clear it.
 */
#include "model/checks/CPersonSelection.h"

#include "model/attachments/CMedia.h"
#include "model/attributes/CAttributes.h"
#include "model/checks/CheckTexts.h"
#include "model/checks/DateOrder.h"
#include "model/dates/CDate.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/places/CAddresses.h"
#include "platform/loc/Localization.h"
#include "platform/text/Collation.h"
#include "resources/texts/TextIds.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <functional>

namespace {

enum : int { MEDIA_OBJECT_CHART = 11 };

// Works on its own copy, so the caller's text keeps its case.
std::wstring Upper(std::wstring text) {
    MakeUpperAll(text);
    return text;
}

// Compares character values, not the rules of a language: an accented capital such as "Ä" comes
// after "Z".
int Compare(const std::wstring& a, const std::wstring& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Compares instead of subtracting, because a difference of two large values could overflow.
int CompareInts(std::int64_t a, std::int64_t b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The sort keys of one person, taken once.
struct PersonKeys {
    CPerson* person;
    std::wstring surname;
    std::wstring given;
    std::wstring sosaText;
    std::int64_t sosa;
    int generation;
    // Looked up only when sorting by birth; null for the other criteria and for a person without a
    // live birth date.
    const CDate* birth;
};

// Case counts here, and an empty start fits every text, which is why AlikeTexts deals with empty
// texts first.
bool StartsWith(const std::wstring& text, const std::wstring& start) {
    return text.compare(0, start.size(), start) == 0;
}

// Both empty, or equal without regard to case, or one beginning with the other.
bool AlikeTexts(const std::wstring& a, const std::wstring& b) {
    if (a.empty() || b.empty())
        return a.empty() && b.empty();
    // "Meyer" is like "MEYER" by the first test and like "Meyerhof" by the prefix test. "meyer"
    // and "Meyerhof" are not alike, since the prefix test keeps the case.
    return Upper(a) == Upper(b) || StartsWith(a, b) || StartsWith(b, a);
}

// Every ",," and then every ", ," becomes "," until none is left.
std::wstring CleanPlace(std::wstring place) {
    // The order of the patterns matters: "Ulm,,, ,Bayern" first shrinks to "Ulm, ,Bayern" and then
    // to "Ulm,Bayern". Each replacement shortens the text, so the loop ends, and the second
    // pattern cannot bring back a double comma.
    for (const wchar_t* pattern : {L",,", L", ,"}) {
        for (auto at = place.find(pattern); at != std::wstring::npos; at = place.find(pattern))
            place.replace(at, std::wcslen(pattern), L",");
    }
    return place;
}

} // namespace

CPersonSelection::CPersonSelection(const FamilyRecords& records, bool indexAllEvents)
    : m_lookup(records, indexAllEvents) {}

// Only known persons with a name take part; the other entries, null ones included, keep their
// positions. With C, a placeholder and A in the list, the slots are 0 and 2, and the ascending
// result is A, the placeholder, C.
void CPersonSelection::SortPersons(PersonArray& persons, int criterion, int descending) const {
    if (criterion == 0 || persons.size() < 2)
        return;
    std::vector<std::size_t> slots;
    std::vector<PersonKeys> keys;
    for (std::size_t i = 0; i < persons.size(); ++i) {
        CPerson* person = persons[i];
        CPersonNames* name = CFamilyLookup::IsKnown(person) ? person->GetActualName() : nullptr;
        if (!name)
            continue; // stays in its place
        const CEventF* birth =
            criterion == SORT_BY_BIRTH ? m_lookup.FindPersonEvent(EVENT_TYPE_BIRTH, person->m_nID) : nullptr;
        slots.push_back(i);
        keys.push_back({person, Upper(name->GetSurname()), Upper(name->GetGivenNames()),
                        Upper(person->GetSosaTextField()), person->m_nSosaNumber, person->m_nGeneration,
                        birth ? m_lookup.LiveDate(birth->date1_id) : nullptr});
    }
    // Three-way orderings of the criteria, ascending; each is a strict weak ordering.
    std::function<int(const PersonKeys&, const PersonKeys&)> order;
    switch (criterion) {
    case SORT_BY_SURNAME:
    case SORT_BY_NAME:
        order = [](const PersonKeys& a, const PersonKeys& b) {
            const int first = Compare(a.surname, b.surname);
            return first ? first : Compare(a.given, b.given);
        };
        break;
    case SORT_BY_GIVEN_NAMES:
        order = [](const PersonKeys& a, const PersonKeys& b) {
            const int first = Compare(a.given, b.given);
            return first ? first : Compare(a.surname, b.surname);
        };
        break;
    case SORT_BY_SOSA:
        // Numbered persons by their number, then the others by their Sosa text.
        order = [](const PersonKeys& a, const PersonKeys& b) {
            // Numbers 3 and 1 and an unnumbered person come out as 1, 3, unnumbered. Descending
            // turns the whole order, so the unnumbered then come first.
            const bool an = a.sosa > 0, bn = b.sosa > 0;
            int first = an != bn ? (an ? -1 : 1)
                                 : (an ? CompareInts(a.sosa, b.sosa) : Compare(a.sosaText, b.sosaText));
            return first ? first : Compare(a.surname, b.surname);
        };
        break;
    case SORT_BY_GENERATION:
        order = [](const PersonKeys& a, const PersonKeys& b) {
            const int first = CompareInts(a.generation, b.generation);
            return first ? first : Compare(a.surname, b.surname);
        };
        break;
    case SORT_BY_BIRTH: {
        // The direction turns the dates only; equal dates go by surname ascending.
        const int sign = descending ? -1 : 1;
        order = [sign](const PersonKeys& a, const PersonKeys& b) {
            const int first = sign * CompareDatesForSort(a.birth, b.birth);
            return first ? first : Compare(a.surname, b.surname);
        };
        // The sign has already turned the dates. Without this reset the final comparison would
        // turn them back and reverse the surnames as well.
        descending = 0;
        break;
    }
    default:
        // An unknown criterion leaves the list untouched, as nothing has been written back yet.
        return;
    }
    std::stable_sort(keys.begin(), keys.end(), [&](const PersonKeys& a, const PersonKeys& b) {
        // Descending swaps the arguments rather than reversing the sorted list, so persons with
        // equal keys keep their order in both directions.
        return descending ? order(b, a) < 0 : order(a, b) < 0;
    });
    // The slots were collected in rising order, one for each key, so the k-th sorted person goes
    // to the k-th free position.
    for (std::size_t k = 0; k < slots.size(); ++k)
        persons[slots[k]] = keys[k].person;
}

// The person itself is put first, even when the list does not hold it. Criterion 1 compares
// generations, 2 surnames and 4 given names; any other value adds nobody else.
void CPersonSelection::FindSimilarPersons(const PersonArray& list, CPerson* person, int criterion,
                                          PersonArray& out) {
    if (!person)
        return;
    out.push_back(person);
    const CPersonNames* own = person->GetActualName();
    for (CPerson* entry : list) {
        if (!entry || entry == person)
            continue;
        bool alike = false;
        if (criterion == 1) {
            alike = entry->m_nGeneration == person->m_nGeneration;
        } else if (criterion == 2 || criterion == 4) {
            const CPersonNames* name = entry->GetActualName();
            const auto text = [criterion](const CPersonNames* n) {
                // A missing name counts as an empty text, so persons without a name are alike to
                // each other but not to a named one.
                return n ? (criterion == 2 ? n->GetSurname() : n->GetGivenNames()) : std::wstring();
            };
            alike = AlikeTexts(text(own), text(name));
        }
        if (alike)
            out.push_back(entry);
    }
}

// Null entries are kept and sorted like events without a live date. Equal dates keep their order
// in both directions.
void CPersonSelection::SortEventsByDate(CFamilyLookup::EventArray& events, int descending) const {
    std::vector<std::pair<const CDate*, CEventF*>> dated;
    dated.reserve(events.size());
    for (CEventF* event : events)
        dated.emplace_back(event ? m_lookup.LiveDate(event->date1_id) : nullptr, event);
    std::stable_sort(dated.begin(), dated.end(), [descending](const auto& a, const auto& b) {
        return descending ? CompareDatesForSort(b.first, a.first) < 0
                          : CompareDatesForSort(a.first, b.first) < 0;
    });
    for (std::size_t i = 0; i < dated.size(); ++i)
        events[i] = dated[i].second;
}

// Returns 1 when the first live event of that type lies in the range, else 0. An event without a
// first date is outside. In the plain case at the end, both dates of a period must fit: one that
// starts inside but ends after the upper date gives 0.
int CPersonSelection::IsPersonEventInDateRange(const std::wstring& tag, CPerson* person, const CDate* from,
                                               const CDate* to, int dateText) const {
    if (!person)
        return 0;
    const CEventF* event = m_lookup.FindPersonEvent(FindEventTypeByTag(tag, OBJECT_PERSON), person->m_nID);
    if (!event || event->date1_id == 0)
        return 0;
    const CDate* d1 = m_lookup.LiveDate(event->date1_id);
    const CDate* d2 = event->date2_id ? m_lookup.LiveDate(event->date2_id) : nullptr;
    if (dateText && (!d1 || d1->GetLongText().empty()))
        return 0;
    // Only a clear verdict of earlier or later excludes a date; any other result of the comparison
    // leaves it in the range.
    const auto earlier = [](const CDate* a, const CDate* b) {
        return CompareDates(a, b) == DATE_CMP_EARLIER;
    };
    const auto later = [](const CDate* a, const CDate* b) { return CompareDates(a, b) == DATE_CMP_LATER; };
    // For a "before" date, from acts as the upper limit. A first date past it ends the test with
    // 0; a second date past it is not decided here but passed on to the checks below.
    if (from && from->m_nDateFormatID == DATE_FORMAT_BEFORE) {
        if (later(d1, from))
            return 0;
        if (!d2 || !later(d2, from))
            return 1;
    }
    // An "after" date counts as an open range only while no upper date with text is given;
    // otherwise both limits are tested below.
    if (from && from->m_nDateFormatID == DATE_FORMAT_AFTER && (!to || to->IsTextEmpty())) {
        if (earlier(d1, from))
            return 0;
        if (!d2 || !earlier(d2, from))
            return 1;
    }
    if (earlier(d1, from) || later(d1, to))
        return 0;
    if (!d2)
        return 1;
    return earlier(d2, from) || later(d2, to) ? 0 : 1;
}

// Goes through the whole event collection on each call and adds at most one attribute for each
// matching live event.
void CPersonSelection::GetEventAttributes(int eventType, int attributeType,
                                          std::vector<CAttribute*>& out) const {
    const FamilyRecords& records = m_lookup.Records();
    if (!records.events || !records.family)
        return;
    for (IFamilyObject* object : *records.events->GetArray()) {
        const auto* event = static_cast<const CEventF*>(object);
        if (!event->IsLive() || event->event_type_id != eventType)
            continue;
        if (CAttribute* attribute =
                records.family->m_Attributes.FindAttribute(attributeType, OBJECT_EVENT, event->m_nID))
            out.push_back(attribute);
    }
}

// Events already in out are not added again, so calls for several persons can share one array and
// a common partnership event enters once. The result is the size of the whole array, not the
// number added.
int CPersonSelection::GetPersonAndPartnershipEvents(int personID, CFamilyLookup::EventArray& out) const {
    for (CEventF* event : m_lookup.PersonAndPartnershipEvents(m_lookup.Person(personID)))
        if (std::find(out.begin(), out.end(), event) == out.end())
            out.push_back(event);
    return static_cast<int>(out.size());
}

// Filters by type, with the same rule for repeats and the same meaning of the returned size as
// GetPersonAndPartnershipEvents.
int CPersonSelection::GetPersonEventsByType(int eventType, int personID,
                                            CFamilyLookup::EventArray& out) const {
    for (CEventF* event : m_lookup.PersonAndPartnershipEvents(m_lookup.Person(personID)))
        if (event->event_type_id == eventType && std::find(out.begin(), out.end(), event) == out.end())
            out.push_back(event);
    return static_cast<int>(out.size());
}

// The array holds the family's own person objects in collection order, not copies.
CPersonSelection::PersonArray CPersonSelection::CreateKnownPersonsArray() const {
    PersonArray persons;
    if (CFamily* family = m_lookup.Records().family)
        for (IFamilyObject* object : *family->m_Individuals.GetArray())
            if (CFamilyLookup::IsKnown(static_cast<CPerson*>(object)))
                persons.push_back(static_cast<CPerson*>(object));
    return persons;
}

std::wstring CPersonSelection::GetContactAddressText(const CPerson* person) const {
    const FamilyRecords& records = m_lookup.Records();
    return ContactAddressText(records.events, records.addresses, person);
}

// Needs only the tables passed in, and asks them for the actual or latest contact event, not for
// the first one as the lookup would.
std::wstring CPersonSelection::ContactAddressText(const CEvents* events, const CAddresses* addresses, const CPerson* person) {
    if (!person || !events || !addresses)
        return std::wstring();
    const CEventF* contact =
        events->FindActualOrLatestEvent(EVENT_TYPE_CONTACT, person->m_nID, OBJECT_PERSON, false);
    const CAddress* address =
        contact && contact->address_id ? addresses->GetByID(contact->address_id, true) : nullptr;
    if (!address)
        return std::wstring();
    // The separator is written even when one of the two texts is empty, so an empty result means
    // that no address was found.
    return address->GetAddressText() + L";" + addresses->GetPlaceText(address);
}

// The short form gives signs and dates, such as "*1900, †1970"; the long form gives localized
// sentences with places.
std::wstring CPersonSelection::GetLifeDataText(const CPerson* person, int longForm) const {
    if (!person)
        return std::wstring();
    struct Part {
        std::wstring text, place;
        bool plain = false; // a qualifier or relation: the forms without "am"
    };
    const auto take = [&](int eventType) {
        Part part;
        const CEventF* event = m_lookup.FindPersonEvent(eventType, person->m_nID);
        if (!event)
            return part;
        part.text = event->GetDateText();
        if (const CDate* date = m_lookup.LiveDate(event->date1_id)) {
            // Either a date type or a date format is enough to choose the wording without "am".
            part.plain = date->m_nDateTypeID != DATE_TYPE_NONE || date->m_nDateFormatID != DATE_FORMAT_NONE;
            if (!date->IsTimeEmpty())
                part.text += L" " + date->GetTimeText();
        }
        // The short form never shows places, so they are not fetched for it.
        if (longForm)
            part.place = CleanPlace(event->GetPlaceText());
        return part;
    };
    const Part birth = take(EVENT_TYPE_BIRTH);
    // A person marked as living gets an empty part, even when a death event is recorded.
    const Part death = person->m_bLiving == 0 ? take(EVENT_TYPE_DEATH) : Part();
    // At least one date text is needed in both forms: places alone give no text. Once one event
    // has a date, the other may still appear in the long form with only its place.
    if (birth.text.empty() && death.text.empty())
        return std::wstring();
    if (!longForm) {
        if (birth.text.empty())
            return L"\u2020" + death.text;
        if (!death.text.empty())
            return L"*" + birth.text + L", \u2020" + death.text;
        return L"*" + birth.text;
    }
    // Text identifiers: date and place, date only, place only; "am" forms and plain forms.
    const auto sentence = [](const Part& part, int both, int bothPlain, int date, int datePlain, int place) {
        if (!part.text.empty() && !part.place.empty())
            return FormatLocalized(part.plain ? bothPlain : both, {part.text, part.place});
        if (!part.text.empty())
            return FormatLocalized(part.plain ? datePlain : date, {part.text});
        if (!part.place.empty())
            return FormatLocalized(place, {part.place});
        return std::wstring();
    };
    std::wstring text = sentence(birth, TextId::BornOnDateInPlace, TextId::BornDateInPlace,
                                 TextId::BornOnDate, TextId::BornDate, TextId::BornInPlace);
    const std::wstring died = sentence(death, TextId::DiedOnDateInPlace, TextId::DiedDateInPlace,
                                       TextId::DiedOnDate, TextId::DiedDate, TextId::DiedInPlace);
    if (!text.empty() && !died.empty())
        text += L", ";
    return text + died;
}

std::wstring CPersonSelection::GetPersonSummary(CPerson* person, std::wstring& pictureLink,
                                                int longForm) const {
    // Cleared before any return, so the caller never keeps the link of a person shown earlier; the
    // short form leaves it empty.
    pictureLink.clear();
    if (!person)
        return std::wstring();
    if (longForm)
        pictureLink = GetPersonPictureLink(person->m_nID);
    return GetLifeDataText(person, longForm);
}

std::wstring CPersonSelection::GetPersonNameAndLifeData(const CPerson* person) const {
    const std::wstring name = m_lookup.FullName(person);
    const std::wstring life = GetLifeDataText(person, 0);
    // The space is added only between two non-empty texts, so a missing name or missing dates
    // leave no stray blank.
    return name + (!name.empty() && !life.empty() ? L" " : L"") + life;
}

std::wstring CPersonSelection::GetPersonPictureLink(int personID) const {
    CFamily* family = m_lookup.Records().family;
    if (!family)
        return std::wstring();
    IFamilyGroup::ObjectArray media;
    family->m_Multimedia.GetMediaOfObject(personID, media, OBJECT_PERSON, MEDIA_KIND_PICTURE);
    if (media.empty())
        return std::wstring();
    // The person's actual picture is preferred. Without one the first in the list serves, which
    // exists because an empty list has already returned.
    const CMedia* picture = family->m_Multimedia.GetPersonActualMedia(personID, MEDIA_KIND_PICTURE);
    if (!picture)
        picture = static_cast<const CMedia*>(media.front());
    return picture->GetLink();
}

std::wstring CPersonSelection::GetChartPictureLink() const {
    CFamily* family = m_lookup.Records().family;
    if (!family)
        return std::wstring();
    IFamilyGroup::ObjectArray media;
    family->m_Multimedia.GetMediaOfObjectType(MEDIA_OBJECT_CHART, media);
    // Takes the first media entry of the chart object type, whatever its kind, while the link for
    // a person asks for pictures only.
    return media.empty() ? std::wstring() : static_cast<const CMedia*>(media.front())->GetLink();
}
