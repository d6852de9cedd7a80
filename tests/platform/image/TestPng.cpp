/*
 * Builds PNG files in memory, byte by byte, so that tests can ask for layouts and damage an
 * ordinary encoder would not produce. Pixels go through row filtering, then zlib compression, and
 * the resulting stream is cut into IDAT chunks between IHDR and IEND. The chunk helper adds the
 * length and checksum for each part, header and extra chunks included. No state outlives a call,
 * so equal arguments give equal pictures. The Paeth predictor is taken from the reader's own
 * header.
 */
#include "tests/platform/image/TestPng.h"

#include <zlib.h>

#include <cstdlib>

#include "platform/image/PngReader.h"

namespace {

// Each cast keeps the low 8 bits, so 0x00000102 is appended as 00 00 01 02.
void PutBigEndian(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

} // namespace

std::vector<std::uint8_t> TestPixels(int width, int height, unsigned seed, bool alpha, bool smooth) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    // Unsigned arithmetic wraps, which keeps the sequence defined and the same for a given seed on
    // every run.
    unsigned state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int c = 0; c < 4; ++c) {
                state = state * 1664525u + 1013904223u;
                // The high byte is used because the low bits of such a generator repeat after
                // short periods.
                const unsigned noise = state >> 24;
                // Smooth pixels are a gradient with 0 to 7 of noise, wrapped at 256: x = 10, y =
                // 2, c = 1 gives 140 + 20 = 160 plus noise.
                p[c] =
                    smooth
                        ? static_cast<std::uint8_t>((x * (c + 1) * 7 + y * (3 - c) * 5 + (noise & 7)) & 0xFF)
                        : static_cast<std::uint8_t>(noise);
            }
            // The generator has already stepped for this byte, so the colours are the same with
            // and without alpha.
            if (!alpha)
                p[3] = 255;
        }
    return pixels;
}

std::string PngChunk(const std::string& type, const std::string& data, bool wrongCrc) {
    std::string chunk;
    PutBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    chunk += type + data;
    // The CRC covers type and data but not the length. For empty data the second call still gets a
    // non-null pointer and leaves the CRC as it is.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), static_cast<uInt>(type.size()));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    // XOR with a non-zero constant always differs from the right CRC.
    PutBigEndian(chunk, static_cast<std::uint32_t>(wrongCrc ? crc ^ 0x5A5A5A5A : crc));
    return chunk;
}

std::string IhdrData(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType, int interlace,
                     int compression, int filter) {
    std::string data;
    PutBigEndian(data, width);
    PutBigEndian(data, height);
    data += static_cast<char>(bitDepth);
    data += static_cast<char>(colourType);
    // Interlace comes last in the chunk although it comes before compression and filter in the
    // parameters.
    data += static_cast<char>(compression);
    data += static_cast<char>(filter);
    data += static_cast<char>(interlace);
    return data;
}

std::string FilteredRows(int width, int height, const std::vector<std::uint8_t>& rgba, int bpp,
                         const std::vector<int>& filters) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bpp;
    // The row above the first one counts as zeros, so filters 2 to 4 work there too.
    std::vector<std::uint8_t> previous(rowBytes, 0), row(rowBytes);
    std::string out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < bpp; ++c)
                row[static_cast<std::size_t>(x) * bpp + c] =
                    rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c];
        const int filter = filters.empty() ? 0 : filters[static_cast<std::size_t>(y) % filters.size()];
        out += static_cast<char>(filter);
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
            // Predictions use the unfiltered bytes, as a reader has them once it has restored the
            // earlier ones.
            const int above = previous[i];
            const int upperLeft = i >= static_cast<std::size_t>(bpp) ? previous[i - bpp] : 0;
            int predictor = 0;
            switch (filter) {
            case 1:
                predictor = left;
                break;
            case 2:
                predictor = above;
                break;
            case 3:
                predictor = (left + above) / 2;
                break;
            case 4:
                predictor = PaethPredictor(left, above, upperLeft);
                break;
            default:
                break;
            }
            // The difference is kept modulo 256: 3 - 10 is stored as 249.
            out += static_cast<char>((row[i] - predictor) & 0xFF);
        }
        previous = row;
    }
    return out;
}

std::string ZlibCompress(const std::string& bytes) {
    // The bound covers the worst case; compress2 then sets size to the bytes really written, and
    // the rest is cut off.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), 6);
    out.resize(size);
    return out;
}

std::string EncodeTestPng(int width, int height, const std::vector<std::uint8_t>& rgba,
                          const TestPngOptions& options) {
    // Bit depth and interlace only change the header; the rows are written as 8-bit and not
    // interlaced.
    const int bpp = options.colourType == 6 ? 4 : 3;
    std::string stream = ZlibCompress(FilteredRows(width, height, rgba, bpp, options.filters));
    if (options.wrongAdler)
        stream.back() = static_cast<char>(stream.back() ^ 0x55);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += PngChunk("IHDR",
                    IhdrData(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                             options.bitDepth, options.colourType, options.interlace),
                    options.wrongCrcs);
    auto extras = [&] {
        for (const auto& [type, data] : options.extraChunks)
            png += PngChunk(type, data, options.wrongCrcs);
    };
    extras();
    std::size_t at = 0, part = 0;
    do {
        std::size_t size = stream.size() - at;
        if (!options.idatSizes.empty()) {
            // With 10 bytes and sizes {4, 0} the chunks hold 4, 0, 4, 0 and 2 bytes. A size of 0
            // does not advance, so sizes that are all 0 would never end the loop.
            const std::size_t wanted = options.idatSizes[part % options.idatSizes.size()];
            size = std::min(size, wanted);
        }
        if (part > 0 && options.interleaveExtraChunks)
            extras();
        png += PngChunk("IDAT", stream.substr(at, size), options.wrongCrcs);
        at += size;
        ++part;
    } while (at < stream.size());
    png += PngChunk("IEND", "", options.wrongCrcs);
    return png;
}
