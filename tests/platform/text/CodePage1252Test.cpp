/*
 * Checks that bytes survive the way to Unicode and back, and that characters without a byte give
 * -1.
 */
#include <gtest/gtest.h>

#include "platform/text/CodePage1252.h"

TEST(CodePage1252, EveryByteMapsBackToItself) {
    EXPECT_EQ(Windows1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Windows1252ToUnicode(0x9F), U'\u0178');
    // 0x81 keeps its own number, unlike 0x80, which is the euro sign.
    EXPECT_EQ(Windows1252ToUnicode(0x81), U'\u0081');
    EXPECT_EQ(Windows1252ToUnicode(0xE4), U'\u00E4');
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(UnicodeToWindows1252(Windows1252ToUnicode(static_cast<unsigned char>(b))), b);
    EXPECT_EQ(UnicodeToWindows1252(U'\u0416'), -1);
    EXPECT_EQ(UnicodeToWindows1252(U'\u0080'), -1); // the euro sign holds that byte
}

