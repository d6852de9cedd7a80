/*
 * Checks the message box from two sides: the static icon and layout rules with plain numbers, and
 * real boxes whose labels, sizes, focus and results are read back. The modal tests hand
 * ShowModalAndDo a lambda that plays the user while the box is open. Each lambda ends the box
 * itself, by click, key, Close or EndModal, and the test compares the id that comes back.
 */
#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/button.h>

#include "platform/ui/CMessageBoxEx.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

// Reads the labels from left to right as the user sees them. The box need not be on screen,
// because IsShown reports the button's own flag and not that of its parent. GetButton must give a
// button for all four ids, hidden ones included.
std::vector<wxString> ShownLabels(const CMessageBoxEx& box) {
    std::vector<wxString> labels;
    std::vector<std::pair<int, wxButton*>> shown;
    for (int id : {IDOK, IDYES, IDNO, IDCANCEL})
        if (box.GetButton(id)->IsShown())
            shown.emplace_back(box.GetButton(id)->GetPosition().x, box.GetButton(id));
    // Sorting by x makes the result independent of the id order in the loop above, so a swapped
    // pair of buttons fails the test.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [x, button] : shown)
        labels.push_back(button->GetLabel());
    return labels;
}

TEST(MessageBox, ShowsTheButtonsOfTheFlagsWithTheirLocalisedTexts) {
    struct Case {
        unsigned flags;
        std::vector<wxString> labels;
    } cases[] = {
        {MB_OK, {"OK"}},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, {"OK", "Abbruch"}},
        {MB_YESNO | MB_ICONQUESTION, {"Ja", "Nein"}},
        {MB_YESNOCANCEL, {"Ja", "Nein", "Abbruch"}},
        {MB_ABORTRETRYIGNORE, {"Beenden"}},
        {MB_RETRYCANCEL, {"Beenden"}},
    };
    for (const Case& c : cases) {
        CMessageBoxEx box(c.flags, "Text", "Caption", nullptr);
        EXPECT_EQ(ShownLabels(box), c.labels) << "flags " << c.flags;
        EXPECT_EQ(box.GetTitle(), "Caption");
    }
}

// Values outside the known ones do not share one fallback: 0xF0 gives the error icon like
// MB_ICONHAND, while 0 and 0x50 give an empty art id, meaning no icon.
TEST(MessageBox, IconOnlyForTheKnownIconValues) {
    EXPECT_EQ(CMessageBoxEx::IconForFlags(MB_ICONHAND), wxART_ERROR);
    EXPECT_EQ(CMessageBoxEx::IconForFlags(0xF0), wxART_ERROR);
    EXPECT_EQ(CMessageBoxEx::IconForFlags(MB_ICONQUESTION), wxART_QUESTION);
    EXPECT_EQ(CMessageBoxEx::IconForFlags(MB_ICONEXCLAMATION), wxART_WARNING);
    EXPECT_EQ(CMessageBoxEx::IconForFlags(MB_ICONASTERISK), wxART_INFORMATION);
    EXPECT_TRUE(CMessageBoxEx::IconForFlags(0).empty());
    EXPECT_TRUE(CMessageBoxEx::IconForFlags(0x50).empty());
}

TEST(MessageBox, LayoutFollowsTheSizeRules) {
    const wxSize button(80, 24);
    const int m = 10;
    // Two buttons are wider than the short text: the width comes from the buttons.
    MessageBoxLayout yesNo =
        CMessageBoxEx::Layout(MB_YESNO, wxSize(50, 13), wxRect(10, 5, 30, 32), button, m);
    // Gives 190. The text side needs less: it starts at 50 and is 50 wide.
    EXPECT_EQ(yesNo.client.x, 2 * 80 + 10 + 2 * m);
    // The icon's bottom edge is 5 + 32 = 37, its height plus margin 42, so the larger 42 counts:
    // 42 + 24 + 20 = 86.
    EXPECT_EQ(yesNo.client.y, std::max(std::max(13, 32) + m, 37) + 24 + 2 * m);
    EXPECT_EQ(yesNo.text.x, 40 + m);
    EXPECT_EQ(yesNo.buttonTop, std::max(37, 13 + m) + m);
    const int cx = yesNo.client.x / 2;
    ASSERT_EQ(yesNo.buttons.size(), 2u);
    // With cx = 95 the pair stands at 10 and 100, half a margin either side of the centre, which
    // leaves 10 free at both ends.
    EXPECT_EQ(yesNo.buttons[0], std::make_pair(int(IDYES), cx - m / 2 - 80));
    EXPECT_EQ(yesNo.buttons[1], std::make_pair(int(IDNO), cx + m / 2));

    // A long line widens the box; without an icon the text starts at the margin.
    MessageBoxLayout wide = CMessageBoxEx::Layout(MB_OK, wxSize(900, 13), wxRect(), button, m);
    EXPECT_EQ(wide.client.x, 900 + 2 * m);
    EXPECT_EQ(wide.text.x, m);
    EXPECT_EQ(wide.text.width, 900);
    EXPECT_EQ(wide.buttons[0].second, wide.client.x / 2 - 40);

    // The middle button is centred and its neighbours stand one margin away, so their left edges
    // are c3 - 130, c3 - 40 and c3 + 50.
    MessageBoxLayout three = CMessageBoxEx::Layout(MB_YESNOCANCEL, wxSize(10, 13), wxRect(), button, m);
    const int c3 = three.client.x / 2;
    EXPECT_EQ(three.buttons[0].second, c3 - 40 - 80 - m);
    EXPECT_EQ(three.buttons[1].second, c3 - 40);
    EXPECT_EQ(three.buttons[2].second, c3 + 40 + m);
}

