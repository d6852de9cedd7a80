/*
 * Paints each picture on a Raster, an in-memory grid of RGBA floats, and saves it as a PNG file.
 * Lines, curves, leaves and rounded rectangles all come down to Fill, which turns a signed
 * distance into coverage for each pixel, and to Blend, which lays the colour over what is already
 * there. The order of the drawing calls is therefore the order of the layers: ground first, then
 * wood or foliage, then whatever must stay readable on top. The Draw functions share no state:
 * each makes its own Raster, seeds its own Random where leaves are scattered, and returns the
 * result of WritePng.
 */
#include "BackgroundPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <system_error>
#include <zlib.h>

namespace {

// Channels run from 0 to 1 and are not multiplied by alpha; Blend and WritePng both rely on that.
struct Color {
    float r, g, b, a;
};

// Takes 0xRRGGBB: 0x6B4423 becomes 107/255, 68/255 and 35/255.
constexpr Color Rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// The palette of the oak set.
constexpr Color kParchmentLight = Rgb(0xF3ECD8);
constexpr Color kParchmentDark = Rgb(0xE6D7B0);
constexpr Color kLattice = Rgb(0xE0D0A8);
constexpr Color kBark = Rgb(0x6B4423);
constexpr Color kBarkDark = Rgb(0x4E2F17);
constexpr Color kWood = Rgb(0x7A5230);
constexpr Color kWoodLight = Rgb(0xA0703F);
constexpr Color kCream = Rgb(0xFFFBEF);
constexpr Color kHill = Rgb(0x8A9A5B);
constexpr std::array<Color, 4> kLeaves = {Rgb(0x4F7942), Rgb(0x6B8E23), Rgb(0x556B2F), Rgb(0x7FA84A)};

// The same pseudo-random numbers on every build, so that the pictures never change.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_state(seed) {}
    float Next() {
        // The unsigned product wraps at 32 bits, which is well defined and part of the sequence.
        // Each number depends on the state left by the one before, so an extra or dropped call
        // changes every leaf drawn after it.
        m_state = m_state * 1664525u + 1013904223u;
        // Only the upper 24 bits are used: a float holds them exactly, so the result is at least 0
        // and stays below 1. LeafColor needs that upper bound for its index.
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    std::uint32_t m_state;
};

// An RGBA picture with anti-aliased shapes given by signed distances (negative inside).
class Raster {
public:
    Raster(int width, int height, Color fill)
        : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Lays c over the pixel by the usual "over" rule. Pixels outside the picture are skipped here,
    // so shapes may reach past the edges.
    void Blend(int x, int y, Color c, float coverage) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0)
            return;
        Color& d = m_pixels[static_cast<std::size_t>(y) * m_width + x];
        const float a = c.a * std::min(coverage, 1.0f);
        // The colours are weighted by their alpha and divided by the joint alpha. On a fully
        // transparent pixel (d.a = 0) the result is exactly c, so the white under the transparent
        // frames does not bleed into the soft edges.
        const float outA = a + d.a * (1 - a);
        // With both alphas at 0 the divisions below would be by zero.
        if (outA <= 0)
            return;
        d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
        d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
        d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
        d.a = outA;
    }

    // Fills where distance(px, py) < 0 within the box, with a one-pixel soft edge.
    void Fill(float x0, float y0, float x1, float y1, Color c,
              const std::function<float(float, float)>& distance) {
        // The box is widened by a pixel for the soft edge and cut to the picture. A box wholly
        // outside gives left > right or top > bottom, and the loops do nothing. The distance is
        // taken at pixel centres: -0.5 or less gives full coverage, 0 gives half, 0.5 or more
        // gives none.
        const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
        const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
        const int right = std::min(m_width - 1, static_cast<int>(std::ceil(x1)) + 1);
        const int bottom = std::min(m_height - 1, static_cast<int>(std::ceil(y1)) + 1);
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                Blend(x, y, c, std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f));
    }

    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, Color c) {
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        // Half the size of the core rectangle that remains when the radius is taken off each side;
        // the rounded shape is everything within radius of that core.
        const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
        Fill(x0, y0, x1, y1, c, [=](float px, float py) {
            // For a box from (0, 0) to (100, 40) with radius 10, the core is hx = 40, hy = 10. The
            // point (100, 20) gives qx = 10, qy = -10 and distance 0, on the edge. The corner
            // (100, 0) gives 14.1 - 10 = 4.1, outside. The centre gives -10 - 10 = -20, inside.
            const float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
        });
    }

    // Same distance as in FillRoundRect, but its absolute value less half the width, so the stroke
    // is centred on the outline: a width of 6 covers 3 pixels on either side. The box given to
    // Fill is enlarged for the outer half.
    void StrokeRoundRect(float x0, float y0, float x1, float y1, float radius, float width, Color c) {
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
        Fill(x0 - width, y0 - width, x1 + width, y1 + width, c, [=](float px, float py) {
            const float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            return std::abs(outside + std::min(std::max(qx, qy), 0.0f) - radius) - width / 2;
        });
    }

    void FillCircle(float cx, float cy, float radius, Color c) {
        Fill(cx - radius, cy - radius, cx + radius, cy + radius, c,
             [=](float px, float py) { return std::hypot(px - cx, py - cy) - radius; });
    }

    void Line(float x0, float y0, float x1, float y1, float width, Color c) {
        const float dx = x1 - x0, dy = y1 - y0;
        // The lower limit keeps the division below defined when both ends coincide; the line is
        // then a dot of the given width.
        const float length2 = std::max(dx * dx + dy * dy, 1e-6f);
        const float half = width / 2;
        Fill(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half,
             std::max(y0, y1) + half, c, [=](float px, float py) {
                 // The nearest point of the segment, as a fraction of its length. Clamping gives
                 // round ends: for a line from (0, 0) to (10, 0), the point (13, 4) yields 1.3,
                 // cut to 1, and so lies 5 from the end.
                 const float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f);
                 return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - half;
             });
    }

    // A cubic curve from (x0, y0) to (x3, y3) whose width narrows from w0 to w1.
    void Curve(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, float w0,
               float w1, Color c) {
        // The curve is drawn as 48 short lines whose round ends overlap and hide the joints. A
        // translucent colour would be blended twice at those overlaps, so this suits opaque
        // colours.
        constexpr int kSteps = 48;
        float px = x0, py = y0;
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps, u = 1 - t;
            const float qx = u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3;
            const float qy = u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3;
            Line(px, py, qx, qy, w0 + (w1 - w0) * t, c);
            px = qx;
            py = qy;
        }
    }

    // A leaf: an ellipse of the given length and width, turned by angle (radians), with its vein.
    void Leaf(float cx, float cy, float length, float width, float angle, Color c) {
        const float cs = std::cos(angle), sn = std::sin(angle);
        // The lower limit on b keeps very thin leaves visible and the division by b defined.
        const float a = length / 2, b = std::max(width / 2, 0.5f);
        Fill(cx - a, cy - a, cx + a, cy + a, c, [=](float px, float py) {
            // Turns the pixel into the leaf's own axes, u along its length and v across it.
            // Scaling by b makes the distance exact across the leaf and only approximate
            // elsewhere: with a = 20 and b = 5 it grows by a quarter per pixel at the tips, which
            // makes them softer than the sides.
            const float u = (px - cx) * cs + (py - cy) * sn;
            const float v = -(px - cx) * sn + (py - cy) * cs;
            return (std::hypot(u / a, v / b) - 1) * b;
        });
        // The vein covers 80% of the length, so it ends inside the leaf, and its alpha of 0.6 lets
        // the leaf colour show through.
        Line(cx - a * 0.8f * cs, cy - a * 0.8f * sn, cx + a * 0.8f * cs, cy + a * 0.8f * sn, 1.0f,
             Rgb(0x3B5323, 0.6f));
    }

    // Overwrites every pixel with an opaque colour instead of blending, so it must come before any
    // shape.
    void GradientVertical(Color top, Color bottom) {
        for (int y = 0; y < m_height; ++y) {
            // A picture one row high takes the top colour, as there is no span to divide by.
            const float t = m_height > 1 ? static_cast<float>(y) / (m_height - 1) : 0;
            const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                          top.b + (bottom.b - top.b) * t, 1};
            for (int x = 0; x < m_width; ++x)
                m_pixels[static_cast<std::size_t>(y) * m_width + x] = c;
        }
    }

    bool WritePng(const std::filesystem::path& file) const;

