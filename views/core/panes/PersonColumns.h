#pragma once
// The columns of the person lists (the two panes and the extended search's result list): which
// columns the options show, their widths, the text of a cell, and the order of the rows by a
// column. Every order here is a strict weak ordering with one meaning of the direction for every
// column: descending is ascending reversed.

#include "model/checks/DateOrder.h"

#include <memory>
#include <string>
#include <vector>

class CDate;
class CFamily;
class CEventF;
class CPerson;
class CTriboraOptions;
class CWitness;

// Column kinds of the options' column table (CColumnInfo::m_nKind).
enum : int {
    COLUMN_SOSA = 0,
    COLUMN_SURNAME = 1,
    COLUMN_GIVEN_NAMES = 2,
    COLUMN_ALIAS = 3,
    COLUMN_BIRTH = 4,
    COLUMN_DEATH = 5,
    COLUMN_NUMBER = 6,
};

struct PaneColumn {
    int tableIndex = 0;
    int kind = COLUMN_SOSA;
    std::wstring caption;
    bool operator==(const PaneColumn&) const = default;
};

// The visible entries of the options' column table in table order, those of a death date left out
// when asked. Never empty: a list needs a column to show its rows in, so without any visible entry
// the first entry of the table that may be shown stands alone.
std::vector<PaneColumn> VisibleColumns(const CTriboraOptions& options, bool withDeathDate = true);
// The width of a new column of the kind in a list of that width: the two name columns share three
// quarters, every other column gets a quarter.
int InitialColumnWidth(int kind, int listWidth);
// The widths after the list went from oldWidth to newWidth, each keeping its share; a list that had
// no width yet keeps the widths as they are.
std::vector<int> RescaleColumnWidths(const std::vector<int>& widths, int oldWidth, int newWidth);

// A row's value for ordering by one column: a text (with a text that decides between equal texts),
// a date or a number, as the column's kind says.
struct RowSortKey {
    std::wstring text;
    std::wstring tie;
    // The date's place in the order of dates (no date: the first place).
    DateSortKey date = MakeDateSortKey(nullptr);
    long long number = 0;
};
// -1, 0 or 1 as a sorts before, with or after b in ascending order of a column of the kind. Texts in
// the program's collation, letter case aside; dates earlier first (a missing date first, a date
// that only names a year before the dates within that year); numbers as numbers.
int CompareRowKeys(const RowSortKey& a, const RowSortKey& b, int kind);
// The same without the text that decides between equal texts: sorted by several columns, each
// column's own value decides before any column's tie-break.
int CompareRowKeysFirst(const RowSortKey& a, const RowSortKey& b, int kind);

// One column the rows are sorted by.
struct SortSpec {
    int kind = COLUMN_SOSA;
    bool ascending = true;
};

// Orders the rows by the specs (the first deciding first, then the tie-breaks of the text columns
// in the same order); rows that compare equal keep their order. keyOf(row, kind) gives a row's key; each key
// is made once per sort.
template <class Row, class KeyOf>
void SortRowsBy(std::vector<Row>& rows, const std::vector<SortSpec>& specs, KeyOf keyOf);

// The texts and sort keys of a person by column kind, read from the family; a person's events
// are found through the family's own index of their owners, which the family keeps (a list shows
// a few persons at a time: nothing here grows with the family).
class CPersonColumns {
public:
    // nameParts: surname and given names with their prefixes and suffix, as the panes show them;
    // otherwise the plain names (the extended search's results).
    CPersonColumns(const CFamily* family, bool nameParts);
    ~CPersonColumns();
    CPersonColumns(const CPersonColumns&) = delete;
    CPersonColumns& operator=(const CPersonColumns&) = delete;

    std::wstring CellText(const CPerson& person, int kind) const;
    RowSortKey SortKey(const CPerson& person, int kind) const;
    // The date of the person's first live birth or death event; null without one.
    const CDate* LifeDate(const CPerson& person, int eventType) const;

private:
    // The person's first live event of that type; null without one.
    const CEventF* PersonEvent(const CPerson& person, int eventType) const;

    const CFamily* m_pFamily;
    bool m_bNameParts;
};

// The texts and sort keys of an individual (a witness record) by column kind.
std::wstring WitnessCellText(const CWitness& witness, int kind);
RowSortKey WitnessSortKey(const CWitness& witness, int kind, const CFamily* family);

#include "views/core/panes/PersonColumns.inl"
