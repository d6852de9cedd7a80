// The main window as it is built: the ribbon's pages, panels and buttons with their ids and
// English texts, the two person panes, the status bar's elements in order and the window
// title; then, on a small family opened through the family session, the command states for no
// family, a family, read-only mode and the focus in the individual persons' list, the
// relatives' menus, the sliders, the quick access toolbar and what the settings file keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/page.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "app/CMainFrame.h"
#include "app/CRibbonBar.h"
#include "app/CRibbonStatusBar.h"
#include "app/FrameEvents.h"
#include "session/commands/CommandIds.h"
#include "session/commands/IFrameViews.h"
#include "session/commands/PersonContextMenu.h"
#include "session/family/CFamilySession.h"
#include "session/settings/RibbonSettings.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/loc/CLocalization.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "reports/CReportViewWindow.h"
#include "reports/CTriboraPreview.h"
#include "tests/app/frame/FrameTestSupport.h"
#include "tests/reports/support/CFixtureReportView.h"
#include "views/common/MenuFromModel.h"
#include "views/panes/CPersonListCtrl.h"
#include "views/panes/CPersonSingleView.h"

namespace {

class MainFrameTest : public FrameTest {};

std::vector<wxString> PageLabels(CRibbonBar* ribbon) {
    std::vector<wxString> labels;
    for (const CRibbonBar::PageInfo& page : ribbon->GetPageInfos())
        labels.push_back(page.page->GetLabel());
    return labels;
}

std::vector<wxString> PanelLabels(const CRibbonBar::PageInfo& page) {
    std::vector<wxString> labels;
    for (const CRibbonBar::PanelInfo& panel : page.panels)
        labels.push_back(panel.label);
    return labels;
}

// The buttons of a panel as "id label" texts, in order.
std::vector<wxString> Buttons(const CRibbonBar::PanelInfo& panel) {
    std::vector<wxString> buttons;
    for (CRibbonButtonBar* bar : panel.bars)
        for (const CRibbonButtonBar::ButtonRecord& record : bar->GetButtonRecords())
            buttons.push_back(wxString::Format("%d %s", record.id, record.label));
    return buttons;
}

// Writes down what the frame asks of the tree view and the person panes.
class RecordingTree : public IFrameTreeView {
public:
    explicit RecordingTree(std::vector<std::string>& log) : m_log(log) {}
    void UpdateView() override { m_log.push_back("tree rebuild"); }
    void ResetView() override { m_log.push_back("tree reset"); }
    int SetGenerations(int position, bool) override { return 2 * position + 1; }
    void SetZoom(int) override {}
    bool ContainsPerson(const CPerson*) override { return true; }
    void SetStartPerson(CPerson*) override { m_log.push_back("tree start"); }
    void SelectPerson(CPerson*, bool) override { m_log.push_back("tree select"); }
    CPerson* GetSelectedPerson() override { return nullptr; }
    void RedrawObject(IFamilyObject*) override { m_log.push_back("tree redraw"); }
    void RebasePhotoPaths(const std::wstring& from, const std::wstring& to) override {
        m_log.push_back("tree rebase " + wxString(from).ToStdString() + " " + wxString(to).ToStdString());
    }
    bool RunTreeCommand(int) override { return false; }

private:
    std::vector<std::string>& m_log;
};

class RecordingPane : public IFramePersonPane {
public:
    RecordingPane(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void UpdateDocument(bool) override { m_log.push_back(m_name + " fill"); }
    void ResetList() override { m_log.push_back(m_name + " reset"); }
    void SelectPerson(const CPerson*, bool) override { m_log.push_back(m_name + " select"); }
    bool ShowPersonAsCurrent(int, bool) override { return true; }
    void SelectObject(IFamilyObject*) override { m_log.push_back(m_name + " select"); }
    void UpdateObject(IFamilyObject*) override { m_log.push_back(m_name + " rewrite"); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

using Log = std::vector<std::string>;

TEST_F(MainFrameTest, RibbonPagesPanelsAndButtons) {
    CMainFrame* frame = MakeFrame();
    CRibbonBar* ribbon = frame->GetRibbon();
    EXPECT_EQ(PageLabels(ribbon), (std::vector<wxString>{"File", "Edit", "View", "Presentation", "Tools",
                                                         "Help", "Print Preview"}));
    // The print preview's page is there but hidden; the first page is in front.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(ribbon->IsPageShown(i)) << i;
    EXPECT_FALSE(ribbon->IsPageShown(6));
    EXPECT_EQ(ribbon->GetActivePage(), 0);

    const auto& pages = ribbon->GetPageInfos();
    EXPECT_EQ(PanelLabels(pages[0]),
              (std::vector<wxString>{"Family", "Exchange", "Print", "Program", "Recent Documents"}));
    EXPECT_EQ(PanelLabels(pages[1]),
              (std::vector<wxString>{"Person", "Personal data", "Relatives", "Media"}));
    EXPECT_EQ(PanelLabels(pages[2]),
              (std::vector<wxString>{"Person lists", "Layout", "Zoom", "Tree layout"}));
    EXPECT_EQ(PanelLabels(pages[3]), (std::vector<wxString>{"Charts", "Reports"}));
    EXPECT_EQ(PanelLabels(pages[4]), (std::vector<wxString>{"Search", "Family album", "Miscellaneous"}));
    EXPECT_EQ(PanelLabels(pages[5]), (std::vector<wxString>{"Help"}));
    EXPECT_EQ(PanelLabels(pages[6]), (std::vector<wxString>{"Print", "Options", "Pages", "Zoom"}));

    EXPECT_EQ(Buttons(pages[0].panels[0]),
              (std::vector<wxString>{"57600 New family", "57601 Open", "32770 Rename", "57603 Save",
                                     "57604 Save As"}));
    EXPECT_EQ(Buttons(pages[0].panels[2]), (std::vector<wxString>{"32976 Print"}));
    EXPECT_EQ(Buttons(pages[1].panels[0]),
              (std::vector<wxString>{"32855 New", "32776 Delete", "32772 As start person",
                                     "32775 As main person"}));
    EXPECT_EQ(Buttons(pages[1].panels[1]),
              (std::vector<wxString>{"32857 Personal data", "32858 Birth/baptism", "32859 Marriage",
                                     "32860 Events", "32861 Death", "32862 Addresses"}));
    EXPECT_EQ(Buttons(pages[1].panels[2]),
              (std::vector<wxString>{"32785 Father", "32786 Mother", "32787 Children", "32788 Partners",
                                     "32791 Siblings"}));
    EXPECT_EQ(Buttons(pages[2].panels[2]), (std::vector<wxString>{"32873 Zoom in", "32874 Zoom out"}));
    // The options button of the tools page shows its own caption.
    EXPECT_EQ(Buttons(pages[4].panels[2]),
              (std::vector<wxString>{"32837 Calendar", "32902 Date check", "32903 Family comment",
                                     "32904 Lock access (read-only)", "220 General options"}));
    // The relatives' menus open a menu; the person's data buttons are plain.
    EXPECT_EQ(ribbon->FindButtonBar(Cmd::FatherMenu)->FindRecord(Cmd::FatherMenu)->kind,
              wxRIBBON_BUTTON_DROPDOWN);
    EXPECT_EQ(ribbon->FindButtonBar(Cmd::PersonData)->FindRecord(Cmd::PersonData)->kind,
              wxRIBBON_BUTTON_NORMAL);
    EXPECT_EQ(ribbon->FindButtonBar(Cmd::PersonData)->FindRecord(Cmd::PersonData)->help,
              "Show the person's names and gender");
    // The layout panel's check boxes and the zoom's edit field.
    const auto& layout = pages[2].panels[1];
    ASSERT_EQ(layout.controls.size(), 2u);
    EXPECT_EQ(static_cast<wxCheckBox*>(layout.controls[0])->GetLabel(), "Person list");
    EXPECT_EQ(static_cast<wxCheckBox*>(layout.controls[1])->GetLabel(), "Status bar");
    ASSERT_NE(ribbon->GetZoomEdit(), nullptr);
}

TEST_F(MainFrameTest, PanesStatusBarAndTitle) {
    CMainFrame* frame = MakeFrame();
    EXPECT_EQ(frame->GetTitle(), "Velmora 8");
    // The two panes: the individual persons are a second tab of the family's pane.
    wxAuiNotebook* panes = frame->GetPaneNotebook();
    ASSERT_EQ(panes->GetPageCount(), 2u);
    EXPECT_EQ(panes->GetPage(0)->GetId(), CMainFrame::kPersonPaneId);
    EXPECT_EQ(panes->GetPageText(0), "Family");
    EXPECT_EQ(panes->GetPage(1)->GetId(), CMainFrame::kIndividualPaneId);
    EXPECT_EQ(panes->GetPageText(1), "Individual persons");
    EXPECT_EQ(panes->GetSelection(), 0);
    EXPECT_EQ(frame->GetAuiManager().GetPane(panes).caption, "Family");
    EXPECT_TRUE(frame->GetAuiManager().GetPane(panes).IsShown());

    // The status bar's elements in order, with the names its own menu shows.
    CRibbonStatusBar* status = frame->GetRibbonStatusBar();
    std::vector<wxString> names;
    for (const CRibbonStatusBar::Element& element : status->GetElements())
        names.push_back(status->GetElementLabel(element));
    EXPECT_EQ(names, (std::vector<wxString>{"Link to website", "", "Preview Pages", "Zoom", "Zoom level",
                                            "Zoom Slider", "", "Generations:", "Current generation level",
                                            "Number of generations", "Largest generation level"}));
    const auto& elements = status->GetElements();
    auto* link = dynamic_cast<wxHyperlinkCtrl*>(elements[0].window);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetURL(), "https://velmora.example.org/");
    EXPECT_FALSE(elements[2].window->IsShown()); // the preview's page buttons
    EXPECT_EQ(static_cast<wxStaticText*>(elements[3].window)->GetLabel(), "Zoom");
    EXPECT_EQ(status->GetPaneText(Cmd::StatusZoomPane), "100%");
    EXPECT_EQ(static_cast<wxStaticText*>(elements[7].window)->GetLabel(), "Generations:");
    EXPECT_EQ(status->GetPaneText(Cmd::StatusGenerationPane), "1");
    EXPECT_EQ(status->GetPaneText(Cmd::StatusMaxGenerationPane), "1");
    const Sliders::SliderState zoom = status->GetZoomSlider()->GetState();
    EXPECT_EQ(zoom.min, 10);
    EXPECT_EQ(zoom.max, 200);
    EXPECT_EQ(zoom.position, 100);
    // The elements' menu shows and hides each element.
    std::unique_ptr<wxMenu> menu(status->CreateElementsMenu());
    EXPECT_EQ(menu->GetMenuItemCount(), 9u); // the unnamed family pane and separator are not in it
    status->ShowElement(status->FindElement(Cmd::ZoomSlider), false);
    StatusBarState state;
    status->StoreState(state);
    EXPECT_EQ(state.hiddenElements, (std::vector<int>{Cmd::ZoomSlider}));
    // The frame's controller was told at once; a hidden element stays hidden in the next window
    // that reads the workspace it writes.
    ASSERT_TRUE(frame->Controller().GetStatusBarState().has_value());
    EXPECT_EQ(frame->Controller().GetStatusBarState()->hiddenElements, state.hiddenElements);
    XMLDocument document;
    XMLNode* workspace = document.GetRoot()->AddChild(L"State", XML_NODE_ELEMENT);
    const StatusBarState& told = *frame->Controller().GetStatusBarState();
    ASSERT_TRUE(SaveStatusBarState(workspace, told, told.pane.id));
    CMainFrame* next = MakeFrame();
    ASSERT_TRUE(next->GetRibbonStatusBar()->LoadStatusBarState(workspace));
    EXPECT_FALSE(next->GetRibbonStatusBar()->FindElement(Cmd::ZoomSlider)->IsShown());
    EXPECT_TRUE(next->GetRibbonStatusBar()->FindElement(Cmd::GenerationsSlider)->IsShown());
}

TEST_F(MainFrameTest, CommandStatesWithoutDocumentWithoutFamilyWithFamilyReadOnlyAndFocus) {
    CMainFrame* frame = MakeFrame();
    const std::wstring berg = MakeFamily(L"Berg");
    // Without a document, then a document without a family.
    frame->RefreshCommandStates();
    EXPECT_TRUE(ButtonEnabled(frame, Cmd::FileNew));
    EXPECT_TRUE(ButtonEnabled(frame, Cmd::GedcomImport));
    EXPECT_FALSE(ButtonEnabled(frame, Cmd::FileSave));
    frame->ConnectSession(&Session());
    frame->RefreshCommandStates();
    struct Row {
        int id;
        bool noFamily;
        bool family;
        bool readOnly;
        bool focus;
    };
    const Row rows[] = {
        {Cmd::FileNew, true, true, true, true},
        {Cmd::FileOpen, true, true, true, true},
        {Cmd::GedcomImport, true, true, true, true},
        {Cmd::FileSave, false, true, true, true},
        {Cmd::FamilyRename, false, true, false, true},
        {Cmd::GedcomExport, false, true, true, true},
        {Cmd::ZoomIn, false, true, true, true},
        {Cmd::ShowIndividualView, true, true, true, true},
        // The main person has children but no father: the father menu still offers a new or a
        // linked father.
        {Cmd::FatherMenu, false, true, true, false},
        {Cmd::ChildrenMenu, false, true, true, false},
        {Cmd::PersonNew, false, true, true, true},
        {Cmd::PersonData, false, true, true, true},
        {Cmd::ChartAncestors, false, true, true, true},
        {Cmd::Archive, false, false, false, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ButtonEnabled(frame, row.id), row.noFamily) << "no family " << row.id;
    EXPECT_FALSE(ToolEnabled(frame, Cmd::FileSave));

    ASSERT_TRUE(Session().OpenFamilyFolder(berg));
    frame->RefreshCommandStates();
    for (const Row& row : rows)
        EXPECT_EQ(ButtonEnabled(frame, row.id), row.family) << "family " << row.id;
    EXPECT_TRUE(ToolEnabled(frame, Cmd::FileSave));

    Session().ToggleReadOnly();
    frame->RefreshCommandStates();
    for (const Row& row : rows)
        EXPECT_EQ(ButtonEnabled(frame, row.id), row.readOnly) << "read-only " << row.id;
    EXPECT_EQ(ButtonLabel(frame, Cmd::ReadOnlyMode), "Unlock access (read-only)");
    Session().ToggleReadOnly();
    frame->RefreshCommandStates();
    EXPECT_EQ(ButtonLabel(frame, Cmd::ReadOnlyMode), "Lock access (read-only)");

    // The focus comes to the individual persons' list, as the toolkit tells it: the list's inner
    // window takes it and hands the event to its list.
    auto* individuals = dynamic_cast<CPersonSingleView*>(frame->GetPaneWindow(CMainFrame::kIndividualPaneId));
    ASSERT_NE(individuals, nullptr);
    wxWindow* list = individuals->GetList();
    ASSERT_FALSE(list->GetChildren().empty());
    wxWindow* inner = list->GetChildren().front();
    frame->ShowIndividualView();
    const auto focus = [](wxWindow* window, wxEventType type) {
        wxFocusEvent event(type, window->GetId());
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    };
    focus(inner, wxEVT_SET_FOCUS);
    ASSERT_TRUE(frame->IsIndividualListFocused());
    frame->RefreshCommandStates();
    for (const Row& row : rows)
        EXPECT_EQ(ButtonEnabled(frame, row.id), row.focus) << "focus " << row.id;
    // The focus leaves the list: the person commands are the person's again.
    focus(inner, wxEVT_KILL_FOCUS);
    EXPECT_FALSE(frame->IsIndividualListFocused());
    frame->RefreshCommandStates();
    for (const Row& row : rows)
        EXPECT_EQ(ButtonEnabled(frame, row.id), row.family) << "focus gone " << row.id;
}

// With a family open, whichever page is in front, the commands that nothing carries out (and
// help without its files) are drawn disabled.
TEST_F(MainFrameTest, CommandsThatCannotActAreDisabledOnEveryPageWithAFamily) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    const int never[] = {Cmd::Archive, Cmd::SendMail, Cmd::Scan, Cmd::CoatOfArms, Cmd::Background, Cmd::Help};
    CRibbonBar* ribbon = frame->GetRibbon();
    for (std::size_t page = 0; page < ribbon->GetPageInfos().size(); ++page) {
        if (ribbon->GetPageInfos()[page].hidden)
            continue;
        ribbon->SetActivePage(page);
        wxTheApp->ProcessIdle();
        for (int id : never) {
            const CRibbonButtonBar::ButtonRecord* button = Button(frame, id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_FALSE(button->enabled) << "page " << page << " command " << id;
            EXPECT_FALSE(button->drawnEnabled) << "page " << page << " command " << id;
        }
        EXPECT_TRUE(Button(frame, Cmd::FileSave)->drawnEnabled) << "page " << page;
    }
}

// In every look the captions of disabled buttons are drawn in another colour than the others.
TEST_F(MainFrameTest, DisabledCaptionsStayGreyInEveryLook) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    wxRibbonArtProvider* art = frame->GetRibbon()->GetArtProvider();
    ASSERT_NE(art, nullptr);
    for (int look = Cmd::LookFirst; look <= Cmd::LookVelmora; ++look) {
        SendCommand(frame, look);
        const wxColour label = art->GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR);
        const wxColour disabled = art->GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR);
        const wxColour back = art->GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR);
        const auto distance = [](const wxColour& a, const wxColour& b) {
            return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue());
        };
        EXPECT_GT(distance(label, disabled), 60) << "look " << look;
        EXPECT_GT(distance(back, disabled), 60) << "look " << look;
    }
}

