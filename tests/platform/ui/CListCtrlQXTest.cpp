#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "platform/ui/CCustomToolTipCtrl.h"
#include "platform/ui/CListCtrlQX.h"
#include "platform/ui/CListCtrlSearch.h"
#include "platform/ui/CToolTipHeaderCtrl.h"
#include "platform/ui/ListHelpers.h"
#include "platform/ui/PictureResources.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestData.h"

namespace {

// A pane that keeps what its list tells it and answers tooltip requests.
class CRecordingPane : public wxPanel {
public:
    explicit CRecordingPane(wxWindow* parent) : wxPanel(parent) {
        Bind(WM_LIST_NOTIFY, [this](CListNotifyEvent& event) { notes.push_back(event.GetNotify()); });
        Bind(WM_LIST_SORTED,
             [this](wxCommandEvent& event) { sorted.emplace_back(event.GetInt(), event.GetExtraLong()); });
        Bind(WM_LIST_GETPICTURE, [this](CListGetPictureEvent& event) {
            askedFor = event.GetItemData();
            if (list && picture)
                list->SetHeaderTipImage(picture, 0);
            event.SetTipText(reply);
        });
    }
    CListCtrlQX* list = nullptr;
    std::vector<LIST_NOTIFY> notes;
    std::vector<std::pair<int, long>> sorted;
    wxString reply;
    int picture = 0;
    long askedFor = -1;
};

class PersonList : public ::testing::Test {
protected:
    PersonList() : frame(nullptr, wxID_ANY, "list", wxPoint(30, 30), wxSize(500, 300)) {
        pane = new CRecordingPane(&frame);
        list = new CListCtrlQX(pane, 4711, wxPoint(0, 0), wxSize(480, 260));
        pane->list = list;
        list->InsertColumn(0, "Name", wxLIST_FORMAT_LEFT, 150);
        list->InsertColumn(1, "Born", wxLIST_FORMAT_LEFT, 100);
        list->InsertColumn(2, "Place", wxLIST_FORMAT_LEFT, 150);
        const char* rows[][3] = {
            {"Meier, Anna", "1900", "Bern"}, {"Meier, Otto", "1898", ""}, {"Roth, Eva", "1925", "Basel"}};
        for (long i = 0; i < 3; ++i) {
            list->InsertItem(i, rows[i][0]);
            list->SetItem(i, 1, rows[i][1]);
            list->SetItem(i, 2, rows[i][2]);
            list->SetItemData(i, 1000 + i);
        }
        ShowAndWait(frame);
    }
    ~PersonList() override { list->HideRowTip(); }

    // The list's inner window, below the header, which takes the mouse and the keys.
    wxWindow* Inner() const {
        wxWindow* inner = nullptr;
        for (wxWindow* child : list->GetChildren())
            if (!inner || child->GetPosition().y > inner->GetPosition().y)
                inner = child;
        return inner;
    }
    // Mouse events reach the list in the coordinates of its inner window.
    void Mouse(wxEventType type, long row) {
        wxRect rect;
        list->GetItemRect(row, rect);
        wxMouseEvent event(type);
        event.SetPosition(rect.GetTopLeft() - Inner()->GetPosition() + wxPoint(10, rect.height / 2));
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
    }
    void Key(int key) {
        SendKey(list, wxEVT_KEY_DOWN, key);
        HandlePendingEvents();
    }
    void Focus(long row) {
        ClearListSelection(list);
        list->SetItemState(row, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED,
                           wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
    }
    void ClickColumn(int column) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, list->GetId());
        event.m_col = column;
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
    }
    long SelectedCount() const { return list->GetSelectedItemCount(); }

    wxFrame frame;
    CRecordingPane* pane;
    CListCtrlQX* list;
};

