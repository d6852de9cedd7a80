/*
 * Turns visits into two parallel lists, so that a test can look up afterwards which visits ran, in
 * what order and on which objects. The overrides hand a fixed name and the element to Note, which
 * appends one entry to each list; the document visit also stores its remaining arguments. No
 * override goes on to the parts of its element. The lists grow over the life of the visitor, so a
 * test that wants an exact result starts with a new one.
 */
#pragma once
// A visitor for the object-model tests that notes which visit each element called, and the
// arguments of the document visit.

#include "gedcom/model/GEDCOMVisitor.h"

#include <string>
#include <vector>

namespace GEDCOMParser {

// List and map walks such as VisitPersonalNames are inherited, not overridden. The base class does
// the walking and ends in the single visits below, which is how the tests can check its order.
class RecordingVisitor : public GEDCOMVisitor {
public:
    // Entry i belongs to elements[i]; Note is the one place that adds to either list, and it keeps
    // them the same length.
    std::vector<std::string> visits;
    // Plain addresses for comparison, neither owned nor to be followed: an entry says nothing
    // useful once its element is gone.
    std::vector<const void*> elements;
    IWaitWindow* progress = nullptr;
    std::ostream* out = nullptr;
    // Zero until a document visit, so a test that finds 65001 here knows that the value came in
    // through the call.
    int codePage = 0;

    void VisitAddress(Address* e) override { Note("Address", e); }
    void VisitAssociation(Association* e) override { Note("Association", e); }
    void VisitChangeDate(ChangeDate* e) override { Note("ChangeDate", e); }
    void VisitChildToFamilyLink(ChildToFamilyLink* e) override { Note("ChildToFamilyLink", e); }
    void VisitData(Data* e) override { Note("Data", e); }
    void VisitEvent(Event* e) override { Note("Event", e); }
    void VisitFamilyEvent(FamilyEvent* e) override { Note("FamilyEvent", e); }
    void VisitFamilyRecord(FamilyRecord* e) override { Note("FamilyRecord", e); }
    void VisitHeader(Header* e) override { Note("Header", e); }
    void VisitIndividualAttribute(IndividualAttribute* e) override { Note("IndividualAttribute", e); }
    void VisitIndividualEvent(IndividualEvent* e) override { Note("IndividualEvent", e); }
    void VisitIndividualRecord(IndividualRecord* e) override { Note("IndividualRecord", e); }
    void VisitLdsIndividualOrdinance(LdsIndividualOrdinance* e) override {
        Note("LdsIndividualOrdinance", e);
    }
    void VisitLdsSpouseSealing(LdsSpouseSealing* e) override { Note("LdsSpouseSealing", e); }
    void VisitDocument(LineageLinkageGedcom* e, IWaitWindow* window, std::ostream* stream,
                       int page) override {
        Note("Document", e);
        // These three hold the arguments of the latest document visit, unlike the lists, which
        // keep the earlier entries.
        progress = window;
        out = stream;
        codePage = page;
    }
    void VisitMultimediaLink(MultimediaLink* e) override { Note("MultimediaLink", e); }
    void VisitMultimediaRecord(MultimediaRecord* e) override { Note("MultimediaRecord", e); }
    void VisitNoteRecord(NoteRecord* e) override { Note("NoteRecord", e); }
    void VisitNoteStructure(NoteStructure* e) override { Note("NoteStructure", e); }
    void VisitPersonalName(PersonalName* e) override { Note("PersonalName", e); }
    void VisitPlace(Place* e) override { Note("Place", e); }
    void VisitRepositoryRecord(RepositoryRecord* e) override { Note("RepositoryRecord", e); }
    void VisitSourceCitation(SourceCitation* e) override { Note("SourceCitation", e); }
    void VisitSourceRecord(SourceRecord* e) override { Note("SourceRecord", e); }
    // The nested types get joined names, so that this Data is not mistaken for the separate Data
    // element, which is noted as "Data"; the same goes for the nested Event below.
    void VisitSourceRecordData(SourceRecord::Data* e) override { Note("SourceRecordData", e); }
    void VisitSourceRecordDataEvent(SourceRecord::Data::Event* e) override {
        Note("SourceRecordDataEvent", e);
    }
    void VisitSourceRepositoryCitation(SourceRepositoryCitation* e) override {
        Note("SourceRepositoryCitation", e);
    }
    void VisitSourceCallNumber(SourceRepositoryCitation::SourceCallNumber* e) override {
        Note("SourceCallNumber", e);
    }
    void VisitSpouseToFamilyLink(SpouseToFamilyLink* e) override { Note("SpouseToFamilyLink", e); }
    void VisitSubmission(Submission* e) override { Note("Submission", e); }
    void VisitSubmitterRecord(SubmitterRecord* e) override { Note("SubmitterRecord", e); }
    void VisitUserReference(UserReference* e) override { Note("UserReference", e); }

private:
    // The pointer becomes void at the call, from the concrete type, so the address noted is that
    // of the concrete object and not of one of its bases.
    void Note(const char* name, const void* element) {
        visits.emplace_back(name);
        elements.push_back(element);
    }
};

} // namespace GEDCOMParser
