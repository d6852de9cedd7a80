// The import's passes in order, the identifier pass and the classification of individual records.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/ImportRecordsCounters.h"
#include "gedcom/import/ImportRecordsHelpers.h"
#include "gedcom/import/ImportRecordsIdCheck.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/CustomAttribute.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SChild.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SubmitterRecord.h"
#include "platform/core/UserInterface.h"

#include <string_view>
#include <unordered_map>

namespace GEDCOMParser {

namespace {

// Gives the elements of the run's document the identifiers their family records are to have, and
// tells witnesses, persons and empty records apart. HandOutIdentifiers is the one walk behind it
// all: GetGEDCOMImportData runs it to renumber the elements, AreFileIdentifiersUsable runs it only
// to collect the identifiers they carry. Whether an element keeps its text or draws from a counter
// is settled in KeepsImportId, by m_pIdCheck and m_bKeepFileIdentifiers. Records and links are
// made after the numbering, because both passes find things by these identifiers.
constexpr int kKindAddress = static_cast<int>(EImportIdKind::Address);
constexpr int kKindAttribute = static_cast<int>(EImportIdKind::Attribute);

// The file's identifiers of names and submitters, with the ones they became, so that the
// references between the file's records (_IDNAME, _SUBMITTERID) follow.
using IdTextMap = std::unordered_map<std::wstring, std::wstring>;

// An identifier that asks for a new one: empty, or "0" (of a custom attribute or a child link).
bool AsksForNewId(const CompactText& id) {
    return id.empty() || id == CompactText(L"0");
}

// An identifier of a custom attribute: "0" asks for a new one, like an empty text.
CompactText CustomAttributeIdText(const CustomAttribute& attribute) {
    // Turning "0" into an empty text matters when the file's identifiers are kept: KeepsImportId
    // keeps any text that is not empty, so a "0" passed on as it stands would stay.
    const CompactText& id = attribute.GetIDText();
    return AsksForNewId(id) ? CompactText() : id;
}

// A reference to a record of the file: its new identifier, or nothing when it names no record
// of the file (it would name an unrelated record of the family).
std::wstring Remapped(const IdTextMap& map, const std::wstring& reference) {
    if (reference.empty())
        return reference;
    // The maps are filled with trimmed keys, so the reference is trimmed as well; otherwise " 7"
    // would miss the entry for "7" and be dropped.
    const auto found = map.find(TrimText(reference));
    return found == map.end() ? std::wstring() : found->second;
}

// Whether a date text is a range. Only a text with one of the words that end a range can be one,
// and most dates have none, so those are not split into words.
bool IsRangeDateText(std::wstring_view date) {
    // The search is only a filter: OCTOBER contains TO and passes it, so IsDateRange still
    // decides.
    return (date.find(L"TO") != std::wstring_view::npos || date.find(L"AND") != std::wstring_view::npos) &&
           IsDateRange(date);
}

// A list that was never made counts as empty, as the GetAssociationsIfAny and GetSubmittersIfAny
// lists may be null.
bool IsEmptyList(const auto& list) {
    return !list || list->empty();
}

} // namespace

// The context is held by reference and must outlive the importer.
GedcomImporter::GedcomImporter(GedcomRunContext& context) : m_context(context) {}

GedcomImporter::~GedcomImporter() = default;

void GedcomImporter::GEDCOMToTribora() {
    // With reimport set and currentFamily other than 1 no numbers are handed out here;
    // m_pIdentifiedDocument then tells AddStaticObjects that the choice between the file's
    // identifiers and new ones is still open.
    if (m_context.GetImportOptions().reimport == 0 || m_context.GetImportOptions().currentFamily == 1)
        GetGEDCOMImportData();
    AddStaticObjects();
    SetLinkObjects();
}

bool GedcomImporter::HasNamesOnly(const IndividualRecord& record) {
    return record.HasNoEventsOrFamilyLinks() && record.HasNoAttachments();
}

bool GedcomImporter::IsEmptyIndividualRecord(const IndividualRecord& record) {
    // A sex, a reference number or a submitter alone still tell of a person.
    return IsTrueText(record.GetWitness()) && HasNamesOnly(record) &&
           IsEmptyList(record.GetAssociationsIfAny()) && record.HasNoNames() && record.HasNoSex() &&
           IsEmptyList(record.GetUserReferences()) && IsEmptyList(record.GetSubmittersIfAny());
}

// A record with the mark is either empty or a witness, never both, and one without the mark is
// neither. A marked record that holds nothing but a sex is not empty, so it becomes a witness.
bool GedcomImporter::IsWitnessIndividualRecord(const IndividualRecord& record) {
    return IsTrueText(record.GetWitness()) && !IsEmptyIndividualRecord(record);
}

bool GedcomImporter::KeepsImportId(int kind, const CompactText& current) {
    // The check comes first and keeps even an empty text, so a checking walk neither changes an
    // element nor advances a counter.
    if (m_pIdCheck) {
        m_pIdCheck->Note(static_cast<EImportIdKind>(kind), current.Get());
        return true;
    }
    return m_bKeepFileIdentifiers && !current.empty();
}

CompactText GedcomImporter::NextImportId(int& counter, int kind, const CompactText& current) {
    // The counter moves only when a number is drawn: at 57 an element without a kept identifier
    // gets "57" and leaves 58, while a kept one leaves 57 for the next element.
    return KeepsImportId(kind, current) ? current : CompactText::Decimal(counter++);
}

void GedcomImporter::HandOutImportId(GEDCOMElement& element, int& counter, int kind) {
    if (!KeepsImportId(kind, element.GetIDText()))
        element.SetIDNumber(counter++);
}

int GedcomImporter::StartImportProgress(int total) {
    if (!m_context.GetProgressWindow())
        return 0;
    m_context.GetProgressWindow()->SetRange(0, total);
    m_context.GetProgressWindow()->SetMessage(m_context.GetWaitTexts().importStart);
    m_context.SetProgressTexts(m_context.GetWaitTexts().objects, m_context.GetWaitTexts().countFormat);
    return total;
}

// Address and place draw from the same counter because a place becomes an address record too. With
// the counter at 40 and nothing kept, the address gets 40 and the place 41.
void GedcomImporter::PrepareEventPlaceIds(Event& detail, int& addressCounter) {
    if (const auto address = detail.GetAddress())
        HandOutImportId(*address, addressCounter, kKindAddress);
    if (const auto place = detail.GetPlace())
        HandOutImportId(*place, addressCounter, kKindAddress);
}

void GedcomImporter::PrepareEventAttributeIds(Event& detail, int& attributeCounter) {
    // An attribute number is spent only on a TYPE or CAUS that has a text.
    if (!detail.GetType().empty()) {
        CustomAttribute& type = detail.GetTypeAttribute();
        type.SetID(NextImportId(attributeCounter, kKindAttribute, CustomAttributeIdText(type)));
    }
    if (!detail.GetCause().empty()) {
        CustomAttribute& cause = detail.GetCauseAttribute();
        cause.SetID(NextImportId(attributeCounter, kKindAttribute, CustomAttributeIdText(cause)));
    }
}

void GedcomImporter::PrepareMultimediaPlaceIds(MultimediaLink& link, int& addressCounter) {
    if (const auto address = link.GetAddress())
        HandOutImportId(*address, addressCounter, kKindAddress);
    if (const auto place = link.GetPlace())
        HandOutImportId(*place, addressCounter, kKindAddress);
}

void GedcomImporter::GetGEDCOMImportData() {
    if (!m_context.GetFamily() || !m_context.GetDocument())
        return;
    ImportRecordsCounters counters = ImportRecordsCounters::FromFamily(*m_context.GetFamily());
    // Cleared so that each element gets a fresh number, even after an earlier pass that kept the
    // file's identifiers.
    m_bKeepFileIdentifiers = false;
    HandOutIdentifiers(counters);
}

bool GedcomImporter::AreFileIdentifiersUsable() {
    if (!m_context.GetFamily() || !m_context.GetDocument())
        return false;
    ImportRecordsIdCheck check(*m_context.GetFamily());
    // The walk needs counters to run, but while m_pIdCheck is set none of them is drawn from; the
    // family's numbering is untouched by the check.
    ImportRecordsCounters counters = ImportRecordsCounters::FromFamily(*m_context.GetFamily());
    // Set only around the walk: the pointer refers to a local object, and while it is set every
    // identifier is shown to the check instead of being replaced.
    m_pIdCheck = &check;
    HandOutIdentifiers(counters);
    m_pIdCheck = nullptr;
    return check.IsUsable();
}

void GedcomImporter::HandOutIdentifiers(ImportRecordsCounters& c) {
    const LineageLinkageGedcom& document = *m_context.GetDocument();
    const bool checking = m_pIdCheck != nullptr;
    // A first, checking walk finds the highest identifier of each kind before any is handed out.
    // If the file has persons 5 and 9 and a third without a number, the third must get 10 or more,
    // wherever it stands in the file. The inner call has m_pIdCheck set, so it does not enter this
    // block again.
    if (m_bKeepFileIdentifiers && !checking) {
        // The missing identifiers are handed out above every one the file carries.
        ImportRecordsIdCheck check(*m_context.GetFamily());
        m_pIdCheck = &check;
        ImportRecordsCounters unused = c;
        HandOutIdentifiers(unused);
        m_pIdCheck = nullptr;
        check.RaiseAboveHighest(c);
    }
    auto next = [&](EImportIdKind kind, const CompactText& current) {
        return NextImportId(c[kind], static_cast<int>(kind), current);
    };
    auto handOut = [&](GEDCOMElement& element, EImportIdKind kind) {
        HandOutImportId(element, c[kind], static_cast<int>(kind));
    };
    auto pump = [checking] {
        if (!checking)
            PumpWaitMessages();
    };
    // Names and submitters need separate maps, since a name and a submitter may carry the same
    // number in the file.
    IdTextMap nameIds;
    IdTextMap submitterIds;

    const auto& individuals = *document.GetIndividualRecords();
    const auto& families = *document.GetFamilyRecords();
    const auto& media = *document.GetMultimediaRecords();
    const auto& notes = *document.GetNoteRecords();
    const auto& sources = *document.GetSourceRecords();
    const auto& submitters = *document.GetSubmitterRecords();
    int progress = 0;
    // The total is the size of the six record collections, and step runs once for each record, so
    // the progress ends at the total. A check shows no progress and pumps no messages.
    const int total =
        checking ? 0
                 : StartImportProgress(static_cast<int>(families.size() + individuals.size() + notes.size() +
                                                        sources.size() + media.size() + submitters.size()));
    auto step = [&] {
        if (!checking)
            m_context.StepProgress(progress, total);
    };

    // The program's own custom attributes of an event or family keep their numbers apart from
    // the family's attributes; "0" and an empty text leave the identifier to the link pass.
    auto customAttributes = [&](auto& owner) {
        // The loop ends at the first index for which GetCustomAttribute gives null.
        for (int i = 0; CustomAttribute* attribute = owner.GetCustomAttribute(i); ++i)
            if (!AsksForNewId(attribute->GetIDText()))
                attribute->SetID(next(EImportIdKind::Attribute, attribute->GetIDText()));
    };
    // Numbers an event with all that hangs on it. Individual and family events both go through
    // here, so they share the counters of events, dates, addresses and attributes.
    auto eventDetail = [&](Event& detail) {
        handOut(detail, EImportIdKind::Event);
        pump();
        const std::wstring date = detail.GetDateText();
        if (!date.empty()) {
            detail.SetId1(next(EImportIdKind::Date, detail.GetId1Text()));
            // The second date identifier is drawn only for a range: a text such as BET 1900 AND
            // 1910 takes two numbers, a single date takes one.
            if (IsRangeDateText(date))
                detail.SetId2(next(EImportIdKind::Date, detail.GetId2Text()));
        }
        // The counters are passed by reference, so what the two helpers draw is gone for the rest
        // of the walk.
        PrepareEventPlaceIds(detail, c[EImportIdKind::Address]);
        PrepareEventAttributeIds(detail, c[EImportIdKind::Attribute]);
        customAttributes(detail);
    };

    for (const auto& [xref, record] : individuals) {
        step();
        // The mark alone chooses the counter, so a marked record that IsEmptyIndividualRecord will
        // find empty takes a witness number as well, not a person number.
        const bool witness = IsTrueText(record->GetWitness());
        handOut(*record, witness ? EImportIdKind::Witness : EImportIdKind::Person);
        if (!checking)
            m_context.GetCounters().witness = c[EImportIdKind::Witness];
        const auto& names = *record->GetPersonalNames();
        if (names.empty()) {
            // Not written to files: always a new identifier.
            if (!checking)
                record->SetUnnamedNumber(CompactText::Decimal(c[EImportIdKind::Name]++));
        }
        for (const auto& name : names) {
            pump();
            // The old text has to be read before handOut overwrites it; it is the key under which
            // _IDNAME references find the new identifier.
            const CompactText old = name->GetIDText();
            handOut(*name, EImportIdKind::Name);
            // Kept identifiers are entered too, mapped to themselves, because Remapped clears any
            // reference without an entry. A name that changes from 7 to 120 turns references to 7
            // into 120. When two names carry the same number, emplace keeps the first one's entry.
            if (!old.empty())
                nameIds.emplace(TrimText(old.Get()), name->GetID());
        }
        for (const auto& event : *record->GetIndividualEvents()) {
            pump();
            if (const auto detail = event->GetEvent())
                eventDetail(*detail);
        }
        for (const auto& link : *record->GetChildToFamilyLinks()) {
            pump();
            // The link's kind becomes an attribute, under the identifier our own export gave it.
            const CompactText id = AsksForNewId(link->GetIDText()) ? CompactText() : link->GetIDText();
            // A link with neither a kind nor an identifier produces no attribute and takes no
            // number.
            if (!link->GetPedigree().empty() || !id.empty())
                link->SetID(next(EImportIdKind::Attribute, id));
        }
        for (const auto& attribute : *record->GetIndividualAttributes()) {
            pump();
            const auto detail = attribute->GetEvent();
            if (!detail)
                continue;
            // An attribute structure is numbered as an event with a value attribute. Dates and
            // places get no numbers here, unlike in eventDetail.
            handOut(*detail, EImportIdKind::Event);
            CustomAttribute& value = detail->GetValueAttribute();
            // The value always gets an identifier, even when it carries "0"; the other custom
            // attributes with "0" are passed over by customAttributes.
            value.SetID(next(EImportIdKind::Attribute, CustomAttributeIdText(value)));
            customAttributes(*detail);
        }
    }

    for (const auto& [xref, record] : families) {
        step();
        // The family and each of its children draw from the relationship counter. With nothing
        // kept, a family with three children starting at 30 takes 30 to 33, and the next family
        // starts at 34.
        handOut(*record, EImportIdKind::Relationship);
        for (SChild& child : *record->GetChildren())
            child.m_strID = next(EImportIdKind::Relationship, child.m_strID);
        customAttributes(*record);
        for (const auto& event : *record->GetFamilyEvents()) {
            pump();
            if (const auto detail = event->GetEvent())
                eventDetail(*detail);
        }
    }

    for (const auto& [xref, record] : media) {
        step();
        handOut(*record, EImportIdKind::Media);
        const auto& links = *record->GetMultimediaLinks();
        if (links.empty())
            continue;
        // Only the first file of a medium gets place and date identifiers in this walk.
        MultimediaLink& first = *links.front();
        PrepareMultimediaPlaceIds(first, c[EImportIdKind::Address]);
        const std::wstring date = first.GetDateText();
        if (!date.empty()) {
            first.SetId1(next(EImportIdKind::Date, first.GetId1Text()));
            if (IsRangeDateText(date))
                first.SetId2(next(EImportIdKind::Date, first.GetId2Text()));
        }
    }

    for (const auto& [xref, record] : notes) {
        step();
        handOut(*record, EImportIdKind::Note);
    }
    for (const auto& [xref, record] : sources) {
        step();
        handOut(*record, EImportIdKind::Source);
    }
    for (const auto& [xref, record] : submitters) {
        step();
        const CompactText old = record->GetIDText();
        handOut(*record, EImportIdKind::Submitter);
        if (!old.empty())
            submitterIds.emplace(TrimText(old.Get()), record->GetID());
    }
    // A check has to leave the document as it was. Going on would clear the references that name
    // no record of the file, and would mark the document as numbered.
    if (checking)
        return;

    // References between the file's records follow the identifiers the records got.
    auto remapAssociations = [&](const ElementList<Association>& associations) {
        for (const auto& association : associations) {
            association->SetNameId(Remapped(nameIds, association->GetNameId()));
            association->SetSubmitter(Remapped(submitterIds, association->GetSubmitter()));
        }
    };
    // Runs after all records are numbered, since an event may refer to a name or submitter that
    // comes later in the file.
    auto remapDetail = [&](Event& detail) {
        detail.SetSubmitter(Remapped(submitterIds, detail.GetSubmitter()));
        remapAssociations(*detail.GetAssociations());
    };
    for (const auto& [xref, record] : individuals) {
        remapAssociations(*record->GetAssociationsIfAny());
        for (const auto& event : *record->GetIndividualEvents())
            if (const auto detail = event->GetEvent())
                remapDetail(*detail);
        for (const auto& attribute : *record->GetIndividualAttributes())
            if (const auto detail = attribute->GetEvent())
                remapDetail(*detail);
    }
    for (const auto& [xref, record] : families) {
        for (SChild& child : *record->GetChildren())
            child.m_strSubmitter = Remapped(submitterIds, child.m_strSubmitter);
        for (const auto& event : *record->GetFamilyEvents())
            if (const auto detail = event->GetEvent())
                remapDetail(*detail);
    }
    for (const auto& [xref, record] : notes)
        record->SetSubmitter(Remapped(submitterIds, record->GetSubmitter()));
    for (const auto& [xref, record] : sources)
        record->SetSubmitter(Remapped(submitterIds, record->GetSubmitter()));

    // Set once more after the walk, so that the counter is also right for a document without
    // individual records.
    m_context.GetCounters().witness = c[EImportIdKind::Witness];
    // Records made later with a new identifier (places of attribute events, submitters named
    // by RINI, copies of witnesses) must not take one that an element waits for.
    RaiseClassCounters(c);
    // Set last, and only by a walk that handed out numbers. The pointer is weak, so remembering
    // the document does not keep it alive.
    m_pIdentifiedDocument = m_context.GetDocument();
}

} // namespace GEDCOMParser
