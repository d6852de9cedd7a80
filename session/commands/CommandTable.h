#pragma once
// The one command table of the main window. Each row declares a command once: its identifier,
// the text of its caption, description and tooltip, its picture, its keyboard shortcut, the
// rule that enables it (and checks it or changes its caption), and whether this program has a
// handler for it yet. The ribbon, the quick access toolbar, the menus, the context menus, the
// accelerators and the update-UI handlers are all built from it.
//
// The rules read a small plain state (CommandContext), so the command states are computed and
// tested without a window.
//
// Every row names the handler that carries the command out, as a key (ECommandHandler) that the
// main window maps once to its code (CCommandHandlers, bound in one place). The person context
// menu and the panes' menus are rows too, so their items and states come from here as well.
//
// Adding a command: give it an identifier in CommandIds.h, its texts under that identifier in a
// text file of resources/texts, and a row in kCommands (CommandTable.cpp) with its rule and its
// handler's key; bind the key where the main window binds its handlers; put it on the ribbon in
// RibbonLayout.cpp when it has a button. A row without a handler (ECommandHandler::None) is not
// built: it stays disabled everywhere until it names one.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "session/commands/CommandPictures.h"

class CRelativeLists;

// What enables a command.
enum class ECommandRule : unsigned char {
    Always,
    NoPreview,          // no print preview is shown
    FamilyNoPreview,    // a family with at least one known person, and no preview
    Family,             // a family with at least one known person (preview not considered)
    FamilyNamed,        // the family's name is not empty (new persons)
    Rename,             // no preview, a document that is not read-only and has a family folder
    IllustratedA4,      // a family and at least one background image
    IllustratedLarge,   // a family and at least one background tile
    ZoomIn,             // a named family and the zoom slider below its maximum
    ZoomOut,            // a named family and the zoom slider above its minimum
    GenerationsSlider,  // Family, or in preview what the shown report or chart allows
    Help,               // the help reader and the help file are both there
    PersonCommand,      // Family, and the focus not in the individual persons' list
    RelativeListButton, // PersonCommand, and the relatives' list below the item is not empty
    TreeForSelected,    // PersonCommand, a tree person, and the selected box shows another person
    TreeVertical,       // a family and the tree drawn horizontally
    TreeHorizontal,     // a family and the tree drawn vertically
    TreeCompact,        // a family and the tree drawn expanded
    TreeExpand,         // a family and the tree drawn compactly
    InPreview,          // the commands of the print preview
    Never,              // no command of this program handles it
    // Items of the context menus, whose state the window that opens the menu sets when it builds
    // the menu, from the person it is opened for (CommandContext's menu person).
    MenuItem,         // enabled whenever the menu shows it
    MenuPicture,      // the menu's person has a picture whose file exists
    MenuNotStart,     // the menu's person is not the one the tree starts from
    MenuMain,         // not both the tree's start person and the main person
    MenuRelativeList, // the go-to and remove items of the relation popups (their lists replace them)
};

// Whether the rule is one of a context menu's items, whose state its menu keeps while it is open.
bool IsMenuRule(ECommandRule rule);

// What checks a command.
enum class ECheckRule : unsigned char {
    None,
    ApplicationLook, // radio mark on the current look
    PanesVisible,    // a person pane is shown
    StatusBarVisible,
};

// What the caption shows.
enum class ECaptionRule : unsigned char {
    Own,           // the command's own caption, never changed
    ReadOnly,      // the caption of Cmd::ReadOnlyModeOff while the family is read-only
    RelativeCount, // "<caption> (<n>)" with the number of relatives in the list below
};

// A keyboard shortcut without the toolkit: modifier flags and a key (a capital letter or digit).
struct CommandAccelerator {
    enum : int { None = 0, Ctrl = 1, Shift = 2, Alt = 4 };
    int flags = None;
    int key = 0;
};

