#pragma once
// The witnesses dialog without its window: the witnesses of one event of the edited person as a
// list with the entry form below it. The dialog works on copies of the caller's records; on OK
// the changed copies are written back into the caller's list. A witness enters the list typed
// into the form, made from a person of the family, or copied from a witness record, both picked
// through the person picker that the window layer lends (IPersonPicker).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/core/attachments/AttachmentListKeys.h"
#include "model/base/IFamilyGroup.h"

class CFamily;
class CPerson;
class CWitness;

class CWitnessesDialogData {
public:
    enum EField { FIELD_NONE = -1, FIELD_GIVEN_NAMES, FIELD_DATE };
    enum EColumn { COLUMN_CODE, COLUMN_NAME, COLUMN_DATE, COLUMN_PLACE };

    CWitnessesDialogData();
    ~CWitnessesDialogData();

    // The caller's list (records not owned), the family that resolves identifiers, the person
    // whose event it is and the event's date phrase (the reference of the ages). The missing
    // display texts of the caller's live records are filled in from the family, then copied.
    void SetData(const std::wstring& name, const std::wstring& object, int objectType, int objectID,
                 IFamilyGroup::ObjectArray* witnesses, CFamily* family, CPerson* person,
                 const std::wstring& eventDate, bool hideGodparent);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CWitness* GetRowWitness(int row) const;
    // The texts of a row: kind code (or the person's Sosa number), name line, date, place.
    std::wstring GetRowText(int row, int column) const;
    // The row's picture in the gender images: 0 male, 1 female, 2 unknown.
    int GetRowImage(int row) const;
    // Given names, surname and ", [alias]".
    static std::wstring NameLine(const CWitness& witness);
    // A witness linked to a person shows its data read-only.
    bool IsEditable(const CWitness& witness) const;
    bool IsCurrentEditable() const;

    void ShowWitness(int row);
    void OnFieldEdited(const std::wstring& before, const std::wstring& after);
    void OnGenderOrGodparentClicked();
    bool OnDateChosen(const std::wstring& phrase);

    bool Validate(bool show);
    bool Add();
    bool Update();
    bool DeleteWitness(int row);
    bool DeleteSelected();
    bool AskStorePendingEdit();
    bool ClickRow(int row);
    // A navigation key in the list: a pending edit is settled first (false: the list ignores the
    // key and stays on the current row); then the current row moves by the key, kept inside the
    // list, and is shown. rowsPerPage is what Page Up and Page Down move.
    bool OnListKey(EListKey key, int rowsPerPage);
    // Delete or Backspace in the list and "remove this link" of the context menu: the current
    // row's witness after the question; the list counts as changed only when it was removed.
    bool RemoveCurrent();
    // The event line of the context menu: the person's names, birth and death dates, and the
    // event's label.
    std::wstring ContextEventLine() const;
    // "Person neu anlegen": the form is emptied for a new witness.
    void ActionNew();
    // "Mit einer Person verknüpfen": a person or a witness record from the registered person
    // picker. False when nothing was picked (or no picker is lent).
    bool ActionLink();
    // Whether a person picker is lent, so that the link action can be offered.
    static bool CanLink();
    // Sorts the rows by a column; the current row follows its witness.
    void Sort(int column, bool reverse);
    // OK: a pending edit is settled first (false keeps the dialog open); then the changed
    // copies go into the caller's list.
    bool OnOK();

    bool CanAdd() const;
    bool CanUpdate() const;
    bool CanDelete() const { return m_nCurrent >= 0; }

    std::wstring m_strName;
    std::wstring m_strObject;
    std::wstring m_strFirstNames;
    std::wstring m_strLastNames;
    std::wstring m_strAlias;
    std::wstring m_strResidence;
    std::wstring m_strAge;
    std::wstring m_strNotedBy;
    std::wstring m_strDate;
    int m_nGender = 2;
    int m_bGodparent = 0;
    int m_bHideGodparent = 1;
    int m_bSaveWitness = 1;
    int m_nCurrent = -1;
    int m_bChanged = 0;
    int m_nFocusField = FIELD_NONE;
    bool m_bFieldsEnabled = false;

private:
    void AppendRow(CWitness* witness);
    void UpdateAge();
    void AddWitnessFromPerson(CPerson* person);
    void StoreFields(CWitness& witness);

    int m_nObjectType = 0;
    int m_nObjectID = 0;
    IFamilyGroup::ObjectArray* m_pWitnesses = nullptr;
    CFamily* m_pFamily = nullptr;
    CPerson* m_pPerson = nullptr;
    std::wstring m_strEventDate;
    // The dialog's copies; a row holds the index of its copy. Deleted copies stay.
    std::vector<std::unique_ptr<CWitness>> m_arrWitnesses;
    std::vector<int> m_rows;
    // The copies made from a person of the family, with that person: they become linked to it on
    // OK. The family keeps the person; a witness owns only a person made for it.
    std::map<const CWitness*, CPerson*> m_linkedPersons;
};
