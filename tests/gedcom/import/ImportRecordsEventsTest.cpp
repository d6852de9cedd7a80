// Events with their dates, places and addresses, attributes, and the relationships of families.

#include "tests/gedcom/import/ImportRecordsFixture.h"

#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/GedcomTexts.h"

using namespace GEDCOMParser;

namespace {

// The index counts individual events in file order. Attributes such as OCCU are kept in a list of
// their own and do not count: with DEAT, OCCU, EDUC, BURI the burial has index 1. An index past
// the end throws from at().
std::shared_ptr<Event> EventOf(const std::shared_ptr<IndividualRecord>& record, std::size_t index = 0) {
    return record->GetIndividualEvents()->at(index)->GetEvent();
}

} // namespace

TEST_F(ImportRecordsTest, EventsAndTheirDates) {
    // Taken before the import so that the count further down covers only the dates of this file.
    const int dates = family->m_Dates.GetCount();
    Import({"0 @I1@ INDI", "1 NAME A", "1 BIRT", "2 DATE BET 1900 AND 1910", "2 _ACTUAL TRUE",
            "2 SRCH Taufbuch", "2 _CHANDATE 12 MAR 2010", "1 CHR", "2 DATE ABT 1900", "3 _IDTYPE1 3",
            "1 DEAT", "2 DATE XYZ", "2 RINI ABC", "1 BURI", "2 RINI ABC", "2 _SUBMITTERID 4000",
            "0 @U1@ SUBM", "1 _ID 4000", "1 NAME X"});
    const auto anna = Individual(L"@I1@");
    const Event& birth = *EventOf(anna, 0);
    const CEventF* event = family->m_Events.GetByID(StringToInt(birth.GetID()), true);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetState(), STATE_NEW);
    EXPECT_EQ(event->m_bActual, 1);
    EXPECT_EQ(std::wstring(event->GetComment()), L"Taufbuch");
    EXPECT_FALSE(event->m_dtChange.IsNull());
    // Owner, type, dates and place are the link pass's.
    EXPECT_EQ(event->referenced_object_id, 0);
    // The numbers of the dates are so far held only by the parsed event, in GetId1 and GetId2. The
    // family's event still has 0 here, so the dates have to be reached through the parsed one.
    EXPECT_EQ(event->date1_id, 0);
    const CDate* from = family->GetDateByID(StringToInt(birth.GetId1()));
    const CDate* to = family->GetDateByID(StringToInt(birth.GetId2()));
    ASSERT_TRUE(from && to);
    // BET 1900 AND 1910 becomes two dates with opposite qualifiers: after 1900 and before 1910.
    EXPECT_EQ(from->m_nYear, 1900);
    EXPECT_EQ(from->m_nDateFormatID, DATE_FORMAT_AFTER);
    EXPECT_EQ(to->m_nYear, 1910);
    EXPECT_EQ(to->m_nDateFormatID, DATE_FORMAT_BEFORE);
    // The qualifier of the file's _IDTYPE1 wins over the one of the text.
    EXPECT_EQ(family->GetDateByID(StringToInt(EventOf(anna, 1)->GetId1()))->m_nDateTypeID,
              DATE_TYPE_ESTIMATED);
    // A text that gives no date is kept as the phrase it is, in a date of its own that is saved.
    const CDate* phrase = family->GetDateByID(StringToInt(EventOf(anna, 2)->GetId1()));
    ASSERT_NE(phrase, nullptr);
    // The phrase is kept in parentheses as original text, while the date's regular text stays
    // empty.
    EXPECT_EQ(phrase->GetOriginalText(), L"(XYZ)");
    EXPECT_TRUE(phrase->IsTextEmpty());
    EXPECT_EQ(phrase->GetState(), STATE_NEW);
    // Four dates: two from BET, one from ABT and one for the phrase XYZ. The _CHANDATE goes into
    // the event's change date and adds none to the collection.
    EXPECT_EQ(family->m_Dates.GetCount(), dates + 4);
    // RINI names the submitter, made once; a _SUBMITTERID is left to the link pass.
    const CSubmitter* submitter = family->FindSubmitter(L"ABC");
    ASSERT_NE(submitter, nullptr);
    EXPECT_EQ(family->m_Events.GetByID(StringToInt(EventOf(anna, 2)->GetID()), true)->submitter_id,
              submitter->m_nID);
    // Submitter 4000 does exist in this file, and the event still has 0 at this stage.
    EXPECT_EQ(family->m_Events.GetByID(StringToInt(EventOf(anna, 3)->GetID()), true)->submitter_id, 0);
    // ABC, which two events name through RINI, and X from the SUBM record.
    EXPECT_EQ(Made<CSubmitter>(family->m_Submitters).size(), 2u);
}