TEST_F(PersonList, ColumnClicksToggleTheSortOrderAndTellTheOwner) {
    EXPECT_EQ(list->GetSortColumn(), 0);
    EXPECT_TRUE(list->IsAscending());
    ClickColumn(0); // sorted ascending: descending now
    ClickColumn(1); // unsorted: ascending
    ClickColumn(1);
    ClickColumn(1); // descending: ascending again
    ASSERT_EQ(pane->sorted.size(), 4u);
    EXPECT_EQ(pane->sorted[0], std::make_pair(0, 0L));
    EXPECT_EQ(pane->sorted[1], std::make_pair(1, 1L));
    EXPECT_EQ(pane->sorted[2], std::make_pair(1, 0L));
    EXPECT_EQ(pane->sorted[3], std::make_pair(1, 1L));
    EXPECT_EQ(list->GetSortIndicator(), 1);
    EXPECT_TRUE(list->IsAscendingSortIndicator());
    EXPECT_EQ(list->GetColumnState(1), 1);
    EXPECT_EQ(list->GetColumnState(0), 0);

    // An owner set on the list gets the news instead of the parent.
    wxEvtHandler owner;
    int ownerCalls = 0;
    owner.Bind(WM_LIST_SORTED, [&](wxCommandEvent&) { ++ownerCalls; });
    list->SetOwner(&owner);
    ClickColumn(2);
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(pane->sorted.size(), 4u);
}

TEST_F(PersonList, ClickAndDoubleClickReportTheirRows) {
    Mouse(wxEVT_LEFT_UP, 1);
    ASSERT_EQ(pane->notes.size(), 1u);
    EXPECT_EQ(pane->notes[0].code, LN_ROWCLICK);
    EXPECT_EQ(pane->notes[0].row, 1);
    EXPECT_EQ(pane->notes[0].itemData, 1001);
    EXPECT_EQ(pane->notes[0].key, 0);
    EXPECT_EQ(list->GetCurrentRow(), 1);

    // The second click of a double click sends nothing itself; its release does.
    Mouse(wxEVT_LEFT_DCLICK, 2);
    EXPECT_EQ(pane->notes.size(), 1u);
    EXPECT_EQ(list->GetItemState(2, wxLIST_STATE_SELECTED), static_cast<int>(wxLIST_STATE_SELECTED));
    EXPECT_EQ(SelectedCount(), 1);
    Mouse(wxEVT_LEFT_UP, 2);
    ASSERT_EQ(pane->notes.size(), 2u);
    EXPECT_EQ(pane->notes[1].code, LN_ROWDBLCLK);
    EXPECT_EQ(pane->notes[1].row, 2);
    EXPECT_EQ(pane->notes[1].itemData, 1002);
}

TEST_F(PersonList, DeleteReportsTheRowAndLeavesTheSelection) {
    Focus(1);
    list->SetItemState(1, 0, wxLIST_STATE_SELECTED); // focused but not selected
    Key(WXK_DELETE);
    ASSERT_EQ(pane->notes.size(), 1u);
    EXPECT_EQ(pane->notes[0].code, LN_ROWDELETE);
    EXPECT_EQ(pane->notes[0].row, 1);
    EXPECT_EQ(SelectedCount(), 0);
}

TEST_F(PersonList, EnterMakesTheRowTheOnlySelectedOne) {
    Focus(2);
    list->SetItemState(2, 0, wxLIST_STATE_SELECTED);
    Key(WXK_RETURN);
    ASSERT_EQ(pane->notes.size(), 1u);
    EXPECT_EQ(pane->notes[0].code, LN_ROWKEY);
    EXPECT_EQ(pane->notes[0].key, 13);
    EXPECT_EQ(pane->notes[0].row, 2);
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(list->GetCurrentRow(), 2);
}

TEST_F(PersonList, ArrowKeyReportsTheRowItMovedTo) {
    list->SetFocus();
    Focus(0);
    HandlePendingEvents();
    // The key goes through the list's inner window, which moves the selection.
    wxWindow* inner = Inner();
    ASSERT_NE(inner, nullptr);
    SendKey(inner, wxEVT_KEY_DOWN, WXK_DOWN);
    SendKey(inner, wxEVT_CHAR, WXK_DOWN);
    ASSERT_TRUE(RunEventsUntil([&] { return !pane->notes.empty(); }));
    EXPECT_EQ(pane->notes.back().code, LN_ROWKEY);
    EXPECT_EQ(pane->notes.back().key, WXK_DOWN);
    EXPECT_EQ(pane->notes.back().row, 1);
}

TEST_F(PersonList, FocusedRowIsGrey) {
    EXPECT_EQ(CListCtrlQX::CellBackground(true, true, true, *wxWHITE), wxColour(225, 225, 225));
    EXPECT_EQ(CListCtrlQX::CellBackground(true, true, false, *wxWHITE), wxColour(235, 235, 235));
    EXPECT_EQ(CListCtrlQX::CellBackground(true, false, true, *wxWHITE), wxColour(235, 235, 235));
    EXPECT_EQ(CListCtrlQX::CellBackground(false, true, true, *wxWHITE), *wxWHITE);
}

