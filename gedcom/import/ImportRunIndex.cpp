/*
 * Replaces repeated searches through the family's lists by hash maps that live as long as the
 * object. Event types, person events and attributes are indexed on demand from the lists passed
 * in, and the maps hold positions or plain pointers, never ownership. For attachments the caller
 * drives the sequence: ClaimOwner tells whether a record already has an owner, and copies made for
 * others are recorded with AddCopy and RememberCopyOwner, then found through CopiesOf and CopyFor.
 */
#include "gedcom/import/ImportRunIndex.h"

#include "gedcom/format/ValueConversions.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/CDate.h"
#include "model/events/CEvents.h"

namespace GEDCOMParser {

namespace {

// CopiesOf returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<int> kNoCopies;

} // namespace

// The first number fills the upper half and the second the lower: (2, 5) gives 8589934597. The
// unsigned cast keeps a negative second number from spreading its sign over the upper half.
std::int64_t ImportRunIndex::Key(int first, int second) {
    return (static_cast<std::int64_t>(first) << 32) | static_cast<std::uint32_t>(second);
}

int ImportRunIndex::EventTypeByTag(CEvents& events, std::wstring_view tag, int ownerKind, int subkind) {
    const IFamilyGroup::TypeArray* types = events.GetTypeArray();
    if (!types)
        return 0;
    // The map is filled once and keeps positions in list order; types added to the list later are
    // not found through it.
    if (!m_bTypesBuilt) {
        m_typesByTag.clear();
        for (std::size_t i = 0; i < types->size(); ++i)
            if ((*types)[i])
                m_typesByTag[(*types)[i]->GetGedcomTag()].push_back(i);
        m_bTypesBuilt = true;
    }
    const auto found = m_typesByTag.find(tag);
    if (found == m_typesByTag.end())
        return 0;
    for (std::size_t index : found->second) {
        // The positions date from the first call, so each is checked against the list's present
        // size.
        if (index >= types->size())
            continue;
        const auto* type = static_cast<const CEventType*>((*types)[index]);
        if (type->referenced_object_type_id != ownerKind)
            continue;
        // For owner kind 2 the sub-kind is not compared, so the first type with the tag and that
        // owner kind wins whatever sub-kind was asked for.
        if (ownerKind != 2 && type->referenced_object_subtype_id != subkind)
            continue;
        return type->m_nID;
    }
    return 0;
}

CEventF* ImportRunIndex::PersonEvent(CEvents& events, int eventType, int personID) {
    if (!m_bPersonEventsBuilt) {
        m_personEvents.clear();
        const IFamilyGroup::ObjectArray& items = *events.GetArray();
        for (IFamilyObject* item : items) {
            auto* event = static_cast<CEventF*>(item);
            // An entry already in the map is not replaced, so of several matching events the
            // earliest in the list stays.
            if (event && event->IsLive() && event->referenced_object_type_id == OBJECT_PERSON)
                m_personEvents.emplace(Key(event->event_type_id, event->referenced_object_id), event);
        }
        m_bPersonEventsBuilt = true;
    }
    const auto found = m_personEvents.find(Key(eventType, personID));
    return found == m_personEvents.end() ? nullptr : found->second;
}

CAttribute* ImportRunIndex::AttributeOf(CAttributes& attributes, int typeID, int objectType, int objectID) {
    const IFamilyGroup::ObjectArray& items = *attributes.GetArray();
    // Only one pair of type and object kind is indexed at a time. Another pair, or a list that has
    // become shorter, discards the index and starts again from the front, so calls are best
    // grouped by type.
    if (typeID != m_attributeType || objectType != m_attributeObjectType || items.size() < m_attributesSeen) {
        m_attributesOf.clear();
        m_attributesSeen = 0;
        m_attributeType = typeID;
        m_attributeObjectType = objectType;
    }
    // The scan resumes where the last call stopped: with 300 attributes seen and 302 in the list,
    // only the last two are looked at.
    for (; m_attributesSeen < items.size(); ++m_attributesSeen) {
        auto* attribute = static_cast<CAttribute*>(items[m_attributesSeen]);
        if (attribute && attribute->m_nAttributeTypeID == typeID && attribute->GetObjectType() == objectType)
            m_attributesOf[attribute->GetObjectID()].push_back(attribute);
    }
    const auto found = m_attributesOf.find(objectID);
    if (found == m_attributesOf.end())
        return nullptr;
    // Whether an attribute is live is tested at look-up and not when indexing, so one deleted
    // since then is passed over and the next one of the record is taken.
    for (CAttribute* attribute : found->second)
        if (attribute->IsLive())
            return attribute;
    return nullptr;
}

// The first claim stays in force: if note 12 goes to owner (1, 40), that call returns false, and a
// claim by (1, 41) returns true with 1 and 40 in the output values. A repeated claim by the same
// owner returns true as well, so the caller has to compare the owner given back.
bool ImportRunIndex::ClaimOwner(Kind kind, int recordID, int ownerKind, int ownerID, int& firstKind,
                                int& firstOwner) {
    auto& owners = m_owners[KindIndex(kind)];
    const auto [it, inserted] = owners.try_emplace(recordID, Owner{ownerKind, ownerID});
    firstKind = it->second.kind;
    firstOwner = it->second.id;
    return !inserted;
}

void ImportRunIndex::AddCopy(Kind kind, int recordID, int copyID) {
    m_copies[KindIndex(kind)][recordID].push_back(copyID);
}

const std::vector<int>& ImportRunIndex::CopiesOf(Kind kind, int recordID) const {
    const auto& copies = m_copies[KindIndex(kind)];
    const auto found = copies.find(recordID);
    return found == copies.end() ? kNoCopies : found->second;
}

// Three numbers identify a copy: record and owner kind form the outer key, and the owner's
// identifier selects the entry within. Looking up with find adds no empty entries for owners that
// have no copy.
int ImportRunIndex::CopyFor(Kind kind, int recordID, int ownerKind, int ownerID) const {
    const auto& byOwner = m_copyByOwner[KindIndex(kind)];
    const auto found = byOwner.find(Key(recordID, ownerKind));
    if (found == byOwner.end())
        return 0;
    const auto copy = found->second.find(ownerID);
    return copy == found->second.end() ? 0 : copy->second;
}

// A second call for the same owner replaces the copy remembered before.
void ImportRunIndex::RememberCopyOwner(Kind kind, int recordID, int ownerKind, int ownerID, int copyID) {
    m_copyByOwner[KindIndex(kind)][Key(recordID, ownerKind)][ownerID] = copyID;
}

void ImportRunIndex::SetTimeText(CDate& date, const std::wstring& time) {
    if (time.empty())
        return;
    const std::size_t colon = time.find(L':');
    // A colon at the very start leaves no hour to read, so such a value is kept as text only.
    if (colon != std::wstring::npos && colon > 0) {
        const int hour = StringToInt(time.substr(0, colon));
        const int minute = StringToInt(time.substr(colon + 1));
        // Hour and minute are set together or not at all: "24:10" changes neither.
        if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60) {
            date.m_nHour = hour;
            date.m_nMinute = minute;
        }
    }
    // The text is stored even when no hour and minute could be taken from it, so the wording of
    // the file is kept.
    date.SetTimeText(time);
}

} // namespace GEDCOMParser
