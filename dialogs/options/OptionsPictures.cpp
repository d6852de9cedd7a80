/*
 * Supplies the pictures of the options dialog and draws them in code. The icon painters each draw
 * one icon at an offset; PaintStrip runs through kStrip to set them side by side, and
 * LoadOptionsIcons cuts the strip into single icons again. The button painters each fill a small
 * picture of their own and are found by id in kButtons. Painters are handed as callbacks to
 * LoadPaintedPicture and LoadPaintedBitmap, while LoadFontButtonPicture tries a file beside the
 * program before it falls back to a drawing.
 */
#include "dialogs/options/OptionsPictures.h"

#include <cmath>

#include <wx/brush.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "dialogs/core/options/OptionsSheetLayout.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/DisplayScale.h"
#include "platform/ui/PaintedPictures.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/WxPaths.h"

namespace {

const wxColour kInk(60, 72, 92);
const wxColour kAccent(44, 110, 196);
const wxColour kSelected(232, 140, 30);
const wxColour kPaper(255, 255, 255);

// The icons are drawn on a 16-unit grid; u is the size of one unit.
void Page(wxGraphicsContext& gc, double x, double u, const wxColour& accent) {
    // x is the icon's left edge in the strip and goes into horizontal coordinates only; vertical
    // ones are plain units times u. With 32-pixel icons u is 2, so the sheet in icon 3 starts at
    // 96 + 6 = 102. Pens are kept at least 1 wide so that outlines stay visible at small sizes.
    gc.SetPen(wxPen(kInk, std::max(1.0, u * 0.8)));
    gc.SetBrush(wxBrush(kPaper));
    gc.DrawRectangle(x + 3 * u, 1.5 * u, 10 * u, 13 * u);
    gc.SetPen(wxPen(accent, std::max(1.0, u)));
    // Lines at 4.5, 7, 9.5 and 12 units; the last one stops at 9 instead of 11, like the end of a
    // paragraph.
    for (int line = 0; line < 4; ++line)
        gc.StrokeLine(x + 5 * u, (4.5 + 2.5 * line) * u, x + (line == 3 ? 9 : 11) * u,
                      (4.5 + 2.5 * line) * u);
}

void Gear(wxGraphicsContext& gc, double x, double u, const wxColour& accent) {
    gc.SetPen(wxPen(kInk, std::max(1.0, u * 0.8)));
    gc.SetBrush(wxBrush(accent));
    wxGraphicsPath path = gc.CreatePath();
    const double cx = x + 8 * u, cy = 8 * u;
    // Sixteen corners, 22.5 degrees apart, lie in turn at radius 7 and 5.2, which gives eight
    // teeth. The first is at angle 0, 15 units from the icon's left edge.
    for (int i = 0; i < 16; ++i) {
        const double angle = i * M_PI / 8;
        const double r = (i % 2 == 0 ? 7.0 : 5.2) * u;
        const double px = cx + r * std::cos(angle), py = cy + r * std::sin(angle);
        if (i == 0)
            path.MoveToPoint(px, py);
        else
            path.AddLineToPoint(px, py);
    }
    path.CloseSubpath();
    gc.DrawPath(path);
    gc.SetBrush(wxBrush(kPaper));
    gc.DrawEllipse(cx - 2.2 * u, cy - 2.2 * u, 4.4 * u, 4.4 * u);
}

void Chart(wxGraphicsContext& gc, double x, double u, const wxColour& accent) {
    gc.SetPen(wxPen(kInk, std::max(1.0, u * 0.8)));
    // The connectors come first so that the boxes cover their ends. The stem leaves the top box at
    // 5 units, the bar lies at 8 and the drops meet the lower boxes at 10.
    gc.StrokeLine(x + 8 * u, 5 * u, x + 8 * u, 8 * u);
    gc.StrokeLine(x + 3.5 * u, 8 * u, x + 12.5 * u, 8 * u);
    gc.StrokeLine(x + 3.5 * u, 8 * u, x + 3.5 * u, 10 * u);
    gc.StrokeLine(x + 12.5 * u, 8 * u, x + 12.5 * u, 10 * u);
    gc.SetBrush(wxBrush(accent));
    gc.DrawRectangle(x + 5 * u, 1 * u, 6 * u, 4 * u);
    gc.SetBrush(wxBrush(kPaper));
    gc.DrawRectangle(x + 0.8 * u, 10 * u, 5.5 * u, 4 * u);
    gc.DrawRectangle(x + 9.7 * u, 10 * u, 5.5 * u, 4 * u);
}

void Switches(wxGraphicsContext& gc, double x, double u, const wxColour& accent) {
    for (int row = 0; row < 2; ++row) {
        // The rows start at 2.5 and 9 units, so their 5-unit boxes end at 7.5 and 14, within the
        // 16-unit grid.
        const double y = (2.5 + row * 6.5) * u;
        gc.SetPen(wxPen(kInk, std::max(1.0, u * 0.8)));
        gc.SetBrush(wxBrush(kPaper));
        gc.DrawRectangle(x + 1.5 * u, y, 5 * u, 5 * u);
        gc.SetPen(wxPen(accent, std::max(1.0, u * 1.4)));
        gc.StrokeLine(x + 2.6 * u, y + 2.6 * u, x + 3.8 * u, y + 3.8 * u);
        gc.StrokeLine(x + 3.8 * u, y + 3.8 * u, x + 5.6 * u, y + 1.2 * u);
        gc.SetPen(wxPen(kInk, std::max(1.0, u)));
        gc.StrokeLine(x + 8.5 * u, y + 2.5 * u, x + 14.5 * u, y + 2.5 * u);
    }
}

void Eye(wxGraphicsContext& gc, double x, double u, const wxColour& accent) {
    gc.SetPen(wxPen(kInk, std::max(1.0, u * 0.8)));
    gc.SetBrush(wxBrush(kPaper));
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(x + 1 * u, 8 * u);
    // A quadratic curve rises only halfway to its control point: from 8 towards 0.5 it reaches
    // 4.25, and the lower one reaches 11.75. The iris, from 5.5 to 10.5, therefore fits between
    // the lids.
    path.AddQuadCurveToPoint(x + 8 * u, 0.5 * u, x + 15 * u, 8 * u);
    path.AddQuadCurveToPoint(x + 8 * u, 15.5 * u, x + 1 * u, 8 * u);
    gc.DrawPath(path);
    gc.SetBrush(wxBrush(accent));
    gc.DrawEllipse(x + 5.5 * u, 5.5 * u, 5 * u, 5 * u);
}

// The letter is made of three strokes, so it needs no font. At the height of the bar the legs are
// at 4.25 and 11.75 units; the bar runs from 4.8 to 11.2 and the thick pen closes the gaps.
void Letter(wxGraphicsContext& gc, double x, double u, const wxColour& accent) {
    gc.SetPen(wxPen(accent, std::max(1.0, u * 1.8)));
    gc.StrokeLine(x + 2 * u, 14 * u, x + 8 * u, 2 * u);
    gc.StrokeLine(x + 8 * u, 2 * u, x + 14 * u, 14 * u);
    gc.StrokeLine(x + 4.8 * u, 9.5 * u, x + 11.2 * u, 9.5 * u);
}

void Card(wxGraphicsContext& gc, double x, double u, const wxColour& accent) {
    gc.SetPen(wxPen(kInk, std::max(1.0, u * 0.8)));
    gc.SetBrush(wxBrush(kPaper));
    gc.DrawRoundedRectangle(x + 0.8 * u, 2.5 * u, 14.4 * u, 11 * u, 1.5 * u);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(accent));
    // The head and the shoulders share a centre line at 4.7 units: 3 + 1.7 and 2.2 + 2.5.
    gc.DrawEllipse(x + 3 * u, 4.5 * u, 3.4 * u, 3.4 * u);
    gc.DrawRoundedRectangle(x + 2.2 * u, 8.3 * u, 5 * u, 3.5 * u, 1.5 * u);
    gc.SetPen(wxPen(kInk, std::max(1.0, u)));
    gc.StrokeLine(x + 9 * u, 6 * u, x + 13.5 * u, 6 * u);
    gc.StrokeLine(x + 9 * u, 9.5 * u, x + 12.5 * u, 9.5 * u);
}

