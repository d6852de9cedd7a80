/*
 * Keeps one process-wide list of event types and moves it between memory and the table
 * Event_Types. Readers take the list from EventTypeList, while the code here that removes entries
 * goes through WritableEventTypes, which checks the calling thread first. Entries flagged as
 * system types belong to someone else: they are only taken out of the list, whereas the family's
 * own entries are also deleted. Saving never touches system types, and HasEventTypesToSave applies
 * the same test as SaveEventTypes.
 */
#include "model/events/EventTypes.h"

#include "model/base/CTableWriter.h"
#include "model/base/TableRows.h"
#include "model/base/TextComparison.h"
#include "model/base/TypeTables.h"
#include "model/events/CEventType.h"
#include "platform/core/OwnerThread.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"
#include "platform/text/TextFields.h"

#include <algorithm>
#include <memory>

namespace {

struct EventTypeTable {
    IFamilyGroup::TypeArray types;
    COwnerThread writer{"the list of event types"};
};

// The table is made on the first call, so static initialisers elsewhere can already use the list.
EventTypeTable& Table() {
    static EventTypeTable table;
    return table;
}

constexpr std::string_view kEventTypesTable = "Event_Types";

// The index must be below the list's size, and the cast is unchecked, so the list may hold nothing
// but CEventType objects.
CEventType* EntryAt(std::size_t index) {
    return static_cast<CEventType*>(EventTypeList()[index]);
}

// Takes the entries out of the list and frees the family's own ones.
void DropEntries(const std::vector<IFamilyObject*>& entries) {
    IFamilyGroup::TypeArray& list = WritableEventTypes();
    for (IFamilyObject* entry : entries) {
        auto found = std::find(list.begin(), list.end(), entry);
        if (found != list.end())
            list.erase(found);
        // The flag is read only after the entry has left the list, so the list never holds a freed
        // pointer.
        auto* type = static_cast<CEventType*>(entry);
        if (!type->m_bSystemType)
            delete type;
    }
}

// A type marked deleted passes too, since its state is not STATE_UNCHANGED; its row has to be
// dealt with by the save.
bool IsUserTypeToSave(const CEventType& type) {
    return !type.m_bSystemType && type.GetState() != STATE_UNCHANGED && type.m_nID >= FIRST_FAMILY_ID;
}

} // namespace

const IFamilyGroup::TypeArray& EventTypeList() {
    return Table().types;
}

IFamilyGroup::TypeArray& WritableEventTypes() {
    EventTypeTable& table = Table();
    table.writer.CheckWriter();
    return table.types;
}

void ReleaseEventTypes() {
    Table().writer.Release();
}

bool LoadEventTypes(CDatabaseCommon* database, IFamilyGroup::TypeArray& list, int systemType,
                    const Progress& progress) {
    // Both columns are optional. The prepare hook notes whether they are there, and the make hook
    // relies on that, so prepare has to run first.
    bool hasSubtype = false;
    bool hasVariants = false;
    TypeTableHooks hooks;
    hooks.prepare = [&](CADORecordset& row) {
        hasSubtype = row.HasField("referenced_object_subtype_id");
        hasVariants = row.HasField("variants");
    };
    hooks.step = [&progress] { progress.Step(); };
    hooks.make = [&](CADORecordset& row, int id, const wchar_t* name, const wchar_t* tag) -> CType* {
        const int objectType = ReadIntColumn(row, "referenced_object_type_id");
        // A row without an identifier or object type gives no entry; 0 is also what
        // FindEventTypeByTag returns for "not found".
        if (id == 0 || objectType == 0)
            return nullptr;
        // An event type keeps an empty name or tag as an empty text.
        auto* type = new CEventType(id, name ? name : L"", tag ? tag : L"", objectType);
        type->attribute_type_id = ReadIntColumn(row, "attribute_type_id");
        type->single_type = ReadIntColumn(row, "single_type");
        if (hasSubtype)
            type->referenced_object_subtype_id = ReadIntColumn(row, "referenced_object_subtype_id");
        type->comment_internal = ReadTextColumn(row, "comment_internal");
        if (hasVariants)
            SetStringField(ReadTextColumn(row, "variants"), &type->variants);
        return type;
    };
    return LoadTypeTable(database, {kEventTypesTable, "event_type_id", "event_type", "event_type_ged"}, list,
                         systemType, hooks);
}

