#pragma once
// The events of a family (table Events), or a person's working copies of its events while it is
// edited; with the operations on the process-wide list of event types and the creating and
// updating of events from date phrases and place texts. The events of one owner are found
// through an owner index, so that per-person work does not grow with the family.

#include "model/base/TFamilyGroup.h"
#include "model/base/TOwnerIndex.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"

#include <string>
#include <vector>

class CDatabaseCommon;

class CEvents : public TFamilyGroup<CEventF> {
public:
    using EventArray = std::vector<CEventF*>;

    CEvents();
    ~CEvents() override;

    // The process-wide event types.
    TypeArray* GetTypeArray() override;
    // Reads the family's event types, then the table Events. False only without a database.
    bool Load(CDatabaseCommon* database, const Progress& progress) override;
    // Writes Events (creating it when missing), then the user event types. False when anything
    // could not be written; then nothing is, and every record keeps its state.
    bool Save(CDatabaseCommon* database, const Progress& progress) override;
    // Frees every event; the owner index forgets them all at once.
    void RemoveAll() override;
    // Appends the event and files it under its owner.
    void Add(IFamilyObject* record) override;
    // The owner's events, deleted ones included, in collection order.
    const std::vector<CEventF*>& EventsOf(int objectType, int objectID) {
        return m_ownerIndex.Of(objectType, objectID);
    }
    // The same to read (the owner index is built on first use, hence the cast).
    TConstRecords<CEventF, CEventF> EventsOf(int objectType, int objectID) const {
        return TConstRecords<CEventF, CEventF>(&const_cast<CEvents*>(this)->m_ownerIndex.Of(objectType, objectID));
    }
    // Builds the look-up of the owners' events a stretch at a time until the moment given;
    // true once it is made.
    bool PrepareLookupsUntil(std::chrono::steady_clock::time_point until) {
        return m_ownerIndex.PrepareUntil(until);
    }
    // Merges every event of another collection, from the last to the first.
    void SynchronizeFrom(IFamilyGroup* other) override;
    // Merges one edited event: an unchanged one is ignored; the event of its identifier here
    // takes a copy (a deleted one is revived in place); otherwise a live one is appended.
    void SynchronizeObject(IFamilyObject* record) override;
    int IndexOfType(int typeID) override;
    std::wstring GetTypeName(int typeID) override;
    // Appends the live events of the owner.
    void CollectForObject(int objectID, ObjectArray& out, int objectType) override;
    // Index of the first live event with that identifier; -1 when none.
    int IndexOfID(int id) override;
    // The events here take the edited copies of their identifier (state included); every
    // event not among them is marked deleted. Edited events without counterpart are not added.
    int ApplyEditedArray(ObjectArray& edited) override;
    int MarkDeletedForObject(int objectID, int objectType) override;
    // Removes every event of the owner at once, whatever its state.
    int DeleteForObject(int objectID, int objectType) override;
    IFamilyObject* FindBySubmitter(int submitterID) override;
    // The first live event whose first or second date is that date record.
    IFamilyObject* FindByDate(int dateID) override;
    IFamilyObject* FindByAddress(int addressID) override;
    // Rows of Events (its cursor stays open) and of Event_Types; 0 when Events cannot be opened.
    int GetRecordCount(CDatabaseCommon* database) override;
    // Events and event types.
    int GetTotalCount() override;

    // The first live event with the actual flag, else the first live event; null when none.
    CEventF* GetFirstActualItem();
    // The owner's actual event of that type (of any type with anyType), else the one with the
    // latest date phrase; null when the owner has none.
    CEventF* FindActualOrLatestEvent(int eventType, int objectID, int objectType, bool anyType);
    const CEventF* FindActualOrLatestEvent(int eventType, int objectID, int objectType, bool anyType) const {
        return const_cast<CEvents*>(this)->FindActualOrLatestEvent(eventType, objectID, objectType, anyType);
    }
    // Gives the event the actual flag value; a set flag is taken from the owner's other live
    // events of the same type (of any type with anyType). Changed records are marked.
    void SetActualEvent(CEventF* event, int value, bool anyType);
    void CollectByType(int eventType, EventArray& out);
    void CollectByType(int eventType, std::vector<const CEventF*>& out) const {
        EventArray events;
        const_cast<CEvents*>(this)->CollectByType(eventType, events);
        out.insert(out.end(), events.begin(), events.end());
    }
    void CollectByTypeAndObject(int eventType, int objectType, int objectID, EventArray& out);
    // The first live event of that type of the person; null when none.
    CEventF* FindPersonEvent(int eventType, int personID);
    const CEventF* FindPersonEvent(int eventType, int personID) const {
        return const_cast<CEvents*>(this)->FindPersonEvent(eventType, personID);
    }
    // The first live event of that type of the owner; with type -1 the owner's live event with
    // the actual flag, else its last live event. Null when none.
    CEventF* FindEvent(int eventType, int objectType, int objectID);
    // Appends the owner's live events that out does not hold yet.
    void CollectEventsOfObject(int objectType, int objectID, EventArray& out);
    // Live events whose first date is that date record; their identifiers go into ids when given.
    int CountEventsWithDate(int dateID, std::vector<unsigned>* ids);
    // Gives each listed live event (but skipID) new date records made from its date phrase;
    // the new dates take state (new when 0 is given) and the events are marked changed.
    void RebuildEventDates(const std::vector<unsigned>& ids, int skipID, int state);

    // Replaces the target's events by copies of the source's (the old ones are freed).
    static void CopyArrayFrom(const EventArray& source, EventArray& target);
    // Frees the events held in the array (the array keeps the pointers).
    static void DeleteArrayItems(EventArray& array);

    // The event types of the process (see EventTypes.h).
    // Adds the entries of the reference database's list: each replaces the family's entry of
    // its identifier; entries already in the list are not added twice. Then sorts by identifier.
    static void MergeEventTypes(const TypeArray& list);
    // A new user type (id -1 for the next identifier), state new, appended.
    static CEventType* AddEventType(int id, const std::wstring& name, const std::wstring& gedcomTag,
                                    int referencedObjectType);
    // Marks the user type (identifier from 1000) deleted; the next save removes it.
    static void DeleteUserEventType(int id);
    // The first type named in a free text (its name or one of its variants, case aside); types
    // with an internal remark and empty names are never found. 0 when none.
    static int FindEventTypeByText(const wchar_t* text);

    // Creating and updating events; dates and places go to the open family (IDateContext and
    // IPlaceContext). A new event of the owner in this collection, with the date records of the
    // phrase and the address of the place. Null when the phrase does not parse, or there is no
    // open family for a phrase or place. (A person's working events: CPerson::AddEvent.)
    CEventF* AddNewEvent(int eventType, int objectType, int objectID, const std::wstring& datePhrase,
                         const std::wstring& placeText);
    // Brings an event, its date records and its address in line with edited texts (an owner
    // given by non-zero values changes too). False, with the event as it was, when the phrase
    // does not parse or there is no open family for it.
    static bool UpdateEvent(CEventF* event, const std::wstring& datePhrase, const std::wstring& placeText,
                            int objectType = 0, int objectID = 0);
    // The person's event of that type in this collection, updated from the texts, or a new one;
    // null when the texts cannot be taken.
    CEventF* SetPersonEvent(int eventType, int personID, const std::wstring& datePhrase,
                            const std::wstring& placeText);

private:
    TOwnerIndex<CEventF> m_ownerIndex{m_arrItems};
};
