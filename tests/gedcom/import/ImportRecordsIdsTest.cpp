// The identifier pass, the kinds of individual records and the identifiers of re-import files.

#include "tests/gedcom/import/ImportRecordsFixture.h"

using namespace GEDCOMParser;

namespace {

const std::vector<std::string> kFamilyFile = {
    "0 @I1@ INDI",
    "1 NAME Anna /Berg/",
    "1 SEX F",
    "1 BIRT",
    "2 DATE BET 1900 AND 1910",
    "2 PLAC Bonn",
    "2 ADDR Hauptstr. 1",
    "2 TYPE Hausgeburt",
    "1 OCCU Lehrerin",
    "1 FAMC @F1@",
    "2 PEDI adopted",
    "0 @I2@ INDI",
    "1 OCCU Bauer",
    "0 @I3@ INDI",
    "1 NAME Carl /Berg/",
    "1 SEX M",
    "0 @F1@ FAM",
    "1 HUSB @I3@",
    "1 CHIL @I1@",
    "1 CHIL @I2@",
    "1 CHIL @I4@",
    "1 MARR",
    "2 DATE ABT 1899",
    "0 @I4@ INDI",
    "1 RESN locked",
    "0 @M1@ OBJE",
    "1 FILE a.jpg",
    "2 FORM JPG",
    "1 FILE b.jpg",
    "1 DATE FROM 1950 TO 1955",
    "0 @N1@ NOTE Text",
    "0 @S1@ SOUR",
    "1 TITL Kirchenbuch",
    "0 @U1@ SUBM",
    "1 NAME Ich",
};

} // namespace

TEST_F(ImportRecordsTest, IdentifierPassNumbersEveryElementFromTheFamilysNextIdentifiers) {
    Read(kFamilyFile).GetGEDCOMImportData();
    const auto anna = Individual(L"@I1@");
    EXPECT_EQ(anna->GetID(), L"1000");
    EXPECT_EQ(Individual(L"@I2@")->GetID(), L"1001");
    EXPECT_EQ(Individual(L"@I3@")->GetID(), L"1002");
    // A record without names gets the name identifier its empty name is to have.
    EXPECT_EQ(anna->GetPersonalNames()->front()->GetID(), L"1000");
    EXPECT_EQ(Individual(L"@I2@")->GetUnnamedNumber(), L"1001");

    Event& birth = *anna->GetIndividualEvents()->front()->GetEvent();
    EXPECT_EQ(birth.GetID(), L"1000");
    EXPECT_EQ(birth.GetId1(), L"1000");
    EXPECT_EQ(birth.GetId2(), L"1001");
    // Address and place take one identifier each; TYPE takes an attribute identifier.
    EXPECT_EQ(birth.GetAddress()->GetID(), L"1000");
    EXPECT_EQ(birth.GetPlace()->GetID(), L"1001");
    EXPECT_EQ(birth.GetTypeAttribute().GetID(), L"1000");
    // The FAMC with a PEDI, then the attribute: an event and its value attribute.
    EXPECT_EQ(anna->GetChildToFamilyLinks()->front()->GetID(), L"1001");
    Event& occupation = *anna->GetIndividualAttributes()->front()->GetEvent();
    EXPECT_EQ(occupation.GetID(), L"1001");
    EXPECT_EQ(occupation.GetValueAttribute().GetID(), L"1002");

    const auto& familyRecord = *context->GetDocument()->GetFamilyRecords()->at(L"@F1@");
    EXPECT_EQ(familyRecord.GetID(), L"1000");
    std::vector<std::wstring> children;
    for (const SChild& child : *familyRecord.GetChildren())
        children.push_back(child.m_strID);
    EXPECT_EQ(children, (std::vector<std::wstring>{L"1001", L"1002", L"1003"}));
    const Event& marriage = *familyRecord.GetFamilyEvents()->front()->GetEvent();
    EXPECT_EQ(marriage.GetId1(), L"1002");
    EXPECT_EQ(marriage.GetId2(), L"");

    const auto& medium = *context->GetDocument()->GetMultimediaRecords()->at(L"@M1@");
    EXPECT_EQ(medium.GetID(), L"1000");
    // Only the first file reference takes date identifiers.
    EXPECT_EQ(medium.GetMultimediaLinks()->at(0)->GetId1(), L"");
    EXPECT_EQ(medium.GetMultimediaLinks()->at(1)->GetId1(), L"");
    EXPECT_EQ(context->GetDocument()->GetNoteRecords()->at(L"@N1@")->GetID(), L"1000");
    EXPECT_EQ(context->GetDocument()->GetSourceRecords()->at(L"@S1@")->GetID(), L"1000");
    EXPECT_EQ(context->GetDocument()->GetSubmitterRecords()->at(L"@U1@")->GetID(), L"1000");
}

