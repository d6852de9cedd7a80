/*
 * Holds the events of a family, loads and saves them with the event types, and answers searches by
 * owner, type, date, address or submitter. Add puts a record into the base collection and into the
 * owner index; searches by owner read that index, the others walk the array. Creating or updating
 * an event parses its phrase first, then passes dates and addresses to the family's collections
 * and keeps their identifiers. Most deletions only set a state, so searches test IsLive. The event
 * types live in a list shared through WritableEventTypes, not in this object.
 */
#include "model/events/CEvents.h"

#include "model/base/CSaveTransaction.h"
#include "model/base/Comparisons.h"
#include "model/dates/CDates.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/dates/IDateContext.h"
#include "model/events/EventTypes.h"
#include "model/places/CAddresses.h"
#include "model/places/IPlaceContext.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"
#include "platform/text/Collation.h"
#include "platform/text/NumberHelpers.h"
#include "platform/text/TextFields.h"
#include "model/base/FamilyTables.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <unordered_set>

namespace {

constexpr std::string_view kEventsTable = "Events";

// The first live event of the array for which test holds; null when none.
template <class Test> CEventF* FirstLive(const IFamilyGroup::ObjectArray& items, Test test) {
    for (IFamilyObject* record : items) {
        auto* event = static_cast<CEventF*>(record);
        if (event->IsLive() && test(*event))
            return event;
    }
    return nullptr;
}

// The list holds plain CType pointers; the cast relies on its entries being event types. index
// must be below the size of the list.
CEventType* TypeAt(std::size_t index) {
    return static_cast<CEventType*>(EventTypeList()[index]);
}

CDates* FamilyDates() {
    IDateContext* context = GetDateContext();
    return context ? context->GetCurrentDates() : nullptr;
}

CAddresses* FamilyAddresses() {
    IPlaceContext* context = GetPlaceContext();
    return context ? context->GetCurrentAddresses() : nullptr;
}

// The two dates of a phrase, still without identifiers.
struct PhraseDates {
    // Both dates are owned here until AddToFamily releases them, so a phrase that fails to parse,
    // or an empty second date, leaves nothing behind.
    std::unique_ptr<CDate> first = std::make_unique<CDate>();
    std::unique_ptr<CDate> second = std::make_unique<CDate>();

    bool Parse(const std::wstring& phrase) { return DatePhraseToDates(phrase, first.get(), second.get()); }
};

// Gives a parsed date the next identifier and the state, hands it to the family's dates and
// returns its identifier.
int AddToFamily(CDates& dates, std::unique_ptr<CDate>& date, int state) {
    // The identifier is drawn before the date is added and read before release() empties the
    // pointer. The caller must not use date afterwards, since the collection then holds the
    // record.
    date->SetID(-1);
    date->SetState(state);
    const int id = date->m_nID;
    dates.Add(date.release());
    return id;
}

// Blanks inside the text stay: " a b " gives "a b". A text of blanks alone gives an empty one,
// which NameOccurs rejects.
std::wstring TrimBlanks(std::wstring_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::iswspace(static_cast<wint_t>(text[begin])))
        ++begin;
    while (end > begin && std::iswspace(static_cast<wint_t>(text[end - 1])))
        --end;
    return std::wstring(text.substr(begin, end - begin));
}

// A name occurs in the text (both in capitals); an empty name occurs nowhere.
bool NameOccurs(std::wstring name, const std::wstring& upperText) {
    // Searching for an empty string would succeed at position 0, so it is excluded first. The
    // search is for a part of the text, not a whole word: a name inside a longer word counts too.
    if (name.empty())
        return false;
    MakeUpperAll(name);
    return upperText.find(name) != std::wstring::npos;
}

} // namespace

CEvents::CEvents() = default;

CEvents::~CEvents() {
    RemoveAll();
}

IFamilyGroup::TypeArray* CEvents::GetTypeArray() {
    return &WritableEventTypes();
}