// Who carries a command out. The main window binds every key to its code in one place; a row
// whose key is None is not built yet.
enum class ECommandHandler : unsigned char {
    None,
    Menu, // the element stands for its items and opens them (a drop-down, a relatives' list)
    // The family's life cycle (the family session).
    NewFamily,
    OpenFamily,
    RenameFamily,
    SaveFamily,
    SaveFamilyAs,
    ImportGedcom,
    ExportGedcom,
    DateCheck,
    // The person commands, on the selected person (the session's person commands).
    NewPerson,
    EditPerson, // at the page of the command
    DeletePerson,
    SetMainPerson,
    TreeForSelected,
    MakeStartPerson,
    NewRelative,  // the father, mother, child or partner of the command
    LinkRelative, // likewise
    PersonMedia,  // pictures, documents, audio or video, by the command
    ShowPicture,
    TreeLayout, // the tree's orientation or density, by the command
    PersonInformation,
    PersonToIndividual,
    // The person list's pane, on its selected row: its toolbar's edit and search.
    EditListPerson,
    SearchPersons,
    // The individual persons' pane, on its selected record.
    NewIndividual,
    SearchIndividuals,
    EditIndividual,
    RemoveIndividual,
    IndividualToFamily,
    // The main window's.
    RelativeListItem,
    ShowPane,
    TogglePanes,
    ToggleStatusBar,
    Zoom,
    GenerationsSlider,
    Presentation,
    Print,
    PrintSetup,
    PreviewCommand,
    Options,
    Exit,
    About,
    Help,
    Website,
    ReadOnly,
    Calendar,
    ExtendedSearch,
    Look,
    RecentFamily,
};

struct CommandInfo {
    int id = 0;
    // A range of identifiers (the looks, the recent families): its last identifier; 0 for one.
    int lastId = 0;
    int captionText = 0; // the texts of the command; 0: it has none (no element shows it)
    EPicture picture = EPicture::None;
    CommandAccelerator accelerator;
    ECommandRule rule = ECommandRule::Never;
    ECheckRule check = ECheckRule::None;
    ECaptionRule caption = ECaptionRule::Own;
    ECommandHandler handler = ECommandHandler::None;
    // The handler when the command comes from the individual persons' list or its menu (that
    // pane edits and removes its own records; the relative commands do nothing there). None: the
    // row's own handler.
    std::optional<ECommandHandler> fromIndividuals;
    bool built = false; // this program handles the command: it names a handler
};

// The plain state the rules read; the frame fills it from the document, itself and its panes.
struct CommandContext {
    bool document = false;    // a document (family session) exists
    bool family = false;      // a family is loaded
    bool knownPerson = false; // the family has a person neither deleted nor unknown
    bool familyNamed = false; // the family's name is not empty
    bool readOnly = false;
    bool familyFolder = false;    // the family has a folder
    bool preview = false;         // the print preview is shown
    bool previewIsReport = false; // the preview shows a text report (else a chart)
    int previewKind = -1;         // the kind of chart shown
    int reportType = -1;          // the report type of the report or chart shown
    bool individualListFocused = false;
    bool treePerson = false;          // the document has a tree person
    bool selectedIsTreePerson = true; // the tree's selected box shows the tree person
    int treeDirection = 1;            // "TreeDirection": 1 vertical, 0 horizontal
    int treeDensity = 0;              // "TreeDensity": 0 compact, 1 expanded
    bool backgroundImages = false;
    bool backgroundTiles = false;
    int zoomPosition = 100;
    int zoomMin = 10;
    int zoomMax = 200;
    bool helpFiles = false;
    int applicationLook = 0; // 0 until a look was applied; counts as the program's own look
    bool panesVisible = true;
    bool statusBarVisible = true;
    // The relatives' lists of the selected person; null when the window has none.
    const CRelativeLists* relatives = nullptr;
    // The person a context menu is opened for, as the window that opens it sees it.
    bool menuPersonUnknown = false;
    bool menuPersonHasPicture = false;
    bool menuPersonIsStart = false; // the tree starts from it
    bool menuPersonIsMain = false;
};

// The state of one command: each part only when the rule sets it.
struct CommandState {
    std::optional<bool> enabled;
    std::optional<bool> checked;
    std::optional<std::wstring> caption;
};

// Every row, in the order of the table.
std::span<const CommandInfo> GetCommandTable();
// The row of the command, or null; a range's row for every identifier of the range. The items of
// the relatives' lists (34000 to 35000) have one row for the go-to items and one for the remove
// items; FindCommand gives the go-to row for the whole range, CommandForRelativeItem the right one.
const CommandInfo* FindCommand(int id);
bool IsRelativeListItem(int id);
// The row of a relatives' list item by the kind of its entry (1 go to, 2 to 6 remove).
const CommandInfo& CommandForRelativeItem(int kind);

// Whether the rule alone enables a command in the context (the row's built flag not considered).
bool IsRuleMet(ECommandRule rule, const CommandContext& context, int id = 0);
// The state of a command in the context. A command that is not built, or whose rule is Never,
// is disabled.
CommandState EvaluateCommand(const CommandInfo& command, const CommandContext& context);
// The state of a command by identifier; for an unknown identifier nothing is set.
CommandState EvaluateCommand(int id, const CommandContext& context);

// The caption of a command: its own ribbon texts (LoadLocalizedRibbonTexts) of captionText.
std::wstring GetCommandCaption(const CommandInfo& command);
