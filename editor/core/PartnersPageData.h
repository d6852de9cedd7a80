#pragma once
// The partners page without its window: one row per partnership of the person, each row holding
// its partnership and its partner together (so a sorted list still edits the row's own couple),
// the entry fields of the partner's names, the kind of union and the current flag; partners are
// picked among the family's persons or made from the typed names. Everything goes into the
// person's working collections; what the page changed in the family's persons (identifier lists,
// names, new partners) is put back when the sheet closes without applying it.

#include "editor/core/CEditJournal.h"
#include "editor/core/CouplePageData.h"
#include "editor/core/PersonPageData.h"

#include <string>
#include <utility>
#include <vector>

class CRelationship;
class CRelationships;
class CAttributes;

class CPartnersPageData : public CCouplePageData {
public:
    enum Control : int {
        CTRL_LIST = 1401,
        CTRL_GIVEN_NAMES = 1363,
        CTRL_SURNAME = 1149,
        CTRL_UNION_KIND = 1143
    };
    using Row = CoupleRow;

    explicit CPartnersPageData(CPersonSheetData& sheet);
    ~CPartnersPageData() override;

    int GetCode() const override;
    void OnSetActive() override;
    bool OnKillActive() override;
    int Validate(bool report) override;
    bool Save() override;
    void OnApplied() override;
    void OnClose() override;

    // The kinds of union offered: value identifier and text (the empty entry first, id 0).
    const std::vector<std::pair<int, std::wstring>>& GetUnionKinds() const { return m_kinds; }

    // The entry fields.
    std::wstring m_strGivenNames;
    std::wstring m_strSurname;
    std::wstring m_strUnionKind;
    // The listed kind chosen (its value identifier); 0 for a typed text or none.
    int m_nUnionValue = 0;
    bool m_bCurrent = false;

    void OnNamesEdited(const std::wstring& givenNames, const std::wstring& surname);
    void ChooseUnionKind(int valueID);
    void TypeUnionKind(const std::wstring& text);
    void SetCurrentFlag(bool current);
    bool IsPending() const { return !m_bStored; }
    CPerson* GetPickedPartner() const { return m_pPicked; }

    // Another row: a pending entry is asked for first. False when it refused to be stored.
    bool SelectRow(int row);
    // "...": a person of the family as the partner of the next Add or Update.
    bool PickPartner();
    bool Add();
    bool Update();
    bool Delete();
    // A header click: the first click on a column sorts ascending, the next descending.
    void SortBy(int column);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsSortAscending() const { return !m_bSortReverse; }

    bool CanAdd() const;
    bool CanUpdate() const;
    bool CanDelete() const { return m_nCouple >= 0; }

    // Live child links of the current partnership, and its notes, sources and media.
    int CountChildren() const;
    int CountNotes() const;
    int CountSources() const;
    // The tooltip of the Sources button: the partnership's sources with the pages cited.
    std::wstring SourcesTip() const;
    int CountMedia() const;
    // The children dialog ended with OK (it wrote into the edit's working copies).
    void OnChildrenChanged(bool changed);
    // An attachment dialog changed something.
    void OnAttachmentsChanged() { MarkChanged(); }
    // "Name und Vorname des Partners" label and caption of the current partner.

protected:
    void Load() override;

private:
    CRelationships* Relationships() const;
    CAttributes* Attributes() const;
    void FillRows();
    void LoadRow(int row);
    void SaveUnionKind(CRelationship* partnership);
    bool CommitEntry();
    bool AskSavePending(int textID);
    void ClearEntry();
    void TakeNewKindValues();
    void Renumber(int from);

    std::vector<std::pair<int, std::wstring>> m_kinds;
    CPerson* m_pPicked = nullptr;
    bool m_bStored = true;
    int m_nSortColumn = -1;
    bool m_bSortReverse = true;
    CEditJournal m_journal;
};
