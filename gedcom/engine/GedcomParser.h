#pragma once
// The engine of one GEDCOM import or export run.

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/format/GedcomDate.h"
#include "gedcom/format/GedcomExportOptions.h"
#include "gedcom/format/GedcomImportOptions.h"
#include "gedcom/format/IGedcomLineLog.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CAttribute;
class CCity;
class CDate;
class CEventF;
class CEventType;
class CFamily;
class CMedia;
class CNote;
class CPerson;
class CPersonNames;
class CRelationship;
class CSource;
class CSubmitter;
class CWitness;
class IWaitWindow;

namespace GEDCOMParser {

class CompactText;
class Event;
class FamilyRecord;
class GEDCOMElement;
class GEDCOMFactory;
class GEDCOMLineStore;
struct SLogRecordCounts;
class GedcomLog;
class GedcomRecordReader;
class IndividualRecord;
class LineageLinkageGedcom;
class MultimediaLink;
class MultimediaRecord;
class NoteRecord;
class SourceRecord;
class SubmitterRecord;

// The document, log, factory, options, header constants, record-type words, counters and
// progress window of one run, with the reading, mapping and writing passes of the run as its
// methods. The family document creates one for each import or export command and deletes it
// afterwards; every run starts with ResetRun. The vocabulary and date conversions are methods
// without state.
class GedcomParser {
public:
    // The program's values in the GEDCOM header of an export.
    struct HeaderConstants {
        std::wstring sourceSystem;    // SOUR
        std::wstring productName;     // SOUR NAME
        std::wstring receivingSystem; // DEST
        std::wstring version;         // SOUR VERS
        std::wstring gedcomVersion;   // GEDC VERS
        std::wstring gedcomForm;      // GEDC FORM
        std::wstring corporation;     // SOUR CORP
        std::wstring language;        // LANG
    };
    // The words from which the export makes cross-reference identifiers (MakeXRef).
    struct XRefPrefixes {
        std::wstring individual;
        std::wstring submitter;
        std::wstring submission;
        std::wstring note;
        std::wstring multimedia;
        std::wstring source;
        std::wstring family;
        std::wstring witness;
        std::wstring attribute;
    };

    // Import form.
    GedcomParser();
    // Export form: the family to export and two texts of the document that the export dialog
    // reads and writes back (not owned).
    GedcomParser(CFamily* family, std::wstring* familyName, std::wstring* exportFolder);
    virtual ~GedcomParser();
    GedcomParser(const GedcomParser&) = delete;
    GedcomParser& operator=(const GedcomParser&) = delete;

    // --- Run set-up ------------------------------------------------------------------------

    // Counters, document, factory, constants, options, progress window and line count as at
    // the start of a run.
    void ResetRun();
    void SetHeaderConstants();
    void SetXRefPrefixes();
    void ResetImportOptions();
    void ResetExportOptions();
    void SetImportOptions(const GedcomImportOptions& options);
    void SetExportOptions(const GedcomExportOptions& options);
    const GedcomImportOptions& GetImportPathParts() const { return m_importOptions; }
    const GedcomImportOptions& GetImportOptions() const { return m_importOptions; }
    const GedcomExportOptions& GetExportOptions() const { return m_exportOptions; }
    const HeaderConstants& GetHeaderConstants() const { return m_headerConstants; }
    const XRefPrefixes& GetXRefPrefixes() const { return m_xrefPrefixes; }

    // A new, empty document replaces the run's document.
    void CreateGedcomDocument();
    // Makes a new global factory and keeps it.
    void AttachFactory();
    std::shared_ptr<LineageLinkageGedcom> GetDocument() const { return m_pDocument; }
    std::shared_ptr<GEDCOMFactory> GetFactory() const { return m_pFactory; }
    std::shared_ptr<GedcomLog> GetLog() const { return m_pLog; }
    // Where the line reader reports the lines it changes or drops; the run log registers here
    // when a run creates it. Not owned; may be null.
    void SetLineLog(IGedcomLineLog* log) { m_pLineLog = log; }

    CFamily* GetFamily() const { return m_pFamily; }
    void SetFamily(CFamily* family) { m_pFamily = family; }

    // "@" + word + number + "@": the individual numbered 1000 is @INDIVIDUAL1000@.
    static std::wstring MakeXRef(const std::wstring& word, int number);

