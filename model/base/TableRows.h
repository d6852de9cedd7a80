#pragma once
// Small helpers on the rows of a table: the filter that selects a record's row by its key, and
// reading a column of the current row with its default.

#include <string>
#include <string_view>

class CADORecordset;

// "([column]=id)"
std::string KeyFilter(std::string_view column, int id);
// The column's value; 0 for NULL, an unreadable value or a missing column.
int ReadIntColumn(CADORecordset& cursor, std::string_view column);
// The column's text; empty for NULL, an unreadable value or a missing column.
std::wstring ReadTextColumn(CADORecordset& cursor, std::string_view column);
