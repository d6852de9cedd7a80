// Saving a family and the link-integrity pass of the family aggregate.

#include "model/attachments/CSubmitter.h"
#include "model/attachments/CWitness.h"
#include "model/base/ChangeJournal.h"
#include "model/base/CIdSet.h"
#include "model/base/CLiveIds.h"
#include "model/base/CSaveTransaction.h"
#include "model/base/ProgressSteps.h"
#include "model/family/CFamily.h"
#include "platform/core/FreePages.h"
#include "platform/core/UserInterface.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/db/CSqliteConnection.h"
#include "platform/text/TextFields.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Deleted records keep their states here; the helpers name what each walk marks.
void MarkChanged(IFamilyObject* record) {
    record->SetState(STATE_CHANGED);
}

} // namespace

// Whether the family holds a live record of that owner kind and identifier.
static bool OwnerExists(CFamily& family, int kind, int id) {
    switch (kind) {
    case OBJECT_PERSON:
        return family.GetPersonByID(id) != nullptr;
    case OBJECT_RELATIONSHIP:
        return family.m_Relationships.GetByID(id, true) != nullptr;
    case OBJECT_EVENT:
        return family.m_Events.GetByID(id, true) != nullptr;
    case OBJECT_MEDIA:
        return family.m_Multimedia.GetByID(id, true) != nullptr;
    case OBJECT_NAME:
        return family.m_Names.GetByID(id, true) != nullptr;
    case OBJECT_NOTE:
        return family.m_Notes.GetByID(id, true) != nullptr;
    case OBJECT_SOURCE:
        return family.m_Sources.GetByID(id, true) != nullptr;
    case OBJECT_WITNESS:
        return family.m_Witnesses.GetByID(id, true) != nullptr;
    default:
        return true;
    }
}

namespace {

// The owner look-ups of the passes after the relationships' one, which delete no person,
// relationship, event or name: the live identifiers of those kinds are taken once, at the first
// question about each kind. The kinds these passes delete are looked up each time.
class CSettledOwners {
public:
    // events: the live events, which the events' pass has settled.
    CSettledOwners(CFamily& family, const CLiveIds& events) : m_family(family), m_events(events) {}

    bool Exists(int kind, int id) {
        switch (kind) {
        case OBJECT_PERSON:
            return Settled(m_persons, m_family.m_Individuals).Has(id);
        case OBJECT_RELATIONSHIP:
            return Settled(m_relationships, m_family.m_Relationships).Has(id);
        case OBJECT_EVENT:
            return m_events.Has(id);
        case OBJECT_NAME:
            return Settled(m_names, m_family.m_Names).Has(id);
        default:
            return OwnerExists(m_family, kind, id);
        }
    }

private:
    static const CLiveIds& Settled(std::optional<CLiveIds>& ids, const IFamilyGroup& group) {
        if (!ids)
            ids.emplace(group);
        return *ids;
    }

    CFamily& m_family;
    const CLiveIds& m_events;
    std::optional<CLiveIds> m_persons, m_relationships, m_names;
};

} // namespace

// The attachment rule of media, notes and sources: a missing owner of the kinds 1 to 6 deletes
// the record; a missing source only loses its identifier.
template <class TGroup>
static void CheckAttachmentOwners(CSettledOwners& owners, TGroup& group, CBatchedSteps& steps) {
    for (int i = 0; i < group.GetCount(); ++i) {
        steps.Step();
        auto* record = group.Item(static_cast<std::size_t>(i));
        if (!record->IsLive())
            continue;
        const int kind = record->GetObjectType();
        const int id = record->GetObjectID();
        switch (kind) {
        case OBJECT_PERSON:
        case OBJECT_RELATIONSHIP:
        case OBJECT_EVENT:
        case OBJECT_MEDIA:
        case OBJECT_NOTE:
        case OBJECT_NAME:
            if (!owners.Exists(kind, id))
                record->SetState(STATE_DELETED);
            break;
        case OBJECT_SOURCE:
            if (id != 0 && !owners.Exists(kind, id))
                record->SetObject(kind, 0);
            break;
        default:
            break;
        }
    }
}

// The relationships that own a live record of the group.
template <class TGroup> static void AddRelationshipOwners(TGroup& group, CIdSet& owners) {
    for (int i = 0; i < group.GetCount(); ++i) {
        const auto* record = group.Item(static_cast<std::size_t>(i));
        if (record->IsLive() && record->GetObjectType() == OBJECT_RELATIONSHIP)
            owners.insert(record->GetObjectID());
    }
}