TEST_F(ImportRecordsTest, DatesWithoutIdentifiersTakeFreeOnesAndCarryThem) {
    // Only Read is called, so no dates have been made yet and the test can run AddStaticEventDates
    // on single events. The birth carries _ID1 0, which must count as having no identifier.
    Read({"0 @I1@ INDI", "1 NAME A", "1 BIRT", "2 DATE 12 MAR 1900", "3 _ID1 0", "1 DEAT",
          "2 DATE FROM 1950 TO 1955"});
    const Event& birth = *EventOf(Individual(L"@I1@"), 0);
    // The cast only removes the const of the local reference; the event itself is not const.
    // AddStaticEventDates writes the number it picked back into the event, where the next line
    // reads it.
    importer->AddStaticEventDates(const_cast<Event&>(birth), birth.GetDateText());
    ASSERT_NE(family->GetDateByID(StringToInt(birth.GetId1())), nullptr);
    EXPECT_EQ(family->GetDateByID(StringToInt(birth.GetId1()))->m_nDay, 12);
    Event& death = *EventOf(Individual(L"@I1@"), 1);
    // Gives the range an identifier for its first date only. The first date must then take 7000 as
    // it stands, while the second gets a free number that is written back into GetId2.
    death.SetId1(L"7000");
    importer->AddStaticEventDates(death, death.GetDateText());
    EXPECT_NE(family->GetDateByID(7000), nullptr);
    EXPECT_NE(death.GetId2(), L"");
    EXPECT_EQ(family->GetDateByID(StringToInt(death.GetId2()))->m_nYear, 1955);
}

TEST_F(ImportRecordsTest, PlacesAndAddresses) {
    // The events are addressed by position below: BIRT 0, CHR 1, DEAT 2, BURI 3, CREM 4 and EVEN
    // 5.
    Import({"0 @I1@ INDI",
            "1 NAME A",
            "1 BIRT",
            "2 PLAC Bonn",
            "2 ADDR Hauptstr. 1",
            "1 CHR",
            "2 ADDR Am Markt 2",
            "3 CITY Bonn",
            "3 STAE Mitte,Berlin",
            "3 POST 53111",
            "3 CTRY Deutschland",
            "2 PHON 0228",
            "2 EMAIL a@b.de",
            "1 DEAT",
            "2 ADDR Kirchweg 3",
            "3 CITY BONN",
            "3 CTRY deutschland",
            "3 STAE Berlin",
            "1 BURI",
            "2 ADDR Ohne Land",
            "1 CREM",
            "2 ADDR Auch ohne",
            "1 EVEN",
            "2 PLAC Köln, NRW"},
           false, "City, State");
    const auto anna = Individual(L"@I1@");
    CAddresses& addresses = family->m_Addresses;
    // ADDR and PLAC on one event: the address keeps its text and takes the place's parts.
    const Event& birth = *EventOf(anna, 0);
    const CAddress* street = addresses.GetByID(StringToInt(birth.GetAddress()->GetID()), true);
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->GetAddressText(), L"Hauptstr. 1");
    EXPECT_EQ(addresses.GetCityName(street->GetCityID()), L"Bonn");
    EXPECT_NE(addresses.GetByID(StringToInt(birth.GetPlace()->GetID()), true), nullptr);
    // The warning is recognised by its text, since the log may hold other messages too. Only the
    // birth has both PLAC and ADDR, so exactly one entry is expected.
    const std::wstring warning = LoadGedcomText(GedcomWarningTextId(GW_EVENT_PLACE_AND_ADDRESS));
    int placeAndAddress = 0;
    for (const auto& entry : *context->GetLog()->GetWarnings())
        placeAndAddress += entry->Message().find(warning) != std::wstring::npos ? 1 : 0;
    EXPECT_EQ(placeAndAddress, 1);

    const CAddress* market = addresses.GetByID(StringToInt(EventOf(anna, 1)->GetAddress()->GetID()), true);
    // STAE with a comma is split: "Mitte,Berlin" gives the district Mitte and the state Berlin.
    // Without a comma the whole text becomes the district and the state stays empty, as the
    // death's address shows below.
    EXPECT_EQ(market->GetDistrict(), L"Mitte");
    EXPECT_EQ(market->GetStateName(), L"Berlin");
    EXPECT_EQ(market->GetPostalCode(), L"53111");
    // PHON and EMAIL stand beside ADDR at the event's level, not below it, and still end up in the
    // address.
    EXPECT_EQ(market->GetPhone(), L"0228");
    EXPECT_EQ(market->GetEmail(), L"a@b.de");
    EXPECT_EQ(addresses.GetCountryName(market->GetCountryID()), L"Deutschland");
    // Country and city are found again without regard to case.
    const CAddress* church = addresses.GetByID(StringToInt(EventOf(anna, 2)->GetAddress()->GetID()), true);
    EXPECT_EQ(church->GetCountryID(), market->GetCountryID());
    EXPECT_EQ(church->GetCityID(), market->GetCityID());
    EXPECT_EQ(church->GetDistrict(), L"Berlin");
    EXPECT_EQ(church->GetStateName(), L"");
    // Addresses without a country make no country and no city.
    const CAddress* noCountry = addresses.GetByID(StringToInt(EventOf(anna, 3)->GetAddress()->GetID()), true);
    EXPECT_EQ(noCountry->GetCountryID(), 0);
    EXPECT_EQ(noCountry->GetCityID(), 0);
    // Counts only countries in the new state, so that any the family already had do not matter.
    // Deutschland and deutschland are one country, and the addresses without CTRY add nothing.
    int countries = 0;
    for (const CCountry* country : addresses.GetCountries())
        countries += country->GetState() == STATE_NEW ? 1 : 0;
    EXPECT_EQ(countries, 1);
    // The header's place form rearranges a place without a form of its own.
    const CAddress* cologne = addresses.GetByID(StringToInt(EventOf(anna, 5)->GetPlace()->GetID()), true);
    ASSERT_NE(cologne, nullptr);
    // The place text has fixed positions. With the form "City, State", "Köln, NRW" puts Köln first
    // and NRW third, and the second position stays empty: "Köln,,NRW".
    EXPECT_EQ(addresses.GetPlaceText(cologne), L"Köln,,NRW");
}

