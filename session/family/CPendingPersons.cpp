/*
 * Holds back what one open edit does to other persons until the session applies it. Two stores
 * work side by side: m_made owns persons that are not in the family yet, and m_changes notes
 * values for persons the family already has. The setters write straight into a made person but
 * only note a change for the others, and the getters look at the noted change before the person
 * itself. ApplyTo empties both stores into the family.
 */
#include "session/family/CPendingPersons.h"

#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"

#include <algorithm>

CPendingPersons::CPendingPersons() = default;

CPendingPersons::~CPendingPersons() = default;

void CPendingPersons::Keep(std::unique_ptr<CPerson> person) {
    if (person)
        m_made.push_back(std::move(person));
}

bool CPendingPersons::IsMade(const CPerson* person) const {
    return person && std::any_of(m_made.begin(), m_made.end(),
                                 [person](const auto& made) { return made.get() == person; });
}

void CPendingPersons::Drop(const CPerson* person) {
    std::erase_if(m_made, [person](const auto& made) { return made.get() == person; });
}

CPerson* CPendingPersons::FindMade(int id) const {
    for (const auto& made : m_made)
        if (made->m_nID == id)
            return made.get();
    return nullptr;
}

CPendingPersons::Change* CPendingPersons::FindChange(const CPerson& person) {
    for (Change& change : m_changes)
        if (change.person == &person)
            return &change;
    return nullptr;
}

const CPendingPersons::Change* CPendingPersons::FindChange(const CPerson& person) const {
    for (const Change& change : m_changes)
        if (change.person == &person)
            return &change;
    return nullptr;
}

// Finds the person's entry or appends an empty one, so that a person has one entry however often
// it is changed. The reference points into m_changes and holds until the next entry is appended;
// the setters use it at once.
CPendingPersons::Change& CPendingPersons::ChangeOf(CPerson& person) {
    if (Change* change = FindChange(person))
        return *change;
    m_changes.push_back(Change{&person, std::nullopt, std::nullopt});
    return m_changes.back();
}

void CPendingPersons::SetNames(CPerson& person, const std::wstring& givenNames, const std::wstring& surname) {
    if (IsMade(&person)) {
        if (CPersonNames* name = person.GetActualName()) {
            name->SetGivenNames(givenNames);
            name->SetSurname(surname);
        }
        return;
    }
    // Both names are replaced as a pair, while a gender noted earlier in the same entry stays.
    ChangeOf(person).names = std::make_pair(givenNames, surname);
}

void CPendingPersons::SetGender(CPerson& person, int gender) {
    if (IsMade(&person)) {
        person.m_nGender = gender;
        return;
    }
    ChangeOf(person).gender = gender;
}

std::wstring CPendingPersons::GetGivenNames(CPerson& person) const {
    // An entry may hold a gender alone. Its names are then unset, and the person's own name is
    // shown.
    if (const Change* change = FindChange(person); change && change->names)
        return change->names->first;
    const CPersonNames* name = person.GetActualName();
    return name ? name->GetGivenNames() : std::wstring();
}

std::wstring CPendingPersons::GetSurname(CPerson& person) const {
    if (const Change* change = FindChange(person); change && change->names)
        return change->names->second;
    const CPersonNames* name = person.GetActualName();
    return name ? name->GetSurname() : std::wstring();
}

int CPendingPersons::GetGender(const CPerson& person) const {
    if (const Change* change = FindChange(person); change && change->gender)
        return *change->gender;
    return person.m_nGender;
}

void CPendingPersons::ApplyTo(CFamily& family) {
    // Release passes ownership to the family, so the loop leaves null pointers behind; clearing
    // the vector afterwards destroys no person.
    for (auto& made : m_made)
        family.AddPerson(made.release());
    m_made.clear();
    for (const Change& change : m_changes) {
        CPerson& person = *change.person;
        if (change.names)
            if (CPersonNames* name = person.GetActualName()) {
                name->SetGivenNames(change.names->first);
                name->SetSurname(change.names->second);
                name->SetState(STATE_CHANGED);
                person.SetState(STATE_CHANGED);
            }
        // A gender equal to the present one leaves the person's state alone, so setting 1 and then
        // going back to the old 0 marks nothing.
        if (change.gender && *change.gender != person.m_nGender) {
            person.m_nGender = *change.gender;
            person.SetState(STATE_CHANGED);
        }
    }
    m_changes.clear();
}
