#pragma once
// The sources of a family (table Sources), or the working copies of one person's sources.

#include "model/attachments/CSource.h"
#include "model/attachments/TAttachmentGroup.h"

#include <string>

class CSources : public TAttachmentGroup<CSource> {
public:
    CSources();
    ~CSources() override;

    // Reads the table Sources (never created here); a missing or empty table reads nothing.
    // Rows without a readable identifier are skipped. False only without a database.
    bool Load(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
              const std::wstring& caption, const wchar_t* countFormat) override;
    // Writes new and changed sources and deletes the rows of deleted ones, creating the table
    // when it is missing.
    bool Save(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
              const std::wstring& caption, const wchar_t* countFormat) override;
    // Takes over the changed sources of an edited copy, from its last source to its first.
    void SynchronizeFrom(IFamilyGroup* other) override;
    // Sources that the edited array no longer holds are marked deleted, so that the save
    // deletes their rows.
    int ApplyEditedArray(ObjectArray& edited) override { return ApplyEdited(edited); }
    // The live source of that submitter nearest the end of the collection; null when none.
    IFamilyObject* FindBySubmitter(int submitterID) override;
    int GetRecordCount(CDatabaseCommon* database) override;
};
