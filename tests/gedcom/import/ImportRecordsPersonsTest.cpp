// Persons and their names from individual records.

#include "tests/gedcom/import/ImportRecordsFixture.h"

#include "gedcom/log/GedcomTexts.h"

using namespace GEDCOMParser;

// Import runs the identifier pass before the static pass, so IdOf can turn an xref into the number
// under which P finds the person. The records differ in the lines they carry, which shows fields
// such as the change date and the living flag both with their source line and without it.
TEST_F(ImportRecordsTest, PersonFieldsFromTheRecord) {
    Import({"0 @I12@ INDI", "1 NAME John /Smith/", "1 SEX M", "1 REFN 1", "1 CHAN", "2 DATE 12 MAR 2010",
            "1 OCCU Bauer", "0 @I13@ INDI", "1 NAME Eva", "1 SEX U", "1 REFN 5", "1 REFN 9", "1 OCCU Magd",
            "0 @P7@ INDI", "1 OCCU Knecht", "1 DEAT Y", "0 @INDIVIDUAL5@ INDI", "1 SEX f", "1 BURI"});
    const CPerson* john = P(IdOf(L"@I12@"));
    ASSERT_NE(john, nullptr);
    EXPECT_EQ(john->GetState(), STATE_NEW);
    // The shown number comes from the digits of the xref, 12 for @I12@, and is independent of the
    // identifier, which the first pass counts from 1000.
    EXPECT_EQ(john->m_nNumber, 12);
    EXPECT_EQ(john->m_nGender, GENDER_MALE);
    EXPECT_EQ(john->m_nSosaNumber, 1);
    EXPECT_EQ(john->m_bActual, 1);
    EXPECT_EQ(john->m_bLiving, 1);
    EXPECT_FALSE(john->m_dtChange.IsNull());
    const CPerson* eva = P(IdOf(L"@I13@"));
    EXPECT_EQ(eva->m_nGender, GENDER_UNKNOWN);
    // With several REFN lines the first one supplies the Sosa number: 5 here, not 9.
    EXPECT_EQ(eva->m_nSosaNumber, 5);
    EXPECT_EQ(eva->m_bActual, 0);
    // Without a CHAN line the change date stays null; the time of the import is not filled in.
    EXPECT_TRUE(eva->m_dtChange.IsNull());
    // Reference numbers the family does not keep are named with their lines, not as extra values.
    EXPECT_EQ(context->GetLog()->GetExtraTags()->size(), 0u);
    std::vector<std::wstring> references;
    // rfind with start position 0 is a prefix test, so warnings of other kinds are skipped. The
    // text before the xref is then cut off, leaving the part that names record and line.
    for (const auto& entry : *context->GetLog()->GetWarnings())
        if (entry->Message().rfind(LoadGedcomText(GedcomWarningTextId(GW_REFERENCE_NOT_KEPT)), 0) == 0)
            references.push_back(entry->Message().substr(entry->Message().find(L"@I")));
    // Line numbers count the whole file, header included: 5 header lines, 7 lines of @I12@ (6 to
    // 12), then @I13@ at 13, which puts its REFN lines at 16 and 17. The REFN 1 of @I12@ gives no
    // such warning.
    EXPECT_EQ(references,
              (std::vector<std::wstring>{L"@I13@: line \"16\"; level \"1\"; tag \"REFN\"; value \"5\"; ",
                                         L"@I13@: line \"17\"; level \"1\"; tag \"REFN\"; value \"9\"; "}));
    // Any death or burial ends the life, dated or not; the sex word is read in capitals.
    const CPerson* servant = P(IdOf(L"@P7@"));
    EXPECT_EQ(servant->m_nNumber, 7);
    EXPECT_EQ(servant->m_bLiving, 0);
    // An identifier of 1000 would show as 1, so persons without a usable xref number still start
    // from small numbers.
    const CPerson* fifth = P(IdOf(L"@INDIVIDUAL5@"));
    // No number in the xref: the person shows its identifier - 999.
    EXPECT_EQ(fifth->m_nNumber, fifth->m_nID - 999);
    EXPECT_EQ(fifth->m_nGender, GENDER_FEMALE);
    EXPECT_EQ(fifth->m_bLiving, 0);
}

