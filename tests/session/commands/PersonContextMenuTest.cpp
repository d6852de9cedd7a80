// The person context menu is made of the command table's rows: its items are rows' commands with
// their texts, greyed as the rows' rules say for the person the menu is opened for.

#include "session/commands/PersonContextMenu.h"
#include "session/commands/CommandIds.h"
#include "platform/core/Registry.h"
#include "resources/texts/TextIds.h"
#include "tests/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::wstring> Texts(const std::vector<CMenuItem>& items) {
    std::vector<std::wstring> texts;
    for (const CMenuItem& item : items)
        texts.push_back(item.IsSeparator() ? L"-" : item.text);
    return texts;
}

// Every command item of the menu and its popups, with its state.
void ForEachCommand(const std::vector<CMenuItem>& items, const std::function<void(const CMenuItem&)>& visit) {
    for (const CMenuItem& item : items) {
        if (item.IsPopup())
            ForEachCommand(item.items, visit);
        else if (!item.IsSeparator())
            visit(item);
    }
}

CommandContext AFamily() {
    CommandContext context;
    context.document = true;
    context.family = true;
    context.knownPerson = true;
    context.familyNamed = true;
    return context;
}

class RecordingRelatives : public IPersonMenuRelatives {
public:
    void FillRelativeMenus(CMenuModel& menu, std::size_t first) override {
        calls.push_back(first);
        // As the main window does: a relative's go-to item in the father's popup.
        menu.ItemAt(first + PersonMenu::FirstRelationPopup)->items[0] =
            CMenuItem::Popup(L"Go to (1)", {CMenuItem::Command(34000, L"Bob Berg")});
    }
    std::vector<std::size_t> calls;
};

TEST(PersonContextMenu, ItsItemsAreRowsWithTheirTextsAndTheirRulesStates) {
    ShippedTexts texts;
    struct Case {
        bool start, main, picture;
        bool pictureEnabled, startEnabled, mainEnabled;
    };
    const Case cases[] = {
        {false, false, true, true, true, true}, {false, false, false, false, true, true},
        {true, false, true, true, false, true}, {true, true, true, true, false, false},
        {false, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        CommandContext context = AFamily();
        SetMenuPerson(context, false, c.picture, c.start, c.main);
        const CMenuModel menu = MakePersonContextMenu(context);
        EXPECT_EQ(Texts(menu.Items()),
                  (std::vector<std::wstring>{L"&Person data...", L"Person summary...",
                                             L"Show picture of the person", L"&Delete", L"-", L"Father",
                                             L"Mother", L"Children", L"Partners", L"Siblings", L"-",
                                             L"Draw the tree from this person", L"Make main person"}));
        EXPECT_EQ(menu.Find(Cmd::MenuShowPicture)->enabled, c.pictureEnabled);
        EXPECT_EQ(menu.Find(Cmd::MenuStartPerson)->enabled, c.startEnabled);
        EXPECT_EQ(menu.Find(Cmd::MenuMainPerson)->enabled, c.mainEnabled);
        // Every item shows the state of its row.
        ForEachCommand(menu.Items(), [&](const CMenuItem& item) {
            const CommandInfo* row = FindCommand(item.id);
            ASSERT_NE(row, nullptr) << item.id;
            EXPECT_TRUE(row->built) << item.id;
            EXPECT_EQ(item.enabled, EvaluateCommand(*row, context).enabled.value_or(true)) << item.id;
        });
    }
    // Without a known person the relative commands are greyed as on the ribbon.
    CommandContext empty;
    empty.document = true;
    const CMenuModel menu = MakePersonContextMenu(empty);
    EXPECT_FALSE(menu.Find(Cmd::MenuFatherNew)->enabled);
    EXPECT_TRUE(menu.Find(Cmd::MenuPersonData)->enabled);
}

TEST(PersonContextMenu, AnUnknownPersonKeepsPersonDataAndASeparator) {
    ShippedTexts texts;
    RecordingRelatives relatives;
    TScopedRegistration<IPersonMenuRelatives> lent(&relatives);
    CommandContext context = AFamily();
    SetMenuPerson(context, true, true, false, false);
    const CMenuModel menu = MakePersonContextMenu(context);
    EXPECT_EQ(Texts(menu.Items()), (std::vector<std::wstring>{L"&Person data...", L"-"}));
    EXPECT_TRUE(relatives.calls.empty());
}

TEST(PersonContextMenu, TheMainWindowFillsTheRelativesIntoThePopups) {
    RecordingRelatives relatives;
    TScopedRegistration<IPersonMenuRelatives> lent(&relatives);
    CMenuModel menu = MakePersonContextMenu(AFamily());
    EXPECT_EQ(relatives.calls, std::vector<std::size_t>{0});
    ASSERT_NE(menu.Find(34000), nullptr);
    EXPECT_EQ(menu.Find(34000)->text, L"Bob Berg");
    // The popups stay popups with their other items.
    EXPECT_TRUE(menu.ItemAt(PersonMenu::FirstRelationPopup)->IsPopup());
    EXPECT_NE(menu.Find(Cmd::MenuFatherNew), nullptr);
}

TEST(PersonContextMenu, AnItemTakesAnotherTextWhenItsMenuGivesOne) {
    ShippedTexts texts;
    const CMenuItem item = MenuItemOf(Cmd::PersonNewInFamily, AFamily(), TextId::MenuAddNewPerson);
    EXPECT_EQ(item.id, Cmd::PersonNewInFamily);
    EXPECT_EQ(item.text, L"Add a new person");
    EXPECT_TRUE(item.enabled);
    // A command without a row is an empty, greyed item.
    EXPECT_FALSE(MenuItemOf(4711, AFamily()).enabled);
}

} // namespace
