/*
 * Builds the display texts of persons and couples: names, hover texts and the rows of a couple's
 * event list. Apart from the display name, the builders read the current family; the couple texts
 * are left out without one, while a person's text shrinks to what the person object itself
 * supplies. Hover texts are one string, the body first and the heading behind a separator, which
 * SplitHoverText takes apart again. Both couple builders go through FindCouple first, so the
 * helpers behind it can take references without checking for null.
 */
#include "session/family/PersonTexts.h"

#include "model/attachments/CMedia.h"
#include "model/attachments/MediaKinds.h"
#include "model/checks/CPersonSelection.h"
#include "model/checks/CheckTexts.h"
#include "model/dates/CDate.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "model/family/CurrentFamily.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextHelpers.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"

namespace {

constexpr int kPersonNumberFormat = TextId::PersonNumberFormat; // "Person %i"
constexpr int kBirthFormat = TextId::BirthFormat;
constexpr int kDeathFormat = TextId::DeathFormat;
constexpr int kGivenNamesFormat = TextId::GivenNamesFormat;
constexpr int kSurnameFormat = TextId::SurnameFormat;
constexpr int kGenderFormat = TextId::GenderFormat;
constexpr int kPersonInfoHeading = TextId::PersonInfoHeading; // "Person information"
constexpr int kEventFormat = TextId::EventFormat;             // event, date and place of a couple's event
constexpr int kHusbandFormat = TextId::HusbandFormat;
constexpr int kWifeFormat = TextId::WifeFormat;
constexpr int kUnionFormat = TextId::UnionFormat;

// Joins body and heading of a hover text. SplitHoverText skips it with a fixed length of 2, so a
// separator of another length needs a change there too.
const wchar_t* const kHoverSeparator = L"##";

// Every occurrence of what replaced by with, in one pass from the left.
void ReplaceAll(std::wstring& text, const std::wstring& what, const std::wstring& with) {
    // The search goes on behind the inserted text, so a replacement is not examined again and the
    // loop ends even when with contains what.
    for (std::size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The option can only add detail: with m_nInfo at 1 a caller's false becomes true, but a caller's
// true stays whatever the option says. Without options the caller's flag decides alone.
bool IsDetailed(bool detailed) {
    const CTriboraOptions* options = GetCurrentOptions();
    return detailed || (options && options->m_nInfo == 1);
}

// The text of the event's two dates; with the first date's time when it has one.
std::wstring DatePairWithTime(CFamily& family, const CEventF& event) {
    const CDate* first = family.GetDateByID(event.date1_id);
    std::wstring text = FormatDatePair(first, family.GetDateByID(event.date2_id));
    // The time follows the whole pair, behind the second date if there is one, although it belongs
    // to the first.
    if (!text.empty() && first && !first->IsTimeEmpty())
        text += L" " + first->GetTimeText();
    return text;
}

// The line of a person's birth or death: only when the event has a first date.
void AppendLifeEvent(std::wstring& text, CFamily& family, const CPerson& person, int eventType, int format) {
    const CEventF* event = family.GetPersonEvent(eventType, person.m_nID);
    if (!event || !family.GetDateByID(event->date1_id))
        return;
    text += FormatLocalized(format, {DatePairWithTime(family, *event)});
}

// The partnership of a couple and both actual names, or nothing when any is missing.
struct Couple {
    CRelationship* partnership = nullptr;
    CPersonNames* firstName = nullptr;
    CPersonNames* secondName = nullptr;
};

// False means that couple may be partly filled and must not be used; true guarantees that all
// three pointers are set, which the callers rely on when they dereference them.
bool FindCouple(CFamily* family, CPerson* first, CPerson* second, Couple& couple) {
    if (!family || !first || !second)
        return false;
    couple.partnership = family->m_Relationships.GetPartnershipOfPersons(first, second);
    couple.firstName = first->GetActualName();
    couple.secondName = second->GetActualName();
    return couple.partnership && couple.firstName && couple.secondName;
}

// "Husband: ..." for the from side, "Wife: ..." otherwise, with the plain names.
std::wstring PartnerLine(const CPerson& person, const CPersonNames& name) {
    // The label follows the side stored in the person, not the order in which the caller passed
    // the couple.
    return FormatLocalized(person.m_nPartnerSide == PARTNER_SIDE_FROM ? kHusbandFormat : kWifeFormat,
                           {name.GetGivenNames(), name.GetSurname()});
}

// The text of the partnership's attribute (the kind of union); empty without one.
std::wstring UnionKind(CFamily& family, const CRelationship& partnership) {
    // An attribute number of 0 stands for no attribute and is not looked up.
    const CAttribute* attribute =
        partnership.m_nAttribute ? family.m_Attributes.GetByID(partnership.m_nAttribute, true) : nullptr;
    return attribute ? family.m_Attributes.GetAttributeText(attribute) : std::wstring();
}

CEvents::EventArray CoupleEvents(CFamily& family, const CRelationship& partnership) {
    CEvents::EventArray events;
    family.m_Events.CollectEventsOfObject(OBJECT_RELATIONSHIP, partnership.m_nID, events);
    return events;
}

} // namespace

// A null person gives an empty text. Given names, surname and alias are joined so that no stray
// blank or bracket appears when one is empty: "Anna", "Berg" and the alias "Nan" give "Anna Berg
// [Nan]", the alias alone "[Nan]". With twoLines a line feed parts given names and surname.
std::wstring GetPersonDisplayName(const CPerson* person, bool withNameParts, bool twoLines) {
    if (!person)
        return std::wstring();
    // Finding the actual name changes nothing.
    const CPersonNames* name = const_cast<CPerson*>(person)->GetActualName();
    // The number stands in only when there is no name record; a record whose three texts are empty
    // gives an empty result below.
    if (!name)
        return TrimWhiteSpace(FormatLocalized(kPersonNumberFormat, {person->m_nNumber}));
    const std::wstring first = withNameParts ? name->GetGivenNamesPart() : name->GetGivenNames();
    const std::wstring second = withNameParts ? name->GetSurnamePart() : name->GetSurname();
    const std::wstring alias = name->GetAlias();
    if (first.empty() && second.empty() && alias.empty())
        return std::wstring();
    std::wstring text;
    if (!first.empty() && !second.empty())
        text = first + (twoLines ? L"\n" : L" ") + second;
    else
        text = first.empty() ? second : first;
    if (!alias.empty())
        text += (text.empty() ? L"[" : L" [") + alias + L"]";
    return TrimWhiteSpace(text);
}

// The two outputs are independent and either may be null. A null person leaves both untouched, and
// a person without an actual name leaves text untouched, though the link may already be set by
// then.
void GetPersonInfoText(const CPerson* person, std::wstring* text, std::wstring* pictureLink, bool detailed) {
    if (!person)
        return;
    detailed = IsDetailed(detailed);
    CFamily* family = GetCurrentFamily();
    // Without detail the caller's link keeps its old value; with detail it is overwritten, and
    // emptied when there is no picture or no family.
    if (pictureLink && detailed) {
        const CMedia* picture =
            family ? family->m_Multimedia.GetPersonActualMedia(person->m_nID, MEDIA_KIND_PICTURE) : nullptr;
        *pictureLink = picture ? picture->GetLink() : std::wstring();
    }
    const CPersonNames* name = person->GetActualName();
    if (!text || !name)
        return;
    std::wstring info = FormatLocalized(kGivenNamesFormat, {name->GetGivenNamesPart()}) +
                        FormatLocalized(kSurnameFormat, {name->GetSurnamePart()});
    if (detailed) {
        info += L"      (" + person->GetSosaText() + L")\n";
        info += FormatLocalized(kGenderFormat, {GetGenderText(person->m_nGender)});
    }
    if (family) {
        AppendLifeEvent(info, *family, *person, EVENT_TYPE_BIRTH, kBirthFormat);
        AppendLifeEvent(info, *family, *person, EVENT_TYPE_DEATH, kDeathFormat);
    }
    if (detailed && family) {
        CFamily::IDArray partners;
        family->GetPartnersByDate(person, partners, 0);
        // Marriages are listed from two partners on; with a single partner this block adds
        // nothing.
        if (partners.size() >= 2) {
            for (unsigned id : partners) {
                CPerson* partner = family->GetPersonByID(static_cast<int>(id));
                info += FormatText(
                    L"\n%s %s", {LoadLocalizedString(TextId::MarriageWith), GetPersonDisplayName(partner)});
                const CEventF* marriage =
                    family->GetPartnershipEvent(EVENT_TYPE_MARRIAGE, person->m_nID, static_cast<int>(id));
                const std::wstring date = marriage ? marriage->GetDateText() : std::wstring();
                const std::wstring place = marriage ? marriage->GetPlaceText() : std::wstring();
                // The partner's line stays, but without an empty pair of brackets.
                if (date.empty() && place.empty())
                    continue;
                info += L"( ";
                if (!date.empty())
                    info += LoadLocalizedString(TextId::PlaceAt) + L" " + date;
                // The blank is needed only behind a date, since the opening bracket brings its
                // own.
                if (!place.empty())
                    info += (date.empty() ? L"" : L" ") + LoadLocalizedString(TextId::PlaceIn) + L" " + place;
                info += L")";
            }
        }
        const std::wstring address =
            CPersonSelection::ContactAddressText(&family->m_Events, &family->m_Addresses, person);
        if (!address.empty())
            info += L"\n" + LoadLocalizedString(TextId::Address) + L":      " + address;
    }
    // Both passes are needed: in "\r\n\r\n" a carriage return stands between the line feeds, so
    // the search for "\n\n" does not find it.
    ReplaceAll(info, L"\r\n\r\n", L"\r\n");
    ReplaceAll(info, L"\n\n", L"\n");
    // One closing line feed is dropped, so that the body does not end in an empty line before the
    // separator.
    if (!info.empty() && info.back() == L'\n')
        info.pop_back();
    *text = info + kHoverSeparator + LoadLocalizedString(kPersonInfoHeading);
}

std::wstring GetCoupleInfoText(CPerson* first, CPerson* second) {
    CFamily* family = GetCurrentFamily();
    Couple couple;
    if (!FindCouple(family, first, second, couple))
        return std::wstring();
    const std::wstring heading = PartnerLine(*first, *couple.firstName) + L"\r\n" +
                                 PartnerLine(*second, *couple.secondName) + L"\r\n" +
                                 FormatLocalized(kUnionFormat, {UnionKind(*family, *couple.partnership)});
    std::wstring details;
    for (const CEventF* event : CoupleEvents(*family, *couple.partnership)) {
        const std::wstring date = event->GetDateText();
        // The break goes in front of each event but the first, so the body has none at its end.
        if (!details.empty())
            details += L"\r\n";
        details +=
            FormatLocalized(kEventFormat, {family->m_Events.GetTypeName(event->event_type_id),
                                           date.empty() ? LoadLocalizedString(TextId::UnknownGender) : date,
                                           event->GetPlaceText()});
    }
    if (details.empty())
        details = LoadLocalizedString(TextId::EventNone);
    // Here the names and the kind of union form the heading, and the events the body.
    return details + kHoverSeparator + heading;
}

// Appends to rows without clearing them, and adds nothing when the couple is incomplete. Three
// leading texts (both partners and the union) are followed by three per event: type, date and
// place. Two events thus give 3 + 2 * 3 = 9 texts, which suits a list of three columns whose first
// three texts are message lines.
void GetCoupleEventRows(CPerson* first, CPerson* second, std::vector<std::wstring>& rows) {
    CFamily* family = GetCurrentFamily();
    Couple couple;
    if (!FindCouple(family, first, second, couple))
        return;
    rows.push_back(PartnerLine(*first, *couple.firstName));
    rows.push_back(PartnerLine(*second, *couple.secondName));
    const std::wstring kind = UnionKind(*family, *couple.partnership);
    // An empty kind takes a text of its own instead of the format with nothing filled in; the row
    // itself must stay, or the later texts would move up one column.
    rows.push_back(kind.empty() ? LoadLocalizedString(TextId::KindOfUnion)
                                : FormatLocalized(kUnionFormat, {kind}));
    for (const CEventF* event : CoupleEvents(*family, *couple.partnership)) {
        rows.push_back(family->m_Events.GetTypeName(event->event_type_id));
        std::wstring date = event->GetDateText();
        if (date.empty()) {
            // The placeholder gets no time: the first date is looked at only when the event has a
            // date text.
            date = LoadLocalizedString(TextId::UnknownGender);
        } else if (const CDate* firstDate = family->GetDateByID(event->date1_id);
                   firstDate && !firstDate->IsTimeEmpty()) {
            date += L" " + firstDate->GetTimeText();
        }
        rows.push_back(date);
        // Pushed even when empty, because each event must fill its three columns.
        rows.push_back(event->GetPlaceText());
    }
}

// The part behind the separator comes first in the result, the part before it second: "abc##Title"
// has the separator at 3 and gives "Title" and "abc". A text without a separator is all body, with
// an empty heading.
HoverText SplitHoverText(const std::wstring& text) {
    const std::size_t at = text.find(kHoverSeparator);
    if (at == std::wstring::npos)
        return {std::wstring(), text};
    return {text.substr(at + 2), text.substr(0, at)};
}
