// The export mapping's driver and common builders: the passes in their order, record numbers,
// change dates, addresses, the header, the submitters and the submission.

#include "gedcom/export/GedcomExporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/export/ExportAttachments.h"
#include "gedcom/export/ExportIndex.h"
#include "gedcom/export/ExportMediaCopies.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"

#include <functional>
#include <vector>

namespace GEDCOMParser {

namespace {

constexpr int kAddressPieceLength = 255;

// The stored change date of a record; a changed or new record without one was changed now.
CChangeDate ChosenChangeDate(int state, double changeDate, int changeDateStatus) {
    const CChangeDate stored(changeDate, changeDateStatus);
    if (stored.m_status == CChangeDate::valid)
        return stored;
    if (state != STATE_UNCHANGED)
        return CChangeDate::Now();
    return CChangeDate();
}

} // namespace

ExportIndex& GedcomExporter::GetExportIndex() {
    if (!m_pExportIndex) {
        // For other programs, the copies of one source that the family keeps for its owners go
        // out as the one record they came from; for a re-import each keeps its record and
        // identifier.
        ExportIndex::ChangeDateText changeDateText;
        if (m_context.GetExportOptions().reimport != 0)
            changeDateText = [this](const IFamilyObject& record) {
                return ChangeDateText(record.GetState(), record.m_dtChange.m_dt, record.m_dtChange.m_status);
            };
        m_pExportIndex = std::make_shared<ExportIndex>(*m_context.GetFamily(), changeDateText);
    }
    return *m_pExportIndex;
}

std::wstring GedcomExporter::ChangeDateText(int state, double changeDate, int changeDateStatus) const {
    // Records saved together share their change date, and a family holds few of them for its
    // many records: the texts are kept in a small table by date, so that each is made once.
    struct Entry {
        CChangeDate date;
        std::wstring text;
    };
    constexpr std::size_t kEntries = 4096;
    thread_local std::vector<Entry> texts(kEntries);
    const CChangeDate date = ChosenChangeDate(state, changeDate, changeDateStatus);
    if (date.m_status != CChangeDate::valid)
        return std::wstring();
    const std::size_t slot = std::hash<double>{}(date.m_dt) % kEntries;
    Entry& entry = texts[slot];
    if (!(entry.date == date)) {
        entry.text = OleDateToGEDCOMDate(date);
        entry.date = date;
    }
    return entry.text;
}

bool GedcomExporter::MakeChangeDate(int state, double changeDate, int changeDateStatus,
                                    std::shared_ptr<ChangeDate>& out) {
    out = m_context.GetFactory()->CreateChangeDate();
    const std::wstring text = ChangeDateText(state, changeDate, changeDateStatus);
    out->SetDate(text);
    return !text.empty();
}

std::shared_ptr<Address> GedcomExporter::MakeAddressStructure(int addressID) {
    CAddresses& addresses = m_context.GetFamily()->m_Addresses;
    CAddress* source = addresses.GetByID(addressID, true);
    if (!source)
        return nullptr;
    std::shared_ptr<Address> address = m_context.GetFactory()->CreateAddress();
    // The family keeps an address text in three columns of 255 characters; the file carries
    // the same three pieces.
    std::wstring rest = source->GetAddressText();
    std::wstring pieces[3];
    for (std::wstring& piece : pieces) {
        piece = rest.substr(0, kAddressPieceLength);
        rest.erase(0, piece.size());
    }
    address->AppendAddress(pieces[0]);
    address->SetLine1(pieces[1]);
    address->SetLine2(pieces[2]);
    if (CCity* city = addresses.FindCityByID(source->GetCityID()))
        address->SetCity(city->GetNameText());
    if (CCountry* country = addresses.FindCountryByID(source->GetCountryID()))
        address->SetCountry(country->GetNameText());
    address->AppendPhone(source->GetPhone());
    address->SetPostalCode(source->GetPostalCode());
    address->SetFax(source->GetFax());
    address->SetEmail(source->GetEmail());
    address->SetWebPage(source->GetWww());
    const std::wstring district = source->GetDistrict();
    const std::wstring state = source->GetStateName();
    // STAE carries district and state after a comma; a district alone goes without the comma,
    // which the import reads back as the district just the same. A district that holds a comma
    // of its own keeps the comma after it, so that its parts stay the district.
    if (state.empty() && !district.empty() && district.find(L',') == std::wstring::npos)
        address->SetState(district);
    else if (!district.empty() || !state.empty())
        address->SetState(district + L", " + state);
    if (m_context.GetExportOptions().reimport == 0) {
        address->SetID(IntToString(source->m_nID));
        address->SetChangeDate(ExportChangeDateText(*this, *source));
    }
    return address;
}

std::wstring GedcomExporter::GetIndividualXRef(int personID) {
    const CPerson* person = m_context.GetFamily() ? m_context.GetFamily()->GetPersonByID(personID) : nullptr;
    if (!person || person->m_bUnknownPerson)
        return std::wstring();
    return GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().individual, personID);
}