TEST(RowTipText, SplitsAtTheFirstMarker) {
    struct Case {
        const char* text;
        const char* description;
        const char* title;
    } cases[] = {{"* 1900 Bern##Meier, Anna", "* 1900 Bern", "Meier, Anna"},
                 {"no marker", "no marker", ""},
                 {"a##b##c", "a", "b##c"},
                 {"##title", "", "title"}};
    for (const Case& c : cases) {
        wxString description, title;
        CListCtrlQX::SplitTipText(c.text, description, title);
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(title, c.title);
    }
}

TEST_F(PersonList, RowTipShowsTheParentsTextsAndPicture) {
    pane->reply = "* 1900 in Bern##Meier, Anna";
    pane->picture = IDB_PERSON_PLACEHOLDER;
    ASSERT_TRUE(list->ShowRowTip(0, 0, wxPoint(100, 100)));
    EXPECT_EQ(pane->askedFor, 1000);
    CCustomToolTipCtrl* tip = CListCtrlQX::GetSharedHeader()->GetToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsShown());
    EXPECT_EQ(tip->GetLabel(), "Meier, Anna");
    EXPECT_EQ(tip->GetDescription(), "* 1900 in Bern");
    EXPECT_EQ(tip->GetIconSize(), wxSize(48, 48));
    EXPECT_GE(tip->GetSize().y, 48);

    // Without an answer the hit cell's text is the description; an empty cell gives no tip.
    pane->reply.clear();
    pane->picture = 0;
    ASSERT_TRUE(list->ShowRowTip(2, 2, wxPoint(100, 100)));
    EXPECT_EQ(tip->GetDescription(), "Basel");
    EXPECT_EQ(tip->GetLabel(), "");
    EXPECT_FALSE(list->ShowRowTip(1, 2, wxPoint(100, 100)));
}

TEST_F(PersonList, RowTipShowsAPhotoFileTheFirstTimeAndOnTheOtherList) {
    // The parent sets the person's photo while it answers: the tooltip made for the first tip, and
    // the one made anew when the mouse moves to another list, show it all the same.
    const wxString photo = wxString::FromUTF8(TestSourceDir() + "/docs/screenshots/message-box-100.png");
    CListCtrlQX::GetSharedHeader()->ReleaseToolTip();
    pane->reply = "text##title";
    pane->Bind(WM_LIST_GETPICTURE, [&](CListGetPictureEvent& event) {
        list->SetHeaderTipImageFile(photo);
        event.Skip();
    });
    ASSERT_TRUE(list->ShowRowTip(0, 0, wxPoint(100, 100)));
    CCustomToolTipCtrl* tip = CListCtrlQX::GetSharedHeader()->GetToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetImageFile(), photo);
    EXPECT_EQ(tip->GetIconSize(), wxSize(48, 48));

    auto* otherPane = new CRecordingPane(&frame);
    auto* other = new CListCtrlQX(otherPane, 4712, wxPoint(0, 0), wxSize(100, 100));
    otherPane->list = other;
    other->InsertColumn(0, "Name");
    other->InsertItem(0, "Roth, Eva");
    otherPane->reply = "other##title";
    otherPane->Bind(WM_LIST_GETPICTURE, [&](CListGetPictureEvent& event) {
        other->SetHeaderTipImageFile(photo);
        event.Skip();
    });
    ASSERT_TRUE(other->ShowRowTip(0, 0, wxPoint(100, 100)));
    tip = CListCtrlQX::GetSharedHeader()->GetToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetParent(), other);
    EXPECT_EQ(tip->GetImageFile(), photo);
    other->HideRowTip();
    // A resource set afterwards replaces the file for the next tooltip.
    other->SetHeaderTipImage(IDB_PERSON_PLACEHOLDER, 0);
    EXPECT_TRUE(CListCtrlQX::GetSharedHeader()->GetTipImageFile().empty());
}

