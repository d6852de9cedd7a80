/*
 * Gathers every text of one person's summary into a plain struct, without touching a window.
 * MakePersonSummary first fills the labels and what the person record gives by itself, then, if
 * there is a family, the picture, life lines, attribute texts, events and relatives. LifeLine and
 * EventLine each word one event, and both ask IsPlainDate whether the date needs a word in front.
 * Lists are collected as separate lines first, so that they can be counted for the labels before
 * Joined makes one text of them.
 */
#include "views/core/summary/CPersonSummary.h"

#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/MediaKinds.h"
#include "model/attributes/CAttributeType.h"
#include "model/checks/CPersonSelection.h"
#include "model/checks/CheckTexts.h"
#include "model/dates/CDate.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextHelpers.h"
#include "resources/texts/TextIds.h"

namespace {

enum : int {
    kGenerationFormat = TextId::SummaryGenerationFormat,
    kTitle = TextId::SummaryTitle,
    kGroupLabel = TextId::SummaryGroupLabel,
    kAliasLabel = TextId::SummaryAliasLabel,
    kBornWord = TextId::SummaryBorn,
    kAtWord = TextId::PlaceAt,
    kInWord = TextId::PlaceIn,
    kProfessionLabel = TextId::ChartProfession,
    kNationalityLabel = TextId::SummaryNationalityLabel,
    kBiographyLabel = TextId::SummaryBiographyLabel,
    kEventsLabel = TextId::SummaryEventsLabel,
    kEventCountFormat = TextId::SummaryEventCountFormat,
    kSonOf = TextId::SummarySonOf,
    kDaughterOf = TextId::SummaryDaughterOf,
    kSiblingsFormat = TextId::SummarySiblingsFormat,
    kDiedWord = TextId::SummaryDied,
    kPartnersFormat = TextId::SummaryPartnersFormat,
    kChildrenFormat = TextId::SummaryChildrenFormat,
    kCloseLabel = TextId::Close,
};

// Event types the summary asks for by number.
enum : int { EVENT_TYPE_SUMMARY_NATIONALITY = 18, EVENT_TYPE_OCCUPATION = 52, EVENT_TYPE_SPOUSE_EVENT = 23 };

const wchar_t kLineEnd[] = L"\n";
// Goes on with the same event on an indented line, while kLineEnd starts the next event at the
// margin.
const wchar_t kIndent[] = L"\n    ";

// A date without qualifier and relation reads "at <date>".
bool IsPlainDate(const CDate* date) {
    // A missing date counts as plain, so callers may pass the result of GetDateByID unchecked. A
    // date that has a type or a format gets no "at" in front.
    return !date || (date->m_nDateTypeID == DATE_TYPE_NONE && date->m_nDateFormatID == DATE_FORMAT_NONE);
}

// The separator depends on the text so far, not on the position: empty lines at the front vanish,
// later ones stay as blank lines. {"", "A", "", "B"} gives "A", a blank line and "B".
std::wstring Joined(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) {
        if (!text.empty())
            text += kLineEnd;
        text += line;
    }
    return text;
}

// Words a birth or death as one line. With the words "born", "at" and "in", a plain date D and a
// place P give "born at D in P", and P alone gives "born in P". The result is empty without an
// event, or when the event has neither date text nor place.
std::wstring LifeLine(const CFamily& family, const CPerson& person, int eventType, int wordId) {
    const CEventF* event = family.GetPersonEvent(eventType, person.m_nID);
    if (!event)
        return std::wstring();
    const CDate* date = family.GetDateByID(event->date1_id);
    std::wstring when = event->GetDateText();
    // The time only extends a date text that is there; a time alone adds nothing.
    if (!when.empty() && date && !date->IsTimeEmpty())
        when += L" " + date->GetTimeText();
    const std::wstring place = event->GetPlaceText();
    const std::wstring word = LoadLocalizedString(wordId);
    std::wstring line;
    if (!when.empty())
        line =
            word + L" " + (IsPlainDate(date) ? LoadLocalizedString(kAtWord) + L" " : std::wstring()) + when;
    // The leading word is put in here only when the date part has not brought it already.
    if (!place.empty())
        line = (line.empty() ? word : line) + L" " + LoadLocalizedString(kInWord) + L" " + place;
    return line;
}

