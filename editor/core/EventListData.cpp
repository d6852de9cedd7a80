/*
 * Runs a list of a person's events together with the one entry that edits them. Fill gathers the
 * events through the derived class's Collect, numbers and sorts the rows, and ShowRow loads the
 * chosen one into the entry. Edits only clear m_bStored; Add and Update check the entry, write it
 * into an event and finish in Stored. m_pTarget has to be set before each CheckEntry, because it
 * tells the check which event the entry is meant for. Times are read and written by a temporary
 * CEventGroupData that adopts the event.
 */
#include "editor/core/EventListData.h"

#include "editor/core/EventGroupData.h"
#include "editor/core/PersonSheetData.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/CDate.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventF.h"
#include "model/events/CEvents.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/Collation.h"
#include "platform/text/TextFields.h"
#include "resources/texts/TextIds.h"
#include "session/family/SessionHelpers.h"

#include <algorithm>

CEventListData::CEventListData(CPersonSheetData& sheet, int askTextID, int deleteTextID)
    : m_sheet(sheet), m_nAskText(askTextID), m_nDeleteText(deleteTextID) {}

void CEventListData::SetCallbacks(std::function<void()> changed, std::function<void(int)> refused) {
    m_changed = std::move(changed);
    m_refused = std::move(refused);
}

CPerson& CEventListData::Person() const {
    return m_sheet.GetPerson();
}

CFamily* CEventListData::Family() const {
    return m_sheet.GetFamily();
}

void CEventListData::Refuse(int control) const {
    if (m_refused)
        m_refused(control);
}

// Row -1 gives null, which is how GetSelectedEvent reports that nothing is selected.
CEventF* CEventListData::GetRowEvent(int row) const {
    return row >= 0 && row < GetRowCount() ? m_rows[static_cast<std::size_t>(row)].event : nullptr;
}

int CEventListData::GetRowNumber(int row) const {
    return row >= 0 && row < GetRowCount() ? m_rows[static_cast<std::size_t>(row)].number : 0;
}

void CEventListData::Fill() {
    // Fetched before the rows are cleared, as m_nSelected is only an index into them. Later it is
    // compared as a pointer and not followed.
    CEventF* selected = GetSelectedEvent();
    std::vector<CEventF*> events;
    Collect(events);
    // The entries in the order they were made: the family's collection may hold them otherwise
    // (its merge of an edit walks the edited events from the last), identifiers only grow.
    const auto id = [](const CEventF* event) { return event ? event->m_nID : 0; };
    // Events with the identifiers 12, 7 and 9 become 7, 9, 12 and get the numbers 1, 2, 3. A null
    // entry sorts as 0 and is skipped below.
    std::stable_sort(events.begin(), events.end(),
                     [&id](const CEventF* a, const CEventF* b) { return id(a) < id(b); });
    m_rows.clear();
    // Only tells whether a current event exists. The sort below may move its row, so the place is
    // searched for again afterwards.
    int actual = -1;
    for (CEventF* event : events) {
        if (!event || !event->IsLive())
            continue;
        if (event->m_bActual)
            actual = GetRowCount();
        m_rows.push_back({event, GetRowCount() + 1});
    }
    // Sort also moves m_nSelected, which is still the old index here; ShowRow sets the right one
    // at the end.
    if (m_nSortColumn >= 0)
        Sort(m_nSortColumn, m_bSortAscending);
    int row = -1;
    // With no earlier selection nothing matches, as rows hold no null events, and row stays -1.
    for (int i = 0; i < GetRowCount(); ++i)
        if (m_rows[static_cast<std::size_t>(i)].event == selected)
            row = i;
    if (actual >= 0 && SelectsCurrentRow())
        for (int i = 0; i < GetRowCount(); ++i)
            if (m_rows[static_cast<std::size_t>(i)].event->m_bActual)
                row = i;
    // Loads the entry anew and marks it stored without asking, so pending edits have to be settled
    // before Fill is called.
    ShowRow(row);
}

void CEventListData::ShowRow(int row) {
    m_nSelected = row;
    LoadEntry(GetRowEvent(row));
    m_bStored = true;
}

