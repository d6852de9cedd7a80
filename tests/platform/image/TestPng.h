#pragma once
// A small PNG writer for the tests: any row filter on any row (the first one too), the zlib
// stream split over IDAT chunks at chosen sizes, wrong checksums, extra chunks; and pictures of
// pseudo-random and smooth pixels.

#include <cstdint>
#include <string>
#include <vector>

struct TestPngOptions {
    int colourType = 6; // 2 RGB, 6 RGBA
    int bitDepth = 8;
    int interlace = 0;
    // The filter types of the rows, taken in turn from the first row on; none: 0.
    std::vector<int> filters{};
    // The sizes of the IDAT chunks, taken in turn (0 allowed, not all 0); the last chunk takes
    // what is left. Empty: one IDAT chunk.
    std::vector<std::size_t> idatSizes{};
    // Chunks written between IHDR and the first IDAT, and between every two IDAT chunks.
    std::vector<std::pair<std::string, std::string>> extraChunks{};
    bool interleaveExtraChunks = false;
    bool wrongCrcs = false;
    bool wrongAdler = false;
};

// 8-bit RGBA pixels, rows top first; for colour type 2 the alpha bytes are 255.
std::vector<std::uint8_t> TestPixels(int width, int height, unsigned seed, bool alpha, bool smooth);

// A chunk with its length, type, data and CRC (wrong when asked).
std::string PngChunk(const std::string& type, const std::string& data, bool wrongCrc = false);
// The 13 data bytes of an IHDR chunk.
std::string IhdrData(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType, int interlace,
                     int compression = 0, int filter = 0);
// The rows as the PNG stores them before compression: a filter byte and the filtered bytes.
std::string FilteredRows(int width, int height, const std::vector<std::uint8_t>& rgba, int bytesPerPixel,
                         const std::vector<int>& filters);
// A zlib stream of the bytes.
std::string ZlibCompress(const std::string& bytes);

std::string EncodeTestPng(int width, int height, const std::vector<std::uint8_t>& rgba,
                          const TestPngOptions& options = {});
