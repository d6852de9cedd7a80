#include "views/common/MenuFromModel.h"

#include "session/commands/CommandIds.h"

namespace {

void AddItems(wxMenu& menu, const std::vector<CMenuItem>& items) {
    for (const CMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.AppendSeparator();
        } else if (item.IsPopup()) {
            auto* popup = new wxMenu;
            AddItems(*popup, item.items);
            menu.AppendSubMenu(popup, wxString(item.text))->Enable(item.enabled);
        } else {
            // Menu items take ids below 32767: the item carries the command's menu id, which the
            // main frame turns back into the command before any handler sees it.
            menu.Append(Cmd::MenuIdOf(item.id), wxString(item.text))->Enable(item.enabled);
        }
    }
}

} // namespace

wxMenu* CreateMenuFromModel(const CMenuModel& model) {
    auto* menu = new wxMenu;
    AddItems(*menu, model.Items());
    return menu;
}