void Tree(wxGraphicsContext& gc, double x, double u, const wxColour& accent) {
    gc.SetPen(wxPen(kInk, std::max(1.0, u)));
    gc.StrokeLine(x + 8 * u, 4 * u, x + 8 * u, 8 * u);
    gc.StrokeLine(x + 3 * u, 8 * u, x + 13 * u, 8 * u);
    gc.StrokeLine(x + 3 * u, 8 * u, x + 3 * u, 12 * u);
    gc.StrokeLine(x + 13 * u, 8 * u, x + 13 * u, 12 * u);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(accent));
    // The dots have a radius of 2.2 and are drawn over the line ends. The upper one reaches down
    // to 5.2, past the stem's start at 4, so no gap shows.
    for (const auto& [cx, cy] : {std::pair{8.0, 3.0}, std::pair{3.0, 13.0}, std::pair{13.0, 13.0}})
        gc.DrawEllipse(x + (cx - 2.2) * u, (cy - 2.2) * u, 4.4 * u, 4.4 * u);
}

using IconPainter = void (*)(wxGraphicsContext&, double, double, const wxColour&);

// The strip's icons by index: normal ones in the blue accent, the selected ones in orange.
struct StripIcon {
    // Counted in whole icons from the left; LoadOptionsIcons returns the icon at this same index,
    // so it must stay below kOptionsIconCount.
    int index;
    IconPainter paint;
    bool selected;
};
// The distance from a normal icon to its selected twin varies: 0 goes with 2, 4 with 9, 14 with
// 15. The order of the rows does not matter, only the index does. Places 5, 10 and 18 to 21 have
// no row and stay unpainted.
const StripIcon kStrip[] = {
    {0, Gear, false},     {2, Gear, true},    {1, Page, false},   {3, Page, true},   {4, Switches, false},
    {9, Switches, true},  {6, Eye, false},    {11, Eye, true},    {7, Page, false},  {12, Page, true},
    {8, Letter, false},   {13, Letter, true}, {14, Chart, false}, {15, Chart, true}, {16, Switches, false},
    {17, Switches, true}, {22, Card, false},  {23, Card, true},   {24, Tree, false}, {25, Tree, true},
};

