/*
 * Reads a type table row by row into new CType entries. The overload with a plain make function
 * wraps it in hooks and calls the other, which opens the table, runs the hooks, stamps each entry
 * with its change date and shared flag, and sorts at the end.
 */
#include "model/base/TypeTables.h"

#include "model/base/CType.h"
#include "model/base/Comparisons.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"

#include <string>

bool LoadTypeTable(CDatabaseCommon* database, const TypeTableColumns& columns, std::vector<CType*>& list,
                   int shared,
                   const std::function<CType*(int id, const wchar_t* name, const wchar_t* tag)>& make) {
    TypeTableHooks hooks;
    // Wrapped only when make is set: a lambda around an empty function would count as a hook and
    // throw when called. Capturing by reference is enough, as hooks does not outlive this call.
    if (make)
        hooks.make = [&make](CADORecordset&, int id, const wchar_t* name, const wchar_t* tag) {
            return make(id, name, tag);
        };
    return LoadTypeTable(database, columns, list, shared, hooks);
}

bool LoadTypeTable(CDatabaseCommon* database, const TypeTableColumns& columns, std::vector<CType*>& list,
                   int shared, const TypeTableHooks& hooks) {
    if (!database)
        return false;
    std::unique_ptr<CADORecordset> cursor = database->OpenTable(columns.table);
    if (!cursor)
        return false;
    if (cursor->GetRecordCount() == 0 || !cursor->MoveFirst()) {
        cursor->Close();
        return false;
    }
    if (hooks.prepare)
        hooks.prepare(*cursor);
    std::wstring name;
    std::wstring tag;
    while (!cursor->IsEof()) {
        if (hooks.step)
            hooks.step();
        int id = 0;
        cursor->GetFieldInt(columns.id, id);
        name.clear();
        tag.clear();
        if (!cursor->GetFieldString(columns.name, name))
            name.clear();
        if (!columns.gedcomTag.empty() && !cursor->GetFieldString(columns.gedcomTag, tag))
            tag.clear();
        // An empty text is kept as no text.
        const wchar_t* namePtr = name.empty() ? nullptr : name.c_str();
        // Both pointers lead into buffers that the next row overwrites, so a make hook must copy
        // any text it keeps.
        const wchar_t* tagPtr = tag.empty() ? nullptr : tag.c_str();
        CType* type = hooks.make ? hooks.make(*cursor, id, namePtr, tagPtr) : new CType(id, namePtr, tagPtr);
        if (type) {
            // Set after the hook has run, so these values replace any that it gave the entry.
            type->m_dtChange = CChangeDate::Read(*cursor, "change_date");
            type->m_bSystemType = shared;
            list.push_back(type);
        }
        // A failed move ends the reading, but the rows read so far stay and the result is still
        // true.
        if (!cursor->MoveNext())
            break;
    }
    // Entries that were in the list before may move too, so indexes taken earlier no longer hold.
    SortByID(list);
    cursor->Close();
    return true;
}
