// The main window's controller without a window: a recording view, tree and panes stand in for
// the window's parts, a family session with a small family for the document. The family's
// values come back with it, each change hint refreshes what it names, the sliders keep their
// ranges, a presentation's preview comes and goes without a trace, the panes, the relatives'
// lists, the recent families, the looks, the help and the workspace in the settings.

#include "session/commands/CMainFrameController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "session/commands/CommandIds.h"
#include "session/commands/Looks.h"
#include "session/family/CFamilySession.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "resources/texts/TextIds.h"
#include "tests/session/commands/BergFamily.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Log = std::vector<std::string>;

// What the controller has the window show, the last value of each.
class RecordingView : public IMainFrameView {
public:
    explicit RecordingView(Log& shared) : log(shared) {}
    void ShowSliders(const SliderSnapshot& shown, bool scale) override {
        sliders = shown;
        chartScale = scale;
    }
    void ShowZoomLabel() override { log.push_back("zoom label"); }
    void ShowFamilyInfo(const std::wstring& text) override { info = text; }
    void ShowTitle(const std::wstring& text) override { title = text; }
    void ShowPanes(bool shown, int front) override {
        panesShown = shown;
        frontPane = front;
    }
    void FocusPane(int paneId) override { log.push_back("focus " + std::to_string(paneId)); }
    void ShowStatusBar(bool shown) override { statusBar = shown; }
    void ShowPreviewParts(bool shown) override { previewParts = shown; }
    void ShowLook(int shown) override { look = shown; }
    void RefreshPreview(bool rebuild) override {
        log.push_back(rebuild ? "preview rebuild" : "preview refresh");
    }
    void CommandStatesChanged(bool) override {}
    void ShowAccelerators(const std::vector<Workspace::Accelerator>& shown) override { accelerators = shown; }
    void StartProgram(const std::vector<std::wstring>& argv) override { started.push_back(argv); }
    void OpenDocument(const std::wstring& path) override { opened.push_back(path); }
    void OpenWebAddress(const std::wstring& address) override { browsed.push_back(address); }

    Log& log;
    SliderSnapshot sliders;
    bool chartScale = false;
    std::wstring info;
    std::wstring title;
    bool panesShown = true;
    int frontPane = 0;
    std::optional<bool> statusBar;
    std::optional<bool> previewParts;
    int look = 0;
    std::vector<Workspace::Accelerator> accelerators;
    std::vector<std::vector<std::wstring>> started;
    std::vector<std::wstring> opened;
    std::vector<std::wstring> browsed;
};

class RecordingTree : public IFrameTreeView {
public:
    explicit RecordingTree(Log& log) : m_log(log) {}
    void UpdateView() override { m_log.push_back("tree build"); }
    void ResetView() override { m_log.push_back("tree reset"); }
    int SetGenerations(int position, bool update) override {
        generations = 2 * position + 1;
        if (update)
            m_log.push_back("tree generations " + std::to_string(generations));
        return generations;
    }
    void SetZoom(int percent) override { zoom = percent; }
    bool ContainsPerson(const CPerson*) override { return contains; }
    void SetStartPerson(CPerson* person) override { start = person; }
    void SelectPerson(CPerson*, bool) override { m_log.push_back("tree select"); }
    CPerson* GetSelectedPerson() override { return nullptr; }
    void RedrawObject(IFamilyObject*) override { m_log.push_back("tree redraw"); }
    void RebasePhotoPaths(const std::wstring&, const std::wstring&) override {
        m_log.push_back("tree rebase");
    }
    bool RunTreeCommand(int command) override {
        m_log.push_back("tree command " + std::to_string(command));
        return true;
    }

    int generations = 0;
    int zoom = 0;
    bool contains = false;
    CPerson* start = nullptr;

private:
    Log& m_log;
};

