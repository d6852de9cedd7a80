// The family's events under the records of their owners, and the attributes that GEDCOM carries
// inside other structures: pedigrees, event types and causes, attribute values and notes.

#include "gedcom/export/GedcomExporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/export/ExportAttachments.h"
#include "gedcom/export/ExportIndex.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/SourceCitation.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/MediaKinds.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"
#include "resources/texts/TextIds.h"

namespace GEDCOMParser {

namespace {

constexpr int kAttributeFact = 14;
constexpr int kIndividualEventEven = 23;
constexpr int kFamilyEventEven = 12;

// Attributes of these tags go into the TYPE or CAUS of their event or the pedigree of a link.
bool IsPlacedByTag(const std::wstring& tag) {
    return tag == L"TYPE" || tag == L"CAUS" || tag == L"PEDI";
}

// The four pedigree words of GEDCOM, in any mix of capitals.
bool IsPedigreeWord(const std::wstring& value) {
    const std::wstring upper = UpperCaseText(value);
    return upper == L"ADOPTED" || upper == L"BIRTH" || upper == L"FOSTER" || upper == L"SEALING";
}

// The attribute's numbers and change date as the program's own lines under TYPE, CAUS or a value.
CustomAttribute AttributeLines(const GedcomExporter& exporter, const CAttribute& attribute) {
    CustomAttribute lines(attribute.m_nID, attribute.m_nAttributeTypeID, attribute.m_nValueID, L"");
    lines.SetChangeDate(ExportChangeDateText(exporter, attribute));
    return lines;
}

} // namespace

// The kinds of birth, of the child link and of the partnership that GEDCOM keeps with the
// birth, baptism and marriage events. The kind of birth has no other place in the file and goes
// into both export modes; the kinds of child links and partnerships go with the pedigree of each
// FAMC and the UTYP of each family for a re-import, and with the events only for other programs.
static void ApplyKindLines(GedcomExporter& exporter, Event& detail, int eventType, int ownerType,
                           int ownerID) {
    const ExportIndex& index = exporter.GetExportIndex();
    const auto find = [&](int typeID, int objectType, int objectID) {
        return index.FindAttribute(typeID, objectType, objectID);
    };
    const bool forOtherPrograms = exporter.GetContext().GetExportOptions().reimport != 0;
    if (ownerType == OBJECT_PERSON && (eventType == EVENT_TYPE_BIRTH || eventType == EVENT_TYPE_BAPTISM)) {
        if (const CAttribute* kind = find(ATTRIBUTE_TYPE_BIRTH_KIND, OBJECT_PERSON, ownerID);
            kind && kind->m_nValueID != 0)
            detail.SetBTYP(IntToString(kind->m_nValueID));
        if (!forOtherPrograms)
            return;
        if (const CRelationship* link = index.ActualChildLink(ownerID)) {
            if (const CAttribute* kind =
                    find(ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, link->m_nID);
                kind && kind->m_nValueID != 0)
                detail.SetFTYP(IntToString(kind->m_nValueID));
        }
    } else if (forOtherPrograms && ownerType == OBJECT_RELATIONSHIP && eventType == EVENT_TYPE_MARRIAGE) {
        if (const CAttribute* kind = find(ATTRIBUTE_TYPE_PARTNERSHIP_KIND, OBJECT_RELATIONSHIP, ownerID);
            kind && kind->m_nValueID != 0)
            detail.SetUTYP(IntToString(ValueIdToUTYP(kind->m_nValueID)));
    }
}

const CEventType* GedcomExporter::ExportedEventType(const CEventF& event) {
    if (event.IsDeleted())
        return nullptr;
    ExportIndex& index = GetExportIndex();
    if (event.event_type_id == EVENT_TYPE_BIRTH && event.referenced_object_type_id == OBJECT_PERSON)
        index.MarkBirth(event.referenced_object_id);
    const CEventType* type = index.EventType(event.event_type_id);
    return type && !type->IsDeleted() ? type : nullptr;
}

std::vector<const CAttribute*> GedcomExporter::CustomEventAttributes(int eventID) {
    std::vector<const CAttribute*> custom;
    for (const CAttribute* attribute : GetExportIndex().AttributesOf(OBJECT_EVENT, eventID))
        if (IsCustomEventAttribute(*attribute))
            custom.push_back(attribute);
    return custom;
}

bool GedcomExporter::IsCustomEventAttribute(const CAttribute& attribute) {
    // The description, the partnership's kind and what goes into a TYPE or CAUS of its own come
    // back from there; written twice they would come back twice.
    return attribute.m_nAttributeTypeID != ATTRIBUTE_TYPE_DESCRIPTION &&
           attribute.m_nAttributeTypeID != ATTRIBUTE_TYPE_PARTNERSHIP_KIND &&
           !IsPlacedByTag(m_context.GetFamily()->m_Attributes.GetTypeGedTag(attribute.m_nAttributeTypeID));
}

std::shared_ptr<Event> GedcomExporter::MakeEventDetail(const CEventF& event) {
    if (m_strWitnessRelation.empty())
        m_strWitnessRelation = LoadGedcomText(TextId::Witness);
    const std::wstring& witnessRelation = m_strWitnessRelation;
    const bool reimport = m_context.GetExportOptions().reimport == 0;
    ExportIndex& index = GetExportIndex();
    std::shared_ptr<Event> detail = m_context.GetFactory()->CreateEvent();
    detail->SetFamilyObjectRef(event.m_nID);
    ApplyKindLines(*this, *detail, event.event_type_id, event.referenced_object_type_id,
                   event.referenced_object_id);
    if (reimport) {
        for (const CAttribute* attribute : CustomEventAttributes(event.m_nID)) {
            const wchar_t* text = attribute->GetUserText();
            const std::wstring value =
                text && *text ? std::wstring(text) : GetAttributeGEDCOMValue(attribute->m_nID);
            auto lines = std::make_unique<CustomAttribute>(attribute->m_nID, attribute->m_nAttributeTypeID,
                                                           attribute->m_nValueID, value);
            lines->SetChangeDate(AttributeLines(*this, *attribute).GetChangeDate());
            detail->AddCustomAttribute(std::move(lines));
            index.MarkWrittenAsCustom(attribute->m_nID);
        }
    }
    for (const CWitness* witness : index.WitnessesOf(OBJECT_EVENT, event.m_nID)) {
        PumpWaitMessages();
        const CPersonNames* name = m_context.GetFamily()->m_Names.GetByID(witness->m_nNameID, true);
        if (witness->IsDeleted() || !name)
            continue;
        std::shared_ptr<Association> association = m_context.GetFactory()->CreateAssociation();
        association->SetAssociate(
            name->m_nIndividualID != 0
                ? GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().individual, name->m_nIndividualID)
                : GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().witness, witness->m_nID));
        if (reimport) {
            association->SetID(IntToString(witness->m_nID));
            association->SetNameId(IntToString(witness->m_nNameID));
            if (witness->m_nSubmitterID != 0)
                association->SetSubmitter(IntToString(witness->m_nSubmitterID));
            association->SetChangeDate(ExportChangeDateText(*this, *witness));
        }
        if (witness->m_bGodparent)
            association->SetWitnessFlag();
        else
            association->SetRelation(witnessRelation);
        detail->AddAssociation(association);
    }
    if (std::shared_ptr<Address> address = MakeAddressStructure(event.address_id))
        detail->SetAddress(address);
    const ExportDates dates = MakeExportDates(*m_context.GetFamily(), event.date1_id, event.date2_id);
    ApplyExportDates(*detail, dates, false);
    // An event's attachments: sources, notes, then media.
    AddExportSourcesAndNotes(*this, *detail, event.m_nID, OBJECT_EVENT);
    AddExportMedia(*this, *detail, event.m_nID, OBJECT_EVENT);
    if (reimport) {
        detail->SetID(IntToString(event.m_nID));
        detail->SetActual(BoolToGEDCOM(event.m_bActual));
        if (event.submitter_id != 0)
            detail->SetSubmitter(IntToString(event.submitter_id));
        ApplyExportDates(*detail, dates, true);
        detail->SetChangeDateText(ExportChangeDateText(*this, event));
    }
    return detail;
}

