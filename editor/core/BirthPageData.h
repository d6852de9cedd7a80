#pragma once
// The birth and baptism page without its window: the birth and the baptism as event groups,
// the kind of birth (a listed kind stored by its value identifier, or a typed text), and the
// ages of the father and the mother at the birth.

#include "editor/core/EventGroupData.h"
#include "editor/core/PersonPageData.h"
#include "editor/core/ValueChoice.h"

class CEventF;

#include <string>
#include <vector>

class CBirthPageData : public CPersonPageData {
public:
    enum Control : int {
        CTRL_BIRTH_DATE = 1083,
        CTRL_BIRTH_TIME = 1636,
        CTRL_BAPTISM_DATE = 1074,
        CTRL_BAPTISM_TIME = 1635,
        CTRL_IDENTITY_TYPE = 1171,
        CTRL_IDENTITY_VALUE = 1125,
        CTRL_IDENTITY_DATE = 1294,
        CTRL_IDENTITY_TIME = 1787,
    };
    // The identity kinds: citizenship, nationality, religion.
    enum { IDENTITY_CITIZENSHIP, IDENTITY_NATIONALITY, IDENTITY_RELIGION, IDENTITY_KINDS };

    // The identity entry in the fields.
    struct IdentityEntry {
        int kind = IDENTITY_CITIZENSHIP;
        std::wstring value;
        std::wstring date;
        std::wstring time = L"00:00";
        bool actual = false;
    };

    explicit CBirthPageData(CPersonSheetData& sheet);

    int GetCode() const override;
    void OnSetActive() override;
    int Validate(bool report) override;
    bool Save() override;

    CEventGroupData& Birth() { return m_birth; }
    CEventGroupData& Baptism() { return m_baptism; }

    // The kinds of birth offered: value identifier and text (the empty entry first, id 0).
    const ValueChoices& GetKinds() const { return m_kinds; }
    // The kind shown: a listed kind (its value identifier, 0 none) or a typed text.
    int GetKindValue() const { return m_nKindValue; }
    const std::wstring& GetKindText() const { return m_strKind; }
    // A kind chosen from the list (its value identifier) or typed.
    void ChooseKind(int valueID);
    void TypeKind(const std::wstring& text);

    // "Father: n years" and "Mother: n years" at the birth ("??" when unknown).
    std::wstring GetFatherAgeText() const;
    std::wstring GetMotherAgeText() const;

    // A date from the calendar; false when it was refused (the field keeps its date).
    bool TakeBirthDate(const std::wstring& phrase);
    bool TakeBaptismDate(const std::wstring& phrase);
    // A place or time field of a group changed (the event is made on demand).
    void OnBirthEdited();
    void OnBaptismEdited();
    // An attachment dialog of a group changed something.
    void OnAttachmentsChanged() { MarkChanged(); }

    // --- Identity entries ----------------------------------------------------------------------
    int GetIdentityRowCount() const { return static_cast<int>(m_identity.size()); }
    // The texts of a row: number, kind, value, date.
    std::wstring IdentityRowText(int row, int column) const;
    std::wstring IdentityKindText(int kind) const;
    // The values offered for a kind (religion: the values of its attribute type).
    std::vector<std::wstring> GetIdentityChoices(int kind) const;
    int GetIdentityRow() const { return m_nIdentityRow; }
    IdentityEntry m_entry;
    bool IsIdentityPending() const { return !m_bIdentityStored; }
    // A field of the entry changed.
    void OnIdentityEdited();
    // Another row is chosen; a pending entry is asked for first. False when it was refused.
    bool SelectIdentityRow(int row);
    bool AddIdentity();
    bool UpdateIdentity();
    bool DeleteIdentity();
    int CheckIdentityDate(const std::wstring& date, bool report);
    int CheckIdentityEntry(bool report);
    // The identity event of a row, for its attachment buttons (null for none).
    CEventF* GetIdentityEvent(int row) const;
    // A click on a column's header: the first sorts it ascending, the next descending; the
    // selected row follows its entry and each row keeps its number.
    void SortIdentity(int column);
    int GetIdentitySortColumn() const { return m_nIdentitySortColumn; }
    bool IsIdentitySortAscending() const { return m_bIdentitySortAscending; }
    bool TakeIdentityDate(const std::wstring& phrase);
    bool OnKillActive() override;

    int CheckBirthGroup(const std::wstring& date, bool report);
    int CheckBaptismGroup(bool report);
    int CheckDateOfBaptism(const std::wstring& date, bool report);

protected:
    void Load() override;

private:
    std::wstring ParentAgeText(int side, int textID) const;
    void SaveKind();
    void FillIdentity();
    void LoadIdentityRow(int row);
    bool CommitIdentityEntry();
    int IdentityTypeID(int kind) const;
    int IdentityKindOf(const CEventF& event) const;
    std::wstring IdentityValue(const CEventF& event) const;
    void WriteIdentity(CEventF& event, bool created);

    CEventGroupData m_birth{L"BIRT"};
    CEventGroupData m_baptism{L"CHR"};
    ValueChoices m_kinds;
    int m_nKindValue = 0;
    std::wstring m_strKind;
    // A row of the identity list: its event and the running number it was listed with.
    struct IdentityRow {
        CEventF* event;
        int number;
    };
    void ApplyIdentitySort();

    std::vector<IdentityRow> m_identity;
    int m_nIdentityRow = -1;
    int m_nIdentitySortColumn = -1;
    bool m_bIdentitySortAscending = true;
    bool m_bIdentityStored = true;
    int m_nCitizenshipType = 0;
};
