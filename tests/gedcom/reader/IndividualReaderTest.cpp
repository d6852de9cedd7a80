/*
 * Checks how the lines below an INDI record end up in the individual's names, links, events,
 * attributes and associations. Each test passes its lines to ReadIndividual, which imports them as
 * the record @I1@ and returns it, and then compares the getters with the values in the lines.
 * Lines that fill nothing are checked through the run: Unfilled lists tags the reader knows but
 * has no place for, Unrecognized those it does not know. Both lists follow the order of the file,
 * so moving an input line can change the expected list.
 */
#include "tests/gedcom/reader/ReaderFixture.h"

#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/SpouseToFamilyLink.h"
#include "gedcom/model/UserReference.h"

using namespace GEDCOMParser;
using Tags = std::vector<std::string>;

namespace {

// Puts the INDI line in front, so the callers' lines start at level 1. The run is handed out
// through the parameter because the caller still needs its log after the record is returned.
// Callers assert the result before they use it, as the lookup by xref may find no record.
std::shared_ptr<IndividualRecord> ReadIndividual(const std::vector<std::string>& lines,
                                                 std::unique_ptr<ImportRun>& run) {
    std::vector<std::string> all{"0 @I1@ INDI"};
    all.insert(all.end(), lines.begin(), lines.end());
    run = ImportLines(all);
    return RecordOf(run->Document()->GetIndividualRecords(), L"@I1@");
}

} // namespace

TEST(IndividualReader, NamesAndTheirParts) {
    std::unique_ptr<ImportRun> run;
    // The level decides what a tag means: SURN at level 2 is the surname of the name above it,
    // while SURN at level 1 is a line of the individual itself.
    const auto individual = ReadIndividual({"1 SURN Early", "1 NAME Anna /Smith/",
                                            "2 GIVN Anna",  "2 SURN Smith",
                                            "2 NPFX Dr.",   "2 NICK Annie",
                                            "2 SPFX van",   "2 NSFX jr",
                                            "2 TYPE birth", "2 _FATHER Karl",
                                            "2 _ACTUAL 1",  "2 _VALIDFROM 1900",
                                            "2 _ID 1005",   "2 _OBJE @M1@",
                                            "2 _OBJE @M2@", "2 NOTE @N1@",
                                            "2 FONE x",     "1 SURN Miller",
                                            "1 UGNM Other", "1 NAME_ Brown",
                                            "1 NAME_",      "1 SEX f"},
                                           run);
    ASSERT_TRUE(individual);
    const auto names = individual->GetPersonalNames();
    // NAME gives the first name and NAME_ Brown the second; the NAME_ without a value adds none.
    ASSERT_EQ(names->size(), 2u);
    const PersonalName& name = *names->front();
    EXPECT_EQ(name.GetNameValue(), L"Anna /Smith/");
    EXPECT_EQ(name.GetGivenNames(), L"Anna");
    EXPECT_EQ(name.GetSurname(), L"Smith");
    EXPECT_EQ(name.GetPrefix(), L"Dr.");
    EXPECT_EQ(name.GetNickname(), L"Annie");
    EXPECT_EQ(name.GetSurnamePrefix(), L"van");
    EXPECT_EQ(name.GetSuffix(), L"jr");
    EXPECT_EQ(name.GetType(), L"birth");
    EXPECT_EQ(name.GetFathersName(), L"Karl");
    EXPECT_EQ(name.GetActual(), L"1");
    EXPECT_EQ(name.GetValidFrom(), L"1900");
    EXPECT_EQ(name.GetID(), L"1005");
    // A repeated _OBJE adds to the list in file order and does not replace the earlier reference.
    EXPECT_EQ(*name.GetObjectReferences(), (TextList{L"@M1@", L"@M2@"}));
    EXPECT_EQ(name.GetNoteStructures()->front()->GetNoteRecord(), L"@N1@");
    // SURN and UGNM after a name name its alias and other name.
    EXPECT_EQ(name.GetAlias(), L"Miller");
    // UGNM comes after SURN Miller, yet both land in the name made by NAME, as a level 1 SURN
    // starts no name of its own.
    EXPECT_EQ(name.GetOtherName(), L"Other");
    EXPECT_EQ(names->back()->GetSurname(), L"Brown");
    // No line gives this type; the reader sets it for a name that comes from NAME_.
    EXPECT_EQ(names->back()->GetType(), L"other");
    // The input has a small f, so the reader turns the value into a capital.
    EXPECT_EQ(individual->GetSex(), L"F");
    // SURN before any name has nowhere to go; the empty NAME_ holds nothing.
    EXPECT_EQ(run->Unfilled(), (Tags{"SURN", "FONE"}));
    EXPECT_TRUE(run->Unrecognized().empty());
}

