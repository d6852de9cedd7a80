// The two person panes in their windows on the fixture family: rows and columns of the virtual
// lists, a click that makes the person the document's selected one (the hint the tree follows),
// the sort by several columns, and the find dialog that the pane owns.

#include "session/commands/CommandIds.h"
#include "platform/ui/CMRUComboBox.h"
#include "session/commands/CommandIds.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/views/PaneWindows.h"
#include "views/core/panes/CIndividualPaneModel.h"
#include "views/core/panes/CPersonPaneModel.h"
#include "views/panes/CPersonListCtrl.h"
#include "views/panes/CPersonSingleView.h"
#include "views/panes/CPersonView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace {

// Keeps the change hints of the session, as the tree receives them.
class HintLog : public IFamilyObserver {
public:
    explicit HintLog(CFamilySession& session) : m_session(session) { session.AddObserver(this); }
    ~HintLog() override { m_session.RemoveObserver(this); }
    void OnFamilyChange(const CFamilyChange& change) override { hints.push_back(change); }
    std::vector<CFamilyChange> hints;

private:
    CFamilySession& m_session;
};

class PersonPanesTest : public ::testing::Test {
protected:
    void SendClick(CPersonViewBase& pane, int row) { SendNotify(pane, LN_ROWCLICK, row); }
    void SendNotify(CPersonViewBase& pane, int code, int row) {
        CListNotifyEvent event(WM_LIST_NOTIFY, pane.GetList()->GetId());
        event.GetNotify().code = code;
        event.GetNotify().row = row;
        event.GetNotify().itemData = pane.GetList()->GetRowData(row);
        event.SetEventObject(pane.GetList());
        pane.GetEventHandler()->ProcessEvent(event);
    }

    PaneFamily f;
    PaneSettings settings;
    PaneFrame window;
};

TEST_F(PersonPanesTest, PersonListShowsTheKnownPersonsAndAClickSelectsThePerson) {
    f.ShowColumns({1, 2, 3, 5});
    auto* pane = new CPersonView(window.frame, f.session);
    window.frame->Show();
    pane->UpdateDocument(true);
    CPersonListCtrl& list = *pane->GetList();
    ASSERT_EQ(list.GetColumnCount(), 4);
    EXPECT_TRUE(list.HasFlag(wxLC_VIRTUAL));
    EXPECT_EQ(list.GetItemCount(), 7); // neither the placeholder nor the deleted person
    // The main person is the current one: its row is selected and it is the selected person.
    EXPECT_EQ(pane->GetSelectedRowPerson(), f.otto);
    EXPECT_EQ(f.session.GetSelectedPerson(), f.otto);
    const long annaRow = pane->GetModel().RowOfId(f.anna->m_nID);
    EXPECT_EQ(list.GetItemText(annaRow, 1), "Tal");
    EXPECT_EQ(list.GetItemText(annaRow, 2), "Anna");
    EXPECT_EQ(list.GetItemText(annaRow, 3), "1852");

    HintLog log(f.session);
    SendClick(*pane, static_cast<int>(annaRow));
    EXPECT_EQ(f.session.GetSelectedPerson(), f.anna);
    ASSERT_EQ(log.hints.size(), 1u);
    EXPECT_EQ(log.hints[0].kind, EFamilyChange::SelectedPerson);
    EXPECT_EQ(log.hints[0].person, f.anna);
    // The frame selects a person: the pane follows, and so does the document.
    pane->SelectPerson(f.eva, true);
    EXPECT_EQ(pane->GetSelectedRowPerson(), f.eva);
    EXPECT_EQ(f.session.GetSelectedPerson(), f.eva);
}

