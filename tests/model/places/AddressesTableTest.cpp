/*
 * Runs CAddresses through save and load on a real SQLite file and checks both sides: the objects
 * in memory and the rows read back by SQL. Addresses, cities and countries are separate tables,
 * but one save or load handles all three, and a save succeeds or fails as a whole. Record states
 * tie the two sides together: they decide what a save writes or deletes, and a successful save
 * resets them to unchanged. Identifiers start from a reset counter and the clock is fixed, so rows
 * can be named by number and dates compared exactly.
 */
#include "model/places/CAddresses.h"
#include "platform/core/Clock.h"
#include "platform/db/CDatabaseFamily.h"
#include "tests/support/ScratchDatabase.h"
#include "tests/model/GroupLoadSave.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text of n characters that shows where it was cut.
std::wstring LongText(std::size_t n) {
    // Needs n of at least 1, because back() on an empty string is undefined. The running number
    // makes each piece differ, so a lost or swapped part shows up in a comparison.
    std::wstring text;
    for (std::size_t i = 0; text.size() < n; ++i)
        text += L"Straße " + std::to_wstring(i) + L" ";
    text.resize(n);
    // The cut may fall on a blank, which a load would trim away; the full stop keeps the text
    // equal after the round trip.
    text.back() = L'.';
    return text;
}

class AddressesTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAddressIDs();
        SetLocalNowForTesting({2024, 5, 17, 10, 30, 0});
        ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    }
    void TearDown() override {
        // The database is closed while its file and folder still exist; they go only when the
        // members are destroyed.
        db.Close();
        SetClockForTesting({});
        ResetAddressIDs();
    }

    // Reads through the scratch helper and not through CAddresses, so a mistake made alike in
    // saving and loading cannot hide. Results are text, hence "2" and not 2.
    std::string Query(const std::string& sql) const { return scratch.QueryValue(sql); }

    ScratchFolder folder;
    ScratchDatabase scratch{folder};
    CDatabaseFamily db;
};

TEST_F(AddressesTableTest, PlacesGoThroughTheFileAndBack) {
    const std::wstring text300 = LongText(300);
    const std::wstring text800 = LongText(800);
    {
        CAddresses places;
        CAddress* home = places.FindOrAddAddress(L"Köln,Innenstadt,NRW,Deutschland", -1, 1);
        home->SetAddressText(text300);
        home->SetPostalCode(L"01234");
        home->SetPhone(L"0221 1");
        home->SetFax(L"0221 2");
        home->SetEmail(L"a@example.org");
        home->SetWww(L"example.org");
        CAddress* longer = places.FindOrAddAddress(L"Bonn,,,Deutschland", -1, 1);
        longer->SetAddressText(text800);
        // A place with only a district gets neither city nor country, which is why three addresses
        // leave two cities and one country.
        places.FindOrAddAddress(L",Mitte", -1, 1);
        ASSERT_TRUE(SaveAll(places, db));
        for (int i = 0; i < places.GetCount(); ++i)
            EXPECT_EQ(places.GetAt(i)->GetState(), STATE_UNCHANGED);
        EXPECT_EQ(places.GetCities()[0]->GetState(), STATE_UNCHANGED);
        EXPECT_EQ(places.GetCountries()[0]->GetState(), STATE_UNCHANGED);
        EXPECT_FALSE(home->m_dtChange.IsNull());
    }
    // The address text over three columns; a long text keeps its end in the last one.
    EXPECT_EQ(Query("SELECT length(address_line) FROM Addresses WHERE address_id = 1000"), "255");
    // The 300 characters split into 255 and 45, and the unused third column is NULL. The 800 split
    // into 255, 255 and 290, so the last column may exceed 255.
    EXPECT_EQ(Query("SELECT length(address_line1) FROM Addresses WHERE address_id = 1000"), "45");
    EXPECT_EQ(Query("SELECT quote(address_line2) FROM Addresses WHERE address_id = 1000"), "NULL");
    EXPECT_EQ(Query("SELECT length(address_line2) FROM Addresses WHERE address_id = 1001"), "290");
    // quote() shows the storage type as well: a number would come back without quotes and without
    // its leading zero.
    EXPECT_EQ(Query("SELECT quote(address_postal_code) FROM Addresses WHERE address_id = 1000"), "'01234'");
    EXPECT_EQ(Query("SELECT quote(phone) FROM Addresses WHERE address_id = 1001"), "NULL");
    EXPECT_EQ(Query("SELECT count(*) FROM Cities"), "2");
    EXPECT_EQ(Query("SELECT country FROM Countries"), "Deutschland");
    EXPECT_EQ(Query("SELECT change_date FROM Cities WHERE city = 'Köln'"), "2024-05-17 10:30:00");

    // With the counter back at its start, only the load itself can raise it, which the last line
    // of this test relies on.
    ResetAddressIDs();
    CAddresses places;
    ASSERT_TRUE(LoadAll(places, db));
    ASSERT_EQ(places.GetCount(), 3);
    CAddress* home = places.GetByID(1000, true);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetAddressText(), text300);
    EXPECT_EQ(home->GetPostalCode(), L"01234");
    EXPECT_EQ(home->GetPhone(), L"0221 1");
    EXPECT_EQ(home->GetFax(), L"0221 2");
    EXPECT_EQ(home->GetEmail(), L"a@example.org");
    EXPECT_EQ(home->GetWww(), L"example.org");
    EXPECT_EQ(places.GetPlaceText(home), L"Köln,Innenstadt,NRW,Deutschland");
    EXPECT_EQ(places.GetByID(1001, true)->GetAddressText(), text800);
    EXPECT_EQ(places.GetPlaceText(places.GetByID(1002, true)), L",Mitte");
    EXPECT_EQ(places.FindAddressByPlace(L"bonn,,,deutschland"), places.GetByID(1001, true));
    // Position decides the meaning: without the leading comma Mitte is sought as a city, with it
    // as a district.
    EXPECT_EQ(places.FindAddressByPlace(L" Mitte, , "), nullptr);
    EXPECT_EQ(places.FindAddressByPlace(L", Mitte, , "), places.GetByID(1002, true));
    EXPECT_EQ(home->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(places.FindCountryByName(L"deutschland")->GetState(), STATE_UNCHANGED);
    // Loaded identifiers raise the counters.
    EXPECT_EQ(places.FindOrAddAddress(L"Trier", -1, 1)->m_nID, 1003);
}

