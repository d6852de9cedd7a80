#pragma once
// The relationships of a family (table Relationships) with the relationship types, or the
// working copy of one person's relationships; answers the questions about a family's
// structure (parents, children, siblings, partners) and makes the structural edits, keeping
// the persons' relationship identifier arrays current.

#include "model/base/TFamilyGroup.h"
#include "model/persons/CRelationship.h"
#include "model/persons/CRelationshipIndex.h"
#include "model/persons/IRelationshipFamily.h"

#include <string>
#include <unordered_set>
#include <vector>

class CPerson;

class CRelationships : public TFamilyGroup<CRelationship> {
public:
    using RelationshipArray = std::vector<CRelationship*>;
    using IDArray = std::vector<unsigned>;

    CRelationships();
    ~CRelationships() override;

    TypeArray* GetTypeArray() override { return &m_arrTypes; }
    bool Load(CDatabaseCommon* database, const Progress& progress) override;
    bool Save(CDatabaseCommon* database, const Progress& progress) override;
    // Deletes the relationships and the own type entries; the second list is not touched.
    void RemoveAll() override;
    // Merges edited copies from the first to the last; nothing for an absent or empty other.
    void SynchronizeFrom(IFamilyGroup* other) override;
    int IndexOfType(int typeID) override;
    // The localised name of a relationship type (texts 1370 to 1372 for the types 1 to 3).
    std::wstring GetTypeName(int typeID) override;
    // The person's live relationships: its child links, each followed by its partnership;
    // its partnerships, each followed by their live child links; its other relationships.
    void CollectForObject(int personID, ObjectArray& out, int objectType) override;
    // Appends a relationship that is not in the array yet; in either case maps its identifier.
    void Add(IFamilyObject* record) override;
    void AddType(CType* type) override { m_arrTypes.push_back(type); }
    int RemoveAt(int index) override;
    // Each relationship of the array updates the live one of its identifier here (fields and
    // state); returns the array's count.
    int ApplyEditedArray(ObjectArray& edited) override;
    // Deletes (DeleteRelationship) every live relationship of the person.
    int MarkDeletedForObject(int personID, int objectType) override;
    IFamilyObject* FindBySubmitter(int submitterID) override;
    IFamilyObject* FindByAttribute(int attributeID) override;
    int GetRecordCount(CDatabaseCommon* database) override;
    int GetTotalCount() override;

    // Replaces the destination's relationships by copies of the source's; the source count.
    int CopyArrayFrom(const RelationshipArray& source, RelationshipArray& destination);
    // Deletes every relationship of the array and empties it.
    void DeleteArrayItems(RelationshipArray& array);
    // Gives the relationship the actual flag value; every other live flagged relationship that
    // shares a person with it (and its type, unless anyType) loses the flag and becomes changed.
    void SetActual(CRelationship* relationship, int value, int anyType);
    // Among the live relationships of the person (of the type, unless anyType): the first
    // with the actual flag, else the first; null when none.
    CRelationship* GetActualRelationship(int type, int personID, int anyType);

    // Queries for persons; the persons are those of the current family.
    int GetParents(int personID, IDArray& out, int fromSide, int skipUnknown);
    int GetChildren(int personID, IDArray& out, int otherParentID);
    // The father (fromSide) or mother of a person: of the first live parents' partnership
    // through which it is a legitimate child, else of the first live one; 0 for none.
    // attributes is the collection that holds the child links' attributes when the person
    // has no working attributes.
    int GetParent(CPerson* person, int fromSide, IFamilyGroup* attributes);
    int GetSiblings(CPerson* person, IDArray& out, IFamilyGroup* attributes, CPerson* father,
                    CPerson* mother);

    // Queries for partners.
    int GetActualPartner(int personID);
    int GetActualOrLastPartner(int personID);

