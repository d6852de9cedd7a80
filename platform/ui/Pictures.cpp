/*
 * Loads pictures from files or by resource number and draws them into rectangles. Paths pass
 * through ResolvePath and LoadImageQuietly, numbers through LoadPictureResource; both give a
 * wxImage that is turned into a bitmap or drawn directly. PlacePicture decides position and size
 * for DrawBitmapFit and DrawImageInRect, on which the other picture drawing functions build.
 * Bitmaps made for the display carry its scale factor, so logical sizes and pixel sizes have to be
 * kept apart.
 */
#include "platform/ui/Pictures.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/settings.h>
#include <wx/window.h>

#include "platform/core/ProgramFolder.h"
#include "platform/image/PixelScaling.h"
#include "platform/ui/DisplayScale.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/PixelImages.h"
#include "platform/ui/WxPaths.h"

namespace {

bool IsBareFileName(const wxString& path) {
    return path.find_first_of("/\\:") == wxString::npos;
}

// "logo.png" is looked up in the program folder, while "img\logo.png" just gets forward slashes.
// An empty path counts as bare and would name the folder itself, which is why the bitmap loaders
// test for it first.
wxString ResolvePath(const wxString& path) {
    if (IsBareFileName(path))
        return WxFromPath(ExecutableFolder() / PathFromWx(path));
    wxString resolved = path;
    resolved.Replace("\\", "/");
    return resolved;
}

// Through the picture loader: the program's PNG reader first, the image handlers for the rest.
bool LoadImageQuietly(const wxString& path, wxImage& image) {
    image = LoadPictureImage(path);
    return image.IsOk();
}

} // namespace

wxSize FitPictureSize(int w, int h, int W, int H) {
    const PixelSize size = FitPictureInto(w, h, W, H);
    return wxSize(size.width, size.height);
}

// Without fit the picture keeps its size at the top left corner and centre has no effect. A fitted
// size of 80 x 60 in a 100 x 100 rectangle is moved by 10 and 20 when centred.
wxRect PlacePicture(const wxSize& picture, const wxRect& rect, bool fit, bool centre) {
    wxSize size = fit ? FitPictureSize(picture.x, picture.y, rect.width, rect.height) : picture;
    wxRect place(rect.GetTopLeft(), size);
    if (fit && centre)
        place.Offset((rect.width - size.x) / 2, (rect.height - size.y) / 2);
    return place;
}

// A 32 pixel bitmap at factor 1.5 becomes 48 pixels marked with that factor, so it still measures
// 32 logical pixels.
wxBitmap ScaleBitmapToDisplay(const wxBitmap& bitmap) {
    const double factor = DisplayScaleFactor();
    if (factor == 1.0 || !bitmap.IsOk())
        return bitmap;
    wxImage image = bitmap.ConvertToImage();
    int w = static_cast<int>(factor * bitmap.GetWidth());
    int h = static_cast<int>(factor * bitmap.GetHeight());
    if (w <= 0 || h <= 0)
        return bitmap;
    image.Rescale(w, h, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image, wxBITMAP_SCREEN_DEPTH, factor);
}

wxBitmap LoadBitmapResource(int id, int* w, int* h) {
    wxImage image;
    if (!LoadPictureResource(id, image))
        return wxBitmap();
    wxBitmap bitmap(image);
    const double factor = DisplayScaleFactor();
    if (factor != 1.0) {
        // A built-in drawing is made anew at the display's scale; a picture file is enlarged.
        wxImage sharp;
        // The width tells the two sources apart: a file keeps its size at any scale, whereas a
        // drawing of 48 comes back as 72 at factor 1.5.
        if (LoadPictureResource(id, sharp, factor) && sharp.GetWidth() != image.GetWidth())
            bitmap = wxBitmap(sharp, wxBITMAP_SCREEN_DEPTH, factor);
        else
            bitmap = ScaleBitmapToDisplay(bitmap);
    }
    if (!bitmap.IsOk() || bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0)
        return wxBitmap();
    // These are pixels after scaling, unlike in LoadBitmapFile. They are left untouched when
    // loading fails.
    if (w)
        *w = bitmap.GetWidth();
    if (h)
        *h = bitmap.GetHeight();
    return bitmap;
}

wxBitmap LoadBitmapFile(const wxString& path, long long sizeLimit, int* w, int* h) {
    if (path.empty())
        return wxBitmap();
    const wxString file = ResolvePath(path);
    // A limit of 0 or less means none, and a file of exactly the limit is still loaded. When the
    // size cannot be read, the load itself decides.
    if (sizeLimit > 0) {
        std::error_code error;
        auto size = std::filesystem::file_size(PathFromWx(file), error);
        if (!error && static_cast<long long>(size) > sizeLimit)
            return wxBitmap();
    }
    // The kind of picture is read from the file's first bytes, whatever its extension says.
    wxImage image;
    if (!LoadImageQuietly(file, image))
        return wxBitmap();
    wxBitmap bitmap(image);
    if (!bitmap.IsOk() || bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0)
        return wxBitmap();
    // The picture's own pixels, reported before the bitmap is enlarged for the display.
    if (w)
        *w = bitmap.GetWidth();
    if (h)
        *h = bitmap.GetHeight();
    return ScaleBitmapToDisplay(bitmap);
}

