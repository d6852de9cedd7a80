#include "model/family/COpenFamily.h"

#include "platform/core/ReadArenas.h"

#include <system_error>

COpenFamily::COpenFamily() = default;

COpenFamily::~COpenFamily() {
    ReleaseFamily();
    AwaitFreedFamily();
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
    std::unique_ptr<CFamily> family = std::move(m_pFamily);
    if (family) {
        const ReadArenasEmptying emptying(family->GetReadArenaSet());
        family.reset();
    }
}

void COpenFamily::ReleaseFamilyApart() {
    m_pMainPerson = nullptr;
    CFamily* family = m_pFamily.release();
    if (!family)
        return;
    AwaitFreedFamily();
    family->LetGoOfShared();
    try {
        m_freeing = std::async(std::launch::async, [family] {
            // The pages of the arenas it was read into go back as they come empty.
            const ReadArenasEmptying emptying(family->GetReadArenaSet());
            delete family;
        });
    } catch (const std::system_error&) {
        // No thread to be had: freed here.
        const ReadArenasEmptying emptying(family->GetReadArenaSet());
        delete family;
    }
}

void COpenFamily::AwaitFreedFamily() {
    if (m_freeing.valid())
        m_freeing.get();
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