TEST_F(AddressesTableTest, ChangedAndDeletedPlacesAreWrittenBack) {
    {
        CAddresses places;
        places.FindOrAddAddress(L"Köln,,,Deutschland", -1, 1);
        places.FindOrAddAddress(L"Lyon,,,France", -1, 1);
        places.FindOrAddAddress(L"Bonn,,,Deutschland", -1, 1);
        ASSERT_TRUE(SaveAll(places, db));
    }
    CAddresses places;
    ASSERT_TRUE(LoadAll(places, db));
    CAddress* cologne = places.FindAddressByPlace(L"Köln,,,Deutschland");
    CAddress* lyon = places.FindAddressByPlace(L"Lyon,,,France");
    ASSERT_TRUE(cologne && lyon);
    cologne->SetPhone(L"0221");
    cologne->SetState(STATE_CHANGED);
    lyon->SetState(STATE_DELETED);
    // Address, city and country are each marked on their own. The save removes these objects from
    // the collection, so lyon is not used after it, while cologne still is.
    places.FindCityByID(lyon->GetCityID())->SetState(STATE_DELETED);
    places.FindCountryByID(lyon->GetCountryID())->SetState(STATE_DELETED);
    ASSERT_TRUE(SaveAll(places, db));

    // Deleted records leave the collection with their rows.
    EXPECT_EQ(places.GetCount(), 2);
    EXPECT_EQ(places.GetCities().size(), 2u);
    EXPECT_EQ(places.GetCountries().size(), 1u);
    EXPECT_EQ(places.FindAddressByPlace(L"Lyon,,,France"), nullptr);
    // Blanks around the commas match only an address without contact data. Bonn has none; Köln
    // would no longer be found this way, since it now has a phone.
    EXPECT_NE(places.FindAddressByPlace(L"Bonn, , , Deutschland"), nullptr);
    EXPECT_EQ(Query("SELECT count(*) FROM Addresses"), "2");
    EXPECT_EQ(Query("SELECT count(*) FROM Cities WHERE city = 'Lyon'"), "0");
    EXPECT_EQ(Query("SELECT count(*) FROM Countries"), "1");
    EXPECT_EQ(Query("SELECT phone FROM Addresses WHERE address_id = " + std::to_string(cologne->m_nID)),
              "0221");
}

TEST_F(AddressesTableTest, BorrowedCountriesAreNotWritten) {
    // Declared before the collection that borrows it, so it is still alive when the collection is
    // destroyed.
    CCountry reference(0);
    reference.SetID(49);
    reference.SetName(L"Deutschland");
    reference.m_bShared = 1;
    // A changed state would normally get a record written, so only the shared flag can keep this
    // one out of the table.
    reference.ForceState(STATE_CHANGED);
    CAddresses places;
    places.MergeCountries({&reference});
    // The lower-case name matches the borrowed country, so the address takes its identifier 49 and
    // no new country is made.
    CAddress* address = places.FindOrAddAddress(L"Köln,,,deutschland", -1, 0);
    EXPECT_EQ(address->GetCountryID(), 49);
    ASSERT_TRUE(SaveAll(places, db));
    EXPECT_EQ(Query("SELECT count(*) FROM Countries"), "0");
    EXPECT_EQ(Query("SELECT address_country_id FROM Addresses"), "49");
    // The save does not reset the state either, because it did not write the record.
    EXPECT_EQ(reference.GetState(), STATE_CHANGED);
}

