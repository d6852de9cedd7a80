// The export of a family into a file record by record. The numbering pass walks the family once
// in a fixed order (persons, witnesses, families, notes, sources, submitters, media, events,
// attributes), which gives the record numbers, the notes made of attributes and the names of
// media copies, and gathers for each record what others give it: the events of its owner, the family links
// of a person, the attributes of an event. The records are then made in the order of the file
// (by kind, each kind by the text of its xref), written and freed one at a time.

#include "gedcom/export/GedcomExporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/export/ExportAttachments.h"
#include "gedcom/export/ExportIndex.h"
#include "gedcom/export/ExportMediaCopies.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SpouseToFamilyLink.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "gedcom/validator/GedcomValidator.h"
#include "gedcom/writer/GEDCOMSerializerVisitor.h"
#include "gedcom/writer/GEDCOMWriter.h"
#include "gedcom/writer/WriteGEDCOMFile.h"
#include "model/attachments/CMedia.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <unordered_map>
#include <unordered_set>

namespace GEDCOMParser {

namespace {

constexpr int kAttributeLikeSubtype = 1;

// An attribute that changes the detail of its event: its use and its GEDCOM value; a note made
// of it has its number.
struct EventAttribute {
    const CAttribute* attribute;
    GedcomExporter::AttributeUse use;
    std::wstring value;
    int note;
};

// A person's record and what other records give it.
struct PersonPlan {
    const CPerson* person;
    int rin;
    // Its events (and those of its child links) in the order of the family's events.
    std::vector<const CEventF*> events;
    // The partnerships it is a partner (FAMS) and a child (FAMC) of, in the order of the file.
    std::vector<int> spouseFamilies;
    std::vector<int> childFamilies;
    // The pedigree attributes of its child links, with the partnership each names.
    std::vector<std::pair<int, EventAttribute>> pedigrees;
};

struct FamilyPlan {
    const CRelationship* partnership;
    int rin;
    std::vector<const CRelationship*> children;
    std::vector<const CEventF*> events;
};

// One record of the file: its kind, where its plan is and the number of its xref.
enum class RecordKind {
    Person,
    Witness,
    Family,
    Medium,
    Note,
    AttributeNote,
    Source,
    Submitter,
    OwnSubmitter
};
struct RecordEntry {
    RecordKind kind;
    std::size_t slot;
    int number;
};

// The decimal text of a number followed by the "@" that closes its xref.
struct XRefNumber {
    explicit XRefNumber(int number) {
        char* end = std::to_chars(text, text + sizeof text - 1, number).ptr;
        *end++ = '@';
        length = static_cast<std::size_t>(end - text);
    }
    char text[16];
    std::size_t length;
};

// The records of one kind in the order of the file, which is that of the text of their xrefs:
// by the texts of their numbers (with the closing "@"), persons before witnesses; of two with
// the same xref the later one is written, as the document kept it.
void SortForFile(std::vector<RecordEntry>& records) {
    const auto less = [](const RecordEntry& a, const RecordEntry& b) {
        const bool witnessA = a.kind == RecordKind::Witness, witnessB = b.kind == RecordKind::Witness;
        if (witnessA != witnessB)
            return witnessB;
        const XRefNumber x(a.number), y(b.number);
        return std::lexicographical_compare(x.text, x.text + x.length, y.text, y.text + y.length);
    };
    std::stable_sort(records.begin(), records.end(), less);
    std::vector<RecordEntry> kept;
    kept.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        if (i + 1 == records.size() || less(records[i], records[i + 1]))
            kept.push_back(records[i]);
    records.swap(kept);
}

class StreamedExport {
public:
    StreamedExport(GedcomExporter& exporter, GedcomValidator* validator, int total)
        : m_exporter(exporter), m_context(exporter.GetContext()), m_validator(validator), m_total(total),
          m_family(m_context.GetFamily()), m_words(m_context.GetXRefPrefixes()),
          m_factory(*m_context.GetFactory()) {}

