#include "model/checks/CDateCheck.h"

#include "model/checks/CheckTexts.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextFields.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace {

enum : int {
    TEXT_PERSON_PROBLEM = 906, // "Person %s: %s"
    TEXT_CHECK_STARTING = 936, // "Please wait. The process verification of dates is starting..."
    TEXT_PERSONS_NUMBER = 941, // "Persons Nr.:"
    TEXT_COUNT_OF = 943,       // "%8i from %i"
    TEXT_BIRTH_INVALID = 1612, // "Birth date is not correct"
    TEXT_DEATH_INVALID = 1614, // "Death date is not correct"
    TEXT_BIRTH_AFTER_DEATH = 1615,
    TEXT_LIFE_TOO_LONG = 1750,
    TEXT_BORN_BEFORE_PARENT = 1751,
    TEXT_BORN_AFTER_PARENT_DIED = 1752,
    TEXT_MARRIED_TOO_YOUNG = 1753,
    TEXT_MOTHER_AGE = 1754,
    TEXT_EVENT_BEFORE_BIRTH = 1755,
    TEXT_EVENT_BEFORE_DEATH = 1757,
    TEXT_EVENT_AFTER_DEATH = 1758,
    TEXT_FATHER_AGE = 1765,
    TEXT_BORN_AFTER_PARTNER_DIED = 1766,
    TEXT_DIED_BEFORE_PARTNER_BORN = 1767,
    TEXT_PARTNERS_TOO_FAR_APART = 1768,
};

// Events that take place after a death (burial and the like).
bool IsAfterDeathKind(int eventType) {
    return eventType == 7 || eventType == 12 || eventType == 21 || eventType == 22;
}

std::wstring EventTypeName(int eventType) {
    const CEventType* type = GetEventTypeByID(eventType);
    return type ? type->GetName() : std::wstring();
}

} // namespace

CDateCheck::CDateCheck(const FamilyRecords& records, bool indexAllEvents)
    : m_lookup(records, indexAllEvents) {}

const CDateCheck::Reading& CDateCheck::Read(const std::wstring& phrase) const {
    return m_readings.try_emplace(phrase, phrase).first->second;
}

void CDateCheck::TrimReadings() const {
    // A person's phrases are read again in the checks of its relatives, mostly close by in the
    // list; a pass over a large family keeps no more than this many.
    if (m_readings.size() >= 65536)
        m_readings.clear();
}

int CDateCheck::Compare(const std::wstring& first, const std::wstring& second) const {
    return CompareParsedPhrases(Read(first).phrase, Read(second).phrase);
}

std::optional<int> CDateCheck::Years(const std::wstring& first, const std::wstring& second) const {
    if (first.empty() || second.empty())
        return std::nullopt;
    return YearsBetweenParsed(Read(first).phrase, Read(second).phrase);
}

bool CDateCheck::Valid(const std::wstring& phrase) const {
    return Read(phrase).valid;
}

std::wstring CDateCheck::Phrase(int eventType, const CPerson* person) const {
    return person ? m_lookup.PersonPhrase(eventType, person->m_nID) : std::wstring();
}

void CDateCheck::ResetEventDates(CEventF* event) {
    event->date1_id = 0;
    event->date2_id = 0;
    // The phrase goes too: a save rebuilds the dates from the phrase.
    SetStringField(std::wstring(), &event->m_pszDateText);
    event->SetState(STATE_CHANGED);
}

std::wstring CDateCheck::VerifyDates(const DateControlOptions& options, int show, IWaitWindow* wait) {
    return PassOverPersons(m_lookup.Records().family, show, wait,
                           [&](CPerson* person) -> CLineText::Piece {
                               std::wstring text = VerifyPersonDates(person, options);
                               if (text.empty())
                                   return nullptr;
                               return std::make_shared<const std::wstring>(std::move(text));
                           })
        .Text();
}

