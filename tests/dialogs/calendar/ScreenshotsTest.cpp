/*
 * Opens the calendar dialog on a period of two dates, converts it to the Jewish and French
 * calendars and saves a picture of the window.
 */
#include <gtest/gtest.h>

#include "dialogs/calendar/CCalendarDialogDlg.h"
#include "dialogs/calendar/CalendarDialogLogic.h"
#include "model/dates/CDate.h"
#include "tests/model/dates/DateTestWords.h"
#include "tests/platform/ui/ScreenshotSupport.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
namespace {

TEST(DISABLED_Screenshots, CalendarDialog) {
    ShippedTexts texts;
    DateTestWords words;
    CDate from, to;
    // Format IDs 2 and 3 put both rows in use, and both dates lie within the French calendar's
    // years, 1792 to 1805.
    from.SetDate(1799, 10, 14);
    from.m_nDateFormatID = 2;
    to.SetDate(1801, 3, 2);
    to.m_nDateFormatID = 3;
    CCalendarDialogDlg dialog(nullptr);
    dialog.LoadDates(&from, &to);
    dialog.Show(); // initialises the dialog
    dialog.Convert(IDC_TO_JEWISH_FROM_GREGORIAN);
    dialog.Convert(IDC_TO_FRENCH_FROM_GREGORIAN);
    dialog.Move(40, 40);
    EXPECT_TRUE(SaveWindowPicture(&dialog, "calendar-dialog"));
    dialog.Hide();
}

} // namespace
