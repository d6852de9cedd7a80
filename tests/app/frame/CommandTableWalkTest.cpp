// The command table as the running main window binds and shows it: every row marked built names a
// handler the window has bound, every bound handler is named by a row, and every menu the window
// makes (the ribbon's drop-downs, the person menu of the person list, the individual persons'
// menu) shows its items in the states of their rows.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/CMainFrame.h"
#include "session/commands/CommandHandlers.h"
#include "session/commands/CommandIds.h"
#include "session/commands/RibbonLayout.h"
#include "session/commands/SessionCommandContext.h"
#include "session/family/CFamilySession.h"
#include "tests/app/frame/FrameTestSupport.h"
#include "views/panes/CPersonSingleView.h"
#include "views/panes/CPersonView.h"

namespace {

class CommandTableWalkTest : public FrameTest {
protected:
    // Each item of the menu and its sub-menus that carries a command of the table, with its state
    // beside the state of its row.
    static void ExpectRowStates(wxMenu& menu, CMainFrame* frame, const std::string& where) {
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (item->IsSeparator())
                continue;
            if (wxMenu* sub = item->GetSubMenu()) {
                ExpectRowStates(*sub, frame, where);
                continue;
            }
            const int id = Cmd::CommandOfMenuId(item->GetId());
            const CommandInfo* row = FindCommand(id);
            if (!row)
                continue; // a label
            // A context menu's own items keep what their window gave them from the row's rule.
            if (IsMenuRule(row->rule))
                continue;
            EXPECT_EQ(item->IsEnabled(), frame->GetCommandState(id).enabled.value_or(true))
                << where << ": " << id;
        }
    }
};

TEST_F(CommandTableWalkTest, EveryBuiltRowHasABoundHandlerAndEveryHandlerARow) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    const CCommandHandlers& handlers = frame->GetCommandHandlers();
    std::set<ECommandHandler> named;
    std::vector<CommandInfo> rows(GetCommandTable().begin(), GetCommandTable().end());
    rows.push_back(CommandForRelativeItem(1));
    rows.push_back(CommandForRelativeItem(2));
    for (const CommandInfo& row : rows) {
        EXPECT_EQ(row.built, row.handler != ECommandHandler::None) << row.id;
        if (!row.built) {
            EXPECT_FALSE(row.fromIndividuals.has_value()) << row.id << " is not built";
            continue;
        }
        named.insert(row.handler);
        EXPECT_TRUE(handlers.IsBound(row.handler)) << row.id;
        if (row.fromIndividuals && *row.fromIndividuals != ECommandHandler::None) {
            named.insert(*row.fromIndividuals);
            EXPECT_TRUE(handlers.IsBound(*row.fromIndividuals)) << row.id;
        }
    }
    for (ECommandHandler key : handlers.GetBoundKeys())
        EXPECT_TRUE(named.count(key)) << "a bound handler without a row: " << static_cast<int>(key);

    // The handlers are bound once: a session that goes takes none of them with it, and the
    // document's then do nothing.
    const std::vector<ECommandHandler> bound = handlers.GetBoundKeys();
    frame->ConnectSession(nullptr);
    EXPECT_EQ(frame->GetCommandHandlers().GetBoundKeys(), bound);
    EXPECT_TRUE(frame->GetCommandHandlers().Execute(Cmd::FileSave));
}

