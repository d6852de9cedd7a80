#pragma once
// The submitters of a family (table Submitters), found by name and added when a name is new.

#include "model/attachments/CSubmitter.h"
#include "model/base/TFamilyGroup.h"

#include <string>

class CSubmitters : public TFamilyGroup<CSubmitter> {
public:
    CSubmitters();
    ~CSubmitters() override;

    // Reads the table Submitters (never created here); a missing or empty table reads nothing.
    // Rows without a readable identifier are skipped. False only without a database.
    bool Load(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
              const std::wstring& caption, const wchar_t* countFormat) override;
    // Writes new and changed submitters and deletes the rows of deleted ones, creating the
    // table when it is missing.
    bool Save(CDatabaseCommon* database, IWaitWindow* wait, int* counter, int total,
              const std::wstring& caption, const wchar_t* countFormat) override;
    // Takes over the changed submitters of an edited copy, from its first to its last.
    void SynchronizeFrom(IFamilyGroup* other) override;
    int GetRecordCount(CDatabaseCommon* database) override;

    // The first submitter whose name equals the text without regard to case (a submitter
    // without a name has the empty name), deleted ones included unless skipDeleted; null when
    // none.
    CSubmitter* FindByName(const std::wstring& name, bool skipDeleted = false);
    // The live submitter of that name; else a new one (state new, with the next identifier when
    // takeNewID is set) is added. created tells which.
    CSubmitter* FindOrAddByName(const std::wstring& name, int takeNewID, int& created);
};
