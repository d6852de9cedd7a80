/*
 * Gathers hash tables from the document and the family in one walk, so that the import asks a
 * table instead of searching the records again. The constructor fills the tables for associations,
 * named xrefs, submitters and attribute values; FindOrAddSubmitter, PlaceOf and MappedPlace add
 * entries as they are asked. Xrefs are keyed by UpperCaseText and submitter names by NameKey, and
 * a look-up has to use the same key as the filling. The index refers to the document and the
 * family and holds plain pointers to submitters and values, so these must outlive its use.
 */
#include "gedcom/import/GedcomImportIndex.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/GedcomImporter.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/Place.h"
#include "model/family/CFamily.h"
#include "model/places/PlaceTexts.h"
#include "platform/text/Collation.h"

namespace GEDCOMParser {

namespace {

// The key under which names that are equal without regard to case meet.
std::wstring NameKey(const std::wstring& name) {
    // The constructor and FindOrAddSubmitter both make their keys here; with different keys a
    // submitter already present would be missed and added a second time.
    std::wstring key = name;
    MakeUpperAll(key);
    return key;
}

// The xrefs that the associations and witness references of the detail name, in capitals.
void AddNamedXRefs(const Event* detail, std::unordered_set<std::wstring>& named) {
    if (!detail || detail->HasNoAssociationsOrWitnesses())
        return;
    for (const auto& association : *detail->GetAssociations()) {
        if (!association)
            continue;
        // Both texts go in as they stand. A name too many only makes IsReadForWitnesses answer yes
        // more often; a missing one would let the static pass free data that the witnesses still
        // read.
        named.insert(UpperCaseText(association->GetAssociate()));
        named.insert(UpperCaseText(association->GetOwnerText()));
    }
    for (const std::wstring& xref : *detail->GetWitnessReferences())
        named.insert(UpperCaseText(xref));
}

} // namespace

GedcomImportIndex::GedcomImportIndex(const LineageLinkageGedcom& document, CFamily& family)
    : m_document(document), m_family(family) {
    for (const auto& [xref, record] : *document.GetIndividualRecords()) {
        if (!record)
            continue;
        for (const auto& event : *record->GetIndividualEvents())
            if (event)
                AddNamedXRefs(event->GetEvent().get(), m_namedByEvents);
        for (const auto& attribute : *record->GetIndividualAttributes())
            if (attribute)
                AddNamedXRefs(attribute->GetEvent().get(), m_namedByEvents);
        // This test comes after the events and attributes, so what they name counts even for an
        // empty record; only its FAM associations are left out.
        if (GedcomImporter::IsEmptyIndividualRecord(*record))
            continue;
        for (const auto& association : *record->GetAssociationsIfAny()) {
            if (!association || UpperCaseText(association->GetType()) != L"FAM")
                continue;
            // The entry shares ownership of the record and the association, and appending keeps
            // the order of the walk.
            m_familyAssociations[UpperCaseText(association->GetAssociate())].push_back({record, association});
        }
    }
    for (const auto& [xref, record] : *document.GetFamilyRecords())
        if (record)
            for (const auto& event : *record->GetFamilyEvents())
                if (event)
                    AddNamedXRefs(event->GetEvent().get(), m_namedByEvents);
    for (int i = 0; i < family.m_Submitters.GetCount(); ++i) {
        CSubmitter* submitter = family.m_Submitters.Item(i);
        // emplace leaves an existing entry alone, so the first of several live submitters with one
        // name wins. A submitter without a name is filed under the empty text.
        if (submitter->IsLive())
            m_submitters.emplace(NameKey(submitter->GetName() ? submitter->GetName() : L""), submitter);
    }
    // Values with the same text stay in the order of the family's list, on which
    // FindAttributeValue relies for its first match.
    for (const CAttributeValue* value : family.m_Attributes.GetAttributeValues())
        m_values[value->GetName()].push_back(value);
}

const GedcomImportIndex::FamilyAssociations&
GedcomImportIndex::GetFamilyAssociations(const std::wstring& familyXRef) const {
    // Static because the result is a reference, which must still refer to something after the call
    // when nothing is found.
    static const FamilyAssociations none;
    const auto found = m_familyAssociations.find(UpperCaseText(familyXRef));
    return found == m_familyAssociations.end() ? none : found->second;
}

bool GedcomImportIndex::IsReadForWitnesses(const IndividualRecord& record) const {
    if (!record.GetWitness().empty() || !record.GetAssociationsIfAny()->empty())
        return true;
    // The test for an empty set spares making the capital key for each record when no event names
    // anybody.
    return !m_namedByEvents.empty() && m_namedByEvents.count(UpperCaseText(record.GetXRef())) != 0;
}

CSubmitter* GedcomImportIndex::FindOrAddSubmitter(const std::wstring& name) {
    // A name not yet known gets a null entry here, and through the reference the new submitter
    // fills it. The next call with the name in any case finds that one, which keeps the spelling
    // of the first call.
    CSubmitter*& submitter = m_submitters[NameKey(name)];
    if (!submitter) {
        submitter = new CSubmitter(1);
        submitter->SetName(name.c_str());
        submitter->SetState(STATE_NEW);
        m_family.m_Submitters.Add(submitter);
    }
    return submitter;
}

const CAttributeValue* GedcomImportIndex::FindAttributeValue(const std::wstring& text, int type) const {
    // The text is looked up as it stands, without the folding of case that submitter names get.
    const auto found = m_values.find(text);
    if (found == m_values.end())
        return nullptr;
    for (const CAttributeValue* value : found->second)
        if (type == 0 || value->m_nAttributeTypeID == type)
            return value;
    return nullptr;
}

GedcomImportIndex::PlaceEntry& GedcomImportIndex::PlaceOf(const CompactText& name, const std::wstring& form) {
    // The last form is remembered because consecutive calls mostly share it, which saves a search.
    // Both pointers are set together, so testing one for null covers the other.
    if (!m_pLastPlaces || *m_pLastForm != form) {
        // The pointers may be kept because an unordered_map does not move its elements when it
        // grows. Removing a form from the map would leave them dangling.
        auto& [key, places] = *m_places.try_emplace(form).first;
        m_pLastForm = &key;
        m_pLastPlaces = &places;
    }
    auto found = m_pLastPlaces->find(name);
    if (found == m_pLastPlaces->end()) {
        PlaceEntry part;
        part.text = name.Get();
        if (!form.empty())
            part.text = MapPlaceByForm(part.text, form);
        // Stored after mapping, so MapPlaceByForm runs once for a name and form. The reference
        // returned below stays valid as more places are added, and what a caller writes into the
        // entry is there at the next call.
        found = m_pLastPlaces->try_emplace(name, std::move(part)).first;
    }
    return found->second;
}

std::shared_ptr<Place> GedcomImportIndex::MappedPlace(int addressId) {
    // A new identifier gets an empty pointer here, filled just below. Callers with the same
    // identifier share one Place, so a change made through one of them shows in the others.
    std::shared_ptr<Place>& place = m_mappedPlaces[addressId];
    if (!place) {
        place = std::make_shared<Place>();
        place->SetIDNumber(addressId);
    }
    return place;
}

} // namespace GEDCOMParser
