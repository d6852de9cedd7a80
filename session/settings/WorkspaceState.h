#pragma once
// The main window's workspace in the settings file, in the element "State" under the root: the
// docking layout of the panes, the person panes' tab container and its two tabs, the keyboard
// accelerators, the list of recently opened families and the window's placement. Only the
// settings document is written; the file reaches the disk with the settings' own save.
//
// What the element holds and how the window keeps it:
//   LibraryVersion@Major,Minor        the version of the layout's format (written as 10.0)
//   DockingManager_128                the docking manager's node:
//     @DockingPaneAndPaneDividers     hexadecimal text of the docking layout (the panes'
//                                     perspective text, UTF-8)
//     Pane-<c>                        the tab container of the person panes (its place)
//     Pane-133, Pane-156              the two person panes in that container (visible, tab order)
//     StatusBar                       the status bar's hidden elements (RibbonSettings.h)
//   Keyboard_0@Accelerators           6 bytes an entry: flags, 0, key (16 bits), command (16 bits)
//   RecentFileList/File@Path          the recent families, newest first
//   WindowPlacement@MainWindowRect,Flags,ShowCmd  the window's normal rectangle and whether it
//                                     was maximised (ShowCmd 3) or not (1)
// Toolbar options, toolbar button archives and the dock state's screen size ("ToolBarParameters",
// ToolBar_<id>, "ControlBars") have no counterpart in this program's window: the quick access
// toolbar keeps its commands in "RibbonSettings", and the elements are left as they are found.

#include <functional>
#include <string>
#include <vector>

#include "session/settings/RibbonSettings.h"
#include "platform/xml/Rect.h"

class XMLNode;

namespace Workspace {

inline constexpr int kDockingManagerId = 128;
inline constexpr int kMaxRecentFamilies = 10;
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMaximized = 3;

// The names of the numbered elements: "DockingManager_128", "Keyboard_0".
std::wstring DockingManagerName(int id);
std::wstring KeyboardName(int index);

// A keyboard accelerator as the file keeps it.
struct Accelerator {
    int flags = 0; // 1 Ctrl, 2 Shift, 4 Alt (the window's own flags)
    int key = 0;
    int command = 0;
    friend bool operator==(const Accelerator&, const Accelerator&) = default;
};

// The docking layout.
struct DockingLayout {
    int versionMajor = 10;
    int versionMinor = 0;
    std::string perspective;      // the docking manager's layout text; empty: none kept
    bool panesTabbed = false;     // the person panes stand as tabs of one container
    PanePlacement container;      // the container's place (its id is its control id)
    PanePlacement personPane;     // Pane-133
    PanePlacement individualPane; // Pane-156
};

// Writes "LibraryVersion" and the docking manager's node under state (each found and emptied,
// or added); the tab container and its panes only when the panes are tabbed. The node is
// returned so that the status bar writes its element into it; null without state.
XMLNode* SaveDockingLayout(XMLNode* state, const DockingLayout& layout);
// Reads them back; false (layout unchanged) when the docking manager's node is missing. A
// "LibraryVersion" without attributes gives 0.0. The panes are read only when the element of the
// container (named by layout.container.id) is there.
bool LoadDockingLayout(const XMLNode* state, DockingLayout& layout);
// The docking manager's node under state, or null.
XMLNode* FindDockingNode(const XMLNode* state);

// Keyboard_0@Accelerators; nothing is written for an empty table.
void SaveAccelerators(XMLNode* state, const std::vector<Accelerator>& accelerators);
// False when there is no such element or attribute (the program keeps its own keys). Entries
// whose command permitted() refuses come back with command 0.
bool LoadAccelerators(const XMLNode* state, std::vector<Accelerator>& accelerators,
                      const std::function<bool(int command)>& permitted);

// The recent families: at most max entries, newest first, no entry twice.
class RecentFamilies {
public:
    explicit RecentFamilies(int max = kMaxRecentFamilies) : m_nMax(max) {}
    const std::vector<std::wstring>& Entries() const { return m_entries; }
    int GetMax() const { return m_nMax; }
    // The folder comes first; an equal entry further down goes, the oldest falls off the end.
    void Add(const std::wstring& folder);
    void Remove(const std::wstring& folder);
    void Clear() { m_entries.clear(); }
    // The entry of a recent-family command (first + index); empty outside the list.
    std::wstring EntryOfCommand(int command, int firstCommand) const;

    // "RecentFileList" under state: every child "File" (any letter case) with a non-empty Path
    // that exists, in order, until the list is full; the rest is ignored.
    void Load(const XMLNode* state, const std::function<bool(const std::wstring&)>& exists);
    // "RecentFileList" emptied (or added) and filled with the entries that are not empty and
    // still exist.
    void Save(XMLNode* state, const std::function<bool(const std::wstring&)>& exists) const;

private:
    int m_nMax;
    std::vector<std::wstring> m_entries;
};

// The main window's placement: its normal (not maximised) rectangle in screen coordinates
// relative to the work area, and the show command.
struct WindowPlacement {
    RECT normal;
    int flags = 0;
    int showCmd = kShowNormal;
};
void SaveWindowPlacement(XMLNode* state, const WindowPlacement& placement);
// False when "WindowPlacement" or a readable "MainWindowRect" is missing; flags and show command
// default to 0.
bool LoadWindowPlacement(const XMLNode* state, WindowPlacement& placement);

} // namespace Workspace
