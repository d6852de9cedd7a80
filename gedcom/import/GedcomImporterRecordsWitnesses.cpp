// The static pass of the import: witnesses of witness records, of the associations of events
// and of the family associations that name a family's event.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/GedcomCDates.h"
#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/GedcomImportIndex.h"
#include "gedcom/import/ImportRecordsCounters.h"
#include "gedcom/import/ImportRecordsHelpers.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/places/PlaceTexts.h"

namespace GEDCOMParser {

// Turns a record marked as a witness into a CWitness instead of a person. The other two sources of
// witnesses are the associations of an event and the associations by which persons name a family;
// all three share the witness counter, GetWitnessNameId and SetWitnessBirthDateAndPlace, and add
// to m_Witnesses. Every record that is not empty leaves with its mapping number set to its
// witness, whether found or made here.
void GedcomImporter::AddStaticWitnessPerson(IndividualRecord& record) {
    if (IsEmptyIndividualRecord(record))
        return;
    CWitnesses& witnesses = m_context.GetFamily()->m_Witnesses;
    int wid = record.GetIDNumber();
    // A live witness with this number is taken as it is; nothing more of the record is copied into
    // it.
    if (wid != 0 && witnesses.GetByID(wid, true)) {
        record.SetMappingNumber(wid);
        return;
    }
    // A number without a live witness can still be refused. The replacement goes back into the
    // record, so that record, mapping and witness agree.
    if (!IsFreeID(wid, witnesses)) {
        wid = NextWitnessID(*m_context.GetFamily(), m_context.GetCounters().witness);
        record.SetIDNumber(wid);
    }
    record.SetMappingNumber(wid);
    auto* witness = new CWitness(0);
    witness->SetID(wid);
    witness->SetState(STATE_NEW);
    witness->m_nGender = GetGenderOfSex(record.GetSex());
    witness->SetObject(OBJECT_EVENT, 0);
    witness->m_nNameID = GetWitnessNameId(record);
    const std::wstring place = record.GetWitnessAddress();
    if (!place.empty()) {
        // The witness keeps the place as written, while the address is looked up by the rearranged
        // text.
        witness->SetPlaceText(place.c_str());
        // A place form rearranges the text; without one the text stands as written.
        const std::wstring text =
            m_context.GetPlaceForm().empty() ? place : MapPlaceByForm(place, m_context.GetPlaceForm());
        if (CAddress* address = m_context.GetFamily()->m_Addresses.FindOrAddAddress(text, -1, 0))
            witness->m_nAddressID = address->m_nID;
    }
    // Passing the place on keeps the birth event from supplying another one. If it is empty, the
    // birth place fills the text, but no address is made from it.
    SetWitnessBirthDateAndPlace(*witness, record, kIndividualEventBirth, place);
    const auto associations = record.GetAssociationsIfAny();
    // Only the first association decides the godparent mark.
    if (!associations->empty())
        witness->m_bGodparent = associations->front()->IsWitness() ? 1 : 0;
    if (const auto change = record.GetChangeDate())
        witness->m_dtChange = ParseGEDCOMDate(change->GetDateText());
    witnesses.Add(witness);
}

// Returns the number of the record's first name, making the name if no live one has that number.
// It is made with owner 0, which AddStaticPerson later replaces with the person's number when it
// meets the name.
int GedcomImporter::GetWitnessNameId(IndividualRecord& record) {
    CNames& names = m_context.GetFamily()->m_Names;
    const auto& personalNames = *record.GetPersonalNames();
    if (personalNames.empty()) {
        const int n = StringToInt(record.GetUnnamedNumber());
        if (names.GetByID(n, true))
            return n;
        const int id = AddStaticEmptyName(0, n)->m_nID;
        // Written back so that the next call for this record finds the empty name instead of
        // making a second one.
        record.SetUnnamedNumber(CompactText::Decimal(id));
        return id;
    }
    PersonalName& first = *personalNames.front();
    const int n = first.GetIDNumber();
    if (names.GetByID(n, true))
        return n;
    const int id = AddStaticName(first, 0, n)->m_nID;
    // As with the empty name, the number kept here lets later witnesses and the person share one
    // name.
    first.SetIDNumber(id);
    return id;
}

// Fills the texts from every event of the given type. With several such events the last date that
// is not empty wins, but the first place that is not empty stays, because placeText carries over
// from one event to the next.
void GedcomImporter::SetWitnessBirthDateAndPlace(CWitness& witness, const IndividualRecord& record,
                                                 int eventTypeCode, std::wstring placeText) {
    for (const auto& event : *record.GetIndividualEvents()) {
        if (event->GetTypeCode() != eventTypeCode)
            continue;
        const auto detail = event->GetEvent();
        if (!detail)
            continue;
        if (const std::wstring date = detail->GetDateText(); !date.empty()) {
            std::vector<std::wstring> first;
            std::vector<std::wstring> second;
            std::wstring joined;
            SplitImportDateTokens(date, first, second, &joined);
            // The joined tokens are the fallback for a date that cannot be read. The CDate objects
            // serve only to format the text and are freed here; none enters the family's dates.
            std::wstring text = joined;
            if (const std::unique_ptr<CDate> firstDate = GEDCOMDateToCDate(first, false)) {
                const std::unique_ptr<CDate> secondDate = GEDCOMDateToCDate(second, false);
                text = FormatDatePair(firstDate.get(), secondDate.get());
            }
            witness.SetDateText(text.c_str());
        }
        // A place passed in by the caller wins, and an event with an address gives no place text.
        if (placeText.empty() && !detail->GetAddress()) {
            if (const auto place = detail->GetPlace()) {
                placeText = place->GetName();
                // The place's own form goes before the general one; without either the name stays
                // as written.
                const std::wstring form =
                    place->GetForm().empty() ? m_context.GetPlaceForm() : place->GetForm();
                if (!form.empty())
                    placeText = MapPlaceByForm(placeText, form);
            }
        }
        if (!placeText.empty())
            witness.SetPlaceText(placeText.c_str());
    }
}

// Makes a new witness for each association that leads to an ordinary person's record. Two
// associations to the same person give two witnesses, which may share one name. An associate
// without a record is skipped.
void GedcomImporter::AddStaticEventWitnesses(Event& detail) {
    const auto& individuals = *m_context.GetDocument()->GetIndividualRecords();
    for (const auto& association : *detail.GetAssociations()) {
        const auto found = individuals.find(association->GetAssociate());
        if (found == individuals.end() || !found->second)
            continue;
        IndividualRecord& target = *found->second;
        // The witnesses of witness records are bound when the events are linked.
        if (IsTrueText(target.GetWitness()))
            continue;
        auto* witness = new CWitness(0);
        witness->SetID(NextWitnessID(*m_context.GetFamily(), m_context.GetCounters().witness));
        // The association keeps the number of the witness made for it.
        association->SetExtraNumber(witness->m_nID);
        witness->SetState(STATE_NEW);
        witness->m_nGender = GetGenderOfSex(target.GetSex());
        witness->m_dtChange = ImportChangeDate(association->GetChangeDate());
        // A name number on the association itself goes before the first name of the person's
        // record.
        witness->m_nNameID = association->GetNameId().empty() ? GetWitnessNameId(target)
                                                              : StringToInt(association->GetNameId());
        witness->SetObject(OBJECT_EVENT, 0);
        witness->m_bGodparent = association->IsWitness() ? 1 : 0;
        SetWitnessBirthDateAndPlace(*witness, target, kIndividualEventBirth, std::wstring());
        m_context.GetFamily()->m_Witnesses.Add(witness);
    }
}

// Works from the other side: persons whose associations name this family are matched to one of its
// events by the relation text. The text leads to an event type and its GEDCOM tag, compared
// without regard to case, so a type tagged MARR fits an event read as "marr". Relations without a
// known type are skipped.
void GedcomImporter::AddStaticFamilyEventWitnesses(const FamilyRecord& record, Event& detail) {
    const std::wstring eventTag = UpperCaseText(detail.GetReaderText());
    // The index is not changed below: the associations appended go to the event detail.
    for (const auto& [owner, association] : ImportIndex().GetFamilyAssociations(record.GetXRef())) {
        const std::wstring relation = association->GetRelation();
        if (relation.empty())
            continue;
        const int type = GetEventTypeIdByText(relation);
        const CEventType* eventType = type != 0 ? GetEventTypeByID(type) : nullptr;
        if (!eventType || UpperCaseText(eventType->GetGedcomTag()) != eventTag)
            continue;
        // Once an ordinary person's association has a live witness, it is passed over. With two
        // events of the same tag in a family, only the first one handled gets it.
        if (association->GetExtraNumber() != 0 &&
            m_context.GetFamily()->m_Witnesses.GetByID(association->GetExtraNumber(), true))
            continue;
        // An owner marked as a witness gets no second witness here, since AddStaticWitnessPerson
        // handles such records; only the association is passed on to the event.
        if (!IsTrueText(owner->GetWitness())) {
            auto* witness = new CWitness(0);
            witness->SetID(NextWitnessID(*m_context.GetFamily(), m_context.GetCounters().witness));
            association->SetExtraNumber(witness->m_nID);
            witness->SetState(STATE_NEW);
            witness->m_nGender = GetGenderOfSex(owner->GetSex());
            witness->m_dtChange = ImportChangeDate(association->GetChangeDate());
            const auto& names = *owner->GetPersonalNames();
            const std::wstring nameId = names.empty() ? std::wstring() : names.front()->GetID();
            witness->m_nNameID = nameId.empty() ? GetWitnessNameId(*owner) : StringToInt(nameId);
            witness->SetObject(OBJECT_EVENT, 0);
            SetWitnessBirthDateAndPlace(*witness, *owner, kIndividualEventBirth, std::wstring());
            m_context.GetFamily()->m_Witnesses.Add(witness);
        }
        // The event gets an association object of its own, filled after the witness number has
        // been set on the owner's. The owner's xref is added beside it.
        const auto copy = m_context.GetFactory()->CreateAssociation();
        copy->Assign(*association);
        detail.AddAssociation(copy);
        detail.AddWitnessReference(owner->GetXRef());
    }
}

// Gives 0 for an empty text, which the caller treats as no event type.
int GedcomImporter::GetEventTypeIdByText(const std::wstring& text) {
    if (text.empty())
        return 0;
    return CEvents::FindEventTypeByText(text.c_str());
}

} // namespace GEDCOMParser
