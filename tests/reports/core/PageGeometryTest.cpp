/*
 * Pins the page layout of the reports to exact pixel values by running a report view against a
 * simulated A4 printer. Settings reach the view from the document's options and from the global
 * object behind GetAppPrintSettings(). Text is measured with fixed metrics, so results do not
 * depend on installed fonts. The layout tests set the report type and create the fonts before they
 * compute the page rectangles, and the footer is drawn only after that.
 */
#include <gtest/gtest.h>

#include "session/settings/CReportOptions.h"
#include "platform/graphics/CRecordingSurface.h"
#include "reports/core/AppPrintSettings.h"
#include "reports/core/PageUnits.h"
#include "tests/reports/support/CFixtureReportView.h"

namespace {

// An A4 sheet at 300 dpi with 6.35 mm unprintable at each edge.
DeviceCaps A4Printer() {
    DeviceCaps caps;
    caps.dpiX = caps.dpiY = 300;
    caps.physicalWidth = 2480;
    caps.physicalHeight = 3508;
    // 6.35 mm is a quarter inch, 75 pixels at 300 dpi; taken off both sides it leaves a printable
    // area of 2330 x 3358.
    caps.physicalOffsetX = caps.physicalOffsetY = 75;
    caps.horzRes = 2480 - 150;
    caps.vertRes = 3508 - 150;
    caps.printer = true;
    return caps;
}

class PageGeometry : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture, and so a new document, for each test, but these settings
    // are global. Resetting them before and after keeps one test's margins or centring out of the
    // next.
    void SetUp() override { GetAppPrintSettings() = AppPrintSettings{}; }
    void TearDown() override { GetAppPrintSettings() = AppPrintSettings{}; }

    CFixtureDocument document;
    gfx::CFixedTextMeasurer measurer;
};

} // namespace

TEST(PageUnits, ConvertWithTheirTruncation) {
    // 20 * 96 / 254 is 7.56 and the fraction is dropped; likewise 23.62 gives 23 in the next line.
    // Rounding instead would shift margins by a pixel.
    EXPECT_EQ(TenthMmToPixels(96, 20), 7);
    EXPECT_EQ(TenthMmToPixels(300, 20), 23);
    EXPECT_EQ(TenthMmToPixels(600, 2970), 7015);
    EXPECT_EQ(TenthMmToPixels(300, 50), 59);
    EXPECT_EQ(TenthMmToPixels(300, -20), -23) << "toward zero";
    EXPECT_EQ(PixelsToTenthMm(96, 100), 264);
    EXPECT_FLOAT_EQ(PixelsToPoints(96, 100), 75.0f);
    EXPECT_FLOAT_EQ(PixelsToPoints(300, 100), 24.0f);
    // 96 pixels at 96 dpi are one inch, which is 1440 twips.
    EXPECT_EQ(PixelsToTwips(96, 96), 1440);
}

