#pragma once
// The main window of the program: the quick access toolbar, the ribbon, the two person panes
// (the family's persons and the individual persons, as two tabs of one docking pane), the tree
// view in the centre and the status bar with the zoom and generation sliders.
//
// Every command (ribbon, menus, toolbar, keys) arrives as a wxEVT_MENU command and goes to the
// document first, then to the view, the frame and the application. The enabled, checked and
// caption state of every command comes from the command table (app/commands), evaluated on the
// plain state the frame gathers from the document and itself. The frame follows the family
// through the document's change hints.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/colour.h>
#include <wx/docview.h>
#include <wx/weakref.h>

#include "app/commands/CommandHandlers.h"
#include "app/commands/CommandTable.h"
#include "app/commands/IFrameViews.h"
#include "app/commands/PersonContextMenu.h"
#include "app/commands/Presentations.h"
#include "app/commands/RelativeLists.h"
#include "app/commands/RibbonLayout.h"
#include "app/commands/Sliders.h"
#include "app/session/IFamilyObserver.h"
#include "app/settings/WorkspaceState.h"
#include "reports/IPreviewHost.h"
#include "reports/ReportPrinting.h"

class CDocumentTreeView;
class CFamilySession;
class CPersonCommands;
class CTriboraTreeView;
class IFamilyObject;
class CReportViewBase;
class CReportViewWindow;
class CSessionReportDocument;
class IReportDocument;
class CRibbonBar;
class CTriboraPreview;
class CRibbonStatusBar;
class XMLNode;
class wxAuiNotebook;
class wxMenu;
class wxMouseEvent;
class wxKeyEvent;
class wxToolBar;

