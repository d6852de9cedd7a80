/*
 * Supplies pictures by number, from a PNG file in the program folder or from painters that draw
 * with vector shapes. The table kBuiltIns ties each number to a base size and a painter.
 * LoadPictureResource looks for the file, then finds the table entry, multiplies the base size by
 * the scale and runs the painter on a transparent square. The painters express positions as
 * fractions of the side s and give pens a minimum width, so one drawing serves large and small
 * sizes.
 */
#include "platform/ui/PictureResources.h"

#include <cmath>
#include <memory>

#include <wx/brush.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "platform/core/ProgramFolder.h"
#include "platform/files/MediaHelpers.h"
#include "platform/ui/WxPaths.h"

namespace {

// Draws one built-in picture into a gc over a square of side s.
using Painter = void (*)(wxGraphicsContext& gc, double s);

void PaintProgramIcon(wxGraphicsContext& gc, double s) {
    // A rounded green tile with a small white family tree: two parents and a child.
    gc.SetPen(wxPen(wxColour(46, 110, 62), std::max(1.0, s / 32)));
    gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, s, wxColour(92, 170, 104), wxColour(52, 126, 70)));
    gc.DrawRoundedRectangle(s * 0.03, s * 0.03, s * 0.94, s * 0.94, s * 0.18);
    gc.SetPen(wxPen(*wxWHITE, std::max(1.0, s / 16)));
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(s * 0.28, s * 0.34);
    path.AddLineToPoint(s * 0.28, s * 0.5);
    path.AddLineToPoint(s * 0.72, s * 0.5);
    path.AddLineToPoint(s * 0.72, s * 0.34);
    // A second MoveToPoint starts a separate piece, so one stroke draws the bracket between the
    // parents and the stem down to the child.
    path.MoveToPoint(s * 0.5, s * 0.5);
    path.AddLineToPoint(s * 0.5, s * 0.66);
    gc.StrokePath(path);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(*wxWHITE_BRUSH);
    // The circles overlap the line ends, leaving no gap: a parent's circle reaches down to 0.26 +
    // 0.12 = 0.38 while its line starts at 0.34, and the child's begins at 0.64 while the stem
    // ends at 0.66.
    const double r = s * 0.12;
    gc.DrawEllipse(s * 0.28 - r, s * 0.26 - r, 2 * r, 2 * r);
    gc.DrawEllipse(s * 0.72 - r, s * 0.26 - r, 2 * r, 2 * r);
    gc.DrawEllipse(s * 0.5 - r, s * 0.76 - r, 2 * r, 2 * r);
}

void PaintMessagePicture(wxGraphicsContext& gc, double s) {
    // A sheet of paper with lines of text and a folded corner.
    const double l = s * 0.18, t = s * 0.06, w = s * 0.64, h = s * 0.88, fold = s * 0.18;
    // The outline leaves out the top right corner; the slanted edge there is the fold.
    wxGraphicsPath sheet = gc.CreatePath();
    sheet.MoveToPoint(l, t);
    sheet.AddLineToPoint(l + w - fold, t);
    sheet.AddLineToPoint(l + w, t + fold);
    sheet.AddLineToPoint(l + w, t + h);
    sheet.AddLineToPoint(l, t + h);
    sheet.CloseSubpath();
    gc.SetPen(wxPen(wxColour(120, 132, 150), std::max(1.0, s / 40)));
    gc.SetBrush(
        gc.CreateLinearGradientBrush(l, t, l + w, t + h, wxColour(255, 255, 255), wxColour(226, 232, 242)));
    gc.DrawPath(sheet);
    // The path stays open on purpose of shape: its two strokes are the fold's inner edges, and the
    // slanted side was already drawn with the sheet.
    wxGraphicsPath corner = gc.CreatePath();
    corner.MoveToPoint(l + w - fold, t);
    corner.AddLineToPoint(l + w - fold, t + fold);
    corner.AddLineToPoint(l + w, t + fold);
    gc.SetBrush(wxBrush(wxColour(200, 210, 226)));
    gc.DrawPath(corner);
    gc.SetPen(wxPen(wxColour(70, 110, 180), std::max(1.0, s / 24)));
    for (int line = 0; line < 5; ++line) {
        double y = t + s * 0.3 + line * s * 0.11;
        // The fifth line ends at 0.54 of the side, the others at 0.72, like the last line of a
        // paragraph.
        double right = l + w - s * (line == 4 ? 0.28 : 0.1);
        gc.StrokeLine(l + s * 0.1, y, right, y);
    }
}

