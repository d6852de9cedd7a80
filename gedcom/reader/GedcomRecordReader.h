#pragma once
// Builds the GEDCOM object model of an import from the tag-line tree, record by record.

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/LineageLinkageGedcom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace GEDCOMParser {

class Address;
class Association;
class ChangelogManager;
class CustomAttribute;
class Event;
class EventDetailManager;
class FamilyRecord;
class GEDCOMLineStore;
class GedcomLog;
class GedcomFileReader;
class GedcomRunContext;
class IndividualAttribute;
class IndividualRecord;
class MultimediaLink;
class MultimediaRecord;
class NoteStructure;
class Place;
class SourceCitation;
struct ReaderChunk;

// Reads the records of a run's tag-line tree into the run's document through the run's factory
// and reports every line it does not use to the run's log, so that each line of the file is
// either stored or named in the log; it counts both. Values are stored as they stand; pointers
// are not checked. A "@@" in a value is already one "@" (the line reader undoes it), and only a
// value written in the shape of a cross-reference identifier points to a record.
class GedcomRecordReader {
public:
    explicit GedcomRecordReader(GedcomFileReader& fileReader);
    // A reader of one stretch of the file read apart: it files nothing and logs into the
    // stretch's log, and leaves what it read for the walk to file (see ReaderChunk).
    GedcomRecordReader(GedcomFileReader& fileReader, ReaderChunk& chunk);
    GedcomRecordReader(const GedcomRecordReader&) = delete;
    GedcomRecordReader& operator=(const GedcomRecordReader&) = delete;

    // The walk over the records of the file's lines in file order; each record's tree is built
    // from the lines and read before the next, and the lines are freed at the end. A large file
    // may be read in stretches on several threads (GedcomFileReader::ReadingSplit); the records are
    // filed and the log written in file order all the same.
    void ReadRecords(GEDCOMLineStore& lines);

    // The lines of the records walked, the lines stored and the lines reported as not used.
    long long GetLinesRead() const { return m_nLinesRead; }
    long long GetLinesStored() const { return m_nLinesStored; }
    long long GetLinesNotUsed() const { return m_nLinesNotUsed; }

    // The readers that many records share. Each is given the line and the element to fill.
    void ReadEventDetail(const GEDCOMLineNode& node, Event& event, IndividualAttribute* attribute);
    void ReadNoteStructure(const GEDCOMLineNode& node, NoteStructure& note);
    void ReadSourceCitation(const GEDCOMLineNode& node, SourceCitation& citation);
    // A PAGE, QUAY or DATA line below a citation into the citation; false for any other line.
    bool ReadCitationDetail(const GEDCOMLineNode& line, SourceCitation& citation);
    void ReadMultimediaLink(const GEDCOMLineNode& node, MultimediaLink& link);
    void ReadChangeDate(const GEDCOMLineNode& node, ChangelogManager& owner);
    // Each direct child of the line is reported as unrecognised.
    void LogChildrenUnrecognized(const GEDCOMLineNode& node);

private:
    // --- Accounting -------------------------------------------------------------------------
    // The line itself is stored; its children are the caller's.
    void Stored(const GEDCOMLineNode& node);
    // The line is stored and its children are reported as unrecognised.
    void StoredWithoutChildren(const GEDCOMLineNode& node);
    // The line and every line below it are not used.
    void ReportUnrecognized(const GEDCOMLineNode& node);
    void ReportUnfilled(const GEDCOMLineNode& node);
    // A line that the rules drop: when it holds nothing (no value, no children) it counts as
    // read, else it is reported as unrecognised.
    void Dropped(const GEDCOMLineNode& node);
    // Lets the wait window repaint between the lines of a record.
    void Pump() const;
    // A DATE line whose value the import keeps only in part (its text kept as the date's) is
    // named in the log.
    void WarnOfDateReadInPart(const GEDCOMLineNode& node);
    // A name's TYPE that the family keeps only as a name of another kind is named in the log.
    void WarnOfNameTypeKeptAsOther(const GEDCOMLineNode& line, const IndividualRecord& individual);

    // --- Records ----------------------------------------------------------------------------
    // A new record under the line's xref, filed as the document's add operation files it; empty
    // (and the record reported) when a record of that kind was read under the xref before.
    template <class T>
    std::shared_ptr<T> OpenRecord(const GEDCOMLineNode& record,
                                  std::shared_ptr<T> (GEDCOMFactory::*create)(const std::wstring&)) {
        // The records of a stretch read apart have xrefs of their own (ReadRecords).
        if (m_pChunk) {
            std::shared_ptr<T> made = (m_pFactory.get()->*create)(record.Line().GetXRef());
            FileLater(&FileRecord<T>, made);
            Stored(record);
            return made;
        }
        std::shared_ptr<T> made =
            m_pDocument->AddRecordIfNew((m_pFactory.get()->*create)(record.Line().GetXRef()));
        if (IsDuplicate(!made, record))
            return nullptr;
        Stored(record);
        return made;
    }
    // The filing of a record of a stretch read apart, which the walk does in file order.
    using FileFunction = void (*)(LineageLinkageGedcom& document, const std::shared_ptr<void>& record);
    void FileLater(FileFunction file, std::shared_ptr<void> made);
    template <class T> static void FileRecord(LineageLinkageGedcom& document, const std::shared_ptr<void>& record) {
        document.AddRecordIfNew(std::static_pointer_cast<T>(record));
    }
    static void FileSubmission(LineageLinkageGedcom& document, const std::shared_ptr<void>& record);
    static void FileAttributeRecord(LineageLinkageGedcom& document, const std::shared_ptr<void>& record);
    // A header changes how the records after it are read: none is read apart (ReadRecords).
    bool ReadInOrder();
    void ReadRecord(const GEDCOMLineNode& record);
    void ReadHeader(const GEDCOMLineNode& record);
    void ReadHeaderSource(const GEDCOMLineNode& node);
    void ReadSubmission(const GEDCOMLineNode& record);
    void ReadSubmitterRecord(const GEDCOMLineNode& record);
    void ReadAttributeRecord(const GEDCOMLineNode& record);
    void ReadIndividualRecord(const GEDCOMLineNode& record);
    void ReadPersonalName(const GEDCOMLineNode& node, IndividualRecord& individual);
    void ReadChildToFamilyLink(const GEDCOMLineNode& node, IndividualRecord& individual);
    // An event or attribute line: its event detail made, given to the owner and read.
    void ReadEventLine(const GEDCOMLineNode& node, EventDetailManager& owner, IndividualAttribute* attribute);
    void ReadWitnessMark(const GEDCOMLineNode& node, IndividualRecord& individual);
    void ReadFamilyRecord(const GEDCOMLineNode& record);
    void ReadChildEntry(const GEDCOMLineNode& node, FamilyRecord& family);
    void ReadFamilyCustomAttribute(const GEDCOMLineNode& node, FamilyRecord& family);
    void ReadNoteRecord(const GEDCOMLineNode& record);
    void ReadSourceRecord(const GEDCOMLineNode& record);
    void ReadMultimediaRecord(const GEDCOMLineNode& record);
    void ReadMultimediaRecordLine(const GEDCOMLineNode& node, MultimediaRecord& record, MultimediaLink& link,
                                  std::shared_ptr<Address>& address);
    // FILE of a file reference in the 5.5.1 layout: FORM (with TYPE or MEDI below it) and TITL.
    void ReadMultimediaFile(const GEDCOMLineNode& node, MultimediaLink& link);
    // FORM with the media type (TYPE or MEDI) below it.
    void ReadMultimediaForm(const GEDCOMLineNode& node, MultimediaLink& link);
    // DATE of a file reference with the program's identifiers below it.
    void ReadMultimediaDate(const GEDCOMLineNode& node, MultimediaLink& link);

    // --- Event details ----------------------------------------------------------------------
    // An ADDR line with its lines below into the address; counted tells that something was
    // stored.
    void ReadAddressLines(const GEDCOMLineNode& node, Address& address, bool& counted);
    // A PLAC line into a new place; null (and the line dropped) when it holds nothing.
    std::shared_ptr<Place> ReadPlace(const GEDCOMLineNode& node);
    void ReadEventDate(const GEDCOMLineNode& node, Event& event);
    void ReadEventWitness(const GEDCOMLineNode& node, Event& event);
    void ReadCustomAttributeLines(const GEDCOMLineNode& node, CustomAttribute& attribute, Event* typeOwner);
    void ReadValueAttribute(const GEDCOMLineNode& node, Event& event, bool embedded);
    void ReadTypeIdAttribute(const GEDCOMLineNode& node, Event& event, std::string_view tag);
    // An ASSO line, or none when it holds nothing to keep. Under an individual it is kept when its
    // value, a RELA, a _WGFM or one of the program's identifier lines holds something; under an
    // event it must also name a witness or godparent (RELA) or an individual (TYPE INDI).
    std::shared_ptr<Association> ReadAssociation(const GEDCOMLineNode& node, bool underEvent);
    // The relation texts of witnesses and godparents, localised or built in, in any mix of
    // capitals.
    bool IsWitnessRelation(const std::wstring& relation) const;
    bool IsGodparentRelation(const std::wstring& relation) const;

    // --- Structures -------------------------------------------------------------------------
    // A CONC line joins its value to text with nothing between, a CONT line with a line break;
    // false for any other line.
    bool ReadContinuation(const GEDCOMLineNode& line, std::wstring& text);
    // The same for a text kept as UTF-8 until it goes into the object model.
    bool ReadContinuation(const GEDCOMLineNode& line, std::string& text);
    template <class Text> bool AppendContinuation(const GEDCOMLineNode& line, Text& text);
    // Reads the CONC and CONT lines below a line into text; other children are reported as
    // unrecognised.
    void ReadContinuedText(const GEDCOMLineNode& node, std::wstring& text);
    // A new xref for a record the reader makes from an inline structure: "@" + word + number +
    // "@", skipping every number whose xref the file or the document already uses.
    std::wstring NewXRef(const std::wstring& word, int& counter);
    // A record made from an inline structure (made with an empty xref) is filed under a new xref,
    // which the structure that points to it (reference) takes too: a NoteStructure, a
    // SourceCitation, a MultimediaLink, or for a witness the Event whose witness at index it is.
    // The xrefs are numbered in file order, so a stretch read apart leaves this to the walk.
    enum class InlineKind : std::uint8_t { Note, Source, Multimedia, Witness };
    void AddInlineRecord(InlineKind kind, std::shared_ptr<void> record, void* reference, std::size_t index = 0);
    void FileInlineRecord(InlineKind kind, const std::shared_ptr<void>& record, void* reference, std::size_t index);

    // --- Reading apart ----------------------------------------------------------------------
    // Reads the file's records from the line store's first split on in stretches on several
    // threads and files them in order; false, with nothing filed or logged, when the file has to
    // be read record by record.
    bool ReadApart(GEDCOMLineStore& lines, int progressStart, int total);
    // The reading of one stretch, on a thread of its own.
    void ReadChunk(ReaderChunk& chunk);
    // Files what the stretch read, logs its log and counts its lines.
    void FileChunk(ReaderChunk& chunk);
    // The file is GEDCOM 5.5 by its header's GEDC VERS, as far as the header was read.
    bool IsGedcom55() const;
    // Whether a record of that kind was read under the xref before; then the record is reported.
    bool IsDuplicate(bool filed, const GEDCOMLineNode& record);

    GedcomFileReader& m_fileReader;
    GedcomRunContext& m_context;
    std::shared_ptr<LineageLinkageGedcom> m_pDocument;
    std::shared_ptr<GEDCOMFactory> m_pFactory;
    std::shared_ptr<GedcomLog> m_pLog;
    // The witness and godparent relation texts of associations under events, in capitals.
    std::wstring m_strWitnessRelation;
    std::wstring m_strWitnessRelationBuiltIn;
    std::wstring m_strGodparentRelation;
    std::wstring m_strGodparentRelationBuiltIn;
    long long m_nLinesRead = 0;
    long long m_nLinesStored = 0;
    long long m_nLinesNotUsed = 0;
    // The stretch this reader reads apart; null for the reader of the walk.
    ReaderChunk* m_pChunk = nullptr;
};

} // namespace GEDCOMParser