    // One step of a pass: advances counter, moves the progress bar to it, writes the detail
    // line when total is not 0 (about 500 times a pass), and lets the window repaint. Returns the counter
    // without a progress window, else what the message pump returns.
    int StepProgress(int& counter, int total);
    IWaitWindow* GetProgressWindow() const { return m_pProgress; }
    // The texts of the window are looked up with the first window a run shows.
    void SetProgressWindow(IWaitWindow* window);
    // The prefix and the two-number format of the progress detail line.
    void SetProgressTexts(const std::wstring& prefix, const std::wstring& format);

    // --- Reading the file ------------------------------------------------------------------

    // Reads the file into the tag-line tree with the import's code page and stores the line
    // total. A file that cannot be opened leaves the records and the line total as they were.
    void ReadGEDCOMFile(const std::wstring& path, GEDCOMRecordList& records);
    int GetLineCount() const { return m_nLineCount; }
    // How the reading of a file's records may share the work among threads: stretches of the file
    // at least spacing bytes long are read apart and filed in file order, so that the document and
    // the log come out as from one thread. A file of fewer than minimumBytes is read in one piece,
    // as is any file when threads is 1; threads 0 takes the machine's cores, at most eight.
    struct ReadingSplit {
        std::uint64_t minimumBytes = 4u << 20;
        std::uint64_t spacing = 1u << 20;
        unsigned threads = 0;
    };
    void SetReadingSplit(const ReadingSplit& split) { m_readingSplit = split; }
    // How many stretches the last reading read apart; 0 when it read the records one by one.
    std::size_t GetStretchesReadApart() const { return m_nStretchesReadApart; }

    // --- Reading into the object model -----------------------------------------------------

    // The import of the run's file (the import options' full path): the file's lines, the
    // records into the document one at a time, the associations as notes. A code page the program does not
    // know (no CHAR or an unknown one) gives way, for the whole file, to UTF-8 when the file is
    // valid UTF-8 and to Windows-1252 otherwise, with a warning in the log. False when the
    // file cannot be read; the document then stays empty and the caller must not report the
    // import as completed.
    bool ImportGEDCOM();
    // The same for callers that hold a record list: the list is left empty.
    bool ImportGEDCOM(GEDCOMRecordList& records);
    // The record walk: every record of the lines into the document; the lines are freed.
    void GEDCOMRecordsToLineageLinkageGedcom(GEDCOMLineStore& lines);
    // A note for every association of every individual, attached to the individual.
    void TagASSOToNotes();
    // Fills the link's FORM from the path's extension and its media type from the FORM where
    // they are still empty.
    static void CompleteMultimediaFormat(MultimediaLink& link, const std::wstring& path);
    // The header's PLAC FORM of the file read.
    const std::wstring& GetPlaceForm() const { return m_strPlaceForm; }
    // The lines of the last file read: all of them, those stored in the document and those
    // reported to the log as not used (dropped by the line reader included).
    long long GetLinesRead() const { return m_nLinesRead; }
    long long GetLinesStored() const { return m_nLinesStored; }
    long long GetLinesNotUsed() const { return m_nLinesNotUsed; }

    // --- Run log ---------------------------------------------------------------------------

    // A new log in the mode (1 detailed) replaces the run's log and receives the line reader's
    // reports.
    void CreateLog(int mode);
    // The record counts of the document (of the file an export wrote record by record) into the
    // log's statistics.
    void GEDCOMStatisticToLog();
    // One multimedia record into the counts of its kind of medium.
    static void CountMultimedia(SLogRecordCounts& counts, const MultimediaRecord& record);
    // The filled fields of the document's header into the log's header lines.
    void GEDCOMHeaderToLog();
    void AddHeaderLine(const std::wstring& name, const std::wstring& value);

    // --- Vocabulary ------------------------------------------------------------------------