void PaintStrip(wxGraphicsContext& gc, double width, double height) {
    const double side = height;
    // The strip is one icon high, so the height alone gives the icon's side and the grid unit.
    const double u = side / 16.0;
    (void)width;
    for (const StripIcon& icon : kStrip)
        icon.paint(gc, icon.index * side, u, icon.selected ? kSelected : kAccent);
}

void PaintBold(wxGraphicsContext& gc, double w, double h) {
    gc.SetFont(gc.CreateFont(h * 1.05, "DejaVu Serif", wxFONTFLAG_BOLD, kInk));
    double tw, th;
    // Measured only after the font is set, as the extent depends on it; half of the space left
    // over then goes on each side.
    gc.GetTextExtent("B", &tw, &th);
    gc.DrawText("B", (w - tw) / 2, (h - th) / 2);
}

void PaintItalic(wxGraphicsContext& gc, double w, double h) {
    gc.SetFont(gc.CreateFont(h * 1.05, "DejaVu Serif", wxFONTFLAG_ITALIC, kInk));
    double tw, th;
    gc.GetTextExtent("I", &tw, &th);
    gc.DrawText("I", (w - tw) / 2, (h - th) / 2);
}

void PaintUnderline(wxGraphicsContext& gc, double w, double h) {
    gc.SetFont(gc.CreateFont(h * 0.95, "DejaVu Serif", wxFONTFLAG_DEFAULT, kInk));
    double tw, th;
    gc.GetTextExtent("U", &tw, &th);
    // The letter is smaller than in the other two and raised to make room for the line. In a
    // 16-pixel picture it is 15.2 pixels in size and moved up 1.28, with the line at 14.4.
    gc.DrawText("U", (w - tw) / 2, (h - th) / 2 - h * 0.08);
    gc.SetPen(wxPen(kInk, std::max(1.0, h / 16)));
    gc.StrokeLine((w - tw) / 2, h * 0.9, (w + tw) / 2, h * 0.9);
}

// where is 0 for left, 1 for centre and 2 for right. Lines of 12 and 8 units alternate. In a 16 by
// 16 picture the long ones start at 2 in all three cases, and the short ones at 2, 4 or 6, which
// is what tells the pictures apart.
void PaintAlignment(wxGraphicsContext& gc, double w, double h, int where) {
    const double u = h / 16.0;
    gc.SetPen(wxPen(kInk, std::max(1.0, u * 1.3)));
    for (int line = 0; line < 5; ++line) {
        const double length = (line % 2 == 0 ? 12.0 : 8.0) * u;
        const double y = (3 + line * 2.5) * u;
        double x = 2 * u;
        if (where == 1)
            x = (w - length) / 2;
        else if (where == 2)
            x = w - 2 * u - length;
        gc.StrokeLine(x, y, x + length, y);
    }
}

