// The working collections of an edited person and the conversions between persons and
// witnesses in the family aggregate.

#include "model/attachments/CSubmitter.h"
#include "model/attachments/CWitness.h"
#include "model/base/TextComparison.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/family/IFamilyDocument.h"
#include "platform/text/TextFields.h"

#include <algorithm>
#include <functional>

namespace {

// An unchanged copy of a family record for a working collection.
template <class TRecord> TRecord* WorkingCopy(const IFamilyObject* record) {
    // The argument is 0 for a copy, while the methods below that make a record of their own pass
    // 1.
    auto* copy = new TRecord(0);
    copy->CopyFrom(record);
    // The state is forced last, so the copy starts out unchanged whatever state CopyFrom brings
    // along. UpdateLinkedObjectsForPerson relies on this to tell edited relationships and
    // witnesses from untouched ones.
    copy->ForceState(STATE_UNCHANGED);
    return copy;
}

// The person's working collection of that class, created empty or emptied.
template <class TGroup> TGroup* Prepare(IFamilyGroup*& slot) {
    // An existing group is emptied and kept, so a pointer to the group itself stays good while its
    // former records go.
    if (slot)
        slot->RemoveAll();
    else
        slot = new TGroup();
    // The cast holds only as long as a slot is filled with the same class each time; a slot
    // holding another group class would be misread here.
    return static_cast<TGroup*>(slot);
}

// A null field counts as empty text, and a difference in case alone does not count as a
// difference.
bool SameText(const std::wstring& a, const wchar_t* b) {
    return EqualTextNoCase(std::wstring_view(a), std::wstring_view(b ? b : L""));
}

} // namespace

// Stops at the first collection that runs out of time and returns false, leaving the later ones
// untouched. The caller repeats the call until it gets true; each call starts again with the
// events.
bool CFamily::PrepareLookupsUntil(std::chrono::steady_clock::time_point until) {
    // One after the other, each as far as the time goes.
    if (!m_Events.PrepareLookupsUntil(until) || !m_Notes.PrepareLookupsUntil(until) ||
        !m_Sources.PrepareLookupsUntil(until) || !m_Multimedia.PrepareLookupsUntil(until) ||
        !m_Witnesses.PrepareLookupsUntil(until) || !m_Attributes.PrepareLookupsUntil(until))
        return false;
    // Made in one pass: some ten milliseconds for a hundred thousand persons.
    m_Relationships.PrepareLookups();
    return true;
}

