/*
 * Builds a row filter from a key and reads single columns of a cursor's current row, turning a
 * failed read into 0 or empty text.
 */
#include "model/base/TableRows.h"

#include "platform/db/CADORecordset.h"

std::string KeyFilter(std::string_view column, int id) {
    return "([" + std::string(column) + "]=" + std::to_string(id) + ")";
}

int ReadIntColumn(CADORecordset& cursor, std::string_view column) {
    int value = 0;
    if (!cursor.GetFieldInt(column, value))
        return 0;
    return value;
}

std::wstring ReadTextColumn(CADORecordset& cursor, std::string_view column) {
    std::wstring value;
    // Cleared so that nothing a failed read left in value gets out.
    if (!cursor.GetFieldString(column, value))
        value.clear();
    return value;
}
