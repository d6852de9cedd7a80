/*
 * Compares the birth, death, marriage and other event dates of a family's persons and writes text
 * lines for the contradictions. Phrases are taken from the events as views, parsed through a cache
 * by Read, and judged by Compare and Years; the Append methods add findings to one output string,
 * whose unchanged length means that nothing was found. PassOverPersons runs a check over the known
 * persons with progress, and two more methods use the same comparisons to collect ids of persons
 * unfit as child or partner. TrimReadings may run only between persons, since references into the
 * caches are held during a check.
 */
#include "model/checks/CDateCheck.h"

#include "model/checks/CheckTexts.h"
#include "model/dates/CDates.h"
#include "model/dates/DateChecks.h"
#include "model/dates/IDateContext.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextFields.h"
#include "platform/text/TextHelpers.h"
#include "resources/texts/TextIds.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>

namespace {

// The values are resource ids. Those used as formats are filled by AppendLine, so a changed text
// must still fit the arguments its call passes, in number, kind and order.
enum : int {
    TEXT_PERSON_PROBLEM = TextId::DateCheckPersonProblem, // "Person %s: %s"
    TEXT_CHECK_STARTING =
        TextId::DateCheckStarting, // "Please wait. The process verification of dates is starting..."
    TEXT_PERSONS_NUMBER = TextId::DateCheckPersonLabel, // "Persons Nr.:"
    TEXT_COUNT_OF = TextId::DateCheckCountFormat,       // "%8i from %i"
    // The problems that follow a name and a colon in a line of the check.
    TEXT_BIRTH_INVALID = TextId::CheckBirthNotCorrect,
    TEXT_DEATH_INVALID = TextId::CheckDeathNotCorrect,
    TEXT_BIRTH_AFTER_DEATH = TextId::CheckBirthAfterDeath,
    TEXT_LIFE_TOO_LONG = TextId::LifeTooLong,
    TEXT_BORN_BEFORE_PARENT = TextId::BornBeforeParent,
    TEXT_BORN_AFTER_PARENT_DIED = TextId::BornAfterParentDied,
    TEXT_MARRIED_TOO_YOUNG = TextId::MarriedTooYoung,
    TEXT_MOTHER_AGE = TextId::MotherAge,
    TEXT_EVENT_BEFORE_BIRTH = TextId::EventBeforeBirth,
    TEXT_EVENT_BEFORE_DEATH = TextId::EventBeforeDeath,
    TEXT_EVENT_AFTER_DEATH = TextId::EventAfterDeath,
    TEXT_FATHER_AGE = TextId::FatherAge,
    TEXT_BORN_AFTER_PARTNER_DIED = TextId::BornAfterPartnerDied,
    TEXT_DIED_BEFORE_PARTNER_BORN = TextId::DiedBeforePartnerBorn,
    TEXT_PARTNERS_TOO_FAR_APART = TextId::PartnersTooFarApart,
    // An age that comes out below zero is said in words: the event lies before the birth.
    TEXT_MARRIED_BEFORE_BIRTH = TextId::CheckMarriedBeforeBirth,
    TEXT_CHILD_BORN_BEFORE_PARENT = TextId::CheckChildBornBeforeParent,
};

// Events that take place after a death (burial and the like).
bool IsAfterDeathKind(int eventType) {
    return eventType == 7 || eventType == 12 || eventType == 21 || eventType == 22;
}

// An unknown type gives an empty name, so the line about the event is still written, just without
// its name.
std::wstring EventTypeName(int eventType) {
    const CEventType* type = GetEventTypeByID(eventType);
    return type ? type->GetName() : std::wstring();
}

} // namespace

namespace {

// The formats of the lines of a person's check, and its other texts.
constexpr int kLineFormats[] = {TEXT_PERSON_PROBLEM,         TEXT_BIRTH_AFTER_DEATH,     TEXT_LIFE_TOO_LONG,
                                TEXT_BORN_BEFORE_PARENT,     TEXT_BORN_AFTER_PARENT_DIED, TEXT_MARRIED_TOO_YOUNG,
                                TEXT_MOTHER_AGE,             TEXT_EVENT_BEFORE_BIRTH,    TEXT_EVENT_BEFORE_DEATH,
                                TEXT_EVENT_AFTER_DEATH,      TEXT_FATHER_AGE,            TEXT_BORN_AFTER_PARTNER_DIED,
                                TEXT_DIED_BEFORE_PARTNER_BORN, TEXT_PARTNERS_TOO_FAR_APART,
                                TEXT_MARRIED_BEFORE_BIRTH,   TEXT_CHILD_BORN_BEFORE_PARENT};
// Kept apart from the formats because Text loads these with LoadLocalizedString, while Format uses
// LoadLocalizedFormat. An id newly used in a person's check belongs in one of the two lists, or
// Companion hands out a copy that must still load it at first use.
constexpr int kLineTexts[] = {TEXT_BIRTH_INVALID, TEXT_DEATH_INVALID};

} // namespace