void PaintCalendarPicture(wxGraphicsContext& gc, double s) {
    // A calendar sheet: a red header with two rings and a grid of days.
    const double l = s * 0.08, t = s * 0.14, w = s * 0.84, h = s * 0.8;
    gc.SetPen(wxPen(wxColour(120, 120, 130), std::max(1.0, s / 40)));
    gc.SetBrush(*wxWHITE_BRUSH);
    gc.DrawRoundedRectangle(l, t, w, h, s * 0.06);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, t, 0, t + h * 0.26, wxColour(222, 74, 66), wxColour(178, 40, 36)));
    gc.DrawRoundedRectangle(l, t, w, h * 0.26, s * 0.06);
    // Covers the rounded lower corners of the header, so that it meets the white sheet in a
    // straight edge. It has to come after the rounded rectangle.
    gc.DrawRectangle(l, t + h * 0.14, w, h * 0.12);
    gc.SetBrush(wxBrush(wxColour(90, 90, 100)));
    // The rings run from 0.06 to 0.24 of the side, so they stick out above the sheet, whose top is
    // at 0.14.
    for (double x : {0.3, 0.7})
        gc.DrawRoundedRectangle(s * x - s * 0.04, s * 0.06, s * 0.08, s * 0.18, s * 0.04);
    gc.SetBrush(wxBrush(wxColour(150, 160, 178)));
    // Five columns share six cell widths. The first mark starts at 0.7 of a cell and the last ends
    // at 4.7 + 0.6 = 5.3, which leaves the same margin of 0.7 on both sides.
    const double cell = w / 6;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            // The middle day of the grid is marked in red; the grey brush is set again after it
            // for the days that follow.
            if (row == 1 && col == 2)
                gc.SetBrush(wxBrush(wxColour(214, 60, 52)));
            gc.DrawRectangle(l + cell * (col + 0.7), t + h * 0.36 + row * h * 0.2, cell * 0.6, h * 0.12);
            if (row == 1 && col == 2)
                gc.SetBrush(wxBrush(wxColour(150, 160, 178)));
        }
}

// The two colours shade head and shoulders from top to bottom, so the placeholders can differ in
// colour and share their shape.
void PaintPerson(wxGraphicsContext& gc, double s, const wxColour& top, const wxColour& bottom) {
    // A head and shoulders on a soft round backdrop.
    gc.SetPen(*wxTRANSPARENT_PEN);
    // Start and centre of the gradient are the same point, which makes the backdrop lightest
    // behind the head and evenly darker outwards.
    gc.SetBrush(gc.CreateRadialGradientBrush(s / 2, s * 0.4, s / 2, s * 0.4, s * 0.6, wxColour(250, 250, 252),
                                             wxColour(216, 222, 232)));
    gc.DrawRoundedRectangle(0, 0, s, s, s * 0.12);
    gc.SetBrush(gc.CreateLinearGradientBrush(0, s * 0.15, 0, s, top, bottom));
    gc.DrawEllipse(s * 0.32, s * 0.14, s * 0.36, s * 0.38);
    wxGraphicsPath body = gc.CreatePath();
    body.MoveToPoint(s * 0.14, s);
    // Two curves meet at the neck (0.5, 0.56). The head ends at 0.52, so a narrow strip of
    // backdrop separates it from the shoulders.
    body.AddCurveToPoint(s * 0.14, s * 0.62, s * 0.3, s * 0.56, s * 0.5, s * 0.56);
    body.AddCurveToPoint(s * 0.7, s * 0.56, s * 0.86, s * 0.62, s * 0.86, s);
    body.CloseSubpath();
    gc.FillPath(body);
}

void PaintPerson1(wxGraphicsContext& gc, double s) {
    PaintPerson(gc, s, wxColour(132, 156, 196), wxColour(78, 100, 146));
}
void PaintPerson2(wxGraphicsContext& gc, double s) {
    PaintPerson(gc, s, wxColour(196, 140, 160), wxColour(150, 88, 112));
}

