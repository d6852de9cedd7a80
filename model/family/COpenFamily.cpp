#include "model/family/COpenFamily.h"

COpenFamily::COpenFamily() = default;

COpenFamily::~COpenFamily() {
    ReleaseFamily();
}

CFamily* COpenFamily::CreateFamily() {
    ReleaseFamily();
    m_pFamily = std::make_unique<CFamily>();
    return m_pFamily.get();
}

void COpenFamily::ReleaseFamily() {
    m_pMainPerson = nullptr;
    // The pointer is null before the family goes, so that nothing reaches a family that is
    // being destroyed through GetCurrentFamily.
    m_pFamily.reset();
}

void COpenFamily::TakeMainPerson(CPerson* person) {
    m_pMainPerson = person;
    m_nMainPersonId = person ? person->m_nID : 0;
}

void COpenFamily::AddPerson(CPerson* person) {
    if (person && m_pFamily)
        m_pFamily->AddPerson(person);
}

CAddresses* COpenFamily::GetCurrentAddresses() {
    return m_pFamily ? &m_pFamily->m_Addresses : nullptr;
}

CDates* COpenFamily::GetCurrentDates() {
    return m_pFamily ? &m_pFamily->m_Dates : nullptr;
}
