#pragma once
// A relationship of a family: a partnership of two persons, the link of a child to its
// parents' partnership, or another relationship of two persons.

#include "model/base/IFamilyObject.h"
#include "model/base/TKeyField.h"

#include <array>

class CRelationshipIndex;

// Relationship types (relationship_type_id).
enum : int { RELATIONSHIP_PARTNERSHIP = 1, RELATIONSHIP_CHILD = 2, RELATIONSHIP_OTHER = 3 };

class CRelationship : public IFamilyObject {
public:
    // A non-zero flag draws the next relationship identifier; zero leaves it 0.
    explicit CRelationship(int takeNewID = 0);
    // Tells the index of its collection that it is gone.
    ~CRelationship() override;

    // Type, persons, partnership, attribute, submitter and both flags 0, restriction 1,
    // change date null; then marked changed.
    void Clear() override;
    void SetID(int id) override;
    // Copies every stored field and the actual flag; the current flag takes the actual flag;
    // the state is taken through SetState; the pending attribute value is not copied.
    void CopyFrom(const IFamilyObject* other) override;

    // The other person of the relationship: to when the person is from, else from.
    int GetOtherPerson(int personID) const {
        return m_nIndividualFrom == personID ? m_nIndividualTo : m_nIndividualFrom;
    }
    // The relationship joins the two persons, in either order.
    bool Joins(int personID, int otherID) const {
        return (m_nIndividualFrom == personID && m_nIndividualTo == otherID) ||
               (m_nIndividualFrom == otherID && m_nIndividualTo == personID);
    }
    // The from and the to person.
    std::array<int, 2> Partners() const { return {m_nIndividualFrom, m_nIndividualTo}; }
    void SwapPartners() {
        const int from = m_nIndividualFrom;
        m_nIndividualFrom = m_nIndividualTo;
        m_nIndividualTo = from;
    }
    bool HasPartner(int personID) const {
        return m_nIndividualFrom == personID || m_nIndividualTo == personID;
    }
    bool IsPartnership() const { return m_nRelationshipType == RELATIONSHIP_PARTNERSHIP; }
    bool IsChildLink() const { return m_nRelationshipType == RELATIONSHIP_CHILD; }

    int m_nRelationshipType = 0;
    int m_nRestriction = 1;
    // Partnership: the two partners; child link: the child in from; other: the owner in from.
    // The collection indexes its relationships by these three fields: a write moves the
    // relationship in the index.
    TKeyField<CRelationship> m_nIndividualFrom{*this};
    TKeyField<CRelationship> m_nIndividualTo{*this};
    // Child link: the parents' partnership.
    TKeyField<CRelationship> m_nRelationshipTo{*this};
    // The attribute that qualifies the relationship (a child link's legitimacy ...).
    int m_nAttribute = 0;
    int m_nSubmitter = 0;
    // The partnership shown for a person at run time; starts as the stored actual flag and is
    // never stored.
    int m_bCurrent = 0;
    // An attribute value that the linking pass turns into the relationship's attribute.
    int m_nPendingAttributeValue = 0;

private:
    friend class TKeyField<CRelationship>;
    friend class CRelationshipIndex;
    void KeyChanging();
    void KeyChanged();
    // The index of the collection that holds the relationship, and its position there.
    CRelationshipIndex* m_pIndex = nullptr;
    int m_nPosition = -1;
};

// Sets the relationship identifier counter back to 1000.
void ResetRelationshipIDs();