// The image is invalid when the number has no picture; callers test IsOk.
wxImage LoadImageResource(int id) {
    wxImage image;
    LoadPictureResource(id, image);
    return image;
}

// Keeps the file's pixels as they are, with no scaling to the display.
wxBitmap LoadImageFileBitmap(const wxString& path) {
    if (path.empty())
        return wxBitmap();
    wxImage image;
    if (!LoadImageQuietly(ResolvePath(path), image))
        return wxBitmap();
    return wxBitmap(image);
}

bool DrawBitmapFit(wxDC& dc, const wxRect& rect, const wxBitmap& bitmap, bool fit, bool centre, bool alpha) {
    if (rect.IsEmpty() || !bitmap.IsOk() || bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0)
        return false;
    // The rectangle is in logical units, so the bitmap's size has to be as well.
    const wxSize own(static_cast<int>(bitmap.GetLogicalWidth()), static_cast<int>(bitmap.GetLogicalHeight()));
    wxRect place = PlacePicture(own, rect, fit, centre);
    if (place.IsEmpty())
        return false;
    if (!fit) {
        dc.DrawBitmap(bitmap, place.GetTopLeft(), alpha);
        return true;
    }
    wxImage image = bitmap.ConvertToImage();
    if (!alpha && image.HasAlpha())
        image.ClearAlpha();
    // Back to pixels for the rescaling: a place 100 wide at bitmap scale 1.5 needs 150 pixels.
    // Giving the scale to the new bitmap makes it 100 logical units wide again.
    const double scale = bitmap.GetScaleFactor();
    image.Rescale(std::max(1, static_cast<int>(place.width * scale)),
                  std::max(1, static_cast<int>(place.height * scale)), wxIMAGE_QUALITY_HIGH);
    dc.DrawBitmap(wxBitmap(image, wxBITMAP_SCREEN_DEPTH, scale), place.GetTopLeft(), alpha);
    return true;
}

bool DrawImageInRect(wxGraphicsContext& gc, const wxRect& rect, const wxImage& image, bool background,
                     bool centre, bool fit) {
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return false;
    // Painted ahead of the placement, so the rectangle is cleared even when the picture turns out
    // to have no room.
    if (background) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
        gc.DrawRectangle(rect.x, rect.y, rect.width, rect.height);
    }
    wxRect place = PlacePicture(image.GetSize(), rect, fit, centre);
    if (place.IsEmpty())
        return false;
    gc.DrawBitmap(gc.CreateBitmapFromImage(image), place.x, place.y, place.width, place.height);
    return true;
}

bool DrawImageOnDC(wxDC& dc, const wxRect& rect, const wxImage& image, bool background, bool centre,
                   bool fit) {
    if (!image.IsOk())
        return false;
    wxGraphicsContext* gc = wxGraphicsContext::CreateFromUnknownDC(dc);
    if (!gc)
        return false;
    // The caller of CreateFromUnknownDC owns the context; the drawing is completed when it is
    // destroyed on return.
    std::unique_ptr<wxGraphicsContext> owner(gc);
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    gc->SetInterpolationQuality(wxINTERPOLATION_GOOD);
    return DrawImageInRect(*gc, rect, image, background, centre, fit);
}

bool DrawPngResource(wxDC& dc, const wxRect& rect, int id, bool fit, bool centre) {
    wxImage image;
    // Built-in drawings are made at the size they are shown at.
    wxSize own = GetPictureResourceSize(id);
    // Ends unknown numbers here and keeps the division by own.x below from meeting a zero.
    if (own.x <= 0)
        return false;
    wxRect place = fit ? PlacePicture(own, rect, true, centre) : rect;
    // A drawing of 48 shown 96 wide on a context with content scale 2 is made at scale 2 * 2 = 4,
    // which is 192 pixels. Smaller places do not reduce it below its own size.
    double scale = dc.GetContentScaleFactor() * std::max(1.0, static_cast<double>(place.width) / own.x);
    if (!LoadPictureResource(id, image, scale))
        return false;
    if (rect.IsEmpty())
        return false;
    if (!fit) {
        // Without fit the picture is stretched to the rectangle, whatever its proportions. The
        // fitted drawing that follows then fills the rectangle, since the shapes agree.
        image.Rescale(std::max(1, static_cast<int>(rect.width * dc.GetContentScaleFactor())),
                      std::max(1, static_cast<int>(rect.height * dc.GetContentScaleFactor())),
                      wxIMAGE_QUALITY_HIGH);
        return DrawImageOnDC(dc, rect, image, false, false, true);
    }
    return DrawImageOnDC(dc, rect, image, false, centre, true);
}