// While a modal dialog holds the window its ribbon is drawn disabled; afterwards every button
// shows its command's state again, and none stays drawn under a pointer that has gone.
TEST_F(MainFrameTest, TheRibbonIsDrawnDisabledWhileTheWindowTakesNoInput) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    frame->RefreshCommandStates();
    EXPECT_TRUE(Button(frame, Cmd::FileSave)->drawnEnabled);
    frame->Disable();
    frame->RefreshCommandStates();
    EXPECT_TRUE(Button(frame, Cmd::FileSave)->enabled) << "the command itself can act";
    EXPECT_FALSE(Button(frame, Cmd::FileSave)->drawnEnabled);
    EXPECT_FALSE(Button(frame, Cmd::Archive)->drawnEnabled);
    frame->Enable();
    frame->RefreshCommandStates();
    EXPECT_TRUE(Button(frame, Cmd::FileSave)->drawnEnabled);
    EXPECT_FALSE(Button(frame, Cmd::Archive)->drawnEnabled);

    // A click whose command ends with the pointer elsewhere leaves no button hovered.
    CRibbonButtonBar* bar = frame->GetRibbon()->FindButtonBar(Cmd::ShowIndividualView);
    ASSERT_NE(bar, nullptr);
    frame->GetRibbon()->SetActivePage(static_cast<wxRibbonPage*>(bar->GetParent()->GetParent()));
    frame->GetRibbon()->Realize();
    wxTheApp->ProcessIdle();
    const wxRect rect = bar->GetItemRect(Cmd::ShowIndividualView);
    ASSERT_FALSE(rect.IsEmpty());
    wxMouseEvent move(wxEVT_MOTION);
    move.SetEventObject(bar);
    move.SetPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    bar->ProcessWindowEvent(move);
    ASSERT_NE(bar->GetHoveredItem(), nullptr);
    if (bar->GetScreenRect().Contains(wxGetMousePosition()))
        GTEST_SKIP() << "the pointer stands over the bar";
    wxRibbonButtonBarEvent click(wxEVT_RIBBONBUTTONBAR_CLICKED, Cmd::ShowIndividualView, bar,
                                 bar->GetItemById(Cmd::ShowIndividualView));
    click.SetEventObject(bar);
    bar->ProcessWindowEvent(click);
    EXPECT_EQ(bar->GetHoveredItem(), nullptr);
}

