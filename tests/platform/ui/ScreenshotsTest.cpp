/*
 * Builds a message box, a long report, a wait window and a list with its tip, and saves a picture
 * of each. A test loads the texts, fills its window, shows it near the top left corner and passes
 * it to the save helpers, which let it draw and then capture the screen. Googletest passes over
 * names that begin with DISABLED_ unless disabled tests are asked for. Without a screenshot folder
 * the helpers return false, so a run by mistake fails instead of seeming to succeed.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "platform/ui/CCustomToolTipCtrl.h"
#include "platform/ui/CDlgMessageBig.h"
#include "platform/ui/CDlgWait.h"
#include "platform/ui/CLineListView.h"
#include "platform/ui/CListCtrlQX.h"
#include "platform/ui/CMessageBoxEx.h"
#include "platform/ui/CToolTipHeaderCtrl.h"
#include "platform/ui/PictureResources.h"
#include "tests/platform/ui/ScreenshotSupport.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
namespace {

TEST(DISABLED_Screenshots, MessageBox) {
    // Declared before the box, so it is destroyed after it.
    ShippedTexts texts;
    CMessageBoxEx box(MB_YESNO | MB_ICONQUESTION | MB_TOPMOST,
                      "The family \"Meier & Sons\" has been changed.\nDo you want to save the changes?",
                      "Velmora 8", nullptr);
    box.Move(40, 40);
    box.Show();
    EXPECT_TRUE(SaveWindowPicture(&box, "message-box"));
    box.Hide();
}

// The date check's report of a large family: a list of lines, a long one wrapped, two selected.
TEST(DISABLED_Screenshots, LongDateCheckReport) {
    ShippedTexts texts;
    CLineText body(L"Date's verification is finished.\nConflict of dates is detected:\n\n");
    // One line in three is the short one (n = 1, 4, 7 and so on); the others are long enough to
    // wrap.
    for (int n = 0; n < 5000; ++n) {
        const std::wstring person = L"Meier, Anna " + std::to_wstring(n + 1);
        body.Append(person + (n % 3 == 1 ? L": the birth (12.03.1890) lies after the death (01.01.1885)\n"
                                         : L": married at the age of 12 (born 1850, married 1862), younger "
                                           L"than the set minimum of 14 years for a marriage\n"));
    }
    CDlgMessageBig dialog(nullptr);
    dialog.SetLongTexts("Verification information", "Family: Meier", body);
    // The texts must be set by now: InitDialog is the point at which a dialog transfers its data
    // to its controls.
    dialog.InitDialog();
    dialog.Move(40, 40);
    dialog.Show();
    dialog.GetLineList()->Select(4);
    dialog.GetLineList()->Select(5);
    EXPECT_TRUE(SaveWindowPicture(&dialog, "date-check-report-list"));
    dialog.Hide();
}

TEST(DISABLED_Screenshots, WaitWindow) {
    ShippedTexts texts;
    // Made with new because Destroy, at the end, deletes the window itself; an object on the stack
    // would be destroyed twice.
    auto* wait = new CDlgWait();
    wait->SetMessage(L"Please wait. Family loading is starting...");
    wait->SetRange(0, 100);
    wait->CreateAndShow();
    wait->Move(40, 40);
    wait->SetPos(45);
    wait->SetDetailText(L"Persons 450 of 1000");
    EXPECT_TRUE(SaveWindowPicture(wait, "wait-window"));
    wait->Destroy();
}

TEST(DISABLED_Screenshots, PersonListWithTooltip) {
    ShippedTexts texts;
    wxFrame frame(nullptr, wxID_ANY, "Persons", wxPoint(40, 40), wxSize(520, 260));
    auto* pane = new wxPanel(&frame);
    auto* list = new CListCtrlQX(pane, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND);
    pane->SetSizer(sizer);
    list->InsertColumn(0, "Name", wxLIST_FORMAT_LEFT, 190);
    list->InsertColumn(1, "Born", wxLIST_FORMAT_LEFT, 90);
    list->InsertColumn(2, "Place of birth", wxLIST_FORMAT_LEFT, 200);
    // The names with umlauts go through FromUTF8, since a plain narrow literal is converted by the
    // current locale.
    const wxString rows[][3] = {
        {"Meier, Anna", "12.03.1900", "Bern"},
        {"Meier, Otto", "02.11.1898", "Thun"},
        {"Meier-Roth, Clara", "1927", "Basel"},
        {"Roth, Eva", "05.06.1925", "Basel"},
        {"Roth, Johann Friedrich", "1871", "Biel"},
        {wxString::FromUTF8("Zürcher, Paul"), "18.09.1902", wxString::FromUTF8("Zürich")}};
    for (long i = 0; i < 6; ++i) {
        list->InsertItem(i, rows[i][0]);
        list->SetItem(i, 1, rows[i][1]);
        list->SetItem(i, 2, rows[i][2]);
        list->SetItemData(i, 1000 + i);
    }
    // Supplies the picture and text when the list asks for a row's tip, so it has to be bound
    // before the mouse moves.
    pane->Bind(WM_LIST_GETPICTURE, [list](CListGetPictureEvent& event) {
        list->SetHeaderTipImage(IDB_PERSON_PLACEHOLDER, 0);
        event.SetTipText(wxString::FromUTF8(
            "* 12.03.1900 in Bern\n† 04.01.1971 in Thun\nMarried to Otto Meier##Meier, Anna"));
    });
    frame.Show();
    // Sorting comes before the selection, so that the selected row is the one that ends up on top.
    list->Sort(0, true, false);
    list->SetFocus();
    list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // The row's rectangle and its screen position are reliable only once the frame is shown and
    // laid out.
    RunEventsUntil([&frame] { return frame.IsShownOnScreen(); });
    HandlePendingEvents();
    wxRect row;
    list->GetItemRect(0, row);
    // The tip opens as for a user: the mouse rests on the row.
    wxPoint cursor = list->ClientToScreen(row.GetTopLeft() + wxPoint(80, row.height / 2));
    wxUIActionSimulator simulator;
    simulator.MouseMove(cursor);
    // The tip may not exist yet, hence the null check. If it never opens, the wait ends after its
    // ten second guard and the ASSERT below reports it.
    RunEventsUntil([] {
        CCustomToolTipCtrl* shown = CListCtrlQX::GetSharedHeader()->GetToolTip();
        return shown && shown->IsShown();
    });
    CCustomToolTipCtrl* tip = CListCtrlQX::GetSharedHeader()->GetToolTip();
    ASSERT_TRUE(tip && tip->IsShown());
    wxRect area = frame.GetScreenRect();
    // The tip is a window of its own and may reach beyond the frame, so both areas are joined.
    // SaveWindowPicture would not do here: it clicks the title bar and so takes the mouse off the
    // row.
    area.Union(tip->GetScreenRect());
    EXPECT_TRUE(SaveScreenArea(&frame, area, "person-list"));
    // The tip hangs on a header shared between lists, so it is closed before this list goes away.
    list->HideRowTip();
}

} // namespace
