/*
 * Holds a family's places as three lists, addresses, cities and countries, that refer to each
 * other by identifier and share one index for the look-ups. Load reads cities and countries ahead
 * of the addresses, and Save writes the three tables in the same order. Typed place text goes
 * through FindOrAddAddress, which splits it and lets UpdateCityAndCountry turn the names into
 * identifiers. Additions are reported to the index one by one, while removals and bulk changes
 * invalidate it. A country marked shared is only borrowed: it is listed here, but neither freed
 * nor written.
 */
#include "model/places/CAddresses.h"

#include "model/base/CSaveTransaction.h"
#include "model/base/CTableWriter.h"
#include "model/base/TextComparison.h"
#include "model/places/IPlaceContext.h"
#include "model/places/PlaceTexts.h"
#include "model/places/TableHelpers.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"
#include "platform/text/TextFields.h"
#include "platform/text/TextHelpers.h"
#include "model/base/FamilyTables.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The address text is kept in three columns of 255 characters; the last one takes whatever
// is left, so that no part of a long text is lost.
constexpr std::size_t kAddressChunk = 255;

} // namespace

CAddresses::CAddresses() : m_index(m_arrItems, m_arrCities, m_arrCountries) {}

// Must run here and not in the base destructor, because the city and country lists are members of
// this class and are gone by then.
CAddresses::~CAddresses() {
    CAddresses::RemoveAll();
}

bool CAddresses::Load(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // The results of the city and country loads are not tested: both also give false for an empty
    // table, and a family without cities or countries is still to get its addresses.
    LoadCities(database, progress);
    // Only the countries appended by this load are attached to the index; entries present before,
    // borrowed ones perhaps, keep their pointer. With 3 countries listed and 5 read, positions 3
    // to 7 are attached.
    const std::size_t known = m_arrCountries.size();
    LoadCountries(database, m_arrCountries, 0, progress);
    for (std::size_t i = known; i < m_arrCountries.size(); ++i)
        m_arrCountries[i]->m_pPlaceIndex = &m_index;
    // LoadCountries pushes straight into the list without telling the index, so the index has to
    // be invalidated before anything is looked up.
    m_index.Invalidate();
    return LoadRows(database, "Addresses", progress, {}, [this](CADORecordset& cursor) {
        const int id = ReadIntColumn(cursor, "address_id");
        // Identifier 0 stands for no record, so such a row is skipped.
        if (id == 0)
            return;
        auto* address = new CAddress(0);
        address->SetID(id);
        // The fields are written directly, since the address has no index to notify yet. Add comes
        // last, so that the index receives a complete address.
        address->m_nCityID = ReadIntColumn(cursor, "address_city_id");
        address->m_nCountryID = ReadIntColumn(cursor, "address_country_id");
        // The three columns are one text: trimming each would lose a blank at
        // a column's end, so the whole text is trimmed.
        const std::wstring text = ReadTextColumn(cursor, "address_line") +
                                  ReadTextColumn(cursor, "address_line1") +
                                  ReadTextColumn(cursor, "address_line2");
        SetStringField(TrimWhiteSpace(text), &address->m_pszAddress);
        SetStringField(TrimWhiteSpace(ReadTextColumn(cursor, "address_state")), &address->m_pszState);
        SetStringField(TrimWhiteSpace(ReadTextColumn(cursor, "address_district")), &address->m_pszDistrict);
        SetStringField(TrimWhiteSpace(ReadTextColumn(cursor, "address_postal_code")),
                       &address->m_pszPostalCode);
        SetStringField(TrimWhiteSpace(ReadTextColumn(cursor, "phone")), &address->m_pszPhone);
        SetStringField(TrimWhiteSpace(ReadTextColumn(cursor, "fax")), &address->m_pszFax);
        SetStringField(TrimWhiteSpace(ReadTextColumn(cursor, "email")), &address->m_pszEmail);
        SetStringField(TrimWhiteSpace(ReadTextColumn(cursor, "www")), &address->m_pszWww);
        address->m_dtChange = CChangeDate::Read(cursor, "change_date");
        Add(address);
    });
}

