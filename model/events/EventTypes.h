#pragma once
// The process-wide list of event types, shared by every events collection: the reference
// database's types (borrowed) next to the open family's own rows of Event_Types (owned), and
// the look-ups on it.

#include "model/base/IFamilyGroup.h"

#include <string>

class CDatabaseCommon;
class CEventType;
class IWaitWindow;

// Entries are CEventType objects; sorted by identifier after a family was loaded. The list is
// written by one thread at a time (COwnerThread): changes go through WritableEventTypes, which
// stops the program when another thread holds the list.
const IFamilyGroup::TypeArray& EventTypeList();
IFamilyGroup::TypeArray& WritableEventTypes();
// The calling thread lets go of the list, so that another thread may write it next.
void ReleaseEventTypes();

// Appends the rows of Event_Types to list; rows without identifier or object kind are skipped.
// systemType marks the entries as the reference database's. False, with the list as it was,
// without a database or when the table is missing or empty.
bool LoadEventTypes(CDatabaseCommon* database, IFamilyGroup::TypeArray& list, int systemType,
                    const Progress& progress);
// Writes the family's new, changed and deleted user types (identifiers from 1000) into
// Event_Types; deleted ones then leave the list. False without a database, without the table,
// or when a row could not be written (then nothing is, and every entry keeps its state).
bool SaveEventTypes(CDatabaseCommon* database, const Progress& progress = {});
// True when the list holds a user type that a save has to write.
bool HasEventTypesToSave();
// Takes the last live entry of that identifier out of the list; only the family's own entries
// are freed, the reference database's stay with it.
void RemoveEventType(int id);
// Frees the family's own entries and empties the list.
void FreeEventTypes();

// The identifier of the first type with that tag (case aside) and object kind; 0 when none.
int FindEventTypeByTag(const std::wstring& tag, int referencedObjectType);
// The first entry of that identifier, deleted ones included; null when none.
CEventType* GetEventTypeByID(int id);
// attribute_type_id of the first entry of that identifier; 0 when none.
int GetEventTypeAttributeTypeID(int id);
