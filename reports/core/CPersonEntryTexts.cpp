/*
 * Builds the text of a person's entry in a report as one string of markup: tags for font, indent
 * level and italics mixed with escaped family data. FormatPersonEntry is the centre; it writes
 * name, details, life data and note, then parents, partners, children and events, and calls itself
 * in a short form for the relatives. The event methods put date, place and age together from small
 * parts that return an empty string when they have nothing to say, so callers test for emptiness
 * before they write headings or separators. Level -1 stands for running text without an indent of
 * its own.
 */
#include "reports/core/CPersonEntryTexts.h"

#include <algorithm>
#include <cwchar>

#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CSubmitter.h"
#include "model/attachments/CWitness.h"
#include "model/attachments/CWitnesses.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeType.h"
#include "model/dates/CDate.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CRelationship.h"
#include "platform/loc/Localization.h"
#include "platform/text/Collation.h"
#include "platform/text/TextHelpers.h"
#include "reports/core/ReportFormat.h"
#include "reports/core/ReportMarkup.h"
#include "resources/texts/TextIds.h"

namespace entry_markup {

// Font(5) gives "<f5>". The tag is written after escaping, so it must not pass through
// markup::Escape again.
std::wstring Font(int font) {
    return L"<f" + std::to_wstring(font) + L">";
}

// Level(-1) would give "<l-1>", which is why callers test for -1 before they write an entry's own
// level.
std::wstring Level(int level) {
    return L"<l" + std::to_wstring(level) + L">";
}

std::wstring Text(int id) {
    return markup::Escape(LoadLocalizedString(id));
}

// Only the template is escaped here. The arguments go in as they are, so callers must pass
// finished markup, such as the result of FormatPersonName, or plain digits.
std::wstring Format(int id, std::initializer_list<std::wstring> arguments) {
    return FormatReportText(markup::Escape(LoadLocalizedFormat(id)), arguments);
}

void EndLine(std::wstring& text) {
    EnsureTrailingNewline(text, 1);
}

void EndEmptyLine(std::wstring& text) {
    EnsureTrailingNewline(text, 2);
}

} // namespace entry_markup

namespace {

using namespace entry_markup;

constexpr int kPlainRun = 5;   // TEXT
constexpr int kCommentary = 7; // COMMENTARY
constexpr int kDetailEventType = 50;
constexpr int kOccupationFallback = 52;
constexpr int kBirthNameType = 1;
// The highest name type with a label. The label's text id is TextId::NotGiven plus the type, so
// the ids for types 0 to 6 must stay consecutive.
constexpr int kLastNameType = 6;

const std::wstring kI = L"<i>";

std::wstring E(const std::wstring& text) {
    return markup::Escape(text);
}

// A text of the family as a user wrote it: line breaks as line feeds.
std::wstring UserText(const wchar_t* text) {
    // TagEveryLine looks for line feeds alone, so "a\r\nb" must become "a\nb" first. Null gives an
    // empty text.
    return text ? markup::ReplaceAll(text, L"\r\n", L"\n") : std::wstring();
}

// Every line feed followed by tag.
std::wstring TagEveryLine(const std::wstring& text, const std::wstring& tag) {
    // The first line gets no tag: "a\nb" with "<i>" becomes "a\n<i>b". Callers write the tag for
    // the first line themselves.
    return markup::ReplaceAll(text, L"\n", L"\n" + tag);
}

// The text holds more than line feeds.
bool HasText(const std::wstring& text) {
    return !IsEmptyText(text);
}

} // namespace

CPersonEntryTexts::CPersonEntryTexts(CFamily& family, const FamilyRecords& records, const Options& options,
                                     std::function<bool(CPerson*, int)> included)
    : m_family(family), m_records(records), m_options(options), m_included(std::move(included)),
      m_lookup(records), m_selection(records) {
    // The occupation's event type is looked up by its GEDCOM tag; 0 means that no type has it, and
    // the fixed number takes over.
    m_nOccupationType = FindEventTypeByTag(L"OCCU", OBJECT_PERSON);
    if (m_nOccupationType == 0)
        m_nOccupationType = kOccupationFallback;
}