bool CEvents::Load(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // A family without its own event types still has the reference database's.
    LoadEventTypes(database, WritableEventTypes(), 0, progress);
    // The columns by position, looked up once: a family has several events for each person.
    enum Column { Id, Type, Owner, OwnerType, Date1, Date2, Address, Submitter, Actual, Count };
    // The names stand in the order of the Column enumerators, because at[] is filled by position
    // from this array. A new column needs its place in both, before Count.
    static constexpr const char* kColumns[Count] = {"event_id",   "event_type_id", "referenced_object_id",
                                                    "referenced_object_type_id", "date1_id", "date2_id",
                                                    "address_id", "submitter_id",  "actual"};
    int at[Count] = {};
    return LoadRows(
        database, kEventsTable, progress,
        [&](CADORecordset& cursor) {
            // Positions are looked up once for the table; the row function below then reads by
            // number instead of by name.
            for (int i = 0; i < Count; ++i)
                at[i] = cursor.GetColumnPosition(kColumns[i]);
        },
        [&](CADORecordset& cursor) {
            int id = 0, type = 0;
            cursor.GetFieldIntAt(at[Id], id);
            cursor.GetFieldIntAt(at[Type], type);
            // A row without an identifier or a type is skipped before a record is made for it.
            if (id == 0 || type == 0)
                return;
            auto* event = new CEventF();
            // Besides storing the identifier, this raises the event counter when needed, so that
            // events created after loading do not reuse it.
            event->SetID(id);
            event->event_type_id = type;
            // The owner fields are TKeyField objects rather than plain ints, so the values are
            // read into locals and then assigned. This happens before Add, while the event is not
            // yet in the owner index.
            int ownerID = 0, ownerType = 0;
            cursor.GetFieldIntAt(at[Owner], ownerID);
            cursor.GetFieldIntAt(at[OwnerType], ownerType);
            event->referenced_object_id = ownerID;
            event->referenced_object_type_id = ownerType;
            cursor.GetFieldIntAt(at[Date1], event->date1_id);
            cursor.GetFieldIntAt(at[Date2], event->date2_id);
            cursor.GetFieldIntAt(at[Address], event->address_id);
            cursor.GetFieldIntAt(at[Submitter], event->submitter_id);
            // A file without the column leaves the flag as a new event has it.
            if (at[Actual] >= 0)
                cursor.GetFieldIntAt(at[Actual], event->m_bActual);
            event->m_dtChange = CChangeDate::Read(cursor, "change_date");
            Add(event);
        });
}

bool CEvents::Save(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // The events and the user types are written together or not at all.
    std::unique_ptr<CSaveTransaction> ownTransaction;
    // When the caller already runs a transaction on this database, ownTransaction stays null and
    // the commit is left to that caller. Otherwise this method opens one and must commit it
    // itself.
    if (!CSaveTransaction::Find(database)) {
        ownTransaction = std::make_unique<CSaveTransaction>(*database);
        if (!ownTransaction->IsActive())
            return false;
    }
    const bool saved = SaveRows(
        database, kEventsTable, family_tables::Events, {}, progress, "event_id",
        [](CRowColumns& cursor, IFamilyObject& record) {
            const auto& event = static_cast<const CEventF&>(record);
            // The chain stops at the first field that cannot be written and reports the failure.
            // The column "actual" may be absent, as in Load, and then counts as written.
            return cursor.SetFieldInt("event_id", event.m_nID) &&
                   cursor.SetFieldInt("event_type_id", event.event_type_id) &&
                   cursor.SetFieldInt("referenced_object_id", event.referenced_object_id) &&
                   cursor.SetFieldInt("referenced_object_type_id", event.referenced_object_type_id) &&
                   cursor.SetFieldInt("date1_id", event.date1_id) &&
                   cursor.SetFieldInt("date2_id", event.date2_id) &&
                   cursor.SetFieldInt("address_id", event.address_id) &&
                   cursor.SetFieldInt("submitter_id", event.submitter_id) &&
                   (!cursor.HasField("actual") || cursor.SetFieldInt("actual", event.m_bActual));
        });
    // A family without user types to write needs no table of them.
    if (!saved || (HasEventTypesToSave() && !SaveEventTypes(database)))
        return false;
    // Reached only when the events, and any types that had to be saved, were written; the failure
    // paths above leave an own transaction uncommitted.
    return !ownTransaction || ownTransaction->Commit();
}

void CEvents::RemoveAll() {
    // The index refers to the events by pointer, so it is reset before the base class removes
    // them.
    m_ownerIndex.Reset();
    IFamilyGroup::RemoveAll();
}

