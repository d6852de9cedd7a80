/*
 * Tests the sheet as the owner of all pages: a page loads when it is first shown, and Apply
 * validates the shown pages before it writes any of them, saves the file and sends one change
 * notice. The result keeps applied and saved apart, since values can reach the settings while the
 * file cannot be written. ApplyAndReport does the same and also tells the user about a refusal or
 * a failed save. The last test checks the fixed table of pages and categories.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "dialogs/core/options/COptionsSheetData.h"
#include "tests/dialogs/core/options/OptionsTestSupport.h"
#include "tests/support/RecordingUserInterface.h"

namespace {

class OptionsSheetDataTest : public ::testing::Test, public OptionsFixture {};

// The windows that show the settings hear of an Apply once, however many pages it wrote.
struct OptionsHints : IFamilyObserver {
    void OnFamilyChange(const CFamilyChange& change) override {
        // The comparison adds 1 for an options change and 0 for other kinds, so unrelated notices
        // do not disturb the count.
        count += change.kind == EFamilyChange::Options;
    }
    int count = 0;
};

TEST_F(OptionsSheetDataTest, ShownPageWritesItsValuesAndSavesTheFileOnApply) {
    OptionsHints hints;
    session.AddObserver(&hints);
    COptionsSheetData sheet(session);
    EXPECT_TRUE(sheet.ShowPage(OPTIONS_PAGE_GENERAL));
    EXPECT_FALSE(sheet.ShowPage(OPTIONS_PAGE_GENERAL)); // loads once only
    // With a second page shown, a notice sent per page would bring the count to 2 instead of 1.
    EXPECT_TRUE(sheet.ShowPage(OPTIONS_PAGE_TREE));
    sheet.General().m_bVerifyDates = 0;
    const auto result = sheet.Apply();
    EXPECT_TRUE(result.applied);
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(hints.count, 1);
    EXPECT_EQ(options.m_bVerifyDates, 0);
    EXPECT_EQ(ReadBack()->m_bVerifyDates, 0);
    // The session belongs to the fixture and outlives this local observer, so it must be removed
    // before the test returns.
    session.RemoveObserver(&hints);
}

TEST_F(OptionsSheetDataTest, ShownPageSavesEvenWhenNothingChanged) {
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_TREE);
    // Without a file beforehand, its presence after Apply can only come from that save.
    ASSERT_FALSE(std::filesystem::exists(SettingsFile()));
    EXPECT_TRUE(sheet.Apply().saved);
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

TEST_F(OptionsSheetDataTest, PagesNeverShownWriteNothing) {
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_GENERAL);
    // Values the user never saw on a page: another part of the program changes them meanwhile.
    Change([&](CTriboraOptions& settings) { settings.m_DiagramOptions.m_bCompression = 1; });
    Change([&](CTriboraOptions& settings) { settings.m_ReportOptions.m_nFotos = 1; });
    // Only the general page was loaded. Writing the chart or report page as well would put other
    // values over the two changes just made.
    sheet.Apply();
    EXPECT_EQ(options.m_DiagramOptions.m_bCompression, 1);
    EXPECT_EQ(options.m_ReportOptions.m_nFotos, 1);
    EXPECT_FALSE(sheet.WasShown(OPTIONS_PAGE_CHART));
}

TEST_F(OptionsSheetDataTest, ApplyThenCancelKeepsWhatWasApplied) {
    {
        // The inner block ends the sheet's life, which stands for closing the dialog with Cancel.
        COptionsSheetData sheet(session);
        sheet.ShowPage(OPTIONS_PAGE_CHART);
        sheet.Chart().m_bCompression = 1;
        ASSERT_TRUE(sheet.Apply().applied);
        // Changed after Apply, then the dialog is cancelled: the sheet is dropped unapplied.
        sheet.Chart().m_bFooter = 0;
    }
    EXPECT_EQ(options.m_DiagramOptions.m_bCompression, 1);
    EXPECT_EQ(options.m_DiagramOptions.m_bFooter, 1);
    EXPECT_EQ(ReadBack()->m_DiagramOptions.m_bCompression, 1);
    // Reopening shows the applied value, since it lives in the settings object.
    COptionsSheetData again(session);
    again.ShowPage(OPTIONS_PAGE_CHART);
    EXPECT_EQ(again.Chart().m_bCompression, 1);
}

TEST_F(OptionsSheetDataTest, RefusedFieldWritesNothingAndNamesPageAndControl) {
    // It is not handed to the sheet, yet it collects the messages shown, so it has to exist before
    // ApplyAndReport is called.
    RecordingUserInterface ui;
    OptionsHints hints;
    session.AddObserver(&hints);
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_GENERAL);
    sheet.ShowPage(OPTIONS_PAGE_TREE);
    sheet.General().m_bVerifyDates = 0;
    // Zero is just below the allowed 1 to 20. The general page also holds a valid change, which
    // shows that one bad page stops them all.
    sheet.Tree().m_strLineWidth = L"0";
    const auto result = sheet.ApplyAndReport();
    EXPECT_FALSE(result.applied);
    EXPECT_EQ(result.page, OPTIONS_PAGE_TREE);
    EXPECT_EQ(result.error.controlId, 1586);
    EXPECT_EQ(options.m_bVerifyDates, 1); // the good page waits for the bad one
    EXPECT_EQ(hints.count, 0);
    session.RemoveObserver(&hints);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, L"Please enter a whole number from 1 to 20.");
}

TEST_F(OptionsSheetDataTest, FailedSaveIsReportedAndTheValuesStayApplied) {
    RecordingUserInterface ui;
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_REPORT);
    sheet.Report().m_bPage1 = 0;
    // With its folder gone, the settings file cannot be written. The removal comes after the page
    // has loaded, so only the save is affected.
    std::filesystem::remove_all(scratch.Path());
    const auto result = sheet.ApplyAndReport();
    EXPECT_TRUE(result.applied);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(options.m_ReportOptions.m_bPage1, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(L"Velmora_Settings.xml"), std::wstring::npos);
}

TEST_F(OptionsSheetDataTest, ModifiedMarkFollowsThePagesShown) {
    COptionsSheetData sheet(session);
    sheet.ShowPage(OPTIONS_PAGE_PERSON_CARD);
    EXPECT_FALSE(sheet.IsAnyModified());
    // Choosing another gender is enough to mark the page, even though no colour was changed.
    sheet.PersonCard().SelectGender(COptionsPersonCardPageData::WOMAN);
    EXPECT_TRUE(sheet.IsAnyModified());
    sheet.Apply();
    EXPECT_FALSE(sheet.IsAnyModified());
}

TEST(OptionsSheetLayoutTest, EightPagesInThreeCategoriesWithTheirDescriptions) {
    int pages = 0;
    int next = 0;
    for (const OptionsCategoryInfo& category : GetOptionsCategories()) {
        // Categories must follow each other without gaps or overlaps: each one starts at the sum
        // of the page counts before it.
        EXPECT_EQ(category.firstPage, next);
        next += category.pageCount;
        pages += category.pageCount;
    }
    EXPECT_EQ(pages, OPTIONS_PAGE_COUNT);
    const int headers[] = {7057, 7059, 7060, 7061, 7057, 7061, 7065, 7066};
    for (int page = 0; page < OPTIONS_PAGE_COUNT; ++page)
        EXPECT_EQ(GetOptionsHeaderTextId(page), headers[page]) << page;
    // Pages run from 0 to 7. Past either end the lookups give id 0 or an empty text, while
    // ClampOptionsPage falls back to the general page.
    EXPECT_EQ(GetOptionsHeaderTextId(8), 0);
    EXPECT_EQ(GetOptionsHeaderText(-1), L"");
    EXPECT_EQ(GetOptionsPageInfo(OPTIONS_PAGE_CHART_FONTS).textId, 7056);
    EXPECT_EQ(ClampOptionsPage(12), OPTIONS_PAGE_GENERAL);
}

} // namespace
