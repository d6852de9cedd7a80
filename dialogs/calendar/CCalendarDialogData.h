#pragma once
// What the calendar dialog holds: for each calendar group its format and two rows (type
// position, day and month positions, year), and the format mode. Loading and storing dates
// touch only the Gregorian group.

class CDate;

struct CalendarRow {
    // Position in the Type list (date type identifier - 1).
    int type = 0;
    // 0: not given.
    int day = 0;
    // Gregorian and French: the position in the Month list (0 empty); Jewish: the month number
    // 1 to 13 (7 Adar Beit).
    int month = 0;
    int year = 0;

    bool IsEmpty() const { return day == 0 && month == 0 && year == 0; }
};

struct CalendarGroupData {
    int format = 0;
    CalendarRow rows[2];
};

class CCalendarDialogData {
public:
    CCalendarDialogData();

    // The first date (and the second, which may be null) into the Gregorian group; an empty or
    // invalid first date leaves the rows empty. The Jewish and French groups show the same dates (empty
    // where a date has no day there). Nothing without a first date.
    void LoadDates(const CDate* first, const CDate* second);
    // The Gregorian group back into the dates. An empty row gives an empty date (but leaves a
    // loaded date without numbers as it was); a row that is later than today or not a possible
    // date stores nothing at all. A format of one date clears the second.
    void StoreDates(CDate* first, CDate* second) const;

    CalendarGroupData groups[3];
    // The formats offered (0 all, 4 all but "Date" ...).
    int formatMode = 0;

private:
    void ShowGregorianInTheOtherCalendars();

    // The first date loaded was empty or not readable as numbers.
    bool m_bLoadedWithoutDate = false;
};
