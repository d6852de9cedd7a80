/*
 * Paints the small pictures of lists, toolbars and dialogs as vector drawings and hands them out
 * as bitmaps, bundles or an image list. The painters work in fractions of the width and height
 * they are given, so one painter serves any size and scale. The public functions pair a painter
 * with a resource number and pass both to the platform's loading helpers, which return the
 * finished picture. Later shapes cover earlier ones, so the order of the calls inside a painter is
 * part of the drawing.
 */
#include "views/common/ViewPictures.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/imaglist.h>
#include <wx/pen.h>

#include "platform/ui/DisplayScale.h"
#include "platform/ui/PaintedPictures.h"

namespace {

// A head and shoulders in the colour, over a square of side s at x.
void Person(wxGraphicsContext& gc, double x, double s, const wxColour& colour) {
    // The outline is a darker shade of the fill and never thinner than one unit: s = 16 gives 1, s
    // = 32 gives 2.
    gc.SetPen(wxPen(colour.ChangeLightness(70), std::max(1.0, s / 16)));
    gc.SetBrush(wxBrush(colour));
    gc.DrawEllipse(x + s * 0.32, s * 0.08, s * 0.36, s * 0.36);
    wxGraphicsPath body = gc.CreatePath();
    body.MoveToPoint(x + s * 0.12, s * 0.94);
    // Both control points lie at half height, so the curve peaks at about 0.61 s, just below the
    // head, which ends at 0.44 s.
    body.AddCurveToPoint(x + s * 0.12, s * 0.5, x + s * 0.88, s * 0.5, x + s * 0.88, s * 0.94);
    body.CloseSubpath();
    gc.DrawPath(body);
}

void Magnifier(wxGraphicsContext& gc, double x, double y, double s, const wxColour& rim) {
    gc.SetPen(wxPen(rim, std::max(1.0, s * 0.12)));
    gc.SetBrush(wxBrush(wxColour(220, 236, 252)));
    gc.DrawEllipse(x + s * 0.08, y + s * 0.08, s * 0.56, s * 0.56);
    // The handle starts at 0.58 s, just outside the lens, whose edge crosses the diagonal at about
    // 0.56 s.
    gc.SetPen(wxPen(wxColour(120, 84, 40), std::max(1.5, s * 0.16)));
    gc.StrokeLine(x + s * 0.58, y + s * 0.58, x + s * 0.92, y + s * 0.92);
}

void PaintGenders(wxGraphicsContext& gc, double w, double h) {
    // The order is fixed by the lists: they ask for picture gender - 1, so a swapped colour here
    // would show the wrong gender.
    const wxColour colours[] = {wxColour(70, 120, 200), wxColour(206, 82, 120), wxColour(150, 150, 150)};
    // Person i fills the square from i * h to (i + 1) * h, the same squares that
    // CreateGenderImageList cuts out again.
    for (int i = 0; i < 3; ++i)
        Person(gc, i * h, h, colours[i]);
    (void)w;
}

void PaintEditTool(wxGraphicsContext& gc, double w, double h) {
    // Drawn at 0.8 of the height and before the pencil, which has to lie over the figure.
    Person(gc, 0, h * 0.8, wxColour(70, 120, 200));
    // A pencil across the corner.
    gc.SetPen(wxPen(wxColour(90, 70, 30), std::max(1.0, w / 16)));
    gc.SetBrush(wxBrush(wxColour(244, 196, 64)));
    wxGraphicsPath pencil = gc.CreatePath();
    pencil.MoveToPoint(w * 0.45, h * 0.95);
    pencil.AddLineToPoint(w * 0.5, h * 0.75);
    pencil.AddLineToPoint(w * 0.9, h * 0.35);
    pencil.AddLineToPoint(w * 1.0, h * 0.45);
    pencil.AddLineToPoint(w * 0.6, h * 0.85);
    pencil.CloseSubpath();
    gc.DrawPath(pencil);
}

void PaintSearchTool(wxGraphicsContext& gc, double w, double h) {
    Magnifier(gc, 0, 0, std::min(w, h), wxColour(60, 90, 140));
}

void PaintExtendedSearchTool(wxGraphicsContext& gc, double w, double h) {
    // Three lines of criteria behind the magnifier.
    gc.SetPen(wxPen(wxColour(90, 130, 60), std::max(1.0, h / 12)));
    for (int line = 0; line < 3; ++line)
        gc.StrokeLine(w * 0.05, h * (0.15 + 0.3 * line), w * 0.55, h * (0.15 + 0.3 * line));
    // Comes last so that the filled lens hides the ends of the lines it overlaps.
    Magnifier(gc, w * 0.3, h * 0.3, std::min(w, h) * 0.7, wxColour(60, 90, 140));
}

void PaintDateButton(wxGraphicsContext& gc, double w, double h) {
    gc.SetPen(wxPen(wxColour(110, 110, 120), std::max(1.0, w / 16)));
    gc.SetBrush(*wxWHITE_BRUSH);
    gc.DrawRectangle(w * 0.08, h * 0.16, w * 0.84, h * 0.76);
    gc.SetBrush(wxBrush(wxColour(200, 56, 50)));
    // The red band covers the top of the white page, from 0.16 to 0.38 of the height; the day
    // marks below begin at 0.54.
    gc.DrawRectangle(w * 0.08, h * 0.16, w * 0.84, h * 0.22);
    gc.SetPen(wxPen(wxColour(80, 80, 90), std::max(1.0, w / 16)));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            gc.StrokeLine(w * (0.24 + 0.24 * column), h * (0.54 + 0.2 * row), w * (0.3 + 0.24 * column),
                          h * (0.54 + 0.2 * row));
}

void PaintSearchPicture(wxGraphicsContext& gc, double w, double h) {
    Person(gc, 0, h * 0.7, wxColour(70, 120, 200));
    Person(gc, w * 0.3, h * 0.7, wxColour(206, 82, 120));
    Magnifier(gc, w * 0.35, h * 0.35, std::min(w, h) * 0.65, wxColour(60, 90, 140));
}

using Painter = void (*)(wxGraphicsContext&, double, double);

wxBitmapBundle Bundle(int id, int size, Painter painter) {
    wxVector<wxBitmap> bitmaps;
    // One bitmap for each of three display scales, from which wxBitmapBundle chooses or scales the
    // one that suits the window.
    for (double scale : {1.0, 1.5, 2.0})
        bitmaps.push_back(wxBitmap(LoadPaintedPicture(id, size, size, scale, painter)));
    return wxBitmapBundle::FromBitmaps(bitmaps);
}

} // namespace

