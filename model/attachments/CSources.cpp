#include "model/attachments/CSources.h"

#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"

namespace {

constexpr std::string_view kTable = "Sources";
constexpr std::string_view kCreateTable =
    "CREATE TABLE [Sources] ([source_id] INTEGER PRIMARY KEY, [referenced_object_id] INTEGER, "
    "[referenced_object_type_id] INTEGER, [note_id] INTEGER, [submitter_id] INTEGER, [title] STRING(255), "
    "[short_title] STRING(255), [author] STRING(255), [publisher] STRING(255), [agency] STRING(255), "
    "[text] STRING(255), [change_date] DATETIME)";

std::wstring ReadText(CADORecordset& cursor, std::string_view column) {
    std::wstring text;
    cursor.GetFieldString(column, text);
    return text;
}

} // namespace

CSources::CSources() = default;

CSources::~CSources() {
    RemoveAll();
}

bool CSources::Load(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
                    const std::wstring& caption, const wchar_t* countFormat) {
    if (!database)
        return false;
    return LoadRows(database, kTable, {wait, counter, total, caption, countFormat}, {},
                    [this](CADORecordset& cursor) {
                        // A row without an identifier could be neither found nor written back.
                        int id = 0;
                        if (!cursor.GetFieldInt("source_id", id))
                            return;
                        int objectID = 0, objectType = 0;
                        cursor.GetFieldInt("referenced_object_id", objectID);
                        cursor.GetFieldInt("referenced_object_type_id", objectType);
                        auto* source = new CSource(0);
                        source->SetID(id);
                        source->SetObject(objectType, objectID);
                        source->SetTitle(ReadText(cursor, "title"));
                        source->SetShortTitle(ReadText(cursor, "short_title"));
                        source->SetAuthor(ReadText(cursor, "author"));
                        source->SetPublisher(ReadText(cursor, "publisher"));
                        source->SetAgency(ReadText(cursor, "agency"));
                        source->SetText(ReadText(cursor, "text"));
                        cursor.GetFieldInt("submitter_id", source->m_nSubmitterID);
                        source->m_dtChange = CChangeDate::Read(cursor, "change_date");
                        Add(source);
                    });
}

bool CSources::Save(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
                    const std::wstring& caption, const wchar_t* countFormat) {
    return SaveRows(
        database, kTable, kCreateTable, {}, {wait, counter, total, caption, countFormat},
        [](const IFamilyObject& record) { return "([source_id]=" + std::to_string(record.m_nID) + ")"; },
        [](CADORecordset& cursor, IFamilyObject& record) {
            const auto& source = static_cast<const CSource&>(record);
            return cursor.SetFieldInt("source_id", source.m_nID) &&
                   cursor.SetFieldInt("referenced_object_id", source.GetObjectID()) &&
                   cursor.SetFieldInt("referenced_object_type_id", source.GetObjectType()) &&
                   cursor.SetFieldString("title", source.GetTitle()) &&
                   cursor.SetFieldString("short_title", source.GetShortTitle()) &&
                   cursor.SetFieldString("author", source.GetAuthor()) &&
                   cursor.SetFieldString("publisher", source.GetPublisher()) &&
                   cursor.SetFieldString("agency", source.GetAgency()) &&
                   cursor.SetFieldString("text", source.GetText()) &&
                   cursor.SetFieldInt("submitter_id", source.m_nSubmitterID);
        });
}

void CSources::SynchronizeFrom(IFamilyGroup* other) {
    MergeRecords(other, true);
}

IFamilyObject* CSources::FindBySubmitter(int submitterID) {
    return FindSubmitted(submitterID, true);
}

int CSources::GetRecordCount(CDatabaseCommon* database) {
    return CountRows(database, kTable);
}
