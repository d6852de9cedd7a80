#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/core/Utf8.h"
#include "platform/text/TextFields.h"
#include "platform/text/TextPool.h"

class TextPoolTest : public ::testing::Test {
protected:
    void SetUp() override { StringPoolFree(); }
    void TearDown() override { StringPoolFree(); }
};

TEST_F(TextPoolTest, HandlesCountFromZeroInOrderOfFirstAddition) {
    EXPECT_EQ(StringPoolAdd(L"photo"), 0);
    EXPECT_EQ(StringPoolAdd(L"video"), 1);
    EXPECT_EQ(StringPoolAdd(L"photo"), 0);
    EXPECT_EQ(StringPoolAdd(L"Photo"), 2) << "letter case makes a different text";
    EXPECT_EQ(StringPoolAdd(L"audio"), 3);
    EXPECT_STREQ(StringPoolGet(1), L"video");
    EXPECT_EQ(StringPoolFind(L"Photo"), 2);
    EXPECT_EQ(StringPoolFind(L"PHOTO"), -1);
}

TEST_F(TextPoolTest, NullAndEmptyTextsAreNoText) {
    EXPECT_EQ(StringPoolAdd(nullptr), -1);
    EXPECT_EQ(StringPoolAdd(L""), -1);
    EXPECT_EQ(StringPoolFind(L"x"), -1) << "nothing was added";
    EXPECT_EQ(StringPoolAdd(L"x"), 0);
    EXPECT_EQ(StringPoolFind(nullptr), -1);
    EXPECT_EQ(StringPoolFind(L""), -1);
    EXPECT_EQ(StringPoolGet(-1), nullptr);
    EXPECT_EQ(StringPoolGet(1), nullptr) << "the current number of entries is no handle yet";
}

TEST_F(TextPoolTest, PointersStayValidWhileThePoolGrows) {
    const wchar_t* first = StringPoolGet(StringPoolAdd(L"a"));
    for (int i = 0; i < 10000; ++i)
        StringPoolAdd(std::to_wstring(i).c_str());
    EXPECT_EQ(StringPoolGet(0), first);
    EXPECT_STREQ(first, L"a");
    EXPECT_EQ(StringPoolFind(L"9999"), 10000);
}

// The UTF-8 form of a handle: that of its text, none for no text, kept where it is while the pool
// and the forms made grow, and made anew for the text a handle names after the pool was freed.
TEST_F(TextPoolTest, Utf8FormsAreThoseOfTheTextsAndStayWhereTheyAre) {
    const int accented = StringPoolAdd(L"Begr\u00E4bnisse \u20AC");
    const int shortText = StringPoolAdd(L"KB");
    EXPECT_EQ(StringPoolGetUtf8(accented), "Begr\xC3\xA4" "bnisse \xE2\x82\xAC");
    const std::string_view first = StringPoolGetUtf8(shortText);
    EXPECT_EQ(first, "KB");
    EXPECT_EQ(StringPoolGetUtf8(-1), "");
    EXPECT_EQ(StringPoolGetUtf8(2), "") << "no handle yet";
    for (int i = 0; i < 10000; ++i)
        EXPECT_EQ(StringPoolGetUtf8(StringPoolAdd(std::to_wstring(i).c_str())), std::to_string(i));
    EXPECT_EQ(StringPoolGetUtf8(shortText).data(), first.data());
    EXPECT_EQ(first, "KB");
    StringPoolFree();
    EXPECT_EQ(StringPoolGetUtf8(0), "");
    EXPECT_EQ(StringPoolAdd(L"neu"), 0);
    EXPECT_EQ(StringPoolGetUtf8(0), "neu");
}

