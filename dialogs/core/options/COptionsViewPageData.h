#pragma once
// The View page of the options: how much the tree shows, which columns the person list shows,
// and whether the update notice is always shown. The column list may be sorted by caption for
// reading; each row keeps the index of its column, so the order of the person list's columns
// never changes here, only which are shown.

#include <vector>

#include "dialogs/core/options/COptionsPageData.h"

class COptionsViewPageData : public COptionsPageData {
public:
    struct ColumnRow {
        std::wstring caption;
        int tableIndex = 0; // the column's index in the settings' column table
        bool checked = false;
    };

    void Load(const CTriboraOptions& options) override;
    // Refuses a list without any checked column: the person list would have nothing to show.
    std::optional<OptionsFieldError> Validate() const override;
    void Store(CTriboraOptions& options) override;

    // Sets a row's check; true when it now differs from the column's flag in the settings,
    // which marks the page modified.
    bool SetRowChecked(int row, bool checked, const CTriboraOptions& options);
    // Orders the rows by caption, rising or falling, without regard to case.
    void SortRows(bool ascending);

    int m_nInfo = 0;             // Settings/Info: 0 maximum, 1 minimum information
    int m_bAlwaysShowUpdate = 0; // root attribute Update
    // Kept and written back as they were: the page does not show them.
    int m_bPdfShow = 0;               // PDFProperties/Show
    int m_bBirthdayPersonsAlways = 0; // BIRTHDAY/BirthdayPersonsAlways
    std::vector<ColumnRow> m_rows;    // in the order shown
};
