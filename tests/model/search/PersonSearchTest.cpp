// The extended search over a family in memory: every matcher, the union of sets and the rules of
// the search itself.

#include "model/search/CPersonSearch.h"
#include "tests/model/search/SearchFamily.h"

#include <gtest/gtest.h>

namespace {

// Tests create persons in f and compare the whole result as a vector of pointers, so a missing
// person, an extra one, a duplicate or a wrong order fails alike.
class PersonSearchTest : public ::testing::Test {
protected:
    // Name types in list order; identification kinds (nationality, 50, religion); event types
    // (any, birth, marriage).
    SearchLists Lists() const {
        // A criteria set chooses from these lists by position counted from 0, not by type number:
        // position 2 of the first list is the married name, position 1 of the last is birth.
        // NAME_TYPE_OTHER is left out on purpose of the name test, which relies on its absence.
        return SearchLists{{NAME_TYPE_BIRTH, NAME_TYPE_MAIDEN, NAME_TYPE_MARRIED, NAME_TYPE_AKA},
                           {18, 50, 56},
                           {0, EVENT_TYPE_BIRTH, EVENT_TYPE_MARRIAGE}};
    }
    // Each call builds its own search object, so nothing carries over from one search to the next
    // within a test.
    std::vector<const CPerson*> Find(const std::vector<SearchCriteriaSet>& sets) {
        CPersonSearch search(f.family, Lists());
        return search.Search(sets);
    }
    // Fills one slot and leaves the rest of the set at its defaults, so a test sees the effect of
    // that criterion alone. Further conditions can be added to the returned set.
    static SearchCriteriaSet With(int slot, const std::wstring& text, int op) {
        SearchCriteriaSet set;
        set.slots[static_cast<std::size_t>(slot)] = {text, op, 0};
        return set;
    }

