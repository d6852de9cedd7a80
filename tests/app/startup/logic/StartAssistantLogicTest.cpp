/*
 * Tests the start assistant's decisions without its dialog. Init sets the starting choice from
 * whether the last family can be opened, key and click calls change it, and PressOK, ClickOption
 * or Close leave a result. ApplyStartAssistantResult then turns that result into an action and
 * writes the session's setting.
 */
#include <gtest/gtest.h>

#include "app/startup/StartAssistantLogic.h"
#include "platform/core/Utf8.h"
#include "session/family/CFamilySession.h"
#include "session/settings/CTriboraOptions.h"
#include "tests/support/ScratchFolder.h"

namespace {

TEST(StartAssistantLogicTest, WithoutAUsableLastFamilyChooseFamilyIsChecked) {
    ScratchFolder scratch;
    EXPECT_TRUE(CStartAssistantLogic::IsLastFamilyUsable(FromUtf8(scratch.Path().string())));
    EXPECT_FALSE(CStartAssistantLogic::IsLastFamilyUsable(FromUtf8((scratch / "gone").string())));
    EXPECT_FALSE(CStartAssistantLogic::IsLastFamilyUsable(L""));

    CStartAssistantLogic logic;
    logic.Init(false);
    EXPECT_FALSE(logic.IsOptionEnabled(START_OPEN_LAST_FAMILY));
    EXPECT_EQ(logic.GetChecked(), START_OPEN_FAMILY);
    logic.PressOK(false);
    EXPECT_EQ(logic.GetResult().action, START_OPEN_FAMILY);
    logic.Init(true);
    EXPECT_EQ(logic.GetChecked(), START_OPEN_LAST_FAMILY);
}

TEST(StartAssistantLogicTest, ArrowKeysSkipTheDisabledOption) {
    CStartAssistantLogic logic;
    logic.Init(false);
    // Backwards from here comes the last family, which Init(false) disabled, so the move wraps
    // round to the end of the group.
    EXPECT_EQ(logic.MoveGroupCheck(START_OPEN_FAMILY, false), START_NOTHING); // round past the first
    EXPECT_EQ(logic.GetChecked(), START_NOTHING);
    EXPECT_EQ(logic.MoveGroupCheck(START_NOTHING, true), START_OPEN_FAMILY);
    EXPECT_EQ(logic.MoveGroupCheck(START_OPEN_FAMILY, true), START_IMPORT_GEDCOM);
    logic.SetOptionVisible(START_NEW_FAMILY, false);
    // With the new family hidden as well, the step from the import goes on to the last choice.
    EXPECT_EQ(logic.MoveGroupCheck(START_IMPORT_GEDCOM, true), START_NOTHING);
    // Alone in its group: nothing to move to.
    CStartAssistantLogic single;
    single.Init(true);
    // Starts at 1, so option 0 is the one left enabled.
    for (int option = 1; option < CStartAssistantLogic::kOptionCount; ++option)
        single.SetOptionEnabled(option, false);
    // -1 reports that there was no move, and the check mark stays where it was.
    EXPECT_EQ(single.MoveGroupCheck(START_OPEN_LAST_FAMILY, true), -1);
    EXPECT_EQ(single.GetChecked(), START_OPEN_LAST_FAMILY);
}

TEST(StartAssistantLogicTest, TabCyclesOptionsCheckBoxAndOk) {
    CStartAssistantLogic logic;
    logic.Init(false);
    // The flag means backwards here, whereas true in MoveGroupCheck means forwards.
    EXPECT_EQ(logic.NextTabItem(START_NOTHING, false), CStartAssistantLogic::ITEM_CHECK_BOX);
    EXPECT_EQ(logic.NextTabItem(CStartAssistantLogic::ITEM_CHECK_BOX, false), CStartAssistantLogic::ITEM_OK);
    // Round to the first option that can take the focus.
    EXPECT_EQ(logic.NextTabItem(CStartAssistantLogic::ITEM_OK, false), START_OPEN_FAMILY);
    EXPECT_EQ(logic.NextTabItem(START_OPEN_FAMILY, true), CStartAssistantLogic::ITEM_OK);
    EXPECT_EQ(logic.NextTabItem(START_IMPORT_GEDCOM, true), START_OPEN_FAMILY);
}

TEST(StartAssistantLogicTest, ClickTakesItsActionAndOkTakesTheCheckedOne) {
    CStartAssistantLogic logic;
    logic.Init(true);
    // A click on an option answers the dialog at once, without PressOK; the second argument is the
    // state of the "don't show again" box.
    logic.ClickOption(START_NEW_FAMILY, true);
    EXPECT_TRUE(logic.GetResult().ok);
    EXPECT_EQ(logic.GetResult().action, START_NEW_FAMILY);
    EXPECT_TRUE(logic.GetResult().dontShowAgain);
    // Init also clears the earlier result; otherwise ok would still be true from the first click.
    logic.Init(false);
    logic.ClickOption(START_OPEN_LAST_FAMILY, false); // greyed out: no action
    EXPECT_FALSE(logic.GetResult().ok);
    logic.SetChecked(START_IMPORT_GEDCOM);
    logic.PressOK(false);
    EXPECT_EQ(logic.GetResult().action, START_IMPORT_GEDCOM);
}

TEST(StartAssistantLogicTest, AnswerSetsTheSettingOnlyAfterOk) {
    ScratchFolder scratch;
    CFamilySession session(FromUtf8(scratch.Path().string()));
    // A reference, so the checks below see the values as each call changes them.
    const CTriboraOptions& options = session.GetOptions();
    CStartAssistantLogic logic;
    logic.Init(true);
    logic.PressOK(true);
    // Init(true) checked the last family, so OK returns that action; the ticked box turns the
    // setting to 0.
    EXPECT_EQ(ApplyStartAssistantResult(logic.GetResult(), session), START_OPEN_LAST_FAMILY);
    EXPECT_EQ(options.m_bOptionShowStartAssistent, 0);
    logic.PressOK(false);
    ApplyStartAssistantResult(logic.GetResult(), session);
    // An unticked box is written too, so the setting returns to 1.
    EXPECT_EQ(options.m_bOptionShowStartAssistent, 1);

    // The close box: nothing to do, and the setting stays, ticked box or not.
    session.ChangeOptions([](CTriboraOptions& settings) { settings.m_bOptionShowStartAssistent = 1; });
    logic.Close();
    EXPECT_EQ(ApplyStartAssistantResult(logic.GetResult(), session), START_NOTHING);
    EXPECT_EQ(options.m_bOptionShowStartAssistent, 1);
}

} // namespace
