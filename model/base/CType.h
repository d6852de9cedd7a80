#pragma once
// An entry of a type table (name types, relationship types, date types, event types ...):
// identifier, name, GEDCOM tag, and whether the reference database owns it.

#include "model/base/IFamilyObject.h"

#include <string>

class CType : public IFamilyObject {
public:
    CType(int id = 0, const wchar_t* name = nullptr, const wchar_t* gedcomTag = nullptr);
    ~CType() override;

    void Clear() override {}
    void SetID(int id) override { m_nID = id; }
    // Identifier, change date, name, tag, then the state (through SetState) and the shared
    // flag; the actual flag is not copied.
    void CopyFrom(const IFamilyObject* other) override;

    std::wstring GetName() const { return m_pszName ? m_pszName : L""; }
    std::wstring GetGedcomTag() const { return m_pszGedcomTag ? m_pszGedcomTag : L""; }

    wchar_t* m_pszName = nullptr;
    wchar_t* m_pszGedcomTag = nullptr;
    // Non-zero for an entry that a list of the reference database owns and a family's list
    // only borrows: the family's list never deletes it.
    int m_bSystemType = 0;
};
