/*
 * Draws page content on a wxDC and keeps its own record of the drawing state beside it. The
 * setters for pen, brush, font, colours, origins, scale and clip write to the current state and
 * bring the context into line, so that Restore can pop a saved state and set the context up again
 * from it. The base transformation places the page on the device, and the state's own origins and
 * scale work inside it. Pen width and text hinting depend on the resulting scale and are renewed
 * when it changes. The context must outlive the surface, whose destructor still uses it.
 */
#include "platform/ui/CWxDrawingSurface.h"

#include "platform/core/FileSystemPath.h"
#include "platform/ui/PixelImages.h"

#include <cmath>
#include <filesystem>
#include <list>
#include <numbers>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>

#include "platform/ui/CairoText.h"
#include "platform/ui/PictureResources.h"

namespace {

using cairotext::CairoContextOf;
using cairotext::HINT_METRICS_DEFAULT;
using cairotext::HINT_METRICS_OFF;

wxColour ToWx(gfx::Colour c) {
    return wxColour(c.r, c.g, c.b);
}

wxPoint ToWx(gfx::Point p) {
    return wxPoint(p.x, p.y);
}

std::vector<wxPoint> ToWx(std::span<const gfx::Point> points) {
    std::vector<wxPoint> result;
    result.reserve(points.size());
    for (const gfx::Point& p : points)
        result.push_back(ToWx(p));
    return result;
}

// Picture files stay decoded for a while: a chart draws the same portraits on every page.
constexpr std::size_t kPictureCacheEntries = 16;
// Larger files are not read at all: a link may name anything.
constexpr std::uintmax_t kPictureFileLimit = 64u * 1024u * 1024u;

// Keeps the entries in order of last use, the newest in front. The pointer returned stays valid
// only until its entry is dropped by later calls, so it is to be used at once and not stored. The
// list has no lock, so calls must not overlap between threads.
const wxImage* CachedPicture(const std::wstring& path) {
    static std::list<std::pair<std::wstring, wxImage>> cache;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->first == path) {
            // Splicing moves the entry to the front without copying the decoded picture.
            cache.splice(cache.begin(), cache, it);
            return &cache.front().second;
        }
    }
    std::error_code error;
    const std::filesystem::path file = PathFromText(path);
    // A failing file_size returns the largest value of its type, so the size test refuses that
    // file too.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > kPictureFileLimit || error)
        return nullptr;
    // Through the program's picture loader, as every picture file.
    wxImage image = LoadPictureImage(wxString(path));
    // A failure is not remembered: the next call for the same path tries the file again.
    if (!image.IsOk())
        return nullptr;
    cache.emplace_front(path, std::move(image));
    // The new entry is already in, so the seventeenth picture pushes out the one unused for
    // longest.
    if (cache.size() > kPictureCacheEntries)
        cache.pop_back();
    return &cache.front().second;
}

} // namespace

// The measurer is made at the first call and not at program start, because its bitmap and memory
// context need the toolkit running.
const CWxTextMeasurer& GetWxTextMeasurer() {
    static const CWxTextMeasurer measurer;
    return measurer;
}

wxImage ImageFromPixels(const gfx::PixelImage& pixels) {
    if (!pixels.IsValid())
        return wxImage();
    // The pixels are left unset here, as the loop below writes each colour and alpha value.
    wxImage image(pixels.width, pixels.height, false);
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (int y = 0; y < pixels.height; ++y) {
        // Rows lie stride bytes apart, which may be more than their pixels take: with a width of 3
        // and a stride of 16, row 2 starts at byte 32, not 24.
        const std::uint8_t* row = pixels.rgba + static_cast<std::ptrdiff_t>(y) * pixels.stride;
        for (int x = 0; x < pixels.width; ++x) {
            // The toolkit keeps colour and alpha in two separate arrays without gaps. In an image
            // 10 wide, the pixel at x 3, y 2 has i = 23: its colour is at bytes 69 to 71 and its
            // alpha at 23.
            const std::size_t i = static_cast<std::size_t>(y) * pixels.width + x;
            rgb[i * 3] = row[x * 4];
            rgb[i * 3 + 1] = row[x * 4 + 1];
            rgb[i * 3 + 2] = row[x * 4 + 2];
            alpha[i] = row[x * 4 + 3];
        }
    }
    return image;
}

