#include "app/CMainFrame.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <optional>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/page.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "app/CRibbonBar.h"
#include "app/CRibbonStatusBar.h"
#include "app/CTriboraDoc.h"
#include "app/CommandArt.h"
#include "app/FrameEvents.h"
#include "app/commands/CommandHandlers.h"
#include "app/commands/CommandIds.h"
#include "app/commands/HelpTopics.h"
#include "app/commands/Looks.h"
#include "app/commands/RibbonTexts.h"
#include "app/commands/SessionCommandContext.h"
#include "app/session/CFamilySession.h"
#include "app/session/CPersonCommands.h"
#include "app/session/SessionHelpers.h"
#include "app/settings/RibbonSettings.h"
#include "app/startup/CAboutFile.h"
#include "charts/ChartLauncher.h"
#include "charts/illustrated/IllustratedLauncher.h"
#include "dialogs/calendar/CCalendarDialogDlg.h"
#include "dialogs/options/COptionsDlg.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Registry.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/system/SystemHelpers.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"
#include "platform/xml/XMLDocument.h"
#include "reports/CPrinterDefaults.h"
#include "reports/CReportServices.h"
#include "reports/CReportViewWindow.h"
#include "reports/CTriboraPreview.h"
#include "reports/ReportLauncher.h"
#include "reports/core/CReportView.h"
#include "reports/core/CReportViewBase.h"
#include "reports/core/CSessionReportDocument.h"
#include "reports/core/PreviewCommands.h"
#include "resources/texts/TextIds.h"
#include "views/tree/CTriboraTreeView.h"
#include "views/tree/ITreeViewHost.h"

wxDEFINE_EVENT(WM_OPEN_LAST_FAMILY, wxCommandEvent);
wxDEFINE_EVENT(WM_LOAD_GEDCOM_FILE, wxCommandEvent);

namespace {

// The window id of the tab container of the person panes, as the workspace names it.
constexpr int kPaneContainerId = 134;

// Items of the quick access toolbar's menus (not commands of the program).
enum : int {
    kMenuQuickAccessAdd = 1100,
    kMenuQuickAccessRemove,
    kMenuShowBelow,
    kMenuShowAbove,
    kMenuMinimize,
    kMenuToggleFirst = 1200, // + index of the command in the toolbar's menu
};

wxString Caption(int textId) {
    return wxString(LoadLocalizedRibbonTexts(textId).caption);
}

// The commands of the print preview that its own window carries out, with the print setup.
bool IsPreviewWindowCommand(int id) {
    return (id >= ID_PREVIEW_PRINT && id <= ID_PREVIEW_REFRESH) ||
           (id >= ID_PREVIEW_PAPER_LAYOUT && id <= ID_PREVIEW_LANDSCAPE);
}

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

wxString AcceleratorText(const CommandAccelerator& accelerator) {
    if (accelerator.key == 0)
        return wxString();
    wxAcceleratorEntry entry(AcceleratorFlags(accelerator.flags), accelerator.key);
    return entry.ToString();
}

// The person context menu reaches the relatives' lists of the newest main window alive, and the
// document's tree view shows its window in it; the reports have their option dialogs and
// pictures. The loans last from the first main window to the end of the last one.
class CMainFrameMenuRelatives : public IPersonMenuRelatives, public ITreeViewHost {
public:
    void Add(CMainFrame* frame) {
        if (m_frames.empty()) {
            m_registration.emplace(this);
            m_treeHost.emplace(this);
            m_reportServices.emplace();
        }
        m_frames.push_back(frame);
    }
    void Remove(CMainFrame* frame) {
        std::erase(m_frames, frame);
        if (m_frames.empty()) {
            m_reportServices.reset();
            m_treeHost.reset();
            m_registration.reset();
        }
    }
    void FillRelativeMenus(CMenuModel& menu, std::size_t first) override {
        if (!m_frames.empty())
            m_frames.back()->FillRelativeMenus(menu, first);
    }
    wxWindow* GetTreeParent() override {
        return m_frames.empty() ? nullptr : m_frames.back()->GetViewParent();
    }
    void AttachTreeView(CTriboraTreeView& view, wxWindow& canvas) override {
        if (!m_frames.empty())
            m_frames.back()->AttachTreeView(view, canvas);
    }
    void DetachTreeView(CTriboraTreeView& view) override {
        for (CMainFrame* frame : m_frames)
            frame->DetachTreeView(view);
    }

private:
    std::vector<CMainFrame*> m_frames;
    std::optional<TScopedRegistration<IPersonMenuRelatives>> m_registration;
    std::optional<TScopedRegistration<ITreeViewHost>> m_treeHost;
    std::optional<CReportServices> m_reportServices;
};

CMainFrameMenuRelatives& MenuRelatives() {
    static CMainFrameMenuRelatives relatives;
    return relatives;
}

// The text report of a report type.
EReportKind TextReportKind(int reportType) {
    switch (reportType) {
    case CReportView::TYPE_ANCESTORS:
        return EReportKind::Ancestors;
    case CReportView::TYPE_DESCENDANTS:
        return EReportKind::Descendants;
    case CReportView::TYPE_HIERARCHY:
        return EReportKind::DescendantsHierarchy;
    case CReportView::TYPE_BIOGRAPHY:
        return EReportKind::Biography;
    case CReportView::TYPE_COUSINS:
        return EReportKind::Cousins;
    default:
        return EReportKind::AllPersons;
    }
}

CReportViewWindow* OpenTextReport(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                                  int reportType) {
    return OpenReport(parent, host, document, TextReportKind(reportType));
}

bool PrintTextReport(wxWindow* parent, IReportDocument* document, int reportType,
                     const ReportPrintRequest& request) {
    return PrintReportWithoutPreview(parent, document, TextReportKind(reportType), request);
}

// The chart of the presentation's chart type (0 ancestors, 1 descendants, 5 both, 12 the family).
EChartKind ChartKindOf(int chartType) {
    switch (chartType) {
    case 1:
        return EChartKind::Descendants;
    case 5:
        return EChartKind::AncestorsDescendants;
    case 12:
        return EChartKind::Family;
    default:
        return EChartKind::Ancestors;
    }
}

CReportViewWindow* OpenChartOfType(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                                   int chartType) {
    return OpenChart(parent, host, document, ChartKindOf(chartType));
}

bool PrintChartOfType(wxWindow* parent, IReportDocument* document, int chartType,
                      const ReportPrintRequest& request) {
    return PrintChartWithoutPreview(parent, document, ChartKindOf(chartType), request);
}

CReportViewWindow* OpenPedigreeTable(wxWindow* parent, IPreviewHost* host, IReportDocument* document, int) {
    return OpenChart(parent, host, document, EChartKind::PedigreeTable);
}

bool PrintPedigreeTable(wxWindow* parent, IReportDocument* document, int, const ReportPrintRequest& request) {
    return PrintChartWithoutPreview(parent, document, EChartKind::PedigreeTable, request);
}

CReportViewWindow* OpenIllustratedA4(wxWindow* parent, IPreviewHost* host, IReportDocument* document, int) {
    return OpenIllustrated(parent, host, document, EIllustratedKind::A4);
}

bool PrintIllustratedA4(wxWindow* parent, IReportDocument* document, int, const ReportPrintRequest& request) {
    return PrintIllustratedWithoutPreview(parent, document, EIllustratedKind::A4, request);
}

CReportViewWindow* OpenIllustratedLarge(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                                        int) {
    return OpenIllustrated(parent, host, document, EIllustratedKind::Large);
}

bool PrintIllustratedLarge(wxWindow* parent, IReportDocument* document, int,
                           const ReportPrintRequest& request) {
    return PrintIllustratedWithoutPreview(parent, document, EIllustratedKind::Large, request);
}

XMLDocument* SettingsDocumentOf(CFamilySession* session) {
    return session ? session->GetOptions().GetSettingsDocument() : nullptr;
}

} // namespace

// The document's tree view as the frame calls it.
class CDocumentTreeView : public IFrameTreeView {
public:
    explicit CDocumentTreeView(CTriboraTreeView& view) : m_view(view) {}
    bool Shows(const CTriboraTreeView& view) const { return &view == &m_view; }
    void UpdateView() override { m_view.UpdateView(); }
    void ResetView() override { m_view.ResetView(); }
    int SetGenerations(int position, bool update) override { return m_view.SetGenerations(position, update); }
    void SetZoom(int percent) override { m_view.SetZoom(percent); }
    bool ContainsPerson(const CPerson* person) override { return m_view.ContainsPerson(person); }
    void SetStartPerson(CPerson* person) override { m_view.SetStartPerson(person); }
    void SelectPerson(CPerson* person, bool show) override { m_view.SelectPerson(person, show); }
    CPerson* GetSelectedPerson() override { return m_view.GetSelectedPerson(); }
    void RedrawObject(IFamilyObject* object) override { m_view.UpdatePersonObject(object); }
    void RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder) override {
        m_view.RebasePhotoPaths(oldFolder, newFolder);
    }

private:
    CTriboraTreeView& m_view;
};

