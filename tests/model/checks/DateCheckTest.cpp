/*
 * Checks the date checker's conflict lines word for word, mostly against small families built
 * record by record in memory. A test adds persons, links and date phrases, sets the options, and
 * then either runs the whole check or calls one comparison directly. Expected texts are the
 * checker's built-in wording, save where a ShippedTexts object is in force when the checker is
 * made. The first test needs no family and covers the two helpers that format lines and join them.
 */
#include "model/checks/CDateCheck.h"
#include "model/checks/CheckTexts.h"
#include "tests/model/checks/CheckFamily.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

// GoogleTest builds a new fixture for each test, so persons, events and options set in one test do
// not reach the next.
class DateCheckTest : public CheckFamilyTest {
protected:
    // Makes a new checker for each call, so it takes up the line texts in force at that moment.
    // What a run changes in the records themselves stays for the next call, which the reset test
    // relies on.
    std::wstring Check() { return CDateCheck(records).VerifyDates(options, 0, nullptr); }
    // Starts with the default limits, and several expected lines print them: ages 15 to 80 at a
    // child's birth, at least 15 at marriage, a life of 100 years. A changed default therefore
    // changes those texts.
    DateCheckOptions options;
};

// The joiner puts a line break only between two texts that are not empty. Here "a", then an empty
// text, then "b" gives "a\nb", with no blank line and no break at either end.
TEST(ConflictTextTest, AppendAndFormat) {
    std::wstring text;
    AppendConflictText(text, L"");
    EXPECT_EQ(text, L"");
    AppendConflictText(text, L"a");
    AppendConflictText(text, L"");
    AppendConflictText(text, L"b");
    EXPECT_EQ(text, L"a\nb");
    // Widths pad on the left, or on the right after a minus sign: 3 in %8i gets seven spaces
    // before it, 7 in %-3d two after it. %x is no known conversion, so it is copied and uses up no
    // argument; that is why 9 is still there for the last %i.
    EXPECT_EQ(FormatText(L"%s|%8i|%-3d|%%|%x|%i", {L"t", 3, 7, 9}), L"t|       3|7  |%|%x|9");
    // A missing or mismatched argument stays empty instead of reading what is not there.
    EXPECT_EQ(FormatText(L"%s and %i and %s", {5}), L" and  and ");
    // Text around the conversions, and percent signs that start none, stay as they are.
    const struct {
        const wchar_t* format;
        const wchar_t* text;
    } cases[] = {
        {L"", L""},         {L"plain text", L"plain text"},
        {L"100%", L"100%"}, {L"%", L"%"},
        {L"%5", L"%5"},     {L"a%-b", L"a%-b"},
        {L"%s%s", L"xy"},   {L"(%s) %i%%", L"(x) %"}, // a text given for a number
    };
    // Every case gets the same two arguments, both texts, so a case needing none also shows that
    // surplus arguments do no harm.
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.format, {L"x", L"y"}), c.text) << c.format;
}

// Parents and child are linked, so the comparisons have persons to work on, but without dates none
// may yield a line.
TEST_F(DateCheckTest, FamilyWithoutDatesHasNoConflicts) {
    CPerson* a = Person(1, L"Adam", L"Berg");
    CPerson* b = Person(2, L"Eva", L"Tal");
    Child(Marry(a, b), Person(1, L"Carl", L"Berg"));
    EXPECT_EQ(Check(), L"");
}

