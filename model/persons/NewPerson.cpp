/*
 * Builds an unattached person with a single birth name that points back by identifier, so the
 * person must exist, with its identifier, before the name is filled in.
 */
#include "model/persons/NewPerson.h"

#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"

CPerson* MakeNamedPerson(const std::wstring& givenNames, const std::wstring& surname, int gender) {
    auto* person = new CPerson(1);
    auto* name = new CPersonNames(1);
    name->SetSurname(surname);
    name->SetGivenNames(givenNames);
    name->m_nIndividualID = person->m_nID;
    name->m_nNameTypeID = NAME_TYPE_BIRTH;
    name->ForceState(STATE_NEW);
    person->m_Names.Add(name);
    person->m_nGender = gender;
    person->ForceState(STATE_NEW);
    return person;
}
