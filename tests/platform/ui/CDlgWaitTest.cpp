#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "platform/core/UserInterface.h"
#include "platform/ui/CDlgWait.h"
#include "platform/ui/CMessageBoxEx.h"
#include "platform/ui/CStaticProgress.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

// A wait window that the test owns, destroyed at the end of the test.
struct WaitWindow {
    CDlgWait* dialog = new CDlgWait();
    ~WaitWindow() { dialog->Destroy(); }
    CDlgWait* operator->() const { return dialog; }
};

TEST(WaitWindow, HiddenDetailLineComesBackWithItsText) {
    WaitWindow wait;
    wait->HideDetailText();
    wait->SetMessage(L"Please wait");
    wait->CreateAndShow();
    ASSERT_NE(wait->GetDetailControl(), nullptr);
    EXPECT_FALSE(wait->GetDetailControl()->IsShown());
    EXPECT_EQ(wait->GetMessageControl()->GetLabelText(), "Please wait");
    wait->SetDetailText(L"Persons 1 of 2");
    EXPECT_TRUE(wait->GetDetailControl()->IsShown());
    EXPECT_EQ(wait->GetDetailControl()->GetLabelText(), "Persons 1 of 2");
    EXPECT_FALSE(wait->HasFlag(wxCLOSE_BOX));
}

TEST(WaitWindow, WithoutRangeTheMessageTakesTheRoomOfTheBar) {
    WaitWindow wait;
    wait->CreateAndShow();
    CStaticProgress* bar = wait->GetProgress();
    wxStaticText* message = wait->GetMessageControl();
    EXPECT_FALSE(bar->IsShown());
    const wxRect stretched = message->GetRect();
    EXPECT_EQ(stretched.GetBottom() + 1, wait->GetClientSize().y);

    wait->SetRange(0, 10);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_LT(message->GetRect().height, stretched.height);
    EXPECT_EQ(wait->GetPos(), 0);

    wait->SetRange(-1, -1);
    EXPECT_FALSE(bar->IsShown());
}

TEST(WaitWindow, RangeGivenBeforeTheWindowIsApplied) {
    WaitWindow wait;
    wait->SetRange(0, 20);
    wait->SetPos(5);
    wait->CreateAndShow();
    int lo = 0, hi = 0;
    wait->GetProgress()->GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 20);
    EXPECT_TRUE(wait->GetProgress()->IsShown());
    EXPECT_EQ(wait->GetPos(), 5);
}

TEST(WaitWindow, StepItWrapsWithinTheRange) {
    WaitWindow wait;
    wait->CreateAndShow();
    wait->SetRange(0, 10);
    wait->SetPosToMax();
    EXPECT_EQ(wait->GetPos(), 10);
    wait->StepIt();
    EXPECT_EQ(wait->GetPos(), 1);
}

TEST(WaitWindow, ProgressStepClampsTheBarButShowsTheCountAsGiven) {
    WaitWindow wait;
    wait->CreateAndShow();
    wait->SetRange(0, 10);
    ProgressStep(wait.dialog, 12, 10, L"Persons", L"%i of %i");
    EXPECT_EQ(wait->GetPos(), 10);
    EXPECT_EQ(wait->GetDetailControl()->GetLabelText(), "Persons 12 of 10");
    ProgressStep(wait.dialog, 3, 10, L"Other", nullptr);
    EXPECT_EQ(wait->GetPos(), 3);
    EXPECT_EQ(wait->GetDetailControl()->GetLabelText(), "Persons 12 of 10");
}

TEST(WaitWindow, GlobalWindowThroughTheInstalledInterface) {
    IWaitWindow* wait = ShowWaitDialog();
    ASSERT_NE(wait, nullptr);
    wait->SetRange(0, 4);
    ProgressStepIt(wait);
    EXPECT_EQ(wait->GetPos(), 1);
    ProgressComplete(wait);
    EXPECT_EQ(wait->GetPos(), 4);
    EXPECT_TRUE(CloseWaitDialog());
    EXPECT_FALSE(CloseWaitDialog());
}

