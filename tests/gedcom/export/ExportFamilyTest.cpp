/*
 * Exports a family held in memory as GEDCOM lines and checks which records and lines come out, and
 * that exporting leaves the family as it was. BuildFamily sets up the persons adam, eva, carl and
 * dora and the partnership, which the tests name by their identifiers; a test then adds the
 * records it is about and calls Export. Export(0) writes the form for a re-import, with the
 * program's own tags that begin with an underscore, and Export(1) the form for other programs,
 * without them. Record picks one record by its first line, so that a line found is known to belong
 * to that person or family.
 */
#include "tests/gedcom/export/ExportFixture.h"
#include "tests/gedcom/reader/ReaderFixture.h"

#include "model/attributes/CAttributes.h"

using namespace GEDCOMParser;

namespace {

// Every record's change state, collection by collection, with the collections' sizes.
std::vector<int> States(CFamily& family) {
    // The size goes in before the states of its records: a collection of two records gives 2,
    // state, state. A record added or removed thus shows up as surely as a changed state.
    std::vector<int> states;
    // The list type is spelled out because the collections have different classes, from which no
    // common pointer type could be deduced.
    for (IFamilyGroup* group : std::initializer_list<IFamilyGroup*>{
             &family.m_Individuals, &family.m_Names, &family.m_Relationships, &family.m_Events,
             &family.m_Dates, &family.m_Addresses, &family.m_Attributes, &family.m_Notes, &family.m_Sources,
             &family.m_Multimedia, &family.m_Witnesses, &family.m_Submitters}) {
        states.push_back(group->GetCount());
        for (IFamilyObject* record : *group->GetArray())
            states.push_back(record->GetState());
    }
    return states;
}

// Matches a part of a line, which suits the checks that something is absent: a tag is found
// whatever level or value stands beside it.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST_F(ExportTest, TheFileCarriesTheFamilyAndReadsBackClean) {
    BuildFamily();
    P(adam)->m_nNumber = 42;
    P(adam)->m_nRestriction = 2;
    // Taken after the two fields above are set, so that only changes made by the export can show
    // up in the comparison at the end.
    const std::vector<int> before = States(*family);
    const std::string fileBefore = FileBytes();
    const auto lines = Export(0);

    EXPECT_TRUE(Has(lines, "1 _REIMPORT TRUE"));
    const auto person = Record(lines, "0 " + Xref("INDIVIDUAL", adam) + " INDI");
    // The values come from different places: REFN is Adam's number as an ancestor, _ID his
    // identifier in the family, and _NUMBER and _RESTRICTION the 42 and 2 set above. Birth details
    // are at level 2 and the city at level 3, below the address or place they belong to.
    for (const std::string& line : std::vector<std::string>{
             "1 NAME Adam /Berg/", "1 SEX M", "1 BIRT", "2 DATE 12 MAR 1900", "3 CITY Berlin",
             "2 ASSO " + Xref("WITNESS", 1000), "3 RELA Zeuge", "2 SOUR " + Xref("SOURCE", 1000),
             "1 FAMS " + Xref("FAMILY", partnership), "1 OBJE " + Xref("MULTIMEDIA", 1000),
             "1 NOTE " + Xref("NOTE", 1000), "1 REFN 1", "1 _ID " + std::to_string(adam), "1 _NUMBER 42",
             "1 _RESTRICTION 2", "1 RIN 1000"})
        EXPECT_TRUE(Has(person, line)) << line;
    // Saved records keep the date of their save.
    EXPECT_EQ(person.back(), "2 DATE 1 MAR 2024");
    const auto couple = Record(lines, "0 " + Xref("FAMILY", partnership) + " FAM");
    // NCHI must agree with the CHIL lines: Carl and Dora make 2.
    for (const std::string& line :
         std::vector<std::string>{"1 MARR", "2 DATE 1925", "1 HUSB " + Xref("INDIVIDUAL", adam),
                                  "1 WIFE " + Xref("INDIVIDUAL", eva), "1 CHIL " + Xref("INDIVIDUAL", carl),
                                  "1 CHIL " + Xref("INDIVIDUAL", dora), "1 NCHI 2"})
        EXPECT_TRUE(Has(couple, line)) << line;
    // The link is written from both sides: the FAM record names Dora as CHIL, and her own record
    // names the same FAM as FAMC.
    EXPECT_TRUE(Has(Record(lines, "0 " + Xref("INDIVIDUAL", dora) + " INDI"),
                    "1 FAMC " + Xref("FAMILY", partnership)));
    // A restriction of 0 is none.
    EXPECT_FALSE(Contains(Record(lines, "0 " + Xref("INDIVIDUAL", eva) + " INDI"), "_RESTRICTION"));
    // Element 0 is the line the record was picked by, so element 1 is the line straight after it.
    // The line break in the note's text has become a CONT line.
    EXPECT_EQ(Record(lines, "0 @NOTE1000@ NOTE First line")[1], "1 CONT second line");
    EXPECT_TRUE(Has(Record(lines, "0 @SOURCE1000@ SOUR"), "1 TITL Church book"));
    EXPECT_TRUE(Has(Record(lines, "0 @WITNESS1000@ INDI"), "1 _WITNESS TRUE"));
    EXPECT_TRUE(Has(Record(lines, "0 @SUBMISSION1000@ SUBN"), "1 FAMF Berg"));

