#pragma once
// Base of every record of the family model: identifier, change state, actual flag and the
// moment its row was last written.

#include "model/base/CChangeDate.h"

// Change states of a record.
enum : int { STATE_UNCHANGED = 0, STATE_CHANGED = 1, STATE_NEW = 2, STATE_DELETED = 3 };

// Kinds of the owner that attached records (notes, sources, media, witnesses, attributes,
// events) name together with the owner's identifier.
enum : int {
    OBJECT_PERSON = 1,
    OBJECT_RELATIONSHIP = 2,
    OBJECT_EVENT = 3,
    OBJECT_MEDIA = 4,
    OBJECT_NAME = 5,
    OBJECT_NOTE = 6,
    OBJECT_SOURCE = 7,
    OBJECT_WITNESS = 10,
};

// Identifiers of family records start here; smaller ones belong to reference entries.
constexpr int FIRST_FAMILY_ID = 1000;

class IFamilyObject {
public:
    IFamilyObject() = default;
    virtual ~IFamilyObject() = default;
    IFamilyObject(const IFamilyObject&) = delete;
    IFamilyObject& operator=(const IFamilyObject&) = delete;

    // Resets the record's own fields.
    virtual void Clear() = 0;
    // Sets the identifier (classes with a counter apply its rule, see CIdentifierCounter).
    virtual void SetID(int id) = 0;
    // Copies the fields of another record of the same class.
    virtual void CopyFrom(const IFamilyObject* other) = 0;
    // Asks for a change state: 0 and the current state are ignored, and a changed record stays
    // changed when it is asked to become new. Only a table writer makes a record unchanged.
    void SetState(int state);
    // Takes the state as given, without the rules of SetState: copies of records, states put
    // back after an edit is undone, the table writer once a save is committed.
    void ForceState(int state);
    int GetState() const { return m_nState; }
    // Releases the record's owned texts.
    virtual void FreeStrings() {}

    bool IsDeleted() const { return m_nState == STATE_DELETED; }
    bool IsLive() const { return m_nState != STATE_DELETED; }

    // The change date first: the three numbers then end the object without padding, and a
    // derived record's first number takes the room after them (most records are small and many).
    CChangeDate m_dtChange;
    int m_nID = 0;

private:
    // Written only through SetState and ForceState, which note every record that has something
    // to save in the change journal (ChangeJournal.h): the save finds what to write there.
    int m_nState = STATE_UNCHANGED;

public:
    int m_bActual = 0;
};
