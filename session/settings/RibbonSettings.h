#pragma once
// The ribbon's and the status bar's state in the settings file: the element "RibbonSettings"
// under the root (the look, where the quick access toolbar stands and which commands it holds,
// whether the ribbon is minimised, and the ribbon pane's place) and the element "StatusBar"
// under the workspace's node (the status bar's hidden elements and its pane). Nothing goes
// anywhere but the settings document; the file is written by the settings' own save.

#include <string>
#include <vector>

#include "platform/xml/Rect.h"

class XMLDocument;
class XMLNode;

// The place of a docked pane as the workspace keeps it.
struct PanePlacement {
    RECT rectRecentFloat;
    RECT rectRecentDocked;
    int id = 0;
    int recentFrameAlignment = -1;
    int recentRowIndex = -1;
    int isFloating = -1;
    int mruWidth = -1;
    int pinState = -1;
    int isVisible = -1;
};

struct RibbonSettingsState {
    int applicationLook = 0;
    int quickAccessOnTop = 1; // the quick access toolbar stands above the ribbon (1) or below it (0)
    int isMinimized = 0;
    bool hasQuickAccessCommands = false;  // the file names the toolbar's commands
    std::vector<int> quickAccessCommands; // in toolbar order, without separators (0)
    PanePlacement pane;

    RibbonSettingsState();
};

// Puts the state into the root's "RibbonSettings" (found without regard to case and emptied, or
// added). Integers are written only when they differ from the value that means "not set" (0
// for the look and the pane id, -1 for the rest); the toolbar's commands always. False without
// a document or root.
bool SaveRibbonSettings(XMLDocument* document, const RibbonSettingsState& state);
// Reads "RibbonSettings" into state; a missing attribute takes its reading default (look 0,
// toolbar above, not minimised, floating rectangle 10/10/110/110, docked 0/0/1280/143, frame
// alignment 4096, width 32767, visible). False, with state unchanged, when there is no document,
// root or element.
bool LoadRibbonSettings(XMLDocument* document, RibbonSettingsState& state);

struct StatusBarState {
    std::vector<int> hiddenElements; // ids of the hidden elements, main ones first
    bool hasPane = false;            // the pane child was there (reading)
    PanePlacement pane;
};

// The pane child's name: "Pane-<control id>", or with an extra id other than -1
// "Pane-<control id><extra id in lower-case hexadecimal>".
std::wstring PaneElementName(int controlId, int extraId);
// Puts the state into node's child "StatusBar" (found and emptied, or added): the hidden
// elements as StatusBarPanes (the count, then each id, each as four little-endian bytes, in
// hexadecimal), then the pane child with IsVisible, ID, the two rectangles and the rest of the
// pane's place. False without a node.
bool SaveStatusBarState(XMLNode* node, const StatusBarState& state, int controlId, int extraId = -1);
// Reads node's "StatusBar" into state. Without the element nothing changes and the result is
// true; an unreadable StatusBarPanes keeps the list as it was.
bool LoadStatusBarState(const XMLNode* node, StatusBarState& state, int controlId, int extraId = -1);
