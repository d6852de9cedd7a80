// The link pass of an import and its first part: the persons with their submitter, names,
// events and attributes.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/engine/GedcomVocabulary.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/ImportRunIndex.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/CustomAttribute.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/RepositoryRecord.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SubmitterRecord.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"

#include <climits>

namespace GEDCOMParser {

namespace {

// Event types of events whose tag no event type of the owner carries.
constexpr int kFallbackPersonAttribute = 65;
constexpr int kFallbackPersonEvent = 23;
constexpr int kFallbackRelationshipEvent = 34;

// Frees the records of a list and keeps their xrefs.
template <class TRecords> void ReleaseRecords(TRecords& records) {
    for (auto& [xref, record] : records)
        record.reset();
}

int TotalOf(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX));
}

} // namespace

ImportRunIndex& GedcomImporter::LinkIndex() {
    if (!m_pLinkIndex)
        m_pLinkIndex = std::make_shared<ImportRunIndex>();
    return *m_pLinkIndex;
}

void GedcomImporter::SetLinkObjects() {
    if (!m_context.GetFamily() || !m_context.GetDocument())
        return;
    m_pLinkIndex = std::make_shared<ImportRunIndex>();
    int total = 0;
    if (m_context.GetProgressWindow()) {
        total = TotalOf(m_context.GetDocument()->GetIndividualRecords()->size() +
                        m_context.GetDocument()->GetFamilyRecords()->size() +
                        m_context.GetDocument()->GetMultimediaRecords()->size() +
                        m_context.GetDocument()->GetSourceRecords()->size());
        m_context.GetProgressWindow()->SetRange(0, total);
        m_context.GetProgressWindow()->SetMessage(m_context.GetWaitTexts().importStart);
        m_context.SetProgressTexts(m_context.GetWaitTexts().objects, m_context.GetWaitTexts().countFormat);
    }
    int counter = 0;
    SetLinkIndividuals(counter, total);
    SetLinkFamilies(counter, total);
    // What is left of the persons' and families' records is read no more: it is freed here, so
    // that the family's next steps reuse its memory. The records keep their places in the lists,
    // which the log counts.
    ReleaseRecords(*m_context.GetDocument()->GetIndividualRecords());
    ReleaseRecords(*m_context.GetDocument()->GetFamilyRecords());
    SetLinksForMultimedias(counter, total);
    SetLinksForSources(counter, total);
    // The media records go too, once their kinds of media are counted for the log's statistics.
    for (auto& [xref, record] : *m_context.GetDocument()->GetMultimediaRecords()) {
        if (!record)
            continue;
        GedcomRunContext::CountMultimedia(m_context.FreedMediaKinds(), *record);
        record.reset();
    }
    ReleaseRecords(*m_context.GetDocument()->GetNoteRecords());
    ReleaseRecords(*m_context.GetDocument()->GetSourceRecords());
    ReleaseRecords(*m_context.GetDocument()->GetRepositoryRecords());
    m_pLinkIndex.reset();
    LogAncestorRings();
}

void GedcomImporter::LogAncestorRings() {
    if (!m_context.GetLog())
        return;
    // The relationships stay as the file gives them; the user learns which ones cannot be.
    for (const std::vector<int>& ring : m_context.GetFamily()->FindAncestorRings()) {
        std::wstring names;
        for (const int id : ring)
            names += m_context.GetFamily()->GetPersonFullName(m_context.GetFamily()->GetPersonByID(id)) +
                     L" \u2192 ";
        names += m_context.GetFamily()->GetPersonFullName(m_context.GetFamily()->GetPersonByID(ring.front()));
        m_context.GetLog()->AddMessageWarning(GW_IMPOSSIBLE_RELATIONSHIP, names);
    }
}

