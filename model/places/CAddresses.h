#pragma once
// The places of one family: its addresses (the records of the collection), with the cities and
// countries they refer to, read from and written to the tables Addresses, Cities and
// Countries. After a family is opened the country list also holds the reference database's
// countries, which the collection only borrows. Places are found by identifier, by name and by
// place text through an index that follows the collection.

#include "model/base/TFamilyGroup.h"
#include "model/places/CAddress.h"
#include "model/places/CCity.h"
#include "model/places/CCountry.h"
#include "model/places/CPlaceIndex.h"
#include "platform/text/SharedText.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CAddresses : public TFamilyGroup<CAddress> {
public:
    using CityList = std::vector<CCity*>;
    using CountryList = std::vector<CCountry*>;

    CAddresses();
    ~CAddresses() override;

    // Reads Cities, the family's Countries and Addresses. False without a database; a missing
    // table reads nothing.
    bool Load(CDatabaseCommon* database, const Progress& progress) override;
    // Writes the new, changed and deleted cities, own countries and addresses, creating missing
    // tables, in one transaction (the family save's when one runs). False when anything could
    // not be written; then nothing is, and every record keeps its state.
    bool Save(CDatabaseCommon* database, const Progress& progress) override;
    // Frees the addresses, the cities and the own countries; borrowed countries are only dropped.
    void RemoveAll() override;
    // Brings back the changed countries, cities and addresses of an edited copy.
    void SynchronizeFrom(IFamilyGroup* other) override;
    // Closes the Addresses and the Cities cursors.
    bool CloseRecordsets() override;
    void Add(IFamilyObject* record) override;
    int RemoveAt(int index) override;
    // Rows of Addresses (whose cursor stays open), Cities and Countries.
    int GetRecordCount(CDatabaseCommon* database) override;
    int GetTotalCount() override;

    // Parts of Load and Save: the rows of Cities; the cities; the family's own countries.
    bool LoadCities(CDatabaseCommon* database, const Progress& progress);
    bool SaveCities(CDatabaseCommon* database, const Progress& progress);
    bool SaveCountries(CDatabaseCommon* database, const Progress& progress);

    const CityList& GetCities() const { return m_arrCities; }
    const CountryList& GetCountries() const { return m_arrCountries; }

    // The first city or country of the lists with that identifier; null when there is none.
    CCity* FindCityByID(int cityID);
    CCountry* FindCountryByID(int countryID);
    // Its name; the empty text when there is none.
    std::wstring GetCityName(int cityID);
    std::wstring GetCountryName(int countryID);
    std::wstring GetCityName(int cityID) const { return const_cast<CAddresses*>(this)->GetCityName(cityID); }
    std::wstring GetCountryName(int countryID) const {
        return const_cast<CAddresses*>(this)->GetCountryName(countryID);
    }
    // The first country that is not deleted and whose name equals name without regard to case;
    // an empty name finds nothing.
    CCountry* FindCountryByName(std::wstring_view name);
    // The first city that is not deleted, lies in that country and is named name (case aside).
    CCity* FindCity(std::wstring_view name, int countryID);

    // Appends the country itself (its identifier, state and name set by the caller); the list
    // owns it unless it is shared.
    void AddCountry(CCountry* country);
    // A new country with the next identifier, that name and state new, appended. No country is
    // made for an empty name: null then.
    CCountry* CreateCountry(std::wstring_view name);
    // Takes the country out of the list (when it is there) and frees it unless it is shared.
    void RemoveCountry(CCountry* country);
    // How many cities and countries the lists hold now: a mark for DropNewPlaces.
    std::pair<std::size_t, std::size_t> GetPlaceCounts() const {
        return {m_arrCities.size(), m_arrCountries.size()};
    }
    // Takes out and frees the new (never saved) cities and countries appended after the mark, so
    // that a cancelled edit leaves no name it typed in the lists.
    void DropNewPlaces(std::pair<std::size_t, std::size_t> mark);
    // Attaches the reference database's countries: each replaces the family's first country
    // of its identifier and is appended itself (borrowed, never saved or freed here).
    void MergeCountries(const CountryList& countries);

    // Makes the city and country identifiers of a place name the typed names. A city or country
    // given by identifier is renamed when the name differs (case aside) and, for a city, moved to
    // the country; without one, the name is looked up in the open family (IPlaceContext) and
    // made here when it is not found. An emptied name clears the identifier instead of naming a
    // record with nothing, and a borrowed reference country is never renamed: another name
    // gives another country. True when a city or country was made or renamed, or an identifier
    // changed.
    bool UpdateCityAndCountry(int& cityID, std::wstring_view cityName, int& countryID,
                              std::wstring_view countryName);

    // The address of a place text. With create 0: the live address addressID (when it is not -1),
    // else the one FindAddressByPlace finds. Otherwise, and whenever create is set, a new address
    // (state new) of the text's city, district, state and country, with the identifier addressID
    // when that is free, else the next one.
    CAddress* FindOrAddAddress(std::wstring_view placeText, int addressID, int create);

    // The place text of an address: its city's name, district, state and its country's name,
    // joined; empty when it has none of them.
    std::wstring GetPlaceText(const CAddress* address);
    std::wstring GetPlaceText(const CAddress* address) const {
        return const_cast<CAddresses*>(this)->GetPlaceText(address);
    }
    // The first live address whose place text equals placeText (case aside), or which carries no
    // contact data and whose four place parts equal those of placeText (case and blanks around
    // commas aside); null when there is none.
    CAddress* FindAddressByPlace(std::wstring_view placeText);
    // The same, answered without a search while what found holds for this text still holds
    // (CPlaceIndex::AddressByPlace); found is brought up to date.
    CAddress* FindAddressByPlace(std::wstring_view placeText, FoundPlace& found);
    // The whole address on one line: address text, postal code, place text, phone, fax, e-mail
    // and web address, separated by single blanks.
    std::wstring GetAddressLine(const CAddress* address);
    std::wstring GetAddressLine(const CAddress* address) const {
        return const_cast<CAddresses*>(this)->GetAddressLine(address);
    }

private:
    void AppendCity(CCity* city);
    // The collection whose cities and countries a typed name is looked up in.
    CAddresses& LookupCollection();

    CityList m_arrCities;
    CountryList m_arrCountries;
    std::unique_ptr<CADORecordset> m_pCities;
    CPlaceIndex m_index;
};

// Place texts of addresses, each made once and then handed to everyone who asks for the same
// address, so that the events of one place share one text. One cache serves one thread.
class CPlaceTextCache {
public:
    explicit CPlaceTextCache(CAddresses& addresses) : m_addresses(addresses) {}
    // The place text of the address (CAddresses::GetPlaceText); null for none and for no address.
    const SharedText& Of(const CAddress* address);

private:
    CAddresses& m_addresses;
    std::unordered_map<int, SharedText> m_texts;
};

// Appends one country per row of table Countries of the database to the list, with the given
// shared flag. False without a database, without the table or when it has no rows.
bool LoadCountries(CDatabaseCommon* database, std::vector<CCountry*>& countries, int shared,
                   const Progress& progress);

// The next city, country and address identifiers back to 1000 (a family was closed).
void ResetAddressIDs();
