#pragma once
// The import stage of a run: the run's GEDCOM document into the run's family.

#include <memory>
#include <string>
#include <string_view>

class CAttribute;
class CCity;
class CPerson;
class CPersonNames;
class CRelationship;
class CWitness;

namespace GEDCOMParser {

class Address;
class CompactText;
class CustomAttribute;
class Event;
class FamilyRecord;
class GEDCOMElement;
class GedcomImportIndex;
class GedcomRunContext;
class ImportRecordsCounters;
class ImportRecordsIdCheck;
class ImportRunIndex;
class IndividualRecord;
class LineageLinkageGedcom;
class MultimediaLink;
class MultimediaRecord;
class NoteRecord;
class PersonalName;
class Place;
class SourceRecord;

// Maps the document of the run into the family of the run, in three passes: identifiers,
// records, links. The passes read and write the run's context (document, family, log, options,
// counters, progress window) and keep their look-ups here.
class GedcomImporter {
public:
    explicit GedcomImporter(GedcomRunContext& context);
    ~GedcomImporter();
    GedcomImporter(const GedcomImporter&) = delete;
    GedcomImporter& operator=(const GedcomImporter&) = delete;

    GedcomRunContext& GetContext() const { return m_context; }

    // The mapping of the run's document into the run's family: identifiers, records, links.
    void GEDCOMToTribora();

    // --- Identifier pass and records --------------------------------------------------------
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
    void PrepareEventPlaceIds(Event& detail, int& addressCounter);
    void PrepareEventAttributeIds(Event& detail, int& attributeCounter);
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
    CPersonNames* AddStaticName(const PersonalName& name, int owner, int nameId);
    CPersonNames* AddStaticEmptyName(int owner, int nameId);
    // birth 1, maiden 2, married 3, immigrant 4, aka 5 (exact), empty 0, anything else 6.
    static int GetNameTypeOfText(const std::wstring& text);
    // M 1, F 2, anything else 3.
    static int GetGenderOfSex(const std::wstring& sex);
    // The number between the first two characters and the last: @I12@ gives 12; 0 without one.
    static int GetNumberOfXRef(const std::wstring& xref);

    // Events, dates, places and addresses.
    void AddStaticIndividualEvents(int& counter, int total);
    void AddStaticEvent(Event& detail, int id);
    void AddStaticEventDates(Event& detail, const std::wstring& text);
    void AddStaticEventPlace(Event& detail);
    // The ages at the event (AGE, and AGE under HUSB and WIFE) as notes of the event.
    void AddStaticEventAges(Event& detail);
    void AddStaticAddress(Address* address);
    // The city of that name in that country, made when the family has none; null for an empty
    // name.
    CCity* AddStaticCity(const std::wstring& name, int countryId);

    // Attributes.
    CAttribute* AddStaticAttribute(const std::wstring& value, const std::wstring& idText,
                                   const std::wstring& typeText, const std::wstring& valueIdText,
                                   const std::wstring& changeDateText, const std::wstring& tag,
                                   const std::wstring& eventTag);
    void AddStaticEventAttributes(Event& detail);
    void SetAttributeEventOwner(const Event& detail, CAttribute* attribute);
    void AddStaticIndividualAttributes(IndividualRecord& record);
    // The attribute of a custom attribute structure; null when it has neither value nor text
    // or its identifier names an attribute of the family already.
    CAttribute* AddStaticCustomAttribute(const CustomAttribute& attribute, int ownerKind, int owner);

    // Families.
    void AddStaticFamilies(int& counter, int total);
    void AddStaticFamily(FamilyRecord& record);

    // Witnesses.
    void AddStaticWitnessPerson(IndividualRecord& record);
    // The name record of a witness made for the record (made without owner when missing).
    int GetWitnessNameId(IndividualRecord& record);
    // Date text and place text of the witness from the record's events of the type code.
    void SetWitnessBirthDateAndPlace(CWitness& witness, const IndividualRecord& record, int eventTypeCode,
                                     std::wstring placeText);
    void AddStaticEventWitnesses(Event& detail);
    void AddStaticFamilyEventWitnesses(const FamilyRecord& record, Event& detail);
    // The first event type named in the text; 0 for none or an empty text.
    int GetEventTypeIdByText(const std::wstring& text);

