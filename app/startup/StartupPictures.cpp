/*
 * Draws the start windows' pictures from vector shapes and hands each painter, with its picture
 * number and nominal size, to the shared picture loader. The painters derive a unit from the size
 * they receive and express their shapes in it, so a drawing scales as a whole. Pen, brush and font
 * stay set in the graphics context between calls, and later shapes cover earlier ones, so the
 * order of the steps matters.
 */
#include "app/startup/StartupPictures.h"

#include <cmath>

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "app/startup/SplashLayout.h"
#include "platform/ui/PaintedPictures.h"

namespace {

const wxColour kLeaf(86, 150, 84);
const wxColour kLeafDark(52, 110, 62);
const wxColour kBark(120, 86, 56);
const wxColour kBlue(34, 92, 170);

// A family tree of three generations: a trunk, branches and round leaves that stand for persons.
void PaintFamilyTree(wxGraphicsContext& gc, double cx, double top, double size) {
    // The tree is laid out on 100 units from top to foot; a size of 250 makes each unit 2.5.
    const double u = size / 100.0;
    gc.SetPen(wxPen(kBark, std::max(1.0, 5 * u)));
    wxGraphicsPath branches = gc.CreatePath();
    branches.MoveToPoint(cx, top + 100 * u);
    branches.AddLineToPoint(cx, top + 62 * u);
    for (double side : {-1.0, 1.0}) {
        branches.MoveToPoint(cx, top + 62 * u);
        branches.AddQuadCurveToPoint(cx + side * 22 * u, top + 56 * u, cx + side * 26 * u, top + 40 * u);
        // Each branch forks at 26 units from the trunk, and its twigs end at 26 - 13 = 13 and 26 +
        // 13 = 39, which gives four tips across both sides.
        for (double twig : {-1.0, 1.0}) {
            branches.MoveToPoint(cx + side * 26 * u, top + 40 * u);
            branches.AddQuadCurveToPoint(cx + side * (26 + twig * 8) * u, top + 30 * u,
                                         cx + side * (26 + twig * 13) * u, top + 16 * u);
        }
    }
    // Stroked before the leaves, so that they cover the forks and twig ends.
    gc.StrokePath(branches);
    gc.SetPen(wxPen(kLeafDark, std::max(1.0, 1.5 * u)));
    auto leaf = [&](double x, double y, double r, const wxColour& colour) {
        gc.SetBrush(wxBrush(colour));
        // DrawEllipse takes the top left corner and the size, hence the conversion from centre and
        // radius.
        gc.DrawEllipse(x - r, y - r, 2 * r, 2 * r);
    };
    leaf(cx, top + 62 * u, 9 * u, wxColour(232, 196, 96));
    for (double side : {-1.0, 1.0}) {
        leaf(cx + side * 26 * u, top + 40 * u, 8 * u, kLeaf);
        for (double twig : {-1.0, 1.0})
            leaf(cx + side * (26 + twig * 13) * u, top + 14 * u, 7 * u, wxColour(126, 186, 110));
    }
}

void PaintSplash(wxGraphicsContext& gc, double width, double height) {
    const double s = width / kSplashPictureWidth;
    // A card with rounded corners and a soft shadow; the corners stay transparent.
    for (int i = 6; i > 0; --i) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        // The layers grow from i = 6 to i = 1 while their alpha rises from 10 to 30. Below the
        // card, which ends 8 units above the picture's foot, they reach 3 to 5.5 units further;
        // the opaque card painted next hides the rest.
        gc.SetBrush(wxBrush(wxColour(0, 0, 0, static_cast<unsigned char>(10 + 4 * (6 - i)))));
        gc.DrawRoundedRectangle((4 + i * 0.5) * s, (6 + i * 0.5) * s, width - (8 + i) * s,
                                height - (8 + i) * s, 20 * s);
    }
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, 0, 0, height, wxColour(252, 250, 242), wxColour(222, 234, 244)));
    gc.SetPen(wxPen(wxColour(150, 170, 190), std::max(1.0, s)));
    gc.DrawRoundedRectangle(4 * s, 4 * s, width - 10 * s, height - 12 * s, 18 * s);

    PaintFamilyTree(gc, 160 * s, 70 * s, 250 * s);
    gc.SetPen(wxPen(wxColour(120, 140, 110), std::max(1.0, 2 * s)));
    // The ground line lies just under the trunk, whose foot is at 70 + 250 = 320.
    gc.StrokeLine(60 * s, 322 * s, 260 * s, 322 * s);

    // The program's name above the version line, which the window writes at y 159 from x 318.
    gc.SetFont(gc.CreateFont(64 * s, "DejaVu Serif", wxFONTFLAG_BOLD, wxColour(28, 70, 120)));
    gc.DrawText("Velmora", 314 * s, 50 * s);
    gc.SetPen(wxPen(wxColour(28, 70, 120), std::max(1.0, 2 * s)));
    gc.StrokeLine(318 * s, 170 * s, 650 * s, 170 * s);
    // This pen also holds for the band at the foot, so neither the dots nor the band gets an
    // outline.
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(232, 196, 96)));
    for (int i = 0; i < 3; ++i)
        gc.DrawEllipse((600 + i * 18) * s, 190 * s, 10 * s, 10 * s);

    // The band of the hint line at the foot.
    gc.SetBrush(wxBrush(wxColour(255, 255, 255, 170)));
    gc.DrawRoundedRectangle(30 * s, 369 * s, width - 64 * s, 36 * s, 8 * s);
}