// Kind 0 draws through a bitmap without transparency and takes no notice of background. Kind 1
// passes on all three flags. Kind 2 fits the picture in every case and paints no background. Other
// kinds draw nothing and return false.
bool DrawImageFile(wxDC& dc, const wxRect& rect, const wxString& path, int loaderKind, bool background,
                   bool centre, bool fit) {
    wxImage image;
    switch (loaderKind) {
    case 0: {
        if (!LoadImageQuietly(ResolvePath(path), image) || image.GetWidth() < 1 || image.GetHeight() < 1)
            return false;
        return DrawBitmapFit(dc, rect, wxBitmap(image), fit, centre, false);
    }
    case 1:
        if (!LoadImageQuietly(ResolvePath(path), image))
            return false;
        return DrawImageOnDC(dc, rect, image, background, centre, fit);
    case 2:
        if (rect.IsEmpty() || !LoadImageQuietly(ResolvePath(path), image))
            return false;
        return DrawImageOnDC(dc, rect, image, false, centre, true);
    default:
        return false;
    }
}

bool DrawPictureInControl(wxWindow* control, int idNoFile, int idFallback, const wxString& file,
                          wxDC& parentDC, bool frame, bool centre, const wxColour& background) {
    if (!control)
        return false;
    std::unique_ptr<wxClientDC> own;
    wxDC* dc = &parentDC;
    wxRect area;
    // A shown control is painted through its own context, with coordinates from its client corner.
    // A hidden one is painted on the parent, at the place it occupies there.
    if (control->IsShown()) {
        own = std::make_unique<wxClientDC>(control);
        dc = own.get();
        area = wxRect(control->GetClientSize());
    } else {
        area = control->GetRect();
    }
    const wxColour fill = background.IsOk() ? background : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(fill));
    dc->DrawRectangle(area);

    bool drawn = false;
    wxImage image;
    if (!file.empty() && LoadImageQuietly(ResolvePath(file), image))
        drawn = DrawImageOnDC(*dc, area, image, false, centre, true);
    else {
        // With a file name that could not be loaded, the first candidate is 0 and is skipped, so
        // idNoFile stands for an empty name alone. The result is false when no candidate draws,
        // though the background has been filled.
        for (int id : {file.empty() ? idNoFile : 0, idFallback}) {
            if (id != 0 && DrawPngResource(*dc, area, id, true, centre)) {
                drawn = true;
                break;
            }
        }
    }
    if (frame) {
        // One pixel outside the control, hence drawn on the parent's context even when the picture
        // went to the control's own.
        wxRect around = control->GetRect().Inflate(1);
        parentDC.SetPen(wxPen(wxColour(164, 164, 164)));
        parentDC.SetBrush(*wxTRANSPARENT_BRUSH);
        parentDC.DrawRectangle(around);
    }
    return drawn;
}

// The tip is (x2, y2). The angle points from it back to (x1, y1); the other corners lie s along
// that direction and half of s to each side. From (100, 0) to (0, 0) with s = 10 the angle is 0
// and the corners are (0, 0), (10, 5) and (10, -5).
std::array<wxPoint, 3> ArrowHeadPoints(int x1, int y1, int x2, int y2, int s) {
    const double a = std::atan2(static_cast<double>(y1 - y2), static_cast<double>(x1 - x2));
    const double c = std::cos(a), n = std::sin(a), half = s / 2.0;
    wxPoint first(x2 + static_cast<int>(s * c - half * n + 0.5),
                  y2 + static_cast<int>(s * n + half * c + 0.5));
    wxPoint second(x2 + static_cast<int>(s * c + half * n + 0.5),
                   y2 + static_cast<int>(-(half * c - s * n + 0.5)));
    return {wxPoint(x2, y2), first, second};
}

void DrawArrowHead(wxDC& dc, int x1, int y1, int x2, int y2, bool fill, const wxColour& colour,
                   double scale) {
    // 15 tenths of a millimetre at the context's resolution.
    int s = static_cast<int>(static_cast<int>(dc.GetPPI().x * 15 / 254) * scale);
    // At 96 dots per inch and scale 2, s is 96 * 15 / 254 = 5, doubled to 10; the inner cast
    // truncates before the scale is applied.
    std::array<wxPoint, 3> corners = ArrowHeadPoints(x1, y1, x2, y2, s);
    const wxBrush previous = dc.GetBrush();
    // Without fill the polygon takes the context's current brush. The outline uses the current pen
    // in both cases; colour affects the inside.
    if (fill)
        dc.SetBrush(wxBrush(colour));
    dc.DrawPolygon(3, corners.data());
    dc.SetBrush(previous);
}

bool DrawLine(wxDC& dc, int x1, int y1, int x2, int y2) {
    dc.DrawLine(x1, y1, x2, y2);
    return true;
}