TEST_F(PersonList, ShiftClickSortsBySeveralColumns) {
    list->Sort(0, true, false);
    list->Sort(2, false, true);
    EXPECT_EQ(list->GetSortKeys(), (std::vector<CListCtrlQX::SortKey>{CListCtrlQX::SortKey{0, true},
                                                                      CListCtrlQX::SortKey{2, false}}));
    EXPECT_EQ(list->GetColumnState(0), 1);
    EXPECT_EQ(list->GetColumnState(2), -1);
    EXPECT_EQ(list->GetColumnState(1), 0);
    // The header marks every sorted column with its direction and rank.
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(2, item);
    EXPECT_EQ(item.GetText(), wxString(L"Place \u25BC2"));
    list->GetColumn(1, item);
    EXPECT_EQ(item.GetText(), "Born");
    // An added column already sorted changes its direction in place.
    list->Sort(0, false, true);
    EXPECT_EQ(list->GetSortKeys().front(), (CListCtrlQX::SortKey{0, false}));
    EXPECT_EQ(list->GetSortKeys().size(), 2u);
    // A plain sort leaves one column and plain captions.
    list->Sort(1, true, false);
    EXPECT_EQ(list->GetSortKeys(), (std::vector<CListCtrlQX::SortKey>{CListCtrlQX::SortKey{1, true}}));
    list->GetColumn(2, item);
    EXPECT_EQ(item.GetText(), "Place");
    EXPECT_EQ(list->GetSortIndicator(), 1);
}

TEST(VirtualPersonList, NotificationsCarryTheDataTheSubclassGives) {
    // A virtual list keeps no item data: its subclass says what a row stands for.
    class CVirtualList : public CListCtrlQX {
    public:
        CVirtualList(wxWindow* parent)
            : CListCtrlQX(parent, 5, wxDefaultPosition, wxSize(300, 200),
                          wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL) {}
        long GetRowData(long row) const override { return 2000 + row; }
        wxString OnGetItemText(long row, long) const override { return wxString::Format("row %ld", row); }
    };
    wxFrame frame(nullptr, wxID_ANY, "virtual", wxPoint(30, 30), wxSize(320, 240));
    auto* pane = new CRecordingPane(&frame);
    auto* list = new CVirtualList(pane);
    pane->list = list;
    list->InsertColumn(0, "Name", wxLIST_FORMAT_LEFT, 200);
    list->SetItemCount(100000);
    ShowAndWait(frame);
    int key = 2007;
    EXPECT_EQ(list->FindItemByData(&key, 1), 7);
    list->SetItemState(3, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED,
                       wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
    SendKey(list, wxEVT_KEY_DOWN, WXK_DELETE);
    RunEventsUntil([pane] { return !pane->notes.empty(); });
    ASSERT_FALSE(pane->notes.empty());
    EXPECT_EQ(pane->notes.back().itemData, 2003);
    EXPECT_EQ(pane->notes.back().code, LN_ROWDELETE);
    ClearListSelection(list);
    EXPECT_EQ(list->GetSelectedItemCount(), 0);
}

TEST(PictureTooltip, FileAndResourcePicturesReplaceEachOther) {
    wxFrame frame(nullptr, wxID_ANY, "tip");
    CCustomToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&frame));
    tip.SetImageResource(IDB_PERSON_PLACEHOLDER, 0);
    EXPECT_EQ(tip.GetIconSize(), wxSize(48, 48));
    // Any file that exists; __FILE__ may be relative to a build folder the test does not run in.
    const wxString file = wxString::FromUTF8(TestSourceDir() + "/tests/platform/ui/CListCtrlQXTest.cpp");
    tip.SetImageFile(file);
    EXPECT_EQ(tip.GetImageResource(), 0);
    EXPECT_EQ(tip.GetIconSize(), wxSize(48, 48));
    EXPECT_EQ(tip.GetImageFile(), file);
    tip.SetImageResource(IDB_PERSON_PLACEHOLDER_2, 0);
    EXPECT_TRUE(tip.GetImageFile().empty());
    tip.SetImageFile("/no/such/photo.jpg");
    EXPECT_EQ(tip.GetIconSize(), wxSize(0, 0));
}

