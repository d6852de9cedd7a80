/*
 * Lists a person's own events by date and turns the single entry below the list into stored
 * events. Load builds the offered types and sets the sort before the base class fills the rows.
 * ChooseType, TypeTypeName and SetDescription change the entry's fields and report edits through
 * OnEdited; CheckEntry trims and tests those fields, and CreateEvent and WriteEntry store them.
 * m_nTypeID and m_strType travel together through all of this: an id of 0 beside a name means that
 * no offered type matched, which ResolveType settles when the entry is stored.
 */
#include "editor/core/EventsPageData.h"

#include "editor/core/EducationPageData.h"
#include "editor/core/EventGroupData.h"
#include "editor/core/PersonSheetData.h"
#include "editor/core/ValueChoice.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/Collation.h"
#include "platform/text/TextHelpers.h"
#include "resources/texts/TextIds.h"
#include "session/family/IPersonEditor.h"
#include "editor/core/PageAttributes.h"

#include <algorithm>

// --- The list ----------------------------------------------------------------------------------

CEventsPageData::CEventList::CEventList(CEventsPageData& page)
    : CEventListData(page.Sheet(), TextId::SavePendingEvent, TextId::DeleteEvent), m_page(page) {}

void CEventsPageData::CEventList::Collect(std::vector<CEventF*>& out) {
    // The person's own events only: those of its partnerships belong to the couple page.
    if (auto* events = static_cast<CEvents*>(Person().m_pEvents))
        events->CollectEventsOfObject(OBJECT_PERSON, Person().m_nID, out);
}

std::wstring CEventsPageData::CEventList::CellText(int row, int column) const {
    CEventF* event = GetRowEvent(row);
    if (!event)
        return std::wstring();
    switch (column) {
    case COL_NUMBER:
        return std::to_wstring(GetRowNumber(row));
    case COL_TYPE: {
        auto* events = static_cast<CEvents*>(Person().m_pEvents);
        return events ? events->GetTypeName(event->event_type_id) : std::wstring();
    }
    case COL_DATE:
        return TrimmedText(EventDate(*event));
    case COL_PLACE:
        return TrimmedText(EventPlace(*event));
    default:
        // Covers COL_DESCRIPTION: of a description with several lines the cell shows the first.
        return FirstLineOf(TrimmedText(AttributeText(*event, kAttributeDescription)));
    }
}

bool CEventsPageData::CEventList::IsEntryEmpty() const {
    return TrimmedText(m_strType).empty() && TrimmedText(m_strDate).empty() &&
           TrimmedText(m_strPlace).empty() && TrimmedText(m_strDescription).empty() && m_strTime == kNoTime;
}

// A null event empties the entry: type id 0, no type name and no description.
void CEventsPageData::CEventList::LoadEntry(CEventF* event) {
    LoadCommon(event);
    m_strDescription = event ? AttributeText(*event, kAttributeDescription) : std::wstring();
    m_nTypeID = event ? event->event_type_id : 0;
    auto* events = static_cast<CEvents*>(Person().m_pEvents);
    m_strType = event && events ? events->GetTypeName(event->event_type_id) : std::wstring();
}

// Returns the control at fault or 0, and the result is the same when report is false and no
// message appears. An empty date passes. With a birth in 1900, a date in 1890 is refused for a
// baptism, but the birth entry itself may be moved back to 1890.
int CEventsPageData::CEventList::CheckDate(const std::wstring& text, bool report) const {
    const std::wstring date = TrimmedText(text);
    if (date.empty())
        return 0;
    if (IsRefusedPhrase(date, TextId::DateNotCorrect, report))
        return CTRL_DATE;
    // The birth itself is not compared with the birth date it replaces.
    if (m_nTypeID != m_page.m_nBirthType &&
        IsRefusedOrder(date, PersonEventDate(m_page.m_nBirthType), {DATE_CMP_EARLIER},
                       TextId::IdentityBeforeBirth, report))
        return CTRL_DATE;
    return 0;
}