// Adam lives 121 years and a day, above the men's 120. Eva's death lies before her birth, so she
// gets the order line and no lifespan line. Otto's birth event exists but its phrase is empty; it
// counts as no birth, so his death in 1700 is not compared with anything.
TEST_F(DateCheckTest, BirthAgainstDeathAndLifespan) {
    options.Living[DateCheckOptions::MAN] = 120;
    options.Living[DateCheckOptions::WOMAN] = 100;
    CPerson* old = Person(1, L"Adam", L"Berg");
    Born(old, L"01.01.1800");
    Died(old, L"02.01.1921");
    CPerson* reversed = Person(2, L"Eva", L"Tal");
    Born(reversed, L"1900");
    Died(reversed, L"1850");
    CPerson* unknownGender = Person(3, L"Kim", L"Ost");
    Born(unknownGender, L"1800");
    Died(unknownGender, L"1902"); // 102 years: above the women's 100, below the men's 120
    CPerson* emptyBirth = Person(1, L"Otto", L"Leer");
    Born(emptyBirth, L"");
    Died(emptyBirth, L"1700");
    // Lines follow the order in which the persons were added, with a break between them and none
    // after the last.
    EXPECT_EQ(Check(), L"Person Adam Berg (01.01.1800 - 02.01.1921) was alive 121 year. Option set 120 year\n"
                       L"Person Eva Tal: Birth date (1900) is more then death date (1850)\n"
                       L"Person Kim Ost (1800 - 1902) was alive 102 year. Option set 100 year");
}

TEST_F(DateCheckTest, ManyDistinctAndLongPhrases) {
    // More phrases than one check's readings start with room for, each read again for the
    // lifespan line, beside a phrase too long to be kept narrow and one of other letters.
    std::wstring expected;
    // The day changes with each person, the month after 28 and the year after 336, so no two
    // births are alike, and days up to 28 exist in every month. The last person, n = 2999, gets
    // 04.12.1908 as birth and 04.12.1907 as death. Each death is one year before the birth, so
    // each person gives exactly one line.
    for (int n = 0; n < 3000; ++n) {
        CPerson* person = Person(1, L"P" + std::to_wstring(n), L"Berg");
        wchar_t birth[16];
        wchar_t death[16];
        std::swprintf(birth, 16, L"%02d.%02d.%d", n % 28 + 1, n / 28 % 12 + 1, 1900 + n / 336);
        std::swprintf(death, 16, L"%02d.%02d.%d", n % 28 + 1, n / 28 % 12 + 1, 1899 + n / 336);
        Born(person, birth);
        Died(person, death);
        // Each of these lines ends with a break because two more follow; the last line added after
        // the loop has none.
        expected += L"Person P" + std::to_wstring(n) + L" Berg: Birth date (" + birth +
                    L") is more then death date (" + death + L")\n";
    }
    // A range as birth is compared like a single date, since all of it lies after 1850, and the
    // line repeats the phrase in full.
    CPerson* ranged = Person(1, L"Long", L"Berg");
    Born(ranged, L"from 01.01.1900 to 31.12.1901");
    Died(ranged, L"1850");
    // The years must still be read from phrases holding letters outside ASCII, and those letters
    // must come back unchanged in the line.
    CPerson* foreign = Person(1, L"Other", L"Berg");
    Born(foreign, L"1900 \u00e9t\u00e9");
    Died(foreign, L"1850 \u00e9t\u00e9");
    expected +=
        L"Person Long Berg: Birth date (from 01.01.1900 to 31.12.1901) is more then death date (1850)\n"
        L"Person Other Berg: Birth date (1900 \u00e9t\u00e9) is more then death date (1850 \u00e9t\u00e9)";
    EXPECT_EQ(Check(), expected);
}

// The death in 1900 lies before the birth in 2100 and would give an order line as well. Once the
// birth itself is found incorrect, only that one line may appear.
TEST_F(DateCheckTest, InvalidBirthSuppressesTheOtherBirthChecks) {
    CPerson* person = Person(1, L"Adam", L"Berg");
    Born(person, L"01.01.2100");
    Died(person, L"1900");
    EXPECT_EQ(Check(), L"Person Adam Berg: Birth date is not correct");
}