// Returns false for an empty table as well as for one that cannot be opened, so false does not by
// itself mean an error.
bool CAddresses::LoadCities(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // The recordset stays open in m_pCities after the load and is reused by a later call, until
    // CloseRecordsets releases it.
    if (!m_pCities)
        m_pCities = database->OpenTable("Cities");
    if (!m_pCities || m_pCities->GetRecordCount() == 0)
        return false;
    CADORecordset& cursor = *m_pCities;
    if (!cursor.MoveFirst())
        return true;
    while (!cursor.IsEof()) {
        progress.Step();
        if (const int id = ReadIntColumn(cursor, "city_id"); id != 0) {
            auto* city = new CCity(0);
            city->SetID(id);
            city->m_nCountryID = ReadIntColumn(cursor, "country_id");
            CopyStringField(ReadTextColumn(cursor, "city").c_str(), &city->m_pszName);
            city->m_dtChange = CChangeDate::Read(cursor, "change_date");
            AppendCity(city);
        }
        // A cursor that cannot advance might never report its end, so the loop stops and keeps the
        // cities read so far.
        if (!cursor.MoveNext())
            break;
    }
    return true;
}

// Appends to the caller's list without looking for duplicates and stamps each country with the
// given shared flag. The index pointer is left unset because no collection is known here;
// CAddresses::Load sets it afterwards.
bool LoadCountries(CDatabaseCommon* database, std::vector<CCountry*>& countries, int shared,
                   const Progress& progress) {
    if (!database)
        return false;
    std::unique_ptr<CADORecordset> cursor = database->OpenTable("Countries");
    if (!cursor || cursor->GetRecordCount() == 0)
        return false;
    if (cursor->MoveFirst()) {
        while (!cursor->IsEof()) {
            progress.Step();
            if (const int id = ReadIntColumn(*cursor, "country_id"); id != 0) {
                auto* country = new CCountry(0);
                country->SetID(id);
                country->SetName(ReadTextColumn(*cursor, "country").c_str());
                country->m_dtChange = CChangeDate::Read(*cursor, "change_date");
                country->m_bShared = shared;
                countries.push_back(country);
            }
            if (!cursor->MoveNext())
                break;
        }
    }
    cursor->Close();
    return true;
}

bool CAddresses::Save(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // The three tables are written together or not at all.
    std::unique_ptr<CSaveTransaction> own;
    // Each failing return below skips CommitOwnSave, so cities already written are not committed
    // by this call when a later table fails.
    if (!JoinOrBeginSave(database, own))
        return false;
    if (!SaveCities(database, progress) || !SaveCountries(database, progress)) {
        CloseRecordsets();
        return false;
    }
    CTableWriter writer(database, m_pRecordset);
    if (!writer.Open("Addresses", family_tables::Addresses)) {
        CloseRecordsets();
        return false;
    }
    const bool written = WriteList(
        writer, m_arrItems, "address_id", [&progress] { progress.Step(); },
        [](const IFamilyObject&) { return false; },
        [](CRowColumns& cursor, IFamilyObject& record) {
            const auto& address = static_cast<const CAddress&>(record);
            const std::wstring text = address.GetAddressText();
            const std::wstring_view view(text);
            // A text of 600 characters gives 255, 255 and 90. One of 300 gives 255, 45 and none:
            // the third start, 510, is cut down to 300, since substr throws for a start beyond the
            // end. The parts are views into text, which must live until the fields are set.
            const auto chunk = [&view](std::size_t n) {
                const std::size_t from = std::min(view.size(), n * kAddressChunk);
                return n == 2 ? view.substr(from) : view.substr(from, kAddressChunk);
            };
            return cursor.SetFieldInt("address_id", address.m_nID) &&
                   cursor.SetFieldString("address_line", chunk(0)) &&
                   cursor.SetFieldString("address_line1", chunk(1)) &&
                   cursor.SetFieldString("address_line2", chunk(2)) &&
                   cursor.SetFieldInt("address_city_id", address.GetCityID()) &&
                   cursor.SetFieldInt("address_country_id", address.GetCountryID()) &&
                   cursor.SetFieldString("address_district", address.GetDistrict()) &&
                   cursor.SetFieldString("address_state", address.GetStateName()) &&
                   cursor.SetFieldString("address_postal_code", address.GetPostalCode()) &&
                   cursor.SetFieldString("phone", address.GetPhone()) &&
                   cursor.SetFieldString("fax", address.GetFax()) &&
                   cursor.SetFieldString("email", address.GetEmail()) &&
                   cursor.SetFieldString("www", address.GetWww());
        });
    // Finish runs even when WriteList failed, and both results are tested only after the
    // recordsets are closed. The records it hands back leave the list, and the index is
    // invalidated so that it no longer leads to them.
    const bool finished = writer.Finish([this](const std::vector<IFamilyObject*>& dropped) {
        DropRecords(dropped);
        m_index.Invalidate();
    });
    CloseRecordsets();
    if (!written || !finished)
        return false;
    return CommitOwnSave(own);
}

