// The ribbon's and the status bar's elements of the settings file: what is written (and what
// is left out as "not set"), the reading defaults, and the round trip through a saved file.

#include <gtest/gtest.h>

#include "session/settings/RibbonSettings.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "tests/session/settings/SettingsTestSupport.h"

namespace {

// Saves a filled state, sends the document through a real file and loads it into a fresh state, so
// nothing can be carried over in memory.
TEST(RibbonSettings, RoundTripKeepsEveryValue) {
    auto document = SettingsDocument("<Document><Settings/></Document>");
    RibbonSettingsState state;
    state.applicationLook = 217;
    state.quickAccessOnTop = 0;
    state.isMinimized = 1;
    state.quickAccessCommands = {57603, 0, 57600, 32827}; // a separator among them
    state.pane.id = 59398;
    state.pane.rectRecentDocked = RECT{0, 0, 1100, 120};
    state.pane.rectRecentFloat = RECT{20, 30, 220, 130};
    state.pane.mruWidth = 900;
    ASSERT_TRUE(SaveRibbonSettings(document.get(), state));

    auto reread = ThroughFile(*document);
    RibbonSettingsState loaded;
    ASSERT_TRUE(LoadRibbonSettings(reread.get(), loaded));
    EXPECT_EQ(loaded.applicationLook, 217);
    EXPECT_EQ(loaded.quickAccessOnTop, 0);
    EXPECT_EQ(loaded.isMinimized, 1);
    EXPECT_TRUE(loaded.hasQuickAccessCommands);
    // The 0 marking the separator is not saved, so four entries come back as three, in their old
    // order.
    EXPECT_EQ(loaded.quickAccessCommands, (std::vector<int>{57603, 57600, 32827}));
    EXPECT_EQ(loaded.pane.id, 59398);
    EXPECT_EQ(loaded.pane.rectRecentDocked, (RECT{0, 0, 1100, 120}));
    EXPECT_EQ(loaded.pane.rectRecentFloat, (RECT{20, 30, 220, 130}));
    EXPECT_EQ(loaded.pane.mruWidth, 900);
    // This field and the visibility below were never set above; 4096 and 1 are their defaults.
    EXPECT_EQ(loaded.pane.recentFrameAlignment, 4096);
    EXPECT_EQ(loaded.pane.isVisible, 1);
}

// Starts from an element with leftover content to show that saving replaces it instead of adding a
// second element or merging. The XML is inspected directly because a load would hide which values
// were left out.
TEST(RibbonSettings, WhatIsWrittenAndInWhichOrder) {
    auto document =
        SettingsDocument("<Document><RIBBONSETTINGS Old=\"1\"><Stale/></RIBBONSETTINGS></Document>");
    RibbonSettingsState state;
    state.quickAccessCommands = {57603, 0};
    state.pane.isFloating = -1; // not set
    ASSERT_TRUE(SaveRibbonSettings(document.get(), state));
    XMLNode* root = document->GetRoot();
    ASSERT_EQ(root->GetChildCount(), 1); // found without regard to case and emptied
    XMLNode* element = root->GetChild(0);
    EXPECT_EQ(element->GetAttribute(L"Old", L"-"), L"-");
    // Look 0 and pane id 0 are not written, nor a value of -1; the toolbar's commands always.
    EXPECT_EQ(element->GetAttribute(L"ApplicationLook", L"-"), L"-");
    EXPECT_EQ(element->GetAttribute(L"ID", L"-"), L"-");
    EXPECT_EQ(element->GetAttribute(L"IsFloating", L"-"), L"-");
    EXPECT_EQ(element->GetAttribute(L"QuickAccessToolbarOnTop", L""), L"1");
    // Never set in this test, so a default that is neither 0 nor -1 is written out in full.
    EXPECT_EQ(element->GetAttribute(L"MRUWidth", L""), L"32767");
    // The old Stale child would make this four.
    ASSERT_EQ(element->GetChildCount(), 3);
    EXPECT_EQ(element->GetChild(0)->GetName(), L"QuickAccessToolbarCommands");
    EXPECT_EQ(element->GetChild(1)->GetName(), L"RectRecentFloat");
    EXPECT_EQ(element->GetChild(2)->GetName(), L"RectRecentDocked");
    // The command's id stands in the attribute the file has always used for it; no child for
    // the separator.
    XMLNode* commands = element->GetChild(0);
    ASSERT_EQ(commands->GetChildCount(), 1);
    EXPECT_EQ(commands->GetChild(0)->GetAttribute(L"IsMinimized", L""), L"57603");
    EXPECT_EQ(element->GetChild(2)->GetAttribute(L"right", L""), L"1280");
    std::wstring name, value;
    // Fixes the attribute order as well: this is the first one left once the look is omitted.
    ASSERT_TRUE(element->GetAttributeAt(0, name, value));
    EXPECT_EQ(name, L"QuickAccessToolbarOnTop");

    EXPECT_FALSE(SaveRibbonSettings(nullptr, state));
}

// Separates two cases: a missing element returns false and leaves the state alone, while an
// existing element without attributes succeeds and overwrites the state with the reading defaults.
TEST(RibbonSettings, ReadingDefaults) {
    // A first run: no element, nothing changes.
    auto none = SettingsDocument("<Document/>");
    RibbonSettingsState state;
    // A marker that differs from the default, so that both the untouched state and the later reset
    // to 0 can be seen.
    state.applicationLook = 5;
    EXPECT_FALSE(LoadRibbonSettings(none.get(), state));
    EXPECT_EQ(state.applicationLook, 5);
    EXPECT_FALSE(LoadRibbonSettings(nullptr, state));

    auto empty =
        SettingsDocument("<Document><RibbonSettings><RectRecentDocked left=\"3\" right=\"0\" bottom=\"0\"/>"
                         "</RibbonSettings></Document>");
    ASSERT_TRUE(LoadRibbonSettings(empty.get(), state));
    EXPECT_EQ(state.applicationLook, 0);
    EXPECT_EQ(state.quickAccessOnTop, 1);
    EXPECT_EQ(state.isMinimized, 0);
    EXPECT_FALSE(state.hasQuickAccessCommands);
    // There is no RectRecentFloat element at all, and the whole rectangle takes its default.
    EXPECT_EQ(state.pane.rectRecentFloat, (RECT{10, 10, 110, 110}));
    // A docked right or bottom of 0 takes the default size.
    EXPECT_EQ(state.pane.rectRecentDocked, (RECT{3, 0, 1280, 143}));
    EXPECT_EQ(state.pane.mruWidth, 32767);
    EXPECT_EQ(state.pane.isVisible, 1);
}

TEST(StatusBarSettings, HiddenElementsAndThePaneRoundTrip) {
    auto document = SettingsDocument("<Document><State/></Document>");
    // Saving works directly on this node of the document, which is why the whole document can be
    // passed to ThroughFile afterwards.
    XMLNode* node = document->GetRoot()->FindChild(L"State");
    StatusBarState state;
    // The 0 is no element id and is dropped before counting, so the stored count is 2.
    state.hiddenElements = {32907, 0, 32911};
    state.pane.id = 59393;
    state.pane.isVisible = 0;
    state.pane.rectRecentDocked = RECT{0, 700, 1100, 724};
    state.pane.recentRowIndex = 2;
    ASSERT_TRUE(SaveStatusBarState(node, state, 59393));
    XMLNode* element = node->FindChild(L"StatusBar");
    ASSERT_NE(element, nullptr);
    // The count and each id, four little-endian bytes each.
    EXPECT_EQ(element->GetAttribute(L"StatusBarPanes", L""), L"020000008B8000008F800000");
    // The id passed to SaveStatusBarState names the element, so loading has to be given the same
    // id to find the pane again.
    XMLNode* pane = element->FindChild(L"Pane-59393");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetAttribute(L"IsVisible", L""), L"0");
    // Left out here and read back as 0 at the end of the test.
    EXPECT_EQ(pane->GetAttribute(L"PinState", L"-"), L"-");