void PaintAssistant(wxGraphicsContext& gc, double width, double height) {
    const double u = std::min(width, height) / 100.0;
    // An open book with the family tree growing out of it.
    gc.SetPen(wxPen(kBlue, std::max(1.0, 1.5 * u)));
    gc.SetBrush(wxBrush(wxColour(250, 248, 240)));
    // Both pages share the spine at x 50; the sign mirrors the outer edge to 6 or 94.
    for (double side : {-1.0, 1.0}) {
        wxGraphicsPath page = gc.CreatePath();
        page.MoveToPoint(50 * u, 78 * u);
        page.AddQuadCurveToPoint(50 * u + side * 20 * u, 70 * u, 50 * u + side * 44 * u, 76 * u);
        page.AddLineToPoint(50 * u + side * 44 * u, 96 * u);
        page.AddQuadCurveToPoint(50 * u + side * 20 * u, 90 * u, 50 * u, 98 * u);
        page.CloseSubpath();
        gc.DrawPath(page);
    }
    // Painted after the pages, so the trunk's foot at 4 + 76 = 80 overlaps the top of the spine at
    // 78.
    PaintFamilyTree(gc, 50 * u, 4 * u, 76 * u);
}

void PaintOption(wxGraphicsContext& gc, double width, double height, bool checked) {
    const double d = std::min(width, height);
    const double u = d / 20.0;
    gc.SetPen(wxPen(checked ? kBlue : wxColour(128, 134, 144), std::max(1.0, 1.4 * u)));
    gc.SetBrush(checked ? gc.CreateLinearGradientBrush(0, 0, 0, d, wxColour(92, 150, 224), kBlue)
                        : wxGraphicsBrush(gc.CreateBrush(wxBrush(*wxWHITE))));
    // The diameter is 17 of 20 units, which leaves a margin of 1.5 on each side for the outer half
    // of the pen.
    gc.DrawEllipse(1.5 * u, 1.5 * u, d - 3 * u, d - 3 * u);
    if (checked) {
        gc.SetPen(wxPen(*wxWHITE, std::max(1.0, 2.2 * u)));
        wxGraphicsPath tick = gc.CreatePath();
        tick.MoveToPoint(5.5 * u, 10.5 * u);
        tick.AddLineToPoint(8.5 * u, 13.5 * u);
        tick.AddLineToPoint(14.5 * u, 6.5 * u);
        gc.StrokePath(tick);
    }
}

// The two wrappers fix the checked state, so that they have the same parameters as the other
// painters.
void PaintOptionOff(wxGraphicsContext& gc, double width, double height) {
    PaintOption(gc, width, height, false);
}

void PaintOptionOn(wxGraphicsContext& gc, double width, double height) {
    PaintOption(gc, width, height, true);
}

} // namespace

wxImage LoadSplashPicture(double scale) {
    return LoadPaintedPicture(IDB_SPLASH, kSplashPictureWidth, kSplashPictureHeight, scale, PaintSplash);
}

wxBitmap LoadStartPicture(int id) {
    switch (id) {
    case IDB_START_ASSISTANT:
        return LoadPaintedBitmap(id, 112, 112, PaintAssistant);
    case IDB_OPTION_OFF:
        return LoadPaintedBitmap(id, 20, 20, PaintOptionOff);
    case IDB_OPTION_ON:
        return LoadPaintedBitmap(id, 20, 20, PaintOptionOn);
    default:
        // Any other number gives an invalid bitmap, IDB_SPLASH included, since that picture comes
        // from LoadSplashPicture.
        return wxBitmap();
    }
}