// Works on m_pCities, the recordset that LoadCities leaves open. It is not closed here; Save does
// that through CloseRecordsets on success and on failure.
bool CAddresses::SaveCities(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    CTableWriter writer(database, m_pCities);
    if (!writer.Open("Cities", family_tables::Cities))
        return false;
    const bool written = WriteList(
        writer, m_arrCities, "city_id", [&progress] { progress.Step(); }, [](const CCity&) { return false; },
        [](CRowColumns& cursor, const CCity& city) {
            return cursor.SetFieldInt("city_id", city.m_nID) &&
                   cursor.SetFieldString("city", city.GetNameText()) &&
                   cursor.SetFieldInt("country_id", city.GetCountryID());
        });
    const bool finished = writer.Finish([this](const std::vector<IFamilyObject*>& dropped) {
        DropFromList(m_arrCities, dropped);
        m_index.Invalidate();
    });
    return written && finished;
}

bool CAddresses::SaveCountries(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // Countries have no recordset member, so this cursor lives only for the call.
    std::unique_ptr<CADORecordset> cursor;
    CTableWriter writer(database, cursor);
    if (!writer.Open("Countries", family_tables::Countries))
        return false;
    const bool written = WriteList(
        writer, m_arrCountries, "country_id", [&progress] { progress.Step(); },
        // Borrowed countries belong to the reference database and are never written here.
        [](const CCountry& country) { return country.m_bShared != 0; },
        [](CRowColumns& cursor, const CCountry& country) {
            return cursor.SetFieldInt("country_id", country.m_nID) &&
                   cursor.SetFieldString("country", country.GetNameText());
        });
    const bool finished = writer.Finish([this](const std::vector<IFamilyObject*>& dropped) {
        DropFromList(m_arrCountries, dropped);
        m_index.Invalidate();
    });
    return written && finished;
}

// Cities and the family's own countries are freed; borrowed countries only leave the list, because
// their owner still uses them. The index is invalidated last, when all three lists are empty.
void CAddresses::RemoveAll() {
    IFamilyGroup::RemoveAll();
    for (CCity* city : m_arrCities)
        delete city;
    m_arrCities.clear();
    for (CCountry* country : m_arrCountries)
        if (!country->m_bShared)
            delete country;
    m_arrCountries.clear();
    m_index.Invalidate();
}

// The city recordset is this class's own addition, so it is closed here before the base closes the
// one for addresses. Resetting the pointer makes the next LoadCities open the table again.
bool CAddresses::CloseRecordsets() {
    if (m_pCities)
        m_pCities->Close();
    m_pCities.reset();
    return IFamilyGroup::CloseRecordsets();
}

// From here on the address's setters reach this index through the pointer. It is set before the
// index is told, so an appended address is already attached.
void CAddresses::Add(IFamilyObject* record) {
    if (!record)
        return;
    IFamilyGroup::Add(record);
    auto* address = static_cast<CAddress*>(record);
    address->m_pPlaceIndex = &m_index;
    m_index.AddressAppended(address);
}

// The index is invalidated before the base removes the address, so that no look-up entry outlives
// it.
int CAddresses::RemoveAt(int index) {
    m_index.Invalidate();
    return IFamilyGroup::RemoveAt(index);
}

int CAddresses::GetRecordCount(CDatabaseCommon* database) {
    if (!database)
        return 0;
    // When the address recordset is not open after this count, the whole result is 0, whatever the
    // other two tables hold.
    const int addresses = CountRows(database, "Addresses");
    if (!m_pRecordset)
        return 0;
    return addresses + CountRowsOnce(database, "Cities") + CountRowsOnce(database, "Countries");
}

// Borrowed countries are counted too, although Save does not write them.
int CAddresses::GetTotalCount() {
    return GetCount() + static_cast<int>(m_arrCities.size()) + static_cast<int>(m_arrCountries.size());
}

