/*
 * Notes the size of each collection of a family before an import and, if the import fails, marks
 * everything beyond those sizes as deleted. This relies on new records being appended, so that
 * position alone tells old from new.
 */
#include "gedcom/run/ImportRunSnapshot.h"

#include "model/family/CFamily.h"
#include "model/places/CCity.h"
#include "model/places/CCountry.h"

namespace GEDCOMParser {

namespace {

// The constructor and Restore both walk this list and match counts by index, so its order must be
// the same for both.
std::vector<IFamilyGroup*> Collections(CFamily& family) {
    return {&family.m_Addresses,  &family.m_Dates,       &family.m_Names,     &family.m_Relationships,
            &family.m_Sources,    &family.m_Events,      &family.m_Notes,     &family.m_Submitters,
            &family.m_Multimedia, &family.m_Individuals, &family.m_Witnesses, &family.m_Attributes};
}

// With 5 items and first 3, items 3 and 4 are marked. Null slots are skipped, and nothing is
// removed.
template <class T> void MarkDeletedFrom(const std::vector<T*>& items, std::size_t first) {
    for (std::size_t i = first; i < items.size(); ++i)
        if (items[i])
            items[i]->SetState(STATE_DELETED);
}

} // namespace

ImportRunSnapshot::ImportRunSnapshot(CFamily& family) : m_family(family) {
    for (IFamilyGroup* collection : Collections(family))
        m_counts.push_back(collection->GetArray()->size());
    m_nCities = family.m_Addresses.GetCities().size();
    m_nCountries = family.m_Addresses.GetCountries().size();
}

void ImportRunSnapshot::Restore() {
    const std::vector<IFamilyGroup*> collections = Collections(m_family);
    for (std::size_t i = 0; i < collections.size() && i < m_counts.size(); ++i)
        MarkDeletedFrom(*collections[i]->GetArray(), m_counts[i]);
    MarkDeletedFrom(m_family.m_Addresses.GetCities(), m_nCities);
    MarkDeletedFrom(m_family.m_Addresses.GetCountries(), m_nCountries);
}

} // namespace GEDCOMParser
