#pragma once
// The columns of a cursor's pending row as a writer sets them, row after row: a writer names
// the same columns in the same order on every row, so each name is looked up among the table's
// columns once, at the first row that names it, and kept with its place in that order; the
// rows after it set their values by position.

#include "platform/db/CADORecordset.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CRowColumns {
public:
    explicit CRowColumns(CADORecordset& cursor) : m_cursor(cursor) {}

    // The next row names its columns from the first again.
    void NextRow() { m_nNext = 0; }
    // Forgets the positions (the table's columns were read again).
    void Forget();

    // As the cursor's setters and HasField, for the pending row.
    bool HasField(std::string_view name);
    bool SetFieldValue(std::string_view name, const CFieldValue& value);
    bool SetFieldString(std::string_view name, std::wstring_view value);
    bool SetFieldUtf8(std::string_view name, std::string_view utf8);
    bool SetFieldInt(std::string_view name, int value) {
        const int position = Position(name);
        return position >= 0 ? m_cursor.SetFieldIntAt(position, value) : m_cursor.SetFieldInt(name, value);
    }
    bool SetFieldDate(std::string_view name, double value);

private:
    // The column's position: the one kept for this place in the order when it holds the same
    // name, else looked up and kept there.
    int Position(std::string_view name) {
        if (m_nNext < m_positions.size() && m_positions[m_nNext].first == name)
            return m_positions[m_nNext++].second;
        return LookUp(name);
    }
    // Looks the name up among the table's columns and keeps its position at this place.
    int LookUp(std::string_view name);

    CADORecordset& m_cursor;
    std::vector<std::pair<std::string, int>> m_positions;
    std::size_t m_nNext = 0;
};
