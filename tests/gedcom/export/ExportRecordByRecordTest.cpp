// The export that writes each record as it makes it: its files are the golden ones for a family
// with every kind of record, for an empty family, without a family and for the families
// imported from the corpus, in both modes, every character set and with and without media
// copies; a write that fails leaves the old file.

#include "model/attributes/CAttributes.h"
#include "platform/core/Utf8.h"
#include "tests/gedcom/export/ExportFixture.h"
#include "tests/gedcom/export/ExportGolden.h"
#include "tests/gedcom/roundtrip/RoundTripFixture.h"
#include "tests/support/TestData.h"

#include <csignal>
#include <iterator>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using exportgolden::ReadBytes;

// The family of BuildFamily with attributes of events and persons, events of a child link and
// of the partnership, a second partnership numbered against the text order of the xrefs,
// persons without birth, a deleted person, notes of both kinds and a second medium.
class RichExportTest : public ExportTest {
protected:
    void BuildRichFamily() {
        BuildFamily();

        CAttributes& attributes = family->m_Attributes;
        CAttributes::AddAttribute(&attributes, 18, L"At home\nat night", OBJECT_EVENT, birth, 0);
        CAttributes::AddAttributeWithValue(&attributes, 23, 2, OBJECT_EVENT, birth, 0);
        CAttributes::AddAttributeWithValue(&attributes, 1, 3, OBJECT_PERSON, adam, 0);
        const int death = AddOwnedEvent(*family, EVENT_TYPE_DEATH, OBJECT_PERSON, carl);
        CAttributes::AddAttribute(&attributes, 29, L"Fever\nweak heart", OBJECT_EVENT, death, 0);
        CAttributes::AddAttributeWithValue(&attributes, 23, 2, OBJECT_EVENT, death, 0);
        const int job = AddOwnedEvent(*family, 52, OBJECT_PERSON, carl);
        CAttributes::AddAttribute(&attributes, 18, L"Baker", OBJECT_EVENT, job, 0);
        int carlsLink = 0;
        for (int i = 0; i < family->m_Relationships.GetCount(); ++i)
            if (const CRelationship* link = family->m_Relationships.Item(static_cast<std::size_t>(i));
                link->IsChildLink() && link->m_nIndividualFrom == carl)
                carlsLink = link->m_nID;
        AddOwnedEvent(*family, 1, OBJECT_RELATIONSHIP, carlsLink);
        AddOwnedEvent(*family, 36, OBJECT_RELATIONSHIP, partnership);
        // A second partnership of Adam with a child, numbered so that the text order of the xrefs
        // differs from the order of the numbers.
        CPerson* frida = family->CreatePerson(L"Frida", L"Moor", GENDER_FEMALE);
        CPerson* gert = family->CreatePerson(L"Gert", L"Berg", GENDER_MALE);
        CRelationship* second = family->AddPartnerToPerson(P(adam), frida, 0);
        EXPECT_NE(second, nullptr);
        EXPECT_NE(family->AddChildToPartnership(second, gert, 0), nullptr);
        // Persons without birth, a deleted person, notes of both kinds, a second medium.
        P(dora)->SetState(STATE_DELETED);
        auto* note = new CNote(1);
        note->SetObject(OBJECT_EVENT, death);
        note->SetText(L"Second note @ home\n\nwith an empty line");
        note->SetState(STATE_NEW);
        family->m_Notes.Add(note);
        auto* media = new CMedia(1);
        media->SetObject(OBJECT_EVENT, birth);
        media->SetLink(L"https://example.org/birth.png");
        media->SetState(STATE_NEW);
        family->m_Multimedia.Add(media);
    }
};

TEST_F(RichExportTest, TheFileIsTheGoldenOne) {
    BuildRichFamily();
    exportgolden::ExpectGoldenExports(family.get(), folder.Path(), "rich-family", true);
}

TEST_F(ExportTest, AnEmptyFamilyGivesTheGoldenFile) {
    ASSERT_EQ(Open(), 1);
    exportgolden::ExpectGoldenExports(family.get(), folder.Path(), "empty-family", true);
    exportgolden::ExpectGoldenExports(nullptr, folder.Path(), "no-family", true);
}

TEST_F(ExportTest, AFailedWriteLeavesTheOldFileAndNoOtherFile) {
    BuildFamily();
    // A note far longer than the file buffer, so that the write fails in the middle of the file.
    auto* note = new CNote(1);
    note->SetObject(OBJECT_PERSON, eva);
    const std::wstring longText(400000, L'x');
    note->SetText(longText.c_str());
    note->SetState(STATE_NEW);
    family->m_Notes.Add(note);
    std::filesystem::create_directories(exportFolder);
    const std::filesystem::path path = exportFolder / "family.ged";
    std::ofstream(path) << "old contents";
    GEDCOMParser::GedcomExportOptions options = exportgolden::EveryChoice(false).front();
    options.pathParts = GEDCOMParser::SplitFilePath(path.wstring());

    // The file size limit applies to the child alone; the ignored signal turns it into a failed write.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{65536, 65536};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        GEDCOMParser::GedcomRunContext context(family.get());
        GEDCOMParser::GedcomExporter exporter(context, &familyName);
        context.SetExportOptions(options);
        context.CreateLog(0);
        _exit(exporter.ExportFamilyFile(nullptr, 0) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(ReadBytes(path), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(exportFolder), {}), 1);

    // Without the limit the same export replaces the old file.
    GEDCOMParser::GedcomRunContext context(family.get());
    GEDCOMParser::GedcomExporter exporter(context, &familyName);
    context.SetExportOptions(options);
    context.CreateLog(0);
    ASSERT_TRUE(exporter.ExportFamilyFile(nullptr, 0));
    EXPECT_GT(ReadBytes(path).size(), 400000u);
}

class CorpusRecordByRecordTest : public RoundTripTest, public ::testing::WithParamInterface<const char*> {};

// The file is imported from a copy beside the exports: a medium's relative FILE is written as the
// way from the export's folder to the imported file's folder, which must not depend on where the
// checkout lies.
TEST_P(CorpusRecordByRecordTest, GivesTheGoldenFile) {
    const std::filesystem::path source = GedcomTestFile(GetParam());
    const std::filesystem::path path = folder.Path() / "imported" / GetParam();
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(std::filesystem::copy_file(source, path)) << source;
    ASSERT_TRUE(Import(path));
    const bool large = std::filesystem::file_size(path) > 100000;
    exportgolden::ExpectGoldenExports(family.get(), folder.Path(), "corpus-" + std::string(GetParam()),
                                      !large);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusRecordByRecordTest,
                         ::testing::Values("royal92.ged", "TGC551.ged", "TGC55C.ged", "ansel-lf.ged",
                                           "ansi-cp1252-ftm17.ged", "calendar-dates.ged", "cont-conc.ged",
                                           "utf8-unicode.ged", "vendor-gramps.ged", "atsign-55.ged",
                                           "555SAMPLE.GED", "date-dual-years.ged", "duplicate-xref.ged"));

} // namespace
