/*
 * Covers the number field parser and the pages for general settings, view columns, report, chart,
 * person card and tree. Most tests show a page in a sheet, which loads its values, then edit the
 * page's fields, call Apply and compare a second settings object read from disk. Numbers stay text
 * in the page until Validate has accepted them, so Apply goes through only once a refused text has
 * been corrected. Where only the page's own logic matters, the test loads the page from the
 * options without a sheet.
 */
#include <gtest/gtest.h>

#include "dialogs/core/options/COptionsSheetData.h"
#include "tests/dialogs/core/options/OptionsTestSupport.h"

namespace {

class OptionsPagesTest : public ::testing::Test, public OptionsFixture {};

TEST(NumberFieldTest, DigitsOnlyWithinTheRange) {
    // Both ends belong to the range: 1 and 200 pass, 0 and 201 do not.
    const NumberRange lifespan{1, 200};
    struct Case {
        const wchar_t* text;
        std::optional<int> value;
    };
    // The whole text must be digits. Leading zeros are fine, so 007 is 7, but a blank, a sign or a
    // trailing letter refuses the text; 3x does not become 3. The last value is too big for a
    // 32-bit int and must be refused, not wrapped into the range.
    const Case cases[] = {
        {L"120", 120},          {L"1", 1},
        {L"200", 200},          {L"007", 7},
        {L"0", std::nullopt},   {L"", std::nullopt},
        {L"abc", std::nullopt}, {L"3x", std::nullopt},
        {L" 5", std::nullopt},  {L"-5", std::nullopt},
        {L"201", std::nullopt}, {L"99999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumberField(c.text, lifespan), c.value) << c.text;
    // Zero was refused above only because that range starts at 1. The optional result keeps a
    // valid 0 apart from a failure.
    EXPECT_EQ(ParseNumberField(L"0", NumberRange{0, 200}), 0);
}

TEST_F(OptionsPagesTest, GeneralPageRoundTripsEveryValue) {
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_GENERAL);
    COptionsGeneralPageData& page = sheet.General();
    EXPECT_EQ(page.m_strLimits[COptionsGeneralPageData::LIVING][0], L"120");
    page.m_bStartAssist = 0;
    page.m_bLoadLastFamily = 0;
    page.m_bSaveFamilyState = 0;
    page.m_bBirthDeath = 0;
    page.m_bDeathEvent = 0;
    page.m_bResetError = 1;
    // The first index picks the limit and the second the sex, with men at 0 and women at 1. This
    // text therefore arrives as Living[1].
    page.m_strLimits[COptionsGeneralPageData::LIVING][COptionsGeneralPageData::WOMEN] = L"110";
    page.m_strLimits[COptionsGeneralPageData::MARRIAGE][COptionsGeneralPageData::MEN] = L"0";
    page.m_strLimits[COptionsGeneralPageData::CHILD_MAX][COptionsGeneralPageData::WOMEN] = L"55";
    ASSERT_TRUE(sheet.Apply().saved);
    // Reading into a separate object proves that the values reached the file and not just the
    // session's options.
    const auto saved = ReadBack();
    EXPECT_EQ(saved->m_bOptionShowStartAssistent, 0);
    EXPECT_EQ(saved->m_bLoadLastFamily, 0);
    EXPECT_EQ(saved->m_bSaveFamilyState, 0);
    EXPECT_EQ(saved->m_DateControlOptions.BirthDeath, 0);
    // Left alone while its neighbours BirthDeath and DeathEvent are switched off, so a mix-up
    // between the three flags would show here.
    EXPECT_EQ(saved->m_DateControlOptions.BirthEvent, 1);
    EXPECT_EQ(saved->m_DateControlOptions.DeathEvent, 0);
    EXPECT_EQ(saved->m_DateControlOptions.ResetError, 1);
    EXPECT_EQ(saved->m_DateControlOptions.Living[1], 110);
    EXPECT_EQ(saved->m_DateControlOptions.Marriage[0], 0);
    EXPECT_EQ(saved->m_DateControlOptions.ChildMax[1], 55);
}

TEST_F(OptionsPagesTest, GeneralPageRefusesALifespanThatCouldClearDates) {
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_GENERAL);
    COptionsGeneralPageData& page = sheet.General();
    // Letters only, nothing, 0: the old way stored 0 as the men's maximum lifespan.
    for (const wchar_t* text : {L"abc", L"", L"0"}) {
        page.m_strLimits[COptionsGeneralPageData::LIVING][COptionsGeneralPageData::MEN] = text;
        const auto error = page.Validate();
        // The error is dereferenced below, so the test has to stop here if Validate returned none.
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->controlId, 1617);
        EXPECT_EQ(error->message, L"Please enter a whole number from 1 to 200.");
    }
    // The field still holds the 0 from the last pass of the loop, so Apply is refused and the
    // stored 120 survives.
    EXPECT_FALSE(sheet.Apply().applied);
    EXPECT_EQ(options.m_DateControlOptions.Living[0], 120);
    // The minimum ages may be 0, the oldest parent may not.
    page.m_strLimits[COptionsGeneralPageData::LIVING][COptionsGeneralPageData::MEN] = L"90";
    // Zero passes for this limit, and the men's lifespan was corrected just before, so Validate
    // finds nothing. The next step puts the same 0 into CHILD_MAX, where it is an error.
    page.m_strLimits[COptionsGeneralPageData::CHILD_MIN][COptionsGeneralPageData::WOMEN] = L"0";
    EXPECT_FALSE(page.Validate());
    page.m_strLimits[COptionsGeneralPageData::CHILD_MAX][COptionsGeneralPageData::WOMEN] = L"0";
    ASSERT_TRUE(page.Validate());
    EXPECT_EQ(page.Validate()->controlId, 1627);
    EXPECT_EQ(COptionsGeneralPageData::LimitMaxLength(COptionsGeneralPageData::MARRIAGE), 3);
    EXPECT_EQ(COptionsGeneralPageData::LimitMaxLength(COptionsGeneralPageData::CHILD_MIN), 0);
}