// m_lookup is initialised from *m_pLookup, so m_pLookup has to be declared first in the class;
// members are initialised in the order of declaration, not of this list.
CDateCheck::CDateCheck(const FamilyRecords& records, bool indexAllEvents)
    : m_pLookup(std::make_shared<const CFamilyLookup>(records, indexAllEvents)), m_lookup(*m_pLookup) {}

// Takes part in an existing look-up and copies the texts already loaded. Readings and names are
// not passed on: the new object begins with its own empty caches.
CDateCheck::CDateCheck(std::shared_ptr<const CFamilyLookup> lookup,
                       const std::unordered_map<int, std::wstring>& formats,
                       const std::unordered_map<int, std::wstring>& texts)
    : m_pLookup(std::move(lookup)), m_lookup(*m_pLookup), m_formats(formats), m_texts(texts) {}

// Gives a second checker on the same look-up, with its own caches. Precondition is a look-up that
// indexed all events at construction, since one that groups them on demand would change while
// shared. The steps before the return fill in advance what would otherwise be built at first use.
CDateCheck CDateCheck::Companion() {
    assert(m_lookup.IndexesAllEvents() && "look-ups that group events on demand cannot be shared");
    // What the checks of persons read and would otherwise build at its first use is built here.
    if (CFamily* family = m_lookup.Records().family)
        family->m_Relationships.PrepareLookups();
    if (IDateContext* context = GetDateContext())
        if (const CDates* dates = context->GetCurrentDates()) {
            // The results are dropped here; the calls are made for the tables they build.
            dates->GetUpperDateTypes();
            dates->GetUpperDateFormats();
        }
    // Format and Text store what they load in m_formats and m_texts, so both loops have to run
    // before the maps are copied into the new object.
    for (int id : kLineFormats)
        Format(id);
    for (int id : kLineTexts)
        Text(id);
    return CDateCheck(m_pLookup, m_formats, m_texts);
}

// A text of characters 1 to 0x7F that fits into narrow is kept there and its size becomes length;
// any other text goes into wide and length is set to the mark kWide. So a phrase with an umlaut is
// stored wide however short it is. wide is initialised from length, which must therefore be
// declared before it.
CDateCheck::Readings::Stored::Stored(std::wstring_view text)
    : length(text.size() <= narrow.size() &&
                     std::all_of(text.begin(), text.end(), [](wchar_t c) { return c > 0 && c < 0x80; })
                 ? static_cast<std::uint8_t>(text.size())
                 : kWide),
      wide(length == kWide ? std::wstring(text) : std::wstring()), reading(text) {
    // Narrowing loses nothing, as the constructor has let only values below 0x80 come here.
    if (length != kWide)
        std::copy(text.begin(), text.end(), narrow.begin());
}

// Compares with whichever form the constructor chose. The narrow form checks the length first,
// which also keeps the loop inside the stored characters.
bool CDateCheck::Readings::Stored::Holds(std::wstring_view text) const {
    if (length == kWide)
        return wide == text;
    if (text.size() != length)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != static_cast<wchar_t>(narrow[i]))
            return false;
    return true;
}

// Finds the stored reading of a text or adds it, by hash with linear probing. Growing comes before
// the search, so at least half the slots stay empty and the loop is sure to end at a match or a
// free slot. With 4096 slots, 2048 texts fit; the next call with that count sees 2 * 2049 = 4098
// and grows. An empty table grows too, before the mask is taken from its size.
const CDateCheck::Readings::Stored& CDateCheck::Readings::Get(std::wstring_view text) {
    if (2 * (m_count + 1) > m_slots.size())
        Grow();
    const std::size_t hash = std::hash<std::wstring_view>()(text);
    // The mask replaces a modulo and works only for a power of two, which Grow provides: 4096,
    // then doubled each time.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = m_slots[at];
        if (!slot.stored) {
            slot = {hash, &Add(text)};
            return *slot.stored;
        }
        // The full hash is compared first, so the characters are looked at only when it agrees;
        // equal hashes of different texts are told apart by Holds and probing goes on.
        if (slot.hash == hash && slot.stored->Holds(text))
            return *slot.stored;
    }
}