namespace {

// Where the main window opens before any placement was saved: its default size, smaller where the
// screen's work area is smaller, in the middle of that area, so that the window lies on the
// screen and the windows it centres itself on know where it is.
wxRect FirstFrameRect() {
    const wxRect area = wxDisplay().GetClientArea();
    const wxSize size(std::min(1100, area.width * 9 / 10), std::min(760, area.height * 9 / 10));
    return wxRect(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y);
}

} // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, wxString(GetApplicationName()), FirstFrameRect().GetPosition(),
                       FirstFrameRect().GetSize()) {
    SetStatusBarPane(-1); // help texts are shown as tooltips, not in the status bar
    wxImage icon;
    if (LoadPictureResource(IDR_MAINFRAME, icon, GetContentScaleFactor())) {
        wxIcon frameIcon;
        frameIcon.CopyFromBitmap(wxBitmap(icon));
        SetIcon(frameIcon);
    }
    CreateRibbonBar();
    // Once the window manager has placed the window, it is kept on the screen.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            CallAfter([this] { KeepOnScreen(); });
    });
    // The content starts at the frame's size, so that the docked pane gets its best width.
    m_pContent = new wxPanel(this, wxID_ANY, wxDefaultPosition, GetClientSize());
    m_pStatusBar = new CRibbonStatusBar(this);
    m_normalRect = GetRect();
    // The rectangle the window comes back to is the one it had while it was not maximised.
    const auto keepNormalRect = [this](wxEvent& event) {
        if (!IsMaximized() && !IsIconized() && !IsFullScreen())
            m_normalRect = GetRect();
        event.Skip();
    };
    Bind(wxEVT_SIZE, keepNormalRect);
    Bind(wxEVT_MOVE, keepNormalRect);
    CreateDockingWindows();
    LayoutBars();
    BindCommands();
    ApplyAccelerators();
    // A GEDCOM file dropped on the window is imported.
    DragAcceptFiles(true);
    Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    // While the user looks at the family, the family's look-ups and the date check of the next
    // save are done ahead, in steps short enough that input waits for none of them. Never inside
    // a long run that pumps the toolkit (a load, a save, the check itself): the family may be
    // half made there.
    Bind(wxEVT_IDLE, [](wxIdleEvent& event) {
        event.Skip();
        const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (loop && loop->IsYielding())
            return;
        if (CTriboraDoc* document = GetTriboraDoc(); document && document->GetSession().AdvanceIdleWork())
            event.RequestMore();
    });
    // The text reports, the charts and the pedigree table; the illustrated graphics have no view yet.
    SetPresentationLauncher(PRESENTATION_TEXT_REPORT, {&OpenTextReport, &PrintTextReport});
    SetPresentationLauncher(PRESENTATION_CHART, {&OpenChartOfType, &PrintChartOfType});
    SetPresentationLauncher(PRESENTATION_PEDIGREE, {&OpenPedigreeTable, &PrintPedigreeTable});
    SetPresentationLauncher(PRESENTATION_ILLUSTRATED_A4, {&OpenIllustratedA4, &PrintIllustratedA4});
    SetPresentationLauncher(PRESENTATION_ILLUSTRATED_LARGE, {&OpenIllustratedLarge, &PrintIllustratedLarge});
    LocateHelpFiles();
    ConnectSession(GetCurrentDocument());
    UpdateFrameTitle();
    ChangeFamilyInfo();
    MenuRelatives().Add(this);
}

CMainFrame::~CMainFrame() {
    SetTreeView(nullptr);
    MenuRelatives().Remove(this);
    if (m_pSession && GetCurrentDocument() == m_pSession)
        m_pSession->RemoveObserver(this);
    DestroyRibbonBar();
    m_aui.UnInit();
}

// --- Creation ---------------------------------------------------------------------------------

void CMainFrame::CreateRibbonBar() {
    m_pRibbon = new CRibbonBar(
        this, [this](wxMenu& menu, const RibbonElement& element) { FillElementMenu(menu, element); });
    m_pRibbon->Build();
    // A right click on a ribbon button offers the quick access toolbar and the ribbon's size.
    for (const CRibbonBar::PageInfo& page : m_pRibbon->GetPageInfos())
        for (const CRibbonBar::PanelInfo& panel : page.panels)
            for (CRibbonButtonBar* bar : panel.bars)
                bar->Bind(wxEVT_CONTEXT_MENU, [this, bar](wxContextMenuEvent&) {
                    wxRibbonButtonBarButtonBase* hovered = bar->GetHoveredItem();
                    if (!hovered)
                        return;
                    const int id = bar->GetItemId(hovered);
                    std::unique_ptr<wxMenu> menu(CreateRibbonButtonMenu(id));
                    menu->Bind(wxEVT_MENU, [this, id](wxCommandEvent& event) {
                        OnQuickAccessMenuCommand(event.GetId(), id);
                    });
                    bar->PopupMenu(menu.get());
                });
    CreateQuickAccessToolbar();
}

void CMainFrame::CreateQuickAccessToolbar() {
    m_pQuickAccess = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    m_pQuickAccess->SetToolBitmapSize(FromDIP(wxSize(16, 16)));
    for (const QuickAccessCommand& command : GetQuickAccessDefaults())
        if (command.shown)
            m_quickAccess.push_back(command.id);
    m_pQuickAccess->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
        std::unique_ptr<wxMenu> menu(CreateQuickAccessMenu());
        menu->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnQuickAccessMenuCommand(event.GetId(), 0); });
        m_pQuickAccess->PopupMenu(menu.get());
    });
    SetQuickAccessCommands(m_quickAccess);
}

void CMainFrame::SetQuickAccessCommands(const std::vector<int>& given) {
    const std::vector<int> commands = given; // may be the toolbar's own list
    m_quickAccess.clear();
    for (int id : commands)
        if (FindCommand(id) &&
            std::find(m_quickAccess.begin(), m_quickAccess.end(), id) == m_quickAccess.end())
            m_quickAccess.push_back(id);
    m_pQuickAccess->ClearTools();
    const double scale = GetContentScaleFactor();
    for (int id : m_quickAccess) {
        const CommandInfo* command = FindCommand(id);
        const RibbonTexts texts = LoadLocalizedRibbonTexts(command->captionText);
        wxBitmap bitmap = GetCommandBitmap(command->picture, 16, scale);
        if (!bitmap.IsOk())
            bitmap = GetCommandBitmap(EPicture::Options, 16, scale);
        m_pQuickAccess->AddTool(id, wxString(), bitmap, wxString(texts.tooltip), wxITEM_NORMAL);
        m_pQuickAccess->SetToolLongHelp(id, wxString(texts.description));
    }
    // The looks stand at the right end, where the ribbon had its style menu.
    m_pQuickAccess->AddStretchableSpace();
    const RibbonTexts style = LoadLocalizedRibbonTexts(Cmd::StyleMenu);
    m_pQuickAccess->AddTool(Cmd::StyleMenu, wxString(style.caption),
                            GetCommandBitmap(EPicture::Style, 16, scale), wxString(style.tooltip),
                            wxITEM_DROPDOWN);
    m_pQuickAccess->SetToolLongHelp(Cmd::StyleMenu, wxString(style.description));
    auto* looks = new wxMenu;
    FillElementMenu(*looks, GetStyleMenu());
    m_pQuickAccess->SetDropdownMenu(Cmd::StyleMenu, looks);
    m_pQuickAccess->Realize();
    if (GetSizer())
        Layout();
}

void CMainFrame::SetQuickAccessOnTop(bool onTop) {
    if (m_bQuickAccessOnTop == onTop)
        return;
    m_bQuickAccessOnTop = onTop;
    LayoutBars();
}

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
    m_pPanes->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
        OnPaneChanged();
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
    if (m_bQuickAccessOnTop)
        sizer->Add(m_pQuickAccess, 0, wxEXPAND);
    sizer->Add(m_pRibbon, 0, wxEXPAND);
    if (!m_bQuickAccessOnTop)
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
    // Every key of the command table that the main window carries out; the document's keys are
    // bound when the frame is connected to a family session.
    using H = ECommandHandler;
    CCommandHandlers& on = m_commands;
    on.Bind(H::Menu, [this](int id) {
        if (m_pRibbon->FindElement(id))
            m_pRibbon->OpenDropdown(id);
    });
    on.Bind(H::ShowPane,
            [this](int id) { ShowPane(id == Cmd::ShowPersonView ? kPersonPaneId : kIndividualPaneId); });
    on.Bind(H::TogglePanes, [this](int) { OnPersonList(); });
    on.Bind(H::ToggleStatusBar, [this](int) {
        m_pStatusBar->Show(!m_pStatusBar->IsShown());
        Layout();
    });
    on.Bind(H::Zoom, [this](int id) {
        switch (id) {
        case Cmd::ZoomIn:
            SetZoom(Sliders::ZoomInPosition(m_pStatusBar->GetZoomSlider()->GetState()));
            break;
        case Cmd::ZoomOut:
            SetZoom(Sliders::ZoomOutPosition(m_pStatusBar->GetZoomSlider()->GetState()));
            break;
        case Cmd::ZoomEdit:
            OnZoomTyped();
            break;
        default:
            OnZoomSlider();
            break;
        }
    });
    on.Bind(H::GenerationsSlider, [this](int) { OnGenerationsSlider(); });
    on.Bind(H::Exit, [this](int) { Close(); });
    on.Bind(H::Options, [this](int) { OnOptions(); });
    on.Bind(H::About, [](int) { ShowAboutBox(nullptr); });
    on.Bind(H::PrintSetup, [this](int) { OnPrintSetup(); });
    on.Bind(H::PreviewCommand, [this](int id) { ExecutePreviewCommand(id); });
    on.Bind(H::RelativeListItem, [this](int id) { OnRelativeListItem(id); });
    on.Bind(H::Presentation, [this](int id) {
        if (const PresentationCommand* presentation = FindPresentationCommand(id))
            ShowPresentation(*presentation);
    });
    on.Bind(H::Print, [this](int id) { OnFilePrint(id); });
    on.Bind(H::Help, [this](int) { OnHelp(); });
    on.Bind(H::Website, [this](int) { OnWebsite(); });
    on.Bind(H::ReadOnly, [this](int) { OnReadOnlyMode(); });
    on.Bind(H::Calendar, [this](int) { OnCalendar(); });
    on.Bind(H::Look, [this](int id) { OnApplicationLook(id); });
    on.Bind(H::RecentFamily, [this](int id) { OpenRecentFile(id); });
    // The individual persons' pane carries out its own records' commands.
    const auto individuals = [this](void (IFramePersonPane::*command)()) {
        return [this, command](int) {
            if (IFramePersonPane* pane = Pane(kIndividualPaneId))
                (pane->*command)();
        };
    };
    on.Bind(H::EditIndividual, individuals(&IFramePersonPane::EditSelected));
    on.Bind(H::RemoveIndividual, individuals(&IFramePersonPane::RemoveSelected));
    on.Bind(H::IndividualToFamily, individuals(&IFramePersonPane::AddSelectedToFamily));
    on.Bind(H::NewIndividual, [this](int) {
        if (IFramePersonPane* pane = Pane(kIndividualPaneId))
            pane->NewIndividual();
        ShowIndividualView();
    });
    // The document's messages after start-up, and a GEDCOM file dropped on the window.
    Bind(WM_OPEN_LAST_FAMILY, [this](wxCommandEvent& event) { OnOpenLastFamily(event.GetString()); });
    Bind(WM_LOAD_GEDCOM_FILE, [this](wxCommandEvent& event) { OnLoadGedcomFile(event.GetString()); });
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
}

