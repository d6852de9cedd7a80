/*
 * Ties the person's working collections to this object's lifetime; without an open family the
 * constructor fills nothing, yet the destructor still clears them.
 */
#include "session/family/CPersonEdit.h"

#include "session/family/CFamilySession.h"

CPersonEdit::CPersonEdit(CFamilySession& session, CPerson& person) : m_session(session), m_person(person) {
    if (CFamily* family = m_session.COpenFamily::GetFamily())
        family->FillLinkedObjectsForPerson(&m_person);
}

CPersonEdit::~CPersonEdit() {
    m_person.Clear();
}

int CPersonEdit::Apply() {
    return m_session.UpdateLinkedObjectsForPerson(&m_person, &m_pending);
}
