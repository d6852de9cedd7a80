// Pictures of the family tree view for the documentation: the royal family sample around its
// main person, vertical and horizontal, compact and expanded.

#include "session/family/CFamilySession.h"
#include "platform/loc/CLocalization.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/support/TestData.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShippedTexts.h"
#include "views/tree/CTreeCanvas.h"
#include "views/tree/CTriboraTreeView.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <filesystem>

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
TEST(DISABLED_Screenshots, FamilyTree) {
    const std::filesystem::path royal = GedcomTestFile("royal92.ged");
    ShippedTexts texts;
    // Declared before the session, so it is destroyed after it: the settings path lies inside this
    // folder.
    ScratchFolder folder;
    CFamilySession session((folder / "settings").wstring());
    ASSERT_TRUE(session.OpenSystemDatabase());
    ASSERT_NE(session.ImportGEDCOMPath(royal.wstring()), nullptr);
    // The loop below passes the main person on unchecked, so a sample without one ends the test
    // here, before any window exists.
    ASSERT_NE(session.GetMainPerson(), nullptr);
    session.SetGenerations(5, session.GetMaxGenerations());

    CTriboraTreeView view;
    auto* frame =
        new wxFrame(nullptr, wxID_ANY, "Velmora 8 - Family tree", wxPoint(40, 40), wxSize(1100, 700));
    view.CreateCanvas(frame);
    ShowAndWait(*frame);
    struct Shot {
        int direction;
        int density;
        const char* name;
    };
    // Four passes over one frame and one view; only the two layout options and the picture's name
    // differ.
    for (const Shot& shot : {Shot{TREE_VERTICAL, TREE_COMPACT, "tree-vertical-compact"},
                             Shot{TREE_VERTICAL, TREE_EXPANDED, "tree-vertical-expanded"},
                             Shot{TREE_HORIZONTAL, TREE_COMPACT, "tree-horizontal-compact"},
                             Shot{TREE_HORIZONTAL, TREE_EXPANDED, "tree-horizontal-expanded"}}) {
        // Both options are set before the start person is given again, so that call already meets
        // this shot's layout.
        session.GetOptions().m_nTreeDirection = shot.direction;
        session.GetOptions().m_nTreeDensity = shot.density;
        view.SetStartPerson(session.GetMainPerson());
        view.SelectPerson(session.GetMainPerson(), true);
        // EXPECT rather than ASSERT: a picture that fails is reported, yet the remaining shots are
        // still taken and the frame is still destroyed.
        EXPECT_TRUE(SaveWindowPicture(frame, shot.name));
    }
    // Destroy may put off deleting a top-level window until events are handled, so they are
    // handled here, while the view and the session still exist.
    frame->Destroy();
    HandlePendingEvents();
}
