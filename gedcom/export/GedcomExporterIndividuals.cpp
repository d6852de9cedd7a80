// The persons and the witnesses of the family as individual records.

#include "gedcom/export/GedcomExporter.h"

#include "gedcom/engine/GedcomDateTexts.h"
#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/export/ExportAttachments.h"
#include "gedcom/export/ExportIndex.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/UserReference.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/MediaKinds.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

#include <algorithm>

namespace GEDCOMParser {

namespace {

// The name's lines that persons and witnesses share; the program's own lines only for a later
// re-import.
void FillPersonalName(GedcomExporter& exporter, const CPersonNames& source, PersonalName& name) {
    name.SetPrefix(source.GetPrefix());
    name.SetGivenNames(source.GetGivenNames());
    name.SetNickname(source.GetNickname());
    name.SetSurnamePrefix(source.GetSurnamePrefix());
    name.SetSurname(source.GetSurname());
    name.SetSuffix(source.GetSuffix());
    // A name of another kind says so, so that it does not come back as a name without kind.
    name.SetType(source.m_nNameTypeID == NAME_TYPE_OTHER
                     ? std::wstring(L"other")
                     : GedcomVocabulary::NameTypeToText(static_cast<unsigned>(source.m_nNameTypeID)));
    // Runs after the six pieces above are set, since it is handed nothing and has only the name
    // object itself to work from.
    name.BuildNameValue();
    // The option reads the other way round from its name: zero asks for a file that this program
    // will read back, any other value for one meant for other programs. The same test decides
    // about the extra lines in the functions below.
    if (exporter.GetContext().GetExportOptions().reimport != 0)
        return;
    CFamily& family = *exporter.GetContext().GetFamily();
    name.SetID(IntToString(source.m_nID));
    name.SetFathersName(source.GetFatherName());
    name.SetOtherName(source.GetOtherNames());
    name.SetActual(BoolToGEDCOM(source.m_bActual));
    name.SetAlias(source.GetAlias());
    // An open or unset validity has no date under its identifier; the line is then left out rather
    // than written empty.
    if (const CDate* from = family.GetDateByID(source.m_nValidFromID))
        name.SetValidFrom(GedcomDateTexts::DateToGEDCOMText(*from));
    if (const CDate* to = family.GetDateByID(source.m_nValidToID))
        name.SetValidTo(GedcomDateTexts::DateToGEDCOMText(*to));
    name.SetChangeDate(ExportChangeDateText(exporter, source));
}

// Compares by cross-reference text, so the caller must build xref with the same prefix as the
// links already in the record. A missing list and null entries count as no link.
bool HoldsMultimediaLink(const IndividualRecord& record, const std::wstring& xref) {
    const auto links = record.GetMultimediaLinks();
    return links && std::any_of(links->begin(), links->end(),
                                [&](const auto& link) { return link && link->GetRecord() == xref; });
}

} // namespace

// Builds the whole record of one person and hands it back; the caller supplies the record number.
// Names are added by ExportPersonalNames, which looks the person up again by identifier.
std::shared_ptr<IndividualRecord> GedcomExporter::MakePersonRecord(const CPerson& person,
                                                                   const std::wstring& rin) {
    auto record = m_context.GetFactory()->CreateIndividualRecord(
        GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().individual, person.m_nID));
    record->SetFamilyObjectRef(person.m_nID);
    // The Sosa number; for other programs only a real one: the marks of in-laws (-1) and of
    // other relatives (-2) mean nothing outside the program.
    // An ancestor too far back for the number field has its number in its Sosa text; one kept
    // only approximately is no reference number.
    std::wstring number = IntToString(person.m_nSosaNumber);
    if (person.m_nSosaNumber == SOSA_BEYOND_FIELD) {
        // The number field holds only a mark here, so the digits come from the text. A text such
        // as "4398046511104" is kept; one with any other character, such as "4.4E12", is emptied,
        // and the test below then writes no reference.
        number = person.GetSosaTextField();
        if (number.find_first_not_of(L"0123456789") != std::wstring::npos)
            number.clear();
    }
    // A person marked -2 gets the reference "-2" in a file for re-import and none in a file for
    // other programs.
    if (!number.empty() && (m_context.GetExportOptions().reimport == 0 || person.m_nSosaNumber > 0)) {
        std::shared_ptr<UserReference> reference =
            record->AddUserReference(m_context.GetFactory()->CreateUserReference());
        reference->SetReference(number);
        // Only the person with number 1 gets a type. Its localized text is loaded on first use and
        // kept in the member, so later calls do not load it again.
        if (person.m_nSosaNumber == 1) {
            if (m_strMainPersonType.empty())
                m_strMainPersonType = LoadLocalizedString(TextId::MainPersonReference);
            reference->SetType(m_strMainPersonType);
        }
    }
    AddExportAttachments(*this, *record, person.m_nID, OBJECT_PERSON);
    ExportPersonalNames(person.m_nID, *record);
    record->SetSex(GedcomVocabulary::GenderToSexTag(person.m_nGender));
    // Zero means that no submitter is set; without the test the record would point to a submitter
    // 0.
    if (person.m_nSubmitter != 0)
        record->AddSubmitter(
            GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().submitter, person.m_nSubmitter));
    record->SetRIN(rin);
    SetExportChangeDate(*this, *record, person);
    if (m_context.GetExportOptions().reimport == 0) {
        record->SetID(IntToString(person.m_nID));
        // GEDCOM has no place for them; without them a re-import would number the persons anew.
        if (person.m_nNumber != 0)
            record->SetPersonNumber(IntToString(person.m_nNumber));
        if (person.m_nRestriction != 0)
            record->SetRestrictionId(IntToString(person.m_nRestriction));
    }
    return record;
}