    // Our reader takes every line, the TYPE under the main person's REFN too.
    const auto run = ImportBytes(Joined(lines), CP_UTF8);
    // A tag that the export writes and the reader does not know would be listed here, so a new tag
    // has to be added on both sides.
    EXPECT_TRUE(run->Unrecognized().empty());
    EXPECT_TRUE(run->Unfilled().empty());
    EXPECT_EQ(run->Log().GetWarningCount(), 0);

    // The export only reads the family.
    EXPECT_EQ(States(*family), before);
    EXPECT_EQ(FileBytes(), fileBefore);
}

TEST_F(ExportTest, AncestorsTooFarBackForTheNumberFieldKeepTheirDigits) {
    BuildFamily();
    // The number is 2^63 + 1, two above the largest signed 64-bit value. The number field then
    // holds only the marker SOSA_BEYOND_FIELD and the digits stand in the text field, so the two
    // have to be set together.
    P(eva)->m_nSosaNumber = SOSA_BEYOND_FIELD;
    P(eva)->SetSosaTextField(L"9223372036854775809");
    P(carl)->m_nSosaNumber = SOSA_BEYOND_FIELD;
    P(carl)->SetSosaTextField(L"1.584260e+12041"); // kept approximately: no reference number
    for (int reimport : {0, 1}) {
        const auto lines = Export(reimport);
        EXPECT_TRUE(Has(Record(lines, "0 " + Xref("INDIVIDUAL", eva) + " INDI"), "1 REFN 9223372036854775809"))
            << reimport;
        // The search is for the bare tag, so a REFN with a rounded or shortened number would fail
        // as well.
        EXPECT_FALSE(Contains(Record(lines, "0 " + Xref("INDIVIDUAL", carl) + " INDI"), "REFN")) << reimport;
    }
}

// A person without a recorded birth gets a bare 1 BIRT Y in the file. That event must not enter
// the family: the sizes and states of the collections are compared before and after, and a second
// export has to give the same lines.
TEST_F(ExportTest, ForOtherProgramsEveryPersonIsBornInTheFileOnly) {
    BuildFamily();
    const std::vector<int> before = States(*family);
    const auto lines = Export(1);
    // A tag follows its level number and a space, so this part finds lines such as 1 _NUMBER 42.
    EXPECT_FALSE(Contains(lines, " _"));
    // The part 1 BIRT fits both a birth with details, like Adam's, and the bare 1 BIRT Y.
    for (int id : {adam, eva, carl, dora})
        EXPECT_TRUE(Contains(Record(lines, "0 " + Xref("INDIVIDUAL", id) + " INDI"), "1 BIRT")) << id;
    EXPECT_TRUE(Has(Record(lines, "0 " + Xref("INDIVIDUAL", eva) + " INDI"), "1 BIRT Y"));
    EXPECT_EQ(States(*family), before);
    // Nothing of the first export stays behind to change the second.
    EXPECT_EQ(Export(1), lines);
}

