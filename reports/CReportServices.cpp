/*
 * Runs the report option dialogs and supplies pictures for pages and RTF output. Drawing tries the
 * picture file first and turns to the program's resource when the file is missing, unreadable or
 * refused by the surface. File sizes are remembered in m_sizes, so repeated drawing does not
 * decode a file again just to place it.
 */
#include "reports/CReportServices.h"

#include <vector>

#include <wx/log.h>

#include "platform/graphics/IDrawingSurface.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/PictureResources.h"
#include "reports/CDialogReportOptions.h"
#include "reports/CDialogReportShortOptions.h"
#include "reports/ReportExports.h"
#include "reports/ReportPictures.h"

bool CReportServices::RunReportOptions(CReportOptionsController& controller) {
    CDialogReportOptions dialog(DialogParent(m_pParent), controller);
    return dialog.ShowModal() == wxID_OK;
}

bool CReportServices::RunShortReportOptions(CShortReportOptionsController& controller) {
    CDialogReportShortOptions dialog(DialogParent(m_pParent), controller);
    return dialog.ShowModal() == wxID_OK;
}

gfx::Size CReportServices::PictureSize(const std::wstring& path) {
    const auto at = m_sizes.find(path);
    if (at != m_sizes.end())
        return at->second;
    EnsureImageHandlers();
    wxImage image;
    gfx::Size size;
    {
        // Suppresses wxWidgets' log messages for a file that fails to load; the scope ends the
        // silence right after the attempt.
        wxLogNull quiet;
        if (image.LoadFile(wxString(path)))
            size = gfx::Size{image.GetWidth(), image.GetHeight()};
    }
    // A failure is remembered as well, so an unreadable file is tried only once in this object's
    // life, and a file replaced later keeps its first size.
    m_sizes.emplace(path, size);
    return size;
}

bool CReportServices::DrawPicture(gfx::IDrawingSurface& surface, const std::wstring& path, int resourceId,
                                  const gfx::Rect& rect) {
    if (rect.IsEmpty())
        return false;
    if (!path.empty()) {
        const gfx::Size size = PictureSize(path);
        if (size.cx > 0 && size.cy > 0 &&
            surface.DrawPictureFile(path, gfx::PlacePicture(size, rect, true, true)))
            return true;
    }
    if (resourceId == 0)
        return false;
    wxImage image = LoadReportPicture(resourceId, rect.Width(), rect.Height());
    // The picture made for the size of the rectangle is preferred; the plain resource is loaded
    // only when that gives no valid image.
    if (!image.IsOk() && !LoadPictureResource(resourceId, image))
        return false;
    // GetAlpha returns null for an image without alpha, and the loop below reads one alpha byte
    // per pixel.
    if (!image.HasAlpha())
        image.InitAlpha();
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    // Merges separate colour and alpha planes into four bytes per pixel: pixel 2 takes colour
    // bytes 6 to 8 and alpha byte 2, and fills bytes 8 to 11.
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * static_cast<std::size_t>(h); ++i) {
        rgba[i * 4] = rgb[i * 3];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = alpha[i];
    }
    const gfx::PixelImage pixels{w, h, w * 4, rgba.data()};
    surface.DrawPixels(pixels, gfx::PlacePicture(gfx::Size{w, h}, rect, true, true));
    return true;
}

std::wstring CReportServices::PictureToRtf(const std::wstring& path, int resourceId, int w, int h) {
    return ::PictureToRtf(path, resourceId, w, h);
}
