/*
 * Drives the preview controller without a window: tests send it commands, keys, clicks and wheel
 * turns, then compare its page, zoom and enabled state, and read the log of RecordingActions for
 * what it asked of its surroundings. Commands change the state at once, but the page rectangles
 * come from LayOutPages, so tests that look at slots call it again after a change. The fixture's
 * document holds the print settings, which the recorder changes and the controller reads for its
 * check marks.
 */
#include <gtest/gtest.h>

#include "reports/core/CPreviewController.h"
#include "reports/core/PreviewCommands.h"
#include "resources/texts/TextIds.h"
#include "tests/reports/support/CFixtureReportView.h"

namespace {

// Takes the place of the window: each logged call adds one entry, so a test sees the calls and
// their order. Redraw and CommandsChanged stay out of the log and cannot disturb a comparison. The
// three flags are the answers it gives; page setup counts as cancelled unless a test sets setupOk.
class RecordingActions : public IPreviewActions {
public:
    void PrintFromPreview() override { log.push_back("print"); }
    void ClosePreview() override { log.push_back("close"); }
    bool RunOptionsSheet(int page) override {
        log.push_back("options " + std::to_string(page));
        return optionsOk;
    }
    bool RunPageSetup() override {
        log.push_back("page-setup");
        return setupOk;
    }
    // Besides logging, this stores the orientation in the document, which is how the check mark
    // can move to landscape after the command. The document must be set by then.
    void SetPrinterOrientation(int orientation) override {
        log.push_back("orientation " + std::to_string(orientation));
        KeepPrintOrientation(document, orientation);
    }
    void ResetPrintState() override { log.push_back("reset"); }
    void RecalcView(int kind) override { log.push_back("recalc " + std::to_string(kind)); }
    void Redraw() override {}
    void CommandsChanged() override {}
    bool CanPrint() const override { return canPrint; }

    std::vector<std::string> log;
    bool optionsOk = true;
    bool setupOk = false;
    bool canPrint = true;
    IReportDocument* document = nullptr;
};

class PreviewController : public ::testing::Test {
protected:
    PreviewController() { actions.document = &document; }

    // The page has 2480 by 3508 pixels at 300 dpi and the screen 96 dpi, so at full zoom it
    // measures 2480 * 96 / 300 = 794 by 1123 pixels, which is higher than the client area of 800.
    void Paginate(unsigned pages) {
        controller.SetPageCount(pages);
        controller.SetPageDevice(gfx::Size{2480, 3508}, 300, 300, 96, 96);
        controller.SetClientSize(gfx::Size{1000, 800});
        controller.LayOutPages();
    }

    // The order matters: members are built from top to bottom, and the controller is handed the
    // two above it.
    CFixtureDocument document;
    RecordingActions actions;
    CPreviewController controller{actions, document.GetOptions(), 0};
};

} // namespace

TEST_F(PreviewController, PagesThroughWithinTheBounds) {
    Paginate(3);
    EXPECT_EQ(controller.GetCurrentPage(), 1u);
    EXPECT_FALSE(controller.IsEnabled(ID_PREVIEW_PREV));
    EXPECT_FALSE(controller.IsEnabled(ID_PREVIEW_FIRST));
    EXPECT_TRUE(controller.IsEnabled(ID_PREVIEW_NEXT));
    controller.Execute(ID_PREVIEW_NEXT);
    controller.Execute(ID_PREVIEW_NEXT);
    EXPECT_EQ(controller.GetCurrentPage(), 3u);
    EXPECT_FALSE(controller.IsEnabled(ID_PREVIEW_NEXT));
    EXPECT_FALSE(controller.IsEnabled(ID_PREVIEW_LAST));
    // Right and Down count as handled even on the last page, where they move nothing.
    EXPECT_TRUE(controller.OnKey(PreviewKey::Right, false));
    EXPECT_TRUE(controller.OnKey(PreviewKey::Down, false));
    EXPECT_EQ(controller.GetCurrentPage(), 3u) << "nothing past the last page";
    EXPECT_TRUE(controller.OnKey(PreviewKey::Home, false));
    EXPECT_EQ(controller.GetCurrentPage(), 1u);
    EXPECT_TRUE(controller.OnKey(PreviewKey::Home, false));
    EXPECT_EQ(controller.GetCurrentPage(), 1u);
    EXPECT_TRUE(controller.OnKey(PreviewKey::End, false));
    EXPECT_EQ(controller.GetCurrentPage(), 3u);
    EXPECT_TRUE(controller.OnKey(PreviewKey::Up, false));
    EXPECT_EQ(controller.GetCurrentPage(), 2u);
    EXPECT_FALSE(controller.OnKey(PreviewKey::P, false));
    EXPECT_TRUE(controller.OnKey(PreviewKey::P, true));
    EXPECT_TRUE(controller.OnKey(PreviewKey::F1, true)) << "Ctrl+F1 prints like Ctrl+P";
    EXPECT_EQ(actions.log, (std::vector<std::string>{"print", "print"}));
    EXPECT_TRUE(controller.OnMouseWheel(-120));
    EXPECT_EQ(controller.GetCurrentPage(), 3u) << "the wheel pages while zoomed out";
}

