// The import run: the command with its dialog, the worker into a new or the open family, the
// import of a given file, and what a failed run leaves behind.

#include "tests/gedcom/run/ImportRunTestHost.h"

#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/run/ImportRunSnapshot.h"
#include "platform/core/Utf8.h"

#include <stdexcept>

namespace {

// Runs small GEDCOM texts through real import runs and checks the family, the counters and the
// shown texts that the fixture captured. ImportText writes the text as import.ged and passes it to
// ImportPath, which fills the scripted options, gives up the open family unless the import goes
// into it, and starts a fresh run. Failures come from a missing file, from switches in the
// session, or from a user interface that throws at a chosen pump. Counts after SaveAndReopen are
// read from disk, and that call replaces the family, so earlier pointers to it no longer hold.
const char* const kFile = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Smith/\n1 BIRT\n2 DATE 1900\n"
                          "0 @I2@ INDI\n1 NAME Bob /Smith/\n0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n0 TRLR\n";

TEST_F(ImportRunTest, ACancelledDialogMakesNoFamily) {
    acceptDialog = false;
    EXPECT_EQ(ImportText(kFile), nullptr);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(logsShown, 0);
    // The counter goes up at each begin and down at each end, so 0 means balanced calls, not that
    // no wait cursor was shown.
    EXPECT_EQ(waitCursor, 0);
}

TEST_F(ImportRunTest, AnImportIntoANewFamilyEndsWithTheLog) {
    CFamily* imported = ImportText(kFile);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported, family.get());
    // The new family takes the name of the file without its extension: import.ged gives "import".
    EXPECT_EQ(familyName_, L"import");
    // The two INDI records make the two persons, and the one FAM with both HUSB and WIFE makes the
    // single partnership.
    EXPECT_EQ(Persons(), 2);
    EXPECT_EQ(Relationships(RELATIONSHIP_PARTNERSHIP), 1);
    EXPECT_EQ(logsShown, 1);
    // Mode 1 is the statisticsMode that ImportText passes by default.
    EXPECT_EQ(shownMode, 1);
    EXPECT_EQ(shownEndMessages, 1u);
    EXPECT_EQ(waitCursor, 0);
    EXPECT_EQ(GetWaitDialog(), nullptr) << "the wait window is closed before the log";
    InitializeImported();
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Persons(), 2);
}

TEST_F(ImportRunTest, AFileThatCannotBeReadIsReportedAndLeavesNoFamily) {
    // Told before anything is made or given up.
    EXPECT_EQ(ImportPath(folder / "missing.ged"), nullptr);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(discards, 0);
    EXPECT_EQ(family, nullptr);
    EXPECT_EQ(logsShown, 0) << "never reported as completed";
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, L"File " + (folder / "missing.ged").wstring() + L" is not found");
    EXPECT_EQ(waitCursor, 0);

    // The switch stays on for the rest of the test: the file is readable now, but the session
    // returns null instead of a new family.
    failNewFamily = true;
    EXPECT_EQ(ImportText(kFile), nullptr);
    EXPECT_EQ(logsShown, 0);
}

TEST_F(ImportRunTest, AnImportIntoTheOpenFamilyAddsToItAndAFailedOneChangesNothing) {
    // With current set to 1 ImportPath gives up nothing, and the run must not fall back to making
    // a new family.
    EXPECT_EQ(ImportText(kFile, 1), nullptr) << "no family is open";
    EXPECT_EQ(created, 0);

    ASSERT_NE(ImportText(kFile), nullptr);
    CFamily* open = family.get();
    EXPECT_EQ(ImportText(kFile, 1), open);
    // Still the one family of the first import: the second run did not ask the session for
    // another.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Persons(), 4) << "a second import adds a second set";

    EXPECT_EQ(ImportPath(folder / "missing.ged", 1), nullptr);
    EXPECT_EQ(family.get(), open) << "the open family stays the document's";
    EXPECT_EQ(discards, 0);
    EXPECT_EQ(Persons(), 4);
}

// A user interface whose message pump fails at a given pump, as anything inside a run may.
class FailingPump : public RecordingUserInterface {
public:
    // The count is raised before it is compared, so failAt is the number of the failing pump
    // counted from 1.
    int PumpWaitMessages() override {
        if (++pumps == failAt)
            throw std::runtime_error("failure inside the run");
        return 0;
    }
    // The rising count never meets -1, so by default the pump only counts and never throws.
    int failAt = -1;
};

