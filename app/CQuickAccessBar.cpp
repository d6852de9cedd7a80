/*
 * Keeps an ordered list of commands and shows it as a toolbar, whose tools are built anew from the
 * list on each change. Choices from the toolbar's own menu and from a ribbon button's menu meet in
 * OnMenuCommand, which edits a copy of the list and hands it to SetCommands, moves the toolbar or
 * minimises the ribbon. SetCommands filters the list, builds the tools and tells the change
 * listener. The ribbon's pages must be built before the toolbar is made, because the constructor
 * binds to the button bars it finds at that moment.
 */
#include "app/CQuickAccessBar.h"

#include <algorithm>
#include <memory>

#include <wx/menu.h>

#include "app/CRibbonBar.h"
#include "app/CommandArt.h"
#include "session/commands/CommandIds.h"
#include "session/commands/CommandTable.h"
#include "session/commands/RibbonLayout.h"
#include "session/commands/RibbonTexts.h"
#include "resources/texts/TextIds.h"

namespace {

// Items of the toolbar's menus (not commands of the program).
enum : int {
    kMenuAdd = 1100,
    kMenuRemove,
    kMenuShowBelow,
    kMenuShowAbove,
    kMenuMinimize,
    // New fixed items belong below this value: ids from here up are read as an index into
    // OfferedCommands, so 1203 stands for the fourth offered command.
    kMenuToggleFirst = 1200, // + index of the command in the toolbar's menu
};

wxString MenuCaption(int textId) {
    return wxString(LoadLocalizedRibbonTexts(textId).caption);
}

bool Holds(const std::vector<int>& commands, int id) {
    return std::find(commands.begin(), commands.end(), id) != commands.end();
}

} // namespace

CQuickAccessBar::CQuickAccessBar(wxWindow* parent, CRibbonBar& ribbon, ElementMenuFiller fillElementMenu,
                                 ChangeListener changed, std::function<void()> barsMoved)
    : wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER),
      m_ribbon(ribbon), m_fillElementMenu(std::move(fillElementMenu)), m_changed(std::move(changed)),
      m_barsMoved(std::move(barsMoved)) {
    SetToolBitmapSize(FromDIP(wxSize(16, 16)));
    std::vector<int> defaults;
    // The defaults also list commands that are not shown at first; those only appear in the
    // toolbar's menu.
    for (const QuickAccessCommand& command : GetQuickAccessDefaults())
        if (command.shown)
            defaults.push_back(command.id);
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
        std::unique_ptr<wxMenu> menu(CreateMenu());
        // The toolbar's items carry their command as an index in the item id, so no command id is
        // passed along.
        menu->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnMenuCommand(event.GetId(), 0); });
        PopupMenu(menu.get());
    });
    // A right click on a ribbon button offers the toolbar and the ribbon's size.
    for (const CRibbonBar::PageInfo& page : m_ribbon.GetPageInfos())
        for (const CRibbonBar::PanelInfo& panel : page.panels)
            for (CRibbonButtonBar* bar : panel.bars)
                bar->Bind(wxEVT_CONTEXT_MENU, [this, bar](wxContextMenuEvent&) {
                    wxRibbonButtonBarButtonBase* hovered = bar->GetHoveredItem();
                    // A click beside the buttons has no command to add or remove, so no menu
                    // opens.
                    if (!hovered)
                        return;
                    const int id = bar->GetItemId(hovered);
                    std::unique_ptr<wxMenu> menu(CreateRibbonButtonMenu(id));
                    menu->Bind(wxEVT_MENU,
                               [this, id](wxCommandEvent& event) { OnMenuCommand(event.GetId(), id); });
                    bar->PopupMenu(menu.get());
                });
    // This already calls the change listener, before the constructor has returned, so the listener
    // can't count on its owner holding a pointer to the toolbar yet.
    SetCommands(defaults);
}

void CQuickAccessBar::SetCommands(const std::vector<int>& given) {
    const std::vector<int> commands = given; // may be the toolbar's own list
    m_commands.clear();
    for (int id : commands)
        if (FindCommand(id) && !Holds(m_commands, id))
            m_commands.push_back(id);
    ClearTools();
    const double scale = GetContentScaleFactor();
    for (int id : m_commands) {
        const CommandInfo* command = FindCommand(id);
        const RibbonTexts texts = LoadLocalizedRibbonTexts(command->captionText);
        wxBitmap bitmap = GetCommandBitmap(command->picture, 16, scale);
        if (!bitmap.IsOk())
            bitmap = GetCommandBitmap(EPicture::Options, 16, scale);
        AddTool(id, wxString(), bitmap, wxString(texts.tooltip), wxITEM_NORMAL);
        SetToolLongHelp(id, wxString(texts.description));
    }
    // The looks stand at the right end, where the ribbon had its style menu.
    AddStretchableSpace();
    // The style menu is not part of m_commands, so it has to be added again after each ClearTools.
    const RibbonTexts style = LoadLocalizedRibbonTexts(Cmd::StyleMenu);
    AddTool(Cmd::StyleMenu, wxString(style.caption), GetCommandBitmap(EPicture::Style, 16, scale),
            wxString(style.tooltip), wxITEM_DROPDOWN);
    SetToolLongHelp(Cmd::StyleMenu, wxString(style.description));
    auto* looks = new wxMenu;
    m_fillElementMenu(*looks, GetStyleMenu());
    // The tool takes ownership of the menu and deletes it with itself.
    SetDropdownMenu(Cmd::StyleMenu, looks);
    // New tools take effect only with Realize; the parent is laid out afterwards because the
    // toolbar's size may have changed.
    Realize();
    if (GetParent()->GetSizer())
        GetParent()->Layout();
    if (m_changed)
        m_changed(m_commands, m_bOnTop);
}

