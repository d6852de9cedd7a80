#pragma once
// Abstract base of the links of an individual to a family it belongs to (FAMC, FAMS).

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class FamilyLink : public GEDCOMElement, public AttachmentManager {
public:
    virtual std::wstring GetFamily() const { return m_strFamily; }
    std::size_t GetFamilyLength() const { return m_strFamily.Length(); }
    void SetFamily(CompactText xref) { m_strFamily = std::move(xref); }

protected:
    FamilyLink() = default;

private:
    CompactText m_strFamily; // the FAM record's xref
};

} // namespace GEDCOMParser