// The relationships that carry something of their own: a live event (owners holds those that
// own one), note, source, medium or attribute. The kind of partnership that every partnership
// carries counts for nothing, so an empty partnership left behind by the editor stays empty.
static CIdSet RelationshipsWithOwnRecords(CFamily& family, CIdSet owners) {
    AddRelationshipOwners(family.m_Notes, owners);
    AddRelationshipOwners(family.m_Sources, owners);
    AddRelationshipOwners(family.m_Multimedia, owners);
    for (int i = 0; i < family.m_Attributes.GetCount(); ++i) {
        const CAttribute* attribute = family.m_Attributes.Item(static_cast<std::size_t>(i));
        if (!attribute->IsLive() || attribute->GetObjectType() != OBJECT_RELATIONSHIP ||
            attribute->m_nAttributeTypeID == ATTRIBUTE_TYPE_PARTNERSHIP_KIND)
            continue;
        const CRelationship* owner = family.m_Relationships.GetByID(attribute->GetObjectID(), true);
        if (!owner || owner->m_nAttribute != attribute->m_nID)
            owners.insert(attribute->GetObjectID());
    }
    return owners;
}

namespace {

CPerson* PersonAt(CFamily& family, std::size_t index) {
    return static_cast<CPerson*>((*family.m_pPersonArray)[index]);
}

bool DateMissing(CFamily& family, int id) {
    return id != 0 && !family.m_Dates.GetLiveByID(id);
}

// Name records: dates that are gone are dropped; a record of a missing person goes with what is
// attached to it. The persons that have a name record.
CIdSet SynchronizeNames(CFamily& family, CBatchedSteps& steps) {
    CIdSet personsWithNames;
    // This pass deletes no person.
    const CLiveIds livePersons(family.m_Individuals);
    for (int i = 0; i < family.m_Names.GetCount(); ++i) {
        steps.Step();
        CPersonNames* name = family.m_Names.Item(static_cast<std::size_t>(i));
        if (name->m_nIndividualID != 0) {
            personsWithNames.insert(name->m_nIndividualID);
            if (livePersons.Has(name->m_nIndividualID) && name->IsLive()) {
                if (DateMissing(family, name->m_nValidFromID)) {
                    name->m_nValidFromID = 0;
                    name->m_nValidToID = 0;
                    MarkChanged(name);
                }
                if (DateMissing(family, name->m_nValidToID)) {
                    name->m_nValidToID = 0;
                    MarkChanged(name);
                }
            } else {
                name->SetState(STATE_DELETED);
                family.m_Multimedia.MarkDeletedForObject(name->m_nID, OBJECT_NAME);
                family.m_Sources.MarkDeletedForObject(name->m_nID, OBJECT_NAME);
                family.m_Notes.MarkDeletedForObject(name->m_nID, OBJECT_NAME);
                family.m_Witnesses.MarkDeletedForObject(name->m_nID, OBJECT_NAME);
            }
        } else if (name->IsDeleted()) {
            family.m_Witnesses.MarkDeletedForObject(name->m_nID, OBJECT_NAME);
        }
    }
    return personsWithNames;
}

// Placeholder persons that leave the family, with their first name record. The first name
// record of each person is looked up when the first one leaves (the passes up to then change no
// name's person).
class CPlaceholderRemoval {
public:
    explicit CPlaceholderRemoval(CFamily& family) : m_family(family) {}

