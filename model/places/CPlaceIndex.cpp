#include "model/places/CPlaceIndex.h"

#include "model/base/TextComparison.h"
#include "model/places/CAddress.h"
#include "model/places/CCity.h"
#include "model/places/CCountry.h"
#include "model/places/PlaceTexts.h"
#include "model/places/TextMatching.h"

#include <algorithm>
#include <limits>

CPlaceIndex::CPlaceIndex(const std::vector<IFamilyObject*>& addresses, const std::vector<CCity*>& cities,
                         const std::vector<CCountry*>& countries)
    : m_addresses(addresses), m_cities(cities), m_countries(countries) {}

void CPlaceIndex::Invalidate() {
    if (!m_bCurrent)
        return; // nothing indexed since the last time
    m_bCurrent = false;
    ClearMaps();
}

void CPlaceIndex::ClearMaps() {
    m_cityByID.clear();
    m_countryByID.clear();
    m_countryByName.clear();
    m_cityByName.clear();
    m_addressByPlace.clear();
    m_addressByParts.clear();
    m_addressKeys.clear();
    m_missingCityIDs.clear();
    m_missingCountryIDs.clear();
}

bool CPlaceIndex::IsCurrent() const {
    return m_bCurrent && m_nAddresses == m_addresses.size() && m_nCities == m_cities.size() &&
           m_nCountries == m_countries.size();
}

void CPlaceIndex::EnsureCurrent() {
    if (!IsCurrent())
        Rebuild();
}

void CPlaceIndex::Rebuild() {
    ClearMaps();
    m_bCurrent = true;
    for (CCountry* country : m_countries)
        IndexCountry(country);
    for (CCity* city : m_cities)
        IndexCity(city);
    m_addressKeys.reserve(m_addresses.size());
    m_addressByPlace.reserve(m_addresses.size());
    m_addressByParts.reserve(m_addresses.size());
    for (std::size_t i = 0; i < m_addresses.size(); ++i)
        IndexAddress(static_cast<CAddress*>(m_addresses[i]), i);
    m_nAddresses = m_addresses.size();
    m_nCities = m_cities.size();
    m_nCountries = m_countries.size();
    m_nNextOrder = m_addresses.size();
}

void CPlaceIndex::AddressAppended(CAddress* address) {
    if (!m_bCurrent || m_nAddresses + 1 != m_addresses.size() || m_nCities != m_cities.size() ||
        m_nCountries != m_countries.size()) {
        Invalidate();
        return;
    }
    IndexAddress(address, m_nNextOrder++);
    ++m_nAddresses;
}

void CPlaceIndex::CityAppended(CCity* city) {
    if (!m_bCurrent || m_nCities + 1 != m_cities.size() || m_missingCityIDs.count(city->m_nID)) {
        Invalidate();
        return;
    }
    IndexCity(city);
    ++m_nCities;
}

void CPlaceIndex::CountryAppended(CCountry* country) {
    if (!m_bCurrent || m_nCountries + 1 != m_countries.size() || m_missingCountryIDs.count(country->m_nID)) {
        Invalidate();
        return;
    }
    IndexCountry(country);
    ++m_nCountries;
}

void CPlaceIndex::AddressChanged(CAddress* address) {
    if (!IsCurrent()) {
        Invalidate();
        return;
    }
    auto found = m_addressKeys.find(address);
    if (found == m_addressKeys.end()) {
        Invalidate();
        return;
    }
    const std::size_t order = found->second.order;
    UnindexAddress(address, found->second);
    m_addressKeys.erase(found);
    IndexAddress(address, order);
}

CCity* CPlaceIndex::CityByID(int id) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        EnsureCurrent();
        auto found = m_cityByID.find(id);
        if (found == m_cityByID.end())
            return nullptr;
        if (found->second->m_nID == id)
            return found->second;
        Invalidate(); // the identifier was changed behind the index's back
    }
    return nullptr;
}

CCountry* CPlaceIndex::CountryByID(int id) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        EnsureCurrent();
        auto found = m_countryByID.find(id);
        if (found == m_countryByID.end())
            return nullptr;
        if (found->second->m_nID == id)
            return found->second;
        Invalidate();
    }
    return nullptr;
}

CCountry* CPlaceIndex::CountryByName(std::wstring_view name) {
    if (name.empty())
        return nullptr;
    const std::wstring key = FoldCase(name);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EnsureCurrent();
        auto found = m_countryByName.find(key);
        if (found == m_countryByName.end())
            return nullptr;
        bool stale = false;
        for (CCountry* country : found->second) {
            // Shared countries report no changes: check that the name still holds.
            if (!country->GetName() || !EqualTextNoCase(std::wstring_view(country->GetName()), name)) {
                stale = true;
                break;
            }
            if (country->IsLive())
                return country;
        }
        if (!stale)
            return nullptr;
        Invalidate();
    }
    return nullptr;
}