void CEvents::Add(IFamilyObject* record) {
    if (!record)
        return;
    IFamilyGroup::Add(record);
    // Attaching comes after the record has joined the collection. From then on a change of its
    // owner fields moves it within the index, so it may be added with the owner already set.
    m_ownerIndex.Attach(static_cast<CEventF*>(record));
}

void CEvents::SynchronizeFrom(IFamilyGroup* other) {
    if (!other || other == this)
        return;
    // Runs from the last record to the first: with three records i takes the values 2, 1 and 0.
    for (int i = other->GetCount(); i-- > 0;)
        SynchronizeObject(other->GetAt(i));
}

void CEvents::SynchronizeObject(IFamilyObject* record) {
    // Unchanged records carry nothing to take over. Changed ones overwrite the event of the same
    // identifier or are added as copies, so the other collection keeps its own records.
    if (!record || record->GetState() == STATE_UNCHANGED)
        return;
    // A deleted event here is taken too, so that one identifier never names two events.
    if (CEventF* target = GetByID(record->m_nID, false)) {
        target->CopyFrom(record);
        return;
    }
    // There is nothing here to delete, so a deleted record without a counterpart is not brought
    // in.
    if (record->IsDeleted())
        return;
    // Made without drawing an identifier, because CopyFrom brings the one of the source.
    auto* event = new CEventF();
    event->CopyFrom(record);
    Add(event);
}

int CEvents::IndexOfType(int typeID) {
    for (std::size_t i = 0; i < EventTypeList().size(); ++i)
        if (EventTypeList()[i]->m_nID == typeID)
            return static_cast<int>(i);
    return -1;
}

std::wstring CEvents::GetTypeName(int typeID) {
    const CEventType* type = GetEventTypeByID(typeID);
    return type ? type->GetName() : std::wstring();
}

// Found events are appended; what out already holds stays. The pointers still belong to this
// collection.
void CEvents::CollectForObject(int objectID, ObjectArray& out, int objectType) {
    for (CEventF* event : EventsOf(objectType, objectID))
        if (event->IsLive())
            out.push_back(event);
}

int CEvents::IndexOfID(int id) {
    const CEventF* event = FirstLive(m_arrItems, [id](const CEventF& e) { return e.m_nID == id; });
    return event ? FindPtrIndex(m_arrItems, static_cast<const IFamilyObject*>(event)) : -1;
}

// Takes the edited list as the complete set of events that remain: one left out of it is marked
// deleted. With 1001, 1002 and 1003 here and 1001 and 1003 edited, the two are copied back, 1002
// is marked and the result is 1. The edited records must not be null and stay with the caller.
int CEvents::ApplyEditedArray(ObjectArray& edited) {
    std::unordered_set<int> editedIDs;
    for (IFamilyObject* record : edited) {
        editedIDs.insert(record->m_nID);
        if (CEventF* target = GetByID(record->m_nID, true)) {
            target->CopyFrom(record);
            // CopyFrom merely asks for the state through SetState; forcing it makes the event end
            // in exactly the state of the edited record.
            target->ForceState(record->GetState());
        }
    }
    int marked = 0;
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        if (editedIDs.count(Item(i)->m_nID))
            continue;
        Item(i)->SetState(STATE_DELETED);
        ++marked;
    }
    return marked;
}

// Marks the events and leaves them in the array and the index, unlike DeleteForObject, which drops
// them at once. The owner fields are untouched, so the list being walked does not change.
int CEvents::MarkDeletedForObject(int objectID, int objectType) {
    int marked = 0;
    for (CEventF* event : EventsOf(objectType, objectID)) {
        if (event->IsLive()) {
            event->SetState(STATE_DELETED);
            ++marked;
        }
    }
    return marked;
}

int CEvents::DeleteForObject(int objectID, int objectType) {
    // This is a reference to the index's own list, which shrinks as events leave it. The pointers
    // are therefore copied into doomed before anything is dropped. Events already marked deleted
    // are included and counted.
    const std::vector<CEventF*>& of = EventsOf(objectType, objectID);
    std::vector<IFamilyObject*> doomed(of.begin(), of.end());
    // The identifier map follows the array, so later look-ups stay right.
    DropRecords(doomed);
    return static_cast<int>(doomed.size());
}

