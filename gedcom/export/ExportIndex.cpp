#include "gedcom/export/ExportIndex.h"

#include "model/attachments/CMedia.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"

#include <algorithm>

namespace GEDCOMParser {

namespace {

std::uint64_t OwnerKey(int objectType, int objectID) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(objectType)) << 32) |
           static_cast<std::uint32_t>(objectID);
}

template <class Map> auto Lookup(const Map& map, int key) -> typename Map::mapped_type {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// Every record of the collection into the bits of its owner.
template <class Group> void AddOwners(OwnerBits& bits, Group& group) {
    const int count = group.GetCount();
    for (int i = 0; i < count; ++i) {
        const auto* record = group.Item(static_cast<std::size_t>(i));
        bits.Add(record->GetObjectType(), record->GetObjectID());
    }
}

} // namespace

void OwnerBits::Add(int objectType, int objectID) {
    if (objectID < 0 || objectID >= kMaxID)
        return;
    auto found = std::find_if(m_bits.begin(), m_bits.end(),
                              [&](const auto& entry) { return entry.first == objectType; });
    if (found == m_bits.end())
        found = m_bits.insert(m_bits.end(), {objectType, {}});
    std::vector<bool>& bits = found->second;
    const auto at = static_cast<std::size_t>(objectID);
    if (at >= bits.size())
        bits.resize(std::max(at + 1, bits.size() * 2), false);
    bits[at] = true;
}

ExportIndex::ExportIndex(CFamily& family) {
    AddOwners(m_sources, family.m_Sources);
    AddOwners(m_notes, family.m_Notes);
    AddOwners(m_witnesses, family.m_Witnesses);
    AddOwners(m_attributes, family.m_Attributes);
    for (CType* type : g_EventTypes)
        if (type)
            m_eventTypes.emplace(type->m_nID, static_cast<CEventType*>(type));
    const int count = family.m_Relationships.GetCount();
    for (int i = 0; i < count; ++i) {
        CRelationship* link = family.m_Relationships.Item(static_cast<std::size_t>(i));
        if (!link->IsLive() || !link->IsChildLink())
            continue;
        // The first live link stands until one with the actual flag comes.
        const auto [it, inserted] = m_actualChildLinks.emplace(link->m_nIndividualFrom, link);
        if (!inserted && link->m_bActual && !it->second->m_bActual)
            it->second = link;
    }
    IFamilyGroup::ObjectArray media;
    family.m_Multimedia.GetAllMedia(media);
    for (IFamilyObject* record : media) {
        auto* medium = static_cast<CMedia*>(record);
        m_media[OwnerKey(medium->GetObjectType(), medium->GetObjectID())].push_back(medium);
        m_mediaOwners.Add(medium->GetObjectType(), medium->GetObjectID());
    }
}

const std::vector<CMedia*>& ExportIndex::MediaOf(int objectType, int objectID) const {
    static const std::vector<CMedia*> kNone;
    if (!m_mediaOwners.MayHave(objectType, objectID))
        return kNone;
    const auto found = m_media.find(OwnerKey(objectType, objectID));
    return found == m_media.end() ? kNone : found->second;
}

CEventType* ExportIndex::EventType(int id) const {
    return Lookup(m_eventTypes, id);
}

CRelationship* ExportIndex::ActualChildLink(int personID) const {
    return Lookup(m_actualChildLinks, personID);
}

void ExportIndex::AddEventDetail(int eventID, Event* detail) {
    m_eventDetails.emplace(eventID, detail);
}

Event* ExportIndex::EventDetail(int eventID) const {
    return Lookup(m_eventDetails, eventID);
}

void ExportIndex::AddAttributeDetail(int eventID, IndividualAttribute* attribute) {
    m_attributeDetails.emplace(eventID, attribute);
}

IndividualRecord* ExportIndex::PersonRecord(int personID) const {
    return Lookup(m_personRecords, personID);
}

FamilyRecord* ExportIndex::FamilyRecordOf(int partnershipID) const {
    return Lookup(m_familyRecords, partnershipID);
}

IndividualAttribute* ExportIndex::AttributeDetail(int eventID) const {
    return Lookup(m_attributeDetails, eventID);
}

} // namespace GEDCOMParser