void GedcomImporter::SetLinkIndividuals(int& counter, int total) {
    if (!m_context.GetFamily() || !m_context.GetDocument())
        return;
    const auto individuals = m_context.GetDocument()->GetIndividualRecords();
    const auto submitters = m_context.GetDocument()->GetSubmitterRecords();
    for (const auto& [xref, record] : *individuals) {
        if (!record || IsEmptyIndividualRecord(*record))
            continue;
        m_context.StepProgress(counter, total);
        if (IsWitnessIndividualRecord(*record)) {
            SetLinkWitnessPerson(*record);
            continue;
        }
        const int personID = record->GetIDNumber();
        CPerson* person = m_context.GetFamily()->GetPersonByID(personID);

        // Submitter: the first pointer that names an existing submitter; any found later only
        // goes into the log.
        bool linked = false;
        for (const std::wstring& submitterXRef : *record->GetSubmittersIfAny()) {
            const auto found = submitters->find(submitterXRef);
            if (found == submitters->end() || !found->second)
                continue;
            if (linked) {
                if (m_context.GetLog())
                    m_context.GetLog()->AddMessageExtraTag(L"INDI.SUBM");
                continue;
            }
            CSubmitter* submitter = m_context.GetFamily()->GetSubmitterByID(found->second->GetIDNumber());
            if (person && submitter) {
                person->m_nSubmitter = submitter->m_nID;
                linked = true;
            }
        }

        if (person) {
            const auto names = record->GetPersonalNames();
            if (record->HasNoNames()) {
                SetLinkNameOwner(StringToInt(record->GetUnnamedNumber()), personID);
            } else {
                for (const int nameID : record->GetReleasedNameIDs())
                    SetLinkNameOwner(nameID, personID);
                for (const auto& name : *names) {
                    if (!name)
                        continue;
                    SetLinkNameOwner(name->GetIDNumber(), personID);
                    SetLinkMultimediaForName(*name);
                    SetLinkNotesForName(*name);
                    SetLinkSourcesForName(*name);
                    name->ReleaseAttachments();
                }
            }
        }

        for (const auto& event : *record->GetIndividualEvents()) {
            if (!event || !event->GetEvent())
                continue;
            Event& detail = *event->GetEvent();
            SetLinkEventForIndividual(detail, personID,
                                      GedcomVocabulary::IndividualEventTag(event->GetTypeCode()), 2);
            SetLinkMultimediaForEvent(detail);
            SetLinkNotesForEvent(detail);
            SetLinkSourcesForEvent(detail);
            SetLinkWitnessesForEvent(detail);
            AddEventCustomAttributes(detail);
            // Linked: what the detail cites is read no more, so it makes room for the family. A
            // birth is read again for the witnesses and the child links; any other detail goes
            // whole (the event stays in the list, so that the record's kind stays as it was).
            detail.ReleaseAttachments();
            if (event->GetTypeCode() != kIndividualEventBirth)
                event->SetEvent(nullptr);
        }
        for (const auto& attribute : *record->GetIndividualAttributes()) {
            if (!attribute || !attribute->GetEvent())
                continue;
            Event& detail = *attribute->GetEvent();
            SetLinkEventForIndividual(detail, personID,
                                      GedcomVocabulary::AttributeTag(attribute->GetTypeCode()), 1);
            // The attachments of an attribute belong to its event, as those of any event do.
            SetLinkMultimediaForEvent(detail);
            SetLinkNotesForEvent(detail);
            SetLinkSourcesForEvent(detail);
            SetLinkWitnessesForAttribute(detail);
            attribute->SetEvent(nullptr);
        }
        SetLinkMultimediaForIndividual(*record);
        SetLinkNotesForIndividual(*record);
        SetLinkSourcesForIndividual(*record);
        // Linked: what the record cites is read no more. Its names, sex, associations, family
        // links and birth stay for the witnesses and the families. A record without a name may
        // be a person by its attachments alone: it keeps them, so that it stays one.
        if (!record->HasNoNames())
            record->ReleaseAttachments();
    }
    // Witnesses from the persons' associations name events of other persons: they are looked
    // for once every person's events have their types and owners, whatever the xref order.
    for (const auto& [xref, record] : *individuals)
        if (record)
            SetLinkWitnessesFromAssociations(*record);
}

