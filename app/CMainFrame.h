#pragma once
// The main window of the program: the quick access toolbar, the ribbon, the two person panes
// (the family's persons and the individual persons, as two tabs of one docking pane), the tree
// view in the centre and the status bar with the zoom and generation sliders.
//
// The window draws what its controller (session/commands/CMainFrameController.h) holds and forwards
// the user's input to it; the controller follows the family through the session's change hints.
// Every command (ribbon, menus, toolbar, keys) arrives as a wxEVT_MENU command and goes to the
// handler its row of the command table names (bound in BindCommands); the enabled, checked and
// caption state of every command comes from the table's rules, evaluated on the plain state the
// controller and the window give.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/colour.h>
#include <wx/docview.h>
#include <wx/weakref.h>

#include "app/PresentationLaunchers.h"
#include "session/commands/CMainFrameController.h"
#include "session/commands/CommandHandlers.h"
#include "session/commands/CommandTable.h"
#include "session/commands/PersonContextMenu.h"
#include "session/commands/RibbonLayout.h"
#include "reports/IPreviewHost.h"

class CDocumentTreeView;
class CFamilySession;
class CQuickAccessBar;
class CReportViewBase;
class CReportViewWindow;
class CRibbonBar;
class CRibbonStatusBar;
class CSessionReportDocument;
class CTriboraDoc;
class CTriboraPreview;
class CTriboraTreeView;
class IReportDocument;
class wxAuiNotebook;
class wxMenu;
class wxMouseEvent;
class wxKeyEvent;