class RecordingPane : public IFramePersonPane {
public:
    RecordingPane(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void UpdateDocument(bool) override { m_log.push_back(m_name + " fill"); }
    void ResetList() override { m_log.push_back(m_name + " reset"); }
    void SelectPerson(const CPerson*, bool) override { m_log.push_back(m_name + " select"); }
    bool ShowPersonAsCurrent(int personId, bool) override {
        current = personId;
        return true;
    }
    void SelectObject(IFamilyObject*) override { m_log.push_back(m_name + " select"); }
    void UpdateObject(IFamilyObject*) override { m_log.push_back(m_name + " rewrite"); }
    int current = 0;

private:
    Log& m_log;
    std::string m_name;
};

// The removal of a relation, agreed to.
class RecordingRemoval : public IRelativeRemoval {
public:
    bool RemoveRelative(int personId, int kind) override {
        removed.emplace_back(personId, kind);
        return true;
    }
    std::vector<std::pair<int, int>> removed;
};

class MainFrameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.emplace((folder.Path() / "settings").wstring());
        ASSERT_TRUE(session->OpenSystemDatabase());
        controller.emplace(view);
        controller->SetTreeView(&tree);
        controller->SetPersonPane(CMainFrameController::kPersonPaneId, &persons);
        controller->SetPersonPane(CMainFrameController::kIndividualPaneId, &individuals);
        controller->SetSession(&*session);
    }
    void TearDown() override {
        controller.reset();
        session.reset();
    }

    // Bob and Ann Berg with their son Carl; Bob is the main person.
    void OpenBerg() {
        const BergFamily berg = MakeBergFamily(*session, folder.Path() / "Berg");
        ASSERT_NE(berg.bob, nullptr);
        bob = berg.bob;
        ann = berg.ann;
        carl = berg.carl;
        session->FamilyChanged(EFamilyChange::PersonAdded, bob);
        log.clear();
    }

    ScratchFolder folder;
    RecordingUserInterface ui;
    Log log;
    RecordingView view{log};
    RecordingTree tree{log};
    RecordingPane persons{log, "persons"};
    RecordingPane individuals{log, "individuals"};
    std::optional<CFamilySession> session;
    std::optional<CMainFrameController> controller;
    CPerson* bob = nullptr;
    CPerson* ann = nullptr;
    CPerson* carl = nullptr;
};

TEST_F(MainFrameControllerTest, AFamilyComesWithItsValuesAndGoesWithThem) {
    OpenBerg();
    session->SetGenerations(5, 9);
    session->SetZoom(150);
    controller->Reload();
    // The panes and the tree were emptied first, then filled; the focus goes to the list.
    EXPECT_EQ(log, (Log{"persons reset", "individuals reset", "tree reset", "persons fill",
                        "individuals fill", "tree build", "focus 133"}));
    const SliderSnapshot& shown = view.sliders;
    EXPECT_EQ(shown.generations, (Sliders::SliderState{0, 4, 2, 1}));
    EXPECT_EQ(shown.generationsShown, 5);
    EXPECT_EQ(shown.maxGenerations, 9);
    EXPECT_EQ(shown.zoom.position, 150);
    EXPECT_EQ(tree.zoom, 150);
    EXPECT_EQ(tree.generations, 5);
    EXPECT_EQ(view.sliders, controller->GetSliders());
    EXPECT_EQ(view.title, session->GetCaptionText());
    EXPECT_EQ(view.info, session->GetFamilyInfoText());
    EXPECT_FALSE(view.info.empty());

    // Without a family: one generation, the zoom at 100, the application's title.
    session->CloseFamily();
    EXPECT_EQ(view.sliders.generations, (Sliders::SliderState{0, 0, 0, 1}));
    EXPECT_EQ(view.sliders.maxGenerations, 1);
    EXPECT_EQ(view.sliders.zoom, Sliders::TreeZoomSlider());
    EXPECT_EQ(view.title, LoadLocalizedString(TextId::AppTitle));
    // Without a session as well.
    controller->SetSession(nullptr);
    EXPECT_EQ(view.info, L"");
    EXPECT_EQ(view.title, LoadLocalizedString(TextId::AppTitle));
}

