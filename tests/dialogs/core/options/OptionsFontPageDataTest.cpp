/*
 * Drives the font page data in its two forms, report fonts and chart fonts, either through a sheet
 * or by calling Load and Store directly. The page has one shared set of controls: SelectPart moves
 * the edits into the part being left and refills the controls from the part chosen. Apply or Store
 * then writes the changed parts to the styles. The tests look at the result in the session's live
 * options or in a second object loaded from the settings file.
 */
#include <gtest/gtest.h>

#include "dialogs/core/options/COptionsSheetData.h"
#include "tests/dialogs/core/options/OptionsTestSupport.h"

namespace {

class OptionsFontPageTest : public ::testing::Test, public OptionsFixture {};

TEST_F(OptionsFontPageTest, ChangesAreKeptPerPartAndAllWrittenByOneApply) {
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_REPORT_FONTS);
    COptionsFontPageData& page = sheet.ReportFonts();
    EXPECT_EQ(page.GetShownPart(), CReportOptions::TEXT);
    ASSERT_TRUE(page.SelectPart(CReportOptions::TITLE));
    page.Controls().sizeIndex = COptionsFontPageData::SizeIndexOf(28);
    EXPECT_FALSE(page.IsModified()); // noticed when the part changes or on Apply
    // Leaving the title is what takes the new size out of the shared controls and compares it with
    // the loaded one, so the modified mark appears only now.
    page.SelectPart(CReportOptions::TEXT);
    EXPECT_TRUE(page.IsModified());
    page.Controls().face = L"DejaVu Serif";
    page.SelectPart(CReportOptions::GROUP1);
    // Back at the title: it shows the size chosen before.
    page.SelectPart(CReportOptions::TITLE);
    EXPECT_EQ(page.Controls().sizeIndex, COptionsFontPageData::SizeIndexOf(28));
    ASSERT_TRUE(sheet.Apply().saved);
    const auto saved = ReadBack();
    EXPECT_EQ(saved->m_ReportOptions.m_Styles[CReportOptions::TITLE].nSize, 28);
    EXPECT_EQ(saved->m_ReportOptions.m_Styles[CReportOptions::TEXT].strName, L"DejaVu Serif");
    // GROUP1 was shown but not edited. If the controls leaked from one part into the next, it
    // would have picked up DejaVu Serif from TEXT.
    EXPECT_EQ(saved->m_ReportOptions.m_Styles[CReportOptions::GROUP1].strName, L"Tahoma");
}

TEST_F(OptionsFontPageTest, ChartPageMapsItsPartsToTheChartStyles) {
    // The flag picks the form of the page: true works on the chart styles, false on the report
    // styles.
    COptionsFontPageData page(true);
    EXPECT_EQ(page.GetPartCount(), 6);
    EXPECT_EQ(page.GetInitialPart(), 2);
    // Part numbers follow the page and not the style table. Part 1 is style 5, so parts 2 to 5 sit
    // one lower in the table, at styles 1 to 4.
    const int styles[] = {0, 5, 1, 2, 3, 4};
    const int texts[] = {7023, 7024, 7028, 7029, 7031, 7032};
    for (int part = 0; part < 6; ++part) {
        EXPECT_EQ(page.GetStyleIndex(part), styles[part]);
        EXPECT_EQ(page.GetPartTextId(part), texts[part]);
    }
    EXPECT_EQ(CDiagramOptions::StyleElementName(page.GetStyleIndex(1)), std::wstring(L"SUBTITLE1"));
    // Valid parts run from 0 to 5; the first number past them gives -1 and no style.
    EXPECT_EQ(page.GetStyleIndex(6), -1);
    EXPECT_TRUE(page.PartHasAlignment(0));
    EXPECT_FALSE(page.PartHasAlignment(1));

    // The subtitle part writes the SUBTITLE1 style, not the chart's TEXT style.
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_CHART_FONTS);
    COptionsFontPageData& fonts = sheet.ChartFonts();
    // No part was selected yet, so the controls already hold the initial part, 2, which maps to
    // style 1.
    EXPECT_EQ(fonts.Controls().sizeIndex, COptionsFontPageData::SizeIndexOf(8));
    fonts.SelectPart(1);
    fonts.Controls().italic = 0;
    fonts.Controls().colour = 0x0000AA;
    // No SelectPart follows the two edits, so Apply itself has to collect them from the controls
    // before it writes.
    sheet.Apply();
    EXPECT_EQ(options.m_DiagramOptions.m_Styles[CDiagramOptions::SUBTITLE1].crText, 0x0000AA);
    EXPECT_EQ(options.m_DiagramOptions.m_Styles[CDiagramOptions::SUBTITLE1].bItalic, 0);
    EXPECT_EQ(options.m_DiagramOptions.m_Styles[CDiagramOptions::TEXT].crText, 0);
}