// An event type that cannot be found gives an empty text rather than an error.
std::wstring CPersonEntryTexts::EventTypeText(int eventType) const {
    const CEventType* type = GetEventTypeByID(eventType);
    return type ? E(type->GetName()) : std::wstring();
}

std::wstring CPersonEntryTexts::LifeText(CPerson* person, bool places) const {
    return E(m_selection.GetLifeDataText(person, places ? 1 : 0));
}

// Given names and surname stand in one font, while prefix, surname prefix and suffix stand in the
// plain one. "Dr." + "Anna" + "von" + "Berg" thus changes font three times. A null name gives an
// empty string, so persons without an actual name need no test by the caller.
std::wstring CPersonEntryTexts::FormatPersonName(const CPersonNames* name) const {
    if (!name)
        return std::wstring();
    std::wstring text;
    const std::wstring prefix = name->GetPrefix();
    if (prefix.empty())
        text = Font(TextId::ProgramVersion) + E(name->GetGivenNames()) + L" ";
    else
        text = Font(kPlainRun) + E(prefix) + L" " + Font(TextId::ProgramVersion) + E(name->GetGivenNames()) +
               L" ";
    if (!name->GetSurnamePrefix().empty())
        text += Font(kPlainRun) + E(name->GetSurnamePrefix()) + L" ";
    text += Font(TextId::ProgramVersion) + E(name->GetSurname());
    if (!name->GetSuffix().empty())
        text += L" " + Font(kPlainRun) + E(name->GetSuffix());
    // Nickname, other names and alias follow in one pair of brackets, with empty ones left out:
    // nickname "Anni" and alias "Ann" give " (Anni, Ann)".
    if (m_options.allNames) {
        std::wstring others;
        for (const std::wstring& part : {name->GetNickname(), name->GetOtherNames(), name->GetAlias()}) {
            if (part.empty())
                continue;
            if (!others.empty())
                others += L", ";
            others += E(part);
        }
        if (!others.empty())
            text += L" (" + others + L")";
    }
    return text;
}

