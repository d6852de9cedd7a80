/*
 * Answers look-ups of cities, countries and addresses from hash maps that are built on the first
 * question after a change. Each query first compares a flag and the three list sizes with what was
 * indexed and rebuilds everything when they differ. Appended records and single changed addresses
 * are worked in without a rebuild where that cannot alter other entries. Text keys are stored
 * case-folded, while probes are folded one character at a time, so a look-up need not build a key.
 * Where several records match, the first live one in list order wins.
 */
#include "model/places/CPlaceIndex.h"

#include "model/base/TextComparison.h"
#include "model/places/CAddress.h"
#include "model/places/CCity.h"
#include "model/places/CCountry.h"
#include "model/places/PlaceTexts.h"
#include "model/places/TextMatching.h"
#include "platform/text/Collation.h" // UpperCaseOf, the folding of one character
#include "platform/text/TextFields.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>

namespace {

// FNV-1a over the characters as FoldCase folds them, so that a folded key and any text that
// folds to it hash alike.
constexpr std::size_t kHashSeed = 14695981039346656037ULL;
constexpr std::size_t kHashPrime = 1099511628211ULL;

// Mixes in a whole character or identifier at once, not byte by byte; the product wraps around, as
// unsigned arithmetic allows.
std::size_t HashStep(std::size_t hash, std::uint32_t value) {
    return (hash ^ value) * kHashPrime;
}

// Continues from a given hash, so hashing several parts in turn gives the same result as hashing
// their joined text.
std::size_t HashFolded(std::size_t hash, std::wstring_view text) {
    for (wchar_t c : text)
        hash = HashStep(hash, static_cast<std::uint32_t>(UpperCaseOf(c)));
    return hash;
}

// Whether text, folded, equals the folded key from position at on; at moves past it.
bool MatchFolded(std::wstring_view text, std::wstring_view key, std::size_t& at) {
    // The length test keeps key[at++] within the key; the subtraction cannot wrap because at never
    // passes the key's end. After a false result at may stand partway through the text.
    if (key.size() - at < text.size())
        return false;
    for (wchar_t c : text)
        if (UpperCaseOf(c) != key[at++])
            return false;
    return true;
}

// The entry of the map for the probe's key; made (with the key makeKey returns) when missing.
template <class Map, class Key, class MakeKey>
auto& EntryOf(Map& map, const Key& probe, MakeKey makeKey) {
    // The search uses the probe alone; makeKey, which allocates the folded key, runs only when the
    // entry is missing.
    auto found = map.find(probe);
    if (found == map.end())
        found = map.try_emplace(makeKey()).first;
    return *found;
}

} // namespace

std::size_t CPlaceIndex::FoldedHash::operator()(const std::wstring& key) const {
    return HashFolded(kHashSeed, key);
}

std::size_t CPlaceIndex::FoldedHash::operator()(const Probe& probe) const {
    std::size_t hash = kHashSeed;
    for (std::size_t i = 0; i < probe.count; ++i) {
        // The zero stands for the null character that KeyOf puts between parts. The parts "a" and
        // "b" must hash like the stored key A, null, B, or the map would never find it.
        if (i > 0)
            hash = HashStep(hash, 0);
        hash = HashFolded(hash, probe.parts[i]);
    }
    return hash;
}

std::size_t CPlaceIndex::FoldedHash::operator()(const CityKey& key) const {
    return HashFolded(HashStep(kHashSeed, static_cast<std::uint32_t>(key.countryID)), key.name);
}

std::size_t CPlaceIndex::FoldedHash::operator()(const CityProbe& probe) const {
    return HashFolded(HashStep(kHashSeed, static_cast<std::uint32_t>(probe.countryID)), probe.name);
}

bool CPlaceIndex::FoldedEqual::operator()(const Probe& probe, const std::wstring& key) const {
    std::size_t at = 0;
    for (std::size_t i = 0; i < probe.count; ++i) {
        // The end of the key is tested before the separator is read, so a key with fewer parts
        // fails without reading past it.
        if (i > 0 && (at == key.size() || key[at++] != L'\0'))
            return false;
        if (!MatchFolded(probe.parts[i], key, at))
            return false;
    }
    // Rejects a key that merely begins with the probe: "Bonn" matches the first four characters of
    // BONNDORF, but at is 4 and the size 8.
    return at == key.size();
}

bool CPlaceIndex::FoldedEqual::operator()(const CityKey& a, const CityKey& b) const {
    // Both names were folded when the keys were made, so a plain comparison is enough.
    return a.countryID == b.countryID && a.name == b.name;
}

bool CPlaceIndex::FoldedEqual::operator()(const CityProbe& probe, const CityKey& key) const {
    std::size_t at = 0;
    return probe.countryID == key.countryID && MatchFolded(probe.name, key.name, at) && at == key.name.size();
}

