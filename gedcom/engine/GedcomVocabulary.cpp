// The fixed tables between the type codes of the GEDCOM object model and the family model and
// the GEDCOM tags and words.

#include "gedcom/engine/GedcomVocabulary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace GEDCOMParser {

namespace {

// Code n is at index n - 1. A family's FACT (GEDCOM 7 writes one) is a family event of its own.
constexpr std::array<std::wstring_view, 13> kFamilyEventTags = {L"ANUL", L"CENS", L"DIV",  L"DIVF", L"ENGA",
                                                                L"MARR", L"MARB", L"MARC", L"MARL", L"MARS",
                                                                L"RESI", L"EVEN", L"FACT"};
// The position is the code, so BIRT is 1, CENS is 18 and EVEN is 23. A tag put in the middle would
// shift the codes of all tags after it; a new one belongs at the end.
constexpr std::array<std::wstring_view, 23> kIndividualEventTags = {
    L"BIRT", L"CHR",  L"DEAT", L"BURI", L"CREM", L"ADOP", L"BAPM", L"BARM",
    L"BASM", L"BLES", L"CHRA", L"CONF", L"FCOM", L"ORDN", L"NATU", L"EMIG",
    L"IMMI", L"CENS", L"PROB", L"WILL", L"GRAD", L"RETI", L"EVEN"};
// RESI has code 11 here and in the family events, but FACT is 14 here and 13 there. A code
// therefore means something only together with its table.
constexpr std::array<std::wstring_view, 14> kAttributeTags = {L"CAST", L"DSCR", L"EDUC", L"IDNO", L"NATI",
                                                              L"NCHI", L"NMR",  L"OCCU", L"PROP", L"RELI",
                                                              L"RESI", L"SSN",  L"TITL", L"FACT"};
// These words are read by code only. A word such as "maiden" is too long for PackedTag, so this
// table has no key table.
constexpr std::array<std::wstring_view, 5> kNameTypes = {L"birth", L"maiden", L"married", L"immigrant",
                                                         L"aka"};

// Codes count from 1, so 0 gives an empty view, and so does a negative number converted to
// unsigned, as it becomes very large. The views point to string literals and stay valid for the
// whole run.
template <std::size_t N>
std::wstring_view TagOfCode(const std::array<std::wstring_view, N>& table, unsigned code) {
    return code >= 1 && code <= N ? table[code - 1] : std::wstring_view();
}

// A tag of up to four ASCII characters packed with its length into one number; 0 for any other
// tag. Every table word is such a tag, so a look-up compares one number per word.
template <class Char> constexpr std::uint64_t PackedTag(std::basic_string_view<Char> tag) {
    if (tag.empty() || tag.size() > 4)
        return 0;
    // The length comes first and ends up above the characters: "DIV" becomes 3, then 0x44, 0x49,
    // 0x56, that is 0x03444956. It keeps tags of different lengths apart and makes the result of a
    // packed tag nonzero. Five bytes at most are used, so nothing is shifted out.
    std::uint64_t packed = tag.size();
    for (Char c : tag) {
        // Where char is signed, a UTF-8 byte above 0x7F is negative and would pass the ASCII test
        // below; the unsigned form makes it fail as it should.
        const auto unit = static_cast<std::make_unsigned_t<Char>>(c);
        if (unit > 0x7F)
            return 0;
        packed = packed << 8 | unit;
    }
    return packed;
}

template <std::size_t N>
constexpr std::array<std::uint64_t, N> PackedTags(const std::array<std::wstring_view, N>& table) {
    std::array<std::uint64_t, N> packed{};
    for (std::size_t i = 0; i < N; ++i)
        packed[i] = PackedTag(table[i]);
    return packed;
}

// Wide and UTF-8 tags give the same key, as only ASCII is packed, so one key table serves both.
// The index found is raised by one to give the code. A tag that cannot be packed has key 0 and
// skips the search.
template <std::size_t N, class Char>
int CodeOfTag(const std::array<std::uint64_t, N>& packed, std::basic_string_view<Char> tag) {
    const std::uint64_t key = PackedTag(tag);
    if (key != 0)
        for (std::size_t i = 0; i < N; ++i)
            if (packed[i] == key)
                return static_cast<int>(i + 1);
    return 0;
}

constexpr auto kFamilyEventKeys = PackedTags(kFamilyEventTags);
constexpr auto kIndividualEventKeys = PackedTags(kIndividualEventTags);
constexpr auto kAttributeKeys = PackedTags(kAttributeTags);
// The build stops if a table gets a word that PackedTag refuses, such as one of five letters.
// Otherwise its code would still give the tag, but the tag would never be found again.
static_assert(std::ranges::none_of(kFamilyEventKeys, [](std::uint64_t key) { return key == 0; }) &&
              std::ranges::none_of(kIndividualEventKeys, [](std::uint64_t key) { return key == 0; }) &&
              std::ranges::none_of(kAttributeKeys, [](std::uint64_t key) { return key == 0; }));

} // namespace