TEST_F(ExportTest, ChildrenStayWithTheirOwnPartnership) {
    BuildFamily();
    // Eva's further partnerships with two unknown men, each with a child, and a child link that
    // the collection holds before its partnership.
    CPerson* first = family->CreateUnknownPerson(GENDER_MALE);
    CPerson* second = family->CreateUnknownPerson(GENDER_MALE);
    CPerson* xaver = family->CreatePerson(L"Xaver", L"Tal", GENDER_MALE);
    CPerson* yvonne = family->CreatePerson(L"Yvonne", L"Tal", GENDER_FEMALE);
    CPerson* zeno = family->CreatePerson(L"Zeno", L"Tal", GENDER_MALE);
    CRelationship* withFirst = family->m_Relationships.CreatePartnership(first->m_nID, eva);
    CRelationship* withSecond = family->m_Relationships.CreatePartnership(second->m_nID, eva);
    family->m_Relationships.CreateChildLink(withFirst, xaver);
    family->m_Relationships.CreateChildLink(withSecond, yvonne);
    // The link is added with no partnership to point to, as the identifier of the later one does
    // not exist yet; it is filled in below. An export that collected children in a single pass
    // over the collection would meet Zeno before his partnership and could lose him.
    auto* early = new CRelationship(1);
    early->m_nRelationshipType = RELATIONSHIP_CHILD;
    early->m_nIndividualFrom = zeno->m_nID;
    early->ForceState(STATE_NEW);
    family->m_Relationships.Add(early);
    // Adam and Eva now have two partnerships, the built one with Carl and Dora and this one with
    // Zeno. Children can therefore not be sorted by their parents, only by the partnership their
    // link names.
    CRelationship* later = family->m_Relationships.CreatePartnership(adam, eva);
    early->m_nRelationshipTo = later->m_nID;

    const auto lines = Export(0);
    // Gathers the CHIL and HUSB lines in file order. The whole list is compared, so a child of
    // another partnership or a husband line for an unknown man fails the test; rfind with position
    // 0 tests the start of a line.
    const auto children = [&](const CRelationship* partnership) {
        std::vector<std::string> found;
        for (const std::string& line : Record(lines, "0 " + Xref("FAMILY", partnership->m_nID) + " FAM"))
            if (line.rfind("1 CHIL ", 0) == 0 || line.rfind("1 HUSB", 0) == 0)
                found.push_back(line);
        return found;
    };
    EXPECT_EQ(children(withFirst), std::vector<std::string>{"1 CHIL " + Xref("INDIVIDUAL", xaver->m_nID)});
    EXPECT_EQ(children(withSecond), std::vector<std::string>{"1 CHIL " + Xref("INDIVIDUAL", yvonne->m_nID)});
    EXPECT_EQ(children(later), (std::vector<std::string>{"1 HUSB " + Xref("INDIVIDUAL", adam),
                                                         "1 CHIL " + Xref("INDIVIDUAL", zeno->m_nID)}));
    EXPECT_TRUE(Has(Record(lines, "0 " + Xref("INDIVIDUAL", yvonne->m_nID) + " INDI"),
                    "1 FAMC " + Xref("FAMILY", withSecond->m_nID)));
    // Placeholders have no record and no link.
    EXPECT_TRUE(Record(lines, "0 " + Xref("INDIVIDUAL", first->m_nID) + " INDI").empty());
}

TEST_F(ExportTest, AttributesReachTheirEvents) {
    BuildFamily();
    CAttributes& attributes = family->m_Attributes;
    // A description of two lines and a ceremony (a kind without GEDCOM tag) on Adam's birth.
    CAttributes::AddAttribute(&attributes, 18, L"At home\nat night", OBJECT_EVENT, birth, 0);
    // The identifier is kept because it is how the attribute is recognized in the re-import file
    // further down.
    const int ceremony =
        CAttributes::AddAttributeWithValue(&attributes, 23, 2, OBJECT_EVENT, birth, 0)->m_nID;
    // This value is recorded on the person and not on the birth event, yet it comes out at level
    // 2, as BTYP 3.
    CAttributes::AddAttributeWithValue(&attributes, 1, 3, OBJECT_PERSON, adam, 0);
    // Carl's death with its cause, and his occupation.
    const int death = AddOwnedEvent(*family, EVENT_TYPE_DEATH, OBJECT_PERSON, carl);
    CAttributes::AddAttribute(&attributes, 29, L"Fever\nweak heart", OBJECT_EVENT, death, 0);
    const int job = AddOwnedEvent(*family, 52, OBJECT_PERSON, carl);
    // The same kind 18 goes to a different place depending on the event: on the birth it becomes a
    // TYPE line, on this event of type 52 the value of the OCCU line itself.
    CAttributes::AddAttribute(&attributes, 18, L"Baker", OBJECT_EVENT, job, 0);

    // The value 0 stands for the re-import file and 1 for the one meant for other programs, as the
    // two checks at the end of the loop rely on.
    for (int reimport : {0, 1}) {
        SCOPED_TRACE(reimport);
        const auto lines = Export(reimport);
        const auto person = Record(lines, "0 " + Xref("INDIVIDUAL", adam) + " INDI");
        // The whole description and the whole cause, line by line.
        const auto type = std::find(person.begin(), person.end(), "2 TYPE At home");
        // Stops before the iterator is read, since a line that is not found leaves it at the end
        // of the list.
        ASSERT_NE(type, person.end());
        // A continuation is one level below the line it continues, so a TYPE at level 2 is
        // followed by CONT at level 3.
        EXPECT_EQ(*(type + 1), "3 CONT at night");
        EXPECT_TRUE(Has(person, "2 BTYP 3"));
        const auto child = Record(lines, "0 " + Xref("INDIVIDUAL", carl) + " INDI");
        const auto cause = std::find(child.begin(), child.end(), "2 CAUS Fever");
        ASSERT_NE(cause, child.end());
        EXPECT_EQ(*(cause + 1), "3 CONT weak heart");
        EXPECT_TRUE(Has(child, "1 OCCU Baker"));
        EXPECT_TRUE(Has(child, "2 PEDI birth"));
        // A kind without tag: a note for other programs, the program's own lines for a
        // re-import, never both, so that a re-import adds no note.
        const bool note = Contains(lines, "NOTE Ceremony:");
        // The identifier is at level 3, inside a line of the event and so apart from the person's
        // own _ID at level 1.
        const bool own = Has(person, "3 _ID " + std::to_string(ceremony));
        EXPECT_EQ(note, reimport == 1);
        EXPECT_EQ(own, reimport == 0);
        // The note made of the attribute takes a number of its own, not the family's note's.
        EXPECT_TRUE(Has(lines, "0 @NOTE1000@ NOTE First line"));
    }
}