private:
    int m_width;
    int m_height;
    // Row by row from the top; the pixel (x, y) is at y * m_width + x.
    std::vector<Color> m_pixels;
};

// PNG stores its integers with the highest byte first: 0x01020304 is appended as 01 02 03 04.
void AppendBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// Appends the length of the data, the four type letters, the data and the checksum. The length
// counts the data alone, while the checksum covers type and data but not the length.
void AppendChunk(std::vector<unsigned char>& out, const char type[4],
                 const std::vector<unsigned char>& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The address is taken only after the inserts, since they may move the buffer; typeAt is an
    // index for that reason.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Rounds to the nearest step, so 0.5 becomes 128, and clamps first so that small overshoots from
// blending cannot wrap around.
unsigned char ToByte(float value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool Raster::WritePng(const std::filesystem::path& file) const {
    // Every row with the "Sub" filter: flat and gradient areas then compress to almost nothing.
    const std::size_t rowBytes = static_cast<std::size_t>(m_width) * 4;
    std::vector<unsigned char> raw;
    raw.reserve((rowBytes + 1) * m_height);
    for (int y = 0; y < m_height; ++y) {
        // Each row starts with its filter number; 1 is "Sub", which stores every byte as the
        // difference from the same channel of the pixel to the left.
        raw.push_back(1);
        // Starts again at zero in each row, because the first pixel has no left neighbour.
        // Differences wrap modulo 256: 200 followed by 203 is stored as 3, and 203 followed by 200
        // as 253.
        std::array<unsigned char, 4> previous{};
        for (int x = 0; x < m_width; ++x) {
            const Color& c = m_pixels[static_cast<std::size_t>(y) * m_width + x];
            const std::array<unsigned char, 4> bytes = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
            for (int i = 0; i < 4; ++i)
                raw.push_back(static_cast<unsigned char>(bytes[i] - previous[i]));
            previous = bytes;
        }
    }
    // Goes in as the room available and comes back from compress2 as the bytes used, hence the
    // resize afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        std::fprintf(stderr, "cannot compress the picture %s\n", file.string().c_str());
        return false;
    }
    packed.resize(packedSize);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(m_width));
    AppendBigEndian(header, static_cast<std::uint32_t>(m_height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits per sample, RGBA, no interlace
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});

    std::error_code ec;
    // The error code is not examined: the folder may exist already or the path may name none, and
    // a folder that is really missing shows up as a failed stream below.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // Tested after close, so that a failed open, a failed write and a failed final flush are all
    // caught here.
    if (!out) {
        std::fprintf(stderr, "cannot write the picture %s\n", file.string().c_str());
        return false;
    }
    return true;
}