CPlaceIndex::CPlaceIndex(const std::vector<IFamilyObject*>& addresses, const std::vector<CCity*>& cities,
                         const std::vector<CCountry*>& countries)
    : m_addresses(addresses), m_cities(cities), m_countries(countries) {}

// Drops the maps at once but rebuilds nothing, so a run of changes costs one rebuild at the next
// query.
void CPlaceIndex::Invalidate() {
    if (!m_bCurrent)
        return; // nothing indexed since the last time
    m_bCurrent = false;
    ClearMaps();
}

// The counter is shared by all indexes, so a stamp remembered from one collection does not match
// that of another. A new stamp makes every FoundPlace kept so far go back to a search.
void CPlaceIndex::NewFoundStamp() {
    static std::atomic<std::size_t> last{0};
    m_nFoundStamp = ++last;
}

void CPlaceIndex::ClearMaps() {
    NewFoundStamp();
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

// The sizes reveal records added or removed without notice. A change that leaves all three sizes
// alike has to be reported through Invalidate or AddressChanged.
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
    // Countries and cities come before addresses, because an address's key is its place text, made
    // from the names in their maps.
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
    // Five addresses get the orders 0 to 4, and the next one appended gets 5.
    m_nNextOrder = m_addresses.size();
}

void CPlaceIndex::AddressAppended(CAddress* address) {
    // Must be called after the address has joined the list, hence the 1 added to the count. The
    // stamp stays: the newcomer has the highest order and cannot displace an address already
    // found.
    if (!m_bCurrent || m_nAddresses + 1 != m_addresses.size() || m_nCities != m_cities.size() ||
        m_nCountries != m_countries.size()) {
        Invalidate();
        return;
    }
    IndexAddress(address, m_nNextOrder++);
    ++m_nAddresses;
}

void CPlaceIndex::CityAppended(CCity* city) {
    // An address indexed while this city was absent has a place text without the city's name. Its
    // keys would now be wrong, so everything is rebuilt instead.
    if (!m_bCurrent || m_nCities + 1 != m_cities.size() || m_missingCityIDs.count(city->m_nID)) {
        Invalidate();
        return;
    }
    IndexCity(city);
    ++m_nCities;
}

void CPlaceIndex::CountryAppended(CCountry* country) {
    // As for cities: when an indexed address was already waiting for this identifier, its text
    // gains a country name and the maps must be made anew.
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
    // The address may now match a text that found a later one, or no longer match its own.
    NewFoundStamp();
    // The old order is kept so that a changed address stays at its place among equal matches and
    // does not fall behind later ones.
    const std::size_t order = found->second.order;
    // The old keys are needed to find the entries, so the address is taken out of the text maps
    // before its record of keys is erased.
    UnindexAddress(address, found->second);
    m_addressKeys.erase(found);
    IndexAddress(address, order);
}

CCity* CPlaceIndex::CityByID(int id) {
    // A hit whose identifier no longer agrees causes one rebuild and a second try; a miss is final
    // at once.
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
    // Countries without a name are not in the name map, so an empty text can be answered straight
    // away.
    if (name.empty())
        return nullptr;
    const Probe key{{name}, 1};
    for (int attempt = 0; attempt < 2; ++attempt) {
        EnsureCurrent();
        auto found = m_countryByName.find(key);
        if (found == m_countryByName.end())
            return nullptr;
        bool stale = false;
        // Only entries up to the first live one are checked. A stale name triggers a rebuild and
        // one more attempt, whereas a list holding only deleted countries gives null.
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
    // The country is part of the key, so towns of the same name in two countries are kept apart.
    auto found = m_cityByName.find(CityProbe{countryID, name});
    if (found == m_cityByName.end())
        return nullptr;
    for (CCity* city : found->second)
        if (city->IsLive())
            return city;
    return nullptr;
}

CAddress* CPlaceIndex::AddressByPlace(std::wstring_view placeText) {
    EnsureCurrent();
    bool passedDeleted = false;
    return SearchAddress(placeText, passedDeleted);
}

CAddress* CPlaceIndex::AddressByPlace(std::wstring_view placeText, FoundPlace& found) {
    EnsureCurrent();
    // The stamp is compared before the pointer is followed, since an address remembered under an
    // older stamp may have been freed. EnsureCurrent has to run first, as a rebuild changes the
    // stamp.
    if (found.address && found.stamp == m_nFoundStamp && found.address->IsLive())
        return found.address;
    bool passedDeleted = false;
    CAddress* address = SearchAddress(placeText, passedDeleted);
    // A deleted address that was passed over would win again if it became live, so the result is
    // remembered only when none was skipped.
    found = address && !passedDeleted ? FoundPlace{address, m_nFoundStamp} : FoundPlace{};
    return address;
}

// Takes the first live match by whole text, then lets a match by parts replace it only if it
// stands earlier. With a text match of order 7, a parts match of order 3 wins, while one of order
// 9 ends the loop.
CAddress* CPlaceIndex::SearchAddress(std::wstring_view placeText, bool& passedDeleted) {
    CAddress* best = nullptr;
    std::size_t bestOrder = std::numeric_limits<std::size_t>::max();
    auto byPlace = m_addressByPlace.find(Probe{{placeText}, 1});
    if (byPlace != m_addressByPlace.end())
        for (const AddressEntry& entry : byPlace->second) {
            if (!entry.address->IsLive()) {
                passedDeleted = true;
                continue;
            }
            best = entry.address;
            bestOrder = entry.order;
            break;
        }
    auto byParts = m_addressByParts.find(PartsProbe(placeText));
    if (byParts != m_addressByParts.end())
        for (const AddressEntry& entry : byParts->second) {
            if (entry.order >= bestOrder)
                break;
            if (!entry.address->IsLive()) {
                passedDeleted = true;
                continue;
            }
            best = entry.address;
            break;
        }
    return best;
}

std::wstring CPlaceIndex::PlaceTextOf(const CAddress& address) {
    EnsureCurrent();
    return PlaceTextFromMaps(address);
}

// Reads the maps without EnsureCurrent, because Rebuild calls it through IndexAddress while the
// counts are still old; checking there would start the rebuild again. An identifier that is not
// found contributes a null name.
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
    // The first city keeps a doubled identifier; later ones can still be found by name.
    m_cityByID.try_emplace(city->m_nID, city);
    const CityProbe probe{city->GetCountryID(), FieldView(city->GetName())};
    EntryOf(m_cityByName, probe, [&probe] { return CityKey{probe.countryID, FoldCase(probe.name)}; })
        .second.push_back(city);
}