    // 1 "M", 2 "F", anything else "U".
    static std::wstring GenderToSexTag(int gender);
    // 1 "birth", 2 "maiden", 3 "married", 4 "immigrant", 5 "aka", anything else empty.
    static std::wstring NameTypeToText(unsigned nameType);
    // Code to tag; empty for a code outside the table.
    static std::wstring FamilyEventTypeToTag(unsigned code);
    static std::wstring IndividualEventTypeToTag(unsigned code);
    static std::wstring AttributeTypeToTag(unsigned code);
    // The same tags as views of the fixed tables, for look-ups that keep no copy.
    static std::wstring_view FamilyEventTag(unsigned code);
    static std::wstring_view IndividualEventTag(unsigned code);
    // EVEN and FACT: event tags whose value says something of the event.
    static bool IsValueEventTag(std::wstring_view tag) { return tag == L"EVEN" || tag == L"FACT"; }
    static std::wstring_view AttributeTag(unsigned code);
    // Tag to code (exact, case-sensitive); 0 for a tag outside the table.
    static int FamilyEventTagToType(const std::wstring& tag);
    static int IndividualEventTagToType(const std::wstring& tag);
    static int AttributeTagToType(const std::wstring& tag);
    // The same for a tag as the line reader keeps it (UTF-8).
    static int FamilyEventTagToType(std::string_view tag);
    static int IndividualEventTagToType(std::string_view tag);
    static int AttributeTagToType(std::string_view tag);

    // --- Dates -----------------------------------------------------------------------------

    // The DATE value of one date: relation and qualifier words and the date, or INT with the
    // phrase, or the phrase alone.
    static std::wstring DateToGEDCOMText(const GedcomDate& date);
    // The DATE value of a range or period: BET ... AND ..., FROM ... TO ...
    static std::wstring DateRangeToGEDCOMText(const GedcomDate& first, const GedcomDate& second);
    // The TIME value: empty when the date has no time ("" or "00:00").
    static std::wstring GetDateTimeText(const GedcomDate& date);
    // The same for the family model's dates.
    static std::wstring DateToGEDCOMText(const CDate& date);
    static std::wstring DateRangeToGEDCOMText(const CDate& first, const CDate& second);
    static std::wstring GetDateTimeText(const CDate& date);

    // --- Import run ------------------------------------------------------------------------
    // The import command: the import dialog, then the import worker with its choices. The
    // family imported into, or null (cancelled, no family, or the run failed).
    CFamily* OnImportGEDCOM();
    // The import worker: into a new temporary family named familyName (newFamily not 0) or
    // into the open family. When the run fails, the open family is left as it was, a new one
    // is given back to the document, and the user is told why and shown the log of what was read.
    CFamily* OnImportGEDCOM(const std::wstring& familyName, int newFamily);
    // The import of a given file (command line, dropped file) into a new family with the short
    // statistics; the family, or null.
    CFamily* ImportGEDCOMFromFile(const std::wstring& folder, const std::wstring& path);
    // The message of a failed import with what failed; the failure's words for the user.
    static void ShowImportFailure(const std::exception_ptr& failure);
    static std::wstring FailureText(const std::exception_ptr& failure);
    // The mapping of the run's document into the run's family: identifiers, records, links.
    void GEDCOMToTribora();

    // --- Import mapping: identifier pass and records ---------------------------------------
    // The identifier pass: every element that becomes a family-model record gets in its
    // identifier text the identifier that record is to have, drawn from the next free
    // identifiers of the family; references between the file's own records (_IDNAME,
    // _SUBMITTERID) follow the new numbers. The run's witness counter ends after the last
    // witness identifier. Nothing happens without a family.
    void GetGEDCOMImportData();
    // The identifiers that a re-import file carries can be kept as they stand: each lies in the
    // range of family identifiers, is the only one of its kind in the file and names no record
    // of the family.
    bool AreFileIdentifiersUsable();
    // The static pass: the records of every element, with the fields that come from the
    // element itself. When no identifier pass ran on the run's document, identifiers a file
    // carries are kept when AreFileIdentifiersUsable holds (the missing ones are handed out
    // above the highest one used), else the identifier pass runs first.
    void AddStaticObjects();
    // Identifiers of a detail's address and place, and of its TYPE and CAUS attributes.
    // (The elaborated names declare the GEDCOM classes in this namespace.)
    void PrepareEventPlaceIds(class Event& detail, int& addressCounter);
    void PrepareEventAttributeIds(class Event& detail, int& attributeCounter);
    void PrepareMultimediaPlaceIds(MultimediaLink& link, int& addressCounter);
    // No family links, events, attributes, citations, notes or media.
    static bool HasNamesOnly(const IndividualRecord& record);
    // A record with the program's witness mark that holds nothing else (HasNamesOnly, and no
    // association, name, sex, reference or submitter either): it stands for no witness and no
    // person. Any other record without lines is a person, one without a name.
    static bool IsEmptyIndividualRecord(const IndividualRecord& record);
    // The record stands for a witness and becomes one, not a person: it carries the program's
    // witness mark (_WITNESS TRUE, also set for the witnesses of WITN structures) and is not
    // empty. A record with names only is a person.
    static bool IsWitnessIndividualRecord(const IndividualRecord& record);

