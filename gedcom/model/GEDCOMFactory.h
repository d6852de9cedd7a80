#pragma once
// The maker of every element of the GEDCOM object model; one global instance serves a run.

#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SourceRepositoryCitation.h"

#include <memory>
#include <string>

namespace GEDCOMParser {

class Address;
class Association;
class AttributeRecord;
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

class GEDCOMFactory {
public:
    virtual ~GEDCOMFactory() = default;

    virtual std::shared_ptr<Address> CreateAddress();
    virtual std::shared_ptr<Association> CreateAssociation();
    virtual std::shared_ptr<ChangeDate> CreateChangeDate();
    virtual std::shared_ptr<ChildToFamilyLink> CreateChildToFamilyLink();
    virtual std::shared_ptr<Data> CreateData();
    virtual std::shared_ptr<Event> CreateEvent();
    virtual std::shared_ptr<FamilyEvent> CreateFamilyEvent();
    virtual std::shared_ptr<FamilyRecord> CreateFamilyRecord(const std::wstring& xref);
    virtual std::shared_ptr<Header> CreateHeader();
    virtual std::shared_ptr<IndividualAttribute> CreateIndividualAttribute();
    virtual std::shared_ptr<IndividualEvent> CreateIndividualEvent();
    virtual std::shared_ptr<IndividualRecord> CreateIndividualRecord(const std::wstring& xref);
    virtual std::shared_ptr<LdsIndividualOrdinance> CreateLdsIndividualOrdinance();
    virtual std::shared_ptr<LdsSpouseSealing> CreateLdsSpouseSealing();
    virtual std::shared_ptr<MultimediaLink> CreateMultimediaLink();
    virtual std::shared_ptr<MultimediaRecord> CreateMultimediaRecord(const std::wstring& xref);
    virtual std::shared_ptr<NoteRecord> CreateNoteRecord(const std::wstring& xref);
    virtual std::shared_ptr<NoteStructure> CreateNoteStructure();
    virtual std::shared_ptr<PersonalName> CreatePersonalName();
    virtual std::shared_ptr<Place> CreatePlace();
    virtual std::shared_ptr<RepositoryRecord> CreateRepositoryRecord(const std::wstring& xref);
    virtual std::shared_ptr<SourceCitation> CreateSourceCitation();
    virtual std::shared_ptr<SourceRecord> CreateSourceRecord(const std::wstring& xref);
    virtual std::shared_ptr<SourceRecord::Data> CreateSourceRecordData();
    virtual std::shared_ptr<SourceRecord::Data::Event> CreateSourceRecordDataEvent();
    virtual std::shared_ptr<SourceRepositoryCitation> CreateSourceRepositoryCitation();
    virtual std::shared_ptr<SourceRepositoryCitation::SourceCallNumber> CreateSourceCallNumber();
    virtual std::shared_ptr<SpouseToFamilyLink> CreateSpouseToFamilyLink();
    virtual std::shared_ptr<Submission> CreateSubmission();
    virtual std::shared_ptr<SubmitterRecord> CreateSubmitterRecord(const std::wstring& xref);
    virtual std::shared_ptr<UserReference> CreateUserReference();
    virtual std::shared_ptr<AttributeRecord> CreateAttributeRecord(const std::wstring& xref);
};

// Makes a new factory the global one; the previous one is released.
void CreateGEDCOMFactory();
// The global factory; one is made when none exists yet, so that the model never works without.
std::shared_ptr<GEDCOMFactory> GetGEDCOMFactory();

// The element given to an add or set operation, or, when none is given, a new one from the
// global factory's creator of its type.
template <class T>
std::shared_ptr<T> GivenOrNew(std::shared_ptr<T> given, std::shared_ptr<T> (GEDCOMFactory::*create)()) {
    return given ? given : (GetGEDCOMFactory().get()->*create)();
}

} // namespace GEDCOMParser