CLineText CDateCheck::PassOverPersons(CFamily* family, int show, IWaitWindow* wait,
                                      const std::function<CLineText::Piece(CPerson*)>& personText) {
    // The persons' lines are shared, one line feed between two persons.
    static const CLineText::Piece lineFeed = std::make_shared<const std::wstring>(L"\n");
    CLineText result;
    IFamilyGroup::ObjectArray* persons = family ? family->m_Individuals.GetArray() : nullptr;
    int known = 0;
    if (persons)
        for (IFamilyObject* object : *persons)
            known += CFamilyLookup::IsKnown(static_cast<CPerson*>(object)) ? 1 : 0;
    std::wstring caption, countFormat;
    if (wait) {
        wait->SetRange(0, known);
        wait->SetMessage(LoadLocalizedString(TEXT_CHECK_STARTING));
        if (show)
            wait->CreateAndShow();
        caption = LoadLocalizedString(TEXT_PERSONS_NUMBER);
        countFormat = LoadLocalizedFormat(TEXT_COUNT_OF);
    }
    if (persons) {
        for (std::size_t i = 0; i < persons->size(); ++i) {
            auto* person = static_cast<CPerson*>((*persons)[i]);
            if (!CFamilyLookup::IsKnown(person))
                continue;
            if (wait) {
                wait->StepIt();
                if (IsProgressTextDue(static_cast<int>(i) + 1, known))
                    wait->SetDetailText(caption + L" " +
                                        FormatTwoNumbers(countFormat, static_cast<int>(i) + 1, known));
            }
            PumpWaitMessages();
            CLineText::Piece text = personText(person);
            if (text && !text->empty()) {
                if (!result.Empty())
                    result.Append(lineFeed);
                result.Append(std::move(text));
            }
        }
    }
    if (wait)
        wait->SetPosToMax();
    return result;
}

std::wstring CDateCheck::VerifyPersonDates(CPerson* person, const DateControlOptions& options) {
    if (!person)
        return std::wstring();
    TrimReadings();
    std::wstring result = VerifyBirthDates(person, options);
    if (person->m_bLiving == 0)
        AppendConflictText(result, VerifyDeathDates(person, options));
    return result;
}

std::wstring CDateCheck::VerifyBirthDates(CPerson* person, const DateControlOptions& options) {
    if (!person)
        return std::wstring();
    CEventF* birthEvent = m_lookup.FindPersonEvent(EVENT_TYPE_BIRTH, person->m_nID);
    const std::wstring birth = birthEvent ? birthEvent->GetDateText() : std::wstring();
    if (birth.empty())
        return std::wstring();
    const std::wstring name = Name(person);
    if (!Valid(birth))
        return FormatLocalized(TEXT_PERSON_PROBLEM, {name, LoadLocalizedString(TEXT_BIRTH_INVALID)});
    const int sex = DateCheckOptions::GenderIndex(person->m_nGender);
    std::wstring result;

    if (options.BirthDeath && person->m_bLiving == 0) {
        const std::wstring death = Phrase(EVENT_TYPE_DEATH, person);
        if (!death.empty()) {
            if (Compare(birth, death) == DATE_CMP_LATER)
                AppendConflictText(
                    result, FormatLocalized(TEXT_PERSON_PROBLEM,
                                            {name, FormatLocalized(TEXT_BIRTH_AFTER_DEATH, {birth, death})}));
            const auto span = Years(birth, death);
            if (span && *span > options.Living[sex])
                AppendConflictText(result, FormatLocalized(TEXT_LIFE_TOO_LONG,
                                                           {name, birth, death, *span, options.Living[sex]}));
        }
    }

    AppendConflictText(result, VerifyBirthAgainstParent(person, birth, 1));
    AppendConflictText(result, VerifyBirthAgainstParent(person, birth, 0));

    for (unsigned id : m_lookup.PartnersByDate(person, true)) {
        CPerson* partner = m_lookup.Person(static_cast<int>(id));
        if (!partner)
            continue;
        std::wstring text = VerifyBirthAgainstPartner(person, birth, partner, options);
        if (text.empty())
            text = VerifyMarriageAge(person, birth, EVENT_TYPE_MARRIAGE, partner, options);
        AppendConflictText(result, text);
    }

    for (unsigned id : m_lookup.KnownChildren(person))
        if (CPerson* child = m_lookup.Person(static_cast<int>(id)))
            AppendConflictText(result,
                               VerifyParentAgeAtBirth(person, birth, EVENT_TYPE_BIRTH, child, options));

    if (options.BirthEvent) {
        for (const CEventF* event : m_lookup.PersonAndPartnershipEvents(person)) {
            if (event->event_type_id == EVENT_TYPE_BIRTH || event->event_type_id == EVENT_TYPE_DEATH)
                continue;
            const std::wstring phrase = event->GetDateText();
            if (!phrase.empty() && Compare(birth, phrase) == DATE_CMP_LATER)
                AppendConflictText(
                    result, FormatLocalized(TEXT_EVENT_BEFORE_BIRTH,
                                            {name, EventTypeName(event->event_type_id), phrase, birth}));
        }
    }

    if (!result.empty() && options.ResetError)
        ResetEventDates(birthEvent);
    return result;
}

