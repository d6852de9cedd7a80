// The link pass's attachments: the owners of media, notes and sources, and the links inside
// multimedia and source records.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/ImportRecordsHelpers.h"
#include "gedcom/import/ImportRunIndex.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace GEDCOMParser {

namespace {

using Kind = ImportRunIndex::Kind;

// The record an owner gets: the record itself for its first owner, else a copy of it of its
// own for every further owner, so that no owner loses what it cites.
template <class TRecord, class TCollection>
TRecord* AttachRecord(TCollection& collection, ImportRunIndex& index, Kind kind, TRecord* record,
                      int ownerKind, int ownerID) {
    // These two are filled in by ClaimOwner with the owner that holds the record already.
    int firstKind = 0, firstOwner = 0;
    // A copy is needed only when the first owner differs in kind or in identifier; an owner that
    // cites the same record twice gets the record itself both times. If person 3 cites note 12 and
    // then event 8 does, person 3 keeps note 12 and event 8 gets a copy. Which owner is first
    // depends on the order in which the link pass calls.
    if (index.ClaimOwner(kind, record->m_nID, ownerKind, ownerID, firstKind, firstOwner) &&
        (firstKind != ownerKind || firstOwner != ownerID)) {
        // An owner that received a copy earlier gets that same copy again, provided it is still
        // live; otherwise a new one is made.
        if (const int copyID = index.CopyFor(kind, record->m_nID, ownerKind, ownerID))
            if (TRecord* copy = collection.GetByID(copyID, true))
                return copy;
        auto* copy = new TRecord(0);
        copy->CopyFrom(record);
        if constexpr (std::is_same_v<TRecord, CSource>) {
            // An agency taken from the SRCH text of the first owner's event says nothing about
            // this owner, so the copy starts without it. An agency that came with the source
            // record itself is kept.
            if (index.IsAgencyFromSearch(record->m_nID))
                copy->SetAgency(std::wstring());
            // What the first owner's citation says is that owner's own.
            copy->m_nCitation = -1;
        }
        // CopyFrom may have brought along the original's identifier, state and owner, so these are
        // set after it and before the copy is added.
        copy->SetID(-1);
        copy->SetState(STATE_NEW);
        copy->SetObject(ownerKind, ownerID);
        collection.Add(copy);
        // The index is told only after Add: both calls read copy->m_nID, which before that is the
        // -1 set above.
        index.AddCopy(kind, record->m_nID, copy->m_nID);
        index.RememberCopyOwner(kind, record->m_nID, ownerKind, ownerID, copy->m_nID);
        return copy;
    }
    record->SetObject(ownerKind, ownerID);
    return record;
}

// The identifiers of a record made from a GEDCOM record together with its copies.
std::vector<int> InstancesOf(ImportRunIndex& index, Kind kind, int id) {
    // The original comes first and its copies follow. The list is returned by value, so copies
    // added to the index later do not disturb a loop over it.
    std::vector<int> ids{id};
    const std::vector<int>& copies = index.CopiesOf(kind, id);
    ids.insert(ids.end(), copies.begin(), copies.end());
    return ids;
}

} // namespace

// --- Owners -----------------------------------------------------------------------------------

namespace {

// The owners' look-ups and the attaching of the three kinds, for one run.
class AttachmentLinker {
public:
    // Holds references only, and each SetLink method makes its own linker for a single call. What
    // has to last between calls, such as first owners and copies, is in the ImportRunIndex.
    AttachmentLinker(CFamily& family, LineageLinkageGedcom& document, ImportRunIndex& index)
        : m_family(family), m_document(document), m_index(index) {}

