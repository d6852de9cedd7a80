/*
 * Checks the figures computed about a whole family: counts of persons and children, partners per
 * person, ages, numbering and the oldest couple. Apart from the age bands, which are tested
 * through a static method, each test builds persons with the helpers of CheckFamilyTest and then
 * calls Fill once. The figures are a snapshot of that moment, so all persons, dates and
 * partnerships must be in place before the call.
 */
#include "model/statistics/CFamilyStatistics.h"
#include "tests/model/checks/CheckFamily.h"

#include <gtest/gtest.h>

namespace {

class FamilyStatisticsTest : public CheckFamilyTest {
protected:
    // Starts from a new FamilyInformation on each call, so no count adds up across calls. The
    // reference person may be null.
    FamilyInformation Fill(CPerson* reference) {
        FamilyInformation info;
        CFamilyStatistics(records).FillFamilyInformation(info, reference);
        return info;
    }
};

TEST(AgeBandTest, Boundaries) {
    // Band 0 takes everything below 40, negative ages included. From 40 each band spans ten years,
    // so 49 is still 1 and 50 is 2, and from 90 on everything falls into 6.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0},  {39, 0}, {40, 1}, {49, 1}, {50, 2},
                                         {69, 3}, {79, 4}, {89, 5}, {90, 6}, {130, 6}};
    for (const auto& [age, band] : cases)
        EXPECT_EQ(CFamilyStatistics::GetAgeBand(age), band) << age;
}

TEST_F(FamilyStatisticsTest, EmptyFamily) {
    const FamilyInformation info = Fill(nullptr);
    EXPECT_EQ(info.m_nPersons, 0);
    // Without any couple there is nothing to divide by, and the average is expected to be 0.
    EXPECT_EQ(info.m_nAverageChildren, 0);
    EXPECT_TRUE(info.m_mapPartners.empty());
    EXPECT_EQ(info.m_strEarliestDate, m_words.m_dates.GetEarliestDateText());
}

TEST_F(FamilyStatisticsTest, CoupleWithThreeChildrenCountedFromBothPartners) {
    CPerson* father = Person(1, L"Adam", L"Berg");
    CPerson* mother = Person(2, L"Eva", L"Tal");
    CRelationship* couple = Marry(father, mother);
    for (const wchar_t* given : {L"A", L"B", L"C"})
        Child(couple, Person(1, given, L"Berg"));
    Person(3, L"Kim", L"Ost")->ForceState(STATE_DELETED);
    CreateUnknownChild(couple);
    const FamilyInformation info = Fill(father);
    // Two parents and three children. The deleted person and the placeholder child are not counted
    // as persons.
    EXPECT_EQ(info.m_nPersons, 5);
    EXPECT_EQ(info.m_nMen, 4);
    EXPECT_EQ(info.m_nWomen, 1);
    // The one couple is counted once from each partner, so its four children make 2 × 4 = 8, and
    // the average is 8 / 2 = 4. The maximum is that of a single couple and is not doubled.
    EXPECT_EQ(info.m_nCouplesWithChildren, 2);
    EXPECT_EQ(info.m_nTotalChildren, 8); // the placeholder child is a child of the couple
    EXPECT_EQ(info.m_nAverageChildren, 4);
    EXPECT_EQ(info.m_nMaxChildren, 4);
    EXPECT_EQ(info.m_strMaxChildrenPerson, L"Adam Berg");
    EXPECT_EQ(info.m_strMaxChildrenPartner, L"Eva Tal");
    // The key is the number of partners: Adam and Eva have one each, and the three children, all
    // male, have none.
    EXPECT_EQ(info.m_mapPartners.at(1).nCount, 2);
    EXPECT_EQ(info.m_mapPartners.at(0).nMen, 3);
}

TEST_F(FamilyStatisticsTest, EveryPartnershipCountsOnlyTheKeyStopsAtThree) {
    CPerson* man = Person(1, L"Adam", L"Berg");
    for (int i = 0; i < 5; ++i) {
        CPerson* wife = Person(2, L"W" + std::to_wstring(i), L"Tal");
        CRelationship* couple = Marry(man, wife);
        Married(couple, std::to_wstring(1920 + i));
        // Only the last partnership has children, so a count that stopped at the third would miss
        // them on the man's side.
        if (i == 4) // the fifth partner by date
            for (int c = 0; c < 2; ++c)
                Child(couple, Person(1, L"K" + std::to_wstring(c), L"Berg"));
    }
    const FamilyInformation info = Fill(man);
    // Five partners are filed under key 3, the highest. The children still count from both sides,
    // 2 × 2 = 4, and the couple with children counts twice.
    EXPECT_EQ(info.m_mapPartners.at(3).nMen, 1);
    EXPECT_EQ(info.m_mapPartners.at(1).nWomen, 5);
    EXPECT_EQ(info.m_nTotalChildren, 4);
    EXPECT_EQ(info.m_nCouplesWithChildren, 2);
}

