/*
 * Declares the double dispatch over the model: an element's Accept picks the singular visit for
 * its own type, and the visitor's override decides what to do there. Singular visits are pure
 * virtual, so a concrete visitor must answer for each element type, while the plural visits come
 * with a default that walks the container. The visitor decides whether and when to descend,
 * typically by handing an element's lists to the plural visits from within a singular one.
 * Pointers passed in are borrowed; ownership stays with the model.
 */
#pragma once
// The visitor over the GEDCOM object model: one visit per element type, per list and per record
// map. The writer implements it to turn the model into GEDCOM lines.

#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SourceRepositoryCitation.h"

namespace GEDCOMParser {

// Declarations are enough here because the visits take only pointers. SourceRecord and
// SourceRepositoryCitation are included in full instead, since their nested classes cannot be
// named without the definition of the enclosing class.
class Address;
class Association;
class ChangeDate;
class ChildToFamilyLink;
class Data;
class Event;
class FamilyEvent;
class FamilyRecord;
class Header;
class IndividualAttribute;
class IndividualEvent;
class IndividualRecord;
class LdsIndividualOrdinance;
class LdsSpouseSealing;
class LineageLinkageGedcom;
class MultimediaLink;
class MultimediaRecord;
class NoteRecord;
class NoteStructure;
class PersonalName;
class Place;
class RepositoryRecord;
class SourceCitation;
class SpouseToFamilyLink;
class Submission;
class SubmitterRecord;
class UserReference;

// Adding a pure visit for a new element type stops every concrete visitor from compiling until it
// implements the visit, which shows where handling is needed. Singular and plural visits have
// separate names instead of being overloads, so overriding one does not hide the other.
class GEDCOMVisitor {
public:
    virtual ~GEDCOMVisitor() = default;

    // One visit per element type, called by the element's Accept.
    virtual void VisitAddress(Address* element) = 0;
    virtual void VisitAssociation(Association* element) = 0;
    virtual void VisitChangeDate(ChangeDate* element) = 0;
    virtual void VisitChildToFamilyLink(ChildToFamilyLink* element) = 0;
    virtual void VisitData(Data* element) = 0;
    virtual void VisitEvent(Event* element) = 0;
    virtual void VisitFamilyEvent(FamilyEvent* element) = 0;
    virtual void VisitFamilyRecord(FamilyRecord* element) = 0;
    // Header::Accept calls this only when it was given a visitor; the header passed is the element
    // itself.
    virtual void VisitHeader(Header* element) = 0;
    virtual void VisitIndividualAttribute(IndividualAttribute* element) = 0;
    virtual void VisitIndividualEvent(IndividualEvent* element) = 0;
    virtual void VisitIndividualRecord(IndividualRecord* element) = 0;
    virtual void VisitLdsIndividualOrdinance(LdsIndividualOrdinance* element) = 0;
    virtual void VisitLdsSpouseSealing(LdsSpouseSealing* element) = 0;
    // The whole document; progress and out may be null.
    virtual void VisitDocument(LineageLinkageGedcom* document, IWaitWindow* progress, std::ostream* out,
                               int codePage) = 0;
    virtual void VisitMultimediaLink(MultimediaLink* element) = 0;
    virtual void VisitMultimediaRecord(MultimediaRecord* element) = 0;
    virtual void VisitNoteRecord(NoteRecord* element) = 0;
    virtual void VisitNoteStructure(NoteStructure* element) = 0;
    virtual void VisitPersonalName(PersonalName* element) = 0;
    virtual void VisitPlace(Place* element) = 0;
    virtual void VisitRepositoryRecord(RepositoryRecord* element) = 0;
    virtual void VisitSourceCitation(SourceCitation* element) = 0;
    virtual void VisitSourceRecord(SourceRecord* element) = 0;
    // The data block nested in a source record, a different type from the Data of VisitData; the
    // same holds for the nested Event and VisitEvent.
    virtual void VisitSourceRecordData(SourceRecord::Data* element) = 0;
    virtual void VisitSourceRecordDataEvent(SourceRecord::Data::Event* element) = 0;
    virtual void VisitSourceRepositoryCitation(SourceRepositoryCitation* element) = 0;
    virtual void VisitSourceCallNumber(SourceRepositoryCitation::SourceCallNumber* element) = 0;
    virtual void VisitSpouseToFamilyLink(SpouseToFamilyLink* element) = 0;
    virtual void VisitSubmission(Submission* element) = 0;
    virtual void VisitSubmitterRecord(SubmitterRecord* element) = 0;
    virtual void VisitUserReference(UserReference* element) = 0;

    // The map and list visits let every record or element Accept the visitor, maps in key order
    // and lists in list order; a visitor overrides them where it needs more.
    virtual void VisitFamilyRecords(RecordMap<FamilyRecord>* records);
    // An override replaces the whole walk, including its null checks, so it has to accept a null
    // container itself. To do something before or after the usual walk, it can call
    // GEDCOMVisitor's own version by its qualified name.
    virtual void VisitIndividualRecords(RecordMap<IndividualRecord>* records);
    virtual void VisitMultimediaRecords(RecordMap<MultimediaRecord>* records);
    virtual void VisitNoteRecords(RecordMap<NoteRecord>* records);
    virtual void VisitRepositoryRecords(RecordMap<RepositoryRecord>* records);
    virtual void VisitSourceRecords(RecordMap<SourceRecord>* records);
    virtual void VisitSourceRecordDataEvents(ElementList<SourceRecord::Data::Event>* list);
    virtual void VisitSubmitterRecords(RecordMap<SubmitterRecord>* records);
    // From here on the containers are lists, which may hold the same element more than once; it is
    // then visited once for each entry.
    virtual void VisitAssociations(ElementList<Association>* list);
    virtual void VisitChildToFamilyLinks(ElementList<ChildToFamilyLink>* list);
    virtual void VisitFamilyEvents(ElementList<FamilyEvent>* list);
    virtual void VisitIndividualAttributes(ElementList<IndividualAttribute>* list);
    virtual void VisitIndividualEvents(ElementList<IndividualEvent>* list);
    virtual void VisitLdsIndividualOrdinances(ElementList<LdsIndividualOrdinance>* list);
    virtual void VisitLdsSpouseSealings(ElementList<LdsSpouseSealing>* list);
    virtual void VisitMultimediaLinks(ElementList<MultimediaLink>* list);
    virtual void VisitNoteStructures(ElementList<NoteStructure>* list);
    virtual void VisitPersonalNames(ElementList<PersonalName>* list);
    virtual void VisitSourceCitations(ElementList<SourceCitation>* list);
    virtual void VisitSourceRepositoryCitations(ElementList<SourceRepositoryCitation>* list);
    virtual void VisitSourceCallNumbers(ElementList<SourceRepositoryCitation::SourceCallNumber>* list);
    virtual void VisitSpouseToFamilyLinks(ElementList<SpouseToFamilyLink>* list);
    virtual void VisitUserReferences(ElementList<UserReference>* list);
};

} // namespace GEDCOMParser