    void Plan();
    bool Write(std::ostream& out);
    const SLogRecordCounts& Counts() const { return m_counts; }

private:
    void PlanPersons();
    void PlanFamilies();
    void PlanSingleRecords();
    void PlanEvents();
    void PlanAttributes();
    void PlanFamilyLinks();

    // One step of progress for each event and attribute of the numbering pass and for each
    // record written: about as many as the family has objects.
    void Step() { m_context.StepProgress(m_counter, m_total); }
    // Writes the element and forgets it; false once the stream has failed.
    template <class T> bool Emit(const std::shared_ptr<T>& element);

    std::shared_ptr<FamilyRecord> MakeFamily(const FamilyPlan& plan);
    std::shared_ptr<IndividualRecord> MakePerson(const PersonPlan& plan);
    // The attributes of the event onto its detail, as event or as attribute.
    // valueEvent: the event is written as an EVEN or a family's FACT, whose value says what its
    // description says after its TYPE.
    void ApplyEventAttributes(int eventID, Event* eventDetail, IndividualAttribute* attributeDetail,
                              int eventTypeID, bool valueEvent = false);
    bool WriteRecord(const RecordEntry& entry);

    GedcomExporter& m_exporter;
    GedcomRunContext& m_context;
    GedcomValidator* m_validator;
    int m_total;
    int m_counter = 0;
    CFamily* m_family;
    const GedcomRunContext::XRefPrefixes& m_words;
    GEDCOMFactory& m_factory;
    GEDCOMSerializerVisitor m_serializer;
    std::ostream* m_out = nullptr;
    SLogRecordCounts m_counts;

