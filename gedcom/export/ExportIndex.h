#pragma once
// The look-ups of one export, built once so that making a record never walks the family or
// its large indexes: event types by identifier, a person's actual child link, the live
// attachments and attributes of each owner, the persons given a birth and the attributes
// written as the program's own lines.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CAttribute;
class CEventType;
class IFamilyObject;
class CNote;
class CSource;
class CWitness;
class CMedia;
class CFamily;
class CRelationship;

namespace GEDCOMParser {

class Event;
class FamilyRecord;
class IndividualAttribute;
class IndividualRecord;

// The live records of one collection by owner (kind and identifier), in collection order, made
// once per export. For each kind the records sit in one array with offsets by identifier, so
// that a look-up touches two places instead of a chain of hash nodes whose cache misses grow
// with the family; identifiers out of the range of the offsets go into a map.
template <class T> class OwnerLists {
public:
    template <class Group> void Build(Group& group) {
        const int count = group.GetCount();
        const auto item = [&](int i) -> T* { return group.Item(static_cast<std::size_t>(i)); };
        // The largest identifier of each kind, then the count of each owner, then the records;
        // the offsets are made once at their size, as they are the most of the memory.
        for (int i = 0; i < count; ++i)
            if (const T* record = item(i); record->IsLive() && InRange(record->GetObjectID())) {
                Kind& kind = KindOf(record->GetObjectType());
                kind.size = std::max(kind.size, static_cast<std::size_t>(record->GetObjectID()) + 2);
            }
        for (Kind& kind : m_kinds)
            kind.offsets.assign(kind.size, 0);
        for (int i = 0; i < count; ++i)
            if (const T* record = item(i); record->IsLive() && InRange(record->GetObjectID()))
                ++KindOf(record->GetObjectType())
                      .offsets[static_cast<std::size_t>(record->GetObjectID()) + 1];
        for (Kind& kind : m_kinds) {
            for (std::size_t n = 1; n < kind.offsets.size(); ++n)
                kind.offsets[n] += kind.offsets[n - 1];
            kind.records.resize(kind.offsets.empty() ? 0 : kind.offsets.back());
        }
        for (int i = 0; i < count; ++i) {
            T* record = item(i);
            if (!record->IsLive())
                continue;
            const int id = record->GetObjectID();
            if (!InRange(id)) {
                m_others[Key(record->GetObjectType(), id)].push_back(record);
                continue;
            }
            // The offsets of the owners move on as their records come; they are moved back below.
            Kind& kind = KindOf(record->GetObjectType());
            kind.records[kind.offsets[static_cast<std::size_t>(id)]++] = record;
        }
        for (Kind& kind : m_kinds) {
            for (std::size_t n = kind.offsets.size(); n-- > 1;)
                kind.offsets[n] = kind.offsets[n - 1];
            if (!kind.offsets.empty())
                kind.offsets[0] = 0;
        }
    }

    std::span<T* const> Of(int objectType, int objectID) const {
        if (!InRange(objectID)) {
            const auto found = m_others.find(Key(objectType, objectID));
            return found == m_others.end() ? std::span<T* const>() : std::span<T* const>(found->second);
        }
        for (const Kind& kind : m_kinds) {
            if (kind.type != objectType)
                continue;
            const auto at = static_cast<std::size_t>(objectID);
            if (at + 1 >= kind.offsets.size())
                return {};
            return std::span<T* const>(kind.records.data() + kind.offsets[at],
                                       kind.offsets[at + 1] - kind.offsets[at]);
        }
        return {};
    }

private:
    struct Kind {
        int type;
        std::size_t size;
        std::vector<std::uint32_t> offsets;
        std::vector<T*> records;
    };
    static constexpr int kMaxID = 1 << 26;
    static bool InRange(int id) { return id >= 0 && id < kMaxID; }
    static std::uint64_t Key(int objectType, int objectID) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(objectType)) << 32) |
               static_cast<std::uint32_t>(objectID);
    }
    Kind& KindOf(int objectType) {
        for (Kind& kind : m_kinds)
            if (kind.type == objectType)
                return kind;
        m_kinds.push_back({objectType, 0, {}, {}});
        return m_kinds.back();
    }

    std::vector<Kind> m_kinds;
    std::unordered_map<std::uint64_t, std::vector<T*>> m_others;
};

class ExportIndex {
public:
    // The CHAN text an export writes for a record.
    using ChangeDateText = std::function<std::wstring(const IFamilyObject& record)>;

    // With changeDateText, the copies the family keeps of one source for its owners are
    // written as the one record they came from (see SourceRecordOf).
    explicit ExportIndex(CFamily& family, const ChangeDateText& changeDateText = {});

    // The live sources, notes, witnesses and attributes of the owner, in collection order.
    std::span<CSource* const> SourcesOf(int objectType, int objectID) const {
        return m_sources.Of(objectType, objectID);
    }
    std::span<CNote* const> NotesOf(int objectType, int objectID) const {
        return m_notes.Of(objectType, objectID);
    }
    std::span<CWitness* const> WitnessesOf(int objectType, int objectID) const {
        return m_witnesses.Of(objectType, objectID);
    }
    std::span<CAttribute* const> AttributesOf(int objectType, int objectID) const {
        return m_attributes.Of(objectType, objectID);
    }
    // The owner's first live attribute of that type; null when none.
    CAttribute* FindAttribute(int typeID, int objectType, int objectID) const;

    // The first event type of that identifier, deleted ones included; null when none.
    CEventType* EventType(int id) const;
    // The person's live child link with the actual flag, else its first live child link.
    CRelationship* ActualChildLink(int personID) const;
    // Every live medium of the owner in collection order, two of the same file included: each
    // is a record of its own that the owner points to.
    const std::vector<CMedia*>& MediaOf(int objectType, int objectID) const;

    // The identifier of the source whose record the citation of the source points to: the
    // source's own, or that of the first live source that says the same of its record (texts,
    // change date and notes; a source with media of its own stands alone), whose record is
    // written for both. A re-import makes the same copies of that one record again.
    int SourceRecordOf(const CSource& source) const;
    // The source is written as a record of its own; its notes are written only then.
    bool IsSourceRecordWritten(const CSource& source) const;
    bool IsNoteWritten(const CNote& note) const;

    // Persons whose record received a birth event.
    void MarkBirth(int personID) { m_births.insert(personID); }
    bool HasBirth(int personID) const { return m_births.count(personID) != 0; }

    // Attributes written as the program's own attribute lines; they need no note besides.
    void MarkWrittenAsCustom(int attributeID) { m_customAttributes.insert(attributeID); }
    bool IsWrittenAsCustom(int attributeID) const { return m_customAttributes.count(attributeID) != 0; }

private:
    OwnerLists<CSource> m_sources;
    OwnerLists<CNote> m_notes;
    OwnerLists<CWitness> m_witnesses;
    OwnerLists<CAttribute> m_attributes;
    std::unordered_map<int, CEventType*> m_eventTypes;
    std::unordered_map<int, CRelationship*> m_actualChildLinks;
    std::unordered_map<std::uint64_t, std::vector<CMedia*>> m_media;
    std::unordered_set<int> m_births;
    std::unordered_set<int> m_customAttributes;
    // The sources written as the record of another, by identifier.
    std::unordered_map<int, int> m_sourceRecords;
};

} // namespace GEDCOMParser
