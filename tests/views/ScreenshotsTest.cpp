// Pictures of the person panes, the find dialog, the person picker, the person summary and the
// extended search dialog on the fixture family, and of the family tree of royal92.ged, in the
// shipped English texts. Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary
// test run.

#include "session/family/CFamilySession.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestData.h"
#include "tests/views/PaneWindows.h"
#include "views/core/panes/PersonColumns.h"
#include "views/panes/CPersonListCtrl.h"
#include "views/panes/CPersonSingleView.h"
#include "views/panes/CPersonView.h"
#include "views/search/CPersonList.h"
#include "views/search/CSearchDlg.h"
#include "views/summary/CShowPullTogetherPersonInformation.h"
#include "views/tree/CTreeCanvas.h"
#include "views/tree/CTriboraTreeView.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

// A pane's frame with the list drawn: the frame is placed, the list asked to draw its rows again,
// then the picture taken.
bool SavePanePicture(wxTopLevelWindow* frame, const wxString& name) {
    RunEventsUntil([frame] { return frame->IsShownOnScreen(); });
    HandlePendingEvents();
    frame->Refresh();
    return SaveWindowPicture(frame, name);
}

class DISABLED_Screenshots : public ::testing::Test {
protected:
    ShippedTexts texts;
};

// The panes' family with the list's columns of the pictures (one family lives at a time, so the
// pictures of another family do without it).
struct PaneShots {
    PaneShots() {
        f.session.ChangeOptions([](CTriboraOptions& options) {
            for (CColumnInfo& column : options.m_arrColumns)
                column.m_bVisible = column.m_nKind == COLUMN_SURNAME ||
                                    column.m_nKind == COLUMN_GIVEN_NAMES || column.m_nKind == COLUMN_BIRTH;
        });
    }
    PaneFamily f;
    PaneSettings settings;
};

TEST_F(DISABLED_Screenshots, PersonPanes) {
    PaneShots shots;
    PaneFamily& f = shots.f;
    PaneFrame window;
    window.frame->SetTitle("Persons");
    auto* pane = new CPersonView(window.frame, f.session);
    window.frame->Show();
    pane->UpdateDocument(true);
    EXPECT_TRUE(SavePanePicture(window.frame, "person-list-pane"));

    PaneFrame other;
    other.frame->SetTitle("Individuals");
    auto* individuals = new CPersonSingleView(other.frame, f.session);
    other.frame->Show();
    individuals->UpdateDocument(true);
    individuals->SelectObject(f.kern);
    EXPECT_TRUE(SavePanePicture(other.frame, "individual-persons-pane"));

    pane->GetSearchEdit()->ChangeValue("Berg");
    pane->OnSearch();
    ASSERT_NE(pane->GetFindDialog(), nullptr);
    pane->GetFindDialog()->Move(60, 500);
    EXPECT_TRUE(SaveWindowPicture(pane->GetFindDialog(), "find-dialog"));
    pane->GetFindDialog()->DetachOwner();
}

TEST_F(DISABLED_Screenshots, PersonPicker) {
    PaneShots shots;
    PaneFamily& f = shots.f;
    PersonPickRequest request;
    request.allowNewPerson = true;
    f.session.SetSelectedPerson(f.otto);
    CPersonList picker(nullptr, f.session, request);
    picker.Move(40, 40);
    picker.Show();
    EXPECT_TRUE(SaveWindowPicture(&picker, "person-picker"));
    picker.Hide();
}

TEST_F(DISABLED_Screenshots, PersonSummary) {
    PaneShots shots;
    PaneFamily& f = shots.f;
    CShowPullTogetherPersonInformation summary(*f.otto, f.session, nullptr);
    summary.Move(40, 40);
    summary.Show();
    EXPECT_TRUE(SaveWindowPicture(&summary, "person-summary"));
    summary.Hide();
}

TEST_F(DISABLED_Screenshots, ExtendedSearch) {
    PaneShots shots;
    PaneFamily& f = shots.f;
    CSearchDlg dialog(nullptr, f.session);
    dialog.GetSlotEdit(SEARCH_SLOT_NAME)->SetValue("Berg");
    dialog.GetSlotOperators(SEARCH_SLOT_NAME)->SetSelection(0);
    dialog.GetSlotEdit(SEARCH_SLOT_BIRTH_DATE)->SetValue("1850");
    dialog.OnSearch();
    dialog.Move(40, 40);
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "extended-search"));
    dialog.Hide();
}

// The family tree of royal92.ged around its main person, vertical and horizontal, compact and
// expanded, in a session of its own.
TEST_F(DISABLED_Screenshots, FamilyTree) {
    const std::filesystem::path royal = GedcomTestFile("royal92.ged");
    ScratchFolder folder;
    CFamilySession session((folder / "settings").wstring());
    ASSERT_TRUE(session.OpenSystemDatabase());
    ASSERT_NE(session.ImportGEDCOMPath(royal.wstring()), nullptr);
    ASSERT_NE(session.GetMainPerson(), nullptr);
    session.SetGenerations(5, session.GetMaxGenerations());

    CTriboraTreeView view(session);
    auto* frame =
        new wxFrame(nullptr, wxID_ANY, "Velmora 8 - Family tree", wxPoint(40, 40), wxSize(1100, 700));
    view.CreateCanvas(frame);
    ShowAndWait(*frame);
    struct Shot {
        int direction;
        int density;
        const char* name;
    };
    for (const Shot& shot : {Shot{TREE_VERTICAL, TREE_COMPACT, "tree-vertical-compact"},
                             Shot{TREE_VERTICAL, TREE_EXPANDED, "tree-vertical-expanded"},
                             Shot{TREE_HORIZONTAL, TREE_COMPACT, "tree-horizontal-compact"},
                             Shot{TREE_HORIZONTAL, TREE_EXPANDED, "tree-horizontal-expanded"}}) {
        session.ChangeOptions([&](CTriboraOptions& options) { options.m_nTreeDirection = shot.direction; });
        session.ChangeOptions([&](CTriboraOptions& options) { options.m_nTreeDensity = shot.density; });
        view.SetStartPerson(session.GetMainPerson());
        view.SelectPerson(session.GetMainPerson(), true);
        EXPECT_TRUE(SaveWindowPicture(frame, shot.name));
    }
    frame->Destroy();
    HandlePendingEvents();
}

} // namespace
