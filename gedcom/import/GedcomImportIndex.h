#pragma once
// Look-ups over the GEDCOM document of an import run that the static pass would otherwise
// have to search record by record.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GEDCOMParser {

class Association;
class IndividualRecord;
class LineageLinkageGedcom;

// The associations of type FAM, filed by the family they point to.
class GedcomImportIndex {
public:
    // One association with the individual record that holds it.
    struct FamilyAssociation {
        std::shared_ptr<IndividualRecord> owner;
        std::shared_ptr<Association> association;
    };
    using FamilyAssociations = std::vector<FamilyAssociation>;

    // Indexes the associations whose TYPE is FAM (case aside) of the records that are not
    // empty, in the order of the records' xrefs and, per record, of its associations.
    explicit GedcomImportIndex(const LineageLinkageGedcom& document);

    // The associations that point to the family xref (case aside), in that order; empty when
    // there are none.
    const FamilyAssociations& GetFamilyAssociations(const std::wstring& familyXRef) const;

private:
    std::unordered_map<std::wstring, FamilyAssociations> m_familyAssociations;
};

} // namespace GEDCOMParser