TEST_F(ImportRecordsTest, OnlyARangeDateTakesASecondDateIdentifier) {
    const struct {
        const char* date;
        bool range;
    } cases[] = {
        {"BET 1900 AND 1910", true},
        {"FROM 1 JAN 1900 TO 1910", true},
        {"TO 1910 FROM 1900", true},
        {"ABT 1900", false},
        {"FROM 1900", false},
        {"TO 1910", false},
        {"BET 1900", false},
        {"AND 1910", false},
        // The words must stand alone.
        {"FROM 1900 TOWARDS 1910", false},
        {"BETWEEN 1900 AND 1910", false},
        {"(TO SANDWICH)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        Read({"0 @I1@ INDI", "1 NAME A", "1 BIRT", std::string("2 DATE ") + c.date}).GetGEDCOMImportData();
        const Event& birth = *Individual(L"@I1@")->GetIndividualEvents()->front()->GetEvent();
        EXPECT_FALSE(birth.GetId1().empty());
        EXPECT_EQ(!birth.GetId2().empty(), c.range);
    }
}

TEST_F(ImportRecordsTest, KindsOfIndividualRecords) {
    Read({"0 @I1@ INDI", "1 NAME Solo /Person/", "1 SEX M", "1 REFN 7", "0 @I2@ INDI", "1 _WITNESS TRUE",
          "1 NAME Zeuge /Eins/", "0 @I3@ INDI", "1 RESN locked", "0 @I4@ INDI", "1 OCCU Bauer", "0 @I5@ INDI",
          "1 _WITNESS TRUE"});
    struct Case {
        const wchar_t* xref;
        bool namesOnly;
        bool empty;
        bool witness;
    };
    // A record of which nothing is known is a person without a name; only a witness mark alone
    // stands for nothing.
    for (const Case& c : {Case{L"@I1@", true, false, false}, Case{L"@I2@", true, false, true},
                          Case{L"@I3@", true, false, false}, Case{L"@I4@", false, false, false},
                          Case{L"@I5@", true, true, false}}) {
        const auto record = Individual(c.xref);
        EXPECT_EQ(GedcomImporter::HasNamesOnly(*record), c.namesOnly) << ToUtf8(c.xref);
        EXPECT_EQ(GedcomImporter::IsEmptyIndividualRecord(*record), c.empty) << ToUtf8(c.xref);
        EXPECT_EQ(GedcomImporter::IsWitnessIndividualRecord(*record), c.witness) << ToUtf8(c.xref);
    }

    importer->GetGEDCOMImportData();
    importer->AddStaticObjects();
    // A person with nothing but a name and a sex is a person of the tree, not a witness.
    ASSERT_NE(P(IdOf(L"@I1@")), nullptr);
    EXPECT_EQ(family->m_Witnesses.GetByID(IdOf(L"@I2@"), true)->m_nNameID,
              StringToInt(Individual(L"@I2@")->GetPersonalNames()->front()->GetID()));
    EXPECT_EQ(Individual(L"@I2@")->GetMappingNumber(), IdOf(L"@I2@"));
    ASSERT_NE(P(IdOf(L"@I3@")), nullptr);
    ASSERT_NE(P(IdOf(L"@I4@")), nullptr);
    EXPECT_EQ(Made<CPerson>(family->m_Individuals).size(), 3u);
}

TEST_F(ImportRecordsTest, IdentifiersFollowTheRecordsOfTheOpenFamily) {
    Import(kFamilyFile);
    // The same file again: every record anew, above the first import's.
    Import(kFamilyFile);
    EXPECT_EQ(IdOf(L"@I1@"), 1004);
    EXPECT_EQ(Made<CPerson>(family->m_Individuals).size(), 8u);
    // A partnership and three child links each time: @I4@ is a person without a name.
    EXPECT_EQ(Made<CRelationship>(family->m_Relationships).size(), 8u);
    EXPECT_EQ(Made<CNote>(family->m_Notes).size(), 2u);
    // A record made later with a new identifier does not take one an element waits for.
    CPerson later(1);
    EXPECT_GT(later.m_nID, 1005);
}

TEST_F(ImportRecordsTest, ReimportFileKeepsSoundIdentifiersAndNumbersTheMissingOnesAboveThem) {
    Read({"0 @I1@ INDI", "1 _ID 5000", "1 NAME Anna /Berg/", "2 _ID 6000", "1 BIRT", "2 DATE 1900",
          "0 @I2@ INDI", "1 NAME Bert /Berg/", "0 @W1@ INDI", "1 _ID 7000", "1 _WITNESS TRUE",
          "1 NAME Zeugin", "0 @N1@ NOTE Inline", "1 _ID 1200"},
         true);
    ASSERT_TRUE(importer->AreFileIdentifiersUsable());
    // No identifier pass: the static pass keeps what the file carries.
    importer->AddStaticObjects();
    EXPECT_NE(P(5000), nullptr);
    EXPECT_EQ(family->m_Names.GetByID(6000, true)->m_nIndividualID, 5000);
    EXPECT_NE(family->m_Witnesses.GetByID(7000, true), nullptr);
    EXPECT_NE(family->m_Notes.GetByID(1200, true), nullptr);
    // Missing identifiers come after the highest of their kind.
    EXPECT_EQ(IdOf(L"@I2@"), 5001);
    const Event& birth = *Individual(L"@I1@")->GetIndividualEvents()->front()->GetEvent();
    EXPECT_EQ(birth.GetID(), L"1000");
    EXPECT_NE(family->m_Events.GetByID(1000, true), nullptr);
    // Witnesses made later from associations start above the file's witnesses.
    CWitness next(1);
    EXPECT_GT(next.m_nID, 7000);
}

TEST_F(ImportRecordsTest, ReimportFileWithUnsoundIdentifiersIsNumberedAnew) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"zero", {"0", "5001"}},
        {"negative", {"-5", "5001"}},
        {"reference range", {"999", "5001"}},
        {"beyond the range", {"2147483647", "5001"}},
        {"not a number", {"12ab", "5001"}},
        {"twice", {"5001", "5001"}},
        {"a record of the family", {"5000", "5002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // The open family holds person 5000 of an earlier import.
        Read({"0 @I9@ INDI", "1 _ID 5000", "1 NAME Alt"}, true);
        importer->AddStaticObjects();
        ASSERT_NE(P(5000), nullptr);
        Read({"0 @I1@ INDI", "1 _ID " + c.ids[0], "1 NAME A", "0 @I2@ INDI", "1 _ID " + c.ids[1], "1 NAME B"},
             true);
        EXPECT_FALSE(importer->AreFileIdentifiersUsable());
        importer->AddStaticObjects();
        EXPECT_EQ(IdOf(L"@I1@"), 5001);
        EXPECT_EQ(IdOf(L"@I2@"), 5002);
        EXPECT_NE(P(5001), nullptr);
        EXPECT_NE(P(5002), nullptr);
    }
}