    auto reread = ThroughFile(*document);
    StatusBarState loaded;
    ASSERT_TRUE(LoadStatusBarState(reread->GetRoot()->FindChild(L"State"), loaded, 59393));
    EXPECT_EQ(loaded.hiddenElements, (std::vector<int>{32907, 32911}));
    EXPECT_TRUE(loaded.hasPane);
    EXPECT_EQ(loaded.pane.isVisible, 0);
    EXPECT_EQ(loaded.pane.id, 59393);
    EXPECT_EQ(loaded.pane.rectRecentDocked, (RECT{0, 700, 1100, 724}));
    EXPECT_EQ(loaded.pane.recentRowIndex, 2);
    EXPECT_EQ(loaded.pane.pinState, 0);
}

// The loader reports success even when there is no StatusBar element, unlike LoadRibbonSettings;
// hasPane tells whether a pane was found. The list is filled beforehand so that a wrongly cleared
// or replaced list would show.
TEST(StatusBarSettings, MissingOrDamagedValues) {
    StatusBarState state;
    state.hiddenElements = {32908};
    auto none = SettingsDocument("<Document><State/></Document>");
    EXPECT_TRUE(LoadStatusBarState(none->GetRoot()->FindChild(L"State"), state, 59393));
    EXPECT_EQ(state.hiddenElements, (std::vector<int>{32908}));
    EXPECT_FALSE(state.hasPane);
    // A count larger than the bytes that follow keeps the list as it was.
    auto damaged = SettingsDocument(
        "<Document><State><StatusBar StatusBarPanes=\"FF0000008B800000\"/></State></Document>");
    // The count FF000000 announces 255 ids but only one follows. That one, 32907, is not taken
    // over either, so a damaged list is refused as a whole.
    EXPECT_TRUE(LoadStatusBarState(damaged->GetRoot()->FindChild(L"State"), state, 59393));
    EXPECT_EQ(state.hiddenElements, (std::vector<int>{32908}));
    // A null node is reported by the result.
    EXPECT_FALSE(SaveStatusBarState(nullptr, state, 59393));
}

// The id is written in decimal and the second number in lower-case hexadecimal without a divider,
// so 26 adds "1a"; -1 adds nothing.
TEST(StatusBarSettings, PaneNames) {
    EXPECT_EQ(PaneElementName(59393, -1), L"Pane-59393");
    EXPECT_EQ(PaneElementName(59393, 26), L"Pane-593931a");
}

} // namespace
