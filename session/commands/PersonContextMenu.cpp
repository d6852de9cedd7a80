/*
 * Builds the menu for one person from command rows and their rules. SetMenuPerson must put the
 * person's flags into the context first, because MakePersonContextMenu branches on them and passes
 * the same context on for each item. The finished model then goes to a registered
 * IPersonMenuRelatives, whose contract counts on the popups' positions.
 */
#include "session/commands/PersonContextMenu.h"

#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"
#include "session/commands/CommandIds.h"

#include <array>

namespace {

// Captions of the relation popups.
constexpr std::array<int, 5> kRelationTexts = {TextId::MenuFather, TextId::MenuMother, TextId::MenuChildren,
                                               TextId::MenuPartners, TextId::MenuSiblings};

// The order matters: CopyRelativeListsIntoMenu puts the go-to list at position 0 and the remove
// list at position 3.
std::vector<CMenuItem> RelationItems(int goTo, int create, int link, int remove,
                                     const CommandContext& context) {
    return {MenuItemOf(goTo, context), MenuItemOf(create, context), MenuItemOf(link, context),
            MenuItemOf(remove, context)};
}

} // namespace

void SetMenuPerson(CommandContext& context, bool unknown, bool hasPicture, bool isStart, bool isMain) {
    context.menuPersonUnknown = unknown;
    context.menuPersonHasPicture = hasPicture;
    context.menuPersonIsStart = isStart;
    context.menuPersonIsMain = isMain;
}

CMenuItem MenuItemOf(int id, const CommandContext& context, int text) {
    const CommandInfo* command = FindCommand(id);
    if (!command) {
        // An identifier without a row still gives an item, so the positions after it do not shift.
        CMenuItem item = CMenuItem::Command(id, std::wstring());
        item.enabled = false;
        return item;
    }
    CMenuItem item = CMenuItem::Command(id, text ? LoadLocalizedString(text) : GetCommandCaption(*command));
    // A rule that gives no enabled state leaves the item usable.
    item.enabled = EvaluateCommand(*command, context).enabled.value_or(true);
    return item;
}

CMenuModel MakePersonContextMenu(const CommandContext& context) {
    // Returns before the relatives are looked up, since this short menu has no popups to fill.
    if (context.menuPersonUnknown)
        return CMenuModel({MenuItemOf(Cmd::MenuPersonData, context), CMenuItem::Separator()});
    // Must keep the order of kRelationTexts, which is indexed in step with it below.
    const std::vector<std::vector<CMenuItem>> relations = {
        RelationItems(Cmd::MenuFatherGoTo, Cmd::MenuFatherNew, Cmd::MenuFatherLink, Cmd::MenuFatherRemove,
                      context),
        RelationItems(Cmd::MenuMotherGoTo, Cmd::MenuMotherNew, Cmd::MenuMotherLink, Cmd::MenuMotherRemove,
                      context),
        RelationItems(Cmd::MenuChildGoTo, Cmd::MenuChildNew, Cmd::MenuChildLink, Cmd::MenuChildRemove,
                      context),
        RelationItems(Cmd::MenuPartnerGoTo, Cmd::MenuPartnerNew, Cmd::MenuPartnerLink, Cmd::MenuPartnerRemove,
                      context),
        {MenuItemOf(Cmd::MenuSiblingGoTo, context), MenuItemOf(Cmd::MenuSiblingRemove, context)},
    };
    // Five entries with the separator, so the father's popup lands at index 5, the value of
    // PersonMenu::FirstRelationPopup.
    std::vector<CMenuItem> items = {
        MenuItemOf(Cmd::MenuPersonData, context),
        MenuItemOf(Cmd::MenuPersonInformation, context),
        MenuItemOf(Cmd::MenuShowPicture, context),
        MenuItemOf(Cmd::MenuPersonDelete, context),
        CMenuItem::Separator(),
    };
    for (std::size_t n = 0; n < relations.size(); ++n)
        items.push_back(CMenuItem::Popup(LoadLocalizedString(kRelationTexts[n]), relations[n]));
    items.push_back(CMenuItem::Separator());
    items.push_back(MenuItemOf(Cmd::MenuStartPerson, context));
    items.push_back(MenuItemOf(Cmd::MenuMainPerson, context));
    CMenuModel menu(std::move(items));
    // Runs last, when every popup has its final position; without a registered object the popups
    // keep their plain commands.
    if (IPersonMenuRelatives* relatives = TRegistry<IPersonMenuRelatives>::Get())
        relatives->FillRelativeMenus(menu, 0);
    return menu;
}
