// The statistics report of the family Adler: every figure against the values worked out by hand,
// the averages over one population, percentages of nothing, the title, the page layout that keeps
// groups of rows together (and ends for a group taller than a page), repeated builds, and the RTF.

#include <gtest/gtest.h>

#include "session/settings/CReportOptions.h"
#include "model/events/CEventType.h"
#include "model/statistics/FamilyInformation.h"
#include "platform/core/Registry.h"
#include "platform/core/Utf8.h"
#include "reports/core/CReportViewStatistic.h"
#include "reports/core/CShortReportOptionsController.h"
#include "reports/core/IReportServices.h"
#include "tests/reports/support/CAdlerFamily.h"
#include "tests/reports/support/ReportTestSupport.h"
#include "tests/support/RecordingUserInterface.h"

namespace {

// A row as text: its cells in braces, nested rows in brackets.
std::string RowText(const CReportTableObjects& row) {
    // Calls itself for a nested row, so a cell holding B, C and % comes out as "[{B}{C}{%}]"
    // inside the text of its outer row.
    std::string out;
    for (const auto& cell : row.m_arrCells) {
        if (cell->Row())
            out += "[" + RowText(*cell->Row()) + "]";
        else
            out += "{" + ToUtf8(cell->Text()->m_strText) + "}";
    }
    return out;
}

// The rows of the report, markers as "<" and ">".
std::vector<std::string> RowTexts(const CReportViewStatistic& view) {
    // Markers stay in the list as entries of their own, so a comparison also proves where each
    // group kept together begins and ends.
    std::vector<std::string> rows;
    for (const auto& row : view.Rows())
        rows.push_back(row->m_nRowKind == CReportTableObjects::ROW_MARKER_START ? "<"
                       : row->m_nRowKind == CReportTableObjects::ROW_MARKER_END ? ">"
                                                                                : RowText(*row));
    return rows;
}

class StatisticsReport : public ::testing::Test {
protected:
    // Makes a new view for each call, so persons, events or options changed beforehand are in the
    // figures. The type is set before the layout, which fills the rows.
    std::unique_ptr<CReportViewStatistic> Build() {
        auto view = std::make_unique<CReportViewStatistic>(&adler.Document());
        view->SetReportType(7, false);
        LayOutForPrint(*view, measurer);
        return view;
    }

