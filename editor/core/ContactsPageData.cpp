/*
 * Shows a person's contact events as a list and edits the selected one, whose data is split
 * between the event (date and place) and an address record (street, phone, e-mail and the like).
 * Loading reads the address through the sheet into one array of field texts. Writing joins city,
 * state and country into a place text, lets the shared list code update the event, and then puts
 * the other fields into a staged copy of the address. The page around the list offers city and
 * country names and makes sure the contact event type exists before saving.
 */
#include "editor/core/ContactsPageData.h"

#include "editor/core/EventGroupData.h"
#include "editor/core/PersonSheetData.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/places/PlaceTexts.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"
#include "session/family/IPersonEditor.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr wchar_t kContactTypeName[] = L"Contact";

// The record fields that the page writes directly (city, state and country come from the
// place text).
using Getter = std::wstring (CAddress::*)() const;
using Setter = void (CAddress::*)(const std::wstring&);
struct DirectField {
    int field;
    Getter get;
    Setter set;
};
// LoadEntry reads and WriteEntry writes through this one table, so a field added here is handled
// in both directions. Each field number is also its index in m_fields.
constexpr DirectField kDirectFields[] = {
    {CContactsPageData::FIELD_ADDRESS, &CAddress::GetAddressText, &CAddress::SetAddressText},
    {CContactsPageData::FIELD_POSTAL_CODE, &CAddress::GetPostalCode, &CAddress::SetPostalCode},
    {CContactsPageData::FIELD_EMAIL, &CAddress::GetEmail, &CAddress::SetEmail},
    {CContactsPageData::FIELD_PHONE, &CAddress::GetPhone, &CAddress::SetPhone},
    {CContactsPageData::FIELD_DISTRICT, &CAddress::GetDistrict, &CAddress::SetDistrict},
    {CContactsPageData::FIELD_FAX, &CAddress::GetFax, &CAddress::SetFax},
    {CContactsPageData::FIELD_WEB, &CAddress::GetWww, &CAddress::SetWww},
};

} // namespace

// --- The list ----------------------------------------------------------------------------------

CContactsPageData::CContacts::CContacts(CContactsPageData& page)
    : CEventListData(page.Sheet(), TextId::SaveAddress, TextId::DeleteAddress) {}

void CContactsPageData::CContacts::Collect(std::vector<CEventF*>& out) {
    if (auto* events = static_cast<CEvents*>(Person().m_pEvents))
        events->CollectByTypeAndObject(EVENT_TYPE_CONTACT, OBJECT_PERSON, Person().m_nID, out);
}

// Returns null without a family, for an address_id of 0 and for an ID that is not found, so
// callers must test the result. Reading goes through the sheet because WriteEntry stages its
// changes there.
const CAddress* CContactsPageData::CContacts::AddressOf(const CEventF& event) const {
    CFamily* family = Family();
    CAddress* address = family && event.address_id ? family->m_Addresses.GetByID(event.address_id, true) : nullptr;
    return address ? &Sheet().ReadAddress(*address) : nullptr;
}

std::wstring CContactsPageData::CContacts::CellText(int row, int column) const {
    CEventF* event = GetRowEvent(row);
    if (!event)
        return std::wstring();
    if (column == COL_NUMBER)
        return std::to_wstring(GetRowNumber(row));
    // A contact without an address still shows its row number, while its other cells stay blank.
    const CAddress* address = AddressOf(*event);
    if (!address)
        return std::wstring();
    // Family() needs no test here: AddressOf returns an address only when there is a family.
    CAddresses& addresses = Family()->m_Addresses;
    switch (column) {
    case COL_ADDRESS:
        return address->GetAddressText();
    case COL_CITY:
        return addresses.GetCityName(address->GetCityID());
    case COL_STATE:
        return address->GetStateName();
    case COL_POSTAL_CODE:
        return address->GetPostalCode();
    default:
        return addresses.GetCountryName(address->GetCountryID());
    }
}

// Only the address fields count, so an entry with just a date or time is still empty, as is one
// holding nothing but blanks.
bool CContactsPageData::CContacts::IsEntryEmpty() const {
    return std::all_of(std::begin(m_fields), std::end(m_fields),
                       [](const std::wstring& text) { return TrimmedText(text).empty(); });
}

void CContactsPageData::CContacts::LoadEntry(CEventF* event) {
    LoadCommon(event);
    // Cleared before the address is looked up, so a null event or a contact without an address
    // does not keep the texts of the row shown before.
    for (std::wstring& text : m_fields)
        text.clear();
    const CAddress* address = event ? AddressOf(*event) : nullptr;
    if (!address)
        return;
    CAddresses& addresses = Family()->m_Addresses;
    m_fields[FIELD_CITY] = addresses.GetCityName(address->GetCityID());
    m_fields[FIELD_STATE] = address->GetStateName();
    m_fields[FIELD_COUNTRY] = addresses.GetCountryName(address->GetCountryID());
    for (const DirectField& direct : kDirectFields)
        m_fields[direct.field] = (address->*direct.get)();
}

// Returns the control to correct, or 0 when the date is accepted; an empty date passes. The phrase
// is checked first, and only a readable one is compared with the birth: for a birth in 1960, a
// contact in 1950 is refused.
int CContactsPageData::CContacts::CheckDate(const std::wstring& text, bool report) const {
    const std::wstring date = TrimmedText(text);
    if (!date.empty() && (IsRefusedPhrase(date, TextId::EventDateNotCorrect, report) ||
                          IsRefusedOrder(date, PersonEventDate(FindEventTypeByTag(L"BIRT", OBJECT_PERSON)),
                                         {DATE_CMP_EARLIER}, TextId::IdentityBeforeBirth, report)))
        return CTRL_DATE;
    return 0;
}

