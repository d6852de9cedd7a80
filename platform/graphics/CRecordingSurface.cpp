/*
 * Each setter stores its value in the top entry of the state stack and then appends one line, so a
 * recording lists the calls in the order they came. Drawing calls append a line too but leave the
 * state alone, and their coordinates appear as passed, with no origin, scale or clip applied. A
 * line therefore has its meaning only together with the setter, save and restore lines before it.
 * The small formatters fix the exact wording, and changing one changes every recording that uses
 * it.
 */
#include "platform/graphics/CRecordingSurface.h"

#include <cstdio>

#include "platform/core/Utf8.h"

namespace gfx {

namespace {

// Gives at most six significant digits without trailing zeros: 1.0 becomes "1", 0.3333333 becomes
// "0.333333" and 1234567 becomes "1.23457e+06".
std::string Num(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string FormatPoint(Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// Each point brings its own leading blank, so callers append the result straight to the command
// word and an empty span leaves that word bare.
std::string FormatPoints(std::span<const Point> points) {
    std::string text;
    for (const Point& p : points) {
        text += ' ';
        text += FormatPoint(p);
    }
    return text;
}

const char* StyleName(PenStyle style) {
    switch (style) {
    case PenStyle::Solid:
        return "solid";
    case PenStyle::Dot:
        return "dot";
    case PenStyle::Dash:
        return "dash";
    case PenStyle::DashDot:
        return "dashdot";
    case PenStyle::DashDotDot:
        return "dashdotdot";
    case PenStyle::None:
        return "none";
    }
    return "?";
}

} // namespace

// The measurer is kept by reference and must outlive the surface.
CRecordingSurface::CRecordingSurface(int dpiX, int dpiY, const ITextMeasurer& measurer)
    : m_dpiX(dpiX), m_dpiY(dpiY), m_measurer(measurer) {}

// Clear empties only the lines read here; the drawing state and the known pictures carry over into
// the next recording.
std::string CRecordingSurface::GetRecording() const {
    std::string text;
    for (const std::string& line : m_lines)
        text += line + "\n";
    return text;
}

std::string CRecordingSurface::FormatColour(Colour colour) {
    char buffer[8];
    // The buffer fits "#", six digits and the terminating zero exactly; 255, 128, 0 gives
    // "#ff8000".
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return buffer;
}

std::string CRecordingSurface::FormatRect(const Rect& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

// Escaping line breaks keeps a text on one line of the recording. The backslash is doubled so that
// a real line feed and a typed "\n" stay distinct.
std::string CRecordingSurface::Quote(std::wstring_view text) {
    std::string quoted = "\"";
    for (wchar_t c : text) {
        switch (c) {
        case L'\\':
            quoted += "\\\\";
            break;
        case L'"':
            quoted += "\\\"";
            break;
        case L'\n':
            quoted += "\\n";
            break;
        case L'\r':
            quoted += "\\r";
            break;
        case L'\t':
            quoted += "\\t";
            break;
        default:
            quoted += ToUtf8(std::wstring_view(&c, 1));
        }
    }
    return quoted + "\"";
}

void CRecordingSurface::Save() {
    m_state.Push();
    Write("save");
}

void CRecordingSurface::Restore() {
    // A restore that Pop refuses leaves no line.
    if (m_state.Pop())
        Write("restore");
}

void CRecordingSurface::SetPen(const Pen& pen) {
    m_state.Current().pen = pen;
    Write("pen " + FormatColour(pen.colour) + " w" + std::to_string(pen.width) + " " + StyleName(pen.style));
}

void CRecordingSurface::SetBrush(const Brush& brush) {
    m_state.Current().brush = brush;
    Write(brush.none ? std::string("brush none") : "brush " + FormatColour(brush.colour));
}

void CRecordingSurface::SetFont(const FontSpec& font) {
    m_state.Current().font = font;
    std::string line = "font " + Quote(font.face) + " " + Num(font.points) + "pt";
    // Optional parts appear only when set, in this fixed order, as in: font "Arial" 10pt bold.
    if (font.pixelHeight > 0)
        line += " px" + std::to_string(font.pixelHeight);
    if (font.bold)
        line += " bold";
    if (font.italic)
        line += " italic";
    if (font.underline)
        line += " underline";
    if (font.angle != 0.0)
        line += " angle " + Num(font.angle);
    Write(line);
}

void CRecordingSurface::SetTextColour(Colour colour) {
    m_state.Current().textColour = colour;
    Write("text-colour " + FormatColour(colour));
}

void CRecordingSurface::SetTextBackground(std::optional<Colour> colour) {
    m_state.Current().textBackground = colour;
    Write("text-background " + (colour ? FormatColour(*colour) : std::string("none")));
}

void CRecordingSurface::SetDeviceOrigin(Point origin) {
    m_state.Current().deviceOrigin = origin;
    Write("device-origin " + FormatPoint(origin));
}

void CRecordingSurface::SetLogicalOrigin(Point origin) {
    m_state.Current().logicalOrigin = origin;
    Write("logical-origin " + FormatPoint(origin));
}

void CRecordingSurface::SetUserScale(double x, double y) {
    m_state.Current().scaleX = x;
    m_state.Current().scaleY = y;
    Write("scale " + Num(x) + "," + Num(y));
}

void CRecordingSurface::SetClipRect(const Rect& rect) {
    // The state takes the result of ClipInDevice, worked out from the current entry before its
    // clip is replaced; the line shows the caller's rectangle.
    m_state.Current().clip = m_state.Current().ClipInDevice(rect);
    Write("clip " + FormatRect(rect));
}

void CRecordingSurface::DrawLine(Point from, Point to) {
    Write("line " + FormatPoint(from) + " " + FormatPoint(to));
}

void CRecordingSurface::DrawPolyline(std::span<const Point> points) {
    Write("polyline" + FormatPoints(points));
}

void CRecordingSurface::DrawPolygon(std::span<const Point> points) {
    Write("polygon" + FormatPoints(points));
}

void CRecordingSurface::DrawRectangle(const Rect& rect) {
    Write("rectangle " + FormatRect(rect));
}

void CRecordingSurface::DrawRoundedRectangle(const Rect& rect, int radius) {
    Write("rounded-rectangle " + FormatRect(rect) + " " + std::to_string(radius));
}

void CRecordingSurface::DrawEllipse(const Rect& rect) {
    Write("ellipse " + FormatRect(rect));
}

void CRecordingSurface::DrawText(std::wstring_view text, Point position) {
    Write("text " + FormatPoint(position) + " " + Quote(text));
}

void CRecordingSurface::DrawPixels(const PixelImage& image, const Rect& dest) {
    // Only the size is written, so images that differ just in their pixels record alike.
    Write("pixels " + std::to_string(image.width) + "x" + std::to_string(image.height) + " " +
          FormatRect(dest));
}

bool CRecordingSurface::DrawPictureFile(const std::wstring& path, const Rect& dest) {
    // Looking up with count matters: operator[] would insert the path and make it known from then
    // on.
    const bool known = m_pictures.count(path) != 0;
    Write("picture " + Quote(path) + " " + FormatRect(dest) + (known ? "" : " unreadable"));
    return known;
}

} // namespace gfx