TEST_F(PreviewController, TwoPagesToggleAndOfferTheOtherChoice) {
    Paginate(4);
    // Text and image show what a press would do next, not the present state: with one page on view
    // the button offers two.
    EXPECT_EQ(controller.GetTwoPageTextId(), TextId::TwoPages);
    EXPECT_EQ(controller.GetTwoPageImage(), 8);
    ASSERT_TRUE(controller.IsEnabled(ID_PREVIEW_TWO_PAGES));
    controller.Execute(ID_PREVIEW_TWO_PAGES);
    EXPECT_EQ(controller.GetPagesShown(), 2);
    EXPECT_EQ(controller.GetTwoPageTextId(), TextId::OnePage);
    EXPECT_EQ(controller.GetTwoPageImage(), 7);
    controller.LayOutPages();
    const PreviewPageSlot& left = controller.Slot(0);
    const PreviewPageSlot& right = controller.Slot(1);
    EXPECT_LT(left.screen.right, right.screen.left);
    // Each page is centred in its half of the 1000 pixels: for a page of width w, (500 - w) / 2 is
    // the same as (1000 - 2w) / 4.
    EXPECT_EQ(left.screen.left, (1000 - left.screen.Width() - right.screen.Width()) / 4);
    // Next moves by one page even with two shown, so two steps lead from 1 to 3, the last start
    // that still fills both slots.
    controller.Execute(ID_PREVIEW_NEXT);
    controller.Execute(ID_PREVIEW_NEXT);
    EXPECT_EQ(controller.GetCurrentPage(), 3u);
    EXPECT_FALSE(controller.IsEnabled(ID_PREVIEW_NEXT)) << "pages 3 and 4 are shown";
    controller.Execute(ID_PREVIEW_TWO_PAGES);
    EXPECT_EQ(controller.GetPagesShown(), 1);
    EXPECT_EQ(controller.GetTwoPageTextId(), TextId::TwoPages);
}

TEST_F(PreviewController, ZoomsThroughThreeStatesAndKeepsTheLastTwoPages) {
    Paginate(4);
    controller.Execute(ID_PREVIEW_TWO_PAGES);
    controller.Execute(ID_PREVIEW_LAST);
    EXPECT_EQ(controller.GetCurrentPage(), 4u);
    controller.LayOutPages();
    const int fitted = controller.Slot(0).screen.Width();
    controller.Execute(ID_PREVIEW_ZOOM_IN);
    EXPECT_EQ(controller.GetZoomState(), 1);
    EXPECT_EQ(controller.GetPagesShown(), 1);
    EXPECT_FALSE(controller.IsEnabled(ID_PREVIEW_TWO_PAGES));
    controller.LayOutPages();
    const int middle = controller.Slot(0).screen.Width();
    controller.Execute(ID_PREVIEW_ZOOM_IN);
    EXPECT_FALSE(controller.IsEnabled(ID_PREVIEW_ZOOM_IN));
    controller.LayOutPages();
    const int full = controller.Slot(0).screen.Width();
    EXPECT_EQ(full, 794) << "A4 at 96 dpi";
    EXPECT_LT(fitted, middle);
    EXPECT_LT(middle, full);
    EXPECT_EQ(controller.GetScrollSize().cy, 1123 + 2 * CPreviewController::kMargin);
    EXPECT_FALSE(controller.OnMouseWheel(-120)) << "zoomed in, the wheel scrolls";
    // Zooming in showed a single page, but the choice of two is kept and returns at state 0.
    // Starting at page 4 would leave the second slot without a page, so the current page goes back
    // to 3.
    controller.Execute(ID_PREVIEW_ZOOM_OUT);
    controller.Execute(ID_PREVIEW_ZOOM_OUT);
    EXPECT_EQ(controller.GetZoomState(), 0);
    EXPECT_EQ(controller.GetPagesShown(), 2);
    EXPECT_EQ(controller.GetCurrentPage(), 3u) << "the last two pages, not the last page alone";
}