    // The media that xrefs point to go to the owner; the first file reference of each gives
    // the medium its title and, with details, its dates and address.
    void Media(const std::vector<std::wstring>& xrefs, int ownerKind, int ownerID,
               GedcomImporter* withDetails) {
        const auto records = m_document.GetMultimediaRecords();
        for (const std::wstring& xref : xrefs) {
            // An xref that names no multimedia record of the document is skipped without a
            // message.
            const auto found = records->find(xref);
            if (found == records->end() || !found->second)
                continue;
            // One medium for each file of the record, each with the title and details of its file.
            const auto links = found->second->GetMultimediaLinks();
            // The condition i == 0 makes the loop run once even for a record without files, so
            // that its medium still gets an owner; file is null in that round.
            for (std::size_t i = 0; i < links->size() || i == 0; ++i) {
                MultimediaLink* file = i < links->size() ? (*links)[i].get() : nullptr;
                // The first file's medium has the identifier of the record itself, each further
                // file's medium that of its link. MediaOf relies on the same rule.
                CMedia* medium = m_family.m_Multimedia.GetByID(
                    i == 0 ? found->second->GetIDNumber() : file->GetIDNumber(), true);
                if (!medium)
                    continue;
                // From here on medium may be a copy, so title and details go to the instance this
                // owner has, not to the first owner's.
                medium =
                    AttachRecord(m_family.m_Multimedia, m_index, Kind::Media, medium, ownerKind, ownerID);
                medium->SetTitle(file ? file->GetTitle() : std::wstring());
                // The identifier is passed rather than the pointer; SetLinkMultimediaDetails looks
                // the medium up again.
                if (withDetails && file)
                    withDetails->SetLinkMultimediaDetails(*file, medium->m_nID);
            }
            PumpWaitMessages();
        }
    }

    void Notes(const AttachmentManager& element, int ownerKind, int ownerID) {
        for (const auto& structure : *element.GetNoteStructures()) {
            PumpWaitMessages();
            if (!structure)
                continue;
            // No value means that the structure's text names no note record of the document, and
            // there is nothing to attach.
            const std::optional<int> id = m_document.NoteRecordID(structure->GetNoteRecordText());
            if (!id)
                continue;
            if (CNote* note = m_family.m_Notes.GetByID(*id, true))
                AttachRecord(m_family.m_Notes, m_index, Kind::Note, note, ownerKind, ownerID);
        }
    }

    // searched: the detail's SRCH text, which becomes the agency of a source without one.
    void Sources(const AttachmentManager& element, int ownerKind, int ownerID, const std::wstring& searched) {
        const auto records = m_document.GetSourceRecords();
        for (const auto& citation : *element.GetSourceCitations()) {
            PumpWaitMessages();
            if (!citation)
                continue;
            // The citation is resolved by its xref to the source record, and that record's
            // identifier then leads to the family's source. A citation that fails at either step
            // is skipped.
            const auto found = records->find(citation->GetSource());
            if (found == records->end() || !found->second)
                continue;
            CSource* record = m_family.m_Sources.GetByID(found->second->GetIDNumber(), true);
            if (!record)
                continue;
            CSource* source =
                AttachRecord(m_family.m_Sources, m_index, Kind::Source, record, ownerKind, ownerID);
            // The owner's source takes what its citation says; an owner that cites the source
            // twice, saying something else each time, gets a source for each citation.
            if (const int details = PoolCitationDetails(*citation, m_document, m_family);
                details != -1 && source->m_nCitation != details) {
                // A source whose m_nCitation is still -1 is free and takes the details itself. If
                // an owner's two citations give details 4 and 7, the first sets 4 on the source;
                // the second finds 4 there, which is neither -1 nor 7, and gets a copy that takes
                // 7.
                if (source->m_nCitation != -1)
                    source = CopyForCitation(*record, ownerKind, ownerID);
                source->m_nCitation = details;
            }
            // Runs after the choice of instance, so the text goes to the source that this citation
            // ended up with. An agency that is there already wins.
            if (!searched.empty() && source->GetAgency().empty()) {
                source->SetAgency(searched);
                // The mark lets later copies of this source leave the agency out, as it belongs to
                // the event that gave it.
                m_index.MarkAgencyFromSearch(source->m_nID);
            }
        }
    }

