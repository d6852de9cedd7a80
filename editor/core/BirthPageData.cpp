/*
 * Holds, checks and stores the values of the birth page: the birth and baptism events, the kind of
 * birth, and a list of citizenship, nationality and religion events. Load reads them, edits change
 * the members and mark the page, and Save writes them back. The check methods return the number of
 * the control that refuses, or 0. The list is edited through m_entry, which belongs to row
 * m_nIdentityRow or, at -1, to a new event. While m_bIdentityStored is false the entry is
 * unwritten, and selecting another row, leaving the page or saving has to settle it.
 */
#include "editor/core/BirthPageData.h"
#include "editor/core/EventListData.h"

#include "editor/core/PersonSheetData.h"
#include "editor/core/ValueChoice.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeValue.h"
#include "model/attributes/CAttributes.h"
#include "model/checks/CDateCheck.h"
#include "model/checks/FamilyRecords.h"
#include "model/dates/CDate.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"
#include "session/family/IPersonEditor.h"
#include "session/family/SessionHelpers.h"
#include "editor/core/PageAttributes.h"

#include <cwctype>

namespace {

constexpr int kAttributeKindOfBirth = 1;
constexpr int kTypeNationality = 50;
constexpr int kTypeReligion = 56;
constexpr int kCitizenshipFallback = 18;
// Both text arrays are indexed by the identity kind, so their order must match the IDENTITY_
// values.
constexpr int kKindTexts[3] = {TextId::Citizenship, TextId::Nationality, TextId::Religion};
constexpr int kKindEmptyTexts[3] = {TextId::FillInCitizenship, TextId::FillInNationality,
                                    TextId::FillInReligion};

} // namespace

// The type for citizenship is looked up by its tag, as its number can differ; the constant serves
// only when no type carries the tag.
CBirthPageData::CBirthPageData(CPersonSheetData& sheet) : CPersonPageData(sheet) {
    m_nCitizenshipType = FindEventTypeByTag(L"NATU", OBJECT_PERSON);
    if (!m_nCitizenshipType)
        m_nCitizenshipType = kCitizenshipFallback;
}

int CBirthPageData::GetCode() const {
    return PERSON_PAGE_BIRTH;
}

// The kind of birth is reset before the attributes are looked at, so a person without attributes,
// or without this one, shows an empty kind and not the values loaded before.
void CBirthPageData::Load() {
    CPerson& person = Person();
    m_birth.Load(person, Sheet());
    m_baptism.Load(person, Sheet());
    FillIdentity();
    auto* attributes = static_cast<CAttributes*>(person.m_pAttributes);
    m_kinds = ListValueChoices(attributes, kAttributeKindOfBirth);
    m_nKindValue = 0;
    m_strKind.clear();
    if (!attributes)
        return;
    if (CAttribute* kind = attributes->FindAttribute(kAttributeKindOfBirth, OBJECT_PERSON, person.m_nID)) {
        m_nKindValue = kind->m_nValueID;
        m_strKind = attributes->GetAttributeText(kind);
    }
}

// Choosing the current value again is no change, except for 0: that is also the number while typed
// text matches no choice, so picking an entry numbered 0 must still replace the text. A number
// that is not in m_kinds changes nothing.
void CBirthPageData::ChooseKind(int valueID) {
    if (valueID == m_nKindValue && valueID != 0)
        return;
    for (const auto& [id, text] : m_kinds)
        if (id == valueID) {
            m_nKindValue = id;
            m_strKind = text;
            MarkChanged();
            return;
        }
}

// The typed text is kept as it is, and the number is looked up for it in the same list that
// ChooseKind uses. SaveKind hands over both.
void CBirthPageData::TypeKind(const std::wstring& text) {
    m_strKind = text;
    m_nKindValue = MatchValueChoice(m_kinds, text);
    MarkChanged();
}

void CBirthPageData::SaveKind() {
    CPerson& person = Person();
    StoreValueChoice(static_cast<CAttributes*>(person.m_pAttributes), kAttributeKindOfBirth, OBJECT_PERSON,
                     person.m_nID, m_nKindValue, m_strKind);
}

std::wstring CBirthPageData::ParentAgeText(int side, int textID) const {
    std::wstring age = L"??";
    const std::wstring birth = TrimmedText(m_birth.m_strDate);
    CFamily* family = Family();
    if (family && !birth.empty() && IsValidDatePhrase(birth.c_str()))
        if (CPerson* parent = family->GetParent(&Person(), side))
            if (CEventF* parentBirth = family->GetPersonEvent(m_birth.GetTypeID(), parent->m_nID))
                if (!parentBirth->GetDateText().empty())
                    if (auto years = YearsBetweenPhrases(parentBirth->GetDateText(), birth))
                        age = std::to_wstring(*years);
    return session::FormatWithTexts(LoadLocalizedFormat(textID), {age});
}