    // Persons and names.
    void AddStaticPersons(int& counter, int total);
    void AddStaticPerson(IndividualRecord& record);
    // A new name record, added to the family's names; the caller makes sure that no live name
    // record has the identifier.
    CPersonNames* AddStaticName(const class PersonalName& name, int owner, int nameId);
    CPersonNames* AddStaticEmptyName(int owner, int nameId);
    // birth 1, maiden 2, married 3, immigrant 4, aka 5 (exact), empty 0, anything else 6.
    static int GetNameTypeOfText(const std::wstring& text);
    // M 1, F 2, anything else 3.
    static int GetGenderOfSex(const std::wstring& sex);
    // The number between the first two characters and the last: @I12@ gives 12; 0 without one.
    static int GetNumberOfXRef(const std::wstring& xref);

    // Events, dates, places and addresses.
    void AddStaticIndividualEvents(int& counter, int total);
    void AddStaticEvent(class Event& detail, int id);
    void AddStaticEventDates(class Event& detail, const std::wstring& text);
    void AddStaticEventPlace(class Event& detail);
    // The ages at the event (AGE, and AGE under HUSB and WIFE) as notes of the event.
    void AddStaticEventAges(class Event& detail);
    void AddStaticAddress(class Address* address);
    // The city of that name in that country, made when the family has none; null for an empty
    // name.
    CCity* AddStaticCity(const std::wstring& name, int countryId);

    // Attributes.
    CAttribute* AddStaticAttribute(const std::wstring& value, const std::wstring& idText,
                                   const std::wstring& typeText, const std::wstring& valueIdText,
                                   const std::wstring& changeDateText, const std::wstring& tag,
                                   const std::wstring& eventTag);
    void AddStaticEventAttributes(class Event& detail);
    void SetAttributeEventOwner(const class Event& detail, CAttribute* attribute);
    void AddStaticIndividualAttributes(IndividualRecord& record);
    // The attribute of a custom attribute structure; null when it has neither value nor text
    // or its identifier names an attribute of the family already.
    CAttribute* AddStaticCustomAttribute(const class CustomAttribute& attribute, int ownerKind, int owner);

    // Families.
    void AddStaticFamilies(int& counter, int total);
    void AddStaticFamily(class FamilyRecord& record);

    // Witnesses.
    void AddStaticWitnessPerson(IndividualRecord& record);
    // The name record of a witness made for the record (made without owner when missing).
    int GetWitnessNameId(IndividualRecord& record);
    // Date text and place text of the witness from the record's events of the type code.
    void SetWitnessBirthDateAndPlace(CWitness& witness, const IndividualRecord& record, int eventTypeCode,
                                     std::wstring placeText);
    void AddStaticEventWitnesses(class Event& detail);
    void AddStaticFamilyEventWitnesses(const class FamilyRecord& record, class Event& detail);
    // The first event type named in the text; 0 for none or an empty text.
    int GetEventTypeIdByText(const std::wstring& text);

    // Notes, sources, submitters, multimedia.
    void AddStaticNotes(int& counter, int total);
    void AddStaticNote(const class NoteRecord& record);
    void AddStaticSources(int& counter, int total);
    void AddStaticSource(const class SourceRecord& record);
    void AddStaticSubmitters(int& counter, int total);
    void AddStaticMultimedias(int& counter, int total);
    void AddStaticMultimediaDetails(class MultimediaRecord& record);
    void AddStaticMultimediaPlace(MultimediaLink& link);
    void AddStaticMultimediaDates(MultimediaLink& link, const std::wstring& text);

    // --- Import mapping: links --------------------------------------------------------------
    // The link pass: persons, families, then the links inside multimedia and source records.
    void SetLinkObjects();
    // Names in the log every ring of persons who are their own ancestors (a person who is the
    // own child, two persons who are each other's child).
    void LogAncestorRings();
    void SetLinkIndividuals(int& counter, int total);
    // Owner, details and type of the event made from detail, for the person personID.
    void SetLinkEventForIndividual(class Event& detail, int personID, std::wstring_view tag, int subkind);
    // Dates, time, place and submitter of the event eventID from its detail.
    void SetLinkEventDetails(Event& detail, int eventID);
    // The event type of a tag for an owner kind (1 person, 2 relationship) and sub-kind (1
    // attribute, 2 event), with the fallback types 65, 23 and 34.
    int GetEventTypeIdByTag(std::wstring_view tag, int ownerKind, int subkind);
    // Makes the person personID the owner of the name record named by nameID.
    void SetLinkNameOwner(int nameID, int personID);
    // Attributes from the detail's _ATTR structures that do not exist yet.
    void AddEventCustomAttributes(Event& detail);

