#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <functional>

#include "platform/core/Registry.h"
#include "platform/core/UserInterface.h"
#include "platform/ui/CDlgWait.h"
#include "platform/ui/CMessageBoxEx.h"
#include "platform/ui/CStaticProgress.h"
#include "platform/ui/DialogHelpers.h"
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

// A window opened without a parent of its own belongs to the window the lent source names (the
// application's top window in the program); without a source it has none; a given parent wins.
TEST(WaitWindow, TakesTheCallersParentElseTheLentSources) {
    class FixedParent : public IDialogParentSource {
    public:
        explicit FixedParent(wxWindow* window) : m_window(window) {}
        wxWindow* GetDialogParent() override { return m_window; }

    private:
        wxWindow* m_window;
    };
    auto* owner = new wxFrame(nullptr, wxID_ANY, "Owner");
    auto* main = new wxFrame(nullptr, wxID_ANY, "Main");
    {
        WaitWindow alone;
        alone->CreateAndShow();
        EXPECT_EQ(alone->GetParent(), nullptr);
        EXPECT_EQ(DialogParent(), nullptr);
        FixedParent source(main);
        TScopedRegistration<IDialogParentSource> lent{&source};
        WaitWindow lentParent;
        lentParent->CreateAndShow();
        EXPECT_EQ(lentParent->GetParent(), main);
        WaitWindow given;
        delete given.dialog; // not made yet: deleted at once
        given.dialog = new CDlgWait(owner);
        given->CreateAndShow();
        EXPECT_EQ(given->GetParent(), owner);
        EXPECT_EQ(DialogParent(), main);
        EXPECT_EQ(DialogParent(owner), owner);
    }
    HandlePendingEvents();
    owner->Destroy();
    main->Destroy();
    HandlePendingEvents();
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
    EXPECT_TRUE(RunEventsUntil([&] { return bar->GetPaintCount() > 0; }));
}

// A window whose button counts its clicks and presses and which counts its paints; duringPaint
// runs inside the paint handler.
class CCountingFrame : public wxFrame {
public:
    CCountingFrame() : wxFrame(nullptr, wxID_ANY, "input", wxPoint(50, 50), wxSize(300, 200)) {
        button = new wxButton(this, wxID_ANY, "Press", wxPoint(20, 20), wxSize(150, 60));
        button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++clicks; });
        button->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
            ++presses;
            event.Skip();
        });
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            ++paints;
            if (duringPaint)
                duringPaint();
        });
    }
    // A press of the left button on the button, as the toolkit hands it to the program.
    bool Press() {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetEventObject(button);
        press.SetPosition(wxPoint(10, 10));
        return button->GetEventHandler()->ProcessEvent(press);
    }
    wxButton* button;
    int clicks = 0;
    int presses = 0;
    int paints = 0;
    std::function<void()> duringPaint;
};

// Moves the pointer onto the window through the display, and clicks there when asked; false
// when the display did not take the simulated pointer.
bool PointAt(wxWindow* window) {
    const wxPoint target = window->GetScreenRect().GetPosition() + wxPoint(20, 20);
    wxUIActionSimulator simulator;
    simulator.MouseMove(target);
    return RunEventsUntil([target] { return wxGetMousePosition() == target; });
}

// The pump gives no input a chance to wait for: with nothing on the queue every call returns at
// once, so a pump that waited would hang here (and the test run's time-out would say so).
TEST(WaitPump, NeverWaitsForInput) {
    HandlePendingEvents();
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(PumpWaitMessages(), 0);
}

// While the pump runs, windows repaint and the mouse and key input that arrives is dropped: a
// press handed to the button from inside a repaint the pump runs never reaches it; outside the
// pump the same press does.
TEST(WaitPump, RepaintsButDropsInputThatArrivesMeanwhile) {
    auto* frame = new CCountingFrame;
    ASSERT_TRUE(ShowAndWait(*frame));
    bool pressed = false;
    frame->duringPaint = [&] {
        if (!pressed) {
            pressed = true;
            frame->Press();
        }
    };
    frame->paints = 0;
    frame->Refresh();
    for (long i = 0; i < 1000000 && frame->paints == 0; ++i)
        PumpWaitMessages();
    EXPECT_GT(frame->paints, 0);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(frame->presses, 0) << "the press during the pump was dropped";
    frame->duringPaint = nullptr;
    frame->Press();
    EXPECT_EQ(frame->presses, 1) << "outside the pump the press arrives";
    frame->Destroy();
}

// Real mouse and key input through the display, a smoke test of the whole road in one test so
// that no two such inputs run at the same time; the windows keep to a corner of the screen that
// other tests leave free. The display must take simulated input (Xvfb with its XTEST extension
// does): without it the test fails and says so.
TEST(RealInput, AClickReachesTheButtonAndEscapeAnswersNo) {
    const wxSize display = wxGetDisplaySize();
    const wxPoint corner(display.x - 420, display.y - 320);
    auto* frame = new CCountingFrame;
    frame->Move(corner);
    ASSERT_TRUE(ShowAndWait(*frame));
    wxUIActionSimulator simulator;
    const bool pointed = PointAt(frame->button);
    if (pointed)
        simulator.MouseClick();
    const bool clicked = pointed && RunEventsUntil([frame] { return frame->clicks == 1; });
    frame->Destroy();
    ASSERT_TRUE(clicked) << "the display did not deliver simulated input: run the window tests on an X "
                            "server that takes it (Xvfb with XTEST)";

    CMessageBoxEx box(MB_YESNO | MB_ICONQUESTION, "Question?", "", nullptr);
    box.Move(corner);
    int result = ShowModalAndDo(box, [&]() {
        RunEventsUntil([&box] { return box.IsActive(); });
        PointAt(&box);
        wxUIActionSimulator keys;
        keys.Char(WXK_ESCAPE);
        // The guard of ShowModalAndDo ends the box with -1 when the key never arrives.
    });
    EXPECT_NE(result, -1) << "the display did not deliver the simulated key";
    EXPECT_EQ(result, IDNO);
}

} // namespace