// The slots and m_recent point at stored elements, so these must not move. Each block reserves
// kBlock places at once and is never filled beyond them; a full block is followed by a new one
// instead of being enlarged.
CDateCheck::Readings::Stored& CDateCheck::Readings::Add(std::wstring_view text) {
    if (m_blocks.empty() || m_blocks.back().size() == kBlock) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(kBlock);
    }
    ++m_count;
    return m_blocks.back().emplace_back(text);
}

// Places the occupied slots anew by their kept hash. The texts are known to differ from one
// another, so no comparison is needed, only the next free slot. The stored readings themselves
// stay where they are.
void CDateCheck::Readings::Grow() {
    std::vector<Slot> slots(std::max<std::size_t>(4096, 2 * m_slots.size()));
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : m_slots) {
        if (!slot.stored)
            continue;
        std::size_t at = slot.hash & mask;
        while (slots[at].stored)
            at = (at + 1) & mask;
        slots[at] = slot;
    }
    m_slots = std::move(slots);
}

// Destroys the readings, so every reference from Get and every pointer in m_recent ends here. The
// slot table keeps its size for the next filling, but its pointers must be wiped.
void CDateCheck::Readings::Clear() {
    m_blocks.clear();
    m_count = 0;
    std::fill(m_slots.begin(), m_slots.end(), Slot());
}

// The returned reference survives further reads, because stored readings do not move; it ends when
// TrimReadings clears the cache.
const CDateCheck::Reading& CDateCheck::Read(std::wstring_view phrase) const {
    // The phrases of one person's check are mostly the same few texts of the same events: a
    // small table by where the text lies answers them without hashing it. The text itself is
    // compared, so a text that moved or changed is only looked up again.
    Recent& recent = m_recent[(reinterpret_cast<std::uintptr_t>(phrase.data()) >> 4) % m_recent.size()];
    if (recent.stored && recent.data == phrase.data() && recent.stored->Holds(phrase))
        return recent.stored->reading;
    const Readings::Stored& stored = m_readings.Get(phrase);
    recent = {phrase.data(), &stored};
    return stored.reading;
}

// Must run where no reference from Read or Name is still in use, which is why the callers do it
// before they start on a person and not inside the checks.
void CDateCheck::TrimReadings() const {
    // A person's phrases and name are read again in the checks of its relatives, mostly close
    // by in the list; a pass over a large family keeps no more than this many.
    if (m_readings.Size() >= 65536) {
        // m_recent points into m_readings, so the two have to be emptied together.
        m_readings.Clear();
        m_recent.fill({});
    }
    if (m_names.size() >= 65536)
        m_names.clear();
}

// The result describes the first phrase as seen from the second: DATE_CMP_LATER for a birth
// against a death means that the birth is the later one. The first reading is held while the
// second is read, which may add to the cache.
int CDateCheck::Compare(std::wstring_view first, std::wstring_view second) const {
    const Reading& a = Read(first);
    return CompareParsedPhrases(a, Read(second));
}

// Counts from first to second, positive when second is the later: from a birth to a death it is
// the age reached. An empty phrase gives no result, and callers treat no result as no finding.
std::optional<int> CDateCheck::Years(std::wstring_view first, std::wstring_view second) const {
    if (first.empty() || second.empty())
        return std::nullopt;
    const Reading& a = Read(first);
    return YearsBetweenParsed(a, Read(second));
}

bool CDateCheck::Valid(std::wstring_view phrase) const {
    return Read(phrase).validText;
}

// Built at the first request for an id and then kept until TrimReadings drops it. A null person
// gets a shared empty string, so the result can always be bound as a reference.
const std::wstring& CDateCheck::Name(const CPerson* person) const {
    static const std::wstring none;
    if (!person)
        return none;
    const auto [found, added] = m_names.try_emplace(person->m_nID);
    if (added) {
        // A name without a surname or given names would leave its blanks in the line.
        m_lookup.AppendFullName(person, found->second);
        SqueezeBlanks(found->second);
    }
    return found->second;
}

// The view looks at the event's own text and is void once that text is replaced, as
// ResetEventDates does. A missing event and a missing text both give an empty view, so callers
// test only for empty.
std::wstring_view CDateCheck::PhraseOf(const CEventF* event) {
    return event && event->m_pszDateText ? std::wstring_view(event->m_pszDateText) : std::wstring_view();
}

std::wstring_view CDateCheck::Phrase(int eventType, const CPerson* person) const {
    return person ? PhraseOf(m_lookup.FindPersonEvent(eventType, person->m_nID)) : std::wstring_view();
}

// Loads a format once per id. The reference stays valid when further formats are added, since
// std::unordered_map does not move its elements.
const std::wstring& CDateCheck::Format(int textID) const {
    auto format = m_formats.find(textID);
    if (format == m_formats.end())
        format = m_formats.emplace(textID, LoadLocalizedFormat(textID)).first;
    return format->second;
}