// In a narrow window the family's information gives way: the sliders and their panes stay whole.
TEST_F(MainFrameTest, TheStatusBarKeepsItsSlidersWholeInANarrowWindow) {
    CMainFrame* frame = MakeFrame(wxSize(800, 600));
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    CRibbonStatusBar* status = frame->GetRibbonStatusBar();
    status->SetFamilyInfo("Family Bergmann-Oberhuber-Lindqvist, 12345 persons in 141 generations");
    frame->SendSizeEvent();
    wxTheApp->ProcessIdle();
    const int width = status->GetClientSize().x;
    ASSERT_GT(width, 0);
    wxWindow* info = status->FindElement(Cmd::StatusFamilyInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_LT(info->GetSize().x, info->GetBestSize().x) << "the information gives way";
    for (int id : {Cmd::ZoomSlider, Cmd::GenerationsSlider, Cmd::StatusMaxGenerationPane}) {
        wxWindow* element = status->FindElement(id);
        ASSERT_NE(element, nullptr);
        EXPECT_LE(element->GetRect().GetRight(), width) << id;
        EXPECT_GE(element->GetSize().x, element->GetBestSize().x) << id;
    }
    // In a wide window it is read whole.
    frame->SetSize(wxSize(1400, 600));
    frame->SendSizeEvent();
    wxTheApp->ProcessIdle();
    EXPECT_GE(info->GetSize().x, info->GetBestSize().x);
}

TEST_F(MainFrameTest, TitleAndFamilyInformationFollowTheFamily) {
    CMainFrame* frame = MakeFrame();
    const std::wstring berg = MakeFamily(L"Berg");
    frame->ConnectSession(&Session());
    EXPECT_EQ(frame->GetTitle(), "Velmora 8");
    EXPECT_EQ(frame->GetRibbonStatusBar()->GetFamilyInfo(), "");
    ASSERT_TRUE(Session().OpenFamilyFolder(berg));
    EXPECT_EQ(frame->GetTitle(), "Berg - Velmora 8");
    EXPECT_EQ(frame->GetRibbonStatusBar()->GetFamilyInfo(), "Family Berg, 4 persons");
    // wx's document views name the frame after the document; the title stays the frame's.
    frame->SetLabel("Untitled");
    EXPECT_EQ(frame->GetTitle(), "Berg - Velmora 8");
    Session().CloseFamily();
    EXPECT_EQ(frame->GetTitle(), "Velmora 8");
    EXPECT_EQ(frame->GetRibbonStatusBar()->GetFamilyInfo(), "");
}

TEST_F(MainFrameTest, RelativesMenusListTheSelectedPersonsRelatives) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    CPerson* bob = PersonNamed(L"Bob");
    CPerson* carl = PersonNamed(L"Carl");
    ASSERT_TRUE(bob && carl);
    Session().SetSelectedPerson(bob);

    std::unique_ptr<wxMenu> children(frame->GetRibbon()->CreateDropdownMenu(Cmd::ChildrenMenu));
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->GetMenuItemCount(), 4u);
    wxMenuItem* goTo = children->FindItemByPosition(0);
    EXPECT_EQ(goTo->GetId(), Cmd::MenuIdOf(Cmd::ChildGoTo));
    EXPECT_EQ(goTo->GetItemLabelText(), "Go to (2)");
    EXPECT_TRUE(goTo->IsEnabled());
    ASSERT_NE(goTo->GetSubMenu(), nullptr);
    ASSERT_EQ(goTo->GetSubMenu()->GetMenuItemCount(), 2u);
    EXPECT_EQ(goTo->GetSubMenu()->FindItemByPosition(0)->GetId(), Cmd::MenuIdOf(34200));
    EXPECT_EQ(goTo->GetSubMenu()->FindItemByPosition(0)->GetItemLabelText(), "Carl Berg");
    EXPECT_EQ(goTo->GetSubMenu()->FindItemByPosition(1)->GetItemLabelText(), "Dora Berg");
    // New and link wait for the person commands; so does removing a relation.
    EXPECT_EQ(children->FindItemByPosition(1)->GetItemLabelText(), "New");
    EXPECT_TRUE(children->FindItemByPosition(1)->IsEnabled());
    EXPECT_EQ(children->FindItemByPosition(3)->GetItemLabelText(), "Remove link (2)");
    EXPECT_TRUE(children->FindItemByPosition(3)->IsEnabled());
    std::unique_ptr<wxMenu> father(frame->GetRibbon()->CreateDropdownMenu(Cmd::FatherMenu));
    EXPECT_EQ(father->FindItemByPosition(0)->GetItemLabelText(), "Go to");
    EXPECT_FALSE(father->FindItemByPosition(0)->IsEnabled());

    // Choosing a child makes it the tree and the selected person; the lists follow. The menu
    // item carries the menu id of its command.
    wxCommandEvent choose(wxEVT_MENU, Cmd::MenuIdOf(34200));
    frame->ProcessWindowEvent(choose);
    EXPECT_EQ(Session().GetSelectedPerson(), carl);
    EXPECT_EQ(Session().GetTreePerson(), carl);
    EXPECT_EQ(frame->Controller().GetRelativeLists().CountOfItem(Cmd::FatherGoTo), 1);
    EXPECT_EQ(frame->Controller().GetRelativeLists().CountOfItem(Cmd::SiblingGoTo), 1);
    EXPECT_EQ(frame->Controller().GetRelativeLists().CountOfItem(Cmd::ChildGoTo), 0);

    // The person context menu gets the same lists with their counts: the main window lends
    // them to the menu's preparation.
    CommandContext state = frame->GetCommandContext();
    SetMenuPerson(state, false, true, false, false);
    CMenuModel context = MakePersonContextMenu(state);
    const CMenuItem* fatherPopup = context.ItemAt(5);
    ASSERT_TRUE(fatherPopup && fatherPopup->IsPopup());
    EXPECT_EQ(fatherPopup->items[0].text, L"Go to (1)");
    EXPECT_EQ(fatherPopup->items[1].text, L"New");
    EXPECT_EQ(fatherPopup->items[2].text, L"Link");
    EXPECT_EQ(fatherPopup->items[3].text, L"Remove link (1)");
    EXPECT_EQ(fatherPopup->items[0].items.at(0).text, L"Bob Berg");
    EXPECT_TRUE(fatherPopup->items[0].items.at(0).enabled);
    EXPECT_TRUE(fatherPopup->items[3].items.at(0).enabled);
    EXPECT_EQ(context.ItemAt(7)->items[0].id, Cmd::MenuChildGoTo); // Carl has no children
    EXPECT_EQ(context.ItemAt(9)->items[0].text, L"Go to (1)");
    EXPECT_EQ(context.ItemAt(9)->items[1].text, L"Remove link (1)");
    // The toolkit's menu of it; a choice in it reaches the frame's handler.
    std::unique_ptr<wxMenu> shown(CreateMenuFromModel(context));
    wxMenu* fatherMenu = shown->FindItemByPosition(5)->GetSubMenu();
    ASSERT_NE(fatherMenu, nullptr);
    EXPECT_EQ(fatherMenu->FindItemByPosition(0)->GetItemLabelText(), "Go to (1)");
    const int bobItem = fatherMenu->FindItemByPosition(0)->GetSubMenu()->FindItemByPosition(0)->GetId();
    wxCommandEvent chooseBob(wxEVT_MENU, bobItem);
    frame->ProcessWindowEvent(chooseBob);
    EXPECT_EQ(Session().GetTreePerson(), bob);
    // A person without a father greys the father's go-to.
    Session().SetSelectedPerson(bob);
    CMenuModel again = MakePersonContextMenu(state);
    EXPECT_EQ(again.ItemAt(5)->items[0].id, Cmd::MenuFatherGoTo);
    EXPECT_FALSE(again.ItemAt(5)->items[0].enabled);
}

