// The static pass of the import: persons and their names, and the order of the whole pass.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/format/GedcomCDates.h"
#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/GedcomImportIndex.h"
#include "gedcom/import/ImportRecordsCounters.h"
#include "gedcom/import/ImportRecordsHelpers.h"
#include "gedcom/import/ImportRecordsIdCheck.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/UserReference.h"
#include "model/family/CFamily.h"

namespace GEDCOMParser {

void GedcomImporter::AddStaticObjects() {
    if (!m_context.GetFamily() || !m_context.GetDocument())
        return;
    // Without an identifier pass on this document the identifiers the file carries are kept
    // only when they are sound; otherwise every element is numbered anew.
    const bool identified = !m_pIdentifiedDocument.expired() &&
                            !m_pIdentifiedDocument.owner_before(m_context.GetDocument()) &&
                            !m_context.GetDocument().owner_before(m_pIdentifiedDocument);
    if (!identified) {
        if (AreFileIdentifiersUsable()) {
            ImportRecordsCounters counters = ImportRecordsCounters::FromFamily(*m_context.GetFamily());
            m_bKeepFileIdentifiers = true;
            HandOutIdentifiers(counters);
            m_bKeepFileIdentifiers = false;
        } else {
            GetGEDCOMImportData();
        }
    }

    const LineageLinkageGedcom& document = *m_context.GetDocument();
    m_pImportIndex = std::make_shared<GedcomImportIndex>(document, *m_context.GetFamily());
    const int total = StartImportProgress(
        static_cast<int>(2 * document.GetIndividualRecords()->size() + document.GetFamilyRecords()->size() +
                         document.GetNoteRecords()->size() + document.GetSourceRecords()->size() +
                         document.GetMultimediaRecords()->size() + document.GetSubmitterRecords()->size()));
    int counter = 0;
    AddStaticIndividualEvents(counter, total);
    AddStaticFamilies(counter, total);
    AddStaticNotes(counter, total);
    AddStaticSources(counter, total);
    AddStaticMultimedias(counter, total);
    AddStaticSubmitters(counter, total);
    AddStaticPersons(counter, total);
    m_pImportIndex.reset();
}

GedcomImportIndex& GedcomImporter::ImportIndex() {
    if (!m_pImportIndex)
        m_pImportIndex =
            std::make_shared<GedcomImportIndex>(*m_context.GetDocument(), *m_context.GetFamily());
    return *m_pImportIndex;
}

void GedcomImporter::AddStaticPersons(int& counter, int total) {
    for (const auto& [xref, record] : *m_context.GetDocument()->GetIndividualRecords()) {
        m_context.StepProgress(counter, total);
        // A witness mark alone names no witness and no person.
        if (IsEmptyIndividualRecord(*record) && m_context.GetLog())
            m_context.GetLog()->AddMessageWarning(GW_RECORD_NOT_KEPT, xref);
        if (IsTrueText(record->GetWitness()))
            AddStaticWitnessPerson(*record);
        else
            AddStaticPerson(*record);
        record->ReleaseChangeDate();
        // The link pass reads the identifiers of a person's names and what they cite; the
        // witnesses made of a record read its names whole.
        if (!ImportIndex().IsReadForWitnesses(*record))
            record->ReleaseNamesKeepingIDs();
    }
}

void GedcomImporter::AddStaticPerson(IndividualRecord& record) {
    // A record with names only is a person too, and one without any line: an isolated person of a
    // file, or one of whom the file knows nothing more, is still one.
    if (IsEmptyIndividualRecord(record))
        return;
    const int id = record.GetIDNumber();
    if (!IsFreeID(id, m_context.GetFamily()->m_Individuals))
        return;
    auto* person = new CPerson(0);
    person->SetID(id);
    person->SetState(STATE_NEW);
    person->m_bUnknownPerson = 0;
    person->m_nNumber = GetNumberOfXRef(record.GetXRef());
    // Our own export carries the stored number and restriction; the number wins over the xref's.
    if (m_context.GetImportOptions().reimport == 1) {
        if (const int number = StringToInt(record.GetPersonNumber()); number != 0)
            person->m_nNumber = number;
        person->m_nRestriction = StringToInt(record.GetRestrictionId());
    }

    // The first REFN only; the reader named every one whose value the family does not keep.
    if (const auto references = record.GetUserReferences(); !references->empty()) {
        person->m_nSosaNumber = StringToInt(references->front()->GetReference());
        if (person->m_nSosaNumber == 1)
            person->m_bActual = 1;
    }

    // Names: a name made before for a witness of this person (without owner) becomes its own.
    CNames& names = m_context.GetFamily()->m_Names;
    auto own = [id](CPersonNames* name) {
        if (name && name->m_nIndividualID == 0)
            name->m_nIndividualID = id;
    };
    const auto& personalNames = *record.GetPersonalNames();
    if (personalNames.empty()) {
        const int nameId = StringToInt(record.GetUnnamedNumber());
        CPersonNames* name = names.GetByID(nameId, true);
        own(name ? name : AddStaticEmptyName(id, nameId));
    }
    for (const auto& personalName : personalNames) {
        const int nameId = personalName->GetIDNumber();
        CPersonNames* name = names.GetByID(nameId, true);
        own(name ? name : AddStaticName(*personalName, id, nameId));
    }

    person->m_nGender = GetGenderOfSex(record.GetSex());
    if (const auto change = record.GetChangeDate())
        person->m_dtChange = ParseGEDCOMDate(change->GetDateText());
    // A death, a burial or a cremation ends a life, whether or not the file dates it.
    for (const auto& event : *record.GetIndividualEvents()) {
        const std::wstring_view tag = GedcomVocabulary::IndividualEventTag(event->GetTypeCode());
        if (tag == L"DEAT" || tag == L"BURI" || tag == L"CREM")
            person->m_bLiving = 0;
    }
    m_context.GetFamily()->m_Individuals.Add(person);
}

CPersonNames* GedcomImporter::AddStaticName(const PersonalName& element, int owner, int nameId) {
    auto* name = new CPersonNames(0);
    AssignImportID(*name, nameId, m_context.GetFamily()->m_Names);
    name->SetState(STATE_NEW);
    name->SetPrefix(element.GetPrefix());
    // A given name read from the NAME value ends before the slash: its blank is no part of it.
    const std::wstring given = element.GetGivenNames();
    name->SetGivenNames(given.empty() ? TrimText(GetGivenNamesOfName(element.GetNameValue())) : given);
    name->SetNickname(element.GetNickname());
    const std::wstring surname = element.GetSurname();
    name->SetSurname(surname.empty() ? GetSurnameOfName(element.GetNameValue()) : surname);
    name->SetSurnamePrefix(element.GetSurnamePrefix());
    // A suffix written after the surname of the NAME value counts as much as one of its own line.
    const std::wstring suffix = element.GetSuffix();
    name->SetSuffix(suffix.empty() ? GetSuffixOfName(element.GetNameValue()) : suffix);
    name->m_nNameTypeID = GetNameTypeOfText(element.GetType());
    name->SetFatherName(element.GetFathersName());
    name->SetOtherNames(element.GetOtherName());
    name->m_bActual = IsTrueText(element.GetActual()) ? 1 : 0;
    name->SetAlias(element.GetAlias());
    name->m_dtChange = ImportChangeDate(element.GetChangeDate());
    if (const CDate* from = AddGEDCOMDateTo(m_context.GetFamily()->m_Dates, element.GetValidFrom()))
        name->m_nValidFromID = from->m_nID;
    if (const CDate* to = AddGEDCOMDateTo(m_context.GetFamily()->m_Dates, element.GetValidTo()))
        name->m_nValidToID = to->m_nID;
    name->m_nIndividualID = owner;
    m_context.GetFamily()->m_Names.Add(name);
    return name;
}

CPersonNames* GedcomImporter::AddStaticEmptyName(int owner, int nameId) {
    auto* name = new CPersonNames(0);
    AssignImportID(*name, nameId, m_context.GetFamily()->m_Names);
    name->SetState(STATE_NEW);
    name->m_nNameTypeID = NAME_TYPE_NONE;
    name->m_nIndividualID = owner;
    m_context.GetFamily()->m_Names.Add(name);
    return name;
}

int GedcomImporter::GetNameTypeOfText(const std::wstring& text) {
    if (text.empty())
        return NAME_TYPE_NONE;
    static const wchar_t* const kTypes[] = {L"birth", L"maiden", L"married", L"immigrant", L"aka"};
    for (int i = 0; i < 5; ++i)
        if (text == kTypes[i])
            return i + 1;
    // Any other word is the "other" name type of the reference list.
    return NAME_TYPE_OTHER;
}

int GedcomImporter::GetGenderOfSex(const std::wstring& sex) {
    if (sex == L"M")
        return GENDER_MALE;
    if (sex == L"F")
        return GENDER_FEMALE;
    return GENDER_UNKNOWN;
}

int GedcomImporter::GetNumberOfXRef(const std::wstring& xref) {
    if (xref.size() < 3)
        return 0;
    return StringToInt(std::wstring_view(xref).substr(2, xref.size() - 3));
}

} // namespace GEDCOMParser
