#include <gtest/gtest.h>

#include "platform/ui/CDlgWait.h"
#include "platform/ui/CMessageBoxEx.h"
#include "tests/platform/ui/ScreenshotSupport.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
namespace {

TEST(DISABLED_Screenshots, MessageBox) {
    CMessageBoxEx box(MB_YESNO | MB_ICONQUESTION | MB_TOPMOST,
                      "The family \"Meier & Sons\" has been changed.\nDo you want to save the changes?",
                      "Velmora 8", nullptr);
    box.Move(40, 40);
    box.Show();
    EXPECT_TRUE(SaveWindowPicture(&box, "message-box"));
    box.Hide();
}

TEST(DISABLED_Screenshots, WaitWindow) {
    auto* wait = new CDlgWait();
    wait->SetMessage(L"Please wait. Family loading is starting...");
    wait->SetRange(0, 100);
    wait->CreateAndShow();
    wait->Move(40, 40);
    wait->SetPos(45);
    wait->SetDetailText(L"Persons 450 of 1000");
    EXPECT_TRUE(SaveWindowPicture(wait, "wait-window"));
    wait->Destroy();
}

} // namespace
