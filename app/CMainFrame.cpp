#include "app/CMainFrame.h"

#include <algorithm>
#include <filesystem>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/CDocumentTreeView.h"
#include "app/CQuickAccessBar.h"
#include "app/CRibbonBar.h"
#include "app/CRibbonStatusBar.h"
#include "app/CTriboraDoc.h"
#include "app/CommandArt.h"
#include "app/CommandMenus.h"
#include "app/FrameEvents.h"
#include "app/MainFrameLoans.h"
#include "app/WindowPlacement.h"
#include "platform/core/FileSystemPath.h"
#include "session/commands/CommandIds.h"
#include "session/commands/Looks.h"
#include "session/commands/RibbonTexts.h"
#include "session/family/CFamilySession.h"
#include "session/family/SessionHelpers.h"
#include "session/settings/RibbonSettings.h"
#include "app/startup/CAboutFile.h"
#include "dialogs/calendar/CCalendarDialogDlg.h"
#include "dialogs/options/COptionsDlg.h"
#include "model/family/CFamily.h"
#include "platform/core/ProgramFolder.h"
#include "platform/loc/Localization.h"
#include "platform/system/SystemHelpers.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"
#include "platform/xml/XMLDocument.h"
#include "reports/CPrinterDefaults.h"
#include "reports/CReportViewWindow.h"
#include "reports/CTriboraPreview.h"
#include "reports/core/CReportViewBase.h"
#include "reports/core/CSessionReportDocument.h"
#include "reports/core/PreviewCommands.h"
#include "resources/texts/TextIds.h"
#include "views/search/CResFindTextDlg.h"
#include "views/tree/CTriboraTreeView.h"

wxDEFINE_EVENT(WM_OPEN_LAST_FAMILY, wxCommandEvent);
wxDEFINE_EVENT(WM_LOAD_GEDCOM_FILE, wxCommandEvent);

namespace {

wxString Caption(int textId) {
    return wxString(LoadLocalizedRibbonTexts(textId).caption);
}

// The commands of the print preview that its own window carries out, with the print setup.
bool IsPreviewWindowCommand(int id) {
    return (id >= ID_PREVIEW_PRINT && id <= ID_PREVIEW_REFRESH) ||
           (id >= ID_PREVIEW_PAPER_LAYOUT && id <= ID_PREVIEW_LANDSCAPE);
}

RECT RectOf(const wxRect& rect) {
    return RECT{rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1};
}

} // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, wxString(GetApplicationName()),
                       FirstFrameRect().GetPosition(), FirstFrameRect().GetSize()) {
    SetStatusBarPane(-1); // help texts are shown as tooltips, not in the status bar
    wxImage icon;
    if (LoadPictureResource(IDR_MAINFRAME, icon, GetContentScaleFactor())) {
        wxIcon frameIcon;
        frameIcon.CopyFromBitmap(wxBitmap(icon));
        SetIcon(frameIcon);
    }
    m_pRibbon = new CRibbonBar(
        this, [this](wxMenu& menu, const RibbonElement& element) { FillElementMenu(menu, element); });
    m_pRibbon->Build();
    m_pQuickAccess = new CQuickAccessBar(
        this, *m_pRibbon,
        [this](wxMenu& menu, const RibbonElement& element) { FillElementMenu(menu, element); },
        [this](const std::vector<int>& commands, bool onTop) { m_controller.QuickAccessChanged(commands, onTop); },
        [this] { LayoutBars(); });
    // What the user changes of the bars and the panes goes to the controller as it happens; the
    // settings are written from there.
    m_pRibbon->Bind(wxEVT_RIBBONBAR_TOGGLED, [this](wxRibbonBarEvent& event) {
        event.Skip();
        m_controller.RibbonMinimized(m_pRibbon->IsMinimized());
    });
    const auto ribbonPlaced = [this](wxEvent& event) {
        event.Skip();
        m_controller.RibbonPlaced(RectOf(m_pRibbon->GetRect()));
    };
    m_pRibbon->Bind(wxEVT_SIZE, ribbonPlaced);
    m_pRibbon->Bind(wxEVT_MOVE, ribbonPlaced);
    // Once the window manager has placed the window, it is kept on the screen.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            CallAfter([this] { KeepOnScreen(); });
    });
    // The content starts at the frame's size, so that the docked pane gets its best width.
    m_pContent = new wxPanel(this, wxID_ANY, wxDefaultPosition, GetClientSize());
    m_pStatusBar = new CRibbonStatusBar(this);
    ShowZoomField(m_controller.GetSliders().zoom.position);
    m_pStatusBar->SetStateListener([this](const StatusBarState& state) { m_controller.StatusBarChanged(state); });
    m_normalRect = GetRect();
    // The rectangle the window comes back to is the one it had while it was not maximised; the
    // controller is told the placement whenever it changes.
    const auto keepNormalRect = [this](wxEvent& event) {
        if (!IsMaximized() && !IsIconized() && !IsFullScreen())
            m_normalRect = GetRect();
        TellWindowPlacement();
        event.Skip();
    };
    Bind(wxEVT_SIZE, keepNormalRect);
    Bind(wxEVT_MOVE, keepNormalRect);
    Bind(wxEVT_MAXIMIZE, keepNormalRect);
    Bind(wxEVT_ICONIZE, keepNormalRect);
    TellWindowPlacement();
    CreateDockingWindows();
    LayoutBars();
    BindCommands();
    std::vector<Workspace::Accelerator> keys;
    for (const CommandInfo& command : GetCommandTable())
        if (command.accelerator.key != 0)
            keys.push_back({command.accelerator.flags, command.accelerator.key, command.id});
    m_controller.SetAccelerators(keys);
    // A GEDCOM file dropped on the window is imported.
    DragAcceptFiles(true);
    Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent& event) {
        std::vector<std::wstring> files;
        for (int i = 0; i < event.GetNumberOfFiles(); ++i)
            files.push_back(event.GetFiles()[i].ToStdWstring());
        std::error_code ec;
        const std::filesystem::path working = std::filesystem::current_path(ec);
        const std::wstring path =
            DroppedGedcomFile(files, ec ? std::wstring() : TextFromPath(working), TextFromPath(ExecutableFolder()));
        if (path.empty())
            return;
        auto* load = new wxCommandEvent(WM_LOAD_GEDCOM_FILE, GetId());
        load->SetString(wxString(path));
        QueueEvent(load);
    });
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    // While the user looks at the family, the family's look-ups and the date check of the next
    // save are done ahead, in steps short enough that input waits for none of them. Never inside
    // a long run that pumps the toolkit (a load, a save, the check itself): the family may be
    // half made there.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (loop && loop->IsYielding())
            return;
        if (CFamilySession* session = GetSession(); session && session->AdvanceIdleWork())
            event.RequestMore();
    });
    for (auto& [kind, launcher] : GetProgramLaunchers())
        SetPresentationLauncher(kind, std::move(launcher));
    m_controller.LocateHelpFiles(TextFromPath(ExecutableFolder()));
    m_controller.ShowTitle();
    m_controller.ShowFamilyInfo();
    AddMainFrameLoans(this);
}

