/*
 * Holds one country's identifier, its own copy of the name and the shared mark, and tells an
 * attached place index to forget its look-ups when these change.
 */
#include "model/places/CCountry.h"

#include "model/base/CIdentifierCounter.h"
#include "model/places/CPlaceIndex.h"
#include "platform/text/TextFields.h"

namespace {
CIdentifierCounter g_countryIDs;
}

CCountry::CCountry(int newID) {
    if (newID)
        m_nID = g_countryIDs.Draw();
}

CCountry::~CCountry() {
    FreeStringField(&m_pszName);
}

void CCountry::Clear() {
    FreeStringField(&m_pszName);
    ForceState(STATE_UNCHANGED);
    m_bShared = 0;
    Changed();
}

void CCountry::SetID(int id) {
    m_nID = g_countryIDs.Assign(id);
    Changed();
}

void CCountry::CopyFrom(const IFamilyObject* other) {
    const auto* country = static_cast<const CCountry*>(other);
    if (!country || country == this)
        return;
    m_nID = country->m_nID;
    CopyStringField(country->m_pszName, &m_pszName);
    // The mark goes with the copy, so a copy of a borrowed country counts as borrowed too.
    m_bShared = country->m_bShared;
    SetState(country->GetState());
    Changed();
}

void CCountry::FreeStrings() {
    FreeStringField(&m_pszName);
    Changed();
}

int CCountry::SetName(const wchar_t* name) {
    CopyStringField(name, &m_pszName);
    Changed();
    return -1;
}

void CCountry::ResetIDs() {
    g_countryIDs.Reset();
}

void CCountry::Changed() {
    // With no index attached the change stays silent, which is why CPlaceIndex checks a country's
    // identifier and name again when it finds one.
    if (m_pPlaceIndex)
        m_pPlaceIndex->Invalidate();
}