    static std::vector<std::wstring> MediaXRefs(const AttachmentManager& element) {
        std::vector<std::wstring> xrefs;
        // Links without a record xref point to no multimedia record and are left out.
        for (const auto& link : *element.GetMultimediaLinks())
            if (link && !link->GetRecord().empty())
                xrefs.push_back(link->GetRecord());
        return xrefs;
    }

    // Gives 0 when the record became no person, for example a witness; the callers take 0 as no
    // owner and attach nothing. NameOf, EventOf and PartnershipOf work the same way.
    int PersonOf(const GEDCOMElement& record) {
        CPerson* person = m_family.GetPersonByID(record.GetIDNumber());
        return person ? person->m_nID : 0;
    }
    int NameOf(const GEDCOMElement& name) {
        CPersonNames* record = m_family.m_Names.GetByID(name.GetIDNumber(), true);
        return record ? record->m_nID : 0;
    }
    int EventOf(const GEDCOMElement& detail) {
        CEventF* event = m_family.m_Events.GetByID(detail.GetIDNumber(), true);
        return event ? event->m_nID : 0;
    }
    int PartnershipOf(const GEDCOMElement& record) {
        CRelationship* partnership = m_family.m_Relationships.GetByID(record.GetIDNumber(), true);
        return partnership ? partnership->m_nID : 0;
    }
    // The source made from the record with its copies for further owners.
    std::vector<int> SourcesOf(const GEDCOMElement& record) {
        // Only copies made so far are in the index, so a copy made for a further owner after this
        // call misses what is attached here.
        return LiveOnly(m_family.m_Sources, InstancesOf(m_index, Kind::Source, record.GetIDNumber()));
    }
    // The media made from the record's files with their copies for further owners.
    std::vector<int> MediaOf(const MultimediaRecord& record) {
        std::vector<int> ids = InstancesOf(m_index, Kind::Media, record.GetIDNumber());
        const auto& links = *record.GetMultimediaLinks();
        // Starts at 1 because the first file's medium goes by the record's own identifier, which
        // is in the list already.
        for (std::size_t i = 1; i < links.size(); ++i) {
            const std::vector<int> more = InstancesOf(m_index, Kind::Media, links[i]->GetIDNumber());
            ids.insert(ids.end(), more.begin(), more.end());
        }
        return LiveOnly(m_family.m_Multimedia, std::move(ids));
    }

private:
    // One more copy of the source for an owner that has one already.
    CSource* CopyForCitation(const CSource& record, int ownerKind, int ownerID) {
        // m_nCitation comes over from the original and is not reset here; Sources, the only
        // caller, overwrites it right after.
        auto* copy = new CSource(0);
        copy->CopyFrom(&record);
        if (m_index.IsAgencyFromSearch(record.m_nID))
            copy->SetAgency(std::wstring());
        copy->SetID(-1);
        copy->SetState(STATE_NEW);
        copy->SetObject(ownerKind, ownerID);
        m_family.m_Sources.Add(copy);
        // The copy counts as an instance of the source, so SourcesOf finds it and it gets the
        // record's media and notes. It is not entered with RememberCopyOwner, so AttachRecord goes
        // on giving this owner the instance it had first.
        m_index.AddCopy(Kind::Source, record.m_nID, copy->m_nID);
        return copy;
    }

    template <class TCollection>
    static std::vector<int> LiveOnly(TCollection& collection, std::vector<int> ids) {
        // The index keeps bare identifiers, so those whose record is no longer live in the
        // collection are dropped before anything is attached to them.
        std::vector<int> live;
        for (int id : ids)
            if (collection.GetByID(id, true))
                live.push_back(id);
        return live;
    }

    CFamily& m_family;
    LineageLinkageGedcom& m_document;
    ImportRunIndex& m_index;
};

} // namespace