TEST_F(ImportRecordsTest, PlaceWithTheTextOfAnAddressReusesIt) {
    Import({"0 @I1@ INDI", "1 NAME A", "1 BIRT", "2 PLAC Bonn", "1 DEAT", "2 PLAC bonn"});
    const auto anna = Individual(L"@I1@");
    const Event& death = *EventOf(anna, 1);
    // The second place's identifier now names the first place's address.
    EXPECT_EQ(death.GetPlace()->GetID(), EventOf(anna, 0)->GetPlace()->GetID());
    // Bonn and bonn differ only in case, so a single new address serves both events.
    EXPECT_EQ(Made<CAddress>(family->m_Addresses).size(), 1u);
}

TEST_F(ImportRecordsTest, APlaceIsMappedByItsOwnFormAndMeetsItsAddressWhateverTheCase) {
    Import({"0 @I1@ INDI", "1 NAME A",                                         //
            "1 BIRT", "2 PLAC Bonn, Deutschland",                              //
            "1 CHR", "2 PLAC Bonn, Deutschland", "3 FORM Country, City",       //
            "1 DEAT", "2 PLAC Bonn, Deutschland",                              //
            "1 BURI", "2 PLAC BONN, deutschland",                              //
            "1 CREM", "2 PLAC Bonn, Deutschland", "3 FORM Country, City",      //
            "1 EVEN", "2 PLAC bonn,deutschland"},
           false, "City, Country");
    const auto anna = Individual(L"@I1@");
    // Gives the number of the address that the place of the i-th event has ended up with. Equal
    // numbers mean a shared address.
    const auto placeId = [&anna](std::size_t i) { return StringToInt(EventOf(anna, i)->GetPlace()->GetID()); };
    CAddresses& addresses = family->m_Addresses;
    // The same text under another form is another place; case variants are the same one.
    for (std::size_t i : {2u, 3u, 5u})
        EXPECT_EQ(placeId(i), placeId(0)) << i;
    // Christening and cremation both bring the form "Country, City", so they share an address with
    // each other but not with the birth.
    EXPECT_EQ(placeId(4), placeId(1));
    EXPECT_NE(placeId(1), placeId(0));
    // The form decides which position a part goes to. "Bonn, Deutschland" read as City, Country
    // gives "Bonn,,,Deutschland"; read as Country, City it gives "Deutschland,,,Bonn". As the
    // comparison works on the arranged text, the two do not meet.
    EXPECT_EQ(addresses.GetPlaceText(addresses.GetByID(placeId(0), true)), L"Bonn,,,Deutschland");
    EXPECT_EQ(addresses.GetPlaceText(addresses.GetByID(placeId(1), true)), L"Deutschland,,,Bonn");
    EXPECT_EQ(Made<CAddress>(addresses).size(), 2u);
}

