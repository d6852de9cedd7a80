/*
 * Checks how CTriboraOptions loads the program's settings from an XML file in the user's folder
 * and saves them again, with the previous file kept as a backup. Load takes the folder and keeps
 * the parsed document; Save writes the option fields into that same document, so elements put
 * there by other parts of the program survive. Load must therefore come before GetSettingsDocument
 * is used. The tests set fields or write a settings file by hand, then compare a second
 * CTriboraOptions, the saved XML or the bytes on disk.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "session/settings/CTriboraOptions.h"
#include "platform/xml/XMLNode.h"
#include "tests/session/settings/SettingsTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Collects the indices in ascending order, so a comparison shows which columns are visible and
// says nothing about the order in which the file named them.
std::vector<int> VisibleColumns(const CTriboraOptions& options) {
    std::vector<int> visible;
    for (int i = 0; i < options.GetColumnCount(); ++i)
        if (options.m_arrColumns[i].m_bVisible)
            visible.push_back(i);
    return visible;
}

} // namespace

using TriboraOptions = SettingsTest;

TEST_F(TriboraOptions, FirstStartCreatesTheFolderAndWritesDefaultsAtSave) {
    ASSERT_FALSE(fs::exists(user));
    CTriboraOptions options;
    // A missing file counts as success, unlike a file that exists but cannot be used, for which
    // Load returns false.
    EXPECT_TRUE(options.Load(W(user)));
    EXPECT_TRUE(fs::is_directory(user));
    EXPECT_FALSE(fs::exists(SettingsFile())); // written only by the next save
    EXPECT_EQ(options.GetSettingsFilePath(), W(SettingsFile()));

    EXPECT_EQ(VisibleColumns(options), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(options.m_arrColumns[0].m_strCaption, L"ID (Person number)");
    EXPECT_EQ(options.m_arrColumns[0].m_nKind, 6);
    EXPECT_EQ(options.m_arrColumns[6].m_nKind, 5);
    EXPECT_EQ(options.m_strPdfTitle, L"Tribora");
    EXPECT_EQ(options.m_strPdfSubject, L"Family");
    // The author's default is not fixed by the test, so only its greatest length of 255 characters
    // is checked.
    EXPECT_LE(options.m_strPdfAuthor.size(), 255u);

    ASSERT_TRUE(options.Save());
    // The document is held in a local for as long as root and settings are used, since these nodes
    // belong to it.
    auto saved = ReadSaved();
    XMLNode* root = saved->GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), L"Document");
    EXPECT_EQ(saved->GetEncoding(), L"UTF-16");
    EXPECT_EQ(root->GetAttributeInt(L"Update", -1), 1);
    XMLNode* settings = root->FindChild(L"Settings");
    ASSERT_NE(settings, nullptr);
    // Every value is written, defaults included.
    EXPECT_EQ(settings->GetAttribute(L"Columns", L"?"), L"0#1#2#3#");
    EXPECT_EQ(settings->GetAttribute(L"LastFamily", L"?"), L"");
    EXPECT_EQ(settings->GetAttribute(L"Bgnd", L"?"), L"");
    EXPECT_EQ(settings->GetAttributeInt(L"TreeDirection", -1), 1);
    ASSERT_NE(settings->FindChild(L"InfoDlg"), nullptr);
    // A width of 0 stands for a dialog rectangle that was never set; loading turns it back into an
    // empty RECT.
    EXPECT_EQ(settings->FindChild(L"InfoDlg")->GetAttributeInt(L"Width", -1), 0);
    ASSERT_NE(settings->FindChild(L"Print"), nullptr);
    EXPECT_EQ(settings->FindChild(L"Print")->GetAttributeInt(L"Orient", -1), 1);
    for (const wchar_t* group : {L"DATE", L"REPORT", L"DIAGRAM", L"DiagramIllustr"})
        EXPECT_NE(root->FindChild(group), nullptr) << group;
    EXPECT_FALSE(fs::exists(BackupFile())); // there was no file to back up
}

TEST_F(TriboraOptions, GeneralOptionsSurviveARestart) {
    // The background picture is placed below the program folder, which is what makes its path
    // relative in the file.
    fs::create_directories(program / "pictures");
    {
        // The block ends the life of this object before the second one loads, so nothing but the
        // file can carry the values across, as after a restart.
        CTriboraOptions options;
        options.Load(W(user));
        options.m_bOptionShowStartAssistent = 0;
        options.m_bBirthdayPersons = 0;
        options.m_bBirthdayPersonsAlways = 0;
        options.m_nBirthdayWidth = 640;
        options.m_nBirthdayHeight = 480;
        options.m_bSaveFamilyState = 0;
        options.m_bLoadLastFamily = 0;
        options.m_strLastFamily = L"/data/families/Müller";
        options.m_nInfo = 1;
        options.m_bVerifyDates = 0;
        options.m_strBgnd = W(program / "pictures" / "bg.png");
        options.m_strEmail = L"a@b.example";
        options.m_nTreeDirection = 0;
        options.m_nTreeDensity = 1;
        // All columns are hidden first; otherwise the default ones, 0 to 3, would stay visible
        // next to 2 and 6.
        for (auto& column : options.m_arrColumns)
            column.m_bVisible = 0;
        options.m_arrColumns[2].m_bVisible = 1;
        options.m_arrColumns[6].m_bVisible = 1;
        options.m_bPdfShow = 0;
        options.m_nPdfPictureQuality = 2;
        options.m_nPdfJpegQuality = 75;
        options.m_nPdfPaperFormat = 3;
        options.m_strPdfTitle = L"T";
        options.m_strPdfAuthor = L"A";
        options.m_strPdfSubject = L"S";
        options.m_nPrintOrient = 2;
        // Stored as a corner with a size: the width is 310 - 10 = 300 and the height 220 - 20 =
        // 200. Loading adds them to the corner again.
        options.m_rcInfoDlg = RECT{10, 20, 310, 220};
        ASSERT_TRUE(options.Save());
    }
    auto saved = ReadSaved();
    XMLNode* settings = saved->GetRoot()->FindChild(L"Settings");
    // The background picture is kept relative to the program folder.
    EXPECT_EQ(settings->GetAttribute(L"Bgnd", L""), L"pictures/bg.png");
    EXPECT_EQ(settings->GetAttribute(L"Columns", L""), L"2#6#");
    EXPECT_EQ(settings->FindChild(L"InfoDlg")->GetAttributeInt(L"Width", 0), 300);

    CTriboraOptions options;
    ASSERT_TRUE(options.Load(W(user)));
    EXPECT_EQ(options.m_bOptionShowStartAssistent, 0);
    EXPECT_EQ(options.m_bBirthdayPersons, 0);
    EXPECT_EQ(options.m_bBirthdayPersonsAlways, 0);
    EXPECT_EQ(options.m_nBirthdayWidth, 640);
    EXPECT_EQ(options.m_nBirthdayHeight, 480);
    EXPECT_EQ(options.m_bSaveFamilyState, 0);
    EXPECT_EQ(options.m_bLoadLastFamily, 0);
    EXPECT_EQ(options.m_strLastFamily, L"/data/families/Müller");
    EXPECT_EQ(options.m_nInfo, 1);
    EXPECT_EQ(options.m_bVerifyDates, 0);
    EXPECT_EQ(options.m_strBgnd, W(program / "pictures" / "bg.png"));
    EXPECT_EQ(options.m_strEmail, L"a@b.example");
    EXPECT_EQ(options.m_nTreeDirection, 0);
    EXPECT_EQ(options.m_nTreeDensity, 1);
    EXPECT_EQ(VisibleColumns(options), (std::vector<int>{2, 6}));
    EXPECT_EQ(options.m_bPdfShow, 0);
    EXPECT_EQ(options.m_nPdfPictureQuality, 2);
    EXPECT_EQ(options.m_nPdfJpegQuality, 75);
    EXPECT_EQ(options.m_nPdfPaperFormat, 3);
    EXPECT_EQ(options.m_strPdfTitle, L"T");
    EXPECT_EQ(options.m_strPdfAuthor, L"A");
    EXPECT_EQ(options.m_strPdfSubject, L"S");
    EXPECT_EQ(options.m_nPrintOrient, 2);
    EXPECT_EQ(options.m_rcInfoDlg, (RECT{10, 20, 310, 220}));
}

TEST_F(TriboraOptions, BackgroundOutsideTheProgramFolderComesBackUnchanged) {
    // This path does not lie below the program folder, so it must be stored as it is; the second
    // load proves that saving did not change it.
    WriteSettings(R"(<Document><Settings Bgnd="/elsewhere/bg.png"/></Document>)");
    CTriboraOptions options;
    ASSERT_TRUE(options.Load(W(user)));
    EXPECT_EQ(options.m_strBgnd, L"/elsewhere/bg.png");
    ASSERT_TRUE(options.Save());
    CTriboraOptions reloaded;
    ASSERT_TRUE(reloaded.Load(W(user)));
    EXPECT_EQ(reloaded.m_strBgnd, L"/elsewhere/bg.png");
}

TEST_F(TriboraOptions, ColumnsText) {
    // One text for the Columns attribute with the indices that must be visible after loading it.
    struct Case {
        const char* columns;
        std::vector<int> visible;
    };
    const Case cases[] = {
        {"5#0#", {0, 5}},
        {"9#x#", {0}},      // 9 is out of range, a piece without digits counts as 0
        {"", {0, 1, 2, 3}}, // empty: the default columns
        {"3", {3}},         // the last piece needs no "#"
        {"##1##", {1}},
        {" 2#+4#", {2, 4}},
        {"-1#", {0, 1, 2, 3}}, // no column at all would leave the person list without one
        {"7#99999999999#", {0, 1, 2, 3}},
    };
    // In "##1##" the empty pieces are skipped, while a piece such as "x" counts as column 0. A
    // leading blank or plus sign is accepted, so " 2#+4#" gives 2 and 4. In the last case 7 lies
    // just beyond the last index, 6, and the long number is out of range too, so no column is left
    // and the defaults come back.
    for (const Case& c : cases) {
        WriteSettings(std::string("<Document><Settings Columns=\"") + c.columns + "\"/></Document>");
        CTriboraOptions options;
        ASSERT_TRUE(options.Load(W(user)));
        EXPECT_EQ(VisibleColumns(options), c.visible) << c.columns;
    }
    // A missing attribute must behave like an empty one and give the default columns.
    WriteSettings("<Document><Settings/></Document>");
    CTriboraOptions options;
    ASSERT_TRUE(options.Load(W(user)));
    EXPECT_EQ(VisibleColumns(options), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ColumnIndex, CountsOnlyVisibleColumns) {
    // The constructor alone provides the columns, so this test needs neither the fixture nor a
    // settings file.
    CTriboraOptions options;
    for (auto& column : options.m_arrColumns)
        column.m_bVisible = 0;
    // With every column hidden even position 0 has no column, and the answer is -1.
    EXPECT_EQ(options.GetColumnIndex(0), -1);
    options.m_arrColumns[0].m_bVisible = 1;
    options.m_arrColumns[2].m_bVisible = 1;
    options.m_arrColumns[5].m_bVisible = 1;
    // The argument is a position among the visible columns and the result an index into
    // m_arrColumns. With 0, 2 and 5 visible, position 1 gives 2 and position 2 gives 5; positions
    // below 0 or past the last visible column give -1.
    EXPECT_EQ(options.GetColumnIndex(0), 0);
    EXPECT_EQ(options.GetColumnIndex(1), 2);
    EXPECT_EQ(options.GetColumnIndex(2), 5);
    EXPECT_EQ(options.GetColumnIndex(3), -1);
    EXPECT_EQ(options.GetColumnIndex(-1), -1);
}

TEST_F(TriboraOptions, InfoDialogRectangleAndPdfValues) {
    struct Case {
        const char* infoDlg;
        RECT expected;
    };
    const Case cases[] = {
        {R"(Left="5" Top="6" Width="100" Height="50")", RECT{5, 6, 105, 56}},
        {R"(Left="5" Top="6" Width="0" Height="50")", RECT{}},
        {R"(Left="5" Top="6" Width="100")", RECT{}},
        {R"(Left="2000000000" Top="6" Width="2000000000" Height="5")", RECT{}}, // beyond the range
    };
    // Right and bottom are computed: 5 + 100 = 105 and 6 + 50 = 56. A width of 0 or a missing
    // height gives an empty rectangle. So does 2000000000 + 2000000000, as the sum exceeds the
    // largest 32-bit int, 2147483647.
    for (const Case& c : cases) {
        WriteSettings(std::string("<Document><Settings><InfoDlg ") + c.infoDlg + "/></Settings></Document>");
        CTriboraOptions options;
        ASSERT_TRUE(options.Load(W(user)));
        EXPECT_EQ(options.m_rcInfoDlg, c.expected) << c.infoDlg;
    }

    // Qualities from 0 to 3 are taken as they are; values outside, such as 7 and -1, become 3.
    const std::pair<const char*, int> qualities[] = {{"7", 3}, {"-1", 3}, {"0", 0}, {"2", 2}, {"3", 3}};
    for (const auto& [text, expected] : qualities) {
        WriteSettings(std::string("<Document><Settings><PDFProperties PictureQuality=\"") + text +
                      "\"/></Settings></Document>");
        CTriboraOptions options;
        ASSERT_TRUE(options.Load(W(user)));
        EXPECT_EQ(options.m_nPdfPictureQuality, expected) << text;
        EXPECT_EQ(options.m_nPdfJpegQuality, 0); // missing: 0, not the constructor's 100
        // A missing title falls back to the default text, whereas the missing JPEG quality above
        // becomes 0: the fallback for an absent attribute need not match the constructor's value.
        EXPECT_EQ(options.m_strPdfTitle, L"Tribora");
    }
}

TEST_F(TriboraOptions, FileWithoutSettingsKeepsEveryDefaultAndItsOtherElements) {
    WriteSettings(R"(<Document><State><RecentFileList><File Path="/x"/></RecentFileList></State>)"
                  R"(<DATE BirthDeath="0"><MAN Living="90"/></DATE><REPORT Fotos="0"/></Document>)");
    CTriboraOptions options;
    // The file is readable XML but lacks the Settings element, and that alone makes Load return
    // false.
    EXPECT_FALSE(options.Load(W(user)));
    // Not even the groups are read.
    EXPECT_EQ(options.m_DateControlOptions.BirthDeath, 1);
    EXPECT_EQ(options.m_DateControlOptions.Living[0], 120);
    EXPECT_EQ(options.m_ReportOptions.m_nFotos, 2);
    // The parsed document is kept although Load returned false. Saving builds on it, which is how
    // the State element below survives.
    ASSERT_NE(options.GetSettingsDocument(), nullptr);

    ASSERT_TRUE(options.Save());
    auto saved = ReadSaved();
    XMLNode* root = saved->GetRoot();
    ASSERT_NE(root->FindChild(L"Settings"), nullptr);
    ASSERT_NE(root->FindChild(L"State"), nullptr); // the other writers' elements stay
    EXPECT_NE(root->FindChild(L"State")->FindChild(L"RecentFileList"), nullptr);
    // The 0 in the old DATE element has been overwritten by the default held in the options, in
    // contrast to elements the options do not own.
    EXPECT_EQ(root->FindChild(L"DATE")->GetAttributeInt(L"BirthDeath", -1), 1);
}

TEST_F(TriboraOptions, OtherWritersElementsAreSavedWithTheOptions) {
    CTriboraOptions options;
    options.Load(W(user));
    // The node is added straight to the document held by the options. It exists after the first
    // Load even though no file was there.
    XMLNode* find = options.GetSettingsDocument()->GetRoot()->AddChild(L"Find", 1);
    ASSERT_NE(find, nullptr);
    find->SetAttributeText(L"FindWhat", L"Meier");
    ASSERT_TRUE(options.Save());

    CTriboraOptions reloaded;
    ASSERT_TRUE(reloaded.Load(W(user)));
    XMLNode* root = reloaded.GetSettingsDocument()->GetRoot();
    // Searched in lower case although it was added as "Find": element names are matched without
    // regard to case.
    ASSERT_NE(root->FindChild(L"find"), nullptr);
    EXPECT_EQ(root->FindChild(L"find")->GetAttribute(L"FindWhat", L""), L"Meier");
    // A second save rewrites the groups in place instead of adding them again.
    ASSERT_TRUE(reloaded.Save());
    // Counts the DATE elements in the file after two saves; each comparison adds 0 or 1. A second
    // element would mean that saving appends a group instead of reusing it.
    int dates = 0;
    for (int i = 0; i < ReadSaved()->GetRoot()->GetChildCount(); ++i)
        dates += ReadSaved()->GetRoot()->GetChild(i)->GetName() == L"DATE";
    EXPECT_EQ(dates, 1);
}

TEST_F(TriboraOptions, EachSaveKeepsThePreviousFileAsBackup) {
    CTriboraOptions options;
    options.Load(W(user));
    options.m_strEmail = L"first";
    ASSERT_TRUE(options.Save());
    // Taken between the two saves, because the second one moves exactly these bytes into the
    // backup file.
    const std::string first = ReadFileBytes(SettingsFile());
    options.m_strEmail = L"second";
    ASSERT_TRUE(options.Save());
    EXPECT_EQ(ReadFileBytes(BackupFile()), first);
    EXPECT_NE(ReadFileBytes(SettingsFile()), first);
}

TEST_F(TriboraOptions, BrokenFileLoadsDefaultsAndIsKeptAsBackup) {
    const std::string broken[] = {
        "not xml at all",
        // cut off in the middle: nothing of it may be taken
        XmlFile(
            R"(<Document><Settings StartAssist="0" TreeDirection="0"><BIRTHDAY Width="5"/></Settings><DATE Birth)"),
        // no declaration
        R"(<Document><Settings StartAssist="0"/></Document>)",
        "",
    };
    for (const std::string& bytes : broken) {
        // The bytes are written raw, since XmlFile would add the very declaration that one of the
        // cases must lack.
        scratch.WriteFile(SettingsFile().lexically_relative(scratch.Path()), bytes);
        // Removes the backup of the round before, which could otherwise be mistaken for this
        // round's. In the first round there is none, and fs::remove then simply returns false.
        fs::remove(BackupFile());
        CTriboraOptions options;
        EXPECT_FALSE(options.Load(W(user))) << bytes;
        // Two of the texts contain StartAssist="0", so a 1 here shows that nothing was taken from
        // a file that could not be read completely.
        EXPECT_EQ(options.m_bOptionShowStartAssistent, 1);
        EXPECT_EQ(options.m_nTreeDirection, 1);
        ASSERT_TRUE(options.Save());
        // The user's only copy of the old settings is the broken file, so the first save must keep
        // it byte for byte before replacing it.
        EXPECT_EQ(ReadFileBytes(BackupFile()), bytes);
        ASSERT_NE(ReadSaved()->GetRoot(), nullptr);
        // Later saves of the same run keep the broken file as the backup.
        options.m_strEmail = L"changed";
        ASSERT_TRUE(options.Save());
        // This differs from the ordinary case, where each save replaces the backup: doing so here
        // would overwrite the broken file with the output of the first save.
        EXPECT_EQ(ReadFileBytes(BackupFile()), bytes);
    }
}

TEST_F(TriboraOptions, ReadOnlyModeWritesNothing) {
    WriteSettings(R"(<Document><Settings Email="kept"/></Document>)");
    const std::string before = ReadFileBytes(SettingsFile());
    CTriboraOptions options;
    ASSERT_TRUE(options.Load(W(user)));
    options.m_bReadOnly = 1;
    options.m_strEmail = L"changed";
    // Changes the document as well as a field, so that neither kind of change may reach the disk.
    options.GetSettingsDocument()->GetRoot()->AddChild(L"State", 1);
    // Skipping the write in read-only mode counts as success, so a caller does not report an
    // error.
    EXPECT_TRUE(options.Save());
    EXPECT_EQ(ReadFileBytes(SettingsFile()), before);
    EXPECT_FALSE(fs::exists(BackupFile()));
}

TEST_F(TriboraOptions, FailedWriteKeepsTheOldFileAndIsReported) {
    WriteSettings(R"(<Document><Settings Email="old"/></Document>)");
    const std::string before = ReadFileBytes(SettingsFile());
    CTriboraOptions options;
    ASSERT_TRUE(options.Load(W(user)));
    options.m_strEmail = L"new";
    // The old file is small enough to be backed up; the new one, with every group, is not.
    const bool saved = WithFileSizeLimit(1024, [&] { return options.Save(); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFileBytes(SettingsFile()), before);
    // Lists everything in the folder to show that the failed save left no partly written file. The
    // backup is expected, as it is made before the new file is written. Directory order is
    // unspecified, hence the sort.
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(user))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"Velmora_Settings.bak", "Velmora_Settings.xml"}));

    // The limit is gone now. The same object still holds the unsaved value, so simply saving again
    // must succeed.
    ASSERT_TRUE(options.Save());
    CTriboraOptions reloaded;
    ASSERT_TRUE(reloaded.Load(W(user)));
    EXPECT_EQ(reloaded.m_strEmail, L"new");
}

TEST_F(TriboraOptions, SaveWithoutAUsableFolderIsReported) {
    // A file where the folder should be: nothing can be created there.
    scratch.WriteFile("Documents/Velmora 8", "file");
    // The result of Load is left unchecked; what matters is that the options stay usable and that
    // Save reports the failure.
    CTriboraOptions options;
    options.Load(W(user));
    EXPECT_FALSE(options.Save());
    // The file in the way must not be replaced by a folder or have its content changed.
    EXPECT_EQ(ReadFileBytes(user), "file");
}

TEST_F(TriboraOptions, SaveBesideRunsTheWorkAndWritesTheTextMadeBeforeIt) {
    CTriboraOptions options;
    ASSERT_TRUE(options.Load(W(user)));
    options.m_strEmail = L"before";
    int runs = 0;
    // The work changes a field while the save is under way. The text was made before the work
    // started, so the file must hold "before" and not "during".
    EXPECT_TRUE(options.SaveBeside([&] {
        ++runs;
        options.m_strEmail = L"during";
    }));
    EXPECT_EQ(runs, 1);
    // The document must still carry the path of the settings file afterwards, since later saves go
    // through it.
    EXPECT_EQ(options.GetSettingsDocument()->GetPath(), W(SettingsFile()));
    CTriboraOptions reloaded;
    ASSERT_TRUE(reloaded.Load(W(user)));
    EXPECT_EQ(reloaded.m_strEmail, L"before");

    // Read-only mode and a file that cannot be written still run the work.
    options.m_bReadOnly = 1;
    EXPECT_TRUE(options.SaveBeside([&] { ++runs; }));
    EXPECT_EQ(runs, 2);
    options.m_bReadOnly = 0;
    // The field now holds "during", but the write fails at the limit: the result is false, the
    // work has run a third time, and the file still says "before".
    const bool saved = WithFileSizeLimit(1024, [&] { return options.SaveBeside([&] { ++runs; }); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(runs, 3);
    CTriboraOptions after;
    ASSERT_TRUE(after.Load(W(user)));
    EXPECT_EQ(after.m_strEmail, L"before");
}
