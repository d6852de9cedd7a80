// The static pass of the import: events with their dates, places and addresses.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/format/GedcomCDates.h"
#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/GedcomImportIndex.h"
#include "gedcom/import/ImportRecordsHelpers.h"
#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "model/attachments/CNote.h"
#include "model/base/TextComparison.h"
#include "model/family/CFamily.h"
#include "model/places/PlaceTexts.h"
#include "resources/texts/TextIds.h"

#include <vector>

namespace GEDCOMParser {

namespace {

// Gives an address the parts of a place that it lacks. False when a part the address has
// differs from the place's, or when a record that was there before would have to change: the
// place is then not kept beside the address.
bool FillAddressPlace(CAddresses& addresses, CAddress& address, const std::wstring& placeText,
                      bool mayChange) {
    std::wstring parts[4];
    SplitPlace(placeText, parts[0], parts[1], parts[2], parts[3]);
    std::wstring own[4] = {addresses.GetCityName(address.GetCityID()), address.GetDistrict(),
                           address.GetStateName(), addresses.GetCountryName(address.GetCountryID())};
    bool adds = false;
    for (int i = 0; i < 4; ++i) {
        if (parts[i].empty())
            continue;
        if (own[i].empty()) {
            own[i] = parts[i];
            adds = true;
        } else if (!EqualTextNoCase(std::wstring_view(own[i]), std::wstring_view(parts[i]))) {
            return false;
        }
    }
    if (!adds)
        return true;
    if (!mayChange)
        return false;
    int cityID = 0;
    int countryID = 0;
    addresses.UpdateCityAndCountry(cityID, own[0], countryID, own[3]);
    address.SetCityID(cityID);
    address.SetCountryID(countryID);
    address.SetDistrict(own[1]);
    address.SetStateName(own[2]);
    return true;
}

} // namespace

void GedcomImporter::AddStaticIndividualEvents(int& counter, int total) {
    for (const auto& [xref, record] : *m_context.GetDocument()->GetIndividualRecords()) {
        m_context.StepProgress(counter, total);
        if (record->GetMappingNumber() != 0)
            continue;
        // A birth keeps its date and place where the witnesses read them again.
        const bool birthRead = ImportIndex().IsReadForWitnesses(*record);
        for (const auto& event : *record->GetIndividualEvents()) {
            const auto detail = event->GetEvent();
            if (!detail)
                continue;
            AddStaticEventWitnesses(*detail);
            AddStaticEventRecords(*detail);
            ReleaseMappedDetail(*detail, !birthRead || event->GetTypeCode() != kIndividualEventBirth,
                                ImportIndex());
        }
        AddStaticIndividualAttributes(*record);
        for (const auto& attribute : *record->GetIndividualAttributes())
            if (const auto detail = attribute->GetEvent())
                ReleaseMappedDetail(*detail, true, ImportIndex());
        ReleaseCitationDetails(*record, ImportIndex());
        for (const auto& name : *record->GetPersonalNames())
            ReleaseCitationDetails(*name, ImportIndex());
    }
}

void GedcomImporter::AddStaticEventRecords(Event& detail) {
    const int id = detail.GetIDNumber();
    if (m_context.GetFamily()->m_Events.GetByID(id, true))
        return;
    AddStaticEvent(detail, id);
    AddStaticEventPlace(detail);
    AddStaticEventDates(detail, detail.GetDateText());
    AddStaticEventAttributes(detail);
    AddStaticEventAges(detail);
}

void GedcomImporter::AddStaticEventAges(Event& detail) {
    // The family has no place for an age of its own: it becomes a note of the event.
    const std::pair<int, std::wstring> ages[] = {{TextId::GedcomAge, detail.GetAge()},
                                                 {TextId::HusbandAge, detail.GetHusbandAge()},
                                                 {TextId::WifeAge, detail.GetWifeAge()}};
    const CEventF* event = m_context.GetFamily()->m_Events.GetByID(detail.GetIDNumber(), true);
    for (const auto& [label, age] : ages) {
        if (age.empty() || !event)
            continue;
        auto* note = new CNote(0);
        TakeFreeID(*note, m_context.GetFamily()->m_Notes);
        note->SetState(STATE_NEW);
        note->SetText((LoadGedcomText(label) + L": " + age).c_str());
        note->SetObject(OBJECT_EVENT, event->m_nID);
        m_context.GetFamily()->m_Notes.Add(note);
    }
}

void GedcomImporter::AddStaticEvent(Event& detail, int id) {
    auto* event = new CEventF(0);
    // An event without an identifier of its own (none was handed out) still gets one.
    if (AssignImportID(*event, id, m_context.GetFamily()->m_Events))
        detail.SetIDNumber(event->m_nID);
    event->SetState(STATE_NEW);
    event->m_bActual = IsTrueText(detail.GetActual()) ? 1 : 0;
    if (detail.GetSubmitter().empty() && !detail.GetRINI().empty()) {
        event->submitter_id = ImportIndex().FindOrAddSubmitter(detail.GetRINI())->m_nID;
    }
    if (!detail.GetSRCH().empty())
        event->SetComment(detail.GetSRCH().c_str());
    event->m_dtChange = ImportChangeDate(detail.GetChangeDateText());
    m_context.GetFamily()->m_Events.Add(event);
}

void GedcomImporter::AddStaticEventDates(Event& detail, const std::wstring& text) {
    if (text.empty())
        return;
    struct Slot {
        std::unique_ptr<CDate> date;
        int (Event::*getId)() const;
        decltype(&Event::SetId1) setId;
        std::wstring (Event::*getType)() const;
    };
    // A value read only in part was named in the log by the reader, with its line.
    ImportedDates read = ReadImportDates(text);
    Slot slots[2] = {{std::move(read.first), &Event::GetId1Number, &Event::SetId1, &Event::GetIdType1},
                     {std::move(read.second), &Event::GetId2Number, &Event::SetId2, &Event::GetIdType2}};
    CDates& dates = m_context.GetFamily()->m_Dates;
    for (Slot& slot : slots) {
        if (!slot.date)
            continue;
        const int n = (detail.*slot.getId)();
        if (AssignImportID(*slot.date, n, dates))
            (detail.*slot.setId)(CompactText::Decimal(slot.date->m_nID));
        if (const std::wstring type = (detail.*slot.getType)(); !type.empty())
            slot.date->m_nDateTypeID = StringToInt(type);
        if (!dates.GetByID(slot.date->m_nID, true))
            dates.Add(slot.date.release());
    }
}

void GedcomImporter::AddStaticEventPlace(Event& detail) {
    const auto address = detail.GetAddress();
    AddStaticAddress(address.get());
    if (const auto place = detail.GetPlace()) {
        // Both sides are lvalues: the header's form is not copied for every place.
        const std::wstring own = place->GetForm();
        AddStaticPlace(*place, own.empty() ? m_context.GetPlaceForm() : own, address.get());
    }
}

void GedcomImporter::AddStaticAddress(Address* structure) {
    if (!structure)
        return;
    CAddresses& addresses = m_context.GetFamily()->m_Addresses;
    const int n = structure->GetIDNumber();
    if (n != 0 && addresses.GetByID(n, true))
        return;
    auto* address = new CAddress(0);
    if (AssignImportID(*address, n, addresses))
        structure->SetIDNumber(address->m_nID);
    address->SetState(STATE_NEW);
    address->SetFax(structure->GetFax());
    address->SetEmail(structure->GetEmail());
    address->SetWww(structure->GetWebPage());
    address->SetPhone(structure->GetPhone());
    address->SetPostalCode(structure->GetPostalCode());
    address->SetAddressText(structure->GetAddress() + structure->GetLine1() + structure->GetLine2());
    std::wstring district;
    std::wstring state;
    SplitAtComma(structure->GetState(), district, state);
    address->SetDistrict(district);
    address->SetStateName(state);
    // Empty names make no city or country: a country without a name would be made anew for
    // every address, because none is ever found by an empty name.
    int cityID = 0;
    int countryID = 0;
    addresses.UpdateCityAndCountry(cityID, structure->GetCity(), countryID, structure->GetCountry());
    address->SetCityID(cityID);
    address->SetCountryID(countryID);
    address->m_dtChange = ImportChangeDate(structure->GetChangeDate());
    addresses.Add(address);
}

CCity* GedcomImporter::AddStaticCity(const std::wstring& name, int countryId) {
    CAddresses& addresses = m_context.GetFamily()->m_Addresses;
    int cityID = 0;
    const std::wstring country = addresses.GetCountryName(countryId);
    int countryID = countryId;
    addresses.UpdateCityAndCountry(cityID, name, countryID, country);
    return cityID != 0 ? addresses.FindCityByID(cityID) : nullptr;
}

void GedcomImporter::AddStaticPlace(Place& place, const std::wstring& form, Address* address) {
    CAddresses& addresses = m_context.GetFamily()->m_Addresses;
    GedcomImportIndex::PlaceEntry& entry = ImportIndex().PlaceOf(place.GetNameText(), form);
    const std::wstring& text = entry.text;
    // A file may give both; the address keeps its lines and takes the place's parts where it
    // can. Only an address this import made takes them: records that were there stay.
    if (address) {
        CAddress* own = addresses.GetByID(address->GetIDNumber(), true);
        const bool kept = own && FillAddressPlace(addresses, *own, text, own->GetState() == STATE_NEW);
        if (m_context.GetLog()) {
            const GEDCOMLine line(place.GetLineLevel(), {}, L"PLAC", place.GetName(), place.GetLineNumber());
            m_context.GetLog()->AddMessageWarningForLine(
                kept ? GW_EVENT_PLACE_AND_ADDRESS : GW_EVENT_PLACE_NOT_KEPT, GEDCOMLineNode(line));
        }
    }
    const int n = place.GetIDNumber();
    if (n != 0 && addresses.GetByID(n, true))
        return;
    CAddress* found = addresses.FindAddressByPlace(text, entry.found);
    if (!found)
        found = addresses.FindOrAddAddress(text, IsFreeID(n, addresses) ? n : -1, 1);
    if (found->m_nID != n)
        place.SetIDNumber(found->m_nID);
}

} // namespace GEDCOMParser