CWxDrawingSurface::CWxDrawingSurface(wxDC& dc, int dpiX, int dpiY) : m_dc(dc), m_dpiX(dpiX), m_dpiY(dpiY) {
    // The context's origins and scale must be read before ApplyAll overwrites them.
    m_oldDeviceOrigin = dc.GetDeviceOrigin();
    m_oldLogicalOrigin = dc.GetLogicalOrigin();
    dc.GetUserScale(&m_oldScaleX, &m_oldScaleY);
    ApplyAll();
}

CWxDrawingSurface::~CWxDrawingSurface() {
    m_dc.DestroyClippingRegion();
    m_dc.SetDeviceOrigin(m_oldDeviceOrigin.x, m_oldDeviceOrigin.y);
    m_dc.SetLogicalOrigin(m_oldLogicalOrigin.x, m_oldLogicalOrigin.y);
    m_dc.SetUserScale(m_oldScaleX, m_oldScaleY);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Goes back to the default hinting if a scaled drawing had switched it off; otherwise this
    // does nothing.
    ApplyTextMetrics(1.0);
}

const gfx::ITextMeasurer& CWxDrawingSurface::GetMeasurer() const {
    return GetWxTextMeasurer();
}

void CWxDrawingSurface::SetBaseTransform(gfx::Point origin, double scaleX, double scaleY) {
    m_baseOrigin = origin;
    // A scale of zero or less counts as 1, which also keeps the pen width's division valid.
    m_baseScaleX = scaleX > 0 ? scaleX : 1.0;
    m_baseScaleY = scaleY > 0 ? scaleY : 1.0;
    ApplyTransform();
    // The clip reaches the context in logical coordinates and a thin pen's width depends on the
    // scale, so both are set again under the new transformation.
    ApplyClip();
    SetPen(m_state.Current().pen);
}

// Measures once for each surface, at the first SetFont, which the constructor already causes
// through ApplyAll. If the reference text is 600 high here and 100 on the bitmap, the factor is 6
// and MakeFont asks for a sixth of the points.
double CWxDrawingSurface::GetFontFactor() {
    if (m_fontFactor > 0)
        return m_fontFactor;
    // The same font on this context and on a bitmap context, both without scaling.
    double sx = 1.0, sy = 1.0;
    m_dc.GetUserScale(&sx, &sy);
    // Extents come back in logical units, so a user scale left on could distort the comparison; it
    // is put back right after the measuring.
    m_dc.SetUserScale(1.0, 1.0);
    const wxFont reference(wxFontInfo(72.0).Family(wxFONTFAMILY_SWISS));
    wxCoord w = 0, here = 0, there = 0;
    m_dc.GetTextExtent("Hg", &w, &here, nullptr, nullptr, &reference);
    m_dc.SetUserScale(sx, sy);
    wxBitmap bitmap(8, 8);
    wxMemoryDC memory(bitmap);
    memory.GetTextExtent("Hg", &w, &there, nullptr, nullptr, &reference);
    m_fontFactor = (here > 0 && there > 0) ? static_cast<double>(here) / there : 1.0;
    return m_fontFactor;
}

// Text metrics hinted to whole device pixels make a text drawn small (the preview's page at a low
// zoom) wider or narrower than its measure on the page by a few per cent, so that the runs of a
// line, placed at their measured positions, overlap or drift apart. Unhinted metrics scale exactly;
// at a scale of one the context keeps its own hinting for crisp screen text.
void CWxDrawingSurface::ApplyTextMetrics(double scale) {
    const int wanted = std::abs(scale - 1.0) < 1e-9 ? HINT_METRICS_DEFAULT : HINT_METRICS_OFF;
    // An untouched context (-1) counts as having the default, so at a scale of one it is left
    // alone.
    if (wanted == (m_textMetrics < 0 ? HINT_METRICS_DEFAULT : m_textMetrics))
        return;
    cairo_t* cr = CairoContextOf(m_dc);
    if (!cr)
        return;
    cairo_font_options_t* options = cairo_font_options_create();
    // The present options are read first so that only the metrics hinting changes and the others,
    // such as antialiasing, stay.
    cairo_get_font_options(cr, options);
    cairo_font_options_set_hint_metrics(options, wanted);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    m_textMetrics = wanted;
}