CMainFrame::~CMainFrame() {
    SetTreeView(nullptr);
    RemoveMainFrameLoans(this);
    m_controller.SetSession(nullptr);
    m_aui.UnInit();
}

// --- Creation ---------------------------------------------------------------------------------

void CMainFrame::CreateDockingWindows() {
    m_aui.SetManagedWindow(m_pContent);
    m_pPanes = new wxAuiNotebook(m_pContent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_NB_BOTTOM | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS);
    const double scale = GetContentScaleFactor();
    // The pane windows stay empty until the panes' own windows take their place.
    auto* persons = new wxPanel(m_pPanes, kPersonPaneId);
    persons->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    auto* individuals = new wxPanel(m_pPanes, kIndividualPaneId);
    individuals->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    m_pPanes->AddPage(persons, Caption(TextId::PaneFamily), true,
                      GetCommandBitmap(EPicture::PersonList, 16, scale));
    m_pPanes->AddPage(individuals, Caption(TextId::PaneIndividuals), false,
                      GetCommandBitmap(EPicture::IndividualList, 16, scale));
    m_aui.AddPane(m_pPanes, wxAuiPaneInfo()
                                .Name("persons")
                                .Caption(Caption(TextId::PaneFamily))
                                .Left()
                                .BestSize(FromDIP(wxSize(280, 400)))
                                .MinSize(FromDIP(wxSize(160, 120)))
                                .CloseButton(true)
                                .MaximizeButton(false)
                                .PinButton(false));
    // The docking manager draws its layout anew after every change of it (the user's drags, a
    // pane shown or hidden, a layout loaded); the panes' own size changes with a sash's drag.
    m_pContent->Bind(wxEVT_AUI_RENDER, [this](wxAuiManagerEvent& event) {
        event.Skip(); // the manager draws it
        KeepPaneDocking();
    });
    m_pPanes->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        KeepPaneDocking();
    });
    m_pPanes->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
        OnPaneChanged(event.GetSelection());
        event.Skip();
    });
    // The user closes the panes with their close button.
    m_pContent->Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent& event) {
        if (event.GetPane() && event.GetPane()->window == m_pPanes)
            m_controller.PanesClosed();
        event.Skip();
    });
    m_pPlaceholder = new wxPanel(m_pContent, wxID_ANY);
    m_pPlaceholder->SetBackgroundColour(*wxWHITE);
    m_pCentre = m_pPlaceholder;
    m_aui.AddPane(m_pPlaceholder, wxAuiPaneInfo().Name("view").CenterPane());
    m_aui.Update();
}

void CMainFrame::LayoutBars() {
    SetSizer(nullptr); // the bars leave the old sizer before they go into the new one
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const bool onTop = m_controller.IsQuickAccessOnTop();
    if (onTop)
        sizer->Add(m_pQuickAccess, 0, wxEXPAND);
    sizer->Add(m_pRibbon, 0, wxEXPAND);
    if (!onTop)
        sizer->Add(m_pQuickAccess, 0, wxEXPAND);
    sizer->Add(m_pContent, 1, wxEXPAND);
    sizer->Add(m_pStatusBar, 0, wxEXPAND);
    SetSizer(sizer);
    Layout();
    // The docked pane takes its best width once the content has its size.
    m_aui.Update();
}