    void Remove(CPerson* person) {
        if (!m_bFirstNameMade) {
            for (int i = 0; i < m_family.m_Names.GetCount(); ++i) {
                CPersonNames* name = m_family.m_Names.Item(static_cast<std::size_t>(i));
                if (name->m_nIndividualID != 0)
                    m_firstName.try_emplace(name->m_nIndividualID, name);
            }
            m_bFirstNameMade = true;
        }
        person->SetState(STATE_DELETED);
        if (auto found = m_firstName.find(person->m_nID); found != m_firstName.end())
            found->second->SetState(STATE_DELETED);
        if (CPersonNames* own = person->m_Names.GetAt(0))
            own->SetState(STATE_DELETED);
    }

private:
    CFamily& m_family;
    std::unordered_map<int, CPersonNames*> m_firstName;
    bool m_bFirstNameMade = false;
};

// Persons: one without a name record goes, a submitter that is gone is dropped, and a placeholder
// that is nobody's partner leaves.
void SynchronizePersons(CFamily& family, const CIdSet& personsWithNames, CPlaceholderRemoval& placeholders,
                        CBatchedSteps& steps) {
    CIdSet partnered;
    for (int i = 0; i < family.m_Relationships.GetCount(); ++i) {
        CRelationship* relationship = family.m_Relationships.Item(static_cast<std::size_t>(i));
        if (relationship->IsLive() && relationship->IsPartnership()) {
            partnered.insert(relationship->m_nIndividualFrom);
            partnered.insert(relationship->m_nIndividualTo);
        }
    }
    for (std::size_t i = 0; i < family.m_pPersonArray->size(); ++i) {
        steps.Step();
        CPerson* person = PersonAt(family, i);
        if (!personsWithNames.count(person->m_nID) || person->IsDeleted()) {
            person->SetState(STATE_DELETED);
            continue;
        }
        if (person->m_nSubmitter != 0 && !family.m_Submitters.GetByID(person->m_nSubmitter, true)) {
            person->m_nSubmitter = 0;
            MarkChanged(person);
        }
        if (person->m_bUnknownPerson && !partnered.count(person->m_nID))
            placeholders.Remove(person);
    }
}

// What the later passes read of the live events (nothing after the events' pass changes one):
// the relationships that own one, and the addresses, dates and submitters they name; and the
// live events themselves, as the look-up finds them.
struct EventUses {
    CIdSet owners, addresses, dates, submitters;
    CLiveIds events;