const std::wstring& CDateCheck::Text(int textID) const {
    auto text = m_texts.find(textID);
    if (text == m_texts.end())
        text = m_texts.emplace(textID, LoadLocalizedString(textID)).first;
    return text->second;
}

// Adds one line, separated from earlier text by a line feed. With "A" in out, start is 1 and the
// text begins at 2; if the format yields nothing, out is cut back to 1 and the line feed goes too.
// Callers rely on this when they compare sizes to see whether there was a finding.
void CDateCheck::AppendLine(std::wstring& out, int textID, std::initializer_list<TextArgument> arguments) const {
    const std::wstring& format = Format(textID);
    const std::size_t start = out.size();
    if (start != 0)
        out += L'\n';
    const std::size_t text = out.size();
    AppendFormattedText(out, format, arguments);
    if (out.size() == text) // an empty line is no line
        out.resize(start);
}

// Empties the event's dates and marks it as changed. Views of its phrase must not be used
// afterwards, so the checks call this as their last step.
void CDateCheck::ResetEventDates(CEventF* event) {
    event->date1_id = 0;
    event->date2_id = 0;
    // The phrase goes too: a save rebuilds the dates from the phrase.
    SetStringField(std::wstring(), &event->m_pszDateText);
    event->SetState(STATE_CHANGED);
}

// One buffer serves all persons and is emptied before each, so that the size tests and line feeds
// of AppendLine start afresh for every person.
std::wstring CDateCheck::VerifyDates(const DateControlOptions& options, int show, IWaitWindow* wait) {
    std::wstring lines;
    return PassOverPersons(m_lookup.Records().family, show, wait,
                           [&](CPerson* person) -> CLineText::Piece {
                               lines.clear();
                               AppendPersonDates(lines, person, options);
                               return CLineText::MakePiece(lines);
                           })
        .Text();
}

// Calls personText for each known person and joins the non-empty results. Without a family the
// result is empty; without a wait window the same pass runs with no progress shown.
CLineText CDateCheck::PassOverPersons(CFamily* family, int show, IWaitWindow* wait,
                                      const std::function<CLineText::Piece(CPerson*)>& personText) {
    // The persons' lines are shared, one line feed between two persons.
    static const CLineText::Piece lineFeed = CLineText::MakePiece(L"\n");
    CLineText result;
    IFamilyGroup::ObjectArray* persons = family ? family->m_Individuals.GetArray() : nullptr;
    int known = 0;
    // The known persons are counted beforehand because the progress range has to match the steps:
    // StepIt is called once for each of them and not for the others.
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
        // The index is checked against the current size on each turn, so no iterator is held while
        // PumpWaitMessages handles messages.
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
            // Persons without findings add neither text nor line feed, so the result has no blank
            // lines between persons.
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
    std::wstring result;
    AppendPersonDates(result, person, options);
    return result;
}

// Trims the caches first, while nothing refers to them yet. The death is checked only for a person
// not marked as living; a death event of a living one is passed over.
void CDateCheck::AppendPersonDates(std::wstring& out, CPerson* person, const DateControlOptions& options) {
    if (!person)
        return;
    TrimReadings();
    AppendBirthDates(out, person, options);
    if (person->m_bLiving == 0)
        AppendDeathDates(out, person, options);
}

std::wstring CDateCheck::VerifyBirthDates(CPerson* person, const DateControlOptions& options) {
    std::wstring result;
    AppendBirthDates(result, person, options);
    return result;
}

