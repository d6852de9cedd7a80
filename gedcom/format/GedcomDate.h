#pragma once
// One date of a GEDCOM DATE value as the family model takes it: qualifier, relation, calendar,
// the Gregorian day, month and year, and what GEDCOM adds beyond them.

#include <string>

namespace GEDCOMParser {

// Calendar of a GEDCOM date. None: the month was given as a number (read as Gregorian).
enum EGedcomCalendar : int {
    GEDCOM_CALENDAR_NONE = 0,
    GEDCOM_CALENDAR_GREGORIAN = 1,
    GEDCOM_CALENDAR_HEBREW = 2,
    GEDCOM_CALENDAR_FRENCH = 3,
    GEDCOM_CALENDAR_JULIAN = 4,
};

// Validity of a date, as the family model keeps it.
enum EGedcomDateValidity : int { GEDCOM_DATE_VALID = 0, GEDCOM_DATE_INVALID = 1, GEDCOM_DATE_EMPTY = 2 };

// The values of the family model's date (qualifier, relation, calendar, Gregorian day, month and
// year, time, validity) and, for the round trip through GEDCOM, the date in its own calendar,
// the second half of a dual year and the phrase.
struct GedcomDate {
    int qualifier = 1; // 1 none, 2 ABT, 3 EST, 4 CAL
    int relation = 1;  // 1 none, 2 FROM, 3 TO, 4 AFT or BET, 5 BEF or AND
    int calendar = GEDCOM_CALENDAR_GREGORIAN;
    // Gregorian, 0 when unknown, a year before the era negative. A Julian date keeps the values
    // it was given in. A Hebrew or French Republican date that lacks its day (or its day and
    // month) holds the Gregorian month and year (or year) in which that month (or year) begins.
    int day = 0;
    int month = 0;
    int year = 0;
    // A Hebrew or French Republican date as given in its calendar, 0 for what was not given.
    int calendarDay = 0;
    int calendarMonth = 0;
    int calendarYear = 0;
    int validity = GEDCOM_DATE_EMPTY;
    // The two digits after the slash of a dual year such as 1699/00; the year then holds the
    // later year (1700).
    std::wstring dualYear;
    // INT: the date was interpreted from the phrase.
    bool interpreted = false;
    // The text of a date phrase, without its parentheses.
    std::wstring phrase;
    // "hh:mm"; empty or "00:00" for none.
    std::wstring time;

    bool operator==(const GedcomDate&) const = default;
};

} // namespace GEDCOMParser