void CMainFrame::ApplyAccelerators() {
    std::vector<Workspace::Accelerator> entries;
    for (const CommandInfo& command : GetCommandTable())
        if (command.accelerator.key != 0)
            entries.push_back({command.accelerator.flags, command.accelerator.key, command.id});
    SetAcceleratorEntries(entries);
}

void CMainFrame::SetAcceleratorEntries(const std::vector<Workspace::Accelerator>& given) {
    m_accelerators = given;
    std::vector<wxAcceleratorEntry> entries;
    for (const Workspace::Accelerator& entry : m_accelerators)
        if (entry.command != 0 && entry.key != 0)
            entries.emplace_back(AcceleratorFlags(entry.flags), entry.key, entry.command);
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

void CMainFrame::DestroyRibbonBar() {
    m_relatives.Clear();
}

// --- The document ------------------------------------------------------------------------------

void CMainFrame::ConnectSession(CFamilySession* session) {
    if (session == m_pSession)
        return;
    if (m_pSession) {
        // The ribbon's state goes into the settings before the document writes them.
        StoreRibbonSettings();
        m_pSession->RemoveObserver(this);
    }
    // A presentation of the family that goes ends with it.
    if (m_pPreview)
        ClosePreview();
    if (m_pReportWindow) {
        m_pReportWindow->Destroy();
        m_pReportWindow = nullptr;
    }
    m_pReportDocument.reset();
    m_nLastKind = -1;
    m_pSession = session;
    m_bContextStale = true;
    // The document's commands act on this session from now on.
    for (ECommandHandler key : GetDocumentCommandKeys())
        m_commands.Unbind(key);
    m_pPersonCommands.reset();
    if (m_pSession) {
        m_pPersonCommands = std::make_unique<CPersonCommands>(*m_pSession);
        BindDocumentCommands(m_commands, *m_pSession, *m_pPersonCommands);
    }
    PlacePersonPanes(session);
    if (m_pSession) {
        m_pSession->AddObserver(this);
        ReadRibbonSettings();
        LoadWorkspace();
        OnFamilyChange(CFamilyChange{EFamilyChange::Reload, nullptr});
    } else {
        m_relatives.Clear();
        UpdateFrameTitle();
        ChangeFamilyInfo();
    }
}

void CMainFrame::ReadRibbonSettings() {
    if (m_bRibbonSettingsRead)
        return;
    XMLDocument* document = SettingsDocumentOf(m_pSession);
    if (!document)
        return;
    m_bRibbonSettingsRead = true;
    RibbonSettingsState state;
    if (!LoadRibbonSettings(document, state))
        return;
    m_pRibbon->ApplySettings(state);
    ApplyLookColours(state.applicationLook);
    // Commands kept in the file stand in the toolbar in place of its defaults.
    if (state.hasQuickAccessCommands)
        SetQuickAccessCommands(state.quickAccessCommands);
    SetQuickAccessOnTop(state.quickAccessOnTop != 0);
}

void CMainFrame::StoreRibbonSettings() {
    XMLDocument* document = SettingsDocumentOf(m_pSession);
    if (!document)
        return;
    RibbonSettingsState state;
    m_pRibbon->StoreSettings(state);
    state.quickAccessOnTop = m_bQuickAccessOnTop ? 1 : 0;
    state.quickAccessCommands = m_quickAccess;
    state.pane.id = m_pRibbon->GetId() > 0 ? m_pRibbon->GetId() : 59398;
    const wxRect rect = m_pRibbon->GetRect();
    state.pane.rectRecentDocked = RECT{rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1};
    SaveRibbonSettings(document, state);
}

void CMainFrame::OnFamilyChange(const CFamilyChange& change) {
    m_bContextStale = true;
    CFamilySession* session = m_pSession;
    switch (change.kind) {
    case EFamilyChange::Reload:
        if (session && session->GetPersons()) {
            // The family's own values, taken before the reset below overwrites them.
            const int maxGenerations = session->GetMaxGenerations();
            const int generations = session->GetGenerations();
            const int zoom = session->GetZoom();
            ResetPersons();
            ChangeMaxGenerationsSplitter(maxGenerations, false);
            SetGenerationPosition(generations, false);
            SetZoom(zoom);
            UpdatePersons(true);
        } else {
            ResetPersons();
            ChangeMaxGenerationsSplitter(1, false);
            ChangeFamilyInfo();
        }
        UpdateFrameTitle();
        break;
    case EFamilyChange::PersonChanged:
    case EFamilyChange::PersonAdded:
    case EFamilyChange::PersonRemoved:
    case EFamilyChange::MainPerson:
        if (session) {
            // The session's generations are taken before the range change applies the slider.
            const int generations = session->GetGenerations();
            ChangeMaxGenerationsSplitter(session->GetMaxGenerations(), false);
            // A new family shows all its generations until the user moves the slider.
            if (session->IsNewFamily())
                SetGenerationPosition(generations, false);
        }
        UpdatePersons(true);
        break;
    case EFamilyChange::Relationships:
        // Nobody's number changed: the panes show what they showed.
        UpdateTreeView();
        break;
    case EFamilyChange::Individuals:
        if (IFramePersonPane* pane = Pane(kIndividualPaneId))
            pane->UpdateDocument(false);
        break;
    case EFamilyChange::TreePerson:
        if (change.person)
            SetTreeViewPerson(change.person);
        break;
    case EFamilyChange::SelectedPerson:
        break;
    case EFamilyChange::Options:
        // The panes' columns and the tree's look follow the settings; a preview lays out anew.
        UpdatePersons(true);
        if (m_pPreview)
            m_pPreview->ExecuteCommand(ID_PREVIEW_REFRESH);
        break;
    case EFamilyChange::Generations:
    case EFamilyChange::Zoom:
        // The frame's sliders set these values; they show them already.
    case EFamilyChange::Places:
    case EFamilyChange::SearchCriteria:
    case EFamilyChange::LastFolders:
        return;
    case EFamilyChange::FamilyInfo:
        ChangeFamilyInfo();
        UpdateFrameTitle();
        return;
    }
    // The selected person's relatives may have changed with it.
    UpdateRelativeLists();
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
            if (m_commands.Execute(id, SourceOf(static_cast<wxCommandEvent&>(event))))
                return true;
        }
    }
    return wxDocParentFrame::TryBefore(event);
}

ECommandSource CMainFrame::SourceOf(const wxCommandEvent& event) const {
    // The individual persons' pane's menu, or a key or button while its list has the focus.
    const auto* menu = dynamic_cast<const wxMenu*>(event.GetEventObject());
    const wxWindow* invoking = menu ? menu->GetInvokingWindow() : nullptr;
    const wxWindow* individuals = GetPaneWindow(kIndividualPaneId);
    if (invoking && individuals)
        for (const wxWindow* window = invoking; window; window = window->GetParent())
            if (window == individuals)
                return ECommandSource::Individuals;
    return IsIndividualListFocused() ? ECommandSource::Individuals : ECommandSource::MainWindow;
}

void CMainFrame::OnInternalIdle() {
    m_bContextStale = true;
    wxDocParentFrame::OnInternalIdle();
}

