// The pieces of the family commands that run before any family is touched: the GEDCOM file of
// the command line, the new-family dialog's values and checks, and the update check with its
// description read from a file or fetched (by a fake: no network in tests).

#include "session/family/CFamilyNewData.h"
#include "session/family/CUpdateCheck.h"
#include "session/family/CommandLine.h"
#include "platform/core/ProgramFolder.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// --- The command line ---------------------------------------------------------------------------

TEST(GedcomCommandLine, KeepsTheCaseAndLooksInTheWorkingFolderFirst) {
    // Two folders stand in for the working folder and the program's own folder. Family.GED lies in
    // both with the same content, so only the returned path tells which one was chosen; beside.ged
    // lies only next to the program and shows the second place searched.
    ScratchFolder work;
    ScratchFolder program;
    work.WriteFile("Family.GED", "0 HEAD\n");
    work.WriteFile("mixed/Royal92.ged", "0 HEAD\n");
    program.WriteFile("beside.ged", "0 HEAD\n");
    program.WriteFile("Family.GED", "0 HEAD\n");
    fs::create_directories(work / "folder.ged");
    // Overrides a process-wide setting, which the last line of the test resets. The checks between
    // are EXPECT and not ASSERT, so a failing case cannot leave the test before that reset.
    SetExecutableFolderForTesting(program.Path());
    // The working folder is handed to the parser as an argument, so the test process never has to
    // change its own current directory.
    const std::wstring cwd = Wide(work.Path());
    struct Case {
        std::vector<std::wstring> arguments;
        std::wstring expected;
    } cases[] = {
        {{Wide(work / "mixed" / "Royal92.ged")}, Wide(work / "mixed" / "Royal92.ged")},
        {{L"\"" + Wide(work / "mixed" / "Royal92.ged") + L"\""}, Wide(work / "mixed" / "Royal92.ged")},
        {{L"mixed/Royal92.ged"}, Wide(work / "mixed" / "Royal92.ged")},
        {{L"./mixed/../Family.GED"}, Wide(work / "Family.GED")},
        {{L"Family.GED"}, Wide(work / "Family.GED")},
        {{L"beside.ged"}, Wide(program / "beside.ged")},
        // What the user asked for, also when it is not there or no file: the import says so.
        {{L"MIXED/ROYAL92.GED"}, Wide(work / "MIXED" / "ROYAL92.GED")},
        {{L"missing.ged"}, Wide(work / "missing.ged")},
        {{L"folder.ged"}, Wide(work / "folder.ged")},
        {{Wide(work / "gone.ged")}, Wide(work / "gone.ged")},
        {{Wide(work.Path())}, L""},
        {{L"--help", L"Family.GED"}, L""},
        {{}, L""},
    };
    // An empty argument list has no element 0 to print, hence the "(none)". In the case with
    // "--help" the existing Family.GED comes second and the result is still empty.
    for (const Case& c : cases)
        EXPECT_EQ(ParseGedcomCommandLine(c.arguments, cwd), c.expected)
            << (c.arguments.empty() ? std::string("(none)") : fs::path(c.arguments[0]).string());
    SetExecutableFolderForTesting({});
}

// --- The new-family dialog's values ---------------------------------------------------------------

TEST(NewFamilyValues, TheFolderNameFollowsTheNameUntilOneIsTyped) {
    // Setting m_strName alone does nothing to the folder name; the copy is made in
    // OnNameFocusLost, whose result says whether it took place.
    CFamilyNewData data;
    EXPECT_EQ(data.m_strParentFolder, GetUserFolderPath());
    data.m_strName = L"Berg";
    EXPECT_TRUE(data.OnNameFocusLost());
    EXPECT_EQ(data.m_strFolderName, L"Berg");
    data.m_strName = L"Berg-Tal";
    // The folder name "Berg" came from the first call and not from typing, yet it already counts
    // as given: an empty folder name is the condition for the copy.
    EXPECT_FALSE(data.OnNameFocusLost()) << "a folder name given before stays";
    EXPECT_EQ(data.m_strFolderName, L"Berg");
}

