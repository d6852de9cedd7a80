/*
 * Fills wxWidgets menus from the ribbon's element descriptions and the command table.
 * AppendElementItems walks an element's items and asks the stateOf callback for each command's
 * state while the menu is being built, so the menu shows the state of that moment. For a
 * relatives' list it makes a sub-menu and has AppendRelativeList fill it. Command identifiers pass
 * through Cmd::MenuIdOf on their way into a menu, while the tables and the callback are asked with
 * the unmapped id.
 */
#include "app/CommandMenus.h"

#include <wx/accel.h>
#include <wx/menu.h>

#include "app/CommandArt.h"
#include "session/commands/CommandIds.h"
#include "session/commands/RelativeLists.h"
#include "session/commands/RibbonLayout.h"
#include "session/commands/RibbonTexts.h"

int AcceleratorFlags(int flags) {
    int wxFlags = wxACCEL_NORMAL;
    if (flags & CommandAccelerator::Ctrl)
        wxFlags |= wxACCEL_CTRL;
    if (flags & CommandAccelerator::Shift)
        wxFlags |= wxACCEL_SHIFT;
    if (flags & CommandAccelerator::Alt)
        wxFlags |= wxACCEL_ALT;
    return wxFlags;
}

std::wstring AcceleratorText(const CommandAccelerator& accelerator) {
    if (accelerator.key == 0)
        return std::wstring();
    wxAcceleratorEntry entry(AcceleratorFlags(accelerator.flags), accelerator.key);
    return entry.ToString().ToStdWstring();
}

bool AppendRelativeList(wxMenu& menu, int itemId, const CRelativeLists& relatives,
                        const CommandStateOf& stateOf) {
    const std::vector<RelativeEntry>* list = relatives.ListOfItem(itemId);
    if (!list || list->empty())
        return false;
    // Inserting at index i puts the relatives in list order ahead of whatever the menu already
    // holds. A relative whose state leaves enabled unset is greyed.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const RelativeEntry& entry = (*list)[i];
        wxMenuItem* item = menu.Insert(i, Cmd::MenuIdOf(entry.commandId), wxString(entry.text));
        item->Enable(stateOf(entry.commandId).enabled.value_or(false));
    }
    return true;
}

void AppendElementItems(wxMenu& menu, const RibbonElement& element, const CRelativeLists& relatives,
                        const CommandStateOf& stateOf, double scale) {
    for (const RibbonItem& item : element.items) {
        switch (item.kind) {
        case EItemKind::Separator:
            menu.AppendSeparator();
            break;
        case EItemKind::Label:
            menu.Append(wxID_ANY, wxString(LoadLocalizedRibbonTexts(item.captionText).caption))
                ->Enable(false);
            break;
        case EItemKind::RelativeList: {
            auto* list = new wxMenu;
            AppendRelativeList(*list, item.id, relatives, stateOf);
            const CommandState state = stateOf(item.id);
            const CommandInfo* command = FindCommand(item.id);
            wxMenuItem* entry = menu.Append(Cmd::MenuIdOf(item.id),
                                            wxString(state.caption.value_or(GetCommandCaption(*command))),
                                            list, wxString(LoadLocalizedRibbonTexts(item.id).description));
            entry->Enable(state.enabled.value_or(false));
            break;
        }
        case EItemKind::Command:
        case EItemKind::Check: {
            const CommandInfo* command = FindCommand(item.id);
            if (!command)
                break;
            const RibbonTexts texts = LoadLocalizedRibbonTexts(CaptionTextOf(item.id, item.captionText));
            wxString label(texts.caption);
            // A caption may be broken over lines, but a menu label is a single line. The keys are
            // added after a tab, which wxWidgets takes as the start of the accelerator text.
            label.Replace("\n", " ");
            if (const std::wstring keys = AcceleratorText(command->accelerator); !keys.empty())
                label += "\t" + wxString(keys);
            const bool checkable = item.kind == EItemKind::Check || command->check != ECheckRule::None;
            auto* entry = new wxMenuItem(&menu, Cmd::MenuIdOf(item.id), label, wxString(texts.description),
                                         checkable ? wxITEM_CHECK : wxITEM_NORMAL);
            if (!checkable && command->picture != EPicture::None)
                entry->SetBitmap(GetCommandBitmap(command->picture, 16, scale));
            // The menu owns the item from here on. An unset enabled counts as true for these
            // commands, unlike for the relatives' lists, and an unset checked leaves the tick as
            // it is.
            menu.Append(entry);
            const CommandState state = stateOf(item.id);
            entry->Enable(state.enabled.value_or(true));
            if (checkable && state.checked)
                entry->Check(*state.checked);
            break;
        }
        }
    }
}

void AppendRecentFamilies(wxMenu& menu, const std::vector<std::wstring>& folders, bool enabled) {
    for (std::size_t i = 0; i < folders.size(); ++i) {
        wxString path(folders[i]);
        // A single ampersand marks the mnemonic, so one in a folder's path is doubled to be shown
        // as itself.
        path.Replace("&", "&&");
        const int id = Cmd::RecentFamilyFirst + static_cast<int>(i);
        // The digit is the position modulo ten: i = 0 gives "&1", i = 9 gives "&0", and i = 10
        // would give "&1" again.
        menu.Append(Cmd::MenuIdOf(id), wxString::Format("&%d %s", static_cast<int>(i + 1) % 10, path))
            ->Enable(enabled);
    }
}