// The table's painter type takes no alignment, so each of the three buttons has a small function
// that supplies it.
void PaintLeft(wxGraphicsContext& gc, double w, double h) {
    PaintAlignment(gc, w, h, 0);
}
void PaintCentre(wxGraphicsContext& gc, double w, double h) {
    PaintAlignment(gc, w, h, 1);
}
void PaintRight(wxGraphicsContext& gc, double w, double h) {
    PaintAlignment(gc, w, h, 2);
}

void PaintPictureButton(wxGraphicsContext& gc, double w, double h) {
    const double u = h / 16.0;
    gc.SetPen(wxPen(kInk, std::max(1.0, u * 0.8)));
    gc.SetBrush(wxBrush(kPaper));
    // The frame follows w, while the hill and the circle use units taken from h; at the 16 by 16
    // that LoadOptionsButtonPicture asks for, the two agree.
    gc.DrawRectangle(1 * u, 2.5 * u, w - 2 * u, 11 * u);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(96, 160, 80)));
    wxGraphicsPath hill = gc.CreatePath();
    hill.MoveToPoint(2 * u, 13 * u);
    hill.AddLineToPoint(6.5 * u, 7 * u);
    hill.AddLineToPoint(9.5 * u, 10.5 * u);
    hill.AddLineToPoint(11.5 * u, 8.5 * u);
    hill.AddLineToPoint(14 * u, 13 * u);
    hill.CloseSubpath();
    gc.FillPath(hill);
    gc.SetBrush(wxBrush(kSelected));
    gc.DrawEllipse(10.5 * u, 4 * u, 2.5 * u, 2.5 * u);
}

struct ButtonPicture {
    int id;
    PicturePainter paint;
};
// A button picture needs a row here: for an id without one, LoadOptionsButtonPicture returns an
// invalid bitmap.
const ButtonPicture kButtons[] = {
    {IDB_PICTURE_BUTTON, PaintPictureButton},
    {IDB_FONT_BOLD, PaintBold},
    {IDB_FONT_ITALIC, PaintItalic},
    {IDB_FONT_UNDERLINE, PaintUnderline},
    {IDB_ALIGN_LEFT, PaintLeft},
    {IDB_ALIGN_CENTRE, PaintCentre},
    {IDB_ALIGN_RIGHT, PaintRight},
};

} // namespace

wxVector<wxBitmapBundle> LoadOptionsIcons() {
    wxVector<wxBitmapBundle> icons;
    // Kept at 1 or more, so a drawing is not made smaller than its nominal size.
    const double factor = std::max(1.0, DisplayScaleFactor());
    const wxImage strip = LoadPaintedPicture(IDB_OPTIONS_ICONS, kOptionsIconSize * kOptionsIconCount,
                                             kOptionsIconSize, factor, PaintStrip);
    // A picture file is a strip at its own size, a drawing is made at the display's scale; each
    // icon knows the scale it was made at.
    const int side = std::max(1, strip.GetHeight());
    for (int i = 0; i < kOptionsIconCount; ++i) {
        // Assumes kOptionsIconCount square icons side by side, each as wide as the strip is high.
        const wxImage icon = strip.GetSubImage(wxRect(i * side, 0, side, side));
        // A strip 1.5 times kOptionsIconSize high gives bitmaps of scale 1.5, which still count as
        // kOptionsIconSize wide in the layout.
        icons.push_back(wxBitmapBundle(
            wxBitmap(icon, wxBITMAP_SCREEN_DEPTH, static_cast<double>(side) / kOptionsIconSize)));
    }
    return icons;
}

wxBitmap LoadOptionsButtonPicture(int id) {
    for (const ButtonPicture& picture : kButtons)
        if (picture.id == id)
            return LoadPaintedBitmap(id, 16, 16, picture.paint);
    return wxBitmap();
}

wxBitmap LoadFontButtonPicture(const wxString& fileName, int id) {
    // The folder is spelt with a capital, as Loc/ itself; the small spelling is taken too.
    for (const char* folder : {"Loc", "loc"}) {
        const wxString path = WxFromPath(ExecutableFolder() / folder / "buttons" / PathFromWx(fileName));
        if (wxFileName::FileExists(path)) {
            // A file that exists but does not load does not end the search: the other spelling is
            // tried, and then the drawn picture is used.
            wxBitmap bitmap = LoadBitmapFile(path, 0, nullptr, nullptr);
            if (bitmap.IsOk())
                return bitmap;
        }
    }
    return LoadOptionsButtonPicture(id);
}
