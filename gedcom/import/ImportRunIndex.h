#pragma once
// The look-ups of one import run's link pass, built once so that the pass stays linear: event
// types by tag and owner kind, the persons' events by type, the attributes of one type by
// record, and which owner each note, source and medium was given first together with the copies
// made for further owners.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CAttribute;
class CAttributes;
class CDate;
class CEventF;
class CEvents;

namespace GEDCOMParser {

class ImportRunIndex {
public:
    // The first event type of the list with that tag, owner kind and (unless the owner kind is
    // 2) sub-kind; 0 when there is none.
    int EventTypeByTag(CEvents& events, std::wstring_view tag, int ownerKind, int subkind);

    // The first live event of the person of that type; the index is built at the first call
    // from the events as they are then, so call it only after the persons' events are linked.
    CEventF* PersonEvent(CEvents& events, int eventType, int personID);
    // Forget the person events (after events were added or retyped).
    void InvalidatePersonEvents() { m_bPersonEventsBuilt = false; }

    // The first live attribute of the type of the record (object kind and identifier), as the
    // family's FindAttribute gives it, looked up among the attributes of that type and object
    // kind alone. The family's own index of all attributes by owner takes some 16 MB for 100,000
    // persons, and the link pass is the busiest point of an import. The list is made at the
    // first call and takes in the attributes added since at each call; attributes must not be
    // removed from the family or given other owners meanwhile (the link pass only adds them).
    CAttribute* AttributeOf(CAttributes& attributes, int typeID, int objectType, int objectID);

    // Attachment kinds whose owners are tracked.
    enum class Kind { Note, Source, Media };
    // The owner a record was first given in this run, or false when it has none yet; claims it
    // for the given owner in that case.
    bool ClaimOwner(Kind kind, int recordID, int ownerKind, int ownerID, int& firstKind, int& firstOwner);
    // A copy of the record made for a further owner; the copies of a record in the order made.
    void AddCopy(Kind kind, int recordID, int copyID);
    const std::vector<int>& CopiesOf(Kind kind, int recordID) const;
    // A further owner that already got a copy of the record: that copy's identifier, else 0.
    int CopyFor(Kind kind, int recordID, int ownerKind, int ownerID) const;
    void RememberCopyOwner(Kind kind, int recordID, int ownerKind, int ownerID, int copyID);

    // A source whose agency an event's SRCH gave: that agency belongs to that citation, so
    // copies of the source for other owners do not take it.
    void MarkAgencyFromSearch(int sourceID) { m_agencyFromSearch.insert(sourceID); }
    bool IsAgencyFromSearch(int sourceID) const { return m_agencyFromSearch.count(sourceID) != 0; }

    // A TIME value becomes the date's time text; an empty one changes nothing. Hour and minute
    // are taken from a value of the form "HH:MM" or "HH:MM:SS".
    static void SetTimeText(CDate& date, const std::wstring& time);

private:
    struct Owner {
        int kind = 0;
        int id = 0;
    };
    static std::int64_t Key(int first, int second);
    static std::size_t KindIndex(Kind kind) { return static_cast<std::size_t>(kind); }

    bool m_bTypesBuilt = false;
    // Looked up by a view of the tag, without a copy.
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view tag) const { return std::hash<std::wstring_view>{}(tag); }
    };
    std::unordered_map<std::wstring, std::vector<std::size_t>, TagHash, std::equal_to<>> m_typesByTag;
    int m_attributeType = 0;
    int m_attributeObjectType = 0;
    // How many attributes of the family's list were looked at; those of the type and object kind
    // by record, in list order.
    std::size_t m_attributesSeen = 0;
    std::unordered_map<int, std::vector<CAttribute*>> m_attributesOf;
    bool m_bPersonEventsBuilt = false;
    std::unordered_map<std::int64_t, CEventF*> m_personEvents;
    std::unordered_map<int, Owner> m_owners[3];
    std::unordered_map<int, std::vector<int>> m_copies[3];
    // (record, owner kind) and owner identifier to the copy made for that owner.
    std::unordered_map<std::int64_t, std::unordered_map<int, int>> m_copyByOwner[3];
    std::unordered_set<int> m_agencyFromSearch;
};

} // namespace GEDCOMParser