TEST_F(MainFrameControllerTest, EachHintRefreshesWhatItNames) {
    OpenBerg();
    struct Case {
        EFamilyChange kind;
        Log expected;
    };
    const Case cases[] = {
        {EFamilyChange::PersonChanged, {"persons fill", "individuals fill", "tree build", "focus 133"}},
        {EFamilyChange::Relationships, {"tree build"}},
        {EFamilyChange::Individuals, {"individuals fill"}},
        {EFamilyChange::SelectedPerson, {}},
        {EFamilyChange::Generations, {}},
        {EFamilyChange::Zoom, {}},
        {EFamilyChange::Places, {}},
        {EFamilyChange::SearchCriteria, {}},
        {EFamilyChange::LastFolders, {}},
        {EFamilyChange::FamilyInfo, {}},
        {EFamilyChange::Options, {"persons fill", "individuals fill", "tree build", "focus 133"}},
        // The tree's layout builds the tree alone: the panes keep their rows and the focus stays.
        {EFamilyChange::TreeLayout, {"tree build"}},
        {EFamilyChange::WindowSetting, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.kind));
        log.clear();
        controller->OnFamilyChange(CFamilyChange{test.kind, bob});
        EXPECT_EQ(log, test.expected);
    }
    // The tree starts from the person of the hint.
    controller->OnFamilyChange(CFamilyChange{EFamilyChange::TreePerson, carl});
    EXPECT_EQ(tree.start, carl);
    // In a preview the settings lay it out anew.
    controller->SetPreviewMode(true);
    log.clear();
    controller->OnFamilyChange(CFamilyChange{EFamilyChange::Options});
    EXPECT_EQ(log, (Log{"persons fill", "individuals fill", "tree build", "preview refresh"}));
    // A renamed family: its caption and its information.
    session->SetFamilyName(L"Lind");
    EXPECT_EQ(view.title, session->GetCaptionText());
    EXPECT_NE(view.title.find(L"Lind"), std::wstring::npos);
}

TEST_F(MainFrameControllerTest, TheSlidersKeepTheirRangesAndTheDocumentFollows) {
    OpenBerg();
    // Nine generations with the slider at two: the range grows and the position stays.
    controller->ChangeMaxGenerations(5, false);
    controller->SetGenerationPosition(5, false);
    controller->ChangeMaxGenerations(9, false);
    EXPECT_EQ(view.sliders.generations, (Sliders::SliderState{0, 4, 2, 1}));
    EXPECT_EQ(session->GetGenerations(), 5);
    EXPECT_EQ(session->GetMaxGenerations(), 9);
    // Three: the position moves to the new end and the tree shows it.
    controller->ChangeMaxGenerations(3, true);
    EXPECT_EQ(view.sliders.generations.position, 1);
    EXPECT_EQ(view.sliders.generationsShown, 3);
    EXPECT_EQ(log, Log{"tree generations 3"});
    // The user's choice is kept; a new family follows its growth until then.
    ASSERT_TRUE(session->IsNewFamily());
    controller->MoveGenerationsSlider(7); // beyond the end: the end
    EXPECT_EQ(view.sliders.generations.position, 1);
    EXPECT_FALSE(session->IsNewFamily());

    // The zoom stays within its range, step by step, typed, or with the wheel.
    controller->SetZoom(500);
    EXPECT_EQ(view.sliders.zoom.position, 200);
    controller->ZoomIn();
    EXPECT_EQ(session->GetZoom(), 200);
    controller->ZoomOut();
    EXPECT_EQ(tree.zoom, 195);
    EXPECT_FALSE(controller->TypeZoom(L"250"));
    EXPECT_FALSE(controller->TypeZoom(L"abc"));
    EXPECT_TRUE(controller->TypeZoom(L" 120% "));
    EXPECT_EQ(session->GetZoom(), 120);
    EXPECT_TRUE(controller->WheelZoom(-120));
    EXPECT_EQ(tree.zoom, 115);
    controller->SetZoom(0);
    EXPECT_EQ(session->GetZoom(), 10);
    EXPECT_TRUE(controller->WheelZoom(-120)); // taken, though the zoom is at its end
    EXPECT_EQ(session->GetZoom(), 10);
    // In a preview the wheel is the preview's; without a tree it is not taken either.
    controller->SetPreviewMode(true);
    EXPECT_FALSE(controller->WheelZoom(120));
    controller->SetPreviewMode(false);
    controller->SetTreeView(nullptr);
    EXPECT_FALSE(controller->WheelZoom(120));
}