// The recorder is never handed to CFamilyNewData; the messages of CheckValues reach it all the
// same, so it has to exist before the first check runs.
TEST(NewFamilyValues, TheCheckNamesTheFirstFailureAndTheFolderItAccepts) {
    RecordingUserInterface ui;
    ScratchFolder parent;
    fs::create_directories(parent / "Taken");
    // A focus of 0 means that the values are accepted, and a textId of 0 that no message is shown.
    // With both fields empty the name is reported (1175) and not the folder name (1176), which
    // fixes the order of the checks. A folder that already exists sends the focus back to the
    // family name.
    struct Case {
        std::wstring name;
        std::wstring folderName;
        int focus;
        int textId;
        std::wstring folder;
    } cases[] = {
        {L"", L"", CFamilyNewData::IDC_FAMILY_NAME, 1175, L""},
        {L"  ", L"x", CFamilyNewData::IDC_FAMILY_NAME, 1175, L""},
        {L"Berg", L"", CFamilyNewData::IDC_FOLDER_NAME, 1176, L""},
        {L"Berg", L"Taken", CFamilyNewData::IDC_FAMILY_NAME, 1177, L""},
        {L"Berg", L"New", 0, 0, Wide(parent / "New")},
        {L"Berg", Wide(parent / "elsewhere" / "Berg"), 0, 0, Wide(parent / "elsewhere" / "Berg")},
    };
    for (const Case& c : cases) {
        CFamilyNewData data;
        // The fields are set directly, without OnNameFocusLost; otherwise the empty folder name of
        // the third case would be filled with "Berg" before the check sees it.
        data.m_strName = c.name;
        data.m_strFolderName = c.folderName;
        data.m_strParentFolder = Wide(parent.Path());
        // One recorder serves all cases, so messages of the case before must go or the count below
        // would include them.
        ui.messages.clear();
        EXPECT_EQ(data.CheckValues(), c.focus) << fs::path(c.folderName).string();
        // A rejected case leaves the folder empty. An accepted one joins parent and folder name,
        // except that an absolute folder name replaces the parent; its own parent, "elsewhere",
        // need not exist yet.
        EXPECT_EQ(data.GetFolder(), c.folder);
        if (c.textId) {
            // Has to be an ASSERT, because the next line indexes the first message.
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, LoadLocalizedString(c.textId));
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

// --- The update check ---------------------------------------------------------------------------

class UpdateCheckTest : public ::testing::Test {
protected:
    // Relative locations such as "Update.xml" are looked up in the program folder, so each test
    // gets a scratch one. TearDown also runs after a failed ASSERT and resets the process-wide
    // value.
    void SetUp() override { SetExecutableFolderForTesting(program.Path()); }
    void TearDown() override { SetExecutableFolderForTesting({}); }

    // The attributes go into the element as they are, so a caller must pass text that is already
    // well-formed XML.
    static std::string Description(const std::string& attributes) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update " + attributes + "/>\n";
    }
    // The program's own version is fixed at 8,0,0, written with commas, while the descriptions use
    // dots; both forms have to compare part by part.
    bool Check(const std::wstring& location, std::wstring& file) {
        return CUpdateCheck::CheckForUpdate(L"8,0,0", location, file, fetcher, cancel);
    }

    ScratchFolder program;
    std::atomic<bool> cancel{false};
    std::vector<std::string> fetched;
    // What the fake fetcher delivers; left empty, the fetch reports failure, as it would without a
    // network.
    std::string served;
    CUpdateCheck::Fetcher fetcher = [this](const std::string& url, std::string& body,
                                           const std::atomic<bool>&) {
        fetched.push_back(url);
        body = served;
        return !served.empty();
    };
};

TEST_F(UpdateCheckTest, ALocalDescriptionIsComparedWithTheOwnVersion) {
    // The described file must exist beside the program, since a newer version with a missing local
    // file counts as no update.
    program.WriteFile("Setup.bin", "program");
    struct Case {
        const char* version;
        bool newer;
    } cases[] = {{"8.0.1", true}, {"8.1", true}, {"9", true}, {"8.0", false}, {"8", false}, {"7.9.9", false}};
    // Missing parts count as zero: "8" and "8.0" equal 8,0,0 and are not newer, while "8.1" is.
    // "7.9.9" stays older because the first differing part decides.
    for (const Case& c : cases) {
        program.WriteFile("Update.xml",
                          Description(std::string("Version=\"") + c.version + "\" File=\"Setup.bin\""));
        std::wstring file;
        EXPECT_EQ(Check(L"Update.xml", file), c.newer) << c.version;
        EXPECT_EQ(file, c.newer ? Wide(program / "Setup.bin") : L"") << c.version;
    }
    EXPECT_TRUE(fetched.empty()) << "a path is never fetched";
}

TEST_F(UpdateCheckTest, AnIncompleteOrMissingDescriptionGivesNothing) {
    std::wstring file;
    EXPECT_FALSE(Check(L"", file));
    EXPECT_FALSE(Check(L"Update.xml", file)) << "no file";
    program.WriteFile("Update.xml", Description("Version=\"9.0\""));
    EXPECT_FALSE(Check(L"Update.xml", file)) << "no File";
    program.WriteFile("Update.xml", Description("Version=\"9.0\" File=\"missing.bin\""));
    EXPECT_FALSE(Check(L"Update.xml", file)) << "a local file that is not there";
    program.WriteFile("Update.xml", "not XML at all");
    EXPECT_FALSE(Check(L"Update.xml", file));
    // One byte above the accepted size, so the limit itself is still allowed by the constant's
    // name and only this larger file is tested.
    program.WriteFile("Update.xml", std::string(CUpdateCheck::kMaxDescriptionBytes + 1, ' '));
    EXPECT_FALSE(Check(L"Update.xml", file)) << "too large to be a description";
}

TEST_F(UpdateCheckTest, AnAddressIsFetchedOverHttpsOnlyAndItsFileIsNeverFetched) {
    served = Description("Version=\"8.0.1\" File=\"setup/Velmora.bin\"");
    std::wstring file;
    // A relative File is resolved against the address of the description: "Update.xml" at its end
    // gives way to "setup/Velmora.bin". An absolute File, as in the next step, is returned
    // unchanged.
    EXPECT_TRUE(Check(L"https://updates.example/velmora/Update.xml", file));
    EXPECT_EQ(file, L"https://updates.example/velmora/setup/Velmora.bin");
    EXPECT_EQ(fetched, std::vector<std::string>{"https://updates.example/velmora/Update.xml"});

    served = Description("Version=\"8.0.1\" File=\"https://mirror.example/Velmora.bin\"");
    EXPECT_TRUE(Check(L"https://updates.example/Update.xml", file));
    EXPECT_EQ(file, L"https://mirror.example/Velmora.bin");
    EXPECT_EQ(fetched.size(), 2u) << "the described file is not fetched";

    // The served description still offers a newer version, so the two refusals below come from the
    // scheme of the address and not from a failed fetch.
    fetched.clear();
    EXPECT_FALSE(Check(L"http://updates.example/Update.xml", file)) << "never over plain http";
    EXPECT_FALSE(Check(L"ftp://updates.example/Update.xml", file));
    EXPECT_TRUE(fetched.empty());

    served.clear(); // no network: silent
    EXPECT_FALSE(Check(L"https://updates.example/Update.xml", file));
}

TEST_F(UpdateCheckTest, TheStartUpCheckRunsBesideTheProgramAndEndsWithIt) {
    // The shipped place "Update.xml" beside the program: no network is asked.
    program.WriteFile("Update.xml", Description("Version=\"99\" File=\"Update.xml\""));
    // Declared before the check, which holds a reference to it through the lambda and must
    // therefore be destroyed first. It is read only after Wait has returned.
    int calls = 0;
    CBackgroundUpdateCheck check([&](const std::string&, std::string&, const std::atomic<bool>&) {
        ++calls;
        return false;
    });
    // The location comes from localized string 84, so the expected result depends on it: if it is
    // "Update.xml", version 99 is found and is newer. The description names itself as File, which
    // satisfies the rule that a local file must exist.
    EXPECT_EQ(check.Wait(), LoadLocalizedString(84) == L"Update.xml");
    EXPECT_EQ(calls, 0);
}

} // namespace
