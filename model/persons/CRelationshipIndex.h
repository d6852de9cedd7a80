#pragma once
// The relationships of a collection by person (each relationship under its from and its to
// person) and by the relationship it points to (a child link under its parents' partnership),
// as positions in the collection's array in ascending order. A look-up names the candidates of
// a question; the caller still tests each one, so the index only spares the walk over the rest.
// Built in one pass at the first look-up, it follows appended relationships and changes of the
// persons or the partnership of a relationship in place; a relationship taken out of the
// collection (which moves the positions of those after it) makes it build anew at the next
// look-up.

#include "model/base/IFamilyObject.h"

#include <unordered_map>
#include <vector>

class CRelationship;

class CRelationshipIndex {
public:
    using Positions = std::vector<int>;

    // records is the collection's array; the index lives as long.
    explicit CRelationshipIndex(const std::vector<IFamilyObject*>& records) : m_records(records) {}
    // Relationships that still point here forget the index.
    ~CRelationshipIndex();
    CRelationshipIndex(const CRelationshipIndex&) = delete;
    CRelationshipIndex& operator=(const CRelationshipIndex&) = delete;

    // A relationship was appended to the collection (it stands at the last position).
    void Attach(CRelationship* record);
    // Before and after a change of the persons or the partnership of a relationship.
    void Unfile(CRelationship* record);
    void File(CRelationship* record);
    // A relationship leaves the collection.
    void Forget(CRelationship* record);
    // Forgets every entry, for a collection emptied at once.
    void Reset();
    void Invalidate() { m_bCurrent = false; }
    // Builds the index now unless it is current.
    void Prepare() {
        if (!m_bCurrent)
            Rebuild();
    }
    bool IsCurrent() const { return m_bCurrent; }

    // The positions of the relationships with the person as from or to person; null for person
    // 0, which every relationship without a second person has, so that the caller walks the
    // whole array. The list stays valid until the next change of the collection.
    const Positions* OfPerson(int personID);
    // The positions of the relationships that point to the relationship (child links of a
    // partnership); null for 0, as above.
    const Positions* OfTarget(int relationshipID);

private:
    void Rebuild();
    void Insert(std::unordered_map<int, Positions>& map, int key, int position);
    bool Erase(std::unordered_map<int, Positions>& map, int key, int position);
    const Positions* Find(const std::unordered_map<int, Positions>& map, int key);

    const std::vector<IFamilyObject*>& m_records;
    bool m_bCurrent = false;
    std::unordered_map<int, Positions> m_byPerson;
    std::unordered_map<int, Positions> m_byTarget;
};
