/*
 * Implements a submitter as an identifier and a pooled name handle, with a counter for new
 * identifiers. Copies share the handle, not a text of their own.
 */
#include "model/attachments/CSubmitter.h"

#include "model/base/CIdentifierCounter.h"
#include "platform/text/TextPool.h"

namespace {
CIdentifierCounter g_submitterIDs;
}

CSubmitter::CSubmitter(int takeNewID) {
    if (takeNewID)
        m_nID = g_submitterIDs.Draw();
}

// The identifier is kept; only the name, change date and state are reset.
void CSubmitter::Clear() {
    m_dtChange = CChangeDate();
    FreeStrings();
    SetState(STATE_CHANGED);
}

void CSubmitter::SetID(int id) {
    m_nID = g_submitterIDs.Assign(id);
}

void CSubmitter::CopyFrom(const IFamilyObject* other) {
    const auto* submitter = static_cast<const CSubmitter*>(other);
    // Null or the submitter itself leaves everything as it was, the state included.
    if (!submitter || submitter == this)
        return;
    m_nID = submitter->m_nID;
    m_nName = submitter->m_nName;
    m_dtChange = submitter->m_dtChange;
    SetState(submitter->GetState());
}

const wchar_t* CSubmitter::GetName() const {
    return StringPoolGet(m_nName);
}

void CSubmitter::SetName(const wchar_t* name) {
    m_nName = StringPoolAdd(name);
}

void ResetSubmitterIDs() {
    g_submitterIDs.Reset();
}