TEST_F(OptionsPagesTest, ViewPageStoresColumnFlagsByTableIndexAfterSorting) {
    // Both flags are set before the page loads, so the end of the test can show that Apply leaves
    // them as they were.
    Change([&](CTriboraOptions& settings) { settings.m_bPdfShow = 0; });
    Change([&](CTriboraOptions& settings) { settings.m_bBirthdayPersonsAlways = 0; });
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_VIEW);
    COptionsViewPageData& page = sheet.View();
    ASSERT_EQ(page.m_rows.size(), options.m_arrColumns.size());
    // After sorting, a row number no longer has to equal the column's place in m_arrColumns.
    page.SortRows(true);
    for (std::size_t i = 1; i < page.m_rows.size(); ++i)
        EXPECT_LE(page.m_rows[i - 1].caption, page.m_rows[i].caption);
    // Show "Alias" (table index 4) and hide the given names (index 3), wherever they now stand.
    for (int row = 0; row < static_cast<int>(page.m_rows.size()); ++row) {
        // The table index travels with the row through the sort and is the only link back to the
        // stored column.
        const int index = page.m_rows[static_cast<std::size_t>(row)].tableIndex;
        if (index == 4 || index == 3) {
            // The condition doubles as the new state: true for index 4, false for index 3.
            // SetRowChecked takes the row as displayed and returns true because each flag really
            // changes.
            EXPECT_TRUE(page.SetRowChecked(row, index == 4, options));
        }
    }
    page.m_nInfo = 1;
    page.m_bAlwaysShowUpdate = 0;
    ASSERT_TRUE(sheet.Apply().saved);
    const auto saved = ReadBack();
    EXPECT_EQ(saved->m_nInfo, 1);
    EXPECT_EQ(saved->m_arrColumns[4].m_bVisible, 1);
    EXPECT_EQ(saved->m_arrColumns[3].m_bVisible, 0);
    EXPECT_EQ(saved->GetColumnIndex(0), 0); // the columns keep their order
    // GetColumnIndex counts shown columns only. With column 3 hidden and column 4 visible, places
    // 0 to 3 are columns 0, 1, 2 and 4.
    EXPECT_EQ(saved->GetColumnIndex(3), 4);
    EXPECT_EQ(options.m_bAlwaysShowUpdate, 0);
    // The values the page does not show come back as they were.
    EXPECT_EQ(saved->m_bPdfShow, 0);
    EXPECT_EQ(saved->m_bBirthdayPersonsAlways, 0);
}

TEST_F(OptionsPagesTest, ViewPageKeepsAtLeastOneColumn) {
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_VIEW);
    COptionsViewPageData& page = sheet.View();
    // Clearing every row is possible in the page; the rule of at least one column is enforced by
    // Validate. The return value is not needed here.
    for (int row = 0; row < static_cast<int>(page.m_rows.size()); ++row)
        page.SetRowChecked(row, false, options);
    ASSERT_TRUE(page.Validate());
    EXPECT_EQ(page.Validate()->controlId, 1546);
    // A check that equals the stored flag is no change.
    page.Load(options);
    // Nothing was applied, so the reload brought back the visible columns. Clearing the mark left
    // by the earlier unchecks means that only the next call could set it again.
    page.SetModified(false);
    EXPECT_FALSE(page.SetRowChecked(0, true, options));
    EXPECT_FALSE(page.IsModified());
}

