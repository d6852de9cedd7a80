/*
 * Decodes a PNG into RGBA rows that go to a sink one at a time. Decode first has ReadHeader check
 * the signature and header chunk, then walks the chunks and feeds the image data in pieces to a
 * CRowDecoder, which inflates them, undoes the row filters and calls the sink. The sink's Begin
 * comes at the first IDAT chunk, before any AddRow. Failures travel up as a PngStatus, and the
 * overloads that fill a CPixelBuffer clear it on any of them.
 */
#include "platform/image/PngReader.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "platform/image/ImageFiles.h"

namespace {

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
// Also the largest int, so sides that pass this limit can be cast to int in Decode.
constexpr std::uint32_t kMaxLength = 0x7FFFFFFF;
// Deflate expands its input at most 1032 times; a picture whose rows need more than this many
// bytes per byte of input cannot be complete and is refused before its pixels are allocated.
constexpr std::uint64_t kMaxInflateRatio = 1100;
constexpr std::size_t kReadPiece = 64 * 1024;
// A goal, not a limit: a longer row still gets a batch of its own.
constexpr std::size_t kBatchBytes = 256 * 1024;

// Each byte is widened before its shift; promoted to int, a first byte of 128 or more would reach
// the sign bit.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool IsChunk(const std::uint8_t* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

// Inflates the image data of the IDAT chunks, as one zlib stream however the chunks divide it,
// into a batch of rows at a time (large enough for zlib's fast path): each row is unfiltered
// against the row above (zeros above the first row) and written into the pixels as soon as its
// batch is complete.
class CRowDecoder {
public:
    // Allocates nothing, so that Start can report a lack of memory as a status. Start must succeed
    // before the first Feed.
    CRowDecoder(IPixelRowSink& sink, int width, int height, int bytesPerPixel)
        : m_sink(sink), m_nHeight(height), m_nBpp(bytesPerPixel),
          m_nRowBytes(static_cast<std::size_t>(width) * bytesPerPixel) {}
    // Only a stream that inflateInit2 has opened may be ended; without image data it never was.
    ~CRowDecoder() {
        if (m_bStreamOpen)
            inflateEnd(&m_stream);
    }
    // A copy would share zlib's internal state and end the same stream twice.
    CRowDecoder(const CRowDecoder&) = delete;
    CRowDecoder& operator=(const CRowDecoder&) = delete;

    PngStatus Start() {
        // Whole rows only: an RGB row 1000 pixels wide takes 3001 bytes with its filter byte, so
        // 262144 / 3001 gives 87 rows. The height is at least 1 after ReadHeader, which keeps the
        // clamp's bounds in order.
        const std::size_t rows =
            std::clamp<std::size_t>(kBatchBytes / (m_nRowBytes + 1), 1, static_cast<std::size_t>(m_nHeight));
        try {
            m_batch.assign(rows * (m_nRowBytes + 1), 0);
            m_previous.assign(m_nRowBytes, 0);
            // The alpha bytes get their 255 here once; WriteRow overwrites only the colours, so
            // every RGB pixel stays opaque.
            if (m_nBpp == 3)
                m_rgba.assign(m_nRowBytes / 3 * 4, 255);
        } catch (const std::bad_alloc&) {
            return PngStatus::OutOfMemory;
        }
        NextBatch();
        return PngStatus::Ok;
    }