    void SetLinkFamilies(int& counter, int total);
    void SetLinkPartners(class FamilyRecord& record);
    // The partners of a partnership in the family's order: a man before a woman, else as given.
    static void PairPartners(CRelationship& partnership, CPerson* first, CPerson* second);
    void SetLinkChildren(FamilyRecord& record);
    // Logs, by xref, the families whose partnership the family's integrity pass will remove:
    // an unknown partner, no child and nothing of its own.
    void LogFamiliesNotKept();

    // Owners of media, notes and sources. A record that several owners point to stays with
    // each of them: every further owner gets a copy of its own.
    void SetLinkMultimediaForIndividual(IndividualRecord& record);
    void SetLinkMultimediaForName(class PersonalName& name);
    void SetLinkMultimediaForEvent(Event& detail);
    void SetLinkMultimediaForFamily(FamilyRecord& record);
    void SetLinkMultimediaForFamilyEvent(Event& detail);
    void SetLinkMultimediaForSource(class SourceRecord& record);
    void SetLinkNotesForIndividual(IndividualRecord& record);
    void SetLinkNotesForName(PersonalName& name);
    void SetLinkNotesForEvent(Event& detail);
    void SetLinkNotesForFamily(FamilyRecord& record);
    void SetLinkNotesForFamilyEvent(Event& detail);
    void SetLinkNotesForSource(SourceRecord& record);
    void SetLinkNotesForMultimedia(class MultimediaRecord& record);
    void SetLinkSourcesForIndividual(IndividualRecord& record);
    void SetLinkSourcesForName(PersonalName& name);
    void SetLinkSourcesForEvent(Event& detail);
    void SetLinkSourcesForFamily(FamilyRecord& record);
    void SetLinkSourcesForFamilyEvent(Event& detail);
    void SetLinkSourcesForMultimedia(MultimediaRecord& record);
    // Dates, time and address of the medium mediaID from a file reference.
    void SetLinkMultimediaDetails(MultimediaLink& link, int mediaID);
    void SetLinksForMultimedias(int& counter, int total);
    void SetLinksForSources(int& counter, int total);

    // Witnesses.
    void SetLinkWitnessPerson(IndividualRecord& record);
    void SetLinkWitnessesFromAssociations(IndividualRecord& record);
    void SetLinkWitnessesForEvent(Event& detail);
    void SetLinkEventWitness(const std::wstring& xref, const std::wstring& eventID,
                             const std::wstring& submitterID, const std::wstring& relation, int witnessID,
                             bool godparent);
    void SetLinkWitnessesForAttribute(Event& detail);

    // --- Export run and export mapping -------------------------------------------------------
    // The export run behind the document's export command: options dialog, family checks,
    // mapping, format checks, the file, the log and its dialog. A file that cannot be written
    // is reported as a failure, never as a completed export.
    void OnExportGEDCOM();
    // The export of the family into the file of the export options, record by record: a first
    // pass over the family numbers the records and gathers what each record takes from others
    // (events, family links, attributes); then each record is made, checked by validator (may
    // be null), written and freed before the next one, so that the memory of an export does
    // not grow with the family. The file replaces its target only when complete; false otherwise, and the
    // target stays as it was. The run's document keeps the header and the submission, the run the counts of
    // the records written for the log. Progress steps go up to about total.
    bool ExportFamilyFile(class GedcomValidator* validator, int total);
    int DrawRecordNumber() { return ++m_nRecordNumberCounter; }