// Trims the fields in place, so the later store writes the trimmed text. The first failing test
// decides which control is returned.
int CEventsPageData::CEventList::CheckEntry(bool report) {
    m_strType = TrimmedText(m_strType);
    m_strDate = TrimmedText(m_strDate);
    m_strPlace = TrimmedText(m_strPlace);
    m_strDescription = TrimmedText(m_strDescription);
    if (m_strType.empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::FillType);
        return CTRL_TYPE;
    }
    // A time alone is not enough: 12:00 with no date, place or description stops here.
    if (m_strDate.empty() && m_strPlace.empty() && m_strDescription.empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::FillDatePlaceDescription);
        return CTRL_DATE;
    }
    // Every type's date and time are checked, the birth's too.
    if (const int bad = CheckDate(m_strDate, report))
        return bad;
    if (const int bad = CheckTime(report, CTRL_TIME))
        return bad;
    // The rule needs an id, so a name that matched no offered type skips it. CheckTarget() is left
    // out of the count; otherwise correcting the one event of a single type would be refused as a
    // second one.
    if (m_nTypeID && m_page.IsSingleTypeTaken(m_nTypeID, CheckTarget())) {
        if (report)
            Message(MB_ICONEXCLAMATION, TextId::SingleType, m_strType);
        return CTRL_TYPE;
    }
    return 0;
}

// Tries the known id, then the row's own type name, then the offered names, and makes a user type
// last. The result is kept in m_nTypeID, so a second call for the same entry returns at once
// instead of adding the type again. Returns 0 when no type could be made.
int CEventsPageData::CEventList::ResolveType(const CEventF* event) {
    if (m_nTypeID)
        return m_nTypeID;
    // A row's own type keeps its name, also when it is not offered: no copy is made of it.
    auto* events = static_cast<CEvents*>(Person().m_pEvents);
    if (event && events && !DiffersIgnoringCase(events->GetTypeName(event->event_type_id), m_strType))
        return m_nTypeID = event->event_type_id;
    if (const int offered = m_page.FindOfferedType(m_strType))
        return m_nTypeID = offered;
    // EVEN is the GEDCOM tag for a general event, as BIRT is for a birth.
    CEventType* type = Sheet().AddEventType(-1, m_strType, L"EVEN", OBJECT_PERSON);
    if (!type)
        return 0;
    // Offered from now on, so typing the same name again finds this id. It stands at the end until
    // FillTypes sorts the list anew.
    m_page.m_types.emplace_back(type->m_nID, m_strType);
    return m_nTypeID = type->m_nID;
}

CEventF* CEventsPageData::CEventList::CreateEvent() {
    const int type = ResolveType(nullptr);
    return type ? Person().AddEvent(type, m_strDate, m_strPlace) : nullptr;
}

void CEventsPageData::CEventList::WriteEntry(CEventF& event, bool created) {
    const int type = ResolveType(&event);
    // With type 0 the event keeps the type it has, and an equal type does not mark it as changed.
    if (type && event.event_type_id != type) {
        event.event_type_id = type;
        event.SetState(STATE_CHANGED);
    }
    WriteCommon(event, created);
    WriteAttribute(event, kAttributeDescription, m_strDescription);
}

// --- The page ----------------------------------------------------------------------------------

CEventsPageData::CEventsPageData(CPersonSheetData& sheet) : CListPageData(sheet), m_events(*this) {
    // m_events is constructed before m_types and these two ids, which are declared after it. The
    // list's constructor may therefore keep the page reference but must not read them.
    m_nBirthType = FindEventTypeByTag(L"BIRT", OBJECT_PERSON);
    m_nNaturalisationType = FindEventTypeByTag(L"NATU", OBJECT_PERSON);
    AddList(m_events);
}

int CEventsPageData::GetCode() const {
    return PERSON_PAGE_EVENTS;
}