// Works in two steps: pointers to the family's own records are gathered in plain lists, then each
// is copied into the person's collections. The edit thus changes copies only, and
// UpdateLinkedObjectsForPerson brings them back into the family.
void CFamily::FillLinkedObjectsForPerson(CPerson* person) {
    if (!person)
        return;
    auto* relationships = Prepare<CRelationships>(person->m_pRelationships);
    relationships->SetFamily(this);
    auto* events = Prepare<CEvents>(person->m_pEvents);
    auto* sources = Prepare<CSources>(person->m_pSources);
    auto* notes = Prepare<CNotes>(person->m_pNotes);
    auto* media = Prepare<CMultimedia>(person->m_pMedia);
    auto* attributes = Prepare<CAttributes>(person->m_pAttributes);
    auto* witnesses = Prepare<CWitnesses>(person->m_pWitnesses);

    IFamilyGroup::ObjectArray eventList, noteList, sourceList, mediaList, relationshipList, attributeList,
        witnessList;
    // The kind goes with the identifier because the number alone does not tell whether a name, an
    // event or a relationship is meant. The lists are shared by all owners, so each call must
    // append to what is already there.
    auto collectAttachments = [&](int id, int kind) {
        m_Multimedia.GetMediaOfObject(id, mediaList, kind, MEDIA_KIND_ANY);
        m_Notes.CollectForObject(id, noteList, kind);
        m_Sources.CollectForObject(id, sourceList, kind);
    };

    // Names own events, sources, notes and media of their own, apart from those of the person, so
    // each name is asked for separately.
    for (int n = 0; n < person->m_Names.GetCount(); ++n) {
        const int nameID = person->m_Names.Item(static_cast<std::size_t>(n))->m_nID;
        m_Events.CollectForObject(nameID, eventList, OBJECT_NAME);
        m_Sources.CollectForObject(nameID, sourceList, OBJECT_NAME);
        m_Notes.CollectForObject(nameID, noteList, OBJECT_NAME);
        m_Multimedia.GetMediaOfObject(nameID, mediaList, OBJECT_NAME, MEDIA_KIND_ANY);
    }
    m_Attributes.CollectForObject(person->m_nID, attributeList, OBJECT_PERSON);
    m_Events.CollectForObject(person->m_nID, eventList, OBJECT_PERSON);
    m_Sources.CollectForObject(person->m_nID, sourceList, OBJECT_PERSON);
    m_Notes.CollectForObject(person->m_nID, noteList, OBJECT_PERSON);
    m_Multimedia.GetMediaOfObject(person->m_nID, mediaList, OBJECT_PERSON, MEDIA_KIND_ANY);
    m_Relationships.CollectForObject(person->m_nID, relationshipList, OBJECT_PERSON);

    // The order of the loops matters: each one may add to lists that are walked later, never to
    // its own or an earlier one. Relationships add events, events add media and witnesses, media
    // add sources, and sources add notes. Moving a loop up would lose records, and adding to the
    // list being walked would invalidate its iterators.
    for (IFamilyObject* record : relationshipList) {
        relationships->Add(WorkingCopy<CRelationship>(record));
        collectAttachments(record->m_nID, OBJECT_RELATIONSHIP);
        m_Attributes.CollectForObject(record->m_nID, attributeList, OBJECT_RELATIONSHIP);
        m_Events.CollectForObject(record->m_nID, eventList, OBJECT_RELATIONSHIP);
    }

    // 0 means that no such event type is known; the test below then leaves the living flag alone.
    const int deathType = FindEventTypeByTag(L"DEAT", OBJECT_PERSON);
    // One cache serves the whole loop, so events at the same address can share one place text.
    CPlaceTextCache placeTexts(m_Addresses);
    for (IFamilyObject* record : eventList) {
        auto* event = static_cast<CEventF*>(record);
        CDate* first = m_Dates.GetLiveByID(event->date1_id);
        // The texts are written to the family's own event before it is copied, so the working copy
        // takes them along. Without a live first date the text becomes empty, even if a second
        // date exists.
        SetStringField(first ? FormatDatePair(first, m_Dates.GetLiveByID(event->date2_id)) : std::wstring(),
                       &event->m_pszDateText);
        event->SharePlaceText(placeTexts.Of(m_Addresses.GetByID(event->address_id, true)));
        // Only a death with a live first date clears the flag. An undated death leaves it as it
        // was, and nothing here sets it back to living.
        if (first && deathType != 0 && event->event_type_id == deathType)
            person->m_bLiving = 0;
        events->Add(WorkingCopy<CEventF>(event));
        collectAttachments(event->m_nID, OBJECT_EVENT);
        m_Attributes.CollectForObject(event->m_nID, attributeList, OBJECT_EVENT);
        m_Witnesses.CollectForObject(event->m_nID, witnessList, OBJECT_EVENT);
    }
    for (IFamilyObject* record : mediaList) {
        media->Add(WorkingCopy<CMedia>(record));
        m_Notes.CollectForObject(record->m_nID, noteList, OBJECT_MEDIA);
        m_Sources.CollectForObject(record->m_nID, sourceList, OBJECT_MEDIA);
    }
    for (IFamilyObject* record : sourceList) {
        sources->Add(WorkingCopy<CSource>(record));
        m_Notes.CollectForObject(record->m_nID, noteList, OBJECT_SOURCE);
    }
    for (IFamilyObject* record : noteList)
        notes->Add(WorkingCopy<CNote>(record));
    for (IFamilyObject* record : attributeList)
        attributes->Add(WorkingCopy<CAttribute>(record));
    attributes->TakeValues(m_Attributes.GetAttributeValues(), 1);
    attributes->TakeTypes(m_Attributes.GetAttributeTypes(), 1);
    for (IFamilyObject* record : witnessList) {
        // As with the events, the family's record gets its texts first and the copy inherits them.
        FillWitnessTexts(static_cast<CWitness*>(record));
        witnesses->Add(WorkingCopy<CWitness>(record));
    }
}