    void ExportHeader();
    // The export's own submitter: the family's live submitter of the dialog's name (inFamily;
    // no record of its own is then made), else the next submitter identifier.
    int GetExportSubmitterID(bool& inFamily);
    // A new change date into out; true when it has a date. The stored change date of the record
    // (days since 30 Dec 1899 with its status) wins; a changed or new record without one gets now.
    bool MakeChangeDate(int state, double changeDate, int changeDateStatus,
                        std::shared_ptr<class ChangeDate>& out);
    // The _CHANDATE text by the same rule; empty without a date.
    std::wstring ChangeDateText(int state, double changeDate, int changeDateStatus) const;
    // The address with that identifier as a GEDCOM address; null when the family has no live one.
    std::shared_ptr<class Address> MakeAddressStructure(int addressID);
    // xref(INDIVIDUAL, id), or empty for a missing, deleted or placeholder person.
    std::wstring GetIndividualXRef(int personID);

    // The live names of the person (or the one name of a witness record) into the record.
    void ExportPersonalNames(int personID, IndividualRecord& record);

    // The value tag of the attribute's value entry, else its display text.
    std::wstring GetAttributeGEDCOMValue(int attributeID);
    // valueEvent: an EVEN or a family's FACT, whose description is written as its TYPE and its
    // value (see FactDescription).
    void ApplyTypeOrCause(class Event& detail, int attributeID, const std::wstring& value,
                          const std::wstring& tag, bool valueEvent = false);
    void ApplyAttributeValue(class IndividualAttribute& attribute, int eventTypeID, int attributeID,
                             const std::wstring& value);
    void ApplyPedigreeToLink(class ChildToFamilyLink& link, int attributeID, const std::wstring& value);
    // The look-ups of the running export; made for the family when none is there yet.
    class ExportIndex& GetExportIndex();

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
    std::shared_ptr<class Submission> MakeSubmission(const std::wstring& rin);
    // The detail of a live event of a live type, with everything that hangs on the event itself;
    // for a re-import, the attributes written as the program's own lines are marked in the index.
    std::shared_ptr<class Event> MakeEventDetail(const CEventF& event);
    // The type of a live event that goes into the file, null for any other event; a birth of a
    // person is marked in the index, whether or not its type goes into the file.
    const CEventType* ExportedEventType(const CEventF& event);
    // The attributes of the event that a re-import file carries as the program's own lines.
    std::vector<const CAttribute*> CustomEventAttributes(int eventID);
    // A live attribute of an event that a re-import file carries as the program's own lines.
    bool IsCustomEventAttribute(const CAttribute& attribute);
    // The structure under which an event's detail stands in its owner's record.
    std::shared_ptr<class IndividualAttribute> MakeIndividualAttribute(const CEventType& type,
                                                                       std::shared_ptr<class Event> detail);
    std::shared_ptr<class IndividualEvent> MakeIndividualEvent(const CEventType& type,
                                                               std::shared_ptr<class Event> detail);
    std::shared_ptr<class FamilyEvent> MakeFamilyEvent(const CEventType& type,
                                                       std::shared_ptr<class Event> detail);
    // The birth that files for other programs give a person without one.
    std::shared_ptr<class IndividualEvent> MakeMissingBirth(int personID);
    // The number of the next note made of an attribute.
    int NextAttributeNoteNumber() { return m_nNoteCounter++; }
    // What an attribute of the family becomes in the file, with its GEDCOM value (value) and the
    // tag of its type (tag).
    enum class AttributeUse { None, Pedigree, TypeOrValue, Cause, Note };
    AttributeUse UseOfAttribute(const CAttribute& attribute, std::wstring& value, std::wstring& tag);

protected:
    // Export only: texts of the document, not owned; null for an import.
    std::wstring* m_pFamilyName = nullptr;
    std::wstring* m_pExportFolder = nullptr;
    // The family exported or imported into; not owned.
    CFamily* m_pFamily = nullptr;
    std::shared_ptr<LineageLinkageGedcom> m_pDocument;
    std::shared_ptr<GEDCOMFactory> m_pFactory;
    std::shared_ptr<GedcomLog> m_pLog;
    IGedcomLineLog* m_pLineLog = nullptr;
    // Pre-incremented for every number the export draws: the first is 1000.
    int m_nRecordNumberCounter = 999;
    // Identifiers of the witnesses the import makes.
    int m_nWitnessCounter = 1000;
    GedcomExportOptions m_exportOptions;
    GedcomImportOptions m_importOptions;
    HeaderConstants m_headerConstants;
    XRefPrefixes m_xrefPrefixes;
    // Numbers of the multimedia, note and source records the reader makes from structures
    // written inline (post-incremented).
    int m_nMultimediaCounter = 1000;
    int m_nNoteRecordCounter = 1000;
    int m_nSourceCounter = 1000;
    // The identifier the next new note of the family would take, as the reset found it.
    int m_nNoteCounter = 1000;
    // The wait window of the run; not owned; null outside a run.
    IWaitWindow* m_pProgress = nullptr;
    int m_nLineCount = 0;
    // The header's PLAC FORM.
    std::wstring m_strPlaceForm;
    // Texts of the wait window.
    std::wstring m_strWaitImportStart; // 937
    std::wstring m_strWaitLines;       // 942
    std::wstring m_strWaitCountFormat; // 943
    std::wstring m_strWaitObjects;     // 952
    std::wstring m_strProgressPrefix;
    std::wstring m_strProgressFormat;
    // The count line is written again at this position, or when the count goes back (a new pass).
    int m_nNextProgressText = 0;
    int m_nLastProgressText = 0;