void CQuickAccessBar::SetOnTop(bool onTop) {
    if (m_bOnTop == onTop)
        return;
    // Set before both callbacks, so that IsOnTop already gives the new place when they ask.
    m_bOnTop = onTop;
    if (m_changed)
        m_changed(m_commands, m_bOnTop);
    m_barsMoved();
}

std::vector<int> CQuickAccessBar::OfferedCommands() const {
    std::vector<int> offered;
    for (const QuickAccessCommand& command : GetQuickAccessDefaults())
        offered.push_back(command.id);
    for (int id : m_commands)
        if (!Holds(offered, id))
            offered.push_back(id);
    return offered;
}

void CQuickAccessBar::AppendPlaceItems(wxMenu& menu, int belowText, int aboveText) const {
    if (m_bOnTop)
        menu.Append(kMenuShowBelow, MenuCaption(belowText));
    else
        menu.Append(kMenuShowAbove, MenuCaption(aboveText));
    menu.AppendCheckItem(kMenuMinimize, MenuCaption(m_ribbon.IsMinimized() ? TextId::RibbonMinimizedItem
                                                                       : TextId::RibbonMinimizeItem));
    menu.Check(kMenuMinimize, m_ribbon.IsMinimized());
}

// The caller owns the menu. The position of each command in OfferedCommands becomes its item id,
// which OnMenuCommand turns back into the command.
wxMenu* CQuickAccessBar::CreateMenu() {
    auto* menu = new wxMenu(MenuCaption(TextId::QuickAccessCustomize));
    // The defaults and whatever else the toolbar holds, each to be shown or taken away.
    const std::vector<int> offered = OfferedCommands();
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const int id = kMenuToggleFirst + static_cast<int>(i);
        // Each default needs an entry in the command table, as the pointer is used unchecked.
        menu->AppendCheckItem(id, wxString(GetCommandCaption(*FindCommand(offered[i]))));
        menu->Check(id, Holds(m_commands, offered[i]));
    }
    menu->AppendSeparator();
    AppendPlaceItems(*menu, TextId::QuickAccessShowBelowShort, TextId::QuickAccessShowAboveShort);
    return menu;
}

wxMenu* CQuickAccessBar::CreateRibbonButtonMenu(int commandId) {
    auto* menu = new wxMenu;
    if (!Holds(m_commands, commandId))
        menu->Append(kMenuAdd, MenuCaption(TextId::QuickAccessAdd));
    else
        menu->Append(kMenuRemove, MenuCaption(TextId::QuickAccessRemove));
    menu->AppendSeparator();
    AppendPlaceItems(*menu, TextId::QuickAccessShowBelow, TextId::QuickAccessShowAbove);
    return menu;
}

// commandId matters only for adding and removing; the other items ignore it.
void CQuickAccessBar::OnMenuCommand(int menuId, int commandId) {
    std::vector<int> commands = m_commands;
    switch (menuId) {
    case kMenuAdd:
        commands.push_back(commandId);
        break;
    case kMenuRemove:
        std::erase(commands, commandId);
        break;
    case kMenuShowBelow:
        SetOnTop(false);
        return;
    case kMenuShowAbove:
        SetOnTop(true);
        return;
    case kMenuMinimize:
        m_ribbon.SetMinimized(!m_ribbon.IsMinimized());
        m_barsMoved();
        return;
    default: {
        // The list is made anew, so m_commands must not change between opening the menu and the
        // choice, or the index would mean another command.
        const std::vector<int> offered = OfferedCommands();
        const int index = menuId - kMenuToggleFirst;
        // With five commands offered, 1200 to 1204 pass and other ids are ignored.
        if (index < 0 || index >= static_cast<int>(offered.size()))
            return;
        const int id = offered[static_cast<std::size_t>(index)];
        // A command switched off and on again comes back at the end of the list, not at its former
        // place.
        if (Holds(commands, id))
            std::erase(commands, id);
        else
            commands.push_back(id);
    }
    }
    SetCommands(commands);
}
