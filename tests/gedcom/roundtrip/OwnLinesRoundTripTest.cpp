// What only the program's own lines carry comes back from a re-import: stored numbers and
// restrictions, descriptions and causes of several lines, the kinds of child links with their
// identifiers; and the file reads back without a log entry of its own making.

#include "tests/gedcom/roundtrip/RoundTripFixture.h"

#include "gedcom/format/GEDCOMLineNode.h"
#include "model/attributes/CAttributes.h"
#include "tests/gedcom/export/ExportFamilyParts.h"

namespace {

class OwnLinesRoundTripTest : public RoundTripTest {
protected:
    // The log the import shows, in its detailed mode.
    void ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>& log) override {
        RoundTripTest::ShowGedcomLog(log);
        logEntries.clear();
        for (const auto& list :
             {log->GetWarnings(), log->GetUnrecognizedTags(), log->GetUnfilledTags(), log->GetExtraTags()})
            for (const auto& entry : *list)
                logEntries.push_back(ToUtf8(entry->Message()) + " " +
                                     (entry->lines ? ToUtf8(entry->lines->Line().GetTag()) : std::string()));
    }

    // Adam (the main person, with a stored number and a restriction) and Eva with their son
    // Carl, a step child (a kind without pedigree word); Adam's birth with a description of two
    // lines (stored with carriage returns, as the family keeps them), a witness and a picture;
    // Carl's death with a cause of two lines and his occupation.
    void BuildFamily() {
        ASSERT_EQ(Open(), 1);
        CPerson* adam = family->CreatePerson(L"Adam", L"Berg", GENDER_MALE);
        CPerson* eva = family->CreatePerson(L"Eva", L"Tal", GENDER_FEMALE);
        CPerson* carl = family->CreatePerson(L"Carl", L"Berg", GENDER_MALE);
        adam->m_nNumber = 42;
        adam->m_nRestriction = 2;
        eva->m_nRestriction = 1;
        CRelationship* couple = family->AddPartnerToPerson(adam, eva, 0);
        ASSERT_NE(couple, nullptr);
        CRelationship* link = family->AddChildToPartnership(couple, carl, 0);
        ASSERT_NE(link, nullptr);
        // A kind that no pedigree word names.
        family->SetRelationshipAttributeValue(link, 2, 5);

        family->FillLinkedObjectsForPerson(adam);
        CEventF* birth = adam->AddEvent(EVENT_TYPE_BIRTH, L"12.03.1900", L"Berlin");
        ASSERT_NE(birth, nullptr);
        ASSERT_EQ(family->UpdateLinkedObjectsForPerson(adam), 1);
        CAttributes& attributes = family->m_Attributes;
        CAttributes::AddAttribute(&attributes, 18, L"At home\r\nat night", OBJECT_EVENT, birth->m_nID, 0);
        CAttributes::AddAttribute(&attributes, 29, L"Fever\r\nweak heart", OBJECT_EVENT,
                                  AddOwnedEvent(*family, EVENT_TYPE_DEATH, OBJECT_PERSON, carl->m_nID), 0);
        CAttributes::AddAttribute(&attributes, 18, L"Baker", OBJECT_EVENT,
                                  AddOwnedEvent(*family, 52, OBJECT_PERSON, carl->m_nID), 0);

        std::filesystem::create_directories(folder.Path() / "pictures");
        std::ofstream(folder.Path() / "pictures" / "adam.jpg") << "picture";
        auto* media = new CMedia(1);
        media->SetObject(OBJECT_PERSON, adam->m_nID);
        media->SetLink((folder.Path() / "pictures" / "adam.jpg").wstring());
        media->SetFormat(L"pic");
        media->SetState(STATE_NEW);
        family->m_Multimedia.Add(media);
        AddOwnWitness(*family, birth->m_nID);
        ASSERT_EQ(family->Save(nullptr), 1);
        ASSERT_EQ(Open(), 1);
    }

    // Imports a file of ours into a new family with the detailed log, as the import command does.
    bool ImportOwn(const std::filesystem::path& path) {
        logEntries = {"no log shown"};
        if (ImportPath(path) != family.get() || !family)
            return false;
        InitializeImported();
        return true;
    }

