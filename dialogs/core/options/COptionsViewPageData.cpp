/*
 * Moves the view settings and the visible flags of the person list's columns between the settings
 * and the page. Load makes one row for each column in table order; SortRows may then reorder the
 * rows, and SetRowChecked and Store find the column again through the row's tableIndex, not
 * through its position.
 */
#include "dialogs/core/options/COptionsViewPageData.h"

#include <algorithm>

#include "platform/loc/Localization.h"
#include "platform/text/Collation.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CTriboraOptions.h"

void COptionsViewPageData::Load(const CTriboraOptions& options) {
    m_nInfo = options.m_nInfo;
    m_bAlwaysShowUpdate = options.m_bAlwaysShowUpdate;
    m_bPdfShow = options.m_bPdfShow;
    m_bBirthdayPersonsAlways = options.m_bBirthdayPersonsAlways;
    m_rows.clear();
    for (int i = 0; i < options.GetColumnCount(); ++i) {
        const CColumnInfo& column = options.m_arrColumns[static_cast<std::size_t>(i)];
        m_rows.push_back(ColumnRow{column.m_strCaption, i, column.m_bVisible != 0});
    }
}

std::optional<OptionsFieldError> COptionsViewPageData::Validate() const {
    // An empty row list is refused too, since any_of is false for an empty range.
    if (std::any_of(m_rows.begin(), m_rows.end(), [](const ColumnRow& row) { return row.checked; }))
        return std::nullopt;
    return OptionsFieldError{1546, LoadLocalizedString(TextId::KeepOnePersonListColumn)};
}

void COptionsViewPageData::Store(CTriboraOptions& options) {
    options.m_nInfo = m_nInfo;
    options.m_bAlwaysShowUpdate = m_bAlwaysShowUpdate;
    options.m_bPdfShow = m_bPdfShow;
    options.m_bBirthdayPersonsAlways = m_bBirthdayPersonsAlways;
    // The index is checked against the column count of the settings being written, which need not
    // be the ones the rows were loaded from.
    for (const ColumnRow& row : m_rows)
        if (row.tableIndex >= 0 && row.tableIndex < options.GetColumnCount())
            options.m_arrColumns[static_cast<std::size_t>(row.tableIndex)].m_bVisible = row.checked ? 1 : 0;
    SetModified(false);
}

bool COptionsViewPageData::SetRowChecked(int row, bool checked, const CTriboraOptions& options) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    ColumnRow& entry = m_rows[static_cast<std::size_t>(row)];
    // The check is kept in the row even when the result is false. Checking a hidden column and
    // unchecking it again returns true, then false; the modified mark set by the first step stays.
    entry.checked = checked;
    if (entry.tableIndex < 0 || entry.tableIndex >= options.GetColumnCount())
        return false;
    const bool visible = options.m_arrColumns[static_cast<std::size_t>(entry.tableIndex)].m_bVisible != 0;
    if (visible == checked)
        return false;
    SetModified();
    return true;
}

void COptionsViewPageData::SortRows(bool ascending) {
    // Rows with equal captions keep their present order, in both directions.
    std::stable_sort(m_rows.begin(), m_rows.end(), [ascending](const ColumnRow& a, const ColumnRow& b) {
        std::wstring left = a.caption;
        std::wstring right = b.caption;
        MakeLowerAll(left);
        MakeLowerAll(right);
        const int order = CompareByAlphabet(left.c_str(), right.c_str());
        return ascending ? order < 0 : order > 0;
    });
}