// For this couple the last argument 1 selects the father Adam and 0 the mother Eva. The two differ
// after a death: a child born eight months after the father's death is accepted, one born eight
// months after the mother's is not.
TEST_F(DateCheckTest, BirthAgainstParents) {
    CPerson* father = Person(1, L"Adam", L"Berg");
    CPerson* mother = Person(2, L"Eva", L"Tal");
    CRelationship* couple = Marry(father, mother);
    Born(father, L"1900");
    Died(father, L"01.01.1950");
    Born(mother, L"01.03.1905");
    Died(mother, L"01.01.1960");
    CPerson* sameDay = Person(1, L"Carl", L"Berg");
    Child(couple, sameDay);
    Born(sameDay, L"01.03.1905"); // same day as the mother: no line, only "earlier" counts
    CPerson* early = Person(1, L"Dirk", L"Berg");
    Child(couple, early);
    Born(early, L"1899");
    CPerson* late = Person(1, L"Emil", L"Berg");
    Child(couple, late);
    Born(late, L"01.09.1950"); // eight months after the father's death: no line
    CPerson* afterMother = Person(2, L"Frida", L"Berg");
    Child(couple, afterMother);
    Born(afterMother, L"01.09.1960"); // eight months after the mother's death
    options.ChildMin[0] = options.ChildMin[1] = 0;
    options.ChildMax[0] = options.ChildMax[1] = 200;
    options.BirthEvent = 0;
    CDateCheck check(records);
    EXPECT_EQ(check.VerifyBirthAgainstParent(sameDay, L"01.03.1905", 0), L"");
    EXPECT_EQ(check.VerifyBirthAgainstParent(early, L"1899", 1),
              L"Person Dirk Berg (1899) was born early parent Adam Berg (1900)");
    EXPECT_EQ(check.VerifyBirthAgainstParent(late, L"01.09.1950", 1), L"");
    EXPECT_EQ(check.VerifyBirthAgainstParent(afterMother, L"01.09.1960", 0),
              L"Person Frida Berg (01.09.1960) was born after parent Eva Tal is died (01.01.1960)");
    // Against the father the same child is also too late: from 01.01.1950 to 01.09.1960 is more
    // than ten years, far beyond the months allowed after his death.
    EXPECT_EQ(check.VerifyBirthAgainstParent(afterMother, L"01.09.1960", 1),
              L"Person Frida Berg (01.09.1960) was born after parent Adam Berg is died (01.01.1950)");
}

// The age is the child's birth less the birth phrase passed in, not the one in the parent's
// record. Adam is 1910 - 1900 = 10, below 15; Eva is 1910 - 1880 = 30, above the 25 set here for
// women, which also applies to her unknown gender.
TEST_F(DateCheckTest, ParentAgeAtBirthByGender) {
    CPerson* father = Person(1, L"Adam", L"Berg");
    CPerson* mother = Person(3, L"Eva", L"Tal"); // unknown gender: the women's limits
    CRelationship* couple = Marry(father, mother);
    Born(father, L"1900");
    Born(mother, L"1880");
    CPerson* child = Person(1, L"Carl", L"Berg");
    Child(couple, child);
    Born(child, L"1910");
    options.ChildMax[DateCheckOptions::WOMAN] = 25;
    CDateCheck check(records);
    EXPECT_EQ(check.VerifyParentAgeAtBirth(father, L"1900", 2, child, options),
              L"Person Adam Berg when one has 10 years old has gave birth to child Carl Berg. Option set: "
              L"after 15 year, but before 80 year");
    EXPECT_EQ(
        check.VerifyParentAgeAtBirth(mother, L"1880", 2, child, options),
        L"Person Eva Tal has gave birth to child Carl Berg when one has 30 years old. Option set: after "
        L"15 year, but before 25 year");
    {
        // Must come before the checker in this block is made. The checker made earlier keeps the
        // built-in wording, so both wordings can be tested on the same records.
        ShippedTexts english;
        CDateCheck shipped(records); // takes its line texts when made
        EXPECT_EQ(shipped.VerifyParentAgeAtBirth(father, L"1900", 2, child, options),
                  L"Adam Berg was 10 years old when the child Carl Berg was born; the options allow ages from "
                  L"15 to 80.");
        EXPECT_EQ(shipped.VerifyParentAgeAtBirth(mother, L"1880", 2, child, options),
                  L"Eva Tal became a parent of Carl Berg at the age of 30; the options allow ages from 15 to "
                  L"25.");
    }
    // An age that cannot be computed (a year against a month of the same year) is no conflict.
    EXPECT_EQ(check.VerifyParentAgeAtBirth(father, L"05.1910", 2, child, options), L"");
    // A missing parent is no conflict: the answer is an empty text, and the caller needs no null
    // check of its own.
    EXPECT_EQ(check.VerifyParentAgeAtBirth(nullptr, L"1900", 2, child, options), L"");
}

