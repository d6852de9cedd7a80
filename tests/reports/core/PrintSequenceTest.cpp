/*
 * Checks which pages are printed, in which order and in how many runs, given a page range, the
 * choice of odd or even pages, the reverse flag and the last page.
 */
#include <gtest/gtest.h>

#include "reports/core/PrintSequence.h"

namespace {

// Keeps the bounds of the range at 1 to 100, so a case names only what it varies.
std::vector<unsigned> Order(unsigned from, unsigned to, int passes, bool reverse, unsigned last = 100) {
    return PrintPageOrder(PrintRange{from, to, 1, 100}, passes, reverse, last);
}

} // namespace

TEST(PrintSequence, PagesInTheOrderOfTheChoices) {
    using V = std::vector<unsigned>;
    EXPECT_EQ(Order(1, 4, AppPrintSettings::AllPages, false), (V{1, 2, 3, 4}));
    EXPECT_EQ(Order(1, 4, AppPrintSettings::OddPages, false), (V{1, 3}));
    EXPECT_EQ(Order(1, 4, AppPrintSettings::EvenPages, false), (V{2, 4}));
    EXPECT_EQ(Order(1, 4, AppPrintSettings::OddPages, true), (V{3, 1}));
    EXPECT_EQ(Order(1, 5, AppPrintSettings::EvenPages, true), (V{4, 2}));
    EXPECT_EQ(Order(4, 1, AppPrintSettings::AllPages, false), (V{4, 3, 2, 1}))
        << "from after to runs backwards";
    // Two reversals cancel out: a range from 4 to 1 printed in reverse runs from 1 to 4.
    EXPECT_EQ(Order(4, 1, AppPrintSettings::AllPages, true), (V{1, 2, 3, 4}));
    EXPECT_EQ(Order(2, 2, AppPrintSettings::OddPages, false), V{}) << "no odd page in the range";
    EXPECT_EQ(Order(0, 200, AppPrintSettings::AllPages, false, 3), (V{1, 2, 3})) << "clamped to the pages";
    EXPECT_EQ(PrintPageOrder(PrintRange{1, 0xFFFF, 1, 0xFFFF}, AppPrintSettings::AllPages, false, 3),
              (V{1, 2, 3}))
        << "an open page count stops after the last page";
}

TEST(PrintSequence, ManualDuplexPrintsOddThenEvenPagesExceptIntoAFile) {
    AppPrintSettings settings;
    settings.m_nPagePasses = AppPrintSettings::ManualDuplex;
    const PrintRange range{1, 5, 1, 5};
    using R = std::vector<std::vector<unsigned>>;
    EXPECT_EQ(PrintRuns(range, settings, 5, false), (R{{1, 3, 5}, {2, 4}}));
    settings.m_bReverse = 1;
    // Reversing acts inside each run, and the odd run still comes first. Into a file the split is
    // dropped but the reverse order stays.
    EXPECT_EQ(PrintRuns(range, settings, 5, false), (R{{5, 3, 1}, {4, 2}}));
    EXPECT_EQ(PrintRuns(range, settings, 5, true), (R{{5, 4, 3, 2, 1}}));
    settings = AppPrintSettings{};
    EXPECT_EQ(PrintRuns(range, settings, 5, false), (R{{1, 2, 3, 4, 5}}));
}