// mode sets the size of the entry: 0 is the short line used for relatives, 1 a middle form and 2
// the full entry. The filter can suppress only mode 2. withRelatives adds parents, partners and
// children; the nested calls pass false and mode 0, which keeps the recursion to one step. label
// must already be markup, since it is inserted unescaped. A null person gives an empty string.
std::wstring CPersonEntryTexts::FormatPersonEntry(CPerson* person, bool withLife, int level, int filterLevel,
                                                  const std::wstring* label, bool withRelatives, int mode) {
    if (!person)
        return std::wstring();
    const int type = m_options.reportType;
    const bool biography = type == 6;
    const int L = level;
    std::wstring H;
    // 1. The filter leaves a full entry out; the shorter ones are built anyway.
    if (m_included && !m_included(person, filterLevel) && mode == 2)
        return std::wstring();
    // 2, 3. Label, Sosa text and name.
    if (label)
        H += Font(kPlainRun) + *label;
    CPersonNames* actual = person->GetActualName();
    const std::wstring nameText = FormatPersonName(actual);
    H += Font(kPlainRun) + kI + L"(" + E(person->GetSosaText()) + L") " + nameText;
    // 4. Life data in the name line.
    if (mode == 0 || (biography && mode == 1)) {
        // Here the life data come without places. Step 8 relies on this and adds nothing for the
        // same modes, so a change to this condition must be matched there.
        const std::wstring life = LifeText(person, false);
        if (!life.empty())
            H += L" " + Font(kPlainRun) + kI + life;
    }
    // 5. Birth name and other names.
    if (!m_options.onlyName && mode != 0) {
        // The birth name is shown only if its surname is not part of the actual one: birth "Berg"
        // is shown for "Lind" but not for "Berg-Lind".
        const CPersonNames* birth = person->m_Names.GetFirstOfType(kBirthNameType, true);
        const std::wstring birthSurname = birth ? birth->GetSurname() : std::wstring();
        const std::wstring actualSurname = actual ? actual->GetSurname() : std::wstring();
        if (birth && !birthSurname.empty() && actualSurname.find(birthSurname) == std::wstring::npos)
            H += L", " + Font(kPlainRun) + kI + Format(TextId::BirthName, {FormatPersonName(birth)});
        std::wstring list;
        // The comparison uses the whole formatted name in lower case, tags included, so a name
        // that differs from the actual one only in case is not listed again.
        const std::wstring nameKey = LowerAll(nameText);
        for (IFamilyObject* object : *person->m_Names.GetArray()) {
            const auto* name = static_cast<const CPersonNames*>(object);
            // Birth names are left out here because they have their own text above.
            if (!name->IsLive() || name->m_nNameTypeID == kBirthNameType)
                continue;
            const std::wstring t = FormatPersonName(name);
            if (t.empty() || LowerAll(t) == nameKey)
                continue;
            const int nameType = name->m_nNameTypeID;
            const std::wstring typeText = nameType >= 0 && nameType <= kLastNameType
                                              ? Text(TextId::NotGiven + nameType)
                                              : std::wstring();
            if (L == -1)
                list += Font(kPlainRun) + typeText + L": " + t;
            else
                list += Level(L + 2) + Font(kPlainRun) + typeText + L": " + t;
            EndEmptyLine(list);
        }
        if (!list.empty()) {
            const std::wstring heading = Text(TextId::OtherNames);
            // In running text the heading follows the name directly and the list starts at level
            // 0; otherwise the heading gets a line one level deeper and each name, already tagged,
            // sits two levels deeper.
            if (L == -1) {
                H += Font(kPlainRun) + kI + heading;
                EndEmptyLine(H);
                H += Level(0) + Font(kPlainRun) + kI + list;
            } else {
                EndEmptyLine(H);
                H += Level(L + 1) + Font(kPlainRun) + kI + heading;
                EndEmptyLine(H);
                H += list;
            }
            EndEmptyLine(H);
        }
    }
    // 6.
    if (mode == 2 || (biography && mode != 0))
        EndEmptyLine(H);
    // 7. Gender and details.
    {
        // Collects gender and details as one comma-separated line, such as "male, baker". The
        // gender belongs to mode 2 only.
        std::wstring t;
        if (mode == 2)
            t = Level(L + 1) + Font(kPlainRun) + kI + E(GetGenderText(person->m_nGender));
        if (mode == 2 || (biography && mode != 0)) {
            for (int eventType : {kDetailEventType, m_nOccupationType}) {
                // FormatAttributeLine ends with a blank; it is trimmed so that the comma follows
                // the word directly.
                const std::wstring d =
                    TrimWhiteSpace(FormatAttributeLine(person, eventType, ATTRIBUTE_TYPE_DESCRIPTION, L));
                if (d.empty())
                    continue;
                if (!t.empty())
                    t += L", ";
                t += d;
            }
            if (!t.empty()) {
                // In this case no gender has opened the line, so its level and font are still
                // missing.
                if (biography && mode != 2)
                    t = Level(L + 1) + Font(kPlainRun) + kI + t;
                H += t;
                EndEmptyLine(H);
                EndEmptyLine(H);
            }
        }
    }
    // 8. Life data with places.
    if (withLife) {
        std::wstring life = LifeText(person, mode != 0);
        if (!life.empty()) {
            // Mode 2 gives the life data a line of their own with a capital first letter, and mode
            // 1 adds them after a comma. Mode 0 adds nothing, as the name line holds them already.
            if (mode == 2) {
                MakeUpperChar(&life[0]);
                H += Level(L + 1) + Font(kPlainRun) + kI + life;
            } else if (biography) {
                // the name line has it
            } else if (mode == 1) {
                H += L", " + Font(kPlainRun) + kI + life;
            }
        }
        // Mode 0 leaves its line open, so that a caller can go on in it, as FormatPartnerLine does
        // with the parents.
        if (mode != 0)
            EndEmptyLine(H);
    } else if (mode != 0) {
        EndEmptyLine(H);
    }
    // 9. The person's note.
    if (mode == 2) {
        if (const CNote* note = FirstNote(OBJECT_PERSON, person->m_nID)) {
            const std::wstring text = E(UserText(note->GetText().c_str()));
            if (!text.empty()) {
                EndEmptyLine(H);
                std::wstring n =
                    L == -1 ? Font(kCommentary) + kI + text : Level(L + 1) + Font(kCommentary) + kI + text;
                // The level and font are written once at the start, while the italic tag is
                // repeated after each line feed.
                H += TagEveryLine(n, kI);
                EndEmptyLine(H);
            }
        }
    }
    // 10. Parents.
    if (withRelatives && mode != 0 && (mode == 2 || type == 0 || type == 2 || type == 3 || biography)) {
        // Mode 2 and biographies have this part whatever the report type; otherwise types 0, 2 and
        // 3 show parents and types 1, 2 and 3 show partners.
        EndEmptyLine(H);
        const std::wstring fatherLabel = Text(TextId::Father);
        const std::wstring motherLabel = Text(TextId::Mother);
        // Measured on the plain texts, because escaping could lengthen them. With labels of 5 and
        // 6 characters both lines get "<a6>" and a tab, so the two names start at the same place.
        const std::size_t width =
            std::max(LoadLocalizedString(TextId::Father).size(), LoadLocalizedString(TextId::Mother).size());
        CPerson* father = m_family.GetParent(person, 1);
        CPerson* mother = m_family.GetParent(person, 0);
        if (!father && !mother) {
            H += Level(L + 1) + Font(kPlainRun) + kI + Text(TextId::NoParents);
            EndEmptyLine(H);
        } else {
            const std::wstring tab = L"<a" + std::to_wstring(width) + L">\t";
            for (auto [parent, label] : {std::pair{father, fatherLabel}, std::pair{mother, motherLabel}}) {
                // A parent flagged as unknown gets no line, though it does count as a parent in
                // the test above.
                if (!parent || parent->m_bUnknownPerson)
                    continue;
                const std::wstring parentLabel = label + tab;
                // filterLevel does not affect the text of these short entries, since the filter is
                // decisive in mode 2 only.
                H += FormatPersonEntry(parent, true, L + 1, filterLevel, &parentLabel, false, 0);
                EndEmptyLine(H);
            }
        }
    }
    // 11. Partners, their children and the couple's events.
    if (withRelatives && mode != 0 && (mode == 2 || type == 1 || type == 2 || type == 3 || biography)) {
        for (unsigned partnerID : m_lookup.PartnersByDate(person, true)) {
            CPerson* partner = m_lookup.Person(static_cast<int>(partnerID));
            if (!partner)
                continue;
            // The middle form writes a labelled short entry; the full one writes a sentence with
            // the couple's event and the partner's parents.
            if (mode != 2) {
                EndEmptyLine(H);
                const std::wstring partnerLabel = Text(TextId::ReportPartner) + L" ";
                H += FormatPersonEntry(partner, true, L + 1, filterLevel, &partnerLabel, false, 0);
            } else {
                H += FormatPartnerLine(person, partner, L + 1);
            }
            EndEmptyLine(H);
            std::vector<CPerson*> children;
            // Unknown children are dropped before sorting, so a couple with no other children gets
            // the "no descendants" text.
            for (CPerson* child : m_lookup.ChildrenOfCouple(person, partner))
                if (CFamilyLookup::IsKnown(child))
                    children.push_back(child);
            m_selection.SortPersons(children, SORT_BY_BIRTH, 0);
            if (!children.empty()) {
                EndEmptyLine(H);
                // In mode 2 the children sit one level deeper. For an entry at level 0 the heading
                // is at 2 and the children at 3; in mode 1 they are at 1 and 2.
                const int c = mode == 2 ? L + 2 : L + 1;
                H += Level(c) + Font(kPlainRun) + Text(TextId::ReportChildren);
                EndLine(H);
                for (CPerson* child : children) {
                    H += FormatPersonEntry(child, true, c + 1, filterLevel, nullptr, false, 0);
                    EndLine(H);
                }
            } else {
                H += Level(L + 2) + Font(kPlainRun) + kI + Text(TextId::NoDescendants);
                EndLine(H);
            }
            // Passing nullptr leaves out a marriage, which FormatPartnerLine has already told in
            // mode 2.
            const std::wstring coupleEvents = FormatCoupleEvents(person, partner->m_nID, L + 1, nullptr);
            if (!coupleEvents.empty()) {
                H += coupleEvents;
                EndLine(H);
            }
        }
    }
    // 12. The person's events.
    if (mode == 2 || (biography && mode != 0)) {
        // Only a reference to the lookup's list; FormatEvents takes its own copy and sorts that,
        // so the lookup's order is not disturbed.
        const CFamilyLookup::EventArray& events = m_lookup.OwnerEvents(OBJECT_PERSON, person->m_nID);
        if (!events.empty()) {
            // Biographies in mode 1 list their events without witnesses, sources and notes.
            const bool all = mode != 1;
            const std::wstring block = FormatEvents(person, events, L + 1, all, all, all);
            // The heading waits for the finished block, so it does not appear above nothing.
            if (!block.empty()) {
                EndEmptyLine(H);
                H += Level(L + 1) + Font(kPlainRun) + Text(TextId::Events) + L":";
                EndEmptyLine(H);
                H += block;
            }
        }
    }
    // 13, 14.
    if (L != -1)
        H = Level(L) + H;
    // Empty name parts can leave two blanks in a row, so the whole entry is tidied once at the
    // end.
    return markup::CollapseBlanks(std::move(H));
}

