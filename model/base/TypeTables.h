#pragma once
// Reading of a type table (name types, relationship types, date types, event types ...) into a
// list of type entries, sorted by identifier.

#include <functional>
#include <string_view>
#include <vector>

class CADORecordset;
class CDatabaseCommon;
class CType;

struct TypeTableColumns {
    std::string_view table;
    std::string_view id;
    std::string_view name;
    std::string_view gedcomTag; // empty when the table has none
};

// What a type table with further columns adds to the plain reading; every member may be empty.
struct TypeTableHooks {
    // Once before the first row, to probe optional columns.
    std::function<void(CADORecordset& row)> prepare;
    // Before each row is read (a progress step).
    std::function<void()> step;
    // Builds the entry of a row from its identifier, name and tag (null for an empty text) and
    // the row's further columns; a null entry leaves the row out. A plain CType when empty.
    std::function<CType*(CADORecordset& row, int id, const wchar_t* name, const wchar_t* tag)> make;
};

// Appends one entry per row (identifier, name and tag: NULL or unreadable values give 0 or
// the empty text; change_date), with the given shared flag, then sorts the whole list by
// identifier. make builds the entry (a plain CType when empty). False, with the list as it
// was, without a database, when the table cannot be opened, or when it has no rows.
bool LoadTypeTable(CDatabaseCommon* database, const TypeTableColumns& columns, std::vector<CType*>& list,
                   int shared,
                   const std::function<CType*(int id, const wchar_t* name, const wchar_t* tag)>& make = {});
// The same with the hooks of a table with further columns.
bool LoadTypeTable(CDatabaseCommon* database, const TypeTableColumns& columns, std::vector<CType*>& list,
                   int shared, const TypeTableHooks& hooks);
