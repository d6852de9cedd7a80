#pragma once
// The submitters of a family (table Submitters), found by name and added when a name is new.
// An edited copy's submitters are taken over from its first to its last.

#include "model/attachments/CSubmitter.h"
#include "model/attachments/TTableGroup.h"

#include <string>

class CSubmitters : public TTableGroup<CSubmitter> {
public:
    CSubmitters();

    // The first submitter whose name equals the text without regard to case (a submitter
    // without a name has the empty name), deleted ones included unless skipDeleted; null when
    // none.
    CSubmitter* FindByName(const std::wstring& name, bool skipDeleted = false);
    // The live submitter of that name; else a new one (state new, with the next identifier when
    // takeNewID is set) is added. created tells which.
    CSubmitter* FindOrAddByName(const std::wstring& name, int takeNewID, int& created);

private:
    // Rows without a readable identifier are left out.
    CSubmitter* ReadRow(CADORecordset& cursor) override;
    bool WriteRow(CRowColumns& cursor, const CSubmitter& submitter) override;
};
