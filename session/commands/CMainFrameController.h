#pragma once
// The main window's logic without the toolkit: what the status bar's sliders show, the print
// preview's mode and the presentation shown, whether the person panes and the status bar are
// shown and which pane is in front, the recent families, the relatives' lists, the look, the help
// files and the workspace kept in the settings. The controller follows the family session's
// change hints and tells the tree view and the person panes (IFrameViews.h) what to do; the main
// window (IMainFrameView) draws what the controller holds and forwards the user's input. Nothing
// is read back from a window: the controller's data is what the window shows.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "session/commands/CommandTable.h"
#include "session/commands/IFrameViews.h"
#include "session/commands/Presentations.h"
#include "session/commands/RelativeLists.h"
#include "session/family/IFamilyObserver.h"
#include "session/settings/RibbonSettings.h"
#include "session/settings/WorkspaceState.h"

class CFamilySession;
class XMLNode;

// What the controller asks of the main window.
class IMainFrameView {
public:
    virtual ~IMainFrameView() = default;
    // The status bar's sliders and their panes show these values; chartScale: the zoom slider
    // carries a chart's scale (its tips say so), else the tree's zoom.
    virtual void ShowSliders(const SliderSnapshot& sliders, bool chartScale) = 0;
    // The zoom slider's label is shown again (the user may have hidden it).
    virtual void ShowZoomLabel() = 0;
    virtual void ShowFamilyInfo(const std::wstring& text) = 0;
    virtual void ShowTitle(const std::wstring& title) = 0;
    // The docking pane of the person panes is shown or hidden, the tab of frontPane in front.
    virtual void ShowPanes(bool shown, int frontPane) = 0;
    // The focus goes to the pane (when the window is on the screen).
    virtual void FocusPane(int paneId) = 0;
    virtual void ShowStatusBar(bool shown) = 0;
    // The print preview's parts of the window: its ribbon page and the status bar's page
    // buttons. (The person panes follow through ShowPanes.)
    virtual void ShowPreviewParts(bool preview) = 0;
    // The ribbon's colours of a look (205 to 219).
    virtual void ShowLook(int look) = 0;
    // The preview shown lays out anew; rebuild: its view is made anew (the generations changed).
    virtual void RefreshPreview(bool rebuild) = 0;
    // The commands' states are gathered anew: at once (now), or when they are next asked for.
    virtual void CommandStatesChanged(bool now) = 0;
    // The keys of the commands.
    virtual void ShowAccelerators(const std::vector<Workspace::Accelerator>& accelerators) = 0;
    // The desktop's part: a program started with its arguments (no shell), a document of the
    // program folder opened with its application, a web address in the browser.
    virtual void StartProgram(const std::vector<std::wstring>& argv) = 0;
    virtual void OpenDocument(const std::wstring& path) = 0;
    virtual void OpenWebAddress(const std::wstring& address) = 0;
};

// The docking manager's part of the workspace, as the window gives it whenever the layout
// changed: its layout text and where the panes' container stands.
struct PaneDocking {
    std::string perspective;
    PanePlacement container; // the rectangles, the dock and whether it floats
};

class CMainFrameController : public IFamilyObserver {
public:
    // The ids of the two person panes (their captions are the texts 155 and 156) and of their tab
    // container, as the workspace names them.
    inline static constexpr int kPersonPaneId = 133;
    inline static constexpr int kIndividualPaneId = 156;
    inline static constexpr int kPaneContainerId = 134;
    // The ribbon's id as its settings name it.
    inline static constexpr int kRibbonPaneId = 59398;

    explicit CMainFrameController(IMainFrameView& view);
    ~CMainFrameController() override;
    CMainFrameController(const CMainFrameController&) = delete;
    CMainFrameController& operator=(const CMainFrameController&) = delete;

    // --- The family session -----------------------------------------------------------------------
    // The controller follows this session's hints until it is given another one or null (the
    // session must outlive the connection). The last presentation is forgotten; nothing is shown
    // anew until Reload.
    void SetSession(CFamilySession* session);
    CFamilySession* GetSession() const { return m_pSession; }
    // Everything shown anew from the session (or emptied without one).
    void Reload();
    void OnFamilyChange(const CFamilyChange& change) override;

