// Telling a GEDCOM file from any other file before an import starts.

#include "gedcom/format/GedcomFileCheck.h"
#include "tests/gedcom/format/GedcomTestFiles.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using GEDCOMParser::LooksLikeGedcomFile;

// The table pins down the rule: after blank lines, the first line needs level 0, a blank and a
// further word. So "0\n" and "0815 is a number" fail, while a file that starts with "0 @I1@ INDI"
// passes without any HEAD.
TEST(GedcomFileCheck, TellsRecordFilesFromOtherFiles) {
    ScratchFolder folder;
    struct Case {
        const char* name;
        // The UTF-16 and PNG rows pass a length because a plain literal would end at its first NUL
        // byte; 2 mark bytes and 7 characters of 2 bytes make 16.
        std::string bytes;
        bool gedcom;
    } cases[] = {
        {"header.ged", "0 HEAD\n1 CHAR UTF-8\n0 TRLR\n", true},
        {"bom.ged",
         "\xEF\xBB\xBF"
         "0 HEAD\r\n0 TRLR\r\n",
         true},
        {"no-header.ged", "0 @I1@ INDI\n1 NAME John /Doe/\n0 TRLR\n", true},
        {"blank-lines.ged", "\n  \n\t0  HEAD\n", true},
        {"utf16.ged",
         std::string("\xFF\xFE"
                     "0\0 \0H\0E\0A\0D\0\n\0",
                     16),
         true},
        {"letter.txt", "Dear Anna,\nthe family met in 1900.\n", false},
        {"picture.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), false},
        {"level-one.ged", "1 NAME John\n", false},
        {"zero-only.ged", "0\n", false},
        {"number.txt", "0815 is a number\n", false},
        {"empty.ged", "", false},
    };
    for (const Case& c : cases) {
        const auto path = folder.WriteFile(c.name, c.bytes);
        EXPECT_EQ(LooksLikeGedcomFile(path.wstring()), c.gedcom) << c.name;
    }
    // A path that cannot be read as a file, missing or a folder, has to answer false.
    EXPECT_FALSE(LooksLikeGedcomFile((folder / "missing.ged").wstring()));
    EXPECT_FALSE(LooksLikeGedcomFile(folder.Path().wstring())) << "a folder";
}

TEST(GedcomFileCheck, EveryCorpusFileCounts) {
    for (const auto& path : GedcomCorpusFiles())
        EXPECT_TRUE(LooksLikeGedcomFile(path.wstring())) << path;
}

} // namespace
