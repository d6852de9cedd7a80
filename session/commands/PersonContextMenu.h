#pragma once
// The person context menu of the tree view and the person list, made of the command table's rows:
// each item is a row's command with the row's text and the state of its rule, evaluated for the
// person the menu is opened for. The relatives' lists (go to, remove) belong to the main window's
// ribbon; the window that owns them lends IPersonMenuRelatives, and the menu lets it copy them
// into the five relation popups.

#include "session/commands/CommandTable.h"
#include "session/family/CMenuModel.h"

#include <cstddef>

namespace PersonMenu {
// Positions of the five relation popups (father, mother, children, partners, siblings) in the
// full menu.
inline constexpr std::size_t FirstRelationPopup = 5;
} // namespace PersonMenu

// The context's menu person: the person the menu is opened for, as the window sees it.
void SetMenuPerson(CommandContext& context, bool unknown, bool hasPicture, bool isStart, bool isMain);

// The item of a command as a menu shows it: its row's text (or the text given), enabled as its
// rule says in the context. A command without a row gives a greyed item without text.
CMenuItem MenuItemOf(int id, const CommandContext& context, int text = 0);

// The person menu: person data, person information, show picture, delete, a separator, the popups
// father, mother, children, partners and siblings, a separator, start person and main person, each
// item in the state of its row. An unknown person keeps only "person data" and a separator. The
// relatives' lists are copied into the popups when a window lends them.
CMenuModel MakePersonContextMenu(const CommandContext& context);

// Lent by the main window, which keeps the relatives' lists of the selected person: copies them
// into the relation popups of the person menu, whose first popup stands at position first + 5.
class IPersonMenuRelatives {
public:
    virtual ~IPersonMenuRelatives() = default;
    virtual void FillRelativeMenus(CMenuModel& menu, std::size_t first) = 0;
};