// What the document asks of the frame reaches the tree view and the panes as the frame routes it.
TEST_F(MainFrameTest, DocumentOperationsReachTheTreeAndThePanes) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    CPerson* bob = PersonNamed(L"Bob");
    Log log;
    RecordingTree tree(log);
    RecordingPane list(log, "list");
    RecordingPane individuals(log, "individuals");
    frame->SetTreeView(&tree);
    frame->SetPersonPane(CMainFrame::kPersonPaneId, &list);
    frame->SetPersonPane(CMainFrame::kIndividualPaneId, &individuals);

    const std::pair<int, Log> kinds[] = {
        {0, {"tree redraw"}},
        {1, {"list rewrite", "individuals rewrite", "tree rebuild"}},
        {2, {"list rewrite"}},
        {3, {"individuals rewrite"}},
    };
    for (const auto& [kind, expected] : kinds) {
        log.clear();
        frame->Controller().UpdatePersonObject(bob, kind);
        EXPECT_EQ(log, expected) << "kind " << kind;
    }
    log.clear();
    frame->Controller().SelectIndividualObject(bob, CMainFrame::kPersonPaneId);
    EXPECT_TRUE(log.empty());
    frame->Controller().SelectIndividualObject(bob, CMainFrame::kIndividualPaneId);
    frame->Controller().RebasePhotoPaths(L"/old", L"/new");
    EXPECT_EQ(log, (Log{"individuals select", "tree rebase /old /new"}));
    // The list pane in front selects the person, else the individual-persons pane; the tree too.
    log.clear();
    frame->ShowPersonView();
    frame->Controller().SelectPerson(bob, true);
    frame->ShowIndividualView();
    frame->Controller().SelectPerson(bob, true);
    EXPECT_EQ(log, (Log{"list select", "tree select", "individuals select", "tree select"}));
    log.clear();
    frame->Controller().UpdatePersons(true);
    EXPECT_EQ(log, (Log{"list fill", "individuals fill", "tree rebuild"}));

    frame->SetTreeView(nullptr);
    frame->SetPersonPane(CMainFrame::kPersonPaneId, nullptr);
    frame->SetPersonPane(CMainFrame::kIndividualPaneId, nullptr);
}

