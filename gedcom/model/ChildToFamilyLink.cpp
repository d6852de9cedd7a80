/*
 * Hands the link to a visitor, if there is one, and lowers the pedigree's case both when storing
 * and when reading.
 */
#include "gedcom/model/ChildToFamilyLink.h"

#include "gedcom/model/GEDCOMVisitor.h"
#include "platform/text/Collation.h"

namespace GEDCOMParser {

void ChildToFamilyLink::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitChildToFamilyLink(this);
}

std::wstring ChildToFamilyLink::GetPedigree() const {
    std::wstring pedigree = m_strPedigree;
    MakeLowerAll(pedigree);
    return pedigree;
}

void ChildToFamilyLink::SetPedigree(const std::wstring& text) {
    // Lowered in a copy, as the caller's text is const: "BIRTH" is kept as "birth".
    std::wstring pedigree = text;
    MakeLowerAll(pedigree);
    m_strPedigree = pedigree;
}

} // namespace GEDCOMParser