class CMainFrame : public wxDocParentFrame,
                   public IPreviewHost,
                   public IPersonMenuRelatives,
                   private IMainFrameView {
public:
    // Window ids of the two person panes (their captions are the texts 155 and 156).
    inline static constexpr int kPersonPaneId = CMainFrameController::kPersonPaneId;
    inline static constexpr int kIndividualPaneId = CMainFrameController::kIndividualPaneId;
    // Window id of the report view window of a presentation.
    inline static constexpr int kReportViewId = 122;
    using PresentationLauncher = ::PresentationLauncher;

    explicit CMainFrame(wxDocManager* manager = nullptr);
    ~CMainFrame() override;

    // --- The document --------------------------------------------------------------------------
    // The window shows the document's family and carries out its commands; the document ends
    // the connection before it ends. (Tests connect a family session alone.)
    void ConnectDocument(CTriboraDoc* document);
    void ConnectSession(CFamilySession* session);
    CFamilySession* GetSession() const { return m_controller.GetSession(); }
    CMainFrameController& Controller() { return m_controller; }
    const CMainFrameController& Controller() const { return m_controller; }

    // --- The windows it holds ------------------------------------------------------------------
    void SetTreeView(IFrameTreeView* view) { m_controller.SetTreeView(view); }
    void SetPersonPane(int paneId, IFramePersonPane* pane) { m_controller.SetPersonPane(paneId, pane); }
    // The page window of a person pane (kPersonPaneId or kIndividualPaneId).
    wxWindow* GetPaneWindow(int paneId) const;
    // The parent for the centre view's window, and the window shown in the centre.
    wxWindow* GetViewParent() const { return m_pContent; }
    void SetCentreWindow(wxWindow* window);
    wxWindow* GetCentreWindow() const { return m_pCentre; }
    // The document's tree view shows its window in the centre until it goes.
    void AttachTreeView(CTriboraTreeView& view, wxWindow& canvas);
    void DetachTreeView(CTriboraTreeView& view);
    // Brings a pane's tab to front (commands 32868 and 32815).
    void ShowPersonView() { m_controller.ShowPane(kPersonPaneId); }
    void ShowIndividualView() { m_controller.ShowPane(kIndividualPaneId); }
    // The focus is in the list of the individual persons' pane (as the controller was told when
    // the focus moved).
    bool IsIndividualListFocused() const;
    bool IsPreviewMode() const { return m_controller.IsPreviewMode(); }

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
    bool IsDirectPrint() const override { return m_controller.IsDirectPrint(); }
    // The launcher of a kind of presentation (PresentationLaunchers.h); the program's are set
    // when the window is made.
    void SetPresentationLauncher(int kind, PresentationLauncher launcher);
    // A presentation command: the sliders are saved, the view is made and shows its options; once
    // they are confirmed the sliders take the presentation's values and its preview opens. False
    // when nothing was shown.
    bool ShowPresentation(const PresentationCommand& presentation);
    // The print commands (57607, 32881, 57608): in the preview the preview prints; outside it the
    // last presentation is made again without its options dialog and printed. Nothing before any
    // presentation.
    void OnFilePrint(int command);
    // What the report and chart views read of the document.
    IReportDocument* GetReportDocument();
    // The help topic of the view shown in the centre: the preview's, else the tree's.
    std::wstring GetActiveHelpTopic() const;
    // Ctrl and the wheel over the tree: the zoom moves one step (true: the wheel was used).
    bool OnTreeWheel(const wxMouseEvent& event);

    // --- The window's placement ------------------------------------------------------------------
    // The normal rectangle and whether the window is maximised, kept in the workspace; restored
    // once before the window is first shown.
    void TellWindowPlacement();
    bool ReloadWindowPlacement();
    // A window that reaches past the screen's work area (where the window manager put it) is
    // moved, and made smaller if need be, into it.
    void KeepOnScreen();
    // wx's document views set the frame's label to the document's name; the title is the frame's.
    void SetLabel(const wxString& label) override;

    // Copies the relatives' lists into the person context menu whose relation sub-menus stand at
    // the positions first + 5 (father) to first + 9 (siblings); the newest main window lends this
    // to the menu's preparation.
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
    // The handlers of the command table's keys, all bound once by the frame.
    const CCommandHandlers& GetCommandHandlers() const { return m_commands; }

    // --- Parts, for the windows of later commands and for tests ----------------------------------
    CRibbonBar* GetRibbon() const { return m_pRibbon; }
    CRibbonStatusBar* GetRibbonStatusBar() const { return m_pStatusBar; }
    CQuickAccessBar* GetQuickAccessToolbar() const { return m_pQuickAccess; }
    wxAuiManager& GetAuiManager() { return m_aui; }
    wxAuiNotebook* GetPaneNotebook() const { return m_pPanes; }

protected:
    bool TryBefore(wxEvent& event) override;
    void OnInternalIdle() override;

private:
    // --- IMainFrameView: what the controller shows through the window ---------------------------
    void ShowSliders(const SliderSnapshot& sliders, bool chartScale) override;
    void ShowZoomLabel() override;
    void ShowFamilyInfo(const std::wstring& text) override;
    void ShowTitle(const std::wstring& title) override;
    void ShowPanes(bool shown, int frontPane) override;
    void FocusPane(int paneId) override;
    void ShowStatusBar(bool shown) override;
    void ShowPreviewParts(bool preview) override;
    void ShowLook(int look) override;
    void RefreshPreview(bool rebuild) override;
    void CommandStatesChanged(bool now) override;
    void ShowAccelerators(const std::vector<Workspace::Accelerator>& accelerators) override;
    void StartProgram(const std::vector<std::wstring>& argv) override;
    void OpenDocument(const std::wstring& path) override;
    void OpenWebAddress(const std::wstring& address) override;

    void CreateDockingWindows();
    void LayoutBars();
    // The View page's zoom field shows the zoom unless it already reads so.
    void ShowZoomField(int percent);
    // The ribbon's state from the settings file (once, when settings are there) and back into it.
    void ReadRibbonSettings();
    void StoreRibbonSettings();
    // Binds the handlers of every command the main window carries out (one place).
    void BindCommands();
    // Where a command was given: the individual persons' menu or list, or anywhere else.
    ECommandSource SourceOf(const wxCommandEvent& event) const;
    // What the command being carried out brings along: a slider's position, the text typed.
    int CommandValue() const;
    std::wstring CommandText() const;
    // The docking manager's layout and the panes' place, given to the controller when they
    // changed.
    void KeepPaneDocking();
    void DoUpdateCommand(wxUpdateUIEvent& event);
    void OnClose(wxCloseEvent& event);
    // The user brought the tab of that index to front: the controller knows it, the docking pane
    // takes its caption.
    void OnPaneChanged(int selection);
    void ApplyLookColours(int look);
    // The workspace into the settings and back (once, when settings are first there).
    void SaveWorkspace();
    void LoadWorkspace();
    // The two person panes in their tabs, made over the session (none without one).
    void PlacePersonPanes(CFamilySession* session);
    // The options dialog at a page; true when it closed with OK.
    bool RunOptionsDialog(int page);
    void OnCalendar();
    // The preview's command, or the exports of its view; false when no preview is shown.
    bool ExecutePreviewCommand(int id);
    // The report view window of the last presentation goes.
    void DestroyReportWindow();

    CMainFrameController m_controller{*this};
    std::unique_ptr<IFramePersonPane> m_pPersonViewPane;
    std::unique_ptr<IFramePersonPane> m_pIndividualViewPane;

    wxAuiManager m_aui;
    CRibbonBar* m_pRibbon = nullptr;
    CQuickAccessBar* m_pQuickAccess = nullptr;
    CRibbonStatusBar* m_pStatusBar = nullptr;
    wxWindow* m_pContent = nullptr;
    wxAuiNotebook* m_pPanes = nullptr;
    wxWindow* m_pCentre = nullptr;
    wxWindow* m_pPlaceholder = nullptr;

    // What the status bar shows of the controller's sliders (only what changed is drawn anew).
    std::optional<SliderSnapshot> m_shownSliders;
    bool m_bChartScaleShown = false;
    // The docking layout when the preview began: the docking manager forgets a dock's width when
    // its only pane hides, the layout brings back the width the user gave the panes.
    wxString m_layoutBeforePreview;
    // The view window of the last presentation, its preview, and what the centre showed before.
    CReportViewWindow* m_pReportWindow = nullptr;
    CTriboraPreview* m_pPreview = nullptr;
    wxWeakRef<wxWindow> m_pCentreBeforePreview;
    std::map<int, PresentationLauncher> m_launchers;
    std::unique_ptr<CSessionReportDocument> m_pReportDocument;

    // The window's last rectangle while it was neither maximised nor minimised.
    wxRect m_normalRect;
    // The ribbon's built-in colours (the program's own look), taken before the first other look.
    std::optional<std::array<wxColour, 3>> m_builtInLook;

    // The tree view of the document as the controller calls it.
    std::unique_ptr<CDocumentTreeView> m_pTreeOfDocument;

    CommandContext m_context;
    bool m_bContextStale = true;
    // The command event whose handler runs (null between commands).
    const wxCommandEvent* m_pCommandEvent = nullptr;

    // The handlers of the command table's keys.
    CCommandHandlers m_commands;
};