TEST_F(MainFrameTest, TheFamilysZoomComesBackWithTheFamily) {
    CMainFrame* frame = MakeFrame();
    const std::wstring berg = MakeFamily(L"Berg");
    frame->ConnectSession(&Session());
    ASSERT_TRUE(Session().OpenFamilyFolder(berg));
    frame->Controller().SetZoom(150);
    Session().CloseFamily(); // the family-info file keeps the zoom
    EXPECT_EQ(frame->GetRibbonStatusBar()->GetPaneText(Cmd::StatusZoomPane), "100%");
    EXPECT_EQ(frame->GetRibbonStatusBar()->GetPaneText(Cmd::StatusMaxGenerationPane), "1");
    ASSERT_TRUE(Session().OpenFamilyFolder(berg));
    EXPECT_EQ(frame->GetRibbonStatusBar()->GetPaneText(Cmd::StatusZoomPane), "150%");
    EXPECT_EQ(Session().GetZoom(), 150);
}

// The View page's zoom field shows the zoom from the start and follows it; a zoom typed into it
// and taken with Return moves the status bar's slider.
TEST_F(MainFrameTest, TheZoomFieldShowsTheZoomAndMovesTheSlider) {
    CMainFrame* frame = MakeFrame();
    wxTextCtrl* edit = frame->GetRibbon()->GetZoomEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetValue(), "100%");
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    CRibbonStatusBar* status = frame->GetRibbonStatusBar();
    SendCommand(frame, Cmd::ZoomIn);
    EXPECT_EQ(edit->GetValue(), "105%");
    edit->ChangeValue("150");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, edit->GetId());
    enter.SetEventObject(edit);
    edit->ProcessWindowEvent(enter);
    EXPECT_EQ(Session().GetZoom(), 150);
    EXPECT_EQ(status->GetZoomSlider()->GetPosition(), 150);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusZoomPane), "150%");
    EXPECT_EQ(edit->GetValue(), "150%");
    // A zoom that is not taken shows the zoom again.
    edit->ChangeValue("250");
    edit->ProcessWindowEvent(enter);
    EXPECT_EQ(Session().GetZoom(), 150);
    EXPECT_EQ(edit->GetValue(), "150%");
    // The slider moved by hand.
    frame->Controller().SetZoom(80);
    EXPECT_EQ(edit->GetValue(), "80%");
    // A zoom typed and left without Return is taken too.
    edit->ChangeValue("120");
    edit->MarkDirty();
    wxFocusEvent leave(wxEVT_KILL_FOCUS, edit->GetId());
    leave.SetEventObject(edit);
    edit->ProcessWindowEvent(leave);
    EXPECT_EQ(status->GetZoomSlider()->GetPosition(), 120);
    EXPECT_EQ(edit->GetValue(), "120%");
}

