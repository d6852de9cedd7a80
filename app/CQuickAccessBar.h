#pragma once
// The quick access toolbar above (or below) the ribbon: the commands the user put there, in
// order, with the looks' drop-down at its right end. Its menu (right click) and the menu of a
// ribbon button offer to add and remove commands, to put the toolbar below or above the ribbon
// and to minimise the ribbon. Its buttons send their commands to the main window.

#include <functional>
#include <vector>

#include <wx/toolbar.h>

class CRibbonBar;
struct RibbonElement;
class wxMenu;

class CQuickAccessBar : public wxToolBar {
public:
    // Fills the menu of a drop-down element with its items and their states.
    using ElementMenuFiller = std::function<void(wxMenu& menu, const RibbonElement& element)>;
    // The toolbar's commands and place as they are now, told whenever either changed (its
    // default commands too, when it is made).
    using ChangeListener = std::function<void(const std::vector<int>& commands, bool onTop)>;
    // barsMoved: the toolbar went above or below the ribbon (told after changed), or the ribbon
    // changed its size; the window lays out its bars.
    CQuickAccessBar(wxWindow* parent, CRibbonBar& ribbon, ElementMenuFiller fillElementMenu, ChangeListener changed,
                    std::function<void()> barsMoved);

    // The commands in order; only the table's commands, each once.
    const std::vector<int>& GetCommands() const { return m_commands; }
    void SetCommands(const std::vector<int>& commands);
    bool IsOnTop() const { return m_bOnTop; }
    void SetOnTop(bool onTop);
    // The toolbar's menu and the menu of a ribbon button, and what their items do.
    wxMenu* CreateMenu();
    wxMenu* CreateRibbonButtonMenu(int commandId);
    void OnMenuCommand(int menuId, int commandId);

private:
    // The commands the toolbar's menu offers: its defaults, then the others it holds.
    std::vector<int> OfferedCommands() const;
    // Where the toolbar stands and whether the ribbon is minimised, as items of a menu.
    void AppendPlaceItems(wxMenu& menu, int belowText, int aboveText) const;

    CRibbonBar& m_ribbon;
    ElementMenuFiller m_fillElementMenu;
    ChangeListener m_changed;
    std::function<void()> m_barsMoved;
    std::vector<int> m_commands;
    bool m_bOnTop = true;
};