    // Takes the next bytes of the zlib stream.
    PngStatus Feed(const std::uint8_t* data, std::size_t size) {
        // The two zlib header bytes may lie in different chunks, so they are gathered across calls
        // before inflating starts.
        while (size > 0 && m_nHeaderBytes < 2) {
            m_header[m_nHeaderBytes++] = *data++;
            --size;
            if (m_nHeaderBytes == 2) {
                PngStatus status = OpenStream();
                if (status != PngStatus::Ok)
                    return status;
            }
        }
        // Whatever follows the end of the stream, such as its checksum, is ignored.
        if (size == 0 || m_bStreamEnd)
            return PngStatus::Ok;
        // zlib declares its input pointer without const but does not write through it.
        m_stream.next_in = const_cast<Bytef*>(data);
        m_stream.avail_in = static_cast<uInt>(size);
        while (m_stream.avail_in > 0 && !m_bStreamEnd) {
            if (m_nRowsDone == m_nHeight) {
                // Every row is complete: the stream may only end now.
                std::array<Bytef, 16> scratch;
                m_stream.next_out = scratch.data();
                m_stream.avail_out = static_cast<uInt>(scratch.size());
                int result = inflate(&m_stream, Z_NO_FLUSH);
                // Any byte that lands in the scratch buffer lies beyond the last row.
                if (m_stream.avail_out != scratch.size())
                    return PngStatus::ImageDataTooLong;
                if (result == Z_STREAM_END)
                    m_bStreamEnd = true;
                else if (result == Z_BUF_ERROR)
                    break;
                else if (result != Z_OK)
                    return InflateFailure(result);
                continue;
            }
            // A batch may fill over several calls; m_nFilled remembers where the next bytes go.
            m_stream.next_out = m_batch.data() + m_nFilled;
            m_stream.avail_out = static_cast<uInt>(m_nBatchSize - m_nFilled);
            int result = inflate(&m_stream, Z_NO_FLUSH);
            m_nFilled = m_nBatchSize - m_stream.avail_out;
            // The batch is finished before the result is examined, because the call that delivers
            // the last rows may also report the end of the stream.
            if (m_nFilled == m_nBatchSize) {
                PngStatus status = FinishBatch();
                if (status != PngStatus::Ok)
                    return status;
            }
            if (result == Z_STREAM_END)
                m_bStreamEnd = true;
            else if (result == Z_BUF_ERROR)
                break; // needs the next chunk's bytes
            else if (result != Z_OK)
                return InflateFailure(result);
        }
        return PngStatus::Ok;
    }

    // At IEND: every row must be there.
    PngStatus Finish() const {
        // Rows waiting in an incomplete batch do not count, as they have not reached the sink.
        return m_nRowsDone == m_nHeight ? PngStatus::Ok : PngStatus::ImageDataTooShort;
    }

private:
    PngStatus OpenStream() {
        // Compression method 8 (deflate), a window of at most 32 KiB and no preset dictionary;
        // the header's check bits are not tested.
        if ((m_header[0] & 0x0F) != 8 || (m_header[0] >> 4) > 7 || (m_header[1] & 0x20) != 0)
            return PngStatus::BadZlibHeader;
        // Null allocator fields make zlib use its default ones.
        std::memset(&m_stream, 0, sizeof m_stream);
        // Negative window bits mean raw deflate: the header has been taken off already, and zlib
        // neither expects nor checks a trailer. 15 is the largest window, so it suits every size
        // the header may name.
        int result = inflateInit2(&m_stream, -15);
        if (result != Z_OK)
            return result == Z_MEM_ERROR ? PngStatus::OutOfMemory : PngStatus::BadImageData;
        m_bStreamOpen = true;
        return PngStatus::Ok;
    }

    // The callers have dealt with success, end of stream and missing input before; what is left
    // besides lack of memory, a request for a dictionary included, counts as broken data.
    static PngStatus InflateFailure(int result) {
        return result == Z_MEM_ERROR ? PngStatus::OutOfMemory : PngStatus::BadImageData;
    }

    // The next batch: as many rows as fit, at most the rows still missing.
    void NextBatch() {
        // The last batch is usually smaller: with 87 rows to a batch, a picture of 100 rows ends
        // with one of 13. With no rows left the size becomes 0, and Feed takes its scratch branch
        // instead.
        const std::size_t rowsLeft = static_cast<std::size_t>(m_nHeight - m_nRowsDone);
        m_nBatchSize = std::min(m_batch.size(), rowsLeft * (m_nRowBytes + 1));
        m_nFilled = 0;
    }

    PngStatus FinishBatch() {
        const std::size_t stride = m_nRowBytes + 1;
        // Starts at the last row of the batch before, then follows the rows inside this one, each
        // already unfiltered when the next needs it.
        const std::uint8_t* above = m_previous.data();
        for (std::size_t at = 0; at < m_nBatchSize; at += stride) {
            std::uint8_t* row = m_batch.data() + at + 1;
            PngStatus status = Unfilter(m_batch[at], row, above);
            if (status != PngStatus::Ok)
                return status;
            WriteRow(row);
            above = row;
        }
        // Must happen before the next inflate overwrites the batch. Feed calls this only with at
        // least one row, so above points into m_batch and the copy does not overlap.
        std::memcpy(m_previous.data(), above, m_nRowBytes);
        NextBatch();
        return PngStatus::Ok;
    }