// Adds the person's names to the record in the order in which the family keeps them. An identifier
// without a person leaves the record as it is.
void GedcomExporter::ExportPersonalNames(int personID, IndividualRecord& record) {
    CPerson* person = m_context.GetFamily()->GetPersonByID(personID);
    if (!person)
        return;
    CNames& names = person->m_Names;
    // The count is read once, but the loop pumps window messages on each turn. Nothing handled
    // there may shorten this list, or Item would be asked for a place that is gone.
    const int count = names.GetCount();
    for (int i = 0; i < count; ++i) {
        PumpWaitMessages();
        const CPersonNames* source = names.Item(static_cast<std::size_t>(i));
        // Deleted names still take a place in the list and in its count, so each one has to be
        // passed over here.
        if (source->IsDeleted())
            continue;
        std::shared_ptr<PersonalName> name = m_context.GetFactory()->CreatePersonalName();
        FillPersonalName(*this, *source, *name);
        for (const CMedia* medium : GetExportIndex().MediaOf(OBJECT_NAME, source->m_nID)) {
            const std::wstring xref =
                GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().multimedia, medium->m_nID);
            // For re-import the medium stays under its name, so that it can be tied to that name
            // again. For other programs it moves up to the person's record, where two names
            // sharing a medium would link it twice; the check also sees links that were in the
            // record before this call.
            if (m_context.GetExportOptions().reimport == 0)
                name->AddObjectReference(xref);
            else if (!HoldsMultimediaLink(record, xref))
                record.AddMultimediaLink(m_context.GetFactory()->CreateMultimediaLink())->SetRecord(xref);
        }
        // Notes are not copied into the name; each one is a pointer to a note record, built from
        // the note prefix and the note's identifier.
        for (const CNote* note : GetExportIndex().NotesOf(OBJECT_NAME, source->m_nID))
            name->AddNoteStructure(m_context.GetFactory()->CreateNoteStructure())
                ->SetNoteRecord(GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().note, note->m_nID));
        for (const CSource* cited : GetExportIndex().SourcesOf(OBJECT_NAME, source->m_nID))
            AddExportCitation(*this, *name, *cited);
        record.AddPersonalName(name);
    }
}

// Gives a witness an individual record of its own, but only when its name belongs to no person.
// The caller must expect null, both for a name that is not found and for one that a person owns.
std::shared_ptr<IndividualRecord> GedcomExporter::MakeWitnessRecord(const CWitness& witness) {
    const CPersonNames* source = m_context.GetFamily()->m_Names.GetByID(witness.m_nNameID, true);
    // A witness whose name belongs to a person is that person's record.
    if (!source || source->m_nIndividualID != 0)
        return nullptr;
    // The number is the witness's own and may equal that of some person, so the cross-reference
    // takes the witness prefix instead of the individual one.
    auto record = m_context.GetFactory()->CreateIndividualRecord(
        GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().witness, witness.m_nID));
    std::shared_ptr<PersonalName> name = m_context.GetFactory()->CreatePersonalName();
    FillPersonalName(*this, *source, *name);
    record->AddPersonalName(name);
    record->SetSex(GedcomVocabulary::GenderToSexTag(witness.m_nGender));
    if (witness.m_nSubmitterID != 0)
        record->AddSubmitter(
            GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().submitter, witness.m_nSubmitterID));
    SetExportChangeDate(*this, *record, witness);
    if (m_context.GetExportOptions().reimport == 0) {
        record->SetID(IntToString(witness.m_nID));
        // This mark is what tells a re-import that the individual is a witness; in a file for
        // other programs the record carries no such sign.
        record->SetWitness(L"TRUE");
    }
    // The address is not set on the record directly but wrapped twice: it goes into an event
    // detail, the detail into an individual event, and that into the record. A witness without an
    // address gets no event at all.
    if (std::shared_ptr<Address> address = MakeAddressStructure(witness.m_nAddressID)) {
        std::shared_ptr<IndividualEvent> event = m_context.GetFactory()->CreateIndividualEvent();
        std::shared_ptr<Event> detail = m_context.GetFactory()->CreateEvent();
        detail->SetAddress(address);
        event->SetEvent(detail);
        record->AddIndividualEvent(event);
    }
    return record;
}

} // namespace GEDCOMParser