TEST_F(MainFrameTest, ZoomAndGenerationSliders) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    CRibbonStatusBar* status = frame->GetRibbonStatusBar();
    SendCommand(frame, Cmd::ZoomIn);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusZoomPane), "105%");
    EXPECT_EQ(Session().GetZoom(), 105);
    // A typed zoom outside the range is ignored; one inside is taken.
    TypeZoom(frame, "250");
    EXPECT_EQ(Session().GetZoom(), 105);
    TypeZoom(frame, "150");
    EXPECT_EQ(status->GetPaneText(Cmd::StatusZoomPane), "150%");
    // The zoom slider's command carries the position the user moved it to.
    MoveSlider(status->GetZoomSlider(), 120);
    EXPECT_EQ(Session().GetZoom(), 120);
    EXPECT_EQ(frame->Controller().GetSliders().zoom.position, 120);
    TypeZoom(frame, "150");
    // At the maximum zoom in is disabled and does nothing when sent all the same.
    frame->Controller().SetZoom(500);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusZoomPane), "200%");
    frame->RefreshCommandStates();
    EXPECT_FALSE(ButtonEnabled(frame, Cmd::ZoomIn));
    SendCommand(frame, Cmd::ZoomIn);
    EXPECT_EQ(Session().GetZoom(), 200);
    frame->Controller().SetZoom(0);
    EXPECT_EQ(Session().GetZoom(), 10);

    // Nine generations with the slider at 2: the range grows and the position stays.
    frame->Controller().ChangeMaxGenerations(5, false);
    frame->Controller().SetGenerationPosition(5, false);
    frame->Controller().ChangeMaxGenerations(9, false);
    EXPECT_EQ(status->GetGenerationsSlider()->GetState().max, 4);
    EXPECT_EQ(status->GetGenerationsSlider()->GetPosition(), 2);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusMaxGenerationPane), "9");
    EXPECT_EQ(status->GetPaneText(Cmd::StatusGenerationPane), "5");
    // Moving the slider shows its generations and keeps them in the document.
    MoveSlider(status->GetGenerationsSlider(), 3);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusGenerationPane), "7");
    EXPECT_EQ(Session().GetGenerations(), 7);
    // A presentation keeps the sliders and its end brings them back.
    frame->Controller().SaveSliders();
    frame->Controller().SetPreviewMode(true);
    frame->Controller().SetPreviewZoomSlider();
    EXPECT_EQ(status->GetZoomSlider()->GetState().max, 100);
    EXPECT_TRUE(frame->GetRibbon()->IsPageShown(6));
    frame->Controller().RestoreSliders();
    frame->Controller().SetPreviewMode(false);
    EXPECT_EQ(status->GetZoomSlider()->GetState().max, 200);
    EXPECT_EQ(status->GetZoomSlider()->GetPosition(), 10);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusZoomPane), "10%");
    EXPECT_EQ(status->GetPaneText(Cmd::StatusGenerationPane), "7");
    EXPECT_FALSE(frame->GetRibbon()->IsPageShown(6));
}

// A new family's generations slider follows the family as it grows, until the user moves it; the
// generations shown are kept with the family and come back with it.
TEST_F(MainFrameTest, ANewFamilysGenerationsFollowItAndComeBackWithIt) {
    CMainFrame* frame = MakeFrame();
    frame->ConnectSession(&Session());
    CRibbonStatusBar* status = frame->GetRibbonStatusBar();
    const std::wstring folder = FolderFor(L"Berg");
    ASSERT_TRUE(Session().NewFamily(L"Berg", folder));
    EXPECT_EQ(Session().GetGenerations(), 1);
    CFamily* family = Session().COpenFamily::GetFamily();
    CPerson* anna = family->CreatePerson(L"Anna", L"Berg", GENDER_FEMALE);
    Session().SetMainPerson(anna->m_nID);
    // Each relative added, as the relative commands end.
    const auto added = [&](CPerson* person) {
        Session().CreateSOSA_Generations(true, true);
        Session().FamilyChanged(EFamilyChange::PersonAdded, person);
    };
    added(anna);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusGenerationPane), "1");
    CPerson* carl = family->CreatePerson(L"Carl", L"Berg", GENDER_MALE);
    CPerson* dora = family->CreatePerson(L"Dora", L"Lind", GENDER_FEMALE);
    family->AddChildToPartnership(family->AddPartnerToPerson(carl, dora, 0), anna, 0);
    added(carl);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusGenerationPane), "3");
    EXPECT_EQ(Session().GetGenerations(), 3);
    CPerson* erik = family->CreatePerson(L"Erik", L"Holm", GENDER_MALE);
    CPerson* frida = family->CreatePerson(L"Frida", L"Holm", GENDER_FEMALE);
    family->AddChildToPartnership(family->AddPartnerToPerson(anna, erik, 0), frida, 0);
    added(frida);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusGenerationPane), "3");
    EXPECT_EQ(status->GetPaneText(Cmd::StatusMaxGenerationPane), "3");
    EXPECT_EQ(status->GetGenerationsSlider()->GetPosition(), 1);

    ASSERT_EQ(Session().Save(), CFamilySession::ESaveResult::Saved);
    Session().CloseFamily();
    ASSERT_TRUE(Session().OpenFamilyFolder(folder));
    EXPECT_EQ(Session().GetGenerations(), 3);
    EXPECT_EQ(Session().GetMaxGenerations(), 3);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusGenerationPane), "3");
    EXPECT_EQ(status->GetPaneText(Cmd::StatusMaxGenerationPane), "3");

    // Once the user has moved the slider, a new family's slider stays where it was put.
    ASSERT_TRUE(Session().NewFamily(L"Lind", FolderFor(L"Lind")));
    family = Session().COpenFamily::GetFamily();
    CPerson* olof = family->CreatePerson(L"Olof", L"Lind", GENDER_MALE);
    Session().SetMainPerson(olof->m_nID);
    added(olof);
    MoveSlider(status->GetGenerationsSlider(), 0);
    EXPECT_FALSE(Session().IsNewFamily());
    CPerson* per = family->CreatePerson(L"Per", L"Lind", GENDER_MALE);
    CPerson* eva = family->CreatePerson(L"Eva", L"Lind", GENDER_FEMALE);
    family->AddChildToPartnership(family->AddPartnerToPerson(per, eva, 0), olof, 0);
    added(per);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusGenerationPane), "1");
    EXPECT_EQ(status->GetPaneText(Cmd::StatusMaxGenerationPane), "3");
}

