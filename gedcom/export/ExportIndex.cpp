/*
 * Gathers the look-ups of one export in the constructor and answers them afterwards without
 * walking the family. The order of the steps matters: equal sources are found last, because that
 * step asks the note lists and the media map built before it. The index holds plain pointers into
 * the family, so the family must outlive it and keep its records in place. The pointers of
 * citations and the choice of records to write both rest on m_sourceRecords, which keeps them in
 * agreement.
 */
#include "gedcom/export/ExportIndex.h"

#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CWitness.h"
#include "model/attributes/CAttribute.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"

#include <algorithm>

namespace GEDCOMParser {

namespace {

// The type fills the upper 32 bits and the identifier the lower: type 2 with identifier 5 gives
// 0x0000000200000005. The step through uint32_t keeps a negative identifier from spreading its
// sign over the type.
std::uint64_t OwnerKey(int objectType, int objectID) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(objectType)) << 32) |
           static_cast<std::uint32_t>(objectID);
}

template <class Map> auto Lookup(const Map& map, int key) -> typename Map::mapped_type {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

ExportIndex::ExportIndex(CFamily& family, const ChangeDateText& changeDateText) {
    m_sources.Build(family.m_Sources);
    m_notes.Build(family.m_Notes);
    m_witnesses.Build(family.m_Witnesses);
    m_attributes.Build(family.m_Attributes);
    for (CType* type : EventTypeList())
        if (type)
            m_eventTypes.emplace(type->m_nID, static_cast<CEventType*>(type));
    const int count = family.m_Relationships.GetCount();
    for (int i = 0; i < count; ++i) {
        CRelationship* link = family.m_Relationships.Item(static_cast<std::size_t>(i));
        if (!link->IsLive() || !link->IsChildLink())
            continue;
        // The first live link stands until one with the actual flag comes.
        const auto [it, inserted] = m_actualChildLinks.emplace(link->m_nIndividualFrom, link);
        // Of a plain link A followed by the actual links B and C, A is stored first, B replaces
        // it, and C changes nothing.
        if (!inserted && link->m_bActual && !it->second->m_bActual)
            it->second = link;
    }
    IFamilyGroup::ObjectArray media;
    family.m_Multimedia.GetAllMedia(media);
    for (IFamilyObject* record : media) {
        auto* medium = static_cast<CMedia*>(record);
        m_media[OwnerKey(medium->GetObjectType(), medium->GetObjectID())].push_back(medium);
    }
    // Without the function m_sourceRecords stays empty, and every source counts as its own record.
    if (!changeDateText)
        return;
    // What a source says of its record, as its record's lines give it: the six texts (pooled, so
    // equal texts have equal handles), the change date, and the texts and change dates of its
    // notes.
    std::unordered_map<std::wstring, int> records;
    const int sourceCount = family.m_Sources.GetCount();
    for (int i = 0; i < sourceCount; ++i) {
        const CSource* source = family.m_Sources.Item(static_cast<std::size_t>(i));
        if (!source->IsLive() || !MediaOf(OBJECT_SOURCE, source->m_nID).empty())
            continue;
        std::wstring key;
        // The separator after each handle keeps 1, 23 apart from 12, 3: the key gets "1|23|" and
        // not "12|3|".
        for (int handle : {source->m_nTitle, source->m_nShortTitle, source->m_nAuthor, source->m_nPublisher,
                           source->m_nAgency, source->m_nText})
            key += std::to_wstring(handle) + L'|';
        key += changeDateText(*source);
        // Notes enter the key in collection order, so two sources with the same notes in a
        // different order do not match.
        for (const CNote* note : NotesOf(OBJECT_SOURCE, source->m_nID)) {
            key += L'\x1F';
            key += changeDateText(*note);
            key += L'|';
            key += note->GetText();
        }
        // The first source with a key gets no entry in m_sourceRecords; later ones point straight
        // to it. If 1000, 1003 and 1007 are equal, the map holds 1003 to 1000 and 1007 to 1000, so
        // one look-up is enough.
        const auto [found, first] = records.try_emplace(std::move(key), source->m_nID);
        if (!first)
            m_sourceRecords.emplace(source->m_nID, found->second);
    }
}

int ExportIndex::SourceRecordOf(const CSource& source) const {
    const auto found = m_sourceRecords.find(source.m_nID);
    return found == m_sourceRecords.end() ? source.m_nID : found->second;
}

bool ExportIndex::IsSourceRecordWritten(const CSource& source) const {
    return !m_sourceRecords.count(source.m_nID);
}

// Notes of other owners are always written. A note of a source that shares another's record is
// left out, as an equal note is part of the key that matched them.
bool ExportIndex::IsNoteWritten(const CNote& note) const {
    return note.GetObjectType() != OBJECT_SOURCE || !m_sourceRecords.count(note.GetObjectID());
}

// The result is a reference, so an owner without media needs an empty list that outlives the call.
const std::vector<CMedia*>& ExportIndex::MediaOf(int objectType, int objectID) const {
    static const std::vector<CMedia*> kNone;
    const auto found = m_media.find(OwnerKey(objectType, objectID));
    return found == m_media.end() ? kNone : found->second;
}

// Walks only the attributes of this owner, so the cost does not grow with the family.
CAttribute* ExportIndex::FindAttribute(int typeID, int objectType, int objectID) const {
    for (CAttribute* attribute : m_attributes.Of(objectType, objectID))
        if (attribute->m_nAttributeTypeID == typeID)
            return attribute;
    return nullptr;
}

CEventType* ExportIndex::EventType(int id) const {
    return Lookup(m_eventTypes, id);
}

CRelationship* ExportIndex::ActualChildLink(int personID) const {
    return Lookup(m_actualChildLinks, personID);
}

} // namespace GEDCOMParser