void CMainFrame::BindCommands() {
    Bind(wxEVT_UPDATE_UI, &CMainFrame::DoUpdateCommand, this);
    // Every key of the command table that the main window carries out, once. The document's keys
    // act on the session the window is connected to when their command runs.
    using H = ECommandHandler;
    CCommandHandlers& on = m_commands;
    CMainFrameController& controller = m_controller;
    BindDocumentCommands(on, [&controller] { return controller.GetSession(); });
    on.Bind(H::Menu, [this](int id) {
        if (m_pRibbon->FindElement(id))
            m_pRibbon->OpenDropdown(id);
    });
    on.Bind(H::ShowPane, [&controller](int id) {
        controller.ShowPane(id == Cmd::ShowPersonView ? kPersonPaneId : kIndividualPaneId);
    });
    on.Bind(H::TogglePanes, [&controller](int) { controller.TogglePanes(); });
    on.Bind(H::ToggleStatusBar, [&controller](int) { controller.ToggleStatusBar(); });
    // The sliders' and the zoom field's commands carry the user's input: a slider's position, the
    // text typed.
    on.Bind(H::Zoom, [this](int id) {
        if (id == Cmd::ZoomIn)
            m_controller.ZoomIn();
        else if (id == Cmd::ZoomOut)
            m_controller.ZoomOut();
        else if (id == Cmd::ZoomEdit) {
            // A zoom that is not taken gives way to the zoom shown.
            if (!m_controller.TypeZoom(CommandText()))
                ShowZoomField(m_controller.GetSliders().zoom.position);
        } else
            m_controller.SetZoom(CommandValue());
    });
    on.Bind(H::GenerationsSlider, [this](int) { m_controller.MoveGenerationsSlider(CommandValue()); });
    on.Bind(H::Exit, [this](int) { Close(); });
    // The dialog's Apply and OK change the settings through the session, which tells the windows.
    on.Bind(H::Options, [this](int) { RunOptionsDialog(OPTIONS_PAGE_GENERAL); });
    on.Bind(H::About, [](int) { ShowAboutBox(nullptr); });
    on.Bind(H::PrintSetup, [this](int) {
        if (m_pPreview)
            m_pPreview->ExecuteCommand(ID_FILE_PRINT_SETUP);
        else
            RunPrintSetup(this, GetReportDocument());
    });
    on.Bind(H::PreviewCommand, [this](int id) { ExecutePreviewCommand(id); });
    on.Bind(H::RelativeListItem, [&controller](int id) { controller.OnRelativeListItem(id); });
    on.Bind(H::Presentation, [this](int id) {
        if (const PresentationCommand* presentation = FindPresentationCommand(id))
            ShowPresentation(*presentation);
    });
    on.Bind(H::Print, [this](int id) { OnFilePrint(id); });
    on.Bind(H::Help, [&controller](int) {
        wxBusyCursor busy;
        controller.OnHelp();
    });
    on.Bind(H::Website, [&controller](int) { controller.OnWebsite(); });
    on.Bind(H::ReadOnly, [this](int) {
        if (!GetSession())
            return;
        GetSession()->ToggleReadOnly();
        // The button's caption follows (the command's caption rule); the ribbon lays out anew.
        RefreshCommandStates();
        m_pRibbon->Realize();
    });
    on.Bind(H::Calendar, [this](int) { OnCalendar(); });
    on.Bind(H::ExtendedSearch, [this](int) {
        if (CFamilySession* session = GetSession())
            CResFindTextDlg::OnExtendedSearch(*session);
    });
    // The tree's layout commands come here from the ribbon, a key or the tree's window alike.
    on.Bind(H::TreeLayout, [&controller](int id) {
        wxBusyCursor busy;
        controller.RunTreeCommand(id);
    });
    on.Bind(H::Look, [&controller](int id) { controller.ChooseLook(id); });
    on.Bind(H::RecentFamily, [&controller](int id) { controller.OpenRecentFamily(id); });
    // Each person pane carries out its toolbar's commands on its own rows; the individual persons'
    // pane its own records' commands too.
    const auto onPane = [&controller](int paneId, void (IFramePersonPane::*command)()) {
        return [&controller, paneId, command](int) {
            if (IFramePersonPane* pane = controller.GetPersonPane(paneId))
                (pane->*command)();
        };
    };
    on.Bind(H::EditListPerson, onPane(kPersonPaneId, &IFramePersonPane::EditSelected));
    on.Bind(H::SearchPersons, onPane(kPersonPaneId, &IFramePersonPane::Search));
    on.Bind(H::SearchIndividuals, onPane(kIndividualPaneId, &IFramePersonPane::Search));
    on.Bind(H::EditIndividual, onPane(kIndividualPaneId, &IFramePersonPane::EditSelected));
    on.Bind(H::RemoveIndividual, onPane(kIndividualPaneId, &IFramePersonPane::RemoveSelected));
    on.Bind(H::IndividualToFamily, onPane(kIndividualPaneId, &IFramePersonPane::AddSelectedToFamily));
    on.Bind(H::NewIndividual, [&controller](int) {
        if (IFramePersonPane* pane = controller.GetPersonPane(kIndividualPaneId))
            pane->NewIndividual();
        controller.ShowPane(kIndividualPaneId);
    });
    // The document's messages after start-up, and a GEDCOM file dropped on the window.
    Bind(WM_OPEN_LAST_FAMILY, [this](wxCommandEvent& event) {
        if (!GetSession() || !GetSession()->OpenFamilyFolder(event.GetString().ToStdWstring()))
            return;
        Refresh();
        Update();
    });
    Bind(WM_LOAD_GEDCOM_FILE, [this](wxCommandEvent& event) {
        Raise();
        if (GetSession())
            GetSession()->ImportGEDCOMPath(event.GetString().ToStdWstring());
    });
    // F1: the help of the view shown.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_F1 || event.ControlDown() || event.ShiftDown()) {
            event.Skip();
            return;
        }
        wxBusyCursor busy;
        m_controller.OnContextHelp(GetActiveHelpTopic());
    });
}

