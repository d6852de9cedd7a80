#include "model/places/CAddresses.h"
#include "model/places/IPlaceContext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AddressesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAddressIDs(); }
    void TearDown() override { ResetAddressIDs(); }

    // A new address of the place text, always made anew.
    CAddress* Make(const wchar_t* placeText) { return places.FindOrAddAddress(placeText, -1, 1); }

    CAddresses places;
};

TEST_F(AddressesTest, PlaceTextJoinsWhatTheAddressHas) {
    CAddress* full = Make(L"Köln,,,Deutschland");
    CAddress* stateOnly = Make(L",,Bayern,Deutschland");
    CAddress* districtOnly = Make(L",Mitte");
    CAddress* nothing = Make(L"");
    EXPECT_EQ(places.GetPlaceText(full), L"Köln,,,Deutschland");
    EXPECT_EQ(places.GetPlaceText(stateOnly), L",,Bayern,Deutschland");
    // Without city and country record the district still makes a place.
    EXPECT_EQ(places.GetPlaceText(districtOnly), L",Mitte");
    EXPECT_EQ(places.GetPlaceText(nothing), L"");
    EXPECT_EQ(places.GetPlaceText(nullptr), L"");

    // A country record without a name adds nothing.
    auto* unnamed = new CCountry(1);
    unnamed->SetName(L"");
    places.AddCountry(unnamed);
    full->SetCountryID(unnamed->m_nID);
    EXPECT_EQ(places.GetPlaceText(full), L"Köln");
}

TEST_F(AddressesTest, FindOrAddMakesCountryCityAndAddressOnce) {
    CAddress* address = places.FindOrAddAddress(L" Bonn , Beuel , NRW , Deutschland ", -1, 0);
    ASSERT_NE(address, nullptr);
    ASSERT_EQ(places.GetCountries().size(), 1u);
    ASSERT_EQ(places.GetCities().size(), 1u);
    CCountry* country = places.GetCountries()[0];
    CCity* city = places.GetCities()[0];
    EXPECT_EQ(country->GetNameText(), L"Deutschland");
    EXPECT_EQ(city->GetNameText(), L"Bonn");
    EXPECT_EQ(city->GetCountryID(), country->m_nID);
    EXPECT_EQ(address->GetCityID(), city->m_nID);
    EXPECT_EQ(address->GetCountryID(), country->m_nID);
    EXPECT_EQ(address->GetDistrict(), L"Beuel");
    EXPECT_EQ(address->GetStateName(), L"NRW");
    EXPECT_EQ(country->GetState(), STATE_NEW);
    EXPECT_EQ(city->GetState(), STATE_NEW);
    EXPECT_EQ(address->GetState(), STATE_NEW);
    EXPECT_EQ(places.GetPlaceText(address), L"Bonn,Beuel,NRW,Deutschland");

    // Found again, case and blanks aside; the create flag always makes a new address but
    // reuses city and country.
    EXPECT_EQ(places.FindOrAddAddress(L"bonn,beuel, nrw,DEUTSCHLAND", -1, 0), address);
    CAddress* another = places.FindOrAddAddress(L"Bonn,Beuel,NRW,Deutschland", -1, 1);
    EXPECT_NE(another, address);
    EXPECT_EQ(places.GetCount(), 2);
    EXPECT_EQ(places.GetCities().size(), 1u);
    EXPECT_EQ(places.GetCountries().size(), 1u);
}