std::wstring CBirthPageData::GetFatherAgeText() const {
    return ParentAgeText(1, TextId::FatherYears);
}

std::wstring CBirthPageData::GetMotherAgeText() const {
    return ParentAgeText(0, TextId::MotherYears);
}

// The check runs on a copy of the group with the new date put in, so a refused date never reaches
// m_birth, while the time is still judged together with the new date.
int CBirthPageData::CheckBirthGroup(const std::wstring& text, bool report) {
    CEventGroupData check = m_birth;
    check.m_strDate = TrimmedText(text);
    if (check.CheckDate(report, TextId::EventDateNotCorrect))
        return CTRL_BIRTH_DATE;
    CFamily* family = Family();
    // The father is checked first, and the mother only when he gives no conflict, so at most one
    // message appears. An empty date or a missing family skips this step.
    if (!check.m_strDate.empty() && family) {
        const FamilyRecords records{family, &family->m_Events, &family->m_Dates, &family->m_Addresses,
                                    &family->m_Witnesses};
        CDateCheck dates(records);
        std::wstring conflict = dates.VerifyBirthAgainstParent(&Person(), check.m_strDate, 1);
        if (conflict.empty())
            conflict = dates.VerifyBirthAgainstParent(&Person(), check.m_strDate, 0);
        if (!conflict.empty()) {
            if (report)
                ShowMessageBox(MB_ICONEXCLAMATION, conflict);
            return CTRL_BIRTH_DATE;
        }
    }
    return check.CheckTime(report) ? CTRL_BIRTH_TIME : 0;
}

// An empty date is accepted. Otherwise the phrase must be valid, and when a birth date is known
// the birth must not be later: a birth on 5 May 1900 refuses a baptism on 1 May 1900.
int CBirthPageData::CheckDateOfBaptism(const std::wstring& text, bool report) {
    const std::wstring date = TrimmedText(text);
    if (date.empty())
        return 0;
    // The message names the baptism first: the birth is checked against the baptism.
    const std::wstring birth = TrimmedText(m_birth.m_strDate);
    if (IsRefusedPhrase(date, TextId::EventDateNotCorrect, report) ||
        (!birth.empty() && IsRefusedOrder(birth, date, {DATE_CMP_LATER}, TextId::BaptismBeforeBirth, report)))
        return CTRL_BAPTISM_DATE;
    return 0;
}

// A group with no date, no place and the time "00:00" counts as not filled in and passes. A place
// or a time alone is enough to have the rest checked.
int CBirthPageData::CheckBaptismGroup(bool report) {
    if (TrimmedText(m_baptism.m_strDate).empty() && TrimmedText(m_baptism.m_strPlace).empty() &&
        m_baptism.m_strTime == L"00:00")
        return 0;
    if (const int bad = CheckDateOfBaptism(m_baptism.m_strDate, report))
        return bad;
    return m_baptism.CheckTime(report) ? CTRL_BAPTISM_TIME : 0;
}

// Stops at the first control that refuses, in the order birth, baptism, identity entry, so the
// user gets the messages of one problem at a time.
int CBirthPageData::Validate(bool report) {
    if (const int bad = CheckBirthGroup(m_birth.m_strDate, report))
        return bad;
    if (const int bad = CheckBaptismGroup(report))
        return bad;
    return CheckIdentityEntry(report);
}

// The first save that fails ends the method, and the page then stays marked as changed. The marks
// are cleared only after the last step has succeeded.
bool CBirthPageData::Save() {
    CPerson& person = Person();
    if (!m_birth.Save(person, Sheet()) || !m_baptism.Save(person, Sheet()))
        return false;
    SaveKind();
    // A pending identity entry is stored: Update when it came from the selected row, else Add;
    // an entry that refuses keeps the page.
    if (!m_bIdentityStored && !CommitIdentityEntry())
        return false;
    m_bChanged = false;
    SetModified(false);
    Sheet().SetChangedData(true);
    return true;
}

void CBirthPageData::OnSetActive() {
    CPerson& person = Person();
    bool changed = m_birth.TakeOver(person, Sheet());
    // TakeOver stands before the "or" on purpose: the other way round, a change in the birth would
    // skip the call for the baptism.
    changed = m_baptism.TakeOver(person, Sheet()) || changed;
    if (changed) {
        m_bChanged = true;
        SetModified(true);
    }
}

