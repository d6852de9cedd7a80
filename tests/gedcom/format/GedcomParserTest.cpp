/*
 * Checks the parser's state between runs, its header constants, its progress output and its file
 * reading. A subclass hands out the parser's counters by reference, so a test can spoil them and
 * see a reset restore them. One helper holds the expected start state and serves both ways of
 * constructing a parser as well as the reset. Progress is checked through a recording user
 * interface, reading through scratch files and a recording line log.
 */
#include "gedcom/engine/GedcomParser.h"

#include "gedcom/model/LineageLinkageGedcom.h"
#include "tests/gedcom/format/GedcomTestFiles.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace GEDCOMParser;

namespace {

// Shows the counters of a run.
class InspectedParser : public GedcomParser {
public:
    using GedcomParser::GedcomParser;
    // Returned by reference, as are the counters below, so that a test can overwrite the value and
    // not only read it.
    int& RecordNumberCounter() { return m_nRecordNumberCounter; }
    int& WitnessCounter() { return m_nWitnessCounter; }
    int& MultimediaCounter() { return m_nMultimediaCounter; }
    int& NoteRecordCounter() { return m_nNoteRecordCounter; }
    int& SourceCounter() { return m_nSourceCounter; }
    std::wstring& PlaceForm() { return m_strPlaceForm; }
    int& LineCount() { return m_nLineCount; }
};

// The family is left out of these checks because it depends on the constructor; the tests compare
// it themselves.
void ExpectFreshRun(InspectedParser& parser) {
    EXPECT_EQ(parser.RecordNumberCounter(), 999);
    EXPECT_EQ(parser.WitnessCounter(), 1000);
    EXPECT_EQ(parser.MultimediaCounter(), 1000);
    EXPECT_EQ(parser.NoteRecordCounter(), 1000);
    EXPECT_EQ(parser.SourceCounter(), 1000);
    EXPECT_EQ(parser.PlaceForm(), L"");
    EXPECT_EQ(parser.LineCount(), 0);
    EXPECT_EQ(parser.GetProgressWindow(), nullptr);
    EXPECT_EQ(parser.GetImportOptions(), GedcomImportOptions());
    EXPECT_EQ(parser.GetExportOptions(), GedcomExportOptions());
    // Fatal because the next line dereferences the document. It leaves only this helper; the
    // calling test goes on.
    ASSERT_NE(parser.GetDocument(), nullptr);
    EXPECT_TRUE(parser.GetDocument()->GetIndividualRecords()->empty());
    EXPECT_NE(parser.GetFactory(), nullptr);
}

} // namespace

TEST(GedcomParserTest, EveryRunStartsFromTheSameState) {
    InspectedParser parser;
    ExpectFreshRun(parser);
    EXPECT_EQ(parser.GetFamily(), nullptr);

    // Each value differs from its start value, so a reset that forgot one of them would show up in
    // ExpectFreshRun.
    parser.RecordNumberCounter() = 5000;
    parser.WitnessCounter() = 7;
    parser.PlaceForm() = L"Ort, Kreis";
    parser.LineCount() = 12;
    GedcomImportOptions import;
    import.codePage = CP_UTF8;
    import.currentFamily = 1;
    parser.SetImportOptions(import);
    // Setting the options must also reach the import path parts, which hold the family number
    // separately.
    EXPECT_EQ(parser.GetImportPathParts().currentFamily, 1);
    parser.GetDocument()->AddIndividualRecord();
    const auto before = parser.GetDocument();

    parser.ResetRun();
    ExpectFreshRun(parser);
    // The reset has to supply another document, not empty the old one.
    EXPECT_NE(parser.GetDocument(), before);
    // ExpectFreshRun compares with default options only; this names the default code page itself.
    EXPECT_EQ(parser.GetImportOptions().codePage, CP_WINDOWS_1252);
}

TEST(GedcomParserTest, ExportFormKeepsItsArguments) {
    std::wstring name = L"Family";
    std::wstring folder = L"/tmp";
    auto* family = reinterpret_cast<CFamily*>(&name); // only kept, never used
    InspectedParser parser(family, &name, &folder);
    EXPECT_EQ(parser.GetFamily(), family);
    ExpectFreshRun(parser);
    EXPECT_EQ(parser.GetExportOptions().codePage, CP_ANSEL);
}