void CPlaceIndex::IndexCountry(CCountry* country) {
    m_countryByID.try_emplace(country->m_nID, country);
    if (country->GetName() && *country->GetName()) {
        const Probe probe{{country->GetName()}, 1};
        EntryOf(m_countryByName, probe, [&probe] { return KeyOf(probe); }).second.push_back(country);
    }
}

void CPlaceIndex::IndexAddress(CAddress* address, std::size_t order) {
    // Zero means no city. Other unknown identifiers are noted so that CityAppended can tell when a
    // new city affects addresses already indexed.
    if (address->GetCityID() != 0 && !m_cityByID.count(address->GetCityID()))
        m_missingCityIDs.insert(address->GetCityID());
    if (address->GetCountryID() != 0 && !m_countryByID.count(address->GetCountryID()))
        m_missingCountryIDs.insert(address->GetCountryID());
    std::wstring folded = PlaceTextFromMaps(*address);
    FoldCaseInPlace(folded);
    AddressKeys keys{nullptr, nullptr, order};
    // An address with contact data is found by its whole text only; its parts key stays null,
    // which UnindexAddress checks.
    if (!address->HasContactData()) {
        // The probe's parts are views into folded, so this must be finished before folded is moved
        // into the place map below.
        const Probe probe = PartsProbe(folded);
        auto& parts = EntryOf(m_addressByParts, probe, [&probe] { return KeyOf(probe); });
        InsertInOrder(parts.second, {address, order});
        keys.parts = &parts.first;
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

CPlaceIndex::Probe CPlaceIndex::PartsProbe(std::wstring_view placeText) {
    return Probe{SplitPlaceParts(placeText), 4};
}

std::wstring CPlaceIndex::KeyOf(const Probe& probe) {
    // Counts one separator between parts, so the probe needs at least one part. For "Bonn", two
    // empty parts and "Peru" the size is 3 + 4 + 4 = 11.
    std::size_t size = probe.count - 1;
    for (std::size_t i = 0; i < probe.count; ++i)
        size += probe.parts[i].size();
    std::wstring key;
    key.reserve(size);
    for (std::size_t i = 0; i < probe.count; ++i) {
        if (i > 0)
            key.push_back(L'\0');
        key.append(probe.parts[i]);
    }
    FoldCaseInPlace(key);
    return key;
}

void CPlaceIndex::InsertInOrder(AddressList& list, AddressEntry entry) {
    // Keeps the list sorted by order, which lets SearchAddress stop early: an entry of order 5
    // goes between 3 and 7.
    auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                               [](std::size_t order, const AddressEntry& e) { return order < e.order; });
    list.insert(at, entry);
}

void CPlaceIndex::EraseAddress(TextMap<AddressList>& map, const std::wstring& key, const CAddress* address) {
    auto found = map.find(key);
    if (found == map.end())
        return;
    std::erase_if(found->second, [address](const AddressEntry& e) { return e.address == address; });
    // An emptied entry is removed along with its key, so texts no address has any more do not pile
    // up.
    if (found->second.empty())
        map.erase(found);
}
