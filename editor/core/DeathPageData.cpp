/*
 * Holds a person's death, burial and list of wills and probates, and checks their dates against
 * the birth and each other. Load fills both groups, the cause and the offered values, then the
 * list; Validate and Save go through death, burial and list in the same order. The checks read the
 * death date from its entry field, so a date just typed already binds the burial and the
 * testaments before anything is saved. The cause is an attribute of the death event and can be
 * stored only once that event exists.
 */
#include "editor/core/DeathPageData.h"

#include "editor/core/PersonSheetData.h"
#include "editor/core/ValueChoice.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"
#include "session/family/IPersonEditor.h"
#include "editor/core/PageAttributes.h"

namespace {

constexpr int kAttributeCause = 29;
constexpr int kAttributeKind = 30;

} // namespace

// --- The testament list ------------------------------------------------------------------------

CDeathPageData::CTestaments::CTestaments(CDeathPageData& page)
    : CEventListData(page.Sheet(), TextId::SaveTestament, TextId::DeleteEvent), m_page(page) {}

// Wills and probates share one list. Events that are no longer live, or that refer to something
// other than a person, are passed over.
void CDeathPageData::CTestaments::Collect(std::vector<CEventF*>& out) {
    CPerson& person = Person();
    if (!person.m_pEvents)
        return;
    for (IFamilyObject* record : *person.m_pEvents->GetArray()) {
        auto* event = static_cast<CEventF*>(record);
        if (event && event->IsLive() && event->referenced_object_type_id == OBJECT_PERSON &&
            (event->event_type_id == m_page.m_nWillType || event->event_type_id == m_page.m_nProbateType))
            out.push_back(event);
    }
}

std::wstring CDeathPageData::CTestaments::CellText(int row, int column) const {
    CEventF* event = GetRowEvent(row);
    if (!event)
        return std::wstring();
    switch (column) {
    case COL_NUMBER:
        return std::to_wstring(GetRowNumber(row));
    case COL_DATE:
        return EventDate(*event);
    case COL_PLACE:
        return EventPlace(*event);
    default:
        return AttributeText(*event, kAttributeKind);
    }
}

bool CDeathPageData::CTestaments::IsEntryEmpty() const {
    // A time alone already makes the entry count as filled, so it is not taken for an empty one.
    return TrimmedText(m_strKind).empty() && TrimmedText(m_strDate).empty() &&
           TrimmedText(m_strPlace).empty() && TrimmedText(m_strNotary).empty() && m_strTime == kNoTime;
}

void CDeathPageData::CTestaments::LoadEntry(CEventF* event) {
    LoadCommon(event);
    m_strKind = event ? AttributeText(*event, kAttributeKind) : std::wstring();
    m_strNotary = event ? AttributeText(*event, kAttributeNotary) : std::wstring();
}

// An empty date passes. The tests are joined by ||, so the first refusal ends the check and at
// most one of them reports. Only the comparison results in braces refuse: with a birth on 5 May
// 1900, a testament of 4 May 1900 is refused, while one dated the same day gets past the birth
// test.
int CDeathPageData::CTestaments::CheckDate(const std::wstring& text, bool report) const {
    const std::wstring date = TrimmedText(text);
    if (!date.empty() &&
        (IsRefusedPhrase(date, TextId::TestamentDateWrong, report) ||
         IsRefusedOrder(date, m_page.BirthDate(), {DATE_CMP_EARLIER}, TextId::BirthAfterTestament, report) ||
         IsRefusedOrder(date, TrimmedText(m_page.m_death.m_strDate), {DATE_CMP_LATER},
                        TextId::DeathBeforeTestament, report)))
        return CTRL_TESTAMENT_DATE;
    return 0;
}

// Trims the fields in place even when report is false, so the entry itself changes during a silent
// check. The result is the control at fault, or 0 when the entry can be stored.
int CDeathPageData::CTestaments::CheckEntry(bool report) {
    m_strKind = TrimmedText(m_strKind);
    m_strDate = TrimmedText(m_strDate);
    m_strPlace = TrimmedText(m_strPlace);
    m_strNotary = TrimmedText(m_strNotary);
    if (m_strKind.empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::FillKind);
        return CTRL_TESTAMENT_KIND;
    }
    // Either a date or a place is enough; the date field is named as the one at fault when both
    // are empty.
    if (m_strDate.empty() && m_strPlace.empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::FillDateOrPlace);
        return CTRL_TESTAMENT_DATE;
    }
    if (const int bad = CheckDate(m_strDate, report))
        return bad;
    return CheckTime(report, CTRL_TESTAMENT_TIME);
}

CEventF* CDeathPageData::CTestaments::CreateEvent() {
    // A new entry is made as a will, although the list also shows probates. An existing probate
    // keeps its type, because WriteEntry does not touch it.
    return Person().AddEvent(m_page.m_nWillType, m_strDate, m_strPlace);
}