wxImageList* CreateGenderImageList() {
    const double scale = DisplayScaleFactor();
    const int size = static_cast<int>(16 * scale);
    wxImage strip = LoadPaintedPicture(IDB_GENDER_PICTURES, 48, 16, scale, PaintGenders);
    auto* images = new wxImageList(size, size, true, 3);
    // The side comes from the strip itself, because a loaded picture may differ from the size
    // asked for. A strip of 96 x 32 is cut at 0, 32 and 64. It must be at least three times as
    // wide as high, or the last cut falls outside the image.
    const int side = strip.GetHeight();
    for (int i = 0; i < 3; ++i) {
        wxImage picture = strip.GetSubImage(wxRect(i * side, 0, side, side));
        // The image list takes pictures of its own size, so a square of another size is scaled
        // first.
        if (picture.GetWidth() != size)
            picture.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
        images->Add(wxBitmap(picture));
    }
    return images;
}

wxBitmapBundle PaneToolPicture(int tool) {
    const Painter painters[] = {PaintEditTool, PaintSearchTool, PaintExtendedSearchTool};
    // Gives the numbers 1930 to 1932 for the three tools. The clamp keeps the array index in range
    // for any other tool, while the number is formed from the tool as passed.
    return Bundle(IDB_PANE_TOOLS * 10 + tool, 16, painters[std::clamp(tool, 0, 2)]);
}

wxBitmap FindButtonPicture() {
    // Height 15 is the smaller side, which PaintSearchTool takes for both directions, so the lens
    // stays round.
    return LoadPaintedBitmap(IDB_FIND_BUTTON, 16, 15, PaintSearchTool);
}

wxBitmap DateButtonPicture() {
    return LoadPaintedBitmap(IDB_DATE_BUTTON, 16, 16, PaintDateButton);
}

wxBitmap SearchDialogPicture(int size) {
    return LoadPaintedBitmap(IDB_SEARCH_PICTURE, size, size, PaintSearchPicture);
}
