#pragma once
// The calendar dialog as the editing of date phrases sees it. The dialog is a window of the
// user interface, which lends a factory for it (TScopedRegistration<ICalendarDialogFactory>);
// tests lend their own.

#include "platform/core/Registry.h"

#include <memory>
#include <string>

class CDate;

// Which format choices the dialog offers: all five, only "Date", only "Date in range", the
// three periods, or every choice but "Date".
enum : int {
    CALENDAR_FORMATS_ALL = 0,
    CALENDAR_FORMATS_DATE = 1,
    CALENDAR_FORMATS_RANGE = 2,
    CALENDAR_FORMATS_PERIODS = 3,
    CALENDAR_FORMATS_NOT_DATE = 4
};

class ICalendarDialog {
public:
    virtual ~ICalendarDialog() = default;
    // Set before the dialog is shown.
    virtual void SetFormatMode(int mode) = 0;
    // Shows the two dates in the Gregorian rows (an empty or invalid date leaves them empty) and
    // selects qualifier and format from them; the dates are not changed.
    virtual void LoadDates(CDate* first, CDate* second) = 0;
    // Runs the dialog modally; true when the user confirmed it with OK.
    virtual bool ShowModal() = 0;
    // Writes the Gregorian rows back: numbers, qualifier and relations of the chosen format;
    // the second date is cleared for a format of one date. Nothing changes when the first date
    // read back is later than today or has a month above 12.
    virtual void StoreDates(CDate* first, CDate* second) = 0;
};

class ICalendarDialogFactory {
public:
    virtual ~ICalendarDialogFactory() = default;
    // A new dialog, not yet shown; null when none can be made.
    virtual std::unique_ptr<ICalendarDialog> CreateCalendarDialog() = 0;
};

// Opens the calendar dialog on a phrase and gives the phrase of the edited dates, or the given
// phrase when the dialog was cancelled, no factory is lent, or the new phrase differs from
// it only in letter case.
std::wstring EditDateWithCalendar(const std::wstring& phrase, int formatMode);
