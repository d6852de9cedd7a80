#pragma once
// What the main window shows of the command table, in order: the ribbon's pages with their
// panels and elements, the drop-down items below an element, the quick access toolbar's default
// commands and the status bar's elements. The window layer builds its controls from these lists;
// every element names its command, and its texts and picture come from the command's row.

#include <span>
#include <vector>

#include "session/commands/CommandTable.h"

enum class EElementKind : unsigned char {
    Button,      // a large button
    SmallButton, // a button with its small picture and its caption beside it
    Dropdown,    // a button that opens the menu of its items
    CheckBox,
    Edit,      // a text field (the typed zoom)
    Separator, // a gap between the groups of a panel
};

enum class EItemKind : unsigned char {
    Command,
    Check,
    Separator,
    Label,        // a heading without command (captionText is its text)
    RelativeList, // a sub-menu with the relatives' list below the go-to or remove item id
};

struct RibbonItem {
    EItemKind kind = EItemKind::Command;
    int id = 0;
    int captionText = 0; // 0: the command's own texts
};

struct RibbonElement {
    EElementKind kind = EElementKind::Button;
    int id = 0;
    int captionText = 0; // 0: the command's own texts
    std::vector<RibbonItem> items;
    int width = 0; // of an edit field, in pixels at scale 1
};

struct RibbonPanel {
    int text = 0;
    std::vector<RibbonElement> elements;
};

struct RibbonPage {
    int text = 0;
    bool hidden = false; // the print preview's page is shown only with the preview
    std::vector<RibbonPanel> panels;
};

// The pages: "File" (in place of the application menu), then the five pages of the program and
// the hidden page of the print preview.
const std::vector<RibbonPage>& GetRibbonPages();

// The style menu at the right of the quick access toolbar (the program's looks).
const RibbonElement& GetStyleMenu();

// A command of the quick access toolbar and whether it is shown.
struct QuickAccessCommand {
    int id;
    bool shown;
};
// The toolbar's default commands: new and open hidden, save shown.
std::span<const QuickAccessCommand> GetQuickAccessDefaults();

enum class EStatusElementKind : unsigned char { Link, Pane, PageButtons, Label, Slider, Separator };

struct StatusElement {
    EStatusElementKind kind;
    int id;        // 0: none
    int label;     // text of the name in the status bar's menu of elements; 0: the pane's own text
    bool extended; // stands at the right
};
// The status bar's elements from left to right.
std::span<const StatusElement> GetStatusElements();
// The preview's page buttons in the status bar, left to right.
std::span<const int> GetStatusPageButtons();

// The text of an element or item: its own caption text, else the command's.
int CaptionTextOf(int id, int captionText);
// The state of an element: its command's state; an element with items is enabled only when one
// of its items is too, so that no button opens a menu of which nothing can be chosen.
CommandState EvaluateElement(const RibbonElement& element, const CommandContext& context);