// --- The document ------------------------------------------------------------------------------

void CMainFrame::ConnectDocument(CTriboraDoc* document) {
    if (document)
        document->SetMainFrame(this);
    ConnectSession(document ? &document->GetSession() : nullptr);
}

void CMainFrame::ConnectSession(CFamilySession* session) {
    if (session == GetSession())
        return;
    // The ribbon's state goes into the settings before the document writes them.
    if (GetSession())
        StoreRibbonSettings();
    // A presentation of the family that goes ends with it.
    if (m_pPreview)
        ClosePreview();
    DestroyReportWindow();
    m_pReportDocument.reset();
    m_bContextStale = true;
    // The panes' lists go with the session, and the focus with them.
    m_controller.SetIndividualListFocused(false);
    // The panes follow the session before the controller does.
    PlacePersonPanes(session);
    m_controller.SetSession(session);
    if (session) {
        ReadRibbonSettings();
        LoadWorkspace();
        m_controller.Reload();
    }
}

void CMainFrame::ReadRibbonSettings() {
    // The controller takes the settings (once); the bars show them.
    const std::optional<RibbonSettingsState> state = m_controller.LoadRibbonSettings();
    if (!state)
        return;
    m_pRibbon->ApplySettings(*state);
    ApplyLookColours(state->applicationLook);
    // Commands kept in the file stand in the toolbar in place of its defaults.
    if (state->hasQuickAccessCommands)
        m_pQuickAccess->SetCommands(state->quickAccessCommands);
    m_pQuickAccess->SetOnTop(state->quickAccessOnTop != 0);
}

void CMainFrame::StoreRibbonSettings() {
    m_controller.SaveRibbonSettings();
}

// --- What the controller shows ------------------------------------------------------------------

void CMainFrame::ShowSliders(const SliderSnapshot& sliders, bool chartScale) {
    // Only what changed is drawn anew: the sliders move under the user's hand.
    const std::optional<SliderSnapshot> shown = m_shownSliders;
    m_shownSliders = sliders;
    // A slider moved to a position keeps its range.
    const auto show = [](CStatusSlider* slider, const Sliders::SliderState* was,
                         const Sliders::SliderState& now) {
        if (!was || was->min != now.min || was->max != now.max || was->step != now.step)
            slider->SetState(now);
        else if (was->position != now.position)
            slider->SetPosition(now.position);
    };
    show(m_pStatusBar->GetGenerationsSlider(), shown ? &shown->generations : nullptr, sliders.generations);
    if (!shown || shown->generationsShown != sliders.generationsShown)
        m_pStatusBar->SetPaneText(Cmd::StatusGenerationPane,
                                  wxString::Format("%d", sliders.generationsShown));
    if (!shown || shown->maxGenerations != sliders.maxGenerations)
        m_pStatusBar->SetPaneText(Cmd::StatusMaxGenerationPane,
                                  wxString::Format("%d", sliders.maxGenerations));
    show(m_pStatusBar->GetZoomSlider(), shown ? &shown->zoom : nullptr, sliders.zoom);
    if (!shown || shown->zoom.position != sliders.zoom.position) {
        m_pStatusBar->SetPaneText(Cmd::StatusZoomPane, wxString(Sliders::ZoomText(sliders.zoom.position)));
        ShowZoomField(sliders.zoom.position);
    }
    if (chartScale == m_bChartScaleShown)
        return;
    // The zoom slider and its pane say whether they carry the tree's zoom or a chart's scale.
    m_bChartScaleShown = chartScale;
    m_pStatusBar->GetZoomSlider()->SetSliderToolTip(
        wxString(LoadLocalizedString(chartScale ? TextId::StatusScaleTooltip : Cmd::ZoomSlider)));
    m_pStatusBar->SetPaneText(
        Cmd::StatusZoomPane, wxString(Sliders::ZoomText(sliders.zoom.position)),
        wxString(LoadLocalizedString(chartScale ? TextId::StatusCurrentScale : TextId::StatusZoomLevel)));
}

void CMainFrame::ShowZoomField(int percent) {
    wxTextCtrl* edit = m_pRibbon ? m_pRibbon->GetZoomEdit() : nullptr;
    const wxString text(Sliders::ZoomText(percent));
    if (edit && edit->GetValue() != text)
        edit->ChangeValue(text);
}

void CMainFrame::ShowZoomLabel() {
    for (const CRibbonStatusBar::Element& element : m_pStatusBar->GetElements())
        if (element.layout->kind == EStatusElementKind::Label && element.layout->label == TextId::StatusZoom)
            m_pStatusBar->ShowElement(element.window, true);
}

void CMainFrame::ShowFamilyInfo(const std::wstring& text) {
    m_pStatusBar->SetFamilyInfo(wxString(text));
}

void CMainFrame::ShowTitle(const std::wstring& title) {
    if (GetTitle() != title)
        wxDocParentFrame::SetTitle(wxString(title));
}

void CMainFrame::SetLabel(const wxString&) {
    m_controller.ShowTitle();
}

