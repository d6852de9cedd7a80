#pragma once
// The extended search over the persons of a family: each criterion of a set is matched against
// the person's names, events, event attributes and contact address, in memory. A person is found
// when it meets every criterion in use of any one set; the result lists each found person once,
// in the order of the family's person array.

#include "model/checks/CFamilyLookup.h"
#include "model/search/SearchCriteriaSet.h"

#include <string>
#include <vector>

class CFamily;
class CPerson;
struct SearchCriterion;

// The identifiers behind the list positions that a set holds: the entries of the search
// dialog's name-type, identification-kind and event-type lists, in list order.
struct SearchLists {
    std::vector<int> nameTypes;
    std::vector<int> identificationTypes;
    // Entry 0 is the empty entry (0: any event type).
    std::vector<int> eventTypes;

    // The identifier at a position; 0 outside the list.
    static int At(const std::vector<int>& list, int position) {
        return position >= 0 && position < static_cast<int>(list.size())
                   ? list[static_cast<std::size_t>(position)]
                   : 0;
    }
};

class CPersonSearch {
public:
    // The family's events are indexed once here; the family must not change while the search
    // lives.
    CPersonSearch(const CFamily& family, SearchLists lists);

    // The persons that meet any of the sets (with its full-text slot when that is in use),
    // deleted persons and unknown placeholders left out. A set with nothing in use finds
    // everyone.
    std::vector<const CPerson*> Search(const std::vector<SearchCriteriaSet>& sets);

    // Every criterion of the set but the full text: Sosa number, person number, name, gender,
    // birth, death, events, identification, education, profession and contact.
    bool PersonMatchesCriteria(const CPerson& person, const SearchCriteriaSet& set);
    // Sosa text, number text, any name, birth and death date or place, the date, place or
    // description of any event, or the contact address.
    bool MatchFullText(const CPerson& person, const SearchCriterion& criterion);
    // Any text of one of the person's names of the type (0: of every type of the list).
    bool MatchName(int nameType, const CPerson& person, const std::wstring& text, int op);
    // An event of the type (0: any) whose date, place and description (the attribute text of the
    // attribute type) meet every given slot in use. True when no slot is in use, and when the
    // person has no such event at all and a given slot asks for "is empty".
    bool MatchEvent(int eventType, const CPerson& person, int attributeType, const SearchCriterion* date,
                    const SearchCriterion* place, const SearchCriterion* description);
    // An event of the type whose attribute text of the attribute type meets the criterion; true
    // when the criterion is not in use.
    bool MatchEventAttribute(int eventType, const CPerson& person, int attributeType,
                             const SearchCriterion& criterion);
    // An event of the type whose address, on one line, meets the criterion (no address: the
    // empty text); true when the criterion is not in use.
    bool MatchEventAddress(int eventType, const CPerson& person, const SearchCriterion& criterion);
    // An event of the type (0: any) whose date, place or attribute text meets the criterion;
    // true when the criterion is not in use.
    bool MatchEventAnyField(int eventType, const CPerson& person, int attributeType,
                            const SearchCriterion& criterion);

private:
    // The person's events and those of its partnerships of the type (0: all).
    const CFamilyLookup::EventArray& EventsOf(const CPerson& person, int eventType);
    std::wstring AttributeText(const CEventF& event, int attributeType);

    const CFamily& m_family;
    SearchLists m_lists;
    CFamilyLookup m_lookup;
    // The events of the person asked for last, and a filtered copy.
    const CPerson* m_pEventsPerson = nullptr;
    CFamilyLookup::EventArray m_personEvents;
    CFamilyLookup::EventArray m_typedEvents;
};