std::wstring CDateCheck::VerifyDeathDates(CPerson* person, const DateControlOptions& options) {
    if (!person)
        return std::wstring();
    CEventF* deathEvent = m_lookup.FindPersonEvent(EVENT_TYPE_DEATH, person->m_nID);
    const std::wstring death = deathEvent ? deathEvent->GetDateText() : std::wstring();
    if (death.empty())
        return std::wstring();
    const std::wstring name = Name(person);
    if (!Valid(death))
        return FormatLocalized(TEXT_PERSON_PROBLEM, {name, LoadLocalizedString(TEXT_DEATH_INVALID)});
    std::wstring result;
    if (options.DeathEvent) {
        for (const CEventF* event : m_lookup.PersonAndPartnershipEvents(person)) {
            const int type = event->event_type_id;
            if (type == EVENT_TYPE_BIRTH || type == EVENT_TYPE_DEATH)
                continue;
            const std::wstring phrase = event->GetDateText();
            if (phrase.empty())
                continue;
            const int order = Compare(death, phrase);
            if (IsAfterDeathKind(type) ? order == DATE_CMP_LATER : order == DATE_CMP_EARLIER)
                AppendConflictText(result, FormatLocalized(IsAfterDeathKind(type) ? TEXT_EVENT_BEFORE_DEATH
                                                                                  : TEXT_EVENT_AFTER_DEATH,
                                                           {name, EventTypeName(type), phrase, death}));
        }
    }
    if (!result.empty() && options.ResetError)
        ResetEventDates(deathEvent);
    return result;
}

std::wstring CDateCheck::BirthAgainstParentDates(CPerson* person, const std::wstring& birth, CPerson* parent,
                                                 int side) {
    std::wstring result;
    if (!person || !parent || birth.empty())
        return result;
    const std::wstring parentBirth = Phrase(EVENT_TYPE_BIRTH, parent);
    if (!parentBirth.empty() && Valid(parentBirth) && Compare(birth, parentBirth) == DATE_CMP_EARLIER)
        AppendConflictText(result, FormatLocalized(TEXT_BORN_BEFORE_PARENT,
                                                   {Name(person), birth, Name(parent), parentBirth}));
    if (parent->m_bLiving == 0) {
        const std::wstring parentDeath = Phrase(EVENT_TYPE_DEATH, parent);
        if (!parentDeath.empty() && Valid(parentDeath)) {
            bool late = false;
            if (side == 1) {
                // A child may be born up to a year after its father's death.
                const auto years = Years(parentDeath, birth);
                late = years && *years > 0;
            } else {
                late = Compare(birth, parentDeath) == DATE_CMP_LATER;
            }
            if (late)
                AppendConflictText(result, FormatLocalized(TEXT_BORN_AFTER_PARENT_DIED,
                                                           {Name(person), birth, Name(parent), parentDeath}));
        }
    }
    return result;
}

std::wstring CDateCheck::VerifyBirthAgainstParent(CPerson* person, const std::wstring& birth, int side) {
    CFamily* family = m_lookup.Records().family;
    if (!person || !family)
        return std::wstring();
    CPerson* parent = m_lookup.Person(family->m_Relationships.GetParent(person, side, &family->m_Attributes));
    return BirthAgainstParentDates(person, birth, parent, side);
}

