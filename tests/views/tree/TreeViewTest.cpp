// The family tree view's window under a display: what it paints into a bitmap (box colours by
// gender, the start box's frame, the selected marker, the dotted connectors), clicks, hover,
// the wheel and the main window's calls.

#include "session/commands/CommandIds.h"
#include "session/commands/PersonContextMenu.h"
#include "session/family/IPersonCommands.h"
#include "platform/core/FileSystemPath.h"
#include "platform/ui/CCustomToolTipCtrl.h"
#include "platform/ui/PictureResources.h"
#include "tests/session/family/PersonFamily.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/ScratchFolder.h"
#include "views/tree/CTreeCanvas.h"
#include "views/tree/CTriboraTreeView.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class RecordingCommands : public IPersonCommands {
public:
    bool EditPerson(const CPerson*, int page) override {
        calls.push_back("edit " + std::to_string(page));
        return false;
    }
    bool EditPersonMedia(const CPerson*, std::wstring&) override {
        calls.push_back("media");
        return false;
    }
    bool HasPersonPicture(const CPerson*) override { return false; }
    void ShowPersonPicture(const CPerson*) override {}
    void ShowPersonInformation(int) override {}
    bool DeletePerson(const CPerson*) override { return false; }
    void ShowList(const std::wstring&, const std::wstring&, int, int,
                  const std::vector<std::wstring>&) override {
        calls.push_back("list");
    }
    const CWitness* AddPersonAsWitness(const CPerson*) override { return nullptr; }
    const CPerson* AddWitnessAsPerson(const CWitness*) override { return nullptr; }
    std::vector<std::string> calls;
};

class TreeViewTest : public ::testing::Test, public IFamilyObserver {
protected:
    TreeViewTest() {
        paul = f.Man(L"Paul");
        anna = f.Woman(L"Anna");
        CRelationship* couple = f.Parents(paul, anna, {});
        kid = f.Man(L"Kurt");
        f.Child(couple, kid);
        unknownWife = f.Unknown(GENDER_FEMALE);
        f.Parents(kid, unknownWife, {f.Woman(L"Lisa")});
        f.session.StartTreeFrom(anna);
        f.session.SetSelectedPerson(anna);
        f.session.SetGenerations(5, f.session.GetMaxGenerations());
        f.session.ChangeOptions([&](CTriboraOptions& options) { options.m_nTreeDirection = 1; });
        f.session.ChangeOptions([&](CTriboraOptions& options) { options.m_nTreeDensity = 0; });
        frame = new wxFrame(nullptr, wxID_ANY, "Tree", wxPoint(20, 20), wxSize(900, 700));
        canvas = view.CreateCanvas(frame);
        ShowAndWait(*frame);
        view.SetStartPerson(anna);
        f.session.AddObserver(this);
    }
    ~TreeViewTest() override {
        f.session.RemoveObserver(this);
        frame->Destroy();
        HandlePendingEvents();
    }
    void OnFamilyChange(const CFamilyChange& change) override { changes.push_back(change); }

    wxImage Paint() {
        const wxSize size = canvas->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            canvas->PaintTree(dc);
        }
        return bitmap.ConvertToImage();
    }
    // A box in client coordinates.
    wxRect Client(CPerson* person) {
        const CPersonObject* box = view.GetTree().FindObjectByPerson(person);
        const gfx::Point scroll = view.GetTree().GetScrollPosition();
        return wxRect(box->m_rcBox.left - scroll.x, box->m_rcBox.top - scroll.y, box->m_rcBox.Width(),
                      box->m_rcBox.Height());
    }
    // A grey pixel of a line, darker than the boxes' fills.
    static bool Grey(const wxImage& image, int x, int y) {
        const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
        return r < 200 && std::abs(r - g) < 16 && std::abs(g - b) < 16;
    }
    // The pixel as "r,g,b".
    static std::string At(const wxImage& image, int x, int y) {
        return std::to_string(image.GetRed(x, y)) + "," + std::to_string(image.GetGreen(x, y)) + "," +
               std::to_string(image.GetBlue(x, y));
    }

    PersonFamily f;
    RecordingCommands commands;
    TScopedRegistration<IPersonCommands> lent{&commands};
    CTriboraTreeView view{f.session};
    wxFrame* frame = nullptr;
    CTreeCanvas* canvas = nullptr;
    CPerson *paul, *anna, *kid, *unknownWife;
    std::vector<CFamilyChange> changes;
};

