#pragma once
// The birth and baptism page without its window: the birth and the baptism as event groups,
// the kind of birth (a listed kind stored by its value identifier, or a typed text), and the
// ages of the father and the mother at the birth.

#include "editor/core/EventGroupData.h"
#include "editor/core/PersonPageData.h"

#include <string>
#include <vector>

class CBirthPageData : public CPersonPageData {
public:
    enum Control : int {
        CTRL_BIRTH_DATE = 1083,
        CTRL_BIRTH_TIME = 1636,
        CTRL_BAPTISM_DATE = 1074,
        CTRL_BAPTISM_TIME = 1635,
    };

    explicit CBirthPageData(CPersonSheetData& sheet);

    int GetCode() const override;
    void OnSetActive() override;
    int Validate(bool report) override;
    bool Save() override;

    CEventGroupData& Birth() { return m_birth; }
    CEventGroupData& Baptism() { return m_baptism; }

    // The kinds of birth offered: value identifier and text (the empty entry first, id 0).
    const std::vector<std::pair<int, std::wstring>>& GetKinds() const { return m_kinds; }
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

    int CheckBirthGroup(const std::wstring& date, bool report);
    int CheckBaptismGroup(bool report);
    int CheckDateOfBaptism(const std::wstring& date, bool report);

protected:
    void Load() override;

private:
    std::wstring ParentAgeText(int side, int textID) const;
    void SaveKind();

    CEventGroupData m_birth{L"BIRT"};
    CEventGroupData m_baptism{L"CHR"};
    std::vector<std::pair<int, std::wstring>> m_kinds;
    int m_nKindValue = 0;
    std::wstring m_strKind;
};
