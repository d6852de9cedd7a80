#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "app/CMainFrame.h"
#include "app/CTriboraApp.h"

namespace {

wxTopLevelWindow* FindWindowTitled(const wxString& title) {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (top && top->GetTitle() == title)
            return top;
    }
    return nullptr;
}

TEST(Application, StartsWithTheMainFrameAndEndsWhenItCloses) {
    auto* app = new CTriboraApp;
    wxApp::SetInstance(app);
    int argc = 1;
    char name[] = "velmora";
    char* argv[] = {name, nullptr};
    ASSERT_TRUE(wxEntryStart(argc, argv));
    ASSERT_TRUE(app->CallOnInit());

    EXPECT_EQ(app->GetAppName(), "Velmora 8");
    wxTopLevelWindow* frame = FindWindowTitled("Velmora 8");
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(dynamic_cast<CMainFrame*>(frame), nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(app->GetTopWindow(), frame);

    // Closing the only window ends the main loop; the timer only guards against a hang.
    bool timedOut = false;
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        timedOut = true;
        app->ExitMainLoop();
    });
    guard.StartOnce(30000);
    frame->Close();
    app->OnRun();
    guard.Stop();
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(wxTopLevelWindows.empty());

    app->OnExit();
    wxEntryCleanup();
    EXPECT_EQ(wxApp::GetInstance(), nullptr);
}

} // namespace
