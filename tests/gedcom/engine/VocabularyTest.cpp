/*
 * Checks the tables that turn numeric codes into GEDCOM tags and words, and tags back into codes.
 * Codes count from 1; a tag that is not known gives 0, and an event or attribute code outside its
 * table gives an empty text. Families, individuals and attributes have tables of their own, so a
 * code means something only together with its table. The look-up from tag to code is tested with
 * wide strings and with UTF-8 views, which must agree.
 */
#include "gedcom/engine/GedcomVocabulary.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace GEDCOMParser;

TEST(VocabularyTest, SexAndNameTypeWords) {
    EXPECT_EQ(GedcomVocabulary::GenderToSexTag(1), L"M");
    EXPECT_EQ(GedcomVocabulary::GenderToSexTag(2), L"F");
    // Gender has no empty answer: whatever is neither 1 nor 2 becomes U, negative numbers
    // included.
    for (int gender : {0, 3, -1, 99})
        EXPECT_EQ(GedcomVocabulary::GenderToSexTag(gender), L"U") << gender;

    const wchar_t* names[] = {L"birth", L"maiden", L"married", L"immigrant", L"aka"};
    // Types count from 1 and the array from 0, so type 3 is compared with names[2], married.
    for (unsigned type = 1; type <= 5; ++type)
        EXPECT_EQ(GedcomVocabulary::NameTypeToText(type), names[type - 1]);
    EXPECT_EQ(GedcomVocabulary::NameTypeToText(0), L"");
    EXPECT_EQ(GedcomVocabulary::NameTypeToText(6), L"");
}

// Every table maps each code to its tag and back, and nothing outside it.
TEST(VocabularyTest, EveryTableRoundTripsInBothDirections) {
    // The parameter types of the two pointers pick the wide-string form of each look-up, which
    // also exists for UTF-8 under the same name.
    struct Table {
        const char* name;
        std::wstring (*toTag)(unsigned);
        int (*toCode)(const std::wstring&);
        unsigned size;
    };
    // The last number is the highest code of the table. A tag added to a table needs it raised
    // here: with 13 family events, code 14 must still give an empty text.
    const Table tables[] = {
        {"family events", &GedcomVocabulary::FamilyEventTypeToTag, &GedcomVocabulary::FamilyEventTagToType,
         13},
        {"individual events", &GedcomVocabulary::IndividualEventTypeToTag,
         &GedcomVocabulary::IndividualEventTagToType, 23},
        {"attributes", &GedcomVocabulary::AttributeTypeToTag, &GedcomVocabulary::AttributeTagToType, 14},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        for (unsigned code = 1; code <= table.size; ++code) {
            const std::wstring tag = table.toTag(code);
            // An empty tag would only lead back to code 0, so the test stops at the first gap.
            ASSERT_FALSE(tag.empty()) << code;
            EXPECT_EQ(table.toCode(tag), static_cast<int>(code)) << code;
        }
        EXPECT_EQ(table.toTag(0), L"");
        EXPECT_EQ(table.toTag(table.size + 1), L"");
        EXPECT_EQ(table.toCode(L""), 0);
        EXPECT_EQ(table.toCode(L"XYZ"), 0);
    }
}

TEST(VocabularyTest, TagsAreExactAndSharedTagsKeepTheirCodes) {
    EXPECT_EQ(GedcomVocabulary::FamilyEventTagToType(L"MARR"), 6);
    EXPECT_EQ(GedcomVocabulary::FamilyEventTagToType(L"marr"), 0);
    // The same tag has a different code in each table: CENS is 2 for a family and 18 for an
    // individual. RESI is 11 in two tables, yet these remain two separate entries.
    EXPECT_EQ(GedcomVocabulary::FamilyEventTagToType(L"CENS"), 2);
    EXPECT_EQ(GedcomVocabulary::IndividualEventTagToType(L"CENS"), 18);
    EXPECT_EQ(GedcomVocabulary::FamilyEventTagToType(L"RESI"), 11);
    EXPECT_EQ(GedcomVocabulary::AttributeTagToType(L"RESI"), 11);
    EXPECT_EQ(GedcomVocabulary::FamilyEventTagToType(L"EVEN"), 12);
    EXPECT_EQ(GedcomVocabulary::IndividualEventTagToType(L"EVEN"), 23);
    // The five attributes a reader used to drop keep their kind.
    EXPECT_EQ(GedcomVocabulary::AttributeTagToType(L"IDNO"), 4);
    EXPECT_EQ(GedcomVocabulary::AttributeTagToType(L"NCHI"), 6);
    EXPECT_EQ(GedcomVocabulary::AttributeTagToType(L"NMR"), 7);
    EXPECT_EQ(GedcomVocabulary::AttributeTagToType(L"PROP"), 9);
    EXPECT_EQ(GedcomVocabulary::AttributeTagToType(L"SSN"), 12);
    EXPECT_EQ(GedcomVocabulary::AttributeTypeToTag(12), L"SSN");
}

// Tags that come close to a known one name no code, in wide and in UTF-8 texts alike: a part or
// a longer form of it, a NUL inside, and characters whose low byte spells a known letter.
TEST(VocabularyTest, NearMissesOfKnownTagsNameNoCode) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL as part of the text, so the fourth entry has four characters; a
    // plain literal would end before it and match NMR. U+014E has the low byte 4E, the letter N,
    // and would pass for NMR if characters were cut to a byte.
    const std::wstring_view wide[] = {L""sv,        L"NM"sv,   L"NMRR"sv, L"NMR\0"sv, L"\0NMR"sv,
                                      L"\x14EMR"sv, L"SSN "sv, L" SSN"sv, L"BIRTH"sv, L"nmr"sv};
    for (std::wstring_view tag : wide) {
        const std::wstring text(tag);
        EXPECT_EQ(GedcomVocabulary::AttributeTagToType(text), 0) << text.size();
        EXPECT_EQ(GedcomVocabulary::IndividualEventTagToType(text), 0) << text.size();
        EXPECT_EQ(GedcomVocabulary::FamilyEventTagToType(text), 0) << text.size();
    }
    // C3 8E is the UTF-8 form of U+00CE, which differs from N (4E) only in its top bit. The last
    // entry has the byte CE alone, an incomplete UTF-8 sequence, and must give 0 as well.
    const std::string_view utf8[] = {""sv,           "NM"sv,    "NMRR"sv,  "NMR\0"sv,
                                     "\xC3\x8EMR"sv, "BIRTH"sv, "\xCEMR"sv};
    for (std::string_view tag : utf8) {
        EXPECT_EQ(GedcomVocabulary::AttributeTagToType(tag), 0) << tag.size();
        EXPECT_EQ(GedcomVocabulary::IndividualEventTagToType(tag), 0) << tag.size();
        EXPECT_EQ(GedcomVocabulary::FamilyEventTagToType(tag), 0) << tag.size();
    }
    // The exact tags must still be found, so a UTF-8 look-up that always answers 0 cannot pass.
    EXPECT_EQ(GedcomVocabulary::AttributeTagToType("NMR"sv), 7);
    EXPECT_EQ(GedcomVocabulary::IndividualEventTagToType("CHR"sv), 2);
    EXPECT_EQ(GedcomVocabulary::FamilyEventTagToType("DIV"sv), 3);
}