TEST_F(CommandTableWalkTest, EveryMenuShowsTheStatesOfItsRows) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    Session().SetSelectedPerson(PersonNamed(L"Carl"));
    // The ribbon's drop-downs and the looks.
    for (const RibbonPage& page : GetRibbonPages())
        for (const RibbonPanel& panel : page.panels)
            for (const RibbonElement& element : panel.elements) {
                if (element.items.empty())
                    continue;
                wxMenu menu;
                frame->FillElementMenu(menu, element);
                ExpectRowStates(menu, frame, "element " + std::to_string(element.id));
            }
    wxMenu looks;
    frame->FillElementMenu(looks, GetStyleMenu());
    ExpectRowStates(looks, frame, "looks");

    // The person list's menu and the individual persons' menus, with and without a row.
    auto* persons = dynamic_cast<CPersonView*>(frame->GetPaneWindow(CMainFrame::kPersonPaneId));
    auto* individuals = dynamic_cast<CPersonSingleView*>(frame->GetPaneWindow(CMainFrame::kIndividualPaneId));
    ASSERT_NE(persons, nullptr);
    ASSERT_NE(individuals, nullptr);
    persons->SelectPerson(PersonNamed(L"Carl"), true);
    for (CPersonViewBase* pane :
         {static_cast<CPersonViewBase*>(persons), static_cast<CPersonViewBase*>(individuals)}) {
        std::unique_ptr<wxMenu> menu(pane->CreateContextMenu());
        ASSERT_NE(menu, nullptr);
        EXPECT_GT(menu->GetMenuItemCount(), 0u);
        for (wxMenuItem* item : menu->GetMenuItems())
            if (!item->IsSeparator() && !item->GetSubMenu()) {
                const CommandInfo* row = FindCommand(Cmd::CommandOfMenuId(item->GetId()));
                ASSERT_NE(row, nullptr) << item->GetId();
                EXPECT_TRUE(row->built) << row->id;
            }
        ExpectRowStates(*menu, frame, "pane");
    }
}

// The pane's individual commands, recorded.
class RecordingIndividuals : public IFramePersonPane {
public:
    void UpdateDocument(bool) override {}
    void ResetList() override {}
    void SelectPerson(const CPerson*, bool) override {}
    bool ShowPersonAsCurrent(int, bool) override { return false; }
    void SelectObject(IFamilyObject*) override {}
    void UpdateObject(IFamilyObject*) override {}
    void EditSelected() override { calls.push_back("edit"); }
    void Search() override { calls.push_back("search"); }
    void RemoveSelected() override { calls.push_back("remove"); }
    std::vector<std::string> calls;
};

// A menu's command as the toolkit sends it: the item's menu id, the menu as the event's object,
// sent to the window the menu was opened over.
void ChooseFromMenu(wxWindow* window, wxMenu& menu, int command) {
    menu.SetInvokingWindow(window);
    wxCommandEvent event(wxEVT_MENU, Cmd::MenuIdOf(command));
    event.SetEventObject(&menu);
    window->GetEventHandler()->ProcessEvent(event);
    menu.SetInvokingWindow(nullptr);
}

TEST_F(CommandTableWalkTest, AContextMenusCommandReachesTheMainWindowsHandlerFromItsPane) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    // The person list's menu: Carl, whose row it is opened on, becomes the tree's start person.
    auto* persons = dynamic_cast<CPersonView*>(frame->GetPaneWindow(CMainFrame::kPersonPaneId));
    ASSERT_NE(persons, nullptr);
    persons->SelectPerson(PersonNamed(L"Carl"), true);
    std::unique_ptr<wxMenu> menu(persons->CreateContextMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Session().GetSelectedPerson(), PersonNamed(L"Carl"));
    ChooseFromMenu(persons, *menu, Cmd::MenuStartPerson);
    EXPECT_EQ(Session().GetTreePerson(), PersonNamed(L"Carl"));
    // The individual persons' menu: the same identifiers reach that pane's own commands.
    RecordingIndividuals individuals;
    frame->SetPersonPane(CMainFrame::kIndividualPaneId, &individuals);
    wxWindow* pane = frame->GetPaneWindow(CMainFrame::kIndividualPaneId);
    wxMenu records;
    ChooseFromMenu(pane, records, Cmd::MenuPersonData);
    ChooseFromMenu(pane, records, Cmd::MenuPersonDelete);
    EXPECT_EQ(individuals.calls, (std::vector<std::string>{"edit", "remove"}));
    EXPECT_TRUE(PersonNamed(L"Carl")->IsLive());
    frame->SetPersonPane(CMainFrame::kIndividualPaneId, nullptr);
}