TEST_F(TreeViewTest, PaintsBoxesByGenderTheStartFrameTheMarkerAndDottedLines) {
    const wxImage image = Paint();
    if (const char* dump = std::getenv("VELMORA_DUMP_TREE")) {
        EnsureImageHandlers();
        image.SaveFile(dump, wxBITMAP_TYPE_PNG);
    }
    const wxRect man = Client(paul);
    const wxRect woman = Client(anna);
    const wxRect unknown = Client(unknownWife);
    // Fill colours, just inside the lower right corner (away from texts and frame).
    EXPECT_EQ(At(image, man.GetRight() - 4, man.GetBottom() - 4), "198,240,255");
    EXPECT_EQ(At(image, woman.GetRight() - 4, woman.GetBottom() - 4), "255,216,216");
    EXPECT_EQ(At(image, unknown.GetRight() - 4, unknown.GetBottom() - 4), "240,235,235");
    // Anna's box is the start box: a frame three pixels wide; Paul's is one pixel.
    const auto frameWidth = [&](const wxRect& box) {
        int dark = 0;
        for (int x = box.GetRight() - 4; x <= box.GetRight() + 2; ++x)
            dark += Grey(image, x, box.y + 12);
        return dark;
    };
    EXPECT_GE(frameWidth(woman), 3);
    EXPECT_LE(frameWidth(man), 2);
    // Anna is selected: the orange marker reaches below her box.
    const int marker = view.GetTree().GetMetrics().markerSize;
    EXPECT_EQ(At(image, woman.x + 5 + marker / 2, woman.GetBottom() + 18), "255,153,0");
    EXPECT_EQ(At(image, man.x + 5 + marker / 2, man.GetBottom() + 18), "255,255,255");
    // The partner line between Paul and Anna is dotted grey: grey and white pixels alternate
    // away from the couple marker in the middle.
    int grey = 0;
    int white = 0;
    for (int x = man.GetRight() + 2; x < man.GetRight() + 14; ++x) {
        grey += Grey(image, x, man.y + man.height / 2);
        white += At(image, x, man.y + man.height / 2) == "255,255,255";
    }
    EXPECT_GT(grey, 2);
    EXPECT_GT(white, 2);
    // Outside the boxes the window is white.
    EXPECT_EQ(At(image, 2, 2), "255,255,255");
}

TEST_F(TreeViewTest, APictureWhoseFolderAndNameAreNotAsciiIsPaintedInEveryLocale) {
    ScratchFolder scratch;
    const std::filesystem::path family = scratch / PathFromText(L"Müller Sørensen 日本");
    std::filesystem::create_directories(family);
    const std::filesystem::path picture = family / PathFromText(L"Förster ß Ørsted 日本 (2).png");
    EnsureImageHandlers();
    wxImage red(60, 60);
    red.SetRGB(wxRect(0, 0, 60, 60), 255, 0, 0);
    ASSERT_TRUE(red.SaveFile(wxString(TextFromPath(picture)), wxBITMAP_TYPE_PNG));
    f.Picture(anna, TextFromPath(picture));

    const std::string before = std::setlocale(LC_ALL, nullptr);
    // The plain C locale first: the picture cache would otherwise serve the second run.
    for (const char* locale : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
        view.SetStartPerson(anna);
        wxImage image;
        EXPECT_NO_THROW(image = Paint());
        // Anna's box shows the picture: pure red inside it.
        const wxRect box = Client(anna);
        int redPixels = 0;
        for (int y = box.y; y < box.GetBottom() && image.IsOk(); ++y)
            for (int x = box.x; x < box.GetRight(); ++x)
                redPixels += At(image, x, y) == "255,0,0";
        EXPECT_GT(redPixels, 50);
    }
    std::setlocale(LC_ALL, before.c_str());
}

TEST_F(TreeViewTest, AClickSelectsTheBoxAndTheDocumentsSelectedPerson) {
    const wxRect box = Client(kid);
    canvas->OnLeftUpAt(wxPoint(box.GetRight() - 10, box.GetBottom() - 10));
    EXPECT_EQ(view.GetSelectedPerson(), kid);
    EXPECT_EQ(f.session.GetSelectedPerson(), kid);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().kind, EFamilyChange::SelectedPerson);
    EXPECT_EQ(changes.back().person, kid);
    // The painted marker moved to Kurt.
    const wxImage image = Paint();
    const int marker = view.GetTree().GetMetrics().markerSize;
    EXPECT_EQ(At(image, box.x + 5 + marker / 2, box.GetBottom() + 18), "255,153,0");
    // A double click opens the editor; its second release selects nothing more.
    canvas->OnLeftDoubleClickAt(wxPoint(box.GetRight() - 10, box.GetBottom() - 10));
    canvas->OnLeftUpAt(wxPoint(box.GetRight() - 10, box.GetBottom() - 10));
    EXPECT_EQ(commands.calls, std::vector<std::string>{"edit 99"});
    // A double click on the photo opens the media dialog once the click has ended.
    Paint();
    const gfx::Rect& photo = view.GetTree().FindObjectByPerson(kid)->m_rcPhoto;
    ASSERT_FALSE(photo.IsEmpty());
    canvas->OnLeftDoubleClickAt(wxPoint(photo.left + 3, photo.top + 3));
    EXPECT_EQ(commands.calls.size(), 1u);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"edit 99", "media"}));
}