// Merges the working collections back into the family. A collection that was never created is
// skipped, so its records in the family stay as they are. Returns 0 only for a null person.
int CFamily::UpdateLinkedObjectsForPerson(CPerson* person) {
    if (!person)
        return 0;
    // The second test compares the object itself, so a person the first look-up does not return,
    // but who is already held, is not added twice.
    if (!GetPersonByID(person->m_nID) && m_Individuals.GetByID(person->m_nID, false) != person)
        m_Individuals.Add(person);
    m_Names.SynchronizeFrom(&person->m_Names);
    if (person->m_pRelationships) {
        // A relationship the edit deleted, or gave other persons, leaves the identifier lists of
        // the persons it no longer joins; new ones reach theirs at once.
        for (IFamilyObject* record : *person->m_pRelationships->GetArray())
            if (record->GetState() != STATE_UNCHANGED)
                if (CRelationship* held = m_Relationships.GetByID(record->m_nID, true))
                    ForgetRelationshipIDs(*held, *static_cast<const CRelationship*>(record));
        // The comparison above must come before this step: once the held records are brought in
        // line with the edited ones, the former partners, couple or child can no longer be read
        // from them.
        m_Relationships.SynchronizeFrom(person->m_pRelationships);
        for (IFamilyObject* record : *person->m_pRelationships->GetArray())
            RegisterRelationshipIDs(m_Relationships.GetByID(record->m_nID, true));
    }
    if (person->m_pSources)
        m_Sources.SynchronizeFrom(person->m_pSources);
    if (person->m_pEvents)
        m_Events.SynchronizeFrom(person->m_pEvents);
    if (person->m_pMedia)
        m_Multimedia.SynchronizeFrom(person->m_pMedia);
    if (person->m_pNotes)
        m_Notes.SynchronizeFrom(person->m_pNotes);
    if (person->m_pAttributes)
        m_Attributes.SynchronizeFrom(person->m_pAttributes);
    if (person->m_pWitnesses) {
        for (IFamilyObject* record : *person->m_pWitnesses->GetArray()) {
            auto* witness = static_cast<CWitness*>(record);
            if (witness->GetState() == STATE_UNCHANGED)
                continue;
            // A person made for this witness but not yet handed to the family still belongs to the
            // witness. He is destroyed here, so a deleted witness brings nobody into the family.
            if (witness->IsDeleted()) {
                if (witness->m_nPersonLink == WITNESS_PERSON_PENDING && witness->m_pPerson) {
                    witness->m_pPerson.reset();
                    witness->m_nPersonLink = WITNESS_PERSON_OWN;
                }
                continue;
            }
            if (witness->m_nPersonLink == WITNESS_PERSON_PENDING && witness->m_pPerson) {
                // The family takes the person over from its witness.
                auto* made = static_cast<CPerson*>(witness->m_pPerson.release());
                // Ownership was released above, so from here on the person belongs to whoever adds
                // him. The document, when one is lent, decides how he joins; otherwise the family
                // takes him directly.
                if (IFamilyDocument* document = GetFamilyDocument())
                    document->AddPerson(made);
                else
                    AddPerson(made);
                witness->m_nPersonLink = WITNESS_PERSON_OF_FAMILY;
            }
            // Must run before the witnesses are synchronized: it writes the name, date, submitter
            // and address identifiers into the working witness, and those are what the family's
            // record is to receive.
            SaveWitnessInformation(witness);
        }
        m_Witnesses.SynchronizeFrom(person->m_pWitnesses);
    }
    return 1;
}

// Compares the stored relationship with its edited form and removes identifiers only where the tie
// is broken; adding new ones is left to RegisterRelationshipIDs. If partnership 7 joined persons
// 12 and 15 and now joins 12 and 20, only 15 loses the 7 here. A deleted partnership is taken from
// both.
void CFamily::ForgetRelationshipIDs(const CRelationship& held, const CRelationship& edited) {
    const bool gone = !edited.IsLive();
    const auto id = static_cast<unsigned>(held.m_nID);
    // Removes every occurrence, so a value listed twice does not survive once.
    const auto forget = [](std::vector<unsigned>& ids, unsigned value) {
        ids.erase(std::remove(ids.begin(), ids.end(), value), ids.end());
    };
    if (held.IsPartnership()) {
        for (int partnerID : held.Partners())
            if (gone || !edited.HasPartner(partnerID))
                if (CPerson* partner = GetPersonByID(partnerID))
                    forget(partner->m_arrPartnerships, id);
    } else if (held.IsChildLink()) {
        // A child link is recorded on two sides: the partners of the couple list the link's
        // identifier, the child lists the couple's partnership. If link 40 moves child 9 from
        // partnership 7 to 8, the partners of 7 lose 40 and the child loses 7. If only the child
        // changes, the partners keep 40 and just the former child loses 7.
        const bool otherCouple = gone || edited.m_nRelationshipTo != held.m_nRelationshipTo;
        if (otherCouple)
            if (CRelationship* couple = m_Relationships.GetByID(held.m_nRelationshipTo, false))
                for (int partnerID : couple->Partners())
                    if (CPerson* partner = GetPersonByID(partnerID))
                        forget(partner->m_arrChildLinks, id);
        if (otherCouple || edited.m_nIndividualFrom != held.m_nIndividualFrom)
            if (CPerson* child = GetPersonByID(held.m_nIndividualFrom))
                forget(child->m_arrParentsPartnerships, static_cast<unsigned>(held.m_nRelationshipTo));
    }
}