// The user's description wins: an occupation described as "baker" gives just "baker ". If the
// description is blank, the type name with date and place stands in for it. No event, no such
// attribute, or neither text nor date nor place gives an empty string.
std::wstring CPersonEntryTexts::FormatAttributeLine(CPerson* person, int eventType, int attributeType, int) {
    const CEventF* event = person ? m_lookup.FindPersonEvent(eventType, person->m_nID) : nullptr;
    if (!event)
        return std::wstring();
    const CAttribute* attribute =
        m_family.m_Attributes.FindAttribute(attributeType, OBJECT_EVENT, event->m_nID);
    if (!attribute)
        return std::wstring();
    const std::wstring d = E(UserText(attribute->GetUserText()));
    if (!d.empty())
        return Font(kPlainRun) + d + L" ";
    if (event->GetDateText().empty() && event->GetPlaceText().empty())
        return std::wstring();
    return Font(kPlainRun) + EventTypeText(eventType) + L": " + Font(kPlainRun) + DatePart(event) +
           PlacePart(event) + L" ";
}

// A plain date is introduced by the localized "on" text; a date with a type or format, or a phrase
// without a live date, gets just a blank. No blank is added after the localized text, so it must
// bring its own. A time follows if there is one.
std::wstring CPersonEntryTexts::DatePart(const CEventF* event) const {
    const std::wstring phrase = event->GetDateText();
    if (phrase.empty())
        return std::wstring();
    const CDate* date = m_lookup.LiveDate(event->date1_id);
    const bool plain =
        date && date->m_nDateTypeID == DATE_TYPE_NONE && date->m_nDateFormatID == DATE_FORMAT_NONE;
    std::wstring text = (plain ? Text(TextId::OnDate) : std::wstring(L" ")) + E(phrase);
    if (date && !date->IsTimeEmpty())
        text += L" " + E(date->GetTimeText());
    return text;
}

