/*
 * Reads the two look-up tables of attributes into new objects appended to the caller's lists. Both
 * loaders open their table through one helper, ask once whether an optional column exists, and
 * walk the rows with another helper that steps the progress and closes the cursor at the end. Rows
 * without the data an entry needs are passed over.
 */
#include "model/attributes/AttributeTables.h"

#include "model/attributes/CAttributeType.h"
#include "model/attributes/CAttributeValue.h"
#include "model/base/CChangeDate.h"
#include "model/base/IFamilyGroup.h"
#include "model/base/TableRows.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/text/TextFields.h"

#include <functional>
#include <memory>

namespace {

// Opens a type table for reading: null when it is missing, cannot be opened or has no rows.
std::unique_ptr<CADORecordset> OpenRows(CDatabaseCommon* database, std::string_view table) {
    if (!database->TableExists(table))
        return nullptr;
    std::unique_ptr<CADORecordset> cursor = database->OpenTable(table);
    if (!cursor)
        return nullptr;
    // A cursor without a row is closed here, so callers get either null or an open cursor standing
    // on its first row.
    if (cursor->GetRecordCount() == 0 || !cursor->MoveFirst()) {
        cursor->Close();
        return nullptr;
    }
    return cursor;
}

// Calls step before read, so rows that read passes over count as progress too. A failing MoveNext
// ends the walk like the end of the table, and the cursor is closed either way.
void ForEachRow(CADORecordset& cursor, const std::function<void()>& step, const std::function<void()>& read) {
    while (!cursor.IsEof()) {
        step();
        read();
        if (!cursor.MoveNext())
            break;
    }
    cursor.Close();
}

} // namespace

bool LoadAttributeTypes(CDatabaseCommon* database, std::vector<CAttributeType*>& types, int shared,
                        const Progress& progress) {
    if (!database)
        return false;
    std::unique_ptr<CADORecordset> cursor = OpenRows(database, "Attribute_Types");
    if (!cursor)
        return true;
    // Without this column m_pszUsage simply stays null.
    const bool hasUsage = cursor->HasField("usage");
    ForEachRow(
        *cursor, [&progress] { progress.Step(); },
        [&] {
            const int id = ReadIntColumn(*cursor, "attribute_type_id");
            const std::wstring name = ReadTextColumn(*cursor, "attribute_type");
            // Leaves this row only; the walk goes on with the next.
            if (id == 0 || name.empty())
                return;
            const std::wstring tag = ReadTextColumn(*cursor, "attribute_type_ged");
            auto* type = new CAttributeType(id, name.c_str(), tag.c_str());
            if (hasUsage)
                SetStringField(ReadTextColumn(*cursor, "usage"), &type->m_pszUsage);
            type->m_dtChange = CChangeDate::Read(*cursor, "change_date");
            // The flag decides ownership later: CAttributes frees only entries where it is 0.
            type->m_bSystemType = shared;
            types.push_back(type);
        });
    return true;
}

bool LoadAttributeValues(CDatabaseCommon* database, std::vector<CAttributeValue*>& values, int shared,
                         const Progress& progress) {
    if (!database)
        return false;
    std::unique_ptr<CADORecordset> cursor = OpenRows(database, "Attribute_Values");
    if (!cursor)
        return true;
    const bool hasGedcom = cursor->HasField("attribute_value_ged");
    ForEachRow(
        *cursor, [&progress] { progress.Step(); },
        [&] {
            const int id = ReadIntColumn(*cursor, "attribute_value_id");
            const std::wstring text = ReadTextColumn(*cursor, "attribute_value");
            const int typeID = ReadIntColumn(*cursor, "attribute_type_id");
            // A value also needs its type, because values are looked up within a type.
            if (id == 0 || text.empty() || typeID == 0)
                return;
            auto* value = new CAttributeValue(id, text.c_str(), typeID);
            if (hasGedcom)
                SetStringField(ReadTextColumn(*cursor, "attribute_value_ged"), &value->m_pszGedcomTag);
            value->m_dtChange = CChangeDate::Read(*cursor, "change_date");
            value->m_bSystemType = shared;
            values.push_back(value);
        });
    return true;
}