IFamilyObject* CEvents::FindBySubmitter(int submitterID) {
    return FirstLive(m_arrItems, [submitterID](const CEventF& e) { return e.submitter_id == submitterID; });
}

// Looks at both date fields. An unused field holds 0, so dateID should be a real identifier: 0
// would find the first live event with a free date field.
IFamilyObject* CEvents::FindByDate(int dateID) {
    return FirstLive(m_arrItems,
                     [dateID](const CEventF& e) { return e.date1_id == dateID || e.date2_id == dateID; });
}

IFamilyObject* CEvents::FindByAddress(int addressID) {
    return FirstLive(m_arrItems, [addressID](const CEventF& e) { return e.address_id == addressID; });
}

int CEvents::GetRecordCount(CDatabaseCommon* database) {
    if (!database)
        return 0;
    // The recordset is opened on the first call and kept in the member for later ones, while the
    // one for the types is closed right after counting. A table that cannot be opened adds
    // nothing.
    if (!m_pRecordset)
        m_pRecordset = database->OpenTable(kEventsTable);
    if (!m_pRecordset)
        return 0;
    int rows = static_cast<int>(m_pRecordset->GetRecordCount());
    if (std::unique_ptr<CADORecordset> types = database->OpenTable("Event_Types")) {
        rows += static_cast<int>(types->GetRecordCount());
        types->Close();
    }
    return rows;
}

// Counts records in memory, whereas GetRecordCount counts rows in the database.
int CEvents::GetTotalCount() {
    return GetCount() + static_cast<int>(EventTypeList().size());
}

CEventF* CEvents::GetFirstActualItem() {
    if (CEventF* actual = FirstLive(m_arrItems, [](const CEventF& e) { return e.m_bActual != 0; }))
        return actual;
    return FirstLive(m_arrItems, [](const CEventF&) { return true; });
}

// An event flagged as actual wins at once, whatever its date. Otherwise the latest phrase wins,
// and an undated event is kept only until a dated one turns up. With the phrases "", "1950" and
// "1940" the choice moves from the first event to the second and stays there. Equal dates keep the
// earlier entry of the owner's list.
CEventF* CEvents::FindActualOrLatestEvent(int eventType, int objectID, int objectType, bool anyType) {
    CEventF* best = nullptr;
    std::wstring bestPhrase;
    for (CEventF* event : EventsOf(objectType, objectID)) {
        if (!event->IsLive() || (!anyType && event->event_type_id != eventType))
            continue;
        if (event->m_bActual)
            return event;
        const std::wstring phrase = event->GetDateText();
        if (!best) {
            best = event;
            bestPhrase = phrase;
        } else if (!phrase.empty() &&
                   (bestPhrase.empty() || CompareDatePhrases(phrase, bestPhrase) == DATE_CMP_LATER)) {
            best = event;
            bestPhrase = phrase;
        }
    }
    return best;
}

// Setting the flag takes it from the other live events of the same owner, either those of the same
// type or, with anyType, those of every type. The events that lose it are marked changed so that
// they are saved as well. When event already has the value, nothing is touched, the others
// included.
void CEvents::SetActualEvent(CEventF* event, int value, bool anyType) {
    if (!event || event->m_bActual == value)
        return;
    for (CEventF* other : EventsOf(event->referenced_object_type_id, event->referenced_object_id)) {
        if (other == event || !other->IsLive() || !other->m_bActual ||
            (!anyType && other->event_type_id != event->event_type_id))
            continue;
        other->m_bActual = 0;
        other->SetState(STATE_CHANGED);
    }
    event->m_bActual = value;
    event->SetState(STATE_CHANGED);
}

void CEvents::CollectByType(int eventType, EventArray& out) {
    for (std::size_t i = 0; i < m_arrItems.size(); ++i)
        if (Item(i)->IsLive() && Item(i)->event_type_id == eventType)
            out.push_back(Item(i));
}

void CEvents::CollectByTypeAndObject(int eventType, int objectType, int objectID, EventArray& out) {
    for (CEventF* event : EventsOf(objectType, objectID))
        if (event->IsLive() && event->event_type_id == eventType)
            out.push_back(event);
}

CEventF* CEvents::FindPersonEvent(int eventType, int personID) {
    return FindEvent(eventType, OBJECT_PERSON, personID);
}

