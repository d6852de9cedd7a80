#pragma once
// The children of one couple without the dialog's window: the couple's child links in the edited
// person's working relationships, each with its child and the kind of its parent-child relation
// (an attribute of the link). Children are added as picked persons of the family or as new
// persons from the typed names, renamed, given another gender or kind of relation, and removed.
//
// The dialog works on its own rows: nothing it does touches a record until OK. OK then writes the
// rows in one step into the session's edit (CFamilyEdit): the links and their kinds into the
// person's working relationships and attributes, the children's names and gender into working
// copies of their records; the persons it makes are made in the edit. The person editor's Apply
// writes all of it into the family; Cancel, of the dialog or of the editor, drops it. What the
// rows show of a child reads through the edit.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CFamily;
class CFamilySession;
class CPerson;
class CFamilyEdit;
class CRelationship;
class CRelationships;
class CAttributes;

class CChildrenDialogData {
public:
    // One listed child: the person, whether the dialog made it, its link (null for a child
    // added in this dialog until OK writes one), and the texts and gender the row shows (the sort
    // compares the texts).
    struct Row {
        CPerson* person = nullptr;
        bool created = false;
        CRelationship* link = nullptr;
        int number = 0;
        std::wstring givenNames;
        std::wstring surname;
        std::wstring relation;
        std::wstring birth;
        int gender = 2; // 0 male, 1 female, 2 unknown
        // The kind of relation chosen from the list (its value identifier), 0 for a typed one.
        int relationValue = 0;
        // What OK writes: another child for the link, its names, its gender, its kind.
        bool childReplaced = false;
        bool namesChanged = false;
        bool genderChanged = false;
        bool kindChanged = false;
    };
    enum Column { COL_NUMBER, COL_GIVEN_NAMES, COL_SURNAME, COL_RELATION, COL_BIRTH, COLUMNS };

    CChildrenDialogData(CFamilyEdit& edit, int partnershipID);
    ~CChildrenDialogData();
    CChildrenDialogData(const CChildrenDialogData&) = delete;
    CChildrenDialogData& operator=(const CChildrenDialogData&) = delete;

    // Lists the couple's children in the order of their birth dates.
    void Load();

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    const Row& GetRow(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    std::wstring RowText(int row, int column) const;
    // The gender index (0 male, 1 female, 2 unknown) the row shows.
    int RowGender(int row) const { return GetRow(row).gender; }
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
    // Asks, then takes the current row's child out of the list.
    bool Delete();
    // A header click: the first click on a column sorts it ascending, the next descending.
    void SortBy(int column);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsSortAscending() const { return !m_bSortReverse; }

    bool CanAdd() const;
    bool CanUpdate() const;
    bool CanDelete() const { return m_nCurrent >= 0; }

    // OK: a pending entry is stored, then the rows are written into the edit's working copies.
    // Cancel: nothing is written.
    void OK();
    void Cancel();
    bool IsChanged() const { return m_bChanged; }
    int GetChildCount() const { return static_cast<int>(m_rows.size()); }

private:
    CFamily* Family() const;
    CRelationships* Relationships() const;
    CAttributes* Attributes() const;
    CRelationship* Partnership() const;
    // A child's names and gender as the edit shows them.
    std::wstring GivenNamesOf(CPerson& person) const;
    std::wstring SurnameOf(CPerson& person) const;
    int GenderOf(const CPerson& person) const;
    // The person of a link's child: a person of the family, or one the edit made.
    CPerson* PersonOf(int id) const;
    void ShowRow(int row);
    // withBirth: the birth date is looked up (a pass over the family's events).
    Row MakeRow(CPerson* child, bool created, CRelationship* link, bool withBirth = true) const;
    std::wstring BirthText(CPerson* child) const;
    // The kind the row's link holds now (its text and listed value); empty without one.
    std::pair<std::wstring, int> LinkKind(const CRelationship* link) const;
    // Writes the row's kind of relation into the link's attribute in the working attributes.
    void StoreRelationKind(const Row& row, CRelationship& link);
    // Takes the entry fields' kind of relation into the row.
    void TakeRelation(Row& row);
    void AskSavePending();
    std::wstring TrimmedRelation() const;
    bool StorePending();
    // Refuses a person that would make a line of descent run in a circle, or that already
    // descends from a partner; false with the message shown.
    bool CheckKinship(CPerson* chosen);
    // The person the dialog made for a row goes again.
    void DropMade(const CPerson* person);
    // Every person the dialog made that OK did not keep goes again.
    void DropMadePersons();

    CFamilyEdit& m_edit;
    CFamilySession& m_session;
    CPerson& m_person;
    int m_nPartnershipID;
    std::vector<Row> m_rows;
    // Links of the working relationships whose rows were deleted; OK marks them deleted.
    std::vector<CRelationship*> m_deletedLinks;
    std::vector<std::pair<int, std::wstring>> m_relations;
    CPerson* m_pPicked = nullptr;
    int m_nCurrent = -1;
    bool m_bSaved = true;
    bool m_bChanged = false;
    int m_nSortColumn = -1;
    bool m_bSortReverse = true;
    int m_nNextNumber = 1;

    // Persons made in the edit for this dialog's rows: OK keeps them, Cancel drops them.
    std::vector<CPerson*> m_madePersons;
};