std::wstring CPersonEntryTexts::PlacePart(const CEventF* event) const {
    std::wstring place = event->GetPlaceText();
    if (place.empty())
        return std::wstring();
    // Closes the gaps left by empty parts of a place: "Rome,,Italy" and "Rome, ,Italy" both become
    // "Rome,Italy". The search starts over after each replacement because a new pair can arise, as
    // in ",,,". It ends because each replacement shortens the text.
    for (const wchar_t* pattern : {L",,", L", ,"})
        for (auto at = place.find(pattern); at != std::wstring::npos; at = place.find(pattern))
            place.replace(at, std::wcslen(pattern), L",");
    return Text(TextId::InPlace) + E(place);
}

// Needs both the event's date and the person's birth. A difference of 25 years gives a comma and
// the age text with 25; an unknown difference or one below 1 gives nothing, so events in the first
// year of life carry no age.
std::wstring CPersonEntryTexts::AgePart(const CEventF* event, CPerson* person) const {
    const std::wstring phrase = event->GetDateText();
    if (phrase.empty() || !person)
        return std::wstring();
    const std::wstring birth = m_lookup.PersonPhrase(EVENT_TYPE_BIRTH, person->m_nID);
    if (birth.empty())
        return std::wstring();
    const std::optional<int> years = YearsBetweenPhrases(birth, phrase);
    if (!years || *years < 1)
        return std::wstring();
    return L", " + Format(TextId::ReportAge, {std::to_wstring(*years)});
}