// Trims the fields and the date in place, so the texts written later are the ones checked here.
// The result is the first control at fault, in the order date, postal code, time; the rest is not
// checked after that.
int CContactsPageData::CContacts::CheckEntry(bool report) {
    for (std::wstring& text : m_fields)
        text = TrimmedText(text);
    m_strDate = TrimmedText(m_strDate);
    if (const int bad = CheckDate(m_strDate, report))
        return bad;
    // A state alone is not enough beside a postal code: with only those two filled, the result is
    // CTRL_CITY.
    if (!m_fields[FIELD_POSTAL_CODE].empty() && m_fields[FIELD_CITY].empty() &&
        m_fields[FIELD_COUNTRY].empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::FillCityOrCountry);
        return CTRL_CITY;
    }
    return CheckTime(report, CTRL_TIME);
}

std::wstring CContactsPageData::CContacts::PlaceText() const {
    // The district is kept in the address record only.
    return JoinPlace(m_fields[FIELD_CITY], std::wstring_view(), m_fields[FIELD_STATE],
                     m_fields[FIELD_COUNTRY]);
}

// Gives the event its date and place only; the fields of kDirectFields reach the address in
// WriteEntry.
CEventF* CContactsPageData::CContacts::CreateEvent() {
    return Person().AddEvent(EVENT_TYPE_CONTACT, m_strDate, PlaceText());
}

void CContactsPageData::CContacts::WriteEntry(CEventF& event, bool created) {
    CFamily* family = Family();
    if (!family)
        return;
    CAddresses& addresses = family->m_Addresses;
    // The address ID is taken before WriteCommon, which may leave the event with another address
    // or none; the old contact fields could not be found afterwards.
    const CAddress* before = AddressOf(event);
    const int beforeID = before ? before->m_nID : 0;
    m_strPlace = PlaceText();
    WriteCommon(event, created);
    // A contact without city, state and country still keeps its street, phone, e-mail and the
    // rest: it gets an address record of its own all the same.
    // The contact fields go into the edit's working copy of the address.
    CAddress* held = event.address_id ? addresses.GetByID(event.address_id, true) : nullptr;
    CAddress* address = held ? &Sheet().StageAddress(*held) : nullptr;
    if (!address) {
        CAddress* made = addresses.FindOrAddAddress(m_strPlace, -1, 1);
        if (!made)
            return;
        // Reported to the sheet as made, so that the new record is known as part of this edit
        // before it is staged.
        Sheet().RememberMade(&addresses, made);
        address = &Sheet().StageAddress(*made);
        // The new address starts with the contact fields of the one the event had before; the loop
        // below then writes the fields that differ from the entry.
        if (CAddress* old = beforeID ? addresses.GetByID(beforeID, true) : nullptr)
            address->CopyContactFields(&Sheet().ReadAddress(*old));
        event.address_id = made->m_nID;
        // A new event stays STATE_NEW, since marking it as changed would hide that it was just
        // added. The address below follows the same rule.
        if (event.GetState() != STATE_NEW)
            event.SetState(STATE_CHANGED);
    }
    // Stays false when no field differs, so saving an untouched entry does not mark its address as
    // changed.
    bool changed = false;
    for (const DirectField& direct : kDirectFields)
        if (DiffersIgnoringCase((address->*direct.get)(), m_fields[direct.field])) {
            (address->*direct.set)(m_fields[direct.field]);
            changed = true;
        }
    if (changed && address->GetState() != STATE_NEW)
        address->SetState(STATE_CHANGED);
}

// --- The page ----------------------------------------------------------------------------------

CContactsPageData::CContactsPageData(CPersonSheetData& sheet) : CListPageData(sheet), m_contacts(*this) {
    // The base class is built before m_contacts, so the list can already ask the page for its
    // sheet in its own constructor.
    AddList(m_contacts);
}

int CContactsPageData::GetCode() const {
    return PERSON_PAGE_CONTACTS;
}

std::vector<std::wstring> CContactsPageData::GetCityNames() const {
    std::vector<std::wstring> names{std::wstring()};
    // Each name once, in list order: a set keeps this linear in the family's cities.
    std::unordered_set<std::wstring> seen;
    // The second member of insert's result is true only for a name not seen before. Cities Rome,
    // Oslo, Rome give an empty entry, Rome and Oslo, so positions here do not match positions in
    // the family's list.
    if (CFamily* family = Family())
        for (CCity* city : family->m_Addresses.GetCities())
            if (city && city->IsLive() && !city->GetNameText().empty() &&
                seen.insert(city->GetNameText()).second)
                names.push_back(city->GetNameText());
    return names;
}

// Starts with an empty entry, like the city names, and follows the order of the family's list;
// repeated names are not filtered.
std::vector<std::wstring> CContactsPageData::GetCountryNames() const {
    std::vector<std::wstring> names{std::wstring()};
    if (CFamily* family = Family())
        for (CCountry* country : family->m_Addresses.GetCountries())
            if (country && country->IsLive() && !country->GetNameText().empty())
                names.push_back(country->GetNameText());
    return names;
}

bool CContactsPageData::Save() {
    // Done before the base class saves, so the contact type is already there when the list's
    // entries are stored. An existing type is left as it is.
    if (!GetEventTypeByID(EVENT_TYPE_CONTACT))
        Sheet().AddEventType(EVENT_TYPE_CONTACT, kContactTypeName, std::wstring(), OBJECT_PERSON);
    return CListPageData::Save();
}