void CMainFrame::ShowPanes(bool shown, int frontPane) {
    wxAuiPaneInfo& pane = m_aui.GetPane(m_pPanes);
    if (wxWindow* page = GetPaneWindow(frontPane); page && m_pPanes->GetPageIndex(page) != wxNOT_FOUND) {
        const auto index = static_cast<size_t>(m_pPanes->GetPageIndex(page));
        m_pPanes->SetSelection(index);
        pane.Caption(m_pPanes->GetPageText(index));
    }
    pane.Show(shown);
    m_aui.Update();
}

void CMainFrame::FocusPane(int paneId) {
    if (wxWindow* pane = GetPaneWindow(paneId); pane && IsShownOnScreen())
        pane->SetFocus();
}

void CMainFrame::ShowStatusBar(bool shown) {
    m_pStatusBar->Show(shown);
    Layout();
}

void CMainFrame::ShowPreviewParts(bool preview) {
    m_pRibbon->ShowPreviewPage(preview);
    m_pStatusBar->ShowPageButtons(preview);
    if (preview) {
        m_layoutBeforePreview = m_aui.SavePerspective();
    } else if (!m_layoutBeforePreview.empty()) {
        m_aui.LoadPerspective(m_layoutBeforePreview, false);
        m_layoutBeforePreview.clear();
    }
}

void CMainFrame::ShowLook(int look) {
    wxBusyCursor busy;
    m_pRibbon->SetApplicationLook(look);
    ApplyLookColours(look);
    m_pRibbon->GreyDisabledCaptions();
    m_pRibbon->Realize();
    Layout();
    Refresh();
}

void CMainFrame::ApplyLookColours(int look) {
    wxRibbonArtProvider* art = m_pRibbon->GetArtProvider();
    if (!art || KeepsShownColours(look))
        return;
    if (!m_builtInLook) {
        std::array<wxColour, 3> colours;
        art->GetColourScheme(&colours[0], &colours[1], &colours[2]);
        m_builtInLook = colours;
    }
    const std::optional<LookColours> colours = GetLookColours(look);
    const auto colour = [](const LookRgb& rgb) { return wxColour(rgb.red, rgb.green, rgb.blue); };
    if (colours)
        art->SetColourScheme(colour(colours->primary), colour(colours->secondary), colour(colours->tertiary));
    else
        art->SetColourScheme((*m_builtInLook)[0], (*m_builtInLook)[1], (*m_builtInLook)[2]);
}

void CMainFrame::RefreshPreview(bool rebuild) {
    if (!m_pPreview)
        return;
    if (rebuild)
        m_pPreview->OnPreviewRefresh(RECALC_REBUILD);
    else
        m_pPreview->ExecuteCommand(ID_PREVIEW_REFRESH);
}

void CMainFrame::CommandStatesChanged(bool now) {
    if (now)
        RefreshCommandStates();
    else
        m_bContextStale = true;
}

void CMainFrame::ShowAccelerators(const std::vector<Workspace::Accelerator>& accelerators) {
    std::vector<wxAcceleratorEntry> entries;
    for (const Workspace::Accelerator& entry : accelerators)
        if (entry.command != 0 && entry.key != 0)
            entries.emplace_back(AcceleratorFlags(entry.flags), entry.key, entry.command);
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

void CMainFrame::StartProgram(const std::vector<std::wstring>& arguments) {
    // Each argument is one of its own; no shell sees them.
    std::vector<wxString> texts(arguments.begin(), arguments.end());
    std::vector<const wchar_t*> argv;
    for (const wxString& text : texts)
        argv.push_back(text.wc_str());
    argv.push_back(nullptr);
    wxExecute(argv.data(), wxEXEC_ASYNC);
}

void CMainFrame::OpenDocument(const std::wstring& path) {
    ShellOpenAsync(path);
}

void CMainFrame::OpenWebAddress(const std::wstring& address) {
    wxLaunchDefaultBrowser(wxString(address));
}

// --- Routing ----------------------------------------------------------------------------------

bool CMainFrame::TryBefore(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MENU || type == wxEVT_UPDATE_UI) {
        // A menu item carries its command's menu id; every handler sees the command id.
        event.SetId(Cmd::CommandOfMenuId(event.GetId()));
        if (type == wxEVT_MENU) {
            const int id = event.GetId();
            // A command whose state is "disabled" does nothing, also when a key or a stale
            // control sends it.
            m_bContextStale = true;
            const CommandState state = GetCommandState(id);
            if (state.enabled.has_value() && !*state.enabled)
                return true;
            auto& command = static_cast<wxCommandEvent&>(event);
            const wxCommandEvent* outer = m_pCommandEvent;
            m_pCommandEvent = &command;
            const bool done = m_commands.Execute(id, SourceOf(command));
            m_pCommandEvent = outer;
            if (done)
                return true;
        }
    }
    return wxDocParentFrame::TryBefore(event);
}

int CMainFrame::CommandValue() const {
    return m_pCommandEvent ? m_pCommandEvent->GetInt() : 0;
}

std::wstring CMainFrame::CommandText() const {
    return m_pCommandEvent ? m_pCommandEvent->GetString().ToStdWstring() : std::wstring();
}