TEST_F(MainFrameTest, PaneCommandsAndTheStatusBar) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    wxAuiNotebook* panes = frame->GetPaneNotebook();
    SendCommand(frame, Cmd::ShowIndividualView);
    EXPECT_EQ(panes->GetSelection(), 1);
    EXPECT_EQ(frame->GetAuiManager().GetPane(panes).caption, "Individual persons");
    SendCommand(frame, Cmd::ShowPersonView);
    EXPECT_EQ(panes->GetSelection(), 0);
    // Panes closed with their close button come back with the command of the tab in front.
    wxAuiManager& aui = frame->GetAuiManager();
    wxAuiManagerEvent close(wxEVT_AUI_PANE_CLOSE);
    close.SetManager(&aui);
    close.SetPane(&aui.GetPane(panes));
    frame->GetViewParent()->ProcessWindowEvent(close);
    aui.GetPane(panes).Hide(); // what the manager does once its event was not vetoed
    aui.Update();
    SendCommand(frame, Cmd::ShowPersonView);
    EXPECT_TRUE(aui.GetPane(panes).IsShown());
    EXPECT_EQ(panes->GetSelection(), 0);
    SendCommand(frame, Cmd::ShowIndividualView);
    EXPECT_EQ(panes->GetSelection(), 1);

    SendCommand(frame, Cmd::ViewStatusBar);
    EXPECT_FALSE(frame->GetRibbonStatusBar()->IsShown());
    frame->RefreshCommandStates();
    EXPECT_FALSE(frame->GetCommandState(Cmd::ViewStatusBar).checked.value_or(true));
    SendCommand(frame, Cmd::ViewStatusBar);
    EXPECT_TRUE(frame->GetRibbonStatusBar()->IsShown());
}

TEST_F(MainFrameTest, QuickAccessToolbarAndRibbonStateGoIntoTheSettings) {
    CMainFrame* frame = MakeFrame();
    frame->ConnectSession(&Session());
    EXPECT_EQ(frame->GetQuickAccessToolbar()->GetCommands(), (std::vector<int>{Cmd::FileSave}));
    EXPECT_TRUE(frame->GetQuickAccessToolbar()->IsOnTop());
    EXPECT_NE(frame->GetQuickAccessToolbar()->FindById(Cmd::FileSave), nullptr);
    // The toolbar's menu offers its default commands, checked when shown.
    std::unique_ptr<wxMenu> menu(frame->GetQuickAccessToolbar()->CreateMenu());
    EXPECT_EQ(menu->GetTitle(), "Customize Quick Access Toolbar");
    std::vector<std::pair<wxString, bool>> offered;
    for (wxMenuItem* item : menu->GetMenuItems())
        if (item->IsCheckable())
            offered.emplace_back(item->GetItemLabelText(), item->IsChecked());
    EXPECT_EQ(offered,
              (std::vector<std::pair<wxString, bool>>{
                  {"New family", false}, {"Open", false}, {"Save", true}, {"Minimize the Ribbon", false}}));
    std::unique_ptr<wxMenu> buttonMenu(
        frame->GetQuickAccessToolbar()->CreateRibbonButtonMenu(Cmd::GedcomImport));
    std::vector<wxString> labels;
    for (wxMenuItem* item : buttonMenu->GetMenuItems())
        if (!item->IsSeparator())
            labels.push_back(item->GetItemLabelText());
    EXPECT_EQ(labels,
              (std::vector<wxString>{"Add to Quick Access Toolbar",
                                     "Show Quick Access Toolbar Below the Ribbon", "Minimize the Ribbon"}));

    // The user's changes reach the controller as they are made.
    frame->GetQuickAccessToolbar()->SetCommands({Cmd::FileSave, Cmd::GedcomImport});
    frame->GetQuickAccessToolbar()->SetOnTop(false);
    frame->GetRibbon()->SetMinimized(true);
    EXPECT_EQ(frame->Controller().GetQuickAccessCommands(), (std::vector<int>{Cmd::FileSave, Cmd::GedcomImport}));
    EXPECT_FALSE(frame->Controller().IsQuickAccessOnTop());
    EXPECT_TRUE(frame->Controller().IsRibbonMinimized());
    // What is written is the controller's: a rectangle it was told and no control has.
    frame->Controller().RibbonPlaced(RECT{3, 4, 503, 144});
    frame->ConnectSession(nullptr); // the document ends: the ribbon's state goes into its settings
    RibbonSettingsState state;
    ASSERT_TRUE(LoadRibbonSettings(Session().GetOptions().GetSettingsDocument(), state));
    EXPECT_EQ(state.quickAccessCommands, (std::vector<int>{Cmd::FileSave, Cmd::GedcomImport}));
    EXPECT_EQ(state.quickAccessOnTop, 0);
    EXPECT_EQ(state.isMinimized, 1);
    EXPECT_EQ(state.pane.rectRecentDocked, (RECT{3, 4, 503, 144}));

    // The next start finds them again.
    CMainFrame* next = MakeFrame();
    next->ConnectSession(&Session());
    EXPECT_EQ(next->Controller().GetWorkspaceStateNode(), nullptr);
    XMLNode* workspace =
        Session().GetOptions().GetSettingsDocument()->GetRoot()->AddChild(L"STATE", XML_NODE_ELEMENT);
    EXPECT_EQ(next->Controller().GetWorkspaceStateNode(), workspace);
    EXPECT_EQ(next->GetQuickAccessToolbar()->GetCommands(),
              (std::vector<int>{Cmd::FileSave, Cmd::GedcomImport}));
    EXPECT_FALSE(next->GetQuickAccessToolbar()->IsOnTop());
    EXPECT_TRUE(next->GetRibbon()->IsMinimized());
}

TEST_F(MainFrameTest, OneDroppedGedcomFileIsImportedNothingElse) {
    CMainFrame* frame = MakeFrame();
    std::vector<wxString> loaded;
    frame->Bind(WM_LOAD_GEDCOM_FILE, [&](wxCommandEvent& event) { loaded.push_back(event.GetString()); });
    const std::wstring gedcom = WriteFile("Smith.GED", "0 HEAD\n0 TRLR\n");
    const std::wstring other = WriteFile("notes.txt", "text");
    auto drop = [&](std::vector<wxString> files) { DropFiles(frame, files); };
    drop({wxString(gedcom)});
    drop({wxString(gedcom), wxString(gedcom)});
    drop({wxString(other)});
    drop({wxString(gedcom + L".missing.ged")});
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], wxString(gedcom)); // the path keeps its letter case
}