    // The event at that place of the collection, as it stays.
    void Add(const CIdIndex& index, int place, const CEventF& event) {
        if (!event.IsLive())
            return;
        if (index.Find(event.m_nID) == place)
            events.Add(event.m_nID);
        if (event.referenced_object_type_id == OBJECT_RELATIONSHIP)
            owners.insert(event.referenced_object_id);
        addresses.insert(event.address_id);
        dates.insert(event.date1_id);
        dates.insert(event.date2_id);
        submitters.insert(event.submitter_id);
    }
};

// Events: one of a missing owner goes with what is attached to it; addresses and dates that are
// gone are dropped; events that share a first date get date records of their own; on a save the
// date and place texts get their records. Events that share a first date are indexed once, so
// the pass stays linear; a date that one event alone names needs no entry (its group would give
// that event only). The shared dates are found in one walk over the events and their events
// gathered in a second, where there are any, rather than through a list of every dated event (6 MB
// at 400,000 events). Gives what the later passes read of the live events.
EventUses SynchronizeEvents(CFamily& family, int saveMode, CBatchedSteps& steps) {
    CIdSet firstDates, sharedFirstDates;
    bool anyShared = false;
    for (int i = 0; i < family.m_Events.GetCount(); ++i) {
        const CEventF* event = family.m_Events.Item(static_cast<std::size_t>(i));
        if (event->IsLive() && event->date1_id != 0) {
            if (firstDates.count(event->date1_id)) {
                sharedFirstDates.insert(event->date1_id);
                anyShared = true;
            } else {
                firstDates.insert(event->date1_id);
            }
        }
    }
    firstDates = CIdSet();
    // Once saved, events share no first date: the second walk is then left out.
    std::unordered_map<int, std::vector<CEventF*>> byFirstDate;
    for (int i = 0; anyShared && i < family.m_Events.GetCount(); ++i) {
        CEventF* event = family.m_Events.Item(static_cast<std::size_t>(i));
        if (event->IsLive() && event->date1_id != 0 && sharedFirstDates.count(event->date1_id))
            byFirstDate[event->date1_id].push_back(event);
    }
    // This pass deletes no person, relationship, address or date: what was live stays live. It
    // adds dates (and on a save addresses), which the look-up finds where the picture does not.
    const CLiveIds livePersons(family.m_Individuals);
    const CLiveIds liveRelationships(family.m_Relationships);
    const CLiveIds liveAddresses(family.m_Addresses);
    const CLiveIds liveDates(family.m_Dates);
    const auto dateMissing = [&family, &liveDates](int id) {
        return id != 0 && !liveDates.Has(id) && DateMissing(family, id);
    };
    EventUses uses;
    const CIdIndex& eventIndex = family.m_Events.GetIndexMap();
    for (int i = 0; i < family.m_Events.GetCount(); ++i) {
        steps.Step();
        CEventF* event = family.m_Events.Item(static_cast<std::size_t>(i));
        if (event->IsLive()) {
            const int kind = event->referenced_object_type_id;
            if ((kind == OBJECT_PERSON && !livePersons.Has(event->referenced_object_id)) ||
                (kind == OBJECT_RELATIONSHIP && !liveRelationships.Has(event->referenced_object_id)))
                event->SetState(STATE_DELETED);
        }
        if (event->IsDeleted()) {
            family.MarkAttachmentsDeleted(event->m_nID, OBJECT_EVENT);
            continue;
        }
        if (event->address_id != 0 && !liveAddresses.Has(event->address_id) &&
            !family.m_Addresses.GetByID(event->address_id, true)) {
            event->address_id = 0;
            event->SetPlaceText(std::wstring());
            MarkChanged(event);
        }
        if (event->date1_id != 0) {
            if (dateMissing(event->date1_id)) {
                event->date1_id = 0;
                event->date2_id = 0;
                SetStringField(std::wstring(), &event->m_pszDateText);
                MarkChanged(event);
            } else if (auto shared = byFirstDate.find(event->date1_id); shared != byFirstDate.end()) {
                std::vector<unsigned> ids;
                for (CEventF* other : shared->second)
                    if (other->IsLive() && other->date1_id == event->date1_id)
                        ids.push_back(static_cast<unsigned>(other->m_nID));
                // Each of the others gets date records of its own; they are always written, so
                // that no stored event names a date without a row.
                if (ids.size() > 1)
                    family.m_Events.RebuildEventDates(ids, event->m_nID, STATE_NEW);
                byFirstDate.erase(shared);
            }
        }
        if (dateMissing(event->date2_id)) {
            event->date1_id = 0;
            event->date2_id = 0;
            SetStringField(std::wstring(), &event->m_pszDateText);
            MarkChanged(event);
        }
        if (saveMode) {
            // The event names the records made for its texts, so it is written with them.
            if (event->date1_id == 0 && !event->GetDateText().empty() &&
                family.m_Dates.AddDatesFromPhrase(event->GetDateText(), event->date1_id, event->date2_id))
                MarkChanged(event);
            if (event->address_id == 0 && !event->GetPlaceText().empty())
                if (CAddress* address = family.m_Addresses.FindOrAddAddress(event->GetPlaceText(), -1, 0)) {
                    event->address_id = address->m_nID;
                    MarkChanged(event);
                }
        }
        // Without shared dates no later step of this walk changes this event: what the later
        // passes read of it is taken now.
        if (!anyShared)
            uses.Add(eventIndex, i, *event);
    }
    if (anyShared)
        for (int i = 0; i < family.m_Events.GetCount(); ++i)
            uses.Add(eventIndex, i, *family.m_Events.Item(static_cast<std::size_t>(i)));
    return uses;
}

// Relationships: links to missing persons or relationships go. A partnership with a placeholder
// partner and no common child goes, unless it carries something of its own (a marriage of a
// foreign file that names one partner).
void SynchronizeRelationships(CFamily& family, const CIdSet& withOwnRecords,
                              CPlaceholderRemoval& placeholders, CBatchedSteps& steps) {
    for (int i = 0; i < family.m_Relationships.GetCount(); ++i) {
        steps.Step();
        CRelationship* relationship = family.m_Relationships.Item(static_cast<std::size_t>(i));
        const int type = relationship->m_nRelationshipType;
        if (type == RELATIONSHIP_CHILD && relationship->IsLive()) {
            if ((relationship->m_nIndividualFrom != 0 &&
                 !family.GetPersonByID(relationship->m_nIndividualFrom)) ||
                (relationship->m_nIndividualTo != 0 &&
                 !family.GetPersonByID(relationship->m_nIndividualTo)) ||
                (relationship->m_nRelationshipTo != 0 &&
                 !family.m_Relationships.GetByID(relationship->m_nRelationshipTo, true)))
                relationship->SetState(STATE_DELETED);
        } else if ((type == RELATIONSHIP_PARTNERSHIP || type == RELATIONSHIP_OTHER) &&
                   relationship->IsLive()) {
            if (relationship->m_nIndividualFrom != 0 &&
                !family.GetPersonByID(relationship->m_nIndividualFrom)) {
                relationship->SetState(STATE_DELETED);
                CPerson* other = family.GetPersonByID(relationship->m_nIndividualTo);
                if (other && other->m_bUnknownPerson) {
                    placeholders.Remove(other);
                    relationship->m_nIndividualTo = 0;
                }
            }
            if (relationship->IsLive() && relationship->m_nIndividualTo != 0 &&
                !family.GetPersonByID(relationship->m_nIndividualTo)) {
                relationship->SetState(STATE_DELETED);
                CPerson* other = family.GetPersonByID(relationship->m_nIndividualFrom);
                if (other && other->m_bUnknownPerson) {
                    placeholders.Remove(other);
                    relationship->m_nIndividualFrom = 0;
                }
            }
            if (relationship->IsLive() && relationship->m_nRelationshipTo != 0 &&
                !family.m_Relationships.GetByID(relationship->m_nRelationshipTo, true))
                relationship->SetState(STATE_DELETED);
            if (relationship->IsLive()) {
                CPerson* from = family.GetPersonByID(relationship->m_nIndividualFrom);
                CPerson* to = family.GetPersonByID(relationship->m_nIndividualTo);
                if ((from && from->m_bUnknownPerson) || (to && to->m_bUnknownPerson)) {
                    CFamily::PersonArray children;
                    family.GetChildrenOfCouple(from, to, children);
                    if (children.empty() && !withOwnRecords.count(relationship->m_nID))
                        relationship->SetState(STATE_DELETED);
                }
            }
        }
        if (type >= RELATIONSHIP_PARTNERSHIP && type <= RELATIONSHIP_OTHER && relationship->IsLive()) {
            if (relationship->m_nAttribute != 0 &&
                !family.m_Attributes.GetByID(relationship->m_nAttribute, true)) {
                relationship->m_nAttribute = 0;
                MarkChanged(relationship);
            }
            if (relationship->m_nSubmitter != 0 &&
                !family.m_Submitters.GetByID(relationship->m_nSubmitter, true)) {
                relationship->m_nSubmitter = 0;
                MarkChanged(relationship);
            }
        }
        if (type >= RELATIONSHIP_PARTNERSHIP && type <= RELATIONSHIP_OTHER && relationship->IsDeleted())
            family.MarkAttachmentsDeleted(relationship->m_nID, OBJECT_RELATIONSHIP);
    }
}

// Addresses that nothing uses (used holds those of the live events).
void DeleteUnusedAddresses(CFamily& family, CIdSet used, CBatchedSteps& steps) {
    for (int i = 0; i < family.m_Witnesses.GetCount(); ++i)
        if (family.m_Witnesses.Item(static_cast<std::size_t>(i))->IsLive())
            used.insert(family.m_Witnesses.Item(static_cast<std::size_t>(i))->m_nAddressID);
    for (int i = 0; i < family.m_Multimedia.GetCount(); ++i)
        if (family.m_Multimedia.Item(static_cast<std::size_t>(i))->IsLive())
            used.insert(family.m_Multimedia.Item(static_cast<std::size_t>(i))->m_nAddressID);
    for (int i = 0; i < family.m_Addresses.GetCount(); ++i) {
        steps.Step();
        CAddress* address = family.m_Addresses.Item(static_cast<std::size_t>(i));
        if (address->IsLive() && !used.count(address->m_nID))
            address->SetState(STATE_DELETED);
    }
}

// Dates that nothing uses (used holds those of the live events).
void DeleteUnusedDates(CFamily& family, CIdSet used, CBatchedSteps& steps) {
    for (int i = 0; i < family.m_Names.GetCount(); ++i) {
        CPersonNames* name = family.m_Names.Item(static_cast<std::size_t>(i));
        if (name->IsLive()) {
            used.insert(name->m_nValidFromID);
            used.insert(name->m_nValidToID);
        }
    }
    for (int i = 0; i < family.m_Witnesses.GetCount(); ++i) {
        CWitness* witness = family.m_Witnesses.Item(static_cast<std::size_t>(i));
        if (witness->IsLive()) {
            used.insert(witness->m_nDate1ID);
            used.insert(witness->m_nDate2ID);
        }
    }
    for (int i = 0; i < family.m_Multimedia.GetCount(); ++i) {
        CMedia* media = family.m_Multimedia.Item(static_cast<std::size_t>(i));
        if (media->IsLive()) {
            used.insert(media->m_nDateFromID);
            used.insert(media->m_nDateToID);
        }
    }
    for (int i = 0; i < family.m_Dates.GetCount(); ++i) {
        steps.Pump();
        CDate* date = family.m_Dates.Item(static_cast<std::size_t>(i));
        if (date->IsLive() && !used.count(date->m_nID))
            date->SetState(STATE_DELETED);
    }
}

// Witnesses: one without its name record or owner goes; what is gone of its submitter, address
// and dates is dropped; on a save its date and place texts get their records.
void SynchronizeWitnesses(CFamily& family, CSettledOwners& owners, int saveMode, CBatchedSteps& steps) {
    for (int i = 0; i < family.m_Witnesses.GetCount(); ++i) {
        steps.Step();
        CWitness* witness = family.m_Witnesses.Item(static_cast<std::size_t>(i));
        if (!witness->IsLive())
            continue;
        if (witness->m_nNameID == 0 || !family.m_Names.GetByID(witness->m_nNameID, true)) {
            witness->SetState(STATE_DELETED);
            continue;
        }
        const int kind = witness->GetObjectType();
        if (kind != OBJECT_EVENT && witness->GetObjectID() != 0 &&
            !owners.Exists(kind, witness->GetObjectID())) {
            witness->SetState(STATE_DELETED);
            continue;
        }
        if (witness->m_nSubmitterID != 0 && !family.m_Submitters.GetByID(witness->m_nSubmitterID, true)) {
            witness->m_nSubmitterID = 0;
            MarkChanged(witness);
        }
        if (witness->m_nAddressID != 0 && !family.m_Addresses.GetByID(witness->m_nAddressID, true)) {
            witness->m_nAddressID = 0;
            MarkChanged(witness);
        }
        if (DateMissing(family, witness->m_nDate1ID)) {
            witness->m_nDate1ID = 0;
            MarkChanged(witness);
        }
        if (DateMissing(family, witness->m_nDate2ID)) {
            witness->m_nDate2ID = 0;
            MarkChanged(witness);
        }
        if (saveMode) {
            if (witness->m_nDate1ID == 0 && !witness->GetDateText().empty() &&
                family.m_Dates.AddDatesFromPhrase(witness->GetDateText(), witness->m_nDate1ID,
                                                  witness->m_nDate2ID))
                MarkChanged(witness);
            if (witness->m_nAddressID == 0 && !witness->GetPlaceText().empty())
                if (CAddress* address = family.m_Addresses.FindOrAddAddress(witness->GetPlaceText(), -1, 0)) {
                    witness->m_nAddressID = address->m_nID;
                    MarkChanged(witness);
                }
        }
    }
}

// Submitters that nothing names (used holds those of the live events).
void DeleteUnusedSubmitters(CFamily& family, CIdSet used, CBatchedSteps& steps) {
    if (family.m_Submitters.GetCount() == 0)
        return;
    for (int i = 0; i < family.m_Relationships.GetCount(); ++i)
        if (family.m_Relationships.Item(static_cast<std::size_t>(i))->IsLive())
            used.insert(family.m_Relationships.Item(static_cast<std::size_t>(i))->m_nSubmitter);
    for (std::size_t i = 0; i < family.m_pPersonArray->size(); ++i)
        if (PersonAt(family, i)->IsLive())
            used.insert(PersonAt(family, i)->m_nSubmitter);
    for (int i = 0; i < family.m_Witnesses.GetCount(); ++i)
        if (family.m_Witnesses.Item(static_cast<std::size_t>(i))->IsLive())
            used.insert(family.m_Witnesses.Item(static_cast<std::size_t>(i))->m_nSubmitterID);
    for (int i = 0; i < family.m_Sources.GetCount(); ++i)
        if (family.m_Sources.Item(static_cast<std::size_t>(i))->IsLive())
            used.insert(family.m_Sources.Item(static_cast<std::size_t>(i))->m_nSubmitterID);
    for (int i = 0; i < family.m_Notes.GetCount(); ++i)
        if (family.m_Notes.Item(static_cast<std::size_t>(i))->IsLive())
            used.insert(family.m_Notes.Item(static_cast<std::size_t>(i))->m_nSubmitterID);
    for (int i = 0; i < family.m_Submitters.GetCount(); ++i) {
        steps.Step();
        CSubmitter* submitter = family.m_Submitters.Item(static_cast<std::size_t>(i));
        if (submitter->IsLive() && !used.count(submitter->m_nID))
            submitter->SetState(STATE_DELETED);
    }
}

// Attributes of missing owners.
void DeleteAttributesOfMissingOwners(CFamily& family, CSettledOwners& owners, CBatchedSteps& steps) {
    for (int i = 0; i < family.m_Attributes.GetCount(); ++i) {
        steps.Step();
        CAttribute* attribute = family.m_Attributes.Item(static_cast<std::size_t>(i));
        if (!attribute->IsLive())
            continue;
        switch (attribute->GetObjectType()) {
        case OBJECT_PERSON:
        case OBJECT_WITNESS:
        case OBJECT_RELATIONSHIP:
        case OBJECT_EVENT:
        case OBJECT_MEDIA:
        case OBJECT_SOURCE:
        case OBJECT_NOTE:
        case OBJECT_NAME:
            if (!owners.Exists(attribute->GetObjectType(), attribute->GetObjectID()))
                attribute->SetState(STATE_DELETED);
            break;
        default:
            break;
        }
    }
}

// On a save, the date and place texts of the live media get their records.
void StoreMediaTexts(CFamily& family) {
    for (int i = 0; i < family.m_Multimedia.GetCount(); ++i) {
        CMedia* media = family.m_Multimedia.Item(static_cast<std::size_t>(i));
        if (!media->IsLive())
            continue;
        if (media->m_nDateFromID == 0 && !media->GetDateText().empty() &&
            family.m_Dates.AddDatesFromPhrase(media->GetDateText(), media->m_nDateFromID, media->m_nDateToID))
            MarkChanged(media);
        if (media->m_nAddressID == 0 && !media->GetPlaceText().empty())
            if (CAddress* address = family.m_Addresses.FindOrAddAddress(media->GetPlaceText(), -1, 0)) {
                media->m_nAddressID = address->m_nID;
                MarkChanged(media);
            }
    }
}

} // namespace

