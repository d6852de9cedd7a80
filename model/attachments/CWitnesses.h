#pragma once
// The witness records of a family (table Witnesses), or the working copies of one person's
// witnesses, with the look-ups of the witnesses dialogs, the person panes and the statistics.

#include "model/attachments/CWitness.h"
#include "model/attachments/TAttachmentGroup.h"

#include <string>

class CWitnesses : public TAttachmentGroup<CWitness> {
public:
    CWitnesses();
    ~CWitnesses() override;

    // Reads the table Witnesses (never created here); a missing or empty table reads nothing.
    // Rows without a readable identifier are skipped; the date columns are read where the
    // table has them. False only without a database.
    bool Load(CDatabaseCommon* database, const Progress& progress) override;
    // Writes new and changed witnesses and deletes the rows of deleted ones, creating the table
    // when it is missing; the date columns only where the table has them.
    bool Save(CDatabaseCommon* database, const Progress& progress) override;
    // Takes over the changed witnesses of an edited copy, from its last to its first.
    void SynchronizeFrom(IFamilyGroup* other) override;
    // Kind 5 (a name record) and kind 8 (an address) take the object as the name or address of
    // the witnesses, which lose it and count as changed; any other kind marks the witnesses of
    // that owner deleted.
    int MarkDeletedForObject(int objectID, int objectType) override;
    // Removes the live witnesses of the owner at once.
    int DeleteForObject(int objectID, int objectType) override;
    // The first live witness of that submitter; null when none.
    IFamilyObject* FindBySubmitter(int submitterID) override;
    int GetRecordCount(CDatabaseCommon* database) override;

    // From the index in position on, the next live witness with that name, address or date
    // (first or second); position is left at its index, or at the count with null.
    CWitness* FindNextByNameID(int& position, int nameID);
    CWitness* FindNextByAddressID(int& position, int addressID);
    CWitness* FindNextByDateID(int& position, int dateID);
    // The first live witness whose five texts equal these without regard to case (a missing
    // text counts as empty) and whose gender is gender; null when none.
    CWitness* FindLikeWitness(const std::wstring& surname, const std::wstring& givenNames,
                              const std::wstring& alias, const std::wstring& dateText,
                              const std::wstring& placeText, int gender);
    int GetLiveCount();
    // The live witnesses attached to an owner and those standing alone; returns their sum.
    int GetNumberWitnesses(int& attached, int& alone);
};

// Helpers over arrays of witness records (working arrays of the editor and the dialogs).
// Appends the live witnesses of the owner, in array order.
void GetWitnessesOfObject(int objectType, int objectID, const IFamilyGroup::ObjectArray& source,
                          IFamilyGroup::ObjectArray& target);
// The first witness of that identifier, deleted ones included; null when none.
CWitness* FindWitnessByID(int id, const IFamilyGroup::ObjectArray& witnesses);
// Marks the live witnesses of the owner deleted.
void MarkWitnessesOfObjectDeleted(const IFamilyGroup::ObjectArray& witnesses, int objectID, int objectType);
// From the index after position, the first live witness of that name whose kind code equals
// kindCode without regard to case; position is left at its index. Null when none.
CWitness* FindNextWitnessWithName(int& position, const IFamilyGroup::ObjectArray& witnesses, int nameID,
                                  const std::wstring& kindCode);
