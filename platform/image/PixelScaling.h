#pragma once
// Sizes of pictures placed into a rectangle, and reducing a picture by averaging.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/image/CPixelBuffer.h"

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The size a width x height picture is drawn at when fitted into a placeWidth x placeHeight
// place: both sides divided by the larger of width / placeWidth and height / placeHeight and
// truncated, so the picture is reduced or enlarged with its aspect kept. (0, 0) when any side
// is not positive.
PixelSize FitPictureInto(int width, int height, int placeWidth, int placeHeight);
// The size of a thumbnail in such a place: the picture's own size when it is smaller on both
// sides, else reduced as FitPictureInto does (each side at least 1).
PixelSize ThumbnailSize(int width, int height, int placeWidth, int placeHeight);

// The source reduced (or enlarged) to width x height; each target pixel is the average of the
// source pixels it covers, weighted by their alpha so that transparent pixels lend it no colour.
// False, leaving out empty, when the source is empty or the size not accepted.
bool ScalePixels(const CPixelBuffer& source, int width, int height, CPixelBuffer& out);

// The same reduction while the rows of the source arrive one after the other from a decoder:
// only the target picture and one row of sums are held.
class CPixelScaler : public IPixelRowSink {
public:
    // The target picture and its size.
    CPixelScaler(CPixelBuffer& out, int width, int height) : m_out(out), m_nWidth(width), m_nHeight(height) {}
    bool Begin(int width, int height, bool hasAlpha) override;
    void AddRow(const std::uint8_t* rgba) override;

private:
    int FirstRow(int targetRow) const;
    int EndRow(int targetRow) const;
    void Emit();

    CPixelBuffer& m_out;
    const int m_nWidth;
    const int m_nHeight;
    int m_nSourceWidth = 0;
    int m_nSourceHeight = 0;
    bool m_bWeighted = false;
    // The source columns of each target column: [m_first[x], m_first[x + 1]), at least one.
    std::vector<int> m_first;
    // Per target pixel of the row being made: colour sums (weighted by alpha when the picture
    // has alpha) and the alpha sum; 64 bits hold those of the largest accepted picture.
    std::vector<std::uint64_t> m_sums;
    int m_nSourceRow = 0;
    int m_nTargetRow = 0;
};

// The rows of a picture made into its thumbnail for a place (ThumbnailSize) while they arrive:
// kept as they are when the picture is smaller than the place, else reduced.
class CThumbnailRows : public IPixelRowSink {
public:
    CThumbnailRows(CPixelBuffer& out, PixelSize place) : m_out(out), m_place(place) {}
    bool Begin(int width, int height, bool hasAlpha) override;
    void AddRow(const std::uint8_t* rgba) override;

private:
    CPixelBuffer& m_out;
    PixelSize m_place;
    std::unique_ptr<IPixelRowSink> m_sink;
};