// The panes' toolbars carry commands of the table: the main window gives their tools and controls
// its states and carries a tool's command out on the pane it belongs to, and only when enabled.
TEST_F(CommandTableWalkTest, ThePanesToolsAreTheTablesCommandsCarriedOutOnTheirPane) {
    CMainFrame* frame = MakeFrame();
    auto* persons = dynamic_cast<CPersonView*>(frame->GetPaneWindow(CMainFrame::kPersonPaneId));
    auto* individuals = dynamic_cast<CPersonSingleView*>(frame->GetPaneWindow(CMainFrame::kIndividualPaneId));
    ASSERT_NE(persons, nullptr);
    ASSERT_NE(individuals, nullptr);
    RecordingIndividuals personPane;
    RecordingIndividuals individualPane;
    frame->SetPersonPane(CMainFrame::kPersonPaneId, &personPane);
    frame->SetPersonPane(CMainFrame::kIndividualPaneId, &individualPane);
    const auto click = [](CPersonViewBase* pane, int tool) {
        wxCommandEvent event(wxEVT_MENU, tool);
        event.SetEventObject(pane->GetToolBar());
        pane->GetToolBar()->ProcessWindowEvent(event);
    };
    // The search text's state, as the toolkit asks for it at idle time.
    const auto searchTextEnabled = [](CPersonViewBase* pane) {
        wxUpdateUIEvent update(pane->GetSearchEdit()->GetId());
        update.SetEventObject(pane->GetSearchEdit());
        pane->GetSearchEdit()->ProcessWindowEvent(update);
        EXPECT_TRUE(update.GetSetEnabled());
        return update.GetEnabled();
    };
    // Without a family the tools are disabled and do nothing.
    frame->RefreshCommandStates();
    for (const int tool : {Cmd::PaneEdit, Cmd::PaneSearch, Cmd::ExtendedSearch})
        EXPECT_FALSE(frame->GetCommandState(tool).enabled.value_or(true)) << tool;
    EXPECT_FALSE(searchTextEnabled(persons));
    click(persons, Cmd::PaneEdit);
    click(individuals, Cmd::PaneSearch);
    EXPECT_TRUE(personPane.calls.empty());
    EXPECT_TRUE(individualPane.calls.empty());

    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->RefreshCommandStates();
    for (const int tool : {Cmd::PaneEdit, Cmd::PaneSearch, Cmd::ExtendedSearch})
        EXPECT_TRUE(frame->GetCommandState(tool).enabled.value_or(false)) << tool;
    EXPECT_TRUE(searchTextEnabled(persons));
    EXPECT_TRUE(searchTextEnabled(individuals));
    click(persons, Cmd::PaneEdit);
    click(persons, Cmd::PaneSearch);
    click(individuals, Cmd::PaneEdit);
    click(individuals, Cmd::PaneSearch);
    EXPECT_EQ(personPane.calls, (std::vector<std::string>{"edit", "search"}));
    EXPECT_EQ(individualPane.calls, (std::vector<std::string>{"edit", "search"}));
    // In the print preview the state check disables the extended search.
    frame->Controller().SetPreviewMode(true);
    frame->RefreshCommandStates();
    EXPECT_FALSE(frame->GetCommandState(Cmd::ExtendedSearch).enabled.value_or(true));
    frame->Controller().SetPreviewMode(false);
    frame->SetPersonPane(CMainFrame::kPersonPaneId, nullptr);
    frame->SetPersonPane(CMainFrame::kIndividualPaneId, nullptr);
}

// A command of the individual persons' menu goes to that pane's handler, the same command from
// elsewhere to the person's.
TEST_F(CommandTableWalkTest, TheIndividualPersonsMenuReachesItsPane) {
    EXPECT_EQ(CCommandHandlers::KeyOf(Cmd::MenuPersonData, ECommandSource::Individuals),
              ECommandHandler::EditIndividual);
    EXPECT_EQ(CCommandHandlers::KeyOf(Cmd::MenuPersonData, ECommandSource::MainWindow),
              ECommandHandler::EditPerson);
    EXPECT_EQ(CCommandHandlers::KeyOf(Cmd::PersonDelete, ECommandSource::Individuals),
              ECommandHandler::RemoveIndividual);
    EXPECT_EQ(CCommandHandlers::KeyOf(Cmd::ChildLink, ECommandSource::Individuals), ECommandHandler::None);
    EXPECT_EQ(CCommandHandlers::KeyOf(Cmd::ZoomIn, ECommandSource::Individuals), ECommandHandler::Zoom);
    EXPECT_EQ(CCommandHandlers::KeyOf(4711, ECommandSource::MainWindow), ECommandHandler::None);
}

} // namespace
