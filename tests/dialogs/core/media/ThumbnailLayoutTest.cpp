#include <gtest/gtest.h>

#include "dialogs/core/media/PictureViewerLayout.h"
#include "dialogs/core/media/ThumbnailLayout.h"

namespace {

TEST(ThumbnailLayout, CellsFillRowsTenPixelsApart) {
    CThumbnailLayout layout;
    // Three cells fit a view 10 + 3 x 110 wide, and a little wider; a fourth needs 450.
    for (int width : {340, 360, 449}) {
        layout.SetClientSize(width, 400);
        EXPECT_EQ(layout.GetColumns(), 3) << width;
    }
    layout.SetClientSize(450, 400);
    EXPECT_EQ(layout.GetColumns(), 4);
    // Too narrow for one cell: still one column, never none.
    layout.SetClientSize(0, 400);
    EXPECT_EQ(layout.GetColumns(), 1);

    layout.SetClientSize(340, 400);
    EXPECT_EQ(layout.GetCellRect(0), gfx::Rect::FromXYWH(10, 10, 100, 100));
    EXPECT_EQ(layout.GetCellRect(2), gfx::Rect::FromXYWH(230, 10, 100, 100));
    EXPECT_EQ(layout.GetCellRect(3), gfx::Rect::FromXYWH(10, 120, 100, 100));
    EXPECT_EQ(layout.GetPictureArea(3), gfx::Rect::FromXYWH(12, 122, 96, 96));
    EXPECT_EQ(layout.GetContentHeight(0), 0);
    EXPECT_EQ(layout.GetContentHeight(3), 120);
    EXPECT_EQ(layout.GetContentHeight(4), 230);

    // Twice the scale: twice every length.
    CThumbnailLayout large(2.0);
    large.SetClientSize(680, 400);
    EXPECT_EQ(large.GetColumns(), 3);
    EXPECT_EQ(large.GetCellRect(4), gfx::Rect::FromXYWH(240, 240, 200, 200));
}

TEST(ThumbnailLayout, HitTestFindsCellsOnlyInsideThem) {
    CThumbnailLayout layout;
    layout.SetClientSize(340, 400);
    EXPECT_EQ(layout.HitTest(10, 10, 5), 0);
    EXPECT_EQ(layout.HitTest(109, 109, 5), 0);
    EXPECT_EQ(layout.HitTest(110, 50, 5), -1); // the gap
    EXPECT_EQ(layout.HitTest(5, 50, 5), -1);   // the margin
    EXPECT_EQ(layout.HitTest(125, 130, 5), 4);
    EXPECT_EQ(layout.HitTest(250, 130, 5), -1); // no sixth thumbnail
    EXPECT_EQ(layout.HitTest(335, 50, 5), -1);  // right of the last column
}

TEST(ThumbnailLayout, ScrollingShowsTheWholeCellUpToTheEndOfTheContent) {
    CThumbnailLayout layout;
    layout.SetClientSize(340, 250);
    const int count = 60; // 20 rows, content 10 + 20 x 110 = 2210 high
    EXPECT_EQ(layout.GetMaxScroll(count), 2210 - 250);
    EXPECT_EQ(layout.ScrollToShow(0, 0, count), 0);
    EXPECT_EQ(layout.ScrollToShow(4, 0, count), 0);
    // Row 2 ends at 330: scrolled so it ends 2 pixels above the bottom.
    EXPECT_EQ(layout.ScrollToShow(6, 0, count), 330 - 250 + 2);
    // Far below the first screen (a cap at the client height would leave it hidden).
    EXPECT_EQ(layout.ScrollToShow(50, 0, count), 16 * 110 + 110 - 250 + 2);
    // The last row: 2 pixels of room below it.
    EXPECT_EQ(layout.ScrollToShow(59, 0, count), 2200 - 250 + 2);
    // Above the view: 2 pixels above its top.
    EXPECT_EQ(layout.ScrollToShow(3, 1000, count), 118);
    EXPECT_EQ(layout.ScrollToShow(0, 1000, count), 8);
    // Shown already: unchanged.
    EXPECT_EQ(layout.ScrollToShow(30, 1100, count), 1100);

    EXPECT_EQ(layout.GetVisibleRange(0, count), (std::pair<int, int>{0, 9}));
    EXPECT_EQ(layout.GetVisibleRange(1100, count), (std::pair<int, int>{30, 39})); // row 9 ends at 1100
    EXPECT_EQ(layout.GetVisibleRange(1099, count), (std::pair<int, int>{27, 39}));
    EXPECT_EQ(layout.GetVisibleRange(1960, count), (std::pair<int, int>{51, 60}));
    EXPECT_EQ(layout.GetLineStep(), 110);
    EXPECT_EQ(layout.GetPageStep(), 220);
}

TEST(PictureViewerLayout, ZoomGrowsByWholePicturesAndComesBackExactly) {
    PictureViewerLayout opening;
    opening.client = gfx::Rect::FromXYWH(0, 0, 500, 400);
    opening.picture = gfx::Rect::FromXYWH(10, 10, 200, 250);
    opening.commentLabel = gfx::Rect::FromXYWH(230, 10, 100, 20);
    opening.comment = gfx::Rect::FromXYWH(230, 32, 260, 228);
    opening.zoomLabel = gfx::Rect::FromXYWH(10, 280, 60, 20);
    opening.slider = gfx::Rect::FromXYWH(80, 275, 130, 30);
    opening.label100 = gfx::Rect::FromXYWH(80, 305, 40, 16);
    opening.label500 = gfx::Rect::FromXYWH(170, 305, 40, 16);
    opening.ok = gfx::Rect::FromXYWH(400, 360, 90, 30);

    EXPECT_EQ(ZoomPictureViewer(opening, 1), opening);
    const PictureViewerLayout five = ZoomPictureViewer(opening, 5);
    EXPECT_EQ(five.client, gfx::Rect::FromXYWH(0, 0, 500 + 800, 400 + 1000));
    EXPECT_EQ(five.picture, gfx::Rect::FromXYWH(10, 10, 1000, 1250));
    EXPECT_EQ(five.comment, gfx::Rect::FromXYWH(1030, 32, 260, 1228));
    EXPECT_EQ(five.commentLabel, gfx::Rect::FromXYWH(1030, 10, 100, 20));
    EXPECT_EQ(five.zoomLabel, gfx::Rect::FromXYWH(10, 1280, 860, 20));
    EXPECT_EQ(five.slider, gfx::Rect::FromXYWH(80, 1275, 130, 30));
    EXPECT_EQ(five.label100, gfx::Rect::FromXYWH(80, 1305, 40, 16));
    EXPECT_EQ(five.label500, gfx::Rect::FromXYWH(170, 1305, 40, 16));
    EXPECT_EQ(five.ok, gfx::Rect::FromXYWH(1200, 1360, 90, 30));
    EXPECT_EQ(ZoomPictureViewer(opening, 2).picture.Width(), 400);
    // Beyond the slider's range: its ends.
    EXPECT_EQ(ZoomPictureViewer(opening, 9), five);
    EXPECT_EQ(ZoomPictureViewer(opening, 0), opening);
}

} // namespace
