// The fixed tables between the type codes of the GEDCOM object model and the family model and
// the GEDCOM tags and words.

#include "gedcom/engine/GedcomParser.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace GEDCOMParser {

namespace {

// Code n is at index n - 1.
constexpr std::array<std::wstring_view, 12> kFamilyEventTags = {L"ANUL", L"CENS", L"DIV",  L"DIVF",
                                                                L"ENGA", L"MARR", L"MARB", L"MARC",
                                                                L"MARL", L"MARS", L"RESI", L"EVEN"};
// A code has meaning only together with its table: CENS is 18 here but 2 among the family events.
// Reordering or inserting entries changes the code of every entry after that point, so the order
// must stay in step with the codes in use.
constexpr std::array<std::wstring_view, 23> kIndividualEventTags = {
    L"BIRT", L"CHR",  L"DEAT", L"BURI", L"CREM", L"ADOP", L"BAPM", L"BARM",
    L"BASM", L"BLES", L"CHRA", L"CONF", L"FCOM", L"ORDN", L"NATU", L"EMIG",
    L"IMMI", L"CENS", L"PROB", L"WILL", L"GRAD", L"RETI", L"EVEN"};
// RESI has code 11 both here and in the family table. The array size is explicit: with too few
// words the last slots would be empty views, and an empty tag would then match one of them in
// CodeOfTag.
constexpr std::array<std::wstring_view, 14> kAttributeTags = {L"CAST", L"DSCR", L"EDUC", L"IDNO", L"NATI",
                                                              L"NCHI", L"NMR",  L"OCCU", L"PROP", L"RELI",
                                                              L"RESI", L"SSN",  L"TITL", L"FACT"};
constexpr std::array<std::wstring_view, 5> kNameTypes = {L"birth", L"maiden", L"married", L"immigrant",
                                                         L"aka"};

template <std::size_t N>
std::wstring TagOfCode(const std::array<std::wstring_view, N>& table, unsigned code) {
    // Code 0 must be ruled out before the subtraction, since unsigned 0 - 1 would wrap to a huge
    // index. For kNameTypes, 5 gives "aka", while 0 and 6 give an empty string.
    return code >= 1 && code <= N ? std::wstring(table[code - 1]) : std::wstring();
}

// The tables hold ASCII words only, so a UTF-8 tag is compared byte for character.
template <std::size_t N, class Char>
int CodeOfTag(const std::array<std::wstring_view, N>& table, std::basic_string_view<Char> tag) {
    // The four-iterator std::equal also compares lengths, so DIV matches code 3 and does not stop
    // at DIVF, nor does DIVF match DIV. Case counts: "birt" is not found.
    for (std::size_t i = 0; i < N; ++i)
        if (std::equal(tag.begin(), tag.end(), table[i].begin(), table[i].end(),
                       [](Char a, wchar_t b) { return static_cast<wchar_t>(a) == b; }))
            return static_cast<int>(i + 1);
    // Codes start at 1, so 0 is free to mean an unknown tag, and TagOfCode turns it back into an
    // empty string.
    return 0;
}

} // namespace

std::wstring GedcomParser::GenderToSexTag(int gender) {
    static const std::wstring male = L"M";
    static const std::wstring female = L"F";
    static const std::wstring unknown = L"U";
    // Every value other than 1 and 2, negative ones included, gives U, so the result is never
    // empty.
    return gender == 1 ? male : gender == 2 ? female : unknown;
}

std::wstring GedcomParser::NameTypeToText(unsigned nameType) {
    return TagOfCode(kNameTypes, nameType);
}

std::wstring GedcomParser::FamilyEventTypeToTag(unsigned code) {
    return TagOfCode(kFamilyEventTags, code);
}

std::wstring GedcomParser::IndividualEventTypeToTag(unsigned code) {
    return TagOfCode(kIndividualEventTags, code);
}

std::wstring GedcomParser::AttributeTypeToTag(unsigned code) {
    return TagOfCode(kAttributeTags, code);
}

int GedcomParser::FamilyEventTagToType(const std::wstring& tag) {
    // The view is built explicitly because template deduction of Char does not look through the
    // conversion from std::wstring.
    return CodeOfTag(kFamilyEventTags, std::wstring_view(tag));
}

int GedcomParser::FamilyEventTagToType(std::string_view tag) {
    return CodeOfTag(kFamilyEventTags, tag);
}

int GedcomParser::IndividualEventTagToType(const std::wstring& tag) {
    return CodeOfTag(kIndividualEventTags, std::wstring_view(tag));
}

int GedcomParser::IndividualEventTagToType(std::string_view tag) {
    return CodeOfTag(kIndividualEventTags, tag);
}

// All fourteen attribute tags are read, so IDNO, NCHI, NMR, PROP and SSN keep their kind.
int GedcomParser::AttributeTagToType(const std::wstring& tag) {
    return CodeOfTag(kAttributeTags, std::wstring_view(tag));
}

int GedcomParser::AttributeTagToType(std::string_view tag) {
    return CodeOfTag(kAttributeTags, tag);
}

} // namespace GEDCOMParser