void GedcomImporter::SetLinkEventForIndividual(Event& detail, int personID, std::wstring_view tag,
                                               int subkind) {
    CEventF* event = m_context.GetFamily()->m_Events.GetByID(detail.GetIDNumber(), true);
    if (!event)
        return;
    CPerson* person = m_context.GetFamily()->GetPersonByID(personID);
    if (!person)
        return;
    event->referenced_object_type_id = OBJECT_PERSON;
    event->referenced_object_id = person->m_nID;
    SetLinkEventDetails(detail, event->m_nID);
    if (detail.GetBTYP() != 0) {
        if (CAttribute* birthType = LinkIndex().AttributeOf(
                m_context.GetFamily()->m_Attributes, ATTRIBUTE_TYPE_BIRTH_KIND, OBJECT_PERSON, person->m_nID))
            birthType->SetState(STATE_DELETED); // the save drops it; a removal here would cost a pass
        person->m_nPendingAttributeValue = detail.GetBTYP();
    }
    event->event_type_id = GetEventTypeIdByTag(tag, OBJECT_PERSON, subkind);
}

void GedcomImporter::SetLinkEventDetails(Event& detail, int eventID) {
    CEventF* event = m_context.GetFamily()->m_Events.GetByID(eventID, true);
    if (!event)
        return;
    if (CDate* first = m_context.GetFamily()->GetDateByID(detail.GetId1Number())) {
        event->date1_id = first->m_nID;
        ImportRunIndex::SetTimeText(*first, detail.GetTime());
    }
    if (CDate* second = m_context.GetFamily()->GetDateByID(detail.GetId2Number()))
        event->date2_id = second->m_nID;
    CAddress* address = nullptr;
    if (detail.GetAddress())
        address = m_context.GetFamily()->m_Addresses.GetByID(detail.GetAddress()->GetIDNumber(), true);
    else if (detail.GetPlace())
        address = m_context.GetFamily()->m_Addresses.GetByID(detail.GetPlace()->GetIDNumber(), true);
    if (address)
        event->address_id = address->m_nID;
    if (CSubmitter* submitter = m_context.GetFamily()->GetSubmitterByID(StringToInt(detail.GetSubmitter())))
        event->submitter_id = submitter->m_nID;
}

int GedcomImporter::GetEventTypeIdByTag(std::wstring_view tag, int ownerKind, int subkind) {
    if (m_context.GetFamily())
        if (const int type =
                LinkIndex().EventTypeByTag(m_context.GetFamily()->m_Events, tag, ownerKind, subkind))
            return type;
    if (ownerKind == OBJECT_PERSON)
        return subkind == 1 ? kFallbackPersonAttribute : subkind == 2 ? kFallbackPersonEvent : 0;
    return ownerKind == OBJECT_RELATIONSHIP ? kFallbackRelationshipEvent : 0;
}

void GedcomImporter::SetLinkNameOwner(int id, int personID) {
    CPerson* person = m_context.GetFamily()->GetPersonByID(personID);
    if (!person)
        return;
    // The person's own copies of its names are made by the family's linking pass after the
    // import, so the family's record alone decides; a copy already there follows it.
    CPersonNames* family = m_context.GetFamily()->m_Names.GetByID(id, true);
    if (!family)
        return;
    family->m_nIndividualID = person->m_nID;
    if (CPersonNames* own = person->m_Names.GetByID(id, true))
        own->m_nIndividualID = person->m_nID;
}

void GedcomImporter::AddEventCustomAttributes(Event& detail) {
    const int owner = detail.GetIDNumber();
    for (int i = 0; CustomAttribute* attribute = detail.GetCustomAttribute(i); ++i) {
        if (attribute->GetIDText().empty() ||
            !m_context.GetFamily()->m_Attributes.GetByID(attribute->GetIDNumber(), true))
            AddStaticCustomAttribute(*attribute, OBJECT_EVENT, owner);
    }
}

} // namespace GEDCOMParser