Color LeafColor(Random& random) {
    // A number of 0.6 gives 2.4 and so the third colour; the remainder keeps the index within the
    // array in any case.
    return kLeaves[static_cast<std::size_t>(random.Next() * kLeaves.size()) % kLeaves.size()];
}

// A cluster of leaves around a point.
void LeafCluster(Raster& raster, Random& random, float cx, float cy, float spread, int count, float size) {
    for (int i = 0; i < count; ++i) {
        const float angle = random.Between(0, 2 * std::numbers::pi_v<float>);
        // An even spread of distances, not of area, makes the cluster denser towards its middle.
        const float distance = random.Between(0, spread);
        raster.Leaf(cx + distance * std::cos(angle), cy + distance * std::sin(angle),
                    size * random.Between(0.8f, 1.2f), size * random.Between(0.35f, 0.5f),
                    random.Between(0, std::numbers::pi_v<float>), LeafColor(random));
    }
}

// The diamond lattice of the parchment, seamless over a period of size pixels.
void Lattice(Raster& raster, float size) {
    for (float offset = -2 * size; offset <= 2 * size; offset += size) {
        raster.Line(offset, 0, offset + raster.Height(), static_cast<float>(raster.Height()), 2, kLattice);
        raster.Line(offset + raster.Height(), 0, offset, static_cast<float>(raster.Height()), 2, kLattice);
    }
}