TEST(IndividualReader, FamilyLinksReferencesAndUnfilledTags) {
    std::unique_ptr<ImportRun> run;
    const auto individual = ReadIndividual(
        {"1 FAMC @F1@",          "2 PEDI Birth",     "2 _ID 1201",    "2 _TYPEID 2", "2 _VALUEID 5",
         "2 _CHANDATE 1.1.2000", "2 STAT proven",    "1 FAMS @F2@",   "2 NOTE x",    "2 FOO y",
         "1 SUBM @U1@",          "1 REFN 123",       "2 TYPE user",   "1 RIN 9",     "1 _ID 1001",
         "1 _NUMBER 12",         "1 _RESTRICTION 3", "1 RESN locked", "1 AFN 12",    "1 _MILT x",
         "2 DATE 1900"},
        run);
    ASSERT_TRUE(individual);
    const auto& child = *individual->GetChildToFamilyLinks()->front();
    EXPECT_EQ(child.GetFamily(), L"@F1@");
    // The file says Birth with a capital; the pedigree is kept in small letters.
    EXPECT_EQ(child.GetPedigree(), L"birth");
    EXPECT_EQ(child.GetID(), L"1201");
    EXPECT_EQ(child.GetTypeId(), L"2");
    EXPECT_EQ(child.GetValueId(), L"5");
    EXPECT_EQ(child.GetChangeDate(), L"1.1.2000");
    EXPECT_EQ(individual->GetSpouseToFamilyLinks()->front()->GetFamily(), L"@F2@");
    EXPECT_EQ(*individual->GetSubmitters(), (TextList{L"@U1@"}));
    EXPECT_EQ(individual->GetUserReferences()->front()->GetReference(), L"123");
    // This TYPE stands below REFN and so belongs to the reference, not to the individual.
    EXPECT_EQ(individual->GetUserReferences()->front()->GetType(), L"user");
    EXPECT_EQ(individual->GetRIN(), L"9");
    EXPECT_EQ(individual->GetID(), L"1001");
    EXPECT_EQ(individual->GetPersonNumber(), L"12");
    EXPECT_EQ(individual->GetRestrictionId(), L"3");
    // A foreign restriction stays unread.
    EXPECT_EQ(individual->GetRestriction(), L"");
    // The NOTE here is the one below FAMS: the tag is known, but a spouse link has no place for
    // it, whereas FOO beside it is unknown and goes to the other list.
    EXPECT_EQ(run->Unfilled(), (Tags{"STAT", "NOTE", "RESN", "AFN"}));
    // The DATE below _MILT is in neither list, since the lines under an unknown tag are not judged
    // on their own.
    EXPECT_EQ(run->Unrecognized(), (Tags{"FOO", "_MILT"}));
}

// Events and attributes go to separate lists, each in file order: BIRT and DEAT to the one, OCCU
// and RESI to the other. Type codes are compared through the vocabulary, so the test depends on no
// code number.
TEST(IndividualReader, EventsAndAttributes) {
    std::unique_ptr<ImportRun> run;
    const auto individual =
        ReadIndividual({"1 BIRT", "2 DATE 1 JAN 1900", "1 OCCU  Farmer ", "1 RESI", "1 DEAT Y"}, run);
    ASSERT_TRUE(individual);
    const auto events = individual->GetIndividualEvents();
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ(events->front()->GetTypeCode(), GedcomVocabulary::IndividualEventTagToType(L"BIRT"));
    // The event keeps the tag it was read from as its reader text.
    EXPECT_EQ(events->front()->GetEvent()->GetReaderText(), L"BIRT");
    EXPECT_EQ(events->front()->GetEvent()->GetDateText(), L"1 JAN 1900");
    const auto attributes = individual->GetIndividualAttributes();
    ASSERT_EQ(attributes->size(), 2u);
    // Two blanks follow the tag: the first separates it from the value, the second is white space
    // to be cut, as is the blank at the end.
    EXPECT_EQ(attributes->front()->GetValue(), L"Farmer");
    EXPECT_EQ(attributes->front()->GetTypeCode(), GedcomVocabulary::AttributeTagToType(L"OCCU"));
    // RESI is an attribute tag, tested before the event tags.
    EXPECT_EQ(attributes->back()->GetTypeCode(), GedcomVocabulary::AttributeTagToType(L"RESI"));
}