class CMainFrame : public wxDocParentFrame,
                   public IFamilyObserver,
                   public IPreviewHost,
                   public IPersonMenuRelatives {
public:
    // Window ids of the two person panes (their captions are the texts 155 and 156).
    inline static constexpr int kPersonPaneId = 133;
    inline static constexpr int kIndividualPaneId = 156;
    // Window id of the report view window of a presentation.
    inline static constexpr int kReportViewId = 122;

    // Without a document manager (tests) the frame works on the family session alone.
    explicit CMainFrame(wxDocManager* manager = nullptr);
    ~CMainFrame() override;

    // --- The document --------------------------------------------------------------------------
    // The frame follows this session's change hints until it is given another one or null; the
    // document connects itself when it is made and disconnects before it ends.
    void ConnectSession(CFamilySession* session);
    CFamilySession* GetSession() const { return m_pSession; }

    // --- The windows it holds ------------------------------------------------------------------
    void SetTreeView(IFrameTreeView* view) { m_pTreeView = view; }
    void SetPersonPane(int paneId, IFramePersonPane* pane);
    // The page window of a person pane (kPersonPaneId or kIndividualPaneId).
    wxWindow* GetPaneWindow(int paneId) const;
    // The parent for the centre view's window, and the window shown in the centre.
    wxWindow* GetViewParent() const { return m_pContent; }
    void SetCentreWindow(wxWindow* window);
    wxWindow* GetCentreWindow() const { return m_pCentre; }

    // --- Panes and the tree -----------------------------------------------------------------------
    void UpdateTreeView();
    bool IsPersonInTree(const CPerson* person) const;
    void SetTreeViewPerson(CPerson* person);
    // Selects the person in the list pane when it is shown (else in the individual-persons pane)
    // and in the tree.
    void SelectPerson(CPerson* person, bool show);
    // Only for the individual-persons pane (paneId 156): it selects and shows the object's row.
    void SelectIndividualObject(IFamilyObject* object, int paneId);
    // An object changed: kind 0 the tree redraws its box; 1 both panes rewrite its rows and the
    // tree rebuilds; 2 only the list pane rewrites it; any other kind only the individual-persons
    // pane.
    void UpdatePersonObject(IFamilyObject* object, int kind);
    // The family folder moved (save as): the tree's picture paths follow.
    void RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder);
    // The tree view draws as it is asked to in any case; the flag is kept for the callers.
    void SetCanUpdateTreeView(bool) {}
    // The panes fill anew, the tree rebuilds, the focus goes to the pane in front, then the
    // family's information is shown anew.
    void UpdatePersons(bool keepSelection);
    // While a family is opened or replaced: generations slider at its minimum, panes emptied,
    // tree reset, zoom 100.
    void ResetPersons();
    // The family's information in the status bar.
    void ChangeFamilyInfo();
    // Brings a pane's tab to front (commands 32868 and 32815).
    void ShowPersonView();
    void ShowIndividualView();
    // The focus is in the list of the individual-persons pane.
    bool IsIndividualListFocused() const;
    bool IsPreviewMode() const { return m_bPreviewMode; }
    // The print preview's part: its ribbon page and the page buttons of the status bar.
    void SetPreviewMode(bool preview);

    // --- Reports and their print preview ---------------------------------------------------------
    // Takes the report or chart view of a presentation into a report view window of the frame
    // (window id 122, hidden) in place of the last one, and opens its print preview; false when
    // the preview cannot be shown.
    bool ShowReportPreview(std::unique_ptr<CReportViewBase> view);
    CReportViewWindow* GetReportWindow() const { return m_pReportWindow; }
    CTriboraPreview* GetPreview() const { return m_pPreview; }
    // IPreviewHost: the preview takes the centre's place until it is closed.
    bool OpenPreview(CReportViewWindow& view) override;
    void ClosePreview() override;
    bool RunOptionsSheet(int startPage) override;
    void PreviewCommandsChanged() override;
    bool CanPrint() const override;
    bool IsDirectPrint() const override { return m_bQuickPrint; }
    // --- Presentations ----------------------------------------------------------------------------
    // What the frame calls to show and to print the presentations of one kind of view: open makes
    // the view of the report type, runs its options dialog and opens its preview through the host
    // (null when the options were cancelled); print prints the view of the report type without
    // its options dialog, with the options chosen last. A kind without launcher keeps its
    // commands disabled.
    struct PresentationLauncher {
        std::function<CReportViewWindow*(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                                         int reportType)>
            open;
        std::function<bool(wxWindow* parent, IReportDocument* document, int reportType,
                           const ReportPrintRequest& request)>
            print;
    };
    void SetPresentationLauncher(int kind, PresentationLauncher launcher);
    bool HasPresentationLauncher(int kind) const { return m_launchers.count(kind) != 0; }
    // A presentation command: the sliders are saved, the view is made and shows its options; once
    // they are confirmed the sliders take the presentation's values and its preview opens. False
    // when nothing was shown.
    bool ShowPresentation(const PresentationCommand& presentation);
    // The print commands (57607, 32881, 57608): in the preview the preview prints; outside it the
    // last presentation is made again without its options dialog and printed. Nothing before any
    // presentation.
    void OnFilePrint(int command);
    // The kind and report type of the presentation shown; -1 outside a preview.
    int GetPreviewKind() const { return m_nPreviewKind; }
    int GetPreviewReportType() const { return m_nReportType; }
    // What the report and chart views read of the document.
    IReportDocument* GetReportDocument();

    // --- Small commands -------------------------------------------------------------------------
    // The help file and its reader beside the program; empty when missing.
    const std::wstring& GetHelpFilePath() const { return m_strHelpFilePath; }
    const std::wstring& GetHelpReaderPath() const { return m_strPdfReaderPath; }
    void LocateHelpFiles();
    // Help (32847) and F1 with the active view's topic.
    void OnHelp();
    void OnContextHelp();
    // The help topic of the view shown in the centre: the preview's, else the tree's.
    std::wstring GetActiveHelpTopic() const;
    // The support address (text 9): a web address goes to the browser, a file of the program
    // folder to its default application.
    void OnWebsite();
    void OnReadOnlyMode();
    // The looks 205 to 219: the ribbon's colours (the same look again does nothing).
    void OnApplicationLook(int look);
    // The calendar, also without a family (a family of the template serves it for the while).
    void OnCalendar();
    // Command 150: hides both person panes, or shows them again with the same tab in front.
    void OnPersonList();
    // The frame's messages: open the family of a folder, import a GEDCOM file.
    void OnOpenLastFamily(const wxString& folder);
    void OnLoadGedcomFile(const wxString& path);
    // Ctrl and the wheel over the tree: the zoom moves one step (true: the wheel was used).
    bool OnTreeWheel(const wxMouseEvent& event);

    // --- Workspace --------------------------------------------------------------------------------
    // The recent families (at most ten, newest first) and their command (57616 onwards).
    const Workspace::RecentFamilies& GetRecentFamilies() const { return m_recent; }
    void AddToRecentFamilies(const std::wstring& folder);
    bool OpenRecentFile(int command);
    // The workspace into "State" (made when missing) and back: the pane layout, the status bar,
    // the keys, the recent families. Loaded once, when settings are first there.
    void SaveWorkspace();
    void LoadWorkspace();
    // The window's placement: the normal rectangle and whether it is maximised; restored once
    // before the window is first shown.
    void StoreWindowPlacement();
    bool ReloadWindowPlacement();
    // A window that reaches past the screen's work area (where the window manager put it) is
    // moved, and made smaller if need be, into it.
    void KeepOnScreen();

    // The window title: "<family name> - Velmora 8", or the application's title alone.
    void UpdateFrameTitle();
    // wx's document views set the frame's label to the document's name; the title is the frame's.
    void SetLabel(const wxString& label) override;

    // --- Sliders ---------------------------------------------------------------------------------
    // The tree shows the generations of the slider's position; the pane shows their number.
    void ApplyGenerationsSlider(bool update);
    // The slider moves to the position of n generations and is applied.
    void SetGenerationPosition(int generations, bool update);
    // The family has n generations: the slider's range follows, the maximum's pane shows n.
    void ChangeMaxGenerationsSplitter(int generations, bool update);
    // The zoom in percent (kept within the slider's range): slider, pane, document and tree.
    void SetZoom(int percent);
    // The zoom slider carries a chart's scale while its preview is shown.
    void SetPreviewZoomSlider();
    // Before a presentation the sliders' state is kept; after its preview it comes back.
    void SaveSliders();
    void RestoreSliders();
    void RestoreZoomSlider();

    // --- The relatives' lists --------------------------------------------------------------------
    // Rebuilds the lists of the document's selected person (all five relations: their items'
    // identifiers depend on each other).
    void UpdateRelativeLists();
    const CRelativeLists& GetRelativeLists() const { return m_relatives; }
    // Carries out an item of the lists: go to the relative, or remove the relation.
    void OnRelativeListItem(int commandId);
    // Puts the list below a go-to or remove item into the menu; false when it has no entries.
    bool FillMenuFromRibbonButton(wxMenu& menu, int itemId);
    // Copies the lists into the person context menu whose relation sub-menus stand at the
    // positions first + 5 (father) to first + 9 (siblings); the newest main window lends this to
    // the menu's preparation.
    void FillRelativeMenus(CMenuModel& menu, std::size_t first) override;

    // --- Command states -------------------------------------------------------------------------
    // The state the rules read, gathered anew at most once per idle time.
    const CommandContext& GetCommandContext();
    // Gathers the state anew and updates every control and the toolbar at once.
    void RefreshCommandStates();
    // The state of a command or element as the frame shows it.
    CommandState GetCommandState(int id);
    // Fills a menu with the items of a drop-down element, with their states.
    void FillElementMenu(wxMenu& menu, const RibbonElement& element);
    // The handlers of the command table's keys, all bound by the frame (the document's when a
    // session is connected).
    const CCommandHandlers& GetCommandHandlers() const { return m_commands; }

    // The element "State" under the settings document's root (found without regard to case,
    // never made here), where the workspace is kept; null without settings or without the element.
    XMLNode* GetWorkspaceStateNode() const;

    // --- Parts, for the windows of later commands and for tests ----------------------------------
    CRibbonBar* GetRibbon() const { return m_pRibbon; }
    CRibbonStatusBar* GetRibbonStatusBar() const { return m_pStatusBar; }
    wxToolBar* GetQuickAccessToolbar() const { return m_pQuickAccess; }
    wxAuiManager& GetAuiManager() { return m_aui; }
    wxAuiNotebook* GetPaneNotebook() const { return m_pPanes; }
    // The quick access toolbar's commands in order, and where it stands.
    const std::vector<int>& GetQuickAccessCommands() const { return m_quickAccess; }
    void SetQuickAccessCommands(const std::vector<int>& commands);
    bool IsQuickAccessOnTop() const { return m_bQuickAccessOnTop; }
    void SetQuickAccessOnTop(bool onTop);
    // The menu of the quick access toolbar and the menu of a ribbon button (right click).
    wxMenu* CreateQuickAccessMenu();
    wxMenu* CreateRibbonButtonMenu(int commandId);

    void OnFamilyChange(const CFamilyChange& change) override;

    // The document's tree view shows its window in the centre until it goes.
    void AttachTreeView(CTriboraTreeView& view, wxWindow& canvas);
    void DetachTreeView(CTriboraTreeView& view);

