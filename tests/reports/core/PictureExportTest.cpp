/*
 * Checks how a picture export names the file of each page, tells the format from the file's ending
 * in any case, and limits the picture's size.
 */
#include <gtest/gtest.h>

#include "reports/core/PictureExport.h"

TEST(PictureExport, PageFileNames) {
    EXPECT_EQ(PicturePageFileName(L"/tmp/report.png", 1, 1, 1), L"/tmp/report.png");
    EXPECT_EQ(PicturePageFileName(L"/tmp/report.png", 1, 3, 1), L"/tmp/report_1_1.png");
    EXPECT_EQ(PicturePageFileName(L"/tmp/report.png", 3, 3, 1), L"/tmp/report_3_1.png");
    // Page 2 of 4 in 2 columns is row (2 - 1) / 2 + 1 = 1 and column (2 - 1) % 2 + 1 = 2; with 0
    // columns the page number alone is appended.
    EXPECT_EQ(PicturePageFileName(L"/tmp/chart.png", 2, 4, 2), L"/tmp/chart_1_2.png");
    EXPECT_EQ(PicturePageFileName(L"/tmp/chart.png", 3, 4, 2), L"/tmp/chart_2_1.png");
    EXPECT_EQ(PicturePageFileName(L"/tmp/chart.png", 2, 4, 0), L"/tmp/chart_2.png");
    EXPECT_EQ(PicturePageFileName(L"/tmp/report", 2, 3, 1), L"/tmp/report_2_1");
    EXPECT_EQ(PicturePageFileName(L"/home/a.b/report", 2, 3, 1), L"/home/a.b/report_2_1")
        << "a dot in a folder is not the file's";
}

TEST(PictureExport, FormatsAndTheSizeCap) {
    EXPECT_EQ(PictureFormatOfFile(L"/x/a.PNG"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOfFile(L"/x/a.jpeg"), PictureFormat::Jpeg);
    EXPECT_EQ(PictureFormatOfFile(L"/x/a.Jpg"), PictureFormat::Jpeg);
    EXPECT_EQ(PictureFormatOfFile(L"/x/a.tif"), PictureFormat::Tiff);
    EXPECT_EQ(PictureFormatOfFile(L"/x.png/a"), PictureFormat::None);
    EXPECT_EQ(PictureFormatOfFile(L"/x/a.pdf"), PictureFormat::None);
    EXPECT_TRUE(IsPictureSizeAllowed(2480, 3508));
    // A side can be too long by itself, however small the area. At four bytes a pixel, 30000 by
    // 30000 fails by its total instead.
    EXPECT_FALSE(IsPictureSizeAllowed(32768, 10));
    EXPECT_FALSE(IsPictureSizeAllowed(30000, 30000)) << "3.6 GB of pixels";
    EXPECT_FALSE(IsPictureSizeAllowed(0, 10));
    EXPECT_FALSE(IsPictureSizeAllowed(2000000000LL, 2000000000LL)) << "no overflow";
}