// For a given type the first live event is returned and the flag plays no part. With -1 any type
// fits: the first event flagged as actual is returned, or else the last live one. The owner's list
// decides the order in both cases.
CEventF* CEvents::FindEvent(int eventType, int objectType, int objectID) {
    CEventF* last = nullptr;
    for (CEventF* event : EventsOf(objectType, objectID)) {
        if (!event->IsLive())
            continue;
        if (eventType != -1) {
            if (event->event_type_id == eventType)
                return event;
            continue;
        }
        if (event->m_bActual)
            return event;
        last = event;
    }
    return last;
}

void CEvents::CollectEventsOfObject(int objectType, int objectID, EventArray& out) {
    for (CEventF* event : EventsOf(objectType, objectID)) {
        // Events already in out are passed over, so the same array can be filled by several calls
        // without duplicates.
        if (event->IsLive() && FindPtrIndex(out, event) < 0)
            out.push_back(event);
    }
}

// Counts by the first date alone; an event naming the date as its second is not included.
// Identifiers are appended to ids, which is not cleared, and they can be passed on to
// RebuildEventDates.
int CEvents::CountEventsWithDate(int dateID, std::vector<unsigned>* ids) {
    int count = 0;
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        const CEventF* event = Item(i);
        if (!event->IsLive() || event->date1_id != dateID)
            continue;
        ++count;
        if (ids)
            ids->push_back(static_cast<unsigned>(event->m_nID));
    }
    return count;
}

// Gives the listed events date records of their own, made again from their phrases, so that they
// no longer name a record they shared. The event skipID is left with its present record.
// Identifiers without a live event and phrases that do not parse are passed over.
void CEvents::RebuildEventDates(const std::vector<unsigned>& ids, int skipID, int state) {
    CDates* dates = FamilyDates();
    if (!dates)
        return;
    // The new records have no row yet: they are written as new ones, and the events that now
    // name them are written too.
    const int dateState = state != STATE_UNCHANGED ? state : STATE_NEW;
    for (unsigned id : ids) {
        CEventF* event = GetByID(static_cast<int>(id), true);
        if (!event || event->m_nID == skipID)
            continue;
        PhraseDates parsed;
        if (!parsed.Parse(event->GetDateText()))
            continue;
        event->date1_id = AddToFamily(*dates, parsed.first, dateState);
        if (!parsed.second->IsTextEmpty())
            event->date2_id = AddToFamily(*dates, parsed.second, dateState);
        event->SetState(STATE_CHANGED);
    }
}

// target owns its events: the old ones are freed and replaced by copies, which the caller later
// frees with DeleteArrayItems. The two arrays must be different ones, because target is emptied
// before source is read.
void CEvents::CopyArrayFrom(const EventArray& source, EventArray& target) {
    DeleteArrayItems(target);
    target.clear();
    for (const CEventF* event : source) {
        auto* copy = new CEventF();
        copy->CopyFrom(event);
        target.push_back(copy);
    }
}

// The array keeps its length and holds nulls afterwards, so a second call deletes nothing twice.
void CEvents::DeleteArrayItems(EventArray& array) {
    for (CEventF*& event : array) {
        delete event;
        event = nullptr;
    }
}

// Takes the entries themselves, not copies, so the caller must not free them. An entry replaces a
// type that already has its identifier, and sorting once at the end restores the order by
// identifier.
void CEvents::MergeEventTypes(const TypeArray& list) {
    TypeArray& types = WritableEventTypes();
    for (CType* entry : list) {
        // Merging the same list again must neither add nor free anything.
        if (std::find(types.begin(), types.end(), entry) != types.end())
            continue;
        if (GetEventTypeByID(entry->m_nID))
            RemoveEventType(entry->m_nID);
        types.push_back(entry);
    }
    SortByID(types);
}

CEventType* CEvents::AddEventType(int id, const std::wstring& name, const std::wstring& gedcomTag,
                                  int referencedObjectType) {
    auto* type = new CEventType(id, name.c_str(), gedcomTag.c_str(), referencedObjectType);
    // The state is forced so that a save sees a type that has no row yet. The list keeps the type;
    // the caller merely borrows the returned pointer.
    type->ForceState(STATE_NEW);
    WritableEventTypes().push_back(type);
    return type;
}