std::wstring CDateCheck::VerifyBirthAgainstPartner(CPerson* person, const std::wstring& birth,
                                                   CPerson* partner, const DateControlOptions& options) {
    if (!person || !partner)
        return std::wstring();
    std::wstring result;
    if (partner->m_bLiving == 0) {
        const std::wstring partnerDeath = Phrase(EVENT_TYPE_DEATH, partner);
        if (!partnerDeath.empty() && Valid(partnerDeath)) {
            const auto years = Years(partnerDeath, birth);
            if (years && *years > 0)
                AppendConflictText(result,
                                   FormatLocalized(TEXT_BORN_AFTER_PARTNER_DIED,
                                                   {Name(person), birth, Name(partner), partnerDeath}));
        }
    }
    const std::wstring partnerBirth = Phrase(EVENT_TYPE_BIRTH, partner);
    if (!partnerBirth.empty()) {
        if (person->m_bLiving == 0) {
            const std::wstring death = Phrase(EVENT_TYPE_DEATH, person);
            if (!death.empty() && Valid(death)) {
                const auto years = Years(death, partnerBirth);
                if (years && *years > 0)
                    AppendConflictText(result,
                                       FormatLocalized(TEXT_DIED_BEFORE_PARTNER_BORN,
                                                       {Name(person), death, Name(partner), partnerBirth}));
            }
        }
        if (Valid(partnerBirth)) {
            const int limit =
                std::max(options.Living[DateCheckOptions::MAN], options.Living[DateCheckOptions::WOMAN]);
            const auto years = Years(partnerBirth, birth);
            // Only the later-born partner is reported; the other's own check covers the other order.
            if (years && *years >= limit && *years > 0)
                AppendConflictText(result, FormatLocalized(TEXT_PARTNERS_TOO_FAR_APART,
                                                           {Name(person), birth, *years, Name(partner),
                                                            partnerBirth, limit}));
        }
    }
    return result;
}

std::wstring CDateCheck::VerifyMarriageAge(CPerson* person, const std::wstring& birth, int eventType,
                                           CPerson* partner, const DateControlOptions& options) {
    if (!person || !partner)
        return std::wstring();
    const CRelationship* partnership = m_lookup.PartnershipOf(person, partner);
    const CEventF* event =
        partnership ? m_lookup.FindEvent(eventType, OBJECT_RELATIONSHIP, partnership->m_nID) : nullptr;
    if (!event || event->GetDateText().empty())
        return std::wstring();
    const auto age = Years(birth, event->GetDateText());
    const int limit = options.Marriage[DateCheckOptions::GenderIndex(person->m_nGender)];
    if (!age || *age >= limit)
        return std::wstring();
    return FormatLocalized(TEXT_MARRIED_TOO_YOUNG, {Name(person), Name(partner), *age, limit});
}

std::wstring CDateCheck::VerifyParentAgeAtBirth(CPerson* parent, const std::wstring& birth, int eventType,
                                                CPerson* child, const DateControlOptions& options) {
    if (!parent || !child)
        return std::wstring();
    const CEventF* event = m_lookup.FindPersonEvent(eventType, child->m_nID);
    if (!event || event->GetDateText().empty())
        return std::wstring();
    const auto age = Years(birth, event->GetDateText());
    if (!age)
        return std::wstring();
    const int sex = DateCheckOptions::GenderIndex(parent->m_nGender);
    const int minimum = options.ChildMin[sex];
    const int maximum = options.ChildMax[sex];
    // Most parents are of a fitting age: the line is made only for those that are not.
    if (*age >= minimum && *age <= maximum)
        return std::wstring();
    const std::wstring text =
        sex == DateCheckOptions::MAN
            ? FormatLocalized(TEXT_FATHER_AGE, {Name(parent), *age, Name(child), minimum, maximum})
            : FormatLocalized(TEXT_MOTHER_AGE, {Name(parent), Name(child), *age, minimum, maximum});
    std::wstring result;
    if (*age < minimum)
        AppendConflictText(result, text);
    if (*age > maximum)
        AppendConflictText(result, text);
    return result;
}