const CommandContext& CMainFrame::GetCommandContext() {
    if (!m_bContextStale)
        return m_context;
    CommandContext context;
    CFamilySession* session = m_pSession ? m_pSession : GetCurrentDocument();
    FillDocumentState(context, session);
    context.preview = m_bPreviewMode;
    context.previewIsReport = m_nPreviewKind == PRESENTATION_TEXT_REPORT;
    context.previewKind = m_nPreviewKind;
    context.reportType = m_nReportType;
    context.helpFiles = !m_strHelpFilePath.empty();
    context.individualListFocused = IsIndividualListFocused();
    if (m_pTreeView && session)
        context.selectedIsTreePerson = m_pTreeView->GetSelectedPerson() == session->GetTreePerson();
    // While the frame is being built some of its parts are not there yet.
    if (m_pStatusBar) {
        const Sliders::SliderState zoom = m_pStatusBar->GetZoomSlider()->GetState();
        context.zoomPosition = zoom.position;
        context.zoomMin = zoom.min;
        context.zoomMax = zoom.max;
        context.statusBarVisible = m_pStatusBar->IsShown();
    }
    if (m_pRibbon)
        context.applicationLook = m_pRibbon->GetApplicationLook();
    if (m_pPanes)
        context.panesVisible = m_aui.GetPane(m_pPanes).IsShown();
    context.relatives = &m_relatives;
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
    if (const PresentationCommand* presentation = FindPresentationCommand(id)) {
        // A presentation whose kind has no launcher yet stays disabled.
        CommandState state = EvaluateCommand(id, context);
        state.enabled = state.enabled.value_or(false) && HasPresentationLauncher(presentation->kind);
        return state;
    }
    if (id == Cmd::RecentFamilies) {
        CommandState state = EvaluateCommand(id, context);
        state.enabled = state.enabled.value_or(false) && !m_recent.Entries().empty();
        return state;
    }
    if (id >= Cmd::RecentFamilyFirst && id <= Cmd::RecentFamilyLast) {
        CommandState state;
        state.enabled = !m_bPreviewMode && !m_recent.EntryOfCommand(id, Cmd::RecentFamilyFirst).empty();
        return state;
    }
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
        FillRecentMenu(menu);
        return;
    }
    // The relatives' lists are built when their menu opens.
    for (const RibbonItem& item : element.items)
        if (item.kind == EItemKind::RelativeList) {
            UpdateRelativeLists();
            break;
        }
    m_bContextStale = true;
    const double scale = GetContentScaleFactor();
    for (const RibbonItem& item : element.items) {
        switch (item.kind) {
        case EItemKind::Separator:
            menu.AppendSeparator();
            break;
        case EItemKind::Label:
            menu.Append(wxID_ANY, Caption(item.captionText))->Enable(false);
            break;
        case EItemKind::RelativeList: {
            auto* list = new wxMenu;
            FillMenuFromRibbonButton(*list, item.id);
            const CommandState state = GetCommandState(item.id);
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
            label.Replace("\n", " ");
            if (const wxString keys = AcceleratorText(command->accelerator); !keys.empty())
                label += "\t" + keys;
            const bool checkable = item.kind == EItemKind::Check || command->check != ECheckRule::None;
            auto* entry = new wxMenuItem(&menu, Cmd::MenuIdOf(item.id), label, wxString(texts.description),
                                         checkable ? wxITEM_CHECK : wxITEM_NORMAL);
            if (!checkable && command->picture != EPicture::None)
                entry->SetBitmap(GetCommandBitmap(command->picture, 16, scale));
            menu.Append(entry);
            const CommandState state = GetCommandState(item.id);
            entry->Enable(state.enabled.value_or(true));
            if (checkable && state.checked)
                entry->Check(*state.checked);
            break;
        }
        }
    }
}

// --- Closing ----------------------------------------------------------------------------------

XMLNode* CMainFrame::GetWorkspaceStateNode() const {
    XMLDocument* document = SettingsDocumentOf(m_pSession);
    XMLNode* root = document ? document->GetRoot() : nullptr;
    return root ? root->FindChild(L"State") : nullptr;
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    if (m_bPreviewMode && event.CanVeto()) {
        // Closing the window during a preview only ends the preview.
        ClosePreview();
        event.Veto();
        return;
    }
    // A close that cannot be refused ends the preview first, so the workspace is the tree's.
    if (m_bPreviewMode)
        ClosePreview();
    if (XMLDocument* document = SettingsDocumentOf(m_pSession)) {
        // The workspace is written into "State" under the root.
        if (XMLNode* root = document->GetRoot(); root && !root->FindChild(L"State"))
            root->AddChild(L"State", XML_NODE_ELEMENT);
    }
    SaveWorkspace();
    StoreWindowPlacement();
    StoreRibbonSettings();
    event.Skip();
}

// --- Panes and the tree -----------------------------------------------------------------------

void CMainFrame::SetPersonPane(int paneId, IFramePersonPane* pane) {
    if (paneId == kPersonPaneId)
        m_personPanes[0] = pane;
    else if (paneId == kIndividualPaneId)
        m_personPanes[1] = pane;
}

IFramePersonPane* CMainFrame::Pane(int paneId) const {
    return paneId == kPersonPaneId       ? m_personPanes[0]
           : paneId == kIndividualPaneId ? m_personPanes[1]
                                         : nullptr;
}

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
    if (!m_bPreviewMode) {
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
    if (!m_bPreviewMode && m_pCentre != m_pPlaceholder)
        SetCentreWindow(m_pPlaceholder);
}

void CMainFrame::UpdateTreeView() {
    if (m_pTreeView)
        m_pTreeView->UpdateView();
}

bool CMainFrame::IsPersonInTree(const CPerson* person) const {
    return m_pTreeView && m_pTreeView->ContainsPerson(person);
}

void CMainFrame::SetTreeViewPerson(CPerson* person) {
    if (m_pTreeView)
        m_pTreeView->SetStartPerson(person);
}

void CMainFrame::SelectPerson(CPerson* person, bool show) {
    if (!GetPaneWindow(kPersonPaneId))
        return;
    const bool listShown =
        m_aui.GetPane(m_pPanes).IsShown() && m_pPanes->GetCurrentPage() == GetPaneWindow(kPersonPaneId);
    if (IFramePersonPane* pane = Pane(listShown ? kPersonPaneId : kIndividualPaneId))
        pane->SelectPerson(person, show);
    if (m_pTreeView)
        m_pTreeView->SelectPerson(person, show);
}

void CMainFrame::SelectIndividualObject(IFamilyObject* object, int paneId) {
    if (paneId != kIndividualPaneId)
        return;
    if (IFramePersonPane* pane = Pane(kIndividualPaneId))
        pane->SelectObject(object);
}

void CMainFrame::UpdatePersonObject(IFamilyObject* object, int kind) {
    switch (kind) {
    case 0:
        if (m_pTreeView)
            m_pTreeView->RedrawObject(object);
        break;
    case 1:
        for (int paneId : {kPersonPaneId, kIndividualPaneId})
            if (IFramePersonPane* pane = Pane(paneId))
                pane->UpdateObject(object);
        UpdateTreeView();
        break;
    case 2:
        if (IFramePersonPane* pane = Pane(kPersonPaneId))
            pane->UpdateObject(object);
        break;
    default:
        if (IFramePersonPane* pane = Pane(kIndividualPaneId))
            pane->UpdateObject(object);
        break;
    }
}

void CMainFrame::RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder) {
    if (m_pTreeView)
        m_pTreeView->RebasePhotoPaths(oldFolder, newFolder);
}

void CMainFrame::UpdatePersons(bool keepSelection) {
    for (int paneId : {kPersonPaneId, kIndividualPaneId})
        if (IFramePersonPane* pane = Pane(paneId))
            pane->UpdateDocument(keepSelection);
    UpdateTreeView();
    const int front = m_aui.GetPane(m_pPanes).IsShown() ? m_nLastPaneId : 0;
    if (wxWindow* pane = front ? GetPaneWindow(front) : nullptr; pane && IsShownOnScreen())
        pane->SetFocus();
    ChangeFamilyInfo();
}

void CMainFrame::ResetPersons() {
    CStatusSlider* generations = m_pStatusBar->GetGenerationsSlider();
    Sliders::SliderState state = generations->GetState();
    state.position = state.min;
    generations->SetState(state);
    const int shown = m_pTreeView ? m_pTreeView->SetGenerations(0, false) : Sliders::PositionToGenerations(0);
    m_pStatusBar->SetPaneText(Cmd::StatusGenerationPane, wxString::Format("%d", shown));
    for (int paneId : {kPersonPaneId, kIndividualPaneId})
        if (IFramePersonPane* pane = Pane(paneId))
            pane->ResetList();
    if (m_pTreeView)
        m_pTreeView->ResetView();
    SetZoom(Sliders::kZoomDefault);
}

void CMainFrame::ChangeFamilyInfo() {
    CFamilySession* session = m_pSession;
    m_pStatusBar->SetFamilyInfo(session ? wxString(session->GetFamilyInfoText()) : wxString());
}

void CMainFrame::OnPaneChanged() {
    const int selection = m_pPanes->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    wxWindow* page = m_pPanes->GetPage(static_cast<size_t>(selection));
    m_nLastPaneId = page->GetId();
    m_aui.GetPane(m_pPanes).Caption(m_pPanes->GetPageText(static_cast<size_t>(selection)));
    m_aui.Update();
}

void CMainFrame::ShowPersonView() {
    ShowPane(kPersonPaneId);
}

void CMainFrame::ShowIndividualView() {
    ShowPane(kIndividualPaneId);
}