// Turns the texts typed for a witness into identifiers of family records, making or changing those
// records as needed. A record changed in place keeps its identifier and is marked itself; the
// witness is marked when an identifier it holds changes.
void CFamily::SaveWitnessInformation(CWitness* witness) {
    if (!witness)
        return;
    const std::wstring given = witness->GetGivenNames();
    const std::wstring surname = witness->GetSurname();
    const std::wstring alias = witness->GetAlias();
    const bool hasName = !given.empty() || !surname.empty() || !alias.empty();
    CPersonNames* name = witness->m_nNameID ? m_Names.GetByID(witness->m_nNameID, true) : nullptr;
    if (!name) {
        if (hasName) {
            // A witness that names no record may take over an equal name already stored. One whose
            // identifier leads to no record skips that search and gets a new name.
            CPersonNames* record =
                witness->m_nNameID == 0
                    ? m_Names.FindName(NAME_TYPE_BIRTH, 0, given.c_str(), surname.c_str(), alias.c_str())
                    : nullptr;
            if (!record)
                record = m_Names.AddName(1, NAME_TYPE_BIRTH, given.c_str(), surname.c_str(), alias.c_str());
            witness->m_nNameID = record->m_nID;
            witness->SetState(STATE_CHANGED);
        }
    } else {
        // The stored name is edited in place, so a text that was emptied empties the field but
        // keeps the record.
        if (!SameText(given, name->m_pszGivenNames)) {
            name->SetGivenNames(given);
            name->SetState(STATE_CHANGED);
        }
        if (!SameText(surname, name->m_pszSurname)) {
            name->SetSurname(surname);
            name->SetState(STATE_CHANGED);
        }
        if (!SameText(alias, name->m_pszAlias)) {
            name->SetAlias(alias);
            name->SetState(STATE_CHANGED);
        }
    }

    const std::wstring dateText = witness->GetDateText();
    // Clearing the text only unlinks the dates; the date records stay in the collection. A text
    // that is not a valid date phrase leaves the identifiers untouched.
    if (dateText.empty()) {
        witness->m_nDate1ID = 0;
        witness->m_nDate2ID = 0;
        witness->SetState(STATE_CHANGED);
    } else if (IsValidDatePhrase(dateText.c_str())) {
        CDate first, second;
        if (DatePhraseToDates(dateText, &first, &second)) {
            // Each parsed date is paired with a pointer to the witness's own field, so writing
            // through id links the witness to the record just made.
            for (auto [date, id] :
                 {std::pair{&first, &witness->m_nDate1ID}, std::pair{&second, &witness->m_nDate2ID}}) {
                if (date->IsTextEmpty())
                    continue;
                CDate* record = *id ? m_Dates.GetLiveByID(*id) : nullptr;
                if (!record) {
                    // A missing record is made again, so that the witness names a stored date.
                    record = new CDate(1);
                    record->Assign(*date);
                    record->ForceState(STATE_NEW);
                    m_Dates.Add(record);
                    *id = record->m_nID;
                    witness->SetState(STATE_CHANGED);
                } else if (record->CompareValues(*date) != 0) {
                    // The identifier stays the same, so only the date is marked for writing.
                    record->Assign(*date);
                    record->SetState(STATE_CHANGED);
                }
            }
        }
    }

    // The submitter's text counts only while no submitter is named; an identifier already set is
    // kept.
    if (witness->m_nSubmitterID == 0 && !witness->GetSubmitterText().empty()) {
        int created = 0;
        if (CSubmitter* submitter = m_Submitters.FindOrAddByName(witness->GetSubmitterText(), 1, created)) {
            witness->m_nSubmitterID = submitter->m_nID;
            witness->SetState(STATE_CHANGED);
        }
    }

    const std::wstring place = witness->GetPlaceText();
    const int addressBefore = witness->m_nAddressID;
    // An address is exchanged, not edited like a name or date. With address 5 holding "Lyon", the
    // text "lyon" keeps 5, while "Paris" looks for or adds another address and takes its
    // identifier. If none can be had, the old identifier stays.
    if (witness->m_nAddressID == 0) {
        if (!place.empty())
            if (CAddress* address = FindOrAddAddress(place, 0))
                witness->m_nAddressID = address->m_nID;
    } else if (place.empty()) {
        witness->m_nAddressID = 0;
    } else {
        CAddress* address = m_Addresses.GetByID(witness->m_nAddressID, true);
        if (!address || !EqualTextNoCase(std::wstring_view(m_Addresses.GetPlaceText(address)), place))
            if (CAddress* found = FindOrAddAddress(place, 0))
                witness->m_nAddressID = found->m_nID;
    }
    // The witness's row holds the address identifier: a new one must be written.
    if (witness->m_nAddressID != addressBefore)
        witness->SetState(STATE_CHANGED);

    // The value is 1 for a godparent and 2 for none. An existing attribute is switched between the
    // two instead of being removed, and without one a witness who is no godparent gets none.
    if (CAttribute* godparent = GodparentAttribute(witness->m_nID)) {
        const int value = witness->m_bGodparent ? 1 : 2;
        if (godparent->m_nValueID != value) {
            godparent->m_nValueID = value;
            godparent->SetState(STATE_CHANGED);
        }
    } else if (witness->m_bGodparent) {
        CAttributes::AddAttributeWithValue(&m_Attributes, ATTRIBUTE_TYPE_GODPARENT, 1, OBJECT_WITNESS,
                                           witness->m_nID, 0);
    }
}

