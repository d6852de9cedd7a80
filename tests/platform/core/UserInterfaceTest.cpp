/*
 * Checks the progress helpers, the shared wait dialog, message box answers and the UTF-8
 * conversions. The user interface tests first build a local RecordingUserInterface, and from then
 * on GetUserInterface() and the free helpers reach that object. It collects pumps, wait windows
 * and messages, which the expectations then read. It must therefore exist before a wait window is
 * created or a helper is called. The UTF-8 test at the end uses none of this state.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "tests/support/RecordingUserInterface.h"

TEST(ProgressHelpers, NullWindowDoesNothingAndDoesNotPump) {
    RecordingUserInterface ui;
    EXPECT_EQ(ProgressStep(nullptr, 1, 2, L"x", L"%i/%i"), 0);
    ProgressStepIt(nullptr);
    ProgressComplete(nullptr);
    EXPECT_EQ(ui.pumps, 0);
}

// A pump that throws leaves later pumps working (the failure is the run's, not the process's).
TEST(ProgressHelpers, APumpThatThrowsDoesNotStopLaterPumps) {
    struct ThrowingOnce : RecordingUserInterface {
        int PumpWaitMessages() override {
            // The call is counted before the throw, so the failed pump and the later one together
            // give the 2 expected below.
            if (++pumps == 1)
                throw std::runtime_error("failure inside the pump");
            return 0;
        }
    } ui;
    EXPECT_THROW(PumpWaitMessages(), std::runtime_error);
    PumpWaitMessages();
    EXPECT_EQ(ui.pumps, 2);
}

TEST(ProgressHelpers, StepClampsBarButShowsNumbersAsGiven) {
    RecordingUserInterface ui;
    auto wait = GetUserInterface().CreateWaitWindow();
    wait->SetRange(0, 10);
    // Position 12 lies past the range 0 to 10: the bar stops at 10 while the text still says 12,
    // and the single step pumps messages once.
    ProgressStep(wait.get(), 12, 10, L"Persons", L"%i of %i");
    ASSERT_EQ(ui.waits.size(), 1u);
    EXPECT_EQ(ui.waits[0].details.back(), L"Persons 12 of 10");
    EXPECT_EQ(wait->GetPos(), 10);
    EXPECT_EQ(ui.pumps, 1);
}

TEST(ProgressHelpers, CountLineIsWrittenAtFirstLastAndAboutFiveHundredSteps) {
    struct Case {
        int position, maximum;
        bool due;
    };
    // The cases fit a spacing of maximum / 500: for 100000 that is 200, so 200 is due while 2 and
    // 99999 are not. With 999 or 10 the spacing cannot go below one, so 7 and 3 are due. Position
    // 100001, past the end, and a maximum of 0 are due as well.
    for (const Case& c : std::vector<Case>{{1, 100000, true},
                                           {2, 100000, false},
                                           {200, 100000, true},
                                           {99999, 100000, false},
                                           {100000, 100000, true},
                                           {100001, 100000, true},
                                           {0, 0, true},
                                           {3, 10, true},
                                           {7, 999, true}})
        EXPECT_EQ(IsProgressTextDue(c.position, c.maximum), c.due) << c.position << " of " << c.maximum;

    RecordingUserInterface ui;
    auto wait = GetUserInterface().CreateWaitWindow();
    wait->SetRange(0, 100000);
    for (int position = 1; position <= 100000; ++position)
        ProgressStep(wait.get(), position, 100000, L"Persons", L"%i of %i");
    const auto& details = ui.waits[0].details;
    // Position 1 gives one line and 200, 400, ... up to 100000 give 500 more, 501 in all.
    EXPECT_EQ(details.size(), 501u);
    EXPECT_EQ(details.front(), L"Persons 1 of 100000");
    EXPECT_EQ(details.back(), L"Persons 100000 of 100000");
    EXPECT_EQ(wait->GetPos(), 100000);
}

TEST(ProgressHelpers, EmptyOrNullFormatLeavesDetailLine) {
    RecordingUserInterface ui;
    auto wait = GetUserInterface().CreateWaitWindow();
    wait->SetRange(0, 10);
    // Without a usable format no detail line is written, yet the bar still moves, here to 3 and
    // then to 4.
    ProgressStep(wait.get(), 3, 10, L"Persons", nullptr);
    ProgressStep(wait.get(), 4, 10, L"Persons", L"");
    EXPECT_TRUE(ui.waits[0].details.empty());
    EXPECT_EQ(wait->GetPos(), 4);
}

TEST(ProgressHelpers, FormatFillsOnlyNumberPlaces) {
    RecordingUserInterface ui;
    auto wait = GetUserInterface().CreateWaitWindow();
    wait->SetRange(0, 10);
    // The two numbers fill the first two number places, %i with 1 and %d with 2. %s is no number
    // place and stays as written, %% becomes a single percent sign, and the third number place
    // stays because no number is left for it.
    ProgressStep(wait.get(), 1, 2, L"C", L"%s %i %% %d %i");
    EXPECT_EQ(ui.waits[0].details.back(), L"C %s 1 % 2 %i");
    EXPECT_EQ(FormatTwoNumbers(L"%8i from %i", 3, 10), L"       3 from 10");
    // The minus sign counts towards the width: -5 in four places becomes -005, with the zeros
    // after the sign.
    EXPECT_EQ(FormatTwoNumbers(L"[%-4d|%04i]", 7, -5), L"[7   |-005]");
    // Left alignment outweighs zeros; a width below the number's cuts nothing.
    EXPECT_EQ(FormatTwoNumbers(L"%-05i|%2i", 42, -12345), L"42   |-12345");
    // The widest numbers keep all their digits and the sign.
    EXPECT_EQ(FormatTwoNumbers(L"%i/%i", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              L"-2147483648/2147483647");
}

TEST(ProgressHelpers, StepItWrapsWithinRange) {
    RecordingUserInterface ui;
    auto wait = GetUserInterface().CreateWaitWindow();
    wait->SetRange(0, 10);
    // Starts at the upper end, so that the next step has to wrap; it lands on 1, neither staying
    // at 10 nor restarting at 0.
    wait->SetPos(10);
    ProgressStepIt(wait.get());
    EXPECT_EQ(wait->GetPos(), 1);
}

TEST(WaitDialog, GlobalWindowPairsWithClose) {
    RecordingUserInterface ui;
    // Closing with no dialog open reports false, which sets it apart from the successful close
    // below.
    EXPECT_FALSE(CloseWaitDialog());
    IWaitWindow* wait = ShowWaitDialog();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(GetWaitDialog(), wait);
    EXPECT_TRUE(ui.waits[0].shown);
    EXPECT_TRUE(CloseWaitDialog());
    EXPECT_EQ(GetWaitDialog(), nullptr);
}

TEST(UserInterfaceSeam, ScriptedAnswersThenSafeDefaults) {
    RecordingUserInterface ui;
    // Only one answer is queued and the first box uses it up. The later boxes fall back on a
    // default chosen by their buttons: No for yes/no, Cancel where there is one, OK for a lone OK.
    // All four are recorded.
    ui.Answer(IDYES);
    EXPECT_EQ(GetUserInterface().ShowMessageBoxEx(MB_YESNO, L"q", L"c"), IDYES);
    EXPECT_EQ(GetUserInterface().ShowMessageBoxEx(MB_YESNO, L"q", L"c"), IDNO);
    EXPECT_EQ(GetUserInterface().ShowMessageBoxEx(MB_YESNOCANCEL, L"q", L"c"), IDCANCEL);
    EXPECT_EQ(GetUserInterface().ShowMessageBoxEx(MB_OK, L"q", L"c"), IDOK);
    EXPECT_EQ(ui.messages.size(), 4u);
}

TEST(Utf8, RoundTripsAndReplacesMalformedInput) {
    std::wstring text = L"Müller – \U0001F600 Ærø";
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(FromUtf8("a\xC3"), L"a\uFFFD");         // cut short
    // Both bytes together give one replacement character, as do the three bytes of the surrogate
    // below.
    EXPECT_EQ(FromUtf8("\xC0\xAF"), L"\uFFFD");       // overlong
    EXPECT_EQ(FromUtf8("\xED\xA0\x80x"), L"\uFFFDx"); // surrogate
    EXPECT_EQ(FromUtf8("\xFFz"), L"\uFFFDz");
    EXPECT_EQ(ToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
    // Appending keeps what was there and converts as FromUtf8 does.
    std::wstring out = L"K\u00f6ln ";
    AppendFromUtf8(out, "a\xC3\xA9\xFFz");
    AppendFromUtf8(out, "");
    EXPECT_EQ(out, L"K\u00f6ln a\u00e9\uFFFDz");
    // Runs of ASCII longer than a word, broken by wider characters at every place of a word.
    for (std::size_t at = 0; at <= 17; ++at) {
        // Seventeen letters are two groups of eight and one more. The two-byte character goes
        // before them at 0, between the groups at 8 and after the last letter at 17.
        std::string bytes(17, 'a');
        bytes.insert(at, "\xC3\xA9");
        std::wstring expected(17, L'a');
        expected.insert(at, 1, L'\u00e9');
        EXPECT_EQ(FromUtf8(bytes), expected) << at;
    }
}
