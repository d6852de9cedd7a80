/*
 * Keeps the criteria of the extended search as a list of sets, of which one is copied into
 * separate fields for editing. Moving to another set, adding one, searching and closing all store
 * the fields first, because loading a set overwrites them. A search hands the sets and the
 * identifiers behind the drop-downs to CPersonSearch, then sorts the persons it returns through a
 * CPersonColumns made for that search. The sets reach the session only in Close.
 */
#include "views/core/search/CSearchDialogModel.h"

#include "model/attributes/CAttributeType.h"
#include "model/base/TextComparison.h"
#include "model/dates/ICalendarDialog.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "platform/text/Collation.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"
#include "session/family/IPersonCommands.h"

#include <algorithm>

namespace {

// Event types of the identification kinds.
enum : int { EVENT_TYPE_NATIONALITY = 18, EVENT_TYPE_IDENTIFICATION_2 = 50, EVENT_TYPE_RELIGION = 56 };

bool ByText(const CSearchDialogModel::Entry& a, const CSearchDialogModel::Entry& b) {
    return CompareByAlphabet(a.text.c_str(), b.text.c_str()) < 0;
}

// Sorted as a sorted drop-down shows them, each text once, after an empty first entry.
std::vector<CSearchDialogModel::Entry> SortedWithEmptyFirst(std::vector<CSearchDialogModel::Entry> entries) {
    // std::unique drops only neighbours, so the sort has to come first. Of neighbours with the
    // same text the first one stays, with its data. The empty entry is put in last, which keeps it
    // in front whatever the collation says.
    std::stable_sort(entries.begin(), entries.end(), ByText);
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const auto& a, const auto& b) { return a.text == b.text; }),
                  entries.end());
    entries.insert(entries.begin(), CSearchDialogModel::Entry{});
    return entries;
}

} // namespace

CSearchDialogModel::CSearchDialogModel(CFamilySession& session)
    : m_session(session), m_pFamily(session.GetFamily()), m_sets(session.GetSearchCriteria()) {
    // There is at least one set from here on: ClearSets leaves one and Or only adds. The current
    // index is therefore valid from the start.
    if (m_sets.empty())
        m_sets.emplace_back();
    FillLists();
    m_columns = VisibleColumns(session.GetOptions(), true);
    LoadCriteria(0);
}

CSearchDialogModel::~CSearchDialogModel() = default;

std::vector<CSearchDialogModel::Entry> CSearchDialogModel::OperatorEntries(int slot) {
    if (!HasOperatorList(slot))
        return {};
    if (IsDateSlot(slot))
        return {Entry{LoadLocalizedString(TextId::Equals), SEARCH_OP_EQUALS}};
    return {Entry{LoadLocalizedString(TextId::Contains), SEARCH_OP_CONTAINS},
            Entry{LoadLocalizedString(TextId::BeginsWith), SEARCH_OP_BEGINS}};
}

// Translates a list position into the code that is stored with a criterion. Slots without a list
// count as "equals"; a position outside the list means that no operator is chosen. Position 1 is
// "begins with" in a text slot, but SEARCH_OP_NONE in a date slot, whose list has a single entry.
int CSearchDialogModel::OperatorCode(int slot, int position) const {
    const std::vector<Entry> entries = OperatorEntries(slot);
    if (entries.empty())
        return SEARCH_OP_EQUALS;
    return position >= 0 && position < static_cast<int>(entries.size())
               ? entries[static_cast<std::size_t>(position)].data
               : SEARCH_OP_NONE;
}

void CSearchDialogModel::FillLists() {
    m_nameTypes.clear();
    m_identificationKinds.clear();
    m_eventTypes.clear();
    if (m_pFamily)
        for (const CType* type : m_pFamily->m_Names.GetTypes()) {
            std::wstring name = m_pFamily->m_Names.GetTypeName(type->m_nID);
            // The name the family gives to a type goes before the type's own name, which serves
            // only when the family's is empty.
            m_nameTypes.push_back(Entry{name.empty() ? type->GetName() : name, type->m_nID});
        }
    const int nationality = FindEventTypeByTag(L"NATU", OBJECT_PERSON);
    // The order of this table is fixed: IdentificationValues takes the position of an entry as its
    // kind, so its cases 0, 1 and 2 must change together with these rows. The first type is looked
    // up by its tag, and the constant steps in when the lookup gives 0.
    const std::pair<int, int> kinds[] = {
        {nationality != 0 ? nationality : EVENT_TYPE_NATIONALITY, TextId::Citizenship},
        {EVENT_TYPE_IDENTIFICATION_2, TextId::Nationality},
        {EVENT_TYPE_RELIGION, TextId::Religion}};
    for (const auto& [typeID, fallback] : kinds) {
        const CEventType* type = GetEventTypeByID(typeID);
        const std::wstring name = type ? type->GetName() : std::wstring();
        m_identificationKinds.push_back(Entry{name.empty() ? LoadLocalizedString(fallback) : name, typeID});
    }
    std::vector<Entry> events;
    for (CType* entry : EventTypeList()) {
        const auto* type = static_cast<const CEventType*>(entry);
        if (type->IsLive() && !type->GetName().empty() && type->comment_internal.empty())
            events.push_back(Entry{type->GetName(), type->m_nID});
    }
    std::stable_sort(events.begin(), events.end(), ByText);
    // The empty entry takes position 0, which AreFieldsEmpty reads as no event type chosen. Types
    // that share a name all stay in this list, as each has its own identifier.
    m_eventTypes.push_back(Entry{});
    m_eventTypes.insert(m_eventTypes.end(), events.begin(), events.end());
}