// Which texts name the same place: the program's own case mapping (ASCII, Latin-1 without the
// signs, the Russian alphabet), blanks only around the commas, empty parts only at the end.
TEST_F(AddressesTest, FindByPlaceMatchesByTheProgramsCaseMapping) {
    struct Case {
        const wchar_t* stored;
        const wchar_t* sought;
        bool found;
    };
    const Case cases[] = {
        {L"Köln,,,Deutschland", L"KÖLN,,,DEUTSCHLAND", true},
        {L"Москва,,,Россия", L"москва,,,РОССИЯ", true},
        {L"Köln,,,Deutschland", L"Koln,,,Deutschland", false}, // an accent is no case
        {L"Ÿpres", L"ÿpres", false},                              // ÿ is left as it is
        {L"A×B", L"a÷b", false},                                  // the signs are no letters
        {L"Ωmega", L"ωmega", false},                              // nor is Greek folded
        {L"Köln,,,Deutschland", L" köln , , , deutschland ", true},
        {L"Köln", L"Köln,,,", true},
        {L"Köln", L"Köln,,,,", false}, // the country takes the fourth comma
        {L"Köln,,,Deutschland", L"Köln,Deutschland", false},
        {L"Köln,,,Deutschland", L"Kö ln,,,Deutschland", false},
        {L",Mitte", L" , MITTE", true},
        {L"", L"", true},
        {L"", L" , ", true},
        {L"", L"x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", sought " << c.sought);
        CAddresses own;
        CAddress* stored = own.FindOrAddAddress(c.stored, -1, 1);
        EXPECT_EQ(own.FindAddressByPlace(c.sought), c.found ? stored : nullptr);
        // The same holds for an index built in one pass.
        own.MergeCountries({});
        EXPECT_EQ(own.FindAddressByPlace(c.sought), c.found ? stored : nullptr);
    }
}

TEST_F(AddressesTest, CitiesAndCountriesAreFoundByTheSameCaseMapping) {
    CAddress* first = Make(L"Köln,,,Deutschland");
    EXPECT_EQ(Make(L"KÖLN,,,deutschland")->GetCityID(), first->GetCityID());
    EXPECT_EQ(Make(L"köln,,,DEUTSCHLAND")->GetCountryID(), first->GetCountryID());
    EXPECT_EQ(places.GetCities().size(), 1u);
    // Another country, another city of the same name; another spelling, another country.
    EXPECT_NE(Make(L"Köln,,,Frankreich")->GetCityID(), first->GetCityID());
    EXPECT_NE(Make(L"Koln,,,Deutschland")->GetCityID(), first->GetCityID());
    const int y = Make(L",,,ÿland")->GetCountryID();
    EXPECT_NE(Make(L",,,Ÿland")->GetCountryID(), y);
    EXPECT_EQ(places.GetCities().size(), 3u);
    EXPECT_EQ(places.GetCountries().size(), 4u);
    EXPECT_EQ(places.FindCity(L"KOLN", first->GetCountryID()), places.GetCities()[2]);
    EXPECT_EQ(places.FindCountryByName(L"ŸLAND"), places.GetCountries()[3]);
}

TEST_F(AddressesTest, FindOrAddTakesTheGivenIdentifierOnlyWhenItIsFree) {
    CAddress* first = Make(L"Köln,,,Deutschland");
    first->SetState(STATE_DELETED);

    // The identifier of a deleted address is not an answer; the place text is looked up.
    CAddress* byText = places.FindOrAddAddress(L"Köln,,,Deutschland", first->m_nID, 0);
    EXPECT_NE(byText, first);
    EXPECT_NE(byText->m_nID, first->m_nID);

    CAddress* given = places.FindOrAddAddress(L"Aachen", 5000, 0);
    EXPECT_EQ(given->m_nID, 5000);
    EXPECT_EQ(places.FindOrAddAddress(L"Elsewhere", 5000, 0), given);
    CAddress* taken = places.FindOrAddAddress(L"Trier", 5000, 1);
    EXPECT_EQ(taken->m_nID, 5001);
    // 0 names no record: the new address draws an identifier.
    CAddress* zero = places.FindOrAddAddress(L"Mainz", 0, 1);
    EXPECT_EQ(zero->m_nID, 5002);
    EXPECT_EQ(places.GetByID(5002, true), zero);
}

TEST_F(AddressesTest, FindByPlaceTakesTheFirstLiveMatch) {
    CAddress* contact = Make(L"Köln,,,Deutschland");
    contact->SetPhone(L"0221 1234");
    CAddress* bare = Make(L"Köln,,,Deutschland");
    CAddress* bare2 = Make(L"Köln,,,Deutschland");

    // The exact text finds the first address; blanks around the commas only find an address
    // without contact data.
    EXPECT_EQ(places.FindAddressByPlace(L"KÖLN,,,deutschland"), contact);
    EXPECT_EQ(places.FindAddressByPlace(L"Köln , , , Deutschland"), bare);

    contact->SetState(STATE_DELETED);
    EXPECT_EQ(places.FindAddressByPlace(L"Köln,,,Deutschland"), bare);
    bare->SetState(STATE_DELETED);
    EXPECT_EQ(places.FindAddressByPlace(L"Köln,,,Deutschland"), bare2);
    bare2->SetState(STATE_DELETED);
    EXPECT_EQ(places.FindAddressByPlace(L"Köln,,,Deutschland"), nullptr);

    // A new lookup does not link a place to a deleted address but makes a new one.
    CAddress* fresh = places.FindOrAddAddress(L"Köln,,,Deutschland", -1, 0);
    EXPECT_TRUE(fresh->IsLive());
    EXPECT_EQ(places.GetCities().size(), 1u);
}

TEST_F(AddressesTest, ARememberedLookupHoldsOnlyWhileNothingCanChangeIt) {
    const wchar_t* const cologne = L"Köln,,,Deutschland";
    CAddress* early = Make(L"Bonn,,,Deutschland");
    CAddress* late = Make(cologne);
    FoundPlace found;
    EXPECT_EQ(places.FindAddressByPlace(cologne, found), late);
    EXPECT_EQ(places.FindAddressByPlace(cologne, found), late);
    // An address appended later comes after the answer.
    Make(cologne);
    EXPECT_EQ(places.FindAddressByPlace(cologne, found), late);
    // An earlier address that comes to match comes first.
    early->SetCityID(late->GetCityID());
    EXPECT_EQ(places.FindAddressByPlace(cologne, found), early);
    // A deleted answer is passed over, and comes first again once it lives.
    early->SetState(STATE_DELETED);
    EXPECT_EQ(places.FindAddressByPlace(cologne, found), late);
    early->SetState(STATE_CHANGED);
    EXPECT_EQ(places.FindAddressByPlace(cologne, found), early);
    // A removed (and freed) answer is not touched again.
    places.Remove(early);
    EXPECT_EQ(places.FindAddressByPlace(cologne, found), late);

    // No address is not an answer that holds: one appended afterwards is found.
    FoundPlace none;
    EXPECT_EQ(places.FindAddressByPlace(L"Trier", none), nullptr);
    CAddress* trier = Make(L"Trier");
    EXPECT_EQ(places.FindAddressByPlace(L"Trier", none), trier);
    // What one collection found says nothing about another.
    CAddresses other;
    CAddress* elsewhere = other.FindOrAddAddress(cologne, -1, 1);
    EXPECT_EQ(other.FindAddressByPlace(cologne, found), elsewhere);
}

TEST_F(AddressesTest, LookupsFollowChangesOfTheRecords) {
    CAddress* address = Make(L"Köln,,,Deutschland");
    CCity* city = places.FindCityByID(address->GetCityID());
    ASSERT_NE(city, nullptr);

    city->SetName(L"Cologne");
    EXPECT_EQ(places.FindAddressByPlace(L"Köln,,,Deutschland"), nullptr);
    EXPECT_EQ(places.FindAddressByPlace(L"Cologne,,,Deutschland"), address);
    EXPECT_EQ(places.FindCity(L"cologne", address->GetCountryID()), city);

    address->SetDistrict(L"Deutz");
    EXPECT_EQ(places.FindAddressByPlace(L"Cologne, Deutz, , Deutschland"), address);
    address->SetPhone(L"0221");
    EXPECT_EQ(places.FindAddressByPlace(L"Cologne, Deutz, , Deutschland"), nullptr);
    EXPECT_EQ(places.FindAddressByPlace(L"Cologne,Deutz,,Deutschland"), address);

    // An address naming a country that is not there yet gets its name once it is added.
    CAddress* pending = Make(L"Lyon");
    pending->SetCountryID(7000);
    EXPECT_EQ(places.GetPlaceText(pending), L"Lyon");
    auto* france = new CCountry(0);
    france->SetID(7000);
    france->SetName(L"France");
    places.AddCountry(france);
    EXPECT_EQ(places.GetPlaceText(pending), L"Lyon,,,France");
    EXPECT_EQ(places.FindAddressByPlace(L"Lyon, , , France"), pending);

    places.Remove(address);
    EXPECT_EQ(places.FindAddressByPlace(L"Cologne,Deutz,,Deutschland"), nullptr);
    EXPECT_EQ(places.FindAddressByPlace(L"Lyon,,,France"), pending);
}

TEST_F(AddressesTest, NoCityOrCountryIsMadeWithoutAName) {
    int cityID = 0;
    int countryID = 0;
    EXPECT_FALSE(places.UpdateCityAndCountry(cityID, L"", countryID, L"  "));
    EXPECT_EQ(cityID, 0);
    EXPECT_EQ(countryID, 0);
    EXPECT_TRUE(places.GetCities().empty());
    EXPECT_TRUE(places.GetCountries().empty());
    EXPECT_EQ(places.CreateCountry(L""), nullptr);
    EXPECT_EQ(places.CreateCountry(L" \t"), nullptr);

    // An emptied name clears the identifier; the record keeps its name.
    Make(L"Köln,,,Deutschland");
    CCity* city = places.GetCities()[0];
    CCountry* country = places.GetCountries()[0];
    cityID = city->m_nID;
    countryID = country->m_nID;
    EXPECT_TRUE(places.UpdateCityAndCountry(cityID, L"", countryID, L""));
    EXPECT_EQ(cityID, 0);
    EXPECT_EQ(countryID, 0);
    EXPECT_EQ(city->GetNameText(), L"Köln");
    EXPECT_EQ(country->GetNameText(), L"Deutschland");

    // A country without a name is never found by name.
    auto* unnamed = new CCountry(1);
    unnamed->SetName(L"");
    places.AddCountry(unnamed);
    EXPECT_EQ(places.FindCountryByName(L""), nullptr);
    EXPECT_EQ(places.FindCountryByName(L"DEUTSCHLAND"), country);
    country->SetState(STATE_DELETED);
    EXPECT_EQ(places.FindCountryByName(L"Deutschland"), nullptr);
}

TEST_F(AddressesTest, UpdateRenamesOrMovesWhatIsGivenByIdentifier) {
    Make(L"Köln,,,Deutschland");
    CCity* city = places.GetCities()[0];
    CCountry* country = places.GetCountries()[0];
    city->ForceState(STATE_UNCHANGED);
    country->ForceState(STATE_UNCHANGED);

    int cityID = city->m_nID;
    int countryID = country->m_nID;
    EXPECT_FALSE(places.UpdateCityAndCountry(cityID, L"KÖLN", countryID, L"deutschland"));
    EXPECT_EQ(country->GetState(), STATE_UNCHANGED);

    EXPECT_TRUE(places.UpdateCityAndCountry(cityID, L"Köln", countryID, L"Germany"));
    EXPECT_EQ(country->GetNameText(), L"Germany");
    EXPECT_EQ(country->GetState(), STATE_CHANGED);
    EXPECT_EQ(city->GetState(), STATE_UNCHANGED);

    // A city given with another country moves to it.
    int otherID = 0;
    places.UpdateCityAndCountry(cityID, L"Köln", otherID, L"Frankreich");
    ASSERT_EQ(places.GetCountries().size(), 2u);
    EXPECT_EQ(city->GetCountryID(), otherID);
    EXPECT_EQ(city->GetState(), STATE_CHANGED);
}

TEST_F(AddressesTest, BorrowedCountriesAreNeverRenamed) {
    CCountry reference(0);
    reference.SetID(44);
    reference.SetName(L"England");
    reference.m_bShared = 1;
    places.MergeCountries({&reference});

    int cityID = 0;
    int countryID = 44;
    EXPECT_FALSE(places.UpdateCityAndCountry(cityID, L"", countryID, L"england"));
    EXPECT_EQ(countryID, 44);
    EXPECT_TRUE(places.UpdateCityAndCountry(cityID, L"", countryID, L"Wales"));
    EXPECT_NE(countryID, 44);
    EXPECT_EQ(reference.GetNameText(), L"England");
    EXPECT_EQ(reference.GetState(), STATE_UNCHANGED);
    EXPECT_EQ(places.FindCountryByID(countryID)->GetNameText(), L"Wales");
    places.RemoveAll(); // drops the borrowed country without freeing it
    EXPECT_EQ(reference.GetNameText(), L"England");
}

TEST_F(AddressesTest, MergeCountriesReplacesTheFamilysCountryOfAnIdentifier) {
    places.CreateCountry(L"Own");
    auto* older = new CCountry(0);
    older->SetID(5);
    older->SetName(L"Family five");
    places.AddCountry(older);

    CCountry five(0), six(0);
    five.SetID(5);
    five.SetName(L"Reference five");
    five.m_bShared = 1;
    six.SetID(6);
    six.SetName(L"Reference six");
    six.m_bShared = 1;
    places.MergeCountries({&five, &six});
    ASSERT_EQ(places.GetCountries().size(), 3u);
    EXPECT_EQ(places.GetCountries()[0]->GetNameText(), L"Own");
    EXPECT_EQ(places.GetCountries()[1], &five);
    EXPECT_EQ(places.GetCountries()[2], &six);
    EXPECT_EQ(places.FindCountryByID(5), &five);
    EXPECT_EQ(places.FindCountryByName(L"family five"), nullptr);

    // Attaching again changes nothing and frees nothing.
    places.MergeCountries({&five, &six});
    EXPECT_EQ(places.GetCountries().size(), 3u);
    places.RemoveCountry(&six);
    EXPECT_EQ(places.GetCountries().size(), 2u);
    EXPECT_EQ(six.GetNameText(), L"Reference six");
    places.RemoveAll(); // before the borrowed countries go
}

TEST_F(AddressesTest, LookupsUseTheOpenFamilysCountriesAndCities) {
    CAddresses family;
    CAddress* known = family.FindOrAddAddress(L"Paris,,,France", -1, 1);
    struct Context : IPlaceContext {
        CAddresses* addresses = nullptr;
        CAddresses* GetCurrentAddresses() override { return addresses; }
    } context;
    context.addresses = &family;
    const TScopedRegistration<IPlaceContext> lent(&context);

    int cityID = 0;
    int countryID = 0;
    places.UpdateCityAndCountry(cityID, L"paris", countryID, L"FRANCE");
    EXPECT_EQ(cityID, known->GetCityID());
    EXPECT_EQ(countryID, known->GetCountryID());
    EXPECT_TRUE(places.GetCities().empty());
    EXPECT_TRUE(places.GetCountries().empty());
}

TEST_F(AddressesTest, AddressLineJoinsEverythingWithSingleBlanks) {
    CAddress* streetOnly = Make(L"");
    streetOnly->SetAddressText(L"Hauptstr. 1");
    EXPECT_EQ(places.GetAddressLine(streetOnly), L"Hauptstr. 1 ");

    CAddress* webOnly = Make(L"");
    webOnly->SetWww(L"www.example.org");
    EXPECT_EQ(places.GetAddressLine(webOnly), L" www.example.org");

    CAddress* full = Make(L"Köln,,,Deutschland");
    full->SetAddressText(L"Domkloster  4");
    full->SetPostalCode(L"50667");
    full->SetPhone(L"0221 1");
    full->SetFax(L"0221 2");
    full->SetEmail(L"dom@example.org");
    full->SetWww(L"example.org");
    EXPECT_EQ(places.GetAddressLine(full),
              L"Domkloster 4 50667 Köln,,,Deutschland 0221 1 0221 2 dom@example.org example.org");
}

TEST_F(AddressesTest, MergeBringsBackAnEditedCopy) {
    CAddresses work;
    CAddress* edited = work.FindOrAddAddress(L"Bonn,,,Deutschland", -1, 1);
    places.SynchronizeFrom(&work);
    ASSERT_EQ(places.GetCount(), 1);
    CAddress* merged = places.GetAt(0);
    EXPECT_NE(merged, edited);
    EXPECT_EQ(places.GetPlaceText(merged), L"Bonn,,,Deutschland");
    EXPECT_EQ(places.FindAddressByPlace(L"bonn,,,deutschland"), merged);

    edited->SetDistrict(L"Beuel");
    edited->SetState(STATE_CHANGED);
    places.SynchronizeFrom(&work);
    EXPECT_EQ(places.GetCount(), 1);
    EXPECT_EQ(merged->GetDistrict(), L"Beuel");
    EXPECT_EQ(places.FindAddressByPlace(L"Bonn, Beuel,,Deutschland"), merged);
    EXPECT_EQ(places.GetCities().size(), 1u);
    EXPECT_EQ(places.GetCountries().size(), 1u);
}

} // namespace
