#pragma once
// The toolkit's menus of the ribbon's drop-down elements, made of the command table's rows: each
// item with its caption, description, keys and picture and the state its rule gives; the
// relatives' lists as sub-menus; the recent families as numbered items.

#include <functional>
#include <string>
#include <vector>

#include "session/commands/CommandTable.h"

class CRelativeLists;
class wxMenu;
struct RibbonElement;

using CommandStateOf = std::function<CommandState(int id)>;

// The items of a drop-down element (relatives' lists as they stand in the lists given).
void AppendElementItems(wxMenu& menu, const RibbonElement& element, const CRelativeLists& relatives,
                        const CommandStateOf& stateOf, double scale);
// Puts the relatives' list below a go-to or remove item into the menu; false when it is empty.
bool AppendRelativeList(wxMenu& menu, int itemId, const CRelativeLists& relatives,
                        const CommandStateOf& stateOf);
// The recent families "&1 <folder>" onwards, each enabled or not.
void AppendRecentFamilies(wxMenu& menu, const std::vector<std::wstring>& folders, bool enabled);
// The text of a command's keys as a menu shows it ("Ctrl+S"); empty without keys.
std::wstring AcceleratorText(const CommandAccelerator& accelerator);
// The toolkit's modifier flags of a command's keys.
int AcceleratorFlags(int flags);