void CMainFrame::ShowPane(int paneId) {
    wxWindow* page = GetPaneWindow(paneId);
    if (!page)
        return;
    wxAuiPaneInfo& pane = m_aui.GetPane(m_pPanes);
    if (pane.IsShown() && m_pPanes->GetCurrentPage() == page)
        return;
    m_nLastPaneId = paneId;
    const int index = m_pPanes->GetPageIndex(page);
    if (index == wxNOT_FOUND)
        return;
    m_pPanes->SetSelection(static_cast<size_t>(index));
    pane.Show();
    OnPaneChanged();
}

bool CMainFrame::IsIndividualListFocused() const {
    wxWindow* focus = wxWindow::FindFocus();
    if (!dynamic_cast<wxListCtrl*>(focus) || !m_pPanes)
        return false;
    const wxWindow* pane = GetPaneWindow(kIndividualPaneId);
    for (wxWindow* window = focus; window; window = window->GetParent())
        if (window == pane)
            return true;
    return false;
}

void CMainFrame::SetPreviewMode(bool preview) {
    if (m_bPreviewMode == preview)
        return;
    m_bPreviewMode = preview;
    m_bContextStale = true;
    m_pRibbon->ShowPreviewPage(preview);
    m_pStatusBar->ShowPageButtons(preview);
    // The person panes give the preview their room while it is shown.
    wxAuiPaneInfo& panes = m_aui.GetPane(m_pPanes);
    if (preview) {
        m_bPanesBeforePreview = panes.IsShown();
        // The docking manager forgets a dock's width when its only pane hides: the layout as it
        // was brings back the width the user gave the panes.
        m_layoutBeforePreview = m_aui.SavePerspective();
        panes.Hide();
        m_aui.Update();
    } else if (!m_layoutBeforePreview.empty()) {
        m_aui.LoadPerspective(m_layoutBeforePreview);
        m_layoutBeforePreview.clear();
    } else {
        panes.Show(m_bPanesBeforePreview);
        m_aui.Update();
    }
}

// --- Reports and their print preview -------------------------------------------------------------

bool CMainFrame::ShowReportPreview(std::unique_ptr<CReportViewBase> view) {
    if (!view || m_bPreviewMode)
        return false;
    if (m_pReportWindow)
        m_pReportWindow->Destroy();
    // The sliders carry the presentation's values until its preview ends.
    SaveSliders();
    m_pReportWindow = new CReportViewWindow(m_pContent, kReportViewId, std::move(view), this);
    m_pReportWindow->Hide();
    m_pReportWindow->OnCommand(ID_FILE_PRINT_PREVIEW);
    if (m_pPreview)
        return true;
    // The view said why it cannot be shown; the tree keeps its sliders.
    m_pReportWindow->Destroy();
    m_pReportWindow = nullptr;
    RestoreSliders();
    return false;
}

void CMainFrame::SetPresentationLauncher(int kind, PresentationLauncher launcher) {
    if (launcher.open)
        m_launchers[kind] = std::move(launcher);
    else
        m_launchers.erase(kind);
    m_bContextStale = true;
}

IReportDocument* CMainFrame::GetReportDocument() {
    if (!m_pSession)
        return nullptr;
    if (!m_pReportDocument)
        m_pReportDocument = std::make_unique<CSessionReportDocument>(*m_pSession);
    return m_pReportDocument.get();
}

bool CMainFrame::ShowPresentation(const PresentationCommand& presentation) {
    const auto launcher = m_launchers.find(presentation.kind);
    IReportDocument* document = GetReportDocument();
    if (m_bPreviewMode || launcher == m_launchers.end() || !document)
        return false;
    wxBusyCursor busy;
    if (m_pReportWindow) {
        m_pReportWindow->Destroy();
        m_pReportWindow = nullptr;
    }
    SaveSliders();
    m_nPreviewKind = presentation.kind;
    m_nReportType = presentation.reportType;
    m_pPendingPresentation = &presentation;
    CReportViewWindow* window = launcher->second.open(m_pContent, this, document, presentation.reportType);
    m_pPendingPresentation = nullptr;
    if (m_pPreview)
        return true;
    // Cancelled options, or a view that could not be shown: the tree keeps what it showed.
    if (window && window != m_pReportWindow)
        window->Destroy();
    if (m_pReportWindow) {
        m_pReportWindow->Destroy();
        m_pReportWindow = nullptr;
    }
    m_nPreviewKind = -1;
    m_nReportType = -1;
    RestoreSliders();
    RefreshCommandStates();
    return false;
}

int CMainFrame::PresentationGenerations(const PresentationCommand& presentation, int reportType) {
    CFamilySession* session = m_pSession;
    if (!session)
        return 1;
    switch (presentation.generations) {
    case EGenerationSource::TreePerson:
        return session->CalculateNumberGenerations(session->GetTreePerson(), presentation.reportType);
    case EGenerationSource::TreePersonAfterOptions:
        return session->CalculateNumberGenerations(session->GetTreePerson(), reportType);
    case EGenerationSource::MainPerson:
        return session->CalculateNumberGenerations(GetReportDocument()->GetMainPerson(),
                                                   presentation.reportType);
    case EGenerationSource::FamilyCount:
        return session->GetFamilyGenerationCount();
    case EGenerationSource::Fixed:
        return presentation.fixedGenerations;
    }
    return 1;
}

void CMainFrame::EnterPresentation(CReportViewWindow& view) {
    const PresentationCommand& presentation = *m_pPendingPresentation;
    m_pPendingPresentation = nullptr;
    m_nLastKind = presentation.kind;
    m_nLastReportType = view.View().GetReportType();
    const CDiagramOptions* diagram = m_pSession ? &m_pSession->GetOptions().m_DiagramOptions : nullptr;
    const int generations = std::max(1, PresentationGenerations(presentation, m_nLastReportType));
    const SliderSnapshot shown = PreviewSliders(presentation, ReadSliders(), generations,
                                                diagram ? diagram->m_nScale : Sliders::kPreviewScaleMax,
                                                diagram && diagram->m_bCompression);
    ApplySliders(shown);
    if (presentation.chartZoom)
        SetPreviewZoomSlider();
    if (m_pSession)
        m_pSession->SetGenerations(Sliders::PositionToGenerations(shown.generations.position), generations);
}

void CMainFrame::OnFilePrint(int command) {
    wxBusyCursor busy;
    m_bQuickPrint = command == Cmd::FilePrintDirect;
    if (m_pPreview) {
        ExecutePreviewCommand(ID_PREVIEW_PRINT);
        return;
    }
    const auto launcher = m_launchers.find(m_nLastKind);
    IReportDocument* document = GetReportDocument();
    if (m_nLastKind < 0 || launcher == m_launchers.end() || !launcher->second.print || !document)
        return;
    // The presentation prints as its preview last showed it.
    if (m_pSession)
        m_pSession->SetGenerations(Sliders::PositionToGenerations(m_nPreviewGenerationPos),
                                   m_pSession->GetMaxGenerations());
    ReportPrintRequest request;
    request.kind = m_bQuickPrint ? ReportPrintRequest::Kind::Direct : ReportPrintRequest::Kind::Interactive;
    launcher->second.print(this, document, m_nLastReportType, request);
}

bool CMainFrame::OpenPreview(CReportViewWindow& view) {
    if (m_pPreview)
        return false;
    // A launcher made the window: the frame keeps it, hidden, until the preview ends.
    if (!m_pReportWindow)
        m_pReportWindow = &view;
    view.Hide();
    if (m_pPendingPresentation)
        EnterPresentation(view);
    m_pPreview = new CTriboraPreview(m_pContent, view, this);
    m_pCentreBeforePreview = m_pCentre;
    SetCentreWindow(m_pPreview);
    SetPreviewMode(true);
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
    const bool presentation = m_savedSliders.IsSaved();
    m_pPendingPresentation = nullptr;
    SetPreviewMode(false);
    if (presentation) {
        // The print commands print the last presentation with the generations it showed.
        m_nPreviewGenerationPos = m_pStatusBar->GetGenerationsSlider()->GetPosition();
        m_nPreviewKind = -1;
        m_nReportType = -1;
        // The zoom's label names the slider again, also when it had been hidden.
        for (const CRibbonStatusBar::Element& element : m_pStatusBar->GetElements())
            if (element.layout->kind == EStatusElementKind::Label &&
                element.layout->label == TextId::StatusZoom)
                m_pStatusBar->ShowElement(element.window, true);
        RestoreSliders();
        UpdateTreeView();
    }
    RefreshCommandStates();
}

bool CMainFrame::RunOptionsSheet(int startPage) {
    return RunOptionsDialog(startPage);
}

void CMainFrame::PreviewCommandsChanged() {
    RefreshCommandStates();
}

bool CMainFrame::CanPrint() const {
    CFamily* family = m_pSession ? m_pSession->GetFamily() : nullptr;
    return m_pSession && m_pSession->GetPersons() && family && family->GetFirstKnownPerson();
}

bool CMainFrame::ExecutePreviewCommand(int id) {
    if (!m_pPreview)
        return false;
    if (id == Cmd::PreviewRtf)
        return m_pReportWindow ? m_pReportWindow->ExportRtf() : m_pPreview->ViewWindow().ExportRtf();
    if (id == Cmd::PreviewPicture)
        return m_pReportWindow ? m_pReportWindow->SaveAsPicture() : m_pPreview->ViewWindow().SaveAsPicture();
    return m_pPreview->ExecuteCommand(id);
}

// --- Options, print setup ----------------------------------------------------------------------

