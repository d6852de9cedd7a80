/*
 * Drives the calendar dialog while it is open: RunDialog runs a lambda during the modal loop, and
 * the lambda changes controls, calls the matching handler and reads back what the dialog shows.
 * Dates go in through LoadDates beforehand and come out through StoreDates once OK has closed the
 * dialog. A refused OK leaves the dialog modal and puts its message into RecordingUserInterface,
 * so the lambda must go on to an accepted OK or end the dialog with Cancel. The last test takes
 * the outer route instead, through the registered factory and EditDateWithCalendar.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "dialogs/calendar/CCalendarDialogDlg.h"
#include "dialogs/calendar/CalendarDialogLogic.h"
#include "model/dates/CDate.h"
#include "model/dates/ICalendarDialog.h"
#include "tests/model/dates/DateTestWords.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/wx/RunDialog.h"

namespace {

// Processes the event directly instead of queueing it, so the checks behind OK have already run
// when this returns. A caller can then test IsModal(), the messages and the focus straight away.
void PressOk(wxDialog& dialog) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.GetEventHandler()->ProcessEvent(ok);
}

// ChangeValue sends no text event, so the handler has to be called by hand or the dialog would not
// react to the new year. Only the year changes; the day and month of the row stay as they were.
void SetYear(CCalendarDialogDlg& dialog, int group, int row, int year) {
    dialog.GetYearField(group, row)->ChangeValue(wxString::Format("%d", year));
    dialog.OnYearChanged(group, row, true);
}

// SetSelection sends no event either, so a caller that wants the dialog to react must call
// OnDaySelected or OnMonthSelected afterwards. Position 0 of the day and month lists is the blank
// entry, which makes the position equal to the number: 12 is day 12, 3 is March.
void Select(wxChoice* list, int position) {
    list->SetSelection(position);
}

class CalendarDialog : public DateWordsTest {
protected:
    // Takes the day first, while SetDate wants the year first. In these tests format 1 is a single
    // date, 2 and 3 are the start and end of a range, and 5 is a period's end, which is shown in
    // the second row.
    static void Fill(CDate& date, int day, int month, int year, int formatID = 1) {
        date.SetDate(year, month, day);
        date.m_nDateFormatID = formatID;
    }
};

TEST_F(CalendarDialog, ShowsTheLoadedDateAndHandsItBackOnOk) {
    CDate first;
    Fill(first, 12, 3, 1900);
    CCalendarDialogDlg dialog(nullptr);
    dialog.LoadDates(&first, nullptr);
    int result = RunDialog(dialog, [&]() {
        EXPECT_EQ(dialog.GetTitle(), "Kalender");
        EXPECT_EQ(dialog.GetDayList(CAL_GREGORIAN, 0)->GetSelection(), 12);
        EXPECT_EQ(dialog.GetMonthList(CAL_GREGORIAN, 0)->GetStringSelection(), "March");
        EXPECT_EQ(dialog.GetYearField(CAL_GREGORIAN, 0)->GetValue(), "1900");
        EXPECT_EQ(dialog.GetTypeList(CAL_GREGORIAN, 0)->GetString(1), "about");
        // A single date uses only row 0, so the second row stays disabled.
        EXPECT_FALSE(dialog.GetYearField(CAL_GREGORIAN, 1)->IsEnabled());
        EXPECT_EQ(dialog.GetCalendar()->GetDate().GetYear(), 1900);
        Select(dialog.GetDayList(CAL_GREGORIAN, 0), 14);
        dialog.OnDaySelected(CAL_GREGORIAN, 0);
        Select(dialog.GetTypeList(CAL_GREGORIAN, 0), 1);
        PressOk(dialog);
    });
    ASSERT_EQ(result, wxID_OK);
    // The dialog object is still alive after its modal loop has ended, so its dates can be fetched
    // now. The second pointer may be null when only one date is wanted.
    dialog.StoreDates(&first, nullptr);
    // The type travels in its own field and not in this text: "about", at position 1 of the list,
    // comes back as type ID 2 while the text is the bare date.
    EXPECT_EQ(first.GetDateText(), L"14.03.1900");
    EXPECT_EQ(first.m_nDateTypeID, 2);
}

TEST_F(CalendarDialog, RangeFormatEnablesTheSecondRowAndChecksTheOrder) {
    RecordingUserInterface ui;
    CDate first;
    Fill(first, 1, 1, 1950);
    CCalendarDialogDlg dialog(nullptr);
    dialog.LoadDates(&first, nullptr);
    int result = RunDialog(dialog, [&]() {
        wxChoice* format = dialog.GetFormatList(CAL_GREGORIAN);
        format->SetSelection(1); // "Date in range"
        // This call, not the selection above it, enables the second row and renames the labels.
        dialog.OnFormatSelected(CAL_GREGORIAN);
        EXPECT_TRUE(dialog.GetYearField(CAL_GREGORIAN, 1)->IsEnabled());
        EXPECT_EQ(dialog.GetTypeLabel(CAL_GREGORIAN, 0)->GetLabel(), "Begin");
        EXPECT_EQ(dialog.GetTypeLabel(CAL_GREGORIAN, 1)->GetLabel(), "End");
        // An end year of 1940 lies before the start in 1950, so OK is refused and the focus moves
        // to the year to be mended. With 1960 the order holds and the second OK closes the dialog.
        SetYear(dialog, CAL_GREGORIAN, 1, 1940);
        PressOk(dialog);
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, L"Start date is more end date");
        EXPECT_EQ(wxWindow::FindFocus(), dialog.GetYearField(CAL_GREGORIAN, 1));
        SetYear(dialog, CAL_GREGORIAN, 1, 1960);
        PressOk(dialog);
    });
    // An ASSERT inside the lambda leaves only the lambda, so the outcome is checked again here
    // before the dates are read.
    ASSERT_EQ(result, wxID_OK);
    CDate second;
    dialog.StoreDates(&first, &second);
    // The one choice "Date in range" is stored as two formats: 2 marks the start date and 3 the
    // end date.
    EXPECT_EQ(first.m_nDateFormatID, 2);
    EXPECT_EQ(second.m_nDateFormatID, 3);
    EXPECT_EQ(second.m_nYear, 1960);
}

TEST_F(CalendarDialog, FutureDateIsRefusedWithTheFocusInItsYear) {
    RecordingUserInterface ui;
    CDate first;
    Fill(first, 1, 1, 1950);
    CCalendarDialogDlg dialog(nullptr);
    dialog.LoadDates(&first, nullptr);
    RunDialog(dialog, [&]() {
        SetYear(dialog, CAL_GREGORIAN, 0, 2030);
        PressOk(dialog);
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, L"Year in date is not correct");
        // The masks cut the flags down to the icon and the button set, so other bits in them do
        // not matter.
        EXPECT_EQ(ui.messages[0].flags & (MB_ICONMASK | MB_TYPEMASK), unsigned(MB_ICONEXCLAMATION | MB_OK));
        // The refused OK has left the dialog open, so the test must close it itself.
        dialog.EndModal(wxID_CANCEL);
    });
}

TEST_F(CalendarDialog, ClearThenOkHandsBackAnEmptyDate) {
    CDate first;
    Fill(first, 1, 1, 1950);
    CCalendarDialogDlg dialog(nullptr);
    dialog.LoadDates(&first, nullptr);
    int result = RunDialog(dialog, [&]() {
        // Command events are matched by ID, so the clear button need not be looked up first.
        wxCommandEvent clear(wxEVT_BUTTON, 3032);
        dialog.GetEventHandler()->ProcessEvent(clear);
        EXPECT_EQ(dialog.GetYearField(CAL_GREGORIAN, 0)->GetValue(), "") << "no year";
        EXPECT_EQ(dialog.GetMonthList(CAL_GREGORIAN, 0)->GetSelection(), 0);
        PressOk(dialog);
    });
    ASSERT_EQ(result, wxID_OK);
    dialog.StoreDates(&first, nullptr);
    // OK accepts an empty row: the result is an empty date and not a refusal.
    EXPECT_EQ(first.m_nValidity, DATE_EMPTY);
    EXPECT_TRUE(first.IsTextEmpty());
}

TEST_F(CalendarDialog, ConvertsBetweenTheCalendarsAndChecksTheYears) {
    RecordingUserInterface ui;
    // Pins the clock shortly after the loaded 31.12.2024, so that date lies in the past whenever
    // the test runs.
    SetLocalNowForTesting({2025, 1, 10, 12, 0, 0});
    CDate first;
    Fill(first, 31, 12, 2024);
    CCalendarDialogDlg dialog(nullptr);
    dialog.LoadDates(&first, nullptr);
    RunDialog(dialog, [&]() {
        // The Jewish date shows from the start.
        EXPECT_EQ(dialog.GetYearField(CAL_JEWISH, 0)->GetValue(), "5785");
        EXPECT_EQ(dialog.GetMonthList(CAL_JEWISH, 0)->GetStringSelection(), "Kislev");
        // Emptying the group first proves that the values checked next come from Convert and not
        // from loading. The way back does the same with the Gregorian group, turning 30 Kislev
        // 5785 into 31.12.2024 again.
        dialog.ClearGroup(CAL_JEWISH);
        EXPECT_EQ(dialog.GetYearField(CAL_JEWISH, 0)->GetValue(), "");
        dialog.Convert(IDC_TO_JEWISH_FROM_GREGORIAN);
        EXPECT_EQ(dialog.GetYearField(CAL_JEWISH, 0)->GetValue(), "5785");
        EXPECT_EQ(dialog.GetDayList(CAL_JEWISH, 0)->GetSelection(), 30);
        EXPECT_EQ(dialog.GetMonthList(CAL_JEWISH, 0)->GetStringSelection(), "Kislev");
        // and back
        dialog.ClearGroup(CAL_GREGORIAN);
        dialog.Convert(IDC_TO_GREGORIAN_FROM_JEWISH);
        EXPECT_EQ(dialog.GetYearField(CAL_GREGORIAN, 0)->GetValue(), "2024");
        EXPECT_EQ(dialog.GetDayList(CAL_GREGORIAN, 0)->GetSelection(), 31);

        // 1792 is refused for the French calendar, with its message, and nothing changes.
        SetYear(dialog, CAL_GREGORIAN, 0, 1792);
        dialog.Convert(IDC_TO_FRENCH_FROM_GREGORIAN);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, L"Please, enter year after 1792!");
        EXPECT_EQ(dialog.GetYearField(CAL_FRENCH, 0)->GetValue(), "") << "2024 has no French date";

        // Year, month and day are changed one at a time, passing through 31.12.1800 and 31.1.1800
        // to 1.1.1800. Each of these days exists, so no correction gets in between. French year 8
        // began in September 1799, which puts this January day in its month Nivose.
        SetYear(dialog, CAL_GREGORIAN, 0, 1800);
        Select(dialog.GetMonthList(CAL_GREGORIAN, 0), 1);
        dialog.OnMonthSelected(CAL_GREGORIAN, 0);
        Select(dialog.GetDayList(CAL_GREGORIAN, 0), 1);
        dialog.OnDaySelected(CAL_GREGORIAN, 0);
        dialog.Convert(IDC_TO_FRENCH_FROM_GREGORIAN);
        EXPECT_EQ(dialog.GetYearField(CAL_FRENCH, 0)->GetValue(), "8");
        EXPECT_EQ(dialog.GetMonthList(CAL_FRENCH, 0)->GetStringSelection(), "Nivose");
        dialog.EndModal(wxID_CANCEL);
    });
}

TEST_F(CalendarDialog, ToFrenchFollowsTheFrenchPeriod) {
    CDate first;
    Fill(first, 21, 9, 1792);
    CCalendarDialogDlg dialog(nullptr);
    dialog.LoadDates(&first, nullptr);
    RunDialog(dialog, [&]() {
        wxWindow* toFrench = dialog.FindWindow(IDC_TO_FRENCH_FROM_GREGORIAN);
        // 21 September 1792 is the day before the French Republican calendar begins. Choosing the
        // 22nd, its first day, enables the button, and this happens in OnDaySelected without
        // reloading the date.
        EXPECT_FALSE(toFrench->IsEnabled());
        Select(dialog.GetDayList(CAL_GREGORIAN, 0), 22);
        dialog.OnDaySelected(CAL_GREGORIAN, 0);
        EXPECT_TRUE(toFrench->IsEnabled());
        dialog.EndModal(wxID_CANCEL);
    });
}

TEST_F(CalendarDialog, ADayTheMonthDoesNotHaveIsToldAndBecomesItsLastDay) {
    RecordingUserInterface ui;
    CDate end;
    Fill(end, 31, 1, 1900, 5);
    CCalendarDialogDlg dialog(nullptr);
    // The date is passed as the first argument and still lands in row 1, because its format
    // decides the row.
    dialog.LoadDates(&end, nullptr); // "Period (end)": the second row
    int result = RunDialog(dialog, [&]() {
        EXPECT_EQ(dialog.GetDayList(CAL_GREGORIAN, 1)->GetSelection(), 31);
        Select(dialog.GetMonthList(CAL_GREGORIAN, 1), 4);
        dialog.OnMonthSelected(CAL_GREGORIAN, 1);
        EXPECT_EQ(dialog.GetDayList(CAL_GREGORIAN, 1)->GetStringSelection(), "30");
        // The list follows the month's length: the blank entry plus the 30 days of April make 31.
        EXPECT_EQ(dialog.GetDayList(CAL_GREGORIAN, 1)->GetCount(), 31u);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, L"This month has no day 31: the day is now 30.");
        // 29 February of a leap year, then a year without one.
        Select(dialog.GetMonthList(CAL_GREGORIAN, 1), 2);
        dialog.OnMonthSelected(CAL_GREGORIAN, 1);
        // The day was 30 and February 1900 has only 28 days, since 1900 is divisible by 100 but
        // not by 400. That correction is the second message.
        ASSERT_EQ(ui.messages.size(), 2u);
        // The leap year has to be set before the day is picked. With the 28 days of February 1900
        // the list ends at position 28, so there would be no 29 to select.
        SetYear(dialog, CAL_GREGORIAN, 1, 1904);
        Select(dialog.GetDayList(CAL_GREGORIAN, 1), 29);
        dialog.OnDaySelected(CAL_GREGORIAN, 1);
        SetYear(dialog, CAL_GREGORIAN, 1, 1905);
        ASSERT_EQ(ui.messages.size(), 3u);
        EXPECT_EQ(ui.messages[2].text, L"This month has no day 29: the day is now 28.");
        // A day the month has is no news.
        SetYear(dialog, CAL_GREGORIAN, 1, 1906);
        EXPECT_EQ(ui.messages.size(), 3u);
        PressOk(dialog);
    });
    ASSERT_EQ(result, wxID_OK);
    dialog.StoreDates(&end, nullptr);
    EXPECT_EQ(end.GetDateText(), L"28.02.1906");
}

TEST_F(CalendarDialog, AnEmptyDateTakesWhatIsTypedIntoTheGregorianYearOrSaysWhyNot) {
    RecordingUserInterface ui;
    // Left unfilled on purpose, so the dialog opens on an empty date.
    CDate first;
    CCalendarDialogDlg dialog(nullptr);
    dialog.LoadDates(&first, nullptr);
    // Stands in for typing into row 0. It passes false to OnYearChanged, where SetYear passes
    // true.
    auto type = [&](int group, const wxString& text) {
        dialog.GetYearField(group, 0)->ChangeValue(text);
        dialog.OnYearChanged(group, 0, false);
    };
    int result = RunDialog(dialog, [&]() {
        wxTextCtrl* year = dialog.GetYearField(CAL_GREGORIAN, 0);
        EXPECT_EQ(wxWindow::FindFocus(), year) << "typing starts in the Gregorian year";
        EXPECT_EQ(year->GetValue(), "") << "no date made up";
        EXPECT_EQ(dialog.GetDayList(CAL_GREGORIAN, 0)->GetSelection(), 0);
        EXPECT_EQ(dialog.GetMonthList(CAL_GREGORIAN, 0)->GetSelection(), 0);
        struct Case {
            const char* typed;
            const wchar_t* told;
        };
        // The first two entries are not whole numbers and share a message. The third is a number,
        // so it gets past that check and is refused for its size.
        const Case refused[] = {
            {"1.1.10000", L"The year must be a whole number (for example 1850)."},
            {"Mai 2005", L"The year must be a whole number (for example 1850)."},
            {"10000", L"Year in date is not correct"},
        };
        // One open dialog serves all the cases, because each refused OK leaves it modal. The
        // messages pile up, so the newest one is compared.
        for (const Case& c : refused) {
            type(CAL_GREGORIAN, c.typed);
            PressOk(dialog);
            EXPECT_TRUE(dialog.IsModal()) << c.typed;
            ASSERT_FALSE(ui.messages.empty());
            EXPECT_EQ(ui.messages.back().text, c.told) << c.typed;
            EXPECT_EQ(wxWindow::FindFocus(), year) << c.typed;
            EXPECT_EQ(year->GetValue(), c.typed) << "what was typed stays to be mended";
        }
        // A year typed into the Jewish group alone is not what OK hands back: the dialog says so
        // until it is converted (or cleared).
        type(CAL_GREGORIAN, "");
        type(CAL_JEWISH, "5765");
        // Remembering the count shows that this OK adds exactly one message.
        const std::size_t told = ui.messages.size();
        PressOk(dialog);
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(ui.messages.size(), told + 1);
        EXPECT_NE(ui.messages.back().text.find(L"Only the Gregorian date is kept"), std::wstring::npos);
        // Without this the leftover Jewish year would get the next OK refused as well. The spaces
        // around 2005 are accepted, and with day and month blank the stored date is just the year.
        dialog.ClearGroup(CAL_JEWISH);
        type(CAL_GREGORIAN, " 2005 ");
        PressOk(dialog);
    });
    ASSERT_EQ(result, wxID_OK);
    dialog.StoreDates(&first, nullptr);
    EXPECT_EQ(first.GetDateText(), L"2005");
}

TEST_F(CalendarDialog, PickedDayGoesIntoTheRowThatHadTheFocus) {
    CDate from, to;
    Fill(from, 1, 1, 1900, 2);
    Fill(to, 1, 1, 1910, 3);
    CCalendarDialogDlg dialog(nullptr);
    dialog.LoadDates(&from, &to);
    RunDialog(dialog, [&]() {
        // The second argument is the window that had the focus. A field of row 1 sends the picked
        // day there, and null falls back to row 0. wxDateTime counts months from 0, so its Feb is
        // 1, while the month list has February at position 2.
        dialog.PickCalendarDay(wxDateTime(5, wxDateTime::Mar, 1905), dialog.GetYearField(CAL_GREGORIAN, 1));
        EXPECT_EQ(dialog.GetYearField(CAL_GREGORIAN, 1)->GetValue(), "1905");
        EXPECT_EQ(dialog.GetDayList(CAL_GREGORIAN, 1)->GetSelection(), 5);
        dialog.PickCalendarDay(wxDateTime(7, wxDateTime::Feb, 1901), nullptr);
        EXPECT_EQ(dialog.GetYearField(CAL_GREGORIAN, 0)->GetValue(), "1901");
        EXPECT_EQ(dialog.GetMonthList(CAL_GREGORIAN, 0)->GetSelection(), 2);
        dialog.EndModal(wxID_CANCEL);
    });
}

TEST_F(CalendarDialog, FormatModeFourOffersNoSingleDate) {
    CDate first;
    Fill(first, 1, 1, 1950);
    CCalendarDialogDlg dialog(nullptr);
    // Set before the date is loaded. The date carries the single format 1, which this mode leaves
    // out, so the dialog opens on "Date in range" with both rows in use.
    dialog.SetFormatMode(4);
    dialog.LoadDates(&first, nullptr);
    RunDialog(dialog, [&]() {
        EXPECT_EQ(dialog.GetFormatList(CAL_GREGORIAN)->GetCount(), 4u);
        EXPECT_EQ(dialog.GetFormatList(CAL_GREGORIAN)->GetStringSelection(), "Date in range");
        EXPECT_TRUE(dialog.GetYearField(CAL_GREGORIAN, 1)->IsEnabled());
        dialog.EndModal(wxID_CANCEL);
    });
}

TEST_F(CalendarDialog, DatePhraseEditingReachesTheDialog) {
    CCalendarDialogFactory factory;
    // EditDateWithCalendar is given no dialog, so the factory is registered for it here. The
    // factory is declared first and so outlives its registration.
    const TScopedRegistration<ICalendarDialogFactory> lent(&factory);
    // Cancelling keeps the phrase as it was.
    wxTheApp->CallAfter([]() {
        // The edit call below blocks until the dialog closes, so this step is queued beforehand
        // and runs inside the dialog's own event loop. The test holds no pointer to the dialog and
        // looks for it among the top-level windows; IsModal() skips any that is not the open one.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CCalendarDialogDlg*>(window); dialog && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(EditDateWithCalendar(L"about 12.03.1900", 0), L"about 12.03.1900");
    wxTheApp->CallAfter([]() {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CCalendarDialogDlg*>(window); dialog && dialog->IsModal()) {
                // No handler is called after the selection, so the result shows that OK reads the
                // day from the list itself. The 12 becomes 14 and the word "about" survives in the
                // phrase.
                dialog->GetDayList(CAL_GREGORIAN, 0)->SetSelection(14);
                PressOk(*dialog);
            }
    });
    EXPECT_EQ(EditDateWithCalendar(L"about 12.03.1900", 0), L"about 14.03.1900");
    // An empty field confirmed as it opened stays empty.
    wxTheApp->CallAfter([]() {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CCalendarDialogDlg*>(window); dialog && dialog->IsModal())
                PressOk(*dialog);
    });
    EXPECT_EQ(EditDateWithCalendar(L"", 0), L"");
}

} // namespace