// The first function checks the phrase and the second runs once it is taken. EnsureEvent is there
// so that the date has an event to belong to.
bool CBirthPageData::TakeBirthDate(const std::wstring& phrase) {
    return TakeCalendarDate(
        phrase, m_birth.m_strDate, [this](const std::wstring& date) { return CheckBirthGroup(date, true); },
        [this] {
            MarkChanged();
            m_birth.EnsureEvent(Person());
        });
}

bool CBirthPageData::TakeBaptismDate(const std::wstring& phrase) {
    return TakeCalendarDate(
        phrase, m_baptism.m_strDate,
        [this](const std::wstring& date) { return CheckDateOfBaptism(date, true); },
        [this] {
            MarkChanged();
            m_baptism.EnsureEvent(Person());
        });
}

void CBirthPageData::OnBirthEdited() {
    MarkChanged();
    m_birth.EnsureEvent(Person());
}

void CBirthPageData::OnBaptismEdited() {
    MarkChanged();
    m_baptism.EnsureEvent(Person());
}

// --- Identity entries ----------------------------------------------------------------------------

int CBirthPageData::IdentityTypeID(int kind) const {
    return kind == IDENTITY_CITIZENSHIP   ? m_nCitizenshipType
           : kind == IDENTITY_NATIONALITY ? kTypeNationality
                                          : kTypeReligion;
}

// The reverse of IdentityTypeID. A type that matches none of the kinds is treated as citizenship.
int CBirthPageData::IdentityKindOf(const CEventF& event) const {
    for (int kind = 0; kind < IDENTITY_KINDS; ++kind)
        if (IdentityTypeID(kind) == event.event_type_id)
            return kind;
    return IDENTITY_CITIZENSHIP;
}

// The name stored with the person's events wins; the program's own text is used when that name is
// empty or the person has no events.
std::wstring CBirthPageData::IdentityKindText(int kind) const {
    auto* events = static_cast<CEvents*>(Person().m_pEvents);
    std::wstring name = events ? events->GetTypeName(IdentityTypeID(kind)) : std::wstring();
    return name.empty() ? LoadLocalizedString(kKindTexts[kind]) : name;
}

// The value shown for a row is not part of the event: it is the description attribute attached to
// the event's ID.
std::wstring CBirthPageData::IdentityValue(const CEventF& event) const {
    auto* attributes = static_cast<CAttributes*>(Person().m_pAttributes);
    if (!attributes)
        return std::wstring();
    return TrimmedText(attributes->GetAttributeText(
        attributes->FindAttribute(kAttributeDescription, OBJECT_EVENT, event.m_nID)));
}

// Rebuilds the rows from the live events, kind by kind, with numbers running through: two
// citizenships and one religion get 1, 2 and 3. The selected event is noted before the list is
// cleared, so the selection can follow it to its new row.
void CBirthPageData::FillIdentity() {
    CEventF* selected = GetIdentityEvent(m_nIdentityRow);
    m_identity.clear();
    auto* events = static_cast<CEvents*>(Person().m_pEvents);
    if (events)
        for (int kind = 0; kind < IDENTITY_KINDS; ++kind) {
            CEvents::EventArray list;
            events->CollectByTypeAndObject(IdentityTypeID(kind), OBJECT_PERSON, Person().m_nID, list);
            for (CEventF* event : list)
                if (event && event->IsLive())
                    m_identity.push_back({event, GetIdentityRowCount() + 1});
        }
    for (int row = 0; row < GetIdentityRowCount(); ++row)
        if (selected && m_identity[static_cast<std::size_t>(row)].event == selected)
            m_nIdentityRow = row;
    // The sort runs once the selection points at the right row, because it moves the selection
    // along with that row.
    ApplyIdentitySort();
    // When the selected event is gone, the old index may lie past the end: index 4 with three rows
    // left becomes 2, and an empty list gives -1.
    if (m_nIdentityRow >= GetIdentityRowCount())
        m_nIdentityRow = GetIdentityRowCount() - 1;
    LoadIdentityRow(m_nIdentityRow);
}