TEST_F(MainFrameControllerTest, APresentationsPreviewComesAndGoesWithoutATrace) {
    OpenBerg();
    controller->SetZoom(150);
    controller->ChangeMaxGenerations(9, false);
    controller->SetGenerationPosition(5, false);
    const SliderSnapshot before = view.sliders;
    const PresentationCommand& family = *FindPresentationCommand(Cmd::ChartFamily);
    controller->SetPresentationAvailable(PRESENTATION_CHART, true);

    ASSERT_TRUE(controller->BeginPresentation(family));
    EXPECT_EQ(controller->GetPreviewKind(), PRESENTATION_CHART);
    controller->ViewReady(family.reportType);
    controller->SetPreviewMode(true);
    // The family chart shows three generations and carries its scale in the zoom slider.
    EXPECT_EQ(view.sliders.generationsShown, 3);
    EXPECT_EQ(view.sliders.maxGenerations, 3);
    EXPECT_EQ(view.sliders.zoom.min, Sliders::kPreviewScaleMin);
    EXPECT_TRUE(view.chartScale);
    EXPECT_EQ(session->GetGenerations(), 3);
    EXPECT_EQ(view.previewParts, true);
    EXPECT_FALSE(view.panesShown);                       // the panes give the preview their room
    EXPECT_FALSE(controller->BeginPresentation(family)); // one at a time
    // The chart's zoom slider is no tree zoom.
    controller->SetZoom(40);
    EXPECT_EQ(tree.zoom, 150);
    CommandContext context;
    controller->FillCommandContext(context);
    EXPECT_TRUE(context.preview);
    EXPECT_EQ(context.previewKind, PRESENTATION_CHART);
    EXPECT_FALSE(controller->GetOwnCommandState(Cmd::RecentFamilyFirst, context)->enabled.value_or(true));

    log.clear();
    controller->PreviewClosed();
    EXPECT_EQ(view.sliders, before);
    EXPECT_FALSE(view.chartScale);
    EXPECT_EQ(view.previewParts, false);
    EXPECT_TRUE(view.panesShown);
    EXPECT_EQ(session->GetGenerations(), 5);
    EXPECT_EQ(session->GetMaxGenerations(), 9);
    EXPECT_EQ(controller->GetPreviewKind(), -1);
    EXPECT_EQ(log, (Log{"zoom label", "tree build"}));
    // The print command prints it again as its preview showed it.
    EXPECT_EQ(controller->GetLastKind(), PRESENTATION_CHART);
    EXPECT_EQ(controller->GetLastReportType(), family.reportType);
    controller->PrepareReprint();
    EXPECT_EQ(session->GetGenerations(), 3);

    // Cancelled options leave everything as it was.
    const SliderSnapshot shownBefore = view.sliders;
    ASSERT_TRUE(controller->BeginPresentation(*FindPresentationCommand(Cmd::ReportDescendants)));
    controller->PresentationNotShown();
    EXPECT_EQ(view.sliders, shownBefore);
    EXPECT_EQ(controller->GetPreviewKind(), -1);
    EXPECT_FALSE(controller->IsPreviewMode());
}