void GedcomExporter::ExportHeader() {
    PumpWaitMessages();
    std::shared_ptr<Header> header = m_context.GetFactory()->CreateHeader();
    header->SetSource(m_context.GetHeaderConstants().sourceSystem);
    header->SetProductName(m_context.GetHeaderConstants().productName);
    header->SetDestination(m_context.GetHeaderConstants().receivingSystem);
    header->SetVersion(m_context.GetHeaderConstants().version);
    header->SetGEDCOMVersion(m_context.GetHeaderConstants().gedcomVersion);
    header->SetGEDCOMForm(m_context.GetHeaderConstants().gedcomForm);
    header->SetCharacterSet(CharSetNameOfCodePage(m_context.GetExportOptions().codePage));
    header->SetCorporation(m_context.GetHeaderConstants().corporation);
    header->SetFile(m_context.GetExportOptions().pathParts.fileName);
    header->SetLanguage(m_context.GetHeaderConstants().language);
    header->AppendNote(m_context.GetExportOptions().note);
    header->SetDate(OleDateToGEDCOMDate(CChangeDate::Now()));
    header->SetSubmission(GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().submission, 1000));
    if (m_context.GetExportOptions().reimport == 0)
        header->SetReimport(L"TRUE");
    m_context.GetDocument()->SetHeader(header);
}

std::shared_ptr<SubmitterRecord> GedcomExporter::MakeSubmitterRecord(const CSubmitter& submitter,
                                                                     const std::wstring& rin) {
    auto record = m_context.GetFactory()->CreateSubmitterRecord(
        GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().submitter, submitter.m_nID));
    const wchar_t* name = submitter.GetName();
    record->SetName(name ? name : L"");
    SetExportChangeDate(*this, *record, submitter);
    if (m_context.GetExportOptions().reimport == 0)
        record->SetID(IntToString(submitter.m_nID));
    record->SetRIN(rin);
    return record;
}

std::shared_ptr<SubmitterRecord> GedcomExporter::MakeDialogSubmitterRecord(const std::wstring& xref, int id) {
    auto record = m_context.GetFactory()->CreateSubmitterRecord(xref);
    record->SetName(m_context.GetExportOptions().submitterName);
    std::shared_ptr<Address> address = m_context.GetFactory()->CreateAddress();
    address->AppendAddress(m_context.GetExportOptions().submitterAddress);
    record->SetAddress(address);
    const std::wstring today = OleDateToGEDCOMDate(CChangeDate::Now());
    if (!today.empty()) {
        std::shared_ptr<ChangeDate> changeDate = m_context.GetFactory()->CreateChangeDate();
        changeDate->SetDate(today);
        record->SetChangeDate(changeDate);
    }
    if (m_context.GetExportOptions().reimport == 0)
        record->SetID(IntToString(id));
    return record;
}

int GedcomExporter::GetExportSubmitterID(bool& inFamily) {
    inFamily = false;
    if (!m_context.GetFamily())
        return FIRST_FAMILY_ID;
    CSubmitters& submitters = m_context.GetFamily()->m_Submitters;
    if (!m_context.GetExportOptions().submitterName.empty()) {
        if (const CSubmitter* known =
                submitters.FindByName(m_context.GetExportOptions().submitterName, true)) {
            inFamily = true;
            return known->m_nID;
        }
        // A family read from such a file keeps the record of that submitter only until it is
        // saved; its identifier stays the submitter's, so that the next file is the same.
        if (const CSubmitter* dropped =
                submitters.FindByName(m_context.GetExportOptions().submitterName, false))
            return dropped->m_nID;
    }
    return NextFreeSubmitterID(*m_context.GetFamily());
}

std::shared_ptr<Submission> GedcomExporter::MakeSubmission(const std::wstring& rin) {
    std::shared_ptr<Submission> submission = m_context.GetFactory()->CreateSubmission();
    submission->SetXRef(GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().submission, 1000));
    bool inFamily = false;
    submission->SetSubmitter(
        GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().submitter, GetExportSubmitterID(inFamily)));
    if (m_pFamilyName)
        submission->SetFamilyFile(*m_pFamilyName);
    submission->SetRecordId(rin);
    return submission;
}

} // namespace GEDCOMParser