TEST_F(AddressesTableTest, LoadSkipsKeylessRowsAndTrimsTexts) {
    ASSERT_TRUE(scratch.Execute({
        "CREATE TABLE Cities (city_id INTEGER, city TEXT, country_id INTEGER, change_date TEXT)",
        "CREATE TABLE Countries (country_id INTEGER, country TEXT, change_date TEXT)",
        "CREATE TABLE Addresses (address_id INTEGER, address_line TEXT, address_line1 TEXT, address_line2 "
        "TEXT, "
        "address_city_id INTEGER, address_state TEXT, address_district TEXT, address_postal_code TEXT, "
        "address_country_id INTEGER, phone TEXT, fax TEXT, email TEXT, www TEXT, change_date TEXT)",
        "INSERT INTO Cities VALUES (0, 'Nowhere', 0, NULL), (1000, 'Köln', 1000, '2001-02-03 04:05:06')",
        "INSERT INTO Countries VALUES (0, 'None', NULL), (1000, 'Deutschland', NULL)",
        "INSERT INTO Addresses VALUES (0, 'x', NULL, NULL, 1000, NULL, NULL, NULL, 1000, NULL, NULL, NULL, "
        "NULL, "
        "NULL)",
        "INSERT INTO Addresses VALUES (1000, '  Haupt ', 'str. 1 ', NULL, 1000, ' NRW ', NULL, ' 50667', "
        "1000, "
        "NULL, NULL, NULL, NULL, NULL)",
    }));
    CAddresses places;
    // Two rows in each of the three tables, counted before the load drops those with identifier 0;
    // afterwards one of each is left, three in total.
    EXPECT_EQ(places.GetRecordCount(&db), 2 + 2 + 2);
    ASSERT_TRUE(LoadAll(places, db));
    ASSERT_EQ(places.GetCount(), 1);
    ASSERT_EQ(places.GetCities().size(), 1u);
    ASSERT_EQ(places.GetCountries().size(), 1u);
    CAddress* address = places.GetAt(0);
    // The blank between the first two columns belongs to the text.
    EXPECT_EQ(address->GetAddressText(), L"Haupt str. 1");
    EXPECT_EQ(address->GetStateName(), L"NRW");
    EXPECT_EQ(address->GetPostalCode(), L"50667");
    EXPECT_EQ(places.GetPlaceText(address), L"Köln,,NRW,Deutschland");
    EXPECT_FALSE(places.GetCities()[0]->m_dtChange.IsNull());
    EXPECT_EQ(places.GetTotalCount(), 3);
}

TEST_F(AddressesTableTest, AFailedSaveWritesNothingAndKeepsTheStates) {
    // The table refuses one value, as a full disk or a damaged file would refuse a row.
    ASSERT_TRUE(scratch.Execute(
        "CREATE TABLE Addresses (address_id INTEGER PRIMARY KEY, address_line TEXT CHECK (address_line <> "
        "'bad'), "
        "address_line1 TEXT, address_line2 TEXT, address_city_id INTEGER, address_state TEXT, "
        "address_district TEXT, address_postal_code TEXT, address_country_id INTEGER, phone TEXT, fax TEXT, "
        "email TEXT, www TEXT, change_date TEXT)"));
    CAddresses places;
    // This address is valid by itself, so the empty table below shows that one refused row takes
    // the others with it.
    places.FindOrAddAddress(L"Köln,,,Deutschland", -1, 1);
    places.FindOrAddAddress(L"Bonn,,,Deutschland", -1, 1)->SetAddressText(L"bad");
    EXPECT_FALSE(SaveAll(places, db));
    EXPECT_EQ(Query("SELECT count(*) FROM Addresses"), "0");
    // Even the tables that the save created are gone again.
    EXPECT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE name IN ('Cities', 'Countries')"), "0");
    // The states must stay new, or the second save would take these records for written and skip
    // them.
    EXPECT_EQ(places.GetAt(0)->GetState(), STATE_NEW);
    EXPECT_EQ(places.GetCities()[0]->GetState(), STATE_NEW);
    EXPECT_EQ(places.GetCountries()[0]->GetState(), STATE_NEW);

    places.GetAt(1)->SetAddressText(L"fine");
    EXPECT_TRUE(SaveAll(places, db));
    EXPECT_EQ(Query("SELECT count(*) FROM Addresses"), "2");
}

TEST_F(AddressesTableTest, NoDatabaseNoLoadOrSave) {
    CAddresses places;
    // A null database is a failure for load and save, but an open one without tables counts as an
    // empty family. Only LoadCountries, called directly, reports the missing table.
    EXPECT_FALSE(places.Load(nullptr, {}));
    EXPECT_FALSE(places.Save(nullptr, {}));
    EXPECT_EQ(places.GetRecordCount(nullptr), 0);
    // Missing tables load nothing.
    EXPECT_TRUE(LoadAll(places, db));
    EXPECT_EQ(places.GetCount(), 0);
    std::vector<CCountry*> countries;
    EXPECT_FALSE(LoadCountries(&db, countries, 1, {}));
}

} // namespace