TEST_F(MainFrameControllerTest, PresentationsAndRecentFamiliesAreEnabledByWhatTheControllerHolds) {
    OpenBerg();
    CommandContext context;
    controller->FillCommandContext(context);
    // A presentation needs its kind's view.
    EXPECT_FALSE(controller->GetOwnCommandState(Cmd::ReportAncestors, context)->enabled.value_or(true));
    controller->SetPresentationAvailable(PRESENTATION_TEXT_REPORT, true);
    EXPECT_TRUE(controller->GetOwnCommandState(Cmd::ReportAncestors, context)->enabled.value_or(false));
    EXPECT_FALSE(controller->GetOwnCommandState(Cmd::ChartAncestors, context)->enabled.value_or(true));
    // The recent families' menu needs an entry.
    EXPECT_FALSE(controller->GetOwnCommandState(Cmd::RecentFamilies, context)->enabled.value_or(true));
    controller->AddRecentFamily(session->GetFamilyFolder());
    EXPECT_TRUE(controller->GetOwnCommandState(Cmd::RecentFamilies, context)->enabled.value_or(false));
    EXPECT_TRUE(controller->GetOwnCommandState(Cmd::RecentFamilyFirst, context)->enabled.value_or(false));
    EXPECT_FALSE(controller->GetOwnCommandState(Cmd::RecentFamilyFirst + 1, context)->enabled.value_or(true));
    EXPECT_FALSE(controller->GetOwnCommandState(Cmd::ZoomIn, context).has_value());
}

TEST_F(MainFrameControllerTest, ThePanesTheStatusBarAndWhereAPersonIsSelected) {
    OpenBerg();
    // The list in front takes the selection; behind the individual persons' pane, that pane.
    controller->SelectPerson(bob, true);
    controller->ShowPane(CMainFrameController::kIndividualPaneId);
    EXPECT_EQ(view.frontPane, CMainFrameController::kIndividualPaneId);
    controller->SelectPerson(bob, true);
    EXPECT_EQ(log, (Log{"persons select", "tree select", "individuals select", "tree select"}));
    // Hidden and shown again with the same tab in front; the user's close button hides them too.
    controller->TogglePanes();
    EXPECT_FALSE(view.panesShown);
    controller->TogglePanes();
    EXPECT_TRUE(view.panesShown);
    EXPECT_EQ(view.frontPane, CMainFrameController::kIndividualPaneId);
    controller->PanesClosed();
    controller->PaneBroughtToFront(CMainFrameController::kPersonPaneId);
    controller->ShowPane(CMainFrameController::kPersonPaneId);
    EXPECT_TRUE(view.panesShown);
    EXPECT_EQ(view.frontPane, CMainFrameController::kPersonPaneId);
    // A preview takes the panes' room and gives back what it found.
    controller->PanesClosed();
    controller->SetPreviewMode(true);
    controller->SetPreviewMode(false);
    EXPECT_FALSE(view.panesShown);
    controller->ToggleStatusBar();
    EXPECT_EQ(view.statusBar, false);
    CommandContext context;
    controller->FillCommandContext(context);
    EXPECT_FALSE(context.statusBarVisible);
    EXPECT_FALSE(context.panesVisible);

    // The other objects' refreshes reach the windows the kind names.
    log.clear();
    for (int kind : {0, 1, 2, 3})
        controller->UpdatePersonObject(bob, kind);
    controller->SelectIndividualObject(bob, CMainFrameController::kPersonPaneId); // only the individuals'
    controller->SelectIndividualObject(bob, CMainFrameController::kIndividualPaneId);
    EXPECT_EQ(log, (Log{"tree redraw", "persons rewrite", "individuals rewrite", "tree build",
                        "persons rewrite", "individuals rewrite", "individuals select"}));
}

