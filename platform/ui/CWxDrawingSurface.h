#pragma once
// The drawing surface over a toolkit device context: the screen (paint and client contexts), bitmaps
// (picture export), the printer and the print preview. The page is drawn in logical units at the
// page's resolution; a base transformation places it on the device (the preview's page rectangle
// and zoom). Fonts are made so that their em has the size the page asks for whatever the context
// does with point sizes (a printer context of the toolkit draws them at screen size).

#include <memory>

#include <wx/dc.h>

#include "platform/graphics/SurfaceState.h"
#include "platform/ui/CWxTextMeasurer.h"

class CWxDrawingSurface : public gfx::IDrawingSurface {
public:
    // dpiX, dpiY: logical units per inch of the page drawn.
    CWxDrawingSurface(wxDC& dc, int dpiX, int dpiY);
    ~CWxDrawingSurface() override;

    // Where logical (0, 0) lands on the device, and device pixels per logical unit; the
    // surface's own transformation applies inside it.
    void SetBaseTransform(gfx::Point origin, double scaleX, double scaleY);

    int GetDpiX() const override { return m_dpiX; }
    int GetDpiY() const override { return m_dpiY; }
    const gfx::ITextMeasurer& GetMeasurer() const override;
    void Save() override;
    void Restore() override;
    void SetPen(const gfx::Pen& pen) override;
    void SetBrush(const gfx::Brush& brush) override;
    void SetFont(const gfx::FontSpec& font) override;
    const gfx::FontSpec& GetFont() const override { return m_state.Current().font; }
    void SetTextColour(gfx::Colour colour) override;
    void SetTextBackground(std::optional<gfx::Colour> colour) override;
    void SetDeviceOrigin(gfx::Point origin) override;
    void SetLogicalOrigin(gfx::Point origin) override;
    void SetUserScale(double x, double y) override;
    void SetClipRect(const gfx::Rect& rect) override;
    void DrawLine(gfx::Point from, gfx::Point to) override;
    void DrawPolyline(std::span<const gfx::Point> points) override;
    void DrawPolygon(std::span<const gfx::Point> points) override;
    void DrawRectangle(const gfx::Rect& rect) override;
    void DrawRoundedRectangle(const gfx::Rect& rect, int radius) override;
    void DrawEllipse(const gfx::Rect& rect) override;
    void DrawText(std::wstring_view text, gfx::Point position) override;
    void DrawPixels(const gfx::PixelImage& image, const gfx::Rect& dest) override;
    bool DrawPictureFile(const std::wstring& path, const gfx::Rect& dest) override;

    // How much larger than on a bitmap context the context draws a font of the same point size.
    double GetFontFactor();

private:
    void ApplyTransform();
    // Text drawn at a scale other than one keeps its advances exact (see the .cpp).
    void ApplyTextMetrics(double scale);
    // The text's background, filled before the text is drawn over it.
    void FillTextBackground(const wxString& text, gfx::Point position, double angle, gfx::Colour colour);
    void ApplyClip();
    void ApplyAll();
    void DrawImage(const wxImage& image, const gfx::Rect& dest);

    wxDC& m_dc;
    int m_dpiX;
    int m_dpiY;
    gfx::Point m_baseOrigin;
    double m_baseScaleX = 1.0;
    double m_baseScaleY = 1.0;
    double m_fontFactor = 0.0; // 0: not measured yet
    gfx::CSurfaceStateStack m_state;
    // What the context had before, given back on destruction.
    wxPoint m_oldDeviceOrigin;
    wxPoint m_oldLogicalOrigin;
    double m_oldScaleX = 1.0;
    double m_oldScaleY = 1.0;
    int m_textMetrics = -1; // hinting of the context's text metrics set by us; -1: untouched
};

// The measurer shared by the toolkit's surfaces and the layouts (user-interface thread only).
const CWxTextMeasurer& GetWxTextMeasurer();

// A copy of the pixels as a toolkit image (alpha kept).
wxImage ImageFromPixels(const gfx::PixelImage& pixels);
