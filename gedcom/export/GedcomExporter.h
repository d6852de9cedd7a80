#pragma once
// The export stage of a run: the run's family into the file of its export options.

#include <memory>
#include <string>
#include <vector>

class CAttribute;
class CEventF;
class CEventType;
class CMedia;
class CNote;
class CPerson;
class CRelationship;
class CSource;
class CSubmitter;
class CWitness;

namespace GEDCOMParser {

class Address;
class ChangeDate;
class ChildToFamilyLink;
class Event;
class ExportIndex;
class ExportMediaCopies;
class FamilyEvent;
class FamilyRecord;
class GedcomRunContext;
class GedcomValidator;
class IndividualAttribute;
class IndividualEvent;
class IndividualRecord;
class MultimediaRecord;
class NoteRecord;
class SourceRecord;
class Submission;
class SubmitterRecord;

// Makes the records of the file from the run's family, one at a time, and writes them. The
// mapping reads and writes the run's context (family, document, log, options, counters,
// progress window) and keeps its look-ups here.
class GedcomExporter {
public:
    // familyName: the family's name as the export dialog gave it, for the submission's family
    // file (not owned; may be null).
    explicit GedcomExporter(GedcomRunContext& context, const std::wstring* familyName = nullptr);
    ~GedcomExporter();
    GedcomExporter(const GedcomExporter&) = delete;
    GedcomExporter& operator=(const GedcomExporter&) = delete;

    GedcomRunContext& GetContext() const { return m_context; }

    // --- Export mapping ---------------------------------------------------------------------
    // The export of the family into the file of the export options, record by record: a first
    // pass over the family numbers the records and gathers what each record takes from others
    // (events, family links, attributes); then each record is made, checked by validator (may
    // be null), written and freed before the next one, so that the memory of an export does
    // not grow with the family. The file replaces its target only when complete; false otherwise, and the
    // target stays as it was. The run's document keeps the header and the submission, the run the counts of
    // the records written for the log. Progress steps go up to about total.
    bool ExportFamilyFile(GedcomValidator* validator, int total);
    // The next record number of the run (RIN): the first is 1000.
    int DrawRecordNumber();

    void ExportHeader();
    // The export's own submitter: the family's live submitter of the dialog's name (inFamily;
    // no record of its own is then made), else the next submitter identifier.
    int GetExportSubmitterID(bool& inFamily);
    // A new change date into out; true when it has a date. The stored change date of the record
    // (days since 30 Dec 1899 with its status) wins; a changed or new record without one gets now.
    bool MakeChangeDate(int state, double changeDate, int changeDateStatus, std::shared_ptr<ChangeDate>& out);
    // The _CHANDATE text by the same rule; empty without a date.
    std::wstring ChangeDateText(int state, double changeDate, int changeDateStatus) const;
    // The address with that identifier as a GEDCOM address; null when the family has no live one.
    std::shared_ptr<Address> MakeAddressStructure(int addressID);
    // xref(INDIVIDUAL, id), or empty for a missing, deleted or placeholder person.
    std::wstring GetIndividualXRef(int personID);

    // The live names of the person (or the one name of a witness record) into the record.
    void ExportPersonalNames(int personID, IndividualRecord& record);

    // The value tag of the attribute's value entry, else its display text.
    std::wstring GetAttributeGEDCOMValue(int attributeID);
    // valueEvent: an EVEN or a family's FACT, whose description is written as its TYPE and its
    // value (see FactDescription).
    void ApplyTypeOrCause(Event& detail, int attributeID, const std::wstring& value, const std::wstring& tag,
                          bool valueEvent = false);
    void ApplyAttributeValue(IndividualAttribute& attribute, int eventTypeID, int attributeID,
                             const std::wstring& value);
    void ApplyPedigreeToLink(ChildToFamilyLink& link, int attributeID, const std::wstring& value);
    // The look-ups of the running export; made for the family when none is there yet.
    ExportIndex& GetExportIndex();