TEST_F(MainFrameControllerTest, TheRelativesListsGoToARelativeOrRemoveTheRelation) {
    OpenBerg();
    RecordingRemoval removal;
    TScopedRegistration<IRelativeRemoval> lent(&removal);
    session->SetSelectedPerson(bob);
    controller->UpdateRelativeLists();
    const CRelativeLists& lists = controller->GetRelativeLists();
    ASSERT_EQ(lists.GoToList(ERelation::Children).size(), 1u);
    ASSERT_EQ(lists.RemoveList(ERelation::Partners).size(), 1u);
    EXPECT_TRUE(lists.GoToList(ERelation::Father).empty());
    // Remove Ann as Bob's partner: the document asks and removes.
    controller->OnRelativeListItem(lists.RemoveList(ERelation::Partners)[0].commandId);
    EXPECT_EQ(removal.removed, (std::vector<std::pair<int, int>>{{ann->m_nID, 3}}));
    // Go to Carl: the list shows him and the tree starts from him.
    controller->OnRelativeListItem(lists.GoToList(ERelation::Children)[0].commandId);
    EXPECT_EQ(persons.current, carl->m_nID);
    EXPECT_EQ(session->GetTreePerson(), carl);
    EXPECT_EQ(tree.start, carl);
    controller->OnRelativeListItem(CRelativeLists::kLastId); // no such item
    EXPECT_EQ(removal.removed.size(), 1u);
}

TEST_F(MainFrameControllerTest, RecentFamiliesOpenAndAFolderThatWentLeavesTheList) {
    OpenBerg();
    ASSERT_EQ(session->Save(), CFamilySession::ESaveResult::Saved);
    const std::wstring berg = session->GetFamilyFolder();
    const std::wstring gone = (folder.Path() / "Gone").wstring();
    session->CloseFamily();
    controller->AddRecentFamily(berg);
    controller->AddRecentFamily(gone);
    EXPECT_EQ(controller->GetRecentFamilies().Entries(), (std::vector<std::wstring>{gone, berg}));
    EXPECT_FALSE(controller->OpenRecentFamily(Cmd::RecentFamilyFirst));
    EXPECT_EQ(controller->GetRecentFamilies().Entries(), std::vector<std::wstring>{berg});
    controller->SetPreviewMode(true);
    EXPECT_FALSE(controller->OpenRecentFamily(Cmd::RecentFamilyFirst)); // not in a preview
    controller->SetPreviewMode(false);
    EXPECT_FALSE(controller->OpenRecentFamily(Cmd::RecentFamilyFirst + 3));
    EXPECT_TRUE(controller->OpenRecentFamily(Cmd::RecentFamilyFirst));
    EXPECT_EQ(session->GetFamilyName(), L"Berg");
}

