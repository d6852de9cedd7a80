/*
 * Checks the about box: the size of its page area, which links leave its page for the browser, and
 * the plain box shown when the page is missing. The tests change state shared by the whole process
 * (display scale, browser launcher, executable folder) and set it again before they end, so that
 * later tests do not inherit it.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include <wx/app.h>

#include "app/startup/CAboutFile.h"
#include "app/startup/CHHCtrl.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/CWxUserInterface.h"
#include "platform/ui/DisplayScale.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace {

wxString ShippedPage() {
    return wxString((ExecutableFolder() / "Loc" / "about" / "about.html").native());
}

std::vector<wxString> g_opened;
bool RecordBrowser(const wxString& address) {
    g_opened.push_back(address);
    return true;
}

TEST(AboutBoxTest, PageAreaIsTheRequestedSizeAndGrowsWithTheDisplay) {
    ASSERT_TRUE(std::filesystem::exists(ShippedPage().ToStdString()));
    {
        // The number packs the size as width times 1000 plus height, so 450350 means 450 by 350;
        // at scale 1.5 both parts grow, to 675 by 525.
        CAboutFile about(ShippedPage(), 450350, nullptr);
        EXPECT_EQ(about.GetPageAreaSize(), wxSize(450, 350));
        EXPECT_NE(about.GetBrowser()->ToText().Find("Velmora 8"), wxNOT_FOUND);
    }
    CUserInterfaceRun::Current()->SetDisplayScale(1.5);
    {
        CAboutFile about(ShippedPage(), 450350, nullptr);
        EXPECT_EQ(about.GetPageAreaSize(), wxSize(675, 525));
    }
    CUserInterfaceRun::Current()->SetDisplayScale(1.0);
    // A width part of 0 leaves the dialog its own width.
    CAboutFile heightOnly(ShippedPage(), 200, nullptr);
    EXPECT_EQ(heightOnly.GetPageAreaSize().y, 200);
    EXPECT_GT(heightOnly.GetPageAreaSize().x, 0);
}

TEST(AboutBoxTest, OnlyWebLinksLeaveForTheBrowser) {
    g_opened.clear();
    CHHCtrl::BrowserLauncher previous = CHHCtrl::SetBrowserLauncher(RecordBrowser);
    CAboutFile about(ShippedPage(), 450350, nullptr);
    EXPECT_TRUE(about.GetBrowser()->FollowLink("https://www.sqlite.org/"));
    EXPECT_FALSE(about.GetBrowser()->FollowLink("file:///etc/passwd"));
    EXPECT_FALSE(about.GetBrowser()->FollowLink("javascript:alert(1)"));
    EXPECT_FALSE(about.GetBrowser()->FollowLink("other.html"));
    // Refused links must not reach the launcher either, so the list holds exactly the one web
    // address.
    EXPECT_EQ(g_opened, std::vector<wxString>{"https://www.sqlite.org/"});
    CHHCtrl::SetBrowserLauncher(previous);
}

TEST(AboutBoxTest, PlainAboutBoxWhenThePageIsMissing) {
    ScratchFolder program;
    SetExecutableFolderForTesting(program.Path());
    bool plain = false;
    // Queued before ShowAboutBox, because that call blocks while its dialog is modal; the lambda
    // runs inside the modal loop, notes the dialog's type and ends it so the call can return.
    wxTheApp->CallAfter([&]() {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                plain = dynamic_cast<CAboutDlg*>(dialog) != nullptr;
                dialog->EndModal(wxID_OK);
            }
    });
    ShowAboutBox(nullptr);
    SetExecutableFolderForTesting({});
    EXPECT_TRUE(plain);
}

} // namespace
