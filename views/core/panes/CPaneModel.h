#pragma once
// What the two person panes share without their windows: the columns, the rows in their shown
// order (the list shows them virtually, so a pane of a hundred thousand rows holds no list
// items), the sort by the list's sorted columns, the search text and type, and the search through
// the rows that answers the find dialog.

#include "model/base/CIdIndex.h"
#include "views/core/panes/PersonColumns.h"
#include "views/core/search/FindRequest.h"

#include <string>
#include <utility>
#include <vector>

class CFamilySession;

class CPaneModel {
public:
    // A column the rows are sorted by: its position among the shown columns and its direction.
    struct ColumnSort {
        int column = 0;
        bool ascending = true;
        bool operator==(const ColumnSort&) const = default;
    };

    explicit CPaneModel(CFamilySession& session);
    virtual ~CPaneModel();
    CPaneModel(const CPaneModel&) = delete;
    CPaneModel& operator=(const CPaneModel&) = delete;

    CFamilySession& Session() const { return m_session; }
    const std::vector<PaneColumn>& Columns() const { return m_columns; }
    // The columns anew from the options' table.
    virtual void TakeColumns() = 0;

    virtual int RowCount() const = 0;
    // The text of a shown column of a row; empty outside the rows or columns.
    virtual std::wstring CellText(int row, int column) const = 0;
    // The identifier of the row's record (person or witness record); 0 outside the rows.
    virtual int RowId(int row) const = 0;
    // The row's picture: its record's gender - 1.
    virtual int RowImage(int row) const = 0;
    // The row of the record with that identifier; -1 when no row shows it.
    int RowOfId(int id) const;
    // Empties the rows; the sort goes back to the first column (its direction stays).
    virtual void Clear();

    // Sorts the rows by the columns, the first deciding first; a column beyond the shown ones is
    // ignored. True when the rows were sorted (the identifier index is built then); false when
    // no column was valid and the rows stayed as they were.
    bool Sort(const std::vector<ColumnSort>& columns);
    const std::vector<ColumnSort>& GetSort() const { return m_sort; }
    bool IsAscending() const { return m_bAscending; }

    // The first row from start in the direction (1 down, 0 up) whose surname (search type
    // SEARCH_IN_SURNAME) or given names (SEARCH_IN_GIVEN_NAMES) equal (whole word) or contain the
    // text, letter case aside unless matchCase; -1 when none. Rows without a name are passed over.
    int FindRow(int start, bool wholeWord, bool matchCase, int direction, int searchType,
                const std::wstring& givenNames, const std::wstring& surname) const;
    // A find dialog's request: its text becomes the search text, is trimmed and looked for in the
    // names of the search type. The row found (also kept as the found row), or -1.
    int OnFindRequest(const FindRequest& request);

    // The search edit's text: another text (letter case aside) starts the next search at row 0.
    void SetSearchText(const std::wstring& text);
    const std::wstring& GetSearchText() const { return m_strSearchText; }
    void SetSearchType(int type) { m_nSearchType = type; }
    int GetSearchType() const { return m_nSearchType; }
    int GetFoundRow() const { return m_nFoundRow; }

protected:
    // Orders the rows by the kinds (the columns' kinds) and builds the identifier index again.
    virtual void SortRows(const std::vector<SortSpec>& specs) = 0;
    // The plain surname and given names compared by FindRow; false passes the row over.
    virtual bool RowNames(int row, std::wstring& surname, std::wstring& givenNames) const = 0;
    // The identifier index after the rows changed.
    void IndexRows();

    std::vector<PaneColumn> m_columns;
    int m_nFoundRow = 0;

private:
    CFamilySession& m_session;
    std::vector<ColumnSort> m_sort{ColumnSort{}};
    bool m_bAscending = true;
    // Row of each identifier.
    CIdIndex m_rowOfId;
    std::wstring m_strSearchText;
    int m_nSearchType = SEARCH_IN_SURNAME;
};