    // --- The tree view and the person panes -------------------------------------------------------
    void SetTreeView(IFrameTreeView* view) { m_pTreeView = view; }
    IFrameTreeView* GetTreeView() const { return m_pTreeView; }
    void SetPersonPane(int paneId, IFramePersonPane* pane);
    IFramePersonPane* GetPersonPane(int paneId) const;

    void UpdateTreeView();
    // The tree's orientation and density (commands 32966 to 32969), which the tree carries out.
    void RunTreeCommand(int command);
    bool IsPersonInTree(const CPerson* person) const;
    void SetTreeViewPerson(CPerson* person);
    // Selects the person in the list pane when it is shown in front (else in the individual
    // persons' pane) and in the tree.
    void SelectPerson(CPerson* person, bool show);
    // Only for the individual persons' pane: it selects and shows the object's row.
    void SelectIndividualObject(IFamilyObject* object, int paneId);
    // An object changed: kind 0 the tree redraws its box; 1 both panes rewrite its rows and the
    // tree rebuilds; 2 only the list pane rewrites it; any other kind only the individual
    // persons' pane.
    void UpdatePersonObject(IFamilyObject* object, int kind);
    void RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder);
    // The panes fill anew, the tree rebuilds, the focus goes to the pane in front, then the
    // family's information is shown anew.
    void UpdatePersons(bool keepSelection);
    // While a family is opened or replaced: generations slider at its minimum, panes emptied,
    // tree reset, zoom 100.
    void ResetPersons();
    // The family's information and the window's title ("<family name> - Velmora 8", or the
    // application's title alone).
    void ShowFamilyInfo();
    void ShowTitle();

    // --- The panes and the status bar -------------------------------------------------------------
    bool ArePanesShown() const { return m_bPanesShown; }
    int GetFrontPane() const { return m_nFrontPane; }
    // Brings the pane's tab to front and shows the panes (nothing when it is in front already).
    void ShowPane(int paneId);
    // Command 150: hides both panes, or shows them again with the same tab in front.
    void TogglePanes();
    // The user brought a tab to front, or closed the panes.
    void PaneBroughtToFront(int paneId);
    void PanesClosed();
    bool IsStatusBarShown() const { return m_bStatusBarShown; }
    void ToggleStatusBar();

    // --- Sliders -----------------------------------------------------------------------------------
    const SliderSnapshot& GetSliders() const { return m_sliders; }
    bool IsZoomChartScale() const { return m_bChartScale; }
    // The tree shows the generations of the slider's position; the pane shows their number.
    void ApplyGenerationsSlider(bool update);
    // The slider moves to the position of n generations and is applied.
    void SetGenerationPosition(int generations, bool update);
    // The family has n generations: the slider's range follows, the maximum's pane shows n.
    void ChangeMaxGenerations(int generations, bool update);
    // The user moved the generations slider to a position; in the tree the choice is kept with a
    // new family.
    void MoveGenerationsSlider(int position);
    // The zoom in percent (kept within the slider's range): slider, pane, document and tree; in a
    // preview only the slider (it carries the chart's scale there).
    void SetZoom(int percent);
    void ZoomIn();
    void ZoomOut();
    // The zoom typed into the ribbon's field; false (nothing changes) when it is no zoom of the
    // slider's range.
    bool TypeZoom(const std::wstring& text);
    // Ctrl and the wheel over the tree: one step up (rotation > 0) or down; false outside the
    // tree (in a preview, or without a tree view) where the wheel is not taken.
    bool WheelZoom(int rotation);
    // The zoom slider carries a chart's scale while its preview is shown.
    void SetPreviewZoomSlider();
    // Before a presentation the sliders' state is kept; after its preview it comes back.
    void SaveSliders();
    void RestoreSliders();

    // --- The print preview and the presentations ------------------------------------------------
    bool IsPreviewMode() const { return m_bPreviewMode; }
    // The preview's parts come and go; the person panes give the preview their room and come
    // back as they were.
    void SetPreviewMode(bool preview);
    // The kinds of presentation whose view can be made (the others stay disabled).
    void SetPresentationAvailable(int kind, bool available);
    bool IsPresentationAvailable(int kind) const { return m_presentations.count(kind) != 0; }
    // A presentation starts: the sliders are kept and the kind and report type shown are
    // noted; false in a preview.
    bool BeginPresentation(const PresentationCommand& presentation);
    // A report's own preview starts (no presentation command): the sliders are kept; false in a
    // preview.
    bool BeginReportPreview();
    // The options were cancelled or the view could not be shown: everything is as before.
    void PresentationNotShown();
    // The view of the report type (after its options) is about to be previewed: a presentation's
    // sliders and the document's generations take its values, so that the preview shows them.
    // (SetPreviewMode follows once the preview is there.)
    void ViewReady(int reportType);
    // The preview ended: preview mode ends, and the tree's sliders come back after a presentation
    // (whose generations the print commands keep).
    void PreviewClosed();
    // The kind and report type of the presentation shown; -1 outside a preview.
    int GetPreviewKind() const { return m_nPreviewKind; }
    int GetPreviewReportType() const { return m_nReportType; }
    // The last presentation shown (kept after its preview for the print commands); -1: none.
    int GetLastKind() const { return m_nLastKind; }
    int GetLastReportType() const { return m_nLastReportType; }
    // The print command given last prints directly (57608) or with the print dialog.
    void SetDirectPrint(bool direct) { m_bDirectPrint = direct; }
    bool IsDirectPrint() const { return m_bDirectPrint; }
    // Before the last presentation is printed again: the document's generations are those its
    // preview showed last.
    void PrepareReprint();
    // The generations a presentation shows (the table's rule); reportType is the view's.
    int PresentationGenerations(const PresentationCommand& presentation, int reportType) const;

    // --- The relatives' lists ----------------------------------------------------------------------
    // Rebuilds the lists of the document's selected person.
    void UpdateRelativeLists();
    const CRelativeLists& GetRelativeLists() const { return m_relatives; }
    // Carries out an item of the lists: go to the relative, or remove the relation.
    void OnRelativeListItem(int commandId);

    // --- Recent families, looks, help -------------------------------------------------------------
    // At most ten, newest first; their commands are 57616 onwards.
    const Workspace::RecentFamilies& GetRecentFamilies() const { return m_recent; }
    void AddRecentFamily(const std::wstring& folder);
    // Opens the family of the command's entry (not in a preview); an entry whose folder went
    // leaves the list. False when nothing was opened.
    bool OpenRecentFamily(int command);
    // The look applied; 0 until one was.
    int GetLook() const { return m_nLook; }
    // A look command: the same look again does nothing.
    void ChooseLook(int look);
    // The help file and its reader in the folder (the program's); empty when missing.
    void LocateHelpFiles(const std::wstring& folder);
    const std::wstring& GetHelpFilePath() const { return m_strHelpFile; }
    const std::wstring& GetHelpReaderPath() const { return m_strHelpReader; }
    // Help (32847): the help file in the reader beside the program, else in the desktop's.
    void OnHelp();
    // F1 with the view's topic: "<file>.pdf <destination>", another document of the program
    // folder, or the help itself.
    void OnContextHelp(const std::wstring& topic);
    // The support address (text 9): a web address goes to the browser, a document of the program
    // folder to its application; anything else is not handed on.
    void OnWebsite();

    // --- What the user changed in the window ----------------------------------------------------------
    // The window tells these as they happen (the controls' and the docking manager's events);
    // the settings are written from here when the window closes, never read back from a control.
    // The focus went to a window: whether it is the individual persons' list decides where the
    // person commands go and which of them are enabled.
    void SetIndividualListFocused(bool focused);
    bool IsIndividualListFocused() const { return m_bIndividualListFocused; }
    // The quick access toolbar's commands (in order) and whether it stands above the ribbon.
    void QuickAccessChanged(const std::vector<int>& commands, bool onTop);
    const std::vector<int>& GetQuickAccessCommands() const { return m_ribbon.quickAccessCommands; }
    bool IsQuickAccessOnTop() const { return m_ribbon.quickAccessOnTop != 0; }
    // The ribbon was minimised or brought back; the ribbon's rectangle in the window.
    void RibbonMinimized(bool minimized);
    bool IsRibbonMinimized() const { return m_ribbon.isMinimized != 0; }
    void RibbonPlaced(const RECT& rect);
    // The panes' docking: the layout text and where their container stands.
    void PanesDocked(const PaneDocking& docking);
    // Where the window stands (its normal rectangle and whether it is maximised), told whenever
    // it is moved, resized, maximised or restored.
    void WindowPlaced(const Workspace::WindowPlacement& placement);
    const std::optional<Workspace::WindowPlacement>& GetWindowPlacement() const { return m_placement; }
    // The status bar's state (its hidden elements, whether it is shown and where), told whenever
    // an element is shown or hidden or the bar is laid out.
    void StatusBarChanged(const StatusBarState& state);
    const std::optional<StatusBarState>& GetStatusBarState() const { return m_statusBar; }
    const PaneDocking& GetPaneDocking() const { return m_docking; }
    // The ribbon's settings, once, when settings are first there: the look, the toolbar's
    // commands and place and the ribbon's size are taken, and given back for the window to show;
    // nothing when the file has none (or they were read already).
    std::optional<RibbonSettingsState> LoadRibbonSettings();
    // The ribbon's settings from the controller's state into the settings document; false
    // without one.
    bool SaveRibbonSettings() const;

    // --- Workspace ---------------------------------------------------------------------------------
    const std::vector<Workspace::Accelerator>& GetAccelerators() const { return m_accelerators; }
    void SetAccelerators(const std::vector<Workspace::Accelerator>& accelerators);
    // The element "State" under the settings document's root (found without regard to case);
    // null without settings or element. make: the element is added when missing.
    XMLNode* GetWorkspaceStateNode(bool make = false) const;
    // The workspace into "State": the panes' layout (PanesDocked) and which is in front, the keys,
    // the recent families, the status bar's element (under the docking manager's node) and the
    // window's placement, as the window last told them. The docking manager's node is given back;
    // null without "State".
    XMLNode* SaveWorkspace();
    // The workspace from "State", once, when settings are first there: the keys and the recent
    // families are taken; the docking layout, when one is kept, is given back for the window to
    // lay out (the panes' visibility and front tab taken already).
    std::optional<Workspace::DockingLayout> LoadWorkspace();

    // --- Command states -------------------------------------------------------------------------
    // What the rules read of the document and of the window's data.
    void FillCommandContext(CommandContext& context) const;
    // The state of the commands whose rule the controller's data completes (presentations,
    // recent families); nothing for the others.
    std::optional<CommandState> GetOwnCommandState(int id, const CommandContext& context) const;