TEST_F(MainFrameControllerTest, LooksHelpAndTheSupportAddress) {
    // The same look again does nothing; 0 is the program's own look.
    controller->ChooseLook(Cmd::LookBlack);
    EXPECT_EQ(view.look, Cmd::LookBlack);
    view.look = 0;
    controller->ChooseLook(Cmd::LookBlack);
    EXPECT_EQ(view.look, 0);
    controller->ChooseLook(0);
    EXPECT_EQ(controller->GetLook(), EffectiveLook(0));

    // The help file and its reader beside the program; a program is never opened as a document.
    const std::wstring program = (folder.Path() / "program").wstring();
    const std::wstring helpName = LoadLocalizedString(TextId::HelpFile);
    const std::wstring help =
        folder.WriteFile("program/" + std::string(helpName.begin(), helpName.end()), "%PDF").wstring();
    controller->LocateHelpFiles(program);
    EXPECT_EQ(controller->GetHelpFilePath(), help);
    EXPECT_TRUE(controller->GetHelpReaderPath().empty());
    controller->OnHelp();
    EXPECT_EQ(view.opened, std::vector<std::wstring>{help});
    const std::wstring readerName = LoadLocalizedString(TextId::HelpReaderFile);
    const std::wstring reader =
        folder.WriteFile("program/" + std::string(readerName.begin(), readerName.end()), "#!").wstring();
    folder.WriteFile("program/topics.PDF", "%PDF");
    folder.WriteFile("program/tool.sh", "#!");
    std::filesystem::permissions(folder.Path() / "program" / "tool.sh", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    controller->LocateHelpFiles(program);
    CommandContext context;
    controller->FillCommandContext(context);
    EXPECT_TRUE(context.helpFiles);
    view.opened.clear();
    controller->OnContextHelp(L"topics.PDF  Tree view ");
    controller->OnContextHelp(L"");
    controller->OnContextHelp(L"tool.sh");
    controller->OnContextHelp(L"missing.pdf Tree");
    EXPECT_EQ(view.started, (std::vector<std::vector<std::wstring>>{
                                {reader, program + L"/topics.PDF", L"Tree view"}, {reader, help}}));
    EXPECT_TRUE(view.opened.empty());

    // The support address is a web address.
    controller->OnWebsite();
    EXPECT_EQ(view.browsed, std::vector<std::wstring>{LoadLocalizedString(TextId::SupportAddress)});
}

TEST_F(MainFrameControllerTest, TheWorkspaceGoesIntoTheSettingsAndComesBackOnce) {
    const std::wstring kept = (folder.Path() / "Kept").wstring();
    std::filesystem::create_directories(kept);
    EXPECT_EQ(controller->GetWorkspaceStateNode(), nullptr);
    ASSERT_NE(controller->GetWorkspaceStateNode(true), nullptr);
    controller->ShowPane(CMainFrameController::kIndividualPaneId);
    controller->TogglePanes();
    controller->SetAccelerators({{1, 'S', Cmd::FileSave}});
    controller->AddRecentFamily((folder.Path() / "Gone").wstring());
    controller->AddRecentFamily(kept);
    // The docking as the window told it when the user last changed it.
    PaneDocking docking;
    docking.perspective = "layout";
    docking.container.mruWidth = 240;
    controller->PanesDocked(docking);
    // The window's placement and the status bar's state, as the window told them.
    Workspace::WindowPlacement placement;
    placement.normal = RECT{10, 20, 810, 620};
    placement.showCmd = Workspace::kShowMaximized;
    controller->WindowPlaced(placement);
    StatusBarState bar;
    bar.hiddenElements = {Cmd::ZoomSlider};
    bar.pane.id = 59393;
    controller->StatusBarChanged(bar);
    XMLNode* dockingNode = controller->SaveWorkspace();
    ASSERT_NE(dockingNode, nullptr);
    StatusBarState barRead;
    ASSERT_TRUE(LoadStatusBarState(dockingNode, barRead, 59393));
    EXPECT_EQ(barRead.hiddenElements, std::vector<int>{Cmd::ZoomSlider});
    Workspace::WindowPlacement placementRead;
    ASSERT_TRUE(Workspace::LoadWindowPlacement(controller->GetWorkspaceStateNode(), placementRead));
    EXPECT_EQ(placementRead.normal.right, 810);
    EXPECT_EQ(placementRead.showCmd, Workspace::kShowMaximized);

    // Another window over the same settings.
    Log nextLog;
    RecordingView next(nextLog);
    CMainFrameController reader(next);
    reader.SetSession(&*session);
    const std::optional<Workspace::DockingLayout> layout = reader.LoadWorkspace();
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->perspective, "layout");
    EXPECT_EQ(layout->container.mruWidth, 240);
    EXPECT_FALSE(reader.ArePanesShown());
    EXPECT_EQ(reader.GetFrontPane(), CMainFrameController::kIndividualPaneId);
    EXPECT_EQ(next.accelerators, (std::vector<Workspace::Accelerator>{{1, 'S', Cmd::FileSave}}));
    EXPECT_EQ(reader.GetRecentFamilies().Entries(), std::vector<std::wstring>{kept});
    EXPECT_FALSE(reader.LoadWorkspace().has_value()); // once
    reader.SetSession(nullptr);
}

