/*
 * Makes the elements of the model and holds the one global factory that hands them out. Each
 * creator returns a new object on every call and keeps no reference to it, so the caller's shared
 * pointer is the sole owner at first. Most creators use a plain make_shared. Four kinds, namely
 * multimedia links, note structures, personal names and source citations, take their memory from
 * IsolatedAllocator instead. GetGEDCOMFactory makes the global instance on first demand, while
 * CreateGEDCOMFactory replaces it at any time; both go through GlobalFactory, the only place where
 * the holder lives.
 */
#include "gedcom/model/GEDCOMFactory.h"

#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/AttributeRecord.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Data.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/Header.h"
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
#include "gedcom/model/Place.h"
#include "gedcom/model/RepositoryRecord.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SpouseToFamilyLink.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "gedcom/model/UserReference.h"
#include "platform/core/IsolatedAllocator.h"

namespace GEDCOMParser {

namespace {

// The holder is a static local, so it is constructed on the first call and can be used even while
// other globals are still being initialised. It starts out null and is returned by reference
// because CreateGEDCOMFactory assigns through it.
std::shared_ptr<GEDCOMFactory>& GlobalFactory() {
    static std::shared_ptr<GEDCOMFactory> factory;
    return factory;
}

} // namespace

// GivenOrNew can be passed this creator and the others without parameters. It calls them through a
// member pointer, and since they are virtual a derived factory's override is the one that runs.
std::shared_ptr<Address> GEDCOMFactory::CreateAddress() {
    return std::make_shared<Address>();
}

std::shared_ptr<Association> GEDCOMFactory::CreateAssociation() {
    return std::make_shared<Association>();
}

std::shared_ptr<ChangeDate> GEDCOMFactory::CreateChangeDate() {
    return std::make_shared<ChangeDate>();
}

std::shared_ptr<ChildToFamilyLink> GEDCOMFactory::CreateChildToFamilyLink() {
    return std::make_shared<ChildToFamilyLink>();
}

std::shared_ptr<Data> GEDCOMFactory::CreateData() {
    return std::make_shared<Data>();
}

std::shared_ptr<Event> GEDCOMFactory::CreateEvent() {
    return std::make_shared<Event>();
}

std::shared_ptr<FamilyEvent> GEDCOMFactory::CreateFamilyEvent() {
    return std::make_shared<FamilyEvent>();
}

// Creators of records that take an xref hand it straight to the constructor. They neither check it
// for duplicates nor enter the record in a document's map; that is left to the caller. Their
// parameter also keeps them from fitting GivenOrNew.
std::shared_ptr<FamilyRecord> GEDCOMFactory::CreateFamilyRecord(const std::wstring& xref) {
    return std::make_shared<FamilyRecord>(xref);
}

std::shared_ptr<Header> GEDCOMFactory::CreateHeader() {
    return std::make_shared<Header>();
}

std::shared_ptr<IndividualAttribute> GEDCOMFactory::CreateIndividualAttribute() {
    return std::make_shared<IndividualAttribute>();
}

std::shared_ptr<IndividualEvent> GEDCOMFactory::CreateIndividualEvent() {
    return std::make_shared<IndividualEvent>();
}

std::shared_ptr<IndividualRecord> GEDCOMFactory::CreateIndividualRecord(const std::wstring& xref) {
    return std::make_shared<IndividualRecord>(xref);
}

std::shared_ptr<LdsIndividualOrdinance> GEDCOMFactory::CreateLdsIndividualOrdinance() {
    return std::make_shared<LdsIndividualOrdinance>();
}

std::shared_ptr<LdsSpouseSealing> GEDCOMFactory::CreateLdsSpouseSealing() {
    return std::make_shared<LdsSpouseSealing>();
}

// allocate_shared places the object and its reference counts in one block from the given
// allocator, and keeps a copy of that allocator to give the block back. Callers therefore hold an
// ordinary shared_ptr and release it like any other. A remaining weak_ptr lets the object be
// destroyed but holds on to the block.
std::shared_ptr<MultimediaLink> GEDCOMFactory::CreateMultimediaLink() {
    // An import frees a file's attachments in its link pass (see IsolatedAllocator.h).
    return std::allocate_shared<MultimediaLink>(IsolatedAllocator<MultimediaLink>());
}

std::shared_ptr<MultimediaRecord> GEDCOMFactory::CreateMultimediaRecord(const std::wstring& xref) {
    return std::make_shared<MultimediaRecord>(xref);
}

std::shared_ptr<NoteRecord> GEDCOMFactory::CreateNoteRecord(const std::wstring& xref) {
    return std::make_shared<NoteRecord>(xref);
}

std::shared_ptr<NoteStructure> GEDCOMFactory::CreateNoteStructure() {
    // An import frees a file's attachments in its link pass (see IsolatedAllocator.h).
    return std::allocate_shared<NoteStructure>(IsolatedAllocator<NoteStructure>());
}

std::shared_ptr<PersonalName> GEDCOMFactory::CreatePersonalName() {
    // An import frees a file's names and citations in its link pass (see IsolatedAllocator.h).
    return std::allocate_shared<PersonalName>(IsolatedAllocator<PersonalName>());
}

std::shared_ptr<Place> GEDCOMFactory::CreatePlace() {
    return std::make_shared<Place>();
}

std::shared_ptr<RepositoryRecord> GEDCOMFactory::CreateRepositoryRecord(const std::wstring& xref) {
    return std::make_shared<RepositoryRecord>(xref);
}

// Allocated apart for the same reason as the personal names; going back to make_shared would mix
// citations with the longer-lived elements on the ordinary heap.
std::shared_ptr<SourceCitation> GEDCOMFactory::CreateSourceCitation() {
    return std::allocate_shared<SourceCitation>(IsolatedAllocator<SourceCitation>());
}

std::shared_ptr<SourceRecord> GEDCOMFactory::CreateSourceRecord(const std::wstring& xref) {
    return std::make_shared<SourceRecord>(xref);
}

// Not the same type as the one from CreateData: this Data is nested in SourceRecord, and its Event
// below is likewise distinct from the Event of CreateEvent.
std::shared_ptr<SourceRecord::Data> GEDCOMFactory::CreateSourceRecordData() {
    return std::make_shared<SourceRecord::Data>();
}

std::shared_ptr<SourceRecord::Data::Event> GEDCOMFactory::CreateSourceRecordDataEvent() {
    return std::make_shared<SourceRecord::Data::Event>();
}

std::shared_ptr<SourceRepositoryCitation> GEDCOMFactory::CreateSourceRepositoryCitation() {
    return std::make_shared<SourceRepositoryCitation>();
}

std::shared_ptr<SourceRepositoryCitation::SourceCallNumber> GEDCOMFactory::CreateSourceCallNumber() {
    return std::make_shared<SourceRepositoryCitation::SourceCallNumber>();
}

std::shared_ptr<SpouseToFamilyLink> GEDCOMFactory::CreateSpouseToFamilyLink() {
    return std::make_shared<SpouseToFamilyLink>();
}

std::shared_ptr<Submission> GEDCOMFactory::CreateSubmission() {
    return std::make_shared<Submission>();
}

std::shared_ptr<SubmitterRecord> GEDCOMFactory::CreateSubmitterRecord(const std::wstring& xref) {
    return std::make_shared<SubmitterRecord>(xref);
}

std::shared_ptr<UserReference> GEDCOMFactory::CreateUserReference() {
    return std::make_shared<UserReference>();
}

std::shared_ptr<AttributeRecord> GEDCOMFactory::CreateAttributeRecord(const std::wstring& xref) {
    return std::make_shared<AttributeRecord>(xref);
}

void CreateGEDCOMFactory() {
    // Only the global holder lets go of the old factory. A caller that still has a pointer from
    // GetGEDCOMFactory keeps that instance alive and goes on using it.
    GlobalFactory() = std::make_shared<GEDCOMFactory>();
}

std::shared_ptr<GEDCOMFactory> GetGEDCOMFactory() {
    if (!GlobalFactory())
        CreateGEDCOMFactory();
    // Returned by value, so the factory outlives the caller's use of it even if the global one is
    // replaced meanwhile.
    return GlobalFactory();
}

} // namespace GEDCOMParser