// Four leaves crossed at a point: the ornament of the lattice and the frame corners.
void Rosette(Raster& raster, float cx, float cy, float size, Color color) {
    for (int i = 0; i < 4; ++i) {
        // The leaves point along the diagonals. Each centre lies half a leaf length from the
        // middle, so the inner tips meet at (cx, cy), where the circle covers them.
        const float angle = std::numbers::pi_v<float> / 4 + i * std::numbers::pi_v<float> / 2;
        raster.Leaf(cx + size / 2 * std::cos(angle), cy + size / 2 * std::sin(angle), size, size * 0.45f,
                    angle, color);
    }
    raster.FillCircle(cx, cy, size * 0.15f, kBarkDark);
}

// A wooden frame around an inner rectangle with cream contents and leaves at its corners.
void WoodenFrame(Raster& raster, const FrameGeometry& frame, float radius) {
    const float w = static_cast<float>(raster.Width()), h = static_cast<float>(raster.Height());
    // The narrower margin sets the bevel and the corner rosettes, so they fit when the horizontal
    // and vertical margins differ.
    const float margin = static_cast<float>(std::min(frame.x, frame.y));
    raster.FillRoundRect(1, 1, w - 1, h - 1, radius, kWood);
    raster.FillRoundRect(margin * 0.3f, margin * 0.3f, w - margin * 0.3f, h - margin * 0.3f, radius * 0.8f,
                         kWoodLight);
    const float x0 = static_cast<float>(frame.x), y0 = static_cast<float>(frame.y);
    const float x1 = x0 + frame.width, y1 = y0 + frame.height;
    // A dark rim, 4 pixels wider than the inner rectangle, is laid first; the cream on top leaves
    // it visible as a border.
    raster.FillRoundRect(x0 - 4, y0 - 4, x1 + 4, y1 + 4, 8, kBarkDark);
    raster.FillRoundRect(x0, y0, x1, y1, 6, kCream);
    const float corner = margin * 0.5f;
    for (float cx : {corner, w - corner})
        for (float cy : {corner, h - corner})
            Rosette(raster, cx, cy, margin * 0.8f, kLeaves[1]);
}

} // namespace