TEST(GedcomParserTest, HeaderConstantsAndCrossReferences) {
    GedcomParser parser;
    const auto& header = parser.GetHeaderConstants();
    EXPECT_EQ(header.sourceSystem, L"Velmora 8");
    EXPECT_EQ(header.productName, L"Velmora");
    EXPECT_EQ(header.receivingSystem, L"ANSTFILE");
    EXPECT_FALSE(header.version.empty());
    EXPECT_EQ(header.gedcomVersion, L"5.5.1");
    EXPECT_EQ(header.gedcomForm, L"LINEAGE-LINKED");
    EXPECT_EQ(header.corporation, L"Corvantis");
    EXPECT_EQ(header.language, L"German");

    const auto& words = parser.GetXRefPrefixes();
    EXPECT_EQ(words.individual, L"INDIVIDUAL");
    EXPECT_EQ(words.attribute, L"ATTRIBUTE");
    EXPECT_EQ(GedcomParser::MakeXRef(words.note, 1003), L"@NOTE1003@");
    EXPECT_EQ(GedcomParser::MakeXRef(words.individual, 1000), L"@INDIVIDUAL1000@");
}

TEST(GedcomParserTest, StepProgressMovesTheBarAndWritesTheDetailLine) {
    GedcomParser parser;
    int counter = 0;
    // Without a progress window a step still raises the caller's counter and returns the new
    // value.
    EXPECT_EQ(parser.StepProgress(counter, 10), 1);
    EXPECT_EQ(counter, 1);

    RecordingUserInterface ui;
    IWaitWindow* window = ShowWaitDialog();
    window->SetRange(0, 10);
    parser.SetProgressWindow(window);
    // The width of 8 pads the 2 with seven blanks, and one more blank separates the text before
    // it.
    parser.SetProgressTexts(L"Lines Nr.:", L"%8i from %i");
    parser.StepProgress(counter, 10);
    // A total of 0 still moves the bar, from 2 to 3, and pumps messages, but writes no detail
    // line.
    parser.StepProgress(counter, 0);
    ASSERT_EQ(ui.waits.size(), 1u);
    EXPECT_EQ(ui.waits[0].positions, (std::vector<int>{2, 3}));
    // Only a step with a total writes the detail line.
    EXPECT_EQ(ui.waits[0].details, (std::vector<std::wstring>{L"Lines Nr.:        2 from 10"}));
    EXPECT_EQ(ui.pumps, 2);
    // A format with other conversions cannot read what is not there.
    parser.SetProgressTexts(L"N", L"%s %i/%i %i");
    // The counter goes from 3 to 4. The first two %i take 4 and 10; %s and the third %i stay in
    // the text as they are.
    parser.StepProgress(counter, 10);
    EXPECT_EQ(ui.waits[0].details.back(), L"N %s 4/10 %i");
    // Steps far apart (the reader steps by line numbers) still write about 500 lines a pass, the
    // first and the last among them; a new pass starts again at its first step.
    ui.waits[0].details.clear();
    parser.SetProgressTexts(L"Lines", L"%i of %i");
    int line = 0;
    while (line < 100000) {
        // StepProgress adds 1 itself, so each round advances 23: the first line says 23 and the
        // last, after 4348 steps, 100004, which is past the total.
        line += 22;
        parser.StepProgress(line, 100000);
    }
    // A reference, so the check after the new pass below sees the line added by then.
    const auto& details = ui.waits[0].details;
    EXPECT_GE(details.size(), 450u);
    EXPECT_LE(details.size(), 520u);
    EXPECT_EQ(details.front(), L"Lines 23 of 100000");
    EXPECT_EQ(details.back(), L"Lines " + std::to_wstring(line) + L" of 100000");
    int again = 0;
    parser.StepProgress(again, 100000);
    EXPECT_EQ(details.back(), L"Lines 1 of 100000");
    // The parser closes a window that is still open.
    {
        GedcomParser owner;
        owner.SetProgressWindow(window);
    }
    EXPECT_EQ(GetWaitDialog(), nullptr);
}

TEST(GedcomParserTest, ReadsTheFileWithTheImportCodePage) {
    ScratchFolder folder;
    // In ANSEL the byte E8 is an umlaut that stands before its letter, so E8 and "o" have to come
    // out as the single character U+00F6.
    const auto path = folder.WriteFile("a.ged", "0 HEAD\n1 NOTE K\xE8onig\n0 TRLR\n");
    InspectedParser parser;
    GedcomImportOptions options;
    options.codePage = CP_ANSEL;
    parser.SetImportOptions(options);
    RecordingLineLog log;
    parser.SetLineLog(&log);
    GEDCOMRecordList records;
    parser.ReadGEDCOMFile(path.wstring(), records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->Children()[0]->Line().GetValue(), L"K\u00F6nig");
    // Three lines count as 5: the empty read after the last line end adds one, and the total is
    // one higher than the reads.
    EXPECT_EQ(parser.GetLineCount(), 5);

    GEDCOMRecordList none;
    parser.ReadGEDCOMFile((folder / "missing.ged").wstring(), none);
    EXPECT_TRUE(none.empty());
    // A missing file adds no records and leaves the count of the read before.
    EXPECT_EQ(parser.GetLineCount(), 5);
    EXPECT_TRUE(log.warnings.empty());
}