// Returns null when the family took the witness over, or when none was given. Otherwise the result
// is the witness already held, by identifier or by equal details, and the one passed in was not
// added.
CWitness* CFamily::AddWitness(CWitness* witness) {
    if (!witness)
        return nullptr;
    if (CWitness* held = m_Witnesses.GetByID(witness->m_nID, true))
        return held;
    if (CWitness* like =
            m_Witnesses.FindLikeWitness(witness->GetSurname(), witness->GetGivenNames(), witness->GetAlias(),
                                        witness->GetDateText(), witness->GetPlaceText(), witness->m_nGender))
        return like;
    SaveWitnessInformation(witness);
    m_Witnesses.Add(witness);
    return nullptr;
}

// Hands the witness's records over to a new person instead of duplicating them: the name changes
// its owner, and a birth event takes over the date and address identifiers.
CPerson* CFamily::CreatePersonFromWitness(CWitness* witness) {
    if (!witness)
        return nullptr;
    // Typed texts must become identifiers first, since everything below reads only those to decide
    // what the person receives.
    SaveWitnessInformation(witness);
    auto* person = new CPerson(1);
    person->m_nGender = witness->m_nGender;
    person->m_nSubmitter = witness->m_nSubmitterID;
    person->ForceState(STATE_NEW);
    m_Individuals.Add(person);
    if (CPersonNames* name = witness->m_nNameID ? m_Names.GetByID(witness->m_nNameID, true) : nullptr) {
        name->m_nIndividualID = person->m_nID;
        name->SetState(STATE_CHANGED);
        // The person's own list gets a copy, made after the owner was set so that both carry the
        // new person's identifier.
        auto* copy = new CPersonNames(0);
        copy->CopyFrom(name);
        person->m_Names.Add(copy);
    }
    // A witness with neither date nor place gives a person without a birth event.
    if (witness->m_nDate1ID != 0 || witness->m_nAddressID != 0) {
        auto* birth = new CEventF(1);
        birth->event_type_id = FindEventTypeByTag(L"BIRT", OBJECT_PERSON);
        birth->referenced_object_type_id = OBJECT_PERSON;
        birth->referenced_object_id = person->m_nID;
        if (witness->m_nDate1ID != 0) {
            birth->date1_id = witness->m_nDate1ID;
            birth->date2_id = witness->m_nDate2ID;
            SetStringField(witness->GetDateText(), &birth->m_pszDateText);
        }
        if (witness->m_nAddressID != 0) {
            birth->address_id = witness->m_nAddressID;
            birth->SetPlaceText(witness->GetPlaceText());
        }
        birth->ForceState(STATE_NEW);
        m_Events.Add(birth);
    }
    // The witness is marked deleted only after the last read of its data; this method does not
    // free it.
    witness->SetState(STATE_DELETED);
    return person;
}

