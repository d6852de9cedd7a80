#include "model/events/EventTypes.h"

#include "model/base/CTableWriter.h"
#include "model/base/Comparisons.h"
#include "model/base/TextComparison.h"
#include "model/events/CEventType.h"
#include "platform/core/UserInterface.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/text/TextFields.h"

#include <algorithm>
#include <memory>

IFamilyGroup::TypeArray g_EventTypes;

namespace {

constexpr std::string_view kTable = "Event_Types";

CEventType* EntryAt(std::size_t index) {
    return static_cast<CEventType*>(g_EventTypes[index]);
}

void Step(IWaitWindow* wait, int* counter, int total, const std::wstring& caption,
          const wchar_t* countFormat) {
    if (!wait)
        return;
    int position = 1;
    if (counter)
        position = ++*counter;
    ProgressStep(wait, position, total, caption, countFormat);
}

// Takes the entries out of the list and frees the family's own ones.
void DropEntries(const std::vector<IFamilyObject*>& entries) {
    for (IFamilyObject* entry : entries) {
        auto found = std::find(g_EventTypes.begin(), g_EventTypes.end(), entry);
        if (found != g_EventTypes.end())
            g_EventTypes.erase(found);
        auto* type = static_cast<CEventType*>(entry);
        if (!type->m_bSystemType)
            delete type;
    }
}

bool IsUserTypeToSave(const CEventType& type) {
    return !type.m_bSystemType && type.m_nState != STATE_UNCHANGED && type.m_nID >= FIRST_FAMILY_ID;
}

} // namespace

bool LoadEventTypes(CDatabaseCommon* database, IFamilyGroup::TypeArray& list, int systemType,
                    IWaitWindow* wait, int* counter, int total, const std::wstring& caption,
                    const wchar_t* countFormat) {
    if (!database)
        return false;
    std::unique_ptr<CADORecordset> cursor = database->OpenTable(kTable);
    if (!cursor)
        return false;
    if (cursor->GetRecordCount() == 0 || !cursor->MoveFirst()) {
        cursor->Close();
        return false;
    }
    const bool hasSubtype = cursor->HasField("referenced_object_subtype_id");
    const bool hasVariants = cursor->HasField("variants");
    std::wstring name, tag, comment, variants;
    while (!cursor->IsEof()) {
        Step(wait, counter, total, caption, countFormat);
        int id = 0, objectType = 0, attributeType = 0, single = 0, subtype = 0;
        name.clear();
        tag.clear();
        comment.clear();
        cursor->GetFieldInt("event_type_id", id);
        cursor->GetFieldString("event_type", name);
        cursor->GetFieldString("event_type_ged", tag);
        cursor->GetFieldInt("referenced_object_type_id", objectType);
        cursor->GetFieldInt("attribute_type_id", attributeType);
        cursor->GetFieldInt("single_type", single);
        if (hasSubtype)
            cursor->GetFieldInt("referenced_object_subtype_id", subtype);
        cursor->GetFieldString("comment_internal", comment);
        variants.clear();
        if (hasVariants)
            cursor->GetFieldString("variants", variants);
        if (id != 0 && objectType != 0) {
            auto* type = new CEventType(id, name.c_str(), tag.c_str(), objectType);
            type->attribute_type_id = attributeType;
            type->comment_internal = comment;
            type->referenced_object_subtype_id = subtype;
            type->single_type = single;
            SetStringField(variants, &type->variants);
            type->m_dtChange = CChangeDate::Read(*cursor, "change_date");
            type->m_bSystemType = systemType;
            list.push_back(type);
        }
        if (!cursor->MoveNext())
            break;
    }
    SortByID(list);
    cursor->Close();
    return true;
}

bool HasEventTypesToSave() {
    for (std::size_t i = 0; i < g_EventTypes.size(); ++i)
        if (IsUserTypeToSave(*EntryAt(i)))
            return true;
    return false;
}

bool SaveEventTypes(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
                    const std::wstring& caption, const wchar_t* countFormat) {
    if (!database)
        return false;
    std::unique_ptr<CADORecordset> cursor;
    CTableWriter writer(database, cursor);
    // The table is never made here: without it there is nowhere to write.
    if (!database->TableExists(kTable) || !writer.Open(kTable, std::string_view())) {
        if (cursor)
            cursor->Close();
        return false;
    }
    const bool hasSubtype = writer.HasColumn("referenced_object_subtype_id");
    const bool hasVariants = writer.HasColumn("variants");
    bool ok = true;
    for (std::size_t i = 0; ok && i < g_EventTypes.size(); ++i) {
        Step(wait, counter, total, caption, countFormat);
        CEventType& type = *EntryAt(i);
        if (!IsUserTypeToSave(type))
            continue;
        // Every column is written, so that a user type comes back as it was saved.
        ok = writer.Write(
            type, "([event_type_id]=" + std::to_string(type.m_nID) + ")", [&](CADORecordset& row) {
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
    if (!ok) {
        cursor.reset();
        return false;
    }
    return writer.Finish(DropEntries);
}

void RemoveEventType(int id) {
    for (std::size_t i = g_EventTypes.size(); i-- > 0;) {
        CEventType* type = EntryAt(i);
        if (type->IsDeleted() || type->m_nID != id)
            continue;
        g_EventTypes.erase(g_EventTypes.begin() + static_cast<std::ptrdiff_t>(i));
        // An entry of the reference database stays with its owner.
        if (!type->m_bSystemType)
            delete type;
        return;
    }
}

void FreeEventTypes() {
    for (std::size_t i = g_EventTypes.size(); i-- > 0;) {
        CEventType* type = EntryAt(i);
        if (!type->m_bSystemType)
            delete type;
    }
    g_EventTypes.clear();
}

int FindEventTypeByTag(const std::wstring& tag, int referencedObjectType) {
    for (std::size_t i = 0; i < g_EventTypes.size(); ++i) {
        const CEventType* type = EntryAt(i);
        if (type->referenced_object_type_id == referencedObjectType &&
            EqualTextNoCase(type->m_pszGedcomTag, tag.c_str()))
            return type->m_nID;
    }
    return 0;
}

CEventType* GetEventTypeByID(int id) {
    for (std::size_t i = 0; i < g_EventTypes.size(); ++i)
        if (EntryAt(i)->m_nID == id)
            return EntryAt(i);
    return nullptr;
}

int GetEventTypeAttributeTypeID(int id) {
    const CEventType* type = GetEventTypeByID(id);
    return type ? type->attribute_type_id : 0;
}