TEST_F(TreeViewTest, ASimulatedClickReachesTheTree) {
    const wxRect box = Client(paul);
    wxUIActionSimulator simulator;
    const wxPoint target = canvas->ClientToScreen(wxPoint(box.GetRight() - 10, box.GetBottom() - 10));
    simulator.MouseMove(target);
    RunEventsUntil([target] { return wxGetMousePosition() == target; });
    simulator.MouseClick();
    RunEventsUntil([this] { return f.session.GetSelectedPerson() == paul; });
    EXPECT_EQ(f.session.GetSelectedPerson(), paul);
}

TEST_F(TreeViewTest, ButtonsAreSwallowedWhileTheSplashWindowShowsButNotMoves) {
    bool splash = true;
    canvas->SetInputBlocker([&splash] { return splash; });
    const wxRect box = Client(kid);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition(wxPoint(box.GetRight() - 10, box.GetBottom() - 10));
    up.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(f.session.GetSelectedPerson(), anna);
    // Moving the mouse is not blocked.
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(up.GetPosition());
    canvas->GetEventHandler()->ProcessEvent(move);
    EXPECT_TRUE(canvas->IsHoverTimerRunning());
    splash = false;
    canvas->GetEventHandler()->ProcessEvent(up);
    canvas->SetInputBlocker(nullptr);
    EXPECT_EQ(f.session.GetSelectedPerson(), kid);
}

TEST_F(TreeViewTest, HoverShowsTheInformationInTheTooltipAndMovingOffHidesIt) {
    const wxRect box = Client(anna);
    const wxPoint inside(box.GetRight() - 10, box.GetBottom() - 10);
    canvas->OnMouseMoveAt(inside);
    EXPECT_TRUE(canvas->IsHoverTimerRunning());
    canvas->ShowHoverAt(inside);
    ASSERT_NE(canvas->GetToolTip(), nullptr);
    EXPECT_TRUE(canvas->GetToolTip()->IsShown());
    EXPECT_EQ(canvas->GetToolTip()->GetLabel(), "Person information");
    EXPECT_TRUE(canvas->GetToolTip()->GetDescription().StartsWith("Given names:  Anna"));
    canvas->OnMouseMoveAt(wxPoint(2, 2));
    EXPECT_FALSE(canvas->IsHoverTimerRunning());
    EXPECT_FALSE(canvas->GetToolTip()->IsShown());
}

TEST_F(TreeViewTest, TheWheelScrollsAPageUnlessShiftOrControlIsHeld) {
    view.SetZoom(400);
    const wxPoint before = canvas->GetViewStart();
    EXPECT_FALSE(canvas->ScrollByWheel(-120, true));
    EXPECT_EQ(canvas->GetViewStart(), before);
    EXPECT_TRUE(canvas->ScrollByWheel(-120, false));
    const wxPoint after = canvas->GetViewStart();
    EXPECT_TRUE(after.y > before.y || after.x > before.x);
    // The hit tests follow the new position before the next paint.
    EXPECT_EQ(view.GetTree().GetScrollPosition(), (gfx::Point{after.x, after.y}));
    EXPECT_TRUE(canvas->ScrollByWheel(120, false));
    EXPECT_EQ(canvas->GetViewStart(), before);
}