bool CMainFrame::RunOptionsDialog(int page) {
    if (!m_pSession)
        return false;
    return ShowOptionsDialog(this, m_pSession->GetOptions(), page) == wxID_OK;
}

void CMainFrame::OnOptions() {
    if (RunOptionsDialog(OPTIONS_PAGE_GENERAL) && m_pSession)
        m_pSession->OptionsChanged();
}

void CMainFrame::OnPrintSetup() {
    if (m_pPreview) {
        m_pPreview->ExecuteCommand(ID_FILE_PRINT_SETUP);
        return;
    }
    RunPrintSetup(this, m_pSession ? &m_pSession->GetOptions() : nullptr);
}

void CMainFrame::UpdateFrameTitle() {
    CFamilySession* session = m_pSession;
    const std::wstring title =
        session && session->GetPersons() ? session->GetCaptionText() : LoadLocalizedString(TextId::AppTitle);
    if (GetTitle() != title)
        wxDocParentFrame::SetTitle(wxString(title));
}

void CMainFrame::SetLabel(const wxString&) {
    UpdateFrameTitle();
}

// --- Sliders ----------------------------------------------------------------------------------

void CMainFrame::ApplyGenerationsSlider(bool update) {
    CStatusSlider* slider = m_pStatusBar->GetGenerationsSlider();
    const Sliders::SliderState state = slider->GetState();
    const int position = state.position - state.min;
    const int shown = m_pTreeView ? m_pTreeView->SetGenerations(position, update)
                                  : Sliders::PositionToGenerations(position);
    if (m_pSession)
        m_pSession->SetGenerations(shown, m_pSession->GetMaxGenerations());
    m_pStatusBar->SetPaneText(Cmd::StatusGenerationPane, wxString::Format("%d", shown));
    // The presentation shown follows the generations.
    if (m_pPreview)
        m_pPreview->OnPreviewRefresh(RECALC_REBUILD);
}

void CMainFrame::SetGenerationPosition(int generations, bool update) {
    m_pStatusBar->GetGenerationsSlider()->SetPosition(Sliders::GenerationsToPosition(generations));
    ApplyGenerationsSlider(update);
}

void CMainFrame::ChangeMaxGenerationsSplitter(int generations, bool update) {
    CStatusSlider* slider = m_pStatusBar->GetGenerationsSlider();
    Sliders::SliderState state = slider->GetState();
    const bool moved = Sliders::ChangeMaxGenerations(state, generations);
    slider->SetState(state);
    if (moved)
        ApplyGenerationsSlider(update);
    if (m_pSession)
        m_pSession->SetGenerations(m_pSession->GetGenerations(), generations);
    m_pStatusBar->SetPaneText(Cmd::StatusMaxGenerationPane, wxString::Format("%d", generations));
}

void CMainFrame::SetZoom(int percent) {
    CStatusSlider* slider = m_pStatusBar->GetZoomSlider();
    const Sliders::SliderState state = slider->GetState();
    // The zoom never leaves the slider's range, so the tree never shrinks to nothing.
    percent = std::clamp(percent, state.min, state.max);
    slider->SetPosition(percent);
    m_pStatusBar->SetPaneText(Cmd::StatusZoomPane, wxString(Sliders::ZoomText(percent)));
    if (m_bPreviewMode)
        return; // the preview's own zoom is the presentation's
    if (m_pSession)
        m_pSession->SetZoom(percent);
    if (m_pTreeView)
        m_pTreeView->SetZoom(percent);
}

void CMainFrame::SetPreviewZoomSlider() {
    CFamilySession* session = m_pSession;
    const CDiagramOptions* diagram = session ? &session->GetOptions().m_DiagramOptions : nullptr;
    const Sliders::SliderState state = Sliders::PreviewZoomSlider(
        diagram ? diagram->m_nScale : Sliders::kPreviewScaleMax, diagram && diagram->m_bCompression);
    CStatusSlider* slider = m_pStatusBar->GetZoomSlider();
    slider->SetState(state);
    slider->SetSliderToolTip(wxString(LoadLocalizedString(TextId::StatusScaleTooltip)));
    m_pStatusBar->SetPaneText(Cmd::StatusZoomPane, wxString(Sliders::ZoomText(state.position)),
                              wxString(LoadLocalizedString(TextId::StatusCurrentScale)));
}

SliderSnapshot CMainFrame::ReadSliders() const {
    SliderSnapshot sliders;
    sliders.generations = m_pStatusBar->GetGenerationsSlider()->GetState();
    sliders.generationText = m_pStatusBar->GetPaneText(Cmd::StatusGenerationPane).ToStdWstring();
    sliders.maxGenerationText = m_pStatusBar->GetPaneText(Cmd::StatusMaxGenerationPane).ToStdWstring();
    sliders.zoom = m_pStatusBar->GetZoomSlider()->GetState();
    sliders.zoomText = m_pStatusBar->GetPaneText(Cmd::StatusZoomPane).ToStdWstring();
    return sliders;
}

void CMainFrame::ApplySliders(const SliderSnapshot& sliders) {
    m_pStatusBar->GetGenerationsSlider()->SetState(sliders.generations);
    m_pStatusBar->SetPaneText(Cmd::StatusGenerationPane, wxString(sliders.generationText));
    m_pStatusBar->SetPaneText(Cmd::StatusMaxGenerationPane, wxString(sliders.maxGenerationText));
    m_pStatusBar->GetZoomSlider()->SetState(sliders.zoom);
    m_pStatusBar->SetPaneText(Cmd::StatusZoomPane, wxString(sliders.zoomText));
}

void CMainFrame::SaveSliders() {
    m_savedSliders.Save(ReadSliders());
}

void CMainFrame::RestoreSliders() {
    const std::optional<SliderSnapshot> saved = m_savedSliders.Restore();
    if (!saved)
        return;
    SliderSnapshot tree = *saved;
    tree.generations.min = 0;
    tree.generations.step = 1;
    tree.zoom =
        Sliders::SliderState{Sliders::kZoomMin, saved->zoom.max, saved->zoom.position, Sliders::kZoomStep};
    ApplySliders(tree);
    if (m_pTreeView)
        m_pTreeView->SetGenerations(tree.generations.position, false);
    if (m_pSession) {
        // The presentation's generations were the document's while it was shown.
        long maxGenerations = 0;
        const int max = wxString(tree.maxGenerationText).ToLong(&maxGenerations)
                            ? static_cast<int>(maxGenerations)
                            : m_pSession->GetMaxGenerations();
        m_pSession->SetGenerations(Sliders::PositionToGenerations(tree.generations.position), max);
    }
    RestoreZoomSlider();
}

void CMainFrame::RestoreZoomSlider() {
    CStatusSlider* zoom = m_pStatusBar->GetZoomSlider();
    zoom->SetSliderToolTip(wxString(LoadLocalizedString(Cmd::ZoomSlider)));
    m_pStatusBar->SetPaneText(Cmd::StatusZoomPane, m_pStatusBar->GetPaneText(Cmd::StatusZoomPane),
                              wxString(LoadLocalizedString(TextId::StatusZoomLevel)));
}

void CMainFrame::OnZoomSlider() {
    SetZoom(m_pStatusBar->GetZoomSlider()->GetPosition());
}

void CMainFrame::OnGenerationsSlider() {
    if (m_bPreviewMode) {
        ApplyGenerationsSlider(false);
        return;
    }
    ApplyGenerationsSlider(true);
    if (m_pSession)
        m_pSession->KeepChosenGenerations();
}

void CMainFrame::OnZoomTyped() {
    wxTextCtrl* edit = m_pRibbon->GetZoomEdit();
    int percent = 0;
    if (edit && Sliders::ParseTypedZoom(edit->GetValue().ToStdWstring(),
                                        m_pStatusBar->GetZoomSlider()->GetState(), percent))
        SetZoom(percent);
}

// --- The relatives' lists ---------------------------------------------------------------------

void CMainFrame::UpdateRelativeLists() {
    CFamilySession* session = m_pSession;
    CFamilyRelativeSource source(session ? session->GetFamily() : nullptr,
                                 session ? session->GetSelectedPerson() : nullptr);
    m_relatives.Rebuild(source);
    m_bContextStale = true;
}

void CMainFrame::OnRelativeListItem(int commandId) {
    const RelativeEntry* found = m_relatives.FindEntry(commandId);
    CFamilySession* session = m_pSession;
    if (!found || !session)
        return;
    const RelativeEntry entry = *found; // the lists are rebuilt below
    if (entry.kind == 1) {
        CPerson* person = session->GetPersonByID(entry.personId);
        if (!person)
            return;
        if (IFramePersonPane* pane = Pane(kPersonPaneId))
            pane->ShowPersonAsCurrent(entry.personId, true);
        const bool inTree = IsPersonInTree(person);
        session->SetTreePerson(entry.personId);
        if (inTree)
            SelectPerson(person, true);
        else
            SetTreeViewPerson(person);
        return;
    }
    if (entry.kind < 2 || entry.kind > 6)
        return;
    IRelativeRemoval* removal = TRegistry<IRelativeRemoval>::Get();
    if (!removal || !removal->RemoveRelative(entry.personId, entry.kind))
        return;
    // The removal's change hint has rebuilt the tree and the lists.
}

bool CMainFrame::FillMenuFromRibbonButton(wxMenu& menu, int itemId) {
    const std::vector<RelativeEntry>* list = m_relatives.ListOfItem(itemId);
    if (!list || list->empty())
        return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const RelativeEntry& entry = (*list)[i];
        wxMenuItem* item = menu.Insert(i, Cmd::MenuIdOf(entry.commandId), wxString(entry.text));
        item->Enable(GetCommandState(entry.commandId).enabled.value_or(false));
    }
    return true;
}