TEST(ProgressBar, PositionStaysInsideTheRangeAndStepsStopAtTheEnd) {
    wxFrame frame(nullptr, wxID_ANY, "bar");
    auto* bar = new CStaticProgress(&frame, wxID_ANY, wxDefaultPosition, wxSize(202, 12));
    bar->SetRange(0, 100);
    EXPECT_EQ(bar->SetPos(-5), 0);
    EXPECT_EQ(bar->GetPos(), 0);
    bar->SetPos(150);
    EXPECT_EQ(bar->GetPos(), 100);
    EXPECT_EQ(bar->SetStep(0), 1); // ignored
    EXPECT_EQ(bar->SetStep(10), 1);
    bar->SetPos(95);
    EXPECT_EQ(bar->StepIt(), 95);
    EXPECT_EQ(bar->GetPos(), 100);
    bar->SetStep(-10);
    bar->SetPos(5);
    bar->StepIt();
    EXPECT_EQ(bar->GetPos(), 0);
}

TEST(ProgressBar, BarCoversTheDoneFractionAndAnEmptyRangeDrawsAnEmptyBar) {
    EXPECT_EQ(CStaticProgress::BarEnd(1, 200, 0, 100, 50), 101);
    EXPECT_EQ(CStaticProgress::BarEnd(1, 200, 0, 100, 100), 201);
    EXPECT_EQ(CStaticProgress::BarEnd(1, 200, 0, 0, 0), 1);
    EXPECT_EQ(CStaticProgress::BarEnd(1, 200, 5, 5, 5), 1);
    // Painting a bar with an empty range must not fail.
    wxFrame frame(nullptr, wxID_ANY, "bar");
    auto* bar = new CStaticProgress(&frame, wxID_ANY, wxDefaultPosition, wxSize(202, 12));
    frame.Show();
    bar->SetRange(0, 0);
    RunEventsFor(50);
    EXPECT_GT(bar->GetPaintCount(), 0);
}

// A window whose button counts its clicks and which counts its paints.
class CCountingFrame : public wxFrame {
public:
    CCountingFrame() : wxFrame(nullptr, wxID_ANY, "input", wxPoint(50, 50), wxSize(300, 200)) {
        button = new wxButton(this, wxID_ANY, "Press", wxPoint(20, 20), wxSize(150, 60));
        button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++clicks; });
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            ++paints;
        });
    }
    wxButton* button;
    int clicks = 0;
    int paints = 0;
};

void ClickOn(wxWindow* window) {
    wxUIActionSimulator simulator;
    simulator.MouseMove(window->GetScreenRect().GetPosition() + wxPoint(20, 20));
    RunEventsFor(50);
    simulator.MouseClick();
}

TEST(WaitPump, NeverWaitsForInput) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i)
        PumpWaitMessages();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Real mouse and key input through the display, in one test so that no two of them run at the
// same time; the windows keep to a corner of the screen that other tests leave free.
TEST(RealInput, ClicksDuringThePumpAreDroppedAndEscapeAnswersNo) {
    const wxSize display = wxGetDisplaySize();
    const wxPoint corner(display.x - 420, display.y - 320);
    auto* frame = new CCountingFrame;
    frame->Move(corner);
    frame->Show();
    RunEventsFor(200);

    // Without the pump a click is delivered: the simulator reaches the window.
    ClickOn(frame->button);
    RunEventsFor(200);
    if (frame->clicks != 1) {
        frame->Destroy();
        GTEST_SKIP() << "the display does not take simulated input";
    }

    ClickOn(frame->button);
    frame->paints = 0;
    frame->Refresh();
    for (int i = 0; i < 40; ++i) {
        PumpWaitMessages();
        wxMilliSleep(5);
    }
    EXPECT_GT(frame->paints, 0);
    RunEventsFor(200);
    EXPECT_EQ(frame->clicks, 1);
    frame->Destroy();

    CMessageBoxEx box(MB_YESNO | MB_ICONQUESTION, "Question?", "", nullptr);
    box.Move(corner);
    int result = ShowModalAndDo(box, [&]() {
        RunEventsFor(100);
        wxUIActionSimulator simulator;
        simulator.MouseMove(box.GetScreenRect().GetPosition() + wxPoint(5, 5));
        RunEventsFor(50);
        simulator.Char(WXK_ESCAPE);
        RunEventsFor(300);
        if (box.IsModal())
            box.EndModal(-2);
    });
    if (result == -2)
        GTEST_SKIP() << "the display does not take simulated keys";
    EXPECT_EQ(result, IDNO);
}

} // namespace