std::shared_ptr<IndividualAttribute> GedcomExporter::MakeIndividualAttribute(const CEventType& type,
                                                                             std::shared_ptr<Event> detail) {
    std::shared_ptr<IndividualAttribute> attribute = m_context.GetFactory()->CreateIndividualAttribute();
    const int code = GedcomVocabulary::AttributeTagToType(type.GetGedcomTag());
    attribute->SetTypeCode(code != 0 ? code : kAttributeFact);
    attribute->SetEvent(std::move(detail));
    return attribute;
}

std::shared_ptr<IndividualEvent> GedcomExporter::MakeIndividualEvent(const CEventType& type,
                                                                     std::shared_ptr<Event> detail) {
    std::shared_ptr<IndividualEvent> event = m_context.GetFactory()->CreateIndividualEvent();
    const int code = GedcomVocabulary::IndividualEventTagToType(type.GetGedcomTag());
    event->SetTypeCode(code != 0 ? code : kIndividualEventEven);
    event->SetEvent(std::move(detail));
    return event;
}

std::shared_ptr<FamilyEvent> GedcomExporter::MakeFamilyEvent(const CEventType& type,
                                                             std::shared_ptr<Event> detail) {
    std::shared_ptr<FamilyEvent> event = m_context.GetFactory()->CreateFamilyEvent();
    const int code = GedcomVocabulary::FamilyEventTagToType(type.GetGedcomTag());
    event->SetTypeCode(code != 0 ? code : kFamilyEventEven);
    event->SetEvent(std::move(detail));
    return event;
}