TEST(PictureTooltip, StaysInsideTheWorkArea) {
    const wxRect work(0, 0, 1000, 800);
    const wxSize size(200, 100);
    bool moved = true;
    EXPECT_EQ(CCustomToolTipCtrl::PlaceTip(wxPoint(100, 120), size, wxPoint(100, 100), 20, work, &moved),
              wxPoint(100, 120));
    EXPECT_FALSE(moved);
    // Near the bottom it opens above the cursor, and then left of it near the right edge.
    EXPECT_EQ(CCustomToolTipCtrl::PlaceTip(wxPoint(900, 770), size, wxPoint(900, 750), 20, work, &moved),
              wxPoint(900 - 200 - 1, 750 - 100 - 1));
    EXPECT_TRUE(moved);
    // Near the right edge only: one pixel inside the edge.
    EXPECT_EQ(CCustomToolTipCtrl::PlaceTip(wxPoint(900, 120), size, wxPoint(900, 100), 20, work, &moved),
              wxPoint(1000 - 200 - 1, 120));
    EXPECT_TRUE(moved);
}

// The lists share the user interface's one tooltip, which outlives any of them: the list made
// first going does not take it from the others.
TEST(SharedTooltip, TheListsShareTheUserInterfacesTooltip) {
    wxFrame frame(nullptr, wxID_ANY, "lists");
    auto* first = new CListCtrlQX(&frame, wxID_ANY);
    auto* second = new CListCtrlQX(&frame, wxID_ANY);
    CToolTipHeaderCtrl* shared = CListCtrlQX::GetSharedHeader();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(first->GetHeader(), shared);
    EXPECT_EQ(second->GetHeader(), shared);
    first->Destroy();
    second->SetHeaderTipImage(IDB_PERSON_PLACEHOLDER, 0);
    EXPECT_EQ(shared->GetTipImage(), IDB_PERSON_PLACEHOLDER);
    second->Destroy();
    EXPECT_EQ(CListCtrlQX::GetSharedHeader(), shared);
}

TEST_F(PersonList, ColumnsAreCountedAndDeleted) {
    int key = 1002;
    EXPECT_EQ(list->FindItemByData(&key, 1), 2);
    EXPECT_EQ(list->FindItemByData(&key, 2), -1);
    key = 5;
    EXPECT_EQ(list->FindItemByData(&key, 1), -1);
    EXPECT_EQ(list->GetColumnCount(), 3);
    list->DeleteAllItems();
    list->DeleteAllColumns();
    EXPECT_EQ(list->GetColumnCount(), 0);
    EXPECT_EQ(list->wxListCtrl::GetColumnCount(), 0);
    list->DeleteAllColumns();
    EXPECT_EQ(list->GetColumnCount(), 0);
}

TEST_F(PersonList, FindsRowsByCellText) {
    // Backward from row 0 starts at the last row.
    EXPECT_EQ(FindListItemText(list, 0, false, false, 0, 0, 2, "meier"), 1);
    EXPECT_EQ(FindListItemText(list, -1, false, false, 1, 0, 2, "MEIER"), 0);
    EXPECT_EQ(FindListItemText(list, 1, false, false, 1, 0, 2, "meier"), 1);
    EXPECT_EQ(FindListItemText(list, 3, false, false, 1, 0, 2, "meier"), -1);
    EXPECT_EQ(FindListItemText(list, -1, true, false, 1, 0, 2, "meier"), -1);
    EXPECT_EQ(FindListItemText(list, -1, true, false, 1, 0, 2, "roth, eva"), 2);
    EXPECT_EQ(FindListItemText(list, -1, false, true, 1, 0, 2, "meier"), -1);
    EXPECT_EQ(FindListItemText(list, -1, false, false, 1, 2, 2, "basel"), 2);
    CListCtrlSearch search(&frame, wxID_ANY);
    search.m_nColumns = 2;
    EXPECT_EQ(FindListItemText(&search, -1, false, false, 1, 0, search.m_nColumns - 1, "x"), -1);
}

} // namespace

namespace {

// A virtual list of many rows that notes which rows it is asked to draw and how often it scrolls.
class CWheelList : public CListCtrlQX {
public:
    explicit CWheelList(wxWindow* parent)
        : CListCtrlQX(parent, 6, wxPoint(0, 0), wxSize(300, 200), wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL) {
        Bind(wxEVT_SCROLLWIN_THUMBTRACK, [this](wxScrollWinEvent& event) {
            ++scrolls;
            event.Skip();
        });
    }
    wxString OnGetItemText(long row, long) const override {
        drawn.push_back(row);
        return wxString::Format("row %ld", row);
    }
    mutable std::vector<long> drawn;
    int scrolls = 0;
};

wxMouseEvent WheelNotches(int notches, int axis = wxMOUSE_WHEEL_VERTICAL) {
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_wheelRotation = -120 * notches;
    event.m_wheelDelta = 120;
    event.m_linesPerAction = 3;
    event.m_wheelAxis = static_cast<wxMouseWheelAxis>(axis);
    return event;
}

} // namespace