protected:
    bool TryBefore(wxEvent& event) override;
    void OnInternalIdle() override;

private:
    void CreateRibbonBar();
    void DestroyRibbonBar();
    // The ribbon's state from the settings file (once, when settings are there) and back into it.
    void ReadRibbonSettings();
    void StoreRibbonSettings();
    void CreateQuickAccessToolbar();
    void CreateDockingWindows();
    void LayoutBars();
    // Binds the handlers of every command the main window carries out (one place).
    void BindCommands();
    // Where a command was given: the individual persons' menu or list, or anywhere else.
    ECommandSource SourceOf(const wxCommandEvent& event) const;
    void ApplyAccelerators();
    void DoUpdateCommand(wxUpdateUIEvent& event);
    void OnQuickAccessMenuCommand(int menuId, int commandId);
    // The commands the toolbar's menu offers: its defaults, then the others it holds.
    std::vector<int> OfferedQuickAccessCommands() const;
    // Where the toolbar stands and whether the ribbon is minimised, as items of a menu.
    void AppendToolbarPlaceItems(wxMenu& menu, int belowText, int aboveText) const;
    void OnClose(wxCloseEvent& event);
    void OnZoomSlider();
    void OnGenerationsSlider();
    void OnZoomTyped();
    void OnPaneChanged();
    // Brings the pane's tab to front and shows the docking pane (when it is not in front already).
    void ShowPane(int paneId);
    void OnDropFiles(wxDropFilesEvent& event);
    IFramePersonPane* Pane(int paneId) const;
    void OnCharHook(wxKeyEvent& event);
    void ApplyLookColours(int look);
    void SetAcceleratorEntries(const std::vector<Workspace::Accelerator>& entries);
    // The sliders as they stand, and put back as a snapshot says.
    SliderSnapshot ReadSliders() const;
    void ApplySliders(const SliderSnapshot& sliders);
    // The generations a presentation shows (the table's rule); reportType is the view's.
    int PresentationGenerations(const PresentationCommand& presentation, int reportType);
    // The presentation that started its preview: the sliders take its values.
    void EnterPresentation(CReportViewWindow& view);
    // The recent families' menu items.
    void FillRecentMenu(wxMenu& menu);
    // The options dialog at a page; true when it closed with OK.
    bool RunOptionsDialog(int page);
    void OnOptions();
    void OnPrintSetup();
    // The preview's command, or the exports of its view; false when no preview is shown.
    bool ExecutePreviewCommand(int id);

    CFamilySession* m_pSession = nullptr;
    IFrameTreeView* m_pTreeView = nullptr;
    std::array<IFramePersonPane*, 2> m_personPanes{};
    // The two person panes in their tabs, made over the session (none without one).
    void PlacePersonPanes(CFamilySession* session);
    std::unique_ptr<IFramePersonPane> m_pPersonViewPane;
    std::unique_ptr<IFramePersonPane> m_pIndividualViewPane;

    wxAuiManager m_aui;
    CRibbonBar* m_pRibbon = nullptr;
    wxToolBar* m_pQuickAccess = nullptr;
    CRibbonStatusBar* m_pStatusBar = nullptr;
    wxWindow* m_pContent = nullptr;
    wxAuiNotebook* m_pPanes = nullptr;
    wxWindow* m_pCentre = nullptr;
    wxWindow* m_pPlaceholder = nullptr;

    std::vector<int> m_quickAccess;
    bool m_bQuickAccessOnTop = true;

    int m_nLastPaneId = kPersonPaneId;
    bool m_bPreviewMode = false;
    bool m_bPanesBeforePreview = true; // the person panes were shown when the preview began
    wxString m_layoutBeforePreview;     // the docking layout when the preview began
    bool m_bQuickPrint = false;
    // The view window of the last presentation, its preview, and what the centre showed before.
    CReportViewWindow* m_pReportWindow = nullptr;
    CTriboraPreview* m_pPreview = nullptr;
    wxWeakRef<wxWindow> m_pCentreBeforePreview;

    // The sliders as they were before a presentation.
    CPreviewSliders m_savedSliders;
    // The presentation whose options are shown; null once its preview opened or it ended.
    const PresentationCommand* m_pPendingPresentation = nullptr;
    int m_nPreviewKind = -1;
    int m_nReportType = -1;
    // The last presentation shown (kept after its preview for the print commands) and the
    // generations slider's position when its preview ended.
    int m_nLastKind = -1;
    int m_nLastReportType = -1;
    int m_nPreviewGenerationPos = 0;
    std::map<int, PresentationLauncher> m_launchers;
    std::unique_ptr<CSessionReportDocument> m_pReportDocument;

    std::wstring m_strPdfReaderPath;
    std::wstring m_strHelpFilePath;

    Workspace::RecentFamilies m_recent;
    bool m_bWorkspaceLoaded = false;
    // The keys of the command table, as the workspace keeps them.
    std::vector<Workspace::Accelerator> m_accelerators;
    // The window's last rectangle while it was neither maximised nor minimised.
    wxRect m_normalRect;
    // The ribbon's built-in colours (the program's own look), taken before the first other look.
    std::optional<std::array<wxColour, 3>> m_builtInLook;

    CRelativeLists m_relatives;
    bool m_bRibbonSettingsRead = false;

    // The tree view of the document as the frame calls it.
    std::unique_ptr<CDocumentTreeView> m_pTreeOfDocument;

    CommandContext m_context;
    bool m_bContextStale = true;

    // The handlers of the command table's keys, and the person commands of the session that the
    // document's keys run.
    CCommandHandlers m_commands;
    std::unique_ptr<CPersonCommands> m_pPersonCommands;
};