// Paints from back to front: parchment, hill, trunk, branches, foliage, cards, page frame. The
// cards must follow the branches and leaves, because they cover the branch ends and keep the space
// for each person clear.
bool DrawFamilyTreeBackground(const std::filesystem::path& file, int width, int height,
                              const std::vector<BackgroundPlace>& places) {
    Raster raster(width, height, kParchmentLight);
    raster.GradientVertical(kParchmentLight, kParchmentDark);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Random random(20240615);

    // The hill at the foot of the tree.
    raster.Fill(0, h * 0.86f, w, h, kHill, [=](float px, float py) {
        const float dx = (px - w / 2) / (w * 0.75f), dy = (py - (h + h * 0.08f)) / (h * 0.2f);
        return (std::hypot(dx, dy) - 1) * h * 0.2f;
    });

    // Returns the first place with that number, or null when the list has none.
    auto find = [&](int sosa) -> const BackgroundPlace* {
        for (const BackgroundPlace& place : places)
            if (place.sosa == sosa)
                return &place;
        return nullptr;
    };
    // Halving a number leads from a parent to its child, so the count of halvings down to 1 is the
    // generation: 13 goes to 6, 3 and 1, which gives 3. Numbers of 1 or less give 0.
    auto generation = [](int sosa) {
        int g = 0;
        while (sosa > 1) {
            sosa /= 2;
            ++g;
        }
        return g;
    };

    // Trunk and roots below the main person's place.
    if (const BackgroundPlace* root = find(1)) {
        const float cx = root->x + root->width / 2.0f;
        const float ground = h * 0.93f;
        raster.Line(cx, static_cast<float>(root->y), cx, ground, 70, kBark);
        for (int side : {-1, 1}) {
            raster.Curve(cx, ground - 30, cx + side * 40.0f, ground, cx + side * 90.0f, ground + 10,
                         cx + side * 160.0f, ground + 30, 34, 6, kBark);
        }
    }
    // A branch from every place up to the places of its parents: thick near the trunk.
    for (const BackgroundPlace& parent : places) {
        // The places 12 and 13 both belong to the child 6. A place whose child is not in the list
        // gets no branch.
        const BackgroundPlace* child = find(parent.sosa / 2);
        if (parent.sosa < 2 || !child)
            continue;
        const float x0 = child->x + child->width / 2.0f, y0 = child->y + child->height * 0.3f;
        const float x3 = parent.x + parent.width / 2.0f, y3 = parent.y + parent.height * 0.7f;
        // Both control points lie at this height, straight in line with the two ends, so the
        // branch leaves and arrives vertically in an S shape.
        const float middle = (y0 + y3) / 2;
        // The first generation gets 22 pixels, the second about 14.7, and the child's end is 1.3
        // times as thick. The divisor is at least 2 here, as numbers below 2 were skipped.
        const float thickness = 44.0f / static_cast<float>(generation(parent.sosa) + 1);
        raster.Curve(x0, y0, x0, middle, x3, middle, x3, y3, thickness * 1.3f, thickness, kBark);
    }
    // Foliage around the crown and along the branches.
    for (const BackgroundPlace& place : places) {
        const int g = generation(place.sosa);
        if (g == 0)
            continue;
        const float cx = place.x + place.width / 2.0f, cy = place.y + place.height / 2.0f;
        // Three quarters of the longer side reaches beyond the card, whose half side is less, so
        // leaves remain visible around it.
        const float spread = std::max(place.width, place.height) * 0.75f;
        LeafCluster(raster, random, cx, cy, spread, 14 + 6 * g, 26.0f + 4 * g);
    }
    // The places themselves: light cards on which the chart draws each person.
    for (const BackgroundPlace& place : places) {
        const float x0 = static_cast<float>(place.x), y0 = static_cast<float>(place.y);
        // The shadow, shifted by 4 and 6 pixels at a quarter of full opacity, must come before the
        // card that covers most of it.
        raster.FillRoundRect(x0 + 4, y0 + 6, x0 + place.width + 4, y0 + place.height + 6, 14,
                             Rgb(0x3B2A1A, 0.25f));
        raster.FillRoundRect(x0, y0, x0 + place.width, y0 + place.height, 14, kCream);
        raster.StrokeRoundRect(x0, y0, x0 + place.width, y0 + place.height, 14, 3, kWood);
    }
    // The page's frame with a rosette in every corner.
    raster.StrokeRoundRect(22, 22, w - 22, h - 22, 30, 6, kBarkDark);
    raster.StrokeRoundRect(36, 36, w - 36, h - 36, 22, 2, kBarkDark);
    for (float cx : {36.0f, w - 36})
        for (float cy : {36.0f, h - 36})
            Rosette(raster, cx, cy, 34, kLeaves[0]);
    return raster.WritePng(file);
}

// The lattice period equals the tile size, so the diagonals run corner to corner and cross at
// (128, 128). Rosettes go there and on the four corners, not on the middles of the edges, where no
// line passes. Each corner shows a quarter, and four adjoining tiles complete it.
bool DrawBackgroundTile(const std::filesystem::path& file) {
    constexpr int kSize = 256;
    Raster raster(kSize, kSize, Rgb(0xEFE6CF));
    Lattice(raster, kSize);
    // Rosettes where the lattice crosses; those on the edges wrap around to the other side.
    for (float cx : {0.0f, 128.0f, 256.0f})
        for (float cy : {0.0f, 128.0f, 256.0f})
            if ((cx == 128.0f) == (cy == 128.0f))
                Rosette(raster, cx, cy, 22, Rgb(0xC9B98C));
    return raster.WritePng(file);
}