void CEventListData::OnEdited() {
    m_bStored = false;
    if (m_changed)
        m_changed();
}

// Choosing the selected row again asks nothing and keeps pending edits. A row past the end becomes
// -1, an empty entry.
bool CEventListData::SelectRow(int row) {
    if (row == m_nSelected)
        return true;
    if (!AskSavePending())
        return false;
    ShowRow(row < GetRowCount() ? row : -1);
    return true;
}

bool CEventListData::Add() {
    if (IsEntryEmpty())
        return false;
    // No target: the check must treat the entry as a new event, even while a row is selected.
    m_pTarget = nullptr;
    if (const int bad = CheckEntry(true)) {
        Refuse(bad);
        return false;
    }
    // Made only after the check has passed, so a refused entry leaves no event behind.
    CEventF* event = CreateEvent();
    if (!event)
        return false;
    // CreateEvent has already set date and place; the true makes WriteCommon skip them and write
    // only the time and the flag.
    WriteEntry(*event, true);
    m_rows.push_back({event, GetRowCount() + 1});
    m_nSelected = GetRowCount() - 1;
    return Stored();
}

bool CEventListData::Update() {
    CEventF* event = GetSelectedEvent();
    if (!event) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::NoRowSelected);
        return false;
    }
    // Lets the check know the event being rewritten, for instance to leave it out of a comparison
    // with the others.
    m_pTarget = event;
    if (const int bad = CheckEntry(true)) {
        Refuse(bad);
        return false;
    }
    WriteEntry(*event, false);
    return Stored();
}

// Common end of Add and Update. The sort is repeated because the stored entry may have changed the
// value its column is sorted by.
bool CEventListData::Stored() {
    // The rows keep their order; the selection follows the stored event.
    if (m_nSortColumn >= 0)
        Sort(m_nSortColumn, m_bSortAscending);
    m_bStored = true;
    if (m_changed)
        m_changed();
    return true;
}

bool CEventListData::Delete() {
    CEventF* event = GetSelectedEvent();
    if (!event)
        return false;
    if (ShowMessageBox(MB_YESNO, FormatTwoNumbers(LoadLocalizedFormat(m_nDeleteText), m_nSelected + 1, 0)) !=
        IDYES)
        return false;
    // The event is marked, not freed, so the pointer stays usable on the next line; a later Fill
    // skips it through IsLive.
    event->SetState(STATE_DELETED);
    Person().MarkDeletedLinkedObjects(event->m_nID, OBJECT_EVENT);
    m_rows.erase(m_rows.begin() + m_nSelected);
    // Closes the gap so that the count + 1 given by Add stays unused: of 1, 2, 3 without the 2,
    // the next row would otherwise be a second 3.
    for (int i = 0; i < GetRowCount(); ++i)
        m_rows[static_cast<std::size_t>(i)].number = i + 1;
    // The row that took the deleted one's place, else the new last row; an emptied list leaves
    // an empty entry, so that nothing of the deleted event can be added back by a later store.
    ShowRow(std::min(m_nSelected, GetRowCount() - 1));
    if (m_changed)
        m_changed();
    return true;
}

bool CEventListData::Commit() {
    if (IsEntryEmpty()) {
        m_bStored = true;
        return true;
    }
    // No selected row means the entry can only be a new event.
    return m_nSelected < 0 ? Add() : Update();
}

bool CEventListData::AskSavePending() {
    if (m_bStored)
        return true;
    if (IsEntryEmpty()) {
        m_bStored = true;
        return true;
    }
    // Only a Yes whose Commit is refused returns false. A No just clears the pending mark; the
    // fields keep their texts until another entry is loaded.
    if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, m_nAskText) == IDYES && !Commit())
        return false;
    m_bStored = true;
    return true;
}

int CEventListData::CheckPending(bool report) {
    if (m_bStored || IsEntryEmpty())
        return 0;
    // The same choice that Commit makes: the selected event for an update, null for an add.
    // Nothing is written here.
    m_pTarget = GetSelectedEvent();
    return CheckEntry(report);
}