// The row must exist, since it is not checked here. A column other than 0 to 2 gives the date.
std::wstring CBirthPageData::IdentityRowText(int row, int column) const {
    const CEventF& event = *m_identity[static_cast<std::size_t>(row)].event;
    switch (column) {
    case 0:
        return std::to_wstring(m_identity[static_cast<std::size_t>(row)].number);
    case 1:
        return IdentityKindText(IdentityKindOf(event));
    case 2:
        return IdentityValue(event);
    default:
        return event.GetDateText();
    }
}

// Only religion offers known values to choose from. For the other kinds the type stays 0 and the
// list is empty.
std::vector<std::wstring> CBirthPageData::GetIdentityChoices(int kind) const {
    std::vector<std::wstring> choices;
    auto* attributes = static_cast<CAttributes*>(Person().m_pAttributes);
    const int type = kind == IDENTITY_RELIGION ? GetEventTypeAttributeTypeID(kTypeReligion) : 0;
    if (attributes && type) {
        CAttributes::ValueList values;
        attributes->GetValuesForType(type, values);
        for (CAttributeValue* value : values)
            if (value)
                choices.push_back(attributes->GetValueText(type, value->m_nID));
    }
    return choices;
}

CEventF* CBirthPageData::GetIdentityEvent(int row) const {
    return row >= 0 && row < GetIdentityRowCount() ? m_identity[static_cast<std::size_t>(row)].event : nullptr;
}

// Starts from a blank entry and row -1, so an index outside the list leaves the page ready for a
// new event. Typing in the old entry is discarded without a question; callers that must ask do so
// first.
void CBirthPageData::LoadIdentityRow(int row) {
    m_entry = IdentityEntry();
    m_nIdentityRow = -1;
    if (CEventF* event = GetIdentityEvent(row)) {
        m_nIdentityRow = row;
        m_entry.kind = IdentityKindOf(*event);
        m_entry.value = IdentityValue(*event);
        m_entry.date = event->GetDateText();
        m_entry.actual = event->m_bActual != 0;
        if (const CDate* date = Sheet().ReadDate(event->date1_id))
            if (!date->GetTimeText().empty())
                m_entry.time = date->GetTimeText();
    }
    m_bIdentityStored = true;
}

void CBirthPageData::OnIdentityEdited() {
    m_bIdentityStored = false;
    MarkChanged();
}

// The date must be valid, not before the birth and not after the death. Only a clear "earlier" or
// "later" refuses; other results of the comparison pass. An empty date passes, and so does the
// part of the check whose other date is unknown.
int CBirthPageData::CheckIdentityDate(const std::wstring& text, bool report) {
    const std::wstring date = TrimmedText(text);
    if (date.empty())
        return 0;
    const unsigned icon = MB_ICONEXCLAMATION;
    if (!IsValidDatePhrase(date.c_str())) {
        if (report)
            ShowMessageBoxById(icon, TextId::DateNotCorrect);
        return CTRL_IDENTITY_DATE;
    }
    const std::wstring birth = TrimmedText(m_birth.m_strDate);
    if (!birth.empty() && CompareDatePhrases(date, birth) == DATE_CMP_EARLIER) {
        if (report)
            Message(icon, TextId::IdentityBeforeBirth, birth, date);
        return CTRL_IDENTITY_DATE;
    }
    if (CEventF* death = Person().GetEvent(FindEventTypeByTag(L"DEAT", OBJECT_PERSON)))
        if (!death->GetDateText().empty() &&
            CompareDatePhrases(date, death->GetDateText()) == DATE_CMP_LATER) {
            if (report)
                Message(icon, TextId::IdentityAfterDeath, death->GetDateText(), date);
            return CTRL_IDENTITY_DATE;
        }
    return 0;
}

// Does more than check: it trims the date and value in m_entry, and marks an entry without date,
// value and time as stored. AddIdentity and CommitIdentityEntry read that flag afterwards to tell
// an empty entry from a refused one. An entry already stored returns 0 at once.
int CBirthPageData::CheckIdentityEntry(bool report) {
    if (m_bIdentityStored)
        return 0;
    m_entry.date = TrimmedText(m_entry.date);
    m_entry.value = TrimmedText(m_entry.value);
    if (m_entry.date.empty() && m_entry.value.empty() && m_entry.time == L"00:00") {
        m_bIdentityStored = true;
        return 0;
    }
    if (const int bad = CheckIdentityDate(m_entry.date, report))
        return bad;
    if (m_entry.value.empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, kKindEmptyTexts[m_entry.kind]);
        return CTRL_IDENTITY_VALUE;
    }
    // A temporary group is filled with the date and time only to reuse the time check of the event
    // groups.
    CEventGroupData time(L"");
    time.m_strDate = m_entry.date;
    time.m_strTime = m_entry.time;
    return time.CheckTime(report) ? CTRL_IDENTITY_TIME : 0;
}