// The way back from CreatePersonFromWitness. Without a current name that the family also holds, it
// returns null before anything has been made or changed.
CWitness* CFamily::CreateWitnessFromPerson(CPerson* person) {
    if (!person)
        return nullptr;
    CPersonNames* own = person->GetActualName();
    CPersonNames* name = own ? m_Names.GetByID(own->m_nID, true) : nullptr;
    if (!name)
        return nullptr;
    auto* witness = new CWitness(1);
    witness->m_nGender = person->m_nGender;
    witness->m_nSubmitterID = person->m_nSubmitter;
    witness->SetKindCode(WITNESS_ALONE);
    witness->m_nPersonLink = WITNESS_PERSON_OWN;
    witness->ForceState(STATE_NEW);
    m_Witnesses.Add(witness);
    // The name is detached from the person before he is marked deleted, as the witness goes on
    // using it. Both the family's record and the person's copy are changed; otherwise a later
    // synchronization from the person could bring the old owner back.
    name->m_nIndividualID = 0;
    name->SetState(STATE_CHANGED);
    own->m_nIndividualID = 0;
    own->SetState(STATE_CHANGED);
    witness->m_nNameID = name->m_nID;
    witness->SetGivenNames(name->m_pszGivenNames);
    witness->SetSurname(name->m_pszSurname);
    witness->SetAlias(name->m_pszAlias);
    // Date and place come from the birth event alone; without one the witness has neither.
    if (CEventF* birth =
            m_Events.FindPersonEvent(FindEventTypeByTag(L"BIRT", OBJECT_PERSON), person->m_nID)) {
        witness->m_nDate1ID = birth->date1_id;
        witness->m_nDate2ID = birth->date2_id;
        witness->SetDateText(birth->m_pszDateText);
        witness->m_nAddressID = birth->address_id;
        witness->SetPlaceText(birth->PlaceTextView());
        // The event gives up its identifiers, so the date and address records now belong to the
        // witness and not to two holders.
        birth->date1_id = 0;
        birth->date2_id = 0;
        birth->address_id = 0;
        SetStringField(std::wstring(), &birth->m_pszDateText);
        birth->SetPlaceText(std::wstring());
    }
    // Comes last, since the name and the birth must have been handed over before the person goes.
    m_Individuals.MarkDeletedForObject(person->m_nID, OBJECT_PERSON);
    return witness;
}

void CFamily::SetMediaDates(CMedia* media) {
    // The return type is spelled out because a deduced one would be CDate by value, while the
    // caller must fill the very record that was stored.
    SetMediaDates(media, [this]() -> CDate& {
        auto* record = new CDate(1);
        m_Dates.Add(record);
        return *record;
    });
}

// The caller decides through newDate where new dates are kept. It is called once for each
// non-empty half of the phrase, so a single date makes one record and a range two. Existing dates
// are not edited: the medium is pointed at new ones.
void CFamily::SetMediaDates(CMedia* media, const std::function<CDate&()>& newDate) {
    if (!media)
        return;
    const int fromBefore = media->m_nDateFromID;
    const int toBefore = media->m_nDateToID;
    const std::wstring text = media->GetDateText();
    if (text.empty()) {
        media->m_nDateFromID = 0;
        media->m_nDateToID = 0;
    } else {
        CDate first, second;
        // A text that cannot be read as dates leaves both identifiers as they were.
        if (DatePhraseToDates(text, &first, &second)) {
            for (auto [date, id] :
                 {std::pair{&first, &media->m_nDateFromID}, std::pair{&second, &media->m_nDateToID}}) {
                if (date->IsTextEmpty())
                    continue;
                CDate& record = newDate();
                record.Assign(*date);
                record.ForceState(STATE_NEW);
                *id = record.m_nID;
            }
        }
    }
    // The medium's row holds the date identifiers: new ones must be written.
    if (media->m_nDateFromID != fromBefore || media->m_nDateToID != toBefore)
        media->SetState(STATE_CHANGED);
}

// An empty place unlinks the address; if no address can be found or added, the old one stays. A
// medium at address 5 whose text leads to 5 again is not marked.
void CFamily::SetMediaAddress(CMedia* media) {
    if (!media)
        return;
    const int before = media->m_nAddressID;
    const std::wstring place = media->GetPlaceText();
    if (place.empty())
        media->m_nAddressID = 0;
    else if (CAddress* address = FindOrAddAddress(place, 0))
        media->m_nAddressID = address->m_nID;
    if (media->m_nAddressID != before)
        media->SetState(STATE_CHANGED);
}
