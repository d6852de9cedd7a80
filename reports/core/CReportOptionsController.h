#pragma once
// The report options dialog without its window: title, subtitle, display, grouping, sorting and
// direction, and the person filter with its date range and the check list of the persons of the
// report's kind around the selected person. It fills the list for the filter, keeps the persons
// chosen one by one across filter changes, edits the range in the calendar, sorts the list by
// name and validates the choices on OK with the program's messages. The wx dialog shows it.

#include <string>
#include <vector>

class CPerson;
class IReportDocument;

class CReportOptionsController {
public:
    // The controls a validation sends the focus to.
    enum class EFocus { None, DateRange, PersonList };

    // reportType: 0 ancestors, 1 and 2 descendants, 3 all persons, 10 cousins.
    CReportOptionsController(int reportType, IReportDocument* document);
    ~CReportOptionsController();

    // What the dialog's start does after the caller set the members: the persons of the report's
    // kind, sorted by name, and the list for the filter (the caller's choice stays checked).
    void Initialize();

    // --- Texts and lists ------------------------------------------------------------------------
    // "Familie %s" with the family's name.
    std::wstring FamilyHeading() const;
    // Entries of the three drop-down lists, in order (the filter's item data is its index).
    static std::vector<std::wstring> FilterEntries();
    static std::vector<std::wstring> DisplayEntries();
    static std::vector<std::wstring> GroupingEntries();
    // The display list's selection: m_nDisplay when the list has that entry, else none (-1).
    int DisplaySelection() const;
    // The list's selection goes into m_nDisplay; no selection keeps the value the dialog got.
    void SetDisplaySelection(int index);
    // The grouping, sorting and direction band and the exclusion of unknown persons are hidden
    // for the hierarchical list.
    bool HidesSortingBand() const { return m_nReportType == 2; }
    // The date label, field and calendar button are enabled for the filters by date.
    bool IsDateRangeEnabled() const;
    // The list can be changed (white, with Select all and Reset all) only for the chosen persons.
    bool IsListEditable() const { return m_nFilter == 5; }
    // The tool tip of the filter list and the person list, and of the calendar button.
    std::wstring ListToolTip() const;
    static std::wstring CalendarToolTip();

    // --- The person list --------------------------------------------------------------------------
    struct Item {
        int person = 0; // index into Persons()
        std::wstring text;
        bool checked = false;
    };
    const std::vector<Item>& Items() const { return m_items; }
    const std::vector<CPerson*>& Persons() const { return m_persons; }
    // Refills the list for the filter in m_nFilter.
    void FillPersonList();
    // Checks or unchecks an item; only while the list is editable.
    void SetChecked(std::size_t item, bool checked);
    void SelectAll();
    void ResetAll();

    // --- Events -----------------------------------------------------------------------------------
    // The filter list chose another filter: the persons chosen so far are kept, the list refilled.
    void OnFilterChanged(int filter);
    // The exclusion of unknown persons changed: the list is refilled.
    void OnExcludeUnknownChanged(bool exclude);
    // The calendar edits the range; a single date for a filter by dates is refused with message
    // 3097 (the field then empties). The control to focus.
    EFocus OnCalendar();
    // A click on the header sorts the list by surname, then given names; the next click turns
    // the order round.
    void OnHeaderClick(int column);
    // OK: the range of a filter by dates must be a valid period, the list must hold persons and
    // at least one must be checked; each failure shows its message and keeps the dialog open
    // (false, with the control to focus). On success m_arrSelected holds the checked persons.
    bool OnOK(EFocus* focus);

    // --- Members, set by the caller before the dialog runs and read after OK ------------------------
    std::wstring m_strTitle;
    std::wstring m_strSubtitle;
    std::wstring m_strDateRange;
    int m_nFilter = 0;
    int m_nGrouping = 0;
    int m_nSorting = 0;
    int m_nDirection = 0;
    int m_nDisplay = 0;
    int m_bExcludeUnknown = 0;
    int m_nReportType = 0;
    std::vector<CPerson*> m_arrSelected;

private:
    // The checked persons of the list into m_arrSelected.
    void TakeCheckedPersons();
    struct DateRangeTest;
    // range: the test of a filter by dates with a valid range; null lets every date pass.
    bool PassesFilter(CPerson* person, const std::wstring& displayText, const DateRangeTest* range) const;

    IReportDocument* m_pDoc;
    std::vector<CPerson*> m_persons;
    std::vector<std::wstring> m_displayTexts; // by person index, made once
    std::vector<Item> m_items;
    int m_bSortReversed = 1;
    int m_nSortColumn = 0;
};
