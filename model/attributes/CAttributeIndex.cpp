/*
 * Answers look-ups on a collection's attributes, types and values from hash maps that are filled
 * on demand. A look-up first brings its map up to date: appended types and values are added, and
 * an attribute map that is no longer current is built anew. The maps hold plain pointers to
 * entries owned elsewhere, so whoever deletes or replaces an entry must invalidate the matching
 * part before the next look-up. The counts show that a list grew or shrank, but not a replacement
 * that leaves its size the same.
 */
#include "model/attributes/CAttributeIndex.h"

#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeType.h"
#include "model/attributes/CAttributeValue.h"
#include "model/base/TextComparison.h"
#include "model/places/TextMatching.h"

#include <algorithm>

CAttributeIndex::CAttributeIndex(const std::vector<IFamilyObject*>& attributes,
                                 const std::vector<CAttributeType*>& types,
                                 const std::vector<CAttributeValue*>& values)
    : m_attributes(attributes), m_types(types), m_values(values) {}

std::int64_t CAttributeIndex::OwnerKey(int objectType, int objectID) {
    // The type fills the upper 32 bits and the identifier the lower. The unsigned cast keeps a
    // negative identifier from spilling into the type: type 1 with -1 gives 8589934591, still with
    // 1 in the upper half.
    return (static_cast<std::int64_t>(objectType) << 32) | static_cast<std::uint32_t>(objectID);
}

std::int64_t CAttributeIndex::ValueKey(int typeID, int valueID) {
    return OwnerKey(typeID, valueID);
}

std::wstring CAttributeIndex::TextKey(int typeID, std::wstring_view text) {
    std::wstring key = std::to_wstring(typeID);
    // The null character ends the number, so type 1 with text 2x and type 12 with text x get
    // different keys.
    key.append(1, L'\0').append(FoldCase(text));
    return key;
}

void CAttributeIndex::InvalidateAttributes() {
    // Cancelled before the early return, because the current flag is off while a build is under
    // way.
    m_bBuilding = false;
    if (!m_bAttributesCurrent)
        return;
    m_bAttributesCurrent = false;
    m_byOwner.clear();
    m_ownerOf.clear();
}

void CAttributeIndex::InvalidateTypes() {
    m_nTypes = 0;
    m_typeByID.clear();
}

void CAttributeIndex::InvalidateValues() {
    m_nValues = 0;
    m_valueByID.clear();
    m_valueByText.clear();
}

void CAttributeIndex::AttributeAppended(CAttribute* attribute) {
    // A build in stretches reaches it in its turn.
    if (m_bBuilding)
        return;
    // The record is already in the list here: with 10 indexed the list must hold 11, else
    // something more has changed.
    if (!m_bAttributesCurrent || m_nAttributes + 1 != m_attributes.size()) {
        InvalidateAttributes();
        return;
    }
    IndexAttribute(attribute, m_nNextOrder++);
    ++m_nAttributes;
}

void CAttributeIndex::AttributeChanged(CAttribute* attribute) {
    // A build in stretches may have indexed it under its old owner: it starts again.
    m_bBuilding = false;
    if (!m_bAttributesCurrent || m_nAttributes != m_attributes.size()) {
        InvalidateAttributes();
        return;
    }
    auto found = m_ownerOf.find(attribute);
    if (found == m_ownerOf.end()) {
        InvalidateAttributes();
        return;
    }
    if (found->second.first == OwnerKey(attribute->GetObjectType(), attribute->GetObjectID()))
        return;
    // The old order number goes along, so the attribute takes its collection place within the new
    // owner's list.
    const std::size_t order = found->second.second;
    UnindexAttribute(attribute);
    IndexAttribute(attribute, order);
}

// The reference points into the index and holds only until the attributes change, so a caller that
// deletes records must gather them first.
const std::vector<CAttribute*>& CAttributeIndex::OfObject(int objectType, int objectID) {
    static const std::vector<CAttribute*> none;
    EnsureAttributes();
    auto found = m_byOwner.find(OwnerKey(objectType, objectID));
    return found == m_byOwner.end() ? none : found->second.attributes;
}

CAttributeType* CAttributeIndex::TypeByID(int typeID) {
    // A found entry is checked against its key, as identifiers are plain fields that can change
    // without a report. On a mismatch the map is dropped, and the second attempt searches a fresh
    // one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EnsureTypes();
        auto found = m_typeByID.find(typeID);
        if (found == m_typeByID.end())
            return nullptr;
        if (found->second->m_nID == typeID)
            return found->second;
        InvalidateTypes(); // changed behind the index's back
    }
    return nullptr;
}

CAttributeValue* CAttributeIndex::ValueByID(int typeID, int valueID) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        EnsureValues();
        auto found = m_valueByID.find(ValueKey(typeID, valueID));
        if (found == m_valueByID.end())
            return nullptr;
        if (found->second->m_nID == valueID && found->second->m_nAttributeTypeID == typeID)
            return found->second;
        InvalidateValues();
    }
    return nullptr;
}