TEST_F(ImportRecordsTest, APlaceMeetsTheAddressesThatStructuresOfTheRunMade) {
    // Events by position: BIRT 0, CHR 1, DEAT 2, BURI 3, CREM 4, EVEN 5, EMIG 6, IMMI 7. Their
    // order matters, because a place can only meet an address that an earlier event has already
    // made or completed.
    Read({"0 @I1@ INDI", "1 NAME A",                                                          //
          "1 BIRT", "2 ADDR Markt 1",                                                         //
          "1 CHR", "2 PLAC Bonn,,,Deutschland",                                               //
          "1 DEAT", "2 PLAC Bonn,,,Deutschland",                                              //
          "1 BURI", "2 ADDR Markt 1", "2 PLAC Bonn,,,Deutschland",                            //
          "1 CREM", "2 PLAC Bonn,,,Deutschland",                                              //
          "1 EVEN", "2 ADDR Kirchweg 2", "3 CITY Köln", "3 CTRY Deutschland",                 //
          "1 EMIG", "2 PLAC Köln,,,Deutschland",                                              //
          "1 IMMI", "2 PLAC köln,,,deutschland"});
    // Run separately from AddStaticObjects, because the address identifiers are needed in between:
    // the burial's is overwritten with the birth's before any object is made from it.
    importer->GetGEDCOMImportData();
    const auto anna = Individual(L"@I1@");
    // The burial names the birth's address again, which has no place yet and takes the burial's.
    const std::wstring street = EventOf(anna, 0)->GetAddress()->GetID();
    EventOf(anna, 3)->GetAddress()->SetID(street);
    importer->AddStaticObjects();
    const auto placeId = [&anna](std::size_t i) { return StringToInt(EventOf(anna, i)->GetPlace()->GetID()); };

    // Until then the place has an address of its own; from then on the earlier one comes first.
    EXPECT_EQ(placeId(2), placeId(1));
    EXPECT_NE(placeId(1), StringToInt(street));
    // The burial gives the street address its place text. From then on two addresses carry
    // "Bonn,,,Deutschland", and the cremation has to meet the street address, not the one made for
    // the christening.
    EXPECT_EQ(placeId(3), StringToInt(street));
    EXPECT_EQ(placeId(4), StringToInt(street));
    // An address made from the lines of a structure is found by its place text.
    const int church = StringToInt(EventOf(anna, 5)->GetAddress()->GetID());
    EXPECT_EQ(placeId(6), church);
    // The lookup also ignores case for an address that was built from CITY and CTRY lines.
    EXPECT_EQ(placeId(7), church);
}

TEST_F(ImportRecordsTest, APlaceOfTheOpenFamilyIsTakenUnlessItIsDeleted) {
    CAddresses& addresses = family->m_Addresses;
    // The two addresses exist before the import. Their states are forced so that one counts as
    // unchanged and the other as deleted, instead of as made in this run.
    CAddress* bonn = addresses.FindOrAddAddress(L"Bonn,,,Deutschland", -1, 1);
    bonn->ForceState(STATE_UNCHANGED);
    CAddress* cologne = addresses.FindOrAddAddress(L"Köln,,,Deutschland", -1, 1);
    cologne->ForceState(STATE_DELETED);
    Import({"0 @I1@ INDI", "1 NAME A",                      //
            "1 BIRT", "2 PLAC bonn, , , deutschland",       //
            "1 DEAT", "2 PLAC bonn, , , deutschland",       //
            "1 BURI", "2 PLAC Köln,,,Deutschland",          //
            "1 CREM", "2 PLAC Köln,,,Deutschland"});
    const auto anna = Individual(L"@I1@");
    const auto placeId = [&anna](std::size_t i) { return StringToInt(EventOf(anna, i)->GetPlace()->GetID()); };
    // The file's "bonn, , , deutschland" differs from the stored text in case and in the spaces
    // between the commas, and must still find it.
    EXPECT_EQ(placeId(0), bonn->m_nID);
    EXPECT_EQ(placeId(1), bonn->m_nID);
    // A deleted address is neither taken nor revived. The burial makes a new one for Köln, and the
    // cremation shares that one.
    EXPECT_NE(placeId(2), cologne->m_nID);
    EXPECT_EQ(placeId(3), placeId(2));
    const auto made = Made<CAddress>(addresses);
    // The only new address is the replacement for Köln; Bonn was reused and the deleted one is not
    // counted.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->m_nID, placeId(2));
}

