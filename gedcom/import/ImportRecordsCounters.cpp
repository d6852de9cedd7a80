/*
 * Finds where the numbering of new family records starts and moves it on. FromFamily reads each
 * collection once for its highest identifier and fills one counter per kind, with FamilyCollection
 * mapping the kind to its collection. Afterwards RaiseAbove lifts a counter past an identifier
 * used elsewhere, and NextWitnessID checks the family again for each number it gives out.
 */
#include "gedcom/import/ImportRecordsCounters.h"

#include "model/family/CFamily.h"

#include <algorithm>
#include <limits>

namespace GEDCOMParser {

namespace {

int NextFreeID(IFamilyGroup& collection) {
    // Starting one below the first identifier makes an empty collection yield FIRST_FAMILY_ID
    // itself.
    int highest = FIRST_FAMILY_ID - 1;
    for (const IFamilyObject* record : *collection.GetArray())
        highest = std::max(highest, record->m_nID);
    // At the largest int the value stays where it is, since adding one would overflow.
    return highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
}

} // namespace

ImportRecordsCounters ImportRecordsCounters::FromFamily(CFamily& family) {
    ImportRecordsCounters counters;
    for (int kind = 0; kind < static_cast<int>(EImportIdKind::Count); ++kind)
        counters.m_next[kind] = NextFreeID(FamilyCollection(family, static_cast<EImportIdKind>(kind)));
    return counters;
}

IFamilyGroup& ImportRecordsCounters::FamilyCollection(CFamily& family, EImportIdKind kind) {
    switch (kind) {
    case EImportIdKind::Person:
        return family.m_Individuals;
    case EImportIdKind::Name:
        return family.m_Names;
    case EImportIdKind::Event:
        return family.m_Events;
    case EImportIdKind::Address:
        return family.m_Addresses;
    case EImportIdKind::Date:
        return family.m_Dates;
    case EImportIdKind::Witness:
        return family.m_Witnesses;
    case EImportIdKind::Attribute:
        return family.m_Attributes;
    case EImportIdKind::Relationship:
        return family.m_Relationships;
    case EImportIdKind::Media:
        return family.m_Multimedia;
    case EImportIdKind::Note:
        return family.m_Notes;
    case EImportIdKind::Source:
        return family.m_Sources;
    case EImportIdKind::Submitter:
    case EImportIdKind::Count:
        break;
    }
    // Submitter and Count both leave the switch and end here, so every path returns a collection.
    return family.m_Submitters;
}

int NextWitnessID(CFamily& family, int& counter) {
    // With the counter at 7 and witnesses 7 and 8 present, the call returns 9 and leaves 10.
    while (family.m_Witnesses.GetByID(counter, false))
        ++counter;
    return counter++;
}

void ImportRecordsCounters::RaiseAbove(EImportIdKind kind, int id) {
    int& next = (*this)[kind];
    // A smaller id changes nothing, so a counter never moves back: at 5, an id of 9 gives 10 and
    // an id of 3 leaves 5.
    if (id >= next)
        next = id < std::numeric_limits<int>::max() ? id + 1 : id;
}

} // namespace GEDCOMParser