TEST_F(ExportTest, AnEmptyFamilyGivesHeaderSubmitterAndTrailer) {
    // The family is opened without BuildFamily, so it has no persons. The submitter and submission
    // records must come out all the same.
    ASSERT_EQ(Open(), 1);
    const auto lines = Export(0);
    // front and back may not be called on an empty list, so the test ends here if nothing was
    // written.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "0 HEAD");
    EXPECT_EQ(lines.back(), "0 TRLR");
    EXPECT_FALSE(Contains(lines, " INDI"));
    EXPECT_TRUE(Has(lines, "0 @SUBMITTER1000@ SUBM"));
    EXPECT_TRUE(Has(Record(lines, "0 @SUBMISSION1000@ SUBN"), "1 RIN 1000"));
}

} // namespace

namespace {

TEST_F(ExportTest, EventsOfChildLinksFamiliesAndWitnessesFindTheirRecords) {
    BuildFamily();
    // Looks for the link that has Carl as the child, which is the side m_nIndividualFrom holds in
    // a child link. It stays 0 if there is none.
    int carlsLink = 0;
    for (int i = 0; i < family->m_Relationships.GetCount(); ++i)
        if (const CRelationship* link = family->m_Relationships.Item(static_cast<std::size_t>(i));
            link->IsChildLink() && link->m_nIndividualFrom == carl)
            carlsLink = link->m_nID;
    // Both events belong to a relationship, and its kind decides where they go: on a child link to
    // the child's INDI record, on a partnership to the FAM record.
    AddOwnedEvent(*family, 1, OBJECT_RELATIONSHIP, carlsLink);    // an adoption recorded on the child link
    AddOwnedEvent(*family, 36, OBJECT_RELATIONSHIP, partnership); // the family's residence
    // A long address text goes out in the family's three pieces.
    CAddress* place = family->m_Addresses.GetByID(family->m_Events.GetByID(birth, true)->address_id, true);
    ASSERT_NE(place, nullptr);
    // The text has 300 characters, and the first piece takes 255 of them. The b's begin exactly at
    // the cut, so the second piece, ADR1, must be the 45 b's and nothing else.
    place->SetAddressText(std::wstring(255, L'a') + std::wstring(45, L'b'));
    CWitness* witness = family->m_Witnesses.GetByID(1000, true);
    ASSERT_NE(witness, nullptr);
    // The witness shares the address of the birth, so the long text has to appear in the witness's
    // record as well.
    witness->m_nAddressID = place->m_nID;

    const auto lines = Export(0);
    const auto child = Record(lines, "0 " + Xref("INDIVIDUAL", carl) + " INDI");
    const auto adoption = std::find(child.begin(), child.end(), "1 ADOP Y");
    ASSERT_NE(adoption, child.end());
    // The search starts at the adoption and asks for level 2, so the FAMC at level 1 that links
    // Carl to his parents cannot stand in for it.
    EXPECT_TRUE(std::find(adoption, child.end(), "2 FAMC " + Xref("FAMILY", partnership)) != child.end());
    EXPECT_TRUE(Has(Record(lines, "0 " + Xref("FAMILY", partnership) + " FAM"), "1 RESI Y"));
    const auto person = Record(lines, "0 " + Xref("INDIVIDUAL", adam) + " INDI");
    // The first piece (continued by the writer where the line is full), then the rest.
    EXPECT_TRUE(Has(person, "3 ADR1 " + std::string(45, 'b')));
    const auto witnessRecord = Record(lines, "0 @WITNESS1000@ INDI");
    const auto even = std::find(witnessRecord.begin(), witnessRecord.end(), "1 EVEN");
    ASSERT_NE(even, witnessRecord.end());
    // Only the start of the line is compared, because the writer continues the long text on
    // further lines.
    EXPECT_EQ((even + 1)->rfind("2 ADDR aaa", 0), 0u);
}

} // namespace