TEST_F(ImportRecordsTest, AttributesOfEventsAndIndividuals) {
    Import({"0 @I1@ INDI", "1 NAME A", "1 DEAT", "2 CAUS Typhus", "1 OCCU Farmer", "1 EDUC Lehre",
            "2 CONT beim Vater", "1 BURI", "2 CAUS Unfall", "0 @F1@ FAM", "1 MARR", "2 TYPE civil", "1 DIV",
            "2 CAUS Streit"});
    const auto anna = Individual(L"@I1@");
    struct Case {
        const wchar_t* text;
        int type;
        int eventId;
    };
    const auto& marriage = *context->GetDocument()->GetFamilyRecords()->at(L"@F1@")->GetFamilyEvents();
    // OCCU and EDUC are attributes, yet each has an event of its own, and the attribute made from
    // its text belongs to that event.
    const int occupation = StringToInt(anna->GetIndividualAttributes()->at(0)->GetEvent()->GetID());
    const int education = StringToInt(anna->GetIndividualAttributes()->at(1)->GetEvent()->GetID());
    // The type of a CAUS depends on its event: 29 below DEAT, 34 below BURI and 31 below DIV. The
    // values of OCCU and EDUC and the TYPE of a marriage all get 18. A CONT line is joined with a
    // carriage return and line feed here, unlike in notes, which use a line feed alone.
    const Case cases[] = {
        {L"Typhus", 29, StringToInt(EventOf(anna, 0)->GetID())},
        {L"Unfall", 34, StringToInt(EventOf(anna, 1)->GetID())},
        {L"Farmer", 18, occupation},
        {L"Lehre\r\nbeim Vater", 18, education},
        {L"civil", 18, StringToInt(marriage[0]->GetEvent()->GetID())},
        {L"Streit", 31, StringToInt(marriage[1]->GetEvent()->GetID())},
    };
    const auto made = Made<CAttribute>(family->m_Attributes);
    // The sizes must match exactly. Together with the search for each text below, this shows that
    // no attribute is missing and none was made twice.
    ASSERT_EQ(made.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        const CAttribute* found = nullptr;
        // The attributes are searched by text, as their order is not part of the test. GetUserText
        // can be null, and building a string from null is undefined, so it is checked first.
        for (const CAttribute* attribute : made)
            if (attribute->GetUserText() && std::wstring(attribute->GetUserText()) == c.text)
                found = attribute;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->m_nAttributeTypeID, c.type);
        EXPECT_EQ(found->GetObjectType(), OBJECT_EVENT);
        EXPECT_EQ(found->GetObjectID(), c.eventId);
    }
    // The attribute's event is made with it.
    EXPECT_NE(family->m_Events.GetByID(occupation, true), nullptr);
}