void CFamily::SynchronizeFamilyObjects(int saveMode, IWaitWindow* wait) {
    m_pPersonArray = m_Individuals.GetArray();
    if (wait) {
        wait->SetRange(0, m_Witnesses.GetCount() + m_Attributes.GetCount() + m_Individuals.GetCount() +
                              m_Multimedia.GetCount() + m_Submitters.GetCount() + m_Notes.GetCount() +
                              m_Events.GetCount() + m_Sources.GetCount() + m_Relationships.GetCount() +
                              m_Names.GetCount() + m_Dates.GetCount() + m_Addresses.GetCount());
        wait->SetPos(0);
    }
    CBatchedSteps steps(wait);
    // The passes in this order: each relies on what the ones before have settled.
    const CIdSet personsWithNames = SynchronizeNames(*this, steps);
    CPlaceholderRemoval placeholders(*this);
    SynchronizePersons(*this, personsWithNames, placeholders, steps);
    EventUses uses = SynchronizeEvents(*this, saveMode, steps);
    const CIdSet withOwnRecords = RelationshipsWithOwnRecords(*this, std::move(uses.owners));
    SynchronizeRelationships(*this, withOwnRecords, placeholders, steps);
    DeleteUnusedAddresses(*this, std::move(uses.addresses), steps);
    DeleteUnusedDates(*this, std::move(uses.dates), steps);
    CSettledOwners owners(*this, uses.events);
    SynchronizeWitnesses(*this, owners, saveMode, steps);
    DeleteUnusedSubmitters(*this, std::move(uses.submitters), steps);
    DeleteAttributesOfMissingOwners(*this, owners, steps);
    CheckAttachmentOwners(owners, m_Multimedia, steps);
    if (saveMode)
        StoreMediaTexts(*this);
    CheckAttachmentOwners(owners, m_Notes, steps);
    CheckAttachmentOwners(owners, m_Sources, steps);
}

