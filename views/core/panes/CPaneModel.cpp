/*
 * Carries the sort, the identifier index and the name search for a list whose rows a derived class
 * holds. Sort turns column positions into kinds, lets SortRows reorder the rows and then renews
 * the index; a find request runs through FindRow, which asks RowNames for the names of a row.
 * After any change to its rows a derived class must call Sort or IndexRows, or RowOfId keeps
 * answering with old positions.
 */
#include "views/core/panes/CPaneModel.h"

#include "model/base/TextComparison.h"
#include "platform/core/RowSearch.h"
#include "platform/text/Collation.h"
#include "platform/text/TextHelpers.h"


CPaneModel::CPaneModel(CFamilySession& session) : m_session(session) {}

CPaneModel::~CPaneModel() = default;

int CPaneModel::RowOfId(int id) const {
    return m_rowOfId.Find(id);
}

void CPaneModel::IndexRows() {
    // The first row of an identifier that comes twice keeps it.
    const int count = RowCount();
    std::vector<int> ids(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        ids[static_cast<std::size_t>(row)] = RowId(row);
    m_rowOfId.AssignFirstPlaces(ids);
}

void CPaneModel::Clear() {
    m_sort.assign(1, ColumnSort{0, m_bAscending});
    m_nFoundRow = -1;
    m_rowOfId.Clear();
}

bool CPaneModel::Sort(const std::vector<ColumnSort>& columns) {
    std::vector<ColumnSort> valid;
    std::vector<SortSpec> specs;
    for (const ColumnSort& sort : columns)
        if (sort.column >= 0 && sort.column < static_cast<int>(m_columns.size())) {
            // With four columns shown, a request for columns 7 and 1 drops the 7, and column 1
            // decides first.
            valid.push_back(sort);
            specs.push_back(SortSpec{m_columns[static_cast<std::size_t>(sort.column)].kind, sort.ascending});
        }
    // Leaves before m_sort is touched, so the last valid sort stays in force.
    if (valid.empty())
        return false;
    // Assigned after the loop on purpose: the panes call Sort(GetSort()), so the parameter can be
    // m_sort itself.
    m_sort = valid;
    m_bAscending = valid.front().ascending;
    SortRows(specs);
    IndexRows();
    return true;
}

int CPaneModel::FindRow(int start, bool wholeWord, bool matchCase, int direction, int searchType,
                        const std::wstring& givenNames, const std::wstring& surname) const {
    std::wstring pattern = searchType == SEARCH_IN_GIVEN_NAMES ? givenNames : surname;
    // Lowered once here, and each row's name in the same way below; both sides must be treated
    // alike to match.
    if (!matchCase)
        MakeLowerAll(pattern);
    return FindRowFrom(RowCount(), start, direction, [&](int row) {
        std::wstring rowSurname, rowGivenNames;
        if (!RowNames(row, rowSurname, rowGivenNames))
            return false;
        std::wstring& value = searchType == SEARCH_IN_GIVEN_NAMES ? rowGivenNames : rowSurname;
        if (!matchCase)
            MakeLowerAll(value);
        // An empty pattern is contained in any name, but as a whole word it equals just an empty
        // one.
        return wholeWord ? value == pattern : value.find(pattern) != std::wstring::npos;
    });
}

int CPaneModel::OnFindRequest(const FindRequest& request) {
    // Kept as typed; the trimmed copy serves the search alone.
    m_strSearchText = request.strText;
    const std::wstring text = TrimWhiteSpace(request.strText);
    const bool givenNames = m_nSearchType == SEARCH_IN_GIVEN_NAMES;
    const int row =
        FindRow(request.nStart, request.bWholeWord, request.bMatchCase, request.nDirection, m_nSearchType,
                givenNames ? text : std::wstring(), givenNames ? std::wstring() : text);
    m_nFoundRow = row;
    return row;
}

void CPaneModel::SetSearchText(const std::wstring& text) {
    // A change of letter case alone keeps both the found row and the earlier spelling.
    if (EqualTextNoCase(text, m_strSearchText))
        return;
    m_strSearchText = text;
    m_nFoundRow = 0;
}