TEST_F(PageGeometry, PrintableRectangleFollowsOrientationMarginsScaleAndCentring) {
    struct Case {
        const char* name;
        int orient;
        int ignoreMargins;
        int centre;
        int scale;
        bool landscapeDevice;
        gfx::Rect rect;
        gfx::Point origin;
    };
    // The origin is relative to the printable corner, so the whole sheet starts at -75. Centring
    // takes half the free sheet and subtracts that offset: at full size (2480 - 2330) / 2 - 75 =
    // 0, at half scale (2480 - 1165) / 2 = 657 after truncation, and (3508 - 1679) / 2 = 914. A
    // scale of 0 leaves the size unchanged.
    const Case cases[] = {
        {"portrait as the device", 1, 0, 0, 0, false, {0, 0, 2330, 3358}, {0, 0}},
        {"landscape setting on a portrait device", 2, 0, 0, 0, false, {0, 0, 3358, 2330}, {0, 0}},
        {"portrait setting on a landscape device", 1, 0, 0, 0, true, {0, 0, 2330, 3358}, {0, 0}},
        {"ignore margins: the whole sheet", 1, 1, 0, 0, false, {0, 0, 2480, 3508}, {-75, -75}},
        {"printer scale 50 halves it", 1, 0, 0, 50, false, {0, 0, 1165, 1679}, {0, 0}},
        {"centred on the sheet", 1, 0, 1, 0, false, {0, 0, 2330, 3358}, {0, 0}},
        {"centred at half scale", 1, 0, 1, 50, false, {0, 0, 1165, 1679}, {-75 + 657, -75 + 914}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The document and the global settings outlive a case, so each case sets all three values,
        // even to zero.
        document.m_pOptions->m_nPrintOrient = c.orient;
        GetAppPrintSettings().m_bIgnoreMargins = c.ignoreMargins;
        GetAppPrintSettings().m_bCenter = c.centre;
        DeviceCaps caps = A4Printer();
        caps.scalePercent = c.scale;
        if (c.landscapeDevice) {
            // A landscape device swaps both the printable and the physical size; the offsets are
            // equal in both directions and can stay.
            std::swap(caps.horzRes, caps.vertRes);
            std::swap(caps.physicalWidth, caps.physicalHeight);
        }
        CReportDevice dc(caps, measurer);
        CFixtureReportView view(&document, {});
        CPrintInfo info;
        view.CalcPrintableRect(dc, &info, true);
        EXPECT_EQ(info.m_rectDraw, c.rect);
        EXPECT_EQ(dc.GetViewportOrigin(), c.origin);
    }
}

TEST_F(PageGeometry, PageHeaderFooterAndBodyRectangles) {
    CReportDevice dc(A4Printer(), measurer);
    CFixtureReportView view(&document, CFixtureReportView::SampleLines(3));
    view.SetReportType(0, false);
    view.CreateFonts(dc);
    CPrintInfo info;
    view.CalcPageRects(dc, &info);
    // 2 mm are 23.62 pixels, truncated to 23.
    const int m = 23; // 2 mm at 300 dpi
    // Title 18 points bold and subtitle 14 points: cells of 75 and 58 pixels with the fixed metrics,
    // one empty line of the title's height between them.
    const CReportOptions& options = document.m_pOptions->m_ReportOptions;
    const int titleHeight = measurer.GetFontMetrics(view.m_arrFonts[0], 300).height;
    const int subtitleHeight = measurer.GetFontMetrics(view.m_arrFonts[1], 300).height;
    const int footerHeight = measurer.GetFontMetrics(view.m_arrFonts[9], 300).height;
    ASSERT_GT(options.m_Styles[0].nSize, 0);
    // With cells of 75 and 58 the header runs from 23 to 23 + 75 + 75 + 58 = 231, and the body
    // starts one margin lower, at 254.
    EXPECT_EQ(view.m_rcHeader,
              (gfx::Rect{2 * m, m, 2330 - 2 * m, m + titleHeight + titleHeight + subtitleHeight}));
    // Two lines of the footer font, ending one margin above the bottom of the printable area.
    EXPECT_EQ(view.m_rcFooter, (gfx::Rect{2 * m, 3358 - m - 2 * footerHeight, 2330 - 2 * m, 3358 - m}));
    EXPECT_EQ(view.m_rcBody,
              (gfx::Rect{2 * m, view.m_rcHeader.bottom + m, 2330 - 2 * m, view.m_rcFooter.top - m}));
    // The page rectangle stops at the footer's top, so it encloses header and body but not the
    // footer.
    EXPECT_EQ(view.m_rcPage, (gfx::Rect{m, m, 2330 - m, view.m_rcFooter.top}));

    view.m_strTitle.clear();
    view.m_strSubtitle.clear();
    // Only title and subtitle reserve header room; the second subtitle alone does not.
    view.m_strSubtitle2 = L"a third line alone";
    view.CalcPageRects(dc, &info);
    EXPECT_EQ(view.m_rcHeader.Height(), 0) << "no title and no subtitle: no header room";
}

TEST_F(PageGeometry, FooterShowsOnPageOneOnlyWithTheOption) {
    CReportDevice layout(A4Printer(), measurer);
    CFixtureReportView view(&document, CFixtureReportView::SampleLines(3));
    view.SetReportType(0, false);
    view.CreateFonts(layout);
    CPrintInfo info;
    view.CalcPageRects(layout, &info);
    // Set by hand, since no report is paginated here; the footer text "Seite 2 von 3" needs the
    // total.
    view.m_nPages = 3;
    for (int page1 : {0, 1}) {
        document.m_pOptions->m_ReportOptions.m_bPage1 = page1;
        for (int page : {1, 2}) {
            // A new surface for each combination, so that text recorded for an earlier page cannot
            // count as drawn for this one.
            gfx::CRecordingSurface surface(300, 300, measurer);
            CReportDevice dc(A4Printer(), measurer, &surface);
            view.m_nCurPage = page;
            view.DrawFooter(dc);
            const bool drawn = surface.GetRecording().find("text ") != std::string::npos;
            EXPECT_EQ(drawn, page == 2 || page1 == 1) << "page " << page << ", option " << page1;
            if (page == 2) {
                EXPECT_NE(surface.GetRecording().find("\"Seite 2 von 3\""), std::string::npos);
            }
        }
    }
}

TEST_F(PageGeometry, PaperIsA4TurnedForLandscapeAndType8) {
    CFixtureReportView view(&document, {});
    int w = 0, h = 0;
    double wPt = 0, hPt = 0;
    view.GetPaperSize(1, &w, &h, &wPt, &hPt);
    EXPECT_EQ(w, 2100);
    EXPECT_EQ(h, 2970);
    // 210 mm / 25.4 * 72 = 595.28 points.
    EXPECT_NEAR(wPt, 595.28, 0.01);
    // The sizes in points are optional: null is accepted for both.
    view.GetPaperSize(2, &w, &h, nullptr, nullptr);
    EXPECT_EQ(w, 2970);
    // The orientation passed below is still 1, so the width of 2970 comes from the report type
    // alone.
    view.m_nReportType = 8;
    view.GetPaperSize(1, &w, &h, nullptr, nullptr);
    EXPECT_EQ(w, 2970) << "report type 8 is always landscape";
}

TEST_F(PageGeometry, RecalculationKindsAndTheLayoutBackup) {
    CReportDevice dc(A4Printer(), measurer);
    // 200 lines are enough to overflow one page, which the page count below relies on.
    CFixtureReportView view(&document, CFixtureReportView::SampleLines(200));
    view.SetReportType(0, false);
    CPrintInfo info;
    info.m_bPreview = true;
    view.OnBeginPrinting(dc, &info);
    EXPECT_EQ(view.m_nBuilds, 1);
    EXPECT_GT(view.m_nPages, 1);
    view.OnRecalcPreview(dc, 2);
    EXPECT_EQ(view.m_nBuilds, 2) << "kind 2 rebuilds like kind 0";
    view.OnRecalcPreview(dc, 1);
    EXPECT_EQ(view.m_nBuilds, 2) << "kind 1 only lays out again";
    // A kind that is neither 0, 1 nor 2 must not trigger a rebuild.
    view.OnRecalcPreview(dc, 7);
    EXPECT_EQ(view.m_nBuilds, 2);

    view.m_nCurPage = 2;
    const gfx::Rect body = view.m_rcBody;
    view.m_nLayoutDpiX = 300;
    view.SaveLayoutState();
    // Every saved value is overwritten with a different one, so the checks pass only if the
    // restore really brings it back.
    view.m_nCurPage = 9;
    view.m_rcBody = gfx::Rect{};
    view.m_nLayoutDpiX = 72;
    view.RestoreLayoutState();
    EXPECT_EQ(view.m_nCurPage, 2);
    EXPECT_EQ(view.m_rcBody, body);
    EXPECT_EQ(view.m_nLayoutDpiX, 300);
}
