#pragma once
// The toolkit's menu of a menu prepared as plain data (CMenuModel): commands with their
// captions and enabled states, separators and popups.

#include "app/session/CMenuModel.h"

#include <wx/menu.h>

// A new menu (the caller owns it) with the model's items.
wxMenu* CreateMenuFromModel(const CMenuModel& model);
