#pragma once
// The individual persons pane without its window: the persons that the family knows only as
// witness records (witnesses "Z" and individuals "E"), one row per record that is live and was not
// taken into the family, of several records of one name only the last witness record; the texts
// of the cells (never a death date column), the order by the sorted columns and the search by
// name.

#include "views/core/panes/CPaneModel.h"

class CWitness;

class CIndividualPaneModel : public CPaneModel {
public:
    explicit CIndividualPaneModel(CFamilySession& session);
    ~CIndividualPaneModel() override;

    void TakeColumns() override;
    // The rows anew from the family's witness records (none without a family), sorted by the
    // current sort.
    void Fill();
    void Clear() override;
    // Appends a row for the record (unless it has one already) and sorts the rows again; the
    // record's row.
    int AddRow(const CWitness* witness);

    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    std::wstring CellText(int row, int column) const override;
    int RowId(int row) const override;
    int RowImage(int row) const override;
    const CWitness* RowWitness(int row) const;
    // The first live record of the family that was not taken into the family; null when none.
    const CWitness* FirstIndividual() const;

    // The hover text of a record: given names, surname, gender, date and place, "##" and the
    // heading.
    static std::wstring HoverText(const CWitness& witness);
    // The caption of the witness dialog for the record: "Zeuge" for a witness, else
    // "Einzelperson".
    static std::wstring DialogCaption(const CWitness& witness);
    // Whether the record is shown as a witness (kind code "Z", letter case aside).
    static bool IsAttachedWitness(const CWitness& witness);

protected:
    void SortRows(const std::vector<SortSpec>& specs) override;
    bool RowNames(int row, std::wstring& surname, std::wstring& givenNames) const override;

private:
    std::vector<const CWitness*> m_rows;
};