TEST_F(PreviewController, ClicksZoomInAtThePageAndOutFromTheFullZoom) {
    Paginate(2);
    controller.LayOutPages();
    const gfx::Rect page = controller.Slot(0).screen;
    EXPECT_EQ(controller.CursorAt(gfx::Point{2, 2}, gfx::Point{}), PreviewCursor::Arrow);
    EXPECT_EQ(controller.CursorAt(gfx::Point{page.left + 5, page.top + 5}, gfx::Point{}),
              PreviewCursor::ZoomIn);
    // The hit is given in pixels of the page at full zoom, whatever its size on the screen, so its
    // middle lies at 794 / 2 = 397; the 2 allows for rounding.
    const auto hit = controller.HitTest(
        gfx::Point{page.left + page.Width() / 2, page.top + page.Height() / 2}, gfx::Point{});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->onPage.x, 397, 2) << "the middle of a page 794 pixels wide";
    EXPECT_FALSE(controller.OnLButtonDown(gfx::Point{1, 1}, gfx::Point{}));
    const auto scroll = controller.OnLButtonDown(gfx::Point{page.left + 5, page.bottom - 5}, gfx::Point{});
    ASSERT_TRUE(scroll);
    EXPECT_EQ(controller.GetZoomState(), 1);
    controller.Execute(ID_PREVIEW_ZOOM_IN);
    controller.LayOutPages();
    EXPECT_EQ(controller.CursorAt(gfx::Point{controller.Slot(0).screen.left + 1, 20}, gfx::Point{}),
              PreviewCursor::ZoomOut);
    // From the highest zoom a click goes straight from state 2 to 0, without stopping at 1.
    controller.OnLButtonDown(gfx::Point{controller.Slot(0).screen.left + 1, 20}, gfx::Point{});
    EXPECT_EQ(controller.GetZoomState(), 0);
}

TEST_F(PreviewController, OrientationOptionsRefreshAndPageSetup) {
    Paginate(2);
    document.m_pOptions->m_nPrintOrient = 1;
    EXPECT_TRUE(controller.IsChecked(ID_PREVIEW_PORTRAIT));
    EXPECT_FALSE(controller.IsChecked(ID_PREVIEW_LANDSCAPE));
    controller.Execute(ID_PREVIEW_PORTRAIT);
    EXPECT_TRUE(actions.log.empty()) << "the orientation the settings hold changes nothing";
    controller.Execute(ID_PREVIEW_LANDSCAPE);
    // The new orientation is set before the print state is reset; 2 stands for landscape as 1 does
    // for portrait.
    EXPECT_EQ(actions.log, (std::vector<std::string>{"orientation 2", "reset"}));
    EXPECT_TRUE(controller.IsChecked(ID_PREVIEW_LANDSCAPE));
    actions.log.clear();

    controller.Execute(ID_PREVIEW_NEXT);
    // An accepted options sheet recalculates the view and returns to page 1; a cancelled one,
    // further down, leaves only its own entry in the log.
    controller.Execute(ID_PREVIEW_OPTIONS);
    EXPECT_EQ(actions.log, (std::vector<std::string>{"options 2", "recalc 2"}));
    EXPECT_EQ(controller.GetCurrentPage(), 1u);
    actions.log.clear();
    actions.optionsOk = false;
    controller.Execute(ID_PREVIEW_OPTIONS);
    EXPECT_EQ(actions.log, (std::vector<std::string>{"options 2"}));
    actions.log.clear();
    controller.Execute(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(actions.log, (std::vector<std::string>{"page-setup"}))
        << "a cancelled page setup leaves the preview";
    actions.log.clear();
    controller.Execute(ID_PREVIEW_ZOOM_IN);
    controller.OnPreviewRefresh(1);
    EXPECT_EQ(controller.GetZoomState(), 0);
    EXPECT_EQ(actions.log, (std::vector<std::string>{"recalc 1"}));
    actions.canPrint = false;
    EXPECT_FALSE(controller.IsEnabled(ID_PREVIEW_PRINT));
    EXPECT_TRUE(controller.IsEnabled(ID_PREVIEW_CLOSE));
}

// The settings are null here, so the controllers must cope without them. Both write to one log:
// the sheet opens at page 4 for the chart and 5 for the large graphic, against 2 for kind 0 in the
// fixture. A kind of -1 has no sheet, and its command is disabled.
TEST(PreviewControllerKinds, OptionsStartPageAndWheelOfTheLargeGraphic) {
    RecordingActions actions;
    CPreviewController chart(actions, nullptr, CReportViewBase::KIND_CHART);
    chart.Execute(ID_PREVIEW_OPTIONS);
    CPreviewController large(actions, nullptr, CReportViewBase::KIND_ILLUSTRATED_LARGE);
    large.SetPageCount(3);
    large.Execute(ID_PREVIEW_OPTIONS);
    EXPECT_EQ(actions.log, (std::vector<std::string>{"options 4", "recalc 2", "options 5", "recalc 2"}));
    EXPECT_TRUE(large.OnMouseWheel(-120));
    EXPECT_EQ(large.GetCurrentPage(), 1u) << "the large graphic does not page by wheel when zoomed out";
    CPreviewController none(actions, nullptr, -1);
    EXPECT_FALSE(none.IsEnabled(ID_PREVIEW_OPTIONS));
    EXPECT_FALSE(none.IsEnabled(ID_PREVIEW_PAPER_LAYOUT));
    EXPECT_FALSE(none.IsChecked(ID_PREVIEW_PORTRAIT)) << "no settings, no check mark";
}