// Copies m_entry into the event and sets STATE_CHANGED only where something differs, so an
// unchanged part is not marked. The entry must have passed CheckIdentityEntry before.
void CBirthPageData::WriteIdentity(CEventF& event, bool created) {
    CPerson& person = Person();
    CFamily* family = Family();
    auto* events = static_cast<CEvents*>(person.m_pEvents);
    auto* attributes = static_cast<CAttributes*>(person.m_pAttributes);
    const int typeID = IdentityTypeID(m_entry.kind);
    // The kind chosen for a row is the kind of its event.
    if (event.event_type_id != typeID) {
        event.event_type_id = typeID;
        event.SetState(STATE_CHANGED);
    }
    // A newly added event got its date in AddEvent, so the text is updated only for an existing
    // one.
    if (!created && DiffersIgnoringCase(event.GetDateText(), m_entry.date)) {
        CEvents::UpdateEvent(&event, m_entry.date, std::wstring());
        event.SetState(STATE_CHANGED);
    }
    // The time is kept on the date record and not on the event, so this follows the update of the
    // date. The record is first only read, and StageDate is asked for one to change only when the
    // time differs. Without a date record the time is not written.
    if (const CDate* shown = Sheet().ReadDate(event.date1_id))
        if (shown->CompareTimeText(m_entry.time) != 0)
            if (CDate* date = Sheet().StageDate(event.date1_id)) {
                SetDateTime(*date, m_entry.time);
                date->SetState(STATE_CHANGED);
            }
    // A type that is not known yet is added, under the name the page shows for the kind.
    if (!GetEventTypeByID(typeID))
        Sheet().AddEventType(typeID, IdentityKindText(m_entry.kind), std::wstring(), OBJECT_PERSON);
    if (events && (event.m_bActual != 0) != m_entry.actual) {
        events->SetActualEvent(&event, m_entry.actual ? 1 : 0, false);
        event.SetState(STATE_CHANGED);
    }
    if (attributes) {
        CAttribute* value = attributes->FindAttribute(kAttributeDescription, OBJECT_EVENT, event.m_nID);
        if (value) {
            if (attributes->GetAttributeText(value) != m_entry.value) {
                // The text is now the user's own, so the link to a listed value is cut before it
                // is set.
                value->m_nValueID = 0;
                value->SetUserText(m_entry.value);
                value->SetState(STATE_CHANGED);
            }
        } else if (!m_entry.value.empty()) {
            CAttributes::AddAttribute(attributes, kAttributeDescription, m_entry.value, OBJECT_EVENT,
                                      event.m_nID, 0);
        }
    }
    // A citizenship is also handed to the family's countries; the other kinds are not.
    if (m_entry.kind == IDENTITY_CITIZENSHIP && family && !m_entry.value.empty())
        family->AddCountry(m_entry.value);
}

bool CBirthPageData::AddIdentity() {
    // The flag is cleared first, because CheckIdentityEntry passes a stored entry without looking
    // at it. If it is set again after the check, the entry was empty.
    m_bIdentityStored = false;
    if (const int bad = CheckIdentityEntry(true)) {
        SetBadControl(bad);
        return false;
    }
    if (m_bIdentityStored)
        return false; // nothing to add
    CEventF* event = Person().AddEvent(IdentityTypeID(m_entry.kind), m_entry.date, std::wstring());
    if (!event)
        return false;
    WriteIdentity(*event, true);
    // The new row goes to the end whatever the sort order, so the indexes of the other rows stay
    // valid. SelectIdentityRow depends on that when it stores an entry before moving to the row
    // asked for.
    m_identity.push_back({event, GetIdentityRowCount() + 1});
    m_nIdentityRow = GetIdentityRowCount() - 1;
    m_bIdentityStored = true;
    MarkChanged();
    return true;
}

bool CBirthPageData::UpdateIdentity() {
    if (m_nIdentityRow < 0) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::NoRowSelected);
        return false;
    }
    m_bIdentityStored = false;
    if (const int bad = CheckIdentityEntry(true)) {
        SetBadControl(bad);
        return false;
    }
    WriteIdentity(*m_identity[static_cast<std::size_t>(m_nIdentityRow)].event, false);
    m_bIdentityStored = true;
    MarkChanged();
    return true;
}

