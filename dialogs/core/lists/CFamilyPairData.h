#pragma once
// The dialog of family pairs without its window: the couples of a person (or every couple of two
// known persons of the family) as rows of the two partners' display names, the chosen couple,
// the optional list of relations (the values of one attribute type) and the sort by a column.

#include <string>
#include <vector>

class CFamily;
class CPerson;
class CRelationship;

class CFamilyPairData {
public:
    struct Row {
        const CRelationship* couple = nullptr;
        std::wstring first; // the display names shown
        std::wstring second;
        std::wstring firstSortKey; // plain given names and surname, lower case
        std::wstring secondSortKey;
    };
    struct Relation {
        int valueId = 0;
        std::wstring text;
    };

    CFamilyPairData(const CFamily* family, const CPerson* subject) : m_pFamily(family), m_pSubject(subject) {}

    // The prompt the caller set, else the dialog's own text (with its placeholder as it is).
    void SetPrompt(const std::wstring& prompt) { m_strPrompt = prompt; }
    std::wstring GetPrompt() const;
    void SetRelationAttribute(int typeId, const std::wstring& label);
    int GetRelationAttribute() const { return m_nAttributeType; }
    const std::wstring& GetRelationLabel() const { return m_strAttributeLabel; }

    // The rows anew; the first becomes the chosen couple. False without any couple.
    bool FillPairs();
    // The values of the attribute type in identifier order; the first is chosen. Empty without a
    // type.
    void FillRelations();
    const std::vector<Row>& Rows() const { return m_rows; }
    const std::vector<Relation>& Relations() const { return m_relations; }

    // The row (a position in Rows()) is chosen; a position outside keeps the choice.
    void ChooseRow(int row);
    const CRelationship* GetChosenCouple() const { return m_pChosen; }
    void ChooseRelation(int index);
    int GetRelationIndex() const { return m_nRelationIndex; }
    const std::wstring& GetRelationText() const { return m_strRelationText; }

    // A click on the column: sorted ascending unless the column was sorted ascending already,
    // which sorts it descending. Rows with equal keys keep their order.
    void SortByColumn(int column);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsDescending() const { return m_bDescending; }
    // The order of two rows by the column (negative, 0, positive; descending reverses it).
    int CompareRows(const Row& a, const Row& b, int column, bool descending) const;

private:
    const CFamily* m_pFamily;
    const CPerson* m_pSubject;
    std::wstring m_strPrompt;
    int m_nAttributeType = 0;
    std::wstring m_strAttributeLabel;
    std::vector<Row> m_rows;
    std::vector<Relation> m_relations;
    const CRelationship* m_pChosen = nullptr;
    int m_nRelationIndex = -1;
    std::wstring m_strRelationText;
    int m_nSortColumn = -1;
    bool m_bDescending = false;
};