TEST_F(ImportRecordsTest, AttributeValuesAndTypesOfReimportFiles) {
    // The individual only gives the importer a file to work on. The attributes are made by direct
    // calls, whose arguments start with the text, the attribute's own identifier, its type and its
    // value.
    Read({"0 @I1@ INDI", "1 NAME A"}, true);
    const std::wstring none;
    // Types and values come from the program's own identifiers; the birth's kind is no attribute.
    CAttribute* typed = importer->AddStaticAttribute(L"x", none, L"44", L"3", none, L"TYPE", none);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->m_nAttributeTypeID, 44);
    EXPECT_EQ(typed->m_nValueID, 3);
    EXPECT_EQ(importer->AddStaticAttribute(L"x", none, L"1", L"2", none, L"TYPE", none), nullptr);
    // Without a text nothing is made, even though type 44 and value 3 are the ones that worked
    // above.
    EXPECT_EQ(importer->AddStaticAttribute(L"", none, L"44", L"3", none, L"TYPE", none), nullptr);
    // The text "0" counts as empty when no tag comes with it. With the tag TYPE, as in the next
    // line, the same text does make an attribute.
    EXPECT_EQ(importer->AddStaticAttribute(L"0", none, none, none, none, none, none), nullptr);
    EXPECT_NE(importer->AddStaticAttribute(L"0", none, none, none, none, L"TYPE", none), nullptr);
    // An identifier that names a live attribute makes none.
    EXPECT_EQ(importer->AddStaticAttribute(L"y", IntToString(typed->m_nID), L"44", none, none, L"TYPE", none),
              nullptr);
}

TEST_F(ImportRecordsTest, EveryIndividualAttributeTagGivesAnEventAndItsValue) {
    const std::vector<std::string> tags = {"CAST", "DSCR", "EDUC", "IDNO", "NATI", "NCHI", "NMR",
                                           "OCCU", "PROP", "RELI", "RESI", "SSN",  "TITL", "FACT"};
    std::vector<std::string> lines = {"0 @I1@ INDI", "1 NAME A"};
    // Each value contains its own tag, such as "Wert OCCU", so a value that lands on the wrong
    // event does not match.
    for (const std::string& tag : tags)
        lines.push_back("1 " + tag + " Wert " + tag);
    Import(lines);
    const auto& attributes = *Individual(L"@I1@")->GetIndividualAttributes();
    // Has to hold before the loop: a tag that was not taken as an attribute would otherwise just
    // be skipped unnoticed.
    ASSERT_EQ(attributes.size(), tags.size());
    for (const auto& element : attributes) {
        const int eventId = StringToInt(element->GetEvent()->GetID());
        SCOPED_TRACE(ToUtf8(element->GetValue()));
        EXPECT_NE(family->m_Events.GetByID(eventId, true), nullptr);
        // The detail lets go of its value attribute once the family's one is made.
        const CAttribute* value =
            family->m_Attributes.FindAttribute(ATTRIBUTE_TYPE_DESCRIPTION, OBJECT_EVENT, eventId);
        ASSERT_NE(value, nullptr);
        // The detail's own value must still be readable after the import, as it is what the
        // family's attribute is compared with.
        EXPECT_EQ(std::wstring(value->GetUserText()), element->GetValue());
        EXPECT_EQ(value->GetObjectID(), eventId);
    }
}

TEST_F(ImportRecordsTest, AttributeTextsThatNameAValueOfTheirTypeTakeIt) {
    Read({"0 @I1@ INDI", "1 NAME A"});
    const std::wstring none;
    struct Case {
        const wchar_t* text;
        const wchar_t* eventTag;
        int type;
        int value;
    };
    // Only the exact text that belongs to the type is turned into a value: "Accident" below DEAT
    // gives type 29 with value 2. In lower case, or below DIV with type 31, the value stays 0.
    for (const Case& c : {Case{L"Accident", L"DEAT", 29, 2}, Case{L"accident", L"DEAT", 29, 0},
                          Case{L"Accident", L"DIV", 31, 0}, Case{L"Separation", L"BURI", 34, 0}}) {
        SCOPED_TRACE(ToUtf8(c.text) + " " + ToUtf8(c.eventTag));
        const CAttribute* attribute =
            importer->AddStaticAttribute(c.text, none, none, none, none, L"CAUS", c.eventTag);
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->m_nAttributeTypeID, c.type);
        EXPECT_EQ(attribute->m_nValueID, c.value);
        // An attribute holds either a value or a user text. Value 2 leaves the text null, and
        // value 0 keeps it.
        EXPECT_EQ(attribute->GetUserText() == nullptr, c.value != 0);
    }
}

