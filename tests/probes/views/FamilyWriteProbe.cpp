// Compiled, never linked, by the test check_family_const, as a source of a window's folder: what
// a window may do with the session's open family. As it stands it reads the family's collections,
// records got by look-up and the persons in load order, and compiles. Each FAMILY_WRITE value
// adds one line (marked "write" with the value) that writes what the line before it reads, the way
// a window once could; the compiler must refuse that line alone.
#include "model/family/CFamily.h"
#include "session/family/CFamilySession.h"

int ProbeFamily(CFamilySession& session) {
    const CFamily* family = session.GetFamily();
    int read = static_cast<int>(family->m_Dates.Records().size());
#if FAMILY_WRITE == 1
    family->m_Dates.RemoveAll(); // write 1
#endif
    read += family->GetPersonByID(1000)->m_nGender;
#if FAMILY_WRITE == 2
    family->GetPersonByID(1000)->m_nGender = GENDER_FEMALE; // write 2
#endif
    read += family->m_Relationships.GetByID(1, true)->m_nIndividualFrom;
#if FAMILY_WRITE == 3
    family->m_Relationships.GetByID(1, true)->m_nIndividualFrom = 0; // write 3
#endif
    read += (*family->m_pPersonArray)[0]->m_nGender + family->m_Individuals.Item(0)->m_nGender;
#if FAMILY_WRITE == 4
    (*family->m_pPersonArray)[0]->m_nGender = GENDER_FEMALE; // write 4
#endif
    for (const CPerson* person : *session.GetPersons())
        read += person->GetActualName() ? 1 : 0;
#if FAMILY_WRITE == 5
    for (IFamilyObject* record : *session.GetPersons()) // write 5
        record->SetState(STATE_DELETED);
#endif
    return read;
}
