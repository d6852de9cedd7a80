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
    void SetChangeDate(const std::wstring& text) { m_strChangeDate = text; }
    std::wstring GetTypeId() const { return m_strTypeId; }
    void SetTypeId(const std::wstring& text) { m_strTypeId = text; }
    std::wstring GetValueId() const { return m_strValueId; }
    void SetValueId(const std::wstring& text) { m_strValueId = text; }

private:
    CompactText m_strPedigree;   // PEDI
    CompactText m_strChangeDate; // _CHANDATE
    CompactText m_strTypeId;     // _TYPEID
    CompactText m_strValueId;    // _VALUEID
};

} // namespace GEDCOMParser
