/*
 * Holds one city's identifier, its own copy of the name and its country, and has every setter drop
 * the place index's look-ups, since these are keyed by those values.
 */
#include "model/places/CCity.h"

#include "model/base/CIdentifierCounter.h"
#include "model/places/CPlaceIndex.h"
#include "platform/text/TextFields.h"

namespace {
CIdentifierCounter g_cityIDs;
}

CCity::CCity(int newID) {
    if (newID)
        m_nID = g_cityIDs.Draw();
}

CCity::~CCity() {
    FreeStringField(&m_pszName);
}

void CCity::Clear() {
    FreeStringField(&m_pszName);
    m_nCountryID = 0;
    ForceState(STATE_UNCHANGED);
    m_dtChange = CChangeDate();
    Changed();
}

void CCity::SetID(int id) {
    m_nID = g_cityIDs.Assign(id);
    Changed();
}

void CCity::CopyFrom(const IFamilyObject* other) {
    const auto* city = static_cast<const CCity*>(other);
    if (!city || city == this)
        return;
    // The identifier is taken over as it is, without going through the counter as SetID does, so a
    // copy shares the number of its source.
    m_nID = city->m_nID;
    CopyStringField(city->m_pszName, &m_pszName);
    m_nCountryID = city->m_nCountryID;
    m_dtChange = city->m_dtChange;
    SetState(city->GetState());
    Changed();
}

void CCity::FreeStrings() {
    FreeStringField(&m_pszName);
    Changed();
}

int CCity::SetName(const wchar_t* name) {
    CopyStringField(name, &m_pszName);
    Changed();
    return -1;
}

void CCity::SetCountryID(int countryID) {
    m_nCountryID = countryID;
    Changed();
}

void CCity::ResetIDs() {
    g_cityIDs.Reset();
}

void CCity::Changed() {
    // A city that no collection has attached to an index has a null pointer here, and its changes
    // are reported to nobody.
    if (m_pPlaceIndex)
        m_pPlaceIndex->Invalidate();
}