// Checks a person's birth against the own death, the parents, the partners, the children and the
// other events, in the order of the lines. Without a birth phrase there is nothing to compare. An
// invalid one gives a single line, as comparisons with it would add only follow-up findings.
void CDateCheck::AppendBirthDates(std::wstring& out, CPerson* person, const DateControlOptions& options) {
    if (!person)
        return;
    CEventF* birthEvent = m_lookup.FindPersonEvent(EVENT_TYPE_BIRTH, person->m_nID);
    const std::wstring_view birth = PhraseOf(birthEvent);
    if (birth.empty())
        return;
    // This reference is used down to the end while the checks of relatives add more names, so the
    // map must keep its elements in place and must not be trimmed meanwhile.
    const std::wstring& name = Name(person);
    if (!Valid(birth)) {
        AppendLine(out, TEXT_PERSON_PROBLEM, {name, Text(TEXT_BIRTH_INVALID)});
        return;
    }
    const int sex = DateCheckOptions::GenderIndex(person->m_nGender);
    // The size at the start shows at the end whether any step below found something; out may
    // already hold lines from before.
    const std::size_t start = out.size();

    if (options.BirthDeath && person->m_bLiving == 0) {
        const std::wstring_view death = Phrase(EVENT_TYPE_DEATH, person);
        if (!death.empty()) {
            if (Compare(birth, death) == DATE_CMP_LATER) {
                // This format takes only the two dates, so its text is made first and then put
                // behind the person's name. The other formats of this method take the name
                // themselves.
                std::wstring problem;
                AppendLine(problem, TEXT_BIRTH_AFTER_DEATH, {birth, death});
                AppendLine(out, TEXT_PERSON_PROBLEM, {name, problem});
            }
            const auto span = Years(birth, death);
            // The limit itself is still allowed: with 110 set, a span of 110 passes and 111 is
            // reported. A negative span never exceeds a sensible limit and is covered by the
            // comparison above.
            if (span && *span > options.Living[sex])
                AppendLine(out, TEXT_LIFE_TOO_LONG, {name, birth, death, *span, options.Living[sex]});
        }
    }

    // Side 1 is the father and side 0 the mother, which decides how a birth after the parent's
    // death is judged.
    AppendBirthAgainstParent(out, person, birth, 1);
    AppendBirthAgainstParent(out, person, birth, 0);

    for (unsigned id : m_lookup.PartnersByDate(person, true)) {
        CPerson* partner = m_lookup.Person(static_cast<int>(id));
        if (!partner)
            continue;
        // The marriage age is looked at only if the partner's dates gave no finding; lifetimes
        // that do not fit would make the age at marriage a second line about the same error.
        const std::size_t before = out.size();
        AppendBirthAgainstPartner(out, person, birth, partner, options);
        if (out.size() == before)
            AppendMarriageAge(out, person, birth, EVENT_TYPE_MARRIAGE, partner, options);
    }

    for (unsigned id : m_lookup.KnownChildren(person))
        if (CPerson* child = m_lookup.Person(static_cast<int>(id)))
            AppendParentAgeAtBirth(out, person, birth, EVENT_TYPE_BIRTH, child, options);

    // m_personEvents is a member used as a working list, here and in AppendDeathDates, so its
    // contents do not outlast the next collection.
    if (options.BirthEvent) {
        m_lookup.CollectPersonAndPartnershipEvents(person, m_personEvents);
        for (const CEventF* event : m_personEvents) {
            if (event->event_type_id == EVENT_TYPE_BIRTH || event->event_type_id == EVENT_TYPE_DEATH)
                continue;
            const std::wstring_view phrase = PhraseOf(event);
            if (!phrase.empty() && Compare(birth, phrase) == DATE_CMP_LATER)
                AppendLine(out, TEXT_EVENT_BEFORE_BIRTH, {name, EventTypeName(event->event_type_id), phrase, birth});
        }
    }

    // Has to come last: birth is a view of the text that is emptied here, and the steps above
    // still print it.
    if (out.size() != start && options.ResetError)
        ResetEventDates(birthEvent);
}

std::wstring CDateCheck::VerifyDeathDates(CPerson* person, const DateControlOptions& options) {
    std::wstring result;
    AppendDeathDates(result, person, options);
    return result;
}

// Works like AppendBirthDates for the death, but compares it only with the other events of the
// person and its partnerships; birth against death is already handled there.
void CDateCheck::AppendDeathDates(std::wstring& out, CPerson* person, const DateControlOptions& options) {
    if (!person)
        return;
    CEventF* deathEvent = m_lookup.FindPersonEvent(EVENT_TYPE_DEATH, person->m_nID);
    const std::wstring_view death = PhraseOf(deathEvent);
    if (death.empty())
        return;
    const std::wstring& name = Name(person);
    if (!Valid(death)) {
        AppendLine(out, TEXT_PERSON_PROBLEM, {name, Text(TEXT_DEATH_INVALID)});
        return;
    }
    const std::size_t start = out.size();
    if (options.DeathEvent) {
        m_lookup.CollectPersonAndPartnershipEvents(person, m_personEvents);
        for (const CEventF* event : m_personEvents) {
            const int type = event->event_type_id;
            if (type == EVENT_TYPE_BIRTH || type == EVENT_TYPE_DEATH)
                continue;
            const std::wstring_view phrase = PhraseOf(event);
            if (phrase.empty())
                continue;
            const int order = Compare(death, phrase);
            // The kind of event turns the test round. With a death in 1880, a burial kind of event
            // in 1879 is reported because the death is later, while one in 1885 is fine; for other
            // kinds 1885 is reported and 1879 is fine.
            if (IsAfterDeathKind(type) ? order == DATE_CMP_LATER : order == DATE_CMP_EARLIER)
                AppendLine(out, IsAfterDeathKind(type) ? TEXT_EVENT_BEFORE_DEATH : TEXT_EVENT_AFTER_DEATH,
                           {name, EventTypeName(type), phrase, death});
        }
    }
    if (out.size() != start && options.ResetError)
        ResetEventDates(deathEvent);
}