// The description text of the person's actual or latest event of the type.
std::wstring EventDescription(const CFamily& family, const CPerson& person, int eventType) {
    const CEventF* event = family.m_Events.FindActualOrLatestEvent(eventType, person.m_nID, OBJECT_PERSON, false);
    // The text is held by a description attribute attached to the event, not by the event itself.
    // A missing event or attribute gives an empty text.
    const CAttribute* attribute =
        event ? family.m_Attributes.FindAttribute(ATTRIBUTE_TYPE_DESCRIPTION, OBJECT_EVENT, event->m_nID)
              : nullptr;
    return attribute ? family.m_Attributes.GetAttributeText(attribute) : std::wstring();
}

// Builds up to three parts: type name with partner, description, then date and place together.
// Empty parts are left out, and the indent is added only when something stands before it. A type
// "Marriage" with description X, plain date D and place P gives "Marriage", then X and "at D in P"
// on indented lines of their own.
std::wstring EventLine(const CFamily& family, const CPerson& person, const CEventF& event,
                       const std::wstring& typeName) {
    const CDate* date = family.GetDateByID(event.date1_id);
    const std::wstring when = TrimWhiteSpace(event.GetDateText());
    std::wstring place = event.GetPlaceText();
    // The address is only a fallback for an event without a place text; an id of 0 means that it
    // has none.
    if (place.empty() && event.address_id != 0)
        if (const CAddress* address = family.m_Addresses.GetByID(event.address_id, true))
            place = family.m_Addresses.GetPlaceText(address);
    place = TrimWhiteSpace(place);
    const CAttribute* attribute =
        family.m_Attributes.FindAttribute(ATTRIBUTE_TYPE_DESCRIPTION, OBJECT_EVENT, event.m_nID);
    const std::wstring description =
        TrimWhiteSpace(attribute ? family.m_Attributes.GetAttributeText(attribute) : std::wstring());

    std::wstring line;
    // An event of this type shows no type name, so its line starts with whichever of the later
    // parts comes first.
    if (event.event_type_id != EVENT_TYPE_SPOUSE_EVENT)
        line = typeName;
    if (event.referenced_object_type_id == OBJECT_RELATIONSHIP)
        if (const CRelationship* partnership =
                family.m_Relationships.GetByID(event.referenced_object_id, true)) {
            // The other side of the relationship as seen from the summarized person. A placeholder
            // for an unknown partner is not named.
            const CPerson* partner = family.GetPersonByID(partnership->GetOtherPerson(person.m_nID));
            if (partner && !partner->m_bUnknownPerson)
                line += L" " + FormatText(L"%s %s", {LoadLocalizedString(TextId::SummaryWith),
                                                     family.GetPersonFullName(partner)});
        }
    if (!description.empty())
        line += (line.empty() ? std::wstring() : std::wstring(kIndent)) + description;
    // Must come before the date and the place are added, so that both share one indented line.
    if ((!when.empty() || !place.empty()) && !line.empty())
        line += kIndent;
    if (!when.empty())
        line += (IsPlainDate(date) ? LoadLocalizedString(kAtWord) + L" " : std::wstring()) + when + L" ";
    if (!place.empty())
        line += LoadLocalizedString(kInWord) + L" " + place + L" ";
    return line;
}

} // namespace