TEST_F(ImportRecordsTest, ReferencesBetweenTheFilesRecordsFollowTheirNewIdentifiers) {
    Import({"0 @I1@ INDI",         "1 _ID 5000",         "1 NAME Anna", "2 _ID 6000",     "1 BIRT",
            "2 _SUBMITTERID 4000", "2 ASSO @I2@",        "3 TYPE INDI", "3 _IDNAME 6001", "0 @I2@ INDI",
            "1 _ID 5001",          "1 NAME Bert",        "2 _ID 6001",  "1 DEAT Y",       "2 ASSO @I1@",
            "3 TYPE INDI",         "3 _IDNAME 1234",     "0 @U1@ SUBM", "1 _ID 4000",     "1 NAME Ich",
            "0 @N1@ NOTE Text",    "1 _SUBMITTERID 4000"},
           true);
    const Event& birth = *Individual(L"@I1@")->GetIndividualEvents()->front()->GetEvent();
    EXPECT_EQ(birth.GetSubmitter(), L"1000");
    EXPECT_EQ(birth.GetAssociations()->front()->GetNameId(), L"1001");
    // A name identifier that names no name of the file is dropped: the witness takes the name
    // of the record it names.
    const Event& death = *Individual(L"@I2@")->GetIndividualEvents()->front()->GetEvent();
    EXPECT_EQ(death.GetAssociations()->front()->GetNameId(), L"");
    EXPECT_EQ(
        family->m_Witnesses.GetByID(death.GetAssociations()->front()->GetExtraNumber(), true)->m_nNameID,
        1000);
    EXPECT_EQ(family->m_Notes.GetByID(1000, true)->m_nSubmitterID, 1000);
}

TEST_F(ImportRecordsTest, ProgressOfBothPassesCountsTheirRecords) {
    Read(kFamilyFile);
    auto wait = ui.CreateWaitWindow();
    context->SetProgressWindow(wait.get());
    const std::size_t mine = ui.waits.size() - 1;
    // 4 individuals, 1 family, 1 medium, 1 note, 1 source, 1 submitter.
    importer->GetGEDCOMImportData();
    EXPECT_EQ(ui.waits[mine].rangeMax, 9);
    EXPECT_EQ(ui.waits[mine].positions.back(), 9);
    // The static pass walks the individuals twice.
    importer->AddStaticObjects();
    EXPECT_EQ(ui.waits[mine].rangeMax, 13);
    EXPECT_EQ(ui.waits[mine].positions.back(), 13);
    EXPECT_FALSE(ui.waits[mine].details.empty());
    context->SetProgressWindow(nullptr);
}
