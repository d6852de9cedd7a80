// The orders of the person lists are strict weak orderings: checked on generated persons with
// names, missing names, Sosa numbers and dates of every precision (a year, a month, a day, none,
// invalid), for every column kind and both directions.

#include "model/dates/CDate.h"
#include "tests/views/PaneFamily.h"
#include "views/core/panes/PersonColumns.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class RowOrderTest : public ::testing::Test {
protected:
    RowOrderTest() {
        std::mt19937 random(20240517);
        const wchar_t* surnames[] = {L"Berg", L"berg", L"Roth", L"\u00D6hler", L"", L"Zahn"};
        const wchar_t* given[] = {L"Anna", L"Otto", L"", L"\u00C9mile", L"anna"};
        const wchar_t* dates[] = {L"",           L"1850", L"03.1850", L"12.03.1850",
                                  L"13.03.1850", L"1851", L"02.1850", L"1849"};
        for (int i = 0; i < 48; ++i) {
            CPerson* person = i % 9 == 0 ? f.Nameless(i)
                                         : f.family.CreatePerson(given[random() % 5], surnames[random() % 6],
                                                                 1 + static_cast<int>(random() % 3));
            person->m_nSosaNumber = static_cast<std::int64_t>(random() % 40) - 2;
            person->SetSosaTextField(person->m_nSosaNumber < 0 ? (person->m_nSosaNumber == -1 ? L"A" : L"V")
                                                               : std::to_wstring(person->m_nSosaNumber));
            if (const wchar_t* date = dates[random() % 8]; *date) {
                f.Born(person, date);
            }
            if (i % 11 == 0) { // an invalid date
                CEventF* death = f.Died(person, L"1900");
                f.family.GetDateByID(death->date1_id)->m_nValidity = DATE_INVALID;
            } else {
                if (const wchar_t* date = dates[random() % 8]; *date)
                    f.Died(person, date);
            }
            persons.push_back(person);
        }
    }

    PersonFamily f;
    std::vector<CPerson*> persons;
};

TEST_F(RowOrderTest, EveryColumnIsAStrictWeakOrderingInBothDirections) {
    CPersonColumns columns(&f.family, true);
    for (int kind = COLUMN_SOSA; kind <= COLUMN_NUMBER; ++kind) {
        std::vector<RowSortKey> keys;
        for (CPerson* person : persons)
            keys.push_back(columns.SortKey(*person, kind));
        for (bool ascending : {true, false}) {
            auto compare = [&](std::size_t a, std::size_t b) {
                const int order = CompareRowKeys(keys[a], keys[b], kind);
                return ascending ? order : -order;
            };
            const std::size_t n = keys.size();
            for (std::size_t a = 0; a < n; ++a) {
                ASSERT_EQ(compare(a, a), 0) << "kind " << kind;
                for (std::size_t b = 0; b < n; ++b) {
                    // Antisymmetric: a before b exactly when b after a.
                    ASSERT_EQ(compare(a, b), -compare(b, a)) << "kind " << kind << " rows " << a << ", " << b;
                    for (std::size_t c = 0; c < n; ++c) {
                        // Transitive, for the order and for equality alike.
                        if (compare(a, b) < 0 && compare(b, c) < 0) {
                            ASSERT_LT(compare(a, c), 0) << "kind " << kind;
                        }
                        if (compare(a, b) == 0 && compare(b, c) == 0) {
                            ASSERT_EQ(compare(a, c), 0) << "kind " << kind;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(RowOrderTest, DescendingIsAscendingReversed) {
    CPersonColumns columns(&f.family, true);
    for (int kind = COLUMN_SOSA; kind <= COLUMN_NUMBER; ++kind) {
        std::vector<CPerson*> up = persons, down = persons;
        SortRowsBy(up, {SortSpec{kind, true}},
                   [&](const CPerson* p, int k) { return columns.SortKey(*p, k); });
        SortRowsBy(down, {SortSpec{kind, false}},
                   [&](const CPerson* p, int k) { return columns.SortKey(*p, k); });
        // Compared by keys: rows with equal keys keep their load order in both directions.
        for (std::size_t i = 0; i < up.size(); ++i) {
            const RowSortKey a = columns.SortKey(*up[i], kind);
            const RowSortKey b = columns.SortKey(*down[down.size() - 1 - i], kind);
            EXPECT_EQ(CompareRowKeys(a, b, kind), 0) << "kind " << kind << " place " << i;
        }
    }
}

TEST_F(RowOrderTest, DatesOrderByPrecisionWhereTheyCannotBeCompared) {
    // A year sorts before the months and days of that year, a month before its days: every pair
    // is ordered, so the order stays transitive.
    CPerson* year = f.Man(L"Y");
    f.Born(year, L"1850");
    CPerson* month = f.Man(L"M");
    f.Born(month, L"03.1850");
    CPerson* day = f.Man(L"D");
    f.Born(day, L"12.03.1850");
    CPerson* none = f.Man(L"N");
    CPersonColumns columns(&f.family, true);
    auto key = [&](CPerson* p) { return columns.SortKey(*p, COLUMN_BIRTH); };
    EXPECT_LT(CompareRowKeys(key(none), key(year), COLUMN_BIRTH), 0);
    EXPECT_LT(CompareRowKeys(key(year), key(month), COLUMN_BIRTH), 0);
    EXPECT_LT(CompareRowKeys(key(month), key(day), COLUMN_BIRTH), 0);
    EXPECT_EQ(CompareRowKeys(key(day), key(day), COLUMN_BIRTH), 0);
}

} // namespace
