#include "tests/gedcom/roundtrip/RoundTripFixture.h"

namespace {

std::filesystem::path Corpus(const std::string& name) {
    return std::filesystem::path(VELMORA_CORPUS_DIR) / "gedcom" / name;
}

class CorpusRoundTripTest : public RoundTripTest, public ::testing::WithParamInterface<const char*> {};

// A file of another program, imported, exported and imported again, gives the same family; a
// second round changes nothing more, neither the family nor the file.
TEST_P(CorpusRoundTripTest, ImportExportImportKeepsTheFamily) {
    if (!std::filesystem::exists(Corpus(GetParam())))
        GTEST_SKIP() << "no corpus file " << Corpus(GetParam());
    ASSERT_TRUE(Import(Corpus(GetParam())));
    const auto first = Describe();
    const std::string fileA = Export(folder.Path() / "a.ged");
    EXPECT_EQ(UnwrittenPointers(fileA), "");
    ASSERT_TRUE(Import(folder.Path() / "a.ged"));
    const auto second = Describe();
    EXPECT_EQ(first.size(), second.size());
    EXPECT_EQ(Difference(first, second), "");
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
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// Generations of couples with two children each, births and marriages with dates and places,
// a note, a source and a witness here and there.
void BuildGenerations(CFamily& family, int generations) {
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
            person->AddEvent(EVENT_TYPE_BIRTH, L"0" + std::to_wstring(1 + i % 9) + L".05." + year,
                             L"Ort" + std::to_wstring(i % 5));
            person->AddEvent(EVENT_TYPE_MARRIAGE, year, L"Kirchdorf", OBJECT_RELATIONSHIP, couple->m_nID);
            family.UpdateLinkedObjectsForPerson(person);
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
    ASSERT_EQ(family->Save(nullptr), 1);
    ASSERT_EQ(Open(), 1);
    const auto original = Describe();
    Export(folder.Path() / "a" / "round.ged");
    ASSERT_TRUE(Import(folder.Path() / "a" / "round.ged"));
    const auto imported = Describe();
    EXPECT_EQ(Difference(original, imported), "");
    const std::string fileB = Export(folder.Path() / "b" / "round.ged");
    ASSERT_TRUE(Import(folder.Path() / "b" / "round.ged"));
    EXPECT_EQ(Difference(imported, Describe()), "");
    EXPECT_EQ(FileDifference(fileB, Export(folder.Path() / "c" / "round.ged")), "");
}

} // namespace