    std::vector<PersonPlan> m_persons;
    std::unordered_map<int, std::size_t> m_personSlots;
    std::vector<const CWitness*> m_witnesses;
    std::vector<FamilyPlan> m_families;
    std::unordered_map<int, std::size_t> m_familySlots;
    std::vector<std::pair<const CNote*, int>> m_notes;
    std::vector<std::pair<const CAttribute*, int>> m_attributeNotes;
    std::vector<std::pair<const CSource*, int>> m_sources;
    std::vector<std::pair<const CSubmitter*, int>> m_submitters;
    struct MediumPlan {
        const CMedia* medium;
        std::wstring file;
        int rin;
    };
    std::vector<MediumPlan> m_media;
    // The events whose detail stands in a record as an event (or family event), and as an
    // individual attribute; the attributes that change the details, by event.
    std::unordered_map<int, bool> m_eventDetails;
    std::unordered_map<int, std::vector<EventAttribute>> m_eventAttributes;
    // For a re-import: the live events of a live type, whose attributes go with them as the
    // program's own lines.
    std::unordered_set<int> m_typedEvents;
    int m_ownSubmitterID = 0;
    bool m_ownSubmitterInFamily = false;
    int m_submissionRIN = 0;
    // Every record of the file in the order of the file.
    std::vector<RecordEntry> m_order;
};

void StreamedExport::Plan() {
    if (m_family) {
        PlanPersons();
        PlanFamilies();
        PlanSingleRecords();
    }
    m_ownSubmitterID = m_exporter.GetExportSubmitterID(m_ownSubmitterInFamily);
    if (m_family) {
        // The media come after the submitters in the numbering, from the last to the first;
        // their files are copied in that order too, so that two files of one name are named
        // as before.
        CMultimedia& media = m_family->m_Multimedia;
        for (int i = media.GetCount() - 1; i >= 0; --i) {
            const CMedia* medium = media.Item(static_cast<std::size_t>(i));
            if (medium->IsDeleted())
                continue;
            std::wstring file = m_exporter.ExportMediaFile(*medium);
            m_media.push_back({medium, std::move(file), m_exporter.DrawRecordNumber()});
        }
        PlanEvents();
        PlanAttributes();
    }
    m_submissionRIN = m_exporter.DrawRecordNumber();

    // The file's order: families, individuals, media, notes, sources, submitters.
    std::vector<RecordEntry> kind;
    const auto append = [&] {
        SortForFile(kind);
        m_order.insert(m_order.end(), kind.begin(), kind.end());
        kind.clear();
    };
    for (std::size_t i = 0; i < m_families.size(); ++i)
        kind.push_back({RecordKind::Family, i, m_families[i].partnership->m_nID});
    append();
    PlanFamilyLinks();
    for (std::size_t i = 0; i < m_persons.size(); ++i)
        kind.push_back({RecordKind::Person, i, m_persons[i].person->m_nID});
    for (std::size_t i = 0; i < m_witnesses.size(); ++i)
        kind.push_back({RecordKind::Witness, i, m_witnesses[i]->m_nID});
    append();
    for (std::size_t i = 0; i < m_media.size(); ++i)
        kind.push_back({RecordKind::Medium, i, m_media[i].medium->m_nID});
    append();
    for (std::size_t i = 0; i < m_notes.size(); ++i)
        kind.push_back({RecordKind::Note, i, m_notes[i].first->m_nID});
    for (std::size_t i = 0; i < m_attributeNotes.size(); ++i)
        kind.push_back({RecordKind::AttributeNote, i, m_attributeNotes[i].second});
    append();
    for (std::size_t i = 0; i < m_sources.size(); ++i)
        kind.push_back({RecordKind::Source, i, m_sources[i].first->m_nID});
    append();
    for (std::size_t i = 0; i < m_submitters.size(); ++i)
        kind.push_back({RecordKind::Submitter, i, m_submitters[i].first->m_nID});
    if (!m_ownSubmitterInFamily)
        kind.push_back({RecordKind::OwnSubmitter, 0, m_ownSubmitterID});
    append();
}

void StreamedExport::PlanPersons() {
    CIndividuals& persons = m_family->m_Individuals;
    const int count = persons.GetCount();
    for (int i = 0; i < count; ++i) {
        const CPerson* person = persons.Item(static_cast<std::size_t>(i));
        if (person->IsDeleted() || person->m_bUnknownPerson)
            continue;
        m_personSlots.emplace(person->m_nID, m_persons.size());
        m_persons.push_back({person, m_exporter.DrawRecordNumber(), {}, {}, {}, {}});
    }
    CWitnesses& witnesses = m_family->m_Witnesses;
    const int witnessCount = witnesses.GetCount();
    for (int i = 0; i < witnessCount; ++i) {
        const CWitness* witness = witnesses.Item(static_cast<std::size_t>(i));
        if (!witness->IsDeleted())
            m_witnesses.push_back(witness);
    }
}

void StreamedExport::PlanFamilies() {
    CRelationships& relationships = m_family->m_Relationships;
    const int count = relationships.GetCount();
    for (int i = 0; i < count; ++i) {
        const CRelationship* partnership = relationships.Item(static_cast<std::size_t>(i));
        if (partnership->IsDeleted() || !partnership->IsPartnership())
            continue;
        m_familySlots.emplace(partnership->m_nID, m_families.size());
        m_families.push_back({partnership, m_exporter.DrawRecordNumber(), {}, {}});
    }
    for (int i = 0; i < count; ++i) {
        const CRelationship* link = relationships.Item(static_cast<std::size_t>(i));
        if (link->IsDeleted() || !link->IsChildLink())
            continue;
        const auto family = m_familySlots.find(link->m_nRelationshipTo);
        // A link without a child written as a record of its own points to nothing: it is left out.
        if (family != m_familySlots.end() && !m_exporter.GetIndividualXRef(link->m_nIndividualFrom).empty())
            m_families[family->second].children.push_back(link);
    }
}

void StreamedExport::PlanSingleRecords() {
    const ExportIndex& index = m_exporter.GetExportIndex();
    CNotes& notes = m_family->m_Notes;
    for (int i = 0; i < notes.GetCount(); ++i) {
        const CNote* note = notes.Item(static_cast<std::size_t>(i));
        if (!note->IsDeleted() && index.IsNoteWritten(*note))
            m_notes.emplace_back(note, m_exporter.DrawRecordNumber());
    }
    CSources& sources = m_family->m_Sources;
    for (int i = 0; i < sources.GetCount(); ++i) {
        const CSource* source = sources.Item(static_cast<std::size_t>(i));
        if (!source->IsDeleted() && index.IsSourceRecordWritten(*source))
            m_sources.emplace_back(source, m_exporter.DrawRecordNumber());
    }
    CSubmitters& submitters = m_family->m_Submitters;
    for (int i = 0; i < submitters.GetCount(); ++i) {
        const CSubmitter* submitter = submitters.Item(static_cast<std::size_t>(i));
        if (!submitter->IsDeleted())
            m_submitters.emplace_back(submitter, m_exporter.DrawRecordNumber());
    }
}

void StreamedExport::PlanEvents() {
    const bool reimport = m_context.GetExportOptions().reimport == 0;
    CEvents& events = m_family->m_Events;
    const int count = events.GetCount();
    for (int i = 0; i < count; ++i) {
        Step();
        const CEventF* event = events.Item(static_cast<std::size_t>(i));
        const CEventType* type = m_exporter.ExportedEventType(*event);
        if (!type)
            continue;
        if (reimport)
            m_typedEvents.insert(event->m_nID);
        if (event->referenced_object_type_id == OBJECT_PERSON) {
            const auto person = m_personSlots.find(event->referenced_object_id);
            if (person == m_personSlots.end())
                continue;
            m_persons[person->second].events.push_back(event);
            m_eventDetails.emplace(event->m_nID, type->referenced_object_subtype_id != kAttributeLikeSubtype);
        } else if (event->referenced_object_type_id == OBJECT_RELATIONSHIP) {
            if (const auto family = m_familySlots.find(event->referenced_object_id);
                family != m_familySlots.end()) {
                m_families[family->second].events.push_back(event);
                m_eventDetails.emplace(event->m_nID, true);
                continue;
            }
            // An event of a child link goes to the child, with the family it is a child of.
            const CRelationship* link = m_family->m_Relationships.GetByID(event->referenced_object_id, true);
            if (!link || !link->IsChildLink() || !m_familySlots.count(link->m_nRelationshipTo))
                continue;
            const auto child = m_personSlots.find(link->m_nIndividualFrom);
            if (child == m_personSlots.end())
                continue;
            m_persons[child->second].events.push_back(event);
            m_eventDetails.emplace(event->m_nID, true);
        }
    }
}

void StreamedExport::PlanAttributes() {
    CAttributes& attributes = m_family->m_Attributes;
    const int count = attributes.GetCount();
    for (int i = 0; i < count; ++i) {
        Step();
        const CAttribute* attribute = attributes.Item(static_cast<std::size_t>(i));
        // What a re-import file carries as the program's own lines needs no note besides.
        if (attribute->IsLive() && attribute->GetObjectType() == OBJECT_EVENT &&
            m_typedEvents.count(attribute->GetObjectID()) && m_exporter.IsCustomEventAttribute(*attribute))
            m_exporter.GetExportIndex().MarkWrittenAsCustom(attribute->m_nID);
        std::wstring value, tag;
        const GedcomExporter::AttributeUse use = m_exporter.UseOfAttribute(*attribute, value, tag);
        if (use == GedcomExporter::AttributeUse::None)
            continue;
        if (use == GedcomExporter::AttributeUse::Pedigree) {
            if (attribute->GetObjectType() != OBJECT_RELATIONSHIP)
                continue;
            const CRelationship* link = m_family->m_Relationships.GetByID(attribute->GetObjectID(), true);
            if (!link || !link->IsChildLink() || link->m_nRelationshipTo == 0)
                continue;
            const auto child = m_personSlots.find(link->m_nIndividualFrom);
            if (child != m_personSlots.end())
                m_persons[child->second].pedigrees.push_back(
                    {link->m_nRelationshipTo, {attribute, use, std::move(value), 0}});
            continue;
        }
        if (attribute->GetObjectType() != OBJECT_EVENT)
            continue;
        const auto detail = m_eventDetails.find(attribute->GetObjectID());
        if (detail == m_eventDetails.end())
            continue;
        int note = 0;
        if (use == GedcomExporter::AttributeUse::Note) {
            // Only an event (not an individual attribute) carries the note.
            if (!detail->second)
                continue;
            note = m_exporter.NextAttributeNoteNumber();
            m_attributeNotes.emplace_back(attribute, note);
        }
        m_eventAttributes[attribute->GetObjectID()].push_back({attribute, use, std::move(value), note});
    }
}

void StreamedExport::PlanFamilyLinks() {
    // The links of the persons to their families, in the order of the family records.
    for (const RecordEntry& entry : m_order) {
        if (entry.kind != RecordKind::Family)
            continue;
        const FamilyPlan& family = m_families[entry.slot];
        const int id = family.partnership->m_nID;
        const int partners[] = {family.partnership->m_nIndividualFrom, family.partnership->m_nIndividualTo};
        for (const int partner : partners)
            if (const auto person = m_personSlots.find(partner); person != m_personSlots.end())
                m_persons[person->second].spouseFamilies.push_back(id);
        for (const CRelationship* link : family.children)
            if (const auto person = m_personSlots.find(link->m_nIndividualFrom);
                person != m_personSlots.end())
                m_persons[person->second].childFamilies.push_back(id);
    }
}

template <class T> bool StreamedExport::Emit(const std::shared_ptr<T>& element) {
    if (!element)
        return m_out->good();
    m_serializer.WriteElement(*element);
    if (const auto log = m_context.GetLog())
        for (const auto& lost : m_serializer.TakeUnwrittenLines())
            log->AddMessageCharactersLost(lost.record, lost.line);
    return m_out->good();
}

void StreamedExport::ApplyEventAttributes(int eventID, Event* eventDetail,
                                          IndividualAttribute* attributeDetail, int eventTypeID,
                                          bool valueEvent) {
    const auto found = m_eventAttributes.find(eventID);
    if (found == m_eventAttributes.end())
        return;
    for (const EventAttribute& entry : found->second) {
        const int id = entry.attribute->m_nID;
        switch (entry.use) {
        case GedcomExporter::AttributeUse::TypeOrValue:
            if (eventDetail)
                m_exporter.ApplyTypeOrCause(*eventDetail, id, entry.value, L"TYPE", valueEvent);
            if (attributeDetail)
                m_exporter.ApplyAttributeValue(*attributeDetail, eventTypeID, id, entry.value);
            break;
        case GedcomExporter::AttributeUse::Cause:
            if (eventDetail)
                m_exporter.ApplyTypeOrCause(*eventDetail, id, entry.value, L"CAUS");
            break;
        case GedcomExporter::AttributeUse::Note:
            if (eventDetail)
                eventDetail->AddNoteStructure(m_factory.CreateNoteStructure())
                    ->SetNoteRecord(GedcomRunContext::MakeXRef(m_words.note, entry.note));
            break;
        default:
            break;
        }
    }
}

std::shared_ptr<FamilyRecord> StreamedExport::MakeFamily(const FamilyPlan& plan) {
    auto record = m_exporter.MakeFamilyRecord(*plan.partnership, IntToString(plan.rin));
    for (const CRelationship* link : plan.children)
        m_exporter.AddFamilyChild(*record, *link, m_exporter.GetIndividualXRef(link->m_nIndividualFrom));
    ExportIndex& index = m_exporter.GetExportIndex();
    for (const CEventF* event : plan.events) {
        std::shared_ptr<Event> detail = m_exporter.MakeEventDetail(*event);
        const auto familyEvent = record->AddFamilyEvent(
            m_exporter.MakeFamilyEvent(*index.EventType(event->event_type_id), detail));
        ApplyEventAttributes(event->m_nID, detail.get(), nullptr, event->event_type_id,
                             GedcomVocabulary::IsValueEventTag(GedcomVocabulary::FamilyEventTag(
                                 static_cast<unsigned>(familyEvent->GetTypeCode()))));
    }
    return record;
}

std::shared_ptr<IndividualRecord> StreamedExport::MakePerson(const PersonPlan& plan) {
    const CPerson& person = *plan.person;
    auto record = m_exporter.MakePersonRecord(person, IntToString(plan.rin));
    ExportIndex& index = m_exporter.GetExportIndex();
    for (const CEventF* event : plan.events) {
        const CEventType& type = *index.EventType(event->event_type_id);
        std::shared_ptr<Event> detail = m_exporter.MakeEventDetail(*event);
        if (event->referenced_object_type_id == OBJECT_PERSON &&
            type.referenced_object_subtype_id == kAttributeLikeSubtype) {
            auto attribute = record->AddIndividualAttribute(m_exporter.MakeIndividualAttribute(type, detail));
            ApplyEventAttributes(event->m_nID, nullptr, attribute.get(), event->event_type_id);
            continue;
        }
        std::shared_ptr<IndividualEvent> individualEvent = m_exporter.MakeIndividualEvent(type, detail);
        if (event->referenced_object_type_id == OBJECT_RELATIONSHIP) {
            const CRelationship* link = m_family->m_Relationships.GetByID(event->referenced_object_id, true);
            individualEvent->SetFamily(GedcomRunContext::MakeXRef(m_words.family, link->m_nRelationshipTo));
        }
        record->AddIndividualEvent(individualEvent);
        ApplyEventAttributes(event->m_nID, detail.get(), nullptr, event->event_type_id,
                             GedcomVocabulary::IsValueEventTag(GedcomVocabulary::IndividualEventTag(
                                 static_cast<unsigned>(individualEvent->GetTypeCode()))));
    }
    // Files for other programs give every person a birth; it is made in the file only.
    if (m_context.GetExportOptions().reimport != 0 && !index.HasBirth(person.m_nID))
        record->AddIndividualEvent(m_exporter.MakeMissingBirth(person.m_nID));
    for (const int family : plan.childFamilies) {
        std::shared_ptr<ChildToFamilyLink> link = m_factory.CreateChildToFamilyLink();
        link->SetFamily(GedcomRunContext::MakeXRef(m_words.family, family));
        record->AddChildToFamilyLink(link);
    }
    for (const int family : plan.spouseFamilies) {
        std::shared_ptr<SpouseToFamilyLink> link = m_factory.CreateSpouseToFamilyLink();
        link->SetFamily(GedcomRunContext::MakeXRef(m_words.family, family));
        record->AddSpouseToFamilyLink(link);
    }
    for (const auto& [family, entry] : plan.pedigrees) {
        const std::wstring xref = GedcomRunContext::MakeXRef(m_words.family, family);
        for (const auto& link : *record->GetChildToFamilyLinks())
            if (link && link->GetFamily() == xref)
                m_exporter.ApplyPedigreeToLink(*link, entry.attribute->m_nID, entry.value);
    }
    return record;
}

bool StreamedExport::WriteRecord(const RecordEntry& entry) {
    switch (entry.kind) {
    case RecordKind::Family: {
        auto record = MakeFamily(m_families[entry.slot]);
        if (m_validator)
            m_validator->CheckFamily(*record);
        ++m_counts.families;
        return Emit(record);
    }
    case RecordKind::Person:
    case RecordKind::Witness: {
        auto record = entry.kind == RecordKind::Person
                          ? MakePerson(m_persons[entry.slot])
                          : m_exporter.MakeWitnessRecord(*m_witnesses[entry.slot]);
        if (!record)
            return m_out->good();
        if (m_validator)
            m_validator->CheckIndividual(*record);
        ++m_counts.persons;
        return Emit(record);
    }
    case RecordKind::Medium: {
        const MediumPlan& plan = m_media[entry.slot];
        auto record = m_exporter.MakeMultimediaRecord(*plan.medium, plan.file, IntToString(plan.rin));
        if (m_validator)
            m_validator->CheckMultimedia(*record);
        ++m_counts.multimedia;
        GedcomRunContext::CountMultimedia(m_counts, *record);
        return Emit(record);
    }
    case RecordKind::Note:
    case RecordKind::AttributeNote: {
        std::shared_ptr<NoteRecord> record;
        if (entry.kind == RecordKind::Note) {
            record = m_exporter.MakeNoteRecord(*m_notes[entry.slot].first,
                                               IntToString(m_notes[entry.slot].second));
        } else {
            const auto& [attribute, number] = m_attributeNotes[entry.slot];
            std::wstring value, tag;
            m_exporter.UseOfAttribute(*attribute, value, tag);
            const std::wstring label =
                m_family->m_Attributes.GetTypeName(attribute->m_nAttributeTypeID) + L":" + value;
            record = m_exporter.MakeAttributeNoteRecord(*attribute, number, label);
        }
        if (m_validator)
            m_validator->CheckNote(*record);
        ++m_counts.notes;
        return Emit(record);
    }
    case RecordKind::Source: {
        auto record = m_exporter.MakeSourceRecord(*m_sources[entry.slot].first,
                                                  IntToString(m_sources[entry.slot].second));
        if (m_validator)
            m_validator->CheckSource(*record);
        ++m_counts.sources;
        return Emit(record);
    }
    case RecordKind::Submitter:
    case RecordKind::OwnSubmitter: {
        auto record =
            entry.kind == RecordKind::Submitter
                ? m_exporter.MakeSubmitterRecord(*m_submitters[entry.slot].first,
                                                 IntToString(m_submitters[entry.slot].second))
                : m_exporter.MakeDialogSubmitterRecord(
                      GedcomRunContext::MakeXRef(m_words.submitter, m_ownSubmitterID), m_ownSubmitterID);
        if (m_validator)
            m_validator->CheckSubmitter(*record);
        ++m_counts.submitters;
        return Emit(record);
    }
    }
    return m_out->good();
}

bool StreamedExport::Write(std::ostream& out) {
    m_out = &out;
    m_serializer.SetWriter(std::make_shared<GEDCOMWriter>());
    m_serializer.Begin(&out, m_context.GetExportOptions().codePage);
    const std::shared_ptr<LineageLinkageGedcom> document = m_context.GetDocument();
    const std::shared_ptr<Header> header = document->GetHeader();
    header->SetSubmitter(GedcomRunContext::MakeXRef(m_words.submitter, m_ownSubmitterID));
    const std::shared_ptr<Submission> submission =
        document->SetSubmission(m_exporter.MakeSubmission(IntToString(m_submissionRIN)));
    if (m_validator) {
        m_validator->CheckHeader(*header);
        m_validator->CheckSubmission(*submission);
    }
    if (!Emit(header) || !Emit(submission))
        return false;
    for (RecordEntry& entry : m_order) {
        Step();
        if (!WriteRecord(entry))
            return false;
    }
    m_serializer.End();
    return out.good();
}

} // namespace

GedcomExporter::GedcomExporter(GedcomRunContext& context, const std::wstring* familyName)
    : m_context(context), m_pFamilyName(familyName) {}

GedcomExporter::~GedcomExporter() = default;

int GedcomExporter::DrawRecordNumber() {
    return ++m_context.GetCounters().recordNumber;
}

int GedcomExporter::NextAttributeNoteNumber() {
    return m_context.GetCounters().note++;
}

bool GedcomExporter::ExportFamilyFile(GedcomValidator* validator, int total) {
    int counter = 0;
    m_context.StepProgress(counter, total);
    m_context.SetWrittenCounts(nullptr);
    ExportHeader();
    if (m_context.GetFamily()) {
        m_pExportIndex.reset();
        GetExportIndex();
        m_pMediaCopies = std::make_shared<ExportMediaCopies>(m_context.GetExportOptions().pathParts.folder);
        // Notes the export makes of attributes must not take the identifier of a note of the family.
        m_context.GetCounters().note = NextFreeNoteID(*m_context.GetFamily());
    }
    StreamedExport run(*this, validator, total);
    run.Plan();
    const bool written = WriteFileAtomically(m_context.GetExportOptions().pathParts.fullPath,
                                             [&](std::ostream& out) { return run.Write(out); });
    m_context.SetWrittenCounts(std::make_shared<SLogRecordCounts>(run.Counts()));
    m_pExportIndex.reset();
    return written;
}

} // namespace GEDCOMParser