void CDateCheck::GetDateConflictingChildren(int parentID, IDArray& ids) {
    CFamily* family = m_lookup.Records().family;
    CPerson* parent = m_lookup.Person(parentID);
    if (!family || !parent)
        return;
    const std::wstring parentBirth = Phrase(EVENT_TYPE_BIRTH, parent);
    if (parentBirth.empty())
        return;
    const DateCheckOptions& options = GetDateCheckOptions();
    const int side = parent->m_nPartnerSide == PARTNER_SIDE_FROM ? 1 : 0;
    std::unordered_set<unsigned> listed(ids.begin(), ids.end());
    for (IFamilyObject* object : *family->m_Individuals.GetArray()) {
        auto* candidate = static_cast<CPerson*>(object);
        if (candidate == parent || !CFamilyLookup::IsKnown(candidate))
            continue;
        const auto id = static_cast<unsigned>(candidate->m_nID);
        if (listed.count(id))
            continue;
        TrimReadings();
        const std::wstring birth = Phrase(EVENT_TYPE_BIRTH, candidate);
        const bool conflicts =
            (!birth.empty() && Valid(birth) &&
             !BirthAgainstParentDates(candidate, birth, parent, side).empty()) ||
            !VerifyParentAgeAtBirth(parent, parentBirth, EVENT_TYPE_BIRTH, candidate, options).empty();
        if (conflicts) {
            ids.push_back(id);
            listed.insert(id);
        }
    }
}

void CDateCheck::GetUnsuitablePartners(CPerson* person, IDArray& ids, int minYears, int yearsAfterDeath,
                                       int maxYears, int direction) {
    CFamily* family = m_lookup.Records().family;
    if (!person || !family)
        return;
    const int birthType = FindEventTypeByTag(L"BIRT", OBJECT_PERSON);
    const int deathType = FindEventTypeByTag(L"DEAT", OBJECT_PERSON);
    const std::wstring birth = Phrase(birthType, person);
    if (birth.empty())
        return;
    std::unordered_set<unsigned> listed(ids.begin(), ids.end());
    for (IFamilyObject* object : *family->m_Individuals.GetArray()) {
        auto* candidate = static_cast<CPerson*>(object);
        if (candidate == person || !CFamilyLookup::IsKnown(candidate))
            continue;
        const auto id = static_cast<unsigned>(candidate->m_nID);
        if (listed.count(id))
            continue;
        TrimReadings();
        bool unsuitable = false;
        if (const CEventF* death = m_lookup.FindPersonEvent(deathType, candidate->m_nID)) {
            const std::wstring deathPhrase = death->GetDateText();
            if (!deathPhrase.empty()) {
                if (Compare(birth, deathPhrase) != DATE_CMP_EARLIER) {
                    unsuitable = true;
                } else if (const auto years = Years(birth, deathPhrase)) {
                    const int y = std::abs(*years);
                    unsuitable = y >= 2 * maxYears || y < minYears;
                }
            }
        } else {
            const CEventF* candidateBirth = m_lookup.FindPersonEvent(birthType, candidate->m_nID);
            if (!candidateBirth)
                continue; // nothing known of the candidate's life
            const std::wstring birthPhrase = candidateBirth->GetDateText();
            if (!birthPhrase.empty()) {
                if (const auto years = Years(birthPhrase, birth)) {
                    const int g = *years; // positive when the candidate is older
                    if (direction == 0)
                        unsuitable = g <= 0;
                    else if (direction == 1)
                        unsuitable = g >= 0;
                    unsuitable = unsuitable || std::abs(g) > maxYears || std::abs(g) < minYears;
                }
            }
        }
        if (unsuitable) {
            ids.push_back(id);
            listed.insert(id);
        } else {
            AddUnsuitableAfterDeath(person, candidate, ids, yearsAfterDeath, maxYears);
            if (!ids.empty() && ids.back() == id)
                listed.insert(id);
        }
    }
}

void CDateCheck::AddUnsuitableAfterDeath(CPerson* person, CPerson* candidate, IDArray& ids,
                                         int yearsAfterDeath, int maxYears) {
    if (!person || !candidate || person->m_bLiving != 0 || candidate->m_bLiving == 0)
        return;
    const std::wstring death = Phrase(FindEventTypeByTag(L"DEAT", OBJECT_PERSON), person);
    const std::wstring birth = Phrase(FindEventTypeByTag(L"BIRT", OBJECT_PERSON), candidate);
    if (death.empty() || birth.empty())
        return;
    const auto years = Years(death, birth);
    if (years && std::abs(*years) <= maxYears && (*years <= 0 || *years >= yearsAfterDeath))
        ids.push_back(static_cast<unsigned>(candidate->m_nID));
}
