/*
 * Gives a picture either from a PNG file named by its number or, failing that, from a painter
 * function run on a transparent image. Both loaders try the file first; they differ in how the
 * display scale is applied.
 */
#include "platform/ui/PaintedPictures.h"

#include <algorithm>
#include <memory>

#include <wx/filename.h>
#include <wx/graphics.h>

#include "platform/core/ProgramFolder.h"
#include "platform/ui/DisplayScale.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/WxPaths.h"

namespace {

bool LoadPictureFile(int id, wxImage& image) {
    EnsureImageHandlers();
    const wxString file = WxFromPath(ExecutableFolder() / "Pictures" / (std::to_string(id) + ".png"));
    return wxFileName::FileExists(file) && image.LoadFile(file, wxBITMAP_TYPE_PNG) && image.IsOk();
}

// The painter must not be null. Without a graphics context the image stays fully transparent.
wxImage Paint(int width, int height, PicturePainter painter) {
    wxImage image(std::max(1, width), std::max(1, height));
    image.InitAlpha();
    // InitAlpha makes the image opaque, so the alpha is cleared before drawing.
    std::fill_n(image.GetAlpha(), image.GetWidth() * image.GetHeight(), static_cast<unsigned char>(0));
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        painter(*gc, image.GetWidth(), image.GetHeight());
    }
    gc.reset(); // the drawing reaches the image when the context ends
    return image;
}

} // namespace

wxImage LoadPaintedPicture(int id, int width, int height, double scale, PicturePainter painter) {
    wxImage image;
    // A file is returned at its own size; width, height and scale do not touch it.
    if (LoadPictureFile(id, image))
        return image;
    if (scale <= 0)
        scale = 1.0;
    return Paint(static_cast<int>(width * scale), static_cast<int>(height * scale), painter);
}

wxBitmap LoadPaintedBitmap(int id, int width, int height, PicturePainter painter) {
    wxImage image;
    if (LoadPictureFile(id, image))
        return ScaleBitmapToDisplay(wxBitmap(image));
    const double factor = DisplayScaleFactor();
    if (factor == 1.0)
        return wxBitmap(Paint(width, height, painter));
    // 48 logical pixels at factor 1.5 are painted as 72, and passing the factor keeps the logical
    // size at 48.
    return wxBitmap(Paint(static_cast<int>(width * factor), static_cast<int>(height * factor), painter),
                    wxBITMAP_SCREEN_DEPTH, factor);
}
