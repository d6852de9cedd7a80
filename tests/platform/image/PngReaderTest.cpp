/*
 * Checks the PNG reader from three sides: correct pixels, tolerance for harmless oddities, and a
 * definite status for broken input. Files from ImageMagick, ffmpeg and the tests' own encoder are
 * decoded and compared both with ImageMagick's decoding and with the source pixels. Broken
 * variants are assembled chunk by chunk around one good picture, so each differs from a working
 * file in a known way. Most cases decode from memory; the file-based calls cover premultiplied
 * alpha and paths that are not regular files.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/image/PngReader.h"
#include "tests/platform/image/TestPng.h"
#include "tests/support/MediaTools.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Copies the pixels into a vector so that they can be compared with the source by value, size
// included.
std::vector<std::uint8_t> Bytes(const CPixelBuffer& pixels) {
    return std::vector<std::uint8_t>(pixels.Data(), pixels.Data() + pixels.GetByteCount());
}

PngStatus Decode(const std::string& png, CPixelBuffer& pixels) {
    return DecodePng(png.data(), png.size(), pixels);
}

// For callers that need only the status; the decoded pixels are dropped.
PngStatus Decode(const std::string& png) {
    CPixelBuffer pixels;
    return Decode(png, pixels);
}

// A PNG file made for the comparison and the pixels it was made from.
struct MadeFile {
    std::filesystem::path path;
    // Four bytes per pixel in RGBA order, even when the file itself stores only RGB.
    std::vector<std::uint8_t> source;
    int width = 0;
    int height = 0;
};

// Decodes every file with the reader and all of them with one run of ImageMagick; both must
// agree with the pixels each file was made from.
void ExpectSameAsReference(const std::vector<MadeFile>& files, const std::filesystem::path& folder) {
    std::vector<std::string> arguments{"convert"};
    for (const MadeFile& file : files)
        arguments.push_back(file.path.string());
    // With +adjoin, convert writes one output per input and fills %d with a number from 0 in
    // argument order. The loop below relies on this to pair files[i] with reference-i.
    for (const char* part : {"-depth", "8", "+adjoin"})
        arguments.push_back(part);
    arguments.push_back("rgba:" + (folder / "reference-%d.rgba").string());
    // A failed ASSERT leaves only this helper; the calling test carries on after the call.
    ASSERT_EQ(RunProgram(arguments), 0) << "ImageMagick's convert is needed (scripts/install-deps.sh)";
    for (std::size_t i = 0; i < files.size(); ++i) {
        const MadeFile& file = files[i];
        SCOPED_TRACE(file.path.filename().string());
        CPixelBuffer pixels;
        PngStatus status = ReadPngToDib(file.path.wstring(), false, pixels);
        ASSERT_EQ(status, PngStatus::Ok) << PngStatusText(status);
        ASSERT_EQ(pixels.GetWidth(), file.width);
        ASSERT_EQ(pixels.GetHeight(), file.height);
        const std::string reference = ReadFileBytes(folder / ("reference-" + std::to_string(i) + ".rgba"));
        EXPECT_TRUE(Bytes(pixels) == std::vector<std::uint8_t>(reference.begin(), reference.end()))
            << "differs from ImageMagick's decoding";
        // Compares without ImageMagick's decoder, so a mistake shared by both decoders would still
        // show.
        EXPECT_TRUE(Bytes(pixels) == file.source) << "differs from the pixels the file was made from";
    }
}

// The row filter types of a PNG file and its number of IDAT chunks, read with zlib directly:
// shows which filters an encoder really used.
struct FileFacts {
    // One entry per row, taken from the byte that precedes the row's pixels.
    std::vector<int> filters;
    int idats = 0;
};

// rowBytes includes the filter byte, so a 256-pixel RGBA row counts 256 x 4 + 1 = 1025. If the
// stream cannot be inflated, filters stays empty and the callers' expectations fail.
FileFacts ReadFacts(const std::string& png, int rowBytes) {
    FileFacts facts;
    std::string stream;
    // Chunks start after the 8-byte signature. Even an empty one takes 12 bytes: 4 for the length,
    // 4 for the type and 4 for the CRC.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        // Without the step through unsigned char, a byte of 0x80 or more would be sign-extended
        // where char is signed and would spoil the length.
        auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i]));
        };
        const std::uint32_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        if (png.compare(at + 4, 4, "IDAT") == 0) {
            // The IDAT chunks together form one zlib stream and may be cut anywhere, so they are
            // joined before inflating.
            stream += png.substr(at + 8, length);
            ++facts.idats;
        }
        at += 12 + length;
    }
    // 2 MiB is ample: the largest picture here has 130 rows of 1025 bytes, 133250 in all. Rows
    // that did not fit would make uncompress fail.
    std::vector<unsigned char> rows(1 << 21);
    // Goes in as the room available and comes back as the number of bytes inflated.
    uLongf size = rows.size();
    if (uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(stream.data()), stream.size()) == Z_OK)
        for (uLongf row = 0; row < size; row += rowBytes)
            facts.filters.push_back(rows[row]);
    return facts;
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

TEST(PngReader, EqualsTheReferenceDecoderOnFilesOfSeveralEncoders) {
    ScratchFolder folder;
    std::vector<MadeFile> files;
    struct Size {
        int width, height;
    };
    // The single pixel has no neighbours to predict from, the second size has odd sides, and the
    // largest one gets the full set of ffmpeg filters.
    for (Size size : {Size{1, 1}, Size{97, 61}, Size{256, 130}}) {
        for (bool alpha : {false, true}) {
            // Bytes per pixel in the PNG file; the source keeps four either way.
            const int bpp = alpha ? 4 : 3;
            const std::vector<std::uint8_t> source =
                TestPixels(size.width, size.height, 7, alpha, size.width == 97);
            const std::string geometry = std::to_string(size.width) + "x" + std::to_string(size.height);
            const std::string name = geometry + (alpha ? "-rgba" : "-rgb");
            const std::filesystem::path raw = folder / (name + ".raw");
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before convert and ffmpeg read it.
            std::ofstream(raw, std::ios::binary)
                .write(reinterpret_cast<const char*>(source.data()),
                       static_cast<std::streamsize>(source.size()));

            // ImageMagick: adaptive filters, ancillary chunks (gAMA, cHRM, tEXt ...).
            const std::filesystem::path magick = folder / ("magick-" + name + ".png");
            // The PNG32 and PNG24 prefixes force the colour type. Left to choose, ImageMagick may
            // write a palette or grey file, which the reader does not support.
            ASSERT_EQ(
                RunProgram({"convert", "-size", geometry, "-depth", "8", "rgba:" + raw.string(), "-define",
                            "png:bit-depth=8", (alpha ? "PNG32:" : "PNG24:") + magick.string()}),
                0)
                << "ImageMagick's convert is needed (scripts/install-deps.sh)";
            files.push_back({magick, source, size.width, size.height});

            // ffmpeg: one filter type at a time (all of them on the largest picture), the image
            // data split over several IDAT chunks; every file of one source from one run.
            std::vector<std::string> ffmpeg{"ffmpeg", "-nostdin", "-y",     "-f", "rawvideo",  "-pix_fmt",
                                            "rgba",   "-s",       geometry, "-i", raw.string()};
            const bool every = size.width == 256;
            for (const char* prediction : {"none", "sub", "up", "avg", "paeth", "mixed"}) {
                // The smaller pictures get only the mixed file, the largest one all six.
                if (!every && std::string(prediction) != "mixed")
                    continue;
                const std::filesystem::path file = folder / ("ffmpeg-" + name + "-" + prediction + ".png");
                // ffmpeg applies output options to the file name that follows them, so the pixel
                // format and prediction are repeated for each output. The loop only collects
                // arguments; the single run comes after it.
                ffmpeg.insert(ffmpeg.end(), {"-pix_fmt", alpha ? "rgba" : "rgb24", "-pred", prediction,
                                             "-frames:v", "1", file.string()});
                files.push_back({file, source, size.width, size.height});
            }
            ASSERT_EQ(RunProgram(ffmpeg), 0) << "the ffmpeg tool is needed (scripts/install-deps.sh)";

            // The test's own writer: every filter type on every row, the first row included, and
            // the zlib stream cut into small IDAT chunks (some empty).
            for (int filter = 0; filter <= 4; ++filter) {
                TestPngOptions options;
                options.colourType = alpha ? 6 : 2;
                options.filters = {filter};
                // Small sizes force chunk borders into the middle of rows, and the 0 adds an empty
                // chunk. The count of more than ten IDAT chunks expected at the end depends on
                // them.
                options.idatSizes = {7, 0, 1, 13};
                const std::string png = EncodeTestPng(size.width, size.height, source, options);
                // Proves that the writer used the wanted filter before the file is used as
                // evidence. The round brackets matter: they build size.height copies of filter,
                // where braces would build a list of two numbers.
                ASSERT_EQ(ReadFacts(png, size.width * bpp + 1).filters,
                          std::vector<int>(size.height, filter));
                files.push_back({folder.WriteFile("own-" + name + "-" + std::to_string(filter) + ".png", png),
                                 source, size.width, size.height});
            }
        }
    }
    // The list holds 52 files by now: 7 for each of the four small pictures and 12 for each of the
    // two large ones.
    ExpectSameAsReference(files, folder.Path());

    // The encoders really wrote what is claimed: several IDAT chunks and each filter type.
    const std::string mixed = ReadFileBytes(folder / "ffmpeg-256x130-rgba-mixed.png");
    // The row length must match the file named above, or the filter bytes would be picked from the
    // middle of pixels.
    const FileFacts facts = ReadFacts(mixed, 256 * 4 + 1);
    EXPECT_GT(facts.idats, 1);
    for (int filter = 0; filter <= 4; ++filter)
        EXPECT_TRUE(Contains(facts.filters, filter)) << "filter " << filter;
    EXPECT_GT(ReadFacts(ReadFileBytes(folder / "own-97x61-rgb-3.png"), 97 * 3 + 1).idats, 10);
}

TEST(PngReader, SmallestPicturesAndPremultipliedAlpha) {
    CPixelBuffer pixels;
    // Colour type 2 stores no alpha, so the reader has to supply the 255 itself and report a
    // picture without alpha.
    ASSERT_EQ(Decode(EncodeTestPng(1, 1, {10, 20, 30, 255}, {.colourType = 2}), pixels), PngStatus::Ok);
    EXPECT_EQ(Bytes(pixels), (std::vector<std::uint8_t>{10, 20, 30, 255}));
    EXPECT_FALSE(pixels.HasAlpha());

    ScratchFolder folder;
    const auto file = folder.WriteFile("half.png", EncodeTestPng(1, 1, {200, 101, 255, 128}));
    // 101 x 128 / 255 is 50.7 and must become 50, so rounding to the nearest would fail here. The
    // alpha byte itself stays 128.
    ASSERT_EQ(ReadPngToDib(file.wstring(), true, pixels), PngStatus::Ok);
    // colour x 128 / 255, rounded down
    EXPECT_EQ(Bytes(pixels), (std::vector<std::uint8_t>{100, 50, 128, 128}));
    EXPECT_TRUE(pixels.HasAlpha());
    // Reads into the buffer that still holds the premultiplied picture, so the old contents must
    // be fully replaced.
    ASSERT_EQ(ReadPngToDib(file.wstring(), false, pixels), PngStatus::Ok);
    EXPECT_EQ(Bytes(pixels), (std::vector<std::uint8_t>{200, 101, 255, 128}));
}

TEST(PngReader, TakesWhatDecodersAcceptBeyondTheBareFormat) {
    const std::vector<std::uint8_t> source = TestPixels(9, 5, 3, true, false);
    struct Case {
        const char* name;
        TestPngOptions options;
        std::string tail;
    };
    // These variants alter the wrapping or the filters but not the pixels, so one source serves
    // them all. The text chunk passes its length, 7 + 1 + 5 = 13, because the zero byte after the
    // keyword would otherwise end the string. Filters on the first row have no row above, and the
    // format counts the missing bytes as zero.
    const std::vector<Case> cases = {
        {"wrong CRCs everywhere", {.wrongCrcs = true}, ""},
        {"wrong Adler-32 checksum", {.wrongAdler = true}, ""},
        {"one byte of zlib stream per IDAT, empty IDATs between", {.idatSizes = {1, 0}}, ""},
        {"text chunks before and between the IDAT chunks",
         {.idatSizes = {5},
          .extraChunks = {{"tEXt", std::string("Comment\0hello", 13)}, {"zzZz", "private"}},
          .interleaveExtraChunks = true},
         ""},
        {"Average, Paeth and Up on the first row", {.filters = {3, 4, 2, 1, 0}}, ""},
        {"Paeth first", {.filters = {4}}, ""},
        {"bytes after the end chunk", {}, "trailing bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPixelBuffer pixels;
        ASSERT_EQ(Decode(EncodeTestPng(9, 5, source, c.options) + c.tail, pixels), PngStatus::Ok);
        EXPECT_TRUE(Bytes(pixels) == source);
    }
}

// A base picture and the IHDR data of its header, for the broken variants.
std::string Png(const std::string& ihdr, const std::string& stream, bool withEnd = true) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += PngChunk("IHDR", ihdr) + PngChunk("IDAT", stream);
    // Leaving out the end chunk gives a file whose image data is complete but whose chunk sequence
    // is not.
    if (withEnd)
        png += PngChunk("IEND", "");
    return png;
}

// Builds only the start of a chunk, the length in big-endian order and then the type, so the
// stated length need not match what follows. For example 1000 becomes the bytes 00 00 03 E8.
std::string RawLength(std::uint32_t length, const std::string& type) {
    std::string head;
    for (int shift = 24; shift >= 0; shift -= 8)
        head += static_cast<char>(length >> shift);
    return head + type;
}

TEST(PngReader, RefusesBrokenFilesWithAClearResult) {
    const int w = 6, h = 4;
    const std::vector<std::uint8_t> source = TestPixels(w, h, 11, true, false);
    const std::string ihdr = IhdrData(w, h, 8, 6, 0);
    // Each row is one filter byte plus 6 x 4 pixel bytes, 25 in all, so the four rows take 100
    // bytes.
    const std::string rows = FilteredRows(w, h, source, 4, {0});
    const std::string stream = ZlibCompress(rows);
    const std::string good = Png(ihdr, stream);
    // If the untouched picture did not decode, the refusals below would prove nothing.
    ASSERT_EQ(Decode(good), PngStatus::Ok);
    const std::string signature = good.substr(0, 8);
    // 33 is the 8-byte signature plus the IHDR chunk, 12 bytes of framing around 13 of data.
    const std::string header = good.substr(0, 33);
    const std::string end = PngChunk("IEND", "");
    auto withStream = [&](const std::string& s) { return Png(ihdr, s); };
    auto withHeader = [&](const std::string& data) { return Png(data, stream); };
    std::string badFilter = rows;
    // Offset 25 x 2 = 50 is the filter byte of the third row. The format defines types 0 to 4, so
    // 5 is the first invalid one.
    badFilter[static_cast<std::size_t>(w * 4 + 1) * 2] = 5;
    std::string brokenDeflate = stream;
    // Index 2 is the first deflate byte, right after the two-byte zlib header, which stays valid.
    brokenDeflate[2] = static_cast<char>(0x07); // final block of the reserved type 3

    struct Case {
        const char* name;
        std::string png;
        PngStatus expected;
    };
    // Each entry aims at one status. A side of 70000 breaks the side limit, while 60000 x 60000
    // passes it and fails on the pixel count. 4000 x 4000 is within both limits, but the stream
    // holds only 100 bytes of rows. The header bytes 78 BB form a multiple of 31, as zlib demands,
    // so only the dictionary bit can cause that refusal. Cutting 5 bytes from the rows or adding 3
    // misses the expected 100 from either side.
    const std::vector<Case> cases = {
        {"empty file", "", PngStatus::NotPng},
        {"text file", "just some text, long enough to be read", PngStatus::NotPng},
        {"signature only", signature, PngStatus::Truncated},
        {"cut inside the header", good.substr(0, 20), PngStatus::Truncated},
        {"cut after the header", header, PngStatus::Truncated},
        {"cut inside the image data", good.substr(0, 33 + 8 + stream.size() / 2), PngStatus::Truncated},
        {"no end chunk", Png(ihdr, stream, false), PngStatus::Truncated},
        {"header of 12 bytes", signature + PngChunk("IHDR", ihdr.substr(0, 12)) + end, PngStatus::BadHeader},
        {"first chunk not the header", signature + PngChunk("tEXt", ihdr) + end, PngStatus::BadHeader},
        {"width 0", withHeader(IhdrData(0, h, 8, 6, 0)), PngStatus::ZeroSize},
        {"height 0", withHeader(IhdrData(w, 0, 8, 6, 0)), PngStatus::ZeroSize},
        {"width above 2^31 - 1", withHeader(IhdrData(0x80000000u, 1, 8, 6, 0)), PngStatus::BadHeader},
        {"side above the limit", withHeader(IhdrData(70000, 1, 8, 2, 0)), PngStatus::TooLarge},
        {"too many pixels", withHeader(IhdrData(60000, 60000, 8, 6, 0)), PngStatus::TooLarge},
        {"more rows than the data can hold", withHeader(IhdrData(4000, 4000, 8, 6, 0)),
         PngStatus::ImageDataTooShort},
        {"grey", withHeader(IhdrData(w, h, 8, 0, 0)), PngStatus::Unsupported},
        {"palette", withHeader(IhdrData(w, h, 8, 3, 0)), PngStatus::Unsupported},
        {"grey with alpha", withHeader(IhdrData(w, h, 8, 4, 0)), PngStatus::Unsupported},
        {"colour type 10", withHeader(IhdrData(w, h, 8, 10, 0)), PngStatus::Unsupported},
        {"colour type 14", withHeader(IhdrData(w, h, 8, 14, 0)), PngStatus::Unsupported},
        {"16 bits", withHeader(IhdrData(w, h, 16, 6, 0)), PngStatus::Unsupported},
        {"interlaced", withHeader(IhdrData(w, h, 8, 6, 1)), PngStatus::Unsupported},
        {"compression method 1", withHeader(IhdrData(w, h, 8, 6, 0, 1)), PngStatus::Unsupported},
        {"filter method 1", withHeader(IhdrData(w, h, 8, 6, 0, 0, 1)), PngStatus::Unsupported},
        {"image data length above 2^31 - 1", header + RawLength(0x80000000u, "IDAT") + stream,
         PngStatus::BadChunkLength},
        {"text chunk length 2^32 - 1", header + RawLength(0xFFFFFFFFu, "tEXt") + "abc",
         PngStatus::BadChunkLength},
        {"text chunk longer than the file", header + RawLength(1000, "tEXt") + "abc", PngStatus::Truncated},
        {"image data length beyond the file", header + RawLength(1000, "IDAT") + stream,
         PngStatus::Truncated},
        {"end chunk before any image data", header + end, PngStatus::NoImageData},
        {"zlib method 7", withStream("\x77\x9c" + stream.substr(2)), PngStatus::BadZlibHeader},
        {"zlib window above 32 KiB", withStream("\x88\x9c" + stream.substr(2)), PngStatus::BadZlibHeader},
        {"zlib preset dictionary", withStream("\x78\xbb" + stream.substr(2)), PngStatus::BadZlibHeader},
        {"broken deflate data", withStream(brokenDeflate), PngStatus::BadImageData},
        {"fewer rows than the header", withStream(ZlibCompress(rows.substr(0, rows.size() - 5))),
         PngStatus::ImageDataTooShort},
        {"more bytes than the rows", withStream(ZlibCompress(rows + std::string(3, '\0'))),
         PngStatus::ImageDataTooLong},
        {"row filter 5", withStream(ZlibCompress(badFilter)), PngStatus::BadRowFilter},
    };
    for (const Case& c : cases) {
        CPixelBuffer pixels;
        // The message decodes the data a second time, but only when the expectation fails.
        EXPECT_EQ(Decode(c.png, pixels), c.expected)
            << c.name << ": " << PngStatusText(Decode(c.png)) << " instead of " << PngStatusText(c.expected);
        // Holds for late failures too: the invalid filter sits in the third row, after two good
        // ones.
        EXPECT_TRUE(pixels.IsEmpty()) << c.name;
    }
    // Image data chunks of 0 to 6 bytes that hold the start of the stream only.
    for (std::size_t length = 0; length <= 6; ++length)
        EXPECT_EQ(Decode(withStream(stream.substr(0, length))), PngStatus::ImageDataTooShort) << length;
}

TEST(PngReader, FilesThatAreNoRegularFilesAreNotOpened) {
    ScratchFolder folder;
    CPixelBuffer pixels;
    EXPECT_EQ(ReadPngToDib((folder / "missing.png").wstring(), false, pixels), PngStatus::CannotOpen);
    // On Linux a directory can be opened for reading, so a successful open alone would not tell it
    // from a file.
    EXPECT_EQ(ReadPngToDib(folder.Path().wstring(), false, pixels), PngStatus::CannotOpen);
    // Reading a pipe would wait for a writer for ever.
    const auto pipe = folder / "pipe.png";
    // Nothing here ever opens the pipe for writing, so a reader that simply opened it would hang
    // the test instead of failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ReadPngToDib(pipe.wstring(), false, pixels), PngStatus::CannotOpen);
}

TEST(PngReader, PaethPredictorPicksTheNearestWithTiesInOrder) {
    struct Case {
        int left, above, upperLeft, expected;
    };
    // The predictor estimates left + above - upperLeft and returns whichever input lies nearest.
    // For 50, 100, 60 the estimate is 90, with distances 40, 10 and 30, so above wins with 100.
    // For 100, 50, 75 it is 75, exactly upperLeft. For 9, 1, 0 it is 10, and left is nearest with
    // 9.
    for (Case c : {Case{10, 20, 10, 20}, Case{20, 10, 10, 20}, Case{10, 10, 10, 10}, Case{0, 0, 255, 0},
                   Case{255, 255, 0, 255}, Case{100, 50, 75, 75}, Case{50, 100, 60, 100}, Case{3, 7, 5, 5},
                   Case{7, 3, 5, 5}, Case{4, 6, 5, 5}, Case{9, 1, 0, 9}})
        EXPECT_EQ(PaethPredictor(c.left, c.above, c.upperLeft), c.expected)
            << c.left << " " << c.above << " " << c.upperLeft;
}

} // namespace
