// The link pass's witnesses: witness records completed, and the witnesses of events and
// attributes bound to the events made from them.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"

#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/ImportRecordsCounters.h"
#include "gedcom/import/ImportRunIndex.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/Place.h"
#include "model/base/TextComparison.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"
#include "resources/texts/TextIds.h"

namespace GEDCOMParser {

namespace {

// A RELA text that names the godparent role, in the language of the program or as built in.
bool IsGodparentRelation(const std::wstring& relation) {
    // Either text is enough, so a relation in the built-in wording is recognised even when the
    // program runs in another language. The empty relation is turned away first, which also saves
    // loading the texts.
    return !relation.empty() && (EqualTextNoCase(relation, LoadGedcomText(TextId::Godparent)) ||
                                 EqualTextNoCase(relation, BuiltInGedcomText(TextId::Godparent)));
}

// The witness itself when it names no other event; else a copy of it of its own, so that the
// witness stays with the event it names and the copy can go to another.
CWitness* WitnessForEvent(CFamily& family, int& counter, CWitness* witness, int eventID) {
    // With event 15 asked for, a witness bound to event 15, or to no event (object ID 0), is
    // returned as it is. One bound to event 12 is copied, and the caller gets the copy.
    if (witness->GetObjectType() != OBJECT_EVENT || witness->GetObjectID() == 0 ||
        witness->GetObjectID() == eventID)
        return witness;
    auto* copy = new CWitness(0);
    copy->SetID(NextWitnessID(family, counter));
    copy->CopyFrom(witness);
    // Set after CopyFrom, so that the copy ends as new whatever state the source has.
    copy->SetState(STATE_NEW);
    // The family's list takes the copy here, still without its new event: both callers must follow
    // with SetObject on the returned pointer.
    family.m_Witnesses.Add(copy);
    return copy;
}

} // namespace

// Completes a witness the family already holds under the record's ID number; none is made here.
// The address comes from the record's first event alone, and a record without one leaves the
// witness untouched.
void GedcomImporter::SetLinkWitnessPerson(IndividualRecord& record) {
    CWitness* witness = m_context.GetFamily()->m_Witnesses.GetByID(record.GetIDNumber(), true);
    if (!witness)
        return;
    const auto events = record.GetIndividualEvents();
    if (events->empty() || !events->front() || !events->front()->GetEvent())
        return;
    const Event& detail = *events->front()->GetEvent();
    std::wstring placeText;
    CAddress* address = nullptr;
    // The place is asked first; the address structure counts only when the place leads to no
    // address in the family.
    if (detail.GetPlace())
        address = m_context.GetFamily()->m_Addresses.GetByID(detail.GetPlace()->GetIDNumber(), true);
    // A witness address written as an address structure is read back as well.
    if (!address && detail.GetAddress())
        address = m_context.GetFamily()->m_Addresses.GetByID(detail.GetAddress()->GetIDNumber(), true);
    if (address) {
        witness->m_nAddressID = address->m_nID;
        placeText = m_context.GetFamily()->m_Addresses.GetPlaceText(address);
    }
    // Runs without an address too; the place text is then empty.
    SetWitnessBirthDateAndPlace(*witness, record, kIndividualEventBirth, placeText);
}

// The record that holds the association becomes the witness, and the event is sought on the person
// the association names. Witness records are left out, as their witnesses are bound through the
// events' own associations.
void GedcomImporter::SetLinkWitnessesFromAssociations(IndividualRecord& record) {
    if (IsEmptyIndividualRecord(record) || IsWitnessIndividualRecord(record))
        return;
    const auto individuals = m_context.GetDocument()->GetIndividualRecords();
    for (const auto& association : *record.GetAssociationsIfAny()) {
        if (!association)
            continue;
        const auto found = individuals->find(association->GetAssociate());
        if (found == individuals->end() || !found->second)
            continue;
        // Without a relation there is no event to witness; the association stays a note.
        const int eventType = GetEventTypeIdByText(association->GetRelation());
        if (eventType == 0)
            continue;
        // Both the person and an event of the wanted type must be in the family by now; if either
        // is lacking, the association makes no witness.
        CPerson* associated = m_context.GetFamily()->GetPersonByID(PersonIDOfRecord(*found->second));
        CEventF* event = associated ? LinkIndex().PersonEvent(m_context.GetFamily()->m_Events, eventType,
                                                              associated->m_nID)
                                    : nullptr;
        if (!event)
            continue;
        auto* witness = new CWitness(0);
        witness->SetID(NextWitnessID(*m_context.GetFamily(), m_context.GetCounters().witness));
        witness->SetState(STATE_NEW);
        // Gender, name and birth come from the record holding the association, not from the one
        // found through it.
        witness->m_nGender = GetGenderOfSex(record.GetSex());
        witness->m_dtChange = ParseGEDCOMDate(association->GetChangeDate());
        witness->m_nNameID = GetWitnessNameId(record);
        witness->SetObject(OBJECT_EVENT, event->m_nID);
        // The relation has already served to choose the event type, so only the association's own
        // mark decides here.
        witness->m_bGodparent = association->IsWitness() ? 1 : 0;
        SetWitnessBirthDateAndPlace(*witness, record, kIndividualEventBirth, std::wstring());
        m_context.GetFamily()->m_Witnesses.Add(witness);
    }
}

void GedcomImporter::SetLinkWitnessesForEvent(Event& detail) {
    const std::wstring eventID = detail.GetID();
    for (const auto& association : *detail.GetAssociations()) {
        PumpWaitMessages();
        if (!association)
            continue;
        // An association of type FAM is followed through its owner text, others through their
        // associate.
        const std::wstring xref =
            association->GetType() == L"FAM" ? association->GetOwnerText() : association->GetAssociate();
        SetLinkEventWitness(xref, eventID, association->GetSubmitter(), association->GetRelation(),
                            association->GetExtraNumber(), association->IsWitness());
    }
    for (const std::wstring& xref : *detail.GetWitnessReferences()) {
        PumpWaitMessages();
        // The zero witness number makes SetLinkEventWitness fall back on the mapping number of the
        // referenced record.
        SetLinkEventWitness(xref, eventID, std::wstring(), std::wstring(), 0, false);
    }
}

void GedcomImporter::SetLinkEventWitness(const std::wstring& xref, const std::wstring& eventID,
                                         const std::wstring& submitterID, const std::wstring& relation,
                                         int witnessID, bool godparent) {
    if (xref.empty())
        return;
    const auto individuals = m_context.GetDocument()->GetIndividualRecords();
    const auto found = individuals->find(xref);
    if (found == individuals->end() || !found->second)
        return;
    // A given number wins: 7 looks up witness 7, while 0 with a record mapped to 31 looks up
    // witness 31. The reference must lead to an individual record in both cases.
    const int id = witnessID != 0 ? witnessID : found->second->GetMappingNumber();
    CWitness* witness = m_context.GetFamily()->m_Witnesses.GetByID(id, true);
    if (!witness)
        return;
    const int eventNumber = StringToInt(eventID);
    // An event ID that converts to zero leaves nothing to bind to, so the witness is taken out of
    // the family. The return matters: the pointer must not be used after the removal.
    if (eventNumber == 0) {
        m_context.GetFamily()->m_Witnesses.RemoveByID(witness->m_nID);
        return;
    }
    // From here on the pointer may be the copy, so the submitter and the godparent mark below go
    // to the witness of this event. If the event isn't found, they go to the witness as it stands.
    if (CEventF* event = m_context.GetFamily()->m_Events.GetByID(eventNumber, true)) {
        witness =
            WitnessForEvent(*m_context.GetFamily(), m_context.GetCounters().witness, witness, event->m_nID);
        witness->SetObject(OBJECT_EVENT, event->m_nID);
    }
    if (CSubmitter* submitter = m_context.GetFamily()->GetSubmitterByID(StringToInt(submitterID)))
        witness->m_nSubmitterID = submitter->m_nID;
    // The mark is only ever raised: a later association without the role doesn't clear it.
    if (!witness->m_bGodparent && (godparent || IsGodparentRelation(relation)))
        witness->m_bGodparent = 1;
}

// Needs the attribute's event in the family under the detail's ID number. Unlike
// SetLinkEventWitness, it also makes witnesses for ordinary individuals.
void GedcomImporter::SetLinkWitnessesForAttribute(Event& detail) {
    const auto associations = detail.GetAssociations();
    if (associations->empty())
        return;
    CEventF* event = m_context.GetFamily()->m_Events.GetByID(detail.GetIDNumber(), true);
    if (!event)
        return;
    const auto individuals = m_context.GetDocument()->GetIndividualRecords();
    for (const auto& association : *associations) {
        if (!association)
            continue;
        const auto found = individuals->find(association->GetAssociate());
        if (found == individuals->end() || !found->second)
            continue;
        IndividualRecord& named = *found->second;
        CWitness* witness = nullptr;
        // A witness record stands for a witness the family should already hold, which is reused or
        // copied. Any other individual gets a new witness for each association, filled from the
        // named record.
        if (IsWitnessIndividualRecord(named)) {
            witness = m_context.GetFamily()->m_Witnesses.GetByID(named.GetIDNumber(), true);
            if (!witness)
                continue;
            witness = WitnessForEvent(*m_context.GetFamily(), m_context.GetCounters().witness, witness,
                                      event->m_nID);
        } else {
            witness = new CWitness(0);
            witness->SetID(NextWitnessID(*m_context.GetFamily(), m_context.GetCounters().witness));
            witness->SetState(STATE_NEW);
            witness->m_nGender = GetGenderOfSex(named.GetSex());
            witness->m_dtChange = ParseGEDCOMDate(association->GetChangeDate());
            witness->m_nNameID = GetWitnessNameId(named);
            m_context.GetFamily()->m_Witnesses.Add(witness);
        }
        // Binds both kinds: the new witness has no event yet, and a copy may still carry the one
        // of its source.
        witness->SetObject(OBJECT_EVENT, event->m_nID);
        if (!witness->m_bGodparent &&
            (association->IsWitness() || IsGodparentRelation(association->GetRelation())))
            witness->m_bGodparent = 1;
    }
}

} // namespace GEDCOMParser