// Takes the type first and the id second, while CollectForObject wants the id first. Both are
// integers, so a mix-up would still compile. Returns null if the object has no note.
const CNote* CPersonEntryTexts::FirstNote(int objectType, int objectID) const {
    IFamilyGroup::ObjectArray notes;
    m_family.m_Notes.CollectForObject(objectID, notes, objectType);
    return notes.empty() ? nullptr : static_cast<const CNote*>(notes.front());
}

// Writes a sentence: the couple's event or a partner label, then the partner, then the partner's
// parents. Only the start carries a level; the entries inside it use -1 and mode 0, so they add no
// indent and no line end and the sentence can run on.
std::wstring CPersonEntryTexts::FormatPartnerLine(CPerson* person, CPerson* partner, int level) {
    std::wstring t = L"\n";
    const CRelationship* partnership = m_lookup.PartnershipOf(person, partner);
    const CEventF* event = nullptr;
    if (partnership) {
        // A marriage is preferred. Without a partnership, or if it has no event at all, event
        // stays null and the label is used instead.
        event = m_lookup.FindEvent(EVENT_TYPE_MARRIAGE, OBJECT_RELATIONSHIP, partnership->m_nID);
        if (!event) {
            // Any event of the couple: the one flagged actual, else the last.
            for (CEventF* candidate : m_lookup.OwnerEvents(OBJECT_RELATIONSHIP, partnership->m_nID)) {
                event = candidate;
                if (candidate->m_bActual)
                    break;
            }
        }
    }
    if (event)
        t += FormatPartnershipEvent(event, person, level) + L",";
    else
        t += Level(level) + Text(TextId::ReportPartner) + L" ";
    const std::wstring with = Text(TextId::SummaryWith);
    t += FormatPersonEntry(partner, true, -1, 0, &with, false, 0);
    CPerson* father = m_family.GetParent(partner, 1);
    CPerson* mother = m_family.GetParent(partner, 0);
    const bool fatherKnown = father && !father->m_bUnknownPerson;
    const bool motherKnown = mother && !mother->m_bUnknownPerson;
    if (fatherKnown || motherKnown) {
        t += Font(kPlainRun);
        // The gender picks "son of" or "daughter of"; any other value gets a comma, so the parents
        // still follow.
        if (partner->m_nGender == GENDER_MALE)
            t += Text(TextId::SonOf);
        else if (partner->m_nGender == GENDER_FEMALE)
            t += Text(TextId::DaughterOf);
        else
            t += L", ";
        if (fatherKnown)
            t += FormatPersonEntry(father, true, -1, -1, nullptr, false, 0);
        if (motherKnown) {
            // The "and" is needed only between two names; a mother alone follows the introduction
            // directly.
            if (fatherKnown)
                t += Font(kPlainRun) + Text(TextId::And);
            t += FormatPersonEntry(mother, true, -1, -1, nullptr, false, 0);
        }
    } else {
        t += Font(kPlainRun) + kI + L", " + Text(TextId::NoParents);
    }
    EndEmptyLine(t);
    return t;
}

