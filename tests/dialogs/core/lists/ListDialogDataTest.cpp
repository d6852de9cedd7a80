// The list dialog's and the pair dialog's controllers: the message and the rows of the caller's
// texts, the header specification with its sort kinds, and sorts that are strict weak orderings
// (equal and incomparable values compare equal, both directions mirror each other).

#include "dialogs/core/lists/CFamilyPairData.h"
#include "dialogs/core/lists/CListDialogData.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "tests/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> Column(const CListDialogData& data, int column) {
    std::vector<std::wstring> cells;
    for (int row = 0; row < static_cast<int>(data.Rows().size()); ++row)
        cells.push_back(data.CellText(row, column));
    return cells;
}

TEST(ListDialogData, TheFirstTextsAreTheMessageAndTheRowsComeInReverse) {
    CListDialogData data;
    data.SetItems({L"Husband: Hans Berg", L"Wife: Anna Tal", L"Kind of union: ", L"Marriage", L"3 May 1890",
                   L"Köln", L"Engagement", L"1889", L"Bonn"},
                  3, L"Event|Date#4|Place", 230);
    EXPECT_EQ(data.GetMessage(), L"Husband: Hans Berg\nWife: Anna Tal\nKind of union: \n");
    ASSERT_EQ(data.ColumnCount(), 3);
    EXPECT_EQ(data.Columns()[1].title, L"Date");
    EXPECT_EQ(data.Columns()[1].sortKind, CListDialogData::SORT_DATE);
    EXPECT_EQ(data.Columns()[2].sortKind, CListDialogData::SORT_TEXT);
    EXPECT_EQ(Column(data, 0), (std::vector<std::wstring>{L"Engagement", L"Marriage"}));
    EXPECT_EQ(data.GetPicture(), 230);

    // Only the message: an empty list; a missing title is empty.
    data.SetItems({L"a", L"b"}, 2, L"One", 0);
    EXPECT_TRUE(data.Rows().empty());
    EXPECT_EQ(data.Columns()[1].title, L"");
}

TEST(ListDialogData, EachSortKindOrdersByItsValuesAndEqualRowsKeepTheirPlace) {
    ShippedTexts texts;
    CListDialogData data;
    data.SetItems({L"",      L"",     L"",  L"",   L"b",   L"10",         L"2.5", L"1900", L"A", L"9",
                   L"10.25", L"1850", L"c", L"10", L"2.5", L"03.05.1870", L"d",   L"x",    L"",  L"no date"},
                  4, L"Text|Whole#2|Decimal#3|Date#4", 0);
    // The rows as the list shows them: d, c, A, b.
    data.SortByColumn(0);
    EXPECT_EQ(Column(data, 0), (std::vector<std::wstring>{L"A", L"b", L"c", L"d"}));
    data.SortByColumn(0);
    EXPECT_TRUE(data.IsDescending());
    EXPECT_EQ(Column(data, 0), (std::vector<std::wstring>{L"d", L"c", L"b", L"A"}));
    // Whole numbers: a cell without a number first; the two tens keep their order (c before b).
    data.SortByColumn(1);
    EXPECT_FALSE(data.IsDescending());
    EXPECT_EQ(Column(data, 1), (std::vector<std::wstring>{L"x", L"9", L"10", L"10"}));
    EXPECT_EQ(Column(data, 0)[2], L"c");
    data.SortByColumn(2);
    EXPECT_EQ(Column(data, 2), (std::vector<std::wstring>{L"", L"2.5", L"2.5", L"10.25"}));
    // Dates by date, not by text: 1850 before 03.05.1870 before 1900.
    data.SortByColumn(3);
    EXPECT_EQ(Column(data, 3), (std::vector<std::wstring>{L"no date", L"1850", L"03.05.1870", L"1900"}));

    // Every kind compares equal values as equal and mirrors in the other direction.
    for (int column = 0; column < 4; ++column)
        for (int a : data.Rows())
            for (int b : data.Rows()) {
                EXPECT_EQ(data.CompareRows(a, b, column, false), -data.CompareRows(b, a, column, false));
                EXPECT_EQ(data.CompareRows(a, b, column, true), -data.CompareRows(a, b, column, false));
                EXPECT_EQ(data.CompareRows(a, a, column, false), 0);
            }
}

TEST(FamilyPairData, ListsTheCouplesOfThePersonOrNoneAndSortsByEitherPartner) {
    ShippedTexts texts;
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
    CPerson* hans = family.CreatePerson(L"Hans", L"Berg", GENDER_MALE);
    CPerson* anna = family.CreatePerson(L"Anna", L"Tal", GENDER_FEMALE);
    CPerson* maria = family.CreatePerson(L"Maria", L"Ost", GENDER_FEMALE);
    CPerson* alone = family.CreatePerson(L"Solo", L"Weg", GENDER_MALE);
    family.AddPartnerToPerson(hans, maria, 0);
    family.AddPartnerToPerson(hans, anna, 0);

    CFamilyPairData none(&family, alone);
    EXPECT_FALSE(none.FillPairs());
    EXPECT_EQ(none.GetChosenCouple(), nullptr);
    EXPECT_EQ(none.GetRelationIndex(), -1);
    EXPECT_EQ(none.GetRelationText(), L"");

    CFamilyPairData data(&family, hans);
    EXPECT_NE(data.GetPrompt().find(L"%s"), std::wstring::npos);
    data.SetPrompt(L"Choose the parents of Paul");
    EXPECT_EQ(data.GetPrompt(), L"Choose the parents of Paul");
    ASSERT_TRUE(data.FillPairs());
    ASSERT_EQ(data.Rows().size(), 2u);
    EXPECT_EQ(data.GetChosenCouple(), data.Rows()[0].couple);
    EXPECT_EQ(data.Rows()[0].second, L"Maria Ost");
    data.SortByColumn(1);
    EXPECT_EQ(data.Rows()[0].second, L"Anna Tal");
    data.SortByColumn(1);
    EXPECT_EQ(data.Rows()[0].second, L"Maria Ost");
    // Equal first partners compare equal.
    EXPECT_EQ(data.CompareRows(data.Rows()[0], data.Rows()[1], 0, false), 0);
    data.ChooseRow(1);
    EXPECT_EQ(data.GetChosenCouple(), data.Rows()[1].couple);
    data.ChooseRow(7);
    EXPECT_EQ(data.GetChosenCouple(), data.Rows()[1].couple);
}

} // namespace