    RecordingUserInterface ui;
    CAdlerFamily adler;
    gfx::CFixedTextMeasurer measurer;
};

TEST_F(StatisticsReport, TheFiguresOfTheFamilyAsWorkedOutByHand) {
    const auto view = Build();
    // The shares of persons, ages and generation -1 are taken of 7, the three men and four women:
    // 3 / 7 is 42.86%. The marriage table divides by the total of 8 instead: 1 / 8 is 12.50%. Ages
    // are full years: Erna, from 12.12.1925 to 01.01.2010, is 84 and falls into 80-89. Hans, born
    // on 01.02.1950, is 74 only in the year that begins on 01.02.2024, so the figures of the
    // living depend on the current date.
    const std::vector<std::string> expected = {
        "{Persons}",
        "{8 Total}",
        "{3 Men (42.86%)}{4 Women (57.14%)}{0 Unknown (0.00%)}",
        "{3 Living (42.86%)}{3 Died (42.86%)}",
        "{3 Ancestries (42.86%)}",
        "{6 Descendants (85.71%)}{1 Relative by blood (14.29%)}",
        "{1 Witnesses (14.29%)}{0 Single persons (0.00%)}",
        "{}",
        "<",
        "{Füllgrad des Velmoras}",
        "{A: Höchstzahl der möglichen Vorfahren für die Generation}",
        "{B: Zahl der bekannten Vorfahren}",
        "{C: Zahl der bekannten Vorfahren (Implexe zählen nmal)}",
        "{Generation}{A}{Men}{Women}",
        "{}{}[{B}{C}{%}][{B}{C}{%}]",
        "{2}{4}[{-}{-}{-}][{2}{1}{ 50.00}]",
        "{1}{2}[{1}{1}{100.00}][{1}{1}{100.00}]",
        "{0}{1}[{1}{}{}][{-}{-}{-}]",
        "{-1}{}[{1}{1}{ 14.29}][{1}{1}{ 14.29}]",
        "{}",
        ">",
        "{Earliest date}",
        "{01.03.1920}",
        "{Marriage}",
        "<",
        "{Total}",
        "{}{Men}{Women}{Total}",
        "{}[{#}{%}][{#}{%}][{#}{%}]",
        "{Unmarried}[{1}{ 12.50}][{2}{ 25.00}][{3}{37.50}]",
        "{Married 1}[{2}{ 25.00}][{2}{ 25.00}][{4}{50.00}]",
        "{}",
        ">",
        "{Meddium children 1}",
        "{Maximum children in family 2, Father Hans Adler, Mother Maria Adler}",
        "{Oldest person Man Otto Adler (Birth (*01.03.1920 †15.06.1990), Generation 1)}",
        "{Woman Erna Adler (Birth *12.12.1925 †01.01.2010, Generation 1)}",
        "<",
        "{Ages (3 Living persons)}",
        "{}{Men}{Women}{Total}",
        "{0-39 years}{0 (0.00%)}{0 (0.00%)}{0 (0.00%)}",
        "{40-49 years}{1 (14.29%)}{0 (0.00%)}{1 (14.29%)}",
        "{50-59 years}{0 (0.00%)}{0 (0.00%)}{0 (0.00%)}",
        "{60-69 years}{0 (0.00%)}{0 (0.00%)}{0 (0.00%)}",
        "{70-79 years}{1 (14.29%)}{1 (14.29%)}{2 (28.57%)}",
        "{80-89 years}{0 (0.00%)}{0 (0.00%)}{0 (0.00%)}",
        "{90+ years}{0 (0.00%)}{0 (0.00%)}{0 (0.00%)}",
        "{}",
        ">",
        "<",
        "{Average life expectancy}",
        "{Men}{Women}{Total}",
        "{64}{59}{61}",
        "{}",
        ">",
        "<",
        "{Ages (3 died persons)}",
        "{}{Men}{Women}{Total}",
        "{0-39 years}{0 (0.00%)}{1 (14.29%)}{1 (14.29%)}",
        "{40-49 years}{0 (0.00%)}{0 (0.00%)}{0 (0.00%)}",
        "{50-59 years}{0 (0.00%)}{0 (0.00%)}{0 (0.00%)}",
        "{60-69 years}{0 (0.00%)}{0 (0.00%)}{0 (0.00%)}",
        "{70-79 years}{1 (14.29%)}{0 (0.00%)}{1 (14.29%)}",
        "{80-89 years}{0 (0.00%)}{1 (14.29%)}{1 (14.29%)}",
        "{90+ years}{0 (0.00%)}{0 (0.00%)}{0 (0.00%)}",
        "{}",
        "{P.S. Don't take account of persons with unknown birth and/or death data}",
        ">",
        "<",
        "{Liver}",
        "{Man: Hans Adler (01.02.1950 - ), 74 year}",
        "{Woman: Erna Adler (12.12.1925 - 01.01.2010), 84 year}",
        ">",
    };
    // The whole list is compared, so an extra, missing or moved row fails as well as a wrong
    // figure.
    EXPECT_EQ(RowTexts(*view), expected);
    // The oldest couple's second line stands under the text of the first: 15 levels in.
    for (const auto& row : view->Rows()) {
        // rfind with position 0 tests for a prefix. The comparison above already proves that this
        // row exists, so the check cannot be passed over silently.
        if (RowText(*row).rfind("{Woman Erna", 0) == 0) {
            EXPECT_EQ(row->m_nIndentLevel, 15);
        }
    }
}

TEST_F(StatisticsReport, TheAverageOfAllTakesOnePopulationForSumAndCount) {
    // A person of unknown gender with an age is in no sum; counting it would lower the average.
    CPerson* kim = adler.AddPerson(L"Kim", L"Adler", GENDER_UNKNOWN);
    // The birth gives Kim an age, without which the person would be left out of the averages
    // anyway. It has to be added before Build, which works out the figures.
    adler.AddEvent(OBJECT_PERSON, kim->m_nID, EVENT_TYPE_BIRTH, L"01.01.2015");
    const auto view = Build();
    const std::vector<std::string> rows = RowTexts(*view);
    // The row is the same as without Kim: six ages, three of men and three of women, average 61.
    // The same sum divided by seven would give only about 53.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "{64}{59}{61}"), rows.end());
}

TEST_F(StatisticsReport, PercentagesOfNothingAreZero) {
    CReportViewStatistic view(&adler.Document());
    view.SetReportType(7, false);
    // The tables are filled by hand here instead of by a layout, so the fonts are created first,
    // as CGroupsReport::Fill does too.
    CReportDevice device(A4At300(), measurer);
    view.CreateFonts(device);
    FamilyInformation info;
    // Only single map entries are counted up and the total of persons stays zero. The rows
    // therefore have a count of 1 but nothing to divide it by, and must show 0.00 rather than the
    // result of a division by zero.
    info.m_mapPartners[0].CountGender(GENDER_MALE);
    info.m_mapGenerations[-1].CountGender(GENDER_FEMALE);
    view.FillTableGenerations(info, 0);
    view.FillTableMarriages(info, 0);
    view.FillTableAges(info, 0);
    const std::vector<std::string> rows = RowTexts(view);
    // The blanks matter: shares for men and women are padded to six characters ("  0.00"), while
    // the total of the marriage table is not ("0.00").
    for (const char* row :
         {"{-1}{}[{0}{0}{  0.00}][{1}{1}{  0.00}]", "{Unmarried}[{1}{  0.00}][{0}{  0.00}][{1}{0.00}]",
          "{0-39 years}{0 (0.00%)}{0 (0.00%)}{0 (0.00%)}"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
}

TEST_F(StatisticsReport, TitlesByTypeAndFromTheShortOptionsDialog) {
    CReportViewStatistic statistics(&adler.Document());
    statistics.SetReportType(7, false);
    EXPECT_EQ(statistics.m_strTitle, L"Family statistic Adler");
    CReportViewStatistic places(&adler.Document());
    places.SetReportType(CReportViewStatistic::kCityListType, false);
    EXPECT_EQ(places.m_strTitle, L"List of cities");

    struct Dialogs : IReportServices {
        bool RunReportOptions(CReportOptionsController&) override { return false; }
        bool RunShortReportOptions(CShortReportOptionsController& controller) override {
            // Packs the three flags into one number, 1 for the subtitle, 2 for the display and 4
            // for the options button, so a single comparison checks them all.
            shown = controller.m_bShowSubtitle + 2 * controller.m_bShowDisplay +
                    4 * controller.m_bShowOptionsButton;
            // The title is written even when the answer is a cancel, so the cancelled report
            // further down proves that a changed title is thrown away.
            controller.m_strTitle = L"Unsere Zahlen";
            return answer;
        }
        bool DrawPicture(gfx::IDrawingSurface&, const std::wstring&, int, const gfx::Rect&) override {
            return false;
        }
        std::wstring PictureToRtf(const std::wstring&, int, int, int) override { return {}; }
        bool answer = true;
        int shown = -1;
    } dialogs;
    // The view finds the dialogs through this registration, so it must stand before the first
    // SetReportType that asks for them.
    TScopedRegistration<IReportServices> lend(&dialogs);
    CReportViewStatistic view(&adler.Document());
    ASSERT_TRUE(view.SetReportType(7, true));
    EXPECT_EQ(dialogs.shown, 4) << "subtitle and display hidden, the (disabled) options button shown";
    EXPECT_EQ(view.m_strTitle, L"Unsere Zahlen");
    // The title stays for the rest of the run; the list of places keeps its own.
    CReportViewStatistic again(&adler.Document());
    // No dialog is asked for here, so the title can only come from what the earlier report left
    // behind.
    again.SetReportType(7, false);
    EXPECT_EQ(again.m_strTitle, L"Unsere Zahlen");
    EXPECT_EQ(adler.Options().m_ReportOptions.m_strCityListTitle, L"");
    dialogs.answer = false;
    CReportViewStatistic cancelled(&adler.Document());
    EXPECT_FALSE(cancelled.SetReportType(CReportViewStatistic::kCityListType, true));
    EXPECT_EQ(adler.Options().m_ReportOptions.m_strCityListTitle, L"");
}

// A report of rows of its own: groups of the heights the test asks for.
class CGroupsReport : public CReportViewStatistic {
public:
    using CReportViewStatistic::CReportViewStatistic;
    // Groups of the given numbers of rows; a negative number is a row outside any group.
    void Fill(CReportDevice& device, const std::vector<int>& groups) {
        // Removes the rows of the previous call, so one view can be filled again and again and the
        // row numbers start at 0.
        ResetObjects();
        CreateFonts(device);
        for (int rows : groups) {
            if (rows < 0) {
                AddText(AddRow(1, 0), L"single");
                continue;
            }
            // The two markers are rows too: a group of n rows adds n + 2 entries, and its first
            // real row stands one place after the start marker.
            AddMarker(CReportTableObjects::ROW_MARKER_START);
            for (int i = 0; i < rows; ++i)
                AddText(AddRow(1, 1), L"row " + std::to_wstring(i));
            AddMarker(CReportTableObjects::ROW_MARKER_END);
        }
    }
};

TEST_F(StatisticsReport, GroupsStayOnOnePageWhenTheyFitAndEndWhenTheyDoNot) {
    CGroupsReport view(&adler.Document());
    view.SetReportType(7, false);
    CReportDevice device(A4At300(), measurer);
    CPrintInfo info;
    // A single row is laid out first to measure its height, so the group sizes below follow the
    // page and the font instead of fixed numbers. The division drops the part of a row left at the
    // foot of the page.
    view.Fill(device, {-1});
    view.RecalcLayout(device, &info, 1, 1);
    const int rowHeight = view.Rows()[0]->m_rect.Height();
    const int perPage = view.m_rcBody.Height() / rowHeight;

    // A group that does not fit below the first rows moves to the top of page 2 whole.
    view.Fill(device, {-1, -1, -1, perPage - 2});
    // Three single rows and perPage - 2 in the group make perPage + 1, one too many for the page,
    // while the group alone fits. Entries 0 to 2 are the single rows, 3 is the start marker and 4
    // the first row of the group; the loop stops before the end marker.
    view.RecalcLayout(device, &info, 1, 1);
    ASSERT_EQ(view.m_nPages, 2);
    for (std::size_t i = 4; i < view.Rows().size() - 1; ++i)
        EXPECT_EQ(view.Rows()[i]->m_nPageNo, 2) << i;
    EXPECT_EQ(view.Rows()[4]->m_rect.top, view.m_rcBody.top);

    // A group taller than a page starts where it stood and breaks row by row; the layout ends and
    // every row has a page.
    view.Fill(device, {-1, 2 * perPage + 3, -1});
    // With the single rows before and after it the group makes 2 * perPage + 5 rows, which fill
    // two pages and run on to a third. Moving the group to a new page could never make it fit, so
    // a layout that kept trying would not end.
    view.RecalcLayout(device, &info, 1, 1);
    EXPECT_EQ(view.m_nPages, 3);
    EXPECT_EQ(view.Rows()[2]->m_nPageNo, 1) << "the group begins below the first row";
    // Starting at 1 also catches a row that was given no page, as long as its number is below 1;
    // after that the pages may only stay or rise.
    int previous = 1;
    for (const auto& row : view.Rows()) {
        if (row->IsMarker())
            continue;
        EXPECT_GE(row->m_nPageNo, previous);
        previous = row->m_nPageNo;
    }
    EXPECT_EQ(view.Rows().back()->m_nPageNo, 3);
}

TEST_F(StatisticsReport, ASecondBuildEqualsTheFirstAndTheRtfWritesTheTables) {
    auto view = Build();
    ASSERT_EQ(view->m_nPages, 2);
    // Page 2 depends on all the rows before it, so rows left over from the first layout would
    // shift its drawing or add pages.
    const std::string first = RecordPage(*view, 2, measurer);
    LayOutForPrint(*view, measurer);
    EXPECT_EQ(view->m_nPages, 2);
    EXPECT_EQ(RecordPage(*view, 2, measurer), first);

    // The two styles get different colours, red for 5 and green for 0 with red in the lowest byte,
    // so the colour table shows which style is taken over and which is not.
    adler.Session().ChangeOptions(
        [&](CTriboraOptions& options) { options.m_ReportOptions.m_Styles[5].crText = 0x0000FF; });
    adler.Session().ChangeOptions(
        [&](CTriboraOptions& options) { options.m_ReportOptions.m_Styles[0].crText = 0x00FF00; });
    // A new view is built after the options have changed, so its RTF is made with the new styles.
    view = Build();
    const std::string rtf = view->BuildRtfDocument(measurer, 96, 96);
    EXPECT_NE(rtf.find("{\\colortbl;\\red0\\green0\\blue0;\\red0\\green255\\blue0;"), std::string::npos)
        << rtf;
    // TEXT and TEXTBOLD are black, as the pages draw the tables.
    const std::size_t table = rtf.find("{\\colortbl;");
    // The first semicolon closes the empty entry 0, and the seventh closes entry 6. What follows
    // is entry 7, the colour of style 5 by the same shift of two as in \cf; it is black although
    // the style was set to red.
    std::size_t at = table;
    for (int entry = 0; entry < 7; ++entry)
        at = rtf.find(';', at + 1);
    EXPECT_EQ(rtf.substr(at + 1, 22), "\\red0\\green0\\blue0;\\re");
    EXPECT_NE(rtf.find("{\\f6\\fs20"), std::string::npos) << "the text font of style 5";
    // The text covers font entries and runs alike, since both \fswiss and \fs begin with \f. Font
    // numbers follow the style and are not closed up: style 5 keeps \f6 although \f3 is missing.
    EXPECT_EQ(rtf.find("{\\f3\\f"), std::string::npos) << "styles without a font have no entry";
    EXPECT_NE(rtf.find("8 Total"), std::string::npos);
    EXPECT_NE(rtf.find("\\cellx"), std::string::npos);
}

} // namespace