// The joined parts can begin with a blank from DatePart, so they are trimmed and exactly one blank
// is set after the type name. The age is that of person, not of the partner.
std::wstring CPersonEntryTexts::FormatPartnershipEvent(const CEventF* event, CPerson* person, int level) {
    return Level(level) + Font(kPlainRun) + EventTypeText(event->event_type_id) + L" " +
           TrimWhiteSpace(DatePart(event) + PlacePart(event) + AgePart(event, person));
}

// Goes through the person's partnerships and uses those that join the two, as a couple may have
// more than one. leaveOut names the event to drop from the list; null drops a marriage instead.
std::wstring CPersonEntryTexts::FormatCoupleEvents(CPerson* person, int partnerID, int level,
                                                   const CEventF* leaveOut) {
    std::wstring result;
    if (!person)
        return result;
    // Biographies with display 1 list the couple's events without witnesses, sources and notes.
    const bool withDetails = !(m_options.reportType == 6 && m_options.display == 1);
    for (CRelationship* relationship : m_lookup.PartnershipsByDate(person, false)) {
        if (!relationship->Joins(person->m_nID, partnerID))
            continue;
        // A copy, because one event is erased below and the lookup's own list must keep it.
        std::vector<CEventF*> events = m_lookup.OwnerEvents(OBJECT_RELATIONSHIP, relationship->m_nID);
        // Finds the first match only, so a second marriage event in the same partnership stays in
        // the list.
        const auto dropped = std::find_if(events.begin(), events.end(), [leaveOut](const CEventF* event) {
            return leaveOut ? event == leaveOut : event->event_type_id == EVENT_TYPE_MARRIAGE;
        });
        if (dropped != events.end())
            events.erase(dropped);
        m_selection.SortEventsByDate(events, 0);
        result += L"\n" + FormatEvents(person, events, level, withDetails, withDetails, withDetails);
        EndEmptyLine(result);
    }
    return result;
}