void CEvents::DeleteUserEventType(int id) {
    // Identifiers below this bound belong to the types of the reference database, which cannot be
    // deleted here.
    if (id < FIRST_FAMILY_ID)
        return;
    for (std::size_t i = EventTypeList().size(); i-- > 0;) {
        CEventType* type = TypeAt(i);
        if (type->IsLive() && type->m_nID == id) {
            type->SetState(STATE_DELETED);
            return;
        }
    }
}

// The first type in list order with a matching name wins, and its own name is tried before its
// variants. A longer name further down the list is therefore not preferred. 0 means that nothing
// matched.
int CEvents::FindEventTypeByText(const wchar_t* text) {
    if (!text || !*text)
        return 0;
    std::wstring upper = text;
    MakeUpperAll(upper);
    for (std::size_t i = 0; i < EventTypeList().size(); ++i) {
        const CEventType* type = TypeAt(i);
        if (!type->comment_internal.empty())
            continue;
        if (NameOccurs(type->GetName(), upper))
            return type->m_nID;
        const std::wstring variants = type->GetVariants();
        // Walks the pieces between the bars. For "born| birth", 11 characters long, the pieces are
        // 0 to 4 and 5 to 11; begin then becomes 12 and the loop ends. Empty variants give one
        // empty piece, which matches nothing.
        for (std::size_t begin = 0; begin <= variants.size();) {
            std::size_t end = variants.find(L'|', begin);
            if (end == std::wstring::npos)
                end = variants.size();
            if (NameOccurs(TrimBlanks(std::wstring_view(variants).substr(begin, end - begin)), upper))
                return type->m_nID;
            begin = end + 1;
        }
    }
    return 0;
}

// Everything that can refuse the event is tested before it is created, so a null result leaves no
// event, date or address behind. The event is added before its dates and address are made, and
// their identifiers are filled in afterwards.
CEventF* CEvents::AddNewEvent(int eventType, int objectType, int objectID, const std::wstring& datePhrase,
                              const std::wstring& placeText) {
    CDates* dates = FamilyDates();
    CAddresses* addresses = FamilyAddresses();
    PhraseDates parsed;
    // A phrase is stored whole or not at all.
    if (!datePhrase.empty() && (!dates || !parsed.Parse(datePhrase)))
        return nullptr;
    if (!placeText.empty() && !addresses)
        return nullptr;

    // The argument 1 is a switch, not an identifier: it makes the constructor draw the next one.
    auto* event = new CEventF(1);
    event->event_type_id = eventType;
    event->referenced_object_type_id = objectType;
    event->referenced_object_id = objectID;
    SetStringField(datePhrase, &event->m_pszDateText);
    event->SetPlaceText(placeText);
    event->ForceState(STATE_NEW);
    Add(event);

    if (!datePhrase.empty()) {
        event->date1_id = AddToFamily(*dates, parsed.first, STATE_NEW);
        if (!parsed.second->IsTextEmpty())
            event->date2_id = AddToFamily(*dates, parsed.second, STATE_NEW);
    }
    if (!placeText.empty()) {
        // A contact keeps an address of its own; other events share the address of a place.
        const CAddress* address = addresses->FindOrAddAddress(placeText, -1, eventType == EVENT_TYPE_CONTACT);
        // An address that cannot be made leaves 0, and the event is still kept with its place
        // text.
        event->address_id = address ? address->m_nID : 0;
    }
    return event;
}

