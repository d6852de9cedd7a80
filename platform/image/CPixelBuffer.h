#pragma once
// A picture in memory as the image decoders deliver it: rows of red, green, blue and alpha bytes
// (alpha not premultiplied unless asked for), top row first, no padding between rows. The windows
// hand it over to their own image type at the edge (platform/ui/PixelImages.h).

#include <cstddef>
#include <cstdint>
#include <vector>

class CPixelBuffer {
public:
    static constexpr int kBytesPerPixel = 4;
    // The largest picture the program takes: each side at most kMaxSide pixels and at most
    // kMaxPixels pixels in all (1 GiB of pixel data). Larger pictures are refused before any
    // memory is taken for them.
    static constexpr std::int64_t kMaxSide = 65535;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

    // Both sides positive and within the limits above.
    static bool IsAcceptedSize(std::int64_t width, std::int64_t height);

    // A width x height picture of transparent black pixels; false, leaving the buffer empty,
    // when the size is not accepted or the memory cannot be had.
    bool Create(int width, int height);
    void Clear();
    bool IsEmpty() const { return m_pixels.empty(); }

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    std::size_t GetRowBytes() const { return static_cast<std::size_t>(m_nWidth) * kBytesPerPixel; }
    std::uint8_t* Row(int y) { return m_pixels.data() + GetRowBytes() * static_cast<std::size_t>(y); }
    const std::uint8_t* Row(int y) const {
        return m_pixels.data() + GetRowBytes() * static_cast<std::size_t>(y);
    }
    std::uint8_t* Data() { return m_pixels.data(); }
    const std::uint8_t* Data() const { return m_pixels.data(); }
    std::size_t GetByteCount() const { return m_pixels.size(); }

    // Whether the alpha bytes carry transparency (a picture without an alpha channel has 255 in
    // every alpha byte and says false, so the windows need not keep an alpha plane for it).
    bool HasAlpha() const { return m_bHasAlpha; }
    void SetHasAlpha(bool hasAlpha) { m_bHasAlpha = hasAlpha; }

    // Each colour byte becomes colour x alpha / 255, rounded down.
    void PremultiplyAlpha();

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bHasAlpha = false;
    std::vector<std::uint8_t> m_pixels;
};

// Takes the rows of a picture one after the other as a decoder delivers them, so that a picture
// can be reduced while it is read, without ever holding it whole.
class IPixelRowSink {
public:
    virtual ~IPixelRowSink() = default;
    // Before the first row: the picture's size (accepted by CPixelBuffer::IsAcceptedSize) and
    // whether it has alpha. False refuses the picture (no memory for it).
    virtual bool Begin(int width, int height, bool hasAlpha) = 0;
    // The next row of RGBA pixels, from the top row down.
    virtual void AddRow(const std::uint8_t* rgba) = 0;
};

// Rows into a pixel buffer of the picture's size.
class CPixelBufferRows : public IPixelRowSink {
public:
    explicit CPixelBufferRows(CPixelBuffer& pixels) : m_pixels(pixels) {}
    bool Begin(int width, int height, bool hasAlpha) override;
    void AddRow(const std::uint8_t* rgba) override;

private:
    CPixelBuffer& m_pixels;
    int m_nRow = 0;
};
