/*
 * Checks the text form of a place, in which up to four parts stand between commas in the order
 * city, district, state, country. Splitting, joining and mapping by a form are each run over a
 * table of cases, and a round trip ties the first two together. A form names the level of each
 * part of a place, so mapping moves the parts into the fixed order before the text is put
 * together.
 */
#include "model/places/PlaceTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The expected parts stand in the order of SplitPlace's output arguments: city, district, state,
// country.
struct SplitCase {
    const wchar_t* text;
    std::array<const wchar_t*, 4> parts;
};

TEST(PlaceTexts, SplitTakesThreeCommasAndTrimsEachPart) {
    const SplitCase cases[] = {
        {L"", {L"", L"", L"", L""}},
        {L",,,", {L"", L"", L"", L""}},
        {L"Berlin", {L"Berlin", L"", L"", L""}},
        {L"  Bad Tölz  ", {L"Bad Tölz", L"", L"", L""}},
        {L"a,b", {L"a", L"b", L"", L""}},
        {L"a, b, c, d, e", {L"a", L"b", L"c", L"d, e"}},
        {L" a ,\tb\t, c ,  d  ", {L"a", L"b", L"c", L"d"}},
        {L"Köln,,,Deutschland", {L"Köln", L"", L"", L"Deutschland"}},
        {L",Mitte", {L"", L"Mitte", L"", L""}},
    };
    for (const SplitCase& c : cases) {
        // New strings for every case, so a part that SplitPlace did not write could not pass on
        // the value of the case before.
        std::wstring city, district, state, country;
        // Only the first three commas separate. In "a, b, c, d, e" the rest after the third comma,
        // "d, e", becomes the country with its inner comma and blank kept.
        SplitPlace(c.text, city, district, state, country);
        EXPECT_EQ(city, c.parts[0]) << c.text;
        EXPECT_EQ(district, c.parts[1]) << c.text;
        EXPECT_EQ(state, c.parts[2]) << c.text;
        EXPECT_EQ(country, c.parts[3]) << c.text;
    }
}

// Raw pointers rather than strings, because JoinPlace must also accept null for a part.
struct JoinCase {
    std::array<const wchar_t*, 4> parts;
    const wchar_t* text;
};

TEST(PlaceTexts, JoinLeavesOutTrailingEmptyPartsOnly) {
    const JoinCase cases[] = {
        {{L"", L"", L"", L""}, L""},
        {{L"a", L"", L"", L""}, L"a"},
        {{L"a", L"", L"", L"d"}, L"a,,,d"},
        {{L"", L"b", L"", L""}, L",b"},
        {{L"", L"", L"c", L"d"}, L",,c,d"},
        {{L"a", L"b", L"", L""}, L"a,b"},
        {{L" a ", L"b c", L"", L"d, e"}, L" a ,b c,,d, e"},
        {{nullptr, nullptr, L"c", nullptr}, L",,c"},
    };
    // Commas in front of the last filled part have to stay, since a part is known only by its
    // position: "a" and "d" alone give "a,,,d". Null counts as empty, and blanks are not trimmed
    // here, unlike in SplitPlace.
    for (const JoinCase& c : cases)
        EXPECT_EQ(JoinPlace(c.parts[0], c.parts[1], c.parts[2], c.parts[3]), c.text) << c.text;
}

// The samples have no outer blanks and no commas inside a part. A part such as " a " would come
// back as "a", because splitting trims.
TEST(PlaceTexts, SplitGivesBackWhatWasJoined) {
    const std::array<std::array<std::wstring, 4>, 5> samples = {{
        {L"a", L"b", L"c", L"d"},
        {L"", L"", L"", L"d"},
        {L"a", L"", L"c", L""},
        {L"", L"", L"", L""},
        {L"Sankt Peter", L"Nord", L"Bayern", L"Deutschland"},
    }};
    for (const auto& parts : samples) {
        std::wstring city, district, state, country;
        SplitPlace(JoinPlace(parts[0], parts[1], parts[2], parts[3]), city, district, state, country);
        // The extra parentheses keep the macro from taking the commas of the array type and its
        // braces as separators between its arguments.
        EXPECT_EQ((std::array<std::wstring, 4>{city, district, state, country}), parts);
    }
}

// Form and place are matched by position: the first level word names the first part of the place,
// and so on.
struct FormCase {
    const wchar_t* form;
    const wchar_t* place;
    const wchar_t* expected;
};

TEST(PlaceTexts, MapByFormPutsEachLevelInItsPart) {
    const FormCase cases[] = {
        // German level words; the blanks after the commas stay with the parts.
        {L"Ort, Kreis, Land, Staat", L"Aachen, Aachen, NRW, Deutschland",
         L"Aachen, Aachen, NRW, Deutschland"},
        {L"ORT,KREIS,BUNDESLAND,STAAT", L"a,b,c,d", L"a,b,c,d"},
        {L"Staat, Ort", L"Deutschland,Bonn", L"Bonn,,,Deutschland"},
        // The last level takes the rest of the place, commas and all.
        {L"Stadt, Staat", L"a, b, c, d", L"a,,, b, c, d"},
        // English level words map like the German ones.
        {L"City, County, State, Country", L"Springfield,Sangamon,Illinois,USA",
         L"Springfield,Sangamon,Illinois,USA"},
        {L"Town, County, Province, Country", L"Truro,,Nova Scotia,Canada", L"Truro,,Nova Scotia,Canada"},
        {L"Parish, County, Country", L"St Mary,Kent,England", L"St Mary,Kent,,England"},
        {L"city, district, region, nation", L"a,b,c,d", L"a,b,c,d"},
        // A level that is not known drops its part.
        {L"Address, City, Country", L"1 Main St,Boston,USA", L"Boston,,,USA"},
        // Fewer parts than levels.
        {L"City, County, State, Country", L"Boston", L"Boston"},
        // When two levels name one part, the later one wins.
        {L"Ort, Stadt", L"a,b", L"b"},
        // ... but a level past the end of the place takes nothing away.
        {L"Ort, Stadt", L"a", L"a"},
        {L"Ort, Land, Stadt", L"a,b", L"a,,b"},
    };
    // MapPlaceByForm takes the place first, the reverse of the field order. For "Staat, Ort" with
    // "Deutschland,Bonn", the first part goes to the fourth position and the second to the first,
    // giving "Bonn,,,Deutschland".
    for (const FormCase& c : cases)
        EXPECT_EQ(MapPlaceByForm(c.place, c.form), c.expected) << c.form << L" | " << c.place;
}

TEST(PlaceTexts, MapByFormKeepsThePlaceWhenNoLevelIsKnown) {
    const FormCase cases[] = {
        {L"Foo, Bar, Baz", L"a, b, c", L"a, b, c"},
        {L"", L"Bonn, Deutschland", L"Bonn, Deutschland"},
        {L" , , ", L"x,y,z", L"x,y,z"},
        {L"", L"", L""},
    };
    // An unknown level normally drops its part, which would leave nothing of these places. With no
    // known level at all, the text must come back unchanged, blanks included.
    for (const FormCase& c : cases)
        EXPECT_EQ(MapPlaceByForm(c.place, c.form), c.expected) << c.form << L" | " << c.place;
}

} // namespace
