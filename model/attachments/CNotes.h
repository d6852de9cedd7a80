#pragma once
// The notes of a family (table Notes), or the working copies of one person's notes. An edited
// copy's notes are taken over from its last note to its first.

#include "model/attachments/CNote.h"
#include "model/attachments/TAttachmentGroup.h"
#include "model/attachments/TTableGroup.h"

class CNotes : public TTableGroup<CNote, TAttachmentGroup<CNote>> {
public:
    CNotes();

    int ApplyEditedArray(ObjectArray& edited) override { return ApplyEdited(edited); }
    // The live note of that submitter that comes last in the collection; null when none.
    IFamilyObject* FindBySubmitter(int submitterID) override;

private:
    // Rows without an identifier are left out.
    CNote* ReadRow(CADORecordset& cursor) override;
    bool WriteRow(CRowColumns& cursor, const CNote& note) override;
};