    // Notes, sources, submitters, multimedia.
    void AddStaticNotes(int& counter, int total);
    void AddStaticNote(const NoteRecord& record);
    void AddStaticSources(int& counter, int total);
    void AddStaticSource(const SourceRecord& record);
    void AddStaticSubmitters(int& counter, int total);
    void AddStaticMultimedias(int& counter, int total);
    void AddStaticMultimediaDetails(MultimediaRecord& record);
    void AddStaticMultimediaPlace(MultimediaLink& link);
    void AddStaticMultimediaDates(MultimediaLink& link, const std::wstring& text);

    // --- Links ------------------------------------------------------------------------------
    // The link pass: persons, families, then the links inside multimedia and source records.
    void SetLinkObjects();
    // Names in the log every ring of persons who are their own ancestors (a person who is the
    // own child, two persons who are each other's child).
    void LogAncestorRings();
    void SetLinkIndividuals(int& counter, int total);
    // Owner, details and type of the event made from detail, for the person personID.
    void SetLinkEventForIndividual(Event& detail, int personID, std::wstring_view tag, int subkind);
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
    void SetLinkPartners(FamilyRecord& record);
    // The partners of a partnership in the family's order: a man before a woman, else as given.
    static void PairPartners(CRelationship& partnership, CPerson* first, CPerson* second);
    void SetLinkChildren(FamilyRecord& record);
    // Logs, by xref, the families whose partnership the family's integrity pass will remove:
    // an unknown partner, no child and nothing of its own.
    void LogFamiliesNotKept();

    // Owners of media, notes and sources. A record that several owners point to stays with
    // each of them: every further owner gets a copy of its own.
    void SetLinkMultimediaForIndividual(IndividualRecord& record);
    void SetLinkMultimediaForName(PersonalName& name);
    void SetLinkMultimediaForEvent(Event& detail);
    void SetLinkMultimediaForFamily(FamilyRecord& record);
    void SetLinkMultimediaForFamilyEvent(Event& detail);
    void SetLinkMultimediaForSource(SourceRecord& record);
    void SetLinkNotesForIndividual(IndividualRecord& record);
    void SetLinkNotesForName(PersonalName& name);
    void SetLinkNotesForEvent(Event& detail);
    void SetLinkNotesForFamily(FamilyRecord& record);
    void SetLinkNotesForFamilyEvent(Event& detail);
    void SetLinkNotesForSource(SourceRecord& record);
    void SetLinkNotesForMultimedia(MultimediaRecord& record);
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

private:
    GedcomRunContext& m_context;
    // The document whose identifiers were handed out; expired or another one: none were.
    std::weak_ptr<LineageLinkageGedcom> m_pIdentifiedDocument;
    // The identifier pass keeps the identifiers elements carry and numbers only the others.
    bool m_bKeepFileIdentifiers = false;
    // Look-ups over the run's document and family, made once per static pass.
    std::shared_ptr<GedcomImportIndex> m_pImportIndex;
    // The look-ups, made when there are none.
    GedcomImportIndex& ImportIndex();
    // While set, the identifier walk only shows the identifiers elements carry to this check.
    ImportRecordsIdCheck* m_pIdCheck = nullptr;
    // The walk of the identifier pass over the document with the counters of the kinds.
    void HandOutIdentifiers(ImportRecordsCounters& counters);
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
    void AddStaticPlace(Place& place, const std::wstring& form, Address* address);
    // The event of a detail with its place, dates and TYPE and CAUS attributes, unless the
    // detail's identifier names a live event.
    void AddStaticEventRecords(Event& detail);
    // The look-ups of the link pass; made by the pass when it starts.
    std::shared_ptr<ImportRunIndex> m_pLinkIndex;
    ImportRunIndex& LinkIndex();
    // The identifier of the person made from a record; 0 for a witness or an empty record.
    int PersonIDOfRecord(const IndividualRecord& record) const;
};

} // namespace GEDCOMParser
