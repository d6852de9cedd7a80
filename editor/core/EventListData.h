#pragma once
// A list of the person's events on a page with one entry below it (date, time, place, the
// "current" flag and what the page adds): the entry shows the selected row; Add, Update and
// Delete move it into the person's working events. The entry is stored or pending: any edit
// makes it pending, and a pending entry is asked for before the selection moves or the page is
// left. Rows hold the events themselves, so that sorting the list or another page reordering
// the person's events never makes a row act on another event.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class CEventF;
class CFamily;
class CPerson;
class CPersonSheetData;

// How the person editor's lists sort a date column (dates in order, the undated last) and a text
// column (without regard to case, in alphabet order): below 0, 0 or above 0.
int CompareListDates(const std::wstring& first, const std::wstring& second);
int CompareListTexts(std::wstring first, std::wstring second);

// Sorts the rows of a list stably by compare (negative, 0 or positive for the rows at two places
// as they stand), ascending or descending. The new place of the row that stood at selected (-1
// for none).
template <class Row, class Compare>
int SortListRows(std::vector<Row>& rows, Compare compare, bool ascending, int selected) {
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int result = compare(a, b);
        return ascending ? result < 0 : result > 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    int moved = -1;
    for (std::size_t place = 0; place < order.size(); ++place) {
        sorted.push_back(rows[order[place]]);
        if (static_cast<int>(order[place]) == selected)
            moved = static_cast<int>(place);
    }
    rows = std::move(sorted);
    return moved;
}

class CEventListData {
public:
    // askTextID: the question before a pending entry is left; deleteTextID: the question
    // before a row is deleted ("%i" the row number).
    CEventListData(CPersonSheetData& sheet, int askTextID, int deleteTextID);
    virtual ~CEventListData() = default;
    CEventListData(const CEventListData&) = delete;
    CEventListData& operator=(const CEventListData&) = delete;

    // What the page does on a change (its changed flags) and with a refusing control.
    void SetCallbacks(std::function<void()> changed, std::function<void(int)> refused);

    // Rebuilds the rows from the person's events; on lists that prefer it the row of a current
    // event is selected (the last such row), else the row of the event selected before; the
    // entry shows it.
    void Fill();
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CEventF* GetRowEvent(int row) const;
    // The running number of a row (kept when the rows are sorted).
    int GetRowNumber(int row) const;
    virtual std::wstring CellText(int row, int column) const = 0;
    int GetSelectedRow() const { return m_nSelected; }
    CEventF* GetSelectedEvent() const { return GetRowEvent(m_nSelected); }

    // A field of the entry changed.
    void OnEdited();
    bool IsPending() const { return !m_bStored; }
    // The entry holds nothing to store.
    virtual bool IsEntryEmpty() const = 0;
    // Another row (-1: none); a pending entry is asked for first. False when the question's Yes
    // could not store it: the selection stays.
    bool SelectRow(int row);
    bool Add();
    bool Update();
    // Asks, then marks the row's event and all that belongs to it deleted. A pending entry
    // survives a No; after the last row is gone the entry is empty.
    bool Delete();
    // A pending entry is stored: Update when it came from the selected row, else Add.
    bool Commit();
    // The question before a pending entry is left: Yes stores it (false when it refuses), No
    // drops it.
    bool AskSavePending();
    // The check of a pending entry (0 when it holds nothing or passes).
    int CheckPending(bool report);
    // Sorts the rows by a column; the selection follows its event.
    void Sort(int column, bool ascending);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsSortAscending() const { return m_bSortAscending; }

    // The fields every entry has.
    std::wstring m_strDate;
    std::wstring m_strTime = L"00:00";
    std::wstring m_strPlace;
    bool m_bActual = false;

    // The checks of an entry: the control that refused, 0 when it passes. The entry's texts are
    // trimmed.
    virtual int CheckEntry(bool report) = 0;
    // The check of the entry's date (also of one taken from the calendar): the date field when
    // it refuses, else 0.
    virtual int CheckDate(const std::wstring& phrase, bool report) const = 0;
    // A date from the calendar; false when it was the same or was refused (the field keeps its
    // date).
    bool TakeDate(const std::wstring& phrase);

protected:
    // The person's live events the list shows, in their order.
    virtual void Collect(std::vector<CEventF*>& out) = 0;
    // The entry shows the event (null: an empty entry).
    virtual void LoadEntry(CEventF* event) = 0;
    // A new event of the entry (its date and place set); null when it cannot be made.
    virtual CEventF* CreateEvent() = 0;
    // Writes the entry into the event (created: just made from it).
    virtual void WriteEntry(CEventF& event, bool created) = 0;
    // The order of two rows by a column (negative, 0, positive); by text unless overridden.
    virtual int CompareRows(int a, int b, int column) const;
    // The column that holds the date (compared as dates), -1 none.
    virtual int DateColumn() const { return -1; }
    // Each fill selects the row of the current event; false: the row the user had stays.
    virtual bool SelectsCurrentRow() const { return true; }

    CPersonSheetData& Sheet() const { return m_sheet; }
    // The event an entry being checked will be written into: the selected row's for an Update,
    // none for an Add.
    CEventF* CheckTarget() const { return m_pTarget; }
    CPerson& Person() const;
    CFamily* Family() const;
    void Refuse(int control) const;

    // Shared pieces of loading and writing an entry.
    void LoadCommon(CEventF* event);
    // Date and place into the event when they differ (its dates and address follow), then the
    // time into its first date, then the current flag.
    void WriteCommon(CEventF& event, bool created);
    // The time, checked: valid, and standing on a date. timeControl refuses.
    int CheckTime(bool report, int timeControl) const;
    // The date of the person's first event of a type ("" without one).
    std::wstring PersonEventDate(int eventType) const;
    // The text of an attribute of the event ("" without one); a changed text is stored (an
    // empty one never makes an attribute).
    std::wstring AttributeText(const CEventF& event, int type) const;
    void WriteAttribute(CEventF& event, int type, const std::wstring& text);
    // The date and place texts of an event, filled from its records when empty.
    std::wstring EventDate(CEventF& event) const;
    std::wstring EventPlace(CEventF& event) const;

private:
    struct Row {
        CEventF* event;
        int number;
    };
    void ShowRow(int row);
    // The entry was added or updated.
    bool Stored();

    CPersonSheetData& m_sheet;
    int m_nAskText;
    int m_nDeleteText;
    std::function<void()> m_changed;
    std::function<void(int)> m_refused;
    std::vector<Row> m_rows;
    int m_nSelected = -1;
    CEventF* m_pTarget = nullptr;
    bool m_bStored = true;
    int m_nSortColumn = -1;
    bool m_bSortAscending = true;
};

// A phrase that is no valid date is refused with the message invalidText.
bool IsRefusedPhrase(const std::wstring& date, int invalidText, bool report);
// A date whose order against a reference date (CompareDatePhrases) is one of the refused orders
// is refused with the message textID, formatted with the reference and the date. An empty
// reference refuses nothing.
bool IsRefusedOrder(const std::wstring& date, const std::wstring& reference,
                    std::initializer_list<int> refused, int textID, bool report);