void GedcomImporter::SetLinkMultimediaForIndividual(IndividualRecord& record) {
    // Most elements cite nothing: the owner is looked up only when there is something to attach.
    if (record.GetMultimediaLinks()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    // A person's media are the only ones linked with this as last argument, so dates, time and
    // address are set through this path; for the other owners Media sets only the title.
    if (const int owner = linker.PersonOf(record))
        linker.Media(AttachmentLinker::MediaXRefs(record), OBJECT_PERSON, owner, this);
}

void GedcomImporter::SetLinkMultimediaForName(PersonalName& name) {
    // A name holds its media as a plain list of xrefs, which may be missing altogether, so Media
    // takes it without MediaXRefs.
    if (!name.GetObjectReferences() || name.GetObjectReferences()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.NameOf(name))
        linker.Media(*name.GetObjectReferences(), OBJECT_NAME, owner, nullptr);
}

void GedcomImporter::SetLinkMultimediaForEvent(Event& detail) {
    if (detail.GetMultimediaLinks()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.EventOf(detail))
        linker.Media(AttachmentLinker::MediaXRefs(detail), OBJECT_EVENT, owner, nullptr);
}

void GedcomImporter::SetLinkMultimediaForFamily(FamilyRecord& record) {
    if (record.GetMultimediaLinks()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.PartnershipOf(record))
        linker.Media(AttachmentLinker::MediaXRefs(record), OBJECT_RELATIONSHIP, owner, nullptr);
}

void GedcomImporter::SetLinkMultimediaForFamilyEvent(Event& detail) {
    // A family event is found by its event identifier just like a person's event, so the same
    // method serves both.
    SetLinkMultimediaForEvent(detail);
}

void GedcomImporter::SetLinkMultimediaForSource(SourceRecord& record) {
    if (record.GetMultimediaLinks()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    // Every instance of the source gets the media. If source 20 has the copies 31 and 32, the
    // record's medium goes to 20 unless it has an owner already, and 31 and 32 each get a copy of
    // it through AttachRecord.
    for (const int owner : linker.SourcesOf(record))
        linker.Media(AttachmentLinker::MediaXRefs(record), OBJECT_SOURCE, owner, nullptr);
}

void GedcomImporter::SetLinkNotesForIndividual(IndividualRecord& record) {
    if (record.GetNoteStructures()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.PersonOf(record))
        linker.Notes(record, OBJECT_PERSON, owner);
}

void GedcomImporter::SetLinkNotesForName(PersonalName& name) {
    if (name.GetNoteStructures()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.NameOf(name))
        linker.Notes(name, OBJECT_NAME, owner);
}

void GedcomImporter::SetLinkNotesForEvent(Event& detail) {
    if (detail.GetNoteStructures()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.EventOf(detail))
        linker.Notes(detail, OBJECT_EVENT, owner);
}

void GedcomImporter::SetLinkNotesForFamily(FamilyRecord& record) {
    if (record.GetNoteStructures()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.PartnershipOf(record))
        linker.Notes(record, OBJECT_RELATIONSHIP, owner);
}

void GedcomImporter::SetLinkNotesForFamilyEvent(Event& detail) {
    SetLinkNotesForEvent(detail);
}

void GedcomImporter::SetLinkNotesForSource(SourceRecord& record) {
    if (record.GetNoteStructures()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    // Each copy of the source needs its own notes, since a note belongs to a single owner.
    for (const int owner : linker.SourcesOf(record))
        linker.Notes(record, OBJECT_SOURCE, owner);
}

void GedcomImporter::SetLinkNotesForMultimedia(MultimediaRecord& record) {
    if (record.GetNoteStructures()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    // A record with two files has two media, and each of them, with its copies, gets the notes.
    for (const int owner : linker.MediaOf(record))
        linker.Notes(record, OBJECT_MEDIA, owner);
}

void GedcomImporter::SetLinkSourcesForIndividual(IndividualRecord& record) {
    if (record.GetSourceCitations()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.PersonOf(record))
        linker.Sources(record, OBJECT_PERSON, owner, std::wstring());
}

void GedcomImporter::SetLinkSourcesForName(PersonalName& name) {
    if (name.GetSourceCitations()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.NameOf(name))
        linker.Sources(name, OBJECT_NAME, owner, std::wstring());
}

void GedcomImporter::SetLinkSourcesForEvent(Event& detail) {
    if (detail.GetSourceCitations()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    // The SRCH text of the event goes along and fills the agency of cited sources that have none.
    if (const int owner = linker.EventOf(detail))
        linker.Sources(detail, OBJECT_EVENT, owner, detail.GetSRCH());
}

void GedcomImporter::SetLinkSourcesForFamily(FamilyRecord& record) {
    if (record.GetSourceCitations()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.PartnershipOf(record))
        linker.Sources(record, OBJECT_RELATIONSHIP, owner, std::wstring());
}

// Differs from SetLinkSourcesForEvent in one point: no SRCH text is passed, so the agency of the
// sources stays as it is.
void GedcomImporter::SetLinkSourcesForFamilyEvent(Event& detail) {
    if (detail.GetSourceCitations()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    if (const int owner = linker.EventOf(detail))
        linker.Sources(detail, OBJECT_EVENT, owner, std::wstring());
}

void GedcomImporter::SetLinkSourcesForMultimedia(MultimediaRecord& record) {
    if (record.GetSourceCitations()->empty())
        return;
    AttachmentLinker linker(*m_context.GetFamily(), *m_context.GetDocument(), LinkIndex());
    // Sources attached here may be copied for the media, and SourcesOf sees those copies only from
    // then on.
    for (const int owner : linker.MediaOf(record))
        linker.Sources(record, OBJECT_MEDIA, owner, std::wstring());
}

void GedcomImporter::SetLinkMultimediaDetails(MultimediaLink& link, int mediaID) {
    CMedia* medium = m_context.GetFamily()->m_Multimedia.GetByID(mediaID, true);
    if (!medium)
        return;
    // The dates must exist already, under the identifiers the link carries. A date that is not
    // found leaves the medium's field as it was, and the time goes with the first date only.
    if (CDate* first = m_context.GetFamily()->GetDateByID(link.GetId1Number())) {
        medium->m_nDateFromID = first->m_nID;
        ImportRunIndex::SetTimeText(*first, link.GetTime());
    }
    if (CDate* second = m_context.GetFamily()->GetDateByID(link.GetId2Number()))
        medium->m_nDateToID = second->m_nID;
    if (link.GetAddress())
        if (CAddress* address =
                m_context.GetFamily()->m_Addresses.GetByID(link.GetAddress()->GetIDNumber(), true))
            medium->m_nAddressID = address->m_nID;
    // Comes after the address on purpose of order: when both name a live address record, the
    // place's record is the one the medium keeps.
    if (link.GetPlace())
        if (CAddress* address =
                m_context.GetFamily()->m_Addresses.GetByID(link.GetPlace()->GetIDNumber(), true))
            medium->m_nAddressID = address->m_nID;
}

void GedcomImporter::SetLinksForMultimedias(int& counter, int total) {
    if (!m_context.GetFamily() || !m_context.GetDocument())
        return;
    // Uses the media and copies that exist when each record's turn comes, so it has to follow the
    // attaching of media to persons, names, events and families.
    for (const auto& [xref, record] : *m_context.GetDocument()->GetMultimediaRecords()) {
        if (!record)
            continue;
        m_context.StepProgress(counter, total);
        SetLinkNotesForMultimedia(*record);
        SetLinkSourcesForMultimedia(*record);
    }
}

void GedcomImporter::SetLinksForSources(int& counter, int total) {
    if (!m_context.GetFamily() || !m_context.GetDocument())
        return;
    // Likewise has to follow the steps that attach sources to their owners; a source copy made
    // later would have neither the media nor the notes of its record.
    for (const auto& [xref, record] : *m_context.GetDocument()->GetSourceRecords()) {
        if (!record)
            continue;
        m_context.StepProgress(counter, total);
        SetLinkMultimediaForSource(*record);
        SetLinkNotesForSource(*record);
    }
}

} // namespace GEDCOMParser
