#pragma once
// The person list pane without its window: one row for every known person of the open family
// (neither deleted nor an unknown placeholder) in the columns that the options choose, the
// texts of the cells, the order by the sorted columns and the search by name.

#include "views/core/panes/CPaneModel.h"

#include <memory>

class CPerson;

class CPersonPaneModel : public CPaneModel {
public:
    explicit CPersonPaneModel(CFamilySession& session);
    ~CPersonPaneModel() override;

    void TakeColumns() override;
    // The rows anew from the family (none without one), sorted by the current sort. The person
    // the pane then shows as current: the document's selected person, else its main person, else
    // the person of Sosa number 1; null when there is none or it has no row.
    const CPerson* Fill();
    void Clear() override;

    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    std::wstring CellText(int row, int column) const override;
    int RowId(int row) const override;
    int RowImage(int row) const override;
    // The person of the row; null outside the rows.
    const CPerson* RowPerson(int row) const;
    const std::vector<const CPerson*>& Rows() const { return m_rows; }

protected:
    void SortRows(const std::vector<SortSpec>& specs) override;
    bool RowNames(int row, std::wstring& surname, std::wstring& givenNames) const override;

private:
    std::vector<const CPerson*> m_rows;
    std::unique_ptr<CPersonColumns> m_values;
};
