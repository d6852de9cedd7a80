#pragma once
// The notes of a family (table Notes), or the working copies of one person's notes.

#include "model/attachments/CNote.h"
#include "model/attachments/TAttachmentGroup.h"

#include <string>

class CNotes : public TAttachmentGroup<CNote> {
public:
    CNotes();
    ~CNotes() override;

    // Reads the table Notes (never created here); a missing or empty table reads nothing.
    // False only without a database.
    bool Load(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
              const std::wstring& caption, const wchar_t* countFormat) override;
    // Writes new and changed notes and deletes the rows of deleted ones, creating the table
    // when it is missing.
    bool Save(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
              const std::wstring& caption, const wchar_t* countFormat) override;
    // Takes over the changed notes of an edited copy, from its last note to its first.
    void SynchronizeFrom(IFamilyGroup* other) override;
    int ApplyEditedArray(ObjectArray& edited) override { return ApplyEdited(edited); }
    // The live note of that submitter that comes last in the collection; null when none.
    IFamilyObject* FindBySubmitter(int submitterID) override;
    int GetRecordCount(CDatabaseCommon* database) override;
};