// Takes over the edits of a working copy. Countries go first, then cities, then addresses, so that
// the places an address names are present when it arrives. Unchanged records are skipped, and a
// deleted one that is unknown here is not brought in. Nothing happens for null, for itself or for
// a group of another kind.
void CAddresses::SynchronizeFrom(IFamilyGroup* other) {
    auto* source = dynamic_cast<CAddresses*>(other);
    if (!source || source == this)
        return;
    for (CCountry* country : source->m_arrCountries) {
        if (country->GetState() == STATE_UNCHANGED)
            continue;
        // There are three cases. A known country is overwritten in place, an unknown borrowed one
        // is listed by its own pointer, since neither collection frees it, and an unknown family
        // country is copied, because the source will free its original.
        if (CCountry* own = FindCountryByID(country->m_nID)) {
            // A borrowed reference country is not the family's to change.
            if (own != country && !own->m_bShared)
                own->CopyFrom(country);
        } else if (country->m_bShared) {
            AddCountry(country);
        } else if (!country->IsDeleted()) {
            auto* copy = new CCountry(0);
            copy->CopyFrom(country);
            AddCountry(copy);
        }
    }
    for (CCity* city : source->m_arrCities) {
        if (city->GetState() == STATE_UNCHANGED)
            continue;
        if (CCity* own = FindCityByID(city->m_nID)) {
            own->CopyFrom(city);
        } else if (!city->IsDeleted()) {
            auto* copy = new CCity(0);
            copy->CopyFrom(city);
            AppendCity(copy);
        }
    }
    MergeRecords(other, false);
}

// The collection takes ownership and frees the city in RemoveAll. Name and country should be set
// before the call, so that the index gets a complete city.
void CAddresses::AppendCity(CCity* city) {
    m_arrCities.push_back(city);
    city->m_pPlaceIndex = &m_index;
    m_index.CityAppended(city);
}

CCity* CAddresses::FindCityByID(int cityID) {
    return m_index.CityByID(cityID);
}

CCountry* CAddresses::FindCountryByID(int countryID) {
    return m_index.CountryByID(countryID);
}

std::wstring CAddresses::GetCityName(int cityID) {
    const CCity* city = FindCityByID(cityID);
    return city ? city->GetNameText() : std::wstring();
}

std::wstring CAddresses::GetCountryName(int countryID) {
    const CCountry* country = FindCountryByID(countryID);
    return country ? country->GetNameText() : std::wstring();
}

CCountry* CAddresses::FindCountryByName(std::wstring_view name) {
    return m_index.CountryByName(name);
}

CCity* CAddresses::FindCity(std::wstring_view name, int countryID) {
    return m_index.CityByName(name, countryID);
}

// Takes ownership unless the country is shared; a null is ignored.
void CAddresses::AddCountry(CCountry* country) {
    if (!country)
        return;
    m_arrCountries.push_back(country);
    // A borrowed country may outlive this collection: it must not point back at it.
    if (!country->m_bShared)
        country->m_pPlaceIndex = &m_index;
    m_index.CountryAppended(country);
}

// Gives null for a blank name, so a caller must check the name or the result. The name is set
// before AddCountry, so that the index gets the country with its name.
CCountry* CAddresses::CreateCountry(std::wstring_view name) {
    if (IsBlank(name))
        return nullptr;
    auto* country = new CCountry(1);
    country->SetName(std::wstring(name).c_str());
    country->SetState(STATE_NEW);
    AddCountry(country);
    return country;
}

// Matches by pointer, not by identifier. A country that is not in the list is left alone and not
// freed.
void CAddresses::RemoveCountry(CCountry* country) {
    auto found = std::find(m_arrCountries.begin(), m_arrCountries.end(), country);
    if (found == m_arrCountries.end())
        return;
    m_arrCountries.erase(found);
    if (!country->m_bShared)
        delete country;
    m_index.Invalidate();
}

