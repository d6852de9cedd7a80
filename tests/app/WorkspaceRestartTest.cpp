// The main window's workspace across a restart of the program's window and document, with a
// settings folder of the test's own: the panes' layout, a hidden status-bar element, the
// maximised window and the recent families come back as they were left.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include "app/CMainFrame.h"
#include "app/CRibbonStatusBar.h"
#include "app/CTriboraDoc.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "session/commands/CommandIds.h"
#include "tests/app/ProgramWindowTest.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "views/tree/CTriboraTreeView.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class WorkspaceRestartTest : public ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        WriteSettings("StartAssist=\"0\"");
    }
    // The start-up's part; before is run on the window before it is first shown.
    void Start(const WindowStep& before = {}) { ProgramWindowTest::Start(false, before); }
    std::unique_ptr<XMLDocument> SavedSettings() {
        return std::make_unique<XMLDocument>((folder / "settings" / "Velmora_Settings.xml").wstring());
    }
};

TEST_F(WorkspaceRestartTest, TheWorkspaceSurvivesARestart) {
    fs::create_directories(folder / "families" / "Berg");
    const std::wstring berg = (folder / "families" / "Berg").wstring();
    const std::wstring gone = (folder / "families" / "Gone").wstring();
    Start([](CMainFrame& window) { window.Maximize(true); });
    EXPECT_EQ(frame->Controller().GetRecentFamilies().Entries().size(), 0u);
    // The panes move to the right and are hidden; the zoom slider of the status bar is hidden.
    wxAuiPaneInfo& panes = frame->GetAuiManager().GetPane(frame->GetPaneNotebook());
    panes.Right();
    frame->GetAuiManager().Update();
    frame->ShowIndividualView();
    CRibbonStatusBar* status = frame->GetRibbonStatusBar();
    status->ShowElement(status->FindElement(Cmd::ZoomSlider), false);
    frame->Controller().AddRecentFamily(gone);
    frame->Controller().AddRecentFamily(berg);
    const bool maximized = frame->IsMaximized();
    // The controller learnt the panes' new place when the docking manager laid them out, the
    // window's placement and the status bar's hidden element when they changed.
    EXPECT_EQ(frame->Controller().GetPaneDocking().container.recentFrameAlignment, wxAUI_DOCK_RIGHT);
    ASSERT_TRUE(frame->Controller().GetWindowPlacement().has_value());
    EXPECT_EQ(frame->Controller().GetWindowPlacement()->showCmd,
              maximized ? Workspace::kShowMaximized : Workspace::kShowNormal);
    ASSERT_TRUE(frame->Controller().GetStatusBarState().has_value());
    EXPECT_EQ(frame->Controller().GetStatusBarState()->hiddenElements, std::vector<int>{Cmd::ZoomSlider});
    Stop();

    auto settings = SavedSettings();
    XMLNode* state = settings->GetRoot()->FindChild(L"State");
    ASSERT_NE(state, nullptr);
    EXPECT_NE(state->FindChild(L"DockingManager_128"), nullptr);
    EXPECT_NE(state->FindChild(L"WindowPlacement"), nullptr);
    EXPECT_NE(state->FindChild(L"Keyboard_0"), nullptr);
    // The folder that never existed is not kept.
    ASSERT_NE(state->FindChild(L"RecentFileList"), nullptr);
    EXPECT_EQ(state->FindChild(L"RecentFileList")->GetChildCount(), 1);

    Start();
    EXPECT_EQ(frame->GetAuiManager().GetPane(frame->GetPaneNotebook()).dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_EQ(frame->GetPaneNotebook()->GetCurrentPage()->GetId(), CMainFrame::kIndividualPaneId);
    status = frame->GetRibbonStatusBar();
    EXPECT_FALSE(status->IsElementShown(status->FindElement(Cmd::ZoomSlider)));
    EXPECT_TRUE(status->IsElementShown(status->FindElement(Cmd::GenerationsSlider)));
    EXPECT_EQ(frame->Controller().GetRecentFamilies().Entries(), std::vector<std::wstring>{berg});
    EXPECT_TRUE(maximized);
    EXPECT_EQ(frame->IsMaximized(), maximized);
    // Hidden panes stay hidden.
    frame->Controller().TogglePanes();
    EXPECT_FALSE(frame->GetAuiManager().GetPane(frame->GetPaneNotebook()).IsShown());
    Stop();
    Start();
    EXPECT_FALSE(frame->GetAuiManager().GetPane(frame->GetPaneNotebook()).IsShown());
}

} // namespace