// The marriages are added as 1930, 1910, 1850, but the lines come in date order: Berta's two
// first, then Anna's. Eva gives no line, as he was 30 in 1930. Berta was born exactly 100 years
// before him and is reported at a limit of 100, so reaching the limit is already enough.
TEST_F(DateCheckTest, PartnerLinesInMarriageOrder) {
    CPerson* man = Person(1, L"Adam", L"Berg");
    Born(man, L"1900");
    CPerson* second = Person(2, L"Eva", L"Tal");
    Born(second, L"1901");
    CPerson* first = Person(2, L"Anna", L"Ost");
    Born(first, L"1899");
    CPerson* dead = Person(2, L"Berta", L"Alt");
    Born(dead, L"1800");
    Died(dead, L"1870");
    Married(Marry(man, second), L"1930");
    Married(Marry(man, first), L"1910"); // married at 10: the 1753 line
    Married(Marry(man, dead), L"1850");  // the partner line wins, no 1753 line
    options.BirthEvent = 0;
    CDateCheck check(records);
    EXPECT_EQ(
        check.VerifyBirthDates(man, options),
        L"Person Adam Berg (1900) was born after partner Berta Alt is died (1870)\n"
        L"Person Adam Berg (1900) was born through 100 years after partner Berta Alt (1800) was born. "
        L"Maximum living year is 100.\n"
        L"Person Adam Berg was marriaged with partner Anna Ost when one has 10 years old. Option set 15 "
        L"year");
    {
        // The same lines as the user reads them in the shipped English.
        ShippedTexts english;
        CDateCheck shipped(records); // takes its line texts when made
        EXPECT_EQ(shipped.VerifyBirthDates(man, options),
                  L"Adam Berg (1900) was born after the death of the partner Berta Alt (1870).\n"
                  L"Adam Berg (1900) was born 100 years after the partner Berta Alt (1800); the options allow "
                  L"at most 100 years.\n"
                  L"Adam Berg married Anna Ost at the age of 10; the options ask for an age of at least 15.");
    }
    // Both entries are set, so the result does not depend on whose gender picks the limit: 1901 -
    // 1800 = 101 years against 90.
    options.Living[0] = options.Living[1] = 90;
    EXPECT_EQ(check.VerifyBirthAgainstPartner(second, L"1901", dead, options),
              L"Person Eva Tal (1901) was born after partner Berta Alt is died (1870)\n"
              L"Person Eva Tal (1901) was born through 101 years after partner Berta Alt (1800) was born. "
              L"Maximum living year is 90.");
    // The same pair seen from the one who died first: the line shows her death instead of her
    // birth. No lifespan line is added here, although the births lie 100 years apart and the limit
    // is 90, because the partner is the later born.
    EXPECT_EQ(check.VerifyBirthAgainstPartner(dead, L"1800", man, options),
              L"Person Berta Alt (1870) was died before partner Adam Berg is born (1900)");
}

// An ordinary event must lie between birth and death, so 1890 and 1960 are both reported. A burial
// is held to the opposite rule at the end of life: 1940, before the death in 1950, is a conflict,
// while 1951 is not.
TEST_F(DateCheckTest, EventsAgainstBirthAndDeath) {
    CPerson* person = Person(1, L"Adam", L"Berg");
    Born(person, L"1900");
    Died(person, L"1950");
    Event(OBJECT_PERSON, person->m_nID, 40, L"1890");
    Event(OBJECT_PERSON, person->m_nID, 40, L"1960");
    Event(OBJECT_PERSON, person->m_nID, 7, L"1940");
    Event(OBJECT_PERSON, person->m_nID, 7, L"1951");
    EXPECT_EQ(Check(),
              L"Person Adam Berg: Event Occupation takes place (1890) before person was born (1900)\n"
              L"Person Adam Berg: Event Occupation takes place (1960) after person was dead (1950)\n"
              L"Person Adam Berg: Event Burial takes place (1940) berore person was dead (1950)");
}

