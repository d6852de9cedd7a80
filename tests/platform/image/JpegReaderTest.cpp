/*
 * Makes JPEG files with ImageMagick in a scratch folder and checks how they are read: pixel values
 * against a second decoder, reduced sizes for thumbnails, and refusal of unusable input. Each test
 * first makes its files and stops if that fails, since nothing after it would have meaning. Both
 * the direct reader and the general picture loader are given a target size.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/image/JpegReader.h"
#include "platform/image/PictureLoader.h"
#include "tests/support/MediaTools.h"
#include "tests/support/ScratchFolder.h"

namespace {

// A JPEG made by ImageMagick from a gradient; true when written.
bool MakeJpeg(const std::filesystem::path& path, const std::string& geometry,
              const std::string& colourSpace = "sRGB") {
    return RunProgram({"convert", "-size", geometry, "gradient:#c02030-#3070d0", "-colorspace", colourSpace,
                       "-quality", "95", path.string()}) == 0;
}

TEST(JpegReader, ReadsAsTheReferenceDecoderDoes) {
    ScratchFolder folder;
    const auto colour = folder / "colour.jpg";
    ASSERT_TRUE(MakeJpeg(colour, "61x37")) << "ImageMagick's convert is needed (scripts/install-deps.sh)";
    const auto grey = folder / "grey.jpg";
    ASSERT_TRUE(MakeJpeg(grey, "20x10", "Gray"));
    for (const auto& file : {colour, grey}) {
        SCOPED_TRACE(file.filename().string());
        CPixelBuffer pixels;
        ASSERT_TRUE(ReadJpegFile(file.wstring(), pixels));
        const std::vector<std::uint8_t> reference = DecodeWithImageMagick(file);
        // This must stop the test on a mismatch, because the loop below indexes both buffers by
        // the reference's size.
        ASSERT_EQ(reference.size(), pixels.GetByteCount());
        int worst = 0;
        // The bytes are promoted to int before the subtraction, so negative differences survive
        // until abs.
        for (std::size_t i = 0; i < reference.size(); ++i)
            worst = std::max(worst, std::abs(reference[i] - pixels.Data()[i]));
        // Decoders may round the colour conversion and the smoothing differently.
        EXPECT_LE(worst, 3);
        EXPECT_FALSE(pixels.HasAlpha());
    }
}

TEST(JpegReader, ThumbnailsAreDecodedSmallWithoutGettingSmallerThanShown) {
    ScratchFolder folder;
    const auto photo = folder / "photo.jpg";
    ASSERT_TRUE(MakeJpeg(photo, "800x600"));
    CPixelBuffer pixels;
    // Shown at 96 x 72: an eighth (100 x 75) still covers it.
    ASSERT_TRUE(ReadJpegFile(photo.wstring(), pixels, {96, 96}));
    // 800 / 8 = 100 and 600 / 8 = 75, both at least the 96 x 72 shown.
    EXPECT_EQ(pixels.GetWidth(), 100);
    EXPECT_EQ(pixels.GetHeight(), 75);
    // Shown at 192 x 144: a quarter (200 x 150).
    ASSERT_TRUE(LoadPictureFile(photo.wstring(), pixels, {192, 192}));
    // An eighth would be only 100 wide, too small for 192. Going through LoadPictureFile also
    // shows that the loader hands the target size on.
    EXPECT_EQ(pixels.GetWidth(), 200);
    // Without a place, or for a place larger than the picture: the whole picture.
    ASSERT_TRUE(ReadJpegFile(photo.wstring(), pixels));
    EXPECT_EQ(pixels.GetWidth(), 800);
    // A larger target does not enlarge the picture.
    ASSERT_TRUE(ReadJpegFile(photo.wstring(), pixels, {1000, 1000}));
    EXPECT_EQ(pixels.GetWidth(), 800);
}

TEST(JpegReader, RefusesWhatItCannotRead) {
    ScratchFolder folder;
    const auto cmyk = folder / "cmyk.jpg";
    ASSERT_TRUE(MakeJpeg(cmyk, "16x16", "CMYK"));
    const auto good = folder / "good.jpg";
    ASSERT_TRUE(MakeJpeg(good, "64x64"));
    const std::string bytes = ReadFileBytes(good);
    std::string scrambled = bytes;
    // The first 20 bytes stay as they are, so the signature still matches and the damage has to be
    // noticed further on. XOR with a non-zero value changes each byte it touches.
    for (std::size_t i = 20; i < scrambled.size(); i += 7)
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    const std::filesystem::path files[] = {
        cmyk,
        folder.WriteFile("header-only.jpg", bytes.substr(0, 40)),
        folder.WriteFile("scrambled.jpg", scrambled),
        folder.WriteFile("text.jpg", "not a picture"),
        folder / "missing.jpg",
    };
    for (const auto& file : files) {
        CPixelBuffer pixels;
        EXPECT_FALSE(ReadJpegFile(file.wstring(), pixels)) << file;
        // A failed read must not leave a partly decoded picture behind, as the header-only and
        // scrambled files could.
        EXPECT_TRUE(pixels.IsEmpty()) << file;
    }
    EXPECT_TRUE(HasJpegSignature(bytes.data(), bytes.size()));
    // The two-byte start marker alone is too short to count as a signature.
    EXPECT_FALSE(HasJpegSignature("\xFF\xD8", 2));
}

} // namespace