TEST(ListWheel, NotchesThatComeTogetherScrollThreeLinesEachInOneStep) {
    wxFrame frame(nullptr, wxID_ANY, "wheel", wxPoint(30, 30), wxSize(320, 240));
    auto* list = new CWheelList(&frame);
    list->InsertColumn(0, "Name", wxLIST_FORMAT_LEFT, 200);
    list->SetItemCount(1000);
    ShowAndWait(frame);
    ASSERT_EQ(list->GetTopItem(), 0);
    const long page = list->GetCountPerPage();
    ASSERT_GT(page, 3);

    // Five notches down, then a half notch (a fine-grained wheel) twice: six notches in all.
    for (int i = 0; i < 5; ++i) {
        wxMouseEvent notch = WheelNotches(1);
        list->GetEventHandler()->ProcessEvent(notch);
    }
    for (int i = 0; i < 2; ++i) {
        wxMouseEvent half = WheelNotches(1);
        half.m_wheelRotation = -60;
        list->GetEventHandler()->ProcessEvent(half);
    }
    HandlePendingEvents();
    EXPECT_EQ(list->GetTopItem(), 18);
    EXPECT_EQ(list->scrolls, 1);
    // A third of a notch is a line; a quarter is kept until the wheel turns on, and three
    // quarters come to two lines.
    wxMouseEvent third = WheelNotches(1);
    third.m_wheelRotation = 40;
    list->GetEventHandler()->ProcessEvent(third);
    HandlePendingEvents();
    EXPECT_EQ(list->GetTopItem(), 17);
    wxMouseEvent quarter = WheelNotches(1);
    quarter.m_wheelRotation = -30;
    list->GetEventHandler()->ProcessEvent(quarter);
    HandlePendingEvents();
    EXPECT_EQ(list->GetTopItem(), 17);
    list->GetEventHandler()->ProcessEvent(quarter);
    list->GetEventHandler()->ProcessEvent(quarter);
    HandlePendingEvents();
    EXPECT_EQ(list->GetTopItem(), 19);
    // The rows drawn next are the rows now shown, not those shown before the scroll.
    list->drawn.clear();
    list->Refresh();
    list->Update();
    ASSERT_FALSE(list->drawn.empty());
    EXPECT_EQ(*std::min_element(list->drawn.begin(), list->drawn.end()), 19);
    EXPECT_LE(*std::max_element(list->drawn.begin(), list->drawn.end()), 19 + page);

    // Up again, past the top and past the end: the list stops at either end.
    wxMouseEvent up = WheelNotches(-2);
    list->GetEventHandler()->ProcessEvent(up);
    HandlePendingEvents();
    // Six lines less the quarter notch still kept from the turn down.
    EXPECT_EQ(list->GetTopItem(), 14);
    wxMouseEvent toTop = WheelNotches(-50);
    list->GetEventHandler()->ProcessEvent(toTop);
    HandlePendingEvents();
    EXPECT_EQ(list->GetTopItem(), 0);
    wxMouseEvent toEnd = WheelNotches(2000);
    list->GetEventHandler()->ProcessEvent(toEnd);
    HandlePendingEvents();
    EXPECT_EQ(list->GetTopItem() + page, 1000);

    // Turns the list does not add up (sideways, with a key held, or while all rows are shown)
    // are left to the toolkit.
    const int scrolls = list->scrolls;
    wxMouseEvent sideways = WheelNotches(1, wxMOUSE_WHEEL_HORIZONTAL);
    EXPECT_FALSE(list->GetEventHandler()->ProcessEvent(sideways));
    wxMouseEvent zoom = WheelNotches(-1);
    zoom.SetControlDown(true);
    EXPECT_FALSE(list->GetEventHandler()->ProcessEvent(zoom));
    HandlePendingEvents();
    EXPECT_EQ(list->scrolls, scrolls);
    EXPECT_EQ(list->GetTopItem() + page, 1000);
    list->SetItemCount(3);
    HandlePendingEvents();
    wxMouseEvent shortList = WheelNotches(1);
    EXPECT_FALSE(list->GetEventHandler()->ProcessEvent(shortList));
    HandlePendingEvents();
    EXPECT_EQ(list->GetTopItem(), 0);
}