TEST_F(DateCheckTest, ResetErrorClearsDatesAndPhrase) {
    options.ResetError = 1;
    CPerson* person = Person(1, L"Adam", L"Berg");
    CEventF* birth = Born(person, L"1900");
    CEventF* death = Died(person, L"1850");
    // Makes sure the birth holds a date at first; otherwise the zero expected after the check
    // would prove nothing.
    ASSERT_NE(birth->date1_id, 0);
    // This call both reports the conflict and clears the birth, so the expectations below depend
    // on it having run.
    EXPECT_NE(Check(), L"");
    EXPECT_EQ(birth->date1_id, 0);
    EXPECT_EQ(birth->GetDateText(), L"");
    EXPECT_EQ(birth->GetState(), STATE_CHANGED);
    EXPECT_EQ(death->GetDateText(), L"1850"); // nothing wrong with the death alone
    // The reset lasts: the next check has no birth to complain about.
    EXPECT_EQ(Check(), L"");
}

// The number in the progress line is the person's place in the list. The deleted second person
// gets no progress line but still takes up a place, so there are two lines for three records and
// the second one says 3.
TEST_F(DateCheckTest, WaitWindowCountsListPositions) {
    RecordingUserInterface ui;
    auto wait = ui.CreateWaitWindow();
    Person(1, L"A", L"A");
    Person(1, L"B", L"B")->ForceState(STATE_DELETED);
    Person(1, L"C", L"C");
    CDateCheck(records).VerifyDates(options, 1, wait.get());
    ASSERT_EQ(ui.waits.size(), 1u);
    const auto& log = ui.waits[0];
    EXPECT_TRUE(log.shown);
    EXPECT_EQ(log.rangeMax, 2);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0], L"Please wait. The process verification of dates is starting...");
    ASSERT_EQ(log.details.size(), 2u);
    EXPECT_EQ(log.details[1], L"Persons Nr.:        3 from 2");
    EXPECT_GE(ui.pumps, 2);
}

// None of these persons is linked to the father; all are weighed as possible children. Against
// 1900 to 1950, a birth in 1880 is before his own, 1955 is five years after his death, and 1905
// makes him a father at 5. A birth in 1930 fits, and a person without dates is not listed.
TEST_F(DateCheckTest, ConflictingChildrenComparedWithTheParentListedOnce) {
    CPerson* father = Person(1, L"Adam", L"Berg");
    Born(father, L"1900");
    Died(father, L"1950");
    CPerson* older = Person(1, L"Old", L"Er");
    Born(older, L"1880");
    CPerson* fine = Person(1, L"Fine", L"Kid");
    Born(fine, L"1930");
    CPerson* posthumous = Person(1, L"Late", L"Kid");
    Born(posthumous, L"1955");
    CPerson* tooYoung = Person(1, L"Young", L"Dad");
    Born(tooYoung, L"1905");
    Person(1, L"No", L"Dates");
    father->m_nPartnerSide = PARTNER_SIDE_FROM;
    CDateCheck check(records);
    std::vector<unsigned> ids;
    check.GetDateConflictingChildren(father->m_nID, ids);
    // Runs again into the same vector, which must not end up with any identifier twice.
    check.GetDateConflictingChildren(father->m_nID, ids);
    const std::vector<unsigned> expected = {unsigned(older->m_nID), unsigned(posthumous->m_nID),
                                            unsigned(tooYoung->m_nID)};
    EXPECT_EQ(ids, expected);
}