// The ribbon's settings are the controller's: read once into it, changed by what the window tells
// of the user's changes, and written from it.
TEST_F(MainFrameControllerTest, TheRibbonsSettingsAreWrittenFromWhatTheUserChanged) {
    XMLDocument* settings = session->GetOptions().GetSettingsDocument();
    ASSERT_NE(settings, nullptr);
    controller->QuickAccessChanged({Cmd::FileSave}, true);
    RibbonSettingsState kept;
    kept.applicationLook = Cmd::LookBlack;
    kept.quickAccessOnTop = 0;
    kept.isMinimized = 1;
    kept.quickAccessCommands = {Cmd::FileOpen};
    kept.pane.mruWidth = 777; // a value the window has no counterpart for
    ASSERT_TRUE(SaveRibbonSettings(settings, kept));
    const std::optional<RibbonSettingsState> read = controller->LoadRibbonSettings();
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(controller->LoadRibbonSettings().has_value()); // once
    EXPECT_EQ(controller->GetLook(), Cmd::LookBlack);
    EXPECT_FALSE(controller->IsQuickAccessOnTop());
    EXPECT_TRUE(controller->IsRibbonMinimized());
    EXPECT_EQ(controller->GetQuickAccessCommands(), std::vector<int>{Cmd::FileOpen});

    controller->QuickAccessChanged({Cmd::FileSave, Cmd::GedcomImport}, true);
    controller->RibbonMinimized(false);
    controller->RibbonPlaced(RECT{0, 30, 1280, 170});
    controller->ChooseLook(Cmd::LookSilver);
    ASSERT_TRUE(controller->SaveRibbonSettings());
    RibbonSettingsState saved;
    ASSERT_TRUE(LoadRibbonSettings(settings, saved));
    EXPECT_EQ(saved.quickAccessCommands, (std::vector<int>{Cmd::FileSave, Cmd::GedcomImport}));
    EXPECT_EQ(saved.quickAccessOnTop, 1);
    EXPECT_EQ(saved.isMinimized, 0);
    EXPECT_EQ(saved.applicationLook, Cmd::LookSilver);
    EXPECT_EQ(saved.pane.rectRecentDocked.bottom, 170);
    EXPECT_EQ(saved.pane.id, CMainFrameController::kRibbonPaneId);
    EXPECT_EQ(saved.pane.mruWidth, 777);

    // Without a session nothing is written.
    controller->SetSession(nullptr);
    EXPECT_FALSE(controller->SaveRibbonSettings());
}

// The focus in the individual persons' list is the controller's: the rules read it from there.
TEST_F(MainFrameControllerTest, TheFocusInTheIndividualsListDisablesThePersonCommands) {
    OpenBerg();
    CommandContext context;
    controller->FillCommandContext(context);
    EXPECT_FALSE(context.individualListFocused);
    EXPECT_TRUE(EvaluateCommand(Cmd::PersonBirth, context).enabled.value_or(false));
    controller->SetIndividualListFocused(true);
    controller->FillCommandContext(context);
    EXPECT_TRUE(context.individualListFocused);
    EXPECT_FALSE(EvaluateCommand(Cmd::PersonBirth, context).enabled.value_or(true));
    controller->SetIndividualListFocused(false);
    controller->FillCommandContext(context);
    EXPECT_FALSE(context.individualListFocused);
}

TEST(DroppedGedcomFile, OneExistingGedcomFileFoundWhereTheNameSays) {
    ScratchFolder folder;
    const std::wstring working = (folder.Path() / "work").wstring();
    const std::wstring program = (folder.Path() / "program").wstring();
    const std::wstring here = folder.WriteFile("work/Here.ged", "0 HEAD").wstring();
    const std::wstring there = folder.WriteFile("program/There.GED", "0 HEAD").wstring();
    folder.WriteFile("work/notes.txt", "text");
    struct Case {
        std::vector<std::wstring> files;
        std::wstring expected;
    };
    const Case cases[] = {
        {{here}, here},
        {{L"Here.ged"}, here},   // the working folder first
        {{L"There.GED"}, there}, // then the program folder
        {{here, there}, L""},    // one file only
        {{L"notes.txt"}, L""},   // no GEDCOM file
        {{L"Missing.ged"}, L""}, // nowhere
        {{}, L""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.files.empty() ? std::string("none")
                                        : std::string(test.files[0].begin(), test.files[0].end()));
        EXPECT_EQ(DroppedGedcomFile(test.files, working, program), test.expected);
    }
}

} // namespace
