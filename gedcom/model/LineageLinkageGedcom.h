#pragma once
// The GEDCOM document: the header, the submission and the records of one file, filed by xref in
// one map per record kind.

#include "gedcom/model/GEDCOMElement.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GEDCOMParser {

class AttributeRecord;
class FamilyRecord;
class GEDCOMFactory;
class Header;
class IdGenerator;
class IndividualRecord;
class MultimediaRecord;
class NoteRecord;
class RepositoryRecord;
class SourceRecord;
class Submission;
class SubmitterRecord;

class LineageLinkageGedcom : public GEDCOMElement {
public:
    LineageLinkageGedcom();
    ~LineageLinkageGedcom() override;

    // Visits the document with no window, no stream and UTF-8 (65001).
    void Accept(GEDCOMVisitor* visitor) override;
    // And with the writer's window, stream and code page.
    using GEDCOMElement::Accept;

    // The given header or submission, or a new one from the factory, replaces the held one.
    std::shared_ptr<Header> SetHeader(std::shared_ptr<Header> header = nullptr);
    std::shared_ptr<Submission> SetSubmission(std::shared_ptr<Submission> submission = nullptr);
    std::shared_ptr<Header> GetHeader() const { return m_pHeader; }
    // Neither a header nor any record: what was read held no GEDCOM data.
    bool IsEmpty() const;
    std::shared_ptr<Submission> GetSubmission() const { return m_pSubmission; }

    // File the given record, or a new one from the factory, under its xref; a record without
    // xref gets one from the generator. A record filed before under the same xref is replaced,
    // except one whose xref the generator made up: that one moves to a fresh xref, so that the
    // file's own xrefs always win and nothing is lost. Returns the filed record.
    std::shared_ptr<FamilyRecord> AddFamilyRecord(std::shared_ptr<FamilyRecord> record = nullptr);
    std::shared_ptr<IndividualRecord> AddIndividualRecord(std::shared_ptr<IndividualRecord> record = nullptr);
    std::shared_ptr<MultimediaRecord> AddMultimediaRecord(std::shared_ptr<MultimediaRecord> record = nullptr);
    std::shared_ptr<NoteRecord> AddNoteRecord(std::shared_ptr<NoteRecord> record = nullptr);
    std::shared_ptr<SourceRecord> AddSourceRecord(std::shared_ptr<SourceRecord> record = nullptr);
    std::shared_ptr<SubmitterRecord> AddSubmitterRecord(std::shared_ptr<SubmitterRecord> record = nullptr);
    // The same for a record of one of those kinds, unless a record of its kind is filed under
    // its xref already: then nothing is filed and the result is empty. One look-up of the xref
    // serves both.
    template <class T> std::shared_ptr<T> AddRecordIfNew(std::shared_ptr<T> record);
    // Attribute records are filed under the decimal text of their number.
    std::shared_ptr<AttributeRecord> AddAttributeRecord(std::shared_ptr<AttributeRecord> record = nullptr);

    RecordMapPtr<FamilyRecord> GetFamilyRecords() const { return m_pFamilyRecords; }
    RecordMapPtr<IndividualRecord> GetIndividualRecords() const { return m_pIndividualRecords; }
    RecordMapPtr<MultimediaRecord> GetMultimediaRecords() const { return m_pMultimediaRecords; }
    RecordMapPtr<NoteRecord> GetNoteRecords() const { return m_pNoteRecords; }
    RecordMapPtr<RepositoryRecord> GetRepositoryRecords() const { return m_pRepositoryRecords; }
    RecordMapPtr<SourceRecord> GetSourceRecords() const { return m_pSourceRecords; }
    RecordMapPtr<SubmitterRecord> GetSubmitterRecords() const { return m_pSubmitterRecords; }
    RecordMapPtr<AttributeRecord> GetAttributeRecords() const { return m_pAttributeRecords; }

    // Frees the note records once the family's notes are made of them: an import's inline notes
    // are records of their own, and the link pass still names them by xref. Each keeps its place
    // in the list (null), which the log counts, and its identifier for NoteRecordID.
    void ReleaseNoteRecords();
    // The identifier of the note record filed under xref, also of one freed by ReleaseNoteRecords;
    // none when no record is filed there.
    std::optional<int> NoteRecordID(const CompactText& xref) const;

    // Empty until the first record was added, and after ReleaseIdGenerator.
    std::shared_ptr<IdGenerator> GetIdGenerator() const { return m_pIdGenerator; }
    // Frees the xrefs the generator keeps once a file is read: for a large file they take as
    // much memory as thousands of records. A record added without xref afterwards gets one that
    // no record filed then has (the generator is made again from the filed records).
    void ReleaseIdGenerator();
    // No record added without an xref gets this one (a record of the file that comes later has it).
    void ReserveXRef(const std::wstring& xref);
    // The same for an xref in UTF-8; false when it may have been reserved or used before (an
    // xref equal to it without regard to case, or, very rarely, one sharing its hash).
    bool ReserveXRef(std::string_view xref);
    // Room for count more used xrefs (the records of a file about to be read).
    void MakeRoomForXRefs(std::size_t count);

protected:
    void AcceptWithOutput(GEDCOMVisitor* visitor, IWaitWindow* progress, std::ostream* out, int codePage) override;

private:
    enum class RecordKind { Family, Individual, Multimedia, Note, Source, Submitter };
    struct GeneratedXRef {
        RecordKind kind;
        std::wstring xref;
    };

    template <class T> using CreateRecord = std::shared_ptr<T> (GEDCOMFactory::*)(const std::wstring& xref);

    IdGenerator& Generator();
    template <class T>
    std::shared_ptr<T> AddRecord(RecordMap<T>& records, RecordKind kind, std::shared_ptr<T> record,
                                 CreateRecord<T> create);
    template <class T>
    std::shared_ptr<T> FileIfNew(RecordMap<T>& records, RecordKind kind, std::shared_ptr<T> record,
                                 CreateRecord<T> create);
    // Moves a record whose made-up xref equals xref (without regard to case) to a fresh one.
    void MoveGeneratedAside(const std::wstring& xref, const GEDCOMElement* incoming);
    template <class T>
    void MoveGeneratedAside(RecordMap<T>& records, const GeneratedXRef& generated,
                            const GEDCOMElement* incoming);

    std::shared_ptr<Header> m_pHeader;
    std::shared_ptr<Submission> m_pSubmission;
    RecordMapPtr<FamilyRecord> m_pFamilyRecords;
    RecordMapPtr<IndividualRecord> m_pIndividualRecords;
    RecordMapPtr<MultimediaRecord> m_pMultimediaRecords;
    RecordMapPtr<NoteRecord> m_pNoteRecords;
    RecordMapPtr<RepositoryRecord> m_pRepositoryRecords;
    RecordMapPtr<SourceRecord> m_pSourceRecords;
    RecordMapPtr<SubmitterRecord> m_pSubmitterRecords;
    RecordMapPtr<AttributeRecord> m_pAttributeRecords;
    // The xrefs and identifiers of the note records ReleaseNoteRecords freed, in the list's order.
    std::vector<std::pair<CompactText, int>> m_releasedNoteIDs;
    std::shared_ptr<IdGenerator> m_pIdGenerator;
    // The generator was released: a new one starts from the filed records' xrefs.
    bool m_bIdGeneratorReleased = false;
    // The xrefs the generator made for records, in capitals, with where the record was filed.
    std::unordered_map<std::wstring, GeneratedXRef> m_generatedXRefs;
};

} // namespace GEDCOMParser
