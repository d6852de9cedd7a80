#pragma once
// The FAMC line of an individual: the family it is a child of, with the pedigree.

#include "gedcom/model/CompactText.h"
#include "gedcom/model/FamilyLink.h"

namespace GEDCOMParser {

class ChildToFamilyLink : public FamilyLink {
public:
    void Accept(GEDCOMVisitor* visitor) override;

    // Kept and returned in lower case.
    std::wstring GetPedigree() const;
    void SetPedigree(const std::wstring& text);
    std::wstring GetChangeDate() const { return m_strChangeDate; }
    void SetChangeDate(CompactText text) { m_strChangeDate = std::move(text); }
    std::wstring GetTypeId() const { return m_strTypeId; }
    void SetTypeId(CompactText text) { m_strTypeId = std::move(text); }
    std::wstring GetValueId() const { return m_strValueId; }
    void SetValueId(CompactText text) { m_strValueId = std::move(text); }

private:
    CompactText m_strPedigree;   // PEDI
    CompactText m_strChangeDate; // _CHANDATE
    CompactText m_strTypeId;     // _TYPEID
    CompactText m_strValueId;    // _VALUEID
};

} // namespace GEDCOMParser