    // Queries for relationships.
    CRelationship* FindRelationship(int personID, int otherID, int type);
    void CollectPartnerships(int personID, RelationshipArray& out);
    void GetPartnerships(CPerson* person, RelationshipArray& out);
    void GetAllPartnerships(RelationshipArray& out);
    void GetRelationshipsBetween(int personID, int otherID, RelationshipArray& out);
    CRelationship* FindPartnership(int personID, int otherID);
    CRelationship* GetPartnershipOfPersons(CPerson* person, CPerson* other);
    void GetChildLinks(int partnershipID, RelationshipArray& out);
    void GetChildLinksOfCouple(CPerson* person, CPerson* other, RelationshipArray& out);
    // From position on, the first live child link of the child whose live partnership has the
    // parent as a partner: its partnership (or the link); position receives the link's index,
    // or -1 with null when there is none.
    CRelationship* FindNextParentsPartnership(int& position, int childID, int parentID);
    CRelationship* FindNextChildLink(int& position, int childID, int parentID);
    // From position on, the first live relationship of the type between the two persons: their
    // partnership in either order (type 1), or the person's child link to a partnership of the
    // other person (type 2). position then points one past it; without one it is left as it was.
    CRelationship* FindNextRelationship(int& position, int type, int personID, int otherID);

    // Edits of the current flag (not stored, no state change).
    void SetCurrentPartnership(int personID, int otherID, int value);
    void SetCurrentPartnershipOfParents(int parentID, int childID, int value);

    // Creating relationships: new identifiers, state new, the persons' arrays kept current.
    CRelationship* CreatePartnership(int personID, int otherID);
    CRelationship* GetOrCreatePartnership(CPerson* person, int side, CPerson* other);
    CRelationship* CreateChildLink(CRelationship* partnership, CPerson* child);
    // Moves a child link from a partnership to a new partnership of that partnership's other
    // partner with a new placeholder person of the gender on the given side.
    CRelationship* CreatePartnershipForChildLink(int side, int gender, CRelationship* oldPartnership,
                                                 CRelationship* link);

    // Removing and detaching.
    void DetachChildLink(CRelationship* link, CRelationship* partnership, int dropPartnershipKey,
                         int dropLinkKey);
    int RemoveChildFromParent(int childID, int parentID, int keepOtherParent);
    int RemovePartnership(int personID, int otherID);
    // Marks the relationship and, for a partnership, its live child links deleted, with the
    // attachments of each; the persons' arrays keep their identifiers until the next load.
    void DeleteRelationship(CRelationship* relationship);

    // The family that holds the collection (not owned); without one the persons' lists are
    // not kept in step and no placeholder can be made.
    void SetFamily(IRelationshipFamily* family) { m_pFamily = family; }
    IRelationshipFamily* GetFamily() const { return m_pFamily; }
    // Builds what the look-ups build at their first use, so that look-ups may then run on
    // several threads at once for as long as nothing changes the collection.
    void PrepareLookups() { m_index.Prepare(); }

private:
    // A person of the family; null without family, or when it is missing or deleted.
    CPerson* PersonOf(int id) const { return m_pFamily ? m_pFamily->GetPersonByID(id) : nullptr; }
    CRelationship* LiveByID(unsigned id) { return GetByID(static_cast<int>(id), true); }
    CRelationship* NewRelationship(int type, int from, int to, int relationshipTo);
    // Appends a relationship to the array, the map and the index.
    void Append(CRelationship* relationship);
    // The child link of the child in the parent's children's links that points to the partnership.
    CRelationship* FindChildLinkOfParent(CPerson* parent, int childID, int partnershipID);
    // The live child link of the child to the partnership.
    CRelationship* FindOwnChildLink(int childID, const CRelationship& partnership);

    // A relationship out of the map is not found by its identifier.
    bool MapReachesAllRecords() const override {
        return IFamilyGroup::MapReachesAllRecords() && m_setUnmapped.empty();
    }

    IRelationshipFamily* m_pFamily = nullptr;
    TypeArray m_arrTypes;
    TypeArray m_arrSecond;
    // Relationships whose identifier was taken out of the map while they stay in the array.
    std::unordered_set<const IFamilyObject*> m_setUnmapped;
    // The relationships by person and by partnership, for the look-ups that would otherwise walk
    // the whole array.
    CRelationshipIndex m_index{m_arrItems};
};

// Reads Relationship_Types into the list with the given shared flag, sorted by identifier.
bool LoadRelationshipTypes(CDatabaseCommon* database, IFamilyGroup::TypeArray& list, int shared);