TEST_F(OptionsPagesTest, ReportAndChartPagesWriteTheirSwitches) {
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_REPORT);
    sheet.ShowPage(OPTIONS_PAGE_CHART);
    sheet.Report().m_bPage1 = 0;
    sheet.Report().m_nFotos = 0;
    sheet.Report().m_bAllNames = 0;
    COptionsChartPageData& chart = sheet.Chart();
    chart.m_bPage = 0;
    chart.m_bFantom = 1;
    chart.m_bOnlyName = 0;
    chart.m_bCompression = 1;
    chart.m_bFrame = 0;
    ASSERT_TRUE(sheet.Apply().saved);
    const auto saved = ReadBack();
    EXPECT_EQ(saved->m_ReportOptions.m_bPage1, 0);
    EXPECT_EQ(saved->m_ReportOptions.m_nFotos, 0);
    // The report page leaves this switch alone while the chart's switch of the same name goes to
    // 0, so writing to the wrong structure would show.
    EXPECT_EQ(saved->m_ReportOptions.m_bOnlyName, 1);
    EXPECT_EQ(saved->m_ReportOptions.m_bAllNames, 0);
    EXPECT_EQ(saved->m_DiagramOptions.m_bPage, 0);
    EXPECT_EQ(saved->m_DiagramOptions.m_bFantom, 1);
    EXPECT_EQ(saved->m_DiagramOptions.m_bOnlyName, 0);
    EXPECT_EQ(saved->m_DiagramOptions.m_bCompression, 1);
    EXPECT_EQ(saved->m_DiagramOptions.m_bFooter, 1);
    EXPECT_EQ(saved->m_DiagramOptions.m_bFrame, 0);
}

TEST_F(OptionsPagesTest, PersonCardKeepsAColourPerGender) {
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_PERSON_CARD);
    COptionsPersonCardPageData& page = sheet.PersonCard();
    // Copied by value, because options refers to the live settings and would otherwise be compared
    // with its own later state.
    const int other = options.m_DiagramOptions.m_crOther;
    EXPECT_EQ(page.GetSelectedGender(), COptionsPersonCardPageData::MAN);
    EXPECT_TRUE(page.SelectGender(COptionsPersonCardPageData::WOMAN));
    // The colour goes to the gender selected at that moment. The first call returns true for a
    // change, the second false because the colour is the same.
    EXPECT_TRUE(page.SetShownGenderColour(0x0000FF));
    EXPECT_FALSE(page.SetShownGenderColour(0x0000FF));
    // Going back to the man must keep the woman's colour in the page, since both are written by
    // the one Apply below.
    page.SelectGender(COptionsPersonCardPageData::MAN);
    page.SetShownGenderColour(0xFF0000);
    page.m_strLineWidth = L"3";
    page.m_crLine = 0x00FF00;
    ASSERT_TRUE(sheet.Apply().saved);
    const auto saved = ReadBack();
    EXPECT_EQ(saved->m_DiagramOptions.m_crWoman, 0x0000FF);
    EXPECT_EQ(saved->m_DiagramOptions.m_crMan, 0xFF0000);
    EXPECT_EQ(saved->m_DiagramOptions.m_crOther, other);
    EXPECT_EQ(saved->m_DiagramOptions.m_nLineWidth, 3);
    EXPECT_EQ(saved->m_DiagramOptions.m_crLine, 0x00FF00);
}

TEST_F(OptionsPagesTest, PersonCardOffersEitherTheCommonOrTheGenderColours) {
    COptionsPersonCardPageData page;
    page.Load(options);
    // One flag decides both groups: set, it enables the gender colours; cleared, the common
    // background. In neither state are both available.
    page.m_bNoBackground = 1;
    EXPECT_FALSE(page.IsCommonBackgroundEnabled());
    EXPECT_TRUE(page.AreGenderColoursEnabled());
    page.m_bNoBackground = 0;
    EXPECT_TRUE(page.IsCommonBackgroundEnabled());
    EXPECT_FALSE(page.AreGenderColoursEnabled());
}

TEST_F(OptionsPagesTest, LineWidthsAreCheckedNotReadAsLeadingDigits) {
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_TREE);
    sheet.ShowPage(OPTIONS_PAGE_PERSON_CARD);
    // Reading only the leading digits would turn this text into a valid 3, so Validate must refuse
    // it as a whole.
    sheet.Tree().m_strLineWidth = L"3abc";
    ASSERT_TRUE(sheet.Tree().Validate());
    sheet.PersonCard().m_strLineWidth = L"21";
    ASSERT_TRUE(sheet.PersonCard().Validate());
    // The control id tells the caller which field to go to, and this one belongs to the person
    // card.
    EXPECT_EQ(sheet.PersonCard().Validate()->controlId, 1570);
    // Both widths are corrected before Apply, since a single refused field holds back every page.
    sheet.PersonCard().m_strLineWidth = L"1";
    sheet.Tree().m_strLineWidth = L"4";
    sheet.Tree().m_bDot = 0;
    sheet.Tree().m_crLine = 0x123456;
    sheet.Tree().m_crBackground = 0xEEEEEE;
    ASSERT_TRUE(sheet.Apply().saved);
    const auto saved = ReadBack();
    // The tree's width goes to m_nConnectionWidth and the card's to m_nLineWidth. The values 4 and
    // 1 differ so that a swap would be noticed.
    EXPECT_EQ(saved->m_DiagramOptions.m_nConnectionWidth, 4);
    EXPECT_EQ(saved->m_DiagramOptions.m_bDot, 0);
    EXPECT_EQ(saved->m_DiagramOptions.m_crConnection, 0x123456);
    EXPECT_EQ(saved->m_DiagramOptions.m_crTreeBackground, 0xEEEEEE);
    EXPECT_EQ(saved->m_DiagramOptions.m_nLineWidth, 1);
}

} // namespace