std::vector<CSearchDialogModel::Entry> CSearchDialogModel::IdentificationValues(int kindPosition) const {
    std::vector<Entry> values;
    if (!m_pFamily)
        return SortedWithEmptyFirst(values);
    // Each kind has its own source: the family's countries, the description attributes of the
    // events of one type, or the stored values of the religion's attribute type. Only the last
    // carries an identifier as data; the other two are known by their text alone and carry 0.
    switch (kindPosition) {
    case 0:
        for (const CCountry* country : m_pFamily->m_Addresses.GetCountries())
            if (!country->GetNameText().empty())
                values.push_back(Entry{country->GetNameText(), 0});
        break;
    case 1: {
        std::vector<const CEventF*> events;
        m_pFamily->m_Events.CollectByType(EVENT_TYPE_IDENTIFICATION_2, events);
        for (const CEventF* event : events)
            if (const CAttribute* attribute = m_pFamily->m_Attributes.FindAttribute(
                    ATTRIBUTE_TYPE_DESCRIPTION, OBJECT_EVENT, event->m_nID)) {
                const std::wstring text = m_pFamily->m_Attributes.GetAttributeText(attribute);
                if (!text.empty())
                    values.push_back(Entry{text, 0});
            }
        break;
    }
    case 2:
        // An attribute type of 0 means there is none to ask for, and the list then holds just its
        // empty entry.
        if (const int attributeType = GetEventTypeAttributeTypeID(EVENT_TYPE_RELIGION)) {
            CAttributes::ValueList list;
            m_pFamily->m_Attributes.GetValuesForType(attributeType, list);
            for (const CAttributeValue* value : list)
                if (!value->GetName().empty())
                    values.push_back(Entry{value->GetName(), value->m_nID});
        }
        break;
    default:
        break;
    }
    return SortedWithEmptyFirst(values);
}

bool CSearchDialogModel::StoreCriteria(int index) {
    if (index < 0 || index >= SetCount())
        return false;
    // The operator codes are filled into a copy, so the fields keep what the controls set. Codes
    // are worked out for all slots from their positions, and whatever code the fields held before
    // is replaced.
    SearchCriteriaSet stored = m_fields;
    for (int slot = 0; slot < SEARCH_SLOT_COUNT; ++slot) {
        SearchCriterion& criterion = stored.slots[static_cast<std::size_t>(slot)];
        criterion.op = OperatorCode(slot, criterion.position);
    }
    m_sets[static_cast<std::size_t>(index)] = stored;
    return true;
}

bool CSearchDialogModel::LoadCriteria(int index) {
    if (index < 0 || index >= SetCount()) {
        m_fields = SearchCriteriaSet();
        return false;
    }
    m_fields = m_sets[static_cast<std::size_t>(index)];
    return true;
}

// Operator positions do not count here: a set with operators chosen but no text, gender or event
// type is still empty.
bool CSearchDialogModel::AreFieldsEmpty() const {
    for (const SearchCriterion& criterion : m_fields.slots)
        if (!criterion.text.empty())
            return false;
    return m_fields.genderMask == 0 && m_fields.eventTypePosition == 0;
}

bool CSearchDialogModel::HasNoOperator() const {
    for (int slot = 0; slot < SEARCH_SLOT_COUNT; ++slot)
        if (HasOperatorList(slot) &&
            OperatorCode(slot, m_fields.slots[static_cast<std::size_t>(slot)].position) != SEARCH_OP_NONE)
            return false;
    return true;
}

CSearchDialogModel::ButtonStates CSearchDialogModel::GetButtonStates(bool searching) const {
    ButtonStates states;
    // During a search every button is off, including Close, which is otherwise on by default.
    if (searching) {
        states.close = false;
        return states;
    }
    const bool empty = AreFieldsEmpty();
    states.clear = !empty;
    states.orButton = !empty;
    // A single set needs at least one chosen operator before it can be searched, while with
    // several sets the search is open at once. With three sets and the middle one shown (index 1),
    // both next and previous are on.
    if (SetCount() == 1) {
        states.search = !HasNoOperator();
    } else {
        states.search = true;
        states.next = m_nCurrent < SetCount() - 1;
        states.previous = m_nCurrent > 0;
    }
    return states;
}