// Texts read as UTF-8 take the handles of their wide forms, whether those came first as wide
// texts or as bytes, and bytes that are no UTF-8 form of their own text are read the same way
// each time.
TEST_F(TextPoolTest, Utf8TextsShareTheHandlesOfTheirWideForms) {
    const std::string bad = "Stra\xDF" "e";  // Latin-1, not UTF-8
    const std::string cut("ab\0cd", 5);
    EXPECT_EQ(StringPoolAdd(L"Kirchenbuch"), 0);
    EXPECT_EQ(StringPoolAddUtf8("Kirchenbuch"), 0);
    EXPECT_EQ(StringPoolAddUtf8("Begr\xC3\xA4" "bnisse"), 1);
    EXPECT_EQ(StringPoolAdd(L"Begr\u00E4bnisse"), 1);
    EXPECT_EQ(StringPoolAddUtf8(""), -1);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(StringPoolAddUtf8(bad), StringPoolAdd(FromUtf8(bad).c_str()));
        EXPECT_EQ(StringPoolAddUtf8(cut), StringPoolAdd(FromUtf8(cut).c_str()));
        EXPECT_EQ(StringPoolAddUtf8("Begr\xC3\xA4" "bnisse"), 1);
    }
    EXPECT_STREQ(StringPoolGet(StringPoolAddUtf8(cut)), L"ab");
    StringPoolFree();
    EXPECT_EQ(StringPoolAddUtf8("neu"), 0);
    EXPECT_EQ(StringPoolAddUtf8("Kirchenbuch"), 1) << "the forms read before the pool was freed are gone";
    EXPECT_STREQ(StringPoolGet(1), L"Kirchenbuch");
}

// The look-up by UTF-8 bytes grows with the texts read: every text read again, in any order and
// among texts that differ in one byte, finds the handle it was given first.
TEST_F(TextPoolTest, ManyUtf8TextsKeepTheirHandlesAsTheLookUpGrows) {
    constexpr int kTexts = 5000;
    const auto text = [](int i) { return "Band " + std::to_string(i) + (i % 2 ? " \xC3\xA4" : ""); };
    for (int i = 0; i < kTexts; ++i)
        ASSERT_EQ(StringPoolAddUtf8(text(i)), i);
    for (int i = kTexts; i-- > 0;)
        ASSERT_EQ(StringPoolAddUtf8(text(i)), i);
    EXPECT_EQ(StringPoolAddUtf8("Band 5000"), kTexts);
    EXPECT_EQ(StringPoolFind(FromUtf8(text(4999)).c_str()), 4999);
    EXPECT_STREQ(StringPoolGet(1), L"Band 1 \u00E4");
}

TEST_F(TextPoolTest, FreeStartsHandlesAgainAtZero) {
    StringPoolAdd(L"a");
    StringPoolAdd(L"b");
    StringPoolFree();
    EXPECT_EQ(StringPoolGet(0), nullptr);
    EXPECT_EQ(StringPoolGet(1), nullptr);
    EXPECT_EQ(StringPoolFind(L"a"), -1);
    EXPECT_EQ(StringPoolAdd(L"b"), 0);
    EXPECT_STREQ(StringPoolGet(0), L"b");
    EXPECT_EQ(StringPoolGet(1), nullptr);
}

// The pool is written by one thread at a time: a thread hands it on by letting go of it, and a
// write while another thread holds it stops the program instead of corrupting the pool.
TEST_F(TextPoolTest, OneThreadAtATimeWritesThePool) {
    StringPoolAdd(L"here");
    StringPoolRelease();
    int there = -1;
    std::thread([&] {
        there = StringPoolAdd(L"there");
        StringPoolRelease();
    }).join();
    EXPECT_EQ(there, 1);
    EXPECT_EQ(StringPoolAdd(L"back here"), 2);
}

TEST(TextPoolDeathTest, AWriteWhileAnotherThreadHoldsThePoolStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            StringPoolAdd(L"here");
            std::thread([] { StringPoolAdd(L"there"); }).join();
        },
        "the text pool was written from a thread that does not hold it");
}

TEST(TextFields, SetStringFieldLeavesEmptyTextsNull) {
    wchar_t* field = nullptr;
    SetStringField(L"", &field);
    EXPECT_EQ(field, nullptr);
    SetStringField(L"Anna", &field);
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field, L"Anna");
    SetStringField(L"", &field);
    EXPECT_EQ(field, nullptr) << "the old text is released";
}

TEST(TextFields, CopyStringFieldKeepsEmptyButNotNullTexts) {
    wchar_t* field = nullptr;
    CopyStringField(L"", &field);
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field, L"");
    CopyStringField(L"Berlin", &field);
    EXPECT_STREQ(field, L"Berlin");
    CopyStringField(nullptr, &field);
    EXPECT_EQ(field, nullptr);
}

TEST(TextFields, CopiesAreOwnedAndMayComeFromTheFieldItself) {
    wchar_t source[] = L"Maria";
    wchar_t* field = nullptr;
    CopyStringField(source, &field);
    source[0] = L'X';
    EXPECT_STREQ(field, L"Maria");
    CopyStringField(field, &field);
    EXPECT_STREQ(field, L"Maria");
    FreeStringField(&field);
    EXPECT_EQ(field, nullptr);
}
