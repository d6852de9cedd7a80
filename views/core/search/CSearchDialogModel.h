#pragma once
// The extended search dialog without its window: the criteria sets with the one shown, the values
// its controls show (kept as a set of their own until they are stored), the lists its drop-downs
// offer, the states of its buttons, the search and its result rows. The sets come from the
// document when the dialog opens and go back to it when it closes.

#include "model/search/CPersonSearch.h"
#include "model/search/SearchCriteriaSet.h"
#include "views/core/panes/PersonColumns.h"

#include <memory>
#include <string>
#include <vector>

class CFamily;
class CFamilySession;
class CPerson;

class CSearchDialogModel {
public:
    // An entry of a drop-down: its text and its item data (an identifier or an operator code).
    struct Entry {
        std::wstring text;
        int data = 0;
        bool operator==(const Entry&) const = default;
    };
    struct ButtonStates {
        bool previous = false, next = false, orButton = false, clear = false, search = false, close = true;
        bool operator==(const ButtonStates&) const = default;
    };

    // Takes a copy of the document's sets (one empty set when it has none) and shows the first.
    explicit CSearchDialogModel(CFamilySession& session);
    ~CSearchDialogModel();
    CSearchDialogModel(const CSearchDialogModel&) = delete;
    CSearchDialogModel& operator=(const CSearchDialogModel&) = delete;

    // --- The drop-downs ---
    // The operator list of a slot: text operators ("contains", "begins with") or, for the three
    // date slots, "equal"; none for the Sosa and person numbers.
    static std::vector<Entry> OperatorEntries(int slot);
    static bool HasOperatorList(int slot) { return slot != SEARCH_SLOT_SOSA && slot != SEARCH_SLOT_NUMBER; }
    static bool IsDateSlot(int slot) {
        return slot == SEARCH_SLOT_BIRTH_DATE || slot == SEARCH_SLOT_DEATH_DATE ||
               slot == SEARCH_SLOT_EVENT_DATE;
    }
    // The family's name types; the three identification kinds (nationality, its second kind and
    // religion); the values of an identification kind (an empty entry first); the event types
    // (an empty entry for any type first, then the named types in the order of their names).
    const std::vector<Entry>& NameTypes() const { return m_nameTypes; }
    const std::vector<Entry>& IdentificationKinds() const { return m_identificationKinds; }
    std::vector<Entry> IdentificationValues(int kindPosition) const;
    const std::vector<Entry>& EventTypes() const { return m_eventTypes; }

    // --- The sets ---
    int SetCount() const { return static_cast<int>(m_sets.size()); }
    int CurrentSet() const { return m_nCurrent; }
    const std::vector<SearchCriteriaSet>& Sets() const { return m_sets; }
    // The values the controls show (texts, operator positions, list positions, gender bits).
    SearchCriteriaSet& Fields() { return m_fields; }
    const SearchCriteriaSet& Fields() const { return m_fields; }
    // The fields into the set at the index, with the operator codes of the chosen entries; false
    // for an index outside the sets.
    bool StoreCriteria(int index);
    // The set at the index into the fields (cleared fields and false for an index outside).
    bool LoadCriteria(int index);
    bool AreFieldsEmpty() const;
    bool HasNoOperator() const;
    ButtonStates GetButtonStates(bool searching) const;

    // "<<" and ">>": the shown set is stored and the one before or after it shown.
    void PreviousSet();
    void NextSet();
    // "Or": the shown set is stored and a new empty one appended and shown.
    void Or();
    // "Clear": one empty set, shown; the results are emptied.
    void ClearSets();
    // A date button's edited phrase for the slot: taken when it differs from the old one (letter
    // case aside); true when it was taken.
    bool TakeDatePhrase(int slot, const std::wstring& phrase);

    // "Search": the shown set is stored and the persons that meet any set become the results,
    // sorted by the result list's sort.
    void Search();
    // "Close" (and Escape, and the close box): the shown set is stored and the sets go to the
    // document.
    void Close();

    // --- The results ---
    const std::vector<PaneColumn>& ResultColumns() const { return m_columns; }
    int ResultCount() const { return static_cast<int>(m_results.size()); }
    const CPerson* ResultPerson(int row) const;
    std::wstring ResultText(int row, int column) const;
    // A click on a result column's header: the column sorted ascending, or descending when it
    // was sorted ascending.
    void ClickResultColumn(int column);
    void SortResults(int column, bool ascending);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsSortAscending() const { return m_bSortAscending; }
    // Opens the person editor on a result; when the editor changed the family the search runs
    // again (true). The document's modified flag stays set when it was set before.
    bool EditResultPerson(const CPerson* person);

private:
    void FillLists();
    SearchLists Lists() const;
    int OperatorCode(int slot, int position) const;

    CFamilySession& m_session;
    const CFamily* m_pFamily;
    std::vector<SearchCriteriaSet> m_sets;
    int m_nCurrent = 0;
    SearchCriteriaSet m_fields;
    std::vector<Entry> m_nameTypes;
    std::vector<Entry> m_identificationKinds;
    std::vector<Entry> m_eventTypes;
    std::vector<PaneColumn> m_columns;
    std::vector<const CPerson*> m_results;
    std::unique_ptr<CPersonColumns> m_values;
    int m_nSortColumn = 0;
    bool m_bSortAscending = true;
};