// A report's print preview takes the centre's place; its ribbon page and the status bar's page
// buttons follow the preview's own states, its commands reach it through the frame, the
// generations slider lays it out again, and closing it brings back the tree's centre and sliders.
TEST_F(MainFrameTest, ReportPreviewTakesTheCentreAndItsCommandsReachIt) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    wxWindow* centre = frame->GetCentreWindow();
    const int zoom = frame->GetRibbonStatusBar()->GetZoomSlider()->GetPosition();
    CFixtureDocument document;
    auto report = std::make_unique<CFixtureReportView>(&document, CFixtureReportView::SampleLines(150));
    report->SetReportType(0, false);
    CFixtureReportView& view = *report;
    ASSERT_TRUE(frame->ShowReportPreview(std::move(report)));
    CTriboraPreview* preview = frame->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(frame->IsPreviewMode());
    EXPECT_EQ(frame->GetCentreWindow(), preview);
    EXPECT_EQ(frame->GetReportWindow()->GetId(), CMainFrame::kReportViewId);
    ASSERT_GT(view.m_nPages, 1);

    frame->RefreshCommandStates();
    EXPECT_FALSE(ButtonEnabled(frame, Cmd::PreviewFirstPage));
    EXPECT_TRUE(ButtonEnabled(frame, Cmd::PreviewNextPage));
    EXPECT_TRUE(ButtonEnabled(frame, Cmd::PreviewClose));
    EXPECT_TRUE(ButtonEnabled(frame, Cmd::PreviewRtf));
    EXPECT_FALSE(ButtonEnabled(frame, Cmd::FileNew)); // the family commands wait for its end
    EXPECT_TRUE(frame->GetCommandState(Cmd::PreviewPortrait).checked.value_or(false) !=
                frame->GetCommandState(Cmd::PreviewLandscape).checked.value_or(false));
    const std::wstring twoPages = frame->GetCommandState(Cmd::PreviewTwoPages).caption.value_or(L"");

    SendCommand(frame, Cmd::PreviewNextPage);
    EXPECT_EQ(preview->Controller().GetCurrentPage(), preview->Controller().GetMinPage() + 1);
    frame->RefreshCommandStates();
    EXPECT_TRUE(ButtonEnabled(frame, Cmd::PreviewFirstPage));
    SendCommand(frame, Cmd::PreviewTwoPages);
    EXPECT_NE(frame->GetCommandState(Cmd::PreviewTwoPages).caption.value_or(L""), twoPages);

    // The generations slider lays the presentation out again from its first page.
    const int builds = view.m_nBuilds;
    CStatusSlider* generations = frame->GetRibbonStatusBar()->GetGenerationsSlider();
    MoveSlider(generations, generations->GetPosition());
    EXPECT_GT(view.m_nBuilds, builds);
    EXPECT_EQ(preview->Controller().GetCurrentPage(), preview->Controller().GetMinPage());

    SendCommand(frame, Cmd::PreviewClose);
    wxTheApp->ProcessIdle(); // the preview goes once its own command is done
    EXPECT_FALSE(frame->IsPreviewMode());
    EXPECT_EQ(frame->GetPreview(), nullptr);
    EXPECT_EQ(frame->GetReportWindow(), nullptr);
    EXPECT_EQ(frame->GetCentreWindow(), centre);
    EXPECT_TRUE(centre->IsShown());
    EXPECT_EQ(frame->GetRibbonStatusBar()->GetZoomSlider()->GetPosition(), zoom);
    frame->RefreshCommandStates();
    EXPECT_FALSE(ButtonEnabled(frame, Cmd::PreviewNextPage));
    EXPECT_TRUE(ButtonEnabled(frame, Cmd::FileNew));
    // Outside the preview its commands do nothing.
    SendCommand(frame, Cmd::PreviewNextPage);
    EXPECT_FALSE(frame->IsPreviewMode());
}

TEST_F(MainFrameTest, ThePanesComeBackFromThePreviewAsWideAsTheUserMadeThem) {
    CMainFrame* frame = MakeFrame();
    frame->SetSize(frame->FromDIP(wxSize(1000, 700)));
    wxAuiManager& aui = frame->GetAuiManager();
    wxAuiNotebook* panes = frame->GetPaneNotebook();
    // The user drags the pane's edge: the dock gets a width of its own.
    wxString layout = aui.SavePerspective();
    const int start = layout.Find("dock_size(4,0,0)=");
    ASSERT_NE(start, wxNOT_FOUND) << layout;
    const int end = layout.find('|', static_cast<size_t>(start));
    layout = layout.Left(start) + "dock_size(4,0,0)=430" + layout.Mid(end);
    aui.LoadPerspective(layout);
    const int wide = panes->GetSize().x;
    ASSERT_GT(wide, frame->FromDIP(380));
    frame->Controller().SetPreviewMode(true);
    EXPECT_FALSE(aui.GetPane(panes).IsShown());
    frame->Controller().SetPreviewMode(false);
    EXPECT_TRUE(aui.GetPane(panes).IsShown());
    EXPECT_EQ(panes->GetSize().x, wide);
}

TEST_F(MainFrameTest, TheWindowOpensOnTheScreenAndIsKeptThere) {
    CMainFrame* frame = MakeFrame();
    const wxRect area = wxDisplay().GetClientArea();
    EXPECT_TRUE(area.Contains(frame->GetRect())) << "the first placement";
    // A window manager put it partly below the screen's bottom.
    frame->SetSize(area.x + 40, area.GetBottom() - 200, 900, 600);
    frame->KeepOnScreen();
    EXPECT_TRUE(area.Contains(frame->GetRect()));
    EXPECT_EQ(frame->GetRect().width, 900);
    frame->SetSize(area.x - 10, area.y, area.width + 100, area.height + 100);
    frame->KeepOnScreen();
    EXPECT_TRUE(area.Contains(frame->GetRect()));
}

TEST_F(MainFrameTest, ClosingDuringThePreviewOnlyEndsThePreview) {
    CMainFrame* frame = MakeFrame();
    frame->Controller().SaveSliders();
    frame->Controller().SetPreviewMode(true);
    EXPECT_FALSE(frame->Close());
    EXPECT_FALSE(frame->IsPreviewMode());
    EXPECT_FALSE(frame->IsBeingDeleted());
}

} // namespace
