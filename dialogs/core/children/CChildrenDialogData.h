#pragma once
// The children of one couple without the dialog's window: the couple's child links in the edited
// person's working relationships, each with its child and the kind of its parent-child relation
// (an attribute of the link). Children are added as picked persons of the family or as new
// persons from the typed names, renamed, given another gender or kind of relation, and removed.
// Every change goes into the working collections at once; Cancel puts every record and identifier
// list it touched back as it was and takes out the links and persons it made, so a cancelled
// dialog leaves nothing behind.

#include "dialogs/core/children/CEditJournal.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CFamily;
class CFamilySession;
class CPerson;
class CRelationship;
class CRelationships;
class CAttributes;
class IFamilyObject;

class CChildrenDialogData {
public:
    // One listed child: the person, whether the dialog made it, its link, and the texts of the
    // row when it was listed (the sort compares these).
    struct Row {
        CPerson* person = nullptr;
        bool created = false;
        CRelationship* link = nullptr;
        int number = 0;
        std::wstring givenNames;
        std::wstring surname;
        std::wstring relation;
        std::wstring birth;
    };
    enum Column { COL_NUMBER, COL_GIVEN_NAMES, COL_SURNAME, COL_RELATION, COL_BIRTH, COLUMNS };

    CChildrenDialogData(CFamilySession& session, CPerson& person, int partnershipID);
    ~CChildrenDialogData();
    CChildrenDialogData(const CChildrenDialogData&) = delete;
    CChildrenDialogData& operator=(const CChildrenDialogData&) = delete;

    // Lists the couple's children in the order of their birth dates.
    void Load();

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    const Row& GetRow(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    std::wstring RowText(int row, int column) const;
    // The gender index (0 male, 1 female, 2 unknown) of the row's child.
    int RowGender(int row) const;
    int GetCurrentRow() const { return m_nCurrent; }
    // The partners of the couple (the partnership's two sides); null when missing.
    CPerson* GetPartner() const;

    // The kinds of relation offered: value identifier and text.
    const std::vector<std::pair<int, std::wstring>>& GetRelations() const { return m_relations; }

    // The entry fields.
    std::wstring m_strGivenNames;
    std::wstring m_strSurname;
    std::wstring m_strRelation;
    // The listed kind chosen (its value identifier), 0 for a typed text or none.
    int m_nRelationValue = 0;
    // 0 male, 1 female, 2 unknown.
    int m_nGender = 2;

    // The user edited a name field, the gender or the kind of relation.
    void OnNamesEdited(const std::wstring& givenNames, const std::wstring& surname);
    void OnGenderEdited(int gender);
    void ChooseRelation(int valueID);
    bool IsPending() const { return !m_bSaved; }
    CPerson* GetPickedPerson() const { return m_pPicked; }

    // Another row is chosen; a pending entry is asked for first (Yes stores it).
    void SelectRow(int row);
    // "...": a person of the family for the next Add or Update. False when none was taken
    // (cancelled, or refused as an ancestor or descendant of a partner).
    bool PickPerson();
    bool Add();
    bool Update();
    // Asks, then removes the current row's child from the couple.
    bool Delete();
    // A header click: the first click on a column sorts it ascending, the next descending.
    void SortBy(int column);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsSortAscending() const { return !m_bSortReverse; }

    bool CanAdd() const;
    bool CanUpdate() const;
    bool CanDelete() const { return m_nCurrent >= 0; }

    // OK: a pending entry is stored, new persons join the family. Cancel: everything the dialog
    // did is undone.
    void OK();
    void Cancel();
    bool IsChanged() const { return m_bChanged; }
    // After OK: what the dialog changed, for the caller to undo when its own edit is cancelled.
    CEditJournal& Journal() { return m_journal; }
    int GetChildCount() const { return static_cast<int>(m_rows.size()); }

private:
    CFamily* Family() const;
    CRelationships* Relationships() const;
    CAttributes* Attributes() const;
    CRelationship* Partnership() const;
    void ShowRow(int row);
    // withBirth: the birth date is looked up (a pass over the family's events).
    Row MakeRow(CPerson* child, bool created, CRelationship* link, bool withBirth = true) const;
    void RefreshRowTexts(Row& row, bool withBirth) const;
    void StoreRelationKind(CRelationship* link);
    void AskSavePending();
    std::wstring TrimmedRelation() const;
    bool StorePending();
    // Refuses a person that would make a line of descent run in a circle, or that already
    // descends from a partner; false with the message shown.
    bool CheckKinship(CPerson* chosen);
    void MovePartnershipID(CPerson* from, CPerson* to);
    CFamilySession& m_session;
    CPerson& m_person;
    int m_nPartnershipID;
    std::vector<Row> m_rows;
    std::vector<std::pair<int, std::wstring>> m_relations;
    CPerson* m_pPicked = nullptr;
    int m_nCurrent = -1;
    bool m_bSaved = true;
    bool m_bChanged = false;
    int m_nSortColumn = -1;
    bool m_bSortReverse = true;
    bool m_bClosed = false;
    int m_nNextNumber = 1;

    CEditJournal m_journal;
    // Persons made here, owned until OK hands them to the family.
    std::vector<std::unique_ptr<CPerson>> m_madePersons;
};