    // Works in place from left to right, so row[i - b], the same channel of the pixel to the left,
    // is already restored when it is read. Sums wrap modulo 256 as the format wants: 200 + 100
    // gives 44.
    PngStatus Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above) const {
        const std::size_t n = m_nRowBytes;
        const std::size_t b = static_cast<std::size_t>(m_nBpp);
        switch (filter) {
        case 0:
            break;
        case 1:
            for (std::size_t i = b; i < n; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + row[i - b]);
            break;
        case 2:
            for (std::size_t i = 0; i < n; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            break;
        case 3:
            // The first pixel has no left neighbour; it counts as 0, leaving half of the byte
            // above.
            for (std::size_t i = 0; i < b; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + (above[i] >> 1));
            // The sum needs nine bits before it is halved: 255 and 255 give 510, then 255.
            for (std::size_t i = b; i < n; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + ((unsigned{row[i - b]} + above[i]) >> 1));
            break;
        case 4:
            // With left and upper left both 0 the predictor always yields the byte above, so it
            // need not be called.
            for (std::size_t i = 0; i < b; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            for (std::size_t i = b; i < n; ++i)
                row[i] =
                    static_cast<std::uint8_t>(row[i] + PaethPredictor(row[i - b], above[i], above[i - b]));
            break;
        default:
            return PngStatus::BadRowFilter;
        }
        return PngStatus::Ok;
    }

    // The sink must use the row before AddRow returns, since both buffers are reused for later
    // rows.
    void WriteRow(const std::uint8_t* row) {
        ++m_nRowsDone;
        if (m_nBpp == 4) {
            m_sink.AddRow(row);
            return;
        }
        std::uint8_t* out = m_rgba.data();
        for (std::size_t i = 0, o = 0; i < m_nRowBytes; i += 3, o += 4) {
            out[o] = row[i];
            out[o + 1] = row[i + 1];
            out[o + 2] = row[i + 2];
        }
        m_sink.AddRow(out);
    }

    IPixelRowSink& m_sink;
    const int m_nHeight;
    const int m_nBpp;
    // Without the filter byte, hence the + 1 wherever inflated rows are measured.
    const std::size_t m_nRowBytes;
    std::vector<std::uint8_t> m_batch;    // rows being inflated, each with its filter byte first
    std::vector<std::uint8_t> m_previous; // the last row of the previous batch, unfiltered
    std::vector<std::uint8_t> m_rgba;     // an RGB row with its alpha bytes
    std::size_t m_nBatchSize = 0;         // the bytes of the rows of this batch
    std::size_t m_nFilled = 0;
    // Rows handed to the sink; reaching m_nHeight switches Feed to waiting for the end of the
    // stream.
    int m_nRowsDone = 0;
    std::uint8_t m_header[2] = {0, 0};
    int m_nHeaderBytes = 0;
    z_stream m_stream{};
    bool m_bStreamOpen = false;
    bool m_bStreamEnd = false;
};

// Reads 33 bytes: 8 of signature, then the header chunk with length (4), type (4), data (13) and
// CRC (4). The out parameters are meant for use only after Ok.
PngStatus ReadHeader(IPngInput& input, std::uint32_t& width, std::uint32_t& height, int& bytesPerPixel) {
    std::uint8_t head[33];
    // The signature is read by itself so that a short foreign input is reported as NotPng and only
    // a cut PNG as Truncated.
    if (!input.Read(head, 8))
        return PngStatus::NotPng;
    if (!HasPngSignature(head, 8))
        return PngStatus::NotPng;
    if (!input.Read(head + 8, 25))
        return PngStatus::Truncated;
    const std::uint8_t* data = head + 16;
    if (BigEndian32(head + 8) != 13 || !IsChunk(head + 12, "IHDR"))
        return PngStatus::BadHeader;
    width = BigEndian32(data);
    height = BigEndian32(data + 4);
    if (width > kMaxLength || height > kMaxLength)
        return PngStatus::BadHeader;
    if (width == 0 || height == 0)
        return PngStatus::ZeroSize;
    const int depth = data[8], colourType = data[9];
    // Colour type 2 is RGB and 6 is RGBA; the last three bytes are compression, filter method and
    // interlacing, where only 0 is taken.
    if (depth != 8 || (colourType != 2 && colourType != 6) || data[10] != 0 || data[11] != 0 || data[12] != 0)
        return PngStatus::Unsupported;
    if (!CPixelBuffer::IsAcceptedSize(width, height))
        return PngStatus::TooLarge;
    bytesPerPixel = colourType == 6 ? 4 : 3;
    return PngStatus::Ok;
}

PngStatus Decode(IPngInput& input, IPixelRowSink& sink) {
    std::uint32_t width = 0, height = 0;
    int bpp = 0;
    PngStatus status = ReadHeader(input, width, height, bpp);
    if (status != PngStatus::Ok)
        return status;

    // The rows need (width x bytes per pixel + 1) x height inflated bytes; within the size
    // limits this cannot overflow 64 bits.
    const std::uint64_t needed = (std::uint64_t{width} * bpp + 1) * height;
    const std::uint64_t inputSize = input.GetSize();
    // A 1000 x 1000 RGB picture needs 3001000 bytes, so an input of 2724 bytes or fewer is
    // refused. The 4096 spare bytes keep tiny pictures clear of the test, and an unknown size (0)
    // skips it.
    if (inputSize > 0 && needed > kMaxInflateRatio * inputSize + 4096)
        return PngStatus::ImageDataTooShort;

    std::unique_ptr<CRowDecoder> rows;
    std::vector<std::uint8_t> piece;
    for (;;) {
        std::uint8_t head[8];
        if (!input.Read(head, 8))
            return PngStatus::Truncated;
        const std::uint32_t length = BigEndian32(head);
        if (length > kMaxLength)
            return PngStatus::BadChunkLength;
        if (IsChunk(head + 4, "IDAT")) {
            // The decoder is made once and kept across chunks, because all of them continue one
            // stream. Its presence also tells IEND that image data came.
            if (!rows) {
                if (!sink.Begin(static_cast<int>(width), static_cast<int>(height), bpp == 4))
                    return PngStatus::OutOfMemory;
                try {
                    piece.resize(kReadPiece);
                    rows = std::make_unique<CRowDecoder>(sink, static_cast<int>(width),
                                                         static_cast<int>(height), bpp);
                } catch (const std::bad_alloc&) {
                    return PngStatus::OutOfMemory;
                }
                if ((status = rows->Start()) != PngStatus::Ok)
                    return status;
            }
            // A chunk may claim up to 2^31 - 1 bytes, so memory is bounded by the piece: 150000
            // bytes are read as 65536, 65536 and 18928.
            for (std::uint32_t left = length; left > 0;) {
                const std::size_t size = std::min<std::size_t>(left, piece.size());
                if (!input.Read(piece.data(), size))
                    return PngStatus::Truncated;
                if ((status = rows->Feed(piece.data(), size)) != PngStatus::Ok)
                    return status;
                left -= static_cast<std::uint32_t>(size);
            }
            // Steps over the chunk's CRC.
            if (!input.Read(nullptr, 4))
                return PngStatus::Truncated;
            continue;
        }
        if (IsChunk(head + 4, "IEND")) {
            if (!rows)
                return PngStatus::NoImageData;
            return rows->Finish();
        }
        // Other chunks (palette, transparency, texts ...) are skipped unread.
        if (!input.Read(nullptr, std::uint64_t{length} + 4))
            return PngStatus::Truncated;
    }
}

} // namespace

const char* PngStatusText(PngStatus status) {
    switch (status) {
    case PngStatus::Ok:
        return "read";
    case PngStatus::CannotOpen:
        return "the file cannot be opened";
    case PngStatus::NotPng:
        return "not a PNG file";
    case PngStatus::Truncated:
        return "the file ends before its end chunk";
    case PngStatus::BadHeader:
        return "no valid header chunk";
    case PngStatus::ZeroSize:
        return "width or height is zero";
    case PngStatus::TooLarge:
        return "the picture is too large";
    case PngStatus::Unsupported:
        return "not an RGB or RGBA picture of 8 bits a channel without interlacing";
    case PngStatus::BadChunkLength:
        return "a chunk length is too large";
    case PngStatus::BadZlibHeader:
        return "the image data are not a deflate stream";
    case PngStatus::BadImageData:
        return "the image data are broken";
    case PngStatus::ImageDataTooShort:
        return "the image data are too short";
    case PngStatus::ImageDataTooLong:
        return "the image data are too long";
    case PngStatus::BadRowFilter:
        return "a row has an unknown filter type";
    case PngStatus::NoImageData:
        return "the file has no image data";
    case PngStatus::OutOfMemory:
        return "not enough memory";
    }
    // Reached only by a value outside the enum; without a default label compilers can warn about
    // an enumerator left out above.
    return "unknown";
}

// All or nothing: a refused read leaves the position as it was.
bool CPngMemoryInput::Read(void* buffer, std::uint64_t length) {
    if (length > m_nLeft)
        return false;
    if (buffer)
        std::memcpy(buffer, m_pData, static_cast<std::size_t>(length));
    m_pData += length;
    m_nLeft -= static_cast<std::size_t>(length);
    return true;
}

CPngFileInput::CPngFileInput(std::FILE* file) : m_pFile(file) {
    struct stat info {};
    // For a null stream or anything but a regular file both sizes stay 0, so every read of at
    // least one byte fails.
    if (file && ::fstat(::fileno(file), &info) == 0 && S_ISREG(info.st_mode)) {
        long position = std::ftell(file);
        m_nSize = static_cast<std::uint64_t>(info.st_size);
        m_nLeft = position >= 0 && static_cast<std::uint64_t>(position) <= m_nSize
                      ? m_nSize - static_cast<std::uint64_t>(position)
                      : 0;
    }
}

bool CPngFileInput::Read(void* buffer, std::uint64_t length) {
    // A skip past the end would succeed on a file: the size left is counted instead.
    if (!m_pFile || length > m_nLeft)
        return false;
    if (buffer) {
        // Catches a file that has become shorter since the constructor measured it.
        if (std::fread(buffer, 1, static_cast<std::size_t>(length), m_pFile) != length)
            return false;
    } else if (length > 0 && ::fseeko(m_pFile, static_cast<off_t>(length), SEEK_CUR) != 0) {
        return false;
    }
    m_nLeft -= length;
    return true;
}

PngStatus DecodePng(IPngInput& input, IPixelRowSink& sink) {
    return Decode(input, sink);
}

PngStatus DecodePng(IPngInput& input, CPixelBuffer& pixels) {
    pixels.Clear();
    // Rows before a fault may already be stored, which is why the pixels are cleared again below.
    CPixelBufferRows rows(pixels);
    PngStatus status = Decode(input, rows);
    if (status != PngStatus::Ok)
        pixels.Clear();
    return status;
}

PngStatus DecodePng(const void* data, std::size_t size, CPixelBuffer& pixels) {
    CPngMemoryInput input(data, size);
    return DecodePng(input, pixels);
}

PngStatus ReadPngToDib(const std::wstring& path, bool premultiply, CPixelBuffer& pixels) {
    pixels.Clear();
    FilePtr file = OpenRegularFileStream(path);
    if (!file)
        return PngStatus::CannotOpen;
    // The input only borrows the stream; file is declared first and so outlives it.
    CPngFileInput input(file.get());
    PngStatus status = DecodePng(input, pixels);
    if (status == PngStatus::Ok && premultiply)
        pixels.PremultiplyAlpha();
    return status;
}

// Left 50, above 80 and upper left 60 give p = 70 with distances 20, 10 and 10: the tie goes to
// above, 80. The order of the tests must match the encoder's, or wrong bytes would spread through
// the following pixels and rows.
std::uint8_t PaethPredictor(int left, int above, int upperLeft) {
    const int p = left + above - upperLeft;
    const int pa = p > left ? p - left : left - p;
    const int pb = p > above ? p - above : above - p;
    const int pc = p > upperLeft ? p - upperLeft : upperLeft - p;
    if (pa <= pb && pa <= pc)
        return static_cast<std::uint8_t>(left);
    if (pb <= pc)
        return static_cast<std::uint8_t>(above);
    return static_cast<std::uint8_t>(upperLeft);
}

bool HasPngSignature(const void* data, std::size_t size) {
    // The size is tested first so that shorter data are not read past their end.
    return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}
