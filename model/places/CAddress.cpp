/*
 * Keeps an address's place and its eight optional texts, and reports changes to the look-ups of
 * the collection that holds it. Setters, copies and FreeStrings end in Changed, which has no
 * receiver until a collection sets the index pointer.
 */
#include "model/places/CAddress.h"

#include "model/base/CIdentifierCounter.h"
#include "model/places/CPlaceIndex.h"
#include "platform/text/TextFields.h"

namespace {
CIdentifierCounter g_addressIDs;
}

CAddress::CAddress(int newID) {
    if (newID)
        m_nID = g_addressIDs.Draw();
}

CAddress::~CAddress() {
    // The collection that held the address forgets it before freeing it; no notice here.
    m_pPlaceIndex = nullptr;
    FreeStrings();
}

// The place identifiers are zeroed before FreeStrings, because the notice to the index goes out
// from there and must find the city and country already gone.
void CAddress::Clear() {
    m_nCityID = 0;
    m_nCountryID = 0;
    FreeStrings();
    ForceState(STATE_UNCHANGED);
}

void CAddress::SetID(int id) {
    m_nID = g_addressIDs.Assign(id);
}

// The cast is unchecked, so the caller must pass an address. The index pointer is not copied: the
// copy goes on reporting to its own collection, if it has one.
void CAddress::CopyFrom(const IFamilyObject* other) {
    const auto* address = static_cast<const CAddress*>(other);
    if (!address || address == this)
        return;
    m_nID = address->m_nID;
    m_nCityID = address->m_nCityID;
    m_nCountryID = address->m_nCountryID;
    CopyStringField(address->m_pszAddress, &m_pszAddress);
    CopyStringField(address->m_pszDistrict, &m_pszDistrict);
    CopyStringField(address->m_pszState, &m_pszState);
    CopyStringField(address->m_pszPostalCode, &m_pszPostalCode);
    CopyStringField(address->m_pszPhone, &m_pszPhone);
    CopyStringField(address->m_pszFax, &m_pszFax);
    CopyStringField(address->m_pszEmail, &m_pszEmail);
    CopyStringField(address->m_pszWww, &m_pszWww);
    SetState(address->GetState());
    Changed();
}

void CAddress::FreeStrings() {
    for (wchar_t** field : {&m_pszAddress, &m_pszDistrict, &m_pszState, &m_pszPostalCode, &m_pszPhone,
                            &m_pszFax, &m_pszEmail, &m_pszWww})
        FreeStringField(field);
    Changed();
}

void CAddress::CopyContactFields(const CAddress* other) {
    if (!other || other == this)
        return;
    CopyStringField(other->m_pszAddress, &m_pszAddress);
    CopyStringField(other->m_pszPostalCode, &m_pszPostalCode);
    CopyStringField(other->m_pszPhone, &m_pszPhone);
    CopyStringField(other->m_pszFax, &m_pszFax);
    CopyStringField(other->m_pszEmail, &m_pszEmail);
    CopyStringField(other->m_pszWww, &m_pszWww);
    Changed();
}

// District and state belong to the place and do not count, so an address with only those two gives
// false.
bool CAddress::HasContactData() const {
    for (const wchar_t* field : {m_pszAddress, m_pszPostalCode, m_pszPhone, m_pszFax, m_pszEmail, m_pszWww})
        if (field && *field)
            return true;
    return false;
}

void CAddress::SetCityID(int cityID) {
    m_nCityID = cityID;
    Changed();
}

void CAddress::SetCountryID(int countryID) {
    m_nCountryID = countryID;
    Changed();
}

void CAddress::SetText(const std::wstring& text, wchar_t** field) {
    SetStringField(text, field);
    Changed();
}

void CAddress::ResetIDs() {
    g_addressIDs.Reset();
}

// An address outside a collection has no index, and its edits pass unreported.
void CAddress::Changed() {
    if (m_pPlaceIndex)
        m_pPlaceIndex->AddressChanged(this);
}