    // The document whose identifiers were handed out; expired or another one: none were.
    std::weak_ptr<LineageLinkageGedcom> m_pIdentifiedDocument;
    // The identifier pass keeps the identifiers elements carry and numbers only the others.
    bool m_bKeepFileIdentifiers = false;
    // Look-ups over the run's document and family, made once per static pass.
    std::shared_ptr<class GedcomImportIndex> m_pImportIndex;
    // The look-ups, made when there are none.
    GedcomImportIndex& ImportIndex();
    // While set, the identifier walk only shows the identifiers elements carry to this check.
    class ImportRecordsIdCheck* m_pIdCheck = nullptr;
    // The walk of the identifier pass over the document with the counters of the kinds.
    void HandOutIdentifiers(class ImportRecordsCounters& counters);
    // Whether an element of the kind (EImportIdKind) keeps its identifier text current: the
    // check notes it and keeps it, a run that keeps the file's identifiers keeps a given one.
    bool KeepsImportId(int kind, const CompactText& current);
    // The identifier text an element of the kind gets from counter.
    CompactText NextImportId(int& counter, int kind, const CompactText& current);
    // The same given to an element of the model in place: a new one is set as a number.
    void HandOutImportId(GEDCOMElement& element, int& counter, int kind);
    // Range, texts and message of the wait window for a pass over total objects; the total
    // that StepProgress is to show (0 without a wait window).
    int StartImportProgress(int total);
    // The address of a place in the place form: found by its place text or made, and named by
    // the place's identifier. An address structure given beside it takes the parts of the place
    // that it lacks, when the parts it has agree with the place's; the log names the place's
    // line, and says whether the event keeps the place so or not at all.
    void AddStaticPlace(class Place& place, const std::wstring& form, class Address* address);
    // The event of a detail with its place, dates and TYPE and CAUS attributes, unless the
    // detail's identifier names a live event.
    void AddStaticEventRecords(class Event& detail);
    // The look-ups of the link pass; made by the pass when it starts.
    std::shared_ptr<class ImportRunIndex> m_pLinkIndex;
    ImportRunIndex& LinkIndex();
    // The identifier of the person made from a record; 0 for a witness or an empty record.
    int PersonIDOfRecord(const IndividualRecord& record) const;
    // Look-ups of the running export mapping (event details by event, attributes by owner ...).
    std::shared_ptr<class ExportIndex> m_pExportIndex;
    // The media files copied by this export: source path to the name given to its copy.
    std::shared_ptr<class ExportMediaCopies> m_pMediaCopies;
    // The records the last export wrote, by kind; null when the run wrote none record by record.
    std::shared_ptr<SLogRecordCounts> m_pWrittenCounts;
    // The kinds of media of the document's multimedia records that an import freed, counted
    // before they went; null when it freed none. The records keep their slots in the list, so
    // the count of the records stays as it was.
    std::shared_ptr<SLogRecordCounts> m_pFreedMediaKinds;
    // Texts of the export, looked up with their first use.
    std::wstring m_strMainPersonType;
    std::wstring m_strWitnessRelation;

private:
    friend class GedcomRecordReader;

    void LoadWaitTexts();
    bool m_bWaitTextsLoaded = false;
    void AssociationsToNotes(IndividualRecord& individual, int& counter);

    long long m_nLinesRead = 0;
    long long m_nLinesStored = 0;
    long long m_nLinesNotUsed = 0;
    ReadingSplit m_readingSplit;
    std::size_t m_nStretchesReadApart = 0;
};

} // namespace GEDCOMParser
