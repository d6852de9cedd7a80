#pragma once
// The moment a record's row was last written: a day count with fraction (day 0 is 30 December
// 1899) and a status, as the change_date column of every table stores it.

#include <string_view>

class CADORecordset;
class CColumnName;
class CRowColumns;

class CChangeDate {
public:
    enum Status : int { valid = 0, invalid = 1, null = 2 };

    CChangeDate() = default;
    CChangeDate(double value, int status) : m_dt(value), m_status(status) {}

    // The current local date and time (through the program's clock); invalid when the clock
    // gives a moment that cannot be stored.
    static CChangeDate Now();
    // The value of a DATETIME column of the current row: null for NULL or an unreadable value.
    static CChangeDate Read(CADORecordset& recordset, std::string_view column);
    // Writes the value into the pending row; a date that is not valid is written as NULL.
    bool Write(CRowColumns& recordset, CColumnName column) const;
    // The same into the column at that position of the cursor's pending row.
    bool Write(CADORecordset& recordset, int column) const;

    bool IsNull() const { return m_status == null; }
    bool operator==(const CChangeDate& other) const = default;

    double m_dt = 0;
    int m_status = null;
};