TEST(IndividualReader, AttributeValuesLoseTheirWhiteSpaceOnly) {
    // Tabs and blanks go from the front (the line reader has cut the end); a no-break space and
    // characters beyond ASCII, beyond 256 and beyond 16 bits stay as they are.
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"1 OCCU \t B\u00e4cker", L"B\u00e4cker"},
        {"1 OCCU  \u00a0Smith", L"\u00a0Smith"},
        {"1 DSCR \t\u4e2d \U0001F600", L"\u4e2d \U0001F600"},
        {"1 FACT \u00ffnly", L"\u00ffnly"},
        {"1 OCCU \t", L""},
    };
    // Each case gets a run of its own, so a list holds the attribute of that one line. In the
    // second case the extra blank goes and the cut stops at U+00A0, which leaves the no-break
    // space in front of Smith.
    for (const auto& [line, value] : cases) {
        std::unique_ptr<ImportRun> run;
        const auto individual = ReadIndividual({line}, run);
        ASSERT_TRUE(individual) << line;
        const auto attributes = individual->GetIndividualAttributes();
        // The last case has nothing but white space after the tag, and must still give one
        // attribute, with an empty value.
        ASSERT_EQ(attributes->size(), 1u) << line;
        EXPECT_EQ(attributes->front()->GetValue(), value) << line;
    }
}

// A TYPE alone does not count as content, so the first ASSO is dropped; a relation without an
// associate is enough to keep the second.
TEST(IndividualReader, AssociationsAreKeptOnlyWithContent) {
    std::unique_ptr<ImportRun> run;
    const auto individual = ReadIndividual(
        {"1 ASSO", "2 TYPE INDI", "1 ASSO", "2 RELA Godfather", "1 ASSO @I2@", "2 TYPE INDI", "2 RELA Friend",
         "2 _ID 1400", "2 SOUR @S1@", "1 _WITNESS Peter", "2 _WGFM", "2 _WGFM x", "2 FOO"},
        run);
    ASSERT_TRUE(individual);
    const auto associations = individual->GetAssociations();
    // The four are the ASSO with Godfather, the ASSO to @I2@ and one for each of the two _WGFM
    // lines, so index 0 is the second ASSO of the input.
    ASSERT_EQ(associations->size(), 4u);
    EXPECT_TRUE((*associations)[0]->GetAssociate().empty());
    EXPECT_EQ((*associations)[0]->GetRelation(), L"Godfather");
    // The owner is the individual being read, not the person the association points to.
    EXPECT_EQ((*associations)[0]->GetOwnerText(), L"@I1@");
    EXPECT_EQ((*associations)[1]->GetAssociate(), L"@I2@");
    EXPECT_EQ((*associations)[1]->GetType(), L"INDI");
    EXPECT_EQ((*associations)[1]->GetID(), L"1400");
    // Each _WGFM makes a witness association whose role is the value of the _WITNESS line above
    // it. The x on the second one does not change that role.
    for (int i : {2, 3}) {
        EXPECT_TRUE((*associations)[i]->IsWitness());
        EXPECT_EQ((*associations)[i]->GetWitnessRole(), L"Peter");
    }
    EXPECT_EQ(individual->GetWitness(), L"Peter");
    // The association without content is named in the log with its TYPE line.
    EXPECT_EQ(run->Unrecognized(), (Tags{"ASSO", "FOO"}));
    // SOUR below the ASSO to @I2@ is a known tag without a place in an association, and it does
    // not keep the association from being stored.
    EXPECT_EQ(run->Unfilled(), (Tags{"SOUR"}));
}
