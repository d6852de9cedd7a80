#include "model/base/IFamilyObject.h"

void IFamilyObject::SetState(int state) {
    if (state == m_nState || state == STATE_UNCHANGED)
        return;
    if (state == STATE_NEW && m_nState == STATE_CHANGED)
        return;
    m_nState = state;
}