ECommandSource CMainFrame::SourceOf(const wxCommandEvent& event) const {
    // A pane's menu or toolbar: that pane. Else (a key, the ribbon) the individual persons' pane
    // while its list has the focus.
    const auto* menu = dynamic_cast<const wxMenu*>(event.GetEventObject());
    const wxWindow* invoking = menu ? menu->GetInvokingWindow() : dynamic_cast<const wxWindow*>(event.GetEventObject());
    const wxWindow* individuals = GetPaneWindow(kIndividualPaneId);
    const wxWindow* persons = GetPaneWindow(kPersonPaneId);
    for (const wxWindow* window = invoking; window; window = window->GetParent()) {
        if (individuals && window == individuals)
            return ECommandSource::Individuals;
        if (persons && window == persons)
            return ECommandSource::MainWindow;
    }
    return IsIndividualListFocused() ? ECommandSource::Individuals : ECommandSource::MainWindow;
}

void CMainFrame::OnInternalIdle() {
    m_bContextStale = true;
    wxDocParentFrame::OnInternalIdle();
    // The toolkit draws the states of what is on the screen at idle time; the ribbon's other pages
    // follow at the same time, so that no page comes to front with the states of an earlier step.
    if (m_pRibbon && wxUpdateUIEvent::CanUpdate(this))
        m_pRibbon->UpdateHiddenPages();
}

const CommandContext& CMainFrame::GetCommandContext() {
    if (!m_bContextStale)
        return m_context;
    CommandContext context;
    m_controller.FillCommandContext(context);
    m_context = context;
    m_bContextStale = false;
    return m_context;
}

CommandState CMainFrame::GetCommandState(int id) {
    const CommandContext& context = GetCommandContext();
    if (m_pPreview && IsPreviewWindowCommand(id) && id != Cmd::FilePrintSetup) {
        // The preview knows its pages, zoom and orientation.
        CommandState state = EvaluateCommand(id, context);
        state.enabled = state.enabled.value_or(true) && m_pPreview->IsCommandEnabled(id);
        if (id == ID_PREVIEW_PORTRAIT || id == ID_PREVIEW_LANDSCAPE)
            state.checked = m_pPreview->IsCommandChecked(id);
        if (id == ID_PREVIEW_TWO_PAGES)
            state.caption = LoadLocalizedString(m_pPreview->GetTwoPageTextId());
        return state;
    }
    if (std::optional<CommandState> state = m_controller.GetOwnCommandState(id, context))
        return *state;
    const RibbonElement* element = m_pRibbon ? m_pRibbon->FindElement(id) : nullptr;
    if (element && !element->items.empty())
        return EvaluateElement(*element, context);
    if (id == Cmd::StyleMenu)
        return EvaluateElement(GetStyleMenu(), context);
    return EvaluateCommand(id, context);
}

void CMainFrame::DoUpdateCommand(wxUpdateUIEvent& event) {
    // A control's window has an id of its own; its command is looked up.
    int id = event.GetId();
    if (const int command = m_pRibbon->GetControlCommand(id))
        id = command;
    else if (const int slider = m_pStatusBar->GetControlCommand(id))
        id = slider;
    else if (const int pane = Cmd::PaneCommandOfControl(id))
        id = pane;
    const CommandInfo* row = FindCommand(id);
    // Unknown ids are not the table's; a context menu's items keep what their menu gave them.
    if (!row || IsMenuRule(row->rule)) {
        event.Skip();
        return;
    }
    const CommandState state = GetCommandState(id);
    if (state.enabled)
        event.Enable(*state.enabled);
    if (state.checked)
        event.Check(*state.checked);
    if (state.caption)
        event.SetText(wxString(*state.caption));
}

void CMainFrame::RefreshCommandStates() {
    m_bContextStale = true;
    UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void CMainFrame::FillElementMenu(wxMenu& menu, const RibbonElement& element) {
    if (element.id == Cmd::RecentFamilies) {
        AppendRecentFamilies(menu, m_controller.GetRecentFamilies().Entries(), !IsPreviewMode());
        return;
    }
    // The relatives' lists are built when their menu opens.
    for (const RibbonItem& item : element.items)
        if (item.kind == EItemKind::RelativeList) {
            m_controller.UpdateRelativeLists();
            break;
        }
    m_bContextStale = true;
    AppendElementItems(
        menu, element, m_controller.GetRelativeLists(), [this](int id) { return GetCommandState(id); },
        GetContentScaleFactor());
}

void CMainFrame::FillRelativeMenus(CMenuModel& menu, std::size_t first) {
    m_controller.UpdateRelativeLists();
    CopyRelativeListsIntoMenu(m_controller.GetRelativeLists(), menu, first, [this](int commandId) {
        return GetCommandState(commandId).enabled.value_or(false);
    });
}

// --- Closing ----------------------------------------------------------------------------------

void CMainFrame::OnClose(wxCloseEvent& event) {
    if (IsPreviewMode() && event.CanVeto()) {
        // Closing the window during a preview only ends the preview.
        ClosePreview();
        event.Veto();
        return;
    }
    // A close that cannot be refused ends the preview first, so the workspace is the tree's.
    if (IsPreviewMode())
        ClosePreview();
    // The workspace is written into "State" under the root.
    m_controller.GetWorkspaceStateNode(true);
    SaveWorkspace();
    StoreRibbonSettings();
    event.Skip();
}

// --- Panes and the tree -----------------------------------------------------------------------

wxWindow* CMainFrame::GetPaneWindow(int paneId) const {
    if (!m_pPanes)
        return nullptr;
    for (std::size_t i = 0; i < m_pPanes->GetPageCount(); ++i)
        if (m_pPanes->GetPage(i)->GetId() == paneId)
            return m_pPanes->GetPage(i);
    return nullptr;
}

void CMainFrame::SetCentreWindow(wxWindow* window) {
    if (!window || window == m_pCentre)
        return;
    m_aui.DetachPane(m_pCentre);
    m_pCentre->Hide();
    m_pCentre = window;
    window->Show();
    m_aui.AddPane(window, wxAuiPaneInfo().Name("view").CenterPane());
    m_aui.Update();
}

void CMainFrame::AttachTreeView(CTriboraTreeView& view, wxWindow& canvas) {
    m_pTreeOfDocument = std::make_unique<CDocumentTreeView>(view);
    SetTreeView(m_pTreeOfDocument.get());
    // Ctrl and the wheel zoom the tree; without Ctrl the tree scrolls itself.
    canvas.Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
        if (!OnTreeWheel(event))
            event.Skip();
    });
    if (!IsPreviewMode()) {
        SetCentreWindow(&canvas);
    } else {
        // The preview keeps the centre; the tree takes it when the preview closes.
        canvas.Hide();
        m_pCentreBeforePreview = &canvas;
    }
}

