#pragma once
// What a relationships collection needs of the family that holds it: the family's persons
// (whose relationship identifier lists it keeps in step), new placeholder persons for a missing
// partner, and the attachments of the relationships it deletes. The family gives itself to
// its collection, and to the working copies it makes for an edited person.

class CPerson;

class IRelationshipFamily {
public:
    virtual ~IRelationshipFamily() = default;
    // The live person with that identifier; null for 0, an unknown or a deleted person.
    virtual CPerson* GetPersonByID(int id) = 0;
    // A new placeholder person of the gender, in the family.
    virtual CPerson* CreateUnknownPerson(int gender) = 0;
    // Marks deleted the media, notes, sources and attributes of an owner.
    virtual void MarkAttachmentsDeleted(int objectID, int objectType) = 0;
};
