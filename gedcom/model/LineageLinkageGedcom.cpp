/*
 * Holds the records of one document in a map per kind, keyed by xref, and keeps made-up xrefs from
 * colliding with those a file brings. Adding a record marks its xref as used in the shared
 * generator; if the xref was made up, it is also noted in m_generatedXRefs. When a given record
 * later claims such an xref, the earlier record moves to a fresh one before the new record is
 * stored. The generator and the note records can be released to save memory: the first is rebuilt
 * on demand, the second leave their identifiers behind.
 */
#include "gedcom/model/LineageLinkageGedcom.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/AttributeRecord.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IdGenerator.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/RepositoryRecord.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "platform/core/BackgroundRelease.h"

#include <algorithm>
#include <type_traits>

namespace GEDCOMParser {

namespace {

constexpr int kUtf8CodePage = 65001;

} // namespace

LineageLinkageGedcom::LineageLinkageGedcom()
    : m_pFamilyRecords(std::make_shared<RecordMap<FamilyRecord>>()),
      m_pIndividualRecords(std::make_shared<RecordMap<IndividualRecord>>()),
      m_pMultimediaRecords(std::make_shared<RecordMap<MultimediaRecord>>()),
      m_pNoteRecords(std::make_shared<RecordMap<NoteRecord>>()),
      m_pRepositoryRecords(std::make_shared<RecordMap<RepositoryRecord>>()),
      m_pSourceRecords(std::make_shared<RecordMap<SourceRecord>>()),
      m_pSubmitterRecords(std::make_shared<RecordMap<SubmitterRecord>>()),
      m_pAttributeRecords(std::make_shared<RecordMap<AttributeRecord>>()) {}

LineageLinkageGedcom::~LineageLinkageGedcom() = default;

void LineageLinkageGedcom::Accept(GEDCOMVisitor* visitor) {
    Accept(visitor, nullptr, nullptr, kUtf8CodePage);
}

void LineageLinkageGedcom::AcceptWithOutput(GEDCOMVisitor* visitor, IWaitWindow* progress, std::ostream* out,
                                            int codePage) {
    if (visitor)
        visitor->VisitDocument(this, progress, out, codePage);
}

std::shared_ptr<Header> LineageLinkageGedcom::SetHeader(std::shared_ptr<Header> header) {
    header = GivenOrNew(std::move(header), &GEDCOMFactory::CreateHeader);
    m_pHeader = header;
    return header;
}

std::shared_ptr<Submission> LineageLinkageGedcom::SetSubmission(std::shared_ptr<Submission> submission) {
    submission = GivenOrNew(std::move(submission), &GEDCOMFactory::CreateSubmission);
    m_pSubmission = submission;
    return submission;
}

// Makes the generator on first use. The reference it returns holds only until ReleaseIdGenerator
// is called.
IdGenerator& LineageLinkageGedcom::Generator() {
    if (!m_pIdGenerator) {
        m_pIdGenerator = std::make_shared<IdGenerator>();
        // A first generator starts empty, but one made after a release must learn the filed xrefs
        // again. Its counter restarts too: with "@1@" and "@2@" filed, it passes over both and
        // hands out "@3@".
        if (m_bIdGeneratorReleased) {
            auto use = [this](const auto& records) {
                for (const auto& entry : records)
                    m_pIdGenerator->AddUsedXRef(entry.first);
            };
            use(*m_pFamilyRecords);
            use(*m_pIndividualRecords);
            use(*m_pMultimediaRecords);
            use(*m_pNoteRecords);
            use(*m_pSourceRecords);
            use(*m_pSubmitterRecords);
            use(*m_pAttributeRecords);
        }
    }
    return *m_pIdGenerator;
}

void LineageLinkageGedcom::ReleaseIdGenerator() {
    if (!m_pIdGenerator)
        return;
    // The xrefs of a large file take a good part of a second to free; a small file's are freed at
    // once, since handing them to the other thread would cost more than freeing them.
    constexpr std::size_t kXRefsFreedBeside = 2000;
    // From 2000 xrefs on, the generator is handed to the background release.
    if (m_pIdGenerator->UsedCount() >= kXRefsFreedBeside)
        ReleaseInBackground(std::move(m_pIdGenerator));
    // Frees a small generator here and leaves the pointer null in either case, which is what
    // Generator() tests to make a new one.
    m_pIdGenerator.reset();
    m_bIdGeneratorReleased = true;
}

// Swaps the note records for pairs of xref and identifier. The keys stay in the map with a null
// record, so the xrefs still count as filed, and code that walks the map must expect null.
void LineageLinkageGedcom::ReleaseNoteRecords() {
    // One block for all of them: some 3 MB for 120,000 notes, where the records took 22 MB.
    std::vector<std::pair<CompactText, int>> released;
    released.reserve(m_releasedNoteIDs.size() + m_pNoteRecords->size());
    // The pairs are taken in the map's order. The merge below and the search in NoteRecordID rely
    // on that being the order of Compare.
    for (auto& [xref, record] : *m_pNoteRecords) {
        // An entry emptied by an earlier call has no number left to read; its pair is already in
        // m_releasedNoteIDs.
        if (!record)
            continue;
        released.emplace_back(xref, record->GetIDNumber());
        record.reset();
    }
    if (released.empty())
        return;
    // Records freed by an earlier call follow, so that a record filed again under an xref wins.
    const auto fresh = static_cast<std::ptrdiff_t>(released.size());
    released.insert(released.end(), m_releasedNoteIDs.begin(), m_releasedNoteIDs.end());
    // The merge is stable, so for equal xrefs the fresh pair comes first. If "@5@" was freed with
    // identifier 12, filed again with 40 and freed again, the list holds 40 before 12, and the
    // search finds 40.
    std::inplace_merge(released.begin(), released.begin() + fresh, released.end(),
                       [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
    m_releasedNoteIDs = std::move(released);
}

// The map decides whether the note exists at all: an xref without an entry there gives nothing,
// even if a pair for it was kept.
std::optional<int> LineageLinkageGedcom::NoteRecordID(const CompactText& xref) const {
    const auto found = m_pNoteRecords->find(xref);
    if (found == m_pNoteRecords->end())
        return std::nullopt;
    // A record still present wins over a kept pair, which may come from an older record of the
    // same xref.
    if (found->second)
        return found->second->GetIDNumber();
    const auto kept = std::lower_bound(
        m_releasedNoteIDs.begin(), m_releasedNoteIDs.end(), xref,
        [](const std::pair<CompactText, int>& entry, const CompactText& text) { return entry.first.Compare(text) < 0; });
    // The search gives the first pair not less than the xref, which may belong to a later one, so
    // equality is tested separately.
    if (kept == m_releasedNoteIDs.end() || kept->first.Compare(xref) != 0)
        return std::nullopt;
    return kept->second;
}

// Reserved xrefs do not count as content, but freed notes do, since their keys stay in the map.
bool LineageLinkageGedcom::IsEmpty() const {
    return !m_pHeader && !m_pSubmission && m_pFamilyRecords->empty() && m_pIndividualRecords->empty() &&
           m_pMultimediaRecords->empty() && m_pNoteRecords->empty() && m_pRepositoryRecords->empty() &&
           m_pSourceRecords->empty() && m_pSubmitterRecords->empty() && m_pAttributeRecords->empty();
}

// A reservation lives only in the generator. After ReleaseIdGenerator it is forgotten unless a
// record was filed under the xref, because the rebuild reads the maps alone.
void LineageLinkageGedcom::ReserveXRef(const std::wstring& xref) {
    Generator().Reserve(xref);
}

bool LineageLinkageGedcom::ReserveXRef(std::string_view xref) {
    return Generator().Reserve(xref);
}

void LineageLinkageGedcom::MakeRoomForXRefs(std::size_t count) {
    Generator().MakeRoom(count);
}

// Files a record and replaces one already filed under the same xref in this map. With no record
// given, the factory makes one with a fresh xref; a given record without an xref is assigned one.
// For example, if a new individual was given "@1@" and a file then brings a family "@1@", the
// individual moves to "@2@", if that is free, and the family keeps its own.
template <class T>
std::shared_ptr<T> LineageLinkageGedcom::AddRecord(RecordMap<T>& records, RecordKind kind,
                                                   std::shared_ptr<T> record, CreateRecord<T> create) {
    IdGenerator& generator = Generator();
    bool generated = false;
    if (!record) {
        record = (GetGEDCOMFactory().get()->*create)(generator.GenerateXRef());
        generated = true;
    }
    // The xref is read once: each read makes a wide copy.
    std::wstring xref = record->GetXRef();
    if (xref.empty()) {
        xref = generator.GenerateXRef();
        record->SetXRef(xref);
        generated = true;
    }
    // Has to run before the insertion below, which would otherwise overwrite a generated record of
    // the same kind. A freshly made xref matches no used one, so it needs no such step.
    if (!generated)
        MoveGeneratedAside(xref, record.get());
    // GenerateXRef only proposes an xref; it counts as used from here on.
    generator.AddUsedXRef(xref);
    // Copies the xref, so it must come before the move below empties it.
    if (generated)
        m_generatedXRefs.insert_or_assign(UpperCaseText(xref), GeneratedXRef{kind, xref});
    // The xref is not needed any more: the map takes it without a copy.
    records.insert_or_assign(std::move(xref), record);
    return record;
}

// Files a record only when its xref is new to the map, and otherwise returns null and leaves the
// first record in place. A missing record or an empty xref goes to AddRecord, since a made-up xref
// cannot be a duplicate.
template <class T>
std::shared_ptr<T> LineageLinkageGedcom::FileIfNew(RecordMap<T>& records, RecordKind kind,
                                                   std::shared_ptr<T> record, CreateRecord<T> create) {
    std::wstring xref = record ? record->GetXRef() : std::wstring();
    if (xref.empty())
        return AddRecord(records, kind, std::move(record), create);
    // One search both tests the xref and makes its place, which holds null until the record is
    // stored at the end.
    const auto [filed, added] = records.try_emplace(CompactText(xref));
    // Returning here comes before any other record is moved. The key of a freed note counts as
    // filed too.
    if (!added)
        return nullptr;
    // A record moved aside has a made-up xref, never this one, which no record of the kind had:
    // the place just made stays.
    MoveGeneratedAside(xref, record.get());
    Generator().AddUsedXRef(xref);
    filed->second = record;
    return record;
}

// The type picks the map, the kind and the factory method at compile time. Submitters are what
// remains of the six types instantiated below, so a further type needs both a branch and an
// instantiation.
template <class T> std::shared_ptr<T> LineageLinkageGedcom::AddRecordIfNew(std::shared_ptr<T> record) {
    if constexpr (std::is_same_v<T, FamilyRecord>)
        return FileIfNew(*m_pFamilyRecords, RecordKind::Family, std::move(record),
                         &GEDCOMFactory::CreateFamilyRecord);
    else if constexpr (std::is_same_v<T, IndividualRecord>)
        return FileIfNew(*m_pIndividualRecords, RecordKind::Individual, std::move(record),
                         &GEDCOMFactory::CreateIndividualRecord);
    else if constexpr (std::is_same_v<T, MultimediaRecord>)
        return FileIfNew(*m_pMultimediaRecords, RecordKind::Multimedia, std::move(record),
                         &GEDCOMFactory::CreateMultimediaRecord);
    else if constexpr (std::is_same_v<T, NoteRecord>)
        return FileIfNew(*m_pNoteRecords, RecordKind::Note, std::move(record), &GEDCOMFactory::CreateNoteRecord);
    else if constexpr (std::is_same_v<T, SourceRecord>)
        return FileIfNew(*m_pSourceRecords, RecordKind::Source, std::move(record),
                         &GEDCOMFactory::CreateSourceRecord);
    else
        return FileIfNew(*m_pSubmitterRecords, RecordKind::Submitter, std::move(record),
                         &GEDCOMFactory::CreateSubmitterRecord);
}

// The template's body is in this source file, so other files can link only against the types named
// here.
template std::shared_ptr<FamilyRecord> LineageLinkageGedcom::AddRecordIfNew(std::shared_ptr<FamilyRecord>);
template std::shared_ptr<IndividualRecord>
LineageLinkageGedcom::AddRecordIfNew(std::shared_ptr<IndividualRecord>);
template std::shared_ptr<MultimediaRecord>
LineageLinkageGedcom::AddRecordIfNew(std::shared_ptr<MultimediaRecord>);
template std::shared_ptr<NoteRecord> LineageLinkageGedcom::AddRecordIfNew(std::shared_ptr<NoteRecord>);
template std::shared_ptr<SourceRecord> LineageLinkageGedcom::AddRecordIfNew(std::shared_ptr<SourceRecord>);
template std::shared_ptr<SubmitterRecord>
LineageLinkageGedcom::AddRecordIfNew(std::shared_ptr<SubmitterRecord>);

// Finds out whether the xref was made up for an earlier record, of whatever kind, and passes on to
// the map of that kind. The incoming record may be of another kind than the one that moves.
void LineageLinkageGedcom::MoveGeneratedAside(const std::wstring& xref, const GEDCOMElement* incoming) {
    // Spares the capitals copy for each record while nothing has been generated.
    if (m_generatedXRefs.empty())
        return;
    auto found = m_generatedXRefs.find(UpperCaseText(xref));
    if (found == m_generatedXRefs.end())
        return;
    // Must be a copy: the overload called below erases this map entry and still reads the kind and
    // xref afterwards.
    const GeneratedXRef generated = found->second;
    switch (generated.kind) {
    case RecordKind::Family:
        MoveGeneratedAside(*m_pFamilyRecords, generated, incoming);
        break;
    case RecordKind::Individual:
        MoveGeneratedAside(*m_pIndividualRecords, generated, incoming);
        break;
    case RecordKind::Multimedia:
        MoveGeneratedAside(*m_pMultimediaRecords, generated, incoming);
        break;
    case RecordKind::Note:
        MoveGeneratedAside(*m_pNoteRecords, generated, incoming);
        break;
    case RecordKind::Source:
        MoveGeneratedAside(*m_pSourceRecords, generated, incoming);
        break;
    case RecordKind::Submitter:
        MoveGeneratedAside(*m_pSubmitterRecords, generated, incoming);
        break;
    }
}

template <class T>
void LineageLinkageGedcom::MoveGeneratedAside(RecordMap<T>& records, const GeneratedXRef& generated,
                                              const GEDCOMElement* incoming) {
    auto filed = records.find(generated.xref);
    // The entry may be out of date, so the record has to be there and still carry the xref. The
    // null test also covers the empty place that FileIfNew makes before it calls.
    const bool stillFiled =
        filed != records.end() && filed->second && filed->second->GetXRef() == generated.xref;
    if (stillFiled && static_cast<const GEDCOMElement*>(filed->second.get()) == incoming)
        return; // the same record filed again
    // The xref stops counting as generated in both remaining cases, so a later record that claims
    // it moves nothing.
    m_generatedXRefs.erase(UpperCaseText(generated.xref));
    if (!stillFiled)
        return; // replaced or renamed since
    // This pointer keeps the record alive once the map entry is erased.
    std::shared_ptr<T> record = filed->second;
    records.erase(filed);
    // The vacated xref still counts as used, so the fresh one differs from it.
    const std::wstring fresh = Generator().GenerateXRef();
    // The record and its key must change together, as the test above compares them. Copies of the
    // old xref held elsewhere are not touched.
    record->SetXRef(fresh);
    records.emplace(fresh, record);
    Generator().AddUsedXRef(fresh);
    // The fresh xref is generated as well, so the record can be moved again if a later one claims
    // it.
    m_generatedXRefs.insert_or_assign(UpperCaseText(fresh), GeneratedXRef{generated.kind, fresh});
}

// Like the similar methods below, replaces a record filed under the same xref, where
// AddRecordIfNew would keep the first.
std::shared_ptr<FamilyRecord> LineageLinkageGedcom::AddFamilyRecord(std::shared_ptr<FamilyRecord> record) {
    return AddRecord(*m_pFamilyRecords, RecordKind::Family, std::move(record),
                     &GEDCOMFactory::CreateFamilyRecord);
}

std::shared_ptr<IndividualRecord>
LineageLinkageGedcom::AddIndividualRecord(std::shared_ptr<IndividualRecord> record) {
    return AddRecord(*m_pIndividualRecords, RecordKind::Individual, std::move(record),
                     &GEDCOMFactory::CreateIndividualRecord);
}

std::shared_ptr<MultimediaRecord>
LineageLinkageGedcom::AddMultimediaRecord(std::shared_ptr<MultimediaRecord> record) {
    return AddRecord(*m_pMultimediaRecords, RecordKind::Multimedia, std::move(record),
                     &GEDCOMFactory::CreateMultimediaRecord);
}

// Filing a note under the xref of a freed one fills the emptied place, and NoteRecordID then reads
// the new record.
std::shared_ptr<NoteRecord> LineageLinkageGedcom::AddNoteRecord(std::shared_ptr<NoteRecord> record) {
    return AddRecord(*m_pNoteRecords, RecordKind::Note, std::move(record), &GEDCOMFactory::CreateNoteRecord);
}

std::shared_ptr<SourceRecord> LineageLinkageGedcom::AddSourceRecord(std::shared_ptr<SourceRecord> record) {
    return AddRecord(*m_pSourceRecords, RecordKind::Source, std::move(record),
                     &GEDCOMFactory::CreateSourceRecord);
}

std::shared_ptr<SubmitterRecord>
LineageLinkageGedcom::AddSubmitterRecord(std::shared_ptr<SubmitterRecord> record) {
    return AddRecord(*m_pSubmitterRecords, RecordKind::Submitter, std::move(record),
                     &GEDCOMFactory::CreateSubmitterRecord);
}

// Files without AddRecord and its note of generated xrefs, so an attribute record is not moved to
// another xref later.
std::shared_ptr<AttributeRecord>
LineageLinkageGedcom::AddAttributeRecord(std::shared_ptr<AttributeRecord> record) {
    IdGenerator& generator = Generator();
    if (!record)
        record = GetGEDCOMFactory()->CreateAttributeRecord(generator.GenerateXRef());
    // The xref of an attribute record is its number, never empty.
    const std::wstring xref = record->GetXRef();
    // A later record with the same number replaces the earlier one.
    m_pAttributeRecords->insert_or_assign(xref, record);
    generator.AddUsedXRef(xref);
    return record;
}

} // namespace GEDCOMParser