void CMainFrame::DetachTreeView(CTriboraTreeView& view) {
    if (!m_pTreeOfDocument || !m_pTreeOfDocument->Shows(view))
        return;
    SetTreeView(nullptr);
    m_pTreeOfDocument.reset();
    if (!IsPreviewMode() && m_pCentre != m_pPlaceholder)
        SetCentreWindow(m_pPlaceholder);
}

void CMainFrame::OnPaneChanged(int selection) {
    if (selection == wxNOT_FOUND)
        return;
    const auto index = static_cast<size_t>(selection);
    m_controller.PaneBroughtToFront(m_pPanes->GetPage(index)->GetId());
    m_aui.GetPane(m_pPanes).Caption(m_pPanes->GetPageText(index));
    m_aui.Update();
}

bool CMainFrame::IsIndividualListFocused() const {
    return m_controller.IsIndividualListFocused();
}


bool CMainFrame::OnTreeWheel(const wxMouseEvent& event) {
    return event.ControlDown() && m_controller.WheelZoom(event.GetWheelRotation());
}

void CMainFrame::OnCalendar() {
    CFamilySession* session = GetSession();
    // The dates need a family: without one the template's serves while the dialog is open.
    const bool borrowed = session && !session->GetFamily();
    if (borrowed && !session->OpenTemplateFamily()) {
        session::ShowFileNotFound(session::TemplatePath());
        return;
    }
    {
        CCalendarDialogDlg dialog(this);
        dialog.ShowModal();
    }
    if (borrowed)
        session->CloseFamily();
}

// --- Reports and their print preview -------------------------------------------------------------

void CMainFrame::DestroyReportWindow() {
    if (m_pReportWindow)
        m_pReportWindow->Destroy();
    m_pReportWindow = nullptr;
}

bool CMainFrame::ShowReportPreview(std::unique_ptr<CReportViewBase> view) {
    if (!view || !m_controller.BeginReportPreview())
        return false;
    DestroyReportWindow();
    m_pReportWindow = new CReportViewWindow(m_pContent, kReportViewId, std::move(view), this);
    m_pReportWindow->Hide();
    m_pReportWindow->OnCommand(ID_FILE_PRINT_PREVIEW);
    if (m_pPreview)
        return true;
    // The view said why it cannot be shown; the tree keeps its sliders.
    DestroyReportWindow();
    m_controller.PresentationNotShown();
    return false;
}

void CMainFrame::SetPresentationLauncher(int kind, PresentationLauncher launcher) {
    const bool available = static_cast<bool>(launcher.open);
    if (available)
        m_launchers[kind] = std::move(launcher);
    else
        m_launchers.erase(kind);
    m_controller.SetPresentationAvailable(kind, available);
}

IReportDocument* CMainFrame::GetReportDocument() {
    if (!GetSession())
        return nullptr;
    if (!m_pReportDocument)
        m_pReportDocument = std::make_unique<CSessionReportDocument>(*GetSession());
    return m_pReportDocument.get();
}

bool CMainFrame::ShowPresentation(const PresentationCommand& presentation) {
    const auto launcher = m_launchers.find(presentation.kind);
    IReportDocument* document = GetReportDocument();
    if (IsPreviewMode() || launcher == m_launchers.end() || !document)
        return false;
    wxBusyCursor busy;
    DestroyReportWindow();
    m_controller.BeginPresentation(presentation);
    CReportViewWindow* window = launcher->second.open(m_pContent, this, document, presentation.reportType);
    if (m_pPreview)
        return true;
    // Cancelled options, or a view that could not be shown: the tree keeps what it showed.
    if (window && window != m_pReportWindow)
        window->Destroy();
    DestroyReportWindow();
    m_controller.PresentationNotShown();
    return false;
}

void CMainFrame::OnFilePrint(int command) {
    wxBusyCursor busy;
    m_controller.SetDirectPrint(command == Cmd::FilePrintDirect);
    if (m_pPreview) {
        ExecutePreviewCommand(ID_PREVIEW_PRINT);
        return;
    }
    const auto launcher = m_launchers.find(m_controller.GetLastKind());
    IReportDocument* document = GetReportDocument();
    if (launcher == m_launchers.end() || !launcher->second.print || !document)
        return;
    // The presentation prints as its preview last showed it.
    m_controller.PrepareReprint();
    ReportPrintRequest request;
    request.kind = IsDirectPrint() ? ReportPrintRequest::Kind::Direct : ReportPrintRequest::Kind::Interactive;
    launcher->second.print(this, document, m_controller.GetLastReportType(), request);
}