// Delete on the selected row is the main window's delete command: it goes to the window that
// holds the pane, also when another window is the application's top window. On a row that is
// not the selected one it does nothing.
TEST_F(PersonPanesTest, DeleteOnTheSelectedRowAsksTheWindowThatHoldsThePane) {
    PaneFrame top;
    wxTheApp->SetTopWindow(top.frame);
    auto* pane = new CPersonView(window.frame, f.session);
    window.frame->Show();
    pane->UpdateDocument(true);
    std::vector<int> commands;
    window.frame->Bind(wxEVT_MENU, [&commands](wxCommandEvent& event) { commands.push_back(event.GetId()); });
    const int selected = static_cast<int>(pane->GetModel().RowOfId(f.otto->m_nID));
    const int other = static_cast<int>(pane->GetModel().RowOfId(f.anna->m_nID));
    ASSERT_EQ(pane->GetSelectedRowPerson(), f.otto);
    pane->GetList()->SetItemState(selected, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    SendNotify(*pane, LN_ROWDELETE, other);
    EXPECT_TRUE(commands.empty());
    SendNotify(*pane, LN_ROWDELETE, selected);
    EXPECT_EQ(commands, std::vector<int>{Cmd::PersonDelete});
}

TEST_F(PersonPanesTest, SortedBySurnameThenByBirthDescendingAsTheHeaderSays) {
    f.ShowColumns({1, 2, 3, 5});
    auto* pane = new CPersonView(window.frame, f.session);
    window.frame->Show();
    pane->UpdateDocument(true);
    CPersonListCtrl& list = *pane->GetList();
    // A click on the surname header, then a Shift-click twice on the birth date header.
    list.Sort(1, true, false);
    list.Sort(3, true, true);
    list.Sort(3, false, true);
    pane->SortRows();
    const auto sort = pane->GetModel().GetSort();
    ASSERT_EQ(sort.size(), 2u);
    EXPECT_EQ(sort[1], (CPaneModel::ColumnSort{3, false}));
    EXPECT_EQ(ListColumn(list, 1),
              (std::vector<std::wstring>{L"Berg", L"Berg", L"Berg", L"Berg", L"Roth", L"Tal", L"Ufer"}));
    EXPECT_EQ(ListColumn(list, 3),
              (std::vector<std::wstring>{L"1878", L"1875", L"12.03.1850", L"1820", L"", L"1852", L""}));
    // The selected person keeps its selection through the sort.
    EXPECT_EQ(pane->GetSelectedRowPerson(), f.otto);
}

TEST_F(PersonPanesTest, IndividualsPaneListsTheWitnessRecordsWithoutDeathDates) {
    f.ShowColumns({2, 3, 6});
    auto* pane = new CPersonSingleView(window.frame, f.session);
    window.frame->Show();
    pane->UpdateDocument(true);
    CPersonListCtrl& list = *pane->GetList();
    EXPECT_EQ(list.GetColumnCount(), 2); // no death date column here
    EXPECT_EQ(list.GetItemCount(), 2);   // the last record of Max Weber and Lisa Kern
    EXPECT_TRUE(pane->SelectObject(f.kern));
    EXPECT_EQ(pane->GetSelectedRecord(), f.kern);
    EXPECT_FALSE(pane->SelectObject(f.taken));
    // Selecting a record there leaves the document's selected person alone.
    CPerson* selected = f.session.GetSelectedPerson();
    pane->SelectPerson(f.anna, true);
    EXPECT_EQ(f.session.GetSelectedPerson(), selected);
}

TEST_F(PersonPanesTest, FindDialogSearchesThePaneKeepsItsHistoryAndOutlivesThePane) {
    f.ShowColumns({1, 2, 3});
    auto* pane = new CPersonView(window.frame, f.session);
    window.frame->Show();
    pane->UpdateDocument(true);
    pane->GetSearchEdit()->ChangeValue("berg");
    pane->OnSearch();
    CResFindTextDlg* dialog = pane->GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    // The text is searched at once: the first Berg row from the top is selected.
    const int first = pane->GetModel().GetFoundRow();
    ASSERT_GE(first, 0);
    EXPECT_EQ(pane->GetList()->GetItemText(first, 1), "Berg");
    EXPECT_TRUE(dialog->GetExtendedButton()->IsShown());
    dialog->OnOK();
    EXPECT_GT(pane->GetModel().GetFoundRow(), first);
    dialog->SetFindText("Tal");
    dialog->OnOK();
    EXPECT_EQ(pane->GetSelectedRowPerson(), f.anna);
    EXPECT_EQ(dialog->GetFindCombo()->GetString(0), "Tal");
    EXPECT_EQ(dialog->GetFindCombo()->GetString(1), "berg");

    // Closing writes the options and the history into the settings.
    dialog->GetMatchCaseBox()->SetValue(true);
    dialog->OnCancel();
    RunEventsUntil([&pane] { return pane->GetFindDialog() == nullptr; });
    EXPECT_EQ(pane->GetFindDialog(), nullptr);
    XMLNode* find = settings.Element(L"Find");
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->GetAttribute(L"MatchCase", L""), L"1");
    XMLNode* history = settings.Element(L"Find_MRU");
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetAttribute(L"MRU_1", L""), L"Tal");
    EXPECT_EQ(history->GetAttribute(L"MRU_2", L""), L"berg");

    // The next dialog starts with them; the pane goes while it is open and the dialog closes
    // without asking it again.
    pane->OnSearch();
    dialog = pane->GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->GetMatchCaseBox()->GetValue());
    EXPECT_EQ(dialog->GetFindCombo()->GetCount(), 2u);
    wxWeakRef<CResFindTextDlg> alive(dialog);
    pane->Destroy();
    RunEventsUntil([&alive] { return !alive; });
    EXPECT_FALSE(alive);
}