TEST_F(FamilyStatisticsTest, AgesAndBands) {
    CPerson* oldMan = Person(1, L"Old", L"Man"); // living, born 134 years ago: counted as died
    Born(oldMan, L"1890");
    CPerson* noBirth = Person(2, L"No", L"Birth");
    Died(noBirth, L"1900");
    CPerson* unknown = Person(3, L"Kim", L"Ost");
    Born(unknown, L"1900");
    Died(unknown, L"1950");
    CPerson* notComputable = Person(1, L"Year", L"Month");
    Born(notComputable, L"1950");
    // A year against a month of the same year gives no order and so no age.
    Died(notComputable, L"05.1950");
    CPerson* living = Person(2, L"Eva", L"Tal");
    // The expected 49 holds only while the fixture's today is the day before her fiftieth
    // birthday.
    Born(living, L"16.06.1974"); // 49 until tomorrow
    CPerson* died = Person(1, L"Adam", L"Berg");
    Born(died, L"1900");
    Died(died, L"1995");
    CPerson* undated = Person(1, L"No", L"Dates");
    (void)undated;
    const FamilyInformation info = Fill(nullptr);
    // Of the seven persons four count as died and one as living; the one whose dates give no age
    // and the one without dates are in neither count.
    EXPECT_EQ(info.m_nDied, 4); // the old man, the one without birth, Kim, Adam
    EXPECT_EQ(info.m_nLiving, 1);
    EXPECT_EQ(info.m_bIncompleteDates, 1);
    EXPECT_EQ(info.m_mapAgesLiving.at(1).nWomen, 1);
    // Only Adam with 95 is here. The man born in 1890 counts as died but enters no age figure, so
    // he is not the oldest man either.
    EXPECT_EQ(info.m_mapAgesDied.at(6).nMen, 1);
    // at() throws for a missing key, so this line also checks that the entry exists.
    EXPECT_EQ(info.m_mapAgesDied.at(2).nCount, 0); // Kim: entry made, nothing counted
    EXPECT_EQ(info.m_nAgedPersons, 3);
    // Three persons count as aged, but only two ages enter the sum: 49 + 95 = 144.
    EXPECT_EQ(info.m_nAgeSum, 49 + 95);
    EXPECT_EQ(info.m_nAgeSumMen, 95);
    EXPECT_EQ(info.m_nAgedMen, 1);
    EXPECT_EQ(info.m_nOldestManId, died->m_nID);
    EXPECT_EQ(info.m_nOldestManAge, 95);
    EXPECT_EQ(info.m_strOldestManDeath, L"1995");
    EXPECT_EQ(info.m_nOldestWomanAge, 49);
    EXPECT_EQ(info.m_strOldestWomanDeath, L"");
}

TEST_F(FamilyStatisticsTest, OldestCoupleAndNumbering) {
    CPerson* main = Person(1, L"Adam", L"Berg");
    main->m_nSosaNumber = 1;
    CPerson* wife = Person(2, L"Eva", L"Tal");
    CRelationship* couple = Marry(main, wife);
    Born(wife, L"1880");
    Died(wife, L"1950");
    CPerson* father = Person(1, L"Paul", L"Berg");
    father->m_nSosaNumber = 2;
    father->m_nGeneration = 1;
    CPerson* mother = Person(2, L"Rosa", L"Ost");
    mother->m_nSosaNumber = 3;
    mother->m_nGeneration = 1;
    Marry(father, mother);
    CPerson* child = Person(2, L"Ida", L"Berg");
    // Marks a relative who has a number but is not an ancestor. The negative generation places the
    // child below the main person, as the positive one places the parents above.
    child->m_nSosaNumber = SOSA_RELATIVE;
    child->m_nGeneration = -1;
    Child(couple, child);
    CPerson* cousin = Person(2, L"Other", L"Kin");
    cousin->m_nSosaNumber = SOSA_RELATIVE;
    const FamilyInformation info = Fill(main);
    EXPECT_EQ(info.m_nAncestors, 2);
    // Main person, both parents, child and cousin are numbered; the wife is the one who is not.
    // Only the two parents count as ancestors.
    EXPECT_EQ(info.m_nNumbered, 5);
    EXPECT_EQ(info.m_nNotNumbered, 1);
    EXPECT_EQ(info.m_mapGenerations.at(1).nCount, 2);
    EXPECT_EQ(info.m_mapGenerations.at(-1).nWomen, 1);
    EXPECT_EQ(info.m_mapGenerations.at(0).nCount, 1); // the cousin is no descendant
    // The wife's birth is the only one known, so it decides for the couple, yet the husband is
    // still reported as the person and she as the partner.
    EXPECT_EQ(info.m_nOldestPairPersonId, main->m_nID);
    EXPECT_EQ(info.m_nOldestPairPartnerId, wife->m_nID);
    EXPECT_EQ(info.m_strOldestPairBirth, L"1880");
    EXPECT_EQ(info.m_strOldestPairPersonLife, L"(*? \u2020?)");
    EXPECT_EQ(info.m_strOldestPairPartnerLife, L"*1880 \u2020"
                                               "1950");
    EXPECT_EQ(info.m_strOldestPairPerson, L"Adam Berg");
}

TEST_F(FamilyStatisticsTest, ABirthThatCannotBeOrderedNeverMakesTheOldestCouple) {
    CPerson* first = Person(1, L"Adam", L"Berg");
    CPerson* firstWife = Person(2, L"Eva", L"Tal");
    Marry(first, firstWife);
    Born(first, L"1880");
    CPerson* second = Person(1, L"Karl", L"Ost");
    CPerson* secondWife = Person(2, L"Ida", L"Ost");
    Marry(second, secondWife);
    Born(second, L"05.1880"); // the same year with a month: no order against "1880"
    const FamilyInformation info = Fill(first);
    // A couple gives way only to a birth that is certainly earlier. "05.1880" may lie before or
    // after "1880", so the first couple keeps its place.
    EXPECT_EQ(info.m_nOldestPairPersonId, first->m_nID);
    EXPECT_EQ(info.m_strOldestPairBirth, L"1880");
}

} // namespace