int CFamily::Save(IWaitWindow* wait) {
    // What the save makes for its time (lists of what it writes, the engine's pages) goes back
    // to the system at its end rather than seconds later, when the windows' next steps would
    // otherwise stand on top of it.
    const KeepFreePages keepPages;
    PumpWaitMessages();
    m_pPersonArray = m_Individuals.GetArray();
    if (!m_pDatabase)
        return 0;
    int total = static_cast<int>(m_pPersonArray->size());
    for (IFamilyGroup* group : SaveOrder())
        total += group->GetTotalCount();
    if (wait) {
        wait->SetRange(0, total);
        wait->SetPos(0);
    }
    int counter = 0;
    const Progress progress{wait, &counter, total};
    SynchronizeFamilyObjects(1, wait);
    PumpWaitMessages();
    if (wait) {
        wait->SetRange(0, total);
        wait->SetPos(0);
    }

    // The persons' own names, as the editors left them, go back into the family's names.
    for (std::size_t i = 0; i < m_pPersonArray->size(); ++i)
        TakeOwnNames(PersonAt(i));
    StepProgressBy(progress, m_pPersonArray->size());
    PumpWaitMessages();
    // What this save writes, for the readers that keep results per person: once the records
    // are unchanged, nothing else tells that they changed.
    std::vector<int> written;
    {
        std::unordered_set<int> changed;
        CollectChangedPersons(changed);
        written.assign(changed.begin(), changed.end());
    }
    std::sort(written.begin(), written.end());
    const std::uint64_t removalsBefore = GetPersonDataRemovals();

    // Everything the journal holds now is written by the groups below or was only a copy's:
    // once committed, it is forgotten.
    const ChangeJournal::Mark journalMark = ChangeJournal::Take();
    // One transaction: either every table is written or none is, and the records become
    // unchanged only once it is committed.
    CSaveTransaction transaction(*m_pDatabase);
    if (!transaction.IsActive())
        return 0;
    for (IFamilyGroup* group : SaveOrder()) {
        const bool saved = group->Save(m_pDatabase.get(), progress);
        PumpWaitMessages();
        if (!saved)
            return 0;
    }
    if (!transaction.Commit())
        return 0;
    ChangeJournal::ForgetUpTo(journalMark);
    // The engine's cache of pages (2 MB) is not read again before the next save: it goes with
    // the save's own memory.
    if (const CADODatabase* database = m_pDatabase->GetDatabase())
        if (database->GetConnection())
            database->GetConnection()->ReleaseCache();
    if (m_savedPersons.empty()) {
        m_savedPersons = std::move(written);
    } else {
        std::vector<int> merged;
        merged.reserve(m_savedPersons.size() + written.size());
        std::set_union(m_savedPersons.begin(), m_savedPersons.end(), written.begin(), written.end(),
                       std::back_inserter(merged));
        m_savedPersons = std::move(merged);
    }
    m_nRemovalsBeforeSave = removalsBefore;
    m_nRemovalsAfterSave = GetPersonDataRemovals();
    return 1;
}