// A framed landscape: sky, sun and two hills.
void PaintLandscape(wxGraphicsContext& gc, double s) {
    // Also the base of PaintBrokenPicture, so a change to the frame or the hills shows there too.
    const double l = s * 0.06, t = s * 0.14, w = s * 0.88, h = s * 0.72;
    gc.SetPen(wxPen(wxColour(96, 108, 128), std::max(1.0, s / 32)));
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, t, 0, t + h, wxColour(150, 200, 240), wxColour(220, 238, 252)));
    gc.DrawRoundedRectangle(l, t, w, h, s * 0.04);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(250, 196, 60)));
    gc.DrawEllipse(s * 0.64, s * 0.24, s * 0.16, s * 0.16);
    wxGraphicsPath hills = gc.CreatePath();
    // The hills stay 0.02 of the side inside the frame at the left, right and bottom, so the
    // border drawn earlier is not painted over.
    hills.MoveToPoint(l + s * 0.02, t + h - s * 0.02);
    hills.AddLineToPoint(l + s * 0.02, s * 0.66);
    hills.AddCurveToPoint(s * 0.22, s * 0.46, s * 0.34, s * 0.5, s * 0.5, s * 0.64);
    hills.AddCurveToPoint(s * 0.62, s * 0.56, s * 0.78, s * 0.54, l + w - s * 0.02, s * 0.68);
    hills.AddLineToPoint(l + w - s * 0.02, t + h - s * 0.02);
    hills.CloseSubpath();
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, s * 0.5, 0, t + h, wxColour(104, 168, 84), wxColour(60, 120, 56)));
    gc.FillPath(hills);
}

// The landscape crossed out in red: a picture that cannot be shown.
void PaintBrokenPicture(wxGraphicsContext& gc, double s) {
    PaintLandscape(gc, s);
    // The cross goes on top of the finished landscape. Its pen is 4 pixels wide at side 48 and
    // does not fall below 2.
    gc.SetPen(wxPen(wxColour(200, 30, 30), std::max(2.0, s / 12)));
    gc.StrokeLine(s * 0.22, s * 0.26, s * 0.78, s * 0.78);
    gc.StrokeLine(s * 0.78, s * 0.26, s * 0.22, s * 0.78);
}

// A strip of film with a play mark.
void PaintVideo(wxGraphicsContext& gc, double s) {
    const double l = s * 0.06, t = s * 0.16, w = s * 0.88, h = s * 0.68;
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(52, 56, 66)));
    gc.DrawRoundedRectangle(l, t, w, h, s * 0.05);
    gc.SetBrush(wxBrush(wxColour(232, 232, 236)));
    for (int i = 0; i < 6; ++i) {
        // Six holes are spread over the strip's width. The last one ends at about 0.91 of the
        // side, inside the strip's right edge at 0.94.
        const double x = l + s * 0.05 + i * w / 6;
        gc.DrawRectangle(x, t + s * 0.04, s * 0.07, s * 0.06);
        gc.DrawRectangle(x, t + h - s * 0.1, s * 0.07, s * 0.06);
    }
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, t, 0, t + h, wxColour(120, 170, 230), wxColour(70, 110, 190)));
    // The frame lies between the rows of holes: these end 0.1 of the side from the strip's edges
    // and the frame starts at 0.14.
    gc.DrawRectangle(l + s * 0.05, t + s * 0.14, w - s * 0.1, h - s * 0.28);
    wxGraphicsPath play = gc.CreatePath();
    play.MoveToPoint(s * 0.42, s * 0.38);
    play.AddLineToPoint(s * 0.62, s * 0.5);
    play.AddLineToPoint(s * 0.42, s * 0.62);
    play.CloseSubpath();
    gc.SetBrush(*wxWHITE_BRUSH);
    gc.FillPath(play);
}

