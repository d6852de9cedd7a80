/*
 * Turns rows of the Notes table into CNote objects and back. ReadRow and WriteRow handle one row
 * each and must agree on the same five columns; the base class is given the table's name,
 * definition and key column by the constructor.
 */
#include "model/attachments/CNotes.h"

#include "platform/db/CADORecordset.h"
#include "platform/db/CRowColumns.h"
#include "model/base/FamilyTables.h"

CNotes::CNotes() : TTableGroup({"Notes", family_tables::Notes, "note_id"}, true) {}

CNote* CNotes::ReadRow(CADORecordset& cursor) {
    int id = 0;
    if (!cursor.GetFieldInt("note_id", id) || id == 0)
        return nullptr;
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
    return note;
}

// The chain stops at the first column that can't be set, so a false result can leave the row
// partly filled.
bool CNotes::WriteRow(CRowColumns& cursor, const CNote& note) {
    return cursor.SetFieldInt("note_id", note.m_nID) &&
           cursor.SetFieldUtf8("note", note.GetTextUtf8()) &&
           cursor.SetFieldInt("referenced_object_id", note.GetObjectID()) &&
           cursor.SetFieldInt("referenced_object_type_id", note.GetObjectType()) &&
           cursor.SetFieldInt("submitter_id", note.m_nSubmitterID);
}

IFamilyObject* CNotes::FindBySubmitter(int submitterID) {
    return FindSubmitted(submitterID, true);
}
