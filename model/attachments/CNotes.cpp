#include "model/attachments/CNotes.h"

#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"

namespace {

constexpr std::string_view kTable = "Notes";
constexpr std::string_view kCreateTable =
    "CREATE TABLE [Notes] ([note_id] INTEGER PRIMARY KEY, [note] MEMO, [referenced_object_id] INTEGER, "
    "[referenced_object_type_id] INTEGER, [source_id] INTEGER, [submitter_id] INTEGER, [change_date] "
    "DATETIME)";

} // namespace

CNotes::CNotes() = default;

CNotes::~CNotes() {
    RemoveAll();
}

bool CNotes::Load(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
                  const std::wstring& caption, const wchar_t* countFormat) {
    if (!database)
        return false;
    return LoadRows(database, kTable, {wait, counter, total, caption, countFormat}, {},
                    [this](CADORecordset& cursor) {
                        int id = 0;
                        if (!cursor.GetFieldInt("note_id", id) || id == 0)
                            return;
                        std::wstring text;
                        cursor.GetFieldString("note", text);
                        int objectID = 0, objectType = 0;
                        cursor.GetFieldInt("referenced_object_id", objectID);
                        cursor.GetFieldInt("referenced_object_type_id", objectType);
                        auto* note = new CNote(0);
                        note->SetID(id);
                        // An empty text is a text all the same.
                        note->SetText(text.c_str());
                        note->SetObject(objectType, objectID);
                        cursor.GetFieldInt("submitter_id", note->m_nSubmitterID);
                        note->m_dtChange = CChangeDate::Read(cursor, "change_date");
                        Add(note);
                    });
}

bool CNotes::Save(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
                  const std::wstring& caption, const wchar_t* countFormat) {
    return SaveRows(
        database, kTable, kCreateTable, {}, {wait, counter, total, caption, countFormat},
        [](const IFamilyObject& record) { return "([note_id]=" + std::to_string(record.m_nID) + ")"; },
        [](CADORecordset& cursor, IFamilyObject& record) {
            const auto& note = static_cast<const CNote&>(record);
            return cursor.SetFieldInt("note_id", note.m_nID) &&
                   cursor.SetFieldString("note", note.GetText() ? note.GetText() : L"") &&
                   cursor.SetFieldInt("referenced_object_id", note.GetObjectID()) &&
                   cursor.SetFieldInt("referenced_object_type_id", note.GetObjectType()) &&
                   cursor.SetFieldInt("submitter_id", note.m_nSubmitterID);
        });
}

void CNotes::SynchronizeFrom(IFamilyGroup* other) {
    MergeRecords(other, true);
}

IFamilyObject* CNotes::FindBySubmitter(int submitterID) {
    return FindSubmitted(submitterID, true);
}

int CNotes::GetRecordCount(CDatabaseCommon* database) {
    return CountRows(database, kTable);
}
