#pragma once
// A country of the family's places. Countries of the reference database are lent to the
// family's list and marked shared: the family never saves or frees them.

#include "model/base/IFamilyObject.h"

#include <string>

class CPlaceIndex;

class CCountry : public IFamilyObject {
public:
    // A non-zero newID draws the next country identifier.
    explicit CCountry(int newID = 0);
    ~CCountry() override;

    // Frees the name; unchanged, not shared; identifier and change date kept.
    void Clear() override;
    void SetID(int id) override;
    // Identifier, name, shared flag, then the other's state; the change date is not copied.
    void CopyFrom(const IFamilyObject* other) override;
    void FreeStrings() override;

    // The name; null when there is none.
    const wchar_t* GetName() const { return m_pszName; }
    std::wstring GetNameText() const { return m_pszName ? m_pszName : L""; }
    // Takes a copy of name (an empty text stays an empty text); returns -1.
    int SetName(const wchar_t* name);

    static void ResetIDs();

    // 1 for an entry of the reference database, which owns it; 0 for one of the family.
    int m_bShared = 0;

private:
    friend class CAddresses;
    void Changed();

    wchar_t* m_pszName = nullptr;
    CPlaceIndex* m_pPlaceIndex = nullptr;
};