// Compares phrase and place with the texts the event carries and works only on the parts that
// differ. A phrase that does not parse, or a missing collection that is needed, gives false before
// anything is written. An objectType or objectID of 0 leaves that part of the owner as it is.
bool CEvents::UpdateEvent(CEventF* event, const std::wstring& datePhrase, const std::wstring& placeText,
                          int objectType, int objectID) {
    if (!event)
        return false;
    CDates* dates = FamilyDates();
    CAddresses* addresses = FamilyAddresses();
    // Letter case counts: a corrected spelling is a change.
    const bool phraseChanged = datePhrase != event->GetDateText();
    const bool placeChanged = placeText != event->GetPlaceText();
    PhraseDates parsed;
    if (phraseChanged && !datePhrase.empty() && (!dates || !parsed.Parse(datePhrase)))
        return false;
    if (placeChanged && !placeText.empty() && !addresses)
        return false;

    if (objectType != 0 && objectType != event->referenced_object_type_id) {
        event->referenced_object_type_id = objectType;
        event->SetState(STATE_CHANGED);
    }
    if (objectID != 0 && objectID != event->referenced_object_id) {
        event->referenced_object_id = objectID;
        event->SetState(STATE_CHANGED);
    }

    // Below this point a non-empty phrase has been parsed and dates is not null; the test above
    // returned otherwise.
    if (phraseChanged) {
        SetStringField(datePhrase, &event->m_pszDateText);
        if (datePhrase.empty()) {
            event->date1_id = 0;
            event->date2_id = 0;
            event->SetState(STATE_CHANGED);
        } else if (CDate* stored = dates->GetLiveByID(event->date1_id)) {
            // The stored records take the new values in place.
            parsed.first->m_nID = stored->m_nID;
            // The parsed date has taken the stored identifier, so copying it keeps the record's
            // identity. A phrase that reads as the same date, such as "1.1.1950" for "01.01.1950",
            // replaces just the text: the phrase is not stored with the event, so nothing needs
            // saving.
            if (stored->CompareValues(*parsed.first) != DATE_CMP_EQUAL) {
                event->SetState(STATE_CHANGED);
                stored->SetState(STATE_CHANGED);
                stored->CopyFrom(parsed.first.get());
            }
            if (CDate* storedSecond = dates->GetLiveByID(event->date2_id)) {
                if (parsed.second->IsTextEmpty()) {
                    // The phrase lost its second date: the event no longer names one, and the
                    // emptied record goes with the next save.
                    storedSecond->SetState(STATE_DELETED);
                    event->date2_id = 0;
                    event->SetState(STATE_CHANGED);
                } else {
                    // As with the first date, the stored identifier is carried over before the
                    // values are compared and copied.
                    parsed.second->m_nID = storedSecond->m_nID;
                    if (storedSecond->CompareValues(*parsed.second) != DATE_CMP_EQUAL) {
                        event->SetState(STATE_CHANGED);
                        storedSecond->SetState(STATE_CHANGED);
                        storedSecond->CopyFrom(parsed.second.get());
                    }
                }
            } else if (!parsed.second->IsTextEmpty()) {
                // The phrase gained a second date: the first record is kept and a new one is added
                // for the second.
                event->date2_id = AddToFamily(*dates, parsed.second, STATE_NEW);
                event->SetState(STATE_CHANGED);
            }
        } else {
            // No live first record exists to take the values, so the phrase gets new records.
            event->date1_id = AddToFamily(*dates, parsed.first, STATE_NEW);
            if (!parsed.second->IsTextEmpty())
                event->date2_id = AddToFamily(*dates, parsed.second, STATE_NEW);
            event->SetState(STATE_CHANGED);
        }
    }

    if (placeChanged) {
        event->SetPlaceText(placeText);
        if (placeText.empty()) {
            // Only the link is cut; the address itself stays, since other events may share it.
            event->address_id = 0;
        } else if (event->event_type_id == EVENT_TYPE_CONTACT) {
            // A contact gets a new address that keeps the street, phone and the other contact
            // data of its old one.
            const CAddress* old = event->address_id ? addresses->GetByID(event->address_id, true) : nullptr;
            // The last argument asks for an address of the contact's own. The old one was looked
            // up beforehand, while address_id still named it.
            CAddress* address = addresses->FindOrAddAddress(placeText, -1, 1);
            if (address && old)
                address->CopyContactFields(old);
            event->address_id = address ? address->m_nID : 0;
        } else {
            const CAddress* address = addresses->FindOrAddAddress(placeText, -1, 0);
            event->address_id = address ? address->m_nID : 0;
        }
        event->SetState(STATE_CHANGED);
    }
    return true;
}

CEventF* CEvents::SetPersonEvent(int eventType, int personID, const std::wstring& datePhrase,
                                 const std::wstring& placeText) {
    // An existing event is updated in place and keeps its owner; a person without a live event of
    // this type gets a new one. Either way null means that the phrase or place could not be taken.
    if (CEventF* event = FindPersonEvent(eventType, personID))
        return UpdateEvent(event, datePhrase, placeText) ? event : nullptr;
    return AddNewEvent(eventType, OBJECT_PERSON, personID, datePhrase, placeText);
}
