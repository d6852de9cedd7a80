#pragma once
// The device a report or chart page is laid out for and drawn on: what the device reports about
// itself (resolution, printable area, the whole sheet and where the printable area lies on it),
// the measurer of its texts, and the surface that draws, when the page is drawn and not only laid
// out. The viewport origin moves the page on the device (margins, centring on the sheet).

#include "platform/graphics/IDrawingSurface.h"
#include "platform/graphics/ITextMeasurer.h"

struct DeviceCaps {
    int horzRes = 0; // printable area in device pixels
    int vertRes = 0;
    int dpiX = 300;
    int dpiY = 300;
    int physicalWidth = 0; // the whole sheet in device pixels
    int physicalHeight = 0;
    int physicalOffsetX = 0; // the printable area's corner on the sheet
    int physicalOffsetY = 0;
    int scalePercent = 0; // the printer's own scaling; 0 or 100: none
    bool printer = false;

    friend bool operator==(const DeviceCaps&, const DeviceCaps&) = default;
};

class CReportDevice {
public:
    CReportDevice(const DeviceCaps& caps, const gfx::ITextMeasurer& measurer,
                  gfx::IDrawingSurface* surface = nullptr)
        : m_caps(caps), m_measurer(measurer), m_pSurface(surface) {}

    const DeviceCaps& Caps() const { return m_caps; }
    int DpiX() const { return m_caps.dpiX; }
    int DpiY() const { return m_caps.dpiY; }
    const gfx::ITextMeasurer& Measurer() const { return m_measurer; }
    // Null while only laying out.
    gfx::IDrawingSurface* Surface() const { return m_pSurface; }

    gfx::Size TextExtent(const gfx::FontSpec& font, std::wstring_view text) const {
        return m_measurer.GetTextExtent(font, m_caps.dpiY, text);
    }
    gfx::FontMetrics Metrics(const gfx::FontSpec& font) const {
        return m_measurer.GetFontMetrics(font, m_caps.dpiY);
    }

    gfx::Point GetViewportOrigin() const { return m_viewportOrigin; }
    void SetViewportOrigin(gfx::Point origin) {
        m_viewportOrigin = origin;
        if (m_pSurface)
            m_pSurface->SetDeviceOrigin(origin);
    }

    // The whole sheet: (0, 0, physical width, physical height).
    gfx::Rect GetPhysicalPageRect() const {
        return gfx::Rect{0, 0, m_caps.physicalWidth, m_caps.physicalHeight};
    }

private:
    DeviceCaps m_caps;
    const gfx::ITextMeasurer& m_measurer;
    gfx::IDrawingSurface* m_pSurface;
    gfx::Point m_viewportOrigin;
};