    // What the common description leaves out: numbers, restrictions and the kinds of child
    // links with their identifiers.
    std::vector<std::string> DescribeOwnFields() {
        std::vector<std::string> lines;
        for (IFamilyObject* record : *family->m_Individuals.GetArray()) {
            const auto* p = static_cast<CPerson*>(record);
            if (p->IsLive() && !p->m_bUnknownPerson)
                lines.push_back("person " + std::to_string(p->m_nID) + " number " +
                                std::to_string(p->m_nNumber) + " restriction " +
                                std::to_string(p->m_nRestriction));
        }
        for (IFamilyObject* record : *family->m_Relationships.GetArray()) {
            const auto* r = static_cast<CRelationship*>(record);
            if (!r->IsLive() || !r->IsChildLink())
                continue;
            const CAttribute* kind = family->m_Attributes.GetByID(r->m_nAttribute, true);
            lines.push_back("link " + std::to_string(r->m_nID) + " kind " + std::to_string(r->m_nAttribute) +
                            " value " + (kind ? std::to_string(kind->m_nValueID) : std::string("-")));
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    std::vector<std::string> logEntries;
};

TEST_F(OwnLinesRoundTripTest, AFileOfOursComesBackWholeAndWithoutLogEntries) {
    BuildFamily();
    const auto original = Describe();
    const auto originalOwn = DescribeOwnFields();
    ASSERT_EQ(originalOwn.size(), 4u);
    const std::string fileA = Export(folder.Path() / "a" / "round.ged");
    // The file holds what the family gives, so that the round trip shows it.
    for (const char* line : {"1 REFN 1\r\n2 TYPE", "2 TYPE At home\r\n3 CONT at night",
                             "2 CAUS Fever\r\n3 CONT weak heart", "1 _NUMBER 42", "1 _RESTRICTION 2",
                             "2 _VALUEID 5", "2 ASSO @WITNESS1000@", "1 OBJE @MULTIMEDIA1000@"})
        EXPECT_NE(fileA.find(std::string("\n") + line), std::string::npos) << line;

    ASSERT_TRUE(ImportOwn(folder.Path() / "a" / "round.ged"));
    EXPECT_EQ(logEntries, std::vector<std::string>{});
    EXPECT_EQ(Difference(original, Describe()), "");
    EXPECT_EQ(Difference(originalOwn, DescribeOwnFields()), "");

    // A second round changes neither the family nor the file, the identifiers of the kinds of
    // child links included.
    const std::string fileB = Export(folder.Path() / "b" / "round.ged");
    ASSERT_TRUE(ImportOwn(folder.Path() / "b" / "round.ged"));
    EXPECT_EQ(logEntries, std::vector<std::string>{});
    EXPECT_EQ(Difference(originalOwn, DescribeOwnFields()), "");
    EXPECT_EQ(FileDifference(fileB, Export(folder.Path() / "c" / "round.ged")), "");
}

// Into the open family the file's identifiers name records that exist: every element is
// numbered anew, the kind of the child link too, and the family's own kind stays as it was.
TEST_F(OwnLinesRoundTripTest, KindsOfChildLinksTakeNewIdentifiersWhenTheFileOnesAreTaken) {
    BuildFamily();
    const auto before = DescribeOwnFields();
    Export(folder.Path() / "a" / "round.ged");
    ASSERT_EQ(ImportPath(folder.Path() / "a" / "round.ged", 1), family.get());
    InitializeImported();
    std::vector<std::pair<int, int>> kinds; // (link, attribute) of every child link
    for (IFamilyObject* record : *family->m_Relationships.GetArray()) {
        const auto* link = static_cast<CRelationship*>(record);
        if (!link->IsLive() || !link->IsChildLink())
            continue;
        const CAttribute* kind = family->m_Attributes.GetByID(link->m_nAttribute, true);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->m_nValueID, 5);
        EXPECT_EQ(kind->GetObjectID(), link->m_nID);
        kinds.emplace_back(link->m_nID, kind->m_nID);
    }
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_NE(kinds[0].second, kinds[1].second);
    // The records that were there keep what they had.
    const auto after = DescribeOwnFields();
    for (const std::string& line : before)
        EXPECT_TRUE(std::find(after.begin(), after.end(), line) != after.end()) << line;
}

} // namespace
