// How one criterion of the extended search compares a value with the text entered.

#include "model/search/SearchMatching.h"
#include "model/search/SearchCriteriaSet.h"
#include "tests/model/search/SearchFamily.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchMatching, TextOperators) {
    struct Case {
        const wchar_t* value;
        const wchar_t* pattern;
        int op;
        bool expected;
    };
    const Case cases[] = {
        // 1 equals: case aside; one empty side never equals, two empty sides do.
        {L"Maria", L"MARIA", SEARCH_OP_EQUALS, true},
        {L"Maria", L"Mari", SEARCH_OP_EQUALS, false},
        {L"", L"Maria", SEARCH_OP_EQUALS, false},
        {L"Maria", L"", SEARCH_OP_EQUALS, false},
        {L"", L"", SEARCH_OP_EQUALS, true},
        // 2 to 5: an empty pattern holds for a value, an empty value never holds against a pattern.
        {L"Marten", L"RTE", SEARCH_OP_CONTAINS, true},
        {L"Marten", L"x", SEARCH_OP_CONTAINS, false},
        {L"Marten", L"", SEARCH_OP_CONTAINS, true},
        {L"", L"x", SEARCH_OP_CONTAINS, false},
        {L"Marten", L"x", SEARCH_OP_NOT_CONTAINS, true},
        {L"Marten", L"mar", SEARCH_OP_NOT_CONTAINS, false},
        {L"", L"x", SEARCH_OP_NOT_CONTAINS, false},
        {L"Marten", L"", SEARCH_OP_NOT_CONTAINS, true},
        {L"Marten", L"MAR", SEARCH_OP_BEGINS, true},
        {L"Marten", L"ten", SEARCH_OP_BEGINS, false},
        {L"Marten", L"TEN", SEARCH_OP_ENDS, true},
        {L"Marten", L"Mar", SEARCH_OP_ENDS, false},
        {L"ten", L"Marten", SEARCH_OP_ENDS, false},
        // Umlauts fold as well.
        {L"\u00D6sterreich", L"\u00F6ster", SEARCH_OP_BEGINS, true},
        // 6 and 7 look at the value only.
        {L"", L"x", SEARCH_OP_EMPTY, true},
        {L"a", L"", SEARCH_OP_EMPTY, false},
        {L"a", L"", SEARCH_OP_NOT_EMPTY, true},
        {L"", L"x", SEARCH_OP_NOT_EMPTY, false},
        // Not used, the date operators and anything else.
        {L"a", L"a", SEARCH_OP_NONE, false},
        {L"a", L"a", SEARCH_OP_BEFORE, false},
        {L"a", L"a", 42, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchText(c.value, c.pattern, c.op), c.expected)
            << "'" << testing::PrintToString(std::wstring(c.value)) << "' op " << c.op << " '"
            << testing::PrintToString(std::wstring(c.pattern)) << "'";
}

TEST(SearchMatching, DatePhrasesIncludingPairsThatCannotBeOrdered) {
    SearchFamily f; // the date words of the open family
    struct Case {
        const wchar_t* value;
        const wchar_t* pattern;
        int op;
        bool expected;
    };
    const Case cases[] = {
        {L"1850", L"1850", SEARCH_OP_EQUALS, true},
        {L"12.03.1850", L"12.03.1850", SEARCH_OP_EQUALS, true},
        {L"1849", L"1850", SEARCH_OP_EQUALS, false},
        {L"1849", L"1850", SEARCH_OP_BEFORE, true},
        {L"1851", L"1850", SEARCH_OP_BEFORE, false},
        {L"1851", L"1850", SEARCH_OP_AFTER, true},
        {L"03.1850", L"12.03.1850", SEARCH_OP_AFTER, true},
        // A year against a day of that year cannot be ordered: it meets equal, before and after.
        {L"12.03.1850", L"1850", SEARCH_OP_EQUALS, true},
        {L"12.03.1850", L"1850", SEARCH_OP_BEFORE, true},
        {L"12.03.1850", L"1850", SEARCH_OP_AFTER, true},
        {L"1850", L"03.1850", SEARCH_OP_EQUALS, true},
        // But a year against a day of another year can.
        {L"12.03.1851", L"1850", SEARCH_OP_BEFORE, false},
        // An empty side never compares.
        {L"", L"1850", SEARCH_OP_EQUALS, false},
        {L"1850", L"", SEARCH_OP_BEFORE, false},
        // The text operators and emptiness work on the phrase's text.
        {L"12.03.1850", L"1850", SEARCH_OP_CONTAINS, true},
        {L"12.03.1850", L"12.", SEARCH_OP_BEGINS, true},
        {L"", L"", SEARCH_OP_EMPTY, true},
        {L"1850", L"", SEARCH_OP_NOT_EMPTY, true},
        {L"1850", L"1850", SEARCH_OP_NONE, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchDateText(c.value, c.pattern, c.op), c.expected)
            << testing::PrintToString(std::wstring(c.value)) << " op " << c.op << " "
            << testing::PrintToString(std::wstring(c.pattern));
}

TEST(SearchCriteria, ASlotIsInUseWithAnOperatorAndATextOrAnOperatorThatNeedsNone) {
    SearchCriteriaSet set;
    for (int slot = 0; slot < SEARCH_SLOT_COUNT; ++slot)
        EXPECT_FALSE(set.IsInUse(slot));
    set.slots[SEARCH_SLOT_SOSA].text = L"5"; // no operator needed
    set.slots[SEARCH_SLOT_NAME] = {L"Berg", SEARCH_OP_NONE, 0};
    set.slots[SEARCH_SLOT_BIRTH_PLACE] = {L"", SEARCH_OP_CONTAINS, 0};
    set.slots[SEARCH_SLOT_DEATH_PLACE] = {L"", SEARCH_OP_EMPTY, 0};
    set.slots[SEARCH_SLOT_PROFESSION] = {L"Smith", SEARCH_OP_BEGINS, 1};
    EXPECT_TRUE(set.IsInUse(SEARCH_SLOT_SOSA));
    EXPECT_FALSE(set.IsInUse(SEARCH_SLOT_NAME));
    EXPECT_FALSE(set.IsInUse(SEARCH_SLOT_BIRTH_PLACE));
    EXPECT_TRUE(set.IsInUse(SEARCH_SLOT_DEATH_PLACE));
    EXPECT_TRUE(set.IsInUse(SEARCH_SLOT_PROFESSION));
    set.genderMask = SEARCH_GENDER_MALE;
    set.eventTypePosition = 3;
    set.Clear();
    for (int slot = 0; slot < SEARCH_SLOT_COUNT; ++slot)
        EXPECT_FALSE(set.IsInUse(slot));
    EXPECT_EQ(set.genderMask, SEARCH_GENDER_MALE);
    EXPECT_EQ(set.eventTypePosition, 3);
}

} // namespace
