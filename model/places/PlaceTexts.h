#pragma once
// The place text: the one-line form of a place everywhere in the program. Its parts are city,
// district, state and country, in this order, separated by a comma without a blank; a built
// text leaves out empty parts at its end and keeps empty parts before a non-empty one.

#include <array>
#include <string>
#include <string_view>

// Splits a place text into its four parts, each trimmed of white space. The first three
// commas separate the parts; the country takes everything after the third comma, further
// commas included. A text without a comma is all city.
void SplitPlace(std::wstring_view placeText, std::wstring& city, std::wstring& district, std::wstring& state,
                std::wstring& country);
// The same four parts as views into placeText.
std::array<std::wstring_view, 4> SplitPlaceParts(std::wstring_view placeText);

// Joins four parts into a place text, as they are (nothing trimmed, no blanks added).
std::wstring JoinPlace(std::wstring_view city, std::wstring_view district, std::wstring_view state,
                       std::wstring_view country);
// The same for record fields: a null text counts as empty.
std::wstring JoinPlace(const wchar_t* city, const wchar_t* district, const wchar_t* state,
                       const wchar_t* country);

// Rearranges a place of a GEDCOM file into a place text by the file's place form, the
// comma-separated names of its jurisdiction levels: level i names what part i of the place
// is. German and English level names are known (Ort, Stadt, City, Town, Parish ... for the
// city; Kreis, County, District ... for the district; Land, State, Province ... for the state;
// Staat, Country ... for the country), without regard to case. A part whose level is not known
// is dropped; the last level takes the rest of the place, commas included. When the form names
// no known level at all, the place text is kept as it stands.
std::wstring MapPlaceByForm(std::wstring_view placeText, std::wstring_view form);
