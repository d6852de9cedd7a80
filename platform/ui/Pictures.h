#pragma once
// Loading pictures from the program's resources and from files (PNG, JPEG, GIF, TIFF, BMP) and
// drawing them into a rectangle: at their own size, stretched, or fitted with the aspect ratio
// kept and optionally centred; and the arrow head and line of the charts.

#include <array>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

class wxDC;
class wxGraphicsContext;
class wxWindow;

// The size a picture of w x h is drawn at when fitted into W x H: both divided by the larger of
// h / H and w / W, truncated. Pictures are reduced or enlarged.
wxSize FitPictureSize(int w, int h, int W, int H);
// The place of a picture of the size inside rect: fitted or at its own size, centred (only when
// fitted and centre is set) by half the room left over on each axis.
wxRect PlacePicture(const wxSize& picture, const wxRect& rect, bool fit, bool centre);

// At a display scale factor of 1.0 the bitmap itself; otherwise a copy of (factor x width) by
// (factor x height) pixels that keeps the bitmap's apparent size.
wxBitmap ScaleBitmapToDisplay(const wxBitmap& bitmap);
// The picture of a resource number scaled to the display; w and h (each may be null) receive its
// size in pixels after the scaling. Not valid when the number has no picture.
wxBitmap LoadBitmapResource(int id, int* w, int* h);
// A picture file scaled to the display. A bare file name (no '/', '\' or ':') is taken from the
// program folder; a positive sizeLimit refuses larger files. w and h receive the file's own size.
wxBitmap LoadBitmapFile(const wxString& path, long long sizeLimit, int* w, int* h);
// The picture of a resource number as an image; not valid when there is none.
wxImage LoadImageResource(int id);
// Any picture file the image handlers read, with its alpha; not valid when none can.
wxBitmap LoadImageFileBitmap(const wxString& path);

// Each drawing function gives true when it drew a picture. An empty rectangle or a picture
// without positive size draws nothing.
bool DrawBitmapFit(wxDC& dc, const wxRect& rect, const wxBitmap& bitmap, bool fit, bool centre, bool alpha);
bool DrawImageInRect(wxGraphicsContext& gc, const wxRect& rect, const wxImage& image, bool background,
                     bool centre, bool fit);
bool DrawImageOnDC(wxDC& dc, const wxRect& rect, const wxImage& image, bool background, bool centre,
                   bool fit);
// The picture of a resource number, fitted (else stretched over rect), centred with centre.
bool DrawPngResource(wxDC& dc, const wxRect& rect, int id, bool fit, bool centre);
// A picture file by loader kind: 0 stretched without alpha, 1 with alpha and the three flags,
// 2 always fitted with alpha; any other kind draws nothing.
bool DrawImageFile(wxDC& dc, const wxRect& rect, const wxString& path, int loaderKind, bool background,
                   bool centre, bool fit);
// The picture area of a dialog: control marks the place (on the dc of its parent when hidden).
// The area is filled with background (the system's window colour when not valid); the picture is
// the file when it exists and can be read, else the resource idFallback; without a file the
// resource idNoFile, else idFallback (0: none). With frame a grey frame is drawn around it.
bool DrawPictureInControl(wxWindow* control, int idNoFile, int idFallback, const wxString& file,
                          wxDC& parentDC, bool frame, bool centre, const wxColour& background);

// The three corners of an arrow head of size s whose tip is the end point of a line.
std::array<wxPoint, 3> ArrowHeadPoints(int x1, int y1, int x2, int y2, int s);
// A filled triangle at the end of the line, 1.5 mm long and wide at the context's resolution
// times scale; filled with colour when fill is set, else with the context's brush.
void DrawArrowHead(wxDC& dc, int x1, int y1, int x2, int y2, bool fill, const wxColour& colour, double scale);
bool DrawLine(wxDC& dc, int x1, int y1, int x2, int y2);