void CDeathPageData::CTestaments::WriteEntry(CEventF& event, bool created) {
    WriteCommon(event, created);
    WriteAttribute(event, kAttributeKind, m_strKind);
    // A notary is kept only when one is named.
    WriteAttribute(event, kAttributeNotary, m_strNotary);
}

// --- The page ----------------------------------------------------------------------------------

CDeathPageData::CDeathPageData(CPersonSheetData& sheet) : CListPageData(sheet), m_testaments(*this) {
    // The list was constructed with a reference to this page before these types were known. That
    // works because its constructor only keeps the reference; the types are read later, when
    // events are collected or created.
    m_nBirthType = FindEventTypeByTag(L"BIRT", OBJECT_PERSON);
    m_nWillType = FindEventTypeByTag(L"WILL", OBJECT_PERSON);
    m_nProbateType = FindEventTypeByTag(L"PROB", OBJECT_PERSON);
    AddList(m_testaments);
}

int CDeathPageData::GetCode() const {
    return PERSON_PAGE_DEATH;
}

void CDeathPageData::Load() {
    CPerson& person = Person();
    // The death group has to be loaded before the cause, which is looked up by the identifier of
    // the group's event.
    m_death.Load(person, Sheet());
    m_burial.Load(person, Sheet());
    auto* attributes = static_cast<CAttributes*>(person.m_pAttributes);
    m_causes = ListValueChoices(attributes, kAttributeCause);
    m_kinds = ListValueChoices(attributes, kAttributeKind);
    // Cleared first, so that a cause from an earlier load does not remain when there is no death
    // event or it has no cause.
    m_nCauseValue = 0;
    m_strCause.clear();
    if (attributes && m_death.GetEvent())
        if (CAttribute* cause =
                attributes->FindAttribute(kAttributeCause, OBJECT_EVENT, m_death.GetEvent()->m_nID)) {
            m_nCauseValue = cause->m_nValueID;
            m_strCause = attributes->GetAttributeText(cause);
        }
    CListPageData::Load();
}

std::wstring CDeathPageData::BirthDate() const {
    // Reads the birth from the person's own events, not from the family's. The order checks and
    // the age both depend on this text.
    auto* events = static_cast<CEvents*>(Person().m_pEvents);
    CEventF* birth = events ? events->FindPersonEvent(m_nBirthType, Person().m_nID) : nullptr;
    return birth ? TrimmedText(birth->GetDateText()) : std::wstring();
}

std::wstring CDeathPageData::GetAgeText() const {
    const std::wstring death = TrimmedText(m_death.m_strDate);
    const std::wstring birth = BirthDate();
    if (!death.empty() && !birth.empty() && IsValidDatePhrase(death.c_str()))
        if (auto years = YearsBetweenPhrases(birth, death))
            return std::to_wstring(*years);
    return L"??";
}

void CDeathPageData::ChooseCause(int valueID) {
    // The value 0 is let through even if it is already current, since it also stands for a typed
    // text that matches no listed value. Choosing the empty entry must still be able to clear such
    // a text.
    if (valueID == m_nCauseValue && valueID != 0)
        return;
    // An identifier that is not in the list changes nothing and does not mark the page as changed.
    for (const auto& [id, text] : m_causes)
        if (id == valueID) {
            m_nCauseValue = id;
            m_strCause = text;
            MarkChanged();
            return;
        }
}

void CDeathPageData::TypeCause(const std::wstring& text) {
    if (text == m_strCause)
        return;
    m_strCause = text;
    // The identifier is worked out again with each text, so that value and text stay in step.
    // Otherwise SaveCause would pass on an outdated identifier with the new text.
    m_nCauseValue = MatchValueChoice(m_causes, text);
    MarkChanged();
}

bool CDeathPageData::HasDeathData() const {
    return !TrimmedText(m_death.m_strDate).empty() || !TrimmedText(m_death.m_strPlace).empty() ||
           !TrimmedText(m_strCause).empty();
}

// --- Checks ------------------------------------------------------------------------------------

int CDeathPageData::CheckDeathDate(const std::wstring& text, bool report) const {
    const std::wstring date = TrimmedText(text);
    if (!date.empty() &&
        (IsRefusedPhrase(date, TextId::DeathDateWrong, report) ||
         IsRefusedOrder(date, BirthDate(), {DATE_CMP_EARLIER}, TextId::BirthAfterDeath, report)))
        return CTRL_DEATH_DATE;
    return 0;
}

// Besides the birth, the burial is held against the death date in the entry. A burial on the day
// of death is accepted, since only an earlier one is refused.
int CDeathPageData::CheckBurialDate(const std::wstring& text, bool report) const {
    const std::wstring date = TrimmedText(text);
    if (!date.empty() &&
        (IsRefusedPhrase(date, TextId::BurialDateWrong, report) ||
         IsRefusedOrder(date, BirthDate(), {DATE_CMP_EARLIER}, TextId::BirthAfterBurial, report) ||
         IsRefusedOrder(date, TrimmedText(m_death.m_strDate), {DATE_CMP_EARLIER}, TextId::DeathAfterBurial,
                        report)))
        return CTRL_BURIAL_DATE;
    return 0;
}

