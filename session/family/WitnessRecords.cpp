#include "session/family/WitnessRecords.h"

#include "session/family/CFamilySession.h"
#include "model/family/CFamily.h"

namespace {

// The family's own witness record that a window shows to read; null when it holds none such.
CWitness* HeldWitness(CFamilySession& session, const CWitness& record) {
    CFamily* family = session.COpenFamily::GetFamily();
    return family ? family->m_Witnesses.Held(&record) : nullptr;
}

} // namespace

const CWitness* AddIndividual(CFamilySession& session, std::unique_ptr<CWitness> record) {
    CFamily* family = session.COpenFamily::GetFamily();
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

void ApplyWitnessEdit(CFamilySession& session, const CWitness& record, const CWitness& edited) {
    CWitness* held = HeldWitness(session, record);
    if (!held)
        return;
    held->CopyFrom(&edited);
    session.COpenFamily::GetFamily()->SaveWitnessInformation(held);
    if (held->GetState() == STATE_UNCHANGED)
        held->SetState(STATE_CHANGED);
    session.FamilyChanged(EFamilyChange::Individuals, nullptr, held);
}

void DeleteWitness(CFamilySession& session, const CWitness& record) {
    CWitness* held = HeldWitness(session, record);
    if (!held)
        return;
    held->SetState(STATE_DELETED);
    session.FamilyChanged(EFamilyChange::Individuals, nullptr, held);
}
