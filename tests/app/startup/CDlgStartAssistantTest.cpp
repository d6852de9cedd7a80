/*
 * Drives the start assistant with synthetic keys and clicks and checks which action comes out. The
 * interactive tests pass a lambda to ShowModalAndDo, which acts on the open dialog, and then read
 * the modal result and GetResult. ApplyStartAssistantResult is a separate step that carries the
 * result into the session's options, so the tests of the setting call it before they look at the
 * option. The last two tests start from a session whose option is already off and expect
 * ShowStartAssistant to return without a choice.
 */
#include <cstdlib>
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "app/startup/CDlgStartAssistant.h"
#include "app/startup/CMFCButtonG.h"
#include "platform/core/Utf8.h"
#include "session/family/CFamilySession.h"
#include "session/settings/CTriboraOptions.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Holds a scratch folder that stands for the last family; it exists for the whole test, so a
// dialog given LastFamily() finds its folder.
class StartAssistantTest : public ::testing::Test {
protected:
    std::wstring LastFamily() const { return FromUtf8(family.Path().string()); }
    ScratchFolder family;
};

TEST_F(StartAssistantTest, WithoutALastFamilyItsOptionIsGreyedAndChooseFamilyChecked) {
    CDlgStartAssistant dialog(nullptr, L"/no/such/family");
    EXPECT_FALSE(dialog.GetOption(START_OPEN_LAST_FAMILY)->IsEnabled());
    EXPECT_TRUE(dialog.GetOption(START_OPEN_FAMILY)->IsChecked());
    EXPECT_TRUE(dialog.GetLastFamilyLabel()->GetLabel().empty());
    // Return confirms the option checked beforehand, so no option needs to be picked first.
    const int result = ShowModalAndDo(dialog, [&]() { SendKey(&dialog, wxEVT_CHAR_HOOK, WXK_RETURN); });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetResult().action, START_OPEN_FAMILY);
}

TEST_F(StartAssistantTest, LastFamilyIsOfferedAndCheckedWhenItsFolderExists) {
    CDlgStartAssistant dialog(nullptr, LastFamily());
    EXPECT_TRUE(dialog.GetOption(START_OPEN_LAST_FAMILY)->IsEnabled());
    EXPECT_TRUE(dialog.GetOption(START_OPEN_LAST_FAMILY)->IsChecked());
    EXPECT_EQ(dialog.GetLastFamilyLabel()->GetLabel(), wxString(LastFamily()));
}

