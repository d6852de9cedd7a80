/*
 * Holds a decoded picture in one block of RGBA bytes and fills it row by row. A decoder calls
 * Begin, which sizes the buffer, and then AddRow for successive rows.
 */
#include "platform/image/CPixelBuffer.h"

#include <cstring>
#include <new>

bool CPixelBuffer::IsAcceptedSize(std::int64_t width, std::int64_t height) {
    // The sides are checked first, which keeps the product far from overflowing. 65535 x 4096
    // passes, 65535 x 4097 is over kMaxPixels.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

bool CPixelBuffer::Create(int width, int height) {
    // Clearing first means that a refused size or failed allocation leaves an empty buffer.
    Clear();
    if (!IsAcceptedSize(width, height))
        return false;
    try {
        m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel,
                        0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_nWidth = width;
    m_nHeight = height;
    return true;
}

void CPixelBuffer::Clear() {
    // The swap gives the memory back, which clear() on the vector would not.
    std::vector<std::uint8_t>().swap(m_pixels);
    m_nWidth = 0;
    m_nHeight = 0;
    m_bHasAlpha = false;
}

// Works in place, so a second call would darken again: 200 at alpha 128 becomes 100, then 50.
void CPixelBuffer::PremultiplyAlpha() {
    std::uint8_t* p = m_pixels.data();
    for (std::size_t i = 0, n = m_pixels.size(); i < n; i += kBytesPerPixel) {
        const unsigned alpha = p[i + 3];
        if (alpha == 255)
            continue;
        for (int c = 0; c < 3; ++c)
            p[i + c] = static_cast<std::uint8_t>(p[i + c] * alpha / 255);
    }
}

bool CPixelBufferRows::Begin(int width, int height, bool hasAlpha) {
    m_nRow = 0;
    if (!m_pixels.Create(width, height))
        return false;
    // Has to follow Create, which resets the flag.
    m_pixels.SetHasAlpha(hasAlpha);
    return true;
}

void CPixelBufferRows::AddRow(const std::uint8_t* rgba) {
    // Surplus rows are ignored, as are all rows after a failed Begin, when the height is 0.
    if (m_nRow < m_pixels.GetHeight())
        std::memcpy(m_pixels.Row(m_nRow++), rgba, m_pixels.GetRowBytes());
}