TEST_F(OptionsFontPageTest, BoldStaysStoredForCommentDateAndPageNumber) {
    COptionsFontPageData report(false);
    report.Load(options);
    // Each SelectPart stores the edits of the part before it; those of the last part are still in
    // the controls when Store runs.
    for (int part = 0; part < report.GetPartCount(); ++part) {
        report.SelectPart(part);
        report.Controls().bold = 1;
        report.Controls().italic = 0;
    }
    Change([&](CTriboraOptions& settings) { report.Store(settings); });
    for (int style = 0; style < CReportOptions::STYLE_COUNT; ++style) {
        // Bold was switched on for every part, but styles from COMMENTARY upwards must keep their
        // stored 0. Italic has no such exception.
        const bool keeps = style >= CReportOptions::COMMENTARY;
        EXPECT_EQ(options.m_ReportOptions.m_Styles[style].bBold, keeps ? 0 : 1) << style;
        EXPECT_EQ(options.m_ReportOptions.m_Styles[style].bItalic, 0) << style;
    }
    COptionsFontPageData chart(true);
    EXPECT_TRUE(chart.PartStoresBold(3));
    EXPECT_FALSE(chart.PartStoresBold(4));
    EXPECT_FALSE(chart.PartStoresBold(5));
}

TEST_F(OptionsFontPageTest, AlignmentButtonsActLikeOneChoiceAndStoreTheirCodes) {
    COptionsFontPageData page(false);
    page.Load(options);
    page.SelectPart(CReportOptions::GROUP2);
    EXPECT_EQ(page.Controls().left, 1);
    // The first argument is the button and the second its new state. Pressing button 1 releases
    // left, and the stored code is not the button number: buttons 0, 1 and 2 give 0, 6 and 2.
    page.ClickAlignment(1, true);
    EXPECT_EQ(page.Controls().left, 0);
    EXPECT_EQ(page.Controls().centre, 1);
    EXPECT_EQ(page.Controls().AlignmentCode(), 6);
    page.ClickAlignment(2, true);
    EXPECT_EQ(page.Controls().AlignmentCode(), 2);
    page.ClickAlignment(2, false); // none set: stored as centred
    EXPECT_EQ(page.Controls().AlignmentCode(), 6);
    page.ClickAlignment(0, true);
    Change([&](CTriboraOptions& settings) { page.Store(settings); });
    EXPECT_EQ(options.m_ReportOptions.m_Styles[CReportOptions::GROUP2].nAlign, 0);
    EXPECT_TRUE(page.PartHasAlignment(CReportOptions::GROUP2));
    EXPECT_FALSE(page.PartHasAlignment(CReportOptions::COPYRIGHT));
}

TEST_F(OptionsFontPageTest, SizeMissingFromTheListKeepsItsValue) {
    Change([&](CTriboraOptions& settings) {
        settings.m_ReportOptions.m_Styles[CReportOptions::TITLE].nSize = 23;
    });
    COptionsFontPageData page(false);
    page.Load(options);
    EXPECT_EQ(page.GetPart(CReportOptions::TITLE).sizeIndex, -1);
    page.SelectPart(CReportOptions::TITLE);
    // Editing another attribute makes the title a changed part, so Store does write it. With the
    // size index at -1 it has to leave nSize at 23 instead of looking up a list entry.
    page.Controls().underline = 1;
    Change([&](CTriboraOptions& settings) { page.Store(settings); });
    EXPECT_EQ(options.m_ReportOptions.m_Styles[CReportOptions::TITLE].nSize, 23);
    EXPECT_EQ(options.m_ReportOptions.m_Styles[CReportOptions::TITLE].bUnderline, 1);
}

TEST_F(OptionsFontPageTest, UntouchedPartsAreNotRewritten) {
    COptionsFontPageData page(false);
    page.Load(options);
    // Changed behind the page's back after it loaded: an untouched part leaves it be.
    Change([&](CTriboraOptions& settings) {
        settings.m_ReportOptions.m_Styles[CReportOptions::PAGE].strName = L"Other";
    });
    page.SelectPart(CReportOptions::TITLE);
    page.Controls().face = L"TAHOMA"; // a face differs with case
    Change([&](CTriboraOptions& settings) { page.Store(settings); });
    EXPECT_EQ(options.m_ReportOptions.m_Styles[CReportOptions::PAGE].strName, L"Other");
    EXPECT_EQ(options.m_ReportOptions.m_Styles[CReportOptions::TITLE].strName, L"TAHOMA");
    // SelectPart returns false both for the part already shown and for a number outside the parts.
    EXPECT_FALSE(page.SelectPart(CReportOptions::TITLE));
    EXPECT_FALSE(page.SelectPart(42));
}

} // namespace