private:
    void ShowSliders();
    void ApplySliders(const SliderSnapshot& sliders);
    // The presentation that started its preview: the sliders take its values.
    void EnterPresentation(const PresentationCommand& presentation, int reportType);

    IMainFrameView& m_view;
    CFamilySession* m_pSession = nullptr;
    IFrameTreeView* m_pTreeView = nullptr;
    IFramePersonPane* m_pPersonPane = nullptr;
    IFramePersonPane* m_pIndividualPane = nullptr;

    bool m_bPanesShown = true;
    int m_nFrontPane = kPersonPaneId;
    bool m_bStatusBarShown = true;

    SliderSnapshot m_sliders;
    bool m_bChartScale = false;

    bool m_bPreviewMode = false;
    bool m_bPanesBeforePreview = true;
    std::set<int> m_presentations;
    CPreviewSliders m_savedSliders;
    // The presentation whose options are shown; null once its preview opened or it ended.
    const PresentationCommand* m_pPending = nullptr;
    int m_nPreviewKind = -1;
    int m_nReportType = -1;
    int m_nLastKind = -1;
    int m_nLastReportType = -1;
    // The generations slider's position when the last presentation's preview ended.
    int m_nPreviewGenerationPos = 0;
    bool m_bDirectPrint = false;

    CRelativeLists m_relatives;
    Workspace::RecentFamilies m_recent;
    int m_nLook = 0;
    std::wstring m_strProgramFolder;
    std::wstring m_strHelpFile;
    std::wstring m_strHelpReader;
    std::vector<Workspace::Accelerator> m_accelerators;
    bool m_bWorkspaceLoaded = false;

    bool m_bIndividualListFocused = false;
    PaneDocking m_docking;
    std::optional<Workspace::WindowPlacement> m_placement;
    std::optional<StatusBarState> m_statusBar;
    // The ribbon's settings as read and as the user changed them since (the look is m_nLook).
    RibbonSettingsState m_ribbon;
    bool m_bRibbonSettingsRead = false;
    bool m_bRibbonPlaced = false;
};

// A file dropped on the main window that is imported: a single file whose name holds ".GED" (any
// letter case) and that exists; a relative name is looked for in the working folder, then in the
// program folder. Empty when the drop is no GEDCOM file.
std::wstring DroppedGedcomFile(const std::vector<std::wstring>& files, const std::wstring& workingFolder,
                               const std::wstring& programFolder);