TEST_F(TreeViewTest, TheMainWindowsCallsAndTheMenuModel) {
    EXPECT_TRUE(view.ContainsPerson(kid));
    EXPECT_EQ(view.SetGenerations(0, true), 1);
    EXPECT_FALSE(view.ContainsPerson(kid));
    EXPECT_EQ(view.SetGenerations(2, true), 5);
    view.SetZoom(0);
    EXPECT_EQ(view.GetTree().GetZoomPercent(), 10);
    view.SetZoom(200);
    EXPECT_EQ(view.GetTree().GetZoomPercent(), 200);
    view.SelectPerson(kid, true);
    EXPECT_EQ(view.GetSelectedPerson(), kid);
    EXPECT_EQ(view.GetHelpTopic(), L"Velmora 8 Help.pdf Tree");
    // The person menu for Kurt; off the boxes none.
    const wxRect box = Client(kid);
    std::optional<CMenuModel> menu = canvas->MenuAt(wxPoint(box.GetRight() - 5, box.GetBottom() - 5));
    ASSERT_TRUE(menu.has_value());
    EXPECT_TRUE(menu->Find(Cmd::MenuStartPerson)->enabled);
    EXPECT_EQ(f.session.GetSelectedPerson(), kid) << "the menu's commands act on the selected person";
    EXPECT_FALSE(canvas->MenuAt(wxPoint(1, 1)).has_value());
    // Every command given in the tree's window goes on to the main window, the tree's layout
    // too: the main window checks its state and carries it out.
    std::vector<int> passed;
    frame->Bind(wxEVT_MENU, [&passed](wxCommandEvent& event) { passed.push_back(event.GetId()); });
    for (const int command : {Cmd::MenuStartPerson, Cmd::TreeExpand}) {
        wxCommandEvent event(wxEVT_MENU, command);
        canvas->ProcessWindowEvent(event);
    }
    EXPECT_EQ(passed, (std::vector<int>{Cmd::MenuStartPerson, Cmd::TreeExpand}));
    EXPECT_EQ(f.session.GetOptions().m_nTreeDensity, 0) << "the tree's window does not lay the tree out itself";
    view.ResetView();
    EXPECT_TRUE(view.GetTree().GetObjects().empty());
}

// The view is made for its own session: when another session becomes the current one (as the
// next document's would), a view made then still shows and follows its own session's family.
TEST_F(TreeViewTest, TheViewKeepsToItsOwnSession) {
    ScratchFolder otherSettings;
    CFamilySession other(otherSettings.Path().wstring());
    CTriboraTreeView second(f.session);
    second.CreateCanvas(frame);
    second.SetStartPerson(anna);
    EXPECT_EQ(&second.GetSession(), &f.session);
    EXPECT_EQ(second.GetTree().GetDocument(), &f.session);
    EXPECT_TRUE(second.ContainsPerson(kid));
    f.session.SetSelectedPerson(kid);
    EXPECT_EQ(second.GetSelectedPerson(), kid);
    EXPECT_EQ(view.GetSelectedPerson(), kid);
}

} // namespace

namespace {

// A name in characters that no installed font has is drawn inside its box: the boxes beside
// it keep their colours and the room between the boxes stays white.
TEST(TreeViewTextTest, ANameOfMissingGlyphsStaysInsideItsBox) {
    PersonFamily f;
    // A short name and one longer than its box.
    std::wstring name = L"Anna \U0001FAE0\U0001F600 ";
    for (int i = 0; i < 30; ++i)
        name += L"\U0001FAE0";
    CPerson* paul = f.Man(L"Paul \U0001FAE0");
    CPerson* anna = f.Woman(name);
    CRelationship* couple = f.Parents(paul, anna, {});
    f.Child(couple, f.Man(name));
    f.session.StartTreeFrom(anna);
    f.session.SetGenerations(5, f.session.GetMaxGenerations());
    CTriboraTreeView view(f.session);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tree", wxPoint(20, 20), wxSize(900, 700));
    CTreeCanvas* canvas = view.CreateCanvas(frame);
    ShowAndWait(*frame);
    view.SetStartPerson(anna);
    const wxSize size = canvas->GetClientSize();
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        canvas->PaintTree(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const gfx::Point scroll = view.GetTree().GetScrollPosition();
    int outside = 0;
    for (CPerson* person : {paul, anna}) {
        const CPersonObject* box = view.GetTree().FindObjectByPerson(person);
        ASSERT_NE(box, nullptr);
        const wxRect r(box->m_rcBox.left - scroll.x, box->m_rcBox.top - scroll.y, box->m_rcBox.Width(),
                       box->m_rcBox.Height());
        // Just beside the box, at the height of the name.
        for (int y = r.y + 2; y < r.y + r.height / 3; ++y)
            for (int x : {r.GetRight() + 3, r.x - 3})
                if (x >= 0 && x < image.GetWidth() && y >= 0 && y < image.GetHeight())
                    outside += image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 ||
                               image.GetBlue(x, y) != 255;
    }
    EXPECT_EQ(outside, 0);
    frame->Destroy();
    HandlePendingEvents();
}

} // namespace
