/*
 * Carries families through export and import and compares the text of Describe and the written
 * files before and after. There are three sorts of input: files of other programs, a generated
 * family tree and one birth with a witness. The tests share the fixture's one open family, which
 * every Import gives up and replaces, so a description has to be taken before the next Import.
 * Exports go to separate paths, so none overwrites a file still to be read.
 */
#include "tests/gedcom/export/ExportFamilyParts.h"
#include "tests/gedcom/roundtrip/RoundTripFixture.h"
#include "tests/support/TestData.h"

namespace {

// The parameter is the file name. WithParamInterface only adds GetParam, since the fixture base is
// already a gtest test and a second one would clash.
class CorpusRoundTripTest : public RoundTripTest, public ::testing::WithParamInterface<const char*> {};

// A file of another program, imported, exported and imported again, gives the same family; a
// second round changes nothing more, neither the family nor the file.
TEST_P(CorpusRoundTripTest, ImportExportImportKeepsTheFamily) {
    // Import fails only when no family comes back, so the damaged files in the list must still
    // yield one.
    ASSERT_TRUE(Import(GedcomTestFile(GetParam())));
    const auto first = Describe();
    const std::string fileA = Export(folder.Path() / "a.ged");
    // Every pointer written as a value must name a level 0 record of the same file.
    EXPECT_EQ(UnwrittenPointers(fileA), "");
    ASSERT_TRUE(Import(folder.Path() / "a.ged"));
    const auto second = Describe();
    // Difference lists at most twenty lines a side; the sizes show the full extent of a loss.
    EXPECT_EQ(first.size(), second.size());
    EXPECT_EQ(Difference(first, second), "");
    // The baseline is the second family's export, not fileA, and its counterpart in "c" has the
    // same file name, so the name cannot account for a difference.
    const std::string fileB = Export(folder.Path() / "b" / "round.ged");
    ASSERT_TRUE(Import(folder.Path() / "b" / "round.ged"));
    EXPECT_EQ(Difference(second, Describe()), "");
    EXPECT_EQ(FileDifference(fileB, Export(folder.Path() / "c" / "round.ged")), "");
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusRoundTripTest,
                         ::testing::Values("555SAMPLE.GED", "TGC551.ged", "TGC551LF.ged", "TGC55C.ged",
                                           "ansel-lf.ged", "ansi-cp1252-ftm17.ged", "atsign-55.ged",
                                           "blank-lines.ged", "calendar-dates.ged", "circular-reference.ged",
                                           "cont-conc.ged", "date-dual-years.ged", "duplicate-xref.ged",
                                           "invalid-level.ged", "level-jump-skip.ged", "level-over-99.ged",
                                           "missing-header.ged", "royal92.ged", "unterminated-xref.ged",
                                           "utf16be.ged", "utf16le.ged", "utf8-nobom-lf.ged",
                                           "utf8-unicode.ged", "vendor-gramps.ged"),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in these names
                             // and wants them unique. The extension stays in: "ansel-lf.ged"
                             // becomes "ansel_lf_ged".
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// Generations of couples with two children each, births and marriages with dates and places,
// a note, a source and a witness here and there.
void BuildGenerations(CFamily& family, int generations) {
    // Holds the generation that gets partners and children next. It doubles each time: five
    // generations give 1 + 2 + 4 + 8 + 16 = 31 couples, and the last 32 children stay without
    // partner or events.
    std::vector<CPerson*> line{family.CreatePerson(L"Anton", L"Stamm", GENDER_MALE)};
    for (int generation = 0; generation < generations; ++generation) {
        std::vector<CPerson*> next;
        for (std::size_t i = 0; i < line.size(); ++i) {
            CPerson* person = line[i];
            const bool male = person->m_nGender == GENDER_MALE;
            CPerson* partner =
                family.CreatePerson(L"Partner" + std::to_wstring(i), L"Fremd" + std::to_wstring(generation),
                                    male ? GENDER_FEMALE : GENDER_MALE);
            CRelationship* couple = family.AddPartnerToPerson(person, partner, 0);
            const std::wstring year = std::to_wstring(1700 + 25 * generation);
            family.FillLinkedObjectsForPerson(person);
            // The remainder keeps the day between 01 and 09, so the leading zero always fits; i =
            // 9 starts again at 01. The marriage has only a year, so both forms of date are
            // carried.
            person->AddEvent(EVENT_TYPE_BIRTH, L"0" + std::to_wstring(1 + i % 9) + L".05." + year,
                             L"Ort" + std::to_wstring(i % 5));
            person->AddEvent(EVENT_TYPE_MARRIAGE, year, L"Kirchdorf", OBJECT_RELATIONSHIP, couple->m_nID);
            family.UpdateLinkedObjectsForPerson(person);
            // Every third person of a generation, from the first: 13 notes and 13 sources in five
            // generations. The note belongs to the person and the source to the couple, so both
            // kinds of owner occur.
            if (i % 3 == 0) {
                auto* note = new CNote(1);
                note->SetObject(OBJECT_PERSON, person->m_nID);
                note->SetText((L"Lebte in Ort" + std::to_wstring(i % 5) + L"\nzweite Zeile").c_str());
                note->SetState(STATE_NEW);
                family.m_Notes.Add(note);
                auto* source = new CSource(1);
                source->SetObject(OBJECT_RELATIONSHIP, couple->m_nID);
                source->SetTitle(L"Kirchenbuch " + year);
                source->SetState(STATE_NEW);
                family.m_Sources.Add(source);
            }
            for (const wchar_t* given : {L"Erstes", L"Zweites"}) {
                // Each couple adds two children, so the size is even for the first, a son, and odd
                // for the second, a daughter. The surname comes from the person in the line, not
                // the partner, so all descendants are called Stamm.
                CPerson* child =
                    family.CreatePerson(given + std::to_wstring(i), person->GetActualName()->GetSurname(),
                                        next.size() % 2 ? GENDER_FEMALE : GENDER_MALE);
                family.AddChildToPartnership(couple, child, 0);
                next.push_back(child);
            }
        }
        line = next;
    }
}

// A family of the program itself, exported and imported, comes back record by record.
TEST_F(RoundTripTest, AGeneratedFamilyComesBackRecordByRecord) {
    ASSERT_EQ(Open(), 1);
    BuildGenerations(*family, 5);
    // Saving and reopening first makes the stored family the baseline, not the objects just built
    // in memory.
    ASSERT_EQ(family->Save(nullptr), 1);
    ASSERT_EQ(Open(), 1);
    const auto original = Describe();
    Export(folder.Path() / "a" / "round.ged");
    ASSERT_TRUE(Import(folder.Path() / "a" / "round.ged"));
    const auto imported = Describe();
    // The lines contain record identifiers, so a record that came back under a new number would
    // show as one lost and one gained line.
    EXPECT_EQ(Difference(original, imported), "");
    const std::string fileB = Export(folder.Path() / "b" / "round.ged");
    ASSERT_TRUE(Import(folder.Path() / "b" / "round.ged"));
    EXPECT_EQ(Difference(imported, Describe()), "");
    EXPECT_EQ(FileDifference(fileB, Export(folder.Path() / "c" / "round.ged")), "");
}

// A witness of an event who is no person of the family is written as an individual record of
// her own, marked as a witness, and comes back as the event's witness, never as a person.
TEST_F(RoundTripTest, AWitnessStaysAWitness) {
    ASSERT_EQ(Open(), 1);
    CPerson* anna = family->CreatePerson(L"Anna", L"Berg", GENDER_FEMALE);
    family->FillLinkedObjectsForPerson(anna);
    CEventF* birth = anna->AddEvent(EVENT_TYPE_BIRTH, L"1900", L"Bonn");
    family->UpdateLinkedObjectsForPerson(anna);
    ASSERT_NE(birth, nullptr);
    AddOwnWitness(*family, birth->m_nID);
    ASSERT_EQ(family->Save(nullptr), 1);
    const int persons = Persons();
    const auto before = Describe();
    const std::string file = Export(folder.Path() / "w" / "round.ged");
    EXPECT_NE(file.find("1 NAME Olga /Zeuge/"), std::string::npos);
    EXPECT_NE(file.find("1 _WITNESS TRUE"), std::string::npos);
    ASSERT_TRUE(Import(folder.Path() / "w" / "round.ged"));
    EXPECT_EQ(Persons(), persons) << "the witness makes no person";
    // Describe also lists names that belong to no person, so the witness's name is compared along
    // with her record.
    EXPECT_EQ(Difference(before, Describe()), "");
    std::vector<std::wstring> witnesses;
    for (IFamilyObject* record : *family->m_Witnesses.GetArray()) {
        const auto* witness = static_cast<CWitness*>(record);
        if (!witness->IsLive())
            continue;
        const CEventF* event = family->m_Events.GetByID(witness->GetObjectID(), true);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->event_type_id, EVENT_TYPE_BIRTH);
        const CPersonNames* name = family->m_Names.GetByID(witness->m_nNameID, true);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->m_nIndividualID, 0) << "her name belongs to no person";
        witnesses.push_back(name->GetGivenNames() + L" " + name->GetSurname());
    }
    // Comparing the whole list also fails when no witness came back, where the loop would check
    // nothing, or when she came back twice.
    EXPECT_EQ(witnesses, std::vector<std::wstring>{L"Olga Zeuge"});
}

} // namespace