// The mark holds earlier sizes of the city and country lists; only new entries from those
// positions on are dropped. Addresses that name a dropped place are not changed.
void CAddresses::DropNewPlaces(std::pair<std::size_t, std::size_t> mark) {
    bool dropped = false;
    // Walks backwards so that an erase does not shift positions still to be visited. With a mark
    // of 4 and 7 cities it visits 6, 5 and 4; a list no longer than the mark is not touched.
    for (std::size_t i = m_arrCities.size(); i-- > mark.first;) {
        if (m_arrCities[i]->GetState() != STATE_NEW)
            continue;
        delete m_arrCities[i];
        m_arrCities.erase(m_arrCities.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
    }
    for (std::size_t i = m_arrCountries.size(); i-- > mark.second;) {
        // A borrowed country is kept even in state new, since it is not this collection's to free.
        CCountry* country = m_arrCountries[i];
        if (country->GetState() != STATE_NEW || country->m_bShared)
            continue;
        delete country;
        m_arrCountries.erase(m_arrCountries.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
    }
    if (dropped)
        m_index.Invalidate();
}

// Brings a list of countries in, each replacing an entry with the same identifier. With A (1), B
// (2) and C (2) listed, and X (2) and A coming in, X takes the place of B and A is recognised as
// already there. The result is A, C, X, and B is freed unless it is shared.
void CAddresses::MergeCountries(const CountryList& countries) {
    // Positions of the countries already in the list, by identifier, in list order.
    std::unordered_map<int, std::vector<std::size_t>> positions;
    for (std::size_t i = 0; i < m_arrCountries.size(); ++i)
        positions[m_arrCountries[i]->m_nID].push_back(i);
    std::vector<char> replaced(m_arrCountries.size(), 0);
    std::unordered_map<int, std::size_t> taken;
    CountryList appended;
    for (CCountry* country : countries) {
        if (!country)
            continue;
        auto found = positions.find(country->m_nID);
        // Counts how many entries with this identifier are used up, so that the second incoming
        // country with an identifier is matched to the second listed one and not to the first
        // again.
        std::size_t& used = taken[country->m_nID];
        if (found != positions.end() && used < found->second.size()) {
            const std::size_t at = found->second[used++];
            // Attached before: the entry stays where it is.
            if (m_arrCountries[at] == country)
                continue;
            replaced[at] = 1;
        }
        // Reached by a country with an unmatched identifier and by a replacement alike, so a
        // replacement moves to the end of the list and does not take the old position.
        appended.push_back(country);
    }
    CountryList merged;
    merged.reserve(m_arrCountries.size() + appended.size());
    for (std::size_t i = 0; i < m_arrCountries.size(); ++i) {
        CCountry* country = m_arrCountries[i];
        if (!replaced[i])
            merged.push_back(country);
        else if (!country->m_bShared)
            delete country;
    }
    merged.insert(merged.end(), appended.begin(), appended.end());
    m_arrCountries.swap(merged);
    // Positions and pointers have changed in bulk, so single notices to the index would not do.
    m_index.Invalidate();
}

// Names are searched in the current family's addresses, so that a working copy finds places the
// family already has. Without a context or a current family the collection searches itself.
CAddresses& CAddresses::LookupCollection() {
    IPlaceContext* context = GetPlaceContext();
    CAddresses* family = context ? context->GetCurrentAddresses() : nullptr;
    return family ? *family : *this;
}

// Settles the names typed for a city and a country, and updates both identifiers in place. The
// country comes first, because the city is compared, searched and created with the resulting
// countryID. The result tells whether a record or an identifier changed.
bool CAddresses::UpdateCityAndCountry(int& cityID, std::wstring_view cityName, int& countryID,
                                      std::wstring_view countryName) {
    bool changed = false;
    CCity* city = cityID != 0 ? FindCityByID(cityID) : nullptr;
    CCountry* country = countryID != 0 ? FindCountryByID(countryID) : nullptr;

    if (country && IsBlank(countryName)) {
        // An emptied country field means no country, not a country without a name.
        countryID = 0;
        changed = true;
    } else if (country && !country->m_bShared) {
        // The family's own country is renamed in place, so everything that names it by identifier
        // shows the new name. A difference in letter case alone is no change: France typed as
        // FRANCE keeps its old spelling.
        if (!EqualTextNoCase(country->GetNameText(), countryName)) {
            country->SetState(STATE_CHANGED);
            country->SetName(std::wstring(countryName).c_str());
            changed = true;
        }
    } else if (!IsBlank(countryName) && !(country && EqualTextNoCase(country->GetNameText(), countryName))) {
        // No country yet, or a reference country that is to be another one.
        CCountry* named = LookupCollection().FindCountryByName(countryName);
        // The search covers the family, but a new country goes into this collection. CreateCountry
        // cannot give null here, because this branch is entered only with a name that is not
        // blank.
        if (!named) {
            named = CreateCountry(countryName);
            changed = true;
        }
        // If a borrowed country 5 was set and the typed name belongs to country 9, countryID
        // becomes 9 and the borrowed record stays as it is.
        if (named->m_nID != countryID)
            changed = true;
        countryID = named->m_nID;
    }

    if (city && IsBlank(cityName)) {
        cityID = 0;
        changed = true;
    } else if (city) {
        // The country counts as well as the name, so a city is also edited when only its country
        // was replaced above. As with a country, the edit shows wherever the city's identifier is
        // used.
        if (!EqualTextNoCase(city->GetNameText(), cityName) || city->GetCountryID() != countryID) {
            city->SetState(STATE_CHANGED);
            city->SetCountryID(countryID);
            city->SetName(std::wstring(cityName).c_str());
            changed = true;
        }
    } else if (!IsBlank(cityName)) {
        CCity* named = LookupCollection().FindCity(cityName, countryID);
        if (!named) {
            // The setters run before AppendCity, while the city has no index to notify, and the
            // index then receives it complete.
            named = new CCity(1);
            named->SetName(std::wstring(cityName).c_str());
            named->SetCountryID(countryID);
            named->SetState(STATE_NEW);
            AppendCity(named);
            changed = true;
        }
        if (named->m_nID != cityID)
            changed = true;
        cityID = named->m_nID;
    }
    return changed;
}

// With create zero, a live address with the identifier wins, then one with the same place text,
// and a new one is made only when both fail. A non-zero create skips the searches and always makes
// a new address. The identifier -1 means that none is asked for.
CAddress* CAddresses::FindOrAddAddress(std::wstring_view placeText, int addressID, int create) {
    if (!create) {
        if (addressID != -1)
            if (CAddress* address = GetByID(addressID, true))
                return address;
        if (CAddress* address = FindAddressByPlace(placeText))
            return address;
    }
    const auto [city, district, state, country] = SplitPlaceParts(placeText);
    // Starting from 0 means UpdateCityAndCountry has no current record to rename: it can only find
    // a place by its name or create it.
    int cityID = 0;
    int countryID = 0;
    UpdateCityAndCountry(cityID, city, countryID, country);

    auto* address = new CAddress(0);
    // Identifier 0 stands for no record, and one identifier names one record.
    const bool idFree = addressID > 0 && !IFamilyGroup::GetByID(addressID, false);
    // The test above also sees deleted records. If 12 belongs to a deleted address, the live
    // search misses it, yet 12 is not given out again and SetID receives -1.
    address->SetID(idFree ? addressID : -1);
    address->m_nCityID = cityID;
    address->m_nCountryID = countryID;
    SetStringField(std::wstring(state), &address->m_pszState);
    SetStringField(std::wstring(district), &address->m_pszDistrict);
    address->ForceState(STATE_NEW);
    Add(address);
    return address;
}

std::wstring CAddresses::GetPlaceText(const CAddress* address) {
    return address ? m_index.PlaceTextOf(*address) : std::wstring();
}

// Each text is made at the first request for an identifier and then kept, so a later change of the
// address does not show here. Addresses with the same identifier share one text, and null gives a
// shared empty one.
const SharedText& CPlaceTextCache::Of(const CAddress* address) {
    static const SharedText none;
    if (!address)
        return none;
    auto [slot, made] = m_texts.try_emplace(address->m_nID);
    if (made)
        slot->second = SharedText::Make(m_addresses.GetPlaceText(address));
    return slot->second;
}

CAddress* CAddresses::FindAddressByPlace(std::wstring_view placeText) {
    return m_index.AddressByPlace(placeText);
}

CAddress* CAddresses::FindAddressByPlace(std::wstring_view placeText, FoundPlace& found) {
    return m_index.AddressByPlace(placeText, found);
}

// Joins the texts with blanks, absent ones included, and then collapses the runs. A street "Main
// 5" and the place "Rome" alone give "Main 5 Rome " with one blank left at the end, and a missing
// street leaves one at the start.
std::wstring CAddresses::GetAddressLine(const CAddress* address) {
    if (!address)
        return std::wstring();
    const std::wstring texts[] = {address->GetAddressText(), address->GetPostalCode(), GetPlaceText(address),
                                  address->GetPhone(),       address->GetFax(),        address->GetEmail(),
                                  address->GetWww()};
    std::wstring line;
    for (const std::wstring& text : texts) {
        // Comparing addresses finds the first element, which gets no blank before it.
        if (&text != &texts[0])
            line += L' ';
        line += text;
    }
    // Every run of blanks becomes one blank.
    std::wstring collapsed;
    collapsed.reserve(line.size());
    for (wchar_t c : line)
        if (c != L' ' || collapsed.empty() || collapsed.back() != L' ')
            collapsed += c;
    return collapsed;
}

// Resets the three identifier counters together, as the records of the three lists refer to each
// other by these numbers.
void ResetAddressIDs() {
    CCity::ResetIDs();
    CCountry::ResetIDs();
    CAddress::ResetIDs();
}