// An empty first date against "1900" gives 1, the reverse gives -1, and two empty ones give 0.
int CompareListDates(const std::wstring& first, const std::wstring& second) {
    // Entries without a date come after the dated ones.
    if (first.empty() || second.empty())
        return first.empty() == second.empty() ? 0 : first.empty() ? 1 : -1;
    switch (CompareDatePhrases(first, second)) {
    case DATE_CMP_LATER:
        return 1;
    case DATE_CMP_EARLIER:
    case DATE_CMP_PARTIAL:
        return -1;
    // Counts as equal, so the stable sort leaves both rows in their present order.
    default:
        return 0;
    }
}

// Both texts are taken by value because they are lowered in place.
int CompareListTexts(std::wstring first, std::wstring second) {
    MakeLowerAll(first);
    MakeLowerAll(second);
    return CompareByAlphabet(first.c_str(), second.c_str());
}

// The indexes are places in m_rows as it stands; SortListRows replaces the rows only after its
// last comparison, so CellText still reads the right ones. Column 0 compares the running numbers,
// which brings back the order of Fill.
int CEventListData::CompareRows(int a, int b, int column) const {
    const Row& first = m_rows[static_cast<std::size_t>(a)];
    const Row& second = m_rows[static_cast<std::size_t>(b)];
    if (column == 0)
        return first.number - second.number;
    if (column == DateColumn())
        return CompareListDates(first.event->GetDateText(), second.event->GetDateText());
    return CompareListTexts(CellText(a, column), CellText(b, column));
}

// Column and direction are kept so that Fill and Stored can repeat the sort. With dates 1950 and
// 1900 and row 0 selected, ascending order puts 1900 first and the selection becomes 1.
void CEventListData::Sort(int column, bool ascending) {
    m_nSortColumn = column;
    m_bSortAscending = ascending;
    m_nSelected = SortListRows(
        m_rows,
        [&](std::size_t a, std::size_t b) {
            return CompareRows(static_cast<int>(a), static_cast<int>(b), column);
        },
        ascending, GetSelectedEvent() ? m_nSelected : -1);
}

// An accepted date only makes the entry pending; the event gets it with the next Add or Update.
bool CEventListData::TakeDate(const std::wstring& phrase) {
    return TakeCalendarDate(
        phrase, m_strDate, [this](const std::wstring& date) { return CheckDate(date, true); },
        [this](int control) { Refuse(control); }, [this] { OnEdited(); });
}

bool IsRefusedPhrase(const std::wstring& date, int invalidText, bool report) {
    if (IsValidDatePhrase(date.c_str()))
        return false;
    if (report)
        ShowMessageBoxById(MB_ICONEXCLAMATION, invalidText);
    return true;
}

bool IsRefusedOrder(const std::wstring& date, const std::wstring& reference,
                    std::initializer_list<int> refused, int textID, bool report) {
    if (reference.empty())
        return false;
    // The order is that of date against reference, so a refused DATE_CMP_EARLIER turns away a date
    // before the reference. The message takes the two the other way round, reference first.
    const int order = CompareDatePhrases(date, reference);
    if (std::find(refused.begin(), refused.end(), order) == refused.end())
        return false;
    if (report)
        ShowMessageBox(MB_ICONEXCLAMATION,
                       session::FormatWithTexts(LoadLocalizedFormat(textID), {reference, date}));
    return true;
}

// Trimmed, so that a date of blanks counts as no date and, used as a reference, refuses nothing in
// IsRefusedOrder.
std::wstring CEventListData::PersonEventDate(int eventType) const {
    CEventF* event = Person().GetEvent(eventType);
    return event ? TrimmedText(event->GetDateText()) : std::wstring();
}

// --- Shared pieces of an entry -----------------------------------------------------------------

std::wstring CEventListData::EventDate(CEventF& event) const {
    std::wstring text = event.GetDateText();
    // An event may have date records but no text. The text is then built from them and kept in the
    // event, so the next call finds it; the event's state is left alone.
    if (text.empty() && event.date1_id)
        if (const CDate* first = Sheet().ReadDate(event.date1_id)) {
            text = FormatDatePair(first, Sheet().ReadDate(event.date2_id));
            SetStringField(text, &event.m_pszDateText);
        }
    return text;
}

