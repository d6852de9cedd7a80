// The three texts of a ribbon command: from the localisation file's first entry of the
// identifier, with the description joined from two attributes and the tooltip falling back to
// the caption's first line; else from the built-in "description<line feed>caption".

#include <gtest/gtest.h>

#include <string>

#include "session/commands/RibbonTexts.h"
#include "platform/core/ProgramFolder.h"
#include "platform/loc/CLocalization.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Each test writes its own small localisation file into a scratch folder, loads it into the
// localisation object that GetLocalization() shares between tests, and then checks the three texts
// looked up by identifier. SetUp must redirect the executable folder before LoadMessages runs,
// because the file is written under the scratch folder. TearDown undoes both steps, so no entry or
// path reaches the next test.
class RibbonTextsTest : public ::testing::Test {
protected:
    void SetUp() override { SetExecutableFolderForTesting(m_scratch.Path()); }
    void TearDown() override {
        GetLocalization().FreeLocalization();
        SetExecutableFolderForTesting({});
    }
    // Takes only the T elements and wraps them in the enclosing elements. A failed load ends this
    // helper but not the calling test, since ASSERT_TRUE returns from the current function only.
    void LoadMessages(const std::string& entries) {
        m_scratch.WriteFile("Loc/Tribora.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                               "<Tribora><Language><Messages>" +
                                                   entries + "</Messages></Language></Tribora>");
        ASSERT_TRUE(GetLocalization().LoadLocalization());
    }

    ScratchFolder m_scratch;
};

TEST_F(RibbonTextsTest, TwoLineCaptionGivesTheFirstLineAsTooltip) {
    // In the raw string \n is a backslash and an n, yet the caption expected below holds a real
    // line feed, so the escape is converted on the way.
    LoadMessages(R"(<T ID="32857" Caption="Personal\ndata" Description="The person's names"/>)");
    const RibbonTexts texts = LoadLocalizedRibbonTexts(32857);
    EXPECT_EQ(texts.caption, L"Personal\ndata");
    EXPECT_EQ(texts.description, L"The person's names");
    EXPECT_EQ(texts.tooltip, L"Personal");
}

TEST_F(RibbonTextsTest, DescriptionJoinsItsTwoAttributesAndAnOwnTooltipWins) {
    // The entries cover the second attribute alone, both attributes joined by one space, and
    // neither.
    LoadMessages(
        R"(<T ID="32858" Caption="Birth" AddDescriptionS="and baptism"/>)"
        R"(<T ID="32859" Caption="Marriage" Description="Partners" AddDescriptionS="of the\nperson"/>)"
        R"(<T ID="32860" Caption="Events" Tooltip="All\nevents"/>)");
    EXPECT_EQ(LoadLocalizedRibbonTexts(32858).description, L"and baptism");
    EXPECT_EQ(LoadLocalizedRibbonTexts(32859).description, L"Partners of the\nperson");
    const RibbonTexts events = LoadLocalizedRibbonTexts(32860);
    // An own tooltip keeps both its lines; only one taken from the caption is cut at the line
    // feed.
    EXPECT_EQ(events.tooltip, L"All\nevents");
    EXPECT_EQ(events.description, L"");
}

TEST_F(RibbonTextsTest, TheFirstOfEqualIdentifiersWins) {
    // The identifier 32862abc is found as 32862, so digits followed by letters still match.
    LoadMessages(R"(<T ID="32861" Caption="First"/><T ID="32861" Caption="Second"/>)"
                 R"(<T ID="32862abc" Caption="Leading digits"/>)");
    EXPECT_EQ(LoadLocalizedRibbonTexts(32861).caption, L"First");
    EXPECT_EQ(LoadLocalizedRibbonTexts(32862).caption, L"Leading digits");
}

TEST_F(RibbonTextsTest, WithoutAnEntryTheBuiltInTextIsSplitAtItsFirstLineFeed) {
    // The unrelated entry gives a loaded file in which 57604 and 57601 are missing.
    LoadMessages(R"(<T ID="1" Caption="Other"/>)");
    const RibbonTexts saveAs = LoadLocalizedRibbonTexts(57604);
    EXPECT_EQ(saveAs.caption, L"Save As");
    EXPECT_EQ(saveAs.description, L"Save the active family into other folder");
    EXPECT_EQ(saveAs.tooltip, L"Save As");
    // A built-in text without a line feed is the caption alone.
    const RibbonTexts open = LoadLocalizedRibbonTexts(57601);
    EXPECT_EQ(open.caption, L"Open");
    EXPECT_EQ(open.description, L"");
    EXPECT_EQ(open.tooltip, L"Open");
}

TEST_F(RibbonTextsTest, AnEntryWithoutCaptionFallsBackToTheBuiltInText) {
    // With an empty caption, 57604 loses its own description and tooltip too: the built-in text
    // replaces all three, not just the caption.
    LoadMessages(R"(<T ID="57604" Caption="" Description="Own description" Tooltip="Own tooltip"/>)"
                 R"(<T ID="424242" Caption="" Description="Kept" Tooltip="Kept too"/>)");
    const RibbonTexts saveAs = LoadLocalizedRibbonTexts(57604);
    EXPECT_EQ(saveAs.caption, L"Save As");
    EXPECT_EQ(saveAs.description, L"Save the active family into other folder");
    EXPECT_EQ(saveAs.tooltip, L"Save As");
    // Without a built-in text the caption stays empty and the entry's other texts stay.
    const RibbonTexts none = LoadLocalizedRibbonTexts(424242);
    EXPECT_EQ(none.caption, L"");
    EXPECT_EQ(none.description, L"Kept");
    EXPECT_EQ(none.tooltip, L"Kept too");
}

// No messages are loaded here, so the lookup must also cope with an empty localisation.
TEST_F(RibbonTextsTest, AnIdentifierWithNoTextAnywhereGivesThreeEmptyTexts) {
    const RibbonTexts texts = LoadLocalizedRibbonTexts(999999);
    EXPECT_EQ(texts.caption, L"");
    EXPECT_EQ(texts.description, L"");
    EXPECT_EQ(texts.tooltip, L"");
    EXPECT_EQ(LoadLocalizedRibbonTexts(0).caption, L"");
}

} // namespace