// Multiplies the two scales, and scales the state's device origin by the base before adding the
// base origin. With a base origin of 20, a base scale of 0.5 and a device origin of 100, the
// context's origin becomes 20 + 50 = 70.
void CWxDrawingSurface::ApplyTransform() {
    const gfx::SurfaceState& s = m_state.Current();
    m_dc.SetUserScale(m_baseScaleX * s.scaleX, m_baseScaleY * s.scaleY);
    ApplyTextMetrics(m_baseScaleX * s.scaleX);
    m_dc.SetLogicalOrigin(s.logicalOrigin.x, s.logicalOrigin.y);
    m_dc.SetDeviceOrigin(m_baseOrigin.x + static_cast<int>(std::lround(s.deviceOrigin.x * m_baseScaleX)),
                         m_baseOrigin.y + static_cast<int>(std::lround(s.deviceOrigin.y * m_baseScaleY)));
}

void CWxDrawingSurface::ApplyClip() {
    // The toolkit intersects a new clipping region with the one in force, so without this the clip
    // could only shrink.
    m_dc.DestroyClippingRegion();
    const gfx::SurfaceState& s = m_state.Current();
    if (!s.clip)
        return;
    const gfx::Point a = s.ToLogical(s.clip->TopLeft());
    const gfx::Point b = s.ToLogical(s.clip->BottomRight());
    // Corners in reverse order give a size of zero instead of a negative one.
    m_dc.SetClippingRegion(a.x, a.y, std::max(0, b.x - a.x), std::max(0, b.y - a.y));
}

void CWxDrawingSurface::ApplyAll() {
    // A copy, because the setters below write into the very state they are fed from.
    const gfx::SurfaceState s = m_state.Current();
    // The transformation has to come before the clip, whose rectangle the context reads in logical
    // coordinates.
    ApplyTransform();
    ApplyClip();
    SetPen(s.pen);
    SetBrush(s.brush);
    SetFont(s.font);
    SetTextColour(s.textColour);
    SetTextBackground(s.textBackground);
}

void CWxDrawingSurface::Save() {
    m_state.Push();
}

void CWxDrawingSurface::Restore() {
    // When there is nothing to pop, the context stays as it is.
    if (m_state.Pop())
        ApplyAll();
}

void CWxDrawingSurface::SetPen(const gfx::Pen& pen) {
    m_state.Current().pen = pen;
    if (pen.style == gfx::PenStyle::None) {
        m_dc.SetPen(*wxTRANSPARENT_PEN);
        return;
    }
    wxPenStyle style = wxPENSTYLE_SOLID;
    switch (pen.style) {
    case gfx::PenStyle::Dot:
        style = wxPENSTYLE_DOT;
        break;
    case gfx::PenStyle::Dash:
        style = wxPENSTYLE_LONG_DASH;
        break;
    case gfx::PenStyle::DashDot:
    case gfx::PenStyle::DashDotDot:
        // The toolkit has no pen style with two dots, so both patterns share this one.
        style = wxPENSTYLE_DOT_DASH;
        break;
    default:
        break;
    }
    // A thin pen stays one device pixel wide however small the page is drawn, as a cosmetic pen of
    // the page layouts does.
    int width = std::max(1, pen.width);
    if (pen.width <= 1) {
        const gfx::SurfaceState& s = m_state.Current();
        const double scale = std::min(m_baseScaleX * s.scaleX, m_baseScaleY * s.scaleY);
        // At a scale of 0.25 the width becomes 4 units, which is one pixel on the device; at 0.3
        // it is rounded up from 3.33 to 4, so the line never falls below a pixel. The smaller of
        // the two scales decides, so that this holds in both directions.
        if (scale > 0 && scale < 1)
            width = static_cast<int>(std::ceil(1.0 / scale));
    }
    wxPen wxpen(ToWx(pen.colour), width, style);
    m_dc.SetPen(wxpen);
}