// The second NAME has every part spelled out in its own line, while the first leaves given name
// and surname to be split out of the NAME value. The two together cover both sources of a name's
// fields.
TEST_F(ImportRecordsTest, NameFieldsFromTheNameStructure) {
    Import({"0 @I1@ INDI",
            "1 NAME John /Smith/",
            "1 NAME Johann /Schmidt/ Jr.",
            "2 GIVN Johann",
            "2 SURN Schmidt",
            "2 NPFX Dr.",
            "2 SPFX von",
            "2 NSFX Jr.",
            "2 NICK Hans",
            "2 TYPE married",
            "2 _FATHER Peter",
            "2 _OTHER Jan",
            "2 _ACTUAL TRUE",
            "2 _ALIAS Schmitt",
            "2 _VALIDFROM 1900",
            "2 _VALIDTO 1910",
            "2 _CHANDATE 12 MAR 2010",
            "1 SEX M",
            "0 @I2@ INDI",
            "1 OCCU Bauer"});
    const int person = IdOf(L"@I1@");
    // The names are freed once made; the link pass finds them by their identifiers, in order.
    EXPECT_TRUE(Individual(L"@I1@")->GetPersonalNames()->empty());
    // The identifiers stand in the order of the NAME lines, so names[0] is John and names[1] is
    // Johann. The size is asserted first because both are read by index.
    const std::vector<int>& names = Individual(L"@I1@")->GetReleasedNameIDs();
    ASSERT_EQ(names.size(), 2u);
    const CPersonNames* plain = family->m_Names.GetByID(names[0], true);
    ASSERT_NE(plain, nullptr);
    // The given names of the NAME value end before the slash, without its blank.
    EXPECT_EQ(plain->GetGivenNames(), L"John");
    EXPECT_EQ(plain->GetSurname(), L"Smith");
    EXPECT_EQ(plain->m_nNameTypeID, NAME_TYPE_NONE);
    EXPECT_EQ(plain->m_nIndividualID, person);
    const CPersonNames* full = family->m_Names.GetByID(names[1], true);
    EXPECT_EQ(full->GetGivenNames(), L"Johann");
    EXPECT_EQ(full->GetSurname(), L"Schmidt");
    EXPECT_EQ(full->GetPrefix(), L"Dr.");
    EXPECT_EQ(full->GetSurnamePrefix(), L"von");
    EXPECT_EQ(full->GetSuffix(), L"Jr.");
    EXPECT_EQ(full->GetNickname(), L"Hans");
    EXPECT_EQ(full->m_nNameTypeID, NAME_TYPE_MARRIED);
    EXPECT_EQ(full->GetFatherName(), L"Peter");
    EXPECT_EQ(full->GetOtherNames(), L"Jan");
    EXPECT_EQ(full->GetAlias(), L"Schmitt");
    EXPECT_EQ(full->m_bActual, 1);
    EXPECT_FALSE(full->m_dtChange.IsNull());
    EXPECT_EQ(full->m_nIndividualID, person);
    // A name holds only the identifiers of its validity dates; the dates are records of the family
    // and have to be looked up there.
    ASSERT_NE(family->GetDateByID(full->m_nValidFromID), nullptr);
    EXPECT_EQ(family->GetDateByID(full->m_nValidFromID)->m_nYear, 1900);
    EXPECT_EQ(family->GetDateByID(full->m_nValidToID)->m_nYear, 1910);
    // A record without a name gets one empty name under its reserved identifier.
    const CPersonNames* empty =
        family->m_Names.GetByID(StringToInt(Individual(L"@I2@")->GetUnnamedNumber()), true);
    // The identifier pass reserved this number in the same sequence as real names: the two names
    // of @I1@ take 1000 and 1001, so the empty one gets 1002.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->m_nIndividualID, IdOf(L"@I2@"));
    EXPECT_FALSE(empty->HasAnyText());
}