TEST_F(StartAssistantTest, CloseBoxIsNoActionAndKeepsTheSetting) {
    ScratchFolder settings;
    CFamilySession session(FromUtf8(settings.Path().string()));
    const CTriboraOptions& options = session.GetOptions();
    CDlgStartAssistant dialog(nullptr, LastFamily());
    const int result = ShowModalAndDo(dialog, [&]() {
        // The box is ticked before closing to show that a cancelled dialog drops the tick: the
        // result is START_NOTHING and the option stays 1.
        dialog.GetDontShowBox()->SetValue(true);
        dialog.Close();
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(ApplyStartAssistantResult(dialog.GetResult(), session), START_NOTHING);
    EXPECT_EQ(options.m_bOptionShowStartAssistent, 1);
}

TEST_F(StartAssistantTest, ClickOnAnOptionTakesItsActionAtOnce) {
    ScratchFolder settings;
    CFamilySession session(FromUtf8(settings.Path().string()));
    const CTriboraOptions& options = session.GetOptions();
    CDlgStartAssistant dialog(nullptr, LastFamily());
    const int result = ShowModalAndDo(dialog, [&]() {
        dialog.GetDontShowBox()->SetValue(true);
        CMFCButtonG* create = dialog.GetOption(START_NEW_FAMILY);
        // The release of the button alone takes the action and ends the dialog with OK; no press
        // and no OK click are sent. With the box ticked, applying the result turns the option from
        // 1 to 0.
        wxMouseEvent click(wxEVT_LEFT_UP);
        click.SetPosition(wxPoint(5, 5));
        click.SetEventObject(create);
        create->GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(ApplyStartAssistantResult(dialog.GetResult(), session), START_NEW_FAMILY);
    EXPECT_EQ(options.m_bOptionShowStartAssistent, 0);
}

TEST_F(StartAssistantTest, ArrowKeysSkipTheGreyedOptionAndSpaceTakesTheFocusedOne) {
    // An empty last family greys the first option, so the arrow keys have one to skip.
    CDlgStartAssistant dialog(nullptr, L"");
    const int result = ShowModalAndDo(dialog, [&]() {
        CMFCButtonG* choose = dialog.GetOption(START_OPEN_FAMILY);
        choose->SetFocus();
        SendKey(choose, wxEVT_KEY_DOWN, WXK_UP); // round the group, past the greyed first option
        EXPECT_TRUE(dialog.GetOption(START_NOTHING)->IsChecked());
        EXPECT_FALSE(choose->IsChecked());
        // Down from START_NOTHING wraps the other way, again past the greyed option, back to
        // START_OPEN_FAMILY.
        SendKey(dialog.GetOption(START_NOTHING), wxEVT_KEY_DOWN, WXK_DOWN);
        EXPECT_TRUE(choose->IsChecked());
        SendKey(choose, wxEVT_KEY_DOWN, WXK_RIGHT);
        CMFCButtonG* import = dialog.GetOption(START_IMPORT_GEDCOM);
        EXPECT_TRUE(import->IsChecked());
        // Space both takes the focused option and closes the dialog, so it has to be the last key
        // sent.
        SendKey(import, wxEVT_KEY_DOWN, WXK_SPACE);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetResult().action, START_IMPORT_GEDCOM);
}

TEST_F(StartAssistantTest, TabMovesRoundOptionsCheckBoxAndOk) {
    CDlgStartAssistant dialog(nullptr, L"");
    ASSERT_TRUE(ShowAndWait(dialog));
    // Each step waits until the focus has arrived where the step expects it.
    const auto focusOn = [](wxWindow* window) {
        // The focus may arrive only after further events, so they are run until it does; the
        // second look makes a timeout return false.
        RunEventsUntil([window] { return wxWindow::FindFocus() == window; });
        return wxWindow::FindFocus() == window;
    };
    dialog.GetOption(START_NOTHING)->SetFocus();
    ASSERT_TRUE(focusOn(dialog.GetOption(START_NOTHING)));
    EXPECT_TRUE(dialog.HandleDialogKey(WXK_TAB, false));
    EXPECT_TRUE(focusOn(dialog.GetDontShowBox()));
    // Two Tabs in a row: the first goes from the check box to OK, the second wraps to the options.
    // The group is one tab stop and is entered at its checked option, START_OPEN_FAMILY, not at
    // START_NOTHING, which had the focus before.
    EXPECT_TRUE(dialog.HandleDialogKey(WXK_TAB, false));
    EXPECT_TRUE(dialog.HandleDialogKey(WXK_TAB, false));
    EXPECT_TRUE(focusOn(dialog.GetOption(START_OPEN_FAMILY)));
    // With true the move goes backwards, from the options round to OK.
    EXPECT_TRUE(dialog.HandleDialogKey(WXK_TAB, true));
    EXPECT_TRUE(focusOn(dialog.GetTabItem(CStartAssistantLogic::ITEM_OK)));
    dialog.Hide();
}

TEST_F(StartAssistantTest, SwitchedOffItIsNotShown) {
    ScratchFolder settings;
    CFamilySession session(FromUtf8(settings.Path().string()));
    session.ChangeOptions([](CTriboraOptions& options) { options.m_bOptionShowStartAssistent = 0; });
    const CTriboraOptions& options = session.GetOptions();
    // Nothing is queued to answer a dialog, so the call has to return by itself.
    EXPECT_EQ(ShowStartAssistant(nullptr, session), START_NOTHING);
    EXPECT_EQ(options.m_bOptionShowStartAssistent, 0);
}

TEST_F(StartAssistantTest, TestSettingsFileOfTheDocsSwitchesItOff) {
    // As docs/testing-the-program.md shows it: a documents folder of the test's own.
    ScratchFolder documents;
    documents.WriteFile("Velmora 8/Velmora_Settings.xml",
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<Document><Settings StartAssist=\"0\" LoadLastFamily=\"0\"/></Document>\n");
    const char* previous = std::getenv("XDG_DOCUMENTS_DIR");
    // Copied because setenv may invalidate the string getenv returned; afterwards previous serves
    // only to tell whether the variable was set.
    const std::string kept = previous ? previous : "";
    setenv("XDG_DOCUMENTS_DIR", documents.Path().c_str(), 1);
    // Created after the variable is set, since the session is given no folder and has to find the
    // settings file through it.
    CFamilySession session;
    const CTriboraOptions& options = session.GetOptions();
    EXPECT_NE(options.GetSettingsDocument(), nullptr);
    // An unset variable is removed again rather than left empty, as the two are different states.
    if (previous)
        setenv("XDG_DOCUMENTS_DIR", kept.c_str(), 1);
    else
        unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(options.m_bOptionShowStartAssistent, 0);
    EXPECT_EQ(options.m_bLoadLastFamily, 0);
    EXPECT_EQ(ShowStartAssistant(nullptr, session), START_NOTHING);
}

} // namespace
