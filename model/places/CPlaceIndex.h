#pragma once
// The look-ups of one collection of places: cities and countries by identifier, countries by
// name, cities by name and country, and addresses by place text. The index follows the
// collection as records are appended and as indexed records change (they report it), and is
// rebuilt in one pass when something changed that it cannot follow piece by piece, so that a
// look-up costs the same whatever the size of the family.

#include "model/base/IFamilyObject.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CAddress;
class CCity;
class CCountry;

// What a look-up of one place text found, kept by the caller beside that text: the next look-up
// of the text with it costs no search while the answer cannot have changed.
struct FoundPlace {
    CAddress* address = nullptr;
    std::size_t stamp = 0;
};

class CPlaceIndex {
public:
    CPlaceIndex(const std::vector<IFamilyObject*>& addresses, const std::vector<CCity*>& cities,
                const std::vector<CCountry*>& countries);
    CPlaceIndex(const CPlaceIndex&) = delete;
    CPlaceIndex& operator=(const CPlaceIndex&) = delete;

    // Something changed that the index cannot follow: it is rebuilt at the next look-up.
    void Invalidate();
    // The record was appended to its list.
    void AddressAppended(CAddress* address);
    void CityAppended(CCity* city);
    void CountryAppended(CCountry* country);
    // An indexed address changed its place or contact data.
    void AddressChanged(CAddress* address);

    // The first city or country of the list with that identifier (deleted ones too).
    CCity* CityByID(int id);
    CCountry* CountryByID(int id);
    // The first country that is not deleted and whose name is not empty and equals name
    // without regard to case.
    CCountry* CountryByName(std::wstring_view name);
    // The first city that is not deleted, lies in that country and whose name equals name
    // without regard to case.
    CCity* CityByName(std::wstring_view name, int countryID);
    // The first address that is not deleted and whose place text equals placeText without
    // regard to case, or that has no contact data and whose four place parts each equal those
    // of placeText without regard to case.
    CAddress* AddressByPlace(std::wstring_view placeText);
    // The same, given what the last look-up of this text left in found (a new FoundPlace the
    // first time): while that answer holds it is the answer without a search, else the text is
    // looked up and found keeps the new answer. An answer holds while no indexed address changed
    // (an appended one comes after it) and it is live; one that passed a deleted address is not
    // kept, since that one may come back to life, and neither is no address, since an appended
    // one may match.
    CAddress* AddressByPlace(std::wstring_view placeText, FoundPlace& found);

    // The place text of an address: city name, district, state and country name joined.
    std::wstring PlaceTextOf(const CAddress& address);

private:
    struct AddressEntry {
        CAddress* address;
        std::size_t order; // position in the collection at the time it was indexed
    };
    // Where an address is indexed: the keys (held by the maps) and its position.
    struct AddressKeys {
        const std::wstring* place;
        const std::wstring* parts; // null for an address with contact data
        std::size_t order;
    };
    using AddressList = std::vector<AddressEntry>;

    // The keys of the text maps are folded by FoldCase: the parts of a key (one for a whole
    // place text or a country name, four for the parts of a place) joined by a zero character.
    // A look-up hashes and compares the unfolded parts in place (a Probe), so that it builds
    // no key. Parts come from zero-terminated texts, so a zero character cannot occur inside one.
    struct Probe {
        std::array<std::wstring_view, 4> parts;
        std::size_t count;
    };
    struct CityKey {
        int countryID;
        std::wstring name;
    };
    struct CityProbe {
        int countryID;
        std::wstring_view name;
    };
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(const std::wstring& key) const;
        std::size_t operator()(const Probe& probe) const;
        std::size_t operator()(const CityKey& key) const;
        std::size_t operator()(const CityProbe& probe) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(const std::wstring& a, const std::wstring& b) const { return a == b; }
        bool operator()(const Probe& probe, const std::wstring& key) const;
        bool operator()(const std::wstring& key, const Probe& probe) const { return (*this)(probe, key); }
        bool operator()(const CityKey& a, const CityKey& b) const;
        bool operator()(const CityProbe& probe, const CityKey& key) const;
        bool operator()(const CityKey& key, const CityProbe& probe) const { return (*this)(probe, key); }
    };
    template <class Value>
    using TextMap = std::unordered_map<std::wstring, Value, FoldedHash, FoldedEqual>;

    // The look-up of AddressByPlace; passedDeleted tells whether it passed a deleted match.
    CAddress* SearchAddress(std::wstring_view placeText, bool& passedDeleted);
    void EnsureCurrent();
    void Rebuild();
    void ClearMaps();
    void NewFoundStamp();
    bool IsCurrent() const;
    void IndexCity(CCity* city);
    void IndexCountry(CCountry* country);
    void IndexAddress(CAddress* address, std::size_t order);
    void UnindexAddress(const CAddress* address, const AddressKeys& keys);
    std::wstring PlaceTextFromMaps(const CAddress& address) const;
    // The probe of the four trimmed parts of a place text.
    static Probe PartsProbe(std::wstring_view placeText);
    // The key a probe stands for.
    static std::wstring KeyOf(const Probe& probe);
    static void InsertInOrder(AddressList& list, AddressEntry entry);
    static void EraseAddress(TextMap<AddressList>& map, const std::wstring& key, const CAddress* address);

    const std::vector<IFamilyObject*>& m_addresses;
    const std::vector<CCity*>& m_cities;
    const std::vector<CCountry*>& m_countries;

    bool m_bCurrent = false;
    std::size_t m_nAddresses = 0, m_nCities = 0, m_nCountries = 0, m_nNextOrder = 0;
    std::unordered_map<int, CCity*> m_cityByID;
    std::unordered_map<int, CCountry*> m_countryByID;
    TextMap<std::vector<CCountry*>> m_countryByName;
    std::unordered_map<CityKey, std::vector<CCity*>, FoldedHash, FoldedEqual> m_cityByName;
    TextMap<AddressList> m_addressByPlace;
    TextMap<AddressList> m_addressByParts;
    std::unordered_map<const CAddress*, AddressKeys> m_addressKeys;
    // Changes with every change that can change what a place text finds: a FoundPlace of
    // another stamp no longer holds. Stamps are drawn for the whole program, so that no index
    // takes one of what another one found.
    std::size_t m_nFoundStamp = 0;
    // Identifiers that indexed addresses name but no city or country of the list has yet: a
    // city or country appended with one of them changes those addresses' place texts.
    std::unordered_set<int> m_missingCityIDs, m_missingCountryIDs;
};
