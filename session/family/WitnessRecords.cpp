#include "session/family/WitnessRecords.h"

#include "session/family/CFamilySession.h"
#include "model/family/CFamily.h"

CWitness* AddIndividual(CFamilySession& session, std::unique_ptr<CWitness> record) {
    CFamily* family = session.GetFamily();
    if (!family || !record)
        return nullptr;
    record->SetID(-1);
    record->SetKindCode(WITNESS_ALONE);
    record->ForceState(STATE_NEW);
    CWitness* added = record.get();
    // The family keeps an equal record it already has and leaves the new one to its caller.
    if (CWitness* held = family->AddWitness(added))
        added = held;
    else
        record.release();
    session.FamilyChanged(EFamilyChange::Individuals, nullptr, added);
    return added;
}

void ApplyWitnessEdit(CFamilySession& session, CWitness& record) {
    if (CFamily* family = session.GetFamily()) {
        family->SaveWitnessInformation(&record);
        if (record.GetState() == STATE_UNCHANGED)
            record.SetState(STATE_CHANGED);
        session.FamilyChanged(EFamilyChange::Individuals, nullptr, &record);
    }
}

void DeleteWitness(CFamilySession& session, CWitness& record) {
    if (!session.GetFamily())
        return;
    record.SetState(STATE_DELETED);
    session.FamilyChanged(EFamilyChange::Individuals, nullptr, &record);
}