std::shared_ptr<IndividualEvent> GedcomExporter::MakeMissingBirth(int personID) {
    static const int birthCode = GedcomVocabulary::IndividualEventTagToType(L"BIRT");
    std::shared_ptr<IndividualEvent> birth = m_context.GetFactory()->CreateIndividualEvent();
    birth->SetTypeCode(birthCode);
    std::shared_ptr<Event> detail = m_context.GetFactory()->CreateEvent();
    ApplyKindLines(*this, *detail, EVENT_TYPE_BIRTH, OBJECT_PERSON, personID);
    birth->SetEvent(detail);
    return birth;
}

std::wstring GedcomExporter::GetAttributeGEDCOMValue(int attributeID) {
    CAttributes& attributes = m_context.GetFamily()->m_Attributes;
    const CAttribute* attribute = attributes.GetByID(attributeID, false);
    if (!attribute)
        return std::wstring();
    if (attribute->m_nValueID != 0) {
        const CAttributeValue* value =
            attributes.FindValue(attribute->m_nAttributeTypeID, attribute->m_nValueID);
        if (value && !value->GetGedcomTag().empty())
            return value->GetGedcomTag();
    }
    return attributes.GetAttributeText(attribute);
}

GedcomExporter::AttributeUse GedcomExporter::UseOfAttribute(const CAttribute& attribute, std::wstring& value,
                                                            std::wstring& tag) {
    if (attribute.IsDeleted())
        return AttributeUse::None;
    value = GetAttributeGEDCOMValue(attribute.m_nID);
    if (value.empty())
        return AttributeUse::None;
    const int typeID = attribute.m_nAttributeTypeID;
    tag = m_context.GetFamily()->m_Attributes.GetTypeGedTag(typeID);
    if (tag == L"PEDI")
        return AttributeUse::Pedigree;
    if (tag == L"TYPE" && (typeID == ATTRIBUTE_TYPE_DESCRIPTION || typeID == ATTRIBUTE_TYPE_BIRTH_KIND))
        return AttributeUse::TypeOrValue;
    if (tag == L"CAUS")
        return AttributeUse::Cause;
    // An attribute that went into the file as the program's own lines needs no note, or every
    // re-import would add one more.
    if (tag.empty() && !GetExportIndex().IsWrittenAsCustom(attribute.m_nID))
        return AttributeUse::Note;
    return AttributeUse::None;
}

