#pragma once
// Picking, ordering and describing persons for the views, reports and dialogs: sorting person
// lists by six criteria, grouping alike persons, ordering events by date, date-range tests,
// collecting events and event attributes, the known persons, and the short texts beside a
// person's name (life data, contact address, picture link). Sorts work on views (arrays of
// pointers the caller owns), never on a collection's own array.

#include "model/checks/CFamilyLookup.h"

#include <string>
#include <vector>

class CAddresses;
class CAttribute;
class CDate;
class CEvents;

// Sort criteria of person lists.
enum : int {
    SORT_BY_SURNAME = 1,
    SORT_BY_SOSA = 2,
    SORT_BY_BIRTH = 3,
    SORT_BY_NAME = 4,
    SORT_BY_GENERATION = 5,
    SORT_BY_GIVEN_NAMES = 6
};

class CPersonSelection {
public:
    using PersonArray = std::vector<CPerson*>;

    // With indexAllEvents the events of every owner are grouped at construction, for a pass
    // over the whole family; without, each person's are taken when first asked, for a few.
    explicit CPersonSelection(const FamilyRecords& records, bool indexAllEvents = true);
    // The index of the family's events and names made at construction.
    const CFamilyLookup& Lookup() const { return m_lookup; }

    // Orders the persons that are known and have a name; the others keep their places.
    // Nothing for criterion 0 or fewer than two entries.
    void SortPersons(PersonArray& persons, int criterion, int descending) const;
    // Appends the person, then every other entry of the list that is alike by the criterion:
    // 1 the same generation, 2 surname, 4 given names (both empty, or equal without regard to
    // case, or one beginning with the other).
    static void FindSimilarPersons(const PersonArray& list, CPerson* person, int criterion, PersonArray& out);
    // Orders events by their first date; events without a date first when ascending.
    void SortEventsByDate(CFamilyLookup::EventArray& events, int descending) const;
    // 1 when the person's event of the type with that tag lies within from and to; else 0.
    int IsPersonEventInDateRange(const std::wstring& tag, CPerson* person, const CDate* from, const CDate* to,
                                 int dateText) const;
    // Appends the attribute of the type of every live event of the event type.
    void GetEventAttributes(int eventType, int attributeType, std::vector<CAttribute*>& out) const;
    // Appends the events of the person and of its partnerships that out does not hold; the size.
    int GetPersonAndPartnershipEvents(int personID, CFamilyLookup::EventArray& out) const;
    int GetPersonEventsByType(int eventType, int personID, CFamilyLookup::EventArray& out) const;
    // The known persons in list order.
    PersonArray CreateKnownPersonsArray() const;
    // "address;place" of the person's contact event; empty without one.
    std::wstring GetContactAddressText(const CPerson* person) const;
    // The same from the family's events and addresses alone, for one person without an index
    // of the whole family; empty when either collection is null.
    static std::wstring ContactAddressText(const CEvents* events, const CAddresses* addresses, const CPerson* person);
    // Short form "*birth, †death", long form the sentences of texts 3001 to 3237.
    std::wstring GetLifeDataText(const CPerson* person, int longForm) const;
    std::wstring GetPersonSummary(CPerson* person, std::wstring& pictureLink, int longForm) const;
    std::wstring GetPersonNameAndLifeData(const CPerson* person) const;
    std::wstring GetPersonPictureLink(int personID) const;
    std::wstring GetChartPictureLink() const;

private:
    CFamilyLookup m_lookup;
};