void CMainFrame::FillRelativeMenus(CMenuModel& menu, std::size_t first) {
    UpdateRelativeLists();
    CopyRelativeListsIntoMenu(m_relatives, menu, first, [this](int commandId) {
        return GetCommandState(commandId).enabled.value_or(false);
    });
}

// --- The quick access toolbar's menus ------------------------------------------------------------

std::vector<int> CMainFrame::OfferedQuickAccessCommands() const {
    std::vector<int> offered;
    for (const QuickAccessCommand& command : GetQuickAccessDefaults())
        offered.push_back(command.id);
    for (int id : m_quickAccess)
        if (std::find(offered.begin(), offered.end(), id) == offered.end())
            offered.push_back(id);
    return offered;
}

void CMainFrame::AppendToolbarPlaceItems(wxMenu& menu, int belowText, int aboveText) const {
    if (m_bQuickAccessOnTop)
        menu.Append(kMenuShowBelow, Caption(belowText));
    else
        menu.Append(kMenuShowAbove, Caption(aboveText));
    menu.AppendCheckItem(kMenuMinimize, Caption(m_pRibbon->IsMinimized() ? TextId::RibbonMinimizedItem
                                                                         : TextId::RibbonMinimizeItem));
    menu.Check(kMenuMinimize, m_pRibbon->IsMinimized());
}

wxMenu* CMainFrame::CreateQuickAccessMenu() {
    auto* menu = new wxMenu(Caption(TextId::QuickAccessCustomize));
    // The defaults and whatever else the toolbar holds, each to be shown or taken away.
    const std::vector<int> offered = OfferedQuickAccessCommands();
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const int id = kMenuToggleFirst + static_cast<int>(i);
        menu->AppendCheckItem(id, wxString(GetCommandCaption(*FindCommand(offered[i]))));
        menu->Check(id,
                    std::find(m_quickAccess.begin(), m_quickAccess.end(), offered[i]) != m_quickAccess.end());
    }
    menu->AppendSeparator();
    AppendToolbarPlaceItems(*menu, TextId::QuickAccessShowBelowShort, TextId::QuickAccessShowAboveShort);
    return menu;
}

wxMenu* CMainFrame::CreateRibbonButtonMenu(int commandId) {
    auto* menu = new wxMenu;
    if (std::find(m_quickAccess.begin(), m_quickAccess.end(), commandId) == m_quickAccess.end())
        menu->Append(kMenuQuickAccessAdd, Caption(TextId::QuickAccessAdd));
    else
        menu->Append(kMenuQuickAccessRemove, Caption(TextId::QuickAccessRemove));
    menu->AppendSeparator();
    AppendToolbarPlaceItems(*menu, TextId::QuickAccessShowBelow, TextId::QuickAccessShowAbove);
    return menu;
}

void CMainFrame::OnQuickAccessMenuCommand(int menuId, int commandId) {
    std::vector<int> commands = m_quickAccess;
    switch (menuId) {
    case kMenuQuickAccessAdd:
        commands.push_back(commandId);
        break;
    case kMenuQuickAccessRemove:
        commands.erase(std::remove(commands.begin(), commands.end(), commandId), commands.end());
        break;
    case kMenuShowBelow:
        SetQuickAccessOnTop(false);
        return;
    case kMenuShowAbove:
        SetQuickAccessOnTop(true);
        return;
    case kMenuMinimize:
        m_pRibbon->SetMinimized(!m_pRibbon->IsMinimized());
        Layout();
        return;
    default: {
        const std::vector<int> offered = OfferedQuickAccessCommands();
        const int index = menuId - kMenuToggleFirst;
        if (index < 0 || index >= static_cast<int>(offered.size()))
            return;
        const int id = offered[static_cast<std::size_t>(index)];
        if (std::find(commands.begin(), commands.end(), id) != commands.end())
            commands.erase(std::remove(commands.begin(), commands.end(), id), commands.end());
        else
            commands.push_back(id);
    }
    }
    SetQuickAccessCommands(commands);
}

// --- Dropped files -------------------------------------------------------------------------------

void CMainFrame::OnDropFiles(wxDropFilesEvent& event) {
    // Only a single GEDCOM file is taken; anything else is no family.
    if (event.GetNumberOfFiles() != 1)
        return;
    std::wstring path = event.GetFiles()[0].ToStdWstring();
    std::wstring upper = path;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    if (upper.find(L".GED") == std::wstring::npos)
        return;
    if (!std::filesystem::path(path).is_absolute()) {
        // A relative name is looked for in the working folder first, then in the program folder.
        std::error_code ec;
        const std::filesystem::path working = std::filesystem::current_path(ec) / std::filesystem::path(path);
        path = !ec && IsFilePresent(working.wstring()) ? working.wstring()
                                                       : JoinPath(path, ExecutableFolder().wstring());
    }
    // The path keeps its letter case: the file system tells them apart.
    if (!IsFilePresent(path))
        return;
    auto* load = new wxCommandEvent(WM_LOAD_GEDCOM_FILE, GetId());
    load->SetString(wxString(path));
    QueueEvent(load);
}

// --- Small commands --------------------------------------------------------------------------------

namespace {

// The screen that shows the window (the first when none does).
wxDisplay DisplayOf(const wxWindow* window) {
    const int index = wxDisplay::GetFromWindow(window);
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index));
}

// A file of the program folder that may be handed to the desktop: present, and not a program.
bool IsOpenableDocument(const std::wstring& path) {
    std::error_code ec;
    const std::filesystem::path file = ToFileSystemPath(path);
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    const auto permissions = std::filesystem::status(file, ec).permissions();
    using std::filesystem::perms;
    return (permissions & (perms::owner_exec | perms::group_exec | perms::others_exec)) == perms::none;
}

// Starts the reader with its arguments, each one argument of its own; no shell sees them.
void StartReader(const std::wstring& reader, const std::vector<std::wstring>& arguments) {
    std::vector<wxString> texts{wxString(reader)};
    for (const std::wstring& argument : arguments)
        texts.emplace_back(argument);
    std::vector<const wchar_t*> argv;
    for (const wxString& text : texts)
        argv.push_back(text.wc_str());
    argv.push_back(nullptr);
    wxExecute(argv.data(), wxEXEC_ASYNC);
}

} // namespace

void CMainFrame::LocateHelpFiles() {
    const std::wstring folder = ExecutableFolder().wstring();
    const std::wstring reader = LoadLocalizedString(TextId::HelpReaderFile);
    const std::wstring help = LoadLocalizedString(TextId::HelpFile);
    m_strPdfReaderPath.clear();
    m_strHelpFilePath.clear();
    if (!reader.empty() && IsFilePresent(JoinPath(reader, folder)))
        m_strPdfReaderPath = JoinPath(reader, folder);
    if (!help.empty() && IsOpenableDocument(JoinPath(help, folder)))
        m_strHelpFilePath = JoinPath(help, folder);
}

void CMainFrame::OnHelp() {
    if (m_strHelpFilePath.empty())
        return;
    wxBusyCursor busy;
    // The reader beside the program, else the desktop's reader of PDF files.
    if (!m_strPdfReaderPath.empty())
        StartReader(m_strPdfReaderPath, {m_strHelpFilePath});
    else
        ShellOpenAsync(m_strHelpFilePath);
}

std::wstring CMainFrame::GetActiveHelpTopic() const {
    if (m_pPreview)
        return m_pPreview->GetHelpTopic();
    if (m_pTreeView)
        return LoadLocalizedString(TextId::TreeHelpTopic);
    return std::wstring();
}

void CMainFrame::OnContextHelp() {
    const HelpRequest request = ParseHelpTopic(GetActiveHelpTopic());
    const std::wstring folder = ExecutableFolder().wstring();
    switch (request.kind) {
    case HelpRequest::Kind::PlainHelp:
        OnHelp();
        return;
    case HelpRequest::Kind::PdfTopic: {
        const std::wstring file = JoinPath(request.file, folder);
        if (!IsOpenableDocument(file))
            return;
        wxBusyCursor busy;
        if (!m_strPdfReaderPath.empty())
            StartReader(m_strPdfReaderPath, {file, request.destination});
        else
            ShellOpenAsync(file); // the desktop's reader knows no destination
        return;
    }
    case HelpRequest::Kind::Document: {
        // A document of the program folder is opened, never run.
        const std::wstring file = JoinPath(request.file, folder);
        if (IsOpenableDocument(file))
            ShellOpenAsync(file);
        return;
    }
    }
}

void CMainFrame::OnWebsite() {
    const std::wstring address = LoadLocalizedString(TextId::SupportAddress);
    if (IsWebAddress(address)) {
        wxLaunchDefaultBrowser(wxString(address));
        return;
    }
    if (IsUrlPath(address))
        return; // other schemes are not handed to the desktop
    const std::wstring file = JoinPath(address, ExecutableFolder().wstring());
    if (!address.empty() && IsOpenableDocument(file))
        ShellOpenAsync(file);
}