bool HasEventTypesToSave() {
    for (std::size_t i = 0; i < EventTypeList().size(); ++i)
        if (IsUserTypeToSave(*EntryAt(i)))
            return true;
    return false;
}

bool SaveEventTypes(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // Declared before the writer that is given it, so it is destroyed after the writer.
    std::unique_ptr<CADORecordset> cursor;
    CTableWriter writer(database, cursor);
    // The table is never made here: without it there is nowhere to write.
    if (!database->TableExists(kEventTypesTable) || !writer.Open(kEventTypesTable, std::string_view())) {
        if (cursor)
            cursor->Close();
        return false;
    }
    const bool hasSubtype = writer.HasColumn("referenced_object_subtype_id");
    const bool hasVariants = writer.HasColumn("variants");
    bool ok = true;
    for (std::size_t i = 0; ok && i < EventTypeList().size(); ++i) {
        // Steps for skipped entries as well, so progress follows the length of the whole list.
        progress.Step();
        CEventType& type = *EntryAt(i);
        if (!IsUserTypeToSave(type))
            continue;
        // Every column is written, so that a user type comes back as it was saved.
        ok = writer.WriteByKey(type, "event_type_id", [&](CRowColumns& row) {
            // The chain stops at the first field that fails, which also ends the loop; a missing
            // optional column counts as written.
            return row.SetFieldInt("event_type_id", type.m_nID) &&
                   row.SetFieldString("event_type", type.GetName()) &&
                   row.SetFieldString("event_type_ged", type.GetGedcomTag()) &&
                   row.SetFieldInt("referenced_object_type_id", type.referenced_object_type_id) &&
                   row.SetFieldInt("attribute_type_id", type.attribute_type_id) &&
                   row.SetFieldInt("single_type", type.single_type) &&
                   (!hasSubtype ||
                    row.SetFieldInt("referenced_object_subtype_id", type.referenced_object_subtype_id)) &&
                   row.SetFieldString("comment_internal", type.comment_internal) &&
                   (!hasVariants || row.SetFieldString("variants", type.GetVariants()));
        });
    }
    // Leaving before Finish means DropEntries is not run, so types marked deleted stay in the list
    // for another attempt.
    if (!ok) {
        cursor.reset();
        return false;
    }
    // Entries are dropped only here, because erasing inside the loop above would shift the indexes
    // and skip entries.
    return writer.Finish(DropEntries);
}

// Searches from the end and removes one live entry at most. With a deleted 1000 followed by a live
// 1000, the live one goes and the deleted one stays for the save.
void RemoveEventType(int id) {
    IFamilyGroup::TypeArray& list = WritableEventTypes();
    for (std::size_t i = list.size(); i-- > 0;) {
        CEventType* type = EntryAt(i);
        if (type->IsDeleted() || type->m_nID != id)
            continue;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        // An entry of the reference database stays with its owner.
        if (!type->m_bSystemType)
            delete type;
        return;
    }
}

void FreeEventTypes() {
    IFamilyGroup::TypeArray& list = WritableEventTypes();
    for (std::size_t i = list.size(); i-- > 0;) {
        CEventType* type = EntryAt(i);
        if (!type->m_bSystemType)
            delete type;
    }
    // Until this call the list still holds pointers to the types just deleted, so nothing may read
    // it in between.
    list.clear();
}

// The tag alone does not decide: the object type must match too. Entries marked deleted are not
// skipped, and the first match wins.
int FindEventTypeByTag(const std::wstring& tag, int referencedObjectType) {
    for (std::size_t i = 0; i < EventTypeList().size(); ++i) {
        const CEventType* type = EntryAt(i);
        if (type->referenced_object_type_id == referencedObjectType &&
            EqualTextNoCase(type->m_pszGedcomTag, tag.c_str()))
            return type->m_nID;
    }
    return 0;
}

// Finds entries marked deleted as well. The pointer stays the list's and is valid only until the
// entry is removed.
CEventType* GetEventTypeByID(int id) {
    for (std::size_t i = 0; i < EventTypeList().size(); ++i)
        if (EntryAt(i)->m_nID == id)
            return EntryAt(i);
    return nullptr;
}

// A result of 0 can mean an unknown identifier or a type whose attribute type is 0.
int GetEventTypeAttributeTypeID(int id) {
    const CEventType* type = GetEventTypeByID(id);
    return type ? type->attribute_type_id : 0;
}