void CEventsPageData::FillTypes() {
    // The page's own list: the shared list of types is never reordered under other pages.
    m_types.clear();
    for (CType* entry : EventTypeList()) {
        auto* type = static_cast<CEventType*>(entry);
        // Offers live, named person types whose comment_internal is empty.
        if (type && type->IsLive() && type->referenced_object_type_id == OBJECT_PERSON &&
            !type->GetName().empty() && type->comment_internal.empty())
            m_types.emplace_back(type->m_nID, type->GetName());
    }
    std::stable_sort(m_types.begin(), m_types.end(), [](const auto& a, const auto& b) {
        return CompareByAlphabet(a.second.c_str(), b.second.c_str()) < 0;
    });
    // Inserted after the sort, so the empty entry is first under any alphabet.
    m_types.insert(m_types.begin(), {0, std::wstring()});
}

void CEventsPageData::Load() {
    FillTypes();
    // The rows come by date.
    m_events.Sort(COL_DATE, true);
    CListPageData::Load();
}

// Entries with id 0 are passed over, so an empty name does not match the empty entry.
int CEventsPageData::FindOfferedType(const std::wstring& name) const {
    for (const auto& [id, text] : m_types)
        if (id && !DiffersIgnoringCase(text, name))
            return id;
    return 0;
}

// Choosing 0 goes on even when the id is already 0, because a typed, unmatched name must still be
// cleared. An id that is not offered acts like the empty entry.
void CEventsPageData::ChooseType(int typeID) {
    if (typeID == m_events.m_nTypeID && typeID)
        return;
    m_events.m_nTypeID = 0;
    m_events.m_strType.clear();
    for (const auto& [id, text] : m_types)
        if (id == typeID && id) {
            m_events.m_nTypeID = id;
            m_events.m_strType = text;
        }
    // Without a type the description goes too; a change from one type to another keeps it.
    if (!m_events.m_nTypeID)
        m_events.m_strDescription.clear();
    m_events.OnEdited();
}

// The text is kept as typed and trimmed just for the lookup, so a space typed between two words is
// not lost.
void CEventsPageData::TypeTypeName(const std::wstring& text) {
    m_events.m_strType = text;
    m_events.m_nTypeID = FindOfferedType(TrimmedText(text));
    m_events.OnEdited();
}

std::vector<std::wstring> CEventsPageData::GetValueChoices() const {
    std::vector<std::wstring> choices;
    const int type = m_events.m_nTypeID;
    if (!type)
        return choices;
    if (type == m_nNaturalisationType) {
        if (CFamily* family = Family())
            for (CCountry* country : family->m_Addresses.GetCountries())
                if (country && country->IsLive() && !country->GetNameText().empty())
                    choices.push_back(country->GetNameText());
        return choices;
    }
    if (const int attributeType = GetEventTypeAttributeTypeID(type)) {
        const ValueChoices values =
            ListValueChoices(static_cast<CAttributes*>(Person().m_pAttributes), attributeType);
        // A list with a single value counts as no list, and the description stays free text.
        if (values.size() > 1)
            for (const auto& value : values)
                choices.push_back(value.second);
    }
    return choices;
}

// Newlines are stripped before the comparison: a line break followed by "Baker" equals a stored
// "Baker" and counts as no edit.
void CEventsPageData::SetDescription(const std::wstring& text) {
    std::wstring description = text;
    StripLeadingNewlines(description);
    if (description == m_events.m_strDescription)
        return;
    m_events.m_strDescription = description;
    m_events.OnEdited();
}

// except is the event to leave out; with null, one existing event is enough for true.
bool CEventsPageData::IsSingleTypeTaken(int typeID, const CEventF* except) const {
    const CEventType* type = GetEventTypeByID(typeID);
    if (!type || !type->single_type)
        return false;
    // Only live events of this person count: a deleted one may be entered again.
    auto* events = static_cast<CEvents*>(Person().m_pEvents);
    CEvents::EventArray same;
    if (events)
        events->CollectByTypeAndObject(typeID, OBJECT_PERSON, Person().m_nID, same);
    for (CEventF* event : same)
        if (event != except)
            return true;
    return false;
}
