// Every file of the GEDCOM corpus imported into a new family and saved: the counts of what
// the family holds afterwards, counted by reading each file.

#include "tests/gedcom/run/ImportRunTestHost.h"
#include "tests/support/TestData.h"

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

// What a file leaves in the family once imported, linked and saved, and again once the saved
// family is opened, counted by reading the file: persons (INDI records with anything in them,
// those without a name too; placeholders for missing partners apart; of records sharing an
// xref the last one), partnerships (FAM records with two partners, a child or a record of their
// own such as an event or note: the family keeps a placeholder partner only for those), child
// links (CHIL), events (the persons' events and attributes, the kept families' events; a line
// that says its event did not happen, "1 DIV N", makes none), notes (the family joins the notes
// of one owner into one; notes without owner count as one owner), sources and media (one for
// every owner that cites the record, copies keeping their own notes and media; an inline
// citation or link makes one; nothing below a pointer citation is kept).
struct Expected {
    const char* file;
    int persons;
    int partnerships;
    int childLinks;
    int events;
    int notes;
    int sources;
    int media;
};

std::ostream& operator<<(std::ostream& out, const Expected& expected) {
    return out << expected.file;
}

class ImportRunCorpusTest : public ImportRunTest, public ::testing::WithParamInterface<Expected> {
protected:
    void TestBody() override {}

    void ExpectCounts(const Expected& expected) {
        EXPECT_EQ(Persons(), expected.persons);
        EXPECT_EQ(Relationships(RELATIONSHIP_PARTNERSHIP), expected.partnerships);
        EXPECT_EQ(Relationships(RELATIONSHIP_CHILD), expected.childLinks);
        EXPECT_EQ(Live(family->m_Events), expected.events);
        EXPECT_EQ(Live(family->m_Sources), expected.sources);
        EXPECT_EQ(Live(family->m_Notes), expected.notes);
        EXPECT_EQ(Live(family->m_Multimedia), expected.media);
    }
};

TEST_P(ImportRunCorpusTest, ImportsAndSavesWithTheCountsOfTheFile) {
    const Expected& expected = GetParam();
    const std::filesystem::path path = GedcomTestFile(expected.file);
    ASSERT_NE(ImportPath(path, 0, 1), nullptr);
    InitializeImported();
    ASSERT_EQ(family->Save(nullptr), 1);
    ExpectCounts(expected);
    // The saved file gives the same family.
    ASSERT_TRUE(SaveAndReopen());
    SCOPED_TRACE("after reopening");
    ExpectCounts(expected);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, ImportRunCorpusTest,
    ::testing::Values(
        // file                       persons fams chil events notes sour media
        Expected{"555SAMPLE.GED", 3, 2, 2, 8, 0, 1, 0}, Expected{"TGC551.ged", 15, 7, 10, 71, 125, 52, 80},
        Expected{"TGC551LF.ged", 15, 7, 10, 71, 125, 52, 80},
        Expected{"TGC55C.ged", 15, 7, 10, 71, 127, 53, 81}, Expected{"ansel-lf.ged", 35, 1, 33, 66, 0, 0, 0},
        Expected{"ansi-cp1252-ftm17.ged", 178, 113, 153, 554, 382, 261, 0},
        Expected{"atsign-55.ged", 0, 0, 0, 0, 1, 0, 0}, Expected{"blank-lines.ged", 2, 0, 0, 0, 0, 0, 0},
        Expected{"calendar-dates.ged", 11, 0, 0, 54, 62, 0, 0},
        Expected{"circular-reference.ged", 3, 3, 3, 0, 0, 0, 0},
        Expected{"cont-conc.ged", 2, 0, 0, 0, 3, 0, 0},
        Expected{"date-dual-years.ged", 1, 0, 0, 11, 11, 0, 0},
        Expected{"duplicate-xref.ged", 1, 0, 0, 0, 0, 0, 0},
        Expected{"invalid-level.ged", 1, 0, 0, 0, 0, 0, 0},
        Expected{"level-jump-skip.ged", 1, 0, 0, 1, 0, 0, 0},
        Expected{"level-over-99.ged", 1, 0, 0, 0, 1, 0, 0},
        Expected{"missing-header.ged", 1, 0, 0, 0, 0, 0, 0},
        Expected{"royal92.ged", 3010, 1419, 2018, 5666, 0, 0, 0},
        Expected{"unterminated-xref.ged", 0, 0, 0, 0, 0, 0, 0}, Expected{"utf16be.ged", 3, 2, 2, 8, 0, 1, 0},
        Expected{"utf16le.ged", 3, 2, 2, 8, 0, 1, 0}, Expected{"utf8-nobom-lf.ged", 35, 1, 33, 70, 0, 0, 0},
        Expected{"utf8-unicode.ged", 10, 0, 0, 10, 11, 0, 0},
        Expected{"vendor-gramps.ged", 5, 2, 2, 15, 2, 1, 0}),
    [](const ::testing::TestParamInfo<Expected>& info) {
        std::string name;
        for (const char* c = info.param.file; *c && *c != '.'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

} // namespace