std::wstring CEventListData::EventPlace(CEventF& event) const {
    std::wstring text = event.GetPlaceText();
    CFamily* family = Family();
    // Works like the date: the text comes from the address record once and is then kept in the
    // event.
    if (text.empty() && event.address_id && family)
        if (const CAddress* address = family->m_Addresses.GetByID(event.address_id, true)) {
            text = family->m_Addresses.GetPlaceText(address);
            event.SetPlaceText(text);
        }
    return text;
}

// A null event clears the entry: empty texts, no flag and the default time, since ReadTime accepts
// a null event.
void CEventListData::LoadCommon(CEventF* event) {
    m_strDate = event ? EventDate(*event) : std::wstring();
    m_strPlace = event ? EventPlace(*event) : std::wstring();
    m_bActual = event && event->m_bActual;
    CEventGroupData time(L"");
    time.Adopt(event);
    time.ReadTime(Sheet());
    m_strTime = time.m_strTime;
}

void CEventListData::WriteCommon(CEventF& event, bool created) {
    // A new event is left out because its texts are already set. A change of letter case alone
    // does not count as a difference.
    if (!created && (DiffersIgnoringCase(event.GetDateText(), m_strDate) ||
                     DiffersIgnoringCase(event.GetPlaceText(), m_strPlace))) {
        CEvents::UpdateEvent(&event, m_strDate, m_strPlace);
        event.SetState(STATE_CHANGED);
    }
    // The time goes into the first date once the date is written, so that a time typed with a
    // new date is kept, and a time changed alone is written too.
    CEventGroupData time(L"");
    time.Adopt(&event);
    time.m_strTime = m_strTime;
    time.WriteTime(Sheet());
    auto* events = static_cast<CEvents*>(Person().m_pEvents);
    // Runs only when the flag really changes, so storing an entry with the same flag does not mark
    // the event. One that is still new keeps that state.
    if (events && (event.m_bActual != 0) != m_bActual) {
        events->SetActualEvent(&event, m_bActual ? 1 : 0, false);
        event.m_bActual = m_bActual ? 1 : 0;
        if (event.GetState() != STATE_NEW)
            event.SetState(STATE_CHANGED);
    }
}

// Borrows the group's rule, which needs only the two texts and no event: "14:30" with an empty
// date is refused. The group's field code is replaced by the page's own control.
int CEventListData::CheckTime(bool report, int timeControl) const {
    CEventGroupData time(L"");
    time.m_strDate = m_strDate;
    time.m_strTime = m_strTime;
    return time.CheckTime(report) ? timeControl : 0;
}

std::wstring CEventListData::AttributeText(const CEventF& event, int type) const {
    auto* attributes = static_cast<CAttributes*>(Person().m_pAttributes);
    if (!attributes)
        return std::wstring();
    return attributes->GetAttributeText(attributes->FindAttribute(type, OBJECT_EVENT, event.m_nID));
}

// Attributes are found by type and event identifier, so the event must exist before this is
// called. Clearing the text keeps an existing attribute and stores it empty.
void CEventListData::WriteAttribute(CEventF& event, int type, const std::wstring& text) {
    auto* attributes = static_cast<CAttributes*>(Person().m_pAttributes);
    if (!attributes)
        return;
    CAttribute* attribute = attributes->FindAttribute(type, OBJECT_EVENT, event.m_nID);
    if (attribute) {
        if (!DiffersIgnoringCase(attributes->GetAttributeText(attribute), text))
            return;
        // Reset along with the text, so that the earlier value's identifier does not stay beside
        // the typed text.
        attribute->m_nValueID = 0;
        attribute->SetUserText(text);
        attribute->SetState(STATE_CHANGED);
    } else if (!text.empty()) {
        CAttributes::AddAttribute(attributes, type, text, OBJECT_EVENT, event.m_nID, 0);
    }
}
