/*
 * Checks the path from a picture or video file to a thumbnail: target sizes, pixel reduction, the
 * choice of decoder for a file, and the cache that makes thumbnails in the background. The size
 * and scaling tests work on pixels in memory, the others on files in a scratch folder with a fake
 * general decoder registered. Cache tests pause the workers, ask, resume and wait until idle, so
 * that the states and message counts they see do not depend on timing. A request answers Pending
 * first, and a later one for the same key gives the result.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <clocale>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "platform/core/FileSystemPath.h"
#include "platform/core/Registry.h"
#include "platform/image/CThumbnailCache.h"
#include "platform/image/PictureLoader.h"
#include "platform/image/PixelScaling.h"
#include "tests/platform/image/TestPng.h"
#include "tests/support/MediaTools.h"
#include "tests/support/ScratchFolder.h"

namespace {

// EXPECT rather than ASSERT is needed here, because ASSERT can only be used in functions returning
// void.
CPixelBuffer Solid(int width, int height, std::array<std::uint8_t, 4> colour, bool alpha = false) {
    CPixelBuffer pixels;
    EXPECT_TRUE(pixels.Create(width, height));
    pixels.SetHasAlpha(alpha);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::memcpy(pixels.Row(y) + x * 4, colour.data(), 4);
    return pixels;
}

TEST(PictureSizes, ThumbnailsKeepSmallPicturesAndReduceLargeOnes) {
    struct Case {
        int w, h, W, H;
        PixelSize expected;
    };
    // A picture that fits the box keeps its size. Otherwise the tighter side sets the scale: 3000
    // x 2000 becomes 96 x 64. For 500 x 1 the height would round to 0 but stays at 1, and an empty
    // side gives 0 x 0.
    for (Case c :
         {Case{50, 40, 96, 96, {50, 40}}, Case{96, 40, 96, 96, {96, 40}}, Case{3000, 2000, 96, 96, {96, 64}},
          Case{2000, 3000, 96, 96, {64, 96}}, Case{500, 1, 96, 96, {96, 1}}, Case{95, 95, 96, 96, {95, 95}},
          Case{0, 10, 96, 96, {0, 0}}})
        EXPECT_EQ(ThumbnailSize(c.w, c.h, c.W, c.H), c.expected) << c.w << "x" << c.h;
    // Fitting enlarges too.
    EXPECT_EQ(FitPictureInto(50, 40, 100, 100), (PixelSize{100, 80}));
}

TEST(PictureSizes, ReducingAveragesAndTransparentPixelsLendNoColour) {
    CPixelBuffer source = Solid(4, 2, {200, 100, 50, 255});
    std::memcpy(source.Row(0), "\x00\x00\x00\xff", 4);
    CPixelBuffer out;
    ASSERT_TRUE(ScalePixels(source, 2, 1, out));
    // The left target pixel covers one black and three coloured pixels.
    EXPECT_EQ(out.Row(0)[0], 150);
    EXPECT_EQ(out.Row(0)[1], 75);
    EXPECT_EQ(out.Row(0)[4], 200);

    CPixelBuffer glass = Solid(2, 1, {255, 0, 0, 255}, true);
    std::memcpy(glass.Row(0) + 4, "\x00\x00\xff\x00", 4);
    ASSERT_TRUE(ScalePixels(glass, 1, 1, out));
    // Colours are weighted by alpha, so the fully transparent blue pixel adds nothing and red
    // stays 255. Alpha itself is a plain average: 127.5, rounded up to 128.
    EXPECT_EQ(out.Row(0)[0], 255);
    EXPECT_EQ(out.Row(0)[2], 0);
    EXPECT_EQ(out.Row(0)[3], 128);
    EXPECT_TRUE(out.HasAlpha());

    CPixelBuffer large = Solid(3000, 2000, {10, 200, 30, 255});
    ASSERT_TRUE(ScalePixels(large, 96, 64, out));
    // This is the green of the very last target pixel, where an uneven step (31.25 source pixels)
    // would show an error at the edge.
    EXPECT_EQ(out.Row(63)[95 * 4 + 1], 200);
    EXPECT_FALSE(ScalePixels(CPixelBuffer(), 10, 10, out));
    EXPECT_FALSE(ScalePixels(large, 0, 10, out));
}

// A general decoder that stands for the user interface's: reads files named *.fake as a 2 x 2
// green picture.
std::atomic<int> g_fakeCalls{0};
class CFakeDecoder : public IPictureFileDecoder {
public:
    bool DecodePictureFile(const std::wstring& path, CPixelBuffer& pixels) override {
        // Counted before the name is checked, so a refused file counts as a call too.
        ++g_fakeCalls;
        if (!path.ends_with(L".fake"))
            return false;
        pixels = Solid(2, 2, {0, 255, 0, 255});
        return true;
    }
};

class PictureFiles : public ::testing::Test {
protected:
    ScratchFolder m_folder;
    CFakeDecoder m_decoder;
    // Declared after the decoder, so the registration ends before the decoder it points to is
    // destroyed.
    TScopedRegistration<IPictureFileDecoder> m_lent{&m_decoder};
};

TEST_F(PictureFiles, PngThroughTheOwnReaderOtherFilesThroughTheGeneralDecoder) {
    const auto png = m_folder.WriteFile("a.png", EncodeTestPng(3, 2, TestPixels(3, 2, 1, true, false)));
    CPixelBuffer pixels;
    // The counter is global and keeps its value between tests, so each part that checks it starts
    // from 0.
    g_fakeCalls = 0;
    ASSERT_TRUE(LoadPictureFile(png.wstring(), pixels));
    EXPECT_EQ(pixels.GetWidth(), 3);
    EXPECT_EQ(g_fakeCalls, 0);

    // A PNG the reader does not read (here interlaced) goes to the general decoder.
    TestPngOptions interlaced;
    interlaced.interlace = 1;
    const auto other =
        m_folder.WriteFile("b.png", EncodeTestPng(3, 2, TestPixels(3, 2, 1, true, false), interlaced));
    // The fake refuses the name b.png, so loading fails, but the count of 1 shows that it was
    // asked.
    EXPECT_FALSE(LoadPictureFile(other.wstring(), pixels));
    EXPECT_EQ(g_fakeCalls, 1);
    EXPECT_TRUE(LoadPictureFile(m_folder.WriteFile("c.fake", "x").wstring(), pixels));
    EXPECT_EQ(pixels.GetWidth(), 2);

    // Only regular files reach the general decoder.
    g_fakeCalls = 0;
    // The name ends in .fake, so the decoder would accept it if asked. Opening a pipe without a
    // writer for reading would block, so the type must be checked before the file is opened.
    const auto pipe = m_folder / "pipe.fake";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(LoadPictureFile(pipe.wstring(), pixels));
    EXPECT_FALSE(LoadPictureFile((m_folder / "missing.fake").wstring(), pixels));
    EXPECT_EQ(g_fakeCalls, 0);

    // With no decoder lent, only the own readers read; the one lent before comes back after.
    {
        TScopedRegistration<IPictureFileDecoder> none(nullptr);
        EXPECT_FALSE(LoadPictureFile((m_folder / "c.fake").wstring(), pixels));
        EXPECT_TRUE(LoadPictureFile(png.wstring(), pixels));
    }
    // Still 0 after the pipe, the missing file and the block without a decoder. The next load
    // succeeds only if the end of the block put the fixture's decoder back.
    EXPECT_EQ(g_fakeCalls, 0);
    EXPECT_TRUE(LoadPictureFile((m_folder / "c.fake").wstring(), pixels));
}

TEST_F(PictureFiles, NamesOutsideAsciiAreReadInEveryLocale) {
    const auto png = m_folder.WriteFile(PathFromText(L"Müller Sørensen 日本/Förster ß Ørsted 日本 (2).png"),
                                        EncodeTestPng(3, 2, TestPixels(3, 2, 1, true, false)));
    const auto fake = m_folder.WriteFile(PathFromText(L"Müller Sørensen 日本/Förster ß Ørsted 日本 (2).fake"), "x");
    // Copied into a string because a later setlocale call may overwrite the text the pointer leads
    // to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // The C locale cannot convert these letters, so a conversion that relied on the locale would
    // fail there. Both the own reader and the general decoder are tried in each locale.
    for (const char* locale : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
        CPixelBuffer pixels;
        EXPECT_TRUE(LoadPictureFile(TextFromPath(png), pixels));
        EXPECT_EQ(pixels.GetWidth(), 3);
        EXPECT_TRUE(LoadPictureFile(TextFromPath(fake), pixels));
        EXPECT_EQ(pixels.GetWidth(), 2);
    }
    std::setlocale(LC_ALL, before.c_str());
}

TEST_F(PictureFiles, ThumbnailsAreMadeOnceOnWorkersAndRemadeWhenTheFileChanges) {
    CThumbnailCache cache(2);
    std::atomic<int> told{0};
    auto client = std::make_shared<CThumbnailCache::Client>([&] { ++told; });
    const auto big =
        m_folder.WriteFile("big.png", EncodeTestPng(300, 200, TestPixels(300, 200, 5, false, true)));
    const auto small =
        m_folder.WriteFile("small.png", EncodeTestPng(40, 30, TestPixels(40, 30, 5, false, true)));
    const auto clip = m_folder / "clip.avi";
    ASSERT_TRUE(MakeColourVideo(clip, 320, 240, {0xFF0000}, "mpeg4", "yuv420p"));
    const auto text = m_folder.WriteFile("notes.txt", "words");

    const ThumbnailKey bigKey{big.wstring(), ThumbnailSource::Picture, 96, 96};
    const ThumbnailKey smallKey{small.wstring(), ThumbnailSource::Picture, 96, 96};
    const ThumbnailKey clipKey{clip.wstring(), ThumbnailSource::VideoFrame, 96, 96};
    const ThumbnailKey textKey{text.wstring(), ThumbnailSource::Picture, 96, 96};
    CThumbnailCache::Thumbnail thumbnail;
    // Without the pause a worker could finish before the next lines run, and Get would no longer
    // answer Pending.
    cache.SetPaused(true);
    for (const auto& key : {bigKey, smallKey, clipKey, textKey})
        EXPECT_EQ(cache.Get(key, client, thumbnail), CThumbnailCache::State::Pending);
    // Asked again while queued: still one request, one message.
    EXPECT_EQ(cache.Get(bigKey, client, thumbnail), CThumbnailCache::State::Pending);
    EXPECT_EQ(told, 0);
    cache.SetPaused(false);
    cache.WaitUntilIdle();
    // One message for each of the four keys, the failing text file included; the repeated request
    // for bigKey adds none.
    EXPECT_EQ(told, 4);

    ASSERT_EQ(cache.Get(bigKey, client, thumbnail), CThumbnailCache::State::Ready);
    EXPECT_EQ(thumbnail->GetWidth(), 96);
    EXPECT_EQ(thumbnail->GetHeight(), 64);
    ASSERT_EQ(cache.Get(smallKey, client, thumbnail), CThumbnailCache::State::Ready);
    EXPECT_EQ(thumbnail->GetWidth(), 40);
    ASSERT_EQ(cache.Get(clipKey, client, thumbnail), CThumbnailCache::State::Ready);
    // The 320 x 240 frame is scaled by 0.3 to 96 x 72.
    EXPECT_EQ(thumbnail->GetWidth(), 96);
    EXPECT_EQ(thumbnail->GetHeight(), 72);
    EXPECT_GT(thumbnail->Row(10)[0], 200);
    EXPECT_EQ(cache.Get(textKey, client, thumbnail), CThumbnailCache::State::Failed);
    // A missing file fails at once without being queued, so the count of messages stays at 4.
    EXPECT_EQ(
        cache.Get({(m_folder / "gone.png").wstring(), ThumbnailSource::Picture, 96, 96}, client, thumbnail),
        CThumbnailCache::State::Failed);
    EXPECT_EQ(told, 4);
    // Only the three finished thumbnails count, at 4 bytes a pixel: (6144 + 1200 + 6912) * 4 =
    // 57024. The failed ones take nothing.
    EXPECT_EQ(cache.GetByteCount(), (96u * 64 + 40 * 30 + 96 * 72) * 4);

    // Another picture under the same name: a new thumbnail.
    m_folder.WriteFile("big.png", EncodeTestPng(200, 200, TestPixels(200, 200, 6, false, true)));
    // The time is moved on by hand, as both writes may fall within one step of the file system's
    // clock.
    std::filesystem::last_write_time(big, std::filesystem::last_write_time(big) + std::chrono::seconds(5));
    EXPECT_EQ(cache.Get(bigKey, client, thumbnail), CThumbnailCache::State::Pending);
    cache.WaitUntilIdle();
    ASSERT_EQ(cache.Get(bigKey, client, thumbnail), CThumbnailCache::State::Ready);
    EXPECT_EQ(thumbnail->GetWidth(), 96);
    EXPECT_EQ(thumbnail->GetHeight(), 96);
}

TEST_F(PictureFiles, ClosedWindowsAreNotToldAndTheBudgetIsKept) {
    // Room for two 96 x 64 thumbnails.
    CThumbnailCache cache(1, 2 * 96 * 64 * 4);
    std::vector<ThumbnailKey> keys;
    for (int i = 0; i < 4; ++i) {
        const auto path = m_folder.WriteFile("p" + std::to_string(i) + ".png",
                                             EncodeTestPng(150, 100, TestPixels(150, 100, i, false, true)));
        keys.push_back({path.wstring(), ThumbnailSource::Picture, 96, 96});
    }
    std::atomic<int> told{0};
    auto client = std::make_shared<CThumbnailCache::Client>([&] { ++told; });
    CThumbnailCache::Thumbnail thumbnail;
    cache.SetPaused(true);
    cache.Get(keys[0], client, thumbnail);
    // The request is still queued when the client disconnects, so its message must be dropped
    // although the client object lives on.
    client->Disconnect();
    cache.SetPaused(false);
    cache.WaitUntilIdle();
    EXPECT_EQ(told, 0);

    client = std::make_shared<CThumbnailCache::Client>([&] { ++told; });
    for (const auto& key : keys) {
        cache.Get(key, client, thumbnail);
        // Waiting after each request fixes the order in which the thumbnails are made, and so
        // which ones are the oldest.
        cache.WaitUntilIdle();
    }
    EXPECT_LE(cache.GetByteCount(), 2u * 96 * 64 * 4);
    // The most recent ones are kept, the oldest given up.
    EXPECT_EQ(cache.Get(keys[3], client, thumbnail), CThumbnailCache::State::Ready);
    // Pending shows that it was given up; the request also queues it again.
    EXPECT_EQ(cache.Get(keys[0], client, thumbnail), CThumbnailCache::State::Pending);

    // A window gone before its thumbnails were made: they are not made at all.
    cache.WaitUntilIdle();
    cache.Clear();
    cache.SetPaused(true);
    auto gone = std::make_shared<CThumbnailCache::Client>([&] { ++told; });
    cache.Get(keys[1], gone, thumbnail);
    // Drops the test's only reference while the request is queued. Unlike the Disconnect case
    // above, the object itself is gone here.
    gone.reset();
    cache.SetPaused(false);
    cache.WaitUntilIdle();
    EXPECT_EQ(cache.GetByteCount(), 0u);
}

} // namespace
