#pragma once
// The program's own reader of PNG pictures in true colour with 8 bits a channel (RGB and RGBA,
// not interlaced). The picture loader tries it first for every picture file; pictures it does not
// read (palette, grey, 16 bits, interlaced, broken) go to the general image decoder.
//
// Every file is outside input, so every length and size is checked: chunk lengths up to
// 2^31 - 1, sides not zero and within the pixel buffer's limits, the image data of all IDAT
// chunks inflated as one zlib stream to exactly the size the rows need. CRCs and the Adler-32
// checksum are not checked.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/image/CPixelBuffer.h"

// Why a PNG was not read.
enum class PngStatus {
    Ok,
    CannotOpen,        // the file cannot be opened or is not a regular file
    NotPng,            // no PNG signature
    Truncated,         // the input ends before the IEND chunk
    BadHeader,         // no IHDR chunk of 13 bytes first, or a side above 2^31 - 1
    ZeroSize,          // width or height 0
    TooLarge,          // more pixels than the program takes
    Unsupported,       // not RGB or RGBA with 8 bits a channel, or interlaced
    BadChunkLength,    // a chunk length above 2^31 - 1
    BadZlibHeader,     // not a deflate stream without preset dictionary
    BadImageData,      // the deflate data are broken
    ImageDataTooShort, // fewer bytes than the rows need
    ImageDataTooLong,  // more bytes than the rows need
    BadRowFilter,      // a row filter type above 4
    NoImageData,       // IEND before any IDAT chunk
    OutOfMemory,
};

// A short English description of the result, for logs and test messages.
const char* PngStatusText(PngStatus status);

// The input of the decoder.
class IPngInput {
public:
    virtual ~IPngInput() = default;
    // Delivers exactly length bytes into buffer, or skips them when buffer is null; false when
    // fewer bytes are left.
    virtual bool Read(void* buffer, std::uint64_t length) = 0;
    // The size of the whole input in bytes; 0 when unknown.
    virtual std::uint64_t GetSize() const = 0;
};

// Bytes in memory (not copied; they must outlive the input).
class CPngMemoryInput : public IPngInput {
public:
    CPngMemoryInput(const void* data, std::size_t size)
        : m_pData(static_cast<const std::uint8_t*>(data)), m_nLeft(size), m_nSize(size) {}
    bool Read(void* buffer, std::uint64_t length) override;
    std::uint64_t GetSize() const override { return m_nSize; }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nLeft;
    std::size_t m_nSize;
};

// An open file, read from its current position (the file stays open).
class CPngFileInput : public IPngInput {
public:
    explicit CPngFileInput(std::FILE* file);
    bool Read(void* buffer, std::uint64_t length) override;
    std::uint64_t GetSize() const override { return m_nSize; }

private:
    std::FILE* m_pFile;
    std::uint64_t m_nSize = 0;
    std::uint64_t m_nLeft = 0;
};

// Decodes a PNG into RGBA pixels; on any result but Ok the pixels are empty.
PngStatus DecodePng(IPngInput& input, CPixelBuffer& pixels);
// Decodes a PNG into the sink row by row; on any result but Ok the sink may have taken some rows.
PngStatus DecodePng(IPngInput& input, IPixelRowSink& sink);
PngStatus DecodePng(const void* data, std::size_t size, CPixelBuffer& pixels);
// Reads the PNG file at path; with premultiply the colours come premultiplied by alpha.
PngStatus ReadPngToDib(const std::wstring& path, bool premultiply, CPixelBuffer& pixels);

// The predictor of the Paeth row filter: of left, above and upper left the one nearest to
// left + above - upper left, ties in that order.
std::uint8_t PaethPredictor(int left, int above, int upperLeft);

// The bytes begin with the 8 bytes of the PNG signature.
bool HasPngSignature(const void* data, std::size_t size);