void GedcomExporter::ApplyTypeOrCause(Event& detail, int attributeID, const std::wstring& value,
                                      const std::wstring& tag, bool valueEvent) {
    const CAttribute* attribute = m_context.GetFamily()->m_Attributes.GetByID(attributeID, false);
    if (!attribute || attribute->GetObjectType() != OBJECT_EVENT || value.empty() ||
        detail.GetFamilyObjectRef() != attribute->GetObjectID())
        return;
    // The whole value: a description of several lines keeps all of them. An EVEN or a family's
    // FACT gives back what its own value said, as the import took it.
    if (tag == L"TYPE" && valueEvent) {
        std::wstring what, said;
        SplitFactDescription(value, what, said);
        detail.SetType(what);
        detail.SetValue(said);
    } else if (tag == L"TYPE")
        detail.SetType(value);
    else if (tag == L"CAUS")
        detail.SetCause(value);
    else
        return;
    if (m_context.GetExportOptions().reimport != 0)
        return;
    if (tag == L"TYPE")
        detail.SetTypeAttribute(AttributeLines(*this, *attribute));
    else
        detail.SetCauseAttribute(AttributeLines(*this, *attribute));
}

void GedcomExporter::ApplyAttributeValue(IndividualAttribute& individualAttribute, int eventTypeID,
                                         int attributeID, const std::wstring& value) {
    const CAttribute* attribute = m_context.GetFamily()->m_Attributes.GetByID(attributeID, false);
    const std::shared_ptr<Event> detail = individualAttribute.GetEvent();
    const CEventType* type = GetExportIndex().EventType(eventTypeID);
    if (!attribute || !detail || !type || detail->GetFamilyObjectRef() != attribute->GetObjectID())
        return;
    if (type->GetGedcomTag() != L"FACT") {
        individualAttribute.AppendValue(value);
    } else {
        // What the fact is goes into TYPE, the fact itself (when the description gives one) into
        // the value, as the import takes them.
        std::wstring what, fact;
        SplitFactDescription(value, what, fact);
        detail->SetType(what);
        if (!fact.empty())
            individualAttribute.AppendValue(fact);
    }
    if (m_context.GetExportOptions().reimport == 0)
        detail->SetValueAttribute(AttributeLines(*this, *attribute));
}

std::shared_ptr<NoteRecord> GedcomExporter::MakeAttributeNoteRecord(const CAttribute& attribute, int number,
                                                                    const std::wstring& label) {
    auto note = m_context.GetFactory()->CreateNoteRecord(
        GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().note, number));
    note->AppendText(label);
    note->SetID(IntToString(number));
    SetExportChangeDate(*this, *note, attribute);
    return note;
}

void GedcomExporter::ApplyPedigreeToLink(ChildToFamilyLink& link, int attributeID,
                                         const std::wstring& value) {
    const CAttribute* attribute = m_context.GetFamily()->m_Attributes.GetByID(attributeID, false);
    if (!attribute)
        return;
    // A kind that GEDCOM has no pedigree word for is no PEDI: its display text would make the
    // line invalid. A re-import takes the kind from the lines below.
    if (IsPedigreeWord(value))
        link.SetPedigree(value);
    if (m_context.GetExportOptions().reimport != 0)
        return;
    link.SetID(IntToString(attribute->m_nID));
    link.SetTypeId(IntToString(attribute->m_nAttributeTypeID));
    link.SetValueId(IntToString(attribute->m_nValueID));
    link.SetChangeDate(ExportChangeDateText(*this, *attribute));
}

} // namespace GEDCOMParser
