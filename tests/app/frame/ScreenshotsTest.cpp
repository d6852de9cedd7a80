// Pictures of the main window as shipped (with its localisation file): without a family, and
// with the family of royal92.ged imported. Run by docs/screenshots/make-screenshots.sh; skipped
// in the ordinary test run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <wx/modalhook.h>

#include "app/CMainFrame.h"
#include "app/CRibbonBar.h"
#include "session/commands/CommandIds.h"
#include "session/family/CFamilySession.h"
#include "tests/app/frame/FrameTestSupport.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/support/TestData.h"
#include "tests/support/wx/AnswerDialogs.h"
#include "views/tree/CTreeCanvas.h"
#include "views/tree/CTriboraTreeView.h"

namespace {

class DISABLED_Screenshots : public FrameTest {
public:
    using FrameTest::MakeFrame;
    using FrameTest::Session;
    // The document's tree view in the centre of the window, as the program has it.
    void ShowTree(CMainFrame* frame) {
        tree = std::make_unique<CTriboraTreeView>(Session());
        if (CTreeCanvas* canvas = tree->CreateCanvas(frame->GetViewParent()))
            frame->AttachTreeView(*tree, *canvas);
    }
    std::unique_ptr<CTriboraTreeView> tree;
};

TEST_F(DISABLED_Screenshots, MainWindowWithoutFamily) {
    CMainFrame* frame = MakeFrame(wxSize(1200, 760));
    frame->ConnectSession(&Session());
    frame->Move(40, 40);
    frame->RefreshCommandStates();
    EXPECT_TRUE(SaveWindowPicture(frame, "main-window"));
}

// A main window with the family of royal92.ged imported; null (and a failure) without the file.
CMainFrame* FrameWithRoyal92(DISABLED_Screenshots& test) {
    const std::filesystem::path royal92 = GedcomTestFile("royal92.ged");
    CMainFrame* frame = test.MakeFrame(wxSize(1200, 760));
    frame->ConnectSession(&test.Session());
    test.ShowTree(frame);
    if (!std::filesystem::exists(royal92) || !test.Session().ImportGEDCOMPath(royal92.wstring()))
        return nullptr;
    frame->Move(40, 40);
    return frame;
}

TEST_F(DISABLED_Screenshots, MainWindowWithRoyal92) {
    CMainFrame* frame = FrameWithRoyal92(*this);
    ASSERT_NE(frame, nullptr);
    // The person commands' page, with the relatives of the main person.
    frame->GetRibbon()->SetActivePage(static_cast<size_t>(1));
    frame->RefreshCommandStates();
    EXPECT_TRUE(SaveWindowPicture(frame, "main-window-royal92"));
}

// The view's page, with the tree drawn horizontally.
TEST_F(DISABLED_Screenshots, MainWindowViewPage) {
    CMainFrame* frame = FrameWithRoyal92(*this);
    ASSERT_NE(frame, nullptr);
    SendCommand(frame, Cmd::TreeHorizontal);
    frame->GetRibbon()->SetActivePage(static_cast<size_t>(2));
    frame->RefreshCommandStates();
    EXPECT_TRUE(SaveWindowPicture(frame, "main-window-view"));
}

// The preview of the ancestors report of royal92.ged's main person, in the black look.
TEST_F(DISABLED_Screenshots, ReportPreviewInTheBlackLook) {
    CMainFrame* frame = FrameWithRoyal92(*this);
    ASSERT_NE(frame, nullptr);
    SendCommand(frame, Cmd::LookBlack);
    {
        AnswerDialogs confirm(wxID_OK);
        SendCommand(frame, Cmd::ReportAncestors);
    }
    ASSERT_TRUE(frame->IsPreviewMode());
    frame->RefreshCommandStates();
    EXPECT_TRUE(SaveWindowPicture(frame, "main-window-report-preview"));
}

} // namespace
