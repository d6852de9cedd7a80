#pragma once
// Look-ups over the GEDCOM document and the family of an import run that the static pass would
// otherwise have to search record by record.

#include "gedcom/model/CompactText.h"
#include "model/places/CPlaceIndex.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CAttributeValue;
class CFamily;
class CSubmitter;

namespace GEDCOMParser {

class Association;
class IndividualRecord;
class LineageLinkageGedcom;
class Place;

// The associations of type FAM by the family they point to, the family's submitters by name and
// its attribute values by text, made once per static pass; and the place texts of the run's
// place names, mapped once for each name and form.
class GedcomImportIndex {
public:
    // One association with the individual record that holds it.
    struct FamilyAssociation {
        std::shared_ptr<IndividualRecord> owner;
        std::shared_ptr<Association> association;
    };
    using FamilyAssociations = std::vector<FamilyAssociation>;

    // Indexes the associations whose TYPE is FAM (case aside) of the records that are not
    // empty, in the order of the records' xrefs and, per record, of its associations; and the
    // live submitters and the attribute values of the family.
    GedcomImportIndex(const LineageLinkageGedcom& document, CFamily& family);

    const LineageLinkageGedcom& Document() const { return m_document; }
    CFamily& Family() const { return m_family; }

    // The associations that point to the family xref (case aside), in that order; empty when
    // there are none.
    const FamilyAssociations& GetFamilyAssociations(const std::wstring& familyXRef) const;
    // Whether the witnesses that the run makes read the record (the date and place of its birth,
    // its names): it carries the witness mark, holds associations, or an association or witness
    // reference of an event names it (case aside). Of all other records the static pass frees
    // these once it has mapped them.
    bool IsReadForWitnesses(const IndividualRecord& record) const;
    // The first live submitter of that name (case aside), else a new one (next identifier,
    // state new) added to the family.
    CSubmitter* FindOrAddSubmitter(const std::wstring& name);
    // The first attribute value of the list whose text is the text exactly and whose type is
    // the type (any type for type 0); null when there is none.
    const CAttributeValue* FindAttributeValue(const std::wstring& text, int type) const;

    // What the run made of a place name under a place form.
    struct PlaceEntry {
        // The place text: the name mapped by the form, or as it stands without a form.
        std::wstring text;
        // What the text last found among the family's addresses.
        FoundPlace found;
    };
    // The entry of the place name under the form; the first call for them maps the name.
    PlaceEntry& PlaceOf(const CompactText& name, const std::wstring& form);
    // A place that carries nothing but the identifier of the address made of it, one for each
    // identifier: the details of the run share it once their own places are mapped.
    std::shared_ptr<Place> MappedPlace(int addressId);

private:
    struct NameHash {
        std::size_t operator()(const CompactText& name) const { return name.Hash(); }
    };
    using PlaceEntries = std::unordered_map<CompactText, PlaceEntry, NameHash>;

    const LineageLinkageGedcom& m_document;
    CFamily& m_family;
    std::unordered_map<std::wstring, FamilyAssociations> m_familyAssociations;
    // The xrefs that associations and witness references of events name, in capitals.
    std::unordered_set<std::wstring> m_namedByEvents;
    std::unordered_map<std::wstring, CSubmitter*> m_submitters;
    std::unordered_map<std::wstring, std::vector<const CAttributeValue*>> m_values;
    // The places by form, then by name; the form of the last call (nearly always the header's).
    std::unordered_map<std::wstring, PlaceEntries> m_places;
    const std::wstring* m_pLastForm = nullptr;
    PlaceEntries* m_pLastPlaces = nullptr;
    std::unordered_map<int, std::shared_ptr<Place>> m_mappedPlaces;
};

} // namespace GEDCOMParser
