// An exception that reaches the event loop ends the operation it came from, never the program:
// the user is told what failed, the family stays open with its changes, and Save and Save As
// still work.

#include <gtest/gtest.h>
#include <wx/app.h>

#include "app/FailureReports.h"
#include "model/family/CFamily.h"
#include "platform/core/FileSystemPath.h"
#include "session/commands/CommandIds.h"
#include "tests/app/ProgramWindowTest.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

class FailureReportsTest : public ProgramWindowTest {};

// A menu command of its own whose handler fails as the tree's paint once did.
constexpr int kFailingCommand = wxID_HIGHEST + 4711;

TEST_F(FailureReportsTest, AFailingHandlerIsReportedAndTheChangedFamilyCanStillBeSaved) {
    WriteSettings("StartAssist=\"0\"");
    Start();
    RecordWindows();
    windows.newFamilies.push_back({L"Berg", L"Berg", TextFromPath(folder / "families")});
    ASSERT_TRUE(Command(Cmd::FileNew));
    Session().AddPerson(Session().COpenFamily::GetFamily()->CreatePerson(L"Adam", L"Berg", GENDER_MALE));
    ASSERT_TRUE(document->IsModified());

    int thrown = 0;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) {
        ++thrown;
        if (thrown == 3)
            throw 42;
        throw fs::filesystem_error("Cannot convert character sequence", PathFromText(L"Förster.png"),
                                   std::make_error_code(std::errc::illegal_byte_sequence));
    }, kFailingCommand);
    ui.messages.clear();
    for (int i = 0; i < 3; ++i) {
        wxCommandEvent event(wxEVT_MENU, kFailingCommand);
        EXPECT_NO_THROW(frame->HandleWindowEvent(event));
        // The report comes once the loop is back, not inside the failing handler.
        wxTheApp->ProcessPendingEvents();
    }
    EXPECT_EQ(thrown, 3);
    // The same failure right again is not reported twice; another one is.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].text.find(L"Cannot convert character sequence"), std::wstring::npos);
    EXPECT_NE(ui.messages[0].text.find(L"Förster.png"), std::wstring::npos);
    EXPECT_NE(ui.messages[0].text.find(L"Save As"), std::wstring::npos);
    EXPECT_NE(ui.messages[1].text.find(L"an error the program does not know"), std::wstring::npos);

    // The program goes on with the family as it was: it is saved, and saved again elsewhere.
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(Command(Cmd::FileSave));
    EXPECT_EQ(PersonRowsOnDisk(folder / "families" / "Berg"), 1);
    Session().AddPerson(Session().COpenFamily::GetFamily()->CreatePerson(L"Eva", L"Berg", GENDER_FEMALE));
    {
        wxCommandEvent event(wxEVT_MENU, kFailingCommand);
        EXPECT_NO_THROW(frame->HandleWindowEvent(event));
    }
    windows.folders.push_back(TextFromPath(folder / "families" / "Berg copy"));
    EXPECT_TRUE(Command(Cmd::FileSaveAs));
    EXPECT_EQ(PersonRowsOnDisk(folder / "families" / "Berg copy"), 2);
}

TEST_F(FailureReportsTest, TheApplicationsHandlingKeepsTheLoopRunningAndStoresNothing) {
    ui.messages.clear();
    try {
        throw std::runtime_error("disk full");
    } catch (...) {
        EXPECT_TRUE(wxTheApp->OnExceptionInMainLoop());
    }
    try {
        throw std::runtime_error("no memory");
    } catch (...) {
        EXPECT_TRUE(wxTheApp->StoreCurrentException());
    }
    EXPECT_NO_THROW(wxTheApp->RethrowStoredException());
    wxTheApp->ProcessPendingEvents();
    // One report at a time: the second came while the first was still waiting to be shown.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(L"disk full"), std::wstring::npos);

    // A queued call runs outside the toolkit's guard: its failure is reported all the same.
    bool after = false;
    wxTheApp->CallAfter([] { throw std::runtime_error("queued call"); });
    EXPECT_NO_THROW(wxTheApp->ProcessPendingEvents());
    wxTheApp->CallAfter([&] { after = true; });
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(after) << "the loop goes on with what was queued after";
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[1].text.find(L"queued call"), std::wstring::npos);
}

TEST(FailureReports, OneReportAtATimeAndTheSameOneNotRightAgain) {
    using namespace std::chrono_literals;
    const auto start = CFailureReports::Clock::time_point{} + 1h;
    CFailureReports reports;
    EXPECT_TRUE(reports.Begin(L"a", start));
    EXPECT_FALSE(reports.Begin(L"b", start)) << "while one is up";
    reports.End(start + 1s);
    EXPECT_FALSE(reports.Begin(L"a", start + 5s)) << "the same one just closed";
    EXPECT_TRUE(reports.Begin(L"b", start + 5s));
    reports.End(start + 6s);
    EXPECT_TRUE(reports.Begin(L"a", start + 7s)) << "another came between";
    reports.End(start + 8s);
    EXPECT_TRUE(reports.Begin(L"a", start + 8s + CFailureReports::kQuietTime));
}

} // namespace
