/*
 * Answers which relationships involve a person or point to a target relationship, as ascending
 * positions in m_records. The two maps count only while m_bCurrent is set: Unfile and File then
 * follow single key writes, while a destroyed record just clears the flag and the next lookup
 * rebuilds both maps. Records point back to their index so that they can report such changes.
 */
#include "model/persons/CRelationshipIndex.h"

#include "model/persons/CRelationship.h"

#include <algorithm>

namespace {
const CRelationshipIndex::Positions kNone;
}

CRelationshipIndex::~CRelationshipIndex() {
    // Without this, the destructor of a surviving record would call Forget on a destroyed index.
    // Records that another index has taken over are left alone.
    for (IFamilyObject* record : m_records) {
        auto* relationship = static_cast<CRelationship*>(record);
        if (relationship && relationship->m_pIndex == this)
            relationship->m_pIndex = nullptr;
    }
}

void CRelationshipIndex::Attach(CRelationship* record) {
    if (!record)
        return;
    // A relationship that another index (or this one) already holds would leave that index
    // behind the array it walks: let it build anew.
    if (record->m_pIndex)
        record->m_pIndex->Invalidate();
    record->m_pIndex = this;
    // The record must already be the last element of m_records: with 5 elements it gets position
    // 4.
    record->m_nPosition = static_cast<int>(m_records.size()) - 1;
    if (m_bCurrent)
        File(record);
}

void CRelationshipIndex::Unfile(CRelationship* record) {
    if (!m_bCurrent)
        return;
    const int position = record->m_nPosition;
    bool found = Erase(m_byPerson, record->m_nIndividualFrom, position);
    // A relationship with the same person on both sides is filed once, so a second Erase would
    // fail and force a needless rebuild.
    if (record->m_nIndividualTo != record->m_nIndividualFrom)
        found = Erase(m_byPerson, record->m_nIndividualTo, position) && found;
    found = Erase(m_byTarget, record->m_nRelationshipTo, position) && found;
    if (!found)
        m_bCurrent = false;
}

void CRelationshipIndex::File(CRelationship* record) {
    if (!m_bCurrent)
        return;
    const int position = record->m_nPosition;
    Insert(m_byPerson, record->m_nIndividualFrom, position);
    if (record->m_nIndividualTo != record->m_nIndividualFrom)
        Insert(m_byPerson, record->m_nIndividualTo, position);
    Insert(m_byTarget, record->m_nRelationshipTo, position);
}

void CRelationshipIndex::Forget(CRelationship* /*record*/) {
    // The positions after the record move up by one.
    m_bCurrent = false;
}

void CRelationshipIndex::Reset() {
    m_byPerson.clear();
    m_byTarget.clear();
    m_bCurrent = false;
}

const CRelationshipIndex::Positions* CRelationshipIndex::OfPerson(int personID) {
    return Find(m_byPerson, personID);
}

const CRelationshipIndex::Positions* CRelationshipIndex::OfTarget(int relationshipID) {
    return Find(m_byTarget, relationshipID);
}

const CRelationshipIndex::Positions* CRelationshipIndex::Find(const std::unordered_map<int, Positions>& map,
                                                              int key) {
    if (!m_bCurrent)
        Rebuild();
    // Null stands for key 0, which is not filed, while an unknown key gives an empty list. The
    // pointer leads into the map, so a later key write or rebuild can change the list or end it.
    if (key == 0)
        return nullptr;
    const auto found = map.find(key);
    return found == map.end() ? &kNone : &found->second;
}

void CRelationshipIndex::Rebuild() {
    m_byPerson.clear();
    m_byTarget.clear();
    m_byPerson.reserve(m_records.size());
    m_byTarget.reserve(m_records.size() / 2);
    // Must be set before the loop, since File returns at once while the index is not current.
    m_bCurrent = true;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        auto* record = static_cast<CRelationship*>(m_records[i]);
        if (!record)
            continue;
        record->m_pIndex = this;
        record->m_nPosition = static_cast<int>(i);
        File(record);
    }
}

void CRelationshipIndex::Insert(std::unordered_map<int, Positions>& map, int key, int position) {
    if (key == 0)
        return;
    Positions& list = map[key];
    // Rebuilding goes in ascending order and takes the quick append. A refiled record may belong
    // in the middle: 7 put into {2, 5, 9} gives {2, 5, 7, 9}.
    if (list.empty() || list.back() < position)
        list.push_back(position);
    else
        list.insert(std::lower_bound(list.begin(), list.end(), position), position);
}

bool CRelationshipIndex::Erase(std::unordered_map<int, Positions>& map, int key, int position) {
    // Counts as success because Insert files nothing under 0.
    if (key == 0)
        return true;
    const auto found = map.find(key);
    if (found == map.end())
        return false;
    Positions& list = found->second;
    const auto at = std::lower_bound(list.begin(), list.end(), position);
    if (at == list.end() || *at != position)
        return false;
    list.erase(at);
    return true;
}