CAttributeValue* CAttributeIndex::ValueByText(int typeID, std::wstring_view text) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        EnsureValues();
        auto found = m_valueByText.find(TextKey(typeID, text));
        if (found == m_valueByText.end())
            return nullptr;
        const CAttributeValue* value = found->second;
        if (value->m_nAttributeTypeID == typeID && EqualTextNoCase(value->GetName(), text))
            return found->second;
        InvalidateValues();
    }
    return nullptr;
}

void CAttributeIndex::EnsureAttributes() {
    if (m_bAttributesCurrent && m_nAttributes == m_attributes.size())
        return;
    m_bBuilding = false;
    // With the latest possible moment as its limit the build does not stop early, so the result
    // needs no test.
    PrepareAttributesUntil(std::chrono::steady_clock::time_point::max());
}

namespace {
// Attributes indexed between two looks at the clock: a few hundredths of a millisecond.
constexpr std::size_t kStretch = 64;
} // namespace

bool CAttributeIndex::PrepareAttributesUntil(std::chrono::steady_clock::time_point until) {
    if (m_bAttributesCurrent && m_nAttributes == m_attributes.size())
        return true;
    if (!m_bBuilding) {
        m_bAttributesCurrent = false;
        m_byOwner.clear();
        m_ownerOf.clear();
        // Made at their full size at once: grown step by step they would be hashed anew each time.
        m_byOwner.reserve(m_attributes.size());
        m_ownerOf.reserve(m_attributes.size());
        m_nBuilt = 0;
        m_bBuilding = true;
    }
    while (m_nBuilt < m_attributes.size()) {
        IndexAttribute(static_cast<CAttribute*>(m_attributes[m_nBuilt]), m_nBuilt);
        ++m_nBuilt;
        // The clock is read after every 64 attributes, so a call makes headway even if the moment
        // has passed: 200 attributes then take four calls, with stops at 64, 128 and 192.
        if (m_nBuilt % kStretch == 0 && m_nBuilt < m_attributes.size() &&
            std::chrono::steady_clock::now() >= until)
            return false;
    }
    m_bBuilding = false;
    m_nAttributes = m_attributes.size();
    m_nNextOrder = m_attributes.size();
    m_bAttributesCurrent = true;
    return true;
}

void CAttributeIndex::EnsureTypes() {
    // A shorter list means that entries were removed, so the pointers held may be stale and are
    // all dropped.
    if (m_nTypes > m_types.size())
        InvalidateTypes();
    for (; m_nTypes < m_types.size(); ++m_nTypes)
        m_typeByID.try_emplace(m_types[m_nTypes]->m_nID, m_types[m_nTypes]);
}

void CAttributeIndex::EnsureValues() {
    if (m_nValues > m_values.size())
        InvalidateValues();
    for (; m_nValues < m_values.size(); ++m_nValues) {
        CAttributeValue* value = m_values[m_nValues];
        m_valueByID.try_emplace(ValueKey(value->m_nAttributeTypeID, value->m_nID), value);
        m_valueByText.try_emplace(TextKey(value->m_nAttributeTypeID, value->GetName()), value);
    }
}

void CAttributeIndex::IndexAttribute(CAttribute* attribute, std::size_t order) {
    const std::int64_t key = OwnerKey(attribute->GetObjectType(), attribute->GetObjectID());
    OwnerList& list = m_byOwner[key];
    // Orders stay ascending and parallel to the attributes: 7 put into 2, 5, 9 goes to offset 2 in
    // both vectors.
    const auto at = std::upper_bound(list.orders.begin(), list.orders.end(), order);
    const auto offset = at - list.orders.begin();
    list.orders.insert(at, order);
    list.attributes.insert(list.attributes.begin() + offset, attribute);
    m_ownerOf[attribute] = {key, order};
}

void CAttributeIndex::UnindexAttribute(CAttribute* attribute) {
    auto owner = m_ownerOf.find(attribute);
    if (owner == m_ownerOf.end())
        return;
    // Searched by the owner remembered at indexing, since the attribute itself already carries the
    // new one.
    auto found = m_byOwner.find(owner->second.first);
    if (found != m_byOwner.end()) {
        OwnerList& list = found->second;
        const auto at = std::find(list.attributes.begin(), list.attributes.end(), attribute);
        if (at != list.attributes.end()) {
            // The order is erased first, because erasing from the attributes makes the iterator
            // invalid.
            list.orders.erase(list.orders.begin() + (at - list.attributes.begin()));
            list.attributes.erase(at);
        }
        if (list.attributes.empty())
            m_byOwner.erase(found);
    }
    m_ownerOf.erase(owner);
}