TEST(MessageBox, ALongLineIsNotWrapped) {
    const wxString longLine(wxString('x', 200));
    CMessageBoxEx narrow(MB_OK, "x", "", nullptr);
    CMessageBoxEx wide(MB_OK, longLine, "", nullptr);
    EXPECT_GT(wide.GetClientSize().x, narrow.GetClientSize().x);
    // Equal heights show that the 200 characters stayed on one line; wrapping would have made the
    // text taller.
    EXPECT_EQ(wide.GetTextRect().height, narrow.GetTextRect().height);
}

TEST(MessageBox, ButtonsEndTheBoxWithTheirResults) {
    for (int id : {IDYES, IDNO}) {
        CMessageBoxEx box(MB_YESNO, "Question?", "", nullptr);
        int result = ShowModalAndDo(box, [&]() {
            wxCommandEvent click(wxEVT_BUTTON, id);
            // The event is built by hand, so it has to be given the button as its source, as a
            // real click has.
            click.SetEventObject(box.GetButton(id));
            box.GetButton(id)->GetEventHandler()->ProcessEvent(click);
        });
        EXPECT_EQ(result, id);
    }
}

// Esc and Enter act on their release, and only after they were pressed in the box.
TEST(MessageBox, EscapeAnswersNoOnAYesNoBoxAndCancelElsewhere) {
    // The result need not belong to a visible button: a box with just OK still answers IDCANCEL.
    struct Case {
        unsigned flags;
        int result;
    } cases[] = {{MB_YESNO | MB_ICONQUESTION, IDNO},
                 {MB_OK, IDCANCEL},
                 {MB_YESNOCANCEL, IDCANCEL},
                 {MB_OKCANCEL, IDCANCEL},
                 {MB_ABORTRETRYIGNORE, IDCANCEL}};
    for (const Case& c : cases) {
        CMessageBoxEx box(c.flags, "Text", "", nullptr);
        int result = ShowModalAndDo(box, [&]() {
            SendKey(&box, wxEVT_CHAR_HOOK, WXK_ESCAPE);
            EXPECT_TRUE(box.IsModal()); // the press alone does nothing
            SendKey(&box, wxEVT_KEY_UP, WXK_ESCAPE);
        });
        EXPECT_EQ(result, c.result) << "flags " << c.flags;
    }
}

TEST(MessageBox, EnterReleasedOnTheFocusedButtonEndsWithItsResult) {
    CMessageBoxEx box(MB_YESNO, "Question?", "", nullptr);
    int result = ShowModalAndDo(box, [&]() {
        box.GetButton(IDNO)->SetFocus();
        // Focus may arrive only after further events have run, so the test waits for it before
        // using the focused window. The ASSERT below leaves the lambda, not the test.
        RunEventsUntil([&] { return wxWindow::FindFocus() == box.GetButton(IDNO); });
        wxWindow* focus = wxWindow::FindFocus();
        ASSERT_EQ(focus, box.GetButton(IDNO));
        // A release without a press in the box (a key held from the caller) is ignored.
        SendKey(focus, wxEVT_KEY_UP, WXK_RETURN);
        EXPECT_TRUE(box.IsModal());
        // The press goes to the box and the release to the focused button, whose id becomes the
        // result.
        SendKey(&box, wxEVT_CHAR_HOOK, WXK_RETURN);
        SendKey(focus, wxEVT_KEY_UP, WXK_RETURN);
    });
    EXPECT_EQ(result, IDNO);
}

TEST(MessageBox, TheFirstShownButtonHasTheFocus) {
    CMessageBoxEx box(MB_YESNOCANCEL, "Question?", "", nullptr);
    int result = ShowModalAndDo(box, [&]() {
        RunEventsUntil([&] { return wxWindow::FindFocus() == box.GetButton(IDYES); });
        EXPECT_EQ(wxWindow::FindFocus(), box.GetButton(IDYES));
        box.EndModal(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST(MessageBox, CloseBoxAnswersLikeEscape) {
    // Yes/No has no cancel button, so closing it counts as No.
    CMessageBoxEx box(MB_YESNO, "Question?", "", nullptr);
    EXPECT_EQ(ShowModalAndDo(box, [&]() { box.Close(); }), IDNO);
    CMessageBoxEx okBox(MB_OKCANCEL, "Question?", "", nullptr);
    EXPECT_EQ(ShowModalAndDo(okBox, [&]() { okBox.Close(); }), IDCANCEL);
}

} // namespace
