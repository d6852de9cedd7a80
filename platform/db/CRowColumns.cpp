#include "platform/db/CRowColumns.h"

#include "platform/db/CADORecordset.h"

#include <algorithm>

void CRowColumns::Forget() {
    m_positions.clear();
    m_nNext = 0;
}

int CRowColumns::LookUp(std::string_view name) {
    const std::size_t at = m_nNext;
    // A row that names other columns than the one before (a writer that leaves some out):
    // the positions from here on follow this row.
    const int position = m_cursor.GetColumnPosition(name);
    m_positions.resize(std::min(at, m_positions.size()));
    m_positions.emplace_back(std::string(name), position);
    m_nNext = m_positions.size();
    return position;
}

bool CRowColumns::HasField(std::string_view name) {
    return Position(name) >= 0;
}

bool CRowColumns::SetFieldValue(std::string_view name, const CFieldValue& value) {
    const int position = Position(name);
    return position >= 0 ? m_cursor.SetFieldValueAt(position, value) : m_cursor.SetFieldValue(name, value);
}

bool CRowColumns::SetFieldString(std::string_view name, std::wstring_view value) {
    const int position = Position(name);
    return position >= 0 ? m_cursor.SetFieldStringAt(position, value) : m_cursor.SetFieldString(name, value);
}

bool CRowColumns::SetFieldUtf8(std::string_view name, std::string_view utf8) {
    const int position = Position(name);
    return position >= 0 ? m_cursor.SetFieldUtf8At(position, utf8) : m_cursor.SetFieldUtf8(name, utf8);
}

bool CRowColumns::SetFieldDate(std::string_view name, double value) {
    const int position = Position(name);
    return position >= 0 ? m_cursor.SetFieldDateAt(position, value) : m_cursor.SetFieldDate(name, value);
}
