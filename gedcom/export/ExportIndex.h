#pragma once
// The look-ups of one export mapping run, built once so that no pass walks the family or the
// document for each of its objects: event types by identifier, a person's actual child link,
// the event details the events pass made, by the identifier of their event.

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CEventType;
class CMedia;
class CFamily;
class CRelationship;

namespace GEDCOMParser {

class Event;
class FamilyRecord;
class IndividualAttribute;
class IndividualRecord;

// The owners (kind and identifier) that hold at least one record of a collection, as bits by
// kind and identifier: the many owners without one are passed over without a look-up in the
// family's large indexes, whose cost grows with the family. Identifiers out of the range of the
// bits always may have records.
class OwnerBits {
public:
    void Add(int objectType, int objectID);
    bool MayHave(int objectType, int objectID) const {
        if (objectID < 0 || objectID >= kMaxID)
            return true;
        for (const auto& [type, bits] : m_bits)
            if (type == objectType)
                return static_cast<std::size_t>(objectID) < bits.size() &&
                       bits[static_cast<std::size_t>(objectID)];
        return false;
    }

private:
    static constexpr int kMaxID = 1 << 26;
    std::vector<std::pair<int, std::vector<bool>>> m_bits;
};

class ExportIndex {
public:
    explicit ExportIndex(CFamily& family);

    // Whether the owner may have sources, notes, witnesses or attributes (deleted ones too);
    // false only where it has none.
    bool MayHaveSources(int objectType, int objectID) const {
        return m_sources.MayHave(objectType, objectID);
    }
    bool MayHaveNotes(int objectType, int objectID) const { return m_notes.MayHave(objectType, objectID); }
    bool MayHaveWitnesses(int objectType, int objectID) const {
        return m_witnesses.MayHave(objectType, objectID);
    }
    bool MayHaveAttributes(int objectType, int objectID) const {
        return m_attributes.MayHave(objectType, objectID);
    }

    // The first event type of that identifier, deleted ones included; null when none.
    CEventType* EventType(int id) const;
    // The person's live child link with the actual flag, else its first live child link.
    CRelationship* ActualChildLink(int personID) const;
    // Every live medium of the owner in collection order, two of the same file included: each
    // is a record of its own that the owner points to.
    const std::vector<CMedia*>& MediaOf(int objectType, int objectID) const;

    // The detail of an individual or family event, or of an individual attribute, made for the
    // event with that identifier.
    void AddEventDetail(int eventID, Event* detail);
    Event* EventDetail(int eventID) const;
    void AddAttributeDetail(int eventID, IndividualAttribute* attribute);
    IndividualAttribute* AttributeDetail(int eventID) const;

    // The records made of persons (witnesses have none here) and partnerships, by identifier.
    void AddPersonRecord(int personID, IndividualRecord* record) {
        m_personRecords.emplace(personID, record);
    }
    IndividualRecord* PersonRecord(int personID) const;
    void AddFamilyRecord(int partnershipID, FamilyRecord* record) {
        m_familyRecords.emplace(partnershipID, record);
    }
    FamilyRecord* FamilyRecordOf(int partnershipID) const;

    // Persons whose record received a birth event.
    void MarkBirth(int personID) { m_births.insert(personID); }
    bool HasBirth(int personID) const { return m_births.count(personID) != 0; }

    // Attributes written as the program's own attribute lines; they need no note besides.
    void MarkWrittenAsCustom(int attributeID) { m_customAttributes.insert(attributeID); }
    bool IsWrittenAsCustom(int attributeID) const { return m_customAttributes.count(attributeID) != 0; }

private:
    OwnerBits m_sources, m_notes, m_witnesses, m_attributes, m_mediaOwners;
    std::unordered_map<int, CEventType*> m_eventTypes;
    std::unordered_map<int, CRelationship*> m_actualChildLinks;
    std::unordered_map<std::uint64_t, std::vector<CMedia*>> m_media;
    std::unordered_map<int, Event*> m_eventDetails;
    std::unordered_map<int, IndividualAttribute*> m_attributeDetails;
    std::unordered_map<int, IndividualRecord*> m_personRecords;
    std::unordered_map<int, FamilyRecord*> m_familyRecords;
    std::unordered_set<int> m_births;
    std::unordered_set<int> m_customAttributes;
};

} // namespace GEDCOMParser
