/*
 * Exercises the sorting, filtering and text building of CPersonSelection on a small family made
 * afresh in each test. Persons, events and dates come from the helpers of the base fixture, and a
 * selection built over the fixture's records is then queried. Sorting works in place on an array
 * of pointers handed in by the caller, and Surnames turns a person array into strings so that its
 * order can be compared. The family's own collections must keep their order meanwhile. Events
 * refer to their dates by identifier, so a change to a date record shows in the next text.
 */
#include "model/checks/CPersonSelection.h"
#include "model/dates/DateTexts.h"
#include "tests/model/checks/CheckFamily.h"

#include <gtest/gtest.h>

namespace {

class PersonSelectionTest : public CheckFamilyTest {
protected:
    // A person without an actual name still yields an entry, "-", so positions in the result match
    // positions in the array.
    std::vector<std::wstring> Surnames(const CPersonSelection::PersonArray& persons) {
        std::vector<std::wstring> out;
        for (CPerson* person : persons)
            out.push_back(person->GetActualName() ? person->GetActualName()->GetSurname() : L"-");
        return out;
    }
};

TEST_F(PersonSelectionTest, SortBySosaIsNumericThenTexts) {
    // Compared as texts, "10", "100" and "1000" would come before "2"; only a numeric comparison
    // gives 2, 10, 100, 999, 1000. The entries with -1 and -2 must follow all positive numbers
    // although their values are smaller, and come out as A, then V.
    const std::pair<int, const wchar_t*> numbers[] = {
        {1000, L"1000"}, {-1, L"A"}, {999, L"999"}, {2, L"2"}, {-2, L"V"}, {100, L"100"}, {10, L"10"}};
    CPersonSelection::PersonArray persons;
    for (const auto& [number, text] : numbers) {
        CPerson* person = Person(1, L"x", text);
        person->m_nSosaNumber = number;
        person->SetSosaTextField(text);
        persons.push_back(person);
    }
    // The unknown person goes in at index 1 and is expected at index 1 after both sorts: the
    // others are ordered around that fixed slot.
    CPerson* placeholder = Person(3, L"?", L"?");
    placeholder->m_bUnknownPerson = 1;
    persons.insert(persons.begin() + 1, placeholder);
    // This is a copy of the pointer array, taken before sorting, so the last check can notice a
    // reordering of the collection itself.
    const IFamilyGroup::ObjectArray before = *family->m_Individuals.GetArray();
    CPersonSelection selection(records);
    selection.SortPersons(persons, SORT_BY_SOSA, 0);
    EXPECT_EQ(Surnames(persons),
              (std::vector<std::wstring>{L"2", L"?", L"10", L"100", L"999", L"1000", L"A", L"V"}));
    // The descending order is the mirror image of the known persons only. A plain reversal of the
    // whole array would move the placeholder from index 1 to index 6.
    selection.SortPersons(persons, SORT_BY_SOSA, 1);
    EXPECT_EQ(Surnames(persons),
              (std::vector<std::wstring>{L"V", L"?", L"A", L"1000", L"999", L"100", L"10", L"2"}));
    EXPECT_EQ(*family->m_Individuals.GetArray(), before); // the view moved, not the collection
}

TEST_F(PersonSelectionTest, SortByBirthAndByName) {
    CPerson* undated = Person(1, L"a", L"Undated");
    CPerson* zeta = Person(1, L"a", L"zeta");
    // Zeta and Alpha share a birth date, and zeta stands first in the array, so Alpha can only
    // come ahead of it through the comparison by name.
    Born(zeta, L"01.02.1900");
    CPerson* alpha = Person(1, L"a", L"Alpha");
    Born(alpha, L"01.02.1900");
    CPerson* yearOnly = Person(1, L"a", L"Year");
    Born(yearOnly, L"1900");
    CPerson* early = Person(1, L"b", L"Early");
    Born(early, L"1850");
    CPersonSelection selection(records);
    CPersonSelection::PersonArray persons = {undated, zeta, alpha, yearOnly, early};
    // A missing birth date sorts before all dates, and the bare year 1900 before the full date
    // 01.02.1900.
    selection.SortPersons(persons, SORT_BY_BIRTH, 0);
    EXPECT_EQ(Surnames(persons),
              (std::vector<std::wstring>{L"Undated", L"Early", L"Year", L"Alpha", L"zeta"}));
    // Descending order reverses the dates but not the tie: Alpha still precedes zeta.
    selection.SortPersons(persons, SORT_BY_BIRTH, 1);
    EXPECT_EQ(Surnames(persons),
              (std::vector<std::wstring>{L"Alpha", L"zeta", L"Year", L"Early", L"Undated"}));
    selection.SortPersons(persons, SORT_BY_SURNAME, 0);
    EXPECT_EQ(Surnames(persons),
              (std::vector<std::wstring>{L"Alpha", L"Early", L"Undated", L"Year", L"zeta"}));
    // Only Early has the given name "b", so it leads in descending order. The four persons named
    // "a" are then ordered by surname, and here the tie runs backwards too, from zeta to Alpha,
    // unlike the tie in the birth sort.
    selection.SortPersons(persons, SORT_BY_GIVEN_NAMES, 1);
    EXPECT_EQ(Surnames(persons),
              (std::vector<std::wstring>{L"Early", L"zeta", L"Year", L"Undated", L"Alpha"}));
}

TEST_F(PersonSelectionTest, SimilarSurnames) {
    CPerson* berg = Person(1, L"a", L"Berg");
    CPerson* bergmann = Person(1, L"b", L"Bergmann");
    CPerson* upper = Person(1, L"c", L"BERG");
    CPerson* caseOnly = Person(1, L"d", L"bergmann");
    CPerson* empty = Person(1, L"e", L"");
    CPersonSelection::PersonArray out;
    // The reference person is part of its own result, and the matches keep the order of the input.
    // "BERG" matches "Berg" and so does "Bergmann", but "bergmann" does not, nor does the empty
    // surname.
    CPersonSelection::FindSimilarPersons({berg, bergmann, upper, caseOnly, empty}, berg, 2, out);
    EXPECT_EQ(out, (CPersonSelection::PersonArray{berg, bergmann, upper}));
}

TEST_F(PersonSelectionTest, SortEventsOnAViewLeavesTheCollection) {
    CPerson* person = Person(1, L"a", L"A");
    CEventF* late = Event(OBJECT_PERSON, person->m_nID, 40, L"1950");
    CEventF* none = Event(OBJECT_PERSON, person->m_nID, 40, L"");
    CEventF* early = Event(OBJECT_PERSON, person->m_nID, 40, L"1900");
    // The undated event starts in the middle, so both sorts have to move it: to the front in
    // ascending order, to the end in descending order.
    CFamilyLookup::EventArray view = {late, none, early};
    CPersonSelection selection(records);
    selection.SortEventsByDate(view, 0);
    EXPECT_EQ(view, (CFamilyLookup::EventArray{none, early, late}));
    selection.SortEventsByDate(view, 1);
    EXPECT_EQ(view, (CFamilyLookup::EventArray{late, early, none}));
    // Position and lookup by identifier are both checked, since a sort that reached into the
    // collection could upset either.
    EXPECT_EQ(events.GetAt(0), late);
    EXPECT_EQ(events.GetByID(early->m_nID, true), early);
}

TEST_F(PersonSelectionTest, DateRangeBeforeAYear) {
    CPerson* one = Person(1, L"a", L"One");
    Born(one, L"1890");
    CPerson* two = Person(1, L"b", L"Two");
    CEventF* birth = Born(two, L"1890");
    // CDate(1) draws an identifier of its own. The birth event stores just that number, so the
    // date must also be in the collection where it can be looked up.
    auto* second = new CDate(1);
    second->ParseDateText(L"1910");
    m_words.m_dates.Add(second);
    birth->date2_id = second->m_nID;
    CDate from, to;
    from.ParseDateText(L"1900");
    // With the relation "before", 1900 is the upper limit and the empty second date adds none. The
    // birth in 1890 lies inside, while the birth with the dates 1890 and 1910 does not, because
    // its second date is past the limit.
    from.m_nDateFormatID = DATE_FORMAT_BEFORE;
    CPersonSelection selection(records);
    EXPECT_EQ(selection.IsPersonEventInDateRange(L"BIRT", one, &from, &to, 1), 1);
    EXPECT_EQ(selection.IsPersonEventInDateRange(L"BIRT", two, &from, &to, 1), 0);
    EXPECT_EQ(selection.IsPersonEventInDateRange(L"BIRT", Person(1, L"c", L"C"), &from, &to, 0), 0);
}

TEST_F(PersonSelectionTest, LifeDataTexts) {
    CPerson* dead = Person(1, L"Adam", L"Berg");
    CEventF* birth = Born(dead, L"01.02.1900");
    // Empty parts between the commas are dropped when the place is written: the long text shows
    // "Berlin, Mitte, DE".
    birth->SetPlaceText(L"Berlin,, Mitte, , DE");
    CEventF* death = Died(dead, L"about 1950");
    death->SetPlaceText(L"Hamburg");
    CPerson* living = Person(2, L"Eva", L"Tal");
    CEventF* livingBirth = Born(living, L"1950");
    Event(OBJECT_PERSON, living->m_nID, 13, L"2000"); // living flag 1: never shown
    CPerson* deathOnly = Person(1, L"Carl", L"Berg");
    Died(deathOnly, L"1970");
    CPersonSelection selection(records);
    EXPECT_EQ(selection.GetLifeDataText(dead, 0), L"*01.02.1900, \u2020about 1950");
    // The long form adds the places and puts "am" before a date without a qualifier. Before "about
    // 1950" the word is left out; a bare year such as 1970 below still gets it.
    EXPECT_EQ(selection.GetLifeDataText(dead, 1),
              L"geboren am 01.02.1900 in Berlin, Mitte, DE, gestorben about 1950 in Hamburg");
    EXPECT_EQ(selection.GetLifeDataText(living, 0), L"*1950");
    EXPECT_EQ(selection.GetLifeDataText(deathOnly, 0), L"\u2020"
                                                       L"1970");
    EXPECT_EQ(selection.GetLifeDataText(deathOnly, 1), L"gestorben am 1970");
    EXPECT_EQ(selection.GetLifeDataText(nullptr, 1), L"");
    EXPECT_EQ(selection.GetPersonNameAndLifeData(living), L"Eva Tal *1950");
    // The event holds only the identifier, so the record is fetched and edited directly. The same
    // selection object must then show the new time, which means it reads the date anew.
    CDate* date = m_words.m_dates.GetLiveByID(livingBirth->date1_id);
    // "00:00" stands for no time given and is not printed, whereas 10:30 is appended to the date.
    date->SetTimeText(L"00:00");
    EXPECT_EQ(selection.GetLifeDataText(living, 0), L"*1950");
    date->SetTimeText(L"10:30");
    EXPECT_EQ(selection.GetLifeDataText(living, 0), L"*1950 10:30");
    // Starts with a text so that the check below can tell an emptied output from an untouched one.
    std::wstring link = L"old";
    EXPECT_EQ(selection.GetPersonSummary(living, link, 0), L"*1950 10:30");
    EXPECT_EQ(link, L"");
}

TEST_F(PersonSelectionTest, ContactAddressAndKnownPersons) {
    CPerson* person = Person(1, L"Adam", L"Berg");
    // The deleted person stays out of the known persons, which leaves Adam Berg alone in the
    // array.
    Person(1, L"Gone", L"X")->ForceState(STATE_DELETED);
    auto* address = new CAddress(1);
    address->SetAddressText(L"");
    addresses.Add(address);
    CEventF* contact = Event(OBJECT_PERSON, person->m_nID, 55, L"");
    contact->address_id = address->m_nID;
    CPersonSelection selection(records);
    // The address part is taken from the collection's own place text, so what is fixed here is the
    // leading ";" and that nothing else is added.
    EXPECT_EQ(selection.GetContactAddressText(person), L";" + addresses.GetPlaceText(address));
    EXPECT_EQ(selection.GetContactAddressText(nullptr), L"");
    EXPECT_EQ(selection.CreateKnownPersonsArray(), CPersonSelection::PersonArray{person});
    CFamilyLookup::EventArray out;
    EXPECT_EQ(selection.GetPersonAndPartnershipEvents(person->m_nID, out), 1);
    EXPECT_EQ(selection.GetPersonEventsByType(2, person->m_nID, out), 1);
}

} // namespace
