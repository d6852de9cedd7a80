#pragma once
// A surface that draws nothing and writes every call as one line of stable text, with integer
// coordinates: the golden files of the tests compare what a page draws without a display. Texts are
// measured by the measurer given (the fixed one in tests), so layouts come out alike on every
// machine.

#include <map>
#include <string>
#include <vector>

#include "platform/graphics/IDrawingSurface.h"
#include "platform/graphics/SurfaceState.h"

namespace gfx {

class CRecordingSurface : public IDrawingSurface {
public:
    CRecordingSurface(int dpiX, int dpiY, const ITextMeasurer& measurer);

    // The lines written so far, each ending in a line feed.
    std::string GetRecording() const;
    const std::vector<std::string>& GetLines() const { return m_lines; }
    void Clear() { m_lines.clear(); }
    // Picture files the surface can "draw" (their pixel size); any other path fails.
    void AddPictureFile(const std::wstring& path, Size size) { m_pictures[path] = size; }

    int GetDpiX() const override { return m_dpiX; }
    int GetDpiY() const override { return m_dpiY; }
    const ITextMeasurer& GetMeasurer() const override { return m_measurer; }
    void Save() override;
    void Restore() override;
    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetFont(const FontSpec& font) override;
    const FontSpec& GetFont() const override { return m_state.Current().font; }
    void SetTextColour(Colour colour) override;
    void SetTextBackground(std::optional<Colour> colour) override;
    void SetDeviceOrigin(Point origin) override;
    void SetLogicalOrigin(Point origin) override;
    void SetUserScale(double x, double y) override;
    void SetClipRect(const Rect& rect) override;
    void DrawLine(Point from, Point to) override;
    void DrawPolyline(std::span<const Point> points) override;
    void DrawPolygon(std::span<const Point> points) override;
    void DrawRectangle(const Rect& rect) override;
    void DrawRoundedRectangle(const Rect& rect, int radius) override;
    void DrawEllipse(const Rect& rect) override;
    void DrawText(std::wstring_view text, Point position) override;
    void DrawPixels(const PixelImage& image, const Rect& dest) override;
    bool DrawPictureFile(const std::wstring& path, const Rect& dest) override;

    // The textual forms the lines use, for tests that build expected lines.
    static std::string FormatColour(Colour colour);
    static std::string FormatRect(const Rect& rect);
    static std::string Quote(std::wstring_view text);

private:
    void Write(std::string line) { m_lines.push_back(std::move(line)); }

    int m_dpiX;
    int m_dpiY;
    const ITextMeasurer& m_measurer;
    CSurfaceStateStack m_state;
    std::vector<std::string> m_lines;
    std::map<std::wstring, Size> m_pictures;
};

} // namespace gfx