bool DrawTilePreview(const std::filesystem::path& file) {
    Raster raster(320, 220, Rgb(0xEFE6CF));
    Lattice(raster, 64);
    // A title, two parents and their child, as the chart lays them out.
    raster.FillRoundRect(70, 12, 250, 44, 10, kWood);
    raster.FillRoundRect(80, 20, 240, 36, 4, kCream);
    const std::array<std::array<float, 2>, 3> cells = {{{40, 80}, {200, 80}, {120, 150}}};
    // The connecting lines end inside the cells and are drawn before them, so the cells hide the
    // ends.
    raster.Line(100, 100, 260, 100, 4, kBarkDark);
    raster.Line(180, 100, 180, 160, 4, kBarkDark);
    for (const auto& cell : cells) {
        raster.FillRoundRect(cell[0], cell[1], cell[0] + 80, cell[1] + 50, 8, kWood);
        raster.FillRoundRect(cell[0] + 7, cell[1] + 7, cell[0] + 73, cell[1] + 43, 4, kCream);
        Rosette(raster, cell[0] + 5, cell[1] + 5, 10, kLeaves[1]);
    }
    return raster.WritePng(file);
}

bool DrawCellFrame(const std::filesystem::path& file, const FrameGeometry& frame) {
    // The margins are added on both sides: x = 20 and width = 100 give a picture 140 wide. The
    // ground has alpha 0, so the area outside the rounded corners stays transparent.
    Raster raster(frame.width + 2 * frame.x, frame.height + 2 * frame.y, Rgb(0xFFFFFF, 0));
    WoodenFrame(raster, frame, 18);
    return raster.WritePng(file);
}

bool DrawTitleFrame(const std::filesystem::path& file, const FrameGeometry& frame) {
    Raster raster(frame.width + 2 * frame.x, frame.height + 2 * frame.y, Rgb(0xFFFFFF, 0));
    // Half the height as radius turns the left and right ends into near half circles.
    WoodenFrame(raster, frame, static_cast<float>(raster.Height()) / 2);
    Random random(1871);
    const float cy = raster.Height() / 2.0f;
    // The leaf centres stay between 0.2 and 0.8 of the side margin, so the clusters sit on the
    // wooden ends and not on the title's field.
    LeafCluster(raster, random, frame.x * 0.5f, cy, frame.x * 0.3f, 8, frame.x * 0.45f);
    LeafCluster(raster, random, raster.Width() - frame.x * 0.5f, cy, frame.x * 0.3f, 8, frame.x * 0.45f);
    return raster.WritePng(file);
}

bool DrawEmblemFrame(const std::filesystem::path& file, const FrameGeometry& frame) {
    Raster raster(frame.width + 2 * frame.x, frame.height + 2 * frame.y, Rgb(0xFFFFFF, 0));
    WoodenFrame(raster, frame, 40);
    // A wreath of leaves on the wood around the inner square.
    const float cx = raster.Width() / 2.0f, cy = raster.Height() / 2.0f;
    // Midway between the outer and the inner half size: an outer side of 200 and an inner one of
    // 120 give (100 + 60) / 2 = 80, and the leaves then sit 92 from the centre.
    const float ring =
        (std::min(raster.Width(), raster.Height()) / 2.0f + std::max(frame.width, frame.height) / 2.0f) / 2;
    Random random(1066);
    for (int i = 0; i < 32; ++i) {
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 32;
        const float px = cx + ring * 1.15f * std::cos(angle), py = cy + ring * 1.15f * std::sin(angle);
        // Leaves centred within 4 pixels of the edge or beyond it are left out. They take no
        // random number, so the colours of the others depend on how many were skipped.
        if (px < 4 || py < 4 || px > raster.Width() - 4 || py > raster.Height() - 4)
            continue;
        // The quarter turn lays each leaf along the ring instead of pointing outwards.
        raster.Leaf(px, py, frame.x * 0.55f, frame.x * 0.25f, angle + std::numbers::pi_v<float> / 2,
                    LeafColor(random));
    }
    return raster.WritePng(file);
}
