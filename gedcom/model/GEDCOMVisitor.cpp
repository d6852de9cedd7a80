/*
 * Supplies the default walks over the model's lists and record maps. Each plural visit passes its
 * container and the visitor itself to an AcceptAll overload, which calls Accept on each element
 * present; the element in turn calls the singular visit of its own type. A derived visitor thus
 * gets the traversal for free and needs to write only the singular visits. Null containers and
 * null entries are skipped without a call.
 */
#include "gedcom/model/GEDCOMVisitor.h"

#include "gedcom/model/Association.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LdsIndividualOrdinance.h"
#include "gedcom/model/LdsSpouseSealing.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/RepositoryRecord.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SpouseToFamilyLink.h"
#include "gedcom/model/SubmitterRecord.h"
#include "gedcom/model/UserReference.h"

namespace GEDCOMParser {

namespace {

// Elements are reached by reference to the list's own holder, without taking a share in them. A
// visit must therefore not add to or remove from the list being walked, as that could invalidate
// the loop's iterators or destroy the element in use.
template <class T> void AcceptAll(ElementList<T>* list, GEDCOMVisitor* visitor) {
    if (!list)
        return;
    for (const auto& element : *list)
        if (element)
            element->Accept(visitor);
}

// Overload for maps, chosen by the container's type. The order is that of the xref text and not of
// any number in it: I10 comes before I2, because '1' sorts before '2'. The key itself is not
// passed on to the visitor.
template <class T> void AcceptAll(RecordMap<T>* records, GEDCOMVisitor* visitor) {
    if (!records)
        return;
    for (const auto& [xref, record] : *records)
        if (record)
            record->Accept(visitor);
}

} // namespace

// Passing this keeps the calls virtual, so the singular visits that the elements call back are
// those of the derived visitor.
void GEDCOMVisitor::VisitFamilyRecords(RecordMap<FamilyRecord>* records) {
    AcceptAll(records, this);
}

void GEDCOMVisitor::VisitIndividualRecords(RecordMap<IndividualRecord>* records) {
    AcceptAll(records, this);
}

void GEDCOMVisitor::VisitMultimediaRecords(RecordMap<MultimediaRecord>* records) {
    AcceptAll(records, this);
}

void GEDCOMVisitor::VisitNoteRecords(RecordMap<NoteRecord>* records) {
    AcceptAll(records, this);
}

void GEDCOMVisitor::VisitRepositoryRecords(RecordMap<RepositoryRecord>* records) {
    AcceptAll(records, this);
}

void GEDCOMVisitor::VisitSourceRecords(RecordMap<SourceRecord>* records) {
    AcceptAll(records, this);
}

// A list and not a map, since these events belong to the data of one source record and have no
// xref to be keyed by.
void GEDCOMVisitor::VisitSourceRecordDataEvents(ElementList<SourceRecord::Data::Event>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitSubmitterRecords(RecordMap<SubmitterRecord>* records) {
    AcceptAll(records, this);
}

void GEDCOMVisitor::VisitAssociations(ElementList<Association>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitChildToFamilyLinks(ElementList<ChildToFamilyLink>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitFamilyEvents(ElementList<FamilyEvent>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitIndividualAttributes(ElementList<IndividualAttribute>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitIndividualEvents(ElementList<IndividualEvent>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitLdsIndividualOrdinances(ElementList<LdsIndividualOrdinance>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitLdsSpouseSealings(ElementList<LdsSpouseSealing>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitMultimediaLinks(ElementList<MultimediaLink>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitNoteStructures(ElementList<NoteStructure>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitPersonalNames(ElementList<PersonalName>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitSourceCitations(ElementList<SourceCitation>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitSourceRepositoryCitations(ElementList<SourceRepositoryCitation>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitSourceCallNumbers(ElementList<SourceRepositoryCitation::SourceCallNumber>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitSpouseToFamilyLinks(ElementList<SpouseToFamilyLink>* list) {
    AcceptAll(list, this);
}

void GEDCOMVisitor::VisitUserReferences(ElementList<UserReference>* list) {
    AcceptAll(list, this);
}

} // namespace GEDCOMParser