void CSearchDialogModel::PreviousSet() {
    if (m_nCurrent <= 0)
        return;
    StoreCriteria(m_nCurrent);
    LoadCriteria(--m_nCurrent);
}

void CSearchDialogModel::NextSet() {
    if (m_nCurrent >= SetCount() - 1)
        return;
    StoreCriteria(m_nCurrent);
    LoadCriteria(++m_nCurrent);
}

// The new set goes to the end, whichever set is shown: with three sets and the first one shown,
// the new one gets index 3 and becomes the current one.
void CSearchDialogModel::Or() {
    StoreCriteria(m_nCurrent);
    m_sets.emplace_back();
    m_nCurrent = SetCount() - 1;
    LoadCriteria(m_nCurrent);
}

void CSearchDialogModel::ClearSets() {
    m_sets.assign(1, SearchCriteriaSet());
    m_nCurrent = 0;
    LoadCriteria(0);
    m_results.clear();
}

bool CSearchDialogModel::TakeDatePhrase(int slot, const std::wstring& phrase) {
    if (!IsDateSlot(slot))
        return false;
    std::wstring& text = m_fields.slots[static_cast<std::size_t>(slot)].text;
    // A phrase that differs only in letter case is not taken, so the old spelling stays in the
    // field.
    if (EqualTextNoCase(text, phrase))
        return false;
    text = phrase;
    return true;
}

// The identifiers keep the order of the drop-downs, so a list position held in the fields points
// to the same entry in these lists. The empty event type goes along as 0 at position 0.
SearchLists CSearchDialogModel::Lists() const {
    SearchLists lists;
    for (const Entry& entry : m_nameTypes)
        lists.nameTypes.push_back(entry.data);
    for (const Entry& entry : m_identificationKinds)
        lists.identificationTypes.push_back(entry.data);
    for (const Entry& entry : m_eventTypes)
        lists.eventTypes.push_back(entry.data);
    return lists;
}

void CSearchDialogModel::Search() {
    StoreCriteria(m_nCurrent);
    // Cleared before the family is checked, so that without a family no rows of an earlier search
    // remain.
    m_results.clear();
    if (!m_pFamily)
        return;
    CPersonSearch search(*m_pFamily, Lists());
    m_results = search.Search(m_sets);
    // Must be in place before SortResults, which takes its keys from it and leaves the rows
    // unsorted without it.
    m_values = std::make_unique<CPersonColumns>(m_pFamily, false);
    SortResults(m_nSortColumn, m_bSortAscending);
}

void CSearchDialogModel::Close() {
    StoreCriteria(m_nCurrent);
    m_session.SetSearchCriteria(m_sets);
}

const CPerson* CSearchDialogModel::ResultPerson(int row) const {
    return row >= 0 && row < ResultCount() ? m_results[static_cast<std::size_t>(row)] : nullptr;
}

std::wstring CSearchDialogModel::ResultText(int row, int column) const {
    const CPerson* person = ResultPerson(row);
    // There is no m_values before the first search, so this gives empty text then, as it does for
    // a row or column outside the list.
    if (!person || !m_values || column < 0 || column >= static_cast<int>(m_columns.size()))
        return std::wstring();
    return m_values->CellText(*person, m_columns[static_cast<std::size_t>(column)].kind);
}

void CSearchDialogModel::ClickResultColumn(int column) {
    // Only a repeated click on a column in ascending order turns it round. Column 0 counts as
    // sorted ascending from the start, so the very first click on it gives descending order.
    SortResults(column, !(column == m_nSortColumn && m_bSortAscending));
}

void CSearchDialogModel::SortResults(int column, bool ascending) {
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return;
    // Remembered before the check for m_values, so a column chosen ahead of the first search is
    // used when Search sorts its results.
    m_nSortColumn = column;
    m_bSortAscending = ascending;
    if (!m_values)
        return;
    SortRowsBy(m_results, {SortSpec{m_columns[static_cast<std::size_t>(column)].kind, ascending}},
               [this](const CPerson* person, int kind) { return m_values->SortKey(*person, kind); });
}

bool CSearchDialogModel::EditResultPerson(const CPerson* person) {
    IPersonCommands* commands = TRegistry<IPersonCommands>::Get();
    if (!person || !commands)
        return false;
    // The session's revision is compared before and after the editor, since the call's own result
    // is not used. A changed revision reruns the search, which stores the fields first and so
    // works with what the controls hold now; the rows may then differ in number and order.
    const unsigned long long revision = m_session.GetRevision();
    commands->EditPerson(person, PERSON_EDITOR_ALL_PAGES);
    const bool changed = m_session.GetRevision() != revision;
    if (changed)
        Search();
    return changed;
}