TEST_F(ImportRunTest, AnImportThatFailsMidwayLeavesTheOpenFamilyAsItWas) {
    ASSERT_NE(ImportText(kFile), nullptr);
    InitializeImported();
    ASSERT_TRUE(SaveAndReopen());
    const int persons = Persons(), events = Live(family->m_Events), names = Live(family->m_Names);
    CFamily* open = family.get();
    int pumpsOfARun = 0;
    {
        // A dry run that measures how many pumps an import of this file takes, so that the next
        // run can be made to fail at its last one.
        FailingPump counting;
        ASSERT_EQ(ImportText(kFile, 1), open);
        pumpsOfARun = counting.pumps;
        ASSERT_EQ(Persons(), 2 * persons);
    }
    // The doubled family is saved first, so the failing run starts from a clean state; reopening
    // makes a new family object, hence the pointer is fetched again.
    ASSERT_TRUE(SaveAndReopen());
    open = family.get();
    const int logs = logsShown;
    {
        // The last pump of the run falls in its link pass, after every record was made.
        FailingPump failing;
        failing.failAt = pumpsOfARun;
        EXPECT_EQ(ImportText(kFile, 1), nullptr);
        // Equal counts show that the run did reach the chosen pump and pumped no more after the
        // failure.
        EXPECT_EQ(failing.pumps, pumpsOfARun);
        // Never taken for a cancel: the user is told, then shown what was read.
        ASSERT_EQ(failing.messages.size(), 1u);
        EXPECT_EQ(
            failing.messages[0].text,
            L"The import failed: failure inside the run\nNothing was imported; the log shows what was read.");
    }
    EXPECT_EQ(family.get(), open);
    EXPECT_EQ(discards, 0);
    EXPECT_EQ(logsShown, logs + 1);
    EXPECT_EQ(shownEnd,
              std::vector<std::wstring>{L"Import failed (failure inside the run): nothing was imported."});
    EXPECT_EQ(waitCursor, 0);
    EXPECT_EQ(GetWaitDialog(), nullptr);
    // The failing run began with the doubled family: 2 persons became 4 in the counting run, and a
    // leftover of the failed one would make it 6.
    EXPECT_EQ(Persons(), 2 * persons);
    EXPECT_EQ(Live(family->m_Events), 2 * events);
    EXPECT_EQ(Live(family->m_Names), 2 * names);
    // Saving once more shows that the records taken back do not return from disk either.
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Persons(), 2 * persons);
}

TEST_F(ImportRunTest, AnImportIntoANewFamilyThatFailsLeavesNoFamilyAndSaysSo) {
    // The failure is raised in SetAlbumFolder, which the run calls only when media are kept in the
    // album; without this option failInRun would have no effect.
    session.ChangeOptions([&](CTriboraOptions& options) { options.m_bSaveInAlbum = 1; });
    session.failInRun = true;
    EXPECT_EQ(ImportText(kFile), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(
        ui.messages[0].text,
        L"The import failed: failure inside the run\nNothing was imported; the log shows what was read.");
    EXPECT_EQ(created, 1);
    EXPECT_EQ(discards, 1) << "the half-made family is given back";
    EXPECT_EQ(family.get(), nullptr);
    EXPECT_EQ(logsShown, 1);
    EXPECT_EQ(shownEnd,
              std::vector<std::wstring>{L"Import failed (failure inside the run): nothing was imported."});
    EXPECT_EQ(waitCursor, 0);
    EXPECT_EQ(GetWaitDialog(), nullptr);
}

TEST_F(ImportRunTest, ASnapshotTakesBackWhatARunAdded) {
    ASSERT_NE(ImportText(kFile), nullptr);
    InitializeImported();
    ASSERT_TRUE(SaveAndReopen());
    const int persons = Persons(), events = Live(family->m_Events), names = Live(family->m_Names);

    // The snapshot must be taken before the additions, since Restore goes back to the state it saw
    // when it was made.
    GEDCOMParser::ImportRunSnapshot snapshot(*family);
    family->CreatePerson(L"Cal", L"Smith", GENDER_MALE);
    family->m_Addresses.FindOrAddAddress(L"Nowhere, Elsewhere", -1, 1);
    EXPECT_EQ(Persons(), persons + 1);
    snapshot.Restore();
    EXPECT_EQ(Persons(), persons);
    EXPECT_EQ(Live(family->m_Events), events);
    EXPECT_EQ(Live(family->m_Names), names);
    // The file has no address, so the collection was empty at the snapshot and must be empty
    // again.
    EXPECT_EQ(Live(family->m_Addresses), 0);
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Persons(), persons);
    EXPECT_EQ(Live(family->m_Names), names);
    EXPECT_EQ(Live(family->m_Addresses), 0);
}