// Expects a birth phrase the caller has found valid; the parent's phrases are tested here. A
// parent marked as living is not asked for a death date.
void CDateCheck::AppendBirthAgainstParentDates(std::wstring& out, CPerson* person, std::wstring_view birth,
                                               CPerson* parent, int side) {
    if (!person || !parent || birth.empty())
        return;
    const std::wstring_view parentBirth = Phrase(EVENT_TYPE_BIRTH, parent);
    if (!parentBirth.empty() && Valid(parentBirth) && Compare(birth, parentBirth) == DATE_CMP_EARLIER)
        AppendLine(out, TEXT_BORN_BEFORE_PARENT, {Name(person), birth, Name(parent), parentBirth});
    if (parent->m_bLiving == 0) {
        const std::wstring_view parentDeath = Phrase(EVENT_TYPE_DEATH, parent);
        if (!parentDeath.empty() && Valid(parentDeath)) {
            bool late = false;
            if (side == 1) {
                // A child may be born up to a year after its father's death.
                const auto years = Years(parentDeath, birth);
                late = years && *years > 0;
            } else {
                // For the mother no delay is granted: a birth that compares as later than her
                // death is reported.
                late = Compare(birth, parentDeath) == DATE_CMP_LATER;
            }
            if (late)
                AppendLine(out, TEXT_BORN_AFTER_PARENT_DIED, {Name(person), birth, Name(parent), parentDeath});
        }
    }
}

std::wstring CDateCheck::VerifyBirthAgainstParent(CPerson* person, const std::wstring& birth, int side) {
    std::wstring result;
    AppendBirthAgainstParent(result, person, birth, side);
    return result;
}

void CDateCheck::AppendBirthAgainstParent(std::wstring& out, CPerson* person, std::wstring_view birth, int side) {
    CFamily* family = m_lookup.Records().family;
    if (!person || !family)
        return;
    // An unknown parent comes back as null and is turned away by the called method, so no separate
    // test is needed.
    CPerson* parent = m_lookup.Person(family->m_Relationships.GetParent(person, side, &family->m_Attributes));
    AppendBirthAgainstParentDates(out, person, birth, parent, side);
}

std::wstring CDateCheck::VerifyBirthAgainstPartner(CPerson* person, const std::wstring& birth,
                                                   CPerson* partner, const DateControlOptions& options) {
    std::wstring result;
    AppendBirthAgainstPartner(result, person, birth, partner, options);
    return result;
}

// Tests three things: the person born after the partner's death, the partner born after the
// person's death, and births too far apart. The first two need a count above 0, so a difference
// that counts as 0 years passes.
void CDateCheck::AppendBirthAgainstPartner(std::wstring& out, CPerson* person, std::wstring_view birth,
                                           CPerson* partner, const DateControlOptions& options) {
    if (!person || !partner)
        return;
    if (partner->m_bLiving == 0) {
        const std::wstring_view partnerDeath = Phrase(EVENT_TYPE_DEATH, partner);
        if (!partnerDeath.empty() && Valid(partnerDeath)) {
            const auto years = Years(partnerDeath, birth);
            if (years && *years > 0)
                AppendLine(out, TEXT_BORN_AFTER_PARTNER_DIED, {Name(person), birth, Name(partner), partnerDeath});
        }
    }
    const std::wstring_view partnerBirth = Phrase(EVENT_TYPE_BIRTH, partner);
    if (!partnerBirth.empty()) {
        if (person->m_bLiving == 0) {
            const std::wstring_view death = Phrase(EVENT_TYPE_DEATH, person);
            if (!death.empty() && Valid(death)) {
                const auto years = Years(death, partnerBirth);
                if (years && *years > 0)
                    AppendLine(out, TEXT_DIED_BEFORE_PARTNER_BORN, {Name(person), death, Name(partner), partnerBirth});
            }
        }
        if (Valid(partnerBirth)) {
            // The larger of the two life limits serves for both sexes. With 110 and 120 the limit
            // is 120: a partner born in 1700 and a person born in 1850 are 150 years apart and
            // reported, while the partner's own check gets -150 and stays silent.
            const int limit =
                std::max(options.Living[DateCheckOptions::MAN], options.Living[DateCheckOptions::WOMAN]);
            const auto years = Years(partnerBirth, birth);
            // Only the later-born partner is reported; the other's own check covers the other order.
            if (years && *years >= limit && *years > 0)
                AppendLine(out, TEXT_PARTNERS_TOO_FAR_APART,
                           {Name(person), birth, *years, Name(partner), partnerBirth, limit});
        }
    }
}

