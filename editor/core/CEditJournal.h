#pragma once
// What the person editor's pages changed in the family's shared records while the sheet is open,
// so that a cancel can put it back: the first values of each record they touched (relationships,
// attributes, name records, dates, addresses), the gender, state and relationship identifier lists
// of each person they touched, the records they made in a collection, the event types, cities and
// countries they made.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class CAddresses;
class CPerson;
class IFamilyGroup;
class IFamilyObject;

class CEditJournal {
public:
    CEditJournal() = default;
    ~CEditJournal() = default;
    CEditJournal(const CEditJournal&) = delete;
    CEditJournal& operator=(const CEditJournal&) = delete;

    // Keeps the record's values before its first change (relationships, attributes, names,
    // dates, addresses).
    void Keep(IFamilyObject* record);
    void KeepPerson(CPerson* person);
    // A record made in the collection: the cancel takes it out again.
    void Made(IFamilyGroup* collection, IFamilyObject* record);
    bool IsMade(const IFamilyObject* record) const;
    // Records appended to the collection from now on (by whatever made them) are taken out again
    // by the cancel.
    void KeepCount(IFamilyGroup* collection);
    // An event type made in the program's list of types: the cancel removes it again.
    void MadeEventType(int typeID);
    // Cities and countries the places of the edit make from now on: the cancel takes them out.
    void KeepPlaces(CAddresses* addresses);

    // Puts everything back in reverse order and forgets it.
    void Restore();
    // The changes stay (they were applied).
    void Forget();

private:
    struct KeptRecord {
        IFamilyObject* record;
        std::unique_ptr<IFamilyObject> copy;
        int state;
    };
    struct KeptPerson {
        CPerson* person;
        int gender;
        int state;
        int side;
        std::vector<unsigned> parents, partnerships, childLinks;
    };
    std::vector<KeptRecord> m_records;
    std::vector<KeptPerson> m_persons;
    std::vector<std::pair<IFamilyGroup*, IFamilyObject*>> m_made;
    std::vector<int> m_eventTypes;
    std::vector<std::pair<IFamilyGroup*, int>> m_counts;
    std::vector<std::pair<CAddresses*, std::pair<std::size_t, std::size_t>>> m_places;
};
