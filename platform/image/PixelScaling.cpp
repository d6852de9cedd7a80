/*
 * Works out thumbnail sizes and scales RGBA pictures by averaging the block of source pixels
 * behind each target pixel. CPixelScaler takes the source row by row: Begin fixes the sizes and
 * column bounds, AddRow adds to one row of sums, and Emit turns these into a finished target row.
 * The source therefore never has to be in memory as a whole, which CThumbnailRows uses to reduce a
 * picture while it is being decoded.
 */
#include "platform/image/PixelScaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

PixelSize FitPictureInto(int width, int height, int placeWidth, int placeHeight) {
    if (width <= 0 || height <= 0 || placeWidth <= 0 || placeHeight <= 0)
        return {};
    // The side that is tighter decides: 1000x500 in 100x100 gives ratios 10 and 5, so the result
    // is 100x50. A ratio below 1 enlarges.
    const double ratio =
        std::max(static_cast<double>(height) / placeHeight, static_cast<double>(width) / placeWidth);
    return {static_cast<int>(width / ratio), static_cast<int>(height / ratio)};
}

PixelSize ThumbnailSize(int width, int height, int placeWidth, int placeHeight) {
    if (width <= 0 || height <= 0 || placeWidth <= 0 || placeHeight <= 0)
        return {};
    // A picture that equals the place on one side and fits on the other goes on to a ratio of 1
    // and keeps its size too.
    if (width < placeWidth && height < placeHeight)
        return {width, height};
    PixelSize size = FitPictureInto(width, height, placeWidth, placeHeight);
    // Truncation can leave a side at 0, as for 1000x1 in 100x100.
    return {std::max(1, size.width), std::max(1, size.height)};
}

bool ScalePixels(const CPixelBuffer& source, int width, int height, CPixelBuffer& out) {
    // Begin sets up out before any row is read, so source and out cannot be the same buffer.
    if (source.IsEmpty() || &source == &out) {
        out.Clear();
        return false;
    }
    CPixelScaler scaler(out, width, height);
    if (!scaler.Begin(source.GetWidth(), source.GetHeight(), source.HasAlpha()))
        return false;
    for (int y = 0; y < source.GetHeight(); ++y)
        scaler.AddRow(source.Row(y));
    return true;
}

bool CPixelScaler::Begin(int width, int height, bool hasAlpha) {
    m_nSourceWidth = width;
    m_nSourceHeight = height;
    m_bWeighted = hasAlpha;
    m_nSourceRow = 0;
    m_nTargetRow = 0;
    if (!CPixelBuffer::IsAcceptedSize(width, height) || !m_out.Create(m_nWidth, m_nHeight))
        return false;
    m_out.SetHasAlpha(hasAlpha);
    // One bound more than there are columns, so column x ends where x + 1 begins: 10 source
    // columns on 4 give 0, 2, 5, 7, 10.
    m_first.resize(static_cast<std::size_t>(m_nWidth) + 1);
    for (int x = 0; x <= m_nWidth; ++x)
        m_first[x] = static_cast<int>(static_cast<std::int64_t>(x) * width / m_nWidth);
    m_sums.assign(static_cast<std::size_t>(m_nWidth) * 4, 0);
    return true;
}

int CPixelScaler::FirstRow(int targetRow) const {
    return static_cast<int>(static_cast<std::int64_t>(targetRow) * m_nSourceHeight / m_nHeight);
}

int CPixelScaler::EndRow(int targetRow) const {
    // At least one row, for enlarging: with 2 source rows on 4, target rows 0 and 1 both start and
    // would end at source row 0 or 1, and each takes row 0.
    return std::max(FirstRow(targetRow) + 1,
                    static_cast<int>(static_cast<std::int64_t>(targetRow + 1) * m_nSourceHeight / m_nHeight));
}

void CPixelScaler::AddRow(const std::uint8_t* rgba) {
    if (m_nSourceRow >= m_nSourceHeight || m_out.IsEmpty())
        return;
    const int sourceRow = m_nSourceRow++;
    // A source row counts for the target rows whose rows it lies in (several when enlarging).
    while (m_nTargetRow < m_nHeight && sourceRow >= FirstRow(m_nTargetRow)) {
        for (int x = 0; x < m_nWidth; ++x) {
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int sx = m_first[x], end = std::max(m_first[x] + 1, m_first[x + 1]); sx < end; ++sx) {
                const std::uint8_t* p = rgba + static_cast<std::size_t>(sx) * 4;
                // Colours count by their alpha, so hidden colours do not bleed in: opaque red
                // averaged with a fully transparent green pixel stays pure red, with alpha 128.
                const unsigned alpha = m_bWeighted ? p[3] : 1;
                r += p[0] * alpha;
                g += p[1] * alpha;
                b += p[2] * alpha;
                a += p[3];
            }
            std::uint64_t* s = &m_sums[static_cast<std::size_t>(x) * 4];
            s[0] += r;
            s[1] += g;
            s[2] += b;
            s[3] += a;
        }
        // The target row still needs source rows. Otherwise it is finished, and the loop offers
        // the same source row to the next one, which takes it only when enlarging.
        if (sourceRow + 1 < EndRow(m_nTargetRow))
            break;
        Emit();
    }
}

void CPixelScaler::Emit() {
    const int rows = EndRow(m_nTargetRow) - FirstRow(m_nTargetRow);
    std::uint8_t* target = m_out.Row(m_nTargetRow++);
    for (int x = 0; x < m_nWidth; ++x) {
        const int columns = std::max(m_first[x] + 1, m_first[x + 1]) - m_first[x];
        const std::uint64_t count = static_cast<std::uint64_t>(rows) * columns;
        std::uint64_t* s = &m_sums[static_cast<std::size_t>(x) * 4];
        // Zero when the whole block is transparent; the colour then becomes black instead of
        // dividing by zero. Adding half the divisor rounds to the nearest value.
        const std::uint64_t weight = m_bWeighted ? s[3] : count;
        std::uint8_t* p = target + static_cast<std::size_t>(x) * 4;
        for (int c = 0; c < 3; ++c)
            p[c] = weight ? static_cast<std::uint8_t>((s[c] + weight / 2) / weight) : 0;
        p[3] = static_cast<std::uint8_t>((s[3] + count / 2) / count);
        // The next target row starts from empty sums.
        s[0] = s[1] = s[2] = s[3] = 0;
    }
}

bool CThumbnailRows::Begin(int width, int height, bool hasAlpha) {
    const PixelSize size = ThumbnailSize(width, height, m_place.width, m_place.height);
    // A picture that keeps its size needs no averaging.
    if (size.width == width && size.height == height)
        m_sink = std::make_unique<CPixelBufferRows>(m_out);
    else
        m_sink = std::make_unique<CPixelScaler>(m_out, size.width, size.height);
    return m_sink->Begin(width, height, hasAlpha);
}

void CThumbnailRows::AddRow(const std::uint8_t* rgba) {
    if (m_sink)
        m_sink->AddRow(rgba);
}