// Older and Younger are each 20 years from the person, beyond the 15 passed in: direction 0
// rejects the younger, 1 the older, 2 neither. Far, 200 years away, exceeds 120, and Gone died 20
// years before the person was born, so both are rejected in every direction.
TEST_F(DateCheckTest, UnsuitablePartnersByDirectionAndLimits) {
    CPerson* person = Person(1, L"Adam", L"Berg");
    Born(person, L"1900");
    CPerson* older = Person(2, L"Older", L"A");
    Born(older, L"1880");
    CPerson* younger = Person(2, L"Younger", L"B");
    Born(younger, L"1920");
    CPerson* far = Person(2, L"Far", L"C");
    Born(far, L"1700");
    CPerson* diedBefore = Person(2, L"Gone", L"D");
    Born(diedBefore, L"1800");
    Died(diedBefore, L"1880");
    // Without a birth there is nothing to compare, so this person must be missing from all three
    // results.
    CPerson* noBirth = Person(2, L"Plain", L"E");
    // Each call fills a vector of its own, so the identifiers found for one direction cannot show
    // up in the next.
    auto ids = [&](int direction) {
        std::vector<unsigned> out;
        CDateCheck(records).GetUnsuitablePartners(person, out, 15, 15, 120, direction);
        return out;
    };
    const auto id = [](CPerson* p) { return unsigned(p->m_nID); };
    EXPECT_EQ(ids(0), (std::vector<unsigned>{id(younger), id(far), id(diedBefore)}));
    EXPECT_EQ(ids(1), (std::vector<unsigned>{id(older), id(far), id(diedBefore)}));
    EXPECT_EQ(ids(2), (std::vector<unsigned>{id(far), id(diedBefore)}));
    (void)noBirth;
}

// Counts from the person's death in 1850 to the other's birth: 5 years stay within the 15 passed
// in, 20 do not. Both calls share one vector, so the final comparison also shows that the first
// added nothing.
TEST_F(DateCheckTest, UnsuitableAfterDeath) {
    CPerson* person = Person(1, L"Adam", L"Berg");
    Born(person, L"1800");
    Died(person, L"1850");
    CPerson* bornLong = Person(2, L"Late", L"A");
    Born(bornLong, L"1870");
    CPerson* bornSoon = Person(2, L"Soon", L"B");
    Born(bornSoon, L"1855");
    CDateCheck check(records);
    std::vector<unsigned> out;
    check.AddUnsuitableAfterDeath(person, bornSoon, out, 15, 120);
    EXPECT_TRUE(out.empty());
    check.AddUnsuitableAfterDeath(person, bornLong, out, 15, 120);
    EXPECT_EQ(out, std::vector<unsigned>{unsigned(bornLong->m_nID)});
}

} // namespace

namespace {

// Negative ages must be turned into words: a marriage in 1872 by a man born in 1900 gives -28 and
// reads as "28 years before being born". A name with one part missing must leave no stray space
// behind.
TEST_F(DateCheckTest, EnglishLinesReadAsSentences) {
    // Names without a surname or given names, and ages that come out below zero, as the shipped
    // texts show them in the date-check report.
    options.BirthDeath = 1;
    CPerson* richard = Person(1, L"Richard", L"");
    CPerson* anne = Person(2, L"", L"Neville");
    CRelationship* couple = Marry(richard, anne);
    Born(richard, L"1900");
    Born(anne, L"1902");
    Married(couple, L"1872"); // 28 years before his birth
    CPerson* child = Person(1, L"Lionel of_Antwerp", L"");
    Child(couple, child);
    Born(child, L"1898"); // 2 years before his father
    CPerson* henry = Person(1, L"Henry", L"Brand");
    Born(henry, L"1941");
    Died(henry, L"1931");

    // Has to be in force before Check runs, because Check makes its checker itself and the texts
    // are taken at that moment.
    ShippedTexts english;
    const std::wstring text = Check();
    // Looks for single sentences instead of comparing the whole report, so other lines about the
    // same persons may stand beside them.
    for (const wchar_t* expected : {
             L"Richard married Neville 28 years before being born.",
             L"The child Lionel of_Antwerp was born 2 years before the parent Richard.",
             L"Lionel of_Antwerp (1898) was born before the parent Richard (1900).",
             L"Henry Brand: the birth date (1941) is after the death date (1931).",
         })
        EXPECT_NE(text.find(expected), std::wstring::npos) << expected << "\nin:\n" << text;
    // Double spaces, or a space before punctuation, betray an empty part of a name; " -2" and "
    // -28" a raw negative age; "Person " a line left in the built-in wording.
    for (const wchar_t* never : {L"  ", L" :", L" .", L" ;", L" -2", L" -28", L"Person "})
        EXPECT_EQ(text.find(never), std::wstring::npos) << '"' << never << "\" in:\n" << text;
}

} // namespace