// Events are listed by date. From the given level, the event's head is one deeper, description and
// note two, source titles three and source fields four. events is taken by value because it is
// sorted here. An event with nothing but its type name is left out, and with no event left the
// result is an empty string.
std::wstring CPersonEntryTexts::FormatEvents(CPerson* person, std::vector<CEventF*> events, int level,
                                             bool withWitnesses, bool withSources, bool withNotes) {
    const int L = level;
    m_selection.SortEventsByDate(events, 0);
    std::wstring result;
    for (const CEventF* event : events) {
        // Kept apart from line, so that line alone shows whether there is anything to tell about
        // the event.
        const std::wstring head =
            Level(L + 1) + Font(kPlainRun) + kI + EventTypeText(event->event_type_id) + L":";
        std::wstring line = DatePart(event) + PlacePart(event) + AgePart(event, person);
        if (!line.empty())
            EndLine(line);
        // The description.
        if (const CAttribute* description =
                m_family.m_Attributes.FindAttribute(ATTRIBUTE_TYPE_DESCRIPTION, OBJECT_EVENT, event->m_nID)) {
            const std::wstring text = E(UserText(description->GetUserText()));
            if (!text.empty()) {
                const std::wstring tag = L == -1 ? std::wstring() : Level(L + 2) + kI;
                // The tag is needed only when the description starts a new line below date and
                // place. Without them it follows the head on the same line.
                if (!line.empty())
                    line += tag;
                line += TagEveryLine(text, tag);
                EndLine(line);
            }
        }
        // The note.
        if (withNotes) {
            if (const CNote* note = FirstNote(OBJECT_EVENT, event->m_nID)) {
                const std::wstring text = E(UserText(note->GetText().c_str()));
                if (!text.empty()) {
                    const std::wstring m = L == -1 ? std::wstring() : Level(L + 2) + kI;
                    line += m;
                    // The submitter is named on a line before the note, but only if the id is set
                    // and still leads to a submitter.
                    if (note->m_nSubmitterID != 0) {
                        if (CSubmitter* submitter = m_family.GetSubmitterByID(note->m_nSubmitterID)) {
                            const wchar_t* name = submitter->GetName();
                            line += Font(kPlainRun) + Text(TextId::NotedBy) + L": " + E(name ? name : L"") +
                                    L": ";
                            EndLine(line);
                        }
                    }
                    // The level and italic tags are repeated after each line feed within the note,
                    // and the quotation marks enclose the trimmed whole.
                    line += Level(L + 2) + Font(kCommentary) + L"\"" + TrimWhiteSpace(TagEveryLine(text, m)) +
                            L"\"";
                    EndLine(line);
                }
            }
        }
        // The sources.
        if (withSources) {
            IFamilyGroup::ObjectArray sources;
            m_family.m_Sources.CollectForObject(event->m_nID, sources, OBJECT_EVENT);
            if (!sources.empty()) {
                EndLine(line);
                if (L != -1)
                    line += Level(L + 2);
                line += Font(kPlainRun) + Text(TextId::SourcesCaption) + L": ";
                const std::wstring r = Level(L + 3) + Font(kPlainRun);
                const std::wstring o = Level(L + 4) + Font(kPlainRun);
                // Gathered separately so that the caption's line is closed only when some source
                // has text to put below it.
                std::wstring block;
                for (IFamilyObject* object : sources) {
                    const auto* source = static_cast<const CSource*>(object);
                    // A source without a title starts with its first filled field.
                    if (!source->GetTitle().empty()) {
                        block += r + E(source->GetTitle());
                        EndEmptyLine(block);
                    }
                    const std::pair<int, std::wstring> fields[] = {
                        {TextId::SourceAbbreviation, source->GetShortTitle()},
                        {TextId::SourceAuthor, source->GetAuthor()},
                        {TextId::SourcePublisher, source->GetPublisher()},
                        {TextId::SourceAgency, source->GetAgency()}};
                    for (const auto& [id, value] : fields) {
                        if (value.empty())
                            continue;
                        block += o + Text(id) + L":" + E(value);
                        EndEmptyLine(block);
                    }
                    const std::wstring text = E(UserText(source->GetText().c_str()));
                    if (!text.empty()) {
                        // Repeating the tag keeps each further line of the source text at the
                        // level of the fields.
                        block += o + TagEveryLine(text, o);
                        EndEmptyLine(block);
                    }
                }
                if (!block.empty()) {
                    EndLine(line);
                    line += block;
                }
            }
        }
        // The witnesses.
        if (withWitnesses) {
            IFamilyGroup::ObjectArray witnesses;
            // Records without a witness list simply give no witnesses.
            if (m_records.witnesses)
                m_records.witnesses->CollectForObject(event->m_nID, witnesses, OBJECT_EVENT);
            if (!witnesses.empty()) {
                EndLine(line);
                if (L != -1)
                    line += Level(L + 2);
                line += Font(kPlainRun) + Text(TextId::Witnesses) + L": ";
                for (std::size_t i = 0; i < witnesses.size(); ++i) {
                    const auto* witness = static_cast<const CWitness*>(witnesses[i]);
                    // The surname comes first and commas stand only between entries, as in "Berg
                    // Anna (godparent), Lind Karl".
                    line += Font(TextId::ProgramVersion) + E(witness->GetSurname()) + L" " +
                            E(witness->GetGivenNames());
                    if (witness->m_bGodparent)
                        line += Font(kPlainRun) + L" (" + Text(TextId::ReportGodparent) + L")";
                    if (i + 1 < witnesses.size())
                        line += L", ";
                }
                EndLine(line);
            }
        }
        if (HasText(line)) {
            if (HasText(result))
                EndLine(result);
            result += head + L" " + line;
        }
    }
    EndEmptyLine(result);
    // The line end added above makes even an empty result non-empty, so the return tests for real
    // text; callers rely on an empty string to leave out their heading.
    return HasText(result) ? result : std::wstring();
}
