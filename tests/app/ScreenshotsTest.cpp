#include <gtest/gtest.h>
#include <wx/app.h>

#include "app/CDialogNewFamilyName.h"
#include "app/CFamilyNew.h"
#include "session/family/CFamilyNewData.h"
#include "platform/loc/CLocalization.h"
#include "platform/ui/CWxUserInterface.h"
#include "tests/platform/ui/ScreenshotSupport.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run. The dialogs
// show the texts of the shipped localisation file.
namespace {

// The dialog as the user meets it: shown modally, which makes it the active window.
void SaveModalPicture(wxDialog& dialog, const wxString& name) {
    dialog.Move(40, 40);
    ShowModalAndDo(dialog, [&] {
        RunEventsUntil([&dialog] { return dialog.IsShownOnScreen(); });
        HandlePendingEvents();
        EXPECT_TRUE(SaveScreenArea(&dialog, dialog.GetScreenRect(), name));
        dialog.EndModal(wxID_CANCEL);
    });
}

class DISABLED_Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GetLocalization().LoadLocalization());
        userInterface = StartUserInterface();
    }
    void TearDown() override {
        userInterface.reset();
        GetLocalization().FreeLocalization();
    }
    std::unique_ptr<CUserInterfaceRun> userInterface;
};

TEST_F(DISABLED_Screenshots, NewFamilyDialog) {
    CFamilyNewData data;
    data.m_strName = L"The Bergs";
    data.m_strFolderName = L"The Bergs";
    data.m_strParentFolder = L"/home/anna/Documents/Velmora 8";
    CFamilyNew dialog(data, nullptr);
    SaveModalPicture(dialog, "new-family-dialog");
}

TEST_F(DISABLED_Screenshots, RenameFamilyDialog) {
    CDialogNewFamilyName dialog(L"The Bergs", nullptr);
    SaveModalPicture(dialog, "rename-family-dialog");
}

} // namespace