void CMainFrame::OnReadOnlyMode() {
    if (!m_pSession)
        return;
    m_pSession->ToggleReadOnly();
    // The button's caption follows (the command's caption rule); the ribbon lays out anew.
    RefreshCommandStates();
    m_pRibbon->Realize();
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

void CMainFrame::OnApplicationLook(int look) {
    const int current = m_pRibbon->GetApplicationLook();
    if (current != 0 && current == look)
        return;
    wxBusyCursor busy;
    look = EffectiveLook(look);
    m_pRibbon->SetApplicationLook(look);
    ApplyLookColours(look);
    m_pRibbon->Realize();
    Layout();
    Refresh();
    m_bContextStale = true;
}

void CMainFrame::OnCalendar() {
    CFamilySession* session = m_pSession;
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

void CMainFrame::OnPersonList() {
    wxAuiPaneInfo& pane = m_aui.GetPane(m_pPanes);
    if (pane.IsShown()) {
        // The tab in front is remembered for when the panes come back.
        if (wxWindow* page = m_pPanes->GetCurrentPage())
            m_nLastPaneId = page->GetId() == kPersonPaneId ? kPersonPaneId : kIndividualPaneId;
        pane.Hide();
        m_aui.Update();
    } else {
        const int front = m_nLastPaneId;
        pane.Show();
        ShowPane(front);
        m_aui.Update();
    }
    m_bContextStale = true;
    Layout();
}

void CMainFrame::OnOpenLastFamily(const wxString& folder) {
    if (!m_pSession || !m_pSession->OpenFamilyFolder(folder.ToStdWstring()))
        return;
    Refresh();
    Update();
}

void CMainFrame::OnLoadGedcomFile(const wxString& path) {
    Raise();
    if (m_pSession)
        m_pSession->ImportGEDCOMPath(path.ToStdWstring());
}

bool CMainFrame::OnTreeWheel(const wxMouseEvent& event) {
    if (!event.ControlDown() || m_bPreviewMode || !m_pTreeView)
        return false;
    const Sliders::SliderState zoom = m_pStatusBar->GetZoomSlider()->GetState();
    const int percent = event.GetWheelRotation() < 0 ? zoom.position - zoom.step : zoom.position + zoom.step;
    if (percent >= zoom.min && percent <= zoom.max)
        SetZoom(percent);
    return true;
}

void CMainFrame::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_F1 && !event.ControlDown() && !event.ShiftDown()) {
        OnContextHelp();
        return;
    }
    event.Skip();
}

// --- Workspace -------------------------------------------------------------------------------------

void CMainFrame::AddToRecentFamilies(const std::wstring& folder) {
    m_recent.Add(folder);
    m_bContextStale = true;
}

bool CMainFrame::OpenRecentFile(int command) {
    if (m_bPreviewMode || !m_pSession)
        return false;
    const std::wstring folder = m_recent.EntryOfCommand(command, Cmd::RecentFamilyFirst);
    if (folder.empty())
        return false;
    // A folder that went since it was listed leaves the list.
    if (!IsFilePresent(folder)) {
        m_recent.Remove(folder);
        m_bContextStale = true;
    }
    return m_pSession->OpenFamilyFolder(folder);
}

void CMainFrame::FillRecentMenu(wxMenu& menu) {
    const std::vector<std::wstring>& entries = m_recent.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        wxString path(entries[i]);
        path.Replace("&", "&&");
        const int id = Cmd::RecentFamilyFirst + static_cast<int>(i);
        menu.Append(Cmd::MenuIdOf(id), wxString::Format("&%d %s", static_cast<int>(i + 1) % 10, path))
            ->Enable(!m_bPreviewMode);
    }
}

void CMainFrame::SaveWorkspace() {
    XMLNode* state = GetWorkspaceStateNode();
    if (!state)
        return;
    Workspace::DockingLayout layout;
    layout.perspective = m_aui.SavePerspective().ToStdString(wxConvUTF8);
    // The person panes are always the two tabs of their container.
    const wxAuiPaneInfo& pane = m_aui.GetPane(m_pPanes);
    layout.panesTabbed = true;
    PanePlacement& container = layout.container;
    container.id = kPaneContainerId;
    container.isVisible = pane.IsShown() ? 1 : 0;
    const wxRect floating(pane.floating_pos, pane.floating_size);
    container.rectRecentFloat =
        RECT{floating.x, floating.y, floating.GetRight() + 1, floating.GetBottom() + 1};
    const wxRect docked = m_pPanes->GetRect();
    container.rectRecentDocked = RECT{docked.x, docked.y, docked.GetRight() + 1, docked.GetBottom() + 1};
    container.recentFrameAlignment = pane.dock_direction;
    container.recentRowIndex = pane.dock_row;
    container.isFloating = pane.IsFloating() ? 1 : 0;
    container.mruWidth = docked.width;
    // A pane is seen when its tab is in front.
    const wxWindow* front = m_pPanes->GetCurrentPage();
    layout.personPane = container;
    layout.personPane.isVisible = front && front->GetId() == kIndividualPaneId ? 0 : 1;
    layout.personPane.pinState = 0;
    layout.individualPane = container;
    layout.individualPane.isVisible = layout.personPane.isVisible ? 0 : 1;
    layout.individualPane.pinState = 0;
    XMLNode* docking = Workspace::SaveDockingLayout(state, layout);
    m_pStatusBar->SaveStatusBarState(docking);
    Workspace::SaveAccelerators(state, m_accelerators);
    m_recent.Save(state, [](const std::wstring& path) { return IsFilePresent(path); });
}

void CMainFrame::LoadWorkspace() {
    if (m_bWorkspaceLoaded || !SettingsDocumentOf(m_pSession))
        return;
    m_bWorkspaceLoaded = true;
    const XMLNode* state = GetWorkspaceStateNode();
    if (!state)
        return; // the first start: the layout the frame built, no recent families
    Workspace::DockingLayout layout;
    layout.container.id = kPaneContainerId;
    if (Workspace::LoadDockingLayout(state, layout) && layout.versionMajor != -1 &&
        layout.versionMinor != -1) {
        const XMLNode* docking = Workspace::FindDockingNode(state);
        m_pStatusBar->LoadStatusBarState(docking);
        if (!layout.perspective.empty())
            m_aui.LoadPerspective(wxString::FromUTF8(layout.perspective.c_str()), false);
        if (layout.panesTabbed) {
            wxAuiPaneInfo& pane = m_aui.GetPane(m_pPanes);
            pane.Show(layout.container.isVisible != 0);
            const int front = layout.individualPane.isVisible == 1 && layout.personPane.isVisible == 0
                                  ? kIndividualPaneId
                                  : kPersonPaneId;
            m_nLastPaneId = front;
            if (wxWindow* page = GetPaneWindow(front); page && m_pPanes->GetPageIndex(page) != wxNOT_FOUND)
                m_pPanes->SetSelection(static_cast<size_t>(m_pPanes->GetPageIndex(page)));
        }
        // The captions are the program's texts, not those the layout was saved with.
        OnPaneChanged();
        m_aui.Update();
        Layout();
    }
    std::vector<Workspace::Accelerator> keys;
    if (Workspace::LoadAccelerators(state, keys, [](int command) { return FindCommand(command) != nullptr; }))
        SetAcceleratorEntries(keys);
    m_recent.Load(state, [](const std::wstring& path) { return IsFilePresent(path); });
    m_bContextStale = true;
}

void CMainFrame::StoreWindowPlacement() {
    XMLNode* state = GetWorkspaceStateNode();
    if (!state)
        return;
    const wxRect area = DisplayOf(this).GetClientArea();
    const wxRect normal = IsMaximized() || IsIconized() ? m_normalRect : GetRect();
    Workspace::WindowPlacement placement;
    placement.normal = RECT{normal.x + area.x, normal.y + area.y, normal.GetRight() + 1 + area.x,
                            normal.GetBottom() + 1 + area.y};
    placement.showCmd = IsMaximized() ? Workspace::kShowMaximized : Workspace::kShowNormal;
    Workspace::SaveWindowPlacement(state, placement);
}

void CMainFrame::KeepOnScreen() {
    if (IsMaximized() || IsIconized() || IsFullScreen())
        return;
    const wxRect area = DisplayOf(this).GetClientArea();
    wxRect rect = GetRect();
    if (area.Contains(rect))
        return;
    rect.width = std::min(rect.width, area.width);
    rect.height = std::min(rect.height, area.height);
    rect.x = std::clamp(rect.x, area.x, area.GetRight() + 1 - rect.width);
    rect.y = std::clamp(rect.y, area.y, area.GetBottom() + 1 - rect.height);
    SetSize(rect);
}

bool CMainFrame::ReloadWindowPlacement() {
    Workspace::WindowPlacement placement;
    if (!Workspace::LoadWindowPlacement(GetWorkspaceStateNode(), placement))
        return false;
    const wxRect area = DisplayOf(this).GetClientArea();
    const wxRect normal(wxPoint(placement.normal.left - area.x, placement.normal.top - area.y),
                        wxPoint(placement.normal.right - 1 - area.x, placement.normal.bottom - 1 - area.y));
    // A rectangle of no size, or one that no screen shows any more, leaves the window where it is.
    if (normal.width > 0 && normal.height > 0 &&
        (wxDisplay::GetFromPoint(normal.GetTopLeft()) != wxNOT_FOUND ||
         wxDisplay::GetFromPoint(normal.GetBottomRight()) != wxNOT_FOUND)) {
        SetSize(normal);
        m_normalRect = normal;
    }
    if (placement.showCmd == Workspace::kShowMaximized)
        Maximize(true);
    return true;
}