int CDeathPageData::CheckDeathGroup(bool report) {
    // A time typed alone is examined too: it would be dropped unseen.
    if (!HasDeathData() && m_death.m_strTime == kNoTime)
        return 0;
    m_death.m_strDate = TrimmedText(m_death.m_strDate);
    m_death.m_strPlace = TrimmedText(m_death.m_strPlace);
    m_strCause = TrimmedText(m_strCause);
    // A cause needs a date or a place beside it. With a cause alone, the date field is reported as
    // the one at fault.
    if (m_death.m_strDate.empty() && m_death.m_strPlace.empty() && !m_strCause.empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::FillDateOrPlace);
        return CTRL_DEATH_DATE;
    }
    if (const int bad = CheckDeathDate(m_death.m_strDate, report))
        return bad;
    return m_death.CheckTime(report) ? CTRL_DEATH_TIME : 0;
}

int CDeathPageData::CheckBurialGroup(bool report) {
    // Trimming comes before the test for emptiness, so fields holding only blanks count as
    // unfilled. A time alone still leads to the checks.
    m_burial.m_strDate = TrimmedText(m_burial.m_strDate);
    m_burial.m_strPlace = TrimmedText(m_burial.m_strPlace);
    if (m_burial.m_strDate.empty() && m_burial.m_strPlace.empty() && m_burial.m_strTime == kNoTime)
        return 0;
    if (const int bad = CheckBurialDate(m_burial.m_strDate, report))
        return bad;
    return m_burial.CheckTime(report) ? CTRL_BURIAL_TIME : 0;
}

int CDeathPageData::Validate(bool report) {
    // The first group at fault ends the validation, so the user gets its message and control
    // before later groups are examined.
    if (const int bad = CheckDeathGroup(report))
        return bad;
    if (const int bad = CheckBurialGroup(report))
        return bad;
    return CListPageData::Validate(report);
}

// --- Editing -----------------------------------------------------------------------------------

bool CDeathPageData::TakeDeathDate(const std::wstring& phrase) {
    return TakeCalendarDate(
        phrase, m_death.m_strDate, [this](const std::wstring& date) { return CheckDeathDate(date, true); },
        [this] {
            // Runs as the callback for an accepted date. The change is marked and the death group
            // is then asked to make sure of its event.
            MarkChanged();
            m_death.EnsureEvent(Person());
        });
}

bool CDeathPageData::TakeBurialDate(const std::wstring& phrase) {
    return TakeCalendarDate(
        phrase, m_burial.m_strDate, [this](const std::wstring& date) { return CheckBurialDate(date, true); },
        [this] {
            MarkChanged();
            m_burial.EnsureEvent(Person());
        });
}

void CDeathPageData::OnDeathEdited() {
    MarkChanged();
    m_death.EnsureEvent(Person());
}

void CDeathPageData::OnBurialEdited() {
    MarkChanged();
    m_burial.EnsureEvent(Person());
}

// --- Saving and the page protocol --------------------------------------------------------------

void CDeathPageData::SaveCause() {
    // Must run after the death group was saved: the cause is attached by the event's identifier,
    // and without an event nothing is stored.
    CEventF* death = m_death.GetEvent();
    if (!death)
        return;
    StoreValueChoice(static_cast<CAttributes*>(Person().m_pAttributes), kAttributeCause, OBJECT_EVENT,
                     death->m_nID, m_nCauseValue, m_strCause);
}

bool CDeathPageData::Save() {
    CPerson& person = Person();
    // Only a death that was entered makes the person deceased: a burial or a will alone leaves
    // a living person living.
    if (HasDeathData() || m_death.GetEvent()) {
        // The event is tested as well as the fields, so that emptying a stored death still reaches
        // the group's Save. A failure here returns before the burial and the testaments are
        // written.
        if (!m_death.Save(person, Sheet()))
            return false;
        SaveCause();
    }
    // Here the fields alone decide, not the stored event. The person is marked changed only when
    // the living flag really switches, so saving a known death again does not set that state.
    if (HasDeathData() && person.m_bLiving != 0) {
        person.m_bLiving = 0;
        person.SetState(STATE_CHANGED);
    }
    // Emptying both burial fields leaves a stored burial as it was.
    if (!m_burial.m_strDate.empty() || !m_burial.m_strPlace.empty())
        if (!m_burial.Save(person, Sheet()))
            return false;
    return CListPageData::Save();
}

void CDeathPageData::OnSetActive() {
    CPerson& person = Person();
    bool changed = m_death.TakeOver(person, Sheet());
    // TakeOver must stand on the left of ||. The other way round, a change in the death group
    // would skip the call for the burial.
    changed = m_burial.TakeOver(person, Sheet()) || changed;
    if (changed)
        SetChangedData(true);
    CListPageData::OnSetActive();
}
