/*
 * Moves dates between CDate objects and the Gregorian rows, and derives the Jewish and French rows
 * from those. LoadDates sets format and rows and notes in m_bLoadedWithoutDate whether the first
 * date had numbers; StoreDates needs that flag to tell a blank left alone from a date the user
 * emptied. StoreDates does not read the other two groups, so a date entered there has to be
 * converted to Gregorian first.
 */
#include "dialogs/calendar/CCalendarDialogData.h"

#include "dialogs/calendar/CalendarDialogLogic.h"
#include "model/calendar/CalendarArithmetic.h"
#include "model/dates/CDate.h"
#include "model/dates/DateChecks.h"

namespace {

// Stores one row into a date: an empty row empties the date.
void StoreRow(const CalendarRow& row, int dateFormatID, CDate* date) {
    if (row.IsEmpty()) {
        date->Clear();
        return;
    }
    date->SetDate(row.year, row.month, row.day);
    date->m_nDateFormatID = dateFormatID;
    date->m_nDateTypeID = ComboIndexToDateType(row.type);
    date->m_nCalendarTypeID = 1;
    date->m_nValidity = DATE_VALID;
}

} // namespace

// Rows that LoadDates does not fill keep these years, so IsEmpty is false for them. The French
// rows start empty.
CCalendarDialogData::CCalendarDialogData() {
    for (CalendarRow& row : groups[CAL_GREGORIAN].rows)
        row.year = 1;
    for (CalendarRow& row : groups[CAL_JEWISH].rows)
        row.year = 3760;
}

void CCalendarDialogData::LoadDates(const CDate* first, const CDate* second) {
    if (!first)
        return;
    CalendarGroupData& group = groups[CAL_GREGORIAN];
    const int type = DateTypeToComboIndex(first->m_nDateTypeID);
    const int format = FormatForDateFormatIds(first->m_nDateFormatID, second != nullptr,
                                              second ? second->m_nDateFormatID : 0);
    // A date without numbers shows empty rows: what the user then enters is what comes back,
    // never a date the dialog made up.
    const bool valid = first->m_nValidity == DATE_VALID;
    m_bLoadedWithoutDate = !valid;
    group.format = format;
    // Format 4 keeps its single date in the second row; StoreDates picks the row by the same test,
    // and the two must agree.
    CalendarRow& target = group.rows[format == 4 ? 1 : 0];
    target = valid ? CalendarRow{type, first->m_nDay, first->m_nMonth, first->m_nYear} : CalendarRow{type, 0, 0, 0};
    if (second && (format == 1 || format == 2))
        group.rows[1] = CalendarRow{DateTypeToComboIndex(second->m_nDateTypeID), second->m_nDay,
                                    second->m_nMonth, second->m_nYear};
    ShowGregorianInTheOtherCalendars();
}

void CCalendarDialogData::ShowGregorianInTheOtherCalendars() {
    const CalendarGroupData& gregorian = groups[CAL_GREGORIAN];
    const auto [firstInUse, secondInUse] = RowsInUse(gregorian.format);
    for (const int target : {CAL_JEWISH, CAL_FRENCH}) {
        CalendarGroupData& group = groups[target];
        group.format = gregorian.format;
        for (int row = 0; row < 2; ++row) {
            // A row the format does not use keeps what it held before.
            if (!(row == 0 ? firstInUse : secondInUse))
                continue;
            const CalendarRow& source = gregorian.rows[row];
            // Starts blank except for the type, so a partial date (day 0, month 5, year 1900) or a
            // conversion without a result shows empty fields instead of a made-up day.
            CalendarRow converted{source.type, 0, 0, 0};
            // Only a whole date has a day in another calendar; the French one only in its years.
            const bool whole = source.day > 0 && source.month > 0 && source.year > 0;
            if (whole && (target == CAL_JEWISH || IsInFrenchPeriod(source.day, source.month, source.year))) {
                const auto result = target == CAL_JEWISH ? GregorianToJewish(source.day, source.month, source.year)
                                                         : GregorianToFrench(source.day, source.month, source.year);
                if (result) {
                    converted.day = result->day;
                    converted.month = result->month;
                    converted.year = result->year;
                }
            }
            group.rows[row] = converted;
        }
    }
}

void CCalendarDialogData::StoreDates(CDate* first, CDate* second) const {
    if (!first)
        return;
    const CalendarGroupData& group = groups[CAL_GREGORIAN];
    const CalendarRow& firstRow = group.rows[group.format == 4 ? 1 : 0];
    const bool pair = group.format == 1 || group.format == 2;
    auto refused = [](const CalendarRow& row) {
        return !row.IsEmpty() && !IsDateNotInFuture(row.year, row.month, row.day);
    };
    // Both rows are checked before either date is written, so a refused second row cannot leave
    // the first date already changed. An empty row passes, as it is a wish to clear the date.
    if (refused(firstRow) || (pair && refused(group.rows[1])))
        return;
    // Nothing entered for a date that had no numbers (a text only): the dates stay as they were.
    if (m_bLoadedWithoutDate && firstRow.IsEmpty() && (!pair || group.rows[1].IsEmpty()))
        return;
    const auto [firstFormatID, secondFormatID] = DateFormatIdsForFormat(group.format);
    StoreRow(firstRow, firstFormatID, first);
    if (!second)
        return;
    if (pair)
        StoreRow(group.rows[1], secondFormatID, second);
    else
        second->Clear();
}