// The event is not removed but marked as deleted, along with the records linked to it, and
// FillIdentity then passes over it. Only the row leaves the list.
bool CBirthPageData::DeleteIdentity() {
    CEventF* event = GetIdentityEvent(m_nIdentityRow);
    if (!event)
        return false;
    const int number = m_identity[static_cast<std::size_t>(m_nIdentityRow)].number;
    if (ShowMessageBox(MB_YESNO, FormatTwoNumbers(LoadLocalizedFormat(TextId::DeleteIdentity), number, 0)) !=
        IDYES)
        return false;
    event->ForceState(STATE_DELETED);
    Person().MarkDeletedLinkedObjects(event->m_nID, OBJECT_EVENT);
    m_identity.erase(m_identity.begin() + m_nIdentityRow);
    // The rows listed after it move up one number.
    for (IdentityRow& row : m_identity)
        if (row.number > number)
            --row.number;
    // The selection stays at the same index, or moves to the new last row: deleting index 2 of
    // three rows selects 1. Deleting the only row gives -1 and a blank entry.
    LoadIdentityRow(std::min(m_nIdentityRow, GetIdentityRowCount() - 1));
    MarkChanged();
    return true;
}

// Sorting by the same column again turns the order round, while another column starts ascending:
// column 2 twice gives ascending, then descending. A column outside 0 to 3 is ignored.
void CBirthPageData::SortIdentity(int column) {
    if (column < 0 || column > 3)
        return;
    m_bIdentitySortAscending = column == m_nIdentitySortColumn ? !m_bIdentitySortAscending : true;
    m_nIdentitySortColumn = column;
    ApplyIdentitySort();
}

void CBirthPageData::ApplyIdentitySort() {
    if (m_nIdentitySortColumn < 0)
        return;
    const int column = m_nIdentitySortColumn;
    // The keys once, not once per comparison.
    std::vector<std::wstring> keys;
    keys.reserve(m_identity.size());
    // The keys are collected in the present row order, and the comparison uses one index for both
    // keys and rows. Column 0 needs no text, as it compares the row numbers, which would sort
    // wrongly as text: "10" comes before "2".
    for (int row = 0; row < GetIdentityRowCount(); ++row)
        keys.push_back(column == 0 ? std::wstring() : IdentityRowText(row, column));
    const int moved = SortListRows(
        m_identity,
        [&](std::size_t a, std::size_t b) {
            if (column == 0)
                return m_identity[a].number - m_identity[b].number;
            if (column == 3)
                return CompareListDates(keys[a], keys[b]);
            return CompareListTexts(keys[a], keys[b]);
        },
        m_bIdentitySortAscending, GetIdentityEvent(m_nIdentityRow) ? m_nIdentityRow : -1);
    // The selection takes the index that the sort gives back; a negative result leaves it as it
    // was.
    if (moved >= 0)
        m_nIdentityRow = moved;
}

// AddIdentity returns false for an empty entry too, but then the flag is set, so having nothing to
// add counts as success. Only a refused entry, or an event that could not be added, makes this
// false.
bool CBirthPageData::CommitIdentityEntry() {
    return m_nIdentityRow < 0 ? AddIdentity() || m_bIdentityStored : UpdateIdentity();
}

// With unwritten typing the user is asked first. Yes stores it, and a refusal keeps the present
// row; No needs no step of its own, because LoadIdentityRow overwrites the entry.
bool CBirthPageData::SelectIdentityRow(int row) {
    if (row == m_nIdentityRow)
        return true;
    if (!m_bIdentityStored) {
        const int answer = ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SavePendingIdentity);
        if (answer == IDYES && !CommitIdentityEntry())
            return false;
    }
    LoadIdentityRow(row);
    return true;
}

bool CBirthPageData::TakeIdentityDate(const std::wstring& phrase) {
    return TakeCalendarDate(
        phrase, m_entry.date, [this](const std::wstring& date) { return CheckIdentityDate(date, true); },
        [this] { OnIdentityEdited(); });
}

bool CBirthPageData::OnKillActive() {
    // While the sheet itself is switching pages, neither the question below nor the checks of the
    // base class are run.
    if (Sheet().IsSwitchingPage())
        return true;
    if (!m_bIdentityStored) {
        // Yes stores the entry (or keeps the page when it refuses); No drops it.
        if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SavePendingChanges) == IDYES &&
            !CommitIdentityEntry())
            return false;
        // Marks the entry as settled after No as well, so that the following checks and a later
        // Save do not take it up again.
        m_bIdentityStored = true;
    }
    return CPersonPageData::OnKillActive();
}