TEST_F(PersonPanesTest, TheSearchFieldAndEveryToolFitThePanesDefaultWidth) {
    auto* pane = new CPersonView(window.frame, f.session);
    // The main frame docks the panes 280 pixels (at 100 %) wide.
    for (const int width : {280, 400}) {
        window.frame->SetClientSize(pane->FromDIP(wxSize(width, 400)));
        pane->SetSize(window.frame->GetClientSize());
        window.frame->Show();
        wxYield();
        wxAuiToolBar* tools = pane->GetToolBar();
        const wxRect bar(wxPoint(0, 0), tools->GetClientSize());
        EXPECT_EQ(bar.width, pane->GetClientSize().x);
        const wxRect field = pane->GetSearchEdit()->GetRect();
        EXPECT_TRUE(pane->GetSearchEdit()->IsShown());
        EXPECT_GE(field.width, pane->FromDIP(60)) << "at " << width;
        EXPECT_TRUE(bar.Contains(field)) << "at " << width;
        EXPECT_TRUE(bar.Contains(pane->GetSearchTypeList()->GetRect())) << "at " << width;
        for (const int tool : {Cmd::PaneEdit, Cmd::PaneSearch, Cmd::ExtendedSearch})
            EXPECT_TRUE(bar.Contains(tools->GetToolRect(tool))) << tool << " at " << width;
    }
    // A wider pane gives the search field the room.
    const int wide = pane->GetSearchEdit()->GetSize().x;
    window.frame->SetClientSize(pane->FromDIP(wxSize(280, 400)));
    pane->SetSize(window.frame->GetClientSize());
    EXPECT_GT(wide, pane->GetSearchEdit()->GetSize().x);
}

TEST_F(PersonPanesTest, FindNextStaysEnabledAndWalksEveryMatchThenStartsAgain) {
    RecordingUserInterface ui;
    f.ShowColumns({1, 2, 3});
    auto* pane = new CPersonView(window.frame, f.session);
    window.frame->Show();
    pane->UpdateDocument(true);
    pane->GetSearchEdit()->ChangeValue("Berg");
    pane->OnSearch(); // Return in the search field: the dialog opens and finds the first one
    CResFindTextDlg* dialog = pane->GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    const int firstRow = pane->GetModel().GetFoundRow();
    std::vector<const CPerson*> found{pane->GetSelectedRowPerson()};
    // The history the hit refilled must not cost the button its state.
    ASSERT_TRUE(dialog->GetSearchButton()->IsEnabled());
    while (ui.messages.empty() && found.size() < 10) {
        ASSERT_TRUE(dialog->GetSearchButton()->IsEnabled());
        dialog->OnOK();
        if (ui.messages.empty())
            found.push_back(pane->GetSelectedRowPerson());
    }
    // Every Berg once, then "nothing more" once, and the next step starts at the top again.
    std::sort(found.begin(), found.end());
    std::vector<const CPerson*> bergs{f.otto, f.karl, f.eva, f.hans};
    std::sort(bergs.begin(), bergs.end());
    EXPECT_EQ(found, bergs);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(dialog->GetSearchButton()->IsEnabled());
    dialog->OnOK();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(pane->GetModel().GetFoundRow(), firstRow);
    // Emptying the text is what disables the button.
    dialog->GetFindCombo()->SetValue(wxString());
    EXPECT_FALSE(dialog->GetSearchButton()->IsEnabled());
    dialog->GetFindCombo()->SetValue("Tal");
    EXPECT_TRUE(dialog->GetSearchButton()->IsEnabled());
}

} // namespace
