/*
 * Checks the way from the tokens of a GEDCOM date value to the CDate objects of the family model
 * and back to text. PrepareDateTokens cuts the text into words, SplitRangeTokens parts a range,
 * and GEDCOMDateToCDate builds one date from each half. The last test stores such dates in a
 * CDates collection. Identifiers come from a shared counter and "today" from a shared clock, so
 * the fixture sets both before each test.
 */
#include "gedcom/format/GedcomCDates.h"
#include "gedcom/engine/GedcomDateTexts.h"
#include "gedcom/format/GedcomDates.h"

#include "model/dates/CDate.h"
#include "model/dates/CDates.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

using namespace GEDCOMParser;

namespace {

// "Today" is fixed, since a date after it is invalid in the family model.
class GedcomCDatesTest : public testing::Test {
protected:
    void SetUp() override {
        SetLocalNowForTesting({2024, 6, 1, 12, 0, 0});
        ResetDateIDs();
    }
    void TearDown() override { SetClockForTesting(nullptr); }
};

} // namespace

TEST_F(GedcomCDatesTest, TokensMakeAFamilyDate) {
    EXPECT_EQ(GEDCOMDateToCDate({}, true), nullptr);
    const std::unique_ptr<CDate> date = GEDCOMDateToCDate(PrepareDateTokens(L"AFT ABT 12 MAR 1900"), true);
    ASSERT_NE(date, nullptr);
    // The argument true draws the next identifier, 1000 right after ResetDateIDs; with false, as
    // for the Hebrew date below, it stays 0.
    EXPECT_EQ(date->m_nID, 1000);
    // ABT goes into the type and AFT into the format, so neither word displaces the other.
    EXPECT_EQ(date->m_nDateTypeID, DATE_TYPE_ABOUT);
    EXPECT_EQ(date->m_nDateFormatID, DATE_FORMAT_AFTER);
    EXPECT_EQ(date->m_nCalendarTypeID, 1);
    EXPECT_EQ(date->m_nDay, 12);
    EXPECT_EQ(date->m_nMonth, 3);
    EXPECT_EQ(date->m_nYear, 1900);
    EXPECT_EQ(date->m_nValidity, DATE_VALID);
    EXPECT_EQ(GedcomDateTexts::DateToGEDCOMText(*date), L"AFT ABT 12 MAR 1900");

    const std::unique_ptr<CDate> hebrew =
        GEDCOMDateToCDate(PrepareDateTokens(L"@#DHEBREW@ 1 TSH 5760"), false);
    EXPECT_EQ(hebrew->m_nID, 0);
    EXPECT_EQ(hebrew->m_nCalendarTypeID, 2);
    // 1 TSH 5760 is 11 September 1999: the model holds the Gregorian year, and the writer still
    // gives back the Hebrew date.
    EXPECT_EQ(hebrew->m_nYear, 1999);
    EXPECT_EQ(GedcomDateTexts::DateToGEDCOMText(*hebrew), L"@#DHEBREW@ 1 TSH 5760");

    EXPECT_EQ(GEDCOMDateToCDate(PrepareDateTokens(L"31 FEB 1900"), false)->m_nValidity, DATE_INVALID);
    // Invalid only because the fixture's today is 1 June 2024.
    EXPECT_EQ(GEDCOMDateToCDate(PrepareDateTokens(L"1 JAN 2030"), false)->m_nValidity, DATE_INVALID);
}

TEST_F(GedcomCDatesTest, RangesAndTimes) {
    const std::vector<std::wstring> tokens = PrepareDateTokens(L"BET 1900 AND 1910");
    std::vector<std::wstring> first;
    std::vector<std::wstring> second;
    SplitRangeTokens(tokens, first, second);
    // Each half keeps its range word, here BET 1900 and AND 1910.
    const auto from = GEDCOMDateToCDate(first, true);
    const auto to = GEDCOMDateToCDate(second, true);
    EXPECT_EQ(GedcomDateTexts::DateRangeToGEDCOMText(*from, *to), L"BET 1900 AND 1910");
    EXPECT_EQ(GedcomDateTexts::GetDateTimeText(*from), L"");
    from->SetTime(14, 30);
    EXPECT_EQ(GedcomDateTexts::GetDateTimeText(*from), L"14:30");
}

TEST_F(GedcomCDatesTest, DateValuesJoinTheFamilysDates) {
    CDates dates;
    EXPECT_EQ(AddGEDCOMDateTo(dates, L""), nullptr);
    EXPECT_EQ(dates.GetCount(), 0);
    // Words that give no date are kept as a phrase.
    CDate* unknown = AddGEDCOMDateTo(dates, L"unknown");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->GetOriginalText(), L"(unknown)");
    EXPECT_EQ(GedcomDateTexts::DateToGEDCOMText(*unknown), L"(unknown)");
    CDate* first = AddGEDCOMDateTo(dates, L"ABT 1900");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dates.GetByID(first->m_nID, true), first);
    // An identifier the collection holds already is not filed twice.
    ResetDateIDs();
    CDate* second = AddGEDCOMDateTo(dates, L"1 JAN 1901");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->m_nID, first->m_nID);
    EXPECT_NE(second->m_nID, unknown->m_nID);
    EXPECT_EQ(dates.GetCount(), 3);
    EXPECT_EQ(dates.GetByID(second->m_nID, true), second);
}
