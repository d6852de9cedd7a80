// The const forms of the family's look-ups and kinship questions: the same answers as the
// forms that build the collections' indexes on first use, with the records handed out const.

#include "model/family/CFamily.h"

// Nearly every method here hands its question to the non-const overload of the same name, reached
// through Self(), so the rules of each answer live in one place. Persons given as const pass
// through ForLookup first, and lists of records are gathered in a local array and then copied out
// as const pointers. Since the non-const forms may build indexes, a const call can still change
// the collections' inner state.
const CPerson* CFamily::GetPersonByID(int id) const {
    // With true, only a live record is found: the identifier of a deleted person gives null.
    return m_Individuals.GetByID(id, true);
}

const CEventF* CFamily::GetPersonEvent(int eventType, int personID) const {
    return Self().GetPersonEvent(eventType, personID);
}

const CEventF* CFamily::GetPartnershipEvent(int eventType, int personID, int otherID) const {
    return Self().GetPartnershipEvent(eventType, personID, otherID);
}

const CPerson* CFamily::GetFirstKnownPerson() const {
    // The non-const overload must stay: without it this call would resolve to the const form and
    // recurse without end.
    return Self().GetFirstKnownPerson();
}

int CFamily::GetKnownPersonCount() const {
    return Self().GetKnownPersonCount();
}

std::wstring CFamily::GetPersonFullName(const CPerson* person) const {
    // The person goes in unconverted, so the non-const overload has to accept a const pointer.
    return Self().GetPersonFullName(person);
}

const CPerson* CFamily::GetParent(const CPerson* person, int fromSide) const {
    return Self().GetParent(ForLookup(person), fromSide);
}

int CFamily::GetParents(const CPerson* person, IDArray& out, int side, int knownOnly) const {
    return Self().GetParents(ForLookup(person), out, side, knownOnly);
}

int CFamily::GetChildren(const CPerson* person, IDArray& out, int otherParentID) const {
    return Self().GetChildren(ForLookup(person), out, otherParentID);
}

int CFamily::GetSiblings(const CPerson* person, IDArray& out, const CPerson* father, const CPerson* mother) const {
    return Self().GetSiblings(ForLookup(person), out, ForLookup(father), ForLookup(mother));
}

const CPerson* CFamily::GetActualPartner(const CPerson* person) const {
    return Self().GetActualPartner(ForLookup(person));
}

void CFamily::GetPersonPartnerships(const CPerson* person, ConstRelationshipArray& out, int knownOnly) const {
    // An array of pointers to const records cannot be bound to the non-const form's parameter,
    // hence the local one.
    RelationshipArray partnerships;
    Self().GetPersonPartnerships(ForLookup(person), partnerships, knownOnly);
    // Replaces whatever the caller had in out.
    out.assign(partnerships.begin(), partnerships.end());
}

void CFamily::GetKnownPartnerships(ConstRelationshipArray& out) const {
    RelationshipArray partnerships;
    Self().GetKnownPartnerships(partnerships);
    out.assign(partnerships.begin(), partnerships.end());
}

int CFamily::GetPartnersByDate(const CPerson* person, IDArray& out, int knownOnly) const {
    return Self().GetPartnersByDate(ForLookup(person), out, knownOnly);
}

void CFamily::GetChildrenOfCouple(const CPerson* person, const CPerson* partner, ConstPersonArray& out) const {
    PersonArray children;
    Self().GetChildrenOfCouple(ForLookup(person), ForLookup(partner), children);
    // Appends, unlike the partnership lists: with two entries already in out and three children
    // found, out ends with five.
    out.insert(out.end(), children.begin(), children.end());
}

int CFamily::IsPartnerOf(const CPerson* person, const CPerson* other) const {
    return Self().IsPartnerOf(ForLookup(person), ForLookup(other));
}

int CFamily::HasChildren(const CPerson* person) const {
    return Self().HasChildren(ForLookup(person));
}

int CFamily::IsUnrelatedPerson(const CPerson* person, const CPerson* mainPerson) const {
    return Self().IsUnrelatedPerson(ForLookup(person), ForLookup(mainPerson));
}

int CFamily::IsLegitimateChildOfEither(const CPerson* first, const CPerson* second, const CPerson* child) const {
    // All three persons are converted, so that the call fits the non-const overload.
    return Self().IsLegitimateChildOfEither(ForLookup(first), ForLookup(second), ForLookup(child));
}

int CFamily::HasLegitimateParents(const CPerson* person) const {
    return Self().HasLegitimateParents(ForLookup(person));
}