std::wstring GedcomVocabulary::GenderToSexTag(int gender) {
    static const std::wstring male = L"M";
    static const std::wstring female = L"F";
    static const std::wstring unknown = L"U";
    return gender == 1 ? male : gender == 2 ? female : unknown;
}

std::wstring GedcomVocabulary::NameTypeToText(unsigned nameType) {
    return std::wstring(TagOfCode(kNameTypes, nameType));
}

// The three methods ending in TypeToTag return a string of their own, made from the view that the
// matching Tag method gives.
std::wstring GedcomVocabulary::FamilyEventTypeToTag(unsigned code) {
    return std::wstring(FamilyEventTag(code));
}

std::wstring GedcomVocabulary::IndividualEventTypeToTag(unsigned code) {
    return std::wstring(IndividualEventTag(code));
}

std::wstring GedcomVocabulary::AttributeTypeToTag(unsigned code) {
    return std::wstring(AttributeTag(code));
}

// Code 6 gives MARR; codes 0 and 14 give an empty view, as the table ends at 13.
std::wstring_view GedcomVocabulary::FamilyEventTag(unsigned code) {
    return TagOfCode(kFamilyEventTags, code);
}

std::wstring_view GedcomVocabulary::IndividualEventTag(unsigned code) {
    return TagOfCode(kIndividualEventTags, code);
}

std::wstring_view GedcomVocabulary::AttributeTag(unsigned code) {
    return TagOfCode(kAttributeTags, code);
}

// MARR gives 6, while "marr" gives 0 because the packed characters keep their case.
int GedcomVocabulary::FamilyEventTagToType(const std::wstring& tag) {
    return CodeOfTag(kFamilyEventKeys, std::wstring_view(tag));
}

int GedcomVocabulary::FamilyEventTagToType(std::string_view tag) {
    return CodeOfTag(kFamilyEventKeys, tag);
}

// CENS gives 18 here but 2 as a family event, so the caller has to know whose event it reads. RESI
// and FACT give 0 here, as this table lacks them.
int GedcomVocabulary::IndividualEventTagToType(const std::wstring& tag) {
    return CodeOfTag(kIndividualEventKeys, std::wstring_view(tag));
}

int GedcomVocabulary::IndividualEventTagToType(std::string_view tag) {
    return CodeOfTag(kIndividualEventKeys, tag);
}

// All fourteen attribute tags are read, so IDNO, NCHI, NMR, PROP and SSN keep their kind.
int GedcomVocabulary::AttributeTagToType(const std::wstring& tag) {
    return CodeOfTag(kAttributeKeys, std::wstring_view(tag));
}

int GedcomVocabulary::AttributeTagToType(std::string_view tag) {
    return CodeOfTag(kAttributeKeys, tag);
}

} // namespace GEDCOMParser
