/*
 * Makes short clips with the ffmpeg tool and checks the first frame read back from them: its size,
 * its colours and the display aspect. Files that hold no usable frame must fail and leave the
 * output empty. Clips are written to a scratch folder on each run, so the tests depend on the tool
 * being installed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "platform/image/CPrintMedia.h"
#include "tests/support/MediaTools.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr unsigned kRed = 0xE01010;
constexpr unsigned kBlue = 0x1030D0;
constexpr unsigned kSteel = 0x3366CC;

// Every pixel of the frame is the colour, within tolerance per channel (lossy codecs).
void ExpectSolid(const CPixelBuffer& frame, unsigned colour, int tolerance) {
    // 0x3366CC, for example, splits into 51, 102 and 204, in the byte order of the pixels.
    const int expected[3] = {static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                             static_cast<int>(colour & 0xFF)};
    // The largest error is collected so that a bad frame gives one message instead of one for each
    // pixel. A frame without pixels would pass, so the caller checks the size first.
    int worst = 0;
    for (int y = 0; y < frame.GetHeight(); ++y)
        for (int x = 0; x < frame.GetWidth(); ++x) {
            const std::uint8_t* p = frame.Row(y) + x * 4;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(p[c] - expected[c]));
            ASSERT_EQ(p[3], 255);
        }
    EXPECT_LE(worst, tolerance) << "colour " << std::hex << colour;
}

TEST(VideoFirstFrame, ComesBackWithItsSizeAndColoursFromSeveralContainers) {
    ScratchFolder folder;
    struct Case {
        const char* file;
        const char* codec;
        const char* pixelFormat;
        std::vector<unsigned> colours;
        int tolerance;
    };
    const Case cases[] = {
        // The first frame is red, the later ones blue: the frame must be the first.
        {"clip.avi", "mpeg4", "yuv420p", {kRed, kBlue}, 12},
        {"clip.mov", "mjpeg", "yuvj422p", {kBlue, kRed}, 12},
        {"clip.mp4", "mpeg4", "yuv420p", {kSteel, kRed}, 12},
        // Lossless RGB: the colours exactly.
        {"clip.mkv", "ffv1", "bgr0", {kSteel, kBlue}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto path = folder / c.file;
        ASSERT_TRUE(MakeColourVideo(path, 64, 48, c.colours, c.codec, c.pixelFormat))
            << "the ffmpeg tool is needed (scripts/install-deps.sh)";
        CPixelBuffer frame;
        // The media object is gone after this line, so the frame must hold its pixels without it.
        ASSERT_TRUE(CPrintMedia(path.wstring()).GetFirstFrameBitmap(frame));
        EXPECT_EQ(frame.GetWidth(), 64);
        EXPECT_EQ(frame.GetHeight(), 48);
        EXPECT_FALSE(frame.HasAlpha());
        // The first colour of the clip is expected; a later frame would show the other one, far
        // outside the tolerance.
        ExpectSolid(frame, c.colours.front(), c.tolerance);
    }
}

TEST(VideoFirstFrame, NonSquarePixelsAreShownAtTheDisplayAspect) {
    ScratchFolder folder;
    const auto path = folder / "wide.mkv";
    // 64 x 48 pixels shown at 16:9: each pixel 4/3 as wide as high.
    ASSERT_TRUE(MakeColourVideo(path, 64, 48, {kSteel}, "ffv1", "bgr0", {"-aspect", "16:9"}));
    CPixelBuffer frame;
    ASSERT_TRUE(CPrintMedia(path.wstring()).GetFirstFrameBitmap(frame));
    // 64 * 4 / 3 = 85.33, rounded to 85. The width is stretched and the height kept.
    EXPECT_EQ(frame.GetWidth(), 85);
    EXPECT_EQ(frame.GetHeight(), 48);
}

TEST(VideoFirstFrame, FilesWithoutAFrameGiveNone) {
    ScratchFolder folder;
    const auto clip = folder / "clip.avi";
    ASSERT_TRUE(MakeColourVideo(clip, 32, 32, {kRed}, "mpeg4", "yuv420p"));
    const std::string bytes = ReadFileBytes(clip);
    const auto sound = folder / "sound.wav";
    ASSERT_EQ(RunProgram({"ffmpeg", "-nostdin", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=0.3",
                          sound.string()}),
              0);
    // Nothing ever writes to this pipe, so a plain open for reading would hang the test instead of
    // failing it.
    const auto pipe = folder / "pipe.avi";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    // The playlists name clip.avi, which lies in the same folder and has a good frame, so success
    // would mean that the named file was opened. The cut file keeps only the first 300 bytes of
    // that clip, and the sound file is valid media without a picture.
    const std::filesystem::path cases[] = {
        folder / "missing.avi",
        folder.Path(),
        pipe,
        folder.WriteFile("notes.txt", "not a video at all, only some words\n"),
        folder.WriteFile("empty.avi", ""),
        folder.WriteFile("cut.avi", bytes.substr(0, 300)),
        sound,
        // A playlist names another file: the demuxer may not open it.
        folder.WriteFile("list.m3u8",
                         "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nclip.avi\n#EXT-X-ENDLIST\n"),
        folder.WriteFile("list.ffconcat", "ffconcat version 1.0\nfile clip.avi\n"),
    };
    for (const auto& path : cases) {
        CPixelBuffer frame;
        EXPECT_FALSE(CPrintMedia(path.wstring()).GetFirstFrameBitmap(frame)) << path;
        // A failed call must not leave part of a picture behind.
        EXPECT_TRUE(frame.IsEmpty()) << path;
    }
}

} // namespace
