#include "dialogs/core/lists/CListDialogData.h"

#include "model/dates/CDate.h"
#include "model/dates/DateTexts.h"
#include "platform/text/Collation.h"

#include <algorithm>
#include <cwchar>
#include <tuple>

namespace {

int Sign(bool less, bool greater) {
    return less ? -1 : greater ? 1 : 0;
}

// The number at the start of the text; nothing for a text without one.
bool ReadNumber(const std::wstring& text, bool whole, double& value) {
    const wchar_t* begin = text.c_str();
    wchar_t* end = nullptr;
    value = whole ? static_cast<double>(std::wcstoll(begin, &end, 10)) : std::wcstod(begin, &end);
    return end != begin;
}

int CompareNumbers(const std::wstring& a, const std::wstring& b, bool whole) {
    double x = 0;
    double y = 0;
    const bool hasX = ReadNumber(a, whole, x);
    const bool hasY = ReadNumber(b, whole, y);
    // A cell without a number comes before every number.
    if (hasX != hasY)
        return hasX ? 1 : -1;
    return hasX ? Sign(x < y, y < x) : 0;
}

// A date phrase's place in time: year, month and day of its first date (a missing part counts
// 0); a phrase that does not parse comes before every date. One key per phrase keeps the order
// total, also between dates given with different precision.
std::tuple<int, int, int, int> DateKey(const std::wstring& phrase) {
    CDate first;
    CDate second;
    if (phrase.empty() || !DatePhraseToDates(phrase, &first, &second))
        return {0, 0, 0, 0};
    return {1, first.m_nYear, first.m_nMonth, first.m_nDay};
}

int CompareDateCells(const std::wstring& a, const std::wstring& b) {
    const auto x = DateKey(a);
    const auto y = DateKey(b);
    return Sign(x < y, y < x);
}

int CompareTexts(std::wstring a, std::wstring b) {
    MakeLowerAll(a);
    MakeLowerAll(b);
    const int order = CompareByAlphabet(a.c_str(), b.c_str());
    return Sign(order<0, order> 0);
}

} // namespace

void CListDialogData::SetItems(const std::vector<std::wstring>& texts, int columns,
                               const std::wstring& headers, int picture) {
    m_texts = texts;
    m_nPicture = picture;
    m_columns.clear();
    m_rows.clear();
    m_strMessage.clear();
    m_nSortColumn = -1;
    m_bDescending = false;
    const int n = std::max(columns, 1);
    for (int i = 0; i < n && i < static_cast<int>(texts.size()); ++i)
        m_strMessage += texts[static_cast<std::size_t>(i)] + L"\n";
    std::size_t begin = 0;
    for (int i = 0; i < n; ++i) {
        Column column;
        if (begin <= headers.size()) {
            std::size_t end = headers.find(L'|', begin);
            if (end == std::wstring::npos)
                end = headers.size();
            column.title = headers.substr(begin, end - begin);
            begin = end + 1;
        }
        if (const std::size_t hash = column.title.find(L'#'); hash != std::wstring::npos) {
            const int kind = static_cast<int>(std::wcstol(column.title.c_str() + hash + 1, nullptr, 10));
            column.sortKind = kind >= SORT_TEXT && kind <= SORT_DATE ? kind : SORT_TEXT;
            column.title.erase(hash);
        }
        m_columns.push_back(column);
    }
    // Each row is put at the top of the list as it comes.
    for (std::size_t first = static_cast<std::size_t>(n); first + static_cast<std::size_t>(n) <= texts.size();
         first += static_cast<std::size_t>(n))
        m_rows.insert(m_rows.begin(), static_cast<int>(first));
}

std::wstring CListDialogData::CellText(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0 || column >= ColumnCount())
        return std::wstring();
    const std::size_t index = static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)] + column);
    return index < m_texts.size() ? m_texts[index] : std::wstring();
}

int CListDialogData::CompareRows(int a, int b, int column, bool descending) const {
    if (column < 0 || column >= ColumnCount())
        return 0;
    const auto text = [this, column](int first) {
        const std::size_t index = static_cast<std::size_t>(first + column);
        return index < m_texts.size() ? m_texts[index] : std::wstring();
    };
    int order = 0;
    switch (m_columns[static_cast<std::size_t>(column)].sortKind) {
    case SORT_WHOLE:
        order = CompareNumbers(text(a), text(b), true);
        break;
    case SORT_DECIMAL:
        order = CompareNumbers(text(a), text(b), false);
        break;
    case SORT_DATE:
        order = CompareDateCells(text(a), text(b));
        break;
    default:
        order = CompareTexts(text(a), text(b));
        break;
    }
    return descending ? -order : order;
}

void CListDialogData::SortByColumn(int column) {
    if (column < 0 || column >= ColumnCount())
        return;
    m_bDescending = column == m_nSortColumn && !m_bDescending;
    m_nSortColumn = column;
    // A stable sort: rows that compare equal keep their order, whatever the dates do.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [this, column](int a, int b) { return CompareRows(a, b, column, m_bDescending) < 0; });
}