// Whether copying the name b into a (CPersonNames::CopyFrom) would change nothing but a's state.
static bool SameNameFields(const CPersonNames& a, const CPersonNames& b) {
    auto same = [](const wchar_t* x, const wchar_t* y) {
        return x == y || (x && y && std::wcscmp(x, y) == 0);
    };
    return a.m_nID == b.m_nID && a.m_nIndividualID == b.m_nIndividualID &&
           a.m_nNameTypeID == b.m_nNameTypeID && same(a.m_pszGivenNames, b.m_pszGivenNames) &&
           same(a.m_pszPrefix, b.m_pszPrefix) && same(a.m_pszSurname, b.m_pszSurname) &&
           same(a.m_pszSurnamePrefix, b.m_pszSurnamePrefix) && same(a.m_pszSuffix, b.m_pszSuffix) &&
           same(a.m_pszOtherNames, b.m_pszOtherNames) && same(a.m_pszNickname, b.m_pszNickname) &&
           same(a.m_pszAlias, b.m_pszAlias) && same(a.m_pszFatherName, b.m_pszFatherName) &&
           a.m_nValidFromID == b.m_nValidFromID && a.m_nValidToID == b.m_nValidToID &&
           a.m_bActual == b.m_bActual && a.m_dtChange == b.m_dtChange;
}

void CFamily::TakeOwnNames(CPerson* person) {
    // A name record is recognised by its own identifier, so no other person's record is
    // ever overwritten.
    for (int n = 0; n < person->m_Names.GetCount(); ++n) {
        CPersonNames* own = person->m_Names.Item(static_cast<std::size_t>(n));
        if (CPersonNames* record = m_Names.GetByID(own->m_nID, false)) {
            // Most persons' names are as the family holds them: only the state is taken then,
            // and no text is made anew.
            if (record != own && SameNameFields(*record, *own))
                record->SetState(own->GetState());
            else if (record != own)
                record->CopyFrom(own);
        } else {
            auto* copy = new CPersonNames(0);
            copy->CopyFrom(own);
            m_Names.Add(copy);
        }
    }
}

void CFamily::RebaseMediaLinks(const std::wstring& oldFolder, const std::wstring& newFolder) {
    m_Multimedia.RebaseLinks(oldFolder, newFolder);
}

void CFamily::MarkMediaChanged(int state) {
    m_Multimedia.SetStateOfLinkedMedia(state);
}
