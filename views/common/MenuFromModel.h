#pragma once
// The toolkit's menu of a menu prepared as plain data (CMenuModel): commands with their
// captions and enabled states, separators and popups. Each command item carries its command's
// menu id (Cmd::MenuIdOf), as toolkit menus take no ids above 32767.

#include "session/family/CMenuModel.h"

#include <wx/menu.h>

// A new menu (the caller owns it) with the model's items.
wxMenu* CreateMenuFromModel(const CMenuModel& model);