CCity* CPlaceIndex::CityByName(std::wstring_view name, int countryID) {
    EnsureCurrent();
    auto found = m_cityByName.find(CityKey(name, countryID));
    if (found == m_cityByName.end())
        return nullptr;
    for (CCity* city : found->second)
        if (city->IsLive())
            return city;
    return nullptr;
}

CAddress* CPlaceIndex::AddressByPlace(std::wstring_view placeText) {
    EnsureCurrent();
    CAddress* best = nullptr;
    std::size_t bestOrder = std::numeric_limits<std::size_t>::max();
    const std::wstring folded = FoldCase(placeText);
    auto byPlace = m_addressByPlace.find(folded);
    if (byPlace != m_addressByPlace.end())
        for (const AddressEntry& entry : byPlace->second)
            if (entry.address->IsLive()) {
                best = entry.address;
                bestOrder = entry.order;
                break;
            }
    auto byParts = m_addressByParts.find(PartsKey(folded));
    if (byParts != m_addressByParts.end())
        for (const AddressEntry& entry : byParts->second) {
            if (entry.order >= bestOrder)
                break;
            if (entry.address->IsLive()) {
                best = entry.address;
                break;
            }
        }
    return best;
}

std::wstring CPlaceIndex::PlaceTextOf(const CAddress& address) {
    EnsureCurrent();
    return PlaceTextFromMaps(address);
}

std::wstring CPlaceIndex::PlaceTextFromMaps(const CAddress& address) const {
    const wchar_t* city = nullptr;
    const wchar_t* country = nullptr;
    if (auto found = m_cityByID.find(address.GetCityID()); found != m_cityByID.end())
        city = found->second->GetName();
    if (auto found = m_countryByID.find(address.GetCountryID()); found != m_countryByID.end())
        country = found->second->GetName();
    return JoinPlace(city, address.m_pszDistrict, address.m_pszState, country);
}

void CPlaceIndex::IndexCity(CCity* city) {
    m_cityByID.try_emplace(city->m_nID, city);
    m_cityByName[CityKey(city->GetNameText(), city->GetCountryID())].push_back(city);
}

void CPlaceIndex::IndexCountry(CCountry* country) {
    m_countryByID.try_emplace(country->m_nID, country);
    if (country->GetName() && *country->GetName())
        m_countryByName[FoldCase(country->GetName())].push_back(country);
}

void CPlaceIndex::IndexAddress(CAddress* address, std::size_t order) {
    if (address->GetCityID() != 0 && !m_cityByID.count(address->GetCityID()))
        m_missingCityIDs.insert(address->GetCityID());
    if (address->GetCountryID() != 0 && !m_countryByID.count(address->GetCountryID()))
        m_missingCountryIDs.insert(address->GetCountryID());
    std::wstring folded = FoldCase(PlaceTextFromMaps(*address));
    AddressKeys keys{nullptr, nullptr, order};
    if (!address->HasContactData()) {
        auto parts = m_addressByParts.try_emplace(PartsKey(folded)).first;
        InsertInOrder(parts->second, {address, order});
        keys.parts = &parts->first;
    }
    auto place = m_addressByPlace.try_emplace(std::move(folded)).first;
    InsertInOrder(place->second, {address, order});
    keys.place = &place->first;
    m_addressKeys[address] = keys;
}

void CPlaceIndex::UnindexAddress(const CAddress* address, const AddressKeys& keys) {
    // The keys live in the maps: each is copied before its entry may go.
    EraseAddress(m_addressByPlace, std::wstring(*keys.place), address);
    if (keys.parts)
        EraseAddress(m_addressByParts, std::wstring(*keys.parts), address);
}

std::wstring CPlaceIndex::PartsKey(std::wstring_view foldedPlaceText) {
    // Parts come from zero-terminated texts, so a zero character cannot occur inside one.
    const auto parts = SplitPlaceParts(foldedPlaceText);
    std::wstring key;
    key.reserve(foldedPlaceText.size() + 3);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            key.push_back(L'\0');
        key.append(parts[i]);
    }
    return key;
}

std::wstring CPlaceIndex::CityKey(std::wstring_view name, int countryID) {
    std::wstring key = std::to_wstring(countryID);
    key.append(1, L'\0').append(FoldCase(name));
    return key;
}

void CPlaceIndex::InsertInOrder(AddressList& list, AddressEntry entry) {
    auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                               [](std::size_t order, const AddressEntry& e) { return order < e.order; });
    list.insert(at, entry);
}

void CPlaceIndex::EraseAddress(std::unordered_map<std::wstring, AddressList>& map, const std::wstring& key,
                               const CAddress* address) {
    auto found = map.find(key);
    if (found == map.end())
        return;
    std::erase_if(found->second, [address](const AddressEntry& e) { return e.address == address; });
    if (found->second.empty())
        map.erase(found);
}
