/*
 * Checks what a run context holds at its start, what a reset puts back and how progress steps
 * reach the wait window. ExpectFreshRun lists the starting values, and the tests call it after
 * construction and again after ResetRun, so both ways into a run are held to one list. The
 * progress test needs its recording user interface in place before ShowWaitDialog is called, as
 * the window's positions and detail lines are read from that recorder.
 */
#include "gedcom/engine/GedcomRunContext.h"

#include "gedcom/model/LineageLinkageGedcom.h"
#include "tests/support/RecordingUserInterface.h"

#include <gtest/gtest.h>

using namespace GEDCOMParser;

namespace {

// The family is left out here, because one test runs without one and another passes one in. A new
// counter or option of a run belongs in this list, or a reset that forgets it goes unnoticed.
void ExpectFreshRun(const GedcomRunContext& context) {
    const GedcomRunContext::Counters& counters = context.GetCounters();
    EXPECT_EQ(counters.recordNumber, 999);
    EXPECT_EQ(counters.witness, 1000);
    EXPECT_EQ(counters.multimedia, 1000);
    EXPECT_EQ(counters.noteRecord, 1000);
    EXPECT_EQ(counters.source, 1000);
    EXPECT_EQ(counters.note, 1000);
    EXPECT_EQ(context.GetPlaceForm(), L"");
    EXPECT_EQ(context.GetLineCount(), 0);
    EXPECT_EQ(context.GetProgressWindow(), nullptr);
    EXPECT_EQ(context.GetImportOptions(), GedcomImportOptions());
    EXPECT_EQ(context.GetExportOptions(), GedcomExportOptions());
    // A null document ends this helper before the next line reads through it. The ASSERT returns
    // from the helper alone; the calling test goes on.
    ASSERT_NE(context.GetDocument(), nullptr);
    EXPECT_TRUE(context.GetDocument()->GetIndividualRecords()->empty());
    EXPECT_NE(context.GetFactory(), nullptr);
}

} // namespace

TEST(GedcomRunContextTest, EveryRunStartsFromTheSameState) {
    GedcomRunContext context;
    ExpectFreshRun(context);
    EXPECT_EQ(context.GetFamily(), nullptr);

    // Each value set from here on differs from its starting value, so a reset that skips one of
    // them fails the second ExpectFreshRun.
    context.GetCounters().recordNumber = 5000;
    context.GetCounters().witness = 7;
    context.GetCounters().note = 1200;
    context.SetPlaceForm(L"Ort, Kreis");
    context.SetLineCount(12);
    GedcomImportOptions import;
    import.codePage = CP_UTF8;
    import.currentFamily = 1;
    context.SetImportOptions(import);
    EXPECT_EQ(context.GetImportPathParts().currentFamily, 1);
    context.GetDocument()->AddIndividualRecord();
    const auto before = context.GetDocument();

    context.ResetRun();
    ExpectFreshRun(context);
    EXPECT_NE(context.GetDocument(), before);
    // ExpectFreshRun compares with default options only; this line pins the default itself, which
    // replaces the UTF-8 set above.
    EXPECT_EQ(context.GetImportOptions().codePage, CP_WINDOWS_1252);
}

TEST(GedcomRunContextTest, KeepsTheFamilyItIsGiven) {
    std::wstring name = L"Family";
    auto* family = reinterpret_cast<CFamily*>(&name); // only kept, never used
    GedcomRunContext context(family);
    EXPECT_EQ(context.GetFamily(), family);
    ExpectFreshRun(context);
    EXPECT_EQ(context.GetExportOptions().codePage, CP_ANSEL);
}

TEST(GedcomRunContextTest, HeaderConstantsAndCrossReferences) {
    GedcomRunContext context;
    const auto& header = context.GetHeaderConstants();
    EXPECT_EQ(header.sourceSystem, L"Velmora 8");
    EXPECT_EQ(header.productName, L"Velmora");
    EXPECT_EQ(header.receivingSystem, L"ANSTFILE");
    // Checked only for being filled, so that a new version number does not fail the test.
    EXPECT_FALSE(header.version.empty());
    EXPECT_EQ(header.gedcomVersion, L"5.5.1");
    EXPECT_EQ(header.gedcomForm, L"LINEAGE-LINKED");
    EXPECT_EQ(header.corporation, L"Corvantis");
    EXPECT_EQ(header.language, L"German");

    const auto& words = context.GetXRefPrefixes();
    EXPECT_EQ(words.individual, L"INDIVIDUAL");
    EXPECT_EQ(words.attribute, L"ATTRIBUTE");
    EXPECT_EQ(GedcomRunContext::MakeXRef(words.note, 1003), L"@NOTE1003@");
    EXPECT_EQ(GedcomRunContext::MakeXRef(words.individual, 1000), L"@INDIVIDUAL1000@");
}

TEST(GedcomRunContextTest, StepProgressMovesTheBarAndWritesTheDetailLine) {
    GedcomRunContext context;
    int counter = 0;
    // Without a window the step still counts: the caller's variable is raised by reference.
    EXPECT_EQ(context.StepProgress(counter, 10), 1);
    EXPECT_EQ(counter, 1);

    RecordingUserInterface ui;
    IWaitWindow* window = ShowWaitDialog();
    window->SetRange(0, 10);
    context.SetProgressWindow(window);
    context.SetProgressTexts(L"Lines Nr.:", L"%8i from %i");
    context.StepProgress(counter, 10);
    context.StepProgress(counter, 0);
    ASSERT_EQ(ui.waits.size(), 1u);
    // The counter stood at 1 from the step without a window, so the two steps set the bar to 2 and
    // 3. The step with a total of 0 moves the bar too.
    EXPECT_EQ(ui.waits[0].positions, (std::vector<int>{2, 3}));
    // Only a step with a total writes the detail line.
    EXPECT_EQ(ui.waits[0].details, (std::vector<std::wstring>{L"Lines Nr.:        2 from 10"}));
    EXPECT_EQ(ui.pumps, 2);
    // A format with other conversions cannot read what is not there.
    context.SetProgressTexts(L"N", L"%s %i/%i %i");
    context.StepProgress(counter, 10);
    // The counter goes from 3 to 4. The first two %i take 4 and 10; %s and the third %i stay as
    // text, since only two numbers are passed.
    EXPECT_EQ(ui.waits[0].details.back(), L"N %s 4/10 %i");
    // Steps far apart (the reader steps by line numbers) still write about 500 lines a pass, the
    // first and the last among them; a new pass starts again at its first step.
    ui.waits[0].details.clear();
    context.SetProgressTexts(L"Lines", L"%i of %i");
    int line = 0;
    while (line < 100000) {
        // StepProgress adds 1 more, so a round moves 23 lines: 4348 rounds end at 100004, past the
        // total, and that last step must still be written.
        line += 22;
        context.StepProgress(line, 100000);
    }
    const auto& details = ui.waits[0].details;
    EXPECT_GE(details.size(), 450u);
    EXPECT_LE(details.size(), 520u);
    EXPECT_EQ(details.front(), L"Lines 23 of 100000");
    EXPECT_EQ(details.back(), L"Lines " + std::to_wstring(line) + L" of 100000");
    int again = 0;
    context.StepProgress(again, 100000);
    EXPECT_EQ(details.back(), L"Lines 1 of 100000");
    // The context closes a window that is still open.
    {
        GedcomRunContext owner;
        owner.SetProgressWindow(window);
    }
    EXPECT_EQ(GetWaitDialog(), nullptr);
}