std::wstring CDateCheck::VerifyMarriageAge(CPerson* person, const std::wstring& birth, int eventType,
                                           CPerson* partner, const DateControlOptions& options) {
    std::wstring result;
    AppendMarriageAge(result, person, birth, eventType, partner, options);
    return result;
}

// The date comes from the event of the partnership, not of a person. No partnership, no such event
// or no phrase gives no line.
void CDateCheck::AppendMarriageAge(std::wstring& out, CPerson* person, std::wstring_view birth, int eventType,
                                   CPerson* partner, const DateControlOptions& options) {
    if (!person || !partner)
        return;
    const CRelationship* partnership = m_lookup.PartnershipOf(person, partner);
    const CEventF* event =
        partnership ? m_lookup.FindEvent(eventType, OBJECT_RELATIONSHIP, partnership->m_nID) : nullptr;
    const std::wstring_view date = PhraseOf(event);
    if (date.empty())
        return;
    const auto age = Years(birth, date);
    const int limit = options.Marriage[DateCheckOptions::GenderIndex(person->m_nGender)];
    // The limit itself is old enough: with 16 set, an age of 16 passes and 15 is reported.
    if (!age || *age >= limit)
        return;
    // An age of -3 is printed as 3, since the text already says that the marriage came before the
    // birth.
    if (*age < 0)
        AppendLine(out, TEXT_MARRIED_BEFORE_BIRTH, {Name(person), Name(partner), -*age});
    else
        AppendLine(out, TEXT_MARRIED_TOO_YOUNG, {Name(person), Name(partner), *age, limit});
}

std::wstring CDateCheck::VerifyParentAgeAtBirth(CPerson* parent, const std::wstring& birth, int eventType,
                                                CPerson* child, const DateControlOptions& options) {
    std::wstring result;
    AppendParentAgeAtBirth(result, parent, birth, eventType, child, options);
    return result;
}

// The parent's age is counted from its birth to the child's event of the given type. Minimum and
// maximum for the parent's sex are both allowed ages, so with 15 and 50 only 14 and less or 51 and
// more are reported.
void CDateCheck::AppendParentAgeAtBirth(std::wstring& out, CPerson* parent, std::wstring_view birth, int eventType,
                                        CPerson* child, const DateControlOptions& options) {
    if (!parent || !child)
        return;
    const std::wstring_view date = PhraseOf(m_lookup.FindPersonEvent(eventType, child->m_nID));
    if (date.empty())
        return;
    const auto age = Years(birth, date);
    if (!age)
        return;
    const int sex = DateCheckOptions::GenderIndex(parent->m_nGender);
    const int minimum = options.ChildMin[sex];
    const int maximum = options.ChildMax[sex];
    // Most parents are of a fitting age: the line is made only for those that are not.
    if (*age >= minimum && *age <= maximum)
        return;
    if (*age < 0) {
        AppendLine(out, TEXT_CHILD_BORN_BEFORE_PARENT, {Name(child), -*age, Name(parent)});
        return;
    }
    // Below the minimum and above the maximum (limits the wrong way round) give the line twice.
    for (int n = (*age < minimum) + (*age > maximum); n > 0; --n) {
        // The two formats take the age and the child's name in a different order, so the argument
        // lists cannot be merged.
        if (sex == DateCheckOptions::MAN)
            AppendLine(out, TEXT_FATHER_AGE, {Name(parent), *age, Name(child), minimum, maximum});
        else
            AppendLine(out, TEXT_MOTHER_AGE, {Name(parent), Name(child), *age, minimum, maximum});
    }
}