PersonSummaryTexts MakePersonSummary(const CPerson& person, const CFamily* family) {
    PersonSummaryTexts t;
    t.title = LoadLocalizedString(kTitle);
    t.caption = person.GetCaption() + L" " + FormatLocalized(kGenerationFormat, {person.m_nGeneration});
    // May be null; heading and alias then stay empty.
    const CPersonNames* name = person.GetActualName();
    if (name)
        t.heading = FormatText(L"%s %s", {name->GetGivenNames(), name->GetSurname()});
    t.groupLabel = LoadLocalizedString(kGroupLabel);
    t.aliasLabel = LoadLocalizedString(kAliasLabel);
    t.professionLabel = LoadLocalizedString(kProfessionLabel);
    t.nationalityLabel = LoadLocalizedString(kNationalityLabel);
    t.biographyLabel = LoadLocalizedString(kBiographyLabel);
    t.eventsLabel = LoadLocalizedString(kEventsLabel);
    t.childOfLabel = person.m_nGender == GENDER_MALE     ? LoadLocalizedString(kSonOf)
                     : person.m_nGender == GENDER_FEMALE ? LoadLocalizedString(kDaughterOf)
                                                         : std::wstring();
    // These zero counts are what is shown without a family. The partners' and children's labels
    // also keep them when their lists turn out empty.
    t.partnersLabel = FormatLocalized(kPartnersFormat, {0});
    t.childrenLabel = FormatLocalized(kChildrenFormat, {0});
    t.siblingsLabel = FormatLocalized(kSiblingsFormat, {0});
    t.eventCount = FormatLocalized(kEventCountFormat, {0});
    t.closeLabel = LoadLocalizedString(kCloseLabel);
    if (name)
        t.alias = name->GetAlias();
    // The code above reads only the person, while the code below dereferences the family.
    if (!family)
        return t;

    if (const CMedia* picture = family->m_Multimedia.GetPersonActualMedia(person.m_nID, MEDIA_KIND_PICTURE))
        t.picture = picture->GetLink();
    t.birthLine = LifeLine(*family, person, EVENT_TYPE_BIRTH, kBornWord);
    t.deathLine = LifeLine(*family, person, EVENT_TYPE_DEATH, kDiedWord);
    // The occupation type is looked up by its GEDCOM tag. A result of 0 is taken as not found, and
    // the fixed type number is used instead.
    const int occupation = FindEventTypeByTag(L"OCCU", OBJECT_PERSON);
    t.profession = EventDescription(*family, person, occupation != 0 ? occupation : EVENT_TYPE_OCCUPATION);
    t.nationality = EventDescription(*family, person, EVENT_TYPE_SUMMARY_NATIONALITY);

    std::vector<const IFamilyObject*> notes;
    family->m_Notes.CollectForObject(person.m_nID, notes, OBJECT_PERSON);
    // Only the first note collected becomes the biography. The cast relies on m_Notes handing out
    // CNote objects.
    if (!notes.empty())
        t.biography = static_cast<const CNote*>(notes.front())->GetText();

    // Serves the events here and the relatives' names below. The lambda describe captures it by
    // reference, so it must live until the last list is made.
    CPersonSelection selection(ReadRecordsOf(family));
    CFamilyLookup::EventArray events;
    selection.GetPersonAndPartnershipEvents(person.m_nID, events);
    selection.SortEventsByDate(events, 0);
    std::vector<std::wstring> lines;
    for (const CEventF* event : events) {
        const CEventType* type = GetEventTypeByID(event->event_type_id);
        const std::wstring typeName = type ? type->GetName() : std::wstring();
        // An event without a named type is left out, even one of the type whose name EventLine
        // would not print.
        if (typeName.empty())
            continue;
        lines.push_back(EventLine(*family, person, *event, typeName));
    }
    t.events = Joined(lines);
    // Counts the lines made, not the events collected: five events, one of them without a named
    // type, give 4.
    t.eventCount = FormatLocalized(kEventCountFormat, {static_cast<int>(lines.size())});

    auto describe = [&](const CPerson* relative) { return selection.GetPersonNameAndLifeData(relative); };
    // Ids that lead to no person are dropped, so the counts in the labels match the lines shown.
    auto describeIds = [&](const CFamily::IDArray& ids) {
        std::vector<std::wstring> relatives;
        for (unsigned id : ids)
            if (const CPerson* relative = family->GetPersonByID(static_cast<int>(id)))
                relatives.push_back(describe(relative));
        return relatives;
    };
    const CPerson* father = family->GetParent(&person, 1);
    const CPerson* mother = family->GetParent(&person, 0);
    std::vector<std::wstring> parents;
    // The father comes first, and a missing parent leaves no line.
    for (const CPerson* parent : {father, mother})
        if (parent)
            parents.push_back(describe(parent));
    t.parents = Joined(parents);

    CFamily::IDArray ids;
    family->GetSiblings(&person, ids, father, mother);
    const std::vector<std::wstring> siblings = describeIds(ids);
    t.siblings = Joined(siblings);
    t.siblingsLabel = FormatLocalized(kSiblingsFormat, {static_cast<int>(siblings.size())});

    // The same array takes each group of relatives in turn, so it is emptied before the next
    // query.
    ids.clear();
    family->GetPartnersByDate(&person, ids, 1);
    const std::vector<std::wstring> partners = describeIds(ids);
    t.partners = Joined(partners);
    if (!partners.empty())
        t.partnersLabel = FormatLocalized(kPartnersFormat, {static_cast<int>(partners.size())});

    ids.clear();
    family->GetChildren(&person, ids, 0);
    const std::vector<std::wstring> children = describeIds(ids);
    t.children = Joined(children);
    if (!children.empty())
        t.childrenLabel = FormatLocalized(kChildrenFormat, {static_cast<int>(children.size())});
    return t;
}
