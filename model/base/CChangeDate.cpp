/*
 * Turns the clock's local time into a day count with a fraction and carries that value into and
 * out of database rows. The number reaches a row only with the status valid; with any other status
 * NULL is stored, so an invalid date reads back as null.
 */
#include "model/base/CChangeDate.h"

#include "platform/core/Clock.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CFieldValue.h"
#include "platform/db/CRowColumns.h"

namespace {

// The day count of a date of the proleptic Gregorian calendar; 30 December 1899 is day 0.
long long DayNumber(int year, int month, int day) {
    // Years are counted from March so that the leap day falls at their end. 30 December 1899 gives
    // era 4, doy 304 and doe 109511, and 584388 + 109511 - 693899 = 0.
    const int y = year - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 693899; // 693899: the days from 0000-03-01 to 1899-12-30
}

} // namespace

CChangeDate CChangeDate::Now() {
    const LocalDateTime now = LocalNow();
    if (now.year < 100 || now.year > 9999 || now.month < 1 || now.month > 12 || now.day < 1 || now.day > 31)
        return CChangeDate(0, invalid);
    // 18:00 makes 64800 seconds, a fraction of 0.75.
    const double seconds = now.hour * 3600.0 + now.minute * 60.0 + now.second;
    return CChangeDate(static_cast<double>(DayNumber(now.year, now.month, now.day)) + seconds / 86400.0,
                       valid);
}

CChangeDate CChangeDate::Read(CADORecordset& recordset, std::string_view column) {
    double value = 0;
    if (!recordset.GetFieldDate(column, value))
        return CChangeDate();
    return CChangeDate(value, valid);
}

bool CChangeDate::Write(CRowColumns& recordset, CColumnName column) const {
    if (m_status != valid)
        return recordset.SetFieldValue(column, CFieldValue());
    return recordset.SetFieldDate(column, m_dt);
}

bool CChangeDate::Write(CADORecordset& recordset, int column) const {
    if (m_status != valid)
        return recordset.SetFieldValueAt(column, CFieldValue());
    return recordset.SetFieldDateAt(column, m_dt);
}
