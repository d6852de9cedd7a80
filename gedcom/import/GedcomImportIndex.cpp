#include "gedcom/import/GedcomImportIndex.h"

#include "gedcom/format/GedcomParser.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"

namespace GEDCOMParser {

GedcomImportIndex::GedcomImportIndex(const LineageLinkageGedcom& document) {
    for (const auto& [xref, record] : *document.GetIndividualRecords()) {
        if (!record || GedcomParser::IsEmptyIndividualRecord(*record))
            continue;
        for (const auto& association : *record->GetAssociations()) {
            if (!association || UpperCaseText(association->GetType()) != L"FAM")
                continue;
            m_familyAssociations[UpperCaseText(association->GetAssociate())].push_back({record, association});
        }
    }
}

const GedcomImportIndex::FamilyAssociations&
GedcomImportIndex::GetFamilyAssociations(const std::wstring& familyXRef) const {
    static const FamilyAssociations none;
    const auto found = m_familyAssociations.find(UpperCaseText(familyXRef));
    return found == m_familyAssociations.end() ? none : found->second;
}

} // namespace GEDCOMParser
