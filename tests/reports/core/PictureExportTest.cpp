#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "reports/core/PictureExport.h"

TEST(PictureExport, PageFileNames) {
    EXPECT_EQ(PicturePageFileName(L"/tmp/report.png", 1, 1, 1), L"/tmp/report.png");
    EXPECT_EQ(PicturePageFileName(L"/tmp/report.png", 1, 3, 1), L"/tmp/report_1_1.png");
    EXPECT_EQ(PicturePageFileName(L"/tmp/report.png", 3, 3, 1), L"/tmp/report_3_1.png");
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
    EXPECT_FALSE(IsPictureSizeAllowed(32768, 10));
    EXPECT_FALSE(IsPictureSizeAllowed(30000, 30000)) << "3.6 GB of pixels";
    EXPECT_FALSE(IsPictureSizeAllowed(0, 10));
    EXPECT_FALSE(IsPictureSizeAllowed(2000000000LL, 2000000000LL)) << "no overflow";
}

TEST(PictureExport, ColoursReducedForGif) {
    // Few colours stay exactly as they are, in the order first met.
    std::vector<std::uint8_t> few = {255, 255, 255, 0, 0, 0, 255, 255, 255, 70, 90, 140};
    const std::vector<std::uint8_t> original = few;
    EXPECT_EQ(ReduceToPalette(few.data(), 4),
              (std::vector<std::uint8_t>{255, 255, 255, 0, 0, 0, 70, 90, 140}));
    EXPECT_EQ(few, original);

    // More than 256: every pixel becomes a colour of the palette, greys stay grey and close.
    std::vector<std::uint8_t> many;
    for (int i = 0; i < 300; ++i) {
        many.insert(many.end(), {static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i * 7 % 256),
                                 static_cast<std::uint8_t>(i * 13 % 256)});
    }
    for (int grey : {0, 30, 128, 200, 255})
        many.insert(many.end(), 3, static_cast<std::uint8_t>(grey));
    const std::vector<std::uint8_t> palette = ReduceToPalette(many.data(), many.size() / 3);
    ASSERT_EQ(palette.size(), 256u * 3);
    for (std::size_t i = 0; i < many.size(); i += 3) {
        bool found = false;
        for (std::size_t j = 0; j < palette.size() && !found; j += 3)
            found = palette[j] == many[i] && palette[j + 1] == many[i + 1] && palette[j + 2] == many[i + 2];
        ASSERT_TRUE(found) << i / 3;
    }
    const std::size_t greys = 300 * 3;
    const int expected[] = {0, 30, 128, 200, 255};
    for (int k = 0; k < 5; ++k) {
        const std::uint8_t* p = &many[greys + k * 3];
        EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << expected[k];
        EXPECT_LE(std::abs(p[0] - expected[k]), 3) << expected[k];
    }
}