    // GoogleTest creates a new fixture object for each test, so each one starts with a fresh
    // family.
    SearchFamily f;
};

TEST_F(PersonSearchTest, AnEmptySetFindsEveryKnownPersonAndTwoSetsGiveTheirUnionOnceInPersonOrder) {
    CPerson* anna = f.Person(L"Anna", L"Berg", GENDER_FEMALE);
    CPerson* otto = f.Person(L"Otto", L"Roth");
    CPerson* eva = f.Person(L"Eva", L"Roth", GENDER_FEMALE);
    CPerson* karl = f.Person(L"Karl", L"Zahn");
    f.family.CreateUnknownPerson(GENDER_MALE);
    CPerson* gone = f.Person(L"Gone", L"Berg");
    // Her surname would also match the search for "Berg" below, so that search shows too that
    // deleted persons stay out.
    gone->ForceState(STATE_DELETED);

    // With no slot in use nothing narrows the result, yet the unknown person and the deleted one
    // are still left out.
    EXPECT_EQ(Find({SearchCriteriaSet()}), (std::vector<const CPerson*>{anna, otto, eva, karl}));
    // A matches Anna and Otto (through the alias-free names "Berg" and "Otto"), B Otto and Eva.
    SearchCriteriaSet a = With(SEARCH_SLOT_FULL_TEXT, L"Berg", SEARCH_OP_CONTAINS);
    SearchCriteriaSet a2 = With(SEARCH_SLOT_NAME, L"Otto", SEARCH_OP_CONTAINS);
    SearchCriteriaSet b = With(SEARCH_SLOT_NAME, L"Roth", SEARCH_OP_CONTAINS);
    // The sets are passed with b first, yet Anna leads, because the result follows the persons and
    // not the sets: b gives Otto and Eva, a gives Anna, a2 gives Otto again, and Otto appears
    // once.
    EXPECT_EQ(Find({b, a, a2}), (std::vector<const CPerson*>{anna, otto, eva}));
    EXPECT_TRUE(Find({With(SEARCH_SLOT_NAME, L"nobody", SEARCH_OP_CONTAINS)}).empty());
}

TEST_F(PersonSearchTest, NamesOfEveryTypeAndEveryPartMatch) {
    CPerson* maria = f.Person(L"Maria", L"Klein", GENDER_FEMALE);
    CPerson* marten = f.Person(L"Hans", L"Marten");
    CPerson* married = f.Person(L"Lena", L"Ost", GENDER_FEMALE);
    f.Name(married, NAME_TYPE_MARRIED, L"Lena", L"Marquardt");
    CPerson* nick = f.Person(L"Paul", L"Ufer");
    // Given name and surname stay empty so that only the nickname can produce a match.
    CPersonNames* aka = f.Name(nick, NAME_TYPE_AKA, L"", L"");
    aka->SetNickname(L"Marius");
    CPerson* other = f.Person(L"Ida", L"Linde", GENDER_FEMALE);
    // A name of a type the list does not offer is not looked at for "every type".
    f.Name(other, NAME_TYPE_OTHER, L"Mara", L"");

    // The name criterion looks at the names of the type chosen (the first: birth names); the full
    // text at every type of the list.
    EXPECT_EQ(Find({With(SEARCH_SLOT_NAME, L"MAR", SEARCH_OP_BEGINS)}),
              (std::vector<const CPerson*>{maria, marten}));
    // The full text adds Lena through her married name Marquardt and Paul through his nickname
    // Marius, while Ida's "Mara" stays out.
    EXPECT_EQ(Find({With(SEARCH_SLOT_FULL_TEXT, L"MAR", SEARCH_OP_BEGINS)}),
              (std::vector<const CPerson*>{maria, marten, married, nick}));

    CPersonSearch search(f.family, Lists());
    // MatchName takes the type number itself rather than a list position, so it can also be asked
    // about NAME_TYPE_OTHER, which the list lacks.
    EXPECT_TRUE(search.MatchName(NAME_TYPE_MARRIED, *married, L"quardt", SEARCH_OP_ENDS));
    EXPECT_FALSE(search.MatchName(NAME_TYPE_BIRTH, *married, L"quardt", SEARCH_OP_ENDS));
    EXPECT_TRUE(search.MatchName(NAME_TYPE_OTHER, *other, L"mara", SEARCH_OP_EQUALS));
    EXPECT_TRUE(search.MatchName(0, *maria, L"maria klein", SEARCH_OP_EQUALS)); // the full name
    EXPECT_FALSE(search.MatchName(0, *maria, L"x", SEARCH_OP_CONTAINS));
    // The set's name type position chooses the type.
    SearchCriteriaSet set = With(SEARCH_SLOT_NAME, L"Marq", SEARCH_OP_BEGINS);
    // Lena's birth surname is Ost, so she can be found by "Marq" only if the position really leads
    // to the married name.
    set.nameTypePosition = 2; // married
    EXPECT_EQ(Find({set}), (std::vector<const CPerson*>{married}));
}

TEST_F(PersonSearchTest, GenderMaskLeavesOutTheGendersNotTicked) {
    CPerson* man = f.Person(L"A", L"X", GENDER_MALE);
    CPerson* woman = f.Person(L"B", L"X", GENDER_FEMALE);
    f.Person(L"C", L"X", GENDER_UNKNOWN);
    SearchCriteriaSet set;
    // The two bits are combined, and the person of unknown gender is covered by neither.
    set.genderMask = SEARCH_GENDER_MALE | SEARCH_GENDER_FEMALE;
    EXPECT_EQ(Find({set}), (std::vector<const CPerson*>{man, woman}));
}

TEST_F(PersonSearchTest, BirthDatesFindEqualAndNotComparableDates) {
    CPerson* year = f.Person(L"A", L"X");
    f.PersonEvent(year, EVENT_TYPE_BIRTH, L"1850");
    CPerson* day = f.Person(L"B", L"X");
    f.PersonEvent(day, EVENT_TYPE_BIRTH, L"12.03.1850");
    CPerson* later = f.Person(L"C", L"X");
    f.PersonEvent(later, EVENT_TYPE_BIRTH, L"1851");
    f.Person(L"D", L"X"); // no birth at all
    // "12.03.1850" cannot be ordered against the bare year 1850, and such a pair counts as equal.
    // 1851 can be ordered and fails, and a person without a birth never matches.
    EXPECT_EQ(Find({With(SEARCH_SLOT_BIRTH_DATE, L"1850", SEARCH_OP_EQUALS)}),
              (std::vector<const CPerson*>{year, day}));
    // Both births of 1850 lie clearly before 1851. The birth of 1851 is equal and not before, and
    // a missing birth does not pass as an early one.
    EXPECT_EQ(Find({With(SEARCH_SLOT_BIRTH_DATE, L"1851", SEARCH_OP_BEFORE)}),
              (std::vector<const CPerson*>{year, day}));
}

TEST_F(PersonSearchTest, EventsByPlaceOnlyMatchPartnershipEventsOfAnyType) {
    CPerson* husband = f.Person(L"Otto", L"Berg");
    CPerson* wife = f.Person(L"Eva", L"Tal", GENDER_FEMALE);
    CPerson* stranger = f.Person(L"Karl", L"Roth");
    f.PersonEvent(stranger, EVENT_TYPE_BIRTH, L"1840", L"Basel");
    CRelationship* partnership = f.family.AddPartnerToPerson(husband, wife, 0);
    // The event belongs to the partnership and to neither person, so husband and wife can only be
    // found by way of their relationship.
    f.Event(OBJECT_RELATIONSHIP, partnership->m_nID, EVENT_TYPE_MARRIAGE, L"1870", L"Bern");

    SearchCriteriaSet set = With(SEARCH_SLOT_EVENT_PLACE, L"bern", SEARCH_OP_CONTAINS);
    EXPECT_EQ(Find({set}), (std::vector<const CPerson*>{husband, wife}));
    // The place criterion stays in the set. Neither partner has a birth event and the stranger's
    // birth is in Basel, so nobody is left.
    set.eventTypePosition = 1; // births only
    EXPECT_TRUE(Find({set}).empty());

    // "Is empty" holds for a person without any event of the type.
    CPersonSearch search(f.family, Lists());
    const SearchCriterion empty{L"", SEARCH_OP_EMPTY, 0};
    EXPECT_TRUE(search.MatchEvent(EVENT_TYPE_DEATH, *husband, 0, nullptr, &empty, nullptr));
    EXPECT_FALSE(search.MatchEvent(EVENT_TYPE_BIRTH, *stranger, 0, nullptr, &empty, nullptr));
    // A criterion passed as nullptr sets no condition, so with all three null the stranger's birth
    // event is enough.
    EXPECT_TRUE(search.MatchEvent(EVENT_TYPE_BIRTH, *stranger, 0, nullptr, nullptr, nullptr));
}

TEST_F(PersonSearchTest, DescriptionsIdentificationProfessionAndContacts) {
    CPerson* smith = f.Person(L"Jon", L"Schmied");
    // Type 52 is the occupation registered by SearchFamily, 51 below is the education, and 18 is
    // the first identification kind in Lists().
    f.Describe(f.PersonEvent(smith, 52, L"1870"), L"Blacksmith");
    f.Describe(f.PersonEvent(smith, 18, L""), L"Schweiz");
    CPerson* teacher = f.Person(L"Ina", L"Lehr", GENDER_FEMALE);
    f.Describe(f.PersonEvent(teacher, 51, L""), L"Seminar Bern");
    f.Contact(teacher, L"Hauptstrasse 12", L"Thun");

    // The match comes from the description "Blacksmith"; the surname Schmied does not contain
    // "smith".
    EXPECT_EQ(Find({With(SEARCH_SLOT_PROFESSION, L"smith", SEARCH_OP_CONTAINS)}),
              (std::vector<const CPerson*>{smith}));
    EXPECT_EQ(Find({With(SEARCH_SLOT_IDENTIFICATION, L"schw", SEARCH_OP_CONTAINS)}),
              (std::vector<const CPerson*>{smith}));
    EXPECT_EQ(Find({With(SEARCH_SLOT_EDUCATION, L"Seminar", SEARCH_OP_BEGINS)}),
              (std::vector<const CPerson*>{teacher}));
    // One slot covers both parts of the address: the street is found here and the place in the
    // next check, each with case ignored.
    EXPECT_EQ(Find({With(SEARCH_SLOT_CONTACT, L"HAUPTSTRASSE", SEARCH_OP_CONTAINS)}),
              (std::vector<const CPerson*>{teacher}));
    EXPECT_EQ(Find({With(SEARCH_SLOT_CONTACT, L"thun", SEARCH_OP_CONTAINS)}),
              (std::vector<const CPerson*>{teacher}));
    // The event type position is left alone and so means any type. That reaches the occupation
    // even though the list of event types does not name it.
    SearchCriteriaSet described = With(SEARCH_SLOT_EVENT_DESCRIPTION, L"black", SEARCH_OP_BEGINS);
    EXPECT_EQ(Find({described}), (std::vector<const CPerson*>{smith}));
}

TEST_F(PersonSearchTest, FullTextLooksAtNumbersNamesEventsDescriptionsAndContacts) {
    // Each of the first six persons carries "1850" in a different kind of data, so if the search
    // skipped one kind, exactly that person would be missing. G has it nowhere.
    CPerson* byBirth = f.Person(L"A", L"X");
    f.PersonEvent(byBirth, EVENT_TYPE_BIRTH, L"03.1850");
    CPerson* byName = f.Person(L"B", L"Haus1850");
    CPerson* byDescription = f.Person(L"C", L"X");
    f.Describe(f.PersonEvent(byDescription, 52, L""), L"since 1850 a miller");
    CPerson* byContact = f.Person(L"D", L"X");
    f.Contact(byContact, L"Gasse 1850", L"Ulm");
    CPerson* byPlace = f.Person(L"E", L"X");
    f.PersonEvent(byPlace, EVENT_TYPE_DEATH, L"", L"Feld 1850");
    CPerson* byNumber = f.Person(L"F", L"X");
    byNumber->m_nNumber = 1850;
    f.Person(L"G", L"X");
    const auto found = Find({With(SEARCH_SLOT_FULL_TEXT, L"1850", SEARCH_OP_CONTAINS)});
    EXPECT_EQ(found, (std::vector<const CPerson*>{byBirth, byName, byDescription, byContact, byPlace, byNumber}));
    // The full text is an extra condition of its set.
    SearchCriteriaSet set = With(SEARCH_SLOT_FULL_TEXT, L"1850", SEARCH_OP_CONTAINS);
    // Slots of one set must all hold, unlike several sets, which are united. Of the six persons
    // above only the one named "Haus1850" also begins with "Haus".
    set.slots[SEARCH_SLOT_NAME] = {L"Haus", SEARCH_OP_BEGINS, 1};
    EXPECT_EQ(Find({set}), (std::vector<const CPerson*>{byName}));
}

TEST_F(PersonSearchTest, SosaAndPersonNumbersCompareWhole) {
    CPerson* main = f.Person(L"A", L"X");
    CPerson* father = f.Person(L"B", L"X");
    CPerson* mother = f.Person(L"C", L"Y", GENDER_FEMALE);
    CRelationship* parents = f.family.AddPartnerToPerson(father, mother, 0);
    f.family.AddChildToPartnership(parents, main, 0);
    // Numbering has to follow the linking of parents and child, since it climbs from the main
    // person: main is 1, the father 2 × 1 = 2, the mother 2 × 1 + 1 = 3.
    f.family.CreateSOSA(main, nullptr, 0, nullptr);
    // These two slots count as in use with a text alone, so SEARCH_OP_NONE does not switch them
    // off as it does for a name.
    EXPECT_EQ(Find({With(SEARCH_SLOT_SOSA, L"2", SEARCH_OP_NONE)}), (std::vector<const CPerson*>{father}));
    EXPECT_EQ(Find({With(SEARCH_SLOT_NUMBER, L"2", SEARCH_OP_NONE)}), (std::vector<const CPerson*>{father}));
    EXPECT_TRUE(Find({With(SEARCH_SLOT_SOSA, L"22", SEARCH_OP_NONE)}).empty());
}

} // namespace
