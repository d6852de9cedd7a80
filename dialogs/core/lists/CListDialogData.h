#pragma once
// The list dialog without its window: a message of a few lines, and a list of rows whose columns
// sort by their kind (1 text by the program's collation, 2 whole numbers, 3 decimal numbers, 4
// date phrases). The caller's texts come as one array: the first n are the message lines, then
// one row after another of n texts each.

#include <string>
#include <vector>

class CListDialogData {
public:
    enum ESortKind : int { SORT_TEXT = 1, SORT_WHOLE = 2, SORT_DECIMAL = 3, SORT_DATE = 4 };

    struct Column {
        std::wstring title;
        int sortKind = SORT_TEXT;
    };

    // headers: titles separated by "|", a title may end in "#" and the number of its sort kind.
    // picture: a picture resource number, 0 for none.
    void SetItems(const std::vector<std::wstring>& texts, int columns, const std::wstring& headers,
                  int picture);

    // The first n texts, each followed by "\n".
    const std::wstring& GetMessage() const { return m_strMessage; }
    int GetPicture() const { return m_nPicture; }
    const std::vector<Column>& Columns() const { return m_columns; }
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    // The rows as the list shows them: the last row of the array first (each row goes to the
    // top as it is inserted). A row is the index of its first text in the array.
    const std::vector<int>& Rows() const { return m_rows; }
    std::wstring CellText(int row, int column) const;

    // A click on the column: ascending unless it was sorted ascending, then descending.
    void SortByColumn(int column);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsDescending() const { return m_bDescending; }
    // The order of two rows (indexes of first texts) by the column's kind: equal and incomparable
    // values compare 0, so the order is a strict weak one; descending reverses it.
    int CompareRows(int a, int b, int column, bool descending) const;

private:
    std::vector<std::wstring> m_texts;
    std::vector<Column> m_columns;
    std::vector<int> m_rows;
    std::wstring m_strMessage;
    int m_nPicture = 0;
    int m_nSortColumn = -1;
    bool m_bDescending = false;
};