void CWxDrawingSurface::SetBrush(const gfx::Brush& brush) {
    m_state.Current().brush = brush;
    m_dc.SetBrush(brush.none ? *wxTRANSPARENT_BRUSH : wxBrush(ToWx(brush.colour)));
}

void CWxDrawingSurface::SetFont(const gfx::FontSpec& font) {
    m_state.Current().font = font;
    // The em comes from the vertical resolution, and the font factor cancels the context's own
    // enlargement. For an em of 96 at a font resolution of 96, a factor of 1 gives 72 points and a
    // factor of 2 gives 36.
    m_dc.SetFont(CWxTextMeasurer::MakeFont(font, font.EmPixels(m_dpiY), GetFontFactor()));
}

void CWxDrawingSurface::SetTextColour(gfx::Colour colour) {
    m_state.Current().textColour = colour;
    m_dc.SetTextForeground(ToWx(colour));
}

void CWxDrawingSurface::SetTextBackground(std::optional<gfx::Colour> colour) {
    m_state.Current().textBackground = colour;
    // DrawText fills the background itself: the toolkit's printer context, asked to, loses the
    // text's position with it and prints the text at the corner of the page, outside the clip.
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void CWxDrawingSurface::SetDeviceOrigin(gfx::Point origin) {
    m_state.Current().deviceOrigin = origin;
    ApplyTransform();
}

void CWxDrawingSurface::SetLogicalOrigin(gfx::Point origin) {
    m_state.Current().logicalOrigin = origin;
    ApplyTransform();
}

void CWxDrawingSurface::SetUserScale(double x, double y) {
    m_state.Current().scaleX = x > 0 ? x : 1.0;
    m_state.Current().scaleY = y > 0 ? y : 1.0;
    ApplyTransform();
    // The width of a thin pen was worked out for the old scale.
    SetPen(m_state.Current().pen);
}

void CWxDrawingSurface::SetClipRect(const gfx::Rect& rect) {
    gfx::SurfaceState& s = m_state.Current();
    // Converted with the transformation in force now, so that later changes of origin or scale do
    // not move the stored area.
    s.clip = s.ClipInDevice(rect);
    ApplyClip();
}

void CWxDrawingSurface::DrawLine(gfx::Point from, gfx::Point to) {
    m_dc.DrawLine(ToWx(from), ToWx(to));
}

void CWxDrawingSurface::DrawPolyline(std::span<const gfx::Point> points) {
    if (points.size() < 2)
        return;
    std::vector<wxPoint> p = ToWx(points);
    m_dc.DrawLines(static_cast<int>(p.size()), p.data());
}

void CWxDrawingSurface::DrawPolygon(std::span<const gfx::Point> points) {
    if (points.size() < 3)
        return;
    std::vector<wxPoint> p = ToWx(points);
    m_dc.DrawPolygon(static_cast<int>(p.size()), p.data());
}

void CWxDrawingSurface::DrawRectangle(const gfx::Rect& rect) {
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void CWxDrawingSurface::DrawRoundedRectangle(const gfx::Rect& rect, int radius) {
    m_dc.DrawRoundedRectangle(rect.left, rect.top, rect.Width(), rect.Height(), radius);
}

void CWxDrawingSurface::DrawEllipse(const gfx::Rect& rect) {
    m_dc.DrawEllipse(rect.left, rect.top, rect.Width(), rect.Height());
}

void CWxDrawingSurface::DrawText(std::wstring_view text, gfx::Point position) {
    const wxString s(text.data(), text.size());
    const double angle = m_state.Current().font.angle;
    // The background has to be painted first, or it would cover the text.
    if (const std::optional<gfx::Colour>& back = m_state.Current().textBackground)
        FillTextBackground(s, position, angle, *back);
    if (angle != 0.0)
        m_dc.DrawRotatedText(s, position.x, position.y, angle);
    else
        m_dc.DrawText(s, position.x, position.y);
}

void CWxDrawingSurface::FillTextBackground(const wxString& text, gfx::Point position, double angle,
                                           gfx::Colour colour) {
    wxCoord w = 0, h = 0;
    // Measured with the context's current font, so SetFont must have come before; line breaks in
    // the text count towards the height.
    m_dc.GetMultiLineTextExtent(text, &w, &h);
    if (w <= 0 || h <= 0)
        return;
    // The cell of the text, turned with it about its origin (the angle counts anticlockwise).
    const double radians = angle * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const auto at = [&](double along, double down) {
        // Device y grows downwards, hence the minus sign. At 90 degrees c is 0 and s is 1: the end
        // of the text, at(w, 0), lies w above the position, and the bottom of its first letter,
        // at(0, h), lies h to the right.
        return wxPoint(position.x + static_cast<int>(std::lround(along * c + down * s)),
                       position.y + static_cast<int>(std::lround(-along * s + down * c)));
    };
    const wxPoint corners[] = {at(0, 0), at(w, 0), at(w, h), at(0, h)};
    // Set on the context directly and not through SetPen and SetBrush, so that the state still
    // holds the caller's pen and brush to put back afterwards.
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(ToWx(colour)));
    m_dc.DrawPolygon(4, corners);
    SetPen(m_state.Current().pen);
    SetBrush(m_state.Current().brush);
}

void CWxDrawingSurface::DrawImage(const wxImage& image, const gfx::Rect& dest) {
    if (!image.IsOk() || dest.IsEmpty())
        return;
    // The picture is scaled to its size on the device and drawn there without the transformation,
    // so that it comes out sharp on the printer and in the zoomed preview.
    const wxPoint a(m_dc.LogicalToDeviceX(dest.left), m_dc.LogicalToDeviceY(dest.top));
    const wxPoint b(m_dc.LogicalToDeviceX(dest.right), m_dc.LogicalToDeviceY(dest.bottom));
    // The absolute value allows for an axis that runs the other way on the device.
    const int w = std::abs(b.x - a.x);
    const int h = std::abs(b.y - a.y);
    if (w <= 0 || h <= 0)
        return;
    // A screen that shows a pixel of the context as several of its own gets the picture at its
    // own pixels, so that it stays sharp there too.
    const double content = m_dc.GetContentScaleFactor();
    // With a content scale of 2, a picture covering 100 by 50 context pixels is scaled to 200 by
    // 100, and the bitmap, told of that scale, still covers 100 by 50.
    const int pw = std::max(1, static_cast<int>(std::lround(w * content)));
    const int ph = std::max(1, static_cast<int>(std::lround(h * content)));
    const wxBitmap bitmap(
        image.GetWidth() == pw && image.GetHeight() == ph ? image : image.Scale(pw, ph, wxIMAGE_QUALITY_HIGH),
        wxBITMAP_SCREEN_DEPTH, content);
    double sx = 1.0, sy = 1.0;
    m_dc.GetUserScale(&sx, &sy);
    const wxPoint logical = m_dc.GetLogicalOrigin();
    const wxPoint device = m_dc.GetDeviceOrigin();
    // The corners are already device positions; with the transformation left on they would be
    // moved and scaled a second time.
    m_dc.SetUserScale(1.0, 1.0);
    m_dc.SetLogicalOrigin(0, 0);
    m_dc.SetDeviceOrigin(0, 0);
    m_dc.DrawBitmap(bitmap, std::min(a.x, b.x), std::min(a.y, b.y), true);
    // The values read from the context are put back as they were, so the surface's state needs no
    // change.
    m_dc.SetUserScale(sx, sy);
    m_dc.SetLogicalOrigin(logical.x, logical.y);
    m_dc.SetDeviceOrigin(device.x, device.y);
}

void CWxDrawingSurface::DrawPixels(const gfx::PixelImage& image, const gfx::Rect& dest) {
    // Invalid pixels become an image that is not Ok, for which DrawImage draws nothing.
    DrawImage(ImageFromPixels(image), dest);
}

// False means that the picture could not be loaded. An empty destination still gives true,
// although nothing is drawn.
bool CWxDrawingSurface::DrawPictureFile(const std::wstring& path, const gfx::Rect& dest) {
    const wxImage* image = CachedPicture(path);
    if (!image)
        return false;
    DrawImage(*image, dest);
    return true;
}