    // --- Export records: each builder makes one record of the file -------------------------
    // The record numbers (RIN) are handed in: they follow the order of the numbering pass, not
    // the order in which the records are written.
    std::shared_ptr<IndividualRecord> MakePersonRecord(const CPerson& person, const std::wstring& rin);
    // Null for a witness whose name belongs to a person (that person's record stands for it)
    // or is gone.
    std::shared_ptr<IndividualRecord> MakeWitnessRecord(const CWitness& witness);
    // The record of a partnership, without children and events.
    std::shared_ptr<FamilyRecord> MakeFamilyRecord(const CRelationship& partnership, const std::wstring& rin);
    // The child of a child link, as an entry of the family record; the count follows.
    void AddFamilyChild(FamilyRecord& record, const CRelationship& link, const std::wstring& childXRef);
    std::shared_ptr<NoteRecord> MakeNoteRecord(const CNote& note, const std::wstring& rin);
    // The note that carries an attribute GEDCOM has no place for, numbered number.
    std::shared_ptr<NoteRecord> MakeAttributeNoteRecord(const CAttribute& attribute, int number,
                                                        const std::wstring& label);
    std::shared_ptr<SourceRecord> MakeSourceRecord(const CSource& source, const std::wstring& rin);
    std::shared_ptr<SubmitterRecord> MakeSubmitterRecord(const CSubmitter& submitter,
                                                         const std::wstring& rin);
    // The export's own submitter record, from the dialog's name and address.
    std::shared_ptr<SubmitterRecord> MakeDialogSubmitterRecord(const std::wstring& xref, int id);
    // The FILE of a medium: the address as it stands, the copy beside the exported file when the
    // export copies media, else the path relative to the exported file. Copies the file.
    std::wstring ExportMediaFile(const CMedia& medium);
    std::shared_ptr<MultimediaRecord> MakeMultimediaRecord(const CMedia& medium, const std::wstring& file,
                                                           const std::wstring& rin);
    std::shared_ptr<Submission> MakeSubmission(const std::wstring& rin);
    // The detail of a live event of a live type, with everything that hangs on the event itself;
    // for a re-import, the attributes written as the program's own lines are marked in the index.
    std::shared_ptr<Event> MakeEventDetail(const CEventF& event);
    // The type of a live event that goes into the file, null for any other event; a birth of a
    // person is marked in the index, whether or not its type goes into the file.
    const CEventType* ExportedEventType(const CEventF& event);
    // The attributes of the event that a re-import file carries as the program's own lines.
    std::vector<const CAttribute*> CustomEventAttributes(int eventID);
    // A live attribute of an event that a re-import file carries as the program's own lines.
    bool IsCustomEventAttribute(const CAttribute& attribute);
    // The structure under which an event's detail stands in its owner's record.
    std::shared_ptr<IndividualAttribute> MakeIndividualAttribute(const CEventType& type,
                                                                 std::shared_ptr<Event> detail);
    std::shared_ptr<IndividualEvent> MakeIndividualEvent(const CEventType& type,
                                                         std::shared_ptr<Event> detail);
    std::shared_ptr<FamilyEvent> MakeFamilyEvent(const CEventType& type, std::shared_ptr<Event> detail);
    // The birth that files for other programs give a person without one.
    std::shared_ptr<IndividualEvent> MakeMissingBirth(int personID);
    // The number of the next note made of an attribute.
    int NextAttributeNoteNumber();
    // What an attribute of the family becomes in the file, with its GEDCOM value (value) and the
    // tag of its type (tag).
    enum class AttributeUse { None, Pedigree, TypeOrValue, Cause, Note };
    AttributeUse UseOfAttribute(const CAttribute& attribute, std::wstring& value, std::wstring& tag);

private:
    GedcomRunContext& m_context;
    const std::wstring* m_pFamilyName = nullptr;
    // Look-ups of the running export mapping (event details by event, attributes by owner ...).
    std::shared_ptr<ExportIndex> m_pExportIndex;
    // The media files copied by this export: source path to the name given to its copy.
    std::shared_ptr<ExportMediaCopies> m_pMediaCopies;
    // Texts of the export, looked up with their first use.
    std::wstring m_strMainPersonType;
    std::wstring m_strWitnessRelation;
};

} // namespace GEDCOMParser