TEST_F(ImportRecordsTest, PartnershipsAndChildLinks) {
    Import({"0 @F1@ FAM",     "1 HUSB @I1@",    "1 WIFE @I2@", "1 CHIL @I3@", "2 _CHANDATE 12 MAR 2010",
            "1 CHIL @I4@",    "1 _ACTUAL TRUE", "1 MARR",      "1 DIV",       "0 @F2@ FAM",
            "1 _ACTUAL true", "1 UTYP 6",       "0 @I1@ INDI", "1 NAME A",    "0 @I2@ INDI",
            "1 NAME B",       "0 @I3@ INDI",    "1 NAME C",    "0 @I4@ INDI", "1 NAME D"});
    const auto families = context->GetDocument()->GetFamilyRecords();
    const FamilyRecord& first = *families->at(L"@F1@");
    const CRelationship* partnership = family->m_Relationships.GetByID(StringToInt(first.GetID()), true);
    ASSERT_NE(partnership, nullptr);
    EXPECT_TRUE(partnership->IsPartnership());
    EXPECT_EQ(partnership->m_bActual, 1);
    // The partnership exists, but HUSB and WIFE are not entered in it yet, so its individual is
    // still 0. The same holds for the individuals of the child links below.
    EXPECT_EQ(partnership->m_nIndividualFrom, 0);
    std::vector<const CRelationship*> links;
    // Each child entry carries the number of its own relationship, so two CHIL lines give two
    // links.
    for (const SChild& child : *first.GetChildren())
        links.push_back(family->m_Relationships.GetByID(NumberOfText(child.m_strID), true));
    ASSERT_EQ(links.size(), 2u);
    for (const CRelationship* link : links) {
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->IsChildLink());
        // A child is linked to the partnership as a whole, not to each parent.
        EXPECT_EQ(link->m_nRelationshipTo, partnership->m_nID);
        EXPECT_EQ(link->m_nIndividualFrom, 0);
    }
    // The _CHANDATE stands below the first CHIL, so it dates that link alone; the second one stays
    // without a change date.
    EXPECT_FALSE(links[0]->m_dtChange.IsNull());
    EXPECT_TRUE(links[1]->m_dtChange.IsNull());
    // Family events in file order.
    const auto& events = *first.GetFamilyEvents();
    // MARR comes before DIV in the file, so its event must get the lower number.
    EXPECT_LT(StringToInt(events[0]->GetEvent()->GetID()), StringToInt(events[1]->GetEvent()->GetID()));
    EXPECT_NE(family->m_Events.GetByID(StringToInt(events[1]->GetEvent()->GetID()), true), nullptr);
    // The union's kind without a marriage event waits for the linking of the family.
    const CRelationship* second =
        family->m_Relationships.GetByID(StringToInt(families->at(L"@F2@")->GetID()), true);
    // Only the upper-case TRUE counts. The first family has it and gets 1, while "true" in the
    // second leaves 0.
    EXPECT_EQ(second->m_bActual, 0);
    EXPECT_EQ(second->m_nPendingAttributeValue, UTYPToValueId(6));
}

TEST_F(ImportRecordsTest, PartnershipTakesItsFirstCustomAttribute) {
    // The family has two custom attributes, of types 19 and 22, and a UTYP as well, so three
    // sources compete for the one attribute that a partnership refers to.
    Import({"0 @F1@ FAM", "1 _ID 5000", "1 _ATTR", "2 _ID 5100", "2 _TYPEID 19", "2 _VALUEID 2", "1 _ATTR",
            "2 _ID 5101", "2 _TYPEID 22", "2 _VALUE Vertrag", "1 UTYP 6"},
           true);
    const FamilyRecord& record = *context->GetDocument()->GetFamilyRecords()->at(L"@F1@");
    const CRelationship* partnership = family->m_Relationships.GetByID(StringToInt(record.GetID()), true);
    ASSERT_NE(partnership, nullptr);
    // Goes through the partnership's own reference, so that the link from partnership to attribute
    // is tested as well. The checks on object type and number below cover the way back.
    const CAttribute* attribute = family->m_Attributes.GetByID(partnership->m_nAttribute, true);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->m_nAttributeTypeID, 19);
    EXPECT_EQ(attribute->m_nValueID, 2);
    EXPECT_EQ(attribute->GetObjectType(), OBJECT_RELATIONSHIP);
    EXPECT_EQ(attribute->GetObjectID(), partnership->m_nID);
    // One attribute here; the others are the link pass's. The stored kind makes no second one.
    EXPECT_EQ(Made<CAttribute>(family->m_Attributes).size(), 1u);
    // UTYP 6 would otherwise wait here as a pending value, as in the test above. With an attribute
    // already stored it must stay 0, or the linking would add a second kind.
    EXPECT_EQ(partnership->m_nPendingAttributeValue, 0);
}