// The names of a record stay whole where the link pass links what they cite or a witness made of
// the record reads them.
TEST_F(ImportRecordsTest, NamesStayWholeWhereTheyCiteOrAWitnessReadsThem) {
    // The two places of ASSO work in opposite directions. Under an event it keeps the names of the
    // person it points to, so @I3@ stays whole and @I4@ does not. Directly under the record it
    // keeps the names of the holder, so @I5@ stays whole and its target @I1@ does not. @I2@ stays
    // whole because of the NOTE below its NAME.
    Import({"0 @I1@ INDI", "1 NAME Paul /Plain/", "0 @I2@ INDI", "1 NAME Nora /Noted/", "2 NOTE Geburtsname",
            "0 @I3@ INDI", "1 NAME Tom /Target/", "0 @I4@ INDI", "1 NAME Kind", "1 BIRT", "2 ASSO @I3@",
            "3 RELA Zeuge", "0 @I5@ INDI", "1 NAME Hans /Holder/", "1 ASSO @I1@", "2 RELA Pate"});
    const struct {
        const wchar_t* xref;
        bool whole;
    } cases[] = {{L"@I1@", false}, {L"@I2@", true}, {L"@I3@", true}, {L"@I4@", false}, {L"@I5@", true}};
    for (const auto& c : cases) {
        const auto record = Individual(c.xref);
        EXPECT_EQ(record->GetPersonalNames()->size(), c.whole ? 1u : 0u) << ToUtf8(c.xref);
        // Each record here has one name, found either in the list or among the released
        // identifiers, not in both.
        EXPECT_EQ(record->GetReleasedNameIDs().size(), c.whole ? 0u : 1u) << ToUtf8(c.xref);
        // An empty name list does not mean a nameless record: HasNoNames stays false after the
        // release, so it is the question to ask once the static pass has run.
        EXPECT_FALSE(record->HasNoNames()) << ToUtf8(c.xref);
    }
}

TEST_F(ImportRecordsTest, VocabularyOfNamesSexAndXRefs) {
    // The match is exact and case counts: "married" gives 3, "Married" falls to the other type.
    // Empty text is no type at all and gives 0, not the other type.
    for (const auto& [text, type] : std::vector<std::pair<std::wstring, int>>{{L"", 0},
                                                                              {L"birth", 1},
                                                                              {L"maiden", 2},
                                                                              {L"married", 3},
                                                                              {L"immigrant", 4},
                                                                              {L"aka", 5},
                                                                              {L"Married", NAME_TYPE_OTHER},
                                                                              {L"other", NAME_TYPE_OTHER}})
        EXPECT_EQ(GedcomImporter::GetNameTypeOfText(text), type) << ToUtf8(text);
    // This lookup does not raise the case itself: "m" gives 3 just like "U" and an empty text. A
    // caller must pass capitals, or a lower-case sex is lost.
    for (const auto& [sex, gender] :
         std::vector<std::pair<std::wstring, int>>{{L"M", 1}, {L"F", 2}, {L"U", 3}, {L"", 3}, {L"m", 3}})
        EXPECT_EQ(GedcomImporter::GetGenderOfSex(sex), gender) << ToUtf8(sex);
    // Digits count only right after a single leading letter, and reading stops at the first
    // character that is no digit: @I12A@ gives 12, @INDIVIDUAL5@ gives 0. A result of 0 means that
    // the xref has no number.
    for (const auto& [xref, number] : std::vector<std::pair<std::wstring, int>>{
             {L"@I12@", 12}, {L"@P7@", 7}, {L"@I12A@", 12}, {L"@INDIVIDUAL5@", 0}, {L"@@", 0}, {L"", 0}})
        EXPECT_EQ(GedcomImporter::GetNumberOfXRef(xref), number) << ToUtf8(xref);
}

TEST_F(ImportRecordsTest, ExistingPersonsAndNamesAreLeftAsTheyAre) {
    Read({"0 @I1@ INDI", "1 _ID 5000", "1 NAME Anna", "2 _ID 6000", "1 OCCU Magd"}, true);
    importer->AddStaticObjects();
    // The changed text serves as a marker: it would be gone if the second import wrote the name
    // again.
    family->m_Names.GetByID(6000, true)->SetGivenNames(L"Geändert");
    // The same re-import file into a family that holds its records: nothing is made twice.
    Read({"0 @I1@ INDI", "1 _ID 5000", "1 NAME Anna", "2 _ID 6000", "1 OCCU Magd"}, true);
    // Identifiers 5000 and 6000 are now taken by the family's own records, which makes those of
    // the file unusable.
    EXPECT_FALSE(importer->AreFileIdentifiersUsable());
    // AddStaticObjects would number the record anew and make a second person. Calling
    // AddStaticPerson directly leaves 5000 and 6000 in place, so the call meets the existing
    // records.
    importer->AddStaticPerson(*Individual(L"@I1@"));
    // The one person counted is from the first import, which still has the state new in the same
    // open family; a duplicate would make it two.
    EXPECT_EQ(Made<CPerson>(family->m_Individuals).size(), 1u);
    EXPECT_EQ(family->m_Names.GetByID(6000, true)->GetGivenNames(), L"Geändert");
}