// Adds to ids the known persons whose dates rule them out as a child of the parent, using the
// checks of the report as a yes or no: any line means a conflict. Ids already in the list are kept
// and not tested again. A parent without a birth phrase adds nothing.
void CDateCheck::GetDateConflictingChildren(int parentID, IDArray& ids) {
    CFamily* family = m_lookup.Records().family;
    CPerson* parent = m_lookup.Person(parentID);
    if (!family || !parent)
        return;
    const std::wstring_view parentBirth = Phrase(EVENT_TYPE_BIRTH, parent);
    if (parentBirth.empty())
        return;
    std::wstring lines;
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
        // Trimming here is possible because what lives on across candidates, such as parentBirth,
        // is a view of event text and not a reference into the caches.
        TrimReadings();
        const std::wstring_view birth = Phrase(EVENT_TYPE_BIRTH, candidate);
        lines.clear();
        if (!birth.empty() && Valid(birth))
            AppendBirthAgainstParentDates(lines, candidate, birth, parent, side);
        // The age is tested only if the parent's dates gave no line, as one finding is enough. A
        // candidate without a birth phrase yields nothing here either and so is not listed.
        if (lines.empty())
            AppendParentAgeAtBirth(lines, parent, parentBirth, EVENT_TYPE_BIRTH, candidate, options);
        const bool conflicts = !lines.empty();
        if (conflicts) {
            ids.push_back(id);
            listed.insert(id);
        }
    }
}

// Adds to ids the persons who do not fit as a partner. A candidate with a death event is judged by
// that date alone, without regard to direction; otherwise its birth is used. Dates that allow no
// year count do not exclude anybody, but the person itself needs a birth phrase.
void CDateCheck::GetUnsuitablePartners(CPerson* person, IDArray& ids, int minYears, int yearsAfterDeath,
                                       int maxYears, int direction) {
    CFamily* family = m_lookup.Records().family;
    if (!person || !family)
        return;
    const int birthType = FindEventTypeByTag(L"BIRT", OBJECT_PERSON);
    const int deathType = FindEventTypeByTag(L"DEAT", OBJECT_PERSON);
    const std::wstring_view birth = Phrase(birthType, person);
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
            const std::wstring_view deathPhrase = PhraseOf(death);
            if (!deathPhrase.empty()) {
                // Anything but a clearly earlier birth excludes the candidate, also a comparison
                // that settles on neither order.
                if (Compare(birth, deathPhrase) != DATE_CMP_EARLIER) {
                    unsuitable = true;
                } else if (const auto years = Years(birth, deathPhrase)) {
                    const int y = std::abs(*years);
                    // The span from the person's birth to the candidate's death may reach almost
                    // twice maxYears: with 50, a span of 99 passes and 100 does not.
                    unsuitable = y >= 2 * maxYears || y < minYears;
                }
            }
        } else {
            const CEventF* candidateBirth = m_lookup.FindPersonEvent(birthType, candidate->m_nID);
            if (!candidateBirth)
                continue; // nothing known of the candidate's life
            const std::wstring_view birthPhrase = PhraseOf(candidateBirth);
            if (!birthPhrase.empty()) {
                if (const auto years = Years(birthPhrase, birth)) {
                    const int g = *years; // positive when the candidate is older
                    // Direction 0 asks for an older candidate, 1 for a younger one, and other
                    // values for neither. For a person born in 1850 and a candidate of 1845, g is
                    // 5: fitting for 0, not for 1. A difference of 0 fits neither of the two.
                    if (direction == 0)
                        unsuitable = g <= 0;
                    else if (direction == 1)
                        unsuitable = g >= 0;
                    // Both limits are allowed differences: with 2 and 20, a g of 2 or -20 passes,
                    // 1 and 21 do not.
                    unsuitable = unsuitable || std::abs(g) > maxYears || std::abs(g) < minYears;
                }
            }
        }
        if (unsuitable) {
            ids.push_back(id);
            listed.insert(id);
        } else {
            AddUnsuitableAfterDeath(person, candidate, ids, yearsAfterDeath, maxYears);
            // The called method reports nothing back, so the last id shows whether it added one.
            // The candidate was not in the list before, hence a match can only be new.
            if (!ids.empty() && ids.back() == id)
                listed.insert(id);
        }
    }
}

// Applies only to a deceased person and a living candidate, and only if the death of the one and
// the birth of the other have a phrase; otherwise ids stays as it is.
void CDateCheck::AddUnsuitableAfterDeath(CPerson* person, CPerson* candidate, IDArray& ids,
                                         int yearsAfterDeath, int maxYears) {
    if (!person || !candidate || person->m_bLiving != 0 || candidate->m_bLiving == 0)
        return;
    const std::wstring_view death = Phrase(FindEventTypeByTag(L"DEAT", OBJECT_PERSON), person);
    const std::wstring_view birth = Phrase(FindEventTypeByTag(L"BIRT", OBJECT_PERSON), candidate);
    if (death.empty() || birth.empty())
        return;
    // Positive when the candidate was born after the person's death, negative when before.
    const auto years = Years(death, birth);
    if (years && std::abs(*years) <= maxYears && (*years <= 0 || *years >= yearsAfterDeath))
        ids.push_back(static_cast<unsigned>(candidate->m_nID));
}