TEST_F(ImportRunTest, AGivenFileGoesIntoANewFamilyWithTheShortStatistics) {
    const auto path = folder.WriteFile("given/Royal Line.ged", kFile);
    // This entry takes its path directly and asks no dialog, so the options checked below were set
    // by the run itself, not by the fixture's importOptions.
    GEDCOMParser::GedcomImportRun given;
    CFamily* imported = given.ImportGEDCOMFromFile((folder / "given").wstring(), path.wstring());
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(familyName_, L"Royal Line");
    EXPECT_EQ(lastGedcomFolder, (folder / "given").wstring());
    EXPECT_EQ(shownMode, 0);
    EXPECT_EQ(given.GetContext().GetImportPathParts().currentFamily, 0);
    EXPECT_EQ(given.GetContext().GetImportPathParts().pathParts.fullPath, path.wstring());
    EXPECT_EQ(Persons(), 2);

    // Character sets: the header's, with the names that stand for Windows-1252.
    struct Case {
        const char* charSet;
        int codePage;
    };
    for (const Case c :
         {Case{"ANSI", GEDCOMParser::CP_WINDOWS_1252}, Case{"windows", GEDCOMParser::CP_WINDOWS_1252},
          Case{"ASCII", GEDCOMParser::CP_US_ASCII}, Case{"UTF-8", GEDCOMParser::CP_UTF8}}) {
        const auto file = folder.WriteFile("given/cs.ged", std::string("0 HEAD\n1 CHAR ") + c.charSet +
                                                               "\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n");
        GEDCOMParser::GedcomImportRun run;
        // ImportPath is bypassed here, so the No for the unsaved family of the previous pass has
        // to be queued by hand before each run.
        GiveUpOpenFamily();
        ASSERT_NE(run.ImportGEDCOMFromFile((folder / "given").wstring(), file.wstring()), nullptr)
            << c.charSet;
        EXPECT_EQ(run.GetContext().GetImportPathParts().codePage, c.codePage) << c.charSet;
    }
}

// M1, M3 and M4 are sorted by the ending of their file, while "clip" has none and counts as a
// video through its FORM AVI. M5 has no file and is counted under no kind, so five records give
// four media.
TEST_F(ImportRunTest, TheStatisticsCountTheKindsOfMediaWhoseRecordsTheRunFreed) {
    // Two records go to owners and two to none; one of each kind, and one without a file.
    ASSERT_NE(ImportText("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Smith/\n1 OBJE @M1@\n"
                         "0 @F1@ FAM\n1 WIFE @I1@\n1 OBJE @M2@\n0 @M1@ OBJE\n1 FILE photo.jpg\n"
                         "0 @M2@ OBJE\n1 FILE clip\n2 FORM AVI\n0 @M3@ OBJE\n1 FILE song.mp3\n"
                         "0 @M4@ OBJE\n1 FILE x.abc\n0 @M5@ OBJE\n0 @N1@ NOTE Shared\n0 TRLR\n"),
              nullptr);
    // families, persons, pictures, audios, videos, documents, unknowns, notes, sources, submitters
    EXPECT_EQ(shownStatistics,
              (std::vector<std::wstring>{L"1", L"1", L"1", L"1", L"1", L"0", L"1", L"1", L"0", L"0"}));
    const auto media = importRun->GetContext().GetDocument()->GetMultimediaRecords();
    EXPECT_EQ(media->size(), 5u) << "the records keep their slots";
    for (const auto& [xref, record] : *media)
        EXPECT_EQ(record, nullptr) << "freed once linked: " << ToUtf8(xref.Get());
}

TEST_F(ImportRunTest, AContinuationCutAfterABlankKeepsTheBlank) {
    // "The quick brown " keeps its last blank because a CONC follows directly, and " over the "
    // keeps both of its own, but "lazy dog " loses its last one. After "Second " comes a SOUR
    // line, so its blank is already gone when the later CONC adds "note".
    ASSERT_NE(ImportText("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Smith/\n"
                         "1 NOTE The quick brown \n2 CONC fox jumps\n2 CONC  over the \n2 CONT lazy dog \n"
                         "1 BIRT\n2 PLAC Bonn \n1 NOTE Second \n2 SOUR @S1@ \n2 CONC note\n"
                         "0 @N1@ NOTE A shared \n1 CONC note\n0 TRLR\n"),
              nullptr);
    std::vector<std::wstring> texts;
    for (IFamilyObject* record : *family->m_Notes.GetArray())
        texts.push_back(static_cast<CNote*>(record)->GetText());
    // Sorting makes the checks independent of the order in which the notes were made; the first
    // letters A, S and T fix the places.
    std::sort(texts.begin(), texts.end());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], L"A shared note");
    EXPECT_EQ(texts[1], L"Secondnote")
        << "only the line a CONC continues, and a continuation, keeps its blanks";
    EXPECT_EQ(texts[2], L"The quick brown fox jumps over the \nlazy dog");
}

} // namespace
