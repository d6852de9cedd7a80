/*
 * Notes the first state of shared records, persons and collections before an edit changes them,
 * and puts those states back when the edit is cancelled. A snapshot is taken once per object and
 * later calls for it are ignored, so a Keep call has to come before the change it covers. Restore
 * rewrites values first, then removes what was made, then trims collections and places back to
 * their marks. Both ways of ending an edit finish in Forget.
 */
#include "editor/core/CEditJournal.h"

#include "model/attributes/CAttribute.h"
#include "model/base/IFamilyGroup.h"
#include "model/dates/CDate.h"
#include "model/events/EventTypes.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "model/persons/CRelationship.h"
#include "model/places/CAddress.h"
#include "model/places/CAddresses.h"

#include <algorithm>

void CEditJournal::Keep(IFamilyObject* record) {
    // A record noted by Made needs no copy, because Restore takes it out of its collection.
    if (!record || IsMade(record))
        return;
    // The first copy wins: if a date goes from A to B to C with a Keep before each change, the
    // copy still holds A.
    for (const KeptRecord& kept : m_records)
        if (kept.record == record)
            return;
    // The copy must have the record's own type for CopyFrom. A type without a branch here is
    // silently not kept, so Restore will not bring its values back.
    std::unique_ptr<IFamilyObject> copy;
    if (dynamic_cast<CRelationship*>(record))
        copy = std::make_unique<CRelationship>(0);
    else if (dynamic_cast<CAttribute*>(record))
        copy = std::make_unique<CAttribute>(0);
    else if (dynamic_cast<CPersonNames*>(record))
        copy = std::make_unique<CPersonNames>(0);
    else if (dynamic_cast<CDate*>(record))
        copy = std::make_unique<CDate>();
    else if (dynamic_cast<CAddress*>(record))
        copy = std::make_unique<CAddress>(0);
    else
        return;
    copy->CopyFrom(record);
    m_records.push_back({record, std::move(copy), record->GetState()});
}

void CEditJournal::KeepPerson(CPerson* person) {
    if (!person)
        return;
    for (const KeptPerson& kept : m_persons)
        if (kept.person == person)
            return;
    m_persons.push_back({person, person->m_nGender, person->GetState(), person->m_nPartnerSide,
                         person->m_arrParentsPartnerships, person->m_arrPartnerships,
                         person->m_arrChildLinks});
}

void CEditJournal::Made(IFamilyGroup* collection, IFamilyObject* record) {
    if (collection && record)
        m_made.emplace_back(collection, record);
}

bool CEditJournal::IsMade(const IFamilyObject* record) const {
    return std::any_of(m_made.begin(), m_made.end(),
                       [record](const auto& made) { return made.second == record; });
}

// Only the count is stored, so the undo relies on new records being appended behind it.
void CEditJournal::KeepCount(IFamilyGroup* collection) {
    if (!collection)
        return;
    for (const auto& kept : m_counts)
        if (kept.first == collection)
            return;
    m_counts.emplace_back(collection, collection->GetCount());
}

void CEditJournal::MadeEventType(int typeID) {
    m_eventTypes.push_back(typeID);
}

void CEditJournal::KeepPlaces(CAddresses* addresses) {
    if (!addresses)
        return;
    for (const auto& kept : m_places)
        if (kept.first == addresses)
            return;
    m_places.emplace_back(addresses, addresses->GetPlaceCounts());
}

void CEditJournal::Restore() {
    for (auto kept = m_records.rbegin(); kept != m_records.rend(); ++kept) {
        kept->record->CopyFrom(kept->copy.get());
        // Forced after CopyFrom, so the saved state is the one that stays.
        kept->record->ForceState(kept->state);
    }
    for (auto kept = m_persons.rbegin(); kept != m_persons.rend(); ++kept) {
        kept->person->m_nGender = kept->gender;
        kept->person->ForceState(kept->state);
        kept->person->m_nPartnerSide = kept->side;
        kept->person->m_arrParentsPartnerships = kept->parents;
        kept->person->m_arrPartnerships = kept->partnerships;
        kept->person->m_arrChildLinks = kept->childLinks;
    }
    for (auto made = m_made.rbegin(); made != m_made.rend(); ++made)
        made->first->Remove(made->second);
    for (auto type = m_eventTypes.rbegin(); type != m_eventTypes.rend(); ++type)
        RemoveEventType(*type);
    // Walks from the end so that RemoveAt does not shift indexes still to be visited. With a mark
    // of 10 and 13 records it tests 12, 11 and 10; records that are not STATE_NEW stay.
    for (const auto& [collection, count] : m_counts)
        for (int i = collection->GetCount(); i-- > count;)
            if (collection->GetAt(i)->GetState() == STATE_NEW)
                collection->RemoveAt(i);
    // After the addresses, which may name them.
    for (const auto& [addresses, mark] : m_places)
        addresses->DropNewPlaces(mark);
    // Leaves no pointers to removed records behind and makes a second Restore do nothing.
    Forget();
}

void CEditJournal::Forget() {
    m_records.clear();
    m_persons.clear();
    m_made.clear();
    m_eventTypes.clear();
    m_counts.clear();
    m_places.clear();
}
