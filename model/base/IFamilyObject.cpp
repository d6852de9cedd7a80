/*
 * Sets a record's change state and notes the record in the change journal whenever that state
 * really changes to something other than unchanged.
 */
#include "model/base/IFamilyObject.h"

#include "model/base/ChangeJournal.h"

void IFamilyObject::SetState(int state) {
    if (state == m_nState || state == STATE_UNCHANGED)
        return;
    if (state == STATE_NEW && m_nState == STATE_CHANGED)
        return;
    m_nState = state;
    ChangeJournal::Note(*this);
}

void IFamilyObject::ForceState(int state) {
    if (state == m_nState)
        return;
    m_nState = state;
    if (state != STATE_UNCHANGED)
        ChangeJournal::Note(*this);
}