bool CMainFrame::OpenPreview(CReportViewWindow& view) {
    if (m_pPreview)
        return false;
    // A launcher made the window: the frame keeps it, hidden, until the preview ends.
    if (!m_pReportWindow)
        m_pReportWindow = &view;
    view.Hide();
    m_controller.ViewReady(view.View().GetReportType());
    m_pPreview = new CTriboraPreview(m_pContent, view, this);
    m_pCentreBeforePreview = m_pCentre;
    SetCentreWindow(m_pPreview);
    m_controller.SetPreviewMode(true);
    if (IsShownOnScreen())
        m_pPreview->SetFocus();
    RefreshCommandStates();
    return true;
}

void CMainFrame::ClosePreview() {
    if (m_pPreview) {
        wxWindow* centre = m_pCentreBeforePreview ? m_pCentreBeforePreview.get() : m_pPlaceholder;
        SetCentreWindow(centre);
        centre->Show();
        // This may be called from the preview's own command: it goes once the command is done.
        m_pPreview->Hide();
        wxTheApp->ScheduleForDestruction(m_pPreview);
        m_pPreview = nullptr;
        if (m_pReportWindow) {
            wxTheApp->ScheduleForDestruction(m_pReportWindow);
            m_pReportWindow = nullptr;
        }
    }
    m_controller.PreviewClosed();
}

bool CMainFrame::RunOptionsSheet(int startPage) {
    return RunOptionsDialog(startPage);
}

void CMainFrame::PreviewCommandsChanged() {
    RefreshCommandStates();
}

bool CMainFrame::CanPrint() const {
    const CFamilySession* session = GetSession();
    const CFamily* family = session ? session->GetFamily() : nullptr;
    return session && session->GetPersons() && family && family->GetFirstKnownPerson();
}

bool CMainFrame::ExecutePreviewCommand(int id) {
    if (!m_pPreview)
        return false;
    if (id == Cmd::PreviewRtf)
        return m_pReportWindow ? m_pReportWindow->ExportRtf() : m_pPreview->ViewWindow().ExportRtf();
    if (id == Cmd::PreviewPicture)
        return m_pReportWindow ? m_pReportWindow->SaveAsPicture() : m_pPreview->ViewWindow().SaveAsPicture();
    if (id == Cmd::PreviewPdf)
        return m_pReportWindow ? m_pReportWindow->ExportPdf() : m_pPreview->ViewWindow().ExportPdf();
    return m_pPreview->ExecuteCommand(id);
}

bool CMainFrame::RunOptionsDialog(int page) {
    return GetSession() && ShowOptionsDialog(this, *GetSession(), page) == wxID_OK;
}

std::wstring CMainFrame::GetActiveHelpTopic() const {
    if (m_pPreview)
        return m_pPreview->GetHelpTopic();
    if (m_controller.GetTreeView())
        return LoadLocalizedString(TextId::TreeHelpTopic);
    return std::wstring();
}

// --- Workspace -------------------------------------------------------------------------------------

void CMainFrame::KeepPaneDocking() {
    if (!m_pPanes || !m_aui.GetManagedWindow())
        return;
    const wxAuiPaneInfo& pane = m_aui.GetPane(m_pPanes);
    if (!pane.IsOk())
        return;
    // The layout text and where the docking manager keeps the panes' container.
    PaneDocking docking;
    docking.perspective = m_aui.SavePerspective().ToStdString(wxConvUTF8);
    PanePlacement& container = docking.container;
    container.rectRecentFloat = RectOf(wxRect(pane.floating_pos, pane.floating_size));
    const wxRect docked = m_pPanes->GetRect();
    container.rectRecentDocked = RectOf(docked);
    container.recentFrameAlignment = pane.dock_direction;
    container.recentRowIndex = pane.dock_row;
    container.isFloating = pane.IsFloating() ? 1 : 0;
    container.mruWidth = docked.width;
    m_controller.PanesDocked(docking);
}

void CMainFrame::SaveWorkspace() {
    // The controller writes the workspace as the user left it, the status bar's element and the
    // window's placement included.
    m_controller.SaveWorkspace();
}

void CMainFrame::LoadWorkspace() {
    const std::optional<Workspace::DockingLayout> layout = m_controller.LoadWorkspace();
    if (!layout)
        return;
    m_pStatusBar->LoadStatusBarState(Workspace::FindDockingNode(m_controller.GetWorkspaceStateNode()));
    if (!layout->perspective.empty())
        m_aui.LoadPerspective(wxString::FromUTF8(layout->perspective.c_str()), false);
    // The captions are the program's texts, not those the layout was saved with.
    ShowPanes(m_controller.ArePanesShown(), m_controller.GetFrontPane());
    Layout();
}

void CMainFrame::TellWindowPlacement() {
    m_controller.WindowPlaced(PlacementOf(*this, m_normalRect));
}

void CMainFrame::KeepOnScreen() {
    ::KeepOnScreen(*this);
}

bool CMainFrame::ReloadWindowPlacement() {
    Workspace::WindowPlacement placement;
    if (!Workspace::LoadWindowPlacement(m_controller.GetWorkspaceStateNode(), placement))
        return false;
    if (const std::optional<wxRect> normal = ApplyPlacement(*this, placement))
        m_normalRect = *normal;
    TellWindowPlacement();
    return true;
}
