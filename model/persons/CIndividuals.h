#pragma once
// The persons of a family (table Individuals).

#include "model/base/TFamilyGroup.h"
#include "model/persons/CPerson.h"

class CIndividuals : public TFamilyGroup<CPerson> {
public:
    CIndividuals();
    ~CIndividuals() override;

    bool Load(CDatabaseCommon* database, const Progress& progress) override;
    bool Save(CDatabaseCommon* database, const Progress& progress) override;
    // Merges edited copies from the last to the first.
    void SynchronizeFrom(IFamilyGroup* other) override;
    // A person without a number gets identifier - 999, a gender 4 becomes 3; then appended.
    void Add(IFamilyObject* record) override;
    // Marks the live person with that identifier deleted (any object type).
    int MarkDeletedForObject(int objectID, int objectType) override;
    int DeleteForObject(int objectID, int objectType) override;
    IFamilyObject* FindBySubmitter(int submitterID) override;
    int GetRecordCount(CDatabaseCommon* database) override;

    // The first live person with the actual flag (the main person), else the first live one.
    CPerson* GetFirstActualItem();
    // Makes the person the only one with the actual flag (for value 1), marking every person
    // whose flag changes as changed; nothing when the flag already has the value.
    void SetActualPerson(CPerson* person, int value);
    // Persons that are neither deleted nor placeholders.
    int GetKnownCount();
};
