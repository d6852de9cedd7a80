/*
 * Gathers the family's figures in one walk over its persons, then derives the rest from what the
 * walk left behind. The birth event found for a person serves both the partner and child figures
 * and the age figures. For the couples that hold a record the walk keeps ids; their names and life
 * dates, like the average number of children, follow once it is over. Today's date is read once
 * and shared through a member, so open lifetimes in one walk end on the same day.
 */
#include "model/statistics/CFamilyStatistics.h"

#include "model/attachments/CWitnesses.h"
#include "model/checks/CheckTexts.h"
#include "model/dates/CDates.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "model/settings/DateCheckOptions.h"
#include "resources/texts/TextIds.h"

#include <algorithm>
#include <optional>

namespace {

enum : int { TEXT_PERSON_NUMBER = TextId::PersonNumberFormat }; // "Person %i"

std::wstring Trimmed(const std::wstring& text) {
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

} // namespace

CFamilyStatistics::CFamilyStatistics(const FamilyRecords& records) : m_lookup(records) {}

int CFamilyStatistics::GetAgeBand(int age) {
    // The formula below would give ages up to 20 a negative band, as (15 - 30) / 10 is -1.
    if (age < 40)
        return 0;
    // For 47 this is 17 / 10 = 1; for 104 it is 7, cut to 6.
    return std::min((age - 30) / 10, 6);
}

std::wstring CFamilyStatistics::GetPersonDisplayName(const CPerson* person) {
    if (!person)
        return std::wstring();
    const CPersonNames* name = person->GetActualName();
    if (!name)
        return FormatLocalized(TEXT_PERSON_NUMBER, {person->GetVisibleNumber()});
    std::wstring text = name->GetGivenNamesPart() + L" " + name->GetSurnamePart();
    if (!name->GetAlias().empty())
        text += L" [" + name->GetAlias() + L"]";
    // With no given name the joining space would stand at the front, and with neither surname nor
    // alias at the end.
    return Trimmed(text);
}

void CFamilyStatistics::FillFamilyInformation(FamilyInformation& info, CPerson* reference) {
    const FamilyRecords& records = m_lookup.Records();
    if (records.family) {
        // The reference person's descendants once, instead of a walk for every person, and only
        // when a relative outside the Sosa numbering asks for them.
        std::optional<std::unordered_set<int>> descendants;
        const auto isDescendant = [&](const CPerson* person) {
            if (!descendants)
                descendants = m_lookup.Descendants(reference);
            return descendants->count(person->m_nID) != 0;
        };
        m_strToday = TodayDateText();
        for (IFamilyObject* object : *records.family->m_Individuals.GetArray()) {
            auto* person = static_cast<CPerson*>(object);
            if (!CFamilyLookup::IsKnown(person))
                continue;
            ++info.m_nPersons;
            if (person->m_nGender == GENDER_MALE)
                ++info.m_nMen;
            else if (person->m_nGender == GENDER_FEMALE)
                ++info.m_nWomen;
            else
                ++info.m_nUnknownGender;
            if (person->m_nSosaNumber == SOSA_IN_LAW)
                ++info.m_nNotNumbered;
            else
                ++info.m_nNumbered;
            // Number 1 is the root person of the Sosa numbering; the ancestors start at 2.
            if (person->m_nSosaNumber > 1)
                ++info.m_nAncestors;
            // A relative must descend from the reference person, who is not taken as a descendant
            // of itself. The descendant test stands last because it may start the walk. A person
            // of unknown gender still creates the entry of its generation, with zero counts.
            if (person->m_nSosaNumber >= 0 ||
                (person->m_nSosaNumber == SOSA_RELATIVE && person != reference && isDescendant(person)))
                info.m_mapGenerations[person->m_nGeneration].CountGender(person->m_nGender);
            const CEventF* birth = m_lookup.FindPersonEvent(EVENT_TYPE_BIRTH, person->m_nID);
            FillMarriageInformations(info, person, birth);
            FillAgesInformations(info, person, birth);
        }
        // Left filled, it would give a later direct call for a person's age an outdated day.
        m_strToday.clear();
    }
    // Whole-number division: 7 children over 3 couples give 2. When couples are met from both
    // partners, both numbers double and the quotient stays the same.
    if (info.m_nCouplesWithChildren > 0)
        info.m_nAverageChildren = info.m_nTotalChildren / info.m_nCouplesWithChildren;
    if (info.m_nMaxChildren > 0) {
        info.m_strMaxChildrenPerson = GetPersonDisplayName(m_lookup.Person(info.m_nMaxChildrenPersonId));
        info.m_strMaxChildrenPartner = GetPersonDisplayName(m_lookup.Person(info.m_nMaxChildrenPartnerId));
    }
    if (info.m_nOldestPairPersonId && info.m_nOldestPairPartnerId) {
        CPerson* person = m_lookup.Person(info.m_nOldestPairPersonId);
        CPerson* partner = m_lookup.Person(info.m_nOldestPairPartnerId);
        info.m_strOldestPairPerson = GetPersonDisplayName(person);
        info.m_strOldestPairPartner = GetPersonDisplayName(partner);
        info.m_nOldestPairPersonGeneration = person ? person->m_nGeneration : 0;
        info.m_nOldestPairPartnerGeneration = partner ? partner->m_nGeneration : 0;
        const auto life = [this](const CPerson* who, bool brackets) {
            const std::wstring birth = who ? m_lookup.PersonPhrase(EVENT_TYPE_BIRTH, who->m_nID) : L"";
            const std::wstring death = who ? m_lookup.PersonPhrase(EVENT_TYPE_DEATH, who->m_nID) : L"";
            if (birth.empty() && death.empty())
                return std::wstring(L"(*? \u2020?)");
            std::wstring text;
            if (!birth.empty())
                text = L"*" + birth;
            if (!death.empty())
                text += (text.empty() ? L"\u2020" : L" \u2020") + death;
            return brackets ? L"(" + text + L")" : text;
        };
        info.m_strOldestPairPersonLife = life(person, true);
        info.m_strOldestPairPartnerLife = life(partner, false);
    }
    if (records.witnesses)
        records.witnesses->GetNumberWitnesses(info.m_nWitnesses, info.m_nWitnessesOther);
    if (records.dates)
        info.m_strEarliestDate = records.dates->GetEarliestDateText();
}

void CFamilyStatistics::FillMarriageInformations(FamilyInformation& info, CPerson* person,
                                                 const CEventF* birth) {
    if (!person)
        return;
    const auto partners = m_lookup.PartnersByDate(person, true);
    // Ids that lead to no person count here too, though the loop below skips them; five partners
    // go under key 3.
    info.m_mapPartners[std::min<int>(static_cast<int>(partners.size()), 3)].CountGender(person->m_nGender);
    const std::wstring personBirth = birth ? birth->GetDateText() : std::wstring();
    // Every partnership counts; only the key of the partner count stops at three.
    for (unsigned partnerID : partners) {
        CPerson* partner = m_lookup.Person(static_cast<int>(partnerID));
        if (!partner)
            continue;
        const int children = static_cast<int>(m_lookup.ChildrenOfCouple(person, partner).size());
        if (children > 0) {
            info.m_nTotalChildren += children;
            ++info.m_nCouplesWithChildren;
            // A tie does not replace the holder, so the couple met first stays.
            if (children > info.m_nMaxChildren) {
                info.m_nMaxChildren = children;
                info.m_nMaxChildrenPersonId = person->m_nID;
                info.m_nMaxChildrenPartnerId = partner->m_nID;
            }
        }
        const std::wstring partnerBirth = m_lookup.PersonPhrase(EVENT_TYPE_BIRTH, partner->m_nID);
        std::wstring couple;
        // The couple is dated by the earlier of the two births: 1850 and 1845 give 1845. Births
        // that are equal or cannot be ordered fall to the partner's date, and a single known birth
        // stands for both.
        if (!personBirth.empty() && !partnerBirth.empty())
            couple = CompareDatePhrases(personBirth, partnerBirth) == DATE_CMP_EARLIER ? personBirth
                                                                                       : partnerBirth;
        else
            couple = personBirth.empty() ? partnerBirth : personBirth;
        if (couple.empty())
            continue;
        // A birth that cannot be ordered against the oldest so far (a month or day on one side
        // only) never takes its place: otherwise the last such couple would win.
        const int order = info.m_strOldestPairBirth.empty()
                              ? DATE_CMP_LATER
                              : CompareDatePhrases(info.m_strOldestPairBirth, couple);
        // LATER means that the oldest birth so far lies after this couple's: 1848 gives way to
        // 1845, while an equal date keeps the couple found first. The first dated couple gets
        // LATER without a comparison.
        if (order == DATE_CMP_LATER) {
            info.m_strOldestPairBirth = couple;
            info.m_nOldestPairPersonId = person->m_nID;
            info.m_nOldestPairPartnerId = partner->m_nID;
        }
    }
}

// A person ends in one of three ways: with an age in a band, counted as dead without an age, or
// left out. The last two also mark the dates as incomplete.
void CFamilyStatistics::FillAgesInformations(FamilyInformation& info, CPerson* person, const CEventF* birth) {
    if (!person)
        return;
    const std::wstring b = birth ? birth->GetDateText() : std::wstring();
    const std::wstring d =
        person->m_bLiving == 0 ? m_lookup.PersonPhrase(EVENT_TYPE_DEATH, person->m_nID) : std::wstring();
    // The age runs to the death date, or to today when there is none; outside a pass the member is
    // empty and today is read afresh.
    const std::wstring end = !d.empty() ? d : !m_strToday.empty() ? m_strToday : TodayDateText();
    const int limit = GetDateCheckOptions().GetMaxLivingAge(person->m_nGender);
    // An age that cannot be computed (unparsable or not comparable dates) stays out.
    const std::optional<int> age = b.empty() ? std::optional<int>(limit) : YearsBetweenPhrases(b, end);

    if (b.empty() && d.empty()) {
        info.m_bIncompleteDates = 1;
        return;
    }
    // Just one of the two dates is known. Someone marked living but older than the limit counts as
    // dead: at a limit of 100 a birth 120 years ago does, while exactly 100 goes on as living.
    // Nobody without a birth date gets past this block, so the bands and sums below hold only ages
    // reckoned from a birth.
    if (b.empty() != d.empty()) {
        if (person->m_bLiving == 0 || (age && *age > limit)) {
            ++info.m_nDied;
            info.m_bIncompleteDates = 1;
            return;
        }
    }
    // Left here are a dead person whose two dates give no age and a living one whose birth gives
    // none against today; neither enters the counts of living and dead.
    if (!age) {
        info.m_bIncompleteDates = 1;
        return;
    }
    const int a = *age;
    const int band = GetAgeBand(a);
    if (person->m_bLiving != 0) {
        info.m_mapAgesLiving[band].CountGender(person->m_nGender);
        ++info.m_nLiving;
    } else {
        info.m_mapAgesDied[band].CountGender(person->m_nGender);
        ++info.m_nDied;
    }
    if (person->m_nGender == GENDER_MALE) {
        // The maximum starts at 0 and must be exceeded, so an age of 0 sets no record and a tie
        // keeps the man found first. Living men compete too, with an empty death text.
        if (a > info.m_nOldestManAge) {
            info.m_nOldestManId = person->m_nID;
            info.m_nOldestManAge = a;
            info.m_strOldestManBirth = b;
            info.m_strOldestManDeath = d;
        }
        info.m_nAgeSumMen += a;
        info.m_nAgeSum += a;
        ++info.m_nAgedMen;
        ++info.m_nAgedPersons;
    } else if (person->m_nGender == GENDER_FEMALE) {
        if (a > info.m_nOldestWomanAge) {
            info.m_nOldestWomanId = person->m_nID;
            info.m_nOldestWomanAge = a;
            info.m_strOldestWomanBirth = b;
            info.m_strOldestWomanDeath = d;
        }
        info.m_nAgeSumWomen += a;
        info.m_nAgeSum += a;
        ++info.m_nAgedWomen;
        ++info.m_nAgedPersons;
    } else {
        ++info.m_nAgedPersons;
    }
}