// Two beamed musical notes.
void PaintAudio(wxGraphicsContext& gc, double s) {
    const wxColour ink(70, 84, 150);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(gc.CreateRadialGradientBrush(s / 2, s / 2, s / 2, s / 2, s * 0.5, wxColour(246, 246, 250),
                                             wxColour(214, 220, 238)));
    gc.DrawEllipse(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    gc.SetBrush(wxBrush(ink));
    gc.DrawEllipse(s * 0.22, s * 0.62, s * 0.2, s * 0.15);
    gc.DrawEllipse(s * 0.56, s * 0.56, s * 0.2, s * 0.15);
    gc.SetPen(wxPen(ink, std::max(1.0, s / 20)));
    // Each stem stands 0.01 of the side inside the right edge of its note head, so the two join
    // without a gap.
    gc.StrokeLine(s * 0.41, s * 0.68, s * 0.41, s * 0.26);
    gc.StrokeLine(s * 0.75, s * 0.62, s * 0.75, s * 0.2);
    gc.SetPen(wxPen(ink, std::max(2.0, s / 9)));
    // The second note sits 0.06 of the side higher than the first, and the beam rises by the same
    // amount to meet both stems.
    gc.StrokeLine(s * 0.41, s * 0.28, s * 0.75, s * 0.22);
}

// One picture number with the side of its square at scale 1 and the function that draws it.
struct BuiltIn {
    int id;
    int size;
    Painter paint;
};

// Several numbers may share a painter, but a number should appear once: FindBuiltIn stops at the
// first match and a later duplicate would not be reached.
const BuiltIn kBuiltIns[] = {
    {IDR_MAINFRAME, 32, PaintProgramIcon},
    {IDB_MESSAGE_PICTURE, 48, PaintMessagePicture},
    {IDB_CALENDAR_PICTURE, 48, PaintCalendarPicture},
    {IDB_SOURCE_PICTURE, 48, PaintMessagePicture},
    {IDB_MEDIA_HEADING, 48, PaintLandscape},
    {IDB_PERSON_PLACEHOLDER, 48, PaintPerson1},
    {IDB_PERSON_PLACEHOLDER_2, 48, PaintPerson2},
    {IDB_NO_PICTURE, 48, PaintPerson1},
    {IDB_BROKEN_PICTURE, 48, PaintBrokenPicture},
    {IDB_MEDIA_PICTURE, 48, PaintLandscape},
    {IDB_MEDIA_VIDEO, 48, PaintVideo},
    {IDB_MEDIA_AUDIO, 48, PaintAudio},
    {IDB_MEDIA_DOCUMENT, 48, PaintMessagePicture},
};

// The result points into the constant table, so it stays valid and is not to be deleted; null for
// an unknown number.
const BuiltIn* FindBuiltIn(int id) {
    for (const BuiltIn& builtIn : kBuiltIns)
        if (builtIn.id == id)
            return &builtIn;
    return nullptr;
}

wxString ResourceFile(int id) {
    return WxFromPath(ExecutableFolder() / "Pictures" / (std::to_string(id) + ".png"));
}

} // namespace

// Looking up each handler first makes repeated calls harmless. wxImage takes ownership of the
// added handlers, and the BMP handler is registered by wxWidgets itself.
void EnsureImageHandlers() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxImage::AddHandler(new wxGIFHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_TIFF))
        wxImage::AddHandler(new wxTIFFHandler);
}

// A file is loaded completely to learn its size, and that size counts before the table's. If the
// file cannot be read, the load falls back to the drawing, whose size at scale 1 is the table's.
wxSize GetPictureResourceSize(int id) {
    wxImage image;
    if (wxFileName::FileExists(ResourceFile(id)) && LoadPictureResource(id, image))
        return image.GetSize();
    const BuiltIn* builtIn = FindBuiltIn(id);
    return builtIn ? wxSize(builtIn->size, builtIn->size) : wxSize(0, 0);
}

bool LoadPictureResource(int id, wxImage& image, double scale) {
    EnsureImageHandlers();
    const wxString file = ResourceFile(id);
    if (wxFileName::FileExists(file)) {
        wxImage loaded;
        // Loaded into a separate image, so a file that fails leaves the caller's image alone and
        // the built-in drawing gets its turn.
        if (loaded.LoadFile(file, wxBITMAP_TYPE_PNG)) {
            image = loaded;
            return true;
        }
    }
    const BuiltIn* builtIn = FindBuiltIn(id);
    if (!builtIn)
        return false;
    // Base size 48 at scale 1.5 gives 72. A scale of 0 or less counts as 1, and a tiny scale still
    // gives 1 pixel.
    const int side = std::max(1, static_cast<int>(builtIn->size * (scale > 0 ? scale : 1.0)));
    wxImage drawn(side, side);
    drawn.InitAlpha();
    // InitAlpha starts out opaque; zero makes whatever the painter leaves free transparent.
    std::fill_n(drawn.GetAlpha(), side * side, static_cast<unsigned char>(0));
    {
        // The inner block ends the context before the image is handed over, because the drawing is
        // written to the image when the context is destroyed.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(drawn));
        if (!gc)
            return false;
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        builtIn->paint(*gc, side);
    }
    image = drawn;
    return true;
}
